/*
 * Shows the program's messages as a QMessageBox over the active window and turns the clicked
 * button back into a Botao. The message's line endings are normalised and it is shown as plain
 * text. tituloPadrao fills an empty title from the dialog type. The Help button opens JanelaAjuda
 * instead of answering.
 */
#include "ServicoMensagensQt.h"

#include "JanelaAjuda.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

QString ServicoMensagensQt::tituloPadrao(TipoDialogo tipo)
{
    // Personalizado, and any other value, falls back to the program's name.
    switch (tipo) {
    case TipoDialogo::Aviso: return QStringLiteral("Aviso");
    case TipoDialogo::Erro: return QStringLiteral("Erro");
    case TipoDialogo::Informacao: return QStringLiteral("Informação");
    case TipoDialogo::Confirmacao: return QStringLiteral("Confirmação");
    case TipoDialogo::Personalizado: break;
    }
    return QStringLiteral("VAXO2003");
}

Botao ServicoMensagensQt::exibirDialogo(const QString& mensagem, const QString& titulo, int contextoAjuda,
                                        Botoes botoes, TipoDialogo tipo)
{
    QMessageBox caixa(QApplication::activeWindow());
    caixa.setObjectName(QStringLiteral("caixaMensagem"));
    caixa.setWindowTitle(titulo.isEmpty() ? tituloPadrao(tipo) : titulo);
    QString texto = mensagem;
    // "\r\n" is replaced before any lone '\r', otherwise each Windows line break would become two.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    caixa.setText(texto);
    // Plain text, so characters such as '<' show as written.
    caixa.setTextFormat(Qt::PlainText);
    switch (tipo) {
    case TipoDialogo::Aviso: caixa.setIcon(QMessageBox::Warning); break;
    case TipoDialogo::Erro: caixa.setIcon(QMessageBox::Critical); break;
    case TipoDialogo::Informacao: caixa.setIcon(QMessageBox::Information); break;
    case TipoDialogo::Confirmacao: caixa.setIcon(QMessageBox::Question); break;
    case TipoDialogo::Personalizado: break;
    }

    struct Opcao {
        Botao botao;
        const char* legenda;
        const char* nome;
        QMessageBox::ButtonRole papel;
    };
    static const Opcao kOpcoes[] = {
        {Botao::Sim, "&Sim", "botaoSim", QMessageBox::YesRole},
        {Botao::Nao, "&Não", "botaoNao", QMessageBox::NoRole},
        {Botao::Ok, "Ok", "botaoOk", QMessageBox::AcceptRole},
        {Botao::Cancelar, "Cancelar", "botaoCancelar", QMessageBox::RejectRole},
        {Botao::Ajuda, "&Ajuda", "botaoAjuda", QMessageBox::HelpRole},
    };
    QHash<QAbstractButton*, Botao> porBotao;
    QAbstractButton* ajuda = nullptr;
    // Buttons are added in the table's order. Each chosen one is remembered so the click can be
    // mapped back to its Botao.
    for (const Opcao& opcao : kOpcoes) {
        if (!botoes.testFlag(opcao.botao))
            continue;
        QPushButton* b = caixa.addButton(QString::fromUtf8(opcao.legenda), opcao.papel);
        b->setObjectName(QString::fromLatin1(opcao.nome));
        porBotao.insert(b, opcao.botao);
        if (opcao.botao == Botao::Ajuda)
            ajuda = b;
    }
    // Flags that select none of the table's buttons still get a lone Ok, so the box can always be
    // answered.
    if (porBotao.isEmpty()) {
        QPushButton* b = caixa.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
        b->setObjectName(QStringLiteral("botaoOk"));
        porBotao.insert(b, Botao::Ok);
    }
    // The first of Yes and OK answers Enter, as the program's questions expect.
    for (const Botao preferido : {Botao::Sim, Botao::Ok}) {
        if (QAbstractButton* b = porBotao.key(preferido)) {
            caixa.setDefaultButton(qobject_cast<QPushButton*>(b));
            break;
        }
    }
    if (ajuda) {
        // The help button shows the help text and keeps the question open.
        ajuda->disconnect();
        QObject::connect(ajuda, &QAbstractButton::clicked, &caixa,
                         [&caixa, contextoAjuda] { JanelaAjuda::mostrar(contextoAjuda, &caixa); });
    }

    // An override cursor, such as a busy one set by the caller, becomes an arrow while the box
    // waits. Afterwards it is popped again, so the caller's cursor returns.
    const QCursor* cursor = QGuiApplication::overrideCursor();
    const bool tinhaCursor = cursor != nullptr;
    if (tinhaCursor)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    caixa.exec();
    if (tinhaCursor)
        QGuiApplication::restoreOverrideCursor();

    // A button not found in the map answers Nenhum.
    if (QAbstractButton* clicado = caixa.clickedButton())
        return porBotao.value(clicado, Botao::Nenhum);
    // Closed by Escape or the window's button: the escape button's answer,
    // else none.
    return Botao::Nenhum;
}
