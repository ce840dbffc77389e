#pragma once

#include "model/IdDeclaracao.h"

#include <QGroupBox>
#include <memory>

class IFachadaVAXO;

namespace Ui {
class TfrDadosBancarios;
}

// The refund's bank account on the summary screens. Filling it applies the
// declaration's rules to the stored data (no refund: cleared; an address
// abroad: the New York agency of Banco do Brasil, told beside the fields;
// otherwise what the taxpayer gives, a left-over of an earlier address abroad
// cleared) and saves them when the rules changed them. The fields are open
// only for a refund paid in Brazil; each field left stores what was typed and
// saves the declaration.
class TfrDadosBancarios : public QGroupBox {
    Q_OBJECT

public:
    // The texts by which a pending item names each field.
    static inline const QString kCampoBanco = QStringLiteral("Banco");
    static inline const QString kCampoAgencia = QStringLiteral("Agência");
    static inline const QString kCampoDVAgencia = QStringLiteral("DV da Agência");
    static inline const QString kCampoConta = QStringLiteral("N° da Conta");
    static inline const QString kCampoDVConta = QStringLiteral("DV da Conta");

    explicit TfrDadosBancarios(QWidget* pai = nullptr);
    ~TfrDadosBancarios() override;

    void preencher(IFachadaVAXO& fachada, const IdDeclaracaoPtr& id);
    // Focuses the field of a pending item's text; false for another text.
    bool focar(const QString& campo);

signals:
    void dadosAlterados();

private:
    void mostrar();
    void guardar();

    std::unique_ptr<Ui::TfrDadosBancarios> ui_;
    IFachadaVAXO* fachada_ = nullptr;
    IdDeclaracaoPtr id_;
    bool tabelaPreenchida_ = false;
    bool preenchendo_ = false;
};
