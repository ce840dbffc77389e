#pragma once

#include "Declaracao.h"

// The simplified model, with the standard discount.
class DeclaracaoSimplificada : public Declaracao {
public:
    // The discount is a fifth of the taxable income, up to this much.
    static constexpr double kDescontoMaximo = 9400.00;
    static constexpr double kDescontoSimplificado = 0.20;

    using Declaracao::Declaracao;

    Tipo getTipo() const override { return kSimplificada; }
    void verificarPendencias(ListaPendencias& lista) override;
    void limparFichas() override;
    void carregarFichas() override;

    double getTotalRendimentosTributaveis() const override;
    double getImpostoRetidoFonte() const override;
    // The standard discount; this model has no other deduction.
    double getTotalDeducoes() const override;
    double getTotalIsentos() const override;
    double getTotalExclusivos() const override;
    double getImpostoDevido() const override;
    double getTotalImpostoPago() const override;

    double getRendimentosPFExterior() const;
    // 0 when the ficha cannot be read.
    double getCarneLinceComplementar() const;
    double getResultadoAtividadeRuralPositivo() const { return resultadoAtividadeRuralPositivo(); }

    // The amounts carried over from the special demonstratives, numbered as
    // their screen numbers them; nobody types them.
    double getTransporteResultadoAtividadeRural() const;       // 01
    double getTransporteIsentoAtividadeRural() const;          // 02
    double getTransporteIsentoGanhosCapital() const;           // 03
    double getTransporteIsentoMoedaEstrangeira() const;        // 04
    double getTransporteSubtotalIsentos() const;               // 02 + 03 + 04
    double getTransporteGanhosCapital() const;                 // 05
    double getTransporteMoedaEstrangeiraBens() const;          // 06
    double getTransporteMoedaEstrangeiraEspecie() const;       // 07
    double getTransporteRendaVariavel() const;                 // 08
    double getTransporteSubtotalExclusivos() const;            // 05 + 06 + 07 + 08
};
