#include "RepositorioResultadoARXML.h"

namespace {

// The result has no loading message of its own: a failed load reports the
// one for bringing the cache up to date.
RepositorioFixoARXML<ResultadoAR, FabricaResultadoAR>::Mensagens mensagens(const QString& p)
{
    const QString r = QStringLiteral("Repositório XML - ");
    return {QString(), r + QStringLiteral("Erro recuperando cache local de ") + p,
            r + QStringLiteral("Erro salvando ") + p,
            r + QStringLiteral("Salvar ") + p + QStringLiteral(" antes de Recuperar ") + p};
}

} // namespace

RepositorioResultadoARXML::RepositorioResultadoARXML(IRepositorioVAXOXML& repositorio)
    : lados_{Lado(repositorio, LadoAR::kBrasil, kCodigoCacheBrasil,
                  mensagens(QStringLiteral("Apuração de Resultado Rural Brasil"))),
             Lado(repositorio, LadoAR::kExterior, kCodigoCacheExterior,
                  mensagens(QStringLiteral("Apuração de Resultado Rural Exterior")))}
{
}
