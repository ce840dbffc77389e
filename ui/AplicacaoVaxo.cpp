/*
 * Sets the application's resources, names and icon, and wraps every event dispatch so an exception
 * escaping a handler goes to TratamentoFalhas.
 */
#include "AplicacaoVaxo.h"

#include "RecursosJanelas.h"
#include "TratamentoFalhas.h"

#include <QIcon>

AplicacaoVaxo::AplicacaoVaxo(int& argc, char** argv) : QApplication(argc, argv)
{
    iniciarRecursosJanelas();
    setApplicationName(QStringLiteral("VAXO2003"));
    setApplicationDisplayName(QStringLiteral("VAXO2003"));
    setWindowIcon(QIcon(QStringLiteral(":/icones/vaxo2003.svg")));
    setDesktopFileName(QStringLiteral("vaxo2003"));
}

bool AplicacaoVaxo::notify(QObject* destino, QEvent* evento)
{
    try {
        return QApplication::notify(destino, evento);
    } catch (...) {
        TratamentoFalhas::tratar(std::current_exception());
        // After the failure is handled, the event is reported as not handled.
        return false;
    }
}
