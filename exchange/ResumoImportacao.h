#pragma once

#include <QList>
#include <QPair>
#include <QString>

// What an import brought in, told to the user: each kind of item or month
// with how many of it, in the order the import read them.
struct ResumoImportacao {
    QList<QPair<QString, int>> contagens;

    void contar(const QString& oQue, int quantidade) { contagens.append({oQue, quantidade}); }
};
