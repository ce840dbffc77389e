/*
 * Runs print work on the program's one shared printer, or on a PDF file, through DestinoImpressao.
 * The work is passed as a function that draws on whatever destination it gets. executar picks the
 * destination from the output chosen and opens the dialog it needs first. ligarBotao hangs the
 * three outputs on a button's menu and shows their failures as message boxes.
 */
#include "ImpressoraPrograma.h"

#include "IDialogosArquivo.h"

#include "core/Excecao.h"
#include "core/TMsgErro.h"
#include "services/casos/DestinoImpressao.h"
#include "services/casos/ExcecoesCasos.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

QPrinter& ImpressoraPrograma::impressora()
{
    // Created on the first call and kept afterwards, so choices made in configurar and in the
    // print dialog carry over to every later print.
    static QPrinter* impressora = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setPageSize(QPageSize(QPageSize::A4));
        return p;
    }();
    return *impressora;
}

void ImpressoraPrograma::configurar(QWidget* pai)
{
    QPageSetupDialog dialogo(&impressora(), pai);
    dialogo.setObjectName(QStringLiteral("dialogoConfigurarImpressora"));
    dialogo.exec();
}

bool ImpressoraPrograma::executar(QWidget* pai, Saida saida, const QString& nome,
                                  const std::function<void(DestinoImpressao&)>& trabalho)
{
    switch (saida) {
    case Saida::Impressora: {
        QPrintDialog dialogo(&impressora(), pai);
        dialogo.setObjectName(QStringLiteral("dialogoImpressora"));
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        DestinoImpressao destino(impressora());
        trabalho(destino);
        // The result is whatever concluir reports for the finished job.
        return destino.concluir();
    }
    case Saida::Visualizacao: {
        QPrintPreviewDialog dialogo(&impressora(), pai);
        dialogo.setObjectName(QStringLiteral("visualizacaoImpressao"));
        dialogo.setWindowTitle(QStringLiteral("Visualizar impressão"));
        // The preview asks for the pages whenever it redraws and prints from
        // the same request: a failure is kept and raised once it closes.
        std::exception_ptr falha;
        int documentos = 0;
        // paintRequested may fire several times. documentos and falha keep the values of the
        // latest request that set them, and the lambda writes to locals that outlive it because
        // exec() blocks until the preview closes.
        QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo, [&](QPrinter* alvo) {
            try {
                DestinoImpressao destino(*alvo, true);
                trabalho(destino);
                destino.concluir();
                documentos = destino.documentos();
            } catch (...) {
                falha = std::current_exception();
            }
        });
        dialogo.resize(900, 700);
        dialogo.exec();
        if (falha)
            std::rethrow_exception(falha);
        // True only if the last rendering drew at least one document.
        return documentos > 0;
    }
    case Saida::Pdf: {
        // The suggested file sits in the home folder, e.g. nome "Recibo" suggests Recibo.pdf
        // there.
        QString arquivo = IDialogosArquivo::servico().salvarComo(
            QStringLiteral("Salvar em PDF"), QDir::home().filePath(nome + QStringLiteral(".pdf")),
            QStringLiteral("Documentos PDF (*.pdf)"));
        if (arquivo.isEmpty())
            return false;
        // The check ignores case, so "a.PDF" is kept as is, while "a" becomes "a.pdf".
        if (!arquivo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            arquivo += QStringLiteral(".pdf");
        DestinoImpressao destino(arquivo);
        trabalho(destino);
        return destino.concluir();
    }
    }
    // Reached only for a value outside the three outputs.
    return false;
}

void ImpressoraPrograma::ligarBotao(QPushButton* botao, const std::function<QString()>& nome,
                                    const std::function<void(DestinoImpressao&)>& trabalho)
{
    auto* menu = new QMenu(botao);
    // This helper lambda only runs during ligarBotao, so capturing menu and botao by reference is
    // enough.
    const auto acao = [&](const QString& texto, const char* objeto, Saida saida) {
        QAction* a = menu->addAction(texto);
        a->setObjectName(QString::fromLatin1(objeto));
        // The handler copies nome and trabalho because it runs long after ligarBotao returns. The
        // button as context ends the connection with it.
        QObject::connect(a, &QAction::triggered, botao, [botao, saida, nome, trabalho] {
            try {
                executar(botao->window(), saida, nome(), trabalho);
            } catch (const ERecusaImpressao& recusa) {
                const Notificacao& n = recusa.notificacao();
                TMsgErro::ExibirDialogo(n.mensagem, n.titulo, 0, Botao::Ok, n.tipo);
            } catch (const Excecao& falha) {
                TMsgErro::ExibirDialogo(falha.mensagem(), QString(), 0, Botao::Ok, TipoDialogo::Erro);
            }
        });
    };
    acao(QStringLiteral("&Imprimir..."), "acaoSaidaImpressora", Saida::Impressora);
    acao(QStringLiteral("&Visualizar..."), "acaoSaidaVisualizacao", Saida::Visualizacao);
    acao(QStringLiteral("Salvar em &PDF..."), "acaoSaidaPdf", Saida::Pdf);
    botao->setMenu(menu);
    botao->setEnabled(true);
}
