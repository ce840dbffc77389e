/*
 * Lists the assets bought partly with income in reais and partly with foreign currency. For the
 * chosen asset, montarItem builds five tabs from the item's two assessments. The tabs are
 * identification with both sets of values, assessment and adjustment in reais, assessment in
 * foreign currency, and the consolidated tax. The instalment flag, read once, drives both
 * assessments and the layout of the consolidated tab.
 */
#include "TfmVarCambialAmbasMoedas.h"

#include "AbasVariacaoCambial.h"
#include "PaginaLeitura.h"

#include "model/CadastroVariacaoCambial.h"
#include "services/IFachadaVAXO.h"

#include <QTabWidget>

TfmVarCambialAmbasMoedas::TfmVarCambialAmbasMoedas(QWidget* pai)
    : TfmDemonstrativoImportado(pai, QStringLiteral("Relação de bens, direitos ou aplicações financeiras"),
                                QStringLiteral("acaoImportarMoka"))
{
}

TfmVarCambialAmbasMoedas::~TfmVarCambialAmbasMoedas() = default;

QList<TfmDemonstrativoImportado::Linha> TfmVarCambialAmbasMoedas::carregar(const IdDeclaracao& id)
{
    itens_ = fachada().variacaoCambial().getVariacoesMistas(id);
    QList<Linha> linhas;
    for (const VariacaoCambialMista* item : itens_->itensComo<VariacaoCambialMista>())
        linhas << Linha{numeroItem(item->getNumeroItem()), item->getIdentificacaoVC().getDescricaoBem()};
    return linhas;
}

QString TfmVarCambialAmbasMoedas::montarItem(int linha, QTabWidget& abas)
{
    // A row that is not of this type yields an empty title and no tabs.
    const auto* item = dynamic_cast<const VariacaoCambialMista*>(itens_->item(linha));
    if (!item)
        return QString();
    const IdentificacaoVC& identificacao = item->getIdentificacaoVC();
    // Read once so that both assessment tabs and the consolidated tab take the same choice.
    const bool prestacao = identificacao.getIndicadorPrestacao();
    const ApuracaoVCReal& real = item->getApuracaoReal();
    const ApuracaoVCEstrangeira& estrangeira = item->getApuracaoEstrangeira();

    PaginaLeitura& pagina = *novaAba(abas, QStringLiteral("Identificação"));
    AbasVariacaoCambial::identificacao(pagina, identificacao);
    pagina.simNao(QStringLiteral("A alienação foi a prestação?"), prestacao);
    pagina.grupo(QStringLiteral("Aquisição - Rend. em Reais"));
    pagina.valor(QStringLiteral("Valor de Aquisição (R$)"), real.getAquisicao());
    pagina.valor(QStringLiteral("Valor de Alienação (R$)"), real.getAlienacao());
    pagina.grupo(QStringLiteral("Aquisição - Rend. em Moeda Estrangeira"));
    pagina.valor(QStringLiteral("Valor de Aquisição (US$)"), estrangeira.getAquisicao());
    pagina.valor(QStringLiteral("Valor de Alienação (US$)"), estrangeira.getAlienacao());
    pagina.concluir();

    AbasVariacaoCambial::apuracaoReal(*novaAba(abas, QStringLiteral("Apuração - Reais")), real, prestacao);
    AbasVariacaoCambial::ajuste(*novaAba(abas, QStringLiteral("Ajuste - reais")), real);
    // Must come right after the Ajuste tab is added and before the foreign assessment tab, because
    // count() - 1 only addresses the adjustment tab at this point.
    abas.setTabEnabled(abas.count() - 1, real.getIndFichaAjuste());
    AbasVariacaoCambial::apuracaoEstrangeira(*novaAba(abas, QStringLiteral("Apuração - M.estrang.")), estrangeira,
                                             prestacao);

    PaginaLeitura& consolidado = *novaAba(abas, QStringLiteral("Imp. consolidado"));
    consolidado.nota(QStringLiteral("Valores em Reais"));
    const QList<ImpostoConsolidadoMistoVC>& impostos = item->getColecaoICM();
    // Without instalments there is one set of values. With instalments each entry of the
    // collection is a dated row.
    if (!prestacao) {
        // Only the first entry is shown. An empty collection shows a default-constructed entry
        // instead.
        const ImpostoConsolidadoMistoVC unico = impostos.isEmpty() ? ImpostoConsolidadoMistoVC() : impostos.first();
        consolidado.valor(QStringLiteral("Imposto devido 1"), unico.getImposto1());
        consolidado.valor(QStringLiteral("Imposto devido 2"), unico.getImposto2());
        consolidado.valor(QStringLiteral("Imposto consolidado devido"), unico.getImpostoConsolidado());
        consolidado.concluir();
    } else {
        QList<QStringList> linhas;
        // One row per entry, in collection order, with four texts matching the four column
        // headers.
        for (const ImpostoConsolidadoMistoVC& imposto : impostos)
            linhas << QStringList{PaginaLeitura::dataCurta(imposto.getData()), PaginaLeitura::dinheiro(imposto.getImposto1()),
                                  PaginaLeitura::dinheiro(imposto.getImposto2()),
                                  PaginaLeitura::dinheiro(imposto.getImpostoConsolidado())};
        consolidado.grade(QStringLiteral("gradeConsolidado"),
                          {QStringLiteral("Data"), QStringLiteral("Imp. devido 1(R$)(A)"),
                           QStringLiteral("Imp. devido 2(R$)(B)"), QStringLiteral("Imp. consolidado devido (C=A+B)")},
                          linhas);
    }
    return numeroItem(item->getNumeroItem()) + QStringLiteral(" - ") + identificacao.getDescricaoBem();
}
