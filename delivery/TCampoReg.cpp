/*
 * Builds a field placed at a starting column, keeping its own copy.
 */
#include "TCampoReg.h"

TCampoReg::TCampoReg(const TCampoTXT& campo, int inicio)
    : campo_(campo)
    , inicio_(inicio)
{
}
