/*
 * Supplies the ficha definition for exempt and non-taxable income; RepositorioObjetoXML does the
 * reading, caching and rewriting of the "RendimentosIsento" element.
 */
#include "RepositorioRendIsentosNaoTributaveisXML.h"

namespace {

DefinicaoFichaXML definicaoFicha()
{
    DefinicaoFichaXML d;
    d.elementoFicha = QStringLiteral("RendimentosIsento");
    d.colocadoApos = QStringLiteral("RendsPF");
    // Taken from the class constant, 15, so the cache owner code stays in step with the class.
    d.codigoCache = RepositorioRendIsentosNaoTributaveisXML::kCodigoCache;
    d.erroRecuperando = QStringLiteral(
        "Repositório XML - Erro recuperando cache local de Rendimentos Isentos e Não Tributáveis");
    // Loading and recovering failures share one message.
    d.erroCarregando = d.erroRecuperando;
    d.erroSalvando = QStringLiteral("Repositório XML - Erro salvando Rendimentos Isentos e não Tributáveis");
    // Raised by salvar when this cache is not owned for the declaration or no object was
    // recovered.
    d.salvarAntes = QStringLiteral(
        "Repositório XML - Salvar Rendimentos Isentos e não Tributáveis antes de Recuperar Rendimentos Isentos e não Tributáveis");
    return d;
}

} // namespace

RepositorioRendIsentosNaoTributaveisXML::RepositorioRendIsentosNaoTributaveisXML(IRepositorioVAXOXML& repositorio)
    : RepositorioObjetoXML(repositorio, definicaoFicha())
{
}
