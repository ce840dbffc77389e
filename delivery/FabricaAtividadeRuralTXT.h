#pragma once

#include "TRegistroTXT.h"

#include "model/IdDeclaracao.h"

#include <QString>
#include <functional>

class CadastroAtividadeRural;

// The records "50" to "56" of the declaration files: the rural-activity
// demonstrative written out, brought back on restore, and last year's
// properties, assets and livestock of Brazil taken into this year's.
class FabricaAtividadeRuralTXT {
public:
    // The records of one type of the file being read, in file order.
    using FonteRegistros = std::function<ListaRegistrosTXT(const QString& tipo)>;

    // "50" (properties of Brazil, then abroad), "51" (the Brazil months),
    // "52" (the result of Brazil, then abroad), "53" (livestock), "54"
    // (assets), "55" (debts), each Brazil before abroad, and "56" (one per
    // country abroad). Every record is optional: one without values is left
    // out by the document.
    static ListaRegistrosTXT criarRegistros(CadastroAtividadeRural& rural, const IdDeclaracao& id);

    // Fills both sides from the records of a declaration file (family 1).
    // Of "52" only the typed values come back; the others are computed.
    static void recuperar(CadastroAtividadeRural& rural, const IdDeclaracao& id, const FonteRegistros& fonte);

    // Last year's file (family 5): the Brazil properties, the Brazil assets
    // (description and code) and the Brazil livestock with a final stock,
    // which becomes this year's initial stock.
    static void importarAnterior(CadastroAtividadeRural& rural, const IdDeclaracao& id, const FonteRegistros& fonte);
};
