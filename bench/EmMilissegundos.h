#pragma once

#include <QString>

// A time of Google Benchmark's JSON output in milliseconds, from the unit the
// run wrote beside it ("ns", "us", "ms" or "s").
inline double emMilissegundos(double valor, const QString& unidade)
{
    if (unidade == u"ns")
        return valor / 1e6;
    if (unidade == u"us")
        return valor / 1e3;
    if (unidade == u"s")
        return valor * 1e3;
    return valor;
}
