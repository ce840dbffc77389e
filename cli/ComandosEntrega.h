#pragma once

struct ContextoCli;
class ArgumentosComando;

// The commands of the declaration files: the delivery file, its check, the
// backup copy, the restore and last year's import.
class ComandosEntrega {
public:
    static int gravar(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int validar(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int copia(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int restaurar(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int importarAnterior(ContextoCli& contexto, const ArgumentosComando& argumentos);
};
