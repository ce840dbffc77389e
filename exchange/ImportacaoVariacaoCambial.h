#pragma once

#include "ResumoImportacao.h"

#include "model/IdDeclaracao.h"

#include <QString>

class IFachadaVAXO;

// The import of the foreign-currency program's export into the declaration's
// foreign-currency demonstrative. The whole file is checked (header, CPF,
// every line's control, every record) and the new content built before the
// demonstrative is touched; it is then replaced whole.
class ImportacaoVariacaoCambial {
public:
    // The declaration of that identity exists; it is loaded through the
    // facade and released at the end.
    static ResumoImportacao importar(IFachadaVAXO& fachada, const IdDeclaracao& id, const QString& arquivo);
};
