#pragma once

#include "IRepositorioDeclaracao.h"

// The register of declarations: the store's list of identities and the
// declarations behind them, plus the two education counts of the full model.
class CadastroDeclaracoes {
public:
    explicit CadastroDeclaracoes(IRepositorioDeclaracao& repositorio) : repositorio_(repositorio) {}

    void salvarDeclaracao(const IdDeclaracao& id) { repositorio_.salvarDeclaracao(id); }
    bool existeDeclaracao(const IdDeclaracao& id) { return repositorio_.existeDeclaracao(id); }
    Declaracao& recuperarDeclaracao(const IdDeclaracao& id) { return repositorio_.recuperarDeclaracao(id); }
    std::shared_ptr<IIteratorIdDeclaracao> listarIdDeclaracoes() { return repositorio_.listarIdDeclaracoes(); }
    IdDeclaracaoPtr obterIdDeclaracao(const QString& identificador) { return repositorio_.obterIdDeclaracao(identificador); }
    void fecharDeclaracao() { repositorio_.fecharDeclaracao(); }
    void excluirDeclaracao(const IdDeclaracao& id) { repositorio_.excluirDeclaracao(id); }

    // 0 for a declaration of the simplified model.
    int getQtdeDependentesInstrucao(const IdDeclaracao& id);
    int getQtdeAlimentandosInstrucao(const IdDeclaracao& id);
    // The declaration must be of the full model.
    void setQtdeDependentesInstrucao(const IdDeclaracao& id, int quantidade);
    void setQtdeAlimentandosInstrucao(const IdDeclaracao& id, int quantidade);

private:
    IRepositorioDeclaracao& repositorio_;
};
