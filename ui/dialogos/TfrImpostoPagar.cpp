#include "TfrImpostoPagar.h"

#include "ui_TfrImpostoPagar.h"

#include "core/Formatador.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <cmath>

TfrImpostoPagar::TfrImpostoPagar(double saldo, int maximoQuotas, int numeroQuotas, QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfrImpostoPagar>()), saldo_(saldo)
{
    ui_->setupUi(this);
    ui_->valorSaldo->setText(Formatador::formataValor(saldo));
    const int maximo = qMax(1, maximoQuotas);
    ui_->eQuotas->setRange(1, maximo);
    ui_->eQuotas->setValue(qBound(1, numeroQuotas, maximo));
    connect(ui_->eQuotas, &QSpinBox::valueChanged, this, &TfrImpostoPagar::mostrarValorQuota);
    connect(ui_->botaoOk, &QPushButton::clicked, this, &QDialog::accept);
    mostrarValorQuota();
    // The number of quotas is the one answer asked for here.
    QTimer::singleShot(0, ui_->eQuotas, [quotas = ui_->eQuotas] {
        quotas->setFocus(Qt::OtherFocusReason);
        quotas->selectAll();
    });
}

TfrImpostoPagar::~TfrImpostoPagar() = default;

int TfrImpostoPagar::quotas() const
{
    return ui_->eQuotas->value();
}

void TfrImpostoPagar::mostrarValorQuota()
{
    // Every quota is the balance divided by their number, cut to the cent,
    // as the declaration stores it once the number is chosen.
    const double valor = std::trunc(saldo_ * 100.0 / quotas() + 1e-6) / 100.0;
    ui_->valorQuota->setText(Formatador::formataValor(valor));
}
