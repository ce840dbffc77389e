#pragma once

#include "TRegistroTXT.h"

#include "model/IdDeclaracao.h"

class CadastroVariacaoCambial;

// The records "70" to "78" of the declaration file, written from the
// foreign-currency demonstrative. Reading them back is the import's
// (ImportadorVariacaoCambial), which the foreign-currency program's export
// shares.
class FabricaGravacaoVCambial {
public:
    // Nothing when the four lists are empty. Otherwise the totals ("78"),
    // then per item of reais origin "70", "71" and its instalments "72"; of
    // foreign origin "70", "73" and "74"; of mixed origin "70", both
    // assessments with their instalments and the consolidated tax "75"; per
    // currency in cash "77" and its sales "76". Sorted by record type, then
    // by origin, item, date (as a date) and order as the file wants them.
    static ListaRegistrosTXT criarRegistros(CadastroVariacaoCambial& cadastro, const IdDeclaracao& id);
};
