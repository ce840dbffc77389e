/*
 * Runs last year's import from the file dialog in a loop. Each chosen file has its use case's
 * questions asked, then is imported under a wait cursor. An EInvalido refusal is shown for that
 * file and the next file follows. The loop ends only when the dialog returns no files or, with
 * repetir false, after one file was imported from a single selection.
 */
#include "ImportaExercicioAnterior.h"

#include "FachadaJanelas.h"
#include "IDialogosArquivo.h"

#include "core/EInvalido.h"
#include "core/TIni.h"
#include "core/TMsgErro.h"
#include "services/casos/CasoImportarAnterior.h"

#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>

ImportaExercicioAnterior::ImportaExercicioAnterior(QString pastaInicial) : pastaInicial_(std::move(pastaInicial)) {}

IdDeclaracaoPtr ImportaExercicioAnterior::importar(bool repetir)
{
    CasoImportarAnterior caso(FachadaJanelas::fachada(), TIni::obter()->getDirTabBases());
    for (;;) {
        const QStringList arquivos =
            IDialogosArquivo::servico().abrirArquivos(kTitulo, pastaInicial_, kFiltros, QStringLiteral("&Importar"));
        if (arquivos.isEmpty())
            return {};
        // The next dialog opens in the folder of the first file chosen.
        pastaInicial_ = QFileInfo(arquivos.first()).absolutePath();

        int importados = 0;
        CasoImportarAnterior::Resultado ultimo;
        for (const QString& arquivo : arquivos) {
            try {
                Respostas respostas;
                while (const auto p = caso.proximaPergunta(arquivo, respostas))
                    respostas.responder(p->chave, TMsgErro::ExibirDialogo(p->mensagem, p->titulo, 0, p->botoes, p->tipo));
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
                try {
                    ultimo = caso.importar(arquivo, respostas);
                } catch (...) {
                    // The cursor is restored before the exception goes on, either to the EInvalido
                    // handler or out of importar.
                    QGuiApplication::restoreOverrideCursor();
                    throw;
                }
                QGuiApplication::restoreOverrideCursor();
                if (ultimo.id)
                    ++importados;
            } catch (const EInvalido& e) {
                TMsgErro::MsgErro(QStringLiteral("%s"),
                                  {CasoImportarAnterior::mensagemErroValidacao(e.mensagem(), arquivo)});
            }
        }
        // Example: with two files chosen and one imported, importados is 1, so the general notice
        // kSucessoVarias is shown and the dialog reopens, even with repetir false.
        if (importados == 0)
            continue;
        if (arquivos.size() >= 2) {
            TMsgErro::MsgInformacao(CasoImportarAnterior::kSucessoVarias);
            continue;
        }
        if (!repetir)
            return ultimo.id;
        TMsgErro::ExibirDialogo(ultimo.sucesso.mensagem, ultimo.sucesso.titulo, 0, Botao::Ok, ultimo.sucesso.tipo);
    }
}
