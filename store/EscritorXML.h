#pragma once

#include "ElementoTextoXML.h"

#include <QByteArray>
#include <QDomAttr>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <string_view>

// Writes store elements as text the way the store's files hold them: no
// indentation, each element by its local name, attributes sorted by name,
// the namespace declared once on the root, and the characters XML cannot
// carry left out. The text is what QXmlStreamWriter writes for the same
// elements, without its cost per call: a ficha of ten thousand items is
// written on every save of it.
class EscritorXML {
public:
    explicit EscritorXML(QString& saida) : saida_(saida) {}

    // How a file of the store begins.
    static constexpr std::string_view kDeclaracao = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    void declaracao();
    // The element whole, with its elements, text and CDATA beneath it.
    void elemento(const QDomElement& elemento, bool raiz = false);
    // The start tag alone, closed: the element's content is written apart.
    void inicio(const QDomElement& elemento, bool raiz);
    void fim(const QDomElement& elemento);
    // An element built without a tree, written whole as the same element of
    // a tree would be, as the UTF-8 bytes the store's files hold: straight
    // into bytes, for the ficha of ten thousand items written on each save.
    static QByteArray utf8(const ElementoTextoXML& elemento);

private:
    struct Atributo {
        QString nome;   // as the element's attribute map knows it
        QString local;  // as written
        QString prefixo;
        QString ns;
    };

    // "<name" and the attributes; the tag is left open.
    void abrir(const QDomElement& elemento, bool raiz);
    void atributos(const QDomElement& elemento);
    // The attributes' names and values, sorted; false when two share a
    // local name, so that their order depends on their values.
    bool nomesOrdenados(const QDomNamedNodeMap& mapa, QList<Atributo>& nomes, QStringList& valores) const;
    static QDomAttr procurar(const QDomNamedNodeMap& mapa, const Atributo& nome);
    void escapar(const QString& texto, bool atributo);
    void atributo(const QString& local, const QString& prefixo, const QString& valor);
    static void escreverUtf8(const ElementoTextoXML& elemento, QByteArray& saida);
    // Room for that many more bytes at the end of saida, which grows by them.
    static char* reservarUtf8(QByteArray& saida, qsizetype quantos);
    // A name as it is, appended as UTF-8.
    static void nomeUtf8(const QString& nome, QByteArray& saida);
    // The text escaped as escapar() does, appended as UTF-8.
    static void escaparUtf8(const QString& texto, bool atributo, QByteArray& saida);

    QString& saida_;
    // The attribute names of the last element of each name: the items of a
    // list carry the same ones, and Qt's attribute map is slow to walk.
    QHash<QString, QList<Atributo>> nomesPorElemento_;
};
