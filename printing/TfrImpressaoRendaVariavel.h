#pragma once

#include <QString>

class IFachadaVAXO;
class IdDeclaracao;
class SaidaImpressao;

// The variable-income demonstrative: each month with data, its thirteen
// markets in common and day-trade operations, the month's result, base and
// tax, and the month's consolidation.
class TfrImpressaoRendaVariavel {
public:
    static inline const QString kNomeRelatorio = QStringLiteral("Renda Variável");

    TfrImpressaoRendaVariavel(IFachadaVAXO& fachada, SaidaImpressao& saida) : fachada_(fachada), saida_(saida) {}

    void imprimir(const IdDeclaracao& id);

    // Printed only when some month has data.
    static bool temDados(IFachadaVAXO& fachada, const IdDeclaracao& id);
    // "123.456.789-09-Renda Variável-VAXO2003".
    static QString nomeDocumento(const IdDeclaracao& id);

private:
    IFachadaVAXO& fachada_;
    SaidaImpressao& saida_;
};
