/*
 * Reads and writes the rural program's export as one record per line. Writing copies each record's
 * line unchanged. Reading builds a rural record from each line, in file order, with the family the
 * caller passes.
 */
#include "DocumentoAtividadeRuralTXT.h"

#include "TRegistroAtividadeRuralTXT.h"

DocumentoAtividadeRuralTXT::DocumentoAtividadeRuralTXT(const QString& caminho)
    : DocumentoTXT(TRegistroAtividadeRuralTXT::kFamilia, caminho)
{
}

QStringList DocumentoAtividadeRuralTXT::gerarLinhas(const ListaRegistrosTXT& registros) const
{
    QStringList linhas;
    for (const auto& registro : registros)
        linhas.append(registro->getLinha());
    return linhas;
}

ListaRegistrosTXT DocumentoAtividadeRuralTXT::lerRegistros(const QStringList& linhas, int familia, const QString& /*tipo*/) const
{
    ListaRegistrosTXT registros;
    for (const QString& linha : linhas) {
        // The asked type is ignored; the line's own first four characters pick the record's type.
        auto registro = std::make_unique<TRegistroAtividadeRuralTXT>(familia, linha.left(4));
        registro->setLinha(linha);
        registros.push_back(std::move(registro));
    }
    return registros;
}
