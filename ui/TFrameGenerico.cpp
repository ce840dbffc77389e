/*
 * Runs the shared life cycle of the ficha frames. ativar and ativarEmPendencia attach the frame to
 * the given area and its layout, clear the changed flag, take the shared facade, show the frame,
 * load it and focus a control. desativar pulls the focus back to the frame, saves when changed,
 * announces it and hides. Most hooks are empty here, but focarPendencia refuses every field.
 */
#include "TFrameGenerico.h"

#include "FachadaJanelas.h"

#include "core/Excecao.h"
#include "core/LogVaxo.h"
#include "model/Pendencia.h"

#include <QLayout>

TFrameGenerico::TFrameGenerico(QWidget* pai) : QWidget(pai)
{
    // ClickFocus keeps Tab from stopping on the frame itself, while a click on its empty area can
    // still give it the focus.
    setFocusPolicy(Qt::ClickFocus);
}

TFrameGenerico::~TFrameGenerico() = default;

void TFrameGenerico::abrir(const IdDeclaracaoPtr&) {}

void TFrameGenerico::abrirEmPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    // The base focarPendencia throws, so a ficha that gets pending items must override it or this
    // method.
    abrir(id);
    focarPendencia(pendencia.getCampo());
}

void TFrameGenerico::setAlterado(bool alterado)
{
    alterado_ = alterado;
    // Only a change to true emits; clearing the flag is silent.
    if (alterado)
        emit dadosAlterados();
}

void TFrameGenerico::aoDesativar() {}
void TFrameGenerico::atualizar() {}
void TFrameGenerico::salvar() {}
void TFrameGenerico::teclaTab() {}
void TFrameGenerico::novoItem() {}
void TFrameGenerico::excluirItem() {}
void TFrameGenerico::primeiroItem() {}
void TFrameGenerico::ultimoItem() {}
void TFrameGenerico::itemAnterior() {}
void TFrameGenerico::proximoItem() {}

void TFrameGenerico::focarPendencia(const QString&)
{
    campoNaoTratado();
}

void TFrameGenerico::campoNaoTratado() const
{
    throw EChamadaInvalida(kCampoNaoTratado + titulo_);
}

IFachadaVAXO& TFrameGenerico::fachada() const
{
    // Before the first activation fachada_ is still null, so the window facade is used instead.
    return fachada_ ? *fachada_ : FachadaJanelas::fachada();
}

void TFrameGenerico::anexar(QWidget* pai)
{
    // With a null parent, the parent and layout stay as they are, but the flag and facade are
    // still reset.
    if (pai) {
        if (parentWidget() != pai)
            setParent(pai);
        // Frames outlive one activation, so the layout check stops a reactivated frame from being
        // added twice.
        if (QLayout* disposicao = pai->layout(); disposicao && disposicao->indexOf(this) < 0)
            disposicao->addWidget(this);
    }
    setAlterado(false);
    fachada_ = FachadaJanelas::compartilhada();
}

void TFrameGenerico::focarInicial(bool registrar)
{
    QWidget* controle = controleInicial_;
    // The QPointer turns null if the control was destroyed; a hidden, disabled or NoFocus control
    // is skipped too.
    if (!controle || !controle->isVisible() || !controle->isEnabled() || controle->focusPolicy() == Qt::NoFocus)
        return;
    if (registrar)
        LogVaxo::gravar(QStringLiteral("Chamando ") + controle->objectName() + QStringLiteral(".setFocus"));
    controle->setFocus(Qt::OtherFocusReason);
}

void TFrameGenerico::ativar(QWidget* pai, const IdDeclaracaoPtr& id)
{
    LogVaxo::gravar(QStringLiteral("Ativando ") + titulo_);
    anexar(pai);
    desativando_ = false;
    id_ = id;
    show();
    abrir(id);
    focarInicial(false);
}

void TFrameGenerico::ativarEmPendencia(QWidget* pai, const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    anexar(pai);
    desativando_ = false;
    id_ = id;
    // The frame is shown before the pending field is focused: a hidden
    // control takes no focus.
    show();
    abrirEmPendencia(id, pendencia);
    // If the pending field did not end up holding focus inside this frame, fall back to the
    // initial control and log it.
    if (!focusWidget() || !isAncestorOf(focusWidget()))
        focarInicial(true);
}

void TFrameGenerico::desativar()
{
    // The flag is set first so that the focused field, finishing its edit as
    // the frame takes the focus, knows the ficha is being left.
    desativando_ = true;
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
    LogVaxo::gravar(QStringLiteral("Desativando ") + titulo_);
    if (alterado_) {
        salvar();
        setAlterado(false);
        // setAlterado(false) emits nothing, so the save is announced here for what shows computed
        // figures.
        emit dadosAlterados();
    }
    aoDesativar();
    hide();
}
