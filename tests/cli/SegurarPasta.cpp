// Holds the lock of a data folder as a running copy of the program would,
// until it is killed or its standard input closes: the other copy of the
// command-line tests.
#include "core/BloqueioPastaDados.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(pasta);
    BloqueioPastaDados bloqueio(pasta);
    if (bloqueio.tentar() != BloqueioPastaDados::Situacao::kObtido)
        return 1;
    std::puts("pronto");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
