#pragma once

#include "tables/IRepositorioTabelas.h"

#include <QString>
#include <memory>

// Calls a repository operation by the name that follows "recuperar" or
// "salvar", so one data-driven test can cover every table.
class OperacoesRepositorio {
public:
    // The plain tables of code and description: "UFs", "Bancos", ...
    static std::shared_ptr<IIteratorTabela> recuperar(IRepositorioTabelas& repositorio, const QString& tabela);
    // Every table with a save operation, "OcupacaoPrincipal" and "Representacoes" included.
    static void salvar(IRepositorioTabelas& repositorio, const QString& tabela);
    // The rows of a table as text, one list per row (for the occupation
    // groups: code, description, then the codes of the children), for
    // comparing what two repositories read.
    static QList<QStringList> conteudo(IRepositorioTabelas& repositorio, const QString& tabela);
};
