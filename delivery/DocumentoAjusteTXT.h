#pragma once

#include "ControlesLinhasTXT.h"
#include "DocumentoTXT.h"
#include "TRegistroVAXOTXT.h"

#include "model/IdDeclaracao.h"

#include <QString>
#include <memory>
#include <optional>

// The declaration file: the delivery file of the year, its backup copy, last
// year's delivery file and the receipt file. Writing appends batches of
// records and counts them in the trailer "T9"; the header carries the hash of
// the lines after it and a control that depends on the file's name.
class DocumentoAjusteTXT : public DocumentoTXT {
public:
    DocumentoAjusteTXT(int familia, const QString& caminho);
    ~DocumentoAjusteTXT() override;

    // Writing.
    QStringList gerarLinhas(const ListaRegistrosTXT& registros) const override;
    // The records are consumed: their lines are appended and counted.
    void adicionarRegistros(ListaRegistrosTXT registros);
    void contarRegistros(const QString& tipo, int quantidade);
    void fecharTrailer(const QString& cpf);
    // Ten digits: the running CRC of every line after the header up to the
    // trailer.
    QString calcularHash() const;
    // Sets the header's hash and its control, which covers the first eight
    // characters of the file's name and its extension. The backup copy keeps
    // the header as typed (normalizar false); the control works on the
    // normalised text either way.
    void atualizarHeader(const QString& hash, bool normalizar = true);
    // "HR", "DR" and "R9", chained from the hash; not counted in the trailer.
    void adicionarRecibo(ListaRegistrosTXT registros, const QString& hash);

    // Reading.
    ListaRegistrosTXT lerRegistros(const QStringList& linhas, int familia, const QString& tipo) const override;
    // One line read into a record of its type: its control is checked,
    // except in the header and in last year's files.
    static void lerRegistro(TRegistroVAXOTXT& registro, const QString& linha);
    // The control of every line after the first.
    void verificarLinhas() const;
    // Every line after the header up to the trailer read by its type's
    // layout, with its control checked. The receipt part after the trailer
    // does not belong to the declaration.
    void verificarRegistros() const;
    void verificarHeader(const IdDeclaracao& id, bool comControle) const;
    void verificarRecibo(const IdDeclaracao& id) const;

    // The header line parsed into a record of the document's family; an
    // error when the file has none.
    std::unique_ptr<TRegistroVAXOTXT> lerHeader() const;
    const TRegistroVAXOTXT& getTrailer() const { return *trailer_; }

    // True when the line's last ten characters are the control of the
    // characters before them, as the line stands.
    static bool controleDaLinhaConfere(const QString& linha);

    // The prefix the header control covers: the first eight characters of
    // the file's name (without folder) followed by its extension with the
    // dot, in upper case.
    static QString prefixoControle(const QString& caminho);

    // The trailer's line, the declaration's last: the receipt part after it
    // does not belong to it. The last line when there is none.
    qsizetype ultimaLinhaDeclaracao() const;

    // The foreign-currency records, "70" to "78", which have a record class
    // of their own.
    static bool tipoVariacaoCambial(QStringView tipo);

protected:
    void linhasMudaram() override
    {
        controles_.reset();
        ultimaLinha_.reset();
    }

private:
    // The controls of the lines as read, worked out once.
    const ControlesLinhasTXT& controles() const;

    std::unique_ptr<TRegistroVAXOTXT> trailer_;
    mutable std::unique_ptr<ControlesLinhasTXT> controles_;
    // Found once: each check asks for it, and finding it reads the start of
    // every line.
    mutable std::optional<qsizetype> ultimaLinha_;
};
