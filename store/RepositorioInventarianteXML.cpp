/*
 * Binds the estate administrator ficha to the generic single-object repository. Its definition
 * takes the factory's element name, places the element after "Dividas", marks the cache with code
 * 8, and supplies the messages for failed reads, failed saves and saving before reading.
 */
#include "RepositorioInventarianteXML.h"

namespace {

DefinicaoFichaXML definicaoInventariante()
{
    DefinicaoFichaXML d;
    d.elementoFicha = FabricaInventariante::kElemento;
    d.colocadoApos = QStringLiteral("Dividas");
    d.codigoCache = RepositorioInventarianteXML::kCodigoCache;
    d.erroRecuperando = QStringLiteral("Repositório XML - Erro recuperando cache local de Inventariante!");
    d.erroSalvando = QStringLiteral("Repositório XML - Erro salvando Inventariante");
    d.salvarAntes = QStringLiteral("Repositório XML - Salvar Inventariante antes de Recuperar Inventariante");
    return d;
}

} // namespace

RepositorioInventarianteXML::RepositorioInventarianteXML(IRepositorioVAXOXML& repositorio)
    : RepositorioObjetoXML(repositorio, definicaoInventariante())
{
}
