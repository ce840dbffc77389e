#pragma once

#include "ServicoMensagensRoteiro.h"

#include <QTest>
#include <QWidget>

// What many window tests share to look at what the program showed: the
// screenshots for a person, and the messages of the scripted service.

// With VAXO_CAPTURAS=DIR, the window as it stands is saved as DIR/nome.png
// for a person to look at.
inline void capturar(QWidget* janela, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("VAXO_CAPTURAS");
    if (pasta.isEmpty())
        return;
    QTest::qWait(100);
    janela->grab().save(pasta + u'/' + nome + QStringLiteral(".png"));
}

// Whether a message shown contained the text.
inline bool mensagemCom(const ServicoMensagensRoteiro& m, const QString& texto)
{
    for (const QString& t : m.textos()) {
        if (t.contains(texto))
            return true;
    }
    return false;
}
