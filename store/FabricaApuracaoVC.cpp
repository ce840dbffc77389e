/*
 * Moves the assessment of a foreign-currency item between its model objects and the attributes of
 * an XML element. The ten values that every assessment shares pass through escreverApuracao and
 * lerApuracao. The real and foreign variants call those first, then handle their own attributes,
 * and finish with one child list of instalments that FabricaColecaoXML writes or reads. Writing
 * works on a DOM element only. The readers are templates over the element type, instantiated at
 * the end for both the DOM tree and the text element.
 */
#include "FabricaApuracaoVC.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"
#include "FabricaColecaoXML.h"
#include "FabricaPrazoVC.h"
#include "FabricaPrazoVCEstrangeira.h"

#include "tables/Validador.h"

// Writes only the shared values, as attributes of e, and creates no child, so it needs neither the
// document nor the namespace. Both public writers call it before adding their own attributes.
void FabricaApuracaoVC::escreverApuracao(const ApuracaoVC& apuracao, QDomElement& e)
{
    AtributosXML::setValor(e, QStringLiteral("Aquisicao"), apuracao.getAquisicao());
    AtributosXML::setValor(e, QStringLiteral("Alienacao"), apuracao.getAlienacao());
    AtributosXML::setValor(e, QStringLiteral("TotalRecebidoParcelas"), apuracao.getTotalRecebidoParcelas());
    AtributosXML::setValor(e, QStringLiteral("TotalCustoParcelas"), apuracao.getTotalCustoParcelas());
    AtributosXML::setValor(e, QStringLiteral("GanhoCapital1"), apuracao.getGanhoCapital1());
    AtributosXML::setValor(e, QStringLiteral("TotalReducao"), apuracao.getTotalReducao());
    AtributosXML::setValor(e, QStringLiteral("GanhoCapital2"), apuracao.getGanhoCapital2());
    AtributosXML::setValor(e, QStringLiteral("TotalImpostoDevido"), apuracao.getTotalImpostoDevido());
    AtributosXML::setValor(e, QStringLiteral("TotalImpostoPago"), apuracao.getTotalImpostoPago());
    AtributosXML::setValor(e, QStringLiteral("GanhoCapital3"), apuracao.getGanhoCapital3());
}

template <typename Elemento>
void FabricaApuracaoVC::lerApuracao(const Elemento& e, ApuracaoVC& apuracao)
{
    // Each setter receives the attribute's value, or, as fallback, the field's current value. An
    // absent or unreadable attribute therefore leaves the field as it was, which only holds
    // because apuracao arrives already built with its initial values.
    apuracao.setAquisicao(AtributosXML::valor(e, QStringLiteral("Aquisicao"), apuracao.getAquisicao()));
    apuracao.setAlienacao(AtributosXML::valor(e, QStringLiteral("Alienacao"), apuracao.getAlienacao()));
    apuracao.setTotalRecebidoParcelas(AtributosXML::valor(e, QStringLiteral("TotalRecebidoParcelas"), apuracao.getTotalRecebidoParcelas()));
    apuracao.setTotalCustoParcelas(AtributosXML::valor(e, QStringLiteral("TotalCustoParcelas"), apuracao.getTotalCustoParcelas()));
    apuracao.setGanhoCapital1(AtributosXML::valor(e, QStringLiteral("GanhoCapital1"), apuracao.getGanhoCapital1()));
    apuracao.setTotalReducao(AtributosXML::valor(e, QStringLiteral("TotalReducao"), apuracao.getTotalReducao()));
    apuracao.setGanhoCapital2(AtributosXML::valor(e, QStringLiteral("GanhoCapital2"), apuracao.getGanhoCapital2()));
    apuracao.setTotalImpostoDevido(AtributosXML::valor(e, QStringLiteral("TotalImpostoDevido"), apuracao.getTotalImpostoDevido()));
    apuracao.setTotalImpostoPago(AtributosXML::valor(e, QStringLiteral("TotalImpostoPago"), apuracao.getTotalImpostoPago()));
    apuracao.setGanhoCapital3(AtributosXML::valor(e, QStringLiteral("GanhoCapital3"), apuracao.getGanhoCapital3()));
}

// Shared values come first, then the attributes of the real variant. The instalment list is
// appended last, as one new child of e after any children e already has, so each call adds one
// more list element.
void FabricaApuracaoVC::escreverReal(const ApuracaoVCReal& apuracao, QDomElement& e, QDomDocument& documento,
                                     const QString& ns)
{
    escreverApuracao(apuracao, e);
    AtributosXML::setBooleano(e, QStringLiteral("IndUltimaParcela"), apuracao.getIndUltimaParcela());
    AtributosXML::setValor(e, QStringLiteral("ReducaoAjuste"), apuracao.getReducaoAjuste());
    AtributosXML::setValor(e, QStringLiteral("GanhoCapital4"), apuracao.getGanhoCapital4());
    AtributosXML::setValor(e, QStringLiteral("ImpostoAjuste"), apuracao.getImpostoAjuste());
    AtributosXML::setValor(e, QStringLiteral("SaldoImpostoAjuste"), apuracao.getSaldoImpostoAjuste());
    AtributosXML::setValor(e, QStringLiteral("ImpostoPagoAjuste"), apuracao.getImpostoPagoAjuste());
    AtributosXML::setBooleano(e, QStringLiteral("IndFichaAjuste"), apuracao.getIndFichaAjuste());
    // The date of the last instalment is written only when there is one.
    if (Validador::dataPreenchida(apuracao.getDataUltimaParcela()))
        AtributosXML::setData(e, QStringLiteral("DataUltimaParcela"), apuracao.getDataUltimaParcela());
    // documento and ns are needed only here, to create the list element in the declaration's
    // namespace.
    e.appendChild(FabricaColecaoXML<FabricaPrazoVC>::escrever(apuracao.getColecaoPrazoVCReal(),
                                                               QStringLiteral("ColecaoPrazoVCReal"), documento, ns));
}

template <typename Elemento>
void FabricaApuracaoVC::lerReal(const Elemento& e, ApuracaoVCReal& apuracao)
{
    // The shared fields are read first under the same fallback rule, then the attributes of the
    // real variant in turn.
    lerApuracao(e, apuracao);
    apuracao.setIndUltimaParcela(AtributosXML::booleano(e, QStringLiteral("IndUltimaParcela"), apuracao.getIndUltimaParcela()));
    // When the file has no DataUltimaParcela, as happens when escreverReal skipped an unfilled
    // date, the field keeps its current value instead of being cleared.
    apuracao.setDataUltimaParcela(AtributosXML::data(e, QStringLiteral("DataUltimaParcela"), apuracao.getDataUltimaParcela()));
    apuracao.setReducaoAjuste(AtributosXML::valor(e, QStringLiteral("ReducaoAjuste"), apuracao.getReducaoAjuste()));
    apuracao.setGanhoCapital4(AtributosXML::valor(e, QStringLiteral("GanhoCapital4"), apuracao.getGanhoCapital4()));
    apuracao.setImpostoAjuste(AtributosXML::valor(e, QStringLiteral("ImpostoAjuste"), apuracao.getImpostoAjuste()));
    apuracao.setSaldoImpostoAjuste(AtributosXML::valor(e, QStringLiteral("SaldoImpostoAjuste"), apuracao.getSaldoImpostoAjuste()));
    apuracao.setImpostoPagoAjuste(AtributosXML::valor(e, QStringLiteral("ImpostoPagoAjuste"), apuracao.getImpostoPagoAjuste()));
    apuracao.setIndFichaAjuste(AtributosXML::booleano(e, QStringLiteral("IndFichaAjuste"), apuracao.getIndFichaAjuste()));
    // Unlike the attributes, the instalment collection is set from the list read here, with no
    // fallback to the collection apuracao already held.
    apuracao.setColecaoPrazoVCReal(FabricaColecaoXML<FabricaPrazoVC>::ler(e, QStringLiteral("ColecaoPrazoVCReal")));
}

// Same shape as escreverReal for the foreign variant: shared values, its two own values, then the
// ColecaoPrazoVCE list appended as a child built in the declaration's namespace.
void FabricaApuracaoVC::escreverEstrangeira(const ApuracaoVCEstrangeira& apuracao, QDomElement& e,
                                            QDomDocument& documento, const QString& ns)
{
    escreverApuracao(apuracao, e);
    AtributosXML::setValor(e, QStringLiteral("CotacaoVista"), apuracao.getCotacaoVista());
    AtributosXML::setValor(e, QStringLiteral("GanhoCapital1Reais"), apuracao.getGanhoCapital1Reais());
    e.appendChild(FabricaColecaoXML<FabricaPrazoVCEstrangeira>::escrever(apuracao.getColecaoPrazoVCE(),
                                                                          QStringLiteral("ColecaoPrazoVCE"), documento, ns));
}

template <typename Elemento>
void FabricaApuracaoVC::lerEstrangeira(const Elemento& e, ApuracaoVCEstrangeira& apuracao)
{
    // Mirrors lerReal: shared fields, then the two foreign-only values with the current value as
    // fallback, then the ColecaoPrazoVCE collection set from the list read.
    lerApuracao(e, apuracao);
    apuracao.setCotacaoVista(AtributosXML::valor(e, QStringLiteral("CotacaoVista"), apuracao.getCotacaoVista()));
    apuracao.setGanhoCapital1Reais(AtributosXML::valor(e, QStringLiteral("GanhoCapital1Reais"), apuracao.getGanhoCapital1Reais()));
    apuracao.setColecaoPrazoVCE(FabricaColecaoXML<FabricaPrazoVCEstrangeira>::ler(e, QStringLiteral("ColecaoPrazoVCE")));
}

// Read from a tree and straight from the text alike.
template void FabricaApuracaoVC::lerReal(const QDomElement&, ApuracaoVCReal&);
// The reader templates are defined only in this file, so these explicit instantiations are what
// other files link against. A caller using any other element type would find no definition.
template void FabricaApuracaoVC::lerReal(const ElementoTextoXML&, ApuracaoVCReal&);
template void FabricaApuracaoVC::lerEstrangeira(const QDomElement&, ApuracaoVCEstrangeira&);
template void FabricaApuracaoVC::lerEstrangeira(const ElementoTextoXML&, ApuracaoVCEstrangeira&);
