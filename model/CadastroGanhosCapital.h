#pragma once

#include "IRepositorioGanhosCapital.h"

#include <vector>

// The register of the capital-gains demonstrative. Its content comes only
// from the import of the capital-gains program; the declaration takes the
// transports into its exempt and exclusive income and its tax paid.
class CadastroGanhosCapital {
public:
    explicit CadastroGanhosCapital(IRepositorioGanhosCapital& repositorio) : repositorio_(repositorio) {}

    std::shared_ptr<ColecaoBensImoveisGanhoCapital> getBensImoveis(const IdDeclaracao& id);
    std::shared_ptr<ColecaoBensMoveisGanhoCapital> getBensMoveis(const IdDeclaracao& id);
    std::shared_ptr<ColecaoParticipacoesGanhoCapital> getBensParticipacoes(const IdDeclaracao& id);

    BemImovelGanhoCapital* incluirBemImovel(const IdDeclaracao& id, std::unique_ptr<BemImovelGanhoCapital> bem);
    BemMovelGanhoCapital* incluirBemMovel(const IdDeclaracao& id, std::unique_ptr<BemMovelGanhoCapital> bem);
    BemParticipacaoSocietariaGanhoCapital* incluirBemParticipacao(
        const IdDeclaracao& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem);

    void excluirBemImovel(const IdDeclaracao& id, BemImovelGanhoCapital* bem);
    void excluirBemMovel(const IdDeclaracao& id, BemMovelGanhoCapital* bem);
    void excluirBemParticipacao(const IdDeclaracao& id, BemParticipacaoSocietariaGanhoCapital* bem);

    // Each stores the list of its kind and writes the file.
    void gravarBensImoveis(const IdDeclaracao& id);
    void gravarBensMoveis(const IdDeclaracao& id);
    void gravarBensParticipacoes(const IdDeclaracao& id);

    // Empties the three lists and the transports (the import calls it first).
    void excluirDemonstrativo(const IdDeclaracao& id);

    // The whole demonstrative replaced by a new one, already built and
    // checked by its reader (a restore or the capital-gains import), and its
    // file written.
    void substituirDemonstrativo(const IdDeclaracao& id, const TransportesGanhoCapital& transportes,
                                 std::vector<std::unique_ptr<BemImovelGanhoCapital>> imoveis,
                                 std::vector<std::unique_ptr<BemMovelGanhoCapital>> moveis,
                                 std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> participacoes);

    // All zero when none are stored.
    TransportesGanhoCapital getTransportes(const IdDeclaracao& id);
    // Stores the transports and writes the file.
    void gravarTransportes(const IdDeclaracao& id, const TransportesGanhoCapital& transportes);
    // Writes the file with the transports as they are.
    void gravarTransportes(const IdDeclaracao& id);

    // Any of the three lists holds an item.
    bool possuiDados(const IdDeclaracao& id);

    // The amounts the exempt-income and exclusive-taxation fichas and the
    // tax calculation take from the transports.
    double ganhosCapitalPequenoValor(const IdDeclaracao& id);
    double ganhosCapitalUnicoImovel(const IdDeclaracao& id);
    double ganhosCapitalReducao(const IdDeclaracao& id);
    // The three exempt amounts together.
    double ganhosCapitalIsento(const IdDeclaracao& id);
    double ganhosCapitalExclusivo(const IdDeclaracao& id);
    double ganhosCapitalImpostoPago(const IdDeclaracao& id);

private:
    IRepositorioGanhosCapital& repositorio_;
};
