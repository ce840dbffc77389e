#pragma once

#include "model/Pendencia.h"

#include <QStringList>

// Pending items as one line each, "erro|aviso number [field] message
// (ficha)", so a test compares a whole check run at once.
inline QStringList textoPendencias(const ListaPendencias& lista)
{
    QStringList linhas;
    for (const Pendencia& p : lista)
        linhas << QStringLiteral("%1 %2 [%3] %4 (%5)")
                      .arg(p.isErro() ? QStringLiteral("erro") : QStringLiteral("aviso"))
                      .arg(p.getNumero())
                      .arg(p.getCampo(), p.getMensagem(), p.getFicha());
    return linhas;
}

inline QString linhaPendencia(bool erro, int numero, const QString& campo, const QString& mensagem,
                              const QString& ficha)
{
    return QStringLiteral("%1 %2 [%3] %4 (%5)")
        .arg(erro ? QStringLiteral("erro") : QStringLiteral("aviso"))
        .arg(numero)
        .arg(campo, mensagem, ficha);
}
