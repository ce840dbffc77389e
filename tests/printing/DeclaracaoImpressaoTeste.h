/*
 * Builds fixtures for the printing tests: a facade over a data folder of its own, and one full
 * declaration filled through it. The declaration gets the answers a delivery file needs: the
 * declaration flags, the taxpayer with an address and one company income. Each part is saved
 * through the facade right after it is filled. The caller gets back the id the facade keeps for
 * the CPF.
 */
#pragma once

#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "model/RendPJ.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QDate>
#include <QTemporaryDir>
#include <memory>

// A data folder of its own with the shipped tables.
struct PastaImpressaoTeste {
    // Declared before fachada, so the folder exists when the facade is created from it;
    // QTemporaryDir removes it when the struct goes.
    QTemporaryDir pasta;
    // Data is kept under Dados in that folder; the shipped tables come from the folder named by
    // VAXO_DADOS_TESTE.
    std::shared_ptr<IFachadaVAXO> fachada =
        FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")), qEnvironmentVariable("VAXO_DADOS_TESTE"));

    QString caminho(const QString& nome) const { return pasta.filePath(nome); }
};

// A full-model declaration whose tax by the table is 3.173,10 (one company
// income of 30.000,00): the tax withheld decides the balance, 3.173,10 minus
// it. Every answer a delivery file needs is given.
inline IdDeclaracaoPtr declaracaoImpressaoTeste(IFachadaVAXO& fachada, const QString& cpf, const QString& nome,
    double impostoRetido, int quotas = 1, bool completa = true)
{
    auto id = std::make_shared<IdDeclaracao>();
    id->setCPF(cpf);
    // The CPF doubles as the declaration's id, which obterIdDeclaracao looks up at the end.
    id->setIdDeclaracao(cpf);
    id->setNome(nome);
    id->setCompleta(completa);
    id->setRetificadora(kFlagNao);
    Declaracao& d = fachada.recuperarDeclaracao(*id);
    d.setDeclaracaoConjunta(kFlagNao);
    d.setMudancaEndereco(kFlagNao);
    // Number of quotas the receipt divides the balance into; 1 keeps a single payment.
    d.setNumeroQuotas(quotas);
    fachada.salvarDeclaracao(*id);

    Contribuinte& c = fachada.recuperarContribuinte(*id);
    c.setDataNascimento(QDate(1960, 4, 21));
    c.setNaturezaOcupacao(ElementoTabela(QStringLiteral("11"), QString()));
    c.setOcupacaoPrincipal(ElementoTabela(QStringLiteral("212"), QString()));
    Endereco& e = c.getEndereco();
    e.setLogradouro(QStringLiteral("Rua das Acácias"));
    e.setNumero(QStringLiteral("123"));
    e.setComplemento(QStringLiteral("apto 4"));
    e.setBairro(QStringLiteral("Centro"));
    e.setCidade(QStringLiteral("São Paulo"));
    e.setCEP(QStringLiteral("01452000"));
    e.setUF(ElementoTabela(QStringLiteral("SP"), QString()));
    e.setDDDFone(QStringLiteral("11"));
    e.setNumeroFone(QStringLiteral("32165498"));
    fachada.salvarContribuinte(*id);

    auto item = std::make_unique<RendPJ>();
    item->setCGCCPF(QStringLiteral("12.345.678/0001-95"));
    item->setNomeFontePagadora(QStringLiteral("Padaria São João Ltda"));
    // The 30000 on which the tax of 3.173,10 rests; the withheld tax then sets the balance.
    item->setRedimentoPJ(30000);
    item->setImpostoRetidoFonte(impostoRetido);
    // false marks the item as the titular's, not a dependant's.
    fachada.incluirRendPJ(*id, std::move(item), false);
    fachada.salvarRendPJ(*id, false);
    // Returns the facade's own id for the CPF rather than the local one built above.
    return fachada.obterIdDeclaracao(cpf);
}
