#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Element work shared by the store and the ficha repositories: finding a
// child by name, and putting a ficha element in its place.
class DocumentoXML {
public:
    // The first child element with that (local) name; a null element when none.
    static QDomElement filho(const QDomElement& pai, const QString& nome);
    // Inserts the element right after the child named anterior, or at the end
    // when there is no such child.
    static void colocarApos(QDomElement pai, const QDomElement& novo, const QString& anterior);
    // Replaces the child of the same name, or places the new one after
    // the child named anterior.
    static void substituirOuColocar(QDomElement pai, const QDomElement& novo, const QString& anterior);
    // The child of that name, created empty and placed after anterior when missing.
    static QDomElement obterOuCriar(QDomDocument& documento, const QString& ns, const QString& nome,
                                    const QString& anterior);

    // The file of an empty root with the namespace as default.
    static QByteArray esqueleto(const QString& raiz, const QString& ns);
    // The document emptied down to a root of that name in the namespace.
    static void vazio(QDomDocument& documento, const QString& raiz, const QString& ns);
    // The document as written to its file (EscritorXML::bytes).
    static QByteArray bytes(const QDomDocument& documento);

    // An element written as text, read into the document in its namespace,
    // not yet placed; ERepositorioXMLError naming it as nome when it does
    // not load.
    static QDomElement lerElemento(QDomDocument& documento, const QString& ns, const QString& texto,
                                   const QString& nome);

    // The element's or attribute's local name; its whole name when it has none.
    static QString nomeLocal(const QDomNode& no);

    // Reads the file's bytes (or its text) into the document with
    // QXmlStreamReader; ERepositorioXMLError with mensagemCorrompido, naming
    // the file as nome, when they do not read.
    static void carregar(QDomDocument& documento, const QByteArray& bytes, const QString& nome);
    static void carregar(QDomDocument& documento, const QString& texto, const QString& nome);
    // True when the bytes are one well-formed document, namespaces
    // included, as carregar would take them; no tree is built.
    static bool bemFormado(const QByteArray& bytes);
    // What the store says of a file that does not load.
    static QString mensagemCorrompido(const QString& nome, int linha, int coluna);
};
