#pragma once

#include "ElementoTextoXML.h"
#include "FilhosXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>
#include <vector>

// A rural list of one side ("IdsAR", "BensAR", "DividasAR", the abroad
// "RDsAR") and back, given the item factory (kElemento, ler, lerTexto,
// escrever, vazio, marcarLado). Items the factory calls empty are not written.
template <typename Fabrica>
class FabricaColecaoListaAR {
public:
    using FabricaItem = Fabrica;
    using Item = typename Fabrica::Item;
    using Itens = std::vector<std::unique_ptr<Item>>;

    // The items of the side's list element in document order, each marked
    // with the side; elements of other names are ignored.
    static Itens ler(const QDomElement& lista, int lado) { return lerDe(lista, lado); }
    // The same, from the list element read straight from the ficha's text.
    static Itens lerTexto(const ElementoTextoXML& lista, int lado) { return lerDe(lista, lado); }

    static QDomElement escreverItens(const Itens& itens, const QString& nomeLista, QDomDocument& documento,
                                     const QString& ns)
    {
        QDomElement lista = documento.createElementNS(ns, nomeLista);
        for (const auto& item : itens) {
            if (!Fabrica::vazio(*item))
                lista.appendChild(Fabrica::escrever(*item, documento, ns));
        }
        return lista;
    }

    // The same list without a tree, to be written straight as text.
    static ElementoTextoXML escreverItensTexto(const Itens& itens, const QString& nomeLista)
    {
        ElementoTextoXML lista(nomeLista);
        for (const auto& item : itens) {
            if (!Fabrica::vazio(*item))
                lista.appendChild(Fabrica::escreverTexto(*item));
        }
        return lista;
    }

private:
    template <typename Elemento>
    static Itens lerDe(const Elemento& lista, int lado)
    {
        Itens itens;
        FilhosXML::lerTodos<Fabrica>(lista, [&itens, lado](std::unique_ptr<Item> item) {
            Fabrica::marcarLado(*item, lado);
            itens.push_back(std::move(item));
        });
        return itens;
    }
};
