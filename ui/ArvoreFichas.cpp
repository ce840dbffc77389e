/*
 * Builds the tree of entries shown for a declaration, as plain NoFicha values. ficha makes a leaf
 * carrying a class name and a title that defaults to its text, and grupo makes a branch with no
 * class name. raizes picks the first root and the summary by its flag, the complete or the
 * simplified set, and puts the rural, capital gains, foreign currency and variable income roots
 * between them in both cases. Nothing is kept between calls: each call returns a new list.
 */
#include "ArvoreFichas.h"

namespace {

NoFicha ficha(const QString& texto, const QString& classe, const QString& titulo = QString())
{
    // An empty titulo makes the title the text itself; example: ficha("Imposto Pago",
    // "TfmImpPago") gets the title "Imposto Pago". Leaves have no children and start collapsed.
    return NoFicha{texto, classe, titulo.isEmpty() ? texto : titulo, {}, false};
}

NoFicha grupo(const QString& texto, QList<NoFicha> filhos, bool expandido = false)
{
    // Groups carry no class name and no title; in this tree every node with an empty classe is a
    // group.
    return NoFicha{texto, QString(), QString(), std::move(filhos), expandido};
}

NoFicha rendPJ()
{
    // Used by both the complete and the simplified root, and built anew on each call.
    return grupo(QStringLiteral("Rend. Trib. Receb. de PJ"),
                 {ficha(QStringLiteral("pelo Titular"), QStringLiteral("TFMRendPJ"),
                        QStringLiteral("Rendimentos Tributáveis Recebidos de PJ pelo Titular")),
                  ficha(QStringLiteral("pelos Dependentes"), QStringLiteral("TFMRendPjDependentes"),
                        QStringLiteral("Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"))});
}

NoFicha rural(const QString& lado)
{
    const QString sufixo = QStringLiteral(" - ") + lado;
    // Only the exact text "Exterior" switches the receipts and expenses leaf to
    // TFMReceitasDespesasExteriorAR; "Brasil" gets TfmReceitasDespesasAR. The other five leaves
    // share their class on both sides and differ only in the suffix, as in "Apuração do Resultado
    // - Exterior".
    const bool exterior = lado == u"Exterior";
    return grupo(lado,
                 {ficha(QStringLiteral("Dados e Identificação do Imóvel Explorado") + sufixo,
                        QStringLiteral("TfmIdentificacaoAR")),
                  ficha(QStringLiteral("Receitas e Despesas") + sufixo,
                        exterior ? QStringLiteral("TFMReceitasDespesasExteriorAR") : QStringLiteral("TfmReceitasDespesasAR")),
                  ficha(QStringLiteral("Apuração do Resultado") + sufixo, QStringLiteral("TfmResultadoAR")),
                  ficha(QStringLiteral("Movimentação do Rebanho") + sufixo, QStringLiteral("TfmRebanhoAR")),
                  ficha(QStringLiteral("Bens da Atividade Rural") + sufixo, QStringLiteral("TfmBensAR")),
                  ficha(QStringLiteral("Dívidas Vinculadas à Atividade Rural") + sufixo, QStringLiteral("TfmDividasAR"))});
}

} // namespace

QList<NoFicha> ArvoreFichas::raizes(bool completa)
{
    QList<NoFicha> raizes;
    // Leaves used in both declaration roots are built once and copied into whichever root is
    // chosen.
    const NoFicha identificacao =
        ficha(QStringLiteral("Identificação do Contribuinte"), QStringLiteral("TFMContribuinte"));
    const NoFicha outras =
        ficha(QStringLiteral("Outras Informações Obrigatórias"), QStringLiteral("TFmInformacoesObrigatorias"));
    const NoFicha bens = ficha(QStringLiteral("Bens e Direitos"), QStringLiteral("TfmBens"));
    const NoFicha dividas = ficha(QStringLiteral("Dívidas e Ônus Reais"), QStringLiteral("TfmDividas"));
    const NoFicha conjuge = ficha(QStringLiteral("Informações do Cônjuge"), QStringLiteral("TfmConjuge"));
    const NoFicha espolio = ficha(QStringLiteral("Espólio"), QStringLiteral("TfmInventariante"));

    // Complete root, expanded: thirteen children, splitting income over four separate leaves and
    // adding Dependentes and Pagamentos.
    if (completa) {
        raizes.append(grupo(
            QStringLiteral("Declaração Completa"),
            {identificacao, outras, rendPJ(),
             ficha(QStringLiteral("Rend. Trib. Receb. de PF/Exterior"), QStringLiteral("TfmRendPF"),
                   QStringLiteral("Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior")),
             ficha(QStringLiteral("Rend. Isentos e não-tributáveis"), QStringLiteral("TfmRendimentoIsento"),
                   QStringLiteral("Rendimentos Isentos e Não-Tributáveis")),
             ficha(QStringLiteral("Rend. Sujeitos à Trib. Exclusiva/Definitiva"), QStringLiteral("TfmTribExcl"),
                   QStringLiteral("Rendimentos Sujeitos à Tributação Exclusiva/Definitiva")),
             ficha(QStringLiteral("Imposto Pago"), QStringLiteral("TfmImpPago")),
             ficha(QStringLiteral("Dependentes"), QStringLiteral("TFMDependentes")),
             ficha(QStringLiteral("Pagamentos e Doações Efetuados"), QStringLiteral("TfmPagtos")), bens, dividas,
             conjuge, espolio},
            true));
    } else {
        // Simplified root, expanded: nine children, with one leaf TfmRendImpPago for the other
        // income and tax paid, and ending with Transportes.
        raizes.append(grupo(QStringLiteral("Declaração Simplificada"),
                            {identificacao, outras, rendPJ(),
                             ficha(QStringLiteral("Demais Rendimentos e Imposto Pago"), QStringLiteral("TfmRendImpPago")),
                             bens, dividas, conjuge, espolio,
                             ficha(QStringLiteral("Transportes"), QStringLiteral("TfmTransportes"))},
                            true));
    }

    // This root and the next three follow the declaration root in both trees and start collapsed,
    // grupo's default.
    raizes.append(grupo(QStringLiteral("Atividade Rural"), {rural(QStringLiteral("Brasil")), rural(QStringLiteral("Exterior"))}));
    raizes.append(grupo(QStringLiteral("Ganhos de Capital"),
                        {ficha(QStringLiteral("Ganhos de Capital - Bens Imóveis"), QStringLiteral("TfmBensImoveis")),
                         ficha(QStringLiteral("Ganhos de Capital - Bens Móveis"), QStringLiteral("TfmBensMoveis")),
                         ficha(QStringLiteral("Ganhos de Capital - Participações Societárias"),
                               QStringLiteral("TfmBensParticipacoes"))}));
    // Three levels deep: this root, a group of three income leaves, and a leaf for Espécie beside
    // that group.
    raizes.append(grupo(
        QStringLiteral("Moeda Estrangeira"),
        {grupo(QStringLiteral("Bens, Direitos ou Aplicações Financeiras"),
               {ficha(QStringLiteral("Rend. Auferidos em Reais"), QStringLiteral("TfmVarCambialAlienacaoReais"),
                      QStringLiteral("Moeda Estrangeira - Rendimentos Auferidos em Reais")),
                ficha(QStringLiteral("Rend. Auferidos em Moeda Estrangeira"),
                      QStringLiteral("TfmVarCambialAlienacaoMoedaEstrangeira"),
                      QStringLiteral("Moeda Estrangeira - Rendimentos Auferidos em Moeda Estrangeira")),
                ficha(QStringLiteral("Rend. Auferidos em Reais e em Moeda Estrangeira"),
                      QStringLiteral("TfmVarCambialAmbasMoedas"),
                      QStringLiteral("Moeda Estrangeira - Rendimentos Auferidos em Reais e em Moeda Estrangeira"))}),
         ficha(QStringLiteral("Espécie"), QStringLiteral("TfmVarCambialAlienacaoEspecie"),
               QStringLiteral("Moeda Estrangeira - Espécie"))}));
    // A single leaf at root level, not a group.
    raizes.append(ficha(QStringLiteral("Renda Variável"), QStringLiteral("TFMRendaVariavel"),
                        QStringLiteral("Demonstrativo de Renda Variável")));
    // The summary closes the list: a group of three leaves, expanded, for the complete tree, a
    // single leaf for the simplified one.
    if (completa) {
        raizes.append(grupo(QStringLiteral("Resumo da Declaração"),
                            {ficha(QStringLiteral("Rendimentos Tributáveis e Deduções"), QStringLiteral("TfmResumoCompleta")),
                             ficha(QStringLiteral("Cálculo do Imposto"), QStringLiteral("TfmResumoCalculo")),
                             ficha(QStringLiteral("Outras informações"), QStringLiteral("TfmResumoOutras"))},
                            true));
    } else {
        NoFicha resumo = ficha(QStringLiteral("Resumo da Declaração"), QStringLiteral("TfmResumoSimples"));
        // ficha always builds leaves collapsed, so the flag is set afterwards, as on the complete
        // tree's summary group.
        resumo.expandido = true;
        raizes.append(resumo);
    }
    // Example: raizes(false) gives six roots: the simplified group, Atividade Rural, Ganhos de
    // Capital, Moeda Estrangeira, Renda Variável and the summary leaf; raizes(true) also gives
    // six.
    return raizes;
}
