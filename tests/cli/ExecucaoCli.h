#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The binary run as users run it: its exit status (-1 when it crashed or
// hung), standard output and standard error.
struct ResultadoCli {
    int status = -1;
    QByteArray saida;
    QByteArray erro;
};

inline ResultadoCli executarCli(const QStringList& argumentos, const QString& pastaTrabalho, int limiteMs = 120000)
{
    QProcess processo;
    processo.setWorkingDirectory(pastaTrabalho);
    processo.start(QStringLiteral(VAXO_BINARIO), argumentos);
    if (!processo.waitForFinished(limiteMs)) {
        processo.kill();
        processo.waitForFinished();
        return {-1, processo.readAllStandardOutput(), processo.readAllStandardError()};
    }
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1, processo.readAllStandardOutput(),
            processo.readAllStandardError()};
}
