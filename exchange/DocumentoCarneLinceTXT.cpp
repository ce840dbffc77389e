/*
 * Reads and writes the monthly-payment export as one record per line. Writing copies each record's
 * line unchanged. Reading builds a record from each line, in file order, with the caller's family.
 */
#include "DocumentoCarneLinceTXT.h"

#include "TRegistroCarneLinceTXT.h"

DocumentoCarneLinceTXT::DocumentoCarneLinceTXT(const QString& caminho)
    : DocumentoTXT(TRegistroCarneLinceTXT::kFamilia, caminho)
{
}

QStringList DocumentoCarneLinceTXT::gerarLinhas(const ListaRegistrosTXT& registros) const
{
    QStringList linhas;
    for (const auto& registro : registros)
        linhas.append(registro->getLinha());
    return linhas;
}

ListaRegistrosTXT DocumentoCarneLinceTXT::lerRegistros(const QStringList& linhas, int familia, const QString& /*tipo*/) const
{
    ListaRegistrosTXT registros;
    for (const QString& linha : linhas) {
        // The asked type is ignored; the line's first four characters name the record.
        auto registro = std::make_unique<TRegistroCarneLinceTXT>(familia, linha.left(4));
        registro->setLinha(linha);
        registros.push_back(std::move(registro));
    }
    return registros;
}
