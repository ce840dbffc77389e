#pragma once

#include "CampoTexto.h"

// A CPF typed in the mask 999.999.999-99; the value is the eleven digits
// without the mask. The check is the CPF's own ("Número de inscrição no CPF
// inválido"); each ficha gives its message and box where it words it
// otherwise ("CPF do dependente inválido").
class CampoCPF : public CampoTexto {
    Q_OBJECT
    Q_PROPERTY(QString cpf READ cpf WRITE setCPF USER true)

public:
    static inline const QString kMascara = QStringLiteral("999.999.999-99;_");

    explicit CampoCPF(QWidget* pai = nullptr);

    // The digits typed, without the mask.
    QString cpf() const;
    void setCPF(const QString& cpf);
    bool vazio() const override;

protected:
    void validar() const override;
    QString amostra() const override { return QStringLiteral("000.000.000-00"); }
};
