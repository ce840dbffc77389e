#pragma once

#include "TRegistroTXT.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The lines of one fixed-width text file (Windows-1252, CR LF). Lines are
// parsed into records only when a record type is asked for. A file read from
// disk keeps its bytes, and its lines become texts only when they are asked
// for: a delivery file runs to tens of megabytes, and its checks work on the
// bytes.
class DocumentoTXT {
public:
    DocumentoTXT(int familia, const QString& caminho);
    virtual ~DocumentoTXT();

    virtual QStringList gerarLinhas(const ListaRegistrosTXT& registros) const = 0;
    virtual ListaRegistrosTXT lerRegistros(const QStringList& linhas, int familia, const QString& tipo) const = 0;

    void ler();
    // Keeps the previous file beside it with the extension ".BAK".
    void gravar() const;
    void adicionarLinhas(const QStringList& linhas);
    void substituirLinha(qsizetype indice, const QString& linha);
    QStringList linhasDoTipo(const QString& prefixo) const;
    ListaRegistrosTXT registrosDoTipo(const QString& prefixo) const;
    // Every line normalised, and the lines made the file's bytes at once:
    // the hash and the write then work on those bytes.
    void normalizar();
    // From now on every line added is normalised straight into the file's
    // bytes, as normalizar would leave it: the lines of a delivery file are
    // never all held as texts.
    void normalizarAoAcrescentar();

    const QStringList& getLinhas() const;
    qsizetype quantidadeLinhas() const;
    QString linha(qsizetype indice) const;
    // True while the lines are the file's as read: bytesLinha gives them.
    bool temBytes() const { return comBytes_; }
    // True while the bytes are the normalised lines, each ended by CR LF.
    bool bytesNormalizados() const { return comBytes_ && normalizados_; }
    // The code-page bytes of a line as read, without its line end.
    QByteArrayView bytesLinha(qsizetype indice) const;
    // The lines become texts and the bytes read are let go, as before the
    // lines change.
    void soltarBytes();
    int getFamilia() const { return familia_; }
    const QString& getCaminho() const { return caminho_; }

protected:
    // Called when the lines no longer are the bytes read, or new bytes were read.
    virtual void linhasMudaram() {}

private:
    // Where a line lies in the bytes read.
    struct Trecho {
        qsizetype inicio;
        qsizetype tamanho;
    };

    // The lines as texts, from the bytes when they were not made yet.
    void decodificar() const;
    // The line's bytes, when its text is their own (a character outside the
    // code page is not).
    static std::optional<QByteArray> bytesFieis(const QString& linha);
    // The lines normalised onto the end of the bytes laid out for the write.
    void acrescentarNormalizadas(const QStringList& linhas);

    QByteArray bytes_;
    std::vector<Trecho> trechos_;
    mutable QStringList linhas_;
    bool comBytes_ = false;
    // The bytes were laid out here as the file is written, every line ended
    // by CR LF, not read from disk (so comBytes_ holds too).
    bool comoGravados_ = false;
    bool normalizados_ = false;
    bool normalizarAcrescimos_ = false;
    mutable bool decodificadas_ = true;
    int familia_;
    QString caminho_;
};
