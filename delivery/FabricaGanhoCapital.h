#pragma once

#include "TRegistroTXT.h"

#include "model/IdDeclaracao.h"

class CadastroGanhosCapital;

// The records "60" to "67" of the declaration file: the capital-gains
// demonstrative written out, and brought back on restore.
class FabricaGanhoCapital {
public:
    // Nothing when the demonstrative holds no item. Otherwise the totals
    // ("67"), then per item its identification ("60", "61" or "62"), its sale
    // ("63"), its reduction lines ("64") or acquisition costs ("65") and, for a
    // sale in instalments, the twelve months ("66"); sorted by record type,
    // then by nature, item and month as the file wants them.
    static ListaRegistrosTXT criarRegistros(CadastroGanhosCapital& cadastro, const IdDeclaracao& id);

    // Replaces the demonstrative with the content of the records (any of the
    // types "60" to "67", in file order). Every record is read before the
    // demonstrative is touched, so a record that fails its reading leaves it
    // as it was.
    static void recuperar(CadastroGanhosCapital& cadastro, const IdDeclaracao& id, const ListaRegistrosTXT& registros);
};
