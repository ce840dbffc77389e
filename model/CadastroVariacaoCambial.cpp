/*
 * Forwards each request about one declaration's foreign-currency demonstrative to the repository
 * it was built with. Each list read and each item added is tagged with one of four kinds: reais,
 * foreign currency, mixed or especie. The class keeps no state besides that repository reference.
 * The five amount queries each read the transports again through getTransports. The replacement
 * flattens the four typed lists into one tagged list before handing it on.
 */
#include "CadastroVariacaoCambial.h"

std::unique_ptr<ColecaoVariacaoCambial> CadastroVariacaoCambial::getVariacoesReais(const IdDeclaracao& id)
{
    return repositorio_.recuperar(id, VariacaoCambial::kReais);
}

std::unique_ptr<ColecaoVariacaoCambial> CadastroVariacaoCambial::getVariacoesMEstrangeira(const IdDeclaracao& id)
{
    return repositorio_.recuperar(id, VariacaoCambial::kMEstrangeira);
}

std::unique_ptr<ColecaoVariacaoCambial> CadastroVariacaoCambial::getVariacoesMistas(const IdDeclaracao& id)
{
    return repositorio_.recuperar(id, VariacaoCambial::kMista);
}

std::unique_ptr<ColecaoVariacaoCambial> CadastroVariacaoCambial::getEspecies(const IdDeclaracao& id)
{
    return repositorio_.recuperar(id, VariacaoCambial::kEspecie);
}

void CadastroVariacaoCambial::incluirVariacaoReais(const IdDeclaracao& id, const VariacaoCambialReais& item)
{
    repositorio_.incluir(id, VariacaoCambial::kReais, item);
}

void CadastroVariacaoCambial::incluirVariacaoMEstrangeira(const IdDeclaracao& id, const VariacaoCambialMEstrangeira& item)
{
    repositorio_.incluir(id, VariacaoCambial::kMEstrangeira, item);
}

void CadastroVariacaoCambial::incluirVariacaoMista(const IdDeclaracao& id, const VariacaoCambialMista& item)
{
    repositorio_.incluir(id, VariacaoCambial::kMista, item);
}

void CadastroVariacaoCambial::incluirEspecie(const IdDeclaracao& id, const Especie& item)
{
    repositorio_.incluir(id, VariacaoCambial::kEspecie, item);
}

TransportesVariacaoCambial CadastroVariacaoCambial::getTransportes(const IdDeclaracao& id)
{
    return repositorio_.recuperarTransportes(id);
}

void CadastroVariacaoCambial::gravarTransportes(const IdDeclaracao& id, const TransportesVariacaoCambial& transportes)
{
    repositorio_.atualizarTransportes(id, transportes);
}

void CadastroVariacaoCambial::gravar(const IdDeclaracao& id)
{
    repositorio_.salvar(id);
}

void CadastroVariacaoCambial::excluirDemonstrativo(const IdDeclaracao& id)
{
    repositorio_.excluirRepositorio(id);
}

void CadastroVariacaoCambial::substituirDemonstrativo(const IdDeclaracao& id, const TransportesVariacaoCambial* transportes,
                                                      const std::vector<VariacaoCambialReais>& reais,
                                                      const std::vector<VariacaoCambialMEstrangeira>& estrangeiras,
                                                      const std::vector<VariacaoCambialMista>& mistas,
                                                      const std::vector<Especie>& especies)
{
    // Each pair holds a kind and a pointer into the caller's vectors, so the pointers are valid
    // only while this call runs.
    std::vector<std::pair<int, const VariacaoCambial*>> itens;
    // Sized once to the total of the four lists; for example, two reais items and one mixed item
    // reserve three slots.
    itens.reserve(reais.size() + estrangeiras.size() + mistas.size() + especies.size());
    // Order is all reais, then foreign, mixed and especies, and each kind keeps the caller's
    // order; for example, the two reais and one mixed item give kReais, kReais, kMista.
    for (const VariacaoCambialReais& item : reais)
        itens.emplace_back(VariacaoCambial::kReais, &item);
    for (const VariacaoCambialMEstrangeira& item : estrangeiras)
        itens.emplace_back(VariacaoCambial::kMEstrangeira, &item);
    for (const VariacaoCambialMista& item : mistas)
        itens.emplace_back(VariacaoCambial::kMista, &item);
    for (const Especie& item : especies)
        itens.emplace_back(VariacaoCambial::kEspecie, &item);
    // A null transportes is passed on unchanged, together with the flattened items.
    repositorio_.substituirDemonstrativo(id, transportes, itens);
}

bool CadastroVariacaoCambial::possuiDados(const IdDeclaracao& id)
{
    return repositorio_.possuiDados(id);
}

double CadastroVariacaoCambial::variacaoCambialIsento(const IdDeclaracao& id)
{
    // Each of these five queries fetches the whole transports again, so a query sees what the
    // repository holds at the moment it is called.
    return getTransportes(id).getIsentoBens();
}

double CadastroVariacaoCambial::variacaoCambialExclusivoBens(const IdDeclaracao& id)
{
    return getTransportes(id).getExclusivoBens();
}

double CadastroVariacaoCambial::variacaoCambialExclusivoEspecie(const IdDeclaracao& id)
{
    return getTransportes(id).getExclusivoEspecie();
}

double CadastroVariacaoCambial::variacaoCambialImpostoPagoBens(const IdDeclaracao& id)
{
    return getTransportes(id).getImpostoBens();
}

double CadastroVariacaoCambial::variacaoCambialImpostoEspecie(const IdDeclaracao& id)
{
    return getTransportes(id).getImpostoEspecie();
}
