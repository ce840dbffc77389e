/*
 * Supplies the definition RepositorioListaXML works from for assets: ficha element "Bens" with one
 * "Bem" per item, cache code 0, and the message each failing operation raises.
 */
#include "RepositorioBemXML.h"

namespace {

DefinicaoFichaXML definicaoBens()
{
    DefinicaoFichaXML d;
    d.elementoFicha = QStringLiteral("Bens");
    d.elementoItem = QStringLiteral("Bem");
    d.colocadoApos = QStringLiteral("Pagamentos");
    // Code 0 marks this list's cache in the store. It is distinct from the codes the other
    // repositories here use (1, 2, 4, 5, 6).
    d.codigoCache = 0;
    d.erroCarregando = QStringLiteral("Repositório XML - Erro carregando cache local de Bens");
    d.erroOrdenando = QStringLiteral("Repositório XML - Erro ao mudar índice de ordenação de Bens");
    d.erroRecuperando = QStringLiteral("Repositório XML - Erro recuperando cache local de Bens");
    d.erroIncluindo = QStringLiteral("Repositório XML - Erro ao Incluir Bem no repositório");
    d.excluirAntes = QStringLiteral("Repositório XML - Excluir Bens antes de Recuperar Bens");
    d.erroSalvando = QStringLiteral("Repositório XML - Erro salvando Bens");
    d.salvarAntes = QStringLiteral("Repositório XML - Salvar Bens antes de Recuperar Bens");
    d.atualizarAntes = QStringLiteral("Repositório XML - Atualizar Bens antes de Recuperar Bens");
    return d;
}

} // namespace

// All list behaviour lives in RepositorioListaXML; this class only hands it the assets definition.
RepositorioBemXML::RepositorioBemXML(IRepositorioVAXOXML& repositorio)
    : RepositorioListaXML(repositorio, definicaoBens())
{
}
