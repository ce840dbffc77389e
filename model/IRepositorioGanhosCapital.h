#pragma once

#include "BemImovelGanhoCapital.h"
#include "BemMovelGanhoCapital.h"
#include "BemParticipacaoSocietariaGanhoCapital.h"
#include "ColecaoBemGanhoCapital.h"
#include "IdDeclaracao.h"
#include "TransportesGanhoCapital.h"

#include <memory>
#include <vector>

using ColecaoBensImoveisGanhoCapital = ColecaoBemGanhoCapital<BemImovelGanhoCapital>;
using ColecaoBensMoveisGanhoCapital = ColecaoBemGanhoCapital<BemMovelGanhoCapital>;
using ColecaoParticipacoesGanhoCapital = ColecaoBemGanhoCapital<BemParticipacaoSocietariaGanhoCapital>;

// What the capital-gains register asks of its repository: per kind of item
// (immovable assets, movable assets, shareholdings) the list, inclusion,
// exclusion and saving; and the demonstrative's transports. The repository
// owns the items; the collections it hands out look at them.
class IRepositorioGanhosCapital {
public:
    virtual ~IRepositorioGanhosCapital() = default;

    virtual std::shared_ptr<ColecaoBensImoveisGanhoCapital> recuperarBensImoveis(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<ColecaoBensMoveisGanhoCapital> recuperarBensMoveis(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<ColecaoParticipacoesGanhoCapital> recuperarBensParticipacoes(const IdDeclaracao& id) = 0;

    // Each takes the item and returns it, so the caller may go on filling it.
    virtual BemImovelGanhoCapital* incluirBemImovel(const IdDeclaracao& id, std::unique_ptr<BemImovelGanhoCapital> bem) = 0;
    virtual BemMovelGanhoCapital* incluirBemMovel(const IdDeclaracao& id, std::unique_ptr<BemMovelGanhoCapital> bem) = 0;
    virtual BemParticipacaoSocietariaGanhoCapital* incluirBemParticipacao(
        const IdDeclaracao& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) = 0;

    virtual void excluirBemImovel(const IdDeclaracao& id, BemImovelGanhoCapital* bem) = 0;
    virtual void excluirBemMovel(const IdDeclaracao& id, BemMovelGanhoCapital* bem) = 0;
    virtual void excluirBemParticipacao(const IdDeclaracao& id, BemParticipacaoSocietariaGanhoCapital* bem) = 0;

    virtual void salvarBensImoveis(const IdDeclaracao& id) = 0;
    virtual void salvarBensMoveis(const IdDeclaracao& id) = 0;
    virtual void salvarBensParticipacoes(const IdDeclaracao& id) = 0;

    // Empties the three lists and the transports.
    virtual void excluirRepositorio(const IdDeclaracao& id) = 0;
    // All zero when none are stored.
    virtual TransportesGanhoCapital recuperarTransportes(const IdDeclaracao& id) = 0;
    // Stores the transports and writes the file.
    virtual void atualizarTransportes(const IdDeclaracao& id, const TransportesGanhoCapital& transportes) = 0;
    virtual void salvarTransportes(const IdDeclaracao& id) = 0;
    // Any of the three lists holds an item.
    virtual bool possuiDados(const IdDeclaracao& id) = 0;
    // The transports and the three lists replaced whole, the items kept as
    // saved, and the file written.
    virtual void substituirDemonstrativo(const IdDeclaracao& id, const TransportesGanhoCapital& transportes,
                                         std::vector<std::unique_ptr<BemImovelGanhoCapital>> imoveis,
                                         std::vector<std::unique_ptr<BemMovelGanhoCapital>> moveis,
                                         std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> participacoes) = 0;
};
