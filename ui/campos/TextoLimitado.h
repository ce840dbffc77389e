#pragma once

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QString>
#include <QTextCursor>

// The text of a multi-line box held to its field's size. Such a box has no
// length limit of its own, so what goes beyond the size is cut from the box
// as it is typed or pasted, with the cursor left at the end.
inline QString textoLimitado(QPlainTextEdit& caixa, int limite)
{
    QString texto = caixa.toPlainText();
    if (texto.size() > limite) {
        texto.truncate(limite);
        const QSignalBlocker bloqueio(&caixa);
        caixa.setPlainText(texto);
        caixa.moveCursor(QTextCursor::End);
    }
    return texto;
}
