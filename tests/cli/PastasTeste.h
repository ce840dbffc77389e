#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

// Copies a folder with everything below it into another, created when
// missing; files already there are kept.
inline void copiarPasta(const QString& de, const QString& para)
{
    QDir().mkpath(para);
    QDirIterator it(de, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString destino = para + caminho.mid(de.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(destino);
        else
            QFile::copy(caminho, destino);
    }
}
