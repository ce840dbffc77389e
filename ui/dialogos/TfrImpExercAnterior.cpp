/*
 * Asks, as a Yes/No/Help confirmation, whether to import last year's data, returning true for Yes
 * and false for No.
 */
#include "TfrImpExercAnterior.h"

#include "core/Excecao.h"
#include "core/TMsgErro.h"
#include "services/casos/CasoImportarAnterior.h"

bool TfrImpExercAnterior::perguntar()
{
    const Botao resposta = TMsgErro::ExibirDialogo(CasoImportarAnterior::kPerguntaInicial,
                                                   CasoImportarAnterior::kTituloPerguntaInicial, kContextoAjuda,
                                                   Botao::Sim | Botao::Nao | Botao::Ajuda, TipoDialogo::Confirmacao);
    if (resposta == Botao::Sim)
        return true;
    if (resposta == Botao::Nao)
        return false;
    // Help, or any other way out of the dialog, ends the operation by throwing EAbortar.
    throw EAbortar();
}
