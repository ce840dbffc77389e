/*
 * Converts the twelve monthly variable-income records between ColecaoRendaVariavel and a
 * "RendaVariaveis" element.
 */
#include "FabricaColecaoRendaVariavel.h"

#include "ElementoTextoXML.h"
#include "FabricaRendaVariavel.h"
#include "FilhosXML.h"

template <typename Elemento>
ColecaoRendaVariavel FabricaColecaoRendaVariavel::ler(const Elemento& e)
{
    std::vector<RendaVariavel> lidos;
    // Only children named FabricaRendaVariavel::kElemento are read, and the lambda takes the same
    // Elemento type, so reading from a tree and from text share this code.
    FilhosXML::cadaUm(e, FabricaRendaVariavel::kElemento,
                      [&lidos](const Elemento& filho) { lidos.push_back(FabricaRendaVariavel::ler(filho)); });
    return ColecaoRendaVariavel(lidos);
}

QDomElement FabricaColecaoRendaVariavel::escrever(const ColecaoRendaVariavel& meses, QDomDocument& documento,
                                                  const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    // Every month the collection holds is written, in the collection's own order.
    for (const RendaVariavel& mes : meses.getMeses())
        e.appendChild(FabricaRendaVariavel::escrever(mes, documento, ns));
    return e;
}

// Read from a tree and straight from the text alike.
template ColecaoRendaVariavel FabricaColecaoRendaVariavel::ler(const QDomElement&);
template ColecaoRendaVariavel FabricaColecaoRendaVariavel::ler(const ElementoTextoXML&);
