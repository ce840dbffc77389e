#pragma once

#include "ColecaoLista.h"
#include "Pagamento.h"

// The payments and donations of a declaration as the repository's view shows them.
class ColecaoPagamentos : public ColecaoLista<Pagamento> {
public:
    using ColecaoLista<Pagamento>::ColecaoLista;

    // The first payment with the code; an Excecao when none has it, the
    // empty list included.
    Pagamento* buscarPorCodigo(const QString& codigo) const;
};
