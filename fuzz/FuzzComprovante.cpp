/*
 * Fuzz target that hands each input to the income-statement entry point.
 */
#include "EntradasFuzzJSON.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    EntradasFuzz::comprovante(dados, tamanho);
    return 0;
}
