#include "CampoTexto.h"

#include "core/EInvalido.h"
#include "core/TMsgErro.h"

#include <QApplication>
#include <QFocusEvent>

CampoTexto::CampoTexto(QWidget* pai) : QLineEdit(pai) {}

int CampoTexto::larguraPara(const QLineEdit& campo, const QString& amostra)
{
    // A line edit's own hint is 17 "x" wide plus its frame and margins.
    const QFontMetrics metricas = campo.fontMetrics();
    const int margens = campo.QLineEdit::sizeHint().width() - metricas.horizontalAdvance(u'x') * 17;
    return metricas.horizontalAdvance(amostra) + margens + metricas.averageCharWidth();
}

QSize CampoTexto::sizeHint() const
{
    return {larguraPara(*this, amostra()), QLineEdit::sizeHint().height()};
}

QSize CampoTexto::minimumSizeHint() const
{
    return {larguraPara(*this, amostra()), QLineEdit::minimumSizeHint().height()};
}

bool CampoTexto::conferir()
{
    QString mensagem;
    try {
        if (!(aceitaVazio_ && vazio()))
            validar();
    } catch (const EInvalido& e) {
        mensagem = mensagemRecusa_.isEmpty() ? e.mensagem() : mensagemRecusa_;
    }
    if (mensagem.isEmpty()) {
        aoAceitar();
        emit confirmado();
        return true;
    }
    // The message box takes the focus away from the field: that is no
    // leaving to be checked again.
    conferindo_ = true;
    if (tipoRecusa_ == TipoDialogo::Aviso)
        TMsgErro::MsgAviso(mensagem);
    else
        TMsgErro::MsgErro(mensagem);
    emit recusado(mensagem);
    if (voltarAoCampo_ && isVisible() && isEnabled())
        setFocus(Qt::OtherFocusReason);
    conferindo_ = false;
    return false;
}

void CampoTexto::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    // Another window or a popup taking the focus is no leaving of the field,
    // nor is a frame being hidden as the main window changes ficha.
    const Qt::FocusReason razao = evento->reason();
    if (conferindo_ || !conferirAoSair_ || isReadOnly() || !isVisible() || razao == Qt::ActiveWindowFocusReason
        || razao == Qt::PopupFocusReason)
        return;
    QWidget* destino = QApplication::focusWidget();
    for (const QPointer<QWidget>& ignorado : ignorados_) {
        if (ignorado && ignorado == destino)
            return;
    }
    conferir();
}
