/*
 * Prints the list of pending items of a declaration. linhas turns the items into typed lines, and
 * imprimir lays them out through LayoutRelatorio under a fixed title. imprimir counts errors and
 * warnings as it goes and prints both totals at the end.
 */
#include "TfrImpressaoPendencias.h"

#include "LayoutRelatorio.h"

#include "core/TMsgErro.h"

QString TfrImpressaoPendencias::nomeDocumento(const QString& cpf)
{
    return cpf + u'-' + kNomeRelatorio + QStringLiteral("-VAXO2003");
}

QList<TfrImpressaoPendencias::Linha> TfrImpressaoPendencias::linhas(const ListaPendencias& pendencias)
{
    QList<Linha> linhas;
    // An empty list yields two blank lines and a two-line notice, all as plain text, so the totals
    // below print 0 and 0.
    if (pendencias.empty()) {
        linhas << Linha{Linha::kTexto, QString()} << Linha{Linha::kTexto, QString()}
               << Linha{Linha::kTexto, QStringLiteral("                    Não há erro nem aviso para esta declaração,")}
               << Linha{Linha::kTexto,
                      QStringLiteral("            de acordo com as informações fornecidas até o momento.")};
        return linhas;
    }
    // A pointer to the previous item's ficha tracks the current group; a heading is added only
    // when the ficha differs from the one before. Items of one ficha therefore share a heading
    // only when adjacent: fichas A, A, B, A give headings A, B, A.
    const QString* fichaAnterior = nullptr;
    for (const Pendencia& p : pendencias) {
        if (!fichaAnterior || *fichaAnterior != p.getFicha())
            linhas << Linha{Linha::kCabecalho, p.getFicha()};
        fichaAnterior = &p.getFicha();
        linhas << Linha{p.isErro() ? Linha::kErro : Linha::kAviso, FmtMsgErr(p.getMensagem())};
    }
    return linhas;
}

void TfrImpressaoPendencias::imprimir(const ListaPendencias& pendencias, const QString& cpf)
{
    LayoutRelatorio l(saida_, LayoutRelatorio::Cabecalho{
        {QStringLiteral("RELAÇÃO DAS PENDÊNCIAS DO ") + QStringLiteral("VAXO2003")}, QString(), QString()});
    l.iniciar(nomeDocumento(cpf));
    l.texto(QStringLiteral("CPF : ") + cpf, true);
    l.espaco(2);
    int erros = 0;
    int avisos = 0;
    // The counts come from the line types alone, so headings and the empty-list notice never add
    // to either total.
    for (const Linha& linha : linhas(pendencias)) {
        switch (linha.tipo) {
        case Linha::kCabecalho:
            l.espaco(1);
            l.texto(QStringLiteral("        ") + linha.texto, true, true);
            break;
        case Linha::kErro:
            ++erros;
            l.texto(QStringLiteral("ERRO  - ") + linha.texto, false, true);
            break;
        case Linha::kAviso:
            ++avisos;
            l.texto(QStringLiteral("AVISO - ") + linha.texto, false, true);
            break;
        case Linha::kTexto:
            l.texto(linha.texto, false, true);
            break;
        }
    }
    // The totals are set apart from the list by three blank lines and are always printed, even
    // when both are 0.
    l.espaco(3);
    l.texto(QStringLiteral("Total de Erros: ") + QString::number(erros), true);
    l.texto(QStringLiteral("Total de Avisos: ") + QString::number(avisos), true);
    l.terminar();
}
