#include "Cli.h"

#include "core/PoliticaMemoria.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    PoliticaMemoria::aplicar();
    QCoreApplication app(argc, argv);
    QStringList argumentos = QCoreApplication::arguments();
    argumentos.removeFirst();
    return Cli().executar(argumentos);
}
