#pragma once

#include "Excecao.h"

// A field value that fails its format check. The fichas re-raise the message
// as an error or a warning of the model.
VAXO_EXCECAO(EInvalido, Excecao)

VAXO_EXCECAO(ENIInvalido, EInvalido)
VAXO_EXCECAO(ECpfInvalido, ENIInvalido)
VAXO_EXCECAO(ECNPJInvalido, ENIInvalido)
VAXO_EXCECAO(ETituloEleitorInvalido, ENIInvalido)
VAXO_EXCECAO(ENomeInvalido, EInvalido)
VAXO_EXCECAO(ENomeEspolioInvalido, ENomeInvalido)
VAXO_EXCECAO(EDataInvalida, EInvalido)
VAXO_EXCECAO(EDDDInvalido, EInvalido)
VAXO_EXCECAO(ECepInvalido, EInvalido)
VAXO_EXCECAO(EValorMonetarioInvalido, EInvalido)
VAXO_EXCECAO(EValorMonetarioNegativo, EValorMonetarioInvalido)
VAXO_EXCECAO(ECadastroTabelas, EInvalido)
VAXO_EXCECAO(ENumericoNaoPreenchido, EInvalido)
VAXO_EXCECAO(EInternetInvalido, EInvalido)
VAXO_EXCECAO(ENumeroReciboInvalido, EInvalido)
