/*
 * Runs the new-declaration flow: the question about last year's import, then this dialog. Each
 * field is checked by the creation case when focus moves between the fields or to OK, through the
 * application-wide focusChanged signal. voltando_ silences that check while focus is sent back to
 * a refused field. aoConfirmar checks both fields again, asks for the model and creates the
 * declaration into criada_, which executar returns.
 */
#include "TfmNovaDeclaracao.h"

#include "ui_TfmNovaDeclaracao.h"

#include "FachadaJanelas.h"
#include "JanelaAjuda.h"
#include "TratamentoFalhas.h"
#include "dialogos/ImportaExercicioAnterior.h"
#include "dialogos/TfrImpExercAnterior.h"
#include "dialogos/TfrOpcaoDeclaracao.h"

#include "core/EInvalido.h"
#include "core/TMsgErro.h"
#include "services/casos/CasoCriarDeclaracao.h"
#include "services/casos/ExcecoesCasos.h"

#include <QApplication>
#include <QTimer>

TfmNovaDeclaracao::TfmNovaDeclaracao(QWidget* pai) : QDialog(pai), ui_(std::make_unique<Ui::TfmNovaDeclaracao>())
{
    ui_->setupUi(this);
    ui_->editNome->setMinimumWidth(ui_->editNome->fontMetrics().averageCharWidth() * 48);
    connect(qApp, &QApplication::focusChanged, this, &TfmNovaDeclaracao::aoMudarFoco);
    connect(ui_->botaoOK, &QPushButton::clicked, this, &TfmNovaDeclaracao::aoConfirmar);
    connect(ui_->botaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->botaoAjuda, &QPushButton::clicked, this, [this] { JanelaAjuda::mostrar(kContextoAjuda, this); });
    JanelaAjuda::ligarTeclaAjuda(this, kContextoAjuda);
    ui_->editCPF->setFocus();
}

TfmNovaDeclaracao::~TfmNovaDeclaracao()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

IdDeclaracaoPtr TfmNovaDeclaracao::executar(QWidget* pai)
{
    try {
        if (TfrImpExercAnterior::perguntar())
            return ImportaExercicioAnterior().importar(false);
    } catch (const EAbortar&) {
        return {};
    }
    TfmNovaDeclaracao dialogo(pai);
    // exec's result is not used: criada_ is set only by aoConfirmar, so a cancel returns an empty
    // identity.
    dialogo.exec();
    return dialogo.criada_;
}

bool TfmNovaDeclaracao::verificarCPF()
{
    try {
        CasoCriarDeclaracao(FachadaJanelas::fachada()).verificarCPF(ui_->editCPF->text());
        return true;
    } catch (const EDeclaracaoExistente& e) {
        TMsgErro::MsgAtencao(e.mensagem());
    } catch (const EInvalido& e) {
        TMsgErro::MsgErro(e.mensagem());
    }
    voltarPara(ui_->editCPF);
    return false;
}

bool TfmNovaDeclaracao::verificarNome()
{
    try {
        CasoCriarDeclaracao::verificarNome(ui_->editNome->text());
        return true;
    } catch (const ENomeEspolioInvalido& e) {
        TMsgErro::MsgAviso(e.mensagem());
    } catch (const EInvalido& e) {
        TMsgErro::MsgErro(e.mensagem());
    }
    voltarPara(ui_->editNome);
    return false;
}

void TfmNovaDeclaracao::voltarPara(QWidget* campo)
{
    // Going back to the refused field is no leaving of the other one.
    voltando_ = true;
    campo->setFocus();
    voltando_ = false;
}

void TfmNovaDeclaracao::aoMudarFoco(QWidget* antigo, QWidget* novo)
{
    // The handler does nothing while the dialog is hidden, when either widget is null, or during
    // voltarPara.
    if (!isVisible() || !antigo || !novo || voltando_)
        return;
    const bool paraOk = novo == ui_->botaoOK;
    bool recusado = false;
    if (antigo == ui_->editCPF && (novo == ui_->editNome || paraOk))
        recusado = !verificarCPF();
    else if (antigo == ui_->editNome && (novo == ui_->editCPF || paraOk))
        recusado = !verificarNome();
    // A refusal as focus enters OK marks the click that follows, so aoConfirmar does not check and
    // report again. The zero-delay timer clears the mark once the pending events are handled, so a
    // later click checks normally.
    if (recusado && paraOk) {
        recusaAoEntrarNoOk_ = true;
        QTimer::singleShot(0, this, [this] { recusaAoEntrarNoOk_ = false; });
    }
}

void TfmNovaDeclaracao::aoConfirmar()
{
    if (recusaAoEntrarNoOk_) {
        recusaAoEntrarNoOk_ = false;
        return;
    }
    // The CPF is checked before the name, so a bad CPF stops here and its field takes the focus.
    if (!verificarCPF() || !verificarNome())
        return;
    bool completa = true;
    try {
        // An EAbortar from the model choice keeps the dialog open with what was typed.
        completa = TfrOpcaoDeclaracao::escolherModelo(this);
    } catch (const EAbortar&) {
        return;
    }
    criada_ = CasoCriarDeclaracao(FachadaJanelas::fachada()).criar(ui_->editCPF->text(), ui_->editNome->text(), completa);
    accept();
}
