#pragma once

#include "TFrameGenerico.h"

#include <memory>

class DeclaracaoCompleta;

namespace Ui {
class TfmImpPago;
}

// "Imposto Pago" of the full model: the complementary tax and the tax paid
// abroad, typed values of the declaration's general data. Leaving the tax
// paid abroad warns when it is above the legal limit; the value is kept as
// typed, the calculation applies the limit.
class TfmImpPago : public TFrameGenerico {
    Q_OBJECT

public:
    static inline const QString kCampoImpostoComplementar = QStringLiteral("01. Imposto Complementar");
    static inline const QString kCampoImpostoExterior = QStringLiteral("02. Imposto Pago no Exterior");

    explicit TfmImpPago(QWidget* pai = nullptr);
    ~TfmImpPago() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void salvar() override;
    void focarPendencia(const QString& campo) override;

private:
    DeclaracaoCompleta* declaracao() const;
    void aoAlterarComplementar(double valor);
    void aoAlterarExterior(double valor);
    void aoSairExterior();

    std::unique_ptr<Ui::TfmImpPago> ui_;
};
