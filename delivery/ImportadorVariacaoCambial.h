#pragma once

#include "TRegistroTXT.h"

#include "model/IdDeclaracao.h"

#include <QStringList>

class CadastroVariacaoCambial;

// Brings the records "70" to "78" into the foreign-currency demonstrative:
// those of a declaration file on restore and those of the foreign-currency
// program's export. The whole new content is built from the records first;
// the demonstrative is replaced only when every item is whole, so a refused
// file leaves it as it was.
class ImportadorVariacaoCambial {
public:
    // The records of any of the types "70" to "78", in file order (the order
    // of the types among themselves does not matter). Items of reais origin
    // come from the "71" records of origin 1, of foreign origin from the "73"
    // of origin 2, of mixed origin from the "70" of origin 3, currencies in
    // cash from the "77"; the totals from the first "78". A mixed item needs
    // both of its assessments ("71" and "73" of origin 3), else the file is
    // refused.
    static void importarRegistros(CadastroVariacaoCambial& cadastro, const IdDeclaracao& id,
                                  const ListaRegistrosTXT& registros);

    // The lines of a file after its header: each line's control is checked
    // (on the normalised line) and the lines of the types "70" to "78" are
    // parsed in order; lines of other types are left out.
    static ListaRegistrosTXT lerRegistros(const QStringList& linhas);

    // lerRegistros, then importarRegistros.
    static void importarLinhas(CadastroVariacaoCambial& cadastro, const IdDeclaracao& id, const QStringList& linhas);
};
