/*
 * Keeps two lists of company income per declaration, chosen by the dependentes flag, and passes
 * list edits to the repository. Clearing and checking walk the taxpayer's list first, then the
 * dependants'. Sums go through one template that reads every item with a given getter. The
 * 13th-salary and social-security sums return 0 for the simplified model before reading any item.
 */
#include "CadastroRendPJ.h"

#include <QList>

std::shared_ptr<ColecaoRendPJ> CadastroRendPJ::recuperar(const IdDeclaracao& id, bool dependentes)
{
    return repositorio_.recuperar(id, dependentes);
}

RendPJ* CadastroRendPJ::incluir(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, bool dependentes)
{
    return repositorio_.incluir(id, std::move(item), dependentes);
}

void CadastroRendPJ::excluir(const IdDeclaracao& id, RendPJ* item, bool dependentes)
{
    repositorio_.excluir(id, item, dependentes);
}

void CadastroRendPJ::salvar(const IdDeclaracao& id, bool dependentes)
{
    repositorio_.salvar(id, dependentes);
}

void CadastroRendPJ::carregar(const IdDeclaracao& id)
{
    // Both lists are fetched so that both are in place before use; the results are not kept.
    repositorio_.recuperar(id, false);
    repositorio_.recuperar(id, true);
}

void CadastroRendPJ::limpar(const IdDeclaracao& id)
{
    for (const bool dependentes : {false, true}) {
        // A copy: excluding changes the view the collection walks.
        const QList<RendPJ*> itens = repositorio_.recuperar(id, dependentes)->itens();
        for (RendPJ* item : itens)
            repositorio_.excluir(id, item, dependentes);
        // Each list is saved once, after all its items are gone.
        repositorio_.salvar(id, dependentes);
    }
}

void CadastroRendPJ::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista)
{
    for (const bool dependentes : {false, true}) {
        // The ficha name passed with each pendência tells the taxpayer's items from the
        // dependants'.
        const QString& ficha = dependentes ? RendPJ::kFichaDependentes : RendPJ::kFichaTitular;
        const QList<RendPJ*> itens = repositorio_.recuperar(id, dependentes)->itens();
        // Numbering restarts at 1 for each list.
        int numero = 1;
        for (const RendPJ* item : itens)
            item->verificarPendencias(lista, numero++, id.isCompleta(), ficha);
    }
}

template <typename Valor>
double CadastroRendPJ::somar(const IdDeclaracao& id, bool dependentes, Valor valor)
{
    // An empty list sums to 0.
    double total = 0;
    const auto colecao = repositorio_.recuperar(id, dependentes);
    for (const RendPJ* item : colecao->itens())
        total += valor(*item);
    return total;
}

double CadastroRendPJ::totalRendimentos(const IdDeclaracao& id, bool dependentes)
{
    return somar(id, dependentes, [](const RendPJ& r) { return r.getRedimentoPJ(); });
}

double CadastroRendPJ::totalImpostoRetido(const IdDeclaracao& id, bool dependentes)
{
    return somar(id, dependentes, [](const RendPJ& r) { return r.getImpostoRetidoFonte(); });
}

double CadastroRendPJ::totalDecimoTerceiro(const IdDeclaracao& id, bool dependentes)
{
    if (!id.isCompleta())
        return 0;
    return somar(id, dependentes, [](const RendPJ& r) { return r.getDecimoTerceiro(); });
}

double CadastroRendPJ::totalPrevidencia(const IdDeclaracao& id, bool dependentes)
{
    if (!id.isCompleta())
        return 0;
    return somar(id, dependentes, [](const RendPJ& r) { return r.getPrevidenciaOficial(); });
}

QString CadastroRendPJ::principalFontePagadora(const IdDeclaracao& id, bool dependentes)
{
    // Traced with incomes 100, 300, 300: the first item is taken, the second replaces it, and the
    // third ties and is skipped, so the second source's number is returned.
    const RendPJ* principal = nullptr;
    const auto colecao = repositorio_.recuperar(id, dependentes);
    for (const RendPJ* item : colecao->itens()) {
        // Strictly larger: on a tie the earlier source stays.
        if (!principal || item->getRedimentoPJ() > principal->getRedimentoPJ())
            principal = item;
    }
    return principal ? principal->getCGCCPF() : QStringLiteral(" ");
}
