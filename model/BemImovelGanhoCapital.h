/*
 * Extends the shared immovable/movable item with an address, the flags of the reduction
 * conditions, the exchange cost and a list of deferred reduction lines. Only isPermuta derives
 * anything: it looks for "PERMUTA" in the operation description inherited from
 * BemComumImovelMovelGanhoCapital. Everything else is an accessor pair with no checks between
 * fields.
 */
#pragma once

#include "BemComumImovelMovelGanhoCapital.h"
#include "ReducaoImovelGanhoCapital.h"

#include <QList>
#include <QString>

// An immovable asset sold: its address, the reduction conditions and the
// deferred reduction lines.
class BemImovelGanhoCapital : public BemComumImovelMovelGanhoCapital {
public:
    // The compensation cost is shown only for an exchange.
    bool isPermuta() const { return getDescricaoOperacao().contains(QStringLiteral("PERMUTA")); }

    const QString& getEnderecoLogradouro() const { return enderecoLogradouro_; }
    void setEnderecoLogradouro(const QString& valor) { enderecoLogradouro_ = valor; }
    const QString& getEnderecoNumero() const { return enderecoNumero_; }
    void setEnderecoNumero(const QString& valor) { enderecoNumero_ = valor; }
    const QString& getEnderecoComplemento() const { return enderecoComplemento_; }
    void setEnderecoComplemento(const QString& valor) { enderecoComplemento_ = valor; }
    const QString& getEnderecoBairro() const { return enderecoBairro_; }
    void setEnderecoBairro(const QString& valor) { enderecoBairro_ = valor; }
    // The CEP is kept as text, so leading zeros survive. No format is checked.
    const QString& getEnderecoCEP() const { return enderecoCEP_; }
    void setEnderecoCEP(const QString& valor) { enderecoCEP_ = valor; }
    const QString& getEnderecoMunicipio() const { return enderecoMunicipio_; }
    void setEnderecoMunicipio(const QString& valor) { enderecoMunicipio_ = valor; }
    // The state is stored as given, with no table lookup.
    const QString& getEnderecoUF() const { return enderecoUF_; }
    void setEnderecoUF(const QString& valor) { enderecoUF_ = valor; }
    // The reduction-condition flags start false and are independent: setting one neither clears
    // nor requires another.
    bool getIndRedAmpliacaoReforma() const { return indRedAmpliacaoReforma_; }
    void setIndRedAmpliacaoReforma(bool valor) { indRedAmpliacaoReforma_ = valor; }
    bool getIndRedAquisParcelada() const { return indRedAquisParcelada_; }
    void setIndRedAquisParcelada(bool valor) { indRedAquisParcelada_ = valor; }
    bool getIndPropriedadeOutroImov() const { return indPropriedadeOutroImov_; }
    void setIndPropriedadeOutroImov(bool valor) { indPropriedadeOutroImov_ = valor; }
    bool getIndOutraAlienacao() const { return indOutraAlienacao_; }
    void setIndOutraAlienacao(bool valor) { indOutraAlienacao_ = valor; }
    bool getIndUnicoImovel() const { return indUnicoImovel_; }
    void setIndUnicoImovel(bool valor) { indUnicoImovel_ = valor; }
    // indFichaReducao_ is a separate flag from indReducaoUnica_ and from whether colecaoReducao_
    // is empty.
    bool getIndFichaReducao() const { return indFichaReducao_; }
    void setIndFichaReducao(bool valor) { indFichaReducao_ = valor; }
    bool getIndReducaoUnica() const { return indReducaoUnica_; }
    void setIndReducaoUnica(bool valor) { indReducaoUnica_ = valor; }
    // custoPermuta_ is stored whatever isPermuta returns. That test is case-sensitive, so
    // "Permuta" written in mixed case would not match.
    double getCustoPermuta() const { return custoPermuta_; }
    void setCustoPermuta(double valor) { custoPermuta_ = valor; }
    // totalReducaoDiferida_ is not derived from colecaoReducao_. Whoever fills the item must keep
    // the total and the lines in step.
    double getTotalReducaoDiferida() const { return totalReducaoDiferida_; }
    void setTotalReducaoDiferida(double valor) { totalReducaoDiferida_ = valor; }
    double getResultado3() const { return resultado3_; }
    void setResultado3(double valor) { resultado3_ = valor; }
    // The non-const overload allows editing the reduction lines in place. The setter replaces the
    // whole list.
    const QList<ReducaoImovelGanhoCapital>& getColecaoReducao() const { return colecaoReducao_; }
    QList<ReducaoImovelGanhoCapital>& getColecaoReducao() { return colecaoReducao_; }
    void setColecaoReducao(const QList<ReducaoImovelGanhoCapital>& valor) { colecaoReducao_ = valor; }

private:
    QString enderecoLogradouro_;
    QString enderecoNumero_;
    QString enderecoComplemento_;
    QString enderecoBairro_;
    QString enderecoCEP_;
    QString enderecoMunicipio_;
    QString enderecoUF_;
    bool indRedAmpliacaoReforma_ = false;
    bool indRedAquisParcelada_ = false;
    bool indPropriedadeOutroImov_ = false;
    bool indOutraAlienacao_ = false;
    bool indUnicoImovel_ = false;
    bool indFichaReducao_ = false;
    bool indReducaoUnica_ = false;
    double custoPermuta_ = 0.0;
    double totalReducaoDiferida_ = 0.0;
    double resultado3_ = 0.0;
    QList<ReducaoImovelGanhoCapital> colecaoReducao_;
};
