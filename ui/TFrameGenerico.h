#pragma once

#include "model/IdDeclaracao.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class IFachadaVAXO;
class Pendencia;

// The base of every ficha screen (and of the list frames of the dialogs).
// The main window creates a frame the first time its ficha is chosen, keeps it
// while the declaration stays open, and walks it through:
//
//     ativar(area, id)             attach, clear the flags, abrir(id), show,
//                                  focus the initial control
//     ativarEmPendencia(area, id, p)   the same through abrirEmPendencia, which
//                                  moves to the item and calls focarPendencia
//     ... the user edits; the frame calls setAlterado(true) ...
//     desativar()                  finish the focused edit, salvar() when
//                                  modified, aoDesativar(), hide
//
// A ficha derives from it, loads its controls in abrir, writes them through
// the facade in salvar, and maps the field texts of its ficha's pending items
// to its controls in focarPendencia. The other hooks are for list fichas
// (Ctrl+Delete, Ctrl+Home, Ctrl+End, Ctrl+Up, Ctrl+Down in the main window)
// and for refreshing what other fichas computed (atualizar, run when the
// window is activated and after a pending-item check).
class TFrameGenerico : public QWidget {
    Q_OBJECT

public:
    static inline const QString kCampoNaoTratado =
        QStringLiteral("O campo pendente especificado não foi tratado pela ficha: ");

    explicit TFrameGenerico(QWidget* pai = nullptr);
    ~TFrameGenerico() override;

    // Loads the declaration's data into the controls.
    virtual void abrir(const IdDeclaracaoPtr& id);
    // abrir, then the item's position in a list ficha and focarPendencia with
    // the item's field text.
    virtual void abrirEmPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia);
    virtual void setAlterado(bool alterado);
    virtual void aoDesativar();
    // Refreshes what depends on other fichas.
    virtual void atualizar();
    // Writes the frame's data through the facade.
    virtual void salvar();
    // Runs after Tab moved the focus inside the main window.
    virtual void teclaTab();
    // The list fichas' item commands, also reached from the keyboard
    // (Ctrl+Insert, Ctrl+Delete, Ctrl+Home, Ctrl+End, Ctrl+Up, Ctrl+Down).
    virtual void novoItem();
    virtual void excluirItem();
    virtual void primeiroItem();
    virtual void ultimoItem();
    virtual void itemAnterior();
    virtual void proximoItem();
    // Focuses the control of a pending item's field text; an unknown text
    // raises EChamadaInvalida with kCampoNaoTratado and the title.
    virtual void focarPendencia(const QString& campo);

    void ativar(QWidget* pai, const IdDeclaracaoPtr& id);
    void ativarEmPendencia(QWidget* pai, const IdDeclaracaoPtr& id, const Pendencia& pendencia);
    void desativar();

    const QString& getTitulo() const { return titulo_; }
    // The title is also the frame's name for a screen reader.
    void setTitulo(const QString& titulo)
    {
        titulo_ = titulo;
        setAccessibleName(titulo);
    }
    void setControleInicial(QWidget* controle) { controleInicial_ = controle; }
    QWidget* getControleInicial() const { return controleInicial_; }
    bool isAlterado() const { return alterado_; }
    bool isDesativando() const { return desativando_; }
    const IdDeclaracaoPtr& getIdDeclaracao() const { return id_; }

signals:
    // The ficha's data changed: marked changed by the frame, or saved as it
    // was left. What shows figures worked out from the fichas refreshes.
    void dadosAlterados();

protected:
    // The facade, obtained on activation.
    IFachadaVAXO& fachada() const;
    // Raises the refusal of a pending field the frame does not know.
    [[noreturn]] void campoNaoTratado() const;

private:
    void anexar(QWidget* pai);
    void focarInicial(bool registrar);

    QString titulo_;
    QPointer<QWidget> controleInicial_;
    bool alterado_ = false;
    bool desativando_ = false;
    IdDeclaracaoPtr id_;
    std::shared_ptr<IFachadaVAXO> fachada_;
};
