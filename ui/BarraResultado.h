#pragma once

#include "services/ResultadoModelos.h"

#include <QFrame>

class IFachadaVAXO;
class QLabel;

// The small bar under the ficha that always shows the bottom line of the open
// declaration under both models side by side, the tax to pay or to refund of
// each, and which one pays less, so the taxpayer sees at once what the
// choice of model is worth. The main window refreshes it as fichas change.
class BarraResultado : public QFrame {
    Q_OBJECT

public:
    explicit BarraResultado(QWidget* pai = nullptr);

    void atualizar(IFachadaVAXO& fachada, const IdDeclaracao& id);
    void limpar();

    // The figures shown, as last worked out.
    const ResultadoModelos::Resultado& completa() const { return completa_; }
    const ResultadoModelos::Resultado& simplificada() const { return simplificada_; }

    // "Imposto a pagar R$ 1.234,56", "Imposto a restituir R$ ..." or "Sem
    // imposto a pagar ou a restituir".
    static QString texto(const ResultadoModelos::Resultado& resultado);

private:
    QLabel* titulo_;
    QLabel* rotuloCompleta_;
    QLabel* rotuloSimplificada_;
    QLabel* conclusao_;
    ResultadoModelos::Resultado completa_;
    ResultadoModelos::Resultado simplificada_;
};
