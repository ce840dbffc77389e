/*
 * Builds the definition that places the payments list in the declaration document and passes it to
 * the generic list repository, which does the reading, ordering, inclusion and writing.
 */
#include "RepositorioPagamentoXML.h"

namespace {

DefinicaoFichaXML definicaoPagamentos()
{
    DefinicaoFichaXML d;
    d.elementoFicha = QStringLiteral("Pagamentos");
    d.elementoItem = QStringLiteral("Pagamento");
    // The sibling the "Pagamentos" ficha follows when the document locates or creates it.
    d.colocadoApos = QStringLiteral("Dependentes");
    // Marks which repository owns the shared cache; no other repository shown uses code 9.
    d.codigoCache = 9;
    // Each text becomes the message of an ERepositorioXMLError raised by the list repository when
    // the matching step fails.
    d.erroCarregando = QStringLiteral("Repositório XML - Erro carregando cache local de Pagamentos");
    d.erroOrdenando = QStringLiteral("Repositório XML - Erro ao mudar índice de ordenação de Pagamentos");
    d.erroRecuperando = QStringLiteral("Repositório XML - Erro recuperando cache local de Pagamentos");
    d.erroIncluindo = QStringLiteral("Repositório XML - Erro ao Incluir Pagamentos no repositório");
    d.excluirAntes = QStringLiteral("Repositório XML - Excluir Pagamentos antes de Recuperar Pagamentos");
    d.erroSalvando = QStringLiteral("Repositório XML - Erro salvando Pagamentos");
    d.salvarAntes = QStringLiteral("Repositório XML - Salvar Pagamentos antes de Recuperar Pagamentos");
    d.atualizarAntes = QStringLiteral("Repositório XML - Atualizar Pagamentos antes de Recuperar Pagamentos");
    return d;
}

} // namespace

RepositorioPagamentoXML::RepositorioPagamentoXML(IRepositorioVAXOXML& repositorio)
    : RepositorioListaXML(repositorio, definicaoPagamentos())
{
}
