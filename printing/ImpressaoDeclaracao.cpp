/*
 * Prints the parts of one declaration in a fixed order and collects the names of the documents
 * produced. A null selection means every part that has data. Otherwise each part prints only when
 * the selection asks for it and, for the demonstratives, only when the declaration holds their
 * data.
 */
#include "ImpressaoDeclaracao.h"

#include "EImpressaoRecusada.h"
#include "SelecaoImpressao.h"
#include "TfrImpressaoAtividadeRural.h"
#include "TfrImpressaoDeclaracao.h"
#include "TfrImpressaoRendaVariavel.h"

#include "model/IdDeclaracao.h"
#include "model/LadoAR.h"

#include <utility>

ImpressaoDeclaracao::ImpressaoDeclaracao(IFachadaVAXO& fachada, SaidaImpressao& saida, FonteResumo resumo)
    : fachada_(fachada), saida_(saida), resumo_(std::move(resumo))
{
}

QStringList ImpressaoDeclaracao::imprimir(const IdDeclaracao& id, const SelecaoImpressao* selecao)
{
    const bool completa = id.isCompleta();
    // A selection that asks for nothing is refused before any document starts.
    if (selecao && !selecao->algum(completa))
        throw EImpressaoRecusada(EImpressaoRecusada::kNadaSelecionado);
    QStringList impressos;
    if (!selecao || selecao->quadros.algum(completa)) {
        TfrImpressaoDeclaracao(fachada_, saida_, resumo_).imprimir(id, selecao ? &selecao->quadros : nullptr);
        impressos << TfrImpressaoDeclaracao::nomeDocumento(id);
    }
    TfrImpressaoAtividadeRural rural(fachada_, saida_);
    for (const int lado : {LadoAR::kBrasil, LadoAR::kExterior}) {
        const bool pedido = !selecao
            || (lado == LadoAR::kBrasil ? selecao->atividadeRuralBrasil : selecao->atividadeRuralExterior);
        // Both sides share one printer object, and a side prints only when it has a property.
        if (pedido && TfrImpressaoAtividadeRural::temImovel(fachada_, id, lado)) {
            rural.imprimir(id, lado);
            impressos << TfrImpressaoAtividadeRural::nomeDocumento(id);
        }
    }
    if ((!selecao || selecao->rendaVariavel) && TfrImpressaoRendaVariavel::temDados(fachada_, id)) {
        TfrImpressaoRendaVariavel(fachada_, saida_).imprimir(id);
        impressos << TfrImpressaoRendaVariavel::nomeDocumento(id);
    }
    return impressos;
}
