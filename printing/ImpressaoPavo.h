#pragma once

#include "PavoAdaptor.h"

#include <QString>

class IFachadaVAXO;
class IdDeclaracao;
class SaidaImpressao;

// The slip with bar code, for the first or single quota. The older programs
// handed the 17 texts of PavoAdaptor to an outside slip library; this one
// draws the slip and its bar code itself from the same texts.
class ImpressaoPavo {
public:
    static inline const QString kMensagemFalha =
        QStringLiteral("Não foi possivel imprimir o Pavo com código de barras");

    ImpressaoPavo(IFachadaVAXO& fachada, SaidaImpressao& saida) : fachada_(fachada), saida_(saida) {}

    // Fills the texts through the facade and prints; false on failure (the
    // caller shows kMensagemFalha). Only quota 1 has a bar-code slip.
    bool imprimir(int quota, const IdDeclaracao& id);

    // The drawing from the 17 texts: one page with two copies; false when
    // the texts make no bar code or the bars cannot be drawn. The bar code
    // is checked before anything is drawn.
    bool pavoPreto(const PavoAdaptor& textos);

    // The 44 digits the texts make (CPF, total, due date, quota 1); empty
    // when they make none.
    static QString codigoBarras(const PavoAdaptor& textos);

private:
    IFachadaVAXO& fachada_;
    SaidaImpressao& saida_;
};
