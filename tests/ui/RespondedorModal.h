#pragma once

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the program's own modal forms (not the message boxes, which the
// scripted message service answers). Each step names the form by its
// objectName and says what to do with it; a timer looks at
// QApplication::activeModalWidget() and runs the next step when its form is
// the one shown. Steps run inside the form's exec(), and a step may open
// another form whose own step then runs.
//
//     RespondedorModal modal;
//     modal.clicar("TfrOpcaoDeclaracao", "botaoSimplificada");
//     modal.quando("TfmNovaDeclaracao", [](QWidget* d) { ... });
//     janela.acao("acaoNova")->trigger();
//     QVERIFY(modal.concluido());
class RespondedorModal : public QObject {
public:
    using Passo = std::function<void(QWidget* formulario)>;

    RespondedorModal()
    {
        relogio_.setInterval(15);
        QObject::connect(&relogio_, &QTimer::timeout, this, [this] { verificar(); });
        relogio_.start();
    }

    void quando(const QString& formulario, Passo passo) { passos_.enqueue({formulario, std::move(passo)}); }
    void clicar(const QString& formulario, const QString& botao)
    {
        quando(formulario, [botao](QWidget* f) { RespondedorModal::clicarEm(f, botao); });
    }

    static void clicarEm(QWidget* formulario, const QString& botao)
    {
        auto* b = formulario->findChild<QAbstractButton*>(botao);
        QVERIFY2(b, qPrintable(QStringLiteral("botão %1 não encontrado em %2").arg(botao, formulario->objectName())));
        QVERIFY2(b->isEnabled(), qPrintable(QStringLiteral("botão %1 desabilitado").arg(botao)));
        QTest::mouseClick(b, Qt::LeftButton);
    }

    bool concluido() const { return passos_.isEmpty(); }
    int pendentes() const { return static_cast<int>(passos_.size()); }
    // The forms that were found when no step expected them (each is closed).
    const QStringList& inesperados() const { return inesperados_; }

private:
    void verificar()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || agendado_ || emCurso_.contains(modal))
            return;
        if (passos_.isEmpty() || passos_.head().first != modal->objectName()) {
            if (!inesperados_.contains(modal->objectName()))
                inesperados_.append(modal->objectName());
            // Nothing would ever answer it: closed, so the test goes on to
            // tell what it expected instead of waiting in its exec().
            if (auto* dialogo = qobject_cast<QDialog*>(modal))
                dialogo->reject();
            return;
        }
        // The step runs from a timer of its own: Qt does not fire this one
        // again while its handler runs, and a step may open another form
        // that the next step answers.
        auto passo = passos_.dequeue();
        agendado_ = true;
        QPointer<QWidget> alvo = modal;
        QTimer::singleShot(0, this, [this, alvo, modal, passo = std::move(passo)] {
            agendado_ = false;
            if (!alvo)
                return;
            emCurso_.append(modal);
            capturar(alvo);
            passo.second(alvo);
            emCurso_.removeOne(modal);
            // A step that failed leaves its form open: closing it lets the
            // test end instead of waiting in the form's exec().
            if (QTest::currentTestFailed() && alvo && alvo->isVisible()) {
                if (auto* dialogo = qobject_cast<QDialog*>(alvo.data()))
                    dialogo->reject();
            }
        });
    }

    // With VAXO_CAPTURAS=DIR, each form is saved once as DIR/objectName.png
    // as its step finds it, for a person to look at.
    static void capturar(QWidget* formulario)
    {
        const QString pasta = qEnvironmentVariable("VAXO_CAPTURAS");
        if (pasta.isEmpty())
            return;
        const QString arquivo = pasta + u'/' + formulario->objectName() + QStringLiteral(".png");
        if (!QFile::exists(arquivo))
            formulario->grab().save(arquivo);
    }

    QTimer relogio_;
    QQueue<QPair<QString, Passo>> passos_;
    QStringList inesperados_;
    bool agendado_ = false;
    // Forms whose step is still running: not answered twice.
    QList<QWidget*> emCurso_;
};

// After a command whose forms were answered by steps: a step that failed
// ends the test here, before it reads what the command did not do.
#define VAXO_PARAR_SE_FALHOU()            \
    do {                                  \
        if (QTest::currentTestFailed())   \
            return;                       \
    } while (false)
