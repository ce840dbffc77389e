#pragma once

#include "core/Excecao.h"
#include "store/DocumentoXML.h"
#include "store/IRepositorioVAXOXML.h"

#include <QSet>
#include <array>

// A store in memory for the ficha repositories' tests: the documents of one
// open declaration, the cache marks, and a count of the file writes. Nothing
// touches the disk.
class RepositorioVAXOFalso : public IRepositorioVAXOXML {
public:
    static inline const QString kNamespace = QStringLiteral("http://www.vaxo2003.org/declaracao");

    RepositorioVAXOFalso() { limpar(); }

    // Declarations that abrirDeclaracao can open; any other fails as a
    // missing file does.
    QSet<QString> existentes;
    int gravacoesDeclaracao = 0;
    int aberturas = 0;

    // Puts a given document (the root element's children) in place as the
    // open declaration's.
    void definirDocumento(const QString& xml)
    {
        docDeclaracao_.setContent(xml, true);
    }

    void limpar()
    {
        DocumentoXML::vazio(docDeclaracao_, QStringLiteral("Declaracao"), kNamespace);
        DocumentoXML::vazio(docGC_, QStringLiteral("GanhosCapital"), kNamespace);
        DocumentoXML::vazio(docVC_, QStringLiteral("VariacaoCambial"), kNamespace);
    }

    bool isDeclaracaoAtual(const IdDeclaracao& id) const override
    {
        return aberta_ && aberta_->getIdDeclaracao() == id.getIdDeclaracao();
    }

    void abrirDeclaracao(const IdDeclaracao& id) override
    {
        if (isDeclaracaoAtual(id))
            return;
        if (!existentes.contains(id.getIdDeclaracao()))
            throw ERepositorioXMLError(QStringLiteral(
                "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!"));
        ++aberturas;
        if (aberta_)
            limpar();
        aberta_ = std::make_unique<IdDeclaracao>(id);
    }

    void fechar()
    {
        aberta_.reset();
        marcas_.fill(QString());
    }

    QDomDocument& getDocDeclaracao() override { return docDeclaracao_; }
    QDomDocument& getDocGanhosCapital() override { return docGC_; }
    QDomDocument& getDocVariacaoCambial() override { return docVC_; }
    const QString& getNamespace() const override { return kNamespace; }
    const IdDeclaracao* getIdDeclaracaoAtual() const override { return aberta_.get(); }
    QString getDonoCache(int codigo) const override { return marcas_.at(codigo); }
    void setDonoCache(const IdDeclaracao* id, int codigo) override
    {
        marcas_.at(codigo) = id ? id->getIdDeclaracao() : QString();
    }
    void salvarArquivoDeclaracao() override
    {
        if (aberta_)
            ++gravacoesDeclaracao;
    }
    void salvarArquivoGanhosCapital() override {}
    void salvarArquivoVariacaoCambial() override {}

    // The open declaration's document as it would be written.
    QString texto() const { return QString::fromUtf8(DocumentoXML::bytes(docDeclaracao_)); }

private:
    QDomDocument docDeclaracao_;
    QDomDocument docGC_;
    QDomDocument docVC_;
    std::unique_ptr<IdDeclaracao> aberta_;
    std::array<QString, 30> marcas_;
};
