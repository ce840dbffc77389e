/*
 * Hands the process to InicioPrograma::executar; its result is the exit code.
 */
#include "InicioPrograma.h"

int main(int argc, char** argv)
{
    return InicioPrograma::executar(argc, argv);
}
