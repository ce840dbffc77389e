#pragma once

#include "model/IdDeclaracao.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class IMostraCampos;
class TfrListaPendencias;

namespace Ui {
class TfmPendencia;
}

// "Verificação de Pendências": one window for the whole run, created on
// first use and left open beside the main window while the user corrects.
// A double-click (or Enter) on an item asks the target to show its ficha and
// field. "&Imprimir" prints the list, previews it or saves it as PDF.
class TfmPendencia : public QDialog {
    Q_OBJECT

public:
    explicit TfmPendencia(QWidget* pai = nullptr);
    ~TfmPendencia() override;

    // The one window, created on first use as a child of the given parent.
    static TfmPendencia& instancia(QWidget* pai = nullptr);
    // The window when it exists.
    static TfmPendencia* existente();

    // The check without showing it: 0 no item, 1 warnings only, 2 errors.
    int verificar(const IdDeclaracaoPtr& id);
    // Runs the check and shows the window; the target shows the fields.
    void mostrar(const IdDeclaracaoPtr& id, IMostraCampos* alvo);

    TfrListaPendencias* lista() const;

private:
    std::unique_ptr<Ui::TfmPendencia> ui_;
    IMostraCampos* alvo_ = nullptr;
};
