/*
 * Creates and saves a declaration through the facade in three steps: the identification and
 * general answers, then the taxpayer's birth date, occupations and address, then one company
 * income. Each part is fetched by reference from the facade, changed and saved before the next one
 * is fetched, always with the same id. The income amount, the tax withheld and the number of
 * quotas come from the arguments.
 */
#pragma once

#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "model/RendPJ.h"
#include "services/IFachadaVAXO.h"

#include <QDate>
#include <memory>

// A declaration with every answer a delivery file needs: the general data,
// the declarant's identification and address, and one company income with
// tax withheld. The tests add what they need on top of it.
inline IdDeclaracao declaracaoProntaTeste(IFachadaVAXO& fachada, const QString& cpf, bool completa,
                                          double rendimento = 30000, double impostoRetido = 1000, int quotas = 0)
{
    IdDeclaracao id;
    id.setCPF(cpf);
    // The CPF also serves as the declaration's id.
    id.setIdDeclaracao(cpf);
    id.setNome(QStringLiteral("Ana Conceição Souza"));
    id.setCompleta(completa);
    id.setRetificadora(kFlagNao);
    // The declaration is changed through the returned reference and only kept once
    // salvarDeclaracao runs below.
    Declaracao& d = fachada.recuperarDeclaracao(id);
    d.setDeclaracaoConjunta(kFlagNao);
    d.setMudancaEndereco(kFlagNao);
    // With quotas at 0, the default, the number of quotas is left as the declaration already has
    // it.
    if (quotas > 0)
        d.setNumeroQuotas(quotas);
    fachada.salvarDeclaracao(id);

    Contribuinte& c = fachada.recuperarContribuinte(id);
    c.setDataNascimento(QDate(1960, 4, 21));
    // The occupation and state are given as table elements with their code only and an empty
    // description.
    c.setNaturezaOcupacao(ElementoTabela(QStringLiteral("11"), QString()));
    c.setOcupacaoPrincipal(ElementoTabela(QStringLiteral("212"), QString()));
    Endereco& e = c.getEndereco();
    e.setLogradouro(QStringLiteral("Rua das Acácias"));
    e.setNumero(QStringLiteral("123"));
    e.setBairro(QStringLiteral("Centro"));
    e.setCidade(QStringLiteral("São Paulo"));
    e.setCEP(QStringLiteral("01452000"));
    e.setUF(ElementoTabela(QStringLiteral("SP"), QString()));
    fachada.salvarContribuinte(id);

    auto item = std::make_unique<RendPJ>();
    item->setCGCCPF(QStringLiteral("12.345.678/0001-95"));
    item->setNomeFontePagadora(QStringLiteral("Padaria São João Ltda"));
    item->setRedimentoPJ(rendimento);
    item->setImpostoRetidoFonte(impostoRetido);
    // The item's ownership moves to the facade; the same false flag is passed when saving the
    // incomes.
    fachada.incluirRendPJ(id, std::move(item), false);
    fachada.salvarRendPJ(id, false);
    return id;
}
