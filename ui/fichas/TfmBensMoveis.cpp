/*
 * Shows the movable assets of the imported capital-gains demonstrative. carregar keeps the
 * facade's collection in bens_ and lists each asset's number and description, and montarItem
 * builds, for the asset at a row of that list, the identification, assessment and tax tabs whose
 * flags are set, returning the item's title.
 */
#include "TfmBensMoveis.h"

#include "AbasGanhoCapital.h"
#include "PaginaLeitura.h"

#include "model/BemMovelGanhoCapital.h"
#include "model/CadastroGanhosCapital.h"
#include "services/IFachadaVAXO.h"

#include <QTabWidget>

TfmBensMoveis::TfmBensMoveis(QWidget* pai)
    : TfmDemonstrativoImportado(pai, QStringLiteral("Descrição"), QStringLiteral("acaoImportarMovo"))
{
}

QList<TfmDemonstrativoImportado::Linha> TfmBensMoveis::carregar(const IdDeclaracao& id)
{
    // Row i of the returned list is item i of bens_, the collection montarItem reads from.
    bens_ = fachada().ganhosCapital().getBensMoveis(id);
    QList<Linha> linhas;
    for (const BemMovelGanhoCapital* bem : bens_->itens())
        linhas << Linha{numeroItem(bem->getNumeroItem()), bem->getDescricaoBem()};
    return linhas;
}

QString TfmBensMoveis::montarItem(int linha, QTabWidget& abas)
{
    const BemMovelGanhoCapital& bem = *bens_->item(linha);
    if (bem.getIndFichaIdentif()) {
        PaginaLeitura& pagina = *novaAba(abas, QStringLiteral("Identificação"));
        AbasGanhoCapital::adquirente(pagina, bem);
        pagina.grupo(QStringLiteral("Bem"));
        pagina.texto(QStringLiteral("Especificação"), bem.getDescricaoBem());
        AbasGanhoCapital::operacao(pagina, bem, bem.getDescricaoOperacao(), true);
        pagina.concluir();
    }
    if (bem.getIndFichaApuracao())
        AbasGanhoCapital::apuracao(*novaAba(abas, QStringLiteral("Apuração")), bem, nullptr);
    if (bem.getIndFichaCalculo())
        AbasGanhoCapital::calculo(*novaAba(abas, QStringLiteral("Cálculo do Imposto")), bem);
    return numeroItem(bem.getNumeroItem()) + QStringLiteral(" - ") + bem.getDescricaoBem();
}
