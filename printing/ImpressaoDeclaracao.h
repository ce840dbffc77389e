#pragma once

#include "LinhaResumo.h"

#include <QStringList>

class IFachadaVAXO;
class IdDeclaracao;
class SaidaImpressao;
struct SelecaoImpressao;

// Prints one declaration with its demonstratives, in this order: the
// declaration report, the rural activity in Brazil, the rural activity
// abroad, the variable income. A rural side prints only with a property,
// the variable income only with data.
class ImpressaoDeclaracao {
public:
    ImpressaoDeclaracao(IFachadaVAXO& fachada, SaidaImpressao& saida, FonteResumo resumo);

    // The whole declaration without a selection, else the parts it sets.
    // Returns the names of the documents printed. A selection that sets
    // nothing raises EImpressaoRecusada ("Selecione o que deseja imprimir").
    QStringList imprimir(const IdDeclaracao& id, const SelecaoImpressao* selecao = nullptr);

private:
    IFachadaVAXO& fachada_;
    SaidaImpressao& saida_;
    FonteResumo resumo_;
};
