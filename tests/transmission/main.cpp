/*
 * Hands the command line to the registered tests' runner and returns its result.
 */
#include "RegistroTestes.h"

int main(int argc, char** argv)
{
    return executarTestesRegistrados(argc, argv);
}
