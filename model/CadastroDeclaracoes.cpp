/*
 * Adds to the declaration register the two education counts that only the full model keeps:
 * reading them from another model gives 0, and setting them there is refused.
 */
#include "CadastroDeclaracoes.h"

#include "DeclaracaoCompleta.h"

#include "core/Excecao.h"

namespace {

DeclaracaoCompleta& completa(Declaracao& declaracao)
{
    // dynamic_cast gives null for a declaration not of the full model, so the helper throws
    // EChamadaInvalida instead of returning a bad reference.
    auto* completa = dynamic_cast<DeclaracaoCompleta*>(&declaracao);
    if (!completa)
        throw EChamadaInvalida(QStringLiteral("A declaração não é do modelo completo."));
    return *completa;
}

} // namespace

int CadastroDeclaracoes::getQtdeDependentesInstrucao(const IdDeclaracao& id)
{
    const auto* c = dynamic_cast<const DeclaracaoCompleta*>(&recuperarDeclaracao(id));
    return c ? c->getQtdeDependentesInstrucao() : 0;
}

int CadastroDeclaracoes::getQtdeAlimentandosInstrucao(const IdDeclaracao& id)
{
    const auto* c = dynamic_cast<const DeclaracaoCompleta*>(&recuperarDeclaracao(id));
    return c ? c->getQtdeAlimentandosInstrucao() : 0;
}

void CadastroDeclaracoes::setQtdeDependentesInstrucao(const IdDeclaracao& id, int quantidade)
{
    // Going through completa means a simplified declaration raises EChamadaInvalida and nothing is
    // set.
    completa(recuperarDeclaracao(id)).setQtdeDependentesInstrucao(quantidade);
}

void CadastroDeclaracoes::setQtdeAlimentandosInstrucao(const IdDeclaracao& id, int quantidade)
{
    completa(recuperarDeclaracao(id)).setQtdeAlimentandosInstrucao(quantidade);
}
