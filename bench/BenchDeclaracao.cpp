// What a user waits for, on declarations of 10 to 10,000 items per list of
// both models, beside the limits no program can beat on the same bytes.
// scripts/bench runs every case in a process of its own, so the peak
// resident memory each one reports is its own, and then prints the table.
//
//   vaxo_bench --pasta DIR --preparar          builds the data of every size
//   vaxo_bench --pasta DIR [benchmark flags]   runs the benchmarks
//   vaxo_bench --tabela DIR/resultados         prints RESULTS.md from the runs

#include "CenarioBench.h"
#include "GeradorDeclaracaoGrande.h"
#include "MedidasProcesso.h"
#include "TabelaResultados.h"

#include "core/Excecao.h"
#include "core/GravacaoSegura.h"
#include "delivery/GeradorTXT.h"
#include "delivery/ImportadorTXT.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "model/CadastroAtividadeRural.h"
#include "model/CadastroGanhosCapital.h"
#include "model/CadastroVariacaoCambial.h"
#include "model/ColecaoBens.h"
#include "printing/ImpressaoDeclaracao.h"
#include "printing/SaidaPDF.h"
#include "services/CalculosResumoCompleta.h"
#include "services/CalculosResumoSimples.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

const QString kTabelas = QStringLiteral(VAXO_TABELAS);
const int kTamanhos[] = {10, 100, 1000, 10000};

QString& pastaDados()
{
    static QString pasta;
    return pasta;
}

// One prepared copy per size, made on first use in the process.
CenarioBench& cenario(int itens)
{
    static std::map<int, std::unique_ptr<CenarioBench>> cenarios;
    auto& c = cenarios[itens];
    if (!c)
        c = std::make_unique<CenarioBench>(pastaDados(), itens, kTabelas);
    return *c;
}

QByteArray conteudo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EEntradaSaida(QStringLiteral("Arquivo não pode ser lido: ") + caminho);
    return arquivo.readAll();
}

// What every benchmark reports beside its time: the process's peak resident
// memory so far and the sizes of the declaration's files (the DEC document,
// the capital-gains and foreign-currency documents, the delivery file).
void anotar(benchmark::State& estado, const CenarioBench& c, bool completa)
{
    estado.counters["rss_pico"] = static_cast<double>(MedidasProcesso::picoResidente());
    estado.counters["dec"] = static_cast<double>(QFileInfo(c.caminhoDEC(completa)).size());
    estado.counters["entrega"] = static_cast<double>(QFileInfo(c.caminhoEntrega(completa)).size());
    estado.counters["gcvc"] = static_cast<double>(QFileInfo(c.caminhoGC(completa)).size()
                                                  + QFileInfo(c.caminhoVC(completa)).size());
    estado.SetComplexityN(estado.range(0));
}

// Every ficha's items read from the open documents, as the delivery writer
// and the pending check read them.
void carregarFichas(IFachadaVAXO& f, const IdDeclaracao& id)
{
    f.recuperarContribuinte(id);
    f.recuperarConjuge(id);
    f.recuperarRendPJTitular(id);
    f.recuperarRendPJDependentes(id);
    if (id.isCompleta()) {
        f.recuperarDependentes(id, 0);
        f.recuperarRendimentosPFExterior(id);
        f.recuperarPagamentos(id, 0);
    } else {
        f.recuperarRendImpostoPago(id);
    }
    f.recuperarRendIsentosNaoTributaveis(id);
    f.recuperarRendTribExclusiva(id);
    f.recuperarBens(id, 0);
    f.recuperarDividas(id, 0);
    f.recuperarRendaVariavel(id);
    f.atividadeRural().carregar(id);
    f.ganhosCapital().getBensImoveis(id);
    f.ganhosCapital().getBensMoveis(id);
    f.ganhosCapital().getBensParticipacoes(id);
    f.ganhosCapital().getTransportes(id);
    f.variacaoCambial().getVariacoesReais(id);
    f.variacaoCambial().getVariacoesMEstrangeira(id);
    f.variacaoCambial().getVariacoesMistas(id);
    f.variacaoCambial().getEspecies(id);
    f.variacaoCambial().getTransportes(id);
}

// --- What the user waits for --------------------------------------------------

void inicio(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const QString dados = c.dirDados();
    for (auto _ : estado) {
        const auto f = FabricaVAXO::criarFachada(dados, kTabelas);
        for (const auto& tabela : {f->recuperarNaturezaOcupacao(), f->recuperarOcupacaoPrincipal(), f->recuperarUFs(),
                                   f->recuperarPaises(), f->recuperarDependencias(), f->recuperarTipoBens(),
                                   f->recuperarBancos(), f->recuperarTipoDivida(), f->recuperarTipoPagamentos(),
                                   f->recuperarTipoBensAR(), f->recuperarCondicoesExploracao(),
                                   f->recuperarTipoAtividadesRurais()})
            benchmark::DoNotOptimize(tabela.get());
        benchmark::DoNotOptimize(f->recuperarRepresentacoes().get());
    }
    anotar(estado, c, completa);
}

void abrir(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const IdDeclaracaoPtr id = c.identidade(completa);
    for (auto _ : estado) {
        c.fachada().fecharDeclaracao();
        benchmark::DoNotOptimize(&c.fachada().recuperarDeclaracao(*id));
    }
    anotar(estado, c, completa);
}

void recuperar(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const IdDeclaracaoPtr id = c.identidade(completa);
    for (auto _ : estado) {
        c.fachada().fecharDeclaracao();
        c.fachada().recuperarDeclaracao(*id);
        carregarFichas(c.fachada(), *id);
    }
    anotar(estado, c, completa);
}

void salvarFicha(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const IdDeclaracaoPtr id = c.identidade(completa);
    c.fachada().recuperarDeclaracao(*id);
    c.fachada().recuperarBens(*id, 0);
    for (auto _ : estado) {
        c.fachada().atualizarBens(*id);
        c.fachada().salvarBens(*id);
    }
    anotar(estado, c, completa);
}

// The user's first save: the ficha was just read from the file, and what
// was read is let go as the new one takes its place.
void primeiroSalvarFicha(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const IdDeclaracaoPtr id = c.identidade(completa);
    for (auto _ : estado) {
        estado.PauseTiming();
        c.fachada().fecharDeclaracao();
        c.fachada().recuperarDeclaracao(*id);
        c.fachada().recuperarBens(*id, 0);
        estado.ResumeTiming();
        c.fachada().atualizarBens(*id);
        c.fachada().salvarBens(*id);
    }
    anotar(estado, c, completa);
}

void pendencias(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const IdDeclaracaoPtr id = c.identidade(completa);
    c.fachada().verificarPendencias(*id);
    for (auto _ : estado)
        benchmark::DoNotOptimize(c.fachada().verificarPendencias(*id).size());
    anotar(estado, c, completa);
}

void resumo(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const IdDeclaracaoPtr id = c.identidade(completa);
    c.fachada().verificarPendencias(*id);
    for (auto _ : estado) {
        if (completa) {
            CalculosResumoCompleta r(id);
            c.fachada().preencherResumoCompleta(r);
            benchmark::DoNotOptimize(r.getImpostoDevido());
        } else {
            CalculosResumoSimples r(id);
            c.fachada().preencherResumoSimples(r);
            benchmark::DoNotOptimize(r.getImpostoDevido());
        }
    }
    anotar(estado, c, completa);
}

// The whole declaration with its rural and variable-income demonstratives
// to a PDF file, as "Toda a declaração" prints it, from the open
// declaration.
void imprimirDeclaracao(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const IdDeclaracaoPtr id = c.identidade(completa);
    QDir().mkpath(c.dirSaida());
    const QString pdf = QDir(c.dirSaida()).filePath(QStringLiteral("declaracao.pdf"));
    const FonteResumo resumo = resumoDaDeclaracao(c.fachada());
    c.fachada().recuperarDeclaracao(*id);
    for (auto _ : estado) {
        SaidaPDF saida(pdf);
        benchmark::DoNotOptimize(ImpressaoDeclaracao(c.fachada(), saida, resumo).imprimir(*id).size());
        saida.gravar();
    }
    estado.counters["pdf"] = static_cast<double>(QFileInfo(pdf).size());
    anotar(estado, c, completa);
}

// The file written for the first time each round, as the user's first
// delivery (an earlier one would be kept as .BAK first), from the
// declaration the user has open: the writer closes it when done, so it is
// opened again outside the time.
void gravarEntrega(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const IdDeclaracaoPtr id = c.identidade(completa);
    for (auto _ : estado) {
        estado.PauseTiming();
        QDir(c.dirSaida()).removeRecursively();
        QDir().mkpath(c.dirSaida());
        c.fachada().recuperarDeclaracao(*id);
        estado.ResumeTiming();
        GeradorTXT gerador(c.fachada());
        benchmark::DoNotOptimize(gerador.gerarDeclaracao(*id, c.dirSaida()));
    }
    anotar(estado, c, completa);
}

// The checks of the command line's "validar": every line's control, the
// header with its file-name control, every record parsed, the file hash.
void validar(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const QString arquivo = c.caminhoEntrega(completa);
    for (auto _ : estado) {
        RepositorioDeclaracaoCentralTXT repositorio(c.fachada(), LeiautesTXT::kFamiliaDeclaracao, arquivo);
        benchmark::DoNotOptimize(repositorio.lerIdentificacao());
        repositorio.validarArquivo();
        repositorio.verificarRegistros();
        if (repositorio.getHash() != repositorio.calcularHash())
            estado.SkipWithError("hash do arquivo não confere");
    }
    anotar(estado, c, completa);
}

// As the delivery file, from the open declaration.
void copia(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const IdDeclaracaoPtr id = c.identidade(completa);
    for (auto _ : estado) {
        estado.PauseTiming();
        QDir(c.dirSaida()).removeRecursively();
        QDir().mkpath(c.dirSaida());
        c.fachada().recuperarDeclaracao(*id);
        estado.ResumeTiming();
        GeradorTXT gerador(c.fachada(), [](const QString&) { return true; });
        benchmark::DoNotOptimize(gerador.gerarCopia(*id, c.dirSaida()));
    }
    anotar(estado, c, completa);
}

// The backup copy brought back over the declaration of the same CPF.
void restaurar(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const QString arquivo = c.caminhoCopia(completa);
    // As the command runs it: the store's files wait in memory and are
    // written once, as one whole, when the restore is done.
    c.fachada().adiarGravacoes();
    for (auto _ : estado) {
        ImportadorTXT importador(c.fachada(), kTabelas);
        benchmark::DoNotOptimize(importador.recuperarArquivo(arquivo, *importador.identificarArquivo(arquivo), true));
        c.fachada().gravarPendentes();
    }
    anotar(estado, c, completa);
}

// --- The limits -------------------------------------------------------------------

// The three documents an opening reads, read and tokenised with no model.
void limiteXml(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const QString caminhos[] = {c.caminhoDEC(completa), c.caminhoGC(completa), c.caminhoVC(completa)};
    for (auto _ : estado) {
        for (const QString& caminho : caminhos) {
            QXmlStreamReader leitor(conteudo(caminho));
            while (!leitor.atEnd())
                leitor.readNext();
            if (leitor.hasError())
                estado.SkipWithError("XML inválido");
        }
    }
    anotar(estado, c, completa);
}

void limiteCrc(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const QByteArray bytes = conteudo(c.caminhoEntrega(completa));
    for (auto _ : estado) {
        benchmark::DoNotOptimize(
            ::crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size())));
    }
    anotar(estado, c, completa);
}

void limiteLer(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    const QString caminho = c.caminhoEntrega(completa);
    for (auto _ : estado)
        benchmark::DoNotOptimize(conteudo(caminho).size());
    anotar(estado, c, completa);
}

// Bytes written as the program must write every file: a temporary file
// flushed to disk and renamed over the target.
void gravarBytes(benchmark::State& estado, const CenarioBench& c, const QByteArray& bytes)
{
    const QString caminho = QDir(c.dirSaida()).filePath(QStringLiteral("limite.bin"));
    for (auto _ : estado) {
        estado.PauseTiming();
        QFile::remove(caminho);
        estado.ResumeTiming();
        GravacaoSegura::gravar(caminho, bytes);
    }
}

void limiteGravarEntrega(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    gravarBytes(estado, c, conteudo(c.caminhoEntrega(completa)));
    anotar(estado, c, completa);
}

void limiteGravarDEC(benchmark::State& estado, bool completa)
{
    CenarioBench& c = cenario(static_cast<int>(estado.range(0)));
    gravarBytes(estado, c, conteudo(c.caminhoDEC(completa)));
    anotar(estado, c, completa);
}

void registrar()
{
    using Funcao = void (*)(benchmark::State&, bool);
    const struct {
        const char* nome;
        Funcao funcao;
    } casos[] = {
        {"inicio", inicio},
        {"abrir", abrir},
        {"recuperar", recuperar},
        {"salvarFicha", salvarFicha},
        {"primeiroSalvarFicha", primeiroSalvarFicha},
        {"pendencias", pendencias},
        {"resumo", resumo},
        {"gravarEntrega", gravarEntrega},
        {"validar", validar},
        {"copia", copia},
        {"restaurar", restaurar},
        {"imprimirDeclaracao", imprimirDeclaracao},
        {"limite_xml", limiteXml},
        {"limite_crc", limiteCrc},
        {"limite_ler", limiteLer},
        {"limite_gravarEntrega", limiteGravarEntrega},
        {"limite_gravarDEC", limiteGravarDEC},
    };
    for (const auto& caso : casos) {
        for (const bool completa : {true, false}) {
            // The start-up does not depend on the model.
            if (caso.funcao == inicio && !completa)
                continue;
            const std::string nome = std::string(caso.nome) + (completa ? "/completa" : "/simplificada");
            auto* b = benchmark::RegisterBenchmark(nome.c_str(), caso.funcao, completa);
            for (int itens : kTamanhos)
                b->Arg(itens);
            b->Unit(benchmark::kMillisecond)->UseRealTime();
        }
    }
}

// Takes "--nome valor" out of the arguments; empty when absent.
QString tirarOpcao(int& argc, char** argv, const char* nome, bool comValor = true)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != nome)
            continue;
        QString valor = comValor && i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QStringLiteral("1");
        const int tirar = comValor && i + 1 < argc ? 2 : 1;
        for (int j = i; j + tirar <= argc; ++j)
            argv[j] = j + tirar < argc ? argv[j + tirar] : nullptr;
        argc -= tirar;
        return valor;
    }
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    // The printed declaration measures text: the GUI application on the
    // offscreen platform, as the command line prints.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString tabela = tirarOpcao(argc, argv, "--tabela");
    if (!tabela.isEmpty()) {
        std::fputs(TabelaResultados::markdown(tabela).toUtf8().constData(), stdout);
        return 0;
    }

    const QString pasta = tirarOpcao(argc, argv, "--pasta");
    pastaDados() = QDir(pasta.isEmpty() ? QDir::temp().filePath(QStringLiteral("vaxo-bench")) : pasta).absolutePath();
    QDir().mkpath(pastaDados());
    try {
        if (!tirarOpcao(argc, argv, "--preparar", false).isEmpty()) {
            for (int itens : kTamanhos)
                CenarioBench::preparar(pastaDados(), itens, kTabelas);
            return 0;
        }
        registrar();
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 2;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } catch (const Excecao& e) {
        std::fputs((e.mensagem() + u'\n').toUtf8().constData(), stderr);
        return 1;
    }
    return 0;
}
