// What a user of the windows waits for: the program started to its main
// window painted, and a large declaration opened to its first ficha shown.
// Run by hand (scripts/bench-janela); never by the tests.
#include "GeradorDeclaracaoGrande.h"

#include "AplicacaoVaxo.h"
#include "BarraResultado.h"
#include "FachadaJanelas.h"
#include "TFMPrincipal.h"
#include "TFrameGenerico.h"

#include "core/TMsgErro.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kTabelas = QStringLiteral(VAXO_TABELAS);

QString& pastaDados()
{
    static QString pasta;
    return pasta;
}

// The data folder every case works on: a register with a full and a
// simplified declaration of that many items per list, made once.
IdDeclaracaoPtr preparar(int itens, bool completa)
{
    static QTemporaryDir raiz;
    pastaDados() = raiz.filePath(QStringLiteral("Dados%1/").arg(itens));
    const QString cpf = GeradorDeclaracaoGrande::cpfValido(completa ? 0 : 1);
    if (!QDir(pastaDados() + cpf).exists()) {
        QDir().mkpath(pastaDados());
        auto fachada = FabricaVAXO::criarFachada(pastaDados(), kTabelas);
        GeradorDeclaracaoGrande::gerar(*fachada, cpf, completa, itens);
    }
    auto fachada = FabricaVAXO::criarFachada(pastaDados(), kTabelas);
    return fachada->obterIdDeclaracao(cpf);
}

// From the process's start to the first paint of its main window, as the
// program itself counts it (--medir-inicio), over a register of two
// declarations.
void inicio(benchmark::State& estado)
{
    preparar(10, true);
    preparar(10, false);
    for (auto _ : estado) {
        QProcess processo;
        processo.setWorkingDirectory(QDir::tempPath());
        processo.start(QStringLiteral(VAXO2003_BINARIO),
                       {QStringLiteral("--dados"), pastaDados(), QStringLiteral("--tabelas"), kTabelas,
                        QStringLiteral("--medir-inicio")});
        QByteArray saida;
        while (!saida.contains('\n') && processo.waitForReadyRead(30000))
            saida += processo.readAllStandardOutput();
        processo.kill();
        processo.waitForFinished();
        const QList<QByteArray> partes = saida.trimmed().split(' ');
        if (partes.size() != 2 || partes[0] != "pintada") {
            estado.SkipWithError("o programa não chegou à janela");
            return;
        }
        estado.SetIterationTime(partes[1].toDouble() / 1000.0);
    }
}

// Opening a declaration from the window to its first ficha painted.
void abrir(benchmark::State& estado)
{
    const bool completa = estado.range(1) != 0;
    const IdDeclaracaoPtr id = preparar(static_cast<int>(estado.range(0)), completa);
    FachadaJanelas::definir(FabricaVAXO::criarFachada(pastaDados(), kTabelas));
    {
        TFMPrincipal janela;
        janela.resize(1024, 700);
        janela.show();
        QCoreApplication::processEvents();
        for (auto _ : estado) {
            QElapsedTimer relogio;
            relogio.start();
            janela.abrirDeclaracao(id);
            janela.repaint();
            QCoreApplication::processEvents();
            estado.SetIterationTime(static_cast<double>(relogio.nsecsElapsed()) / 1e9);
            if (!janela.frameAtual() || !janela.frameAtual()->isVisible())
                estado.SkipWithError("a primeira ficha não apareceu");
            janela.fecharDeclaracao();
            QCoreApplication::processEvents();
        }
    }
    FachadaJanelas::definir(nullptr);
}

// Refreshing the bar of both models' result, as after every saved ficha, with
// the declaration open in the window.
void resultado(benchmark::State& estado)
{
    const bool completa = estado.range(1) != 0;
    const IdDeclaracaoPtr id = preparar(static_cast<int>(estado.range(0)), completa);
    FachadaJanelas::definir(FabricaVAXO::criarFachada(pastaDados(), kTabelas));
    {
        TFMPrincipal janela;
        janela.resize(1024, 700);
        janela.show();
        janela.abrirDeclaracao(id);
        QCoreApplication::processEvents();
        for (auto _ : estado) {
            QElapsedTimer relogio;
            relogio.start();
            janela.atualizarResultado();
            estado.SetIterationTime(static_cast<double>(relogio.nsecsElapsed()) / 1e9);
        }
        if (janela.barraResultado()->completa().saldo() == 0 && janela.barraResultado()->simplificada().saldo() == 0)
            estado.SkipWithError("a barra não mostrou resultado");
        janela.fecharDeclaracao();
    }
    FachadaJanelas::definir(nullptr);
}

} // namespace

BENCHMARK(inicio)->Name("janela/inicio")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(abrir)
    ->Name("janela/abrir")
    ->ArgsProduct({{10, 1000, 10000}, {1, 0}})
    ->ArgNames({"itens", "completa"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(resultado)
    ->Name("janela/resultado")
    ->ArgsProduct({{1000, 10000}, {1, 0}})
    ->ArgNames({"itens", "completa"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    AplicacaoVaxo aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
