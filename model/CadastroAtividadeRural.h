#pragma once

#include "CadastroBensAR.h"
#include "CadastroDividasAR.h"
#include "CadastroIdentificacaoAR.h"
#include "CadastroRebanhoAR.h"
#include "CadastroReceitasDespesasAR.h"
#include "CadastroReceitasDespesasExteriorAR.h"
#include "CadastroResultadoAR.h"

// The rural-activity demonstrative as one piece: the seven registers of its
// fichas, reached together by the declaration, its calculation and the
// change of model. It owns none of them. Side 0 is Brazil, 1 abroad.
class CadastroAtividadeRural {
public:
    CadastroAtividadeRural(CadastroIdentificacaoAR& identificacao, CadastroReceitasDespesasAR& receitasDespesas,
                           CadastroReceitasDespesasExteriorAR& receitasDespesasExterior, CadastroResultadoAR& resultado,
                           CadastroRebanhoAR& rebanho, CadastroBensAR& bens, CadastroDividasAR& dividas)
        : identificacao_(identificacao), receitasDespesas_(receitasDespesas),
          receitasDespesasExterior_(receitasDespesasExterior), resultado_(resultado), rebanho_(rebanho), bens_(bens),
          dividas_(dividas)
    {
    }

    CadastroIdentificacaoAR& identificacao() const { return identificacao_; }
    CadastroReceitasDespesasAR& receitasDespesas() const { return receitasDespesas_; }
    CadastroReceitasDespesasExteriorAR& receitasDespesasExterior() const { return receitasDespesasExterior_; }
    CadastroResultadoAR& resultado() const { return resultado_; }
    CadastroRebanhoAR& rebanho() const { return rebanho_; }
    CadastroBensAR& bens() const { return bens_; }
    CadastroDividasAR& dividas() const { return dividas_; }

    // The pending items of the demonstrative: properties, Brazil months,
    // countries, results, livestock, assets, debts; within each, Brazil first.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista);
    // Deletes the declaration's data: properties, months, countries, then
    // for Brazil and then abroad the assets, debts, livestock and result.
    void limpar(const IdDeclaracao& id);
    // Loads every ficha of both sides.
    void carregar(const IdDeclaracao& id);
    // The side holds something: a property, an asset, a debt, a country
    // (abroad), or a non-zero month (Brazil), livestock quantity or typed
    // result value.
    bool possuiDados(const IdDeclaracao& id, int lado);
    bool possuiDados(const IdDeclaracao& id)
    {
        return possuiDados(id, LadoAR::kBrasil) || possuiDados(id, LadoAR::kExterior);
    }

    // What the declaration's calculation reads.
    double getResultadoTributavel(const IdDeclaracao& id, int lado)
    {
        return resultado_.getResultadoTributavel(id, lado);
    }
    double getResultadoNaoTributavel(const IdDeclaracao& id, int lado)
    {
        return resultado_.getResultadoNaoTributavel(id, lado);
    }
    // The exempt part of the rural activity: both sides' non-taxable results.
    double getResultadoNaoTributavelTotal(const IdDeclaracao& id)
    {
        return getResultadoNaoTributavel(id, LadoAR::kBrasil) + getResultadoNaoTributavel(id, LadoAR::kExterior);
    }

    // What a change of model reads and changes. Each side is its own cached
    // record, so no call changes what a screen holds of the other side.
    double getPrejuizoCompensar(const IdDeclaracao& id, int lado) { return resultado_.getPrejuizoCompensar(id, lado); }
    double getPrejuizoExercicioAnterior(const IdDeclaracao& id, int lado)
    {
        return resultado_.getResultado(id, lado).getPrejuizoExercicioAnterior();
    }
    // Stores the loss of earlier years in the side's result and saves the side.
    void setPrejuizoExercicioAnterior(const IdDeclaracao& id, int lado, double valor);
    double getArbitramento(const IdDeclaracao& id, int lado) { return resultado_.getArbitramento(id, lado); }
    double getResultadoAposCompensacao(const IdDeclaracao& id, int lado)
    {
        return resultado_.getResultadoAposCompensacao(id, lado);
    }
    // A rural loss that forbids the simplified model, tested in this order:
    // loss to compensate of Brazil, of abroad, loss of earlier years abroad,
    // of Brazil.
    bool possuiPrejuizo(const IdDeclaracao& id);
    // The change to the simplified model: the loss of earlier years of the
    // abroad side and then of the Brazil side set to 0, each side saved.
    void zerarPrejuizosExercicioAnterior(const IdDeclaracao& id);

private:
    CadastroIdentificacaoAR& identificacao_;
    CadastroReceitasDespesasAR& receitasDespesas_;
    CadastroReceitasDespesasExteriorAR& receitasDespesasExterior_;
    CadastroResultadoAR& resultado_;
    CadastroRebanhoAR& rebanho_;
    CadastroBensAR& bens_;
    CadastroDividasAR& dividas_;
};
