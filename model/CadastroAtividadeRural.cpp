/*
 * Drives the seven rural-activity registers together for one declaration. Most registers take a
 * side, iterated over kLados in Brazil-then-abroad order. Income and expenses are split instead
 * into a Brazil register and an abroad register that take no side argument. The loss helpers read
 * and write only the result register.
 */
#include "CadastroAtividadeRural.h"

namespace {

// Sets the order of every per-side loop. Changing it reorders the pending items and the deletion
// steps.
constexpr int kLados[] = {LadoAR::kBrasil, LadoAR::kExterior};

} // namespace

void CadastroAtividadeRural::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista)
{
    for (const int lado : kLados)
        identificacao_.verificarPendencias(id, lado, lista);
    receitasDespesas_.verificarPendencias(id, lista);
    receitasDespesasExterior_.verificarPendencias(id, lista);
    for (const int lado : kLados)
        resultado_.verificarPendencias(id, lado, lista);
    for (const int lado : kLados)
        rebanho_.verificarPendencias(id, lado, lista);
    for (const int lado : kLados)
        bens_.verificarPendencias(id, lado, lista);
    for (const int lado : kLados)
        dividas_.verificarPendencias(id, lado, lista);
}

void CadastroAtividadeRural::limpar(const IdDeclaracao& id)
{
    for (const int lado : kLados)
        identificacao_.limpar(id, lado);
    receitasDespesas_.limpar(id);
    receitasDespesasExterior_.limpar(id);
    // Clearing runs per side in one loop, so all of Brazil's assets, debts, livestock and result
    // go before any of abroad's.
    for (const int lado : kLados) {
        bens_.limpar(id, lado);
        dividas_.limpar(id, lado);
        rebanho_.limpar(id, lado);
        resultado_.limpar(id, lado);
    }
}

void CadastroAtividadeRural::carregar(const IdDeclaracao& id)
{
    identificacao_.carregar(id);
    receitasDespesas_.carregar(id);
    receitasDespesasExterior_.carregar(id);
    resultado_.carregar(id);
    rebanho_.carregar(id);
    bens_.carregar(id);
    dividas_.carregar(id);
}

bool CadastroAtividadeRural::possuiDados(const IdDeclaracao& id, int lado)
{
    if (identificacao_.possuiDados(id, lado) || bens_.possuiDados(id, lado) || dividas_.possuiDados(id, lado))
        return true;
    // The side is passed through LadoAR::indice before choosing which income and expense register
    // to ask.
    if (LadoAR::indice(lado) == LadoAR::kBrasil ? receitasDespesas_.possuiDados(id)
                                                 : receitasDespesasExterior_.possuiDados(id))
        return true;
    return rebanho_.possuiDados(id, lado) || resultado_.possuiDados(id, lado);
}

void CadastroAtividadeRural::setPrejuizoExercicioAnterior(const IdDeclaracao& id, int lado, double valor)
{
    // getResultado returns a reference, so the value lands in the register's record. gravar then
    // saves that side.
    resultado_.getResultado(id, lado).setPrejuizoExercicioAnterior(valor);
    resultado_.gravar(id, lado);
}

bool CadastroAtividadeRural::possuiPrejuizo(const IdDeclaracao& id)
{
    return getPrejuizoCompensar(id, LadoAR::kBrasil) > 0.0 || getPrejuizoCompensar(id, LadoAR::kExterior) > 0.0
        || getPrejuizoExercicioAnterior(id, LadoAR::kExterior) > 0.0
        || getPrejuizoExercicioAnterior(id, LadoAR::kBrasil) > 0.0;
}

void CadastroAtividadeRural::zerarPrejuizosExercicioAnterior(const IdDeclaracao& id)
{
    setPrejuizoExercicioAnterior(id, LadoAR::kExterior, 0.0);
    setPrejuizoExercicioAnterior(id, LadoAR::kBrasil, 0.0);
}
