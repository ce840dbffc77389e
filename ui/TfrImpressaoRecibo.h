#pragma once

#include "ImpressoraPrograma.h"

#include "services/casos/ArquivosEntrega.h"

#include <QDialog>
#include <QList>
#include <memory>

namespace Ui {
class TfrImpressaoRecibo;
}

// "Impressão do Recibo": a button per place the delivery files may be (the
// program's "GRAVADAS" folder first, then each removable medium, and any
// other folder chosen in the file dialog) and the list of the delivery
// files found there; the file chosen shows its name, CPF and kind. Each
// selected file gets its receipt, in list order, and is unselected once
// printed; a file the reader rejects shows the reader's message and stops
// the rest. Printed, previewed or saved as PDF like the print window.
class TfrImpressaoRecibo : public QDialog {
    Q_OBJECT

public:
    static constexpr int kContextoAjuda = 15513;

    explicit TfrImpressaoRecibo(QWidget* pai = nullptr);
    ~TfrImpressaoRecibo() override;

    static void executar(QWidget* pai);

    // Lists the delivery files of the folder (the unit's button does this).
    void listar(const QString& pasta);

private:
    void mostrarEscolhido();
    void imprimir(ImpressoraPrograma::Saida saida);

    std::unique_ptr<Ui::TfrImpressaoRecibo> ui_;
    QList<ArquivosEntrega::Arquivo> arquivos_;
};
