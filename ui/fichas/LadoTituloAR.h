#pragma once

#include "model/LadoAR.h"

#include <QString>

// One rural frame serves the fichas of both sides; the title the tree gave
// it ("Bens da Atividade Rural - Exterior") tells which side it shows.
namespace LadoTituloAR {

inline int lado(const QString& titulo)
{
    return titulo.endsWith(QStringLiteral(" - Exterior")) ? LadoAR::kExterior : LadoAR::kBrasil;
}

} // namespace LadoTituloAR
