/*
 * Supplies the ficha definition for other income and tax paid; RepositorioObjetoXML does the
 * reading, caching and rewriting.
 */
#include "RepositorioRendImpostoPagoXML.h"

namespace {

DefinicaoFichaXML definicaoFicha()
{
    DefinicaoFichaXML d;
    d.elementoFicha = QStringLiteral("RendImpostoPago");
    // The sibling the ficha follows when it is looked up or placed.
    d.colocadoApos = QStringLiteral("Procurador");
    d.codigoCache = RepositorioRendImpostoPagoXML::kCodigoCache;
    d.erroRecuperando = QStringLiteral(
        "Repositório XML - Erro recuperando cache local de Rendimentos e Imposto Pago!");
    // Loading and recovering failures share one message.
    d.erroCarregando = d.erroRecuperando;
    d.erroSalvando = QStringLiteral("Repositório XML - Erro salvando Rendimentos e Imposto Pago");
    // Raised by salvar when this cache is not owned for the declaration or no object was
    // recovered.
    d.salvarAntes = QStringLiteral(
        "Repositório XML - Salvar Rendimentos e Imposto Pago antes de Recuperar Rendimentos e Imposto Pago");
    return d;
}

} // namespace

RepositorioRendImpostoPagoXML::RepositorioRendImpostoPagoXML(IRepositorioVAXOXML& repositorio)
    : RepositorioObjetoXML(repositorio, definicaoFicha())
{
}
