#pragma once

#include <QString>

// The windows' section of bench/RESULTS.md, from the JSON file the window
// benchmarks left (scripts/bench): start-up to the main window painted,
// opening a declaration, switching fichas, saving an item, the result bar's
// refresh, each beside its goal, with the growth for ten times the items; the
// printed declaration's figure, measured by the engine's benchmark, is given
// as it was found there (milliseconds at 1,000 and 10,000 items).
class TabelaJanelas {
public:
    static QString markdown(const QString& arquivoJson, double pdfMil, double pdfDezMil);
};
