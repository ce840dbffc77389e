/*
 * Shows the three amounts from AvisoLimiteImpostoExterior, each formatted by Formatos::numero,
 * under that notice's title. The OK button only accepts the dialog.
 */
#include "TfrAvisoExterior.h"

#include "ui_TfrAvisoExterior.h"

#include "core/Formatos.h"
#include "services/AvisoLimiteImpostoExterior.h"

TfrAvisoExterior::TfrAvisoExterior(const AvisoLimiteImpostoExterior& aviso, QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfrAvisoExterior>())
{
    ui_->setupUi(this);
    setWindowTitle(AvisoLimiteImpostoExterior::kTitulo);
    ui_->valorComExterior->setText(Formatos::numero(aviso.impostoComExterior, 2, true));
    ui_->valorSemExterior->setText(Formatos::numero(aviso.impostoSemExterior, 2, true));
    ui_->valorDiferenca->setText(Formatos::numero(aviso.diferenca, 2, true));
    connect(ui_->botaoOk, &QPushButton::clicked, this, &QDialog::accept);
}

TfrAvisoExterior::~TfrAvisoExterior() = default;
