/*
 * Lists the assets bought with income in reais and builds three tabs for the chosen one:
 * identification with the R$ values, the assessment and the adjustment. The shared
 * AbasVariacaoCambial helpers fill the assessment and adjustment tabs, and the instalment flag
 * selects the assessment's layout. The adjustment tab is disabled unless the item reports one.
 * carregar informs the user with a dialog before fetching the collection.
 */
#include "TfmVarCambialAlienacaoReais.h"

#include "AbasVariacaoCambial.h"
#include "PaginaLeitura.h"
#include "dialogos/ComandosArquivo.h"

#include "core/TMsgErro.h"
#include "model/CadastroVariacaoCambial.h"
#include "services/IFachadaVAXO.h"

#include <QTabWidget>

TfmVarCambialAlienacaoReais::TfmVarCambialAlienacaoReais(QWidget* pai)
    : TfmDemonstrativoImportado(pai, QStringLiteral("Relação de bens, direitos ou aplicações financeiras"),
                                QStringLiteral("acaoImportarMoka"))
{
}

TfmVarCambialAlienacaoReais::~TfmVarCambialAlienacaoReais() = default;

QList<TfmDemonstrativoImportado::Linha> TfmVarCambialAlienacaoReais::carregar(const IdDeclaracao& id)
{
    TMsgErro::ExibirDialogo(ComandosArquivo::kAvisoMoka, ComandosArquivo::kTituloAvisoMoka, 0, Botao::Ok,
                            TipoDialogo::Informacao);
    itens_ = fachada().variacaoCambial().getVariacoesReais(id);
    QList<Linha> linhas;
    for (const VariacaoCambialReais* item : itens_->itensComo<VariacaoCambialReais>())
        linhas << Linha{numeroItem(item->getNumeroItem()), item->getIdentificacaoVC().getDescricaoBem()};
    return linhas;
}

QString TfmVarCambialAlienacaoReais::montarItem(int linha, QTabWidget& abas)
{
    // A row that is not of this type yields an empty title and no tabs.
    const auto* item = dynamic_cast<const VariacaoCambialReais*>(itens_->item(linha));
    if (!item)
        return QString();
    const IdentificacaoVC& identificacao = item->getIdentificacaoVC();
    PaginaLeitura& pagina = *novaAba(abas, QStringLiteral("Identificação"));
    AbasVariacaoCambial::identificacao(pagina, identificacao);
    pagina.valor(QStringLiteral("Valor de Aquisição (R$)"), item->getAquisicao());
    pagina.valor(QStringLiteral("Valor de Alienação (R$)"), item->getAlienacao());
    pagina.simNao(QStringLiteral("A alienação foi a prestação?"), identificacao.getIndicadorPrestacao());
    pagina.concluir();
    AbasVariacaoCambial::apuracaoReal(*novaAba(abas, QStringLiteral("Apuração")), *item,
                                      identificacao.getIndicadorPrestacao());
    AbasVariacaoCambial::ajuste(*novaAba(abas, QStringLiteral("Ajuste")), *item);
    // count() - 1 is the Ajuste tab, the last one added, so this line has to follow that novaAba
    // call directly.
    abas.setTabEnabled(abas.count() - 1, item->getIndFichaAjuste());
    return numeroItem(item->getNumeroItem()) + QStringLiteral(" - ") + identificacao.getDescricaoBem();
}
