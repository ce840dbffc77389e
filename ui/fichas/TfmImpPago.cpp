/*
 * Edits two values of a full-model declaration, the complementary tax and the tax paid abroad,
 * writing each change into the declaration at once and saving through the facade. abrir loads both
 * fields and disables the frame when the declaration is not a DeclaracaoCompleta. Each handler
 * fetches the declaration again through declaracao() and does nothing when the cast fails. All
 * three handlers run inside TratamentoFalhas::protegido.
 */
#include "TfmImpPago.h"

#include "ui_TfmImpPago.h"

#include "TfrAvisoExterior.h"
#include "TratamentoFalhas.h"

#include "model/DeclaracaoCompleta.h"
#include "services/IFachadaVAXO.h"

TfmImpPago::TfmImpPago(QWidget* pai) : TFrameGenerico(pai), ui_(std::make_unique<Ui::TfmImpPago>())
{
    ui_->setupUi(this);
    // A money field as wide as its largest amount, not the whole line.
    for (CampoValor* campo : {ui_->editImpostoComplementar, ui_->editImpostoExterior})
        campo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setControleInicial(ui_->editImpostoComplementar);
    connect(ui_->editImpostoComplementar, &CampoValor::valorAlterado, this,
            [this](double valor) { TratamentoFalhas::protegido([&] { aoAlterarComplementar(valor); }); });
    connect(ui_->editImpostoExterior, &CampoValor::valorAlterado, this,
            [this](double valor) { TratamentoFalhas::protegido([&] { aoAlterarExterior(valor); }); });
    // The limit check runs once, when editing of the field ends, not on each valorAlterado.
    connect(ui_->editImpostoExterior, &QLineEdit::editingFinished, this,
            [this] { TratamentoFalhas::protegido([&] { aoSairExterior(); }); });
}

TfmImpPago::~TfmImpPago() = default;

DeclaracaoCompleta* TfmImpPago::declaracao() const
{
    // Fetches the declaration afresh on each call instead of keeping a pointer; the result is null
    // for any model other than the full one.
    return dynamic_cast<DeclaracaoCompleta*>(&fachada().recuperarDeclaracao(*getIdDeclaracao()));
}

void TfmImpPago::abrir(const IdDeclaracaoPtr& id)
{
    auto* completa = dynamic_cast<DeclaracaoCompleta*>(&fachada().recuperarDeclaracao(*id));
    ui_->editImpostoComplementar->setValor(completa ? completa->getImpostoComplementar() : 0);
    ui_->editImpostoExterior->setValor(completa ? completa->getImpostoPagoExterior() : 0);
    setEnabled(completa != nullptr);
}

void TfmImpPago::aoAlterarComplementar(double valor)
{
    if (DeclaracaoCompleta* completa = declaracao()) {
        completa->setImpostoComplementar(valor);
        setAlterado(true);
    }
}

void TfmImpPago::aoAlterarExterior(double valor)
{
    if (DeclaracaoCompleta* completa = declaracao()) {
        completa->setImpostoPagoExterior(valor);
        setAlterado(true);
    }
}

void TfmImpPago::aoSairExterior()
{
    if (!declaracao())
        return;
    // The facade alone decides whether the limit is exceeded. The dialog is modal over the window
    // and changes no value.
    const AvisoLimiteImpostoExterior aviso = fachada().avisoLimiteImpostoExterior(*getIdDeclaracao());
    if (aviso.excedeLimite) {
        TfrAvisoExterior janela(aviso, window());
        janela.exec();
    }
}

void TfmImpPago::salvar()
{
    fachada().salvarDeclaracao(*getIdDeclaracao());
}

void TfmImpPago::focarPendencia(const QString& campo)
{
    if (campo == kCampoImpostoComplementar)
        ui_->editImpostoComplementar->setFocus(Qt::OtherFocusReason);
    else if (campo == kCampoImpostoExterior)
        ui_->editImpostoExterior->setFocus(Qt::OtherFocusReason);
    else
        campoNaoTratado();
}
