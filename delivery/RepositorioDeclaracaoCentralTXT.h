#pragma once

#include "DocumentoAjusteTXT.h"
#include "TRegistroVAXOTXT.h"

#include "model/IdDeclaracao.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class Declaracao;
class IFachadaVAXO;

// One declaration file on disk, read once on first use: the delivery file and
// the backup copy (family 1), last year's file (5) or a receipt file (6).
// Writes a declaration of the register into it and brings its data back.
class RepositorioDeclaracaoCentralTXT {
public:
    RepositorioDeclaracaoCentralTXT(IFachadaVAXO& fachada, int familia, const QString& caminho);
    ~RepositorioDeclaracaoCentralTXT();

    // Writing (family 1).
    // The delivery file: the declaration marked as generated, normalised
    // lines, hash and header control, receipt part.
    void gravarDeclaracao(const IdDeclaracao& id);
    // The backup copy: lines as typed, header hash zero, no receipt part.
    void gravarCopia(const IdDeclaracao& id);

    // Reading.
    IdDeclaracaoPtr lerIdentificacao();
    IdDeclaracaoPtr lerIdentificacaoAnterior();
    void validarArquivo();
    void validarRecibo(const IdDeclaracao& id);
    // Every line after the header up to the trailer parsed by its type's
    // layout, with its control checked. The receipt part after the trailer
    // does not belong to the declaration.
    void verificarRegistros();
    // Every line is parsed and its control checked before the first ficha
    // of the declaration is touched.
    void recuperar(const IdDeclaracao& id);
    void importarAnterior(const IdDeclaracao& id);
    ListaRegistrosTXT registrosDoTipo(const QString& tipo);
    std::unique_ptr<TRegistroVAXOTXT> getRegistroDR();
    std::unique_ptr<TRegistroVAXOTXT> getRegistroRC();
    // The header's NR_HASH.
    QString getHash();
    QString calcularHash();
    // "DR" VR_IMPPAGAR of 10,00 or more.
    bool temImpostoAPagarMinimo();

    const QString& getCaminho() const { return caminho_; }
    const IdDeclaracaoPtr& getIdDeclaracao() const { return id_; }

private:
    void garantirLido();
    // The document of a declaration: the batches of every record type and
    // the trailer, as the delivery file and the backup copy share them.
    // normalizado: the lines normalised as they are added, as the delivery
    // file keeps them (a backup copy keeps the text as typed).
    void montarDocumento(Declaracao& declaracao, bool normalizado);
    std::unique_ptr<TRegistroVAXOTXT> primeiroRegistro(const QString& tipo);
    // The numbers of the declaration's lines after the header up to the
    // trailer, by type.
    QHash<QString, QList<qsizetype>> linhasPorTipo() const;
    IdDeclaracaoPtr identidadeDoHeader(bool anterior);

    IFachadaVAXO& fachada_;
    IdDeclaracaoPtr id_;
    std::unique_ptr<DocumentoAjusteTXT> documento_;
    QString caminho_;
    bool lido_ = false;
};
