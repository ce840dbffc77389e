/*
 * Runs the main window's file commands by driving use cases. Each command first asks the window to
 * close the open declaration. It then loops over the use case's questions, calling proximaPergunta
 * until none is left and recording each answer in Respostas, before calling the work itself.
 * executar wraps each piece of work so that aborts, refusals and store failures end as a false
 * return after being shown or handled. Imports pair a start screen with a file selection screen
 * whose per-file callback confirms replacement and reopens the declaration on the ficha the user
 * was on.
 */
#include "ComandosArquivo.h"

#include "FachadaJanelas.h"
#include "IDialogosArquivo.h"
#include "TFMPrincipal.h"
#include "TfmPendencia.h"
#include "TratamentoFalhas.h"
#include "dialogos/TFMImportacaoTelaInicialGenerica.h"
#include "dialogos/TFMImportacaoTelaSelecaoGenerica.h"
#include "dialogos/TfmGravarCopia.h"
#include "dialogos/TfrGravarDeclaracao.h"

#include "core/Excecao.h"
#include "core/TIni.h"
#include "core/TMsgErro.h"
#include "services/IFachadaVAXO.h"
#include "services/casos/CasoImportarDemonstrativo.h"
#include "services/casos/CasoRestaurarCopia.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTreeWidgetItem>

// Builds one pattern per file kind, each made of the eleven marks, the fixed middle and one of
// four endings, joined by spaces inside the caption's parentheses.
QString ComandosArquivo::filtroRestaurar()
{
    // Eleven marks, one per digit of the CPF.
    const QString cpf = QString(11, u'?');
    QStringList nomes;
    for (const char* fim : {"-ORIGI.DBK", "-RETIF.DBK", "-ORIGI.DEC", "-RETIF.DEC"})
        nomes.append(cpf + QStringLiteral("-VAXO-2003-2002") + QLatin1String(fim));
    return QStringLiteral("Arquivos VAXO-2003-2002 (%1)").arg(nomes.join(u' '));
}

bool ComandosArquivo::perguntar(const Pergunta& pergunta)
{
    // The buttons and the dialog type come from the question itself; only Sim or Ok count as
    // agreement, and any other button reads as false.
    const Botao botao = TMsgErro::ExibirDialogo(pergunta.mensagem, pergunta.titulo, 0, pergunta.botoes, pergunta.tipo);
    return botao == Botao::Sim || botao == Botao::Ok;
}

void ComandosArquivo::mostrar(const Notificacao& notificacao)
{
    TMsgErro::ExibirDialogo(notificacao.mensagem, notificacao.titulo, 0, Botao::Ok, notificacao.tipo);
}

// An EAbortar ends the work with no message at all but still yields false.
bool ComandosArquivo::executar(const std::function<void()>& trabalho)
{
    try {
        trabalho();
        return true;
    } catch (const EAbortar&) {
    } catch (const ERepositorioXMLError&) {
        // The store's failures close the declaration, as in every command.
        TratamentoFalhas::tratar(std::current_exception());
    } catch (const EInOutBasesError&) {
        TratamentoFalhas::tratar(std::current_exception());
    } catch (const Excecao& e) {
        // A refusal of the use case (a damaged file, a folder that cannot
        // be written) is told with its own message.
        TMsgErro::ExibirDialogo(e.mensagem(), QString(), 0, Botao::Ok, TipoDialogo::Erro);
    } catch (...) {
        // Any exception not of the listed types goes to the program's general handling as the
        // current exception.
        TratamentoFalhas::tratar(std::current_exception());
    }
    return false;
}

void ComandosArquivo::gravarEntrega(TFMPrincipal& janela)
{
    // When fecharPrimeiro returns false, the command does nothing.
    if (!janela.fecharPrimeiro(QStringLiteral("gravar uma declaração")))
        return;
    IdDeclaracaoPtr pendencias;
    {
        // The dialog is scoped so it is destroyed before the window is re-enabled and the pending
        // list is shown; pendenciasDe is read while it still exists.
        TfrGravarDeclaracao dialogo(&janela);
        dialogo.exec();
        pendencias = dialogo.pendenciasDe();
    }
    janela.habilitarPorCadastro();
    // The list of pending items stays beside the main window while the user
    // corrects; a double click opens the declaration at the field.
    if (pendencias)
        TfmPendencia::instancia(&janela).mostrar(pendencias, &janela);
}

void ComandosArquivo::gravarCopia(TFMPrincipal& janela)
{
    if (!janela.fecharPrimeiro(QStringLiteral("fazer a cópia de segurança")))
        return;
    // Only an explicit Ok on the warning goes on to the copy dialog.
    if (TMsgErro::ExibirDialogo(kAvisoCopia, QString(), 0, Botao::Ok | Botao::Cancelar, TipoDialogo::Aviso) != Botao::Ok)
        return;
    TfmGravarCopia dialogo(&janela);
    dialogo.exec();
}

void ComandosArquivo::restaurarCopia(TFMPrincipal& janela)
{
    if (!janela.fecharPrimeiro(QStringLiteral("restaurar a cópia de segurança")))
        return;
    // habilitarPorCadastro runs on every way out of the restore, including early returns and
    // exceptions.
    const auto cadastro = qScopeGuard([&janela] { janela.habilitarPorCadastro(); });
    CasoRestaurarCopia caso(FachadaJanelas::fachada(), TIni::obter()->getDirTabBases());
    // The first dialog opens in the program's folder; later rounds reopen in the folder of the
    // previous selection.
    QString pasta = TIni::obter()->getDirAplicacao();
    // The file dialog comes back after each batch until it returns with no files chosen.
    for (;;) {
        const QStringList arquivos =
            IDialogosArquivo::servico().abrirArquivos(kTituloRestaurar, pasta, filtroRestaurar(), QStringLiteral("&Restaurar"));
        if (arquivos.isEmpty())
            return;
        pasta = QFileInfo(arquivos.first()).absolutePath();
        for (const QString& arquivo : arquivos) {
            // A failure ends the restore; the files restored before it stay.
            const bool continua = executar([&] {
                // Each file starts with empty answers, so a reply given for one file is never
                // reused for the next.
                Respostas respostas;
                while (const auto pergunta = caso.proximaPergunta(arquivo, respostas))
                    respostas.responder(pergunta->chave, perguntar(*pergunta));
                // Declining to replace the existing declaration skips this file quietly; the
                // lambda returns normally, so executar gives true and the loop moves on to the
                // next file.
                if (respostas.respondida(ChavePergunta::kSubstituirDeclaracao)
                    && !respostas.sim(ChavePergunta::kSubstituirDeclaracao, false))
                    return;
                CasoRestaurarCopia::Resultado resultado;
                {
                    // The guard restores the cursor even if restaurar throws, before executar's
                    // handlers show any dialog.
                    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
                    const auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
                    resultado = caso.restaurar(arquivo, respostas);
                }
                // The success notice is shown for each file separately, with the cursor already
                // back to normal.
                mostrar(resultado.sucesso);
            });
            if (!continua)
                return;
        }
    }
}

namespace {

using Importacao = ComandosArquivo::Importacao;

// Each sibling program's two screens: its start screen, then the place,
// folder and file of its export.
struct TelasImportacao {
    TFMImportacaoTelaInicialGenerica::Textos inicio;
    TFMImportacaoTelaSelecaoGenerica::Textos selecao;
};

// The capital-gains and foreign-currency screens differ only in the
// demonstrative's names.
TelasImportacao telasDemonstrativo(const QString& titulo, const QString& cabecalho, const QString& explicacao,
                                   const QString& plural, const QString& singular, const QString& secaoAjuda)
{
    // The selection screen's texts splice the plural name in twice and the singular once; both
    // screens share the help section.
    return {{titulo, cabecalho, explicacao,
             QStringLiteral("Retorna ao preenchimento da declaração sem importar dados"), secaoAjuda},
            {QStringLiteral("Importação do Demonstrativo de ") + plural,
             QStringLiteral("Selecione a unidade e a pasta em que está o arquivo gerado pela opção \"Exportar para o "
                            "VAXO2003\" do Menu Ferramentas no programa \"")
                 + plural + QStringLiteral(" 2002.\""),
             QStringLiteral("Esta unidade/pasta não contém arquivos exportados. A importação do ") + singular
                 + QStringLiteral(" deve ser feita para esta declaração por meio de arquivo gerado pela opção "
                                  "\"Exportar para o VAXO2003\" do menu Ferramentas no programa ")
                 + plural + QStringLiteral(" 2002."),
             secaoAjuda}};
}

// Maps each import kind to the texts of its two screens; the rural case breaks out of the switch
// and is built after it.
TelasImportacao telas(Importacao tipo)
{
    // Both capital-gains variants share this title, the foreign-currency one with a suffix.
    const QString titulo = QStringLiteral("Importação de dados de Ganhos de Capital");
    switch (tipo) {
    case Importacao::kGanhosCapital:
        return telasDemonstrativo(
            titulo, QStringLiteral("IMPORTAÇÃO DO PROGRAMA MOVO 2002"),
            QStringLiteral("Os dados do Demonstrativo de ganhos de capital devem ser preenchidos por meio do programa "
                           "MOVO 2002 e, em seguida, feita a importação para esta declaração.\rNo caso de ganho de "
                           "capital decorrente da alienação de bens ou direitos e da liquidação ou resgate de "
                           "aplicações financeiras, adquiridos em moeda estrangeira, e alienação de moeda estrangeira "
                           "em espécie, use a opção Ganhos de Capital - Moeda Estrangeira."),
            QStringLiteral("Ganhos de Capital"), QStringLiteral("Ganho de Capital"),
            QStringLiteral("importacaoMovo"));
    case Importacao::kMoedaEstrangeira:
        return telasDemonstrativo(
            titulo + QStringLiteral(" - Moeda Estrangeira"), QStringLiteral("IMPORTAÇÃO DO PROGRAMA MOKA 2002"),
            QStringLiteral("Os dados do Demonstrativo de ganhos de capital moeda estrangeira devem ser preenchidos "
                           "por meio do programa MOKA 2002 e, em seguida, feita a importação para esta declaração."),
            QStringLiteral("Ganhos de Capital Moeda Estrangeira"), QStringLiteral("Ganho de Capital Moeda Estrangeira"),
            QStringLiteral("importacaoMoka"));
    case Importacao::kCarneLince: {
        const QString secao = QStringLiteral("importacaoCarneLince");
        return {{QStringLiteral("Importação de dados do Carnê-lince"),
                 QStringLiteral("IMPORTAÇÃO DE DADOS DO PROGRAMA CARNÊ-LINCE 2002"),
                 QStringLiteral("Os dados desta ficha podem ser importados do programa Carnê-lince de 2002 ou "
                                "preenchidos pelo declarante."),
                 QStringLiteral("Retorna para o preenchimento da declaração, sem importar dados do Carnê-lince."),
                 secao},
                {QStringLiteral("Importação do Carnê-lince"),
                 QStringLiteral("Selecione unidade e pasta onde está o arquivo gerado pela opção \"Exportar para o "
                                "VAXO2003\" do programa Carnê-lince 2002."),
                 QStringLiteral("Esta unidade/pasta não contém arquivos exportados. A importação do Carnê-lince "
                                "deve ser feita para esta declaração por meio de arquivo gerado pela opção "
                                "\"Exportar para o VAXO2003\" do programa Carnê-lince 2002."),
                 secao}};
    }
    case Importacao::kAtividadeRural:
        break;
    }
    // Where the rural bookkeeping program's export comes from and what the
    // ficha takes from it.
    const QString secao = QStringLiteral("importacaoTalha");
    return {{QStringLiteral("Importação de dados de Atividade Rural"),
             QStringLiteral("Importação de dados do Programa TALHA 2002"),
             QStringLiteral("Os dados desta ficha podem ser importados do programa TALHA de 2002 ou preenchidos pelo "
                            "declarante. A importação só pode ser realizada para imóvel rural no Brasil."),
             QStringLiteral("Retorna para o preenchimento da declaração, sem importar dados do programa TALHA 2002."),
             secao},
            {QStringLiteral("Importação de Atividade Rural"),
             QStringLiteral("Selecione unidade e pasta onde está o arquivo gerado pela opção \"Exportar para o "
                            "VAXO2003\" do programa TALHA 2002."),
             QStringLiteral("Esta unidade/pasta não contém arquivos exportados. A importação da Atividade Rural deve "
                            "ser feita para esta declaração por meio de arquivo gerado pela opção \"Exportar para o "
                            "VAXO2003\" do programa TALHA 2002."),
             secao}};
}

// Asks the use case's questions: whether the user let what is there be
// replaced; nothing when a failure was shown.
std::optional<bool> confirmarSubstituicao(CasoImportarDemonstrativo& caso, const IdDeclaracao& id,
                                          Respostas& respostas)
{
    // recusada remembers a No among any of the questions, so one refusal makes the result false
    // even when later answers were Yes.
    bool recusada = false;
    const bool perguntado = ComandosArquivo::executar([&] {
        while (const auto pergunta = caso.proximaPergunta(id, respostas)) {
            const bool sim = ComandosArquivo::perguntar(*pergunta);
            respostas.responder(pergunta->chave, sim);
            recusada = recusada || !sim;
        }
    });
    // A failure while asking, already shown by executar, gives nullopt, which callers tell apart
    // from a refusal.
    if (!perguntado)
        return std::nullopt;
    return !recusada;
}

// Imports one file into the declaration open in the window; the notice of
// success, or nothing when the file was refused (its message shown).
std::optional<Notificacao> importarArquivo(TFMPrincipal& janela, CasoImportarDemonstrativo& caso,
                                           const QString& arquivo, const Respostas& respostas)
{
    // The open declaration's id is held before closing it, so the import can target it and it can
    // be reopened afterwards.
    const IdDeclaracaoPtr aberta = janela.declaracaoAberta();
    if (!aberta)
        return std::nullopt;
    // The import works on the stored declaration: what the frames changed is
    // saved first, and the declaration opened again on the same ficha after.
    const QString ficha = janela.noAtual() ? janela.noAtual()->text(0) : QString();
    janela.fecharDeclaracao();
    // If the declaration is still open after closing, the import is abandoned without a notice.
    if (janela.declaracaoAberta())
        return std::nullopt;
    CasoImportarDemonstrativo::Resultado resultado;
    const bool importado = ComandosArquivo::executar([&] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        resultado = caso.importar(*aberta, arquivo, respostas);
    });
    // The declaration is reopened whether or not the import succeeded; its id is looked up again
    // by CPF, and the id held before closing is used when the lookup finds nothing.
    const IdDeclaracaoPtr id = FachadaJanelas::fachada().obterIdDeclaracao(aberta->getCPF());
    janela.abrirDeclaracao(id ? id : aberta);
    if (!ficha.isEmpty())
        janela.irParaTitulo(ficha);
    // Success needs both the absence of an exception and the use case's own importado flag;
    // otherwise nothing is returned, though the declaration was still reopened.
    if (importado && resultado.importado)
        return resultado.sucesso;
    return std::nullopt;
}

} // namespace

void ComandosArquivo::importar(TFMPrincipal& janela, Importacao tipo)
{
    const IdDeclaracaoPtr aberta = janela.declaracaoAberta();
    if (!aberta)
        return;
    using Tipo = CasoImportarDemonstrativo::Tipo;
    // Maps the window's import kind onto the use case's kind; kGanhosCapital is the starting value
    // and needs no assignment.
    Tipo tipoCaso = Tipo::kGanhosCapital;
    switch (tipo) {
    case Importacao::kGanhosCapital: break;
    case Importacao::kMoedaEstrangeira: tipoCaso = Tipo::kMoedaEstrangeira; break;
    case Importacao::kCarneLince: tipoCaso = Tipo::kCarneLince; break;
    case Importacao::kAtividadeRural: tipoCaso = Tipo::kAtividadeRural; break;
    }
    CasoImportarDemonstrativo caso(FachadaJanelas::fachada(), tipoCaso);
    // A filled demonstrative is asked about as each file's turn comes; a
    // filled monthly ficha before the place is chosen.
    const bool porArquivo = tipo == Importacao::kGanhosCapital || tipo == Importacao::kMoedaEstrangeira;
    const TelasImportacao textos = telas(tipo);
    TFMImportacaoTelaInicialGenerica inicio(
        textos.inicio,
        [&] {
            Respostas respostas;
            // For the monthly fichas, the replacement question comes once, before the selection
            // screen; a failure or any No ends the import there.
            if (!porArquivo && !confirmarSubstituicao(caso, *aberta, respostas).value_or(false))
                return;
            const auto importador = [&](const QString& arquivo) {
                TFMImportacaoTelaSelecaoGenerica::Desfecho desfecho;
                // Each file gets its own copy of the shared answers, so questions asked for one
                // file are not carried over to the next.
                Respostas doArquivo = respostas;
                if (porArquivo) {
                    const IdDeclaracaoPtr id = janela.declaracaoAberta();
                    // The question is put against the declaration open now, which an earlier
                    // file's import may have reopened; seguir is true for a Yes or a No and false
                    // only when asking failed.
                    const std::optional<bool> substituir =
                        id ? confirmarSubstituicao(caso, *id, doArquivo) : std::nullopt;
                    // No skips this file; the next one still has its turn.
                    desfecho.seguir = substituir.has_value();
                    if (!substituir.value_or(false))
                        return desfecho;
                }
                desfecho.sucesso = importarArquivo(janela, caso, arquivo, doArquivo);
                // After an import, seguir is false when no success notice came back.
                desfecho.seguir = desfecho.sucesso.has_value();
                return desfecho;
            };
            // The screen gets the file name nomeArquivo gives for the open declaration's CPF,
            // together with importador for the files it handles.
            TFMImportacaoTelaSelecaoGenerica selecao(textos.selecao, caso.nomeArquivo(aberta->getCPF()), importador,
                                                     &janela);
            selecao.exec();
        },
        &janela);
    // The selection screen, and with it every import, runs only from within the start screen's
    // callback.
    inicio.exec();
}
