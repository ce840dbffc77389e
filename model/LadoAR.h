#pragma once

#include "core/Excecao.h"

#include <QString>

// The two sides of the rural-activity demonstrative. Every rural record
// belongs to one of them, and each side's fichas carry its name in their
// captions.
namespace LadoAR {

inline constexpr int kBrasil = 0;
inline constexpr int kExterior = 1;
inline constexpr int kQuantidade = 2;

// The side's array index; anything but 0 or 1 is a caller's mistake.
inline int indice(int lado)
{
    if (lado != kBrasil && lado != kExterior)
        throw EChamadaInvalida(QStringLiteral("Lado da atividade rural inválido: %1").arg(lado));
    return lado;
}

// The record's `Pais` value: "Brasil" or "Exterior".
inline QString pais(int lado)
{
    return indice(lado) == kBrasil ? QStringLiteral("Brasil") : QStringLiteral("Exterior");
}

// A ficha caption with the side appended: "Bens da Atividade Rural - Brasil".
inline QString ficha(const QString& nome, int lado)
{
    return nome + QStringLiteral(" - ") + pais(lado);
}

// The same for a caption that lives as long as the program (a record's
// kFicha), made once per side: the pending check names the ficha for every
// rural item.
template <const QString& nome>
const QString& fichaDe(int lado)
{
    static const QString fichas[kQuantidade] = {ficha(nome, kBrasil), ficha(nome, kExterior)};
    return fichas[indice(lado)];
}

} // namespace LadoAR
