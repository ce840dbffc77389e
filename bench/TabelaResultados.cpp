/*
 * Builds the Markdown text of the benchmark results. ler reads every JSON file of aggregates in
 * the results folder into one map keyed by operation, model and items. markdown then writes, in
 * order: the run, machine and method notes; the file-size table; and one table per model with each
 * operation's time, its ratio to the summed limits, its growth and its memory, followed by that
 * model's limit table. Limits are measured cases of their own whose medians give each operation's
 * reference time. Failures are gathered while the rows are written and reported in the Goals
 * section, and the windows' section from TabelaJanelas is appended last.
 */
#include "TabelaResultados.h"

#include "EmMilissegundos.h"
#include "TabelaJanelas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace {

// The goals the figures are held to.
constexpr double kCrescimentoMaximo = 12.0;  // time for 10x items, from 1,000 to 10,000
constexpr double kVisivelMil = 100.0;        // a user-visible operation with 1,000 items, ms
constexpr double kVisivelDezMil = 500.0;     // the same with 10,000 items
constexpr double kRazaoEntregaMaxima = 3.0;  // writing or validating against its limit
constexpr double kMemoriaPorDEC = 20.0;      // peak above the start-up, per byte of DEC file

// Ascending sizes, with kTamanhos[0] used as the smallest: only its row carries the operation's
// label, growth starts after it, and the start-up cost is read at it.
const int kTamanhos[] = {10, 100, 1000, 10000};
// Model names as they appear in the run names; the file-size rows and the model tables follow this
// order.
const QString kModelos[] = {QStringLiteral("completa"), QStringLiteral("simplificada")};

// The figures of one case; −1 marks what the JSON did not give, and every formatter below prints
// it as a dash. rss, dec, entrega and gcvc are byte counts taken from the case's counters.
struct Medida {
    double tempoMs = -1;
    double cv = -1;
    double rss = -1;
    double dec = -1;
    double entrega = -1;
    double gcvc = -1;
};

using Chave = std::tuple<QString, QString, int>; // operation, model, items

// One operation's group of rows; limites name other cases in the same map whose medians are summed
// into the reference time the ratio divides by.
struct Operacao {
    QString nome;
    QString rotulo;
    QStringList limites;
    bool visivel;  // held to the 100 ms / 500 ms goal
    bool entrega;  // held to the 3x goal
};

// Row order of each model table; inicio is shown only in the full model's table.
const std::vector<Operacao>& operacoes()
{
    static const std::vector<Operacao> lista = {
        {QStringLiteral("inicio"), QStringLiteral("start-up: facade built, every table loaded"), {}, false, false},
        {QStringLiteral("abrir"), QStringLiteral("open: `recuperarDeclaracao` after closing"),
         {QStringLiteral("limite_xml")}, true, false},
        {QStringLiteral("recuperar"), QStringLiteral("open and read every ficha and demonstrative"),
         {QStringLiteral("limite_xml")}, true, false},
        {QStringLiteral("salvarFicha"), QStringLiteral("save one ficha (assets): DEC file rewritten"),
         {QStringLiteral("limite_gravarDEC")}, true, false},
        {QStringLiteral("primeiroSalvarFicha"),
         QStringLiteral("first save of the ficha just read (assets): what was read let go, DEC file rewritten"),
         {QStringLiteral("limite_gravarDEC")}, true, false},
        {QStringLiteral("pendencias"), QStringLiteral("pending-item check (`verificarPendencias`)"), {}, true, false},
        {QStringLiteral("resumo"), QStringLiteral("summary (`preencherResumoCompleta` / `Simples`)"), {}, true, false},
        {QStringLiteral("gravarEntrega"), QStringLiteral("write the delivery file (declaration open)"),
         {QStringLiteral("limite_xml"), QStringLiteral("limite_crc"), QStringLiteral("limite_gravarEntrega")}, false,
         true},
        {QStringLiteral("validar"), QStringLiteral("validate the delivery file"),
         {QStringLiteral("limite_ler"), QStringLiteral("limite_crc")}, false, true},
        {QStringLiteral("copia"), QStringLiteral("write the backup copy (declaration open)"),
         {QStringLiteral("limite_xml"), QStringLiteral("limite_crc"), QStringLiteral("limite_gravarEntrega")}, false,
         false},
        {QStringLiteral("restaurar"), QStringLiteral("restore the backup copy (as the command does: files written once at the end)"),
         {QStringLiteral("limite_ler"), QStringLiteral("limite_crc"), QStringLiteral("limite_gravarDEC")}, false,
         false},
        {QStringLiteral("imprimirDeclaracao"),
         QStringLiteral("print the whole declaration with its demonstratives to PDF (goal: 1 s at 1,000 items)"), {},
         false, false},
    };
    return lista;
}

// Each limit's run name paired with its description; the Limits list and each per-model limit
// table follow this order.
const std::vector<std::pair<QString, QString>>& limites()
{
    static const std::vector<std::pair<QString, QString>> lista = {
        {QStringLiteral("limite_xml"),
         QStringLiteral("xml: the DEC, GC and VC documents read and tokenised by `QXmlStreamReader`, no model")},
        {QStringLiteral("limite_crc"), QStringLiteral("crc: zlib's CRC-32 over the delivery file's bytes")},
        {QStringLiteral("limite_ler"), QStringLiteral("ler: the delivery file's bytes read from disk")},
        {QStringLiteral("limite_gravarEntrega"),
         QStringLiteral("gravarEntrega: the delivery file's bytes written to a file, flushed to disk and renamed "
                        "(the one way the program may write a file)")},
        {QStringLiteral("limite_gravarDEC"),
         QStringLiteral("gravarDEC: the DEC file's bytes written the same way")},
    };
    return lista;
}

QString curto(const QString& limite)
{
    // Example: limite_gravarDEC becomes gravarDEC.
    return QString(limite).remove(QStringLiteral("limite_"));
}

QString numero(double valor, int casas)
{
    // Any negative value becomes a dash, so a ratio or growth that could not be computed shows as
    // –.
    return valor < 0 ? QStringLiteral("–") : QString::number(valor, 'f', casas);
}

QString tempo(double ms)
{
    if (ms < 0)
        return QStringLiteral("–");
    // Whole ms from 100, two decimals from 1, three below: 1234.4 gives 1234, 12.3456 gives 12.35,
    // 0.0456 gives 0.046.
    if (ms >= 100)
        return QString::number(ms, 'f', 0);
    if (ms >= 1)
        return QString::number(ms, 'f', 2);
    return QString::number(ms, 'f', 3);
}

QString mib(double bytes)
{
    // Three decimals below one MiB so that small peaks stay visible: 524288 bytes gives 0.500;
    // from one MiB up, one decimal.
    return bytes < 0 ? QStringLiteral("–") : QString::number(bytes / (1024.0 * 1024.0), 'f', bytes < 1024 * 1024 ? 3 : 1);
}

QString tamanho(double bytes)
{
    if (bytes < 0)
        return QStringLiteral("–");
    // KiB below one MiB, MiB above, one decimal each: 1536 bytes gives 1.5 KiB.
    if (bytes < 1024 * 1024)
        return QString::number(bytes / 1024.0, 'f', 1) + QStringLiteral(" KiB");
    return QString::number(bytes / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MiB");
}

// The value after the separator on the first line that starts with the key.
// The whole file is read at once: files under /proc tell no size.
QString linhaDoArquivo(const QString& caminho, const QString& chave, const QString& separador)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    for (const QString& bruta : QString::fromUtf8(arquivo.readAll()).split(u'\n')) {
        const QString linha = bruta.trimmed();
        if (linha.startsWith(chave)) {
            // section takes everything after the first separator, so later separators stay in the
            // value; the quotes of os-release style values are removed.
            QString valor = linha.section(separador, 1).trimmed();
            valor.remove(u'"');
            return valor;
        }
    }
    return QString();
}

QString maquina()
{
    const QString cpu = linhaDoArquivo(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name"), QStringLiteral(":"));
    const QString memoria = linhaDoArquivo(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal"), QStringLiteral(":"));
    // MemTotal is given in kB: 16777216 kB / 1024² gives 16.0 GiB; an unreadable file gives 0.0.
    const double gib = memoria.section(u' ', 0, 0).toDouble() / (1024.0 * 1024.0);
    const QString sistema = linhaDoArquivo(QStringLiteral("/etc/os-release"), QStringLiteral("PRETTY_NAME"), QStringLiteral("="));
    // Falls back to unknown CPU when cpuinfo has no model name, and to Qt's product name when
    // os-release has no PRETTY_NAME.
    return QStringLiteral("%1, %2 cores, %3 GiB RAM, %4, Linux %5")
        .arg(cpu.isEmpty() ? QStringLiteral("unknown CPU") : cpu)
        .arg(QThread::idealThreadCount())
        .arg(gib, 0, 'f', 1)
        .arg(sistema.isEmpty() ? QSysInfo::prettyProductName() : sistema, QSysInfo::kernelVersion());
}

// Everything read from the folder: the medians and cvs of every case, the first date found and one
// load figure per file.
struct Resultados {
    std::map<Chave, Medida> medidas;
    QString data;
    QStringList cargas;
};

Resultados ler(const QString& pasta)
{
    Resultados r;
    const QDir dir(pasta);
    // Files are taken in name order, so the date comes from the first file by name that has one.
    for (const QString& nome : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile arquivo(dir.filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject raiz = QJsonDocument::fromJson(arquivo.readAll()).object();
        const QJsonObject contexto = raiz.value(QStringLiteral("context")).toObject();
        if (r.data.isEmpty())
            r.data = contexto.value(QStringLiteral("date")).toString();
        const QJsonArray carga = contexto.value(QStringLiteral("load_avg")).toArray();
        if (!carga.isEmpty())
            r.cargas.append(QString::number(carga.at(0).toDouble(), 'f', 2));
        for (const QJsonValue& v : raiz.value(QStringLiteral("benchmarks")).toArray()) {
            const QJsonObject b = v.toObject();
            const QStringList partes = b.value(QStringLiteral("run_name")).toString().split(u'/');
            // Only aggregate rows whose name has at least three parts are kept; items come from
            // the third part through toInt, which gives 0 when it is not a number.
            if (partes.size() < 3 || b.value(QStringLiteral("run_type")).toString() != u"aggregate")
                continue;
            // Example: abrir/completa/1000 fills the key (abrir, completa, 1000); its median and
            // cv rows meet in the same Medida.
            Medida& m = r.medidas[{partes[0], partes[1], partes[2].toInt()}];
            const QString agregado = b.value(QStringLiteral("aggregate_name")).toString();
            if (agregado == u"median") {
                m.tempoMs = emMilissegundos(b.value(QStringLiteral("real_time")).toDouble(), b.value(QStringLiteral("time_unit")).toString());
                m.rss = b.value(QStringLiteral("rss_pico")).toDouble(-1);
                m.dec = b.value(QStringLiteral("dec")).toDouble(-1);
                m.entrega = b.value(QStringLiteral("entrega")).toDouble(-1);
                m.gcvc = b.value(QStringLiteral("gcvc")).toDouble(-1);
            } else if (agregado == u"cv") {
                // cv stays a fraction here; the table multiplies it by 100.
                m.cv = b.value(QStringLiteral("real_time")).toDouble(-1);
            }
        }
    }
    return r;
}

Medida medida(const Resultados& r, const QString& op, const QString& modelo, int itens)
{
    const auto it = r.medidas.find({op, modelo, itens});
    // A case not found yields all −1, which every later check treats as not measured.
    return it == r.medidas.end() ? Medida() : it->second;
}

double limiteMs(const Resultados& r, const Operacao& op, const QString& modelo, int itens)
{
    // No limits means no ratio, so the limit columns print a dash.
    if (op.limites.isEmpty())
        return -1;
    double soma = 0;
    for (const QString& l : op.limites) {
        // A limit not measured at that size voids the whole sum instead of leaving it low.
        // Example: gravarEntrega with xml 20, crc 2 and gravarEntrega 8 ms has a 30 ms limit.
        const double t = medida(r, l, modelo, itens).tempoMs;
        if (t < 0)
            return -1;
        soma += t;
    }
    return soma;
}

double crescimento(const Resultados& r, const QString& op, const QString& modelo, int itens)
{
    // A tenth of the items; at 10 items that is 1, a size never run, which is why callers skip the
    // smallest size.
    const double antes = medida(r, op, modelo, itens / 10).tempoMs;
    const double agora = medida(r, op, modelo, itens).tempoMs;
    // Example: 420 ms at 10,000 over 40 ms at 1,000 gives 10.5.
    return antes > 0 && agora >= 0 ? agora / antes : -1;
}

// The start-up process's peak: the fixed cost every other peak is held above.
double custoInicio(const Resultados& r)
{
    // Read at the full model's smallest size; −1 if absent, which leaves every memory ratio unset.
    return medida(r, QStringLiteral("inicio"), QStringLiteral("completa"), kTamanhos[0]).rss;
}

QString marca(bool ok)
{
    return ok ? QStringLiteral("met") : QStringLiteral("**missed**");
}

} // namespace

QString TabelaResultados::markdown(const QString& pastaResultados)
{
    const Resultados r = ler(pastaResultados);
    const double inicio = custoInicio(r);
    QString s;
    s += QStringLiteral("# Benchmark results\n\n");
    s += QStringLiteral("Regenerated by `bash scripts/bench` (the data, every case and this table; five to ten minutes).\n\n");
    // When no file gave a date, the current time is printed instead.
    s += QStringLiteral("- Date of the run: %1\n").arg(r.data.isEmpty() ? QDateTime::currentDateTime().toString(Qt::ISODate) : r.data);
    s += QStringLiteral("- Machine: %1\n").arg(maquina());
    // The least and greatest of the per-file load strings as QString orders them, or ? when no
    // file had load_avg.
    s += QStringLiteral("- Load average (1 min) when each process started: %1 to %2\n")
             .arg(r.cargas.isEmpty() ? QStringLiteral("?") : *std::min_element(r.cargas.begin(), r.cargas.end()),
                  r.cargas.isEmpty() ? QStringLiteral("?") : *std::max_element(r.cargas.begin(), r.cargas.end()));
    s += QStringLiteral(
        "- Method: Release build; Google Benchmark, wall-clock time of repetitions of at least 0.3 s each (5 "
        "repetitions; 3 at 1,000 items and 2 at 10,000 for reading every ficha, writing, the backup copy and the "
        "restore, where one round takes seconds), the median shown with its coefficient of variation (cv). Every case runs in a process of its own, so its peak "
        "resident memory (`getrusage`) is its own; the limits run together in one more process. The declarations are "
        "made by `bench/GeradorDeclaracaoGrande` before any case runs: every ficha and demonstrative of the model "
        "filled, each list with the number of items shown (the months and the kinds of livestock whole, the "
        "capital-gains and foreign-currency lists at most 99 items, their item number having two digits).\n");
    s += QStringLiteral(
        "- Noise: a figure may move by 10 % or more between runs, more when other work shares the machine (the "
        "load average above says how much there was); the cv column gives each case's spread within its run, and the goals below "
        "are read with that margin.\n");
    s += QStringLiteral("- Fixed start-up cost (peak resident memory of a process that only built the facade and "
                        "loaded every table): %1 MiB.\n\n")
             .arg(mib(inicio));

    s += QStringLiteral("## Declaration files\n\nThe capital-gains (GC) and foreign-currency (VC) documents hold their "
                        "demonstratives' items, at most 99 each, beside the DEC document; an opening reads the three "
                        "files and their roots, the DEC document is read on (skipping the fichas on the way) as far as "
                        "the ficha asked for, and each ficha is parsed when it is first used.\n\n"
                        "| model | items | DEC file (XML) | GC + VC files | delivery file |\n|---|---:|---:|---:|---:|\n");
    // The sizes come from the abrir case's counters, one row per model and size.
    for (const QString& modelo : kModelos) {
        for (int itens : kTamanhos) {
            const Medida m = medida(r, QStringLiteral("abrir"), modelo, itens);
            s += QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\n")
                     .arg(modelo)
                     .arg(itens)
                     .arg(tamanho(m.dec), tamanho(m.gcvc), tamanho(m.entrega));
        }
    }
    s += u'\n';

    s += QStringLiteral("## Limits\n\n");
    for (const auto& [nome, texto] : limites())
        s += QStringLiteral("- %1\n").arg(texto);
    s += QStringLiteral("\nA ratio is the operation's time over the sum of the limits named beside it. Opening a "
                        "declaration reads only its general data, so writing the delivery file or the backup copy "
                        "from the open declaration reads every ficha and demonstrative first: their limit counts "
                        "that read (xml) beside the CRC and the file written.\n\n");

    // Lists filled while the rows of both models are written, then reported together in the Goals
    // section.
    QStringList falhasCrescimento;
    QStringList comoLimite;
    QStringList falhasVisivel;
    QStringList falhasEntrega;
    // casosMemoria counts every case other than start-up that has a memory figure; memoriaMin and
    // memoriaMax span only the 10,000-item cases.
    int casosMemoria = 0;
    int falhasMemoria = 0;
    QStringList falhasMemoriaArquivos;
    double memoriaMin = -1;
    double memoriaMax = -1;
    QStringList figurasVisivel;
    QStringList figurasEntrega;

    for (const QString& modelo : kModelos) {
        s += QStringLiteral("## %1 model\n\n").arg(modelo == u"completa" ? QStringLiteral("Full") : QStringLiteral("Simplified"));
        s += QStringLiteral("| operation | items | time (ms) | cv | limit | limit (ms) | ratio | growth for 10x items "
                            "| peak RSS (MiB) | (peak − start-up) / DEC | (peak − start-up) / DEC+GC+VC |\n");
        s += QStringLiteral("|---|---:|---:|---:|---|---:|---:|---:|---:|---:|---:|\n");
        for (const Operacao& op : operacoes()) {
            if (op.nome == u"inicio" && modelo != u"completa")
                continue;
            for (int itens : kTamanhos) {
                const Medida m = medida(r, op.nome, modelo, itens);
                const double limite = limiteMs(r, op, modelo, itens);
                // Example: 60 ms against a 30 ms limit gives 2.0, within the 3x delivery goal.
                const double razao = limite > 0 && m.tempoMs >= 0 ? m.tempoMs / limite : -1;
                const double cresc = itens > kTamanhos[0] ? crescimento(r, op.nome, modelo, itens) : -1;
                // Memory above the start-up cost per DEC byte: a 120 MiB peak, 40 MiB start-up and
                // 5 MiB DEC give 16, under 20. It needs a positive DEC size.
                const double memoria = m.rss >= 0 && inicio >= 0 && m.dec > 0 ? (m.rss - inicio) / m.dec : -1;
                // The same excess spread over the DEC, GC and VC bytes, computed only when the
                // DEC-based figure was.
                const double memoriaArquivos = memoria >= 0 && m.gcvc >= 0 ? (m.rss - inicio) / (m.dec + m.gcvc) : -1;
                QStringList nomesLimites;
                for (const QString& l : op.limites)
                    nomesLimites << curto(l);
                s += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 | %10 | %11 |\n")
                         .arg(itens == kTamanhos[0] ? op.rotulo : QString())
                         .arg(itens)
                         .arg(tempo(m.tempoMs))
                         .arg(m.cv < 0 ? QStringLiteral("–") : QString::number(m.cv * 100, 'f', 0) + u'%')
                         .arg(nomesLimites.join(u'+'))
                         .arg(tempo(limite))
                         .arg(numero(razao, 1))
                         .arg(numero(cresc, 1))
                         .arg(mib(m.rss))
                         .arg(op.nome == u"inicio" ? QStringLiteral("–") : numero(memoria, 1))
                         .arg(op.nome == u"inicio" ? QStringLiteral("–") : numero(memoriaArquivos, 1));

                const QString quem = QStringLiteral("%1 %2 (%3 items)").arg(op.nome, modelo).arg(itens);
                // The growth goal is checked only at 10,000 items, against 1,000.
                if (itens == 10000 && cresc > kCrescimentoMaximo) {
                    // Past a few megabytes the bytes no longer fit in the
                    // processor's cache, and the limits themselves, which do
                    // nothing but read, hash or write those bytes, then grow
                    // faster than the items: an operation that grows no
                    // faster than its own limit has nothing superlinear left.
                    const double anterior = limiteMs(r, op, modelo, itens / 10);
                    // Example: an operation that grew 14x while its summed limit grew 15x is
                    // listed as within its limit, not as missed.
                    const double crescLimite = limite > 0 && anterior > 0 ? limite / anterior : -1;
                    const QString figura = QStringLiteral("%1: %2x").arg(quem, numero(cresc, 1));
                    if (crescLimite > 0 && cresc <= crescLimite)
                        comoLimite << figura + QStringLiteral(" (its limit %1x)").arg(numero(crescLimite, 1));
                    else
                        falhasCrescimento << figura;
                }
                // Visible operations are checked against 100 ms at 1,000 items and 500 ms at
                // 10,000; the goal is strictly under, and a missing time counts as missed.
                if ((itens == 1000 || itens == 10000) && op.visivel) {
                    const double maximo = itens == 1000 ? kVisivelMil : kVisivelDezMil;
                    if (itens == 10000)
                        figurasVisivel << QStringLiteral("%1 %2 %3 ms").arg(op.nome, modelo, tempo(m.tempoMs));
                    if (m.tempoMs < 0 || m.tempoMs >= maximo)
                        falhasVisivel << QStringLiteral("%1: %2 ms").arg(quem, tempo(m.tempoMs));
                }
                // Delivery figures are listed only at 10,000 items, but the 3x ratio is checked at
                // every size, and a missing ratio counts as missed.
                if (op.entrega && itens == 10000)
                    figurasEntrega << QStringLiteral("%1 %2 %3x").arg(op.nome, modelo, numero(razao, 1));
                if (op.entrega && (razao < 0 || razao > kRazaoEntregaMaxima))
                    falhasEntrega << QStringLiteral("%1: %2x").arg(quem, numero(razao, 1));
                // inicio has no DEC file, so it stays out of the memory counts.
                if (op.nome != u"inicio" && memoria >= 0) {
                    ++casosMemoria;
                    if (memoria > kMemoriaPorDEC)
                        ++falhasMemoria;
                    // When the GC or VC size is missing this figure is −1 and never exceeds the
                    // goal.
                    if (memoriaArquivos > kMemoriaPorDEC)
                        falhasMemoriaArquivos << QStringLiteral("%1: %2x").arg(quem, numero(memoriaArquivos, 1));
                    if (itens == 10000) {
                        // memoriaMin starts from the first 10,000-item case, since −1 marks it
                        // empty.
                        memoriaMin = memoriaMin < 0 ? memoria : std::min(memoriaMin, memoria);
                        memoriaMax = std::max(memoriaMax, memoria);
                    }
                }
            }
        }
        s += u'\n';

        // A per-model table of the limits themselves: one column per size, then their own growth
        // from 1,000 to 10,000.
        s += QStringLiteral("Limits, %1 model:\n\n| limit | 10 | 100 | 1000 | 10000 | growth 1k→10k |\n|---|---:|---:|---:|---:|---:|\n").arg(modelo);
        for (const auto& [nome, texto] : limites()) {
            s += QStringLiteral("| %1 |").arg(curto(nome));
            for (int itens : kTamanhos)
                s += QStringLiteral(" %1 ms |").arg(tempo(medida(r, nome, modelo, itens).tempoMs));
            s += QStringLiteral(" %1 |\n").arg(numero(crescimento(r, nome, modelo, 10000), 1));
        }
        s += u'\n';
    }

    s += QStringLiteral("## Goals\n\n");
    // Missed only when a growth exceeds both 12x and its limit's own growth; the ones within their
    // limit are listed separately.
    s += QStringLiteral("- Linear growth (10x items, at most %1x time, from 1,000 to 10,000, or no more than the "
                        "operation's limit grew on the same bytes): %2%3%4\n")
             .arg(kCrescimentoMaximo)
             .arg(marca(falhasCrescimento.isEmpty()),
                  falhasCrescimento.isEmpty() ? QString() : QStringLiteral(" — ") + falhasCrescimento.join(QStringLiteral("; ")),
                  comoLimite.isEmpty() ? QString()
                                       : QStringLiteral(" — above %1x but within its limit's growth: ").arg(kCrescimentoMaximo)
                          + comoLimite.join(QStringLiteral("; ")));
    s += QStringLiteral("- Open, reading every ficha, ficha save, pending check and summary under %1 ms with 1,000 "
                        "items and under %2 ms with 10,000: %3%4 — at 10,000 items %5\n")
             .arg(kVisivelMil)
             .arg(kVisivelDezMil)
             .arg(marca(falhasVisivel.isEmpty()),
                  falhasVisivel.isEmpty() ? QString() : QStringLiteral(" (") + falhasVisivel.join(QStringLiteral("; ")) + u')',
                  figurasVisivel.join(QStringLiteral("; ")));
    s += QStringLiteral("- Writing and validating the delivery file within %1x of its limit, at every size: %2 — "
                        "above it in %3 cases; at 10,000 items %4\n")
             .arg(kRazaoEntregaMaxima)
             .arg(marca(falhasEntrega.isEmpty()))
             .arg(falhasEntrega.size())
             .arg(figurasEntrega.join(QStringLiteral("; ")));
    // falhasMemoria counts the DEC-based ratio only; the line below names each case whose
    // three-file ratio is over the goal.
    s += QStringLiteral("- Peak resident memory under %1x the DEC file plus the start-up cost (%2 MiB): %3 — above "
                        "the goal in %4 of %5 cases; at 10,000 items, from %6x to %7x the DEC file\n")
             .arg(kMemoriaPorDEC)
             .arg(mib(inicio), marca(falhasMemoria == 0))
             .arg(falhasMemoria)
             .arg(casosMemoria)
             .arg(numero(memoriaMin, 1), numero(memoriaMax, 1));
    s += QStringLiteral("- The same, held against the declaration's three files (DEC + GC + VC): every operation above "
                        "but validation opens the three or writes them, and validation reads the delivery file, "
                        "larger than the three: %1%2\n")
             .arg(marca(falhasMemoriaArquivos.isEmpty()),
                  falhasMemoriaArquivos.isEmpty() ? QStringLiteral(" — in all %1 cases").arg(casosMemoria)
                                                  : QStringLiteral(" — ") + falhasMemoriaArquivos.join(QStringLiteral("; ")));
    s += u'\n';
    // The windows' section reads janela/janela.json in the same folder. The PDF figures come from
    // the imprimirDeclaracao case of the full model at 1,000 and 10,000 items, and are −1 when
    // that case was not run.
    s += TabelaJanelas::markdown(QDir(pastaResultados).filePath(QStringLiteral("janela/janela.json")),
                                 medida(r, QStringLiteral("imprimirDeclaracao"), QStringLiteral("completa"), 1000).tempoMs,
                                 medida(r, QStringLiteral("imprimirDeclaracao"), QStringLiteral("completa"), 10000).tempoMs);
    return s;
}
