/*
 * Edits the four typed amounts stored on the ficha next to the fixed carried-over column taken
 * from Transportados. Any edit writes all four amounts back to the ficha through guardar, which
 * then recomputes the three totals.
 */
#include "TfrAvisoIsentosGanhos.h"

#include "ui_TfrAvisoIsentosGanhos.h"

#include "calculadora/TfrmCalculadora.h"
#include "model/RendIsentosNaoTributaveis.h"

TfrAvisoIsentosGanhos::TfrAvisoIsentosGanhos(RendIsentosNaoTributaveis& ficha, const Transportados& transportados,
                                             QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfrAvisoIsentosGanhos>()), ficha_(ficha), transportados_(transportados)
{
    ui_->setupUi(this);
    setWindowModality(Qt::WindowModal);
    ui_->editPequeno->setValor(ficha_.getAvisoPequeno());
    ui_->editUnico->setValor(ficha_.getAvisoUnico());
    ui_->editOutros->setValor(ficha_.getAvisoOutros());
    ui_->editMoeda->setValor(ficha_.getAvisoMoeda());
    ui_->editPequenoTransportado->setValor(transportados_.pequenoValor);
    ui_->editUnicoTransportado->setValor(transportados_.unicoImovel);
    ui_->editOutrosTransportado->setValor(transportados_.outrosImoveis);
    // Transportados has no currency amount, so that line always shows 0 carried over.
    ui_->editMoedaTransportado->setValor(0);
    // Any of the four boxes triggers guardar, which rewrites all four amounts, not just the one
    // edited.
    for (CampoValor* campo : {ui_->editPequeno, ui_->editUnico, ui_->editOutros, ui_->editMoeda})
        connect(campo, &CampoValor::valorAlterado, this, &TfrAvisoIsentosGanhos::guardar);
    connect(ui_->botaoCalculadora, &QPushButton::clicked, this, [] { TfrmCalculadora::mostrar(); });
    connect(ui_->botaoOk, &QPushButton::clicked, this, &QDialog::accept);
    // Fills the totals once at start-up, since otherwise they stay empty until the first edit.
    atualizarTotais();
    ui_->editPequeno->setFocus(Qt::OtherFocusReason);
}

TfrAvisoIsentosGanhos::~TfrAvisoIsentosGanhos() = default;

void TfrAvisoIsentosGanhos::focarCampo(const QString& campo)
{
    CampoValor* alvo = ui_->editPequeno;
    if (campo == RendIsentosNaoTributaveis::kCampoUnico)
        alvo = ui_->editUnico;
    else if (campo == RendIsentosNaoTributaveis::kCampoMoeda)
        alvo = ui_->editMoeda;
    else if (campo == RendIsentosNaoTributaveis::kCampoAvisoOutros)
        alvo = ui_->editOutros;
    alvo->setFocus(Qt::OtherFocusReason);
}

void TfrAvisoIsentosGanhos::guardar()
{
    ficha_.setAvisoPequeno(ui_->editPequeno->valor());
    ficha_.setAvisoUnico(ui_->editUnico->valor());
    ficha_.setAvisoOutros(ui_->editOutros->valor());
    ficha_.setAvisoMoeda(ui_->editMoeda->valor());
    atualizarTotais();
}

double TfrAvisoIsentosGanhos::totalLinha02() const
{
    return ficha_.totalAvisos() + transportados_.pequenoValor + transportados_.unicoImovel
        + transportados_.outrosImoveis;
}

void TfrAvisoIsentosGanhos::atualizarTotais()
{
    ui_->editTotalInformado->setValor(ficha_.totalAvisos());
    // Only the three carried-over amounts in Transportados are summed.
    ui_->editTotalTransportado->setValor(transportados_.pequenoValor + transportados_.unicoImovel
                                         + transportados_.outrosImoveis);
    ui_->editTotalLinha02->setValor(totalLinha02());
}
