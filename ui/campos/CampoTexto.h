#pragma once

#include "core/IServicoMensagens.h"

#include <QLineEdit>
#include <QList>
#include <QPointer>

// The base of the typed fields of the fichas (date, CPF, CNPJ/CPF): a line
// edit whose value is checked when the user leaves it. A refusal is shown in
// a message box (the field's own message, or the check's when none was
// given), announced by recusado() and, unless told otherwise, brings the
// cursor back to the field; an accepted value is announced by confirmado().
// Leaving towards a widget named by ignorarSaidaPara (a "Cancelar" button)
// checks nothing.
class CampoTexto : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString mensagemRecusa READ mensagemRecusa WRITE setMensagemRecusa)
    Q_PROPERTY(bool aceitaVazio READ aceitaVazio WRITE setAceitaVazio)
    Q_PROPERTY(bool conferirAoSair READ conferirAoSair WRITE setConferirAoSair)
    Q_PROPERTY(bool voltarAoCampo READ voltarAoCampo WRITE setVoltarAoCampo)

public:
    explicit CampoTexto(QWidget* pai = nullptr);

    const QString& mensagemRecusa() const { return mensagemRecusa_; }
    void setMensagemRecusa(const QString& mensagem) { mensagemRecusa_ = mensagem; }
    // Error box by default; the fichas that only warn give TipoDialogo::Aviso.
    TipoDialogo tipoRecusa() const { return tipoRecusa_; }
    void setTipoRecusa(TipoDialogo tipo) { tipoRecusa_ = tipo; }
    // An empty field passes the check.
    bool aceitaVazio() const { return aceitaVazio_; }
    void setAceitaVazio(bool aceita) { aceitaVazio_ = aceita; }
    bool conferirAoSair() const { return conferirAoSair_; }
    void setConferirAoSair(bool conferir) { conferirAoSair_ = conferir; }
    bool voltarAoCampo() const { return voltarAoCampo_; }
    void setVoltarAoCampo(bool voltar) { voltarAoCampo_ = voltar; }
    void ignorarSaidaPara(QWidget* destino) { ignorados_.append(destino); }

    // True when nothing has been typed (the mask characters aside).
    virtual bool vazio() const = 0;
    // Checks the value and shows the refusal; true when it passes.
    bool conferir();

    // Wide enough for the longest value, and never squeezed below it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The width of the text in a line edit, its frame and margins added.
    static int larguraPara(const QLineEdit& campo, const QString& amostra);

signals:
    void confirmado();
    void recusado(const QString& mensagem);

protected:
    // Raises the check's EInvalido when the value is refused.
    virtual void validar() const = 0;
    // What the field shows once its value was accepted (a date's full year).
    virtual void aoAceitar() {}
    // The longest text the field shows.
    virtual QString amostra() const = 0;

    void focusOutEvent(QFocusEvent* evento) override;

private:
    QString mensagemRecusa_;
    TipoDialogo tipoRecusa_ = TipoDialogo::Erro;
    bool aceitaVazio_ = true;
    bool conferirAoSair_ = true;
    bool voltarAoCampo_ = true;
    bool conferindo_ = false;
    QList<QPointer<QWidget>> ignorados_;
};
