#pragma once

#include "EscritorXML.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

// A demonstrative's document written as the text its file holds, one
// element at a time: each element is built in a scratch tree and let go once
// written, so replacing a demonstrative whole (a restore, an import) never
// holds its whole tree. The text is the one the store writes for a tree of
// the same elements.
class TextoDemonstrativoXML {
public:
    TextoDemonstrativoXML(const QString& raiz, const QString& ns);

    // Where the elements to write are built.
    QDomDocument& rascunho() { return rascunho_; }
    const QString& ns() const { return ns_; }

    // An element of the root, whole.
    void elemento(const QDomElement& elemento) { escritor_.elemento(elemento); }
    // A list element of the root, written as its items come; one that gets
    // none closes itself, as the tree's would.
    void abrirLista(const QString& nome) { escritor_.abrir(nome); }
    void item(const QDomElement& item) { escritor_.elemento(item); }
    void fecharLista() { escritor_.fechar(); }

    // The file's bytes, the root closed.
    QByteArray concluir();

private:
    QString ns_;
    QDomDocument rascunho_;
    QByteArray bytes_;
    EscritorXML escritor_{&bytes_};
};
