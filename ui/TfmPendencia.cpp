/*
 * Keeps one non-modal pending-items window for the whole run, whose embedded TfrListaPendencias
 * does the check and holds the items. instancia creates the window on its first call, and
 * existente returns it without creating it. mostrar stores the target, runs the check again and
 * brings the window forward. A chosen item goes to that target's mostrarCampo inside
 * TratamentoFalhas::protegido. The print button builds its document name and content from the
 * list's declaration and items when it is clicked, not when the window is built.
 */
#include "TfmPendencia.h"

#include "ui_TfmPendencia.h"

#include "FachadaJanelas.h"
#include "IMostraCampos.h"
#include "ImpressoraPrograma.h"
#include "TfrListaPendencias.h"
#include "TratamentoFalhas.h"

#include "services/casos/CasoImprimirPendencias.h"

namespace {

// A function-local static QPointer reads null again once the window is destroyed, so the next
// instancia call builds a new one.
QPointer<TfmPendencia>& unica()
{
    static QPointer<TfmPendencia> janela;
    return janela;
}

} // namespace

TfmPendencia::TfmPendencia(QWidget* pai) : QDialog(pai), ui_(std::make_unique<Ui::TfmPendencia>())
{
    ui_->setupUi(this);
    setModal(false);
    resize(620, 440);
    connect(ui_->botaoOK, &QPushButton::clicked, this, &QDialog::accept);
    // The items as the window shows them, under the declaration's CPF.
    TfrListaPendencias* lista = ui_->listaPendencias;
    ImpressoraPrograma::ligarBotao(
        ui_->botaoImprimir,
        [lista] {
            // With a declaration, the name is the formatted CPF, a hyphen, then
            // "Pendências-VAXO2003"; with none, the CPF and hyphen are left out.
            return (lista->declaracao() ? lista->declaracao()->getCPFFormatado() + u'-' : QString())
                + QStringLiteral("Pendências-VAXO2003");
        },
        [lista](DestinoImpressao& destino) {
            const QString cpf = lista->declaracao() ? lista->declaracao()->getCPFFormatado() : QString();
            CasoImprimirPendencias(FachadaJanelas::fachada()).imprimir(lista->pendencias(), cpf, destino);
        });
    connect(ui_->listaPendencias, &TfrListaPendencias::pendenciaEscolhida, this,
            [this](const IdDeclaracaoPtr& id, const Pendencia& pendencia) {
                // alvo_ is only set by mostrar and is not owned here; until mostrar runs, a chosen
                // item does nothing.
                if (alvo_)
                    TratamentoFalhas::protegido([&] { alvo_->mostrarCampo(id, pendencia); });
            });
}

TfmPendencia::~TfmPendencia() = default;

TfmPendencia& TfmPendencia::instancia(QWidget* pai)
{
    // pai is used only when the window is created; later calls ignore it.
    if (!unica())
        unica() = new TfmPendencia(pai);
    return *unica();
}

TfmPendencia* TfmPendencia::existente()
{
    return unica();
}

TfrListaPendencias* TfmPendencia::lista() const
{
    return ui_->listaPendencias;
}

int TfmPendencia::verificar(const IdDeclaracaoPtr& id)
{
    return ui_->listaPendencias->verificar(id);
}

void TfmPendencia::mostrar(const IdDeclaracaoPtr& id, IMostraCampos* alvo)
{
    alvo_ = alvo;
    // The 0/1/2 result is dropped here, because the list's own error and warning counters show it.
    ui_->listaPendencias->verificar(id);
    show();
    raise();
    activateWindow();
}
