#pragma once

#include <QString>

// The table of bench/RESULTS.md, made from the JSON files the benchmark runs
// left in a folder (one per process): each operation's median time beside
// its limit, the growth from one size to the next, the peak resident memory
// against the size of the declaration's file, the goals met or missed, and
// the machine and date of the run.
class TabelaResultados {
public:
    static QString markdown(const QString& pastaResultados);
};
