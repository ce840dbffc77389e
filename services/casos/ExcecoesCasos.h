#pragma once

#include "Notificacao.h"

#include "core/Excecao.h"

#include <utility>

// The refusals of the use cases, each of its own class so that a front end
// can show it as the dialogs ask (an attention notice, an offer of the
// pending items) while the command line prints them all alike.

// A new declaration for a CPF that already has one.
VAXO_EXCECAO(EDeclaracaoExistente, Excecao)

// No declaration in the register for the CPF given.
VAXO_EXCECAO(EDeclaracaoInexistente, Excecao)

// A file named by the user that is not there.
VAXO_EXCECAO(EArquivoNaoEncontrado, Excecao)

// The delivery file is not written while the pending items hold errors.
VAXO_EXCECAO(EErrosImpeditivos, Excecao)

// A refund without the bank account to pay it into.
VAXO_EXCECAO(EDadosBancariosAusentes, Excecao)

// A print refused before anything was drawn, with the notice the print
// window shows for it: "Não existe Pavo a ser impresso" and the R$ 10,00
// rule as information, "Selecione o que deseja imprimir" as a warning.
class ERecusaImpressao : public Excecao {
public:
    explicit ERecusaImpressao(Notificacao notificacao)
        : Excecao(notificacao.mensagem)
        , notificacao_(std::move(notificacao))
    {
    }

    const Notificacao& notificacao() const { return notificacao_; }

private:
    Notificacao notificacao_;
};
