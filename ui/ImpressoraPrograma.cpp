#include "ImpressoraPrograma.h"

#include "IDialogosArquivo.h"

#include "services/casos/DestinoImpressao.h"

#include <QDir>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

QPrinter& ImpressoraPrograma::impressora()
{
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
        return documentos > 0;
    }
    case Saida::Pdf: {
        QString arquivo = IDialogosArquivo::servico().salvarComo(
            QStringLiteral("Salvar em PDF"), QDir::home().filePath(nome + QStringLiteral(".pdf")),
            QStringLiteral("Documentos PDF (*.pdf)"));
        if (arquivo.isEmpty())
            return false;
        if (!arquivo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            arquivo += QStringLiteral(".pdf");
        DestinoImpressao destino(arquivo);
        trabalho(destino);
        return destino.concluir();
    }
    }
    return false;
}
