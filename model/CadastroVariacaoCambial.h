#pragma once

#include "Especie.h"
#include "IRepositorioVariacaoCambial.h"
#include "VariacaoCambialMEstrangeira.h"
#include "VariacaoCambialMista.h"
#include "VariacaoCambialReais.h"

// The register of the foreign-currency demonstrative. Its content comes only
// from the import of the foreign-currency program; the declaration takes the
// transports into its exempt and exclusive income and its summaries.
class CadastroVariacaoCambial {
public:
    explicit CadastroVariacaoCambial(IRepositorioVariacaoCambial& repositorio) : repositorio_(repositorio) {}

    // Each a new list that the caller owns; empty when the kind has no item.
    std::unique_ptr<ColecaoVariacaoCambial> getVariacoesReais(const IdDeclaracao& id);
    std::unique_ptr<ColecaoVariacaoCambial> getVariacoesMEstrangeira(const IdDeclaracao& id);
    std::unique_ptr<ColecaoVariacaoCambial> getVariacoesMistas(const IdDeclaracao& id);
    std::unique_ptr<ColecaoVariacaoCambial> getEspecies(const IdDeclaracao& id);

    // Each adds a copy of the item at the end of the list of its kind; the
    // file is written by gravar.
    void incluirVariacaoReais(const IdDeclaracao& id, const VariacaoCambialReais& item);
    void incluirVariacaoMEstrangeira(const IdDeclaracao& id, const VariacaoCambialMEstrangeira& item);
    void incluirVariacaoMista(const IdDeclaracao& id, const VariacaoCambialMista& item);
    void incluirEspecie(const IdDeclaracao& id, const Especie& item);

    // All zero when none are stored.
    TransportesVariacaoCambial getTransportes(const IdDeclaracao& id);
    // Stores the transports and writes the file.
    void gravarTransportes(const IdDeclaracao& id, const TransportesVariacaoCambial& transportes);
    // Writes the demonstrative's file.
    void gravar(const IdDeclaracao& id);
    // Empties every list and the transports (the import calls it first).
    void excluirDemonstrativo(const IdDeclaracao& id);
    // The whole demonstrative replaced by the one a restore or an import
    // read (the transports only when it has them), and its file written.
    void substituirDemonstrativo(const IdDeclaracao& id, const TransportesVariacaoCambial* transportes,
                                 const std::vector<VariacaoCambialReais>& reais,
                                 const std::vector<VariacaoCambialMEstrangeira>& estrangeiras,
                                 const std::vector<VariacaoCambialMista>& mistas, const std::vector<Especie>& especies);
    // Any of the four lists holds an item.
    bool possuiDados(const IdDeclaracao& id);

    // The amounts the exempt-income and exclusive-taxation fichas and the
    // tax calculation take from the transports.
    double variacaoCambialIsento(const IdDeclaracao& id);
    double variacaoCambialExclusivoBens(const IdDeclaracao& id);
    double variacaoCambialExclusivoEspecie(const IdDeclaracao& id);
    double variacaoCambialImpostoPagoBens(const IdDeclaracao& id);
    double variacaoCambialImpostoEspecie(const IdDeclaracao& id);

private:
    IRepositorioVariacaoCambial& repositorio_;
};
