/*
 * Turns the window benchmarks' JSON file into a Markdown section. ler keeps only the aggregate
 * runs whose name begins with janela, keyed by case, model and items, with their median time and
 * cv. markdown then writes the start-up row, one row per measured run of each case in casos order,
 * and a PDF row from the two engine figures passed in. It ends with one line that says whether
 * every goal was met and lists the misses. A missing file, or one with no janela aggregates, gives
 * only the heading and a not-measured note.
 */
#include "TabelaJanelas.h"

#include "EmMilissegundos.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <map>
#include <tuple>
#include <vector>

namespace {

// The goals are milliseconds compared with medians; kCrescimentoMaximo is a ratio instead, the
// 10,000-item median over the 1,000-item one.
constexpr double kInicioMaximo = 300.0;     // ms, start-up to the main window painted
constexpr double kInteracaoMaxima = 100.0;  // ms, any interaction with 1,000 items
constexpr double kPdfMaximo = 1000.0;       // ms, the whole declaration to PDF with 1,000 items
constexpr double kCrescimentoMaximo = 12.0; // time for 10x items

// −1 marks a median or cv the file did not give; tempo prints such a time as a dash.
struct Medida {
    double ms = -1;
    double cv = -1;
};

// case, model ("" when the case has one), items
using Chave = std::tuple<QString, QString, int>;

struct Caso {
    QString nome;
    QString rotulo;
};

// The order here is the table's row order; a janela run whose case is not listed (start-up aside)
// is read but never shown.
const std::vector<Caso>& casos()
{
    static const std::vector<Caso> lista = {
        {QStringLiteral("abrir"), QStringLiteral("open a declaration to its first ficha painted")},
        {QStringLiteral("ficha_lista_trocar"), QStringLiteral("choose the assets ficha: frame and table of every item painted")},
        {QStringLiteral("ficha_lista_salvar"), QStringLiteral("save a changed asset by moving to the next one")},
        {QStringLiteral("resultado"), QStringLiteral("refresh the result bar (both models' tax)")},
    };
    return lista;
}

QString tempo(double ms)
{
    if (ms < 0)
        return QStringLiteral("–");
    // Whole milliseconds from 100 up, one decimal from 1, three below: 250.4 gives 250, 12.34
    // gives 12.3, 0.4567 gives 0.457.
    return QString::number(ms, 'f', ms >= 100 ? 0 : (ms >= 1 ? 1 : 3));
}

QString marca(bool ok)
{
    return ok ? QStringLiteral("met") : QStringLiteral("**missed**");
}

// "janela/abrir/itens:1000/completa:1/manual_time" and the like.
std::map<Chave, Medida> ler(const QString& arquivoJson, QString& carga)
{
    std::map<Chave, Medida> medidas;
    QFile arquivo(arquivoJson);
    if (!arquivo.open(QIODevice::ReadOnly))
        return medidas;
    const QJsonObject raiz = QJsonDocument::fromJson(arquivo.readAll()).object();
    const QJsonArray cargas = raiz.value(QStringLiteral("context")).toObject().value(QStringLiteral("load_avg")).toArray();
    if (!cargas.isEmpty())
        carga = QString::number(cargas.at(0).toDouble(), 'f', 2);
    // Items and model are matched anywhere in the name, so their order in it does not matter; a
    // name with neither gets 0 items and an empty model.
    static const QRegularExpression itensRe(QStringLiteral("/itens:(\\d+)"));
    static const QRegularExpression modeloRe(QStringLiteral("/completa:(\\d)"));
    for (const QJsonValue& v : raiz.value(QStringLiteral("benchmarks")).toArray()) {
        const QJsonObject b = v.toObject();
        // Only aggregates are kept, and of them only the median and cv rows, which for one run
        // fill the same Medida.
        if (b.value(QStringLiteral("run_type")).toString() != u"aggregate")
            continue;
        const QString nome = b.value(QStringLiteral("run_name")).toString();
        const QStringList partes = nome.split(u'/');
        if (partes.size() < 2 || partes[0] != u"janela")
            continue;
        const auto itens = itensRe.match(nome);
        const auto modelo = modeloRe.match(nome);
        // completa:1 is the full model; any other digit is the simplified one.
        const QString qualModelo = !modelo.hasMatch() ? QString()
            : modelo.captured(1) == u"1"               ? QStringLiteral("completa")
                                                      : QStringLiteral("simplificada");
        // Example: janela/abrir/itens:1000/completa:1/manual_time gives the key (abrir, completa,
        // 1000); a run with neither part, such as janela/inicio/..., gives (inicio, empty, 0), the
        // key the start-up row looks up.
        Medida& m = medidas[{partes[1], qualModelo, itens.hasMatch() ? itens.captured(1).toInt() : 0}];
        const QString agregado = b.value(QStringLiteral("aggregate_name")).toString();
        if (agregado == u"median")
            m.ms = emMilissegundos(b.value(QStringLiteral("real_time")).toDouble(), b.value(QStringLiteral("time_unit")).toString());
        else if (agregado == u"cv")
            m.cv = b.value(QStringLiteral("real_time")).toDouble(-1);
    }
    return medidas;
}

} // namespace

QString TabelaJanelas::markdown(const QString& arquivoJson, double pdfMil, double pdfDezMil)
{
    QString carga;
    const std::map<Chave, Medida> medidas = ler(arquivoJson, carga);
    QString s = QStringLiteral("## Windows\n\n");
    if (medidas.empty())
        return s + QStringLiteral("Not measured in this run.\n\n");
    s += QStringLiteral("Measured in one more process, offscreen, on declarations made the same way (load average "
                        "when it started: %1); the median of the repetitions.\n\n")
             .arg(carga.isEmpty() ? QStringLiteral("–") : carga);
    s += QStringLiteral("| operation | model | items | time (ms) | cv | goal | growth for 10x items |\n"
                        "|---|---|---:|---:|---:|---|---:|\n");
    QStringList falhas;
    const auto inicio = medidas.find({QStringLiteral("inicio"), QString(), 0});
    if (inicio != medidas.end()) {
        s += QStringLiteral("| start-up to the main window painted (the program's own count) |  |  | %1 | %2% | ≤ %3 ms | – |\n")
                 .arg(tempo(inicio->second.ms))
                 .arg(qRound(inicio->second.cv * 100))
                 .arg(kInicioMaximo);
        // A start-up with no median (−1) is counted as missed, as is one above 300 ms.
        if (inicio->second.ms < 0 || inicio->second.ms > kInicioMaximo)
            falhas << QStringLiteral("start-up");
    }
    for (const Caso& caso : casos()) {
        // The whole map is scanned once per case, so rows are grouped by case in casos order and,
        // within a case, follow the map's order: model, then items ascending.
        for (const auto& [chave, m] : medidas) {
            const auto& [nome, modelo, itens] = chave;
            if (nome != caso.nome)
                continue;
            // Growth is shown only from 10,000 items up, against the run with a tenth of the
            // items: 450 ms at 10,000 over 40 ms at 1,000 gives 11.3, within 12.
            const auto menor = medidas.find({nome, modelo, itens / 10});
            const double crescimento = menor != medidas.end() && menor->second.ms > 0 && itens >= 10000
                ? m.ms / menor->second.ms
                : -1;
            QString meta;
            // The 100 ms goal is shown and checked only on the 1,000-item rows.
            if (itens == 1000) {
                meta = QStringLiteral("≤ %1 ms").arg(kInteracaoMaxima);
                if (m.ms > kInteracaoMaxima)
                    falhas << QStringLiteral("%1 %2 at 1,000 items").arg(nome, modelo);
            }
            if (crescimento > kCrescimentoMaximo)
                falhas << QStringLiteral("%1 %2 grew %3x").arg(nome, modelo, QString::number(crescimento, 'f', 1));
            s += QStringLiteral("| %1 | %2 | %3 | %4 | %5% | %6 | %7 |\n")
                     .arg(caso.rotulo, modelo)
                     .arg(itens)
                     .arg(tempo(m.ms))
                     .arg(qRound(m.cv * 100))
                     .arg(meta, crescimento < 0 ? QStringLiteral("–") : QString::number(crescimento, 'f', 1));
        }
    }
    // The PDF growth needs both engine figures; if either is missing it stays −1 and prints a
    // dash. A missing 1,000-item figure is also counted as missed.
    const double crescimentoPdf = pdfMil > 0 && pdfDezMil > 0 ? pdfDezMil / pdfMil : -1;
    s += QStringLiteral("| print the whole declaration to PDF (the engine's figure above) | completa | 1000 | %1 |  | ≤ %2 ms | %3 |\n\n")
             .arg(tempo(pdfMil))
             .arg(kPdfMaximo)
             .arg(crescimentoPdf < 0 ? QStringLiteral("–") : QString::number(crescimentoPdf, 'f', 1));
    if (pdfMil < 0 || pdfMil > kPdfMaximo)
        falhas << QStringLiteral("PDF at 1,000 items");
    if (crescimentoPdf > kCrescimentoMaximo)
        falhas << QStringLiteral("PDF grew %1x").arg(QString::number(crescimentoPdf, 'f', 1));
    s += QStringLiteral("- Start-up ≤ %1 ms, every interaction ≤ %2 ms and the PDF ≤ %3 ms at 1,000 items, at most %4x "
                        "the time for 10x the items: %5%6\n\n")
             .arg(kInicioMaximo)
             .arg(kInteracaoMaxima)
             .arg(kPdfMaximo)
             .arg(kCrescimentoMaximo)
             .arg(marca(falhas.isEmpty()),
                  falhas.isEmpty() ? QString() : QStringLiteral(" — ") + falhas.join(QStringLiteral("; ")));
    return s;
}
