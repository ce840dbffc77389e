/*
 * Builds the two sides of the livestock repository, each a fixed-object repository with its own
 * cache code and messages, so Brazil and abroad load and save apart.
 */
#include "RepositorioRebanhoARXML.h"

namespace {

// For p = "Rebanhos Brasil" the last text is "Repositório XML - Salvar Rebanhos Brasil antes de
// Recuperar Rebanhos Brasil".
RepositorioFixoARXML<ColecaoRebanhoAR, FabricaColecaoRebanhoAR>::Mensagens mensagens(const QString& p)
{
    const QString r = QStringLiteral("Repositório XML - ");
    return {r + QStringLiteral("Erro carregando cache local de ") + p,
            r + QStringLiteral("Erro recuperando cache local de ") + p, r + QStringLiteral("Erro salvando ") + p,
            r + QStringLiteral("Salvar ") + p + QStringLiteral(" antes de Recuperar ") + p};
}

} // namespace

// Lookups index lados_ by LadoAR values, so this order must match them.
RepositorioRebanhoARXML::RepositorioRebanhoARXML(IRepositorioVAXOXML& repositorio)
    : lados_{Lado(repositorio, LadoAR::kBrasil, kCodigoCacheBrasil, mensagens(QStringLiteral("Rebanhos Brasil"))),
             Lado(repositorio, LadoAR::kExterior, kCodigoCacheExterior, mensagens(QStringLiteral("Rebanhos Exterior")))}
{
}
