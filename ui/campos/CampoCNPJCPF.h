#pragma once

#include "CampoTexto.h"

// A paying source's or beneficiary's number, CNPJ (14 digits) or CPF (11).
// While the user types it the field holds the bare digits; once left it
// shows the number with the punctuation of its kind (99.999.999/9999-99 or
// 999.999.999-99). The value is the digits; punctuation typed or pasted is
// accepted and dropped. The check is that of a CNPJ or a CPF by its length.
class CampoCNPJCPF : public CampoTexto {
    Q_OBJECT
    Q_PROPERTY(QString ni READ ni WRITE setNI USER true)

public:
    // Fourteen digits with the CNPJ's punctuation.
    static constexpr int kTamanhoMaximo = 18;

    explicit CampoCNPJCPF(QWidget* pai = nullptr);

    // The digits, without punctuation.
    QString ni() const;
    void setNI(const QString& ni);
    bool vazio() const override;

protected:
    void validar() const override;
    QString amostra() const override { return QStringLiteral("00.000.000/0000-00"); }
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
};
