/*
 * Prints the declaration list as one four-column table, with one row per identification in the
 * order given, under the fixed document name from nomeDocumento.
 */
#include "TfrImpressaoAbrir.h"

#include "LayoutRelatorio.h"

QString TfrImpressaoAbrir::nomeDocumento()
{
    return kNomeRelatorio + QStringLiteral("-VAXO2003");
}

void TfrImpressaoAbrir::imprimir(const QList<IdDeclaracaoPtr>& declaracoes)
{
    LayoutRelatorio l(saida_, LayoutRelatorio::Cabecalho{
        {QStringLiteral("RELAÇÃO DAS DECLARAÇÕES DO ") + QStringLiteral("VAXO2003")}, QString(), QString()});
    l.iniciar(nomeDocumento());
    l.iniciarTabela({ColunaTabela{QStringLiteral("DECLARAÇÃO"), 1.2}, ColunaTabela{QStringLiteral("GRAVADA"), 0.8},
        ColunaTabela{QStringLiteral("CPF"), 1.3}, ColunaTabela{QStringLiteral("NOME"), 4}});
    for (const IdDeclaracaoPtr& id : declaracoes) {
        // Null entries are skipped, so the table can have fewer rows than the list has elements.
        if (!id)
            continue;
        l.linhaTabela({id->isCompleta() ? QStringLiteral("Completa") : QStringLiteral("Simplificada"),
            id->isGerada() ? QStringLiteral("Sim") : QStringLiteral("Não"), id->getCPFFormatado(), id->getNome()});
    }
    l.terminarTabela();
    l.terminar();
}
