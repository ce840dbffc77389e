#pragma once

#include "FrameResumo.h"

class TfrDadosBancarios;
class TfrParcelamentoImposto;

// "Resumo da Declaração" of the simplified model, on one screen: the taxable
// income and the discount, the tax, the refund with its bank account, the
// balance to pay with its quotas, and the other totals.
class TfmResumoSimples : public FrameResumo {
    Q_OBJECT

public:
    explicit TfmResumoSimples(QWidget* pai = nullptr);

    void focarPendencia(const QString& campo) override;
    TfrParcelamentoImposto* parcelamento() const { return parcelamento_; }
    TfrDadosBancarios* dadosBancarios() const { return bancarios_; }

protected:
    QList<Grupo> grupos(bool completa) const override;
    void preencherPartes(const ResumoDeclaracao& resumo) override;

private:
    TfrParcelamentoImposto* parcelamento_;
    TfrDadosBancarios* bancarios_;
};
