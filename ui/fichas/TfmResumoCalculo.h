#pragma once

#include "FrameResumo.h"

class TfrDadosBancarios;
class TfrParcelamentoImposto;

// "Cálculo do Imposto" of the full model's summary: from the base to the tax
// due, the tax paid, the refund with its bank account, and the balance to pay
// with its quotas and the tax on foreign currency in cash.
class TfmResumoCalculo : public FrameResumo {
    Q_OBJECT

public:
    explicit TfmResumoCalculo(QWidget* pai = nullptr);

    void focarPendencia(const QString& campo) override;
    TfrParcelamentoImposto* parcelamento() const { return parcelamento_; }
    TfrDadosBancarios* dadosBancarios() const { return bancarios_; }

protected:
    QList<Grupo> grupos(bool completa) const override;
    void preencherPartes(const ResumoDeclaracao& resumo) override;
    QStringList avisosLimite() const override;

private:
    TfrParcelamentoImposto* parcelamento_;
    TfrDadosBancarios* bancarios_;
};
