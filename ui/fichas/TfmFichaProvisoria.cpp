#include "TfmFichaProvisoria.h"

#include "ui_TfmFichaProvisoria.h"

TfmFichaProvisoria::TfmFichaProvisoria(QWidget* pai) : TFrameGenerico(pai), ui_(std::make_unique<Ui::TfmFichaProvisoria>())
{
    ui_->setupUi(this);
}

TfmFichaProvisoria::~TfmFichaProvisoria() = default;

void TfmFichaProvisoria::abrir(const IdDeclaracaoPtr&)
{
    ui_->rotuloFicha->setText(getTitulo());
}

void TfmFichaProvisoria::focarPendencia(const QString&)
{
    // Nothing to focus until the ficha has its screen.
}
