/*
 * Builds the tree of a new declaration. The document is emptied to a Declaracao root in ns, and
 * its children are appended in a fixed order. Some come from the factories, fed with the
 * declaration or with a default Contribuinte. The rest are empty containers, or containers
 * prefilled with rows whose values are zero. Every element is created by elemento, which appends
 * it to its parent at once, so the children's order in the file is the order of the calls here.
 */
#include "EsqueletoDeclaracao.h"

#include "AtributosXML.h"
#include "DocumentoXML.h"
#include "FabricaContribuinte.h"
#include "FabricaDadosDeclaracao.h"
#include "FabricaIdDeclaracao.h"
#include "FabricaColecaoRendimentosPF.h"

#include "model/Contribuinte.h"

#include <QStringList>

namespace {

// The thirteen markets of a month of variable income.
const QStringList kMercados = {
    QStringLiteral("MercVistaAcoes"),     QStringLiteral("MercVistaOuro"),      QStringLiteral("MercVistaOuroFora"),
    QStringLiteral("MercOpcoesAcoes"),    QStringLiteral("MercOpcoesOuro"),     QStringLiteral("MercOpcoesForaBolsa"),
    QStringLiteral("MercOpcoesOutros"),   QStringLiteral("MercFuturoDolarEUA"), QStringLiteral("MercFuturoIndices"),
    QStringLiteral("MercFuturoJuros"),    QStringLiteral("MercFuturoOutros"),   QStringLiteral("MercTermoAcoesOuro"),
    QStringLiteral("MercTermoOutros"),
};

// pai is a handle to the same node, so appending through the copy changes the tree. The new
// element is returned for the caller to fill.
QDomElement elemento(QDomDocument& d, const QString& ns, const QString& nome, QDomElement pai)
{
    QDomElement e = d.createElementNS(ns, nome);
    pai.appendChild(e);
    return e;
}

void zeros(QDomElement& e, const QStringList& nomes)
{
    // Each named attribute is set to 0 through AtributosXML::setValor.
    for (const QString& nome : nomes)
        AtributosXML::setValor(e, nome, 0);
}

void rendaVariavel(QDomDocument& d, const QString& ns, QDomElement raiz)
{
    QDomElement meses = elemento(d, ns, QStringLiteral("RendaVariaveis"), raiz);
    // Twelve RendaVariavel rows, Mes 1 to 12. Each gets five zeroed monthly totals, plus a
    // GCComuns and a GCDayTrade child with every market set to zero.
    for (int mes = 1; mes <= 12; ++mes) {
        QDomElement m = elemento(d, ns, QStringLiteral("RendaVariavel"), meses);
        AtributosXML::setInteiro(m, QStringLiteral("Mes"), mes);
        zeros(m, {QStringLiteral("IRFonteDayTradeMes"), QStringLiteral("IRFonteDayTradeAnteriorJaneiro"),
                  QStringLiteral("ImpostoPago"), QStringLiteral("ResultNegAteMesAnteriorOpComuns"),
                  QStringLiteral("ResultNegAteMesAnteriorOpDayTrade")});
        QDomElement comuns = elemento(d, ns, QStringLiteral("GCComuns"), m);
        zeros(comuns, kMercados);
        QDomElement dayTrade = elemento(d, ns, QStringLiteral("GCDayTrade"), m);
        zeros(dayTrade, kMercados);
    }
}

void atividadeRural(QDomDocument& d, const QString& ns, QDomElement raiz, const QString& container, const QString& pais)
{
    QDomElement lado = elemento(d, ns, container, raiz);
    elemento(d, ns, QStringLiteral("IdsAR"), lado);
    QDomElement rebanhos = elemento(d, ns, QStringLiteral("RebanhosAR"), lado);
    // Five RebanhoAR rows, Codigo 1 to 5, each tagged with pais and with its stock movements set
    // to zero.
    for (int codigo = 1; codigo <= 5; ++codigo) {
        QDomElement r = elemento(d, ns, QStringLiteral("RebanhoAR"), rebanhos);
        AtributosXML::setTexto(r, QStringLiteral("Pais"), pais);
        AtributosXML::setInteiro(r, QStringLiteral("Codigo"), codigo);
        zeros(r, {QStringLiteral("EstoqueInicial"), QStringLiteral("Aquisicoes"), QStringLiteral("Nascidos"),
                  QStringLiteral("ConsumosPerdas"), QStringLiteral("Vendas")});
    }
    elemento(d, ns, QStringLiteral("BensAR"), lado);
    elemento(d, ns, QStringLiteral("DividasAR"), lado);
    QDomElement receitas = elemento(d, ns, QStringLiteral("RDsAR"), lado);
    // Brazil has its twelve months from the start; abroad, one line per country.
    if (pais == u"Brasil") {
        for (int mes = 1; mes <= 12; ++mes) {
            QDomElement m = elemento(d, ns, QStringLiteral("RDAR"), receitas);
            AtributosXML::setInteiro(m, QStringLiteral("Mes"), mes);
            zeros(m, {QStringLiteral("ReceitaBrutaMensal"), QStringLiteral("DespesaCusteioInvestimento")});
        }
    }
    // ResultadoAR follows the receipts, zeroed and tagged with the same pais as the section's
    // herds.
    QDomElement resultado = elemento(d, ns, QStringLiteral("ResultadoAR"), lado);
    zeros(resultado, {QStringLiteral("PrejuizoExercicioAnterior"), QStringLiteral("ValorAdiantamentoAteAnoAnterior"),
                      QStringLiteral("ReceitaRecebidaAnoAtualVendaEntregaFutura"), QStringLiteral("OpcaoArbitramento")});
    AtributosXML::setTexto(resultado, QStringLiteral("Pais"), pais);
}

} // namespace

void EsqueletoDeclaracao::preencher(QDomDocument& d, const QString& ns, const Declaracao& declaracao)
{
    // Emptying first means preencher may be given a document that already held a file; all it held
    // is dropped.
    DocumentoXML::vazio(d, QStringLiteral("Declaracao"), ns);
    QDomElement raiz = d.documentElement();
    raiz.appendChild(FabricaDadosDeclaracao::escrever(declaracao, d, ns));
    // The declaration must have an IdDeclaracao here, since its pointer is dereferenced without a
    // check.
    raiz.appendChild(FabricaIdDeclaracao::escrever(*declaracao.getIdDeclaracao(), d, ns));
    // A default-constructed Contribuinte is written, not one taken from declaracao.
    raiz.appendChild(FabricaContribuinte::escrever(Contribuinte(), d, ns));
    QDomElement rendsPJ = elemento(d, ns, QStringLiteral("RendsPJ"), raiz);
    elemento(d, ns, QStringLiteral("Titular"), rendsPJ);
    elemento(d, ns, QStringLiteral("Dependente"), rendsPJ);
    raiz.appendChild(FabricaColecaoRendimentosPF::escreverVazio(d, ns));
    // These seven become empty elements in this order, between the PF income collection and
    // RendaVariaveis.
    for (const char* nome : {"RendimentosIsento", "RendTribExclusiva", "Dependentes", "Pagamentos", "Bens", "Dividas",
                             "Inventariante"})
        elemento(d, ns, QString::fromLatin1(nome), raiz);
    rendaVariavel(d, ns, raiz);
    elemento(d, ns, QStringLiteral("Procurador"), raiz);
    elemento(d, ns, QStringLiteral("RendImpostoPago"), raiz);
    // The Brazil section comes before the one abroad. Only the Brazil section gets the twelve RDAR
    // months.
    atividadeRural(d, ns, raiz, QStringLiteral("ATIVIDADERURAL_BRASIL"), QStringLiteral("Brasil"));
    atividadeRural(d, ns, raiz, QStringLiteral("ATIVIDADERURAL_EXTERIOR"), QStringLiteral("Exterior"));
}
