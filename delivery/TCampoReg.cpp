#include "TCampoReg.h"

TCampoReg::TCampoReg(std::unique_ptr<TCampoTXT> campo, int inicio)
    : campo_(std::move(campo))
    , inicio_(inicio)
{
}
