#pragma once

#include "model/IdDeclaracao.h"

class IFachadaVAXO;

// Deleting a declaration: its register entry and its folder's documents.
// The delete dialog confirms each row before it calls this.
class CasoExcluirDeclaracao {
public:
    explicit CasoExcluirDeclaracao(IFachadaVAXO& fachada);

    void excluir(const IdDeclaracao& id);

private:
    IFachadaVAXO& fachada_;
};
