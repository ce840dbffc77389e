#pragma once

#include "ElementoTextoXML.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QXmlStreamWriter>

// Writes the store's elements through QXmlStreamWriter, in the form the
// store's files have always had: no indentation, each element by its local
// name, attributes sorted by name, the namespace declared once, on the root,
// as the default. The characters XML cannot carry (control characters other
// than tab and line breaks, U+FFFE, U+FFFF, halves of surrogate pairs
// standing alone) are left out: the writer refuses them, and a file holding
// them would not load again.
class EscritorXML {
public:
    // Into UTF-8 bytes, as a file is written; into a text, as a ficha is
    // kept between saves.
    explicit EscritorXML(QByteArray* saida) : escritor_(saida) {}
    explicit EscritorXML(QString* saida) : escritor_(saida) {}

    // The XML declaration every file of the store begins with (written to
    // bytes: a text gets no encoding).
    void declaracao() { escritor_.writeStartDocument(); }
    // The root's start tag, the namespace declared in it as the default.
    void abrirRaiz(const QString& nome, const QString& ns);
    // An element's start tag; its content follows until fechar().
    void abrir(const QString& nome) { escritor_.writeStartElement(nome); }
    // The last element opened, closed; one that got nothing closes itself.
    void fechar() { escritor_.writeEndElement(); }
    // The element whole, with its elements and text beneath it.
    void elemento(const QDomElement& elemento);
    void elemento(const ElementoTextoXML& elemento);

    // The element whole, as a text.
    static QString texto(const QDomElement& elemento);
    static QString texto(const ElementoTextoXML& elemento);
    // The document as written to its file: the XML declaration, the root
    // and all beneath it, a line break at the end.
    static QByteArray bytes(const QDomDocument& documento);
    // The XML declaration, and the root's start and end tags, as the
    // writer writes them around the fichas of a file.
    static QString declaracaoTexto();
    static QString inicioRaiz(const QString& nome, const QString& ns);
    static QString fimElemento(const QString& nome);

    // The text without the characters XML cannot carry; the same text when
    // it has none.
    static QString legivel(const QString& texto);

private:
    // The root also declares its namespace.
    void escrever(const QDomElement& elemento, bool raiz);

    QXmlStreamWriter escritor_;
};
