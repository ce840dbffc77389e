#pragma once

#include <QStringList>

// The command-line front end: global options, one command, an exit status
// (0 done, 1 refused by the program, 2 wrong usage). The commands run the
// use cases of services/casos and read through the facade.
class Cli {
public:
    static constexpr int kConcluido = 0;
    static constexpr int kRecusado = 1;
    static constexpr int kUsoErrado = 2;

    // The arguments without the program's name.
    int executar(const QStringList& argumentos);

    // The error, then the usage, on the standard error; returns 2.
    static int uso(const QString& erro);
    static const char* textoUso();
};
