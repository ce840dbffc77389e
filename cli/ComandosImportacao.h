#pragma once

#include "services/casos/CasoImportarDemonstrativo.h"

struct ContextoCli;
class ArgumentosComando;

// The imports of the sibling programs' export files into the declaration of
// a CPF: capital gains, foreign currency, monthly payments and rural
// bookkeeping. Each prints what it brought in; a refused file changes
// nothing and exits with the program's message. What is already filled is
// replaced: running the command is the confirmation.
class ComandosImportacao {
public:
    static int ganhosCapital(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int moedaEstrangeira(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int carneLince(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int atividadeRural(ContextoCli& contexto, const ArgumentosComando& argumentos);

private:
    static int importar(ContextoCli& contexto, const ArgumentosComando& argumentos, const QString& comando,
                        CasoImportarDemonstrativo::Tipo tipo);
};
