/*
 * Supplies the definition RepositorioListaXML works from for debts: ficha element "Dividas" with
 * one "Divida" per item, cache code 6, and the message each failing operation raises.
 */
#include "RepositorioDividaXML.h"

namespace {

DefinicaoFichaXML definicaoDividas()
{
    DefinicaoFichaXML d;
    d.elementoFicha = QStringLiteral("Dividas");
    d.elementoItem = QStringLiteral("Divida");
    // "Bens" is the assets ficha element, the same name RepositorioBemXML gives its own ficha.
    d.colocadoApos = QStringLiteral("Bens");
    // Code 6 marks this list's cache in the store, distinct from the other repositories' codes.
    d.codigoCache = 6;
    d.erroCarregando = QStringLiteral("Repositório XML - Erro carregando cache local de Dividas");
    d.erroOrdenando = QStringLiteral("Repositório XML - Erro ao mudar índice de ordenação de Dividas");
    d.erroRecuperando = QStringLiteral("Repositório XML - Erro recuperando cache local de Dividas");
    d.erroIncluindo = QStringLiteral("Repositório XML - Erro ao Incluir Divida no repositório");
    d.excluirAntes = QStringLiteral("Repositório XML - Excluir Dividas antes de Recuperar Dividas");
    d.erroSalvando = QStringLiteral("Repositório XML - Erro salvando Dividas");
    d.salvarAntes = QStringLiteral("Repositório XML - Salvar Dividas antes de Recuperar Dividas");
    d.atualizarAntes = QStringLiteral("Repositório XML - Atualizar Dividas antes de Recuperar Dividas");
    return d;
}

} // namespace

// This class only hands the debts definition to RepositorioListaXML.
RepositorioDividaXML::RepositorioDividaXML(IRepositorioVAXOXML& repositorio)
    : RepositorioListaXML(repositorio, definicaoDividas())
{
}
