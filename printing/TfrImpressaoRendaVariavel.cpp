/*
 * Prints the variable-income demonstrative. A section is printed for each month of the collection
 * that has data and a month number from 1 to 12. Each section holds a table of the markets' gains
 * or losses in common and day-trade columns. Result, prior-loss, base, loss-to-offset, rate and
 * tax rows from ApuracaoRendaVariavel follow, and then a consolidation of the month's tax. The
 * header comes from TfrImpressaoDeclaracao, and the document is named by the formatted CPF.
 * temDados lets callers skip the report when the collection reports no data.
 */
#include "TfrImpressaoRendaVariavel.h"

#include "LayoutRelatorio.h"
#include "TfrImpressaoDeclaracao.h"

#include "model/ApuracaoRendaVariavel.h"
#include "model/ColecaoRendaVariavel.h"
#include "model/GanhosLiquidosPerdas.h"
#include "model/RendaVariavel.h"
#include "services/IFachadaVAXO.h"

namespace {

// Formats every amount of this report the way the shared layout formats money.
QString valor(double v)
{
    return LayoutRelatorio::valor(v);
}

} // namespace

QString TfrImpressaoRendaVariavel::nomeDocumento(const IdDeclaracao& id)
{
    return id.getCPFFormatado() + u'-' + kNomeRelatorio + QStringLiteral("-VAXO2003");
}

bool TfrImpressaoRendaVariavel::temDados(IFachadaVAXO& fachada, const IdDeclaracao& id)
{
    return fachada.recuperarRendaVariavel(id).possuiDados();
}

void TfrImpressaoRendaVariavel::imprimir(const IdDeclaracao& id)
{
    const ColecaoRendaVariavel& colecao = fachada_.recuperarRendaVariavel(id);
    // Built once from the whole collection; each figure below is then asked for by month number,
    // not taken from the month record.
    const ApuracaoRendaVariavel a(colecao);
    LayoutRelatorio l(saida_, TfrImpressaoDeclaracao::cabecalho(id, QStringLiteral("DEMONSTRATIVO DE RENDA VARIÁVEL")));
    l.iniciar(nomeDocumento(id));
    // A label column, wider by its weight of 3, and two right-aligned value columns; every row
    // below passes its three cells in this order.
    const QList<ColunaTabela> colunas{ColunaTabela{QString(), 3},
        ColunaTabela{QStringLiteral("OPERAÇÕES COMUNS"), 1.2, Qt::AlignRight},
        ColunaTabela{QStringLiteral("OPERAÇÕES DAY-TRADE"), 1.2, Qt::AlignRight}};
    for (const RendaVariavel& m : colecao.getMeses()) {
        const int mes = m.getMes();
        // Months numbered outside 1 to 12 or without data are skipped: they print no section and
        // are never queried from the apuração.
        if (mes < 1 || mes > 12 || !m.possuiDados())
            continue;
        // A month's markets and its consolidation keep to one page when
        // they can.
        l.reservar(150);
        l.secao(QStringLiteral("GANHOS LÍQUIDOS OU PERDAS - ") + LayoutRelatorio::nomeMes(mes).toUpper());
        l.valoresEmReais();
        l.iniciarTabela(colunas);
        // One row per market, index 0 to kQuantidadeMercados minus 1, reading the common and
        // day-trade values from the month's two groups by the same index.
        for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado)
            l.linhaTabela({GanhosLiquidosPerdas::legenda(mercado), valor(m.getGCComuns().getValor(mercado)),
                valor(m.getGCDayTrade().getValor(mercado))});
        l.linhaTabela({QStringLiteral("RESULTADO LÍQUIDO DO MÊS"), valor(a.resultadoComuns(mes)),
                          valor(a.resultadoDayTrade(mes))},
            true);
        l.linhaTabela({QStringLiteral("Resultado negativo até o mês anterior"), valor(a.prejuizoAnteriorComuns(mes)),
            valor(a.prejuizoAnteriorDayTrade(mes))});
        l.linhaTabela({QStringLiteral("BASE DE CÁLCULO DO IMPOSTO"), valor(a.baseCalculoComuns(mes)),
                          valor(a.baseCalculoDayTrade(mes))},
            true);
        l.linhaTabela({QStringLiteral("Prejuízo a compensar"), valor(a.prejuizoCompensarComuns(mes)),
            valor(a.prejuizoCompensarDayTrade(mes))});
        // The rate prints as a whole percent, kAliquota times 100 rounded, so a rate of 0.2 would
        // print "20%"; the same text fills both columns.
        const QString aliquota = QStringLiteral("%1%").arg(qRound(ApuracaoRendaVariavel::kAliquota * 100));
        l.linhaTabela({QStringLiteral("Alíquota do imposto"), aliquota, aliquota});
        l.linhaTabela({QStringLiteral("IMPOSTO DEVIDO"), valor(a.impostoDevidoComuns(mes)),
                          valor(a.impostoDevidoDayTrade(mes))},
            true);
        l.terminarTabela();
        // The consolidation mixes figures from the apuração with values read straight from the
        // month record: the month's day-trade withholding and the tax paid.
        l.subsecao(QStringLiteral("CONSOLIDAÇÃO DO MÊS"));
        l.linhaValor(QStringLiteral("Total do imposto devido"), a.totalImpostoDevido(mes));
        l.linhaValor(QStringLiteral("IR fonte de day-trade do mês"), m.getIRFonteDayTradeMes());
        l.linhaValor(QStringLiteral("IR fonte de day-trade dos meses anteriores"), a.irFonteMesesAnteriores(mes));
        l.linhaValor(QStringLiteral("IR fonte de day-trade a compensar"), a.irFonteCompensar(mes));
        l.linhaValor(QStringLiteral("Imposto a pagar"), a.impostoPagar(mes), true);
        l.linhaValor(QStringLiteral("Imposto pago"), m.getImpostoPago());
    }
    // When no month passes the filter, the document is still started and ended, with no month
    // sections.
    l.terminar();
}
