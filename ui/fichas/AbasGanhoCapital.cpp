/*
 * Writes the read-only tabs of a capital-gain item onto a PaginaLeitura: buyer, operation, gain
 * computation and tax calculation, each a run of labelled entries in call order. apuracao closes
 * its page with concluir(). calculo does the same, except that a credit sale with instalments ends
 * instead with a grid of the months received and their totals.
 */
#include "AbasGanhoCapital.h"

#include "PaginaLeitura.h"

#include "model/BemComumImovelMovelGanhoCapital.h"
#include "model/BemImovelGanhoCapital.h"

namespace {

// Month names for 1..12, indexed by the month minus one.
const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

QString percentual(double valor)
{
    // A percentage drawn with the money formatting and a trailing '%'.
    return PaginaLeitura::dinheiro(valor) + u'%';
}

} // namespace

void AbasGanhoCapital::adquirente(PaginaLeitura& pagina, const BemGanhoCapital& bem)
{
    pagina.grupo(QStringLiteral("Adquirente"));
    pagina.texto(QStringLiteral("Nome"), bem.getNomeAdquirente());
    pagina.documento(QStringLiteral("CPF/CNPJ"), bem.getCGCCPFAdquirente());
}

void AbasGanhoCapital::operacao(PaginaLeitura& pagina, const BemGanhoCapital& bem, const QString& descricaoOperacao,
                                bool comAquisicao)
{
    pagina.grupo(QStringLiteral("Dados da Operação"));
    // comAquisicao is the caller's promise that bem is a BemComumImovelMovelGanhoCapital; the
    // static_cast does not check it.
    if (comAquisicao) {
        const auto& comum = static_cast<const BemComumImovelMovelGanhoCapital&>(bem);
        pagina.texto(QStringLiteral("Descrição da Operação"), descricaoOperacao);
        pagina.data(QStringLiteral("Data de Aquisição"), comum.getDataAquisicao());
    }
    pagina.data(QStringLiteral("Data de Alienação"), bem.getDataAlienacao());
    pagina.valor(QStringLiteral("Valor de Alienação (R$)"), bem.getAlienacao());
    pagina.simNao(QStringLiteral("A alienação foi a prazo?"), bem.getIndAlienacaoPrazo());
}

void AbasGanhoCapital::apuracao(PaginaLeitura& pagina, const BemGanhoCapital& bem, const BemImovelGanhoCapital* imovel)
{
    pagina.nota(QStringLiteral("Valores em Reais"));
    pagina.valor(QStringLiteral("Valor de Alienação (R$)"), bem.getAlienacao());
    pagina.valor(QStringLiteral("Custo de Aquisição"), bem.getCusto());
    // The extra cost line appears only for a property given in exchange; a null imovel skips it.
    if (imovel && imovel->isPermuta())
        pagina.valor(QStringLiteral("Custo de Aquisição da Torna"), imovel->getCustoPermuta());
    pagina.valor(QStringLiteral("Ganho de capital - Resultado 1"), bem.getResultado1());
    pagina.concluir();
}

void AbasGanhoCapital::calculo(PaginaLeitura& pagina, const BemGanhoCapital& bem)
{
    pagina.nota(QStringLiteral("Valores em Reais"));
    pagina.valor(QStringLiteral("Ganho de Capital"), bem.getGanhoCapital());
    // The rate is fixed text, not read from bem.
    pagina.numero(QStringLiteral("Alíquota"), QStringLiteral("15%"));
    pagina.valor(QStringLiteral("Imposto Devido em Reais"), bem.getImpostoDevido());
    pagina.valor(QStringLiteral("Imposto Pago em Reais"), bem.getImpostoPago());
    pagina.valor(QStringLiteral("Rendimento Isento e Não-Tributável"), bem.getIsento());
    pagina.valor(QStringLiteral("Rendimento Sujeito à Tributação Exclusiva"), bem.getExclusivo());
    // Example: a cash sale, or a credit sale with no instalments recorded, ends the page here
    // without a grid.
    if (!bem.getIndAlienacaoPrazo() || bem.getColecaoCPGC().isEmpty()) {
        pagina.concluir();
        return;
    }
    // The months received, with the year's totals in the last row.
    QList<QStringList> linhas;
    double ganho = 0;
    double devido = 0;
    double pago = 0;
    for (const CalculoPrazoGanhoCapital& mes : bem.getColecaoCPGC()) {
        const int m = mes.getMesRecebimento();
        // A month outside 1..12 is shown as its number rather than indexing past kMeses.
        linhas << QStringList{m >= 1 && m <= 12 ? QString::fromUtf8(kMeses[m - 1]) : QString::number(m),
                              PaginaLeitura::dinheiro(mes.getRecebido()), percentual(mes.getPercentDiferimento()),
                              PaginaLeitura::dinheiro(mes.getGanhoCapital()),
                              PaginaLeitura::dinheiro(mes.getImpostoDevido()),
                              PaginaLeitura::dinheiro(mes.getImpostoPago())};
        ganho += mes.getGanhoCapital();
        devido += mes.getImpostoDevido();
        pago += mes.getImpostoPago();
    }
    // TOTAL takes the received amount from bem but sums the other three from the rows (gains of
    // 100 and 50 give 150), and it leaves the deferral percentage blank.
    linhas << QStringList{QStringLiteral("TOTAL"), PaginaLeitura::dinheiro(bem.getTotalRecebidoPrazo()), QString(),
                          PaginaLeitura::dinheiro(ganho), PaginaLeitura::dinheiro(devido), PaginaLeitura::dinheiro(pago)};
    pagina.grade(QStringLiteral("gradePrazo"),
                 {QStringLiteral("Mês do recebimento"), QStringLiteral("Valor recebido"),
                  QStringLiteral("Percentual de diferimento"), QStringLiteral("Ganho de capital"),
                  QStringLiteral("Imposto devido"), QStringLiteral("Imposto pago")},
                 linhas);
}
