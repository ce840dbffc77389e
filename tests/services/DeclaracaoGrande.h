#pragma once

#include "model/Bem.h"
#include "model/ColecaoBens.h"
#include "model/Pagamento.h"
#include "services/IFachadaVAXO.h"

// Fills a declaration's assets with a given number of items whose amounts
// all carry one generation number, so a reader can tell whether a file holds
// one whole save.
inline void preencherBens(IFachadaVAXO& fachada, const IdDeclaracao& id, int quantidade, int geracao)
{
    auto bens = fachada.recuperarBens(id, 0);
    while (bens->quantidade() > 0)
        fachada.excluirBem(id, bens->primeiro());
    for (int i = 0; i < quantidade; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(QStringLiteral("%1").arg(11 + i % 80, 2, 10, QChar(u'0')));
        bem->setDiscriminacao(QStringLiteral("Imóvel número %1 situado à rua das Acácias, São Paulo").arg(i));
        bem->setValorAnoAnterior(geracao);
        bem->setValorAnoAtual(geracao + 0.5);
        fachada.incluirBem(id, std::move(bem));
    }
    fachada.salvarBens(id);
}
