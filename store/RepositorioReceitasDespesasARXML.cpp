/*
 * Wires the Brazil monthly revenues and expenses to a fixed repository on the Brazil side under
 * cache code 12.
 */
#include "RepositorioReceitasDespesasARXML.h"

namespace {

const QString kP = QStringLiteral("Receitas e Despesas Rurais Brasil");
const QString kR = QStringLiteral("Repositório XML - ");

} // namespace

// Four messages built like the livestock sides': loading, recovering, saving, and save before
// recover.
RepositorioReceitasDespesasARXML::RepositorioReceitasDespesasARXML(IRepositorioVAXOXML& repositorio)
    : meses_(repositorio, LadoAR::kBrasil, kCodigoCache,
             {kR + QStringLiteral("Erro carregando cache local de ") + kP,
              kR + QStringLiteral("Erro recuperando cache local de ") + kP, kR + QStringLiteral("Erro salvando ") + kP,
              kR + QStringLiteral("Salvar ") + kP + QStringLiteral(" antes de Recuperar ") + kP})
{
}
