/*
 * Lists the assets bought with income in foreign currency, each numbered by its own item number
 * and titled by the asset description. montarItem finds the chosen row in the collection stored by
 * carregar and builds an identification tab with the US$ values. It then hands the assessment tab
 * to AbasVariacaoCambial, passing the item's instalment flag.
 */
#include "TfmVarCambialAlienacaoMoedaEstrangeira.h"

#include "AbasVariacaoCambial.h"
#include "PaginaLeitura.h"

#include "model/CadastroVariacaoCambial.h"
#include "services/IFachadaVAXO.h"

#include <QTabWidget>

TfmVarCambialAlienacaoMoedaEstrangeira::TfmVarCambialAlienacaoMoedaEstrangeira(QWidget* pai)
    : TfmDemonstrativoImportado(pai, QStringLiteral("Relação de bens, direitos ou aplicações financeiras"),
                                QStringLiteral("acaoImportarMoka"))
{
}

TfmVarCambialAlienacaoMoedaEstrangeira::~TfmVarCambialAlienacaoMoedaEstrangeira() = default;

QList<TfmDemonstrativoImportado::Linha> TfmVarCambialAlienacaoMoedaEstrangeira::carregar(const IdDeclaracao& id)
{
    // montarItem looks rows up in this collection, so it has to be filled before any item is
    // built.
    itens_ = fachada().variacaoCambial().getVariacoesMEstrangeira(id);
    QList<Linha> linhas;
    for (const VariacaoCambialMEstrangeira* item : itens_->itensComo<VariacaoCambialMEstrangeira>())
        linhas << Linha{numeroItem(item->getNumeroItem()), item->getIdentificacaoVC().getDescricaoBem()};
    return linhas;
}

QString TfmVarCambialAlienacaoMoedaEstrangeira::montarItem(int linha, QTabWidget& abas)
{
    // A row that is not of this type yields an empty title and no tabs.
    const auto* item = dynamic_cast<const VariacaoCambialMEstrangeira*>(itens_->item(linha));
    if (!item)
        return QString();
    const IdentificacaoVC& identificacao = item->getIdentificacaoVC();
    PaginaLeitura& pagina = *novaAba(abas, QStringLiteral("Identificação"));
    AbasVariacaoCambial::identificacao(pagina, identificacao);
    pagina.simNao(QStringLiteral("A alienação a prestação?"), identificacao.getIndicadorPrestacao());
    pagina.grupo(QStringLiteral("Aquisição - Rend. em Moeda Estrangeira"));
    pagina.valor(QStringLiteral("Valor de Aquisição (US$)"), item->getAquisicao());
    pagina.valor(QStringLiteral("Valor de Alienação (US$)"), item->getAlienacao());
    pagina.concluir();
    AbasVariacaoCambial::apuracaoEstrangeira(*novaAba(abas, QStringLiteral("Apuração")), *item,
                                             identificacao.getIndicadorPrestacao());
    return numeroItem(item->getNumeroItem()) + QStringLiteral(" - ") + identificacao.getDescricaoBem();
}
