#pragma once

#include "core/Excecao.h"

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
