#pragma once

#include "core/Excecao.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// Helpers for comparing what two stores read from the same files: each
// list or record read is noted by name, followed by what its reading notes
// or by the message it failed with.
inline void anotarLeitura(QStringList& lido, const QString& nome, const std::function<void()>& ler)
{
    lido << nome;
    try {
        ler();
    } catch (const ERepositorioXMLError& e) {
        lido << QStringLiteral("erro: ") + e.mensagem();
    }
}

// The declaration's three documents in the data folder, as the store names
// them; false when one cannot be written.
inline bool gravarDocumentos(const QString& pasta, const QString& cpf, const QByteArray& dec, const QByteArray& gc,
                             const QByteArray& vc)
{
    QDir().mkpath(pasta + u'/' + cpf);
    const QList<QPair<QString, QByteArray>> arquivos = {
        {QStringLiteral("DEC"), dec}, {QStringLiteral("GC"), gc}, {QStringLiteral("VC"), vc}};
    for (const auto& [prefixo, bytes] : arquivos) {
        QFile f(pasta + u'/' + cpf + u'/' + prefixo + cpf + QStringLiteral(".xml"));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
    }
    return true;
}
