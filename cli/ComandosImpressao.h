#pragma once

struct ContextoCli;
class ArgumentosComando;
class DestinoImpressao;

// The commands that print to a PDF file: the declaration, its payment
// slips, the receipt of a delivery file and the list of declarations. A
// refused print writes no file.
class ComandosImpressao {
public:
    static int imprimir(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int pavo(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int recibo(ContextoCli& contexto, const ArgumentosComando& argumentos);
    static int relacao(ContextoCli& contexto, const ArgumentosComando& argumentos);

    // Writes the PDF and tells its path; a PDF with nothing drawn is not
    // written and the command is refused.
    static int concluir(ContextoCli& contexto, DestinoImpressao& destino);
};
