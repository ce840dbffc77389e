#pragma once

#include "ConteudoDeclaracao.h"
#include "EsquemaJSON.h"

#include <QString>

// The JSON form of a whole declaration, ficha by ficha: each ficha is the
// key of its element in the declaration's XML documents ("Contribuinte",
// "Bens", "ATIVIDADERURAL_BRASIL"...), and each value the key of its
// attribute there, so the document reads like the store it mirrors. A
// single ficha is an object, a list ficha an array in the order of
// inclusion, the twelve months an array of twelve.
class MapaDeclaracaoJSON {
public:
    static inline const QString kFormato = QStringLiteral("vaxo2003-declaracao");
    static constexpr qint64 kVersao = 1;

    static const EsquemaJSON<ConteudoDeclaracao>& declaracao();

    // The Markdown tables of every key, one per ficha, as the format's
    // documentation shows them.
    static QString documentacao();
};
