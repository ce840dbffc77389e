#pragma once

#include "FabricaPagamento.h"
#include "RepositorioListaXML.h"

#include "model/IRepositorioPagamento.h"

// The payments and donations of the open declaration: element "Pagamentos"
// of the declaration document, one "Pagamento" per payment.
class RepositorioPagamentoXML : public RepositorioListaXML<Pagamento, ColecaoPagamentos, FabricaPagamento> {
public:
    explicit RepositorioPagamentoXML(IRepositorioVAXOXML& repositorio);

    using RepositorioListaXML::definicao;
};
