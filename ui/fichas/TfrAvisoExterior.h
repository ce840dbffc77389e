#pragma once

#include <QDialog>
#include <memory>

struct AvisoLimiteImpostoExterior;

namespace Ui {
class TfrAvisoExterior;
}

// The notice shown when the tax paid abroad typed in "Imposto Pago" is above
// what the income from abroad adds to the tax: the two taxes and their
// difference, the most the calculation credits. It changes nothing.
class TfrAvisoExterior : public QDialog {
    Q_OBJECT

public:
    explicit TfrAvisoExterior(const AvisoLimiteImpostoExterior& aviso, QWidget* pai = nullptr);
    ~TfrAvisoExterior() override;

private:
    std::unique_ptr<Ui::TfrAvisoExterior> ui_;
};
