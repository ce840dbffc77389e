/*
 * Supplies the definition RepositorioListaXML works from for dependants: ficha element
 * "Dependentes" with one "Dependente" per item, cache code 4, and the message each failing
 * operation raises.
 */
#include "RepositorioDependenteXML.h"

namespace {

DefinicaoFichaXML definicaoDependentes()
{
    DefinicaoFichaXML d;
    d.elementoFicha = QStringLiteral("Dependentes");
    d.elementoItem = QStringLiteral("Dependente");
    // Names an element of another ficha of the same declaration document; this name must match
    // that element's name exactly.
    d.colocadoApos = QStringLiteral("RendTribExclusiva");
    // Code 4 marks this list's cache in the store, distinct from the codes of the other
    // repositories here.
    d.codigoCache = 4;
    d.erroCarregando = QStringLiteral("Repositório XML - Erro carregando cache local de Dependentes");
    d.erroOrdenando = QStringLiteral("Repositório XML - Erro ao mudar índice de ordenação de Dependentes");
    d.erroRecuperando = QStringLiteral("Repositório XML - Erro recuperando cache local de Dependentes");
    d.erroIncluindo = QStringLiteral("Repositório XML - Erro ao Incluir Dependente no repositório");
    d.excluirAntes = QStringLiteral("Repositório XML - Excluir Dependentes antes de Recuperar Dependentes");
    d.erroSalvando = QStringLiteral("Repositório XML - Erro salvando Dependentes");
    d.salvarAntes = QStringLiteral("Repositório XML - Salvar Dependentes antes de Recuperar Dependentes");
    d.atualizarAntes = QStringLiteral("Repositório XML - Atualizar Dependentes antes de Recuperar Dependentes");
    return d;
}

} // namespace

// This class only hands the dependants definition to RepositorioListaXML.
RepositorioDependenteXML::RepositorioDependenteXML(IRepositorioVAXOXML& repositorio)
    : RepositorioListaXML(repositorio, definicaoDependentes())
{
}
