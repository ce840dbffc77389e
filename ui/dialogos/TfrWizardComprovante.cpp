/*
 * Runs a five-page modal assistant that reads an income statement from its controls and hands it
 * to CasoComprovante for the given declaration. The constructor wires the radio groups, the field
 * warnings, an Enter-to-next-control filter on each child and help for the page shown. It also
 * watches the application's focus changes, then lays out the declaration's model and shows page 0.
 * Next and Back move through the stacked pages by way of mostrarPagina, which also picks the help
 * topic and the first control. On the last page Next reads Finalizar, which builds the statement
 * with comprovante() and transfers it; a failure is kept in falha_ and rethrown by
 * mostrarAssistenteComprovante once exec has returned.
 */
#include "TfrWizardComprovante.h"

#include "ui_TfrWizardComprovante.h"

#include "FachadaJanelas.h"
#include "JanelaAjuda.h"

#include "core/Excecao.h"
#include "core/TMsgErro.h"
#include "services/ComprovanteRendimentos.h"
#include "services/casos/CasoComprovante.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace {

// The help topics of the five pages, in their order.
constexpr int kContextos[] = {14010, 14011, 14012, 14013, 14003};

} // namespace

TfrWizardComprovante::TfrWizardComprovante(const IdDeclaracaoPtr& id, QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfrWizardComprovante>()), id_(id)
{
    ui_->setupUi(this);
    ui_->lbTituloInicial->setAlignment(Qt::AlignCenter);

    // The button ids are never read back; the handlers look at the radio buttons themselves.
    auto* tipoRendimento = new QButtonGroup(this);
    tipoRendimento->addButton(ui_->rbTitular, 0);
    tipoRendimento->addButton(ui_->rbDependente, 1);
    connect(tipoRendimento, &QButtonGroup::idClicked, this, [this] { rgTipoRendimentoClick(); });
    auto* tipoDeducao = new QButtonGroup(this);
    tipoDeducao->addButton(ui_->rbPrevidenciaPrivada, 0);
    tipoDeducao->addButton(ui_->rbFAPI, 1);
    connect(tipoDeducao, &QButtonGroup::idClicked, this, [this] { rgPrevidenciaPrivFAPIClick(); });

    // The two numbers only warn: the value stays as typed and the user goes
    // on; cancelling checks nothing.
    for (CampoTexto* campo : {static_cast<CampoTexto*>(ui_->leCpfDependente), static_cast<CampoTexto*>(ui_->leNIFonte)}) {
        campo->setTipoRecusa(TipoDialogo::Aviso);
        campo->setAceitaVazio(false);
        campo->setVoltarAoCampo(false);
        campo->ignorarSaidaPara(ui_->bbCancelar);
    }
    ui_->leNIFonte->setMensagemRecusa(kNIFonteInvalido);
    // Wide enough for about 60 average characters of the field's current font.
    ui_->leNomeFonte->setMinimumWidth(ui_->leNomeFonte->fontMetrics().averageCharWidth() * 60);
    ui_->eIsentoDescricao->setMinimumWidth(ui_->eIsentoDescricao->fontMetrics().averageCharWidth() * 60);

    // The Enter key moves to the next control: the window sees the keys
    // before its controls.
    for (QWidget* filho : findChildren<QWidget*>())
        filho->installEventFilter(this);

    connect(ui_->bProximo, &QPushButton::clicked, this, &TfrWizardComprovante::bProximoClick);
    connect(ui_->bAnterior, &QPushButton::clicked, this, &TfrWizardComprovante::bAnteriorClick);
    connect(ui_->bbCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->bbAjuda, &QPushButton::clicked, this, [this] { JanelaAjuda::mostrar(contextoAjuda_, this); });
    auto* teclaAjuda = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(teclaAjuda, &QShortcut::activated, this, [this] { JanelaAjuda::mostrar(contextoAjuda_, this); });
    // This signal is application-wide; aoMudarFoco filters it by window.
    connect(qApp, &QApplication::focusChanged, this, &TfrWizardComprovante::aoMudarFoco);

    // setChecked emits no idClicked, so the handler is called by hand to hide the dependant's CPF.
    ui_->rbTitular->setChecked(true);
    rgTipoRendimentoClick();
    aplicarModelo(id_->isCompleta());
    mostrarPagina(0);
}

TfrWizardComprovante::~TfrWizardComprovante()
{
    // Disconnected here, before ui_ is destroyed, because focus moving while the child widgets are
    // torn down would otherwise reach aoMudarFoco with no controls left.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TfrWizardComprovante::mostrarAssistenteComprovante(const IdDeclaracaoPtr& id, QWidget* pai)
{
    if (!id)
        throw Excecao(QStringLiteral("ID com valor nil."));
    TfrWizardComprovante assistente(id, pai);
    assistente.exec();
    if (assistente.falha_)
        std::rethrow_exception(assistente.falha_);
}

void TfrWizardComprovante::aplicarModelo(bool completa)
{
    // The deductions of lines 02 to 04 have no place in the simplified
    // model: disabled (so Tab skips them) and drawn on the 3-D light colour.
    for (QWidget* campo : {static_cast<QWidget*>(ui_->eContribuicaoPrevidenciaOficial),
                           static_cast<QWidget*>(ui_->eContribuicaoPrevidenciaPrivada),
                           static_cast<QWidget*>(ui_->rgPrevidenciaPrivFAPI),
                           static_cast<QWidget*>(ui_->ePensaoAlimenticia)}) {
        campo->setEnabled(completa);
        QPalette paleta = campo->palette();
        // Only the disabled Base colour changes, so enabled fields, as in the full model, keep
        // their usual look.
        paleta.setColor(QPalette::Disabled, QPalette::Base, paleta.color(QPalette::Midlight));
        campo->setPalette(paleta);
    }
    // The description fields are hidden as well as disabled, and the two labels below drop
    // "(Especifique)" to match.
    for (QWidget* descricao : {static_cast<QWidget*>(ui_->eIsentoDescricao), static_cast<QWidget*>(ui_->eDescOutros)}) {
        descricao->setEnabled(completa);
        descricao->setVisible(completa);
    }
    ui_->lbOutrosRendIsentos->setText(completa ? QStringLiteral("07. Outros (Especifique)") : QStringLiteral("07. Outros"));
    ui_->lbOutrosRendTribExclusiva->setText(completa ? QStringLiteral("02. Outros (Especifique)")
                                                     : QStringLiteral("02. Outros"));
    ui_->lbAvisoSimplificada->setVisible(!completa);
}

ComprovanteRendimentos TfrWizardComprovante::comprovante() const
{
    ComprovanteRendimentos c;
    c.setDependente(ui_->rbDependente->isChecked());
    // A CPF typed before going back to "Titular" is no beneficiary of the
    // holder's own income.
    if (c.isDependente())
        c.setCpfDependente(ui_->leCpfDependente->cpf());
    c.setNomeFonte(ui_->leNomeFonte->text());
    c.setNIFonte(ui_->leNIFonte->ni());
    c.setTotalRendimentos(ui_->eTotalRendimentos->valor());
    c.setContribuicaoPrevidenciaOficial(ui_->eContribuicaoPrevidenciaOficial->valor());
    c.setContribuicaoPrevidenciaPrivada(ui_->eContribuicaoPrevidenciaPrivada->valor());
    // With neither radio checked, no deduction kind is set at all.
    if (ui_->rbPrevidenciaPrivada->isChecked())
        c.setTipoDeducao(ComprovanteRendimentos::kPrevidenciaPrivada);
    else if (ui_->rbFAPI->isChecked())
        c.setTipoDeducao(ComprovanteRendimentos::kFAPI);
    c.setPensaoAlimenticia(ui_->ePensaoAlimenticia->valor());
    c.setImpostoRetidoFonte(ui_->eImpostoRetidoFonte->valor());
    c.setParcelaIsentaAposentadoria(ui_->eParcelaIsentaAposentadoria->valor());
    c.setDiariasAjudaCusto(ui_->eDiariasAjudaCusto->valor());
    c.setPensaoPorMolestiaGrave(ui_->ePensaoPorMolestiaGrave->valor());
    c.setLucrosDividendos(ui_->eLucrosDividendoPagoPJ->valor());
    c.setValoresPagosTitularMicroEmpresa(ui_->eValoresPagosTitularMicroEmpresa->valor());
    c.setIndenizacoesRescisaoContrato(ui_->eIndenizacoesRescisaoContrato->valor());
    c.setOutrosRendIsentos(ui_->eOutrosRendIsentos->valor());
    c.setIsentoDescricao(ui_->eIsentoDescricao->text());
    c.setDecimoTerceiro(ui_->eDecimoTerceiro->valor());
    c.setOutrosRendTribExclusiva(ui_->eOutrosRendTribExclusiva->valor());
    c.setDescricaoOutros(ui_->eDescOutros->text());
    return c;
}

int TfrWizardComprovante::paginaAtual() const
{
    return ui_->pcWizard->currentIndex();
}

void TfrWizardComprovante::rgTipoRendimentoClick()
{
    const bool dependente = ui_->rbDependente->isChecked();
    ui_->lbCpfDependente->setVisible(dependente);
    ui_->leCpfDependente->setVisible(dependente);
    ui_->leCpfDependente->setEnabled(dependente);
    if (dependente)
        ui_->leCpfDependente->setFocus(Qt::OtherFocusReason);
}

void TfrWizardComprovante::rgPrevidenciaPrivFAPIClick()
{
    // Picking either kind sends the user to the private-pension value that it qualifies.
    ui_->eContribuicaoPrevidenciaPrivada->setFocus(Qt::OtherFocusReason);
}

void TfrWizardComprovante::aoMudarFoco(QWidget* antigo, QWidget* novo)
{
    // Leaving page 3 for another control of this window (a message box
    // taking the focus is no leaving); cancelling asks nothing.
    if (!antigo || !novo || novo->window() != this || novo == ui_->bbCancelar)
        return;
    // Only a move from inside that page to a control outside it runs the check; moving between two
    // fields of the page does not.
    if (ui_->tabRendimentos->isAncestorOf(antigo) && !ui_->tabRendimentos->isAncestorOf(novo))
        tabRendimentosExit();
}

void TfrWizardComprovante::tabRendimentosExit()
{
    // Example: 1200.00 of private pension with neither PrevidenciaPrivada nor FAPI chosen shows
    // the warning, while a zero value never does. The warning does not send the focus back.
    if (ui_->eContribuicaoPrevidenciaPrivada->valor() != 0.0 && !ui_->rbPrevidenciaPrivada->isChecked()
        && !ui_->rbFAPI->isChecked())
        TMsgErro::ExibirDialogo(kInformeTipoDeducao, QStringLiteral("VAXO2003"), 0, Botao::Ok,
                                TipoDialogo::Personalizado);
}

void TfrWizardComprovante::mostrarPagina(int indice)
{
    ui_->pcWizard->setCurrentIndex(indice);
    // ultima is the last page index (4 with five pages); only there does Next read Finalizar.
    const int ultima = ui_->pcWizard->count() - 1;
    ui_->bAnterior->setEnabled(indice > 0);
    ui_->bProximo->setEnabled(true);
    ui_->bProximo->setText(indice == ultima ? kTextoFinalizar : kTextoAvancar);
    // kContextos has five entries, so indice must stay within 0..4; the callers clamp it to the
    // page count.
    contextoAjuda_ = kContextos[indice];
    QWidget* primeiro = nullptr;
    switch (indice) {
    case 0: primeiro = ui_->rbDependente->isChecked() ? ui_->rbDependente : ui_->rbTitular; break;
    case 1: primeiro = ui_->leNomeFonte; break;
    case 2: primeiro = ui_->eTotalRendimentos; break;
    case 3: primeiro = ui_->eParcelaIsentaAposentadoria; break;
    case 4: primeiro = ui_->eDecimoTerceiro; break;
    default: break;
    }
    if (primeiro) {
        primeiro->setFocus(Qt::OtherFocusReason);
        // Before the window is shown the focus is given once it is.
        if (!isVisible())
            QTimer::singleShot(0, primeiro, [primeiro] { primeiro->setFocus(Qt::OtherFocusReason); });
    }
}

void TfrWizardComprovante::bProximoClick()
{
    // The button's text doubles as the last-page flag, which mostrarPagina sets.
    if (ui_->bProximo->text() == kTextoFinalizar) {
        finalizar();
        return;
    }
    // Clamped so that Next never goes past the last page, just as Back clamps at 0.
    mostrarPagina(std::min(paginaAtual() + 1, ui_->pcWizard->count() - 1));
}

void TfrWizardComprovante::bAnteriorClick()
{
    mostrarPagina(std::max(paginaAtual() - 1, 0));
}

void TfrWizardComprovante::finalizar()
{
    // The fields warned as they were left: what the use case would warn
    // again is not repeated.
    try {
        // catch (...) keeps every exception type, not only Excecao; reject() then ends exec, so
        // the caller can rethrow it.
        CasoComprovante(FachadaJanelas::fachada()).transportar(*id_, comprovante());
    } catch (...) {
        falha_ = std::current_exception();
        reject();
        return;
    }
    // Reached only when the transfer threw nothing.
    TMsgErro::ExibirDialogo(kSucesso, QStringLiteral("VAXO2003"), 0, Botao::Ok, TipoDialogo::Personalizado);
    accept();
}

bool TfrWizardComprovante::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // A button keeps Enter as its click.
        if (enter && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !qobject_cast<QPushButton*>(objeto)) {
            focusNextChild();
            // Returning true consumes the key, so the dialog's default button is not triggered by
            // it.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
