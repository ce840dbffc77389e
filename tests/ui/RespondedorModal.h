#pragma once

#include <QApplication>
#include <QObject>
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
    // The forms that were found when no step expected them.
    const QStringList& inesperados() const { return inesperados_; }

private:
    void verificar()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (passos_.isEmpty() || passos_.head().first != modal->objectName()) {
            if (!inesperados_.contains(modal->objectName()) && modal->objectName() != ultimo_)
                inesperados_.append(modal->objectName());
            return;
        }
        auto passo = passos_.dequeue();
        ultimo_ = passo.first;
        passo.second(modal);
    }

    QTimer relogio_;
    QQueue<QPair<QString, Passo>> passos_;
    QStringList inesperados_;
    QString ultimo_;
};
