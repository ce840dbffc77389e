/*
 * Builds the list definition for abroad rural revenues and expenses and hands it to the rural list
 * repository.
 */
#include "RepositorioReceitasDespesasExteriorARXML.h"

namespace {

DefinicaoListaARXML definicao()
{
    const QString p = QStringLiteral("Receitas e Despesas Rurais Exterior");
    // padrao fills the definition from the cache code, the single abroad side and the subject
    // pairs.
    DefinicaoListaARXML d = DefinicaoListaARXML::padrao(RepositorioReceitasDespesasExteriorARXML::kCodigoCache,
                                                        {LadoAR::kExterior}, {p, p}, {p, p}, {p, p});
    // Overwrites every entry of the include message with one text.
    d.erroIncluindo.fill(
        QStringLiteral("Repositório XML - Erro ao incluir Receitas e Despesas Rurais Exterior no repositório"));
    return d;
}

} // namespace

RepositorioReceitasDespesasExteriorARXML::RepositorioReceitasDespesasExteriorARXML(IRepositorioVAXOXML& repositorio)
    : lista_(repositorio, definicao())
{
}
