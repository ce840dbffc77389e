// The list fichas with many items: choosing one (its frame filled with the
// collection and the table of every item) and saving a changed item by
// moving to the next one, each on a declaration of that many items per list.
// Run by hand with the window benchmarks (scripts/bench-janela).
#include "GeradorDeclaracaoGrande.h"

#include "FachadaJanelas.h"
#include "TFMPrincipal.h"
#include "campos/CampoValor.h"
#include "fichas/TFrameLista.h"

#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kTabelas = QStringLiteral(VAXO_TABELAS);
const QString kBens = QStringLiteral("Bens e Direitos");
const QString kOutra = QStringLiteral("Identificação do Contribuinte");

// A full declaration of that many items per list, made once per size, and
// the main window with it open.
struct Cenario {
    explicit Cenario(int itens)
    {
        pasta = raiz().filePath(QStringLiteral("Listas%1/").arg(itens));
        const QString cpf = GeradorDeclaracaoGrande::cpfValido(0);
        if (!QDir(pasta + cpf).exists()) {
            QDir().mkpath(pasta);
            auto fachada = FabricaVAXO::criarFachada(pasta, kTabelas);
            GeradorDeclaracaoGrande::gerar(*fachada, cpf, true, itens);
        }
        FachadaJanelas::definir(FabricaVAXO::criarFachada(pasta, kTabelas));
        id = FachadaJanelas::fachada().obterIdDeclaracao(cpf);
        janela = std::make_unique<TFMPrincipal>();
        janela->resize(1024, 700);
        janela->show();
        janela->abrirDeclaracao(id);
        QCoreApplication::processEvents();
    }
    ~Cenario()
    {
        janela->fecharDeclaracao();
        janela.reset();
        FachadaJanelas::definir(nullptr);
    }

    static QTemporaryDir& raiz()
    {
        static QTemporaryDir pasta;
        return pasta;
    }

    QString pasta;
    IdDeclaracaoPtr id;
    std::unique_ptr<TFMPrincipal> janela;
};

// From choosing the assets ficha in the tree to its frame painted.
void trocar(benchmark::State& estado)
{
    Cenario c(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        c.janela->irParaTitulo(kOutra);
        QCoreApplication::processEvents();
        QElapsedTimer relogio;
        relogio.start();
        c.janela->irParaTitulo(kBens);
        c.janela->repaint();
        QCoreApplication::processEvents();
        estado.SetIterationTime(static_cast<double>(relogio.nsecsElapsed()) / 1e9);
        auto* frame = qobject_cast<TFrameLista*>(c.janela->frameAtual());
        if (!frame || frame->quantidade() != estado.range(0)) {
            estado.SkipWithError("a ficha de bens não apareceu com seus itens");
            return;
        }
    }
}

// An amount of the current asset typed, then the next asset asked for: the
// changed asset is written through the facade before the next is shown.
void salvarItem(benchmark::State& estado)
{
    Cenario c(static_cast<int>(estado.range(0)));
    c.janela->irParaTitulo(kBens);
    auto* frame = qobject_cast<TFrameLista*>(c.janela->frameAtual());
    auto* valor = frame ? frame->findChild<CampoValor*>(QStringLiteral("editValorAtual")) : nullptr;
    if (!valor) {
        estado.SkipWithError("a ficha de bens não apareceu");
        return;
    }
    double quantia = 1000;
    for (auto _ : estado) {
        if (frame->indiceAtual() + 1 >= frame->quantidade())
            frame->primeiroItem();
        quantia += 1;
        emit valor->valorAlterado(quantia);
        QElapsedTimer relogio;
        relogio.start();
        frame->proximoItem();
        c.janela->repaint();
        QCoreApplication::processEvents();
        estado.SetIterationTime(static_cast<double>(relogio.nsecsElapsed()) / 1e9);
        if (frame->isItemAlterado()) {
            estado.SkipWithError("o bem alterado não foi gravado");
            return;
        }
    }
}

} // namespace

BENCHMARK(trocar)
    ->Name("janela/ficha_lista_trocar")
    ->Arg(1000)
    ->Arg(10000)
    ->ArgNames({"itens"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(salvarItem)
    ->Name("janela/ficha_lista_salvar")
    ->Arg(1000)
    ->Arg(10000)
    ->ArgNames({"itens"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
