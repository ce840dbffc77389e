/*
 * Fills the read-only pages of a foreign-currency operation from its exported identification and
 * its assessments, in reais or in foreign currency. Each method writes into a PaginaLeitura in
 * call order: a box or a bold note, then fields, and finally either concluir or a grid. The
 * prestacao flag picks the layout. A single sale shows one column of fields ending in concluir. An
 * instalment sale shows a grid with one row per instalment and a TOTAL row, and the grid takes the
 * leftover height. For the reais assessment, an item with an adjustment keeps only the received
 * and cost cells of its last instalment, and ajuste shows the adjustment's figures.
 */
#include "AbasVariacaoCambial.h"

#include "PaginaLeitura.h"

#include "model/ApuracaoVCEstrangeira.h"
#include "model/ApuracaoVCReal.h"
#include "model/IdentificacaoVC.h"

#include "core/Formatos.h"

namespace {

// Lets grid cells use the same money text as the page's fields, so the cells and the fields read
// alike.
QString dinheiro(double valor)
{
    return PaginaLeitura::dinheiro(valor);
}

} // namespace

// Call order builds three boxes in turn: each grupo call opens a new box, and the fields after it
// land in that box until the next grupo.
void AbasVariacaoCambial::identificacao(PaginaLeitura& pagina, const IdentificacaoVC& identificacao)
{
    pagina.grupo(QStringLiteral("Adquirente"));
    pagina.texto(QStringLiteral("Nome"), identificacao.getNomeAdquirente());
    // documento punctuates the number through Formatador::formataNI before showing it.
    pagina.documento(QStringLiteral("CPF/CNPJ"), identificacao.getNumeroAdquirente());
    pagina.grupo(QStringLiteral("Dados do Bem, Direito ou Aplicação Financeira "));
    pagina.texto(QStringLiteral("Especificação"), identificacao.getDescricaoBem());
    pagina.texto(QStringLiteral("Endereço do imóvel"), identificacao.getEnderecoBem());
    pagina.grupo(QStringLiteral("Dados da Operação"));
    pagina.texto(QStringLiteral("Descrição"), identificacao.getDescricaoOperacao());
    // A date that is not filled shows as an empty field, since dataCurta returns an empty string
    // for it.
    pagina.data(QStringLiteral("Data de Aquisição"), identificacao.getDataAquisicao());
    pagina.data(QStringLiteral("Data de Alienação"), identificacao.getDataAlienacao());
}

// With prestacao false the page is a column of totals; with it true it is a grid of instalments
// whose last row holds the assessment's totals.
void AbasVariacaoCambial::apuracaoReal(PaginaLeitura& pagina, const ApuracaoVCReal& apuracao, bool prestacao)
{
    // nota clears the current form, so the fields below open a fresh form under the bold line
    // instead of joining an earlier box.
    pagina.nota(QStringLiteral("Valores em Reais"));
    if (!prestacao) {
        pagina.valor(QStringLiteral("Valor da Alienação, Liquidação ou Resgate (R$)"), apuracao.getAlienacao());
        pagina.valor(QStringLiteral("Custo de Aquisição ou Valor Original (R$)"), apuracao.getAquisicao());
        pagina.valor(QStringLiteral("Ganho de capital 1 em Reais"), apuracao.getGanhoCapital1());
        pagina.valor(QStringLiteral("Valor da Redução (R$)"), apuracao.getTotalReducao());
        pagina.valor(QStringLiteral("Ganho de capital 2 em Reais"), apuracao.getGanhoCapital2());
        pagina.valor(QStringLiteral("Imposto devido (R$)"), apuracao.getTotalImpostoDevido());
        pagina.valor(QStringLiteral("Imposto pago (R$)"), apuracao.getTotalImpostoPago());
        // concluir adds a stretch below the fields, and the return keeps the grid branch from
        // running as well.
        pagina.concluir();
        return;
    }
    QList<QStringList> linhas;
    // Rows follow the order of this collection; the index is needed to recognise the last
    // instalment.
    const QList<PrazoVC>& parcelas = apuracao.getColecaoPrazoVCReal();
    for (qsizetype i = 0; i < parcelas.size(); ++i) {
        const PrazoVC& p = parcelas[i];
        // Every row starts with date, amount received and cost; the remaining five cells are
        // appended only when the row is not the adjustment's last instalment.
        QStringList linha{PaginaLeitura::dataCurta(p.getDataRecebimentoParcela()), dinheiro(p.getRecebidoParcela()),
                          dinheiro(p.getCustoParcela())};
        // The last instalment of an item with an adjustment is settled on
        // the adjustment page.
        if (!(apuracao.getIndFichaAjuste() && i == parcelas.size() - 1))
            linha << dinheiro(p.getGanhoCapital1Parcela()) << dinheiro(p.getReducaoParcela())
                  << dinheiro(p.getGanhoCapital2Parcela()) << dinheiro(p.getImpostoDevidoParcela())
                  << dinheiro(p.getImpostoPagoParcela());
        // A shortened row has 3 cells, and grade leaves the other five columns without items. With
        // 4 instalments and an adjustment, rows 0 to 2 get 8 cells and row 3 gets 3.
        linhas << linha;
    }
    // The TOTAL row takes the assessment's own totals rather than summing the rows above. Its
    // label sits in the date column, and its 8 cells match the 8 titles.
    linhas << QStringList{QStringLiteral("TOTAL"),
                          dinheiro(apuracao.getTotalRecebidoParcelas()),
                          dinheiro(apuracao.getTotalCustoParcelas()),
                          dinheiro(apuracao.getGanhoCapital1()),
                          dinheiro(apuracao.getTotalReducao()),
                          dinheiro(apuracao.getGanhoCapital2()),
                          dinheiro(apuracao.getTotalImpostoDevido()),
                          dinheiro(apuracao.getTotalImpostoPago())};
    // The grid's object name lets it be found by name. No concluir follows, because grade already
    // gives the grid the page's leftover height.
    pagina.grade(QStringLiteral("gradeParcelasReais"),
                 {QStringLiteral("Data do recebimento, liquid. ou resgate"), QStringLiteral("Valor da parcela recebida"),
                  QStringLiteral("Custo de aquisição ou valor original"), QStringLiteral("Ganho de capital 1"),
                  QStringLiteral("Valor da redução (apurado à parte se houver)"), QStringLiteral("Ganho de capital 2"),
                  QStringLiteral("Imposto devido"), QStringLiteral("Imposto pago")},
                 linhas);
}

// Shows the adjustment as exported: totals over all instalments, gains 3 and 4, the tax of the
// adjustment, the tax already due on earlier instalments and the balance. None of these values is
// recomputed here.
void AbasVariacaoCambial::ajuste(PaginaLeitura& pagina, const ApuracaoVCReal& apuracao)
{
    pagina.nota(QStringLiteral("Valores em Reais"));
    pagina.valor(QStringLiteral("Valor total da alienação"), apuracao.getTotalRecebidoParcelas());
    pagina.valor(QStringLiteral("Custo total de aquisição"), apuracao.getTotalCustoParcelas());
    pagina.valor(QStringLiteral("Ganho de Capital 3"), apuracao.getGanhoCapital3());
    pagina.valor(QStringLiteral("Valor total da redução"), apuracao.getReducaoAjuste());
    pagina.valor(QStringLiteral("Ganho de Capital 4"), apuracao.getGanhoCapital4());
    pagina.valor(QStringLiteral("Imposto total devido"), apuracao.getImpostoAjuste());
    pagina.valor(QStringLiteral("Imposto devido relativo às parcelas anteriores"), apuracao.getTotalImpostoDevido());
    pagina.valor(QStringLiteral("Saldo de imposto devido"), apuracao.getSaldoImpostoAjuste());
    pagina.valor(QStringLiteral("Imposto pago relativo ao ajuste"), apuracao.getImpostoPagoAjuste());
    pagina.concluir();
}

// Unlike the reais page there is no note line. Amounts in US$ come first, then the quote and the
// figures converted to R$.
void AbasVariacaoCambial::apuracaoEstrangeira(PaginaLeitura& pagina, const ApuracaoVCEstrangeira& apuracao,
                                              bool prestacao)
{
    if (!prestacao) {
        pagina.valor(QStringLiteral("Valor da Alienação, Liquidação ou Resgate em US$"), apuracao.getAlienacao());
        pagina.valor(QStringLiteral("Custo de Aquisição ou Valor Original em US$"), apuracao.getAquisicao());
        pagina.valor(QStringLiteral("Ganho de capital 1 (US$)"), apuracao.getGanhoCapital1());
        // The quote goes through numero rather than valor and is formatted with 4 where money
        // passes 2 to the same formatter, so it is not shown as an amount.
        pagina.numero(QStringLiteral("Cotação US$ / R$"), Formatos::numero(apuracao.getCotacaoVista(), 4, true));
        pagina.valor(QStringLiteral("Ganho de capital 1 (R$)"), apuracao.getGanhoCapital1Reais());
        pagina.valor(QStringLiteral("Valor da Redução (R$)"), apuracao.getTotalReducao());
        pagina.valor(QStringLiteral("Ganho de capital 2 (R$)"), apuracao.getGanhoCapital2());
        pagina.valor(QStringLiteral("Imposto devido (R$)"), apuracao.getTotalImpostoDevido());
        pagina.valor(QStringLiteral("Imposto pago (R$)"), apuracao.getTotalImpostoPago());
        pagina.concluir();
        return;
    }
    QList<QStringList> linhas;
    // Each instalment always fills all 10 cells here; no row is shortened as in the reais grid.
    for (const PrazoVCEstrangeira& p : apuracao.getColecaoPrazoVCE())
        linhas << QStringList{PaginaLeitura::dataCurta(p.getDataRecebimentoParcela()),
                              dinheiro(p.getRecebidoParcela()),
                              dinheiro(p.getCustoParcela()),
                              dinheiro(p.getGanhoCapital1Parcela()),
                              Formatos::numero(p.getCotacaoDolar(), 4, true),
                              dinheiro(p.getGanhoCapital1Real()),
                              dinheiro(p.getReducaoParcela()),
                              dinheiro(p.getGanhoCapital2Parcela()),
                              dinheiro(p.getImpostoDevidoParcela()),
                              dinheiro(p.getImpostoPagoParcela())};
    // The quote column of the TOTAL row is an empty string, since quotes are not totalled. The
    // other nine cells come from the assessment's totals.
    linhas << QStringList{QStringLiteral("TOTAL"),
                          dinheiro(apuracao.getTotalRecebidoParcelas()),
                          dinheiro(apuracao.getTotalCustoParcelas()),
                          dinheiro(apuracao.getGanhoCapital1()),
                          QString(),
                          dinheiro(apuracao.getGanhoCapital1Reais()),
                          dinheiro(apuracao.getTotalReducao()),
                          dinheiro(apuracao.getGanhoCapital2()),
                          dinheiro(apuracao.getTotalImpostoDevido()),
                          dinheiro(apuracao.getTotalImpostoPago())};
    // Ten titles, one per cell of each row, in the same order as the rows are built.
    pagina.grade(QStringLiteral("gradeParcelasEstrangeira"),
                 {QStringLiteral("Data do recebimento, liquid. ou resgate"),
                  QStringLiteral("Valor da parcela recebida US$"),
                  QStringLiteral("Custo de aquisição ou valor original US$"), QStringLiteral("Ganho de capital 1 US$"),
                  QStringLiteral("Cotação US$/R$"), QStringLiteral("Ganho de capital 1 R$"),
                  QStringLiteral("Valor da redução (apurado à parte se houver)R$"),
                  QStringLiteral("Ganho de capital 2 R$"), QStringLiteral("Imposto devido R$"),
                  QStringLiteral("Imposto pago R$")},
                 linhas);
}
