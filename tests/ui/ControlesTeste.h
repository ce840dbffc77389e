#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

// How the window tests reach a frame's controls and type into them as a
// user does.

// The control of that objectName inside the frame; a warning names a
// missing one.
template <typename W>
W* achar(QWidget* frame, const QString& nome)
{
    W* w = frame ? frame->findChild<W*>(nome) : nullptr;
    if (!w)
        qWarning("controle %s não encontrado", qPrintable(nome));
    return w;
}

// Types into the control over what it held and leaves it with Tab (which
// leaves the multi-line descriptions too).
inline void digitar(QWidget* controle, const QString& texto)
{
    controle->setFocus(Qt::TabFocusReason);
    if (auto* linha = qobject_cast<QLineEdit*>(controle))
        linha->selectAll();
    if (auto* caixa = qobject_cast<QPlainTextEdit*>(controle))
        caixa->selectAll();
    QTest::keyClicks(controle, texto);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : controle, Qt::Key_Tab);
}
