#pragma once

struct ContextoCli;
class ArgumentosComando;

// The commands on the register and on one declaration: creating, listing,
// deleting, its pending items, its summary, its conversion, and the
// reference tables.
class ComandosDeclaracao {
public:
    static int semComando(ContextoCli& contexto);
    static int criar(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int listar(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int excluir(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int pendencias(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int resumo(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int converter(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int tabela(ContextoCli& contexto, const ArgumentosComando& argumentos);
};
