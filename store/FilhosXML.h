#pragma once

#include "DocumentoXML.h"
#include "ElementoTextoXML.h"

#include <QDomElement>

// The children of an element that a factory reads, matched by local name
// (Fabrica::kElemento) as the tree is searched, whether the element is a
// tree's (read by Fabrica::ler) or one read straight from the text (by
// Fabrica::lerTexto), so that one template of a list reads both alike.
class FilhosXML {
public:
    template <typename Fabrica, typename Usar>
    static void lerTodos(const QDomElement& pai, const Usar& usar)
    {
        cadaUm(pai, Fabrica::kElemento, [&usar](const QDomElement& e) { usar(Fabrica::ler(e)); });
    }
    template <typename Fabrica, typename Usar>
    static void lerTodos(const ElementoTextoXML& pai, const Usar& usar)
    {
        cadaUm(pai, Fabrica::kElemento, [&usar](const ElementoTextoXML& e) { usar(Fabrica::lerTexto(e)); });
    }

    // Each child of that name itself, in document order; a null element has none.
    template <typename Usar>
    static void cadaUm(const QDomElement& pai, const QString& nome, const Usar& usar)
    {
        for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (DocumentoXML::nomeLocal(e) == nome)
                usar(e);
        }
    }
    template <typename Usar>
    static void cadaUm(const ElementoTextoXML& pai, const QString& nome, const Usar& usar)
    {
        for (const ElementoTextoXML& e : pai.filhos()) {
            if (e.nome() == nome)
                usar(e);
        }
    }

    // Hands the first child of that name to usar; false, with nothing
    // handed, when there is none.
    template <typename Usar>
    static bool comPrimeiro(const QDomElement& pai, const QString& nome, const Usar& usar)
    {
        const QDomElement filho = DocumentoXML::filho(pai, nome);
        if (filho.isNull())
            return false;
        usar(filho);
        return true;
    }
    template <typename Usar>
    static bool comPrimeiro(const ElementoTextoXML& pai, const QString& nome, const Usar& usar)
    {
        for (const ElementoTextoXML& e : pai.filhos()) {
            if (e.nome() == nome) {
                usar(e);
                return true;
            }
        }
        return false;
    }

    // The first child of that name; when there is none, a null element, or
    // an empty one of that name read from the text: neither has children.
    static QDomElement primeiro(const QDomElement& pai, const QString& nome) { return DocumentoXML::filho(pai, nome); }
    static ElementoTextoXML primeiro(const ElementoTextoXML& pai, const QString& nome)
    {
        for (const ElementoTextoXML& e : pai.filhos()) {
            if (e.nome() == nome)
                return e;
        }
        return ElementoTextoXML(nome);
    }
};
