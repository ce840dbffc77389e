#pragma once

#include "model/Declaracao.h"

#include <QDomDocument>

// The document of a new declaration: every ficha element in its place, the
// lists empty, the twelve months of the monthly fichas at zero, and the
// containers of the special demonstratives, so a file written today still
// fits when those demonstratives fill it.
class EsqueletoDeclaracao {
public:
    static void preencher(QDomDocument& documento, const QString& ns, const Declaracao& declaracao);
};
