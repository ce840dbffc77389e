#pragma once

#include "FrameResumo.h"

class TfrDadosBancarios;
class TfrParcelamentoImposto;

// A summary screen that settles the balance: the quotas of a tax to pay and
// the bank account of a refund, both filled with the summary and both
// answering their pending fields. The full model's "Cálculo do Imposto" and
// the simplified model's summary are such screens.
class FrameResumoSaldo : public FrameResumo {
    Q_OBJECT

public:
    explicit FrameResumoSaldo(QWidget* pai = nullptr);

    void focarPendencia(const QString& campo) override;
    TfrParcelamentoImposto* parcelamento() const { return parcelamento_; }
    TfrDadosBancarios* dadosBancarios() const { return bancarios_; }

protected:
    void preencherPartes(const ResumoDeclaracao& resumo) override;

    TfrParcelamentoImposto* const parcelamento_;
    TfrDadosBancarios* const bancarios_;
};
