#pragma once

#include "TFrameGenerico.h"

#include <memory>
#include <vector>

class CampoValor;
class RendImpostoPago;

namespace Ui {
class TfmRendImpPago;
}

// "Demais Rendimentos e Imposto Pago" (simplified model): lines 01. to 06.
// are typed and go into the ficha as they change; 07. and 08. show the
// dependants' exempt and exclusive lines, edited in TfmLucrosDependentes.
class TfmRendImpPago : public TFrameGenerico {
    Q_OBJECT

public:
    explicit TfmRendImpPago(QWidget* pai = nullptr);
    ~TfmRendImpPago() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void salvar() override;
    void focarPendencia(const QString& campo) override;

private:
    struct Linha {
        CampoValor* campo;
        double (RendImpostoPago::*ler)() const;
        void (RendImpostoPago::*gravar)(double);
    };

    RendImpostoPago& ficha() const;
    void aoAlterarValor(const Linha& linha);
    void abrirDependentes(bool isentos);
    void mostrarDependentes();
    // The first of the lines whose amount is negative (what the check
    // refuses), or the given one when none is.
    CampoValor* primeiroNegativo(int de, int ate, CampoValor* senao) const;

    std::unique_ptr<Ui::TfmRendImpPago> ui_;
    std::vector<Linha> linhas_;
    bool carregando_ = false;
};
