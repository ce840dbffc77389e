/*
 * Reads and writes one cost-sheet line as the thirteen attributes of a "PAC" element. These are
 * three integer codes, the acquisition date, and nine amounts covering entry, cost coefficient,
 * updated cost, exit and balance. ler fills a default line and uses each field's current value as
 * the fallback. escrever emits the same names in the same order. The stored figures are taken as
 * they are: nothing here recomputes the updated cost or the balances from the other fields. The
 * template is instantiated for the DOM and text elements at the end.
 */
#include "FabricaPlanilhaApuracaoCusto.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"

template <typename Elemento>
PlanilhaApuracaoCusto FabricaPlanilhaApuracaoCusto::ler(const Elemento& e)
{
    PlanilhaApuracaoCusto item;
    // The cast narrows whatever inteiro returns to int, so item numbers and the two codes are
    // expected to fit in int. The same holds for the other two integer fields below.
    item.setNumeroItem(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("NumeroItem"), item.getNumeroItem())));
    item.setCodigoEspecie(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("CodigoEspecie"), item.getCodigoEspecie())));
    item.setDataAquisicao(AtributosXML::data(e, QStringLiteral("DataAquisicao"), item.getDataAquisicao()));
    item.setCodigoHistorico(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("CodigoHistorico"), item.getCodigoHistorico())));
    item.setQuantidadeEntrada(AtributosXML::valor(e, QStringLiteral("QuantidadeEntrada"), item.getQuantidadeEntrada()));
    item.setCustoEntrada(AtributosXML::valor(e, QStringLiteral("CustoEntrada"), item.getCustoEntrada()));
    item.setCoeficienteCusto(AtributosXML::valor(e, QStringLiteral("CoeficienteCusto"), item.getCoeficienteCusto()));
    item.setCustoAtualizado(AtributosXML::valor(e, QStringLiteral("CustoAtualizado"), item.getCustoAtualizado()));
    item.setQuantidadeSaida(AtributosXML::valor(e, QStringLiteral("QuantidadeSaida"), item.getQuantidadeSaida()));
    item.setCustoSaida(AtributosXML::valor(e, QStringLiteral("CustoSaida"), item.getCustoSaida()));
    item.setQuantidadeSaldo(AtributosXML::valor(e, QStringLiteral("QuantidadeSaldo"), item.getQuantidadeSaldo()));
    item.setSaldo(AtributosXML::valor(e, QStringLiteral("Saldo"), item.getSaldo()));
    // The weighted-average balance is read as stored, not derived from Saldo and QuantidadeSaldo,
    // so it stays as written even if they disagree.
    item.setSaldoCustoMedioPonderado(AtributosXML::valor(e, QStringLiteral("SaldoCustoMedioPonderado"), item.getSaldoCustoMedioPonderado()));
    return item;
}

QDomElement FabricaPlanilhaApuracaoCusto::escrever(const PlanilhaApuracaoCusto& item, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setInteiro(e, QStringLiteral("NumeroItem"), item.getNumeroItem());
    AtributosXML::setInteiro(e, QStringLiteral("CodigoEspecie"), item.getCodigoEspecie());
    AtributosXML::setData(e, QStringLiteral("DataAquisicao"), item.getDataAquisicao());
    AtributosXML::setInteiro(e, QStringLiteral("CodigoHistorico"), item.getCodigoHistorico());
    AtributosXML::setValor(e, QStringLiteral("QuantidadeEntrada"), item.getQuantidadeEntrada());
    AtributosXML::setValor(e, QStringLiteral("CustoEntrada"), item.getCustoEntrada());
    AtributosXML::setValor(e, QStringLiteral("CoeficienteCusto"), item.getCoeficienteCusto());
    AtributosXML::setValor(e, QStringLiteral("CustoAtualizado"), item.getCustoAtualizado());
    AtributosXML::setValor(e, QStringLiteral("QuantidadeSaida"), item.getQuantidadeSaida());
    AtributosXML::setValor(e, QStringLiteral("CustoSaida"), item.getCustoSaida());
    AtributosXML::setValor(e, QStringLiteral("QuantidadeSaldo"), item.getQuantidadeSaldo());
    AtributosXML::setValor(e, QStringLiteral("Saldo"), item.getSaldo());
    AtributosXML::setValor(e, QStringLiteral("SaldoCustoMedioPonderado"), item.getSaldoCustoMedioPonderado());
    return e;
}

// Read from a tree and straight from the text alike.
template PlanilhaApuracaoCusto FabricaPlanilhaApuracaoCusto::ler(const QDomElement&);
template PlanilhaApuracaoCusto FabricaPlanilhaApuracaoCusto::ler(const ElementoTextoXML&);
