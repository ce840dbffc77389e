#pragma once

#include "DocumentoXML.h"
#include "FilhosXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>

// A list inside an item of the special demonstratives ("ColecaoCPGC",
// "ColecaoPrazoVCReal", ...) as a child element named after the list holding
// one element per entry, and back. The entry factory gives the entry's
// element name (kElemento), ler and escrever.
template <typename Fabrica>
class FabricaColecaoXML {
public:
    using Item = decltype(Fabrica::ler(QDomElement()));

    static QDomElement escrever(const QList<Item>& itens, const QString& nomeLista, QDomDocument& documento,
                                const QString& ns)
    {
        QDomElement lista = documento.createElementNS(ns, nomeLista);
        for (const Item& item : itens)
            lista.appendChild(Fabrica::escrever(item, documento, ns));
        return lista;
    }

    // The entries of pai's child list, in document order; elements of any
    // other name are ignored, and a missing list gives none. From a tree's
    // element or from one read straight from the text alike.
    template <typename Elemento>
    static QList<Item> ler(const Elemento& pai, const QString& nomeLista)
    {
        QList<Item> itens;
        FilhosXML::cadaUm(FilhosXML::primeiro(pai, nomeLista), Fabrica::kElemento,
                          [&itens](const Elemento& e) { itens.append(Fabrica::ler(e)); });
        return itens;
    }
};
