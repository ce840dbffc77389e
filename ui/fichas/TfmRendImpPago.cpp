/*
 * Binds six typed amount fields to getter and setter pairs of RendImpostoPago, through the Linha
 * entries in linhas_. A change in a field is written straight into the ficha, which is fetched
 * again from the fachada on each use. The dependants' exempt and exclusive totals are shown
 * read-only. They change only through TfmLucrosDependentes, whose accepted list replaces the
 * stored one. carregando_ keeps abrir's filling of the fields from being written back.
 */
#include "TfmRendImpPago.h"

#include "ui_TfmRendImpPago.h"

#include "TfmLucrosDependentes.h"
#include "TratamentoFalhas.h"

#include "core/TClasseStr.h"
#include "model/RendImpostoPago.h"
#include "services/IFachadaVAXO.h"

using R = RendImpostoPago;

TfmRendImpPago::TfmRendImpPago(QWidget* pai) : TFrameGenerico(pai), ui_(std::make_unique<Ui::TfmRendImpPago>())
{
    ui_->setupUi(this);
    // The order matters: focarPendencia scans indices 0 to 3 and 4 to 5 of this vector.
    linhas_ = {
        {ui_->editRendimentosPF, &R::getRendTribPFImpPago, &R::setRendTribPFImpPago},
        {ui_->editCarneLince, &R::getImpComplementarPFImpPago, &R::setImpComplementarPFImpPago},
        {ui_->editIsentos, &R::getRendTribIsenNTribPFImpPago, &R::setRendTribIsenNTribPFImpPago},
        {ui_->editExclusivos, &R::getRendTribExclPFImpPago, &R::setRendTribExclPFImpPago},
        {ui_->editDecimoTerceiroTitular, &R::getRendTribExcl13Titular, &R::setRendTribExcl13Titular},
        {ui_->editDecimoTerceiroDependentes, &R::getRendTribExcl13Dependentes, &R::setRendTribExcl13Dependentes},
    };
    for (const Linha& linha : linhas_) {
        // Each lambda keeps its own copy of the Linha, so it stays valid when the vector goes out
        // of scope.
        connect(linha.campo, &CampoValor::valorAlterado, this,
                [this, linha] { TratamentoFalhas::protegido([&] { aoAlterarValor(linha); }); });
    }
    connect(ui_->botaoIsentosDependentes, &QToolButton::clicked, this,
            [this] { TratamentoFalhas::protegido([this] { abrirDependentes(true); }); });
    connect(ui_->botaoExclusivosDependentes, &QToolButton::clicked, this,
            [this] { TratamentoFalhas::protegido([this] { abrirDependentes(false); }); });
    setControleInicial(ui_->editRendimentosPF);
}

TfmRendImpPago::~TfmRendImpPago() = default;

// The ficha is fetched again on every call rather than kept.
RendImpostoPago& TfmRendImpPago::ficha() const
{
    return fachada().recuperarRendImpostoPago(*getIdDeclaracao());
}

void TfmRendImpPago::abrir(const IdDeclaracaoPtr& id)
{
    // setValor emits valorAlterado; while carregando_ is true, aoAlterarValor neither writes back
    // nor marks the frame changed.
    carregando_ = true;
    const R& rend = fachada().recuperarRendImpostoPago(*id);
    for (const Linha& linha : linhas_)
        linha.campo->setValor((rend.*linha.ler)());
    carregando_ = false;
    mostrarDependentes();
}

void TfmRendImpPago::mostrarDependentes()
{
    const R& rend = ficha();
    ui_->editIsentosDependentes->setValor(rend.totalIsentosDependentes());
    ui_->editExclusivosDependentes->setValor(RendimentoDependente::total(rend.getExclusivosDependentes()));
}

void TfmRendImpPago::aoAlterarValor(const Linha& linha)
{
    if (carregando_)
        return;
    (ficha().*linha.gravar)(linha.campo->valor());
    setAlterado(true);
}

void TfmRendImpPago::salvar()
{
    fachada().salvarRendImpostoPago(*getIdDeclaracao());
}

void TfmRendImpPago::abrirDependentes(bool isentos)
{
    R& rend = ficha();
    // The dialog edits a copy; if it is cancelled, the ficha stays untouched.
    RendimentosDependentes linhas = isentos ? rend.getIsentosDependentes() : rend.getExclusivosDependentes();
    const auto lista = isentos ? TfmLucrosDependentes::Lista::Isentos : TfmLucrosDependentes::Lista::Exclusivos;
    if (!TfmLucrosDependentes::editar(window(), lista, linhas))
        return;
    // Fetched again: the dialog ran the event loop.
    (isentos ? ficha().getIsentosDependentes() : ficha().getExclusivosDependentes()) = linhas;
    setAlterado(true);
    mostrarDependentes();
}

// de and ate are inclusive indices into linhas_. Each amount is truncated to two decimals before
// it is checked for a negative value.
CampoValor* TfmRendImpPago::primeiroNegativo(int de, int ate, CampoValor* senao) const
{
    const R& rend = ficha();
    for (int i = de; i <= ate; ++i) {
        const Linha& linha = linhas_[static_cast<size_t>(i)];
        if (TClasseStr::TruncaDuasCasas((rend.*linha.ler)()) < 0)
            return linha.campo;
    }
    return senao;
}

void TfmRendImpPago::focarPendencia(const QString& campo)
{
    QWidget* controle = nullptr;
    // Four amounts share one field text, and two another: the check names
    // the one refused by its value.
    if (campo == R::kCampoRendimentos)
        controle = primeiroNegativo(0, 3, ui_->editRendimentosPF);
    else if (campo == R::kCampoDecimoTerceiro)
        controle = primeiroNegativo(4, 5, ui_->editDecimoTerceiroDependentes);
    else if (campo == R::kCampoIsentosDependentes)
        controle = ui_->botaoIsentosDependentes;
    else if (campo == R::kCampoExclusivosDependentes)
        controle = ui_->botaoExclusivosDependentes;
    else
        campoNaoTratado();
    // After an unknown field, controle is still null when it reaches this call.
    controle->setFocus(Qt::OtherFocusReason);
}
