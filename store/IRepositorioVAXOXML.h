#pragma once

#include "model/IdDeclaracao.h"

#include <QDomDocument>
#include <QString>

// What the ficha repositories ask of the XML store: the in-memory documents
// of the open declaration, the namespace, the cache marks, and writing a
// document back to its file.
class IRepositorioVAXOXML {
public:
    virtual ~IRepositorioVAXOXML() = default;

    // A declaration is open and has id's identifier.
    virtual bool isDeclaracaoAtual(const IdDeclaracao& id) const = 0;
    // Loads id's three documents, writing the previous declaration's first.
    virtual void abrirDeclaracao(const IdDeclaracao& id) = 0;

    virtual QDomDocument& getDocDeclaracao() = 0;
    virtual QDomDocument& getDocGanhosCapital() = 0;
    virtual QDomDocument& getDocVariacaoCambial() = 0;
    virtual const QString& getNamespace() const = 0;
    // The open identity, or none.
    virtual const IdDeclaracao* getIdDeclaracaoAtual() const = 0;

    // The identifier of the declaration whose data the repository of this
    // ficha code holds in its cache; empty for none.
    virtual QString getDonoCache(int codigo) const = 0;
    // None (a null pointer) clears the mark.
    virtual void setDonoCache(const IdDeclaracao* id, int codigo) = 0;

    // Each writes its document only while a declaration is open and loaded.
    virtual void salvarArquivoDeclaracao() = 0;
    virtual void salvarArquivoGanhosCapital() = 0;
    virtual void salvarArquivoVariacaoCambial() = 0;
};
