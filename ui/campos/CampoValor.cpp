#include "CampoValor.h"

#include "CampoTexto.h"

#include "core/Formatos.h"
#include "core/TClasseStr.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QValidator>

namespace {

// What the user may type: digits, thousands points and one comma followed by
// at most two digits, 14 characters in all. Written by hand so that no
// locale's separators take part.
class ValidadorValor : public QValidator {
public:
    explicit ValidadorValor(CampoValor* campo) : QValidator(campo), campo_(campo) {}

    State validate(QString& texto, int&) const override
    {
        if (texto.size() > CampoValor::kTamanhoMaximo)
            return Invalid;
        const bool sinal = campo_->aceitaNegativo() && texto.startsWith(u'-');
        int virgulas = 0;
        int decimais = 0;
        for (const QChar c : QStringView(texto).mid(sinal ? 1 : 0)) {
            if (c == Formatos::kSeparadorDecimal) {
                ++virgulas;
            } else if (c == Formatos::kSeparadorMilhares) {
                if (virgulas > 0)
                    return Invalid;
            } else if (c >= u'0' && c <= u'9') {
                if (virgulas > 0)
                    ++decimais;
            } else {
                return Invalid;
            }
        }
        return virgulas <= 1 && decimais <= 2 ? Acceptable : Invalid;
    }

private:
    CampoValor* campo_;
};

} // namespace

CampoValor::CampoValor(QWidget* pai) : QLineEdit(pai)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new ValidadorValor(this));
    setAcceptDrops(true);
    connect(this, &QLineEdit::textEdited, this, &CampoValor::aoEditar);
    mostrar();
}

QSize CampoValor::sizeHint() const
{
    // Room for the largest amount that can be typed, with its points.
    return {CampoTexto::larguraPara(*this, QStringLiteral("00.000.000.000,00")), QLineEdit::sizeHint().height()};
}

QSize CampoValor::minimumSizeHint() const
{
    return {sizeHint().width(), QLineEdit::minimumSizeHint().height()};
}

void CampoValor::setValor(double valor)
{
    valor_ = valor;
    mostrar();
}

void CampoValor::setCalculado(bool calculado)
{
    calculado_ = calculado;
    setReadOnly(calculado);
    setFocusPolicy(calculado ? Qt::NoFocus : Qt::StrongFocus);
    setAcceptDrops(!calculado);
    // A computed amount looks like the window around it, not like a field
    // waiting for typing.
    QPalette cores = QApplication::palette(this);
    if (calculado)
        cores.setColor(QPalette::Base, cores.color(QPalette::Window));
    setPalette(cores);
    mostrar();
}

bool CampoValor::editando() const
{
    return hasFocus() && !isReadOnly();
}

void CampoValor::mostrar()
{
    // Typing works on the plain amount; the thousands points come back when
    // the field is left. Text set here bypasses the validator, so an amount
    // longer than the typed limit still shows whole.
    setText(Formatos::numero(valor_, 2, !editando()));
}

void CampoValor::aoEditar(const QString& texto)
{
    const bool negativo = aceitaNegativo_ && texto.startsWith(u'-');
    valor_ = TClasseStr::TextoParaValor(negativo ? texto.mid(1) : texto, Formatos::kSeparadorDecimal);
    if (negativo)
        valor_ = -valor_;
    emit valorAlterado(valor_);
}

void CampoValor::keyPressEvent(QKeyEvent* evento)
{
    // The minus key never reaches the text, whatever keyboard typed it,
    // unless the field takes losses.
    if ((evento->key() == Qt::Key_Minus || evento->text() == QStringLiteral("-")) && !aceitaNegativo_) {
        evento->accept();
        QApplication::beep();
        return;
    }
    // The numeric keypad's decimal key gives the comma, as the user means.
    if (evento->key() == Qt::Key_Period && evento->modifiers().testFlag(Qt::KeypadModifier) && !isReadOnly()) {
        QKeyEvent virgula(evento->type(), Qt::Key_Comma, evento->modifiers(), QString(Formatos::kSeparadorDecimal));
        QLineEdit::keyPressEvent(&virgula);
        evento->setAccepted(virgula.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void CampoValor::focusInEvent(QFocusEvent* evento)
{
    QLineEdit::focusInEvent(evento);
    if (!isReadOnly()) {
        mostrar();
        selectAll();
    }
}

void CampoValor::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    if (evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason)
        mostrar();
}

bool CampoValor::aceitaArrastado(const QMimeData* dados, double* valor) const
{
    if (calculado_ || isReadOnly() || !isEnabled())
        return false;
    return lerArrastado(dados, valor);
}

bool CampoValor::lerArrastado(const QMimeData* dados, double* valor)
{
    if (!dados)
        return false;
    QString texto;
    if (dados->hasFormat(kFormatoArrastar))
        texto = QString::fromUtf8(dados->data(kFormatoArrastar));
    else if (dados->hasText())
        texto = dados->text();
    texto = texto.trimmed();
    // An amount as the program writes it; a negative or an error text is
    // none. Decimals beyond the cents are cut, and the amount must fit
    // in what could have been typed.
    static const QRegularExpression kValor(QStringLiteral("^[0-9.]*,?[0-9]*$"));
    if (!kValor.match(texto).hasMatch() || !texto.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return false;
    const double lido = TClasseStr::TruncaDuasCasas(TClasseStr::TextoParaValor(texto, Formatos::kSeparadorDecimal));
    if (Formatos::numero(lido, 2, false).size() > kTamanhoMaximo)
        return false;
    if (valor)
        *valor = lido;
    return true;
}

void CampoValor::dragEnterEvent(QDragEnterEvent* evento)
{
    if (aceitaArrastado(evento->mimeData()))
        evento->acceptProposedAction();
    else
        evento->ignore();
}

void CampoValor::dragMoveEvent(QDragMoveEvent* evento)
{
    if (aceitaArrastado(evento->mimeData()))
        evento->acceptProposedAction();
    else
        evento->ignore();
}

void CampoValor::dropEvent(QDropEvent* evento)
{
    double valor = 0;
    if (!aceitaArrastado(evento->mimeData(), &valor)) {
        evento->ignore();
        return;
    }
    evento->acceptProposedAction();
    valor_ = valor;
    mostrar();
    emit valorAlterado(valor_);
}
