#include "Cli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

int main(int argc, char** argv)
{
    QStringList argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    // Printing measures text, which takes the GUI application; the offscreen
    // platform serves it without a display. The other commands start
    // without it.
    std::unique_ptr<QCoreApplication> app;
    if (Cli::imprime(argumentos)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    argumentos = QCoreApplication::arguments();
    argumentos.removeFirst();
    return Cli().executar(argumentos);
}
