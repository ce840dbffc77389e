#pragma once

#include "model/InformacoesBancarias.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrImpostoRestituir;
}

// "Dados da Restituição": the bank (typed or picked from the banks table,
// its name beside the code), the agency and the account with their check
// digits. OK is enabled while the bank code is one of the table; the caller
// stores the data.
//
// Controls by objectName: caixaBanco, rotuloNomeBanco, editAgencia,
// editDVAgencia, editConta, editDVConta, botaoOk, botaoCancelar.
class TfrImpostoRestituir : public QDialog {
    Q_OBJECT

public:
    TfrImpostoRestituir(double valor, const InformacoesBancarias& dados, QWidget* pai = nullptr);
    ~TfrImpostoRestituir() override;

    InformacoesBancarias dados() const;

private:
    void aoDeixarBanco();

    std::unique_ptr<Ui::TfrImpostoRestituir> ui_;
    InformacoesBancarias dados_;
};
