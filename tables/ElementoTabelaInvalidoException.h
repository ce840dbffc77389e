#pragma once

#include "core/Excecao.h"

// A code that is not in the table it was tested against. Always the same
// text; callers that show it to the user put their own message in its place.
class ElementoTabelaInvalidoException : public Excecao {
public:
    ElementoTabelaInvalidoException();
};
