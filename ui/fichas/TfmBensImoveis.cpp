/*
 * Shows the immovable assets of the imported capital-gains demonstrative as display pages.
 * carregar fetches the collection from the facade, keeps it in bens_ and returns one list row per
 * asset with its number and description. montarItem then builds, for the asset at a row of that
 * same kept collection, the identification, assessment, reduction and tax tabs whose flags are
 * set, so carregar must have run first. The returned title joins the item number and the
 * description.
 */
#include "TfmBensImoveis.h"

#include "AbasGanhoCapital.h"
#include "PaginaLeitura.h"

#include "model/BemImovelGanhoCapital.h"
#include "model/CadastroGanhosCapital.h"
#include "services/IFachadaVAXO.h"

#include <QTabWidget>

TfmBensImoveis::TfmBensImoveis(QWidget* pai)
    : TfmDemonstrativoImportado(pai, QStringLiteral("Descrição"), QStringLiteral("acaoImportarMovo"))
{
}

QList<TfmDemonstrativoImportado::Linha> TfmBensImoveis::carregar(const IdDeclaracao& id)
{
    // Row i of the returned list is item i of bens_, which montarItem relies on when it indexes by
    // row.
    bens_ = fachada().ganhosCapital().getBensImoveis(id);
    QList<Linha> linhas;
    for (const BemImovelGanhoCapital* bem : bens_->itens())
        linhas << Linha{numeroItem(bem->getNumeroItem()), bem->getDescricaoBem()};
    return linhas;
}

// Tabs are added in a fixed order, identification, assessment, reduction and tax, each only when
// the asset's matching flag is set, so an asset with no flag set gets no tabs.
QString TfmBensImoveis::montarItem(int linha, QTabWidget& abas)
{
    const BemImovelGanhoCapital& bem = *bens_->item(linha);
    if (bem.getIndFichaIdentif()) {
        // Besides the buyer and operation sections shared through AbasGanhoCapital, this page
        // lists the property's specification and each address field.
        PaginaLeitura& pagina = *novaAba(abas, QStringLiteral("Identificação"));
        AbasGanhoCapital::adquirente(pagina, bem);
        pagina.grupo(QStringLiteral("Imóvel"));
        pagina.texto(QStringLiteral("Especificação"), bem.getDescricaoBem());
        pagina.texto(QStringLiteral("Logradouro"), bem.getEnderecoLogradouro());
        pagina.texto(QStringLiteral("Número"), bem.getEnderecoNumero());
        pagina.texto(QStringLiteral("Complemento"), bem.getEnderecoComplemento());
        pagina.texto(QStringLiteral("Bairro"), bem.getEnderecoBairro());
        pagina.texto(QStringLiteral("CEP"), bem.getEnderecoCEP());
        pagina.texto(QStringLiteral("Município"), bem.getEnderecoMunicipio());
        pagina.texto(QStringLiteral("UF"), bem.getEnderecoUF());
        AbasGanhoCapital::operacao(pagina, bem, bem.getDescricaoOperacao(), true);
        pagina.concluir();
    }
    if (bem.getIndFichaApuracao())
        AbasGanhoCapital::apuracao(*novaAba(abas, QStringLiteral("Apuração")), bem, &bem);
    if (bem.getIndFichaReducao()) {
        PaginaLeitura& pagina = *novaAba(abas, QStringLiteral("Redução"));
        pagina.nota(QStringLiteral("Valores em Reais"));
        pagina.valor(QStringLiteral("Valor Passível de Redução - Resultado 1"), bem.getResultado1());
        const QList<ReducaoImovelGanhoCapital>& reducoes = bem.getColecaoReducao();
        // A single-reduction asset, or one with no reductions listed, shows one set of figures
        // taken from the first entry; with an empty list a default-constructed reduction supplies
        // them.
        if (bem.getIndReducaoUnica() || reducoes.isEmpty()) {
            const ReducaoImovelGanhoCapital unica = reducoes.isEmpty() ? ReducaoImovelGanhoCapital() : reducoes.first();
            pagina.numero(QStringLiteral("Percentual de Redução"), PaginaLeitura::dinheiro(unica.getPercentualReducao()) + u'%');
            pagina.valor(QStringLiteral("Valor da Redução"), unica.getReducao());
            pagina.valor(QStringLiteral("Ganho de Capital - Resultado 2"), bem.getResultado2());
            pagina.concluir();
        } else {
            // With several reductions the page shows the total deferred reduction and a grid with
            // one row per reduction, percentages followed by "%".
            pagina.valor(QStringLiteral("Valor da Redução"), bem.getTotalReducaoDiferida());
            pagina.valor(QStringLiteral("Ganho de Capital - Resultado 2"), bem.getResultado2());
            QList<QStringList> linhas;
            for (const ReducaoImovelGanhoCapital& r : reducoes)
                linhas << QStringList{PaginaLeitura::dinheiro(r.getCoeficienteCusto()) + u'%',
                                      PaginaLeitura::dinheiro(r.getPassivelReducao()),
                                      PaginaLeitura::dinheiro(r.getPercentualReducao()) + u'%',
                                      PaginaLeitura::dinheiro(r.getReducao())};
            pagina.grade(QStringLiteral("gradeReducao"),
                         {QStringLiteral("Coeficiente custo / total (%)"), QStringLiteral("Valor passível de redução"),
                          QStringLiteral("Percentual de redução (%)"), QStringLiteral("Valor de redução")},
                         linhas);
        }
    }
    if (bem.getIndFichaCalculo())
        AbasGanhoCapital::calculo(*novaAba(abas, QStringLiteral("Cálculo do Imposto")), bem);
    // The title joins the item number and the description, as in "<number> - <description>".
    return numeroItem(bem.getNumeroItem()) + QStringLiteral(" - ") + bem.getDescricaoBem();
}
