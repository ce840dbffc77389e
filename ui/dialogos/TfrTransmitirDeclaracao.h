#pragma once

#include "services/casos/ArquivosEntrega.h"

#include <QDialog>
#include <QList>
#include <memory>

class CasoTransmitir;
class QAbstractButton;
class QTreeWidgetItem;
class TfrListaId;

namespace Ui {
class TfrTransmitirDeclaracao;
}

// "Transmissão via Internet": one button per place delivery files are taken
// from (the program's GRAVADAS/ first, then the removable media), the list
// of the files found there by their identities, the CPF, name and kind of
// the one chosen (checked as it is chosen), and "&Transmitir", which hands
// the chosen files over one by one and offers the payment page after a
// single delivery with tax to pay.
//
// Buttons by objectName: botaoUnidade0, botaoUnidade1 ... (in the order of
// the places), botaoTransmitir, botaoFechar; the list frame is listaFrame().
class TfrTransmitirDeclaracao : public QDialog {
    Q_OBJECT

public:
    explicit TfrTransmitirDeclaracao(QWidget* pai = nullptr);
    ~TfrTransmitirDeclaracao() override;

    // The command "Transmitir via Internet", once no declaration is open:
    // this dialog, or the notice that the transmitter program is missing.
    static void executar(QWidget* pai);

    TfrListaId* listaFrame() const { return lista_; }

private:
    void escolherUnidade(const QString& pasta);
    void aoMudarSelecao();
    void selecionar(int indice);
    void limparDeclaracao();
    void transmitir();
    int indiceDe(const QTreeWidgetItem* linha) const;
    QTreeWidgetItem* linhaDe(int indice) const;

    std::unique_ptr<Ui::TfrTransmitirDeclaracao> ui_;
    std::unique_ptr<CasoTransmitir> caso_;
    TfrListaId* lista_;
    QList<ArquivosEntrega::Arquivo> arquivos_;
    // The selection is being changed by the dialog itself, not the user.
    bool ajustando_ = false;
};
