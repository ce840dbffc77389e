#pragma once

#include "EscritorXML.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

// A demonstrative's document written straight as the text its file holds,
// one element at a time: each element is built in a scratch tree and let go
// once written, so replacing a demonstrative whole (a restore, an import)
// never holds its tree, which took some twenty times the file's size. The
// text is the one the store writes for a tree of the same elements.
class TextoDemonstrativoXML {
public:
    TextoDemonstrativoXML(const QString& raiz, const QString& ns);

    // Where the elements to write are built.
    QDomDocument& rascunho() { return rascunho_; }
    const QString& ns() const { return ns_; }

    // An element of the root, whole.
    void elemento(const QDomElement& elemento);
    // A list element of the root, written as its items come; one that gets
    // none is written empty, as the tree would be.
    void abrirLista(const QString& nome);
    void item(const QDomElement& item);
    void fecharLista();

    // The file's bytes, the root closed.
    QByteArray concluir();

private:
    // The root's start tag, before its first element; a root that gets none
    // is written empty.
    void abrirRaiz();

    QString ns_;
    QDomDocument rascunho_;
    QDomElement raiz_;
    QDomElement lista_;
    bool raizAberta_ = false;
    bool listaAberta_ = false;
    QString texto_;
    EscritorXML escritor_{texto_};
};
