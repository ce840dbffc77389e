/*
 * Supplies the definition for the taxpayer's single-object ficha. The element name comes from the
 * factory and the cache code from the class.
 */
#include "RepositorioContribuinteXML.h"

namespace {

DefinicaoFichaXML definicaoContribuinte()
{
    DefinicaoFichaXML d;
    // It has no item element or load, sort, include or delete messages, since the ficha holds one
    // object rather than a list.
    d.elementoFicha = FabricaContribuinte::kElemento;
    d.colocadoApos = QStringLiteral("IdDeclaracao");
    d.codigoCache = RepositorioContribuinteXML::kCodigoCache;
    d.erroRecuperando = QStringLiteral("Repositório XML - Erro recuperando cache local de Contribuinte");
    d.erroSalvando = QStringLiteral("Repositório XML - Erro salvando Contribuinte");
    d.salvarAntes = QStringLiteral("Repositório XML - Salvar Contribuinte antes de Recuperar Contribuinte");
    return d;
}

} // namespace

// All behaviour lives in RepositorioObjetoXML; this class only hands it the taxpayer definition.
RepositorioContribuinteXML::RepositorioContribuinteXML(IRepositorioVAXOXML& repositorio)
    : RepositorioObjetoXML(repositorio, definicaoContribuinte())
{
}
