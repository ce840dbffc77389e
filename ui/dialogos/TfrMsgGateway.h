#pragma once

#include "services/casos/CasoTransmitir.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrMsgGateway;
}

// The payment offer after a delivery with tax to pay, in the form the use
// case chose: the gateway's payment page ("&Continuar") or the maker's site
// ("Página da WJB"). The button writes the redirect page and opens it in the
// desktop's browser.
class TfrMsgGateway : public QDialog {
    Q_OBJECT

public:
    TfrMsgGateway(CasoTransmitir& caso, CasoTransmitir::OfertaPagamento oferta, QWidget* pai = nullptr);
    ~TfrMsgGateway() override;

    static void executar(CasoTransmitir& caso, const CasoTransmitir::OfertaPagamento& oferta, QWidget* pai);

private:
    void aceitar();

    std::unique_ptr<Ui::TfrMsgGateway> ui_;
    CasoTransmitir& caso_;
    CasoTransmitir::OfertaPagamento oferta_;
};
