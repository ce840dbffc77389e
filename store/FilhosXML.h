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
        for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (DocumentoXML::nomeLocal(e) == Fabrica::kElemento)
                usar(Fabrica::ler(e));
        }
    }
    template <typename Fabrica, typename Usar>
    static void lerTodos(const ElementoTextoXML& pai, const Usar& usar)
    {
        for (const ElementoTextoXML& e : pai.filhos()) {
            if (e.nome() == Fabrica::kElemento)
                usar(Fabrica::lerTexto(e));
        }
    }
};
