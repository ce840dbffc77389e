#pragma once

#include <QString>

// How vaxo2003 was started, from its command line.
struct OpcoesPrograma {
    // The user's own folder (~/VAXO2003, with Dados inside) instead of the
    // working directory: the desktop entry starts the program so.
    bool usuario = false;
    QString dirDados;
    QString dirTabelas;
    // A picture of the window once painted, then the program ends.
    QString capturar;
    QString abrirCpf;
    QString ficha;
    bool pendencias = false;
    // A dialog drawn instead of the window: nova, abrir, excluir, modelo,
    // gravar (save for delivery) or copia (backup copy).
    QString dialogo;
    // Prints the milliseconds from the start of the process to the first
    // paint of the window, for the benchmarks.
    bool medirInicio = false;
};

class InicioPrograma {
public:
    // Whether a display is there to show windows; the message when not.
    static bool haTela(QString& mensagem);
    // ~/VAXO2003 (made on first start, with Dados/), which becomes the
    // working directory: the settings, the log and the data live there.
    static bool prepararPastaUsuario(QString& erro);
    static int executar(int argc, char** argv);
};
