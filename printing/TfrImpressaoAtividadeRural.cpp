/*
 * Prints the rural activity demonstrative of one declaration for one side, Brazil or abroad, as
 * chosen from lado through LadoAR::indice. All data comes from the facade's
 * CadastroAtividadeRural. Sections are drawn in order on one LayoutRelatorio: properties, revenue
 * and expenses, result, livestock, assets and debts. The abroad side changes columns and labels
 * throughout, replaces the monthly table with one row per country, and suffixes the result labels
 * with " - R$". Country names are loaded on first use and kept in paises_ for later calls.
 */
#include "TfrImpressaoAtividadeRural.h"

#include "LayoutRelatorio.h"
#include "TfrImpressaoDeclaracao.h"

#include "model/BemAR.h"
#include "model/CadastroAtividadeRural.h"
#include "model/CadastroBensAR.h"
#include "model/CadastroDividasAR.h"
#include "model/CadastroIdentificacaoAR.h"
#include "model/CadastroRebanhoAR.h"
#include "model/CadastroReceitasDespesasAR.h"
#include "model/CadastroReceitasDespesasExteriorAR.h"
#include "model/CadastroResultadoAR.h"
#include "model/ColecaoBensAR.h"
#include "model/ColecaoDividasAR.h"
#include "model/ColecaoIdentificacaoAR.h"
#include "model/ColecaoRebanhoAR.h"
#include "model/ColecaoReceitasDespesasAR.h"
#include "model/ColecaoReceitasDespesasExteriorAR.h"
#include "model/DividaAR.h"
#include "model/IdentificacaoAR.h"
#include "model/LadoAR.h"
#include "model/RebanhoAR.h"
#include "model/ReceitaDespesaAR.h"
#include "model/ReceitaDespesaExteriorAR.h"
#include "model/ResultadoAR.h"
#include "core/Formatos.h"
#include "services/IFachadaVAXO.h"

namespace {

using Coluna = ColunaTabela;
constexpr Qt::Alignment kDireita = Qt::AlignRight;

// Shortcut to LayoutRelatorio's money formatting, used for every value cell.
QString valor(double v)
{
    return LayoutRelatorio::valor(v);
}

} // namespace

QString TfrImpressaoAtividadeRural::nomeDocumento(const IdDeclaracao& id)
{
    return id.getCPFFormatado() + QStringLiteral("-Atividade Rural-VAXO2003");
}

// Reports whether the side has any property, as the identification register sees it, for the same
// lado that imprimir takes.
bool TfrImpressaoAtividadeRural::temImovel(IFachadaVAXO& fachada, const IdDeclaracao& id, int lado)
{
    return fachada.atividadeRural().identificacao().possuiDados(id, lado);
}

QString TfrImpressaoAtividadeRural::nomePais(const QString& codigo)
{
    // The country table is read on first use only and kept for later rows and later reports
    // printed by this object. A table that yields no rows leaves the map empty, so it is read
    // again on the next call.
    if (paises_.isEmpty()) {
        const auto tabela = fachada_.recuperarPaises();
        while (const ElementoTabela* e = tabela->proximo())
            paises_.insert(e->getCodigo(), e->getDescricao());
    }
    // The stored code is first turned into the table's key by codigoTabela. An unknown code gives
    // an empty string, which the caller prints as the code alone.
    return paises_.value(ReceitaDespesaExteriorAR::codigoTabela(codigo));
}

void TfrImpressaoAtividadeRural::imprimir(const IdDeclaracao& id, int lado)
{
    CadastroAtividadeRural& ar = fachada_.atividadeRural();
    // Tested once here; every later choice of columns, labels and sections follows this flag.
    const bool brasil = LadoAR::indice(lado) == LadoAR::kBrasil;
    LayoutRelatorio l(saida_, TfrImpressaoDeclaracao::cabecalho(id,
        brasil ? QStringLiteral("DEMONSTRATIVO DA ATIVIDADE RURAL - BRASIL")
               : QStringLiteral("DEMONSTRATIVO DA ATIVIDADE RURAL - EXTERIOR")));
    l.iniciar(nomeDocumento(id));

    // The properties.
    l.secao(QStringLiteral("DADOS E IDENTIFICAÇÃO DO IMÓVEL EXPLORADO"));
    const auto imoveis = ar.identificacao().recuperar(id, lado);
    // An empty collection prints the layout's no-information line in place of a table; assets and
    // debts follow the same pattern.
    if (imoveis->quantidade() == 0) {
        l.semInformacoes();
    } else {
        QList<Coluna> colunas{Coluna{QStringLiteral("CÓDIGO"), 0.7},
            Coluna{QStringLiteral("NOME E LOCALIZAÇÃO DO IMÓVEL"), 3.7}, Coluna{QStringLiteral("ÁREA (ha)"), 1, kDireita},
            Coluna{QStringLiteral("PARTICIPAÇÃO(%)"), 1.4, kDireita}, Coluna{QStringLiteral("COND. EXPLORAÇÃO"), 1}};
        // The Brazil side adds a sixth column, and each row adds the matching cell, so the header
        // and row cell counts stay equal.
        if (brasil)
            colunas << Coluna{QStringLiteral("Nº DO IMÓVEL NA WJB"), 1.1};
        l.iniciarTabela(colunas);
        for (const IdentificacaoAR* i : imoveis->itens()) {
            QStringList celulas{i->getCodigo(), i->getNomeImovel() + QStringLiteral(" - ") + i->getLocalizacaoImovel(),
                Formatos::numero(i->getArea(), 2, true), Formatos::numero(i->getParticipacao(), 2, false),
                i->getCondicaoExploracao()};
            if (brasil)
                celulas << i->getNumeroWJB();
            l.linhaTabela(celulas);
        }
        l.terminarTabela();
    }

    // Revenue and expenses.
    if (brasil) {
        l.secao(QStringLiteral("RECEITAS E DESPESAS"));
        l.valoresEmReais();
        const ColecaoReceitasDespesasAR& rd = ar.receitasDespesas().getMeses(id);
        l.iniciarTabela({Coluna{QStringLiteral("MÊS"), 1}, Coluna{QStringLiteral("RECEITA BRUTA MENSAL "), 1.5, kDireita},
            Coluna{QStringLiteral("DESPESAS DE CUSTEIO/INVESTIMENTO"), 1.5, kDireita}});
        // All twelve months are printed even when the register has no entry for one; a missing
        // month shows zero in both columns.
        for (int mes = 1; mes <= 12; ++mes) {
            const ReceitaDespesaAR* m = rd.getMes(mes);
            l.linhaTabela({LayoutRelatorio::nomeMes(mes).toUpper(), valor(m ? m->getReceitaBrutaMensal() : 0),
                valor(m ? m->getDespesaCusteioInvestimento() : 0)});
        }
        // The totals come from the collection's own total methods, not from summing the printed
        // rows.
        l.linhaTabela({QStringLiteral("TOTAL"), valor(rd.totalReceitaBruta()), valor(rd.totalDespesas())}, true);
        l.terminarTabela();
    } else {
        l.secao(QStringLiteral("RECEITAS E DESPESAS"));
        const auto paises = ar.receitasDespesasExterior().recuperar(id);
        if (paises->quantidade() == 0) {
            l.semInformacoes(QStringLiteral("Sem Informações"));
        } else {
            l.iniciarTabela({Coluna{QStringLiteral("PAÍS"), 2.2},
                Coluna{QStringLiteral("RECEITA BRUTA ANUAL - MOEDA ORIGINAL"), 1.3, kDireita},
                Coluna{QStringLiteral("DESPESAS DE CUSTEIO/INVESTIMENTO - MOEDA ORIGINAL"), 1.5, kDireita},
                Coluna{QStringLiteral("RESULTADO I - MOEDA ORIGINAL"), 1.2, kDireita},
                Coluna{QStringLiteral("RESULTADO I - US$"), 1.1, kDireita}});
            // Abroad totals are summed here from the same getters used for each row's cells, so
            // the TOTAL row adds up the printed rows.
            double receita = 0, despesa = 0, resultado = 0, dolar = 0;
            for (const ReceitaDespesaExteriorAR* p : paises->itens()) {
                const QString nome = nomePais(p->getCodigoPais());
                // With a known country the cell reads the code, " - " and the name; without one it
                // shows the code alone.
                l.linhaTabela({nome.isEmpty() ? p->getCodigoPais() : p->getCodigoPais() + QStringLiteral(" - ") + nome,
                    valor(p->getReceitaBrutaTotal()), valor(p->getDespesaCusteioInvestimento()),
                    valor(p->getResultadoMoedaOriginal()), valor(p->getResultadoDolar())});
                receita += p->getReceitaBrutaTotal();
                despesa += p->getDespesaCusteioInvestimento();
                resultado += p->getResultadoMoedaOriginal();
                dolar += p->getResultadoDolar();
            }
            l.linhaTabela({QStringLiteral("TOTAL"), valor(receita), valor(despesa), valor(resultado), valor(dolar)}, true);
            l.terminarTabela();
        }
    }

    // The result, in the lines of the result screen.
    const CadastroResultadoAR::Apuracao a = ar.resultado().apurar(id, lado);
    const ResultadoAR& r = ar.resultado().getResultado(id, lado);
    l.secao(QStringLiteral("APURAÇÃO DO RESULTADO"));
    l.valoresEmReais();
    const QString rs = brasil ? QString() : QStringLiteral(" - R$");
    int linha = 0;
    auto numerada = [&](const QString& legenda, double v, bool negrito = false) {
        // linha is shared by both subsections, so numbering runs on across them and pads to two
        // digits (1 gives "01. "). In Brazil the prior-loss line is "04." and the last line "11.";
        // abroad they are "03." and "10.".
        l.linhaValor(QStringLiteral("%1. ").arg(++linha, 2, 10, QChar(u'0')) + legenda, v, negrito);
    };
    l.subsecao(QStringLiteral("APURAÇÃO DO RESULTADO TRIBUTÁVEL"));
    if (brasil) {
        numerada(QStringLiteral("Receita Bruta Total"), a.receitaBruta);
        numerada(QStringLiteral("Despesas de Custeio/Investimento"), a.despesas);
        numerada(QStringLiteral("Resultado I (Receita - Despesa)"), a.resultadoI);
    } else {
        numerada(QStringLiteral("Resultado I - US$"), a.resultadoDolar);
        numerada(QStringLiteral("Resultado I - R$ (Linha 01 Multiplicada por 3,5325)"), a.resultadoI);
    }
    numerada(QStringLiteral("Prejuízo de Exercício Anterior") + rs, r.getPrejuizoExercicioAnterior());
    numerada(QStringLiteral("Resultado após Compensação do Prejuízo") + rs, a.resultadoAposCompensacao);
    numerada((brasil ? QStringLiteral("Opção pelo Arbitramento (20% da Receita Bruta)")
                     : QStringLiteral("Opção pelo Arbitramento")) + rs, a.arbitramento);
    // Resultado Tributável and Resultado Não-Tributável are the only lines passed as bold.
    numerada(QStringLiteral("Resultado Tributável") + rs, a.resultadoTributavel, true);
    numerada(QStringLiteral("Prejuízo a Compensar") + rs, a.prejuizoCompensar);
    l.subsecao(QStringLiteral("APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL"));
    numerada(ResultadoAR::kCampoReceitaEntregaFutura + rs, r.getReceitaRecebidaAnoAtualVendaEntregaFutura());
    numerada(ResultadoAR::kCampoAdiantamento + rs, r.getValorAdiantamentoAteAnoAnterior());
    numerada(QStringLiteral("Resultado Não-Tributável") + rs, a.resultadoNaoTributavel, true);

    // The livestock.
    l.secao(QStringLiteral("MOVIMENTAÇÃO DO REBANHO (quantidade de animais)"));
    // Unlike the other sections, the livestock table is always drawn; with no species it holds
    // just the TOTAL row.
    const ColecaoRebanhoAR& rebanhos = ar.rebanho().recuperar(id, lado);
    l.iniciarTabela({Coluna{QStringLiteral("ESPÉCIE"), 2.4}, Coluna{QStringLiteral("ESTOQUE INICIAL"), 1, kDireita},
        Coluna{QStringLiteral("AQUISIÇÕES NO ANO"), 1, kDireita}, Coluna{QStringLiteral("NASCIDOS NO ANO"), 1, kDireita},
        Coluna{QStringLiteral("CONSUMO E PERDAS"), 1, kDireita}, Coluna{QStringLiteral("VENDAS NO ANO"), 1, kDireita},
        Coluna{QStringLiteral("ESTOQUE FINAL"), 1, kDireita}});
    for (const RebanhoAR& reb : rebanhos.getRebanhos())
        l.linhaTabela({reb.getEspecie(), QString::number(reb.getEstoqueInicial()), QString::number(reb.getAquisicoes()),
            QString::number(reb.getNascidos()), QString::number(reb.getConsumosPerdas()),
            QString::number(reb.getVendas()), QString::number(reb.getEstoqueFinal())});
    // Column totals come from the collection by column key, except the final stock, which has its
    // own total method.
    l.linhaTabela({QStringLiteral("TOTAL"), QString::number(rebanhos.total(RebanhoAR::kEstoqueInicial)),
                      QString::number(rebanhos.total(RebanhoAR::kAquisicoes)),
                      QString::number(rebanhos.total(RebanhoAR::kNascidos)),
                      QString::number(rebanhos.total(RebanhoAR::kConsumosPerdas)),
                      QString::number(rebanhos.total(RebanhoAR::kVendas)),
                      QString::number(rebanhos.totalEstoqueFinal())},
        true);
    l.terminarTabela();

    // The assets.
    l.secao(QStringLiteral("BENS DA ATIVIDADE RURAL"));
    const auto bens = ar.bens().recuperar(id, lado);
    if (bens->quantidade() == 0) {
        l.semInformacoes();
    } else {
        l.valoresEmReais();
        QList<Coluna> colunas{Coluna{QStringLiteral("CÓDIGO"), 0.7}, Coluna{QStringLiteral("DISCRIMINAÇÃO"), 5}};
        // Abroad adds a country column before the value, so the header, each row and the TOTAL row
        // all insert a cell at that position.
        if (!brasil)
            colunas << Coluna{QStringLiteral("PAÍS"), 0.7};
        colunas << Coluna{QStringLiteral("VALOR"), 1.3, kDireita};
        l.iniciarTabela(colunas);
        double total = 0;
        for (const BemAR* b : bens->itens()) {
            QStringList celulas{b->getCodigo(), b->getDiscriminacao()};
            if (!brasil)
                celulas << QStringLiteral("%1").arg(b->getPaisBem(), 3, 10, QChar(u'0'));
            celulas << valor(b->getValorAnoAtual());
            l.linhaTabela(celulas);
            // The total is summed from the same current-year value printed in each row.
            total += b->getValorAnoAtual();
        }
        // The TOTAL label sits in the description column, with empty cells for the code and,
        // abroad, for the country.
        QStringList celulas{QString(), QStringLiteral("TOTAL")};
        if (!brasil)
            celulas << QString();
        celulas << valor(total);
        l.linhaTabela(celulas, true);
        l.terminarTabela();
    }

    // The debts.
    l.secao(QStringLiteral("DÍVIDAS VINCULADAS À ATIVIDADE RURAL"));
    const auto dividas = ar.dividas().recuperar(id, lado);
    if (dividas->quantidade() == 0) {
        l.semInformacoes();
    } else {
        l.valoresEmReais();
        l.iniciarTabela({Coluna{QStringLiteral("DISCRIMINAÇÃO"), 4},
            Coluna{QStringLiteral("CONTRAÍDAS ATÉ 2001"), 1.2, kDireita},
            Coluna{QStringLiteral("CONTRAÍDAS EM 2002"), 1.2, kDireita},
            Coluna{QStringLiteral("EFETIVAMENTE PAGAS EM 2002"), 1.2, kDireita}});
        // Three running totals, one per value column, summed from the same getters as the printed
        // cells.
        double anterior = 0, atual = 0, paga = 0;
        for (const DividaAR* d : dividas->itens()) {
            l.linhaTabela({d->getDiscriminacao(), valor(d->getContraidaAnoAnterior()), valor(d->getContraidaAnoAtual()),
                valor(d->getPagaAnoAtual())});
            anterior += d->getContraidaAnoAnterior();
            atual += d->getContraidaAnoAtual();
            paga += d->getPagaAnoAtual();
        }
        l.linhaTabela({QStringLiteral("TOTAL"), valor(anterior), valor(atual), valor(paga)}, true);
        l.terminarTabela();
    }
    // Ends the document begun by iniciar.
    l.terminar();
}
