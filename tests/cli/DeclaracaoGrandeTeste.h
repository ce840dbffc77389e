#pragma once

#include "DeclaracaoProntaTeste.h"

#include "model/Bem.h"
#include "services/IFachadaVAXO.h"

#include <iterator>
#include <memory>

// A full declaration with every answer a delivery file needs, a balance to pay
// in 3 quotas and many assets of valid kinds, whose amounts carry the
// generation given: its documents take a while to write.
inline IdDeclaracao declaracaoGrandeTeste(IFachadaVAXO& fachada, const QString& cpf, int bens, int geracao)
{
    const IdDeclaracao id = declaracaoProntaTeste(fachada, cpf, true, 60000, 5000, 3);
    static const char* const kCodigos[] = {"11", "12", "13", "21", "31", "41", "51", "61", "71", "81", "99"};
    for (int i = 0; i < bens; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(QString::fromLatin1(kCodigos[i % std::size(kCodigos)]));
        bem->setDiscriminacao(QStringLiteral("Imóvel número %1 situado à rua das Acácias, São Paulo").arg(i));
        bem->setValorAnoAnterior(1000 * geracao + i);
        bem->setValorAnoAtual(1000 * geracao + i + 0.5);
        fachada.incluirBem(id, std::move(bem));
    }
    fachada.salvarBens(id);
    return id;
}
