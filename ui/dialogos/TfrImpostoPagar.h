#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrImpostoPagar;
}

// "Quotas do Imposto a Pagar": the balance to pay, the number of quotas
// (from 1 to the most the balance allows) and the value of each quota as
// the number changes. The caller stores the number chosen.
//
// Controls by objectName: valorSaldo, eQuotas, valorQuota, botaoOk.
class TfrImpostoPagar : public QDialog {
    Q_OBJECT

public:
    TfrImpostoPagar(double saldo, int maximoQuotas, int numeroQuotas, QWidget* pai = nullptr);
    ~TfrImpostoPagar() override;

    int quotas() const;

private:
    void mostrarValorQuota();

    std::unique_ptr<Ui::TfrImpostoPagar> ui_;
    double saldo_;
};
