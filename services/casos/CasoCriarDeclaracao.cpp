/*
 * Checks a CPF and a name and creates a declaration. The CPF, stripped of its mask, serves as both
 * the CPF and the declaration's identifier, and the register is checked for it before anything is
 * written.
 */
#include "CasoCriarDeclaracao.h"

#include "ExcecoesCasos.h"

#include "core/TClasseStr.h"
#include "services/IFachadaVAXO.h"
#include "tables/Validador.h"

CasoCriarDeclaracao::CasoCriarDeclaracao(IFachadaVAXO& fachada) : fachada_(fachada) {}

void CasoCriarDeclaracao::verificarCPF(const QString& cpf)
{
    // A throwaway identity, built only so the facade's existence check can look up the identifier.
    IdDeclaracao id;
    id.setCPF(TClasseStr::RetiraMascara(cpf));
    Validador::validarCPF(id.getCPF());
    // Only reached when the CPF passed validation, because validarCPF raises otherwise.
    id.setIdDeclaracao(id.getCPF());
    if (fachada_.existeDeclaracao(id))
        throw EDeclaracaoExistente(kDeclaracaoExistente);
}

void CasoCriarDeclaracao::verificarNome(const QString& nome)
{
    Validador::validarNome(nome);
}

IdDeclaracaoPtr CasoCriarDeclaracao::criar(const QString& cpf, const QString& nome, bool completa)
{
    // criar repeats both checks, so a caller that skipped the dialog gets the same exceptions
    // before any write.
    verificarCPF(cpf);
    verificarNome(nome);
    auto id = std::make_shared<IdDeclaracao>();
    id->setNome(nome);
    id->setCPF(TClasseStr::RetiraMascara(cpf));
    id->setIdDeclaracao(id->getCPF());
    id->setGerada(false);
    id->setRetificadora(kFlagNaoRespondido);
    id->setCompleta(completa);
    fachada_.recuperarDeclaracao(*id);
    fachada_.salvarDeclaracao(*id);
    return id;
}
