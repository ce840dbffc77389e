/*
 * Hands out the spouse through the taxpayer repository and turns any failure there into an
 * ERepositorioXMLError with the spouse's own message.
 */
#include "RepositorioConjugeXML.h"

#include "core/Excecao.h"

RepositorioConjugeXML::RepositorioConjugeXML(IRepositorioContribuinte& repositorioContribuinte)
    : repositorioContribuinte_(repositorioContribuinte)
{
}

Conjuge& RepositorioConjugeXML::recuperar(const IdDeclaracao& id)
{
    try {
        // The reference is to the spouse inside the taxpayer object cached by that repository.
        return repositorioContribuinte_.recuperar(id).getConjuge();
    } catch (...) {
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro recuperando repositório Conjuge!"));
    }
}

void RepositorioConjugeXML::salvar(const IdDeclaracao& id)
{
    try {
        // Saving the spouse saves the whole taxpayer; any exception, an ERepositorioXMLError
        // included, is replaced by the spouse message.
        repositorioContribuinte_.salvar(id);
    } catch (...) {
        throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro salvando repositório Conjuge!"));
    }
}
