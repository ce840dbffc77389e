/*
 * Forwards the capital-gains demonstrative to its repository. The demonstrative has three asset
 * lists, each included, excluded and written with its own gravar call, plus the transports, which
 * hold the totals the declaration reads. The ganhosCapital methods never walk the lists: each one
 * fetches the transports by value and returns a total from them. Those totals therefore follow the
 * transports as last stored, not the items currently in the lists.
 */
#include "CadastroGanhosCapital.h"

std::shared_ptr<ColecaoBensImoveisGanhoCapital> CadastroGanhosCapital::getBensImoveis(const IdDeclaracao& id)
{
    return repositorio_.recuperarBensImoveis(id);
}

std::shared_ptr<ColecaoBensMoveisGanhoCapital> CadastroGanhosCapital::getBensMoveis(const IdDeclaracao& id)
{
    return repositorio_.recuperarBensMoveis(id);
}

std::shared_ptr<ColecaoParticipacoesGanhoCapital> CadastroGanhosCapital::getBensParticipacoes(const IdDeclaracao& id)
{
    return repositorio_.recuperarBensParticipacoes(id);
}

// Ownership passes to the repository through the moved unique_ptr, so the caller keeps only the
// returned raw pointer to go on filling the asset.
BemImovelGanhoCapital* CadastroGanhosCapital::incluirBemImovel(const IdDeclaracao& id,
                                                                std::unique_ptr<BemImovelGanhoCapital> bem)
{
    return repositorio_.incluirBemImovel(id, std::move(bem));
}

BemMovelGanhoCapital* CadastroGanhosCapital::incluirBemMovel(const IdDeclaracao& id,
                                                              std::unique_ptr<BemMovelGanhoCapital> bem)
{
    return repositorio_.incluirBemMovel(id, std::move(bem));
}

BemParticipacaoSocietariaGanhoCapital* CadastroGanhosCapital::incluirBemParticipacao(
    const IdDeclaracao& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem)
{
    return repositorio_.incluirBemParticipacao(id, std::move(bem));
}

// The asset is named by a pointer the list holds, such as the one incluirBemImovel returned.
void CadastroGanhosCapital::excluirBemImovel(const IdDeclaracao& id, BemImovelGanhoCapital* bem)
{
    repositorio_.excluirBemImovel(id, bem);
}

void CadastroGanhosCapital::excluirBemMovel(const IdDeclaracao& id, BemMovelGanhoCapital* bem)
{
    repositorio_.excluirBemMovel(id, bem);
}

void CadastroGanhosCapital::excluirBemParticipacao(const IdDeclaracao& id, BemParticipacaoSocietariaGanhoCapital* bem)
{
    repositorio_.excluirBemParticipacao(id, bem);
}

void CadastroGanhosCapital::gravarBensImoveis(const IdDeclaracao& id)
{
    repositorio_.salvarBensImoveis(id);
}

void CadastroGanhosCapital::gravarBensMoveis(const IdDeclaracao& id)
{
    repositorio_.salvarBensMoveis(id);
}

void CadastroGanhosCapital::gravarBensParticipacoes(const IdDeclaracao& id)
{
    repositorio_.salvarBensParticipacoes(id);
}

void CadastroGanhosCapital::excluirDemonstrativo(const IdDeclaracao& id)
{
    repositorio_.excluirRepositorio(id);
}

// Once the call returns, the caller's vectors no longer own the assets: every unique_ptr is handed
// to the repository in one call, together with the transports.
void CadastroGanhosCapital::substituirDemonstrativo(
    const IdDeclaracao& id, const TransportesGanhoCapital& transportes,
    std::vector<std::unique_ptr<BemImovelGanhoCapital>> imoveis, std::vector<std::unique_ptr<BemMovelGanhoCapital>> moveis,
    std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> participacoes)
{
    repositorio_.substituirDemonstrativo(id, transportes, std::move(imoveis), std::move(moveis), std::move(participacoes));
}

// Returned by value, so a caller who changes it must pass it to gravarTransportes(id, transportes)
// for the change to count.
TransportesGanhoCapital CadastroGanhosCapital::getTransportes(const IdDeclaracao& id)
{
    return repositorio_.recuperarTransportes(id);
}

void CadastroGanhosCapital::gravarTransportes(const IdDeclaracao& id, const TransportesGanhoCapital& transportes)
{
    repositorio_.atualizarTransportes(id, transportes);
}

void CadastroGanhosCapital::gravarTransportes(const IdDeclaracao& id)
{
    repositorio_.salvarTransportes(id);
}

bool CadastroGanhosCapital::possuiDados(const IdDeclaracao& id)
{
    return repositorio_.possuiDados(id);
}

double CadastroGanhosCapital::ganhosCapitalPequenoValor(const IdDeclaracao& id)
{
    // Each of these reads fetches the transports again, so asking for several totals costs one
    // repository read per total.
    return getTransportes(id).getTotalPequenoValor();
}

double CadastroGanhosCapital::ganhosCapitalUnicoImovel(const IdDeclaracao& id)
{
    return getTransportes(id).getTotalUnicoImovel();
}

double CadastroGanhosCapital::ganhosCapitalReducao(const IdDeclaracao& id)
{
    return getTransportes(id).getTotalReducao();
}

double CadastroGanhosCapital::ganhosCapitalIsento(const IdDeclaracao& id)
{
    // One copy of the transports serves all three reads: for example, 5000.00 small-value, 0
    // single-property and 1200.00 reduction give 6200.00 exempt.
    const TransportesGanhoCapital transportes = getTransportes(id);
    return transportes.getTotalPequenoValor() + transportes.getTotalUnicoImovel() + transportes.getTotalReducao();
}

double CadastroGanhosCapital::ganhosCapitalExclusivo(const IdDeclaracao& id)
{
    return getTransportes(id).getTotalExclusivo();
}

double CadastroGanhosCapital::ganhosCapitalImpostoPago(const IdDeclaracao& id)
{
    return getTransportes(id).getTotalImpostoPago();
}
