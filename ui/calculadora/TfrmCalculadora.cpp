/*
 * A window around a Calculadora. Each button, radio and handled key calls one operation on it,
 * then atualizar copies the display text, sign colour, memory mark, operator indicator and new
 * tape lines into the widgets. instancia() keeps a single window and deletes it when the
 * application is about to quit. A press on the display or on the transport button starts a drag
 * carrying the displayed value.
 */
#include "TfrmCalculadora.h"

#include "ui_TfrmCalculadora.h"

#include "campos/CampoValor.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>

namespace {

const QColor kCorNegativo(0xff, 0x4a, 0x4a);

} // namespace

TfrmCalculadora::TfrmCalculadora(QWidget* pai)
    : QWidget(pai, Qt::Window), ui_(std::make_unique<Ui::TfrmCalculadora>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("TfrmCalculadora"));
    using Op = Calculadora::Operador;
    const QList<QAbstractButton*> digitos = {ui_->botao0, ui_->botao1, ui_->botao2, ui_->botao3, ui_->botao4,
                                            ui_->botao5, ui_->botao6, ui_->botao7, ui_->botao8, ui_->botao9};
    // The position in the list is the digit the button types.
    for (int d = 0; d < digitos.size(); ++d) {
        connect(digitos[d], &QAbstractButton::clicked, this, [this, d] {
            calculadora_.digitar(d);
            atualizar();
        });
    }
    const QList<QPair<QAbstractButton*, Op>> operadores = {{ui_->botaoSoma, Op::Soma},
                                                           {ui_->botaoSubtracao, Op::Subtracao},
                                                           {ui_->botaoMultiplicacao, Op::Multiplicacao},
                                                           {ui_->botaoDivisao, Op::Divisao}};
    for (const auto& [botao, operador] : operadores) {
        connect(botao, &QAbstractButton::clicked, this, [this, op = operador] {
            calculadora_.operar(op);
            atualizar();
        });
    }
    ligar(ui_->botaoVirgula, &Calculadora::digitarVirgula);
    ligar(ui_->botaoIgual, &Calculadora::resultado);
    ligar(ui_->botaoCE, &Calculadora::corrigir);
    ligar(ui_->botaoAC, &Calculadora::zerar);
    ligar(ui_->botaoTrocaSinal, &Calculadora::trocarSinal);
    ligar(ui_->botaoMemoriaSoma, &Calculadora::somarMemoria);
    ligar(ui_->botaoMemoriaSubtracao, &Calculadora::subtrairMemoria);
    ligar(ui_->botaoMemoriaLer, &Calculadora::lerMemoria);
    ligar(ui_->botaoMemoriaLimpar, &Calculadora::limparMemoria);
    ligar(ui_->botaoLimparFita, &Calculadora::limparFita);

    const QList<QPair<QAbstractButton*, Calculadora::Decimais>> opcoes = {
        {ui_->radioDuasCasas, Calculadora::Decimais::Duas},
        {ui_->radioQuatroCasas, Calculadora::Decimais::Quatro},
        {ui_->radioLivre, Calculadora::Decimais::Livre}};
    for (const auto& [radio, decimais] : opcoes) {
        // toggled also fires for the radio being switched off; only the one switched on sets the
        // option.
        connect(radio, &QAbstractButton::toggled, this, [this, d = decimais](bool marcado) {
            if (!marcado)
                return;
            calculadora_.setDecimais(d);
            atualizar();
        });
    }
    // Also reformats the initial value with two decimals, since setDecimais redraws a shown value.
    calculadora_.setDecimais(Calculadora::Decimais::Duas);

    connect(ui_->visor, &TLCD::pressionado, this, &TfrmCalculadora::arrastar);
    connect(ui_->botaoTransportar, &QAbstractButton::clicked, this, &TfrmCalculadora::arrastar);

    // The indicators are drawn in the display's own colours.
    for (QLabel* indicador : {ui_->indicadorMemoria, ui_->indicadorOperador}) {
        QFont fonte = indicador->font();
        fonte.setBold(true);
        indicador->setFont(fonte);
    }
    // Strong focus lets the window receive the keys keyPressEvent handles.
    setFocusPolicy(Qt::StrongFocus);
    atualizar();
}

TfrmCalculadora::~TfrmCalculadora() = default;

TfrmCalculadora* TfrmCalculadora::instancia()
{
    // The QPointer turns null once the window is deleted, so the next call builds a new one.
    static QPointer<TfrmCalculadora> janela;
    if (!janela) {
        janela = new TfrmCalculadora;
        // Windows without a parent go before the application does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, janela, &QObject::deleteLater);
    }
    return janela;
}

void TfrmCalculadora::mostrar()
{
    TfrmCalculadora* janela = instancia();
    janela->show();
    janela->raise();
    janela->activateWindow();
}

void TfrmCalculadora::ligar(QAbstractButton* botao, void (Calculadora::*operacao)())
{
    // A pointer to a member function lets one lambda serve every operation without arguments; each
    // click runs it, then refreshes the window.
    connect(botao, &QAbstractButton::clicked, this, [this, operacao] {
        (calculadora_.*operacao)();
        atualizar();
    });
}

void TfrmCalculadora::atualizar()
{
    ui_->visor->setTexto(calculadora_.textoVisor());
    // Positive values go back to the display's default lit colour.
    ui_->visor->setCorAcesa(calculadora_.negativo() ? kCorNegativo : QColor(0x9c, 0xff, 0x57));
    ui_->visor->setAccessibleDescription(calculadora_.textoVisor().trimmed());
    ui_->indicadorMemoria->setVisible(calculadora_.memoriaMarcada());
    ui_->indicadorOperador->setText(Calculadora::simboloIndicador(calculadora_.pendente()));
    const QStringList& fita = calculadora_.fita();
    // The tape only grows between clearings: the new lines are added.
    if (ui_->fita->count() > fita.size())
        ui_->fita->clear();
    for (qsizetype i = ui_->fita->count(); i < fita.size(); ++i)
        ui_->fita->addItem(fita[i]);
    // Keeps the newest tape line in view.
    ui_->fita->scrollToBottom();
}

// The drop carries the display text with its blanks in the format CampoValor names, and the
// trimmed text as plain text for other targets.
std::unique_ptr<QMimeData> TfrmCalculadora::dadosArrastar() const
{
    auto dados = std::make_unique<QMimeData>();
    dados->setData(CampoValor::kFormatoArrastar, calculadora_.textoVisor().toUtf8());
    dados->setText(calculadora_.textoVisor().trimmed());
    return dados;
}

void TfrmCalculadora::arrastar()
{
    auto* arrasto = new QDrag(this);
    // QDrag takes ownership of the mime data, hence release(). The image is the display scaled to
    // 24 pixels high, and exec() runs the drag until it ends, offering only a copy.
    arrasto->setMimeData(dadosArrastar().release());
    arrasto->setPixmap(ui_->visor->grab().scaledToHeight(24, Qt::SmoothTransformation));
    arrasto->exec(Qt::CopyAction);
}

void TfrmCalculadora::keyPressEvent(QKeyEvent* evento)
{
    using Op = Calculadora::Operador;
    const int tecla = evento->key();
    if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) {
        // Qt's codes for keys 0 to 9 are consecutive, so the difference is the digit; point and
        // comma both type the decimal comma.
        calculadora_.digitar(tecla - Qt::Key_0);
    } else if (tecla == Qt::Key_Comma || tecla == Qt::Key_Period) {
        calculadora_.digitarVirgula();
    } else if (tecla == Qt::Key_Plus) {
        calculadora_.operar(Op::Soma);
    } else if (tecla == Qt::Key_Minus) {
        calculadora_.operar(Op::Subtracao);
    } else if (tecla == Qt::Key_Asterisk) {
        calculadora_.operar(Op::Multiplicacao);
    } else if (tecla == Qt::Key_Slash) {
        calculadora_.operar(Op::Divisao);
    } else if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Equal) {
        calculadora_.resultado();
    } else if (tecla == Qt::Key_Backspace) {
        calculadora_.corrigir();
    } else if (tecla == Qt::Key_Escape) {
        calculadora_.zerar();
    } else {
        // Other keys go to QWidget unhandled, and the window is not refreshed.
        QWidget::keyPressEvent(evento);
        return;
    }
    evento->accept();
    atualizar();
}
