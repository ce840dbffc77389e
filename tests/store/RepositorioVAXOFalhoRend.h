#pragma once

// The fake store uses the store's exception without including it.
#include "core/Excecao.h"
#include "store/RepositorioVAXOFalso.h"

#include <QStringList>
#include <stdexcept>

// The in-memory store with failures on demand, as a lost file, an unusable
// document or a full disk would cause them; none is the store's own
// ERepositorioXMLError, so the repositories must give their own texts.
class RepositorioVAXOFalhoRend : public RepositorioVAXOFalso {
public:
    bool falharAbertura = false;
    bool falharDocumento = false;
    bool falharGravacao = false;

    void abrirDeclaracao(const IdDeclaracao& id) override
    {
        if (falharAbertura)
            throw std::runtime_error("arquivo perdido");
        RepositorioVAXOFalso::abrirDeclaracao(id);
    }
    QDomDocument& getDocDeclaracao() override
    {
        if (falharDocumento)
            throw std::runtime_error("documento");
        return RepositorioVAXOFalso::getDocDeclaracao();
    }
    void salvarArquivoDeclaracao() override
    {
        if (falharGravacao)
            throw std::runtime_error("disco cheio");
        RepositorioVAXOFalso::salvarArquivoDeclaracao();
    }

    // The names of the children of the document element, or of one of its children.
    QStringList filhos(const QString& elemento = QString())
    {
        QDomElement pai = RepositorioVAXOFalso::getDocDeclaracao().documentElement();
        if (!elemento.isEmpty())
            pai = DocumentoXML::filho(pai, elemento);
        QStringList nomes;
        for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            nomes << e.localName();
        return nomes;
    }

    QDomElement elemento(const QString& nome)
    {
        return DocumentoXML::filho(RepositorioVAXOFalso::getDocDeclaracao().documentElement(), nome);
    }
};
