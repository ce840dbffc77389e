/*
 * Gives the exception its fixed message for a code missing from a table.
 */
#include "ElementoTabelaInvalidoException.h"

ElementoTabelaInvalidoException::ElementoTabelaInvalidoException()
    : Excecao(QStringLiteral("Elemento não encontrado na tabela"))
{
}
