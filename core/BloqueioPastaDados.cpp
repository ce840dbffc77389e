/*
 * Guards the data folder with one QLockFile; tentar never waits, reports a lock this object
 * already holds without locking again, and tells another holder from a folder where no lock file
 * can be made.
 */
#include "BloqueioPastaDados.h"

#include <QDir>

BloqueioPastaDados::BloqueioPastaDados(const QString& dirDados)
    : dirDados_(dirDados)
    , lock_(QDir(dirDados).filePath(QString::fromLatin1(kNomeArquivo)))
{
    // A lock is stale only when its process is gone: the window program
    // holds it for hours.
    lock_.setStaleLockTime(0);
}

BloqueioPastaDados::~BloqueioPastaDados() = default;

BloqueioPastaDados::Situacao BloqueioPastaDados::tentar()
{
    if (lock_.isLocked())
        return Situacao::kObtido;
    if (lock_.tryLock(0))
        return Situacao::kObtido;
    // Only LockFailedError means another holder; a permission or unknown error gives kSemBloqueio.
    return lock_.error() == QLockFile::LockFailedError ? Situacao::kEmUso : Situacao::kSemBloqueio;
}

void BloqueioPastaDados::liberar()
{
    if (lock_.isLocked())
        lock_.unlock();
}

QString BloqueioPastaDados::mensagemEmUso() const
{
    return QStringLiteral("A pasta de dados %1 está em uso por outra cópia do VAXO2003 em execução. "
                          "Feche-a e tente de novo.")
        .arg(QDir::toNativeSeparators(dirDados_));
}
