#pragma once

#include "model/IdDeclaracao.h"

#include "DocumentoXML.h"
#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <functional>

class InscricaoCacheXML;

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

    // The declaration document with every ficha loaded.
    virtual QDomDocument& getDocDeclaracao() = 0;
    // The declaration document for work on one ficha: that ficha is loaded,
    // while the others may be stand-ins that only hold their place, so
    // nothing else may be read or changed in it. An empty name loads none,
    // for a caller that only replaces whole fichas at the root.
    virtual QDomDocument& getDocDeclaracaoParaFicha(const QString& ficha)
    {
        (void)ficha;
        return getDocDeclaracao();
    }
    // The declaration document has a ficha of that name, loaded or waiting.
    virtual bool temFichaDeclaracao(const QString& ficha)
    {
        return !DocumentoXML::filho(getDocDeclaracao().documentElement(), ficha).isNull();
    }
    // Hands the declaration's ficha of that name to ler, for reading only,
    // without loading it into the document. A missing ficha is created
    // empty in its place, after the ficha named anterior.
    virtual void lerFichaDeclaracao(const QString& ficha, const QString& anterior,
                                    const std::function<void(const QDomElement&)>& ler)
    {
        ler(DocumentoXML::obterOuCriar(getDocDeclaracao(), getNamespace(), ficha, anterior));
    }
    // Hands each child element of the declaration's ficha of that name to
    // ler, read straight from the file's text without a tree, when the store
    // can; false, with nothing handed, when it cannot, and the caller reads
    // the ficha through lerFichaDeclaracao.
    virtual bool lerItensFichaDeclaracao(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler)
    {
        (void)ficha;
        (void)ler;
        return false;
    }
    // Hands the first child element of that name of the declaration's
    // ficha, with the elements inside it, to ler, read straight from the
    // file's text without a tree; an empty one of that name when the ficha
    // lacks it. False, with nothing handed, as lerItensFichaDeclaracao.
    virtual bool lerFilhoFichaDeclaracao(const QString& ficha, const QString& filho,
                                         const std::function<void(const ElementoTextoXML&)>& ler)
    {
        (void)ficha;
        (void)filho;
        (void)ler;
        return false;
    }
    // Hands the declaration's ficha of that name itself, with its attributes
    // and the elements inside it, to ler, read straight from the file's text
    // without a tree; false, with nothing handed, as lerItensFichaDeclaracao
    // (a missing ficha too, which lerFichaDeclaracao creates).
    virtual bool lerFichaTextoDeclaracao(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler)
    {
        (void)ficha;
        (void)ler;
        return false;
    }
    // The local names of the child elements of the declaration's ficha, in
    // order, from the file's text without a tree; false as
    // lerItensFichaDeclaracao.
    virtual bool lerNomesFilhosFichaDeclaracao(const QString& ficha, QStringList& nomes)
    {
        (void)ficha;
        (void)nomes;
        return false;
    }
    // Puts the ficha written as text (its element whole) in place of
    // the declaration's ficha of that name, or after the ficha named
    // anterior when there is none; the file is written by
    // salvarArquivoDeclaracao, as after a change to the document.
    virtual void substituirFichaDeclaracao(const QString& ficha, const QString& anterior, const QString& texto)
    {
        QDomDocument& documento = getDocDeclaracao();
        DocumentoXML::substituirOuColocar(documento.documentElement(),
                                          DocumentoXML::lerElemento(documento, getNamespace(), texto, ficha), anterior);
    }
    // Appends the item written as text (its element whole) to the
    // declaration's ficha of that name, at the end of its child named filho
    // (of the ficha itself when filho is empty), without building a tree;
    // the file is written by salvarArquivoDeclaracao. False, with nothing
    // changed, when the store cannot: the caller appends to the tree.
    virtual bool acrescentarFichaDeclaracao(const QString& ficha, const QString& filho, const QString& texto)
    {
        (void)ficha;
        (void)filho;
        (void)texto;
        return false;
    }
    // Puts the child written as text in place of the declaration's ficha's
    // child of that name, without building a tree; false as
    // acrescentarFichaDeclaracao.
    virtual bool substituirFilhoFichaDeclaracao(const QString& ficha, const QString& filho, const QString& texto)
    {
        (void)ficha;
        (void)filho;
        (void)texto;
        return false;
    }
    // Hands the capital-gains (foreign-currency) document's element of that
    // name, one of its root's children, with the elements inside it, to ler,
    // read straight from the file's text without a tree; false, with nothing
    // handed, when the store cannot (the element is missing, or the document
    // is held as a tree, or its text does not read): the tree serves it then.
    virtual bool lerFichaTextoGanhosCapital(const QString& ficha, const std::function<void(const ElementoTextoXML&)>& ler)
    {
        (void)ficha;
        (void)ler;
        return false;
    }
    virtual bool lerFichaTextoVariacaoCambial(const QString& ficha,
                                              const std::function<void(const ElementoTextoXML&)>& ler)
    {
        (void)ficha;
        (void)ler;
        return false;
    }
    virtual QDomDocument& getDocGanhosCapital() = 0;
    virtual QDomDocument& getDocVariacaoCambial() = 0;
    // The demonstratives' documents replaced whole by the text given, in the
    // form the store writes its files; the files are not written.
    virtual void substituirDocGanhosCapital(const QByteArray& texto)
    {
        DocumentoXML::carregar(getDocGanhosCapital(), texto, QString());
    }
    virtual void substituirDocVariacaoCambial(const QByteArray& texto)
    {
        DocumentoXML::carregar(getDocVariacaoCambial(), texto, QString());
    }
    virtual const QString& getNamespace() const = 0;
    // The open identity, or none.
    virtual const IdDeclaracao* getIdDeclaracaoAtual() const = 0;

    // The identifier of the declaration whose data the repository of this
    // ficha code holds in its cache; empty for none.
    virtual QString getDonoCache(int codigo) const = 0;
    // None (a null pointer) clears the mark.
    virtual void setDonoCache(const IdDeclaracao* id, int codigo) = 0;
    // The caches let go when the open declaration is forgotten; a store that
    // keeps no declaration open between uses need not list them.
    virtual void inscreverCache(const InscricaoCacheXML* /*cache*/) {}
    virtual void cancelarCache(const InscricaoCacheXML* /*cache*/) {}

    // Each writes its document only while a declaration is open and loaded.
    virtual void salvarArquivoDeclaracao() = 0;
    virtual void salvarArquivoGanhosCapital() = 0;
    virtual void salvarArquivoVariacaoCambial() = 0;
};
