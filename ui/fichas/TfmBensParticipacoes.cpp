/*
 * Shows the company holdings of the imported capital-gains demonstrative. carregar keeps the
 * facade's collection in bens_ and lists each holding's number and description, and montarItem
 * builds, for the holding at a row of that list, the identification, assessment, acquisition-cost
 * and tax tabs whose flags are set, returning the item's title.
 */
#include "TfmBensParticipacoes.h"

#include "AbasGanhoCapital.h"
#include "PaginaLeitura.h"

#include "model/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/CadastroGanhosCapital.h"
#include "services/IFachadaVAXO.h"

#include <QTabWidget>

TfmBensParticipacoes::TfmBensParticipacoes(QWidget* pai)
    : TfmDemonstrativoImportado(pai, QStringLiteral("Descrição"), QStringLiteral("acaoImportarMovo"))
{
}

QList<TfmDemonstrativoImportado::Linha> TfmBensParticipacoes::carregar(const IdDeclaracao& id)
{
    // Row i of the returned list is item i of bens_, which montarItem indexes by row.
    bens_ = fachada().ganhosCapital().getBensParticipacoes(id);
    QList<Linha> linhas;
    for (const BemParticipacaoSocietariaGanhoCapital* bem : bens_->itens())
        linhas << Linha{numeroItem(bem->getNumeroItem()), bem->getDescricaoBem()};
    return linhas;
}

QString TfmBensParticipacoes::montarItem(int linha, QTabWidget& abas)
{
    const BemParticipacaoSocietariaGanhoCapital& bem = *bens_->item(linha);
    if (bem.getIndFichaIdentif()) {
        PaginaLeitura& pagina = *novaAba(abas, QStringLiteral("Identificação"));
        AbasGanhoCapital::adquirente(pagina, bem);
        // The identification page lists the company's name, CNPJ, city and state before the
        // holding's specification.
        pagina.grupo(QStringLiteral("Sociedade"));
        pagina.texto(QStringLiteral("Nome"), bem.getNomeSociedade());
        pagina.documento(QStringLiteral("CNPJ"), bem.getCNPJSociedade());
        pagina.texto(QStringLiteral("Cidade"), bem.getCidadeSociedade());
        pagina.texto(QStringLiteral("UF"), bem.getSiglaUF());
        pagina.grupo(QStringLiteral("Participação"));
        pagina.texto(QStringLiteral("Especificação"), bem.getDescricaoBem());
        // No operation description is passed for a holding, and the last argument is false where
        // the asset frames pass true.
        AbasGanhoCapital::operacao(pagina, bem, QString(), false);
        pagina.concluir();
    }
    if (bem.getIndFichaApuracao())
        AbasGanhoCapital::apuracao(*novaAba(abas, QStringLiteral("Apuração")), bem, nullptr);
    if (bem.getIndFichaCusto()) {
        // One grid row per kind of holding, with kind, quantity sold, weighted unit cost and total
        // cost.
        PaginaLeitura& pagina = *novaAba(abas, QStringLiteral("Custo de Aquisição"));
        QList<QStringList> linhas;
        double total = 0;
        for (const CustoAquisicaoParticipacaoSocietaria& custo : bem.getColecaoCAGC()) {
            linhas << QStringList{custo.getDescricaoEspecie(), QString::number(custo.getQuantidadeAlienada()),
                                  PaginaLeitura::dinheiro(custo.getValorPonderado()),
                                  PaginaLeitura::dinheiro(custo.getValorCusto())};
            // The running total adds only the costs of the rows listed; costs of 100 and 50 give a
            // TOTAL row of 150.
            total += custo.getValorCusto();
        }
        // The total of the kinds shown; the item's whole cost is on the
        // assessment page.
        linhas << QStringList{QStringLiteral("TOTAL"), QString(), QString(), PaginaLeitura::dinheiro(total)};
        pagina.grade(QStringLiteral("gradeCusto"),
                     {QStringLiteral("Espécie de Participação Societária"),
                      QStringLiteral("Quantidade de quotas/ ações alienadas"),
                      QStringLiteral("Custo médio pond. unitário em Reais"),
                      QStringLiteral("Custo total de aquisição em Reais")},
                     linhas);
    }
    if (bem.getIndFichaCalculo())
        AbasGanhoCapital::calculo(*novaAba(abas, QStringLiteral("Cálculo do Imposto")), bem);
    return numeroItem(bem.getNumeroItem()) + QStringLiteral(" - ") + bem.getDescricaoBem();
}
