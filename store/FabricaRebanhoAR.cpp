/*
 * Converts one livestock species to and from a "RebanhoAR" element with a code, a country and five
 * head counts. The loops walk RebanhoAR's Quantidade values from kEstoqueInicial to kVendas and
 * use each one as an index into kQuantidades. The values must therefore run without gaps in table
 * order. lerDe and preencher serve both the DOM and the text paths.
 */
#include "FabricaRebanhoAR.h"

#include "AtributosXML.h"

#include <cmath>

namespace {

// Indexed by the Quantidade value q, so each entry's position must equal its enum value.
const char* const kQuantidades[] = {"EstoqueInicial", "Aquisicoes", "Nascidos", "ConsumosPerdas", "Vendas"};

} // namespace

template <typename Elemento>
RebanhoAR FabricaRebanhoAR::lerDe(const Elemento& e)
{
    RebanhoAR rebanho(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("Codigo"))));
    rebanho.setPais(AtributosXML::texto(e, QStringLiteral("Pais"), rebanho.getPais()));
    for (int q = RebanhoAR::kEstoqueInicial; q <= RebanhoAR::kVendas; ++q) {
        // Read as an amount, so "10" and "10,0" both give ten head.
        const double valor = AtributosXML::valor(e, QString::fromLatin1(kQuantidades[q]));
        // A non-finite value, or one with magnitude of 1e15 or more, becomes 0 rather than being
        // passed to llround. Any other value rounds half away from zero, for example 10.6 to 11
        // and -2.5 to -3.
        rebanho.setQuantidade(static_cast<RebanhoAR::Quantidade>(q),
                              std::isfinite(valor) && std::fabs(valor) < 1e15 ? std::llround(valor) : 0);
    }
    return rebanho;
}

RebanhoAR FabricaRebanhoAR::ler(const QDomElement& e)
{
    return lerDe(e);
}

RebanhoAR FabricaRebanhoAR::lerTexto(const ElementoTextoXML& e)
{
    return lerDe(e);
}

template <typename Elemento>
void FabricaRebanhoAR::preencher(const RebanhoAR& rebanho, Elemento& e)
{
    AtributosXML::setTexto(e, QStringLiteral("Pais"), rebanho.getPais());
    AtributosXML::setInteiro(e, QStringLiteral("Codigo"), rebanho.getCodigo());
    for (int q = RebanhoAR::kEstoqueInicial; q <= RebanhoAR::kVendas; ++q)
        AtributosXML::setInteiro(e, QString::fromLatin1(kQuantidades[q]),
                                 rebanho.getQuantidade(static_cast<RebanhoAR::Quantidade>(q)));
}

QDomElement FabricaRebanhoAR::escrever(const RebanhoAR& rebanho, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    preencher(rebanho, e);
    return e;
}

ElementoTextoXML FabricaRebanhoAR::escreverTexto(const RebanhoAR& rebanho)
{
    ElementoTextoXML e(kElemento);
    preencher(rebanho, e);
    return e;
}
