// How the time of opening a declaration, retrieving a list ficha, saving it
// and checking the pending items grows with the number of items.

#include "DeclaracaoGrande.h"

#include "model/ColecaoPagamentos.h"
#include "services/FabricaVAXO.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

namespace {

// One data folder per size, built once: a declaration with as many assets as
// payments.
struct Cenario {
    QTemporaryDir dir;
    std::shared_ptr<IFachadaVAXO> fachada;
    IdDeclaracao id;
};

Cenario& cenario(int itens)
{
    static std::map<int, std::unique_ptr<Cenario>> cenarios;
    auto& c = cenarios[itens];
    if (!c) {
        c = std::make_unique<Cenario>();
        c->fachada = FabricaVAXO::criarFachada(c->dir.path(), QStringLiteral(VAXO_TABELAS));
        c->id.setIdDeclaracao(QStringLiteral("11144477735"));
        c->id.setCPF(c->id.getIdDeclaracao());
        c->id.setNome(QStringLiteral("ANA SOUZA"));
        c->id.setCompleta(true);
        c->fachada->recuperarDeclaracao(c->id);
        c->fachada->salvarDeclaracao(c->id);
        preencherBens(*c->fachada, c->id, itens, 1);
        for (int i = 0; i < itens; ++i) {
            auto pagamento = std::make_unique<Pagamento>(c->id.getCPF());
            pagamento->setCodigo(QStringLiteral("%1").arg(1 + i % 10, 2, 10, QChar(u'0')));
            pagamento->setNome(QStringLiteral("Clínica São José"));
            pagamento->setNIBeneficiario(QStringLiteral("11222333000181"));
            pagamento->setValorPago(100 + i);
            c->fachada->incluirPagamento(c->id, std::move(pagamento));
        }
        c->fachada->salvarPagamentos(c->id);
    }
    return *c;
}

void abrir(benchmark::State& estado)
{
    Cenario& c = cenario(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        c.fachada->fecharDeclaracao();
        benchmark::DoNotOptimize(&c.fachada->recuperarDeclaracao(c.id));
    }
    estado.SetComplexityN(estado.range(0));
}

void recuperarBens(benchmark::State& estado)
{
    Cenario& c = cenario(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        estado.PauseTiming();
        c.fachada->fecharDeclaracao();
        estado.ResumeTiming();
        benchmark::DoNotOptimize(c.fachada->recuperarBens(c.id, 0)->quantidade());
    }
    estado.SetComplexityN(estado.range(0));
}

void salvarBens(benchmark::State& estado)
{
    Cenario& c = cenario(static_cast<int>(estado.range(0)));
    c.fachada->recuperarBens(c.id, 0);
    for (auto _ : estado) {
        c.fachada->atualizarBens(c.id);
        c.fachada->salvarBens(c.id);
    }
    estado.SetComplexityN(estado.range(0));
}

void verificarPendencias(benchmark::State& estado)
{
    Cenario& c = cenario(static_cast<int>(estado.range(0)));
    c.fachada->verificarPendencias(c.id);
    for (auto _ : estado)
        benchmark::DoNotOptimize(c.fachada->verificarPendencias(c.id).size());
    estado.SetComplexityN(estado.range(0));
}

} // namespace

BENCHMARK(abrir)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(recuperarBens)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(salvarBens)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(verificarPendencias)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
