/*
 * Edits the estate administrator's data that the facade holds for one declaration. abrir loads the
 * CPF, name and address into the fields. Each handler writes its value back when the field is
 * confirmed or left, and marks the ficha changed only when the value differs. carregando_ stays
 * true while abrir fills the fields, so the handlers do not write loaded values back. salvar
 * leaves saving to the facade.
 */
#include "TfmInventariante.h"

#include "ui_TfmInventariante.h"

#include "TratamentoFalhas.h"

#include "core/Evaxo.h"
#include "core/TMsgErro.h"
#include "model/Declaracao.h"
#include "model/Inventariante.h"
#include "services/IFachadaVAXO.h"

TfmInventariante::TfmInventariante(QWidget* pai) : TFrameGenerico(pai), ui_(std::make_unique<Ui::TfmInventariante>())
{
    ui_->setupUi(this);
    ui_->editNome->setMaxLength(60);
    ui_->editEndereco->setMaxLength(60);
    setControleInicial(ui_->editCPF);
    // ligar connects a field's editingFinished to a member handler, run inside
    // TratamentoFalhas::protegido.
    const auto ligar = [this](QLineEdit* campo, void (TfmInventariante::*trabalho)()) {
        connect(campo, &QLineEdit::editingFinished, this,
                [this, trabalho] { TratamentoFalhas::protegido([&] { (this->*trabalho)(); }); });
    };
    // The CPF field checks the number itself as it is left and hands over
    // only a number it accepted.
    connect(ui_->editCPF, &CampoTexto::confirmado, this,
            [this] { TratamentoFalhas::protegido([&] { aoSairCPF(); }); });
    ligar(ui_->editNome, &TfmInventariante::aoSairNome);
    ligar(ui_->editEndereco, &TfmInventariante::aoSairEndereco);
}

TfmInventariante::~TfmInventariante() = default;

void TfmInventariante::abrir(const IdDeclaracaoPtr& id)
{
    carregando_ = true;
    const Inventariante& inventariante = fachada().recuperarInventariante(*id);
    ui_->editCPF->setCPF(inventariante.getCPFInventariante());
    ui_->editNome->setText(inventariante.getNomeInventariante());
    ui_->editEndereco->setText(inventariante.getEndInventariante());
    carregando_ = false;
}

void TfmInventariante::aoSairCPF()
{
    if (carregando_)
        return;
    Inventariante& inventariante = fachada().recuperarInventariante(*getIdDeclaracao());
    const QString cpf = ui_->editCPF->cpf();
    // The CPF is stored before it is checked, so a refused CPF stays in the data and the field
    // gets focus back for correction.
    if (cpf != inventariante.getCPFInventariante()) {
        inventariante.setCPFInventariante(cpf);
        setAlterado(true);
    }
    // An empty CPF is stored but not checked, and no CPF is checked while the frame is
    // deactivating. The check is the declaration-wide verificarInventariante.
    if (cpf.isEmpty() || isDesativando())
        return;
    try {
        fachada().recuperarDeclaracao(*getIdDeclaracao()).verificarInventariante();
    } catch (const EErroVaxo& e) {
        TMsgErro::MsgErro(e.mensagem());
        ui_->editCPF->setFocus(Qt::OtherFocusReason);
    }
}

void TfmInventariante::aoSairNome()
{
    if (carregando_)
        return;
    Inventariante& inventariante = fachada().recuperarInventariante(*getIdDeclaracao());
    const QString nome = ui_->editNome->text();
    // The name is stored first, the same way as the CPF; a blank or spaces-only name is stored
    // without validation.
    if (nome != inventariante.getNomeInventariante()) {
        inventariante.setNomeInventariante(nome);
        setAlterado(true);
    }
    if (nome.trimmed().isEmpty() || isDesativando())
        return;
    try {
        Inventariante::validarNomeInventariante(nome);
    } catch (const EErroVaxo& e) {
        TMsgErro::MsgErro(e.mensagem());
        ui_->editNome->setFocus(Qt::OtherFocusReason);
    }
}

void TfmInventariante::aoSairEndereco()
{
    if (carregando_)
        return;
    Inventariante& inventariante = fachada().recuperarInventariante(*getIdDeclaracao());
    // The address has no check; it is only stored when it differs.
    if (ui_->editEndereco->text() != inventariante.getEndInventariante()) {
        inventariante.setEndInventariante(ui_->editEndereco->text());
        setAlterado(true);
    }
}

void TfmInventariante::salvar()
{
    fachada().salvarInventariante(*getIdDeclaracao());
}

void TfmInventariante::focarPendencia(const QString& campo)
{
    // A pending item about the CPF being the same as the taxpayer's also goes to the CPF field.
    if (campo == kCampoCPF || campo == kCPFDoContribuinte)
        ui_->editCPF->setFocus(Qt::OtherFocusReason);
    else if (campo == kCampoNome)
        ui_->editNome->setFocus(Qt::OtherFocusReason);
    else
        campoNaoTratado();
}
