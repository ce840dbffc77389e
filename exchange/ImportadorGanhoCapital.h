#pragma once

#include "ResumoImportacao.h"

#include "model/IdDeclaracao.h"

#include <QString>

class IFachadaVAXO;

// Brings the export file of the capital-gains program into the declaration's
// capital-gains demonstrative. The whole file is checked (header, system
// code, CPF, every line's check digits, every record's fields) and the new
// demonstrative built completely before anything is touched; only then is
// the old one replaced, so a refused file leaves it exactly as it was.
class ImportadorGanhoCapital {
public:
    // The declaration of that identity must already exist; it is loaded
    // through the facade and closed again at the end. Refusals are EInvalido
    // with the user's message. Counts the immovable and movable assets, the
    // shareholdings and the months of instalment sales brought in.
    static ResumoImportacao importar(IFachadaVAXO& fachada, const IdDeclaracao& id, const QString& arquivo);
};
