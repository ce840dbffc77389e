#pragma once

#include "model/IdDeclaracao.h"

#include <QString>

class IFachadaVAXO;

// The spouse ficha filled from the spouse's own declaration, when the data
// folder holds one. The spouse's declaration is read through a facade of its
// own that only reads the folder, so the declaration open here, its caches
// and the references the windows hold stay as they are.
class CasoImportarConjuge {
public:
    CasoImportarConjuge(IFachadaVAXO& fachada, QString dirDados, QString dirTabelas);

    // The register holds a declaration of the spouse's CPF (never this one).
    bool existeDeclaracaoConjuge(const IdDeclaracao& id);
    // Copies the spouse's figures into the spouse ficha (not yet saved); false
    // when the spouse's declaration is not there.
    bool importar(const IdDeclaracao& id);

private:
    IdDeclaracaoPtr idConjuge(const IdDeclaracao& id);

    IFachadaVAXO& fachada_;
    QString dirDados_;
    QString dirTabelas_;
};
