/*
 * Starts the vaxo2003 window program. It checks for a display, moves into ~/VAXO2003 when asked,
 * reads the command line and applies any folder overrides to the settings. It then takes the data
 * folder's lock: a copy that finds the folder in use asks the running copy, through
 * InstanciaUnica, to come to the front and ends. The copy holding the lock builds the facade and
 * the main window, ties start-time measuring and the screenshot mode to the window's paint, and
 * runs the event loop. At the end it clears the facade before releasing the lock.
 */
#include "InicioPrograma.h"

#include "InstanciaUnica.h"

#include "AplicacaoVaxo.h"
#include "FachadaJanelas.h"
#include "ServicoMensagensQt.h"
#include "TFMPrincipal.h"
#include "TfmPendencia.h"
#include "TratamentoFalhas.h"
#include "dialogos/TfmAbrirDeclaracao.h"
#include "dialogos/TfmGravarCopia.h"
#include "dialogos/TfmNovaDeclaracao.h"
#include "dialogos/TfrExcluir.h"
#include "dialogos/TfrGravarDeclaracao.h"
#include "dialogos/TfrOpcaoDeclaracao.h"
#include "fichas/TfmLucrosDependentes.h"
#include "fichas/TfrAvisoIsentosGanhos.h"
#include "model/RendIsentosNaoTributaveis.h"

#include "core/BloqueioPastaDados.h"
#include "core/TIni.h"
#include "core/TMsgErro.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"
#include "services/casos/CasoAbrirDeclaracao.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include <time.h>
#include <unistd.h>

namespace {

// Milliseconds since the process started, from the kernel's own count.
qint64 msDesdeInicioProcesso()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray linha = stat.readAll();
    // The fields after the command name, which ends with the last ')'.
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    // Once the pid and the command name are cut off, index 0 is the state field and index 19 is
    // the start time in clock ticks since boot; a line with fewer fields gives -1.
    if (campos.size() < 20)
        return -1;
    const double inicioTiques = campos[19].toDouble();
    const double tiquesPorSegundo = static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec agora{};
    // CLOCK_BOOTTIME also counts from boot, so both values share one origin.
    clock_gettime(CLOCK_BOOTTIME, &agora);
    const double agoraMs = agora.tv_sec * 1000.0 + agora.tv_nsec / 1e6;
    // Example: start at 250 ticks with 100 ticks per second is 2500 ms; if boot time is now 3200
    // ms, the result is 700.
    return static_cast<qint64>(agoraMs - inicioTiques * 1000.0 / tiquesPorSegundo);
}

OpcoesPrograma lerOpcoes(const QStringList& argumentos)
{
    QCommandLineParser leitor;
    leitor.setApplicationDescription(QStringLiteral("VAXO2003: declaração de ajuste anual, exercício 2003"));
    leitor.addHelpOption();
    const QCommandLineOption usuario(QStringLiteral("usuario"),
                                     QStringLiteral("Guarda configurações e dados em ~/VAXO2003 (Dados/ dentro)."));
    const QCommandLineOption dados(QStringLiteral("dados"), QStringLiteral("Pasta de dados."), QStringLiteral("PASTA"));
    const QCommandLineOption tabelas(QStringLiteral("tabelas"), QStringLiteral("Pasta das tabelas."),
                                     QStringLiteral("PASTA"));
    const QCommandLineOption capturar(QStringLiteral("capturar"),
                                      QStringLiteral("Salva uma imagem PNG da janela e termina."), QStringLiteral("ARQ.png"));
    const QCommandLineOption abrir(QStringLiteral("abrir"), QStringLiteral("Abre a declaração deste CPF."),
                                   QStringLiteral("CPF"));
    const QCommandLineOption ficha(QStringLiteral("ficha"), QStringLiteral("Mostra a ficha deste título."),
                                   QStringLiteral("TITULO"));
    const QCommandLineOption pendencias(QStringLiteral("pendencias"),
                                        QStringLiteral("Verifica as pendências da declaração aberta."));
    const QCommandLineOption dialogo(QStringLiteral("dialogo"),
                                     QStringLiteral("Com --capturar, a imagem é deste diálogo: nova, abrir, excluir, modelo, "
                                                    "gravar, copia, dependentes ou ganhos (estes dois com os rendimentos "
                                                    "isentos da declaração aberta, modelo completo)."),
                                     QStringLiteral("NOME"));
    const QCommandLineOption medir(QStringLiteral("medir-inicio"),
                                   QStringLiteral("Escreve o tempo até a primeira pintura da janela."));
    leitor.addOptions({usuario, dados, tabelas, capturar, abrir, ficha, pendencias, dialogo, medir});
    // On --help or a bad option, QCommandLineParser::process prints a message and ends the
    // process, so nothing after this runs.
    leitor.process(argumentos);
    OpcoesPrograma o;
    // value() is empty for an option that was not given, and every later step treats empty as "not
    // asked".
    o.usuario = leitor.isSet(usuario);
    o.dirDados = leitor.value(dados);
    o.dirTabelas = leitor.value(tabelas);
    o.capturar = leitor.value(capturar);
    o.abrirCpf = leitor.value(abrir);
    o.ficha = leitor.value(ficha);
    o.pendencias = leitor.isSet(pendencias);
    o.dialogo = leitor.value(dialogo);
    o.medirInicio = leitor.isSet(medir);
    return o;
}

void trazerParaFrente(QWidget& janela)
{
    // show() alone does not restore a minimized window, so it is brought back to normal first.
    if (janela.isMinimized())
        janela.showNormal();
    janela.show();
    janela.raise();
    janela.activateWindow();
}

// Opens what the screenshot asks for, waits for the paint, saves the picture
// of the main window (and of the pending-items window beside it) and ends.
void capturar(TFMPrincipal& janela, const OpcoesPrograma& opcoes)
{
    // The notices some fichas show as they open are answered as the user
    // would, so the picture is of the ficha.
    QTimer avisos;
    // Modal notices run their own event loop inside the open or check calls below; this timer
    // still fires there and accepts each one, so those calls return.
    QObject::connect(&avisos, &QTimer::timeout, [] {
        if (auto* aviso = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            aviso->accept();
    });
    avisos.start(100);
    TratamentoFalhas::protegido([&] {
        // --ficha and --pendencias only act together with --abrir.
        if (!opcoes.abrirCpf.isEmpty()) {
            janela.abrirDeclaracao(CasoAbrirDeclaracao::localizar(FachadaJanelas::fachada(), opcoes.abrirCpf));
            if (!opcoes.ficha.isEmpty() && !janela.irParaTitulo(opcoes.ficha))
                std::fprintf(stderr, "vaxo2003: ficha não encontrada: %s\n", qPrintable(opcoes.ficha));
            if (opcoes.pendencias)
                janela.verificarPendencias();
        }
    });
    // The timer is stopped before the chosen dialog is made, so it no longer touches anything.
    avisos.stop();
    // The dialog is shown without its exec(): nothing it does runs, it is only drawn.
    QDialog* dialogo = nullptr;
    // Each dialog gets the window as parent, so the window owns it.
    if (opcoes.dialogo == u"nova")
        dialogo = new TfmNovaDeclaracao(&janela);
    else if (opcoes.dialogo == u"abrir")
        dialogo = new TfmAbrirDeclaracao(&janela);
    else if (opcoes.dialogo == u"excluir")
        dialogo = new TfrExcluir(&janela);
    else if (opcoes.dialogo == u"modelo")
        dialogo = new TfrOpcaoDeclaracao(&janela);
    else if (opcoes.dialogo == u"gravar")
        dialogo = new TfrGravarDeclaracao(&janela);
    else if (opcoes.dialogo == u"copia")
        dialogo = new TfmGravarCopia(&janela);
    else if ((opcoes.dialogo == u"dependentes" || opcoes.dialogo == u"ganhos") && janela.declaracaoAberta()
             && janela.declaracaoAberta()->isCompleta()) {
        // Reached only with a complete declaration open; otherwise "dependentes" and "ganhos" fall
        // through to the unknown-dialog message below, and the main window is captured instead.
        RendIsentosNaoTributaveis& isentos =
            FachadaJanelas::fachada().recuperarRendIsentosNaoTributaveis(*janela.declaracaoAberta());
        if (opcoes.dialogo == u"dependentes")
            dialogo = new TfmLucrosDependentes(TfmLucrosDependentes::Lista::Isentos, isentos.getLucrosDependentes(),
                                               &janela);
        else
            dialogo = new TfrAvisoIsentosGanhos(isentos, {}, &janela);
    } else if (!opcoes.dialogo.isEmpty())
        std::fprintf(stderr, "vaxo2003: diálogo desconhecido: %s\n", qPrintable(opcoes.dialogo));
    // With no dialog made, the picture below is of the main window.
    if (dialogo)
        dialogo->show();
    // The delay gives the window or dialog time to paint. The file name is captured by value. With
    // the window as context, the timer is dropped if the window is gone.
    QTimer::singleShot(400, &janela, [&janela, dialogo, arquivo = opcoes.capturar] {
        QPixmap imagem = dialogo ? dialogo->grab() : janela.grab();
        // The pending-items window is put to the right of the first picture, with an 8-pixel dark
        // gray gap.
        if (TfmPendencia* pendencias = TfmPendencia::existente(); pendencias && pendencias->isVisible()) {
            const QPixmap outra = pendencias->grab();
            // Example: a 1024×700 picture and a 400×500 one give 1432×700, and the shorter one
            // leaves gray below it.
            QPixmap juntas(imagem.width() + outra.width() + 8, qMax(imagem.height(), outra.height()));
            juntas.fill(Qt::darkGray);
            QPainter pintor(&juntas);
            pintor.drawPixmap(0, 0, imagem);
            pintor.drawPixmap(imagem.width() + 8, 0, outra);
            pintor.end();
            imagem = juntas;
        }
        const bool salvo = imagem.save(arquivo, "PNG");
        if (!salvo)
            std::fprintf(stderr, "vaxo2003: não foi possível gravar %s\n", qPrintable(arquivo));
        // This exit code ends exec() in executar, which returns it unless a failure was recorded.
        QCoreApplication::exit(salvo ? 0 : 1);
    });
}

} // namespace

bool InicioPrograma::haTela(QString& mensagem)
{
    // QT_QPA_PLATFORM set to any value counts as a display, so the offscreen platform works with
    // no X or Wayland.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    mensagem = QStringLiteral("vaxo2003: não há tela gráfica disponível (nem DISPLAY nem WAYLAND_DISPLAY); "
                              "o programa de linha de comando vaxo funciona sem ela.");
    return false;
}

bool InicioPrograma::prepararPastaUsuario(QString& erro)
{
    const QString pasta = QDir::homePath() + QStringLiteral("/VAXO2003");
    // A failure to create the folders or to enter the folder gives the same message.
    if (!QDir().mkpath(pasta + QStringLiteral("/Dados")) || !QDir::setCurrent(pasta)) {
        erro = QStringLiteral("vaxo2003: não foi possível criar a pasta %1").arg(pasta);
        return false;
    }
    return true;
}

int InicioPrograma::executar(int argc, char** argv)
{
    QString mensagem;
    if (!haTela(mensagem)) {
        std::fprintf(stderr, "%s\n", mensagem.toUtf8().constData());
        return 1;
    }
    // Done on the raw arguments, before the application exists, so the settings read below come
    // from ~/VAXO2003. Only an argument exactly equal to "--usuario" counts.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--usuario") == 0 && !prepararPastaUsuario(mensagem)) {
            std::fprintf(stderr, "%s\n", mensagem.toUtf8().constData());
            return 1;
        }
    }

    AplicacaoVaxo aplicacao(argc, argv);
    const OpcoesPrograma opcoes = lerOpcoes(aplicacao.arguments());
    // The settings are read once, here, from the working directory.
    const std::shared_ptr<TIni> ini = TIni::obter();
    // The options replace the settings' folders for this run only.
    if (!opcoes.dirDados.isEmpty())
        ini->substituirDirDados(opcoes.dirDados);
    if (!opcoes.dirTabelas.isEmpty())
        ini->substituirDirTabBases(opcoes.dirTabelas);
    // The data folder is created before the lock and the instance name are made from its path.
    QDir().mkpath(ini->getDirDados());

    auto mensagens = std::make_shared<ServicoMensagensQt>();
    // From here on, error messages go through the Qt message service.
    TMsgErro::definirServico(mensagens);

    // One running copy per data folder: a later one brings the first to the
    // front and ends.
    BloqueioPastaDados bloqueio(ini->getDirDados());
    InstanciaUnica instancia(ini->getDirDados());
    // Any other outcome of the lock lets this copy go on as the running one.
    if (bloqueio.tentar() == BloqueioPastaDados::Situacao::kEmUso) {
        // true means the running copy got the "mostrar" request, so this copy ends with success.
        if (instancia.sinalizarOutra())
            return 0;
        // A copy of the command line writes the folder: tell and end.
        TMsgErro::MsgErro(QStringLiteral("%s"), {bloqueio.mensagemEmUso()});
        return 1;
    }
    // Listening comes only after the lock is held. If it fails, later copies wait out their tries
    // and report the folder as in use.
    instancia.escutar();

    // Stays 1 for any early return below.
    int resultado = 1;
    {
        // The window lives in this block so it is destroyed before the facade is cleared below.
        std::unique_ptr<TFMPrincipal> janela;
        TratamentoFalhas::protegido([&] {
            FachadaJanelas::definir(FabricaVAXO::criarFachada(ini->getDirDados(), ini->getDirTabBases()));
            janela = std::make_unique<TFMPrincipal>();
        });
        // A failure in building the facade or the window ends with 1 after the facade is cleared.
        if (!janela || TratamentoFalhas::terminou()) {
            FachadaJanelas::definir(nullptr);
            return 1;
        }
        // The connection ends with the window. opcoes lives until executar returns, so the
        // reference stays valid.
        QObject::connect(&instancia, &InstanciaUnica::pedidoMostrar, janela.get(), [j = janela.get(), &opcoes] {
            trazerParaFrente(*j);
            if (opcoes.medirInicio) {
                // Lets a timing script see that a second start reached this copy.
                std::printf("trazida\n");
                std::fflush(stdout);
            }
        });
        // In capture mode the screen rule is skipped, so the picture keeps the fixed 1024×700 size
        // set below.
        if (QScreen* tela = QGuiApplication::primaryScreen(); tela && opcoes.capturar.isEmpty())
            janela->aplicarRegraTela(tela->size(), tela->logicalDotsPerInch());
        if (opcoes.medirInicio) {
            QObject::connect(janela.get(), &TFMPrincipal::pintada, janela.get(), [] {
                std::printf("pintada %lld\n", static_cast<long long>(msDesdeInicioProcesso()));
                std::fflush(stdout);
            });
        }
        if (!opcoes.capturar.isEmpty()) {
            janela->resize(1024, 700);
            // Queued, so capturar runs after the paint handler has returned, not inside it.
            QObject::connect(janela.get(), &TFMPrincipal::pintada, janela.get(),
                             [j = janela.get(), &opcoes] { capturar(*j, opcoes); }, Qt::QueuedConnection);
        }
        janela->show();
        resultado = aplicacao.exec();
        // A failure recorded during the loop turns even a clean exit into 1.
        if (TratamentoFalhas::terminou())
            resultado = 1;
    }
    // The store writes what it still holds before the folder is let go.
    FachadaJanelas::definir(nullptr);
    // Released only after the facade is cleared, so no other copy takes the folder while data is
    // still being written.
    bloqueio.liberar();
    return resultado;
}
