/*
 * Converts monthly abroad income from individuals between twelve RendimentoPFExterior items and a
 * "RendsPF" element. Reading always starts from twelve zeroed months, and escreverVazio writes
 * that same zeroed set.
 */
#include "FabricaColecaoRendimentosPF.h"

#include "FabricaRendimentoPFExterior.h"

namespace {

const QString kElemento = QStringLiteral("RendsPF");
const QString kItem = QStringLiteral("RendimentoPFExterior");

// Index i holds month i + 1, an order that both ler and escrever rely on.
MesesRendimentosPF mesesZerados()
{
    MesesRendimentosPF meses;
    for (int mes = 1; mes <= FabricaColecaoRendimentosPF::kMeses; ++mes)
        meses.push_back(std::make_unique<RendimentoPFExterior>(mes));
    return meses;
}

} // namespace

MesesRendimentosPF FabricaColecaoRendimentosPF::ler(const QDomElement& rendsPF)
{
    MesesRendimentosPF meses = mesesZerados();
    for (QDomElement e = rendsPF.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // Elements built without a namespace have an empty localName, so the tag name is compared
        // instead.
        const QString local = e.localName().isEmpty() ? e.tagName() : e.localName();
        if (local != kItem)
            continue;
        std::unique_ptr<RendimentoPFExterior> lido = FabricaRendimentoPFExterior::ler(e);
        const int mes = lido->getMes();
        // For example, Mes 3 replaces index 2, Mes 0 or 13 is dropped, and a second item for the
        // same month replaces the first.
        if (mes >= 1 && mes <= kMeses)
            meses[mes - 1] = std::move(lido);
    }
    return meses;
}

QDomElement FabricaColecaoRendimentosPF::escrever(const MesesRendimentosPF& meses, QDomDocument& documento,
                                                  const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    // Each entry is dereferenced, so every pointer in meses must be set.
    for (const auto& mes : meses)
        e.appendChild(FabricaRendimentoPFExterior::escrever(*mes, documento, ns));
    return e;
}

QDomElement FabricaColecaoRendimentosPF::escreverVazio(QDomDocument& documento, const QString& ns)
{
    return escrever(mesesZerados(), documento, ns);
}
