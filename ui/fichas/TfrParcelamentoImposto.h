#pragma once

#include "model/IdDeclaracao.h"

#include <QGroupBox>
#include <memory>

class IFachadaVAXO;
class QSpinBox;
class ResumoDeclaracao;

namespace Ui {
class TfrParcelamentoImposto;
}

// The quota frame of the summary screens: the balance to pay, the number of
// quotas and the value of each. The spinner is enabled only with a balance
// to pay; each number the user gives is held by the declaration within 1 and
// the maximum (a number above it is told why) and saved at once. The first
// change the user makes tells that quotas after the first bear interest.
class TfrParcelamentoImposto : public QGroupBox {
    Q_OBJECT

public:
    // The text by which a pending item names the spinner.
    static inline const QString kCampoQuotas = QStringLiteral("Número de Quotas (até 6)");
    static inline const QString kAvisoJuros = QStringLiteral(
        "O pagamento da 1a. quota ou quota única até a data de vencimento não sofre qualquer acréscimo. Nas demais "
        "quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC calculados de 01/05/2003 até o mês "
        "anterior ao do pagamento e 1%% no mês do pagamento.");
    static inline const QString kAvisoMaximo = QStringLiteral(
        "O imposto de valor igual ou superior a R$ 100,00 poderá ser pago em até 6 (seis) quotas, desde que cada uma "
        "não seja inferior a R$ 50,00.");

    explicit TfrParcelamentoImposto(QWidget* pai = nullptr);
    ~TfrParcelamentoImposto() override;

    // Shows the summary's balance, number and value of the quotas.
    void preencher(IFachadaVAXO& fachada, const IdDeclaracaoPtr& id, const ResumoDeclaracao& resumo);
    QSpinBox* quotas() const;

signals:
    // A number of quotas was stored.
    void quotasAlteradas();

private:
    void aoMudarQuotas(int valor);

    std::unique_ptr<Ui::TfrParcelamentoImposto> ui_;
    IFachadaVAXO* fachada_ = nullptr;
    IdDeclaracaoPtr id_;
    bool preenchendo_ = false;
    bool avisado_ = false;
};
