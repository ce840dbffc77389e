#pragma once

struct ContextoCli;
class ArgumentosComando;

// A declaration taken out and put in as a JSON document, and an income
// statement applied from one.
class ComandosJSON {
public:
    static int exportar(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int importar(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int comprovante(ContextoCli& contexto, const ArgumentosComando& argumentos);
};
