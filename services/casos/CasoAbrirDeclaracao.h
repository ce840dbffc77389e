#pragma once

#include "model/IdDeclaracao.h"

#include <QString>

class Declaracao;
class IFachadaVAXO;

// Opening and closing a declaration. The one open is what the front end
// works on; opening another closes it first. Closing saves nothing by
// itself: the store forgets the open declaration, whose changes each ficha
// has already saved. The log records both.
class CasoAbrirDeclaracao {
public:
    explicit CasoAbrirDeclaracao(IFachadaVAXO& fachada);

    // The identity of the register for a CPF typed with or without its mask;
    // raises EDeclaracaoInexistente when there is none.
    static IdDeclaracaoPtr localizar(IFachadaVAXO& fachada, const QString& cpf);

    Declaracao& abrir(const IdDeclaracao& id);
    // Nothing when no declaration is open.
    void fechar();
    const IdDeclaracaoPtr& aberta() const { return aberta_; }

private:
    IFachadaVAXO& fachada_;
    IdDeclaracaoPtr aberta_;
};
