/*
 * Describes the exclusive-taxation ficha to the generic XML object repository. It fills a
 * definition with the ficha's element, the element it follows, its cache code and its error
 * messages, and hands that definition to the base at construction.
 */
#include "RepositorioRendTribExclusivaXML.h"

namespace {

DefinicaoFichaXML definicaoFicha()
{
    DefinicaoFichaXML d;
    d.elementoFicha = QStringLiteral("RendTribExclusiva");
    d.colocadoApos = QStringLiteral("RendimentosIsento");
    d.codigoCache = RepositorioRendTribExclusivaXML::kCodigoCache;
    d.erroRecuperando = QStringLiteral(
        "Repositório XML - Erro recuperando cache local de Rendimentos Sujeitos à Tributação Exclusiva");
    // Loading and recovering report the same message.
    d.erroCarregando = d.erroRecuperando;
    d.erroSalvando = QStringLiteral("Repositório XML - Erro salvando Rendimentos Sujeitos à Tributação Exclusiva");
    d.salvarAntes = QStringLiteral(
        "Repositório XML - Salvar Rendimentos Sujeitos à Tributação Exclusiva antes de Recuperar Rendimentos Sujeitos à Tributação Exclusiva");
    return d;
}

} // namespace

RepositorioRendTribExclusivaXML::RepositorioRendTribExclusivaXML(IRepositorioVAXOXML& repositorio)
    : RepositorioObjetoXML(repositorio, definicaoFicha())
{
}
