#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <memory>
#include <vector>

// A rural list of one side ("IdsAR", "BensAR", "DividasAR", the abroad
// "RDsAR") and back, given the item factory (kElemento, ler, escrever,
// vazio, marcarLado). Items the factory calls empty are not written.
template <typename Fabrica>
class FabricaColecaoListaAR {
public:
    using FabricaItem = Fabrica;
    using Item = typename Fabrica::Item;
    using Itens = std::vector<std::unique_ptr<Item>>;

    // The items of the side's list element in document order, each marked
    // with the side; elements of other names are ignored.
    static Itens lerItens(const QDomElement& lista, int lado)
    {
        Itens itens;
        for (QDomElement e = lista.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString nome = e.localName().isEmpty() ? e.tagName() : e.localName();
            if (nome != Fabrica::kElemento)
                continue;
            itens.push_back(Fabrica::ler(e));
            Fabrica::marcarLado(*itens.back(), lado);
        }
        return itens;
    }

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
};
