#pragma once

#include "services/casos/CasoAbrirDeclaracao.h"

// The declaration a command works on, open for the command's run and closed
// at its end, as the log records it.
class DeclaracaoAbertaCli {
public:
    DeclaracaoAbertaCli(IFachadaVAXO& fachada, const QString& cpf)
        : caso_(fachada)
        , id_(CasoAbrirDeclaracao::localizar(fachada, cpf))
    {
        caso_.abrir(*id_);
    }
    ~DeclaracaoAbertaCli() { caso_.fechar(); }
    DeclaracaoAbertaCli(const DeclaracaoAbertaCli&) = delete;
    DeclaracaoAbertaCli& operator=(const DeclaracaoAbertaCli&) = delete;

    IdDeclaracao& id() { return *id_; }

private:
    CasoAbrirDeclaracao caso_;
    IdDeclaracaoPtr id_;
};
