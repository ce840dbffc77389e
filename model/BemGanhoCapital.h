/*
 * Plain data for one sold asset of the capital-gains demonstrative, shared by the movable,
 * immovable and shareholding subclasses through public inheritance. Every field has a get/set
 * pair, and no setter checks or derives anything, so keeping the amounts consistent rests with the
 * code that fills them. The virtual destructor lets an item be deleted through a BemGanhoCapital
 * pointer.
 */
#pragma once

#include "CalculoPrazoGanhoCapital.h"
#include "tables/Validador.h"

#include <QDate>
#include <QList>
#include <QString>

// What every item of the capital-gains demonstrative holds, as imported from
// the capital-gains program: the sale, its result, taxes and the flags of the
// pages the item has. Read-only here: nothing is computed.
class BemGanhoCapital {
public:
    virtual ~BemGanhoCapital() = default;

    // numeroItem_ starts at 0 and is not kept unique here. Numbering is up to whoever fills the
    // items.
    int getNumeroItem() const { return numeroItem_; }
    void setNumeroItem(int valor) { numeroItem_ = valor; }
    const QString& getDescricaoBem() const { return descricaoBem_; }
    void setDescricaoBem(const QString& valor) { descricaoBem_ = valor; }
    const QString& getNomeAdquirente() const { return nomeAdquirente_; }
    void setNomeAdquirente(const QString& valor) { nomeAdquirente_ = valor; }
    // Holds the buyer's CGC or CPF as text, stored as given, with no formatting or check-digit
    // validation here.
    const QString& getCGCCPFAdquirente() const { return cgccpfAdquirente_; }
    void setCGCCPFAdquirente(const QString& valor) { cgccpfAdquirente_ = valor; }
    // The sale date starts as Validador::dataVazia(), not a default-constructed QDate, so an item
    // whose date was never set holds that value.
    const QDate& getDataAlienacao() const { return dataAlienacao_; }
    void setDataAlienacao(const QDate& valor) { dataAlienacao_ = valor; }
    // The amounts are plain doubles with no rounding applied here, so sums over many items can
    // carry floating-point residue.
    double getAlienacao() const { return alienacao_; }
    void setAlienacao(double valor) { alienacao_ = valor; }
    double getCusto() const { return custo_; }
    void setCusto(double valor) { custo_ = valor; }
    double getResultado1() const { return resultado1_; }
    void setResultado1(double valor) { resultado1_ = valor; }
    double getResultado2() const { return resultado2_; }
    void setResultado2(double valor) { resultado2_ = valor; }
    double getGanhoCapital() const { return ganhoCapital_; }
    void setGanhoCapital(double valor) { ganhoCapital_ = valor; }
    double getImpostoDevido() const { return impostoDevido_; }
    void setImpostoDevido(double valor) { impostoDevido_ = valor; }
    double getIsento() const { return isento_; }
    void setIsento(double valor) { isento_ = valor; }
    double getExclusivo() const { return exclusivo_; }
    void setExclusivo(double valor) { exclusivo_ = valor; }
    double getImpostoPago() const { return impostoPago_; }
    void setImpostoPago(double valor) { impostoPago_ = valor; }
    double getTotalRecebidoPrazo() const { return totalRecebidoPrazo_; }
    void setTotalRecebidoPrazo(double valor) { totalRecebidoPrazo_ = valor; }
    // Nothing ties indAlienacaoPrazo_ to colecaoCPGC_ or totalRecebidoPrazo_. Setting one leaves
    // the others unchanged.
    bool getIndAlienacaoPrazo() const { return indAlienacaoPrazo_; }
    void setIndAlienacaoPrazo(bool valor) { indAlienacaoPrazo_ = valor; }
    bool getIndConjuntoBensBaixoVlr() const { return indConjuntoBensBaixoVlr_; }
    void setIndConjuntoBensBaixoVlr(bool valor) { indConjuntoBensBaixoVlr_ = valor; }
    bool getIndBemIsentoPeqValor() const { return indBemIsentoPeqValor_; }
    void setIndBemIsentoPeqValor(bool valor) { indBemIsentoPeqValor_ = valor; }
    // The indFicha flags are set independently of each other and of the lists, and each starts
    // false.
    bool getIndFichaIdentif() const { return indFichaIdentif_; }
    void setIndFichaIdentif(bool valor) { indFichaIdentif_ = valor; }
    bool getIndFichaApuracao() const { return indFichaApuracao_; }
    void setIndFichaApuracao(bool valor) { indFichaApuracao_ = valor; }
    bool getIndFichaCalculo() const { return indFichaCalculo_; }
    void setIndFichaCalculo(bool valor) { indFichaCalculo_ = valor; }
    bool getIndFichaPrazo() const { return indFichaPrazo_; }
    void setIndFichaPrazo(bool valor) { indFichaPrazo_ = valor; }
    // The non-const overload returns the list itself for in-place edits. setColecaoCPGC replaces
    // it wholesale.
    const QList<CalculoPrazoGanhoCapital>& getColecaoCPGC() const { return colecaoCPGC_; }
    QList<CalculoPrazoGanhoCapital>& getColecaoCPGC() { return colecaoCPGC_; }
    void setColecaoCPGC(const QList<CalculoPrazoGanhoCapital>& valor) { colecaoCPGC_ = valor; }

private:
    int numeroItem_ = 0;
    QString descricaoBem_;
    QString nomeAdquirente_;
    QString cgccpfAdquirente_;
    QDate dataAlienacao_ = Validador::dataVazia();
    double alienacao_ = 0.0;
    double custo_ = 0.0;
    double resultado1_ = 0.0;
    double resultado2_ = 0.0;
    double ganhoCapital_ = 0.0;
    double impostoDevido_ = 0.0;
    double isento_ = 0.0;
    double exclusivo_ = 0.0;
    double impostoPago_ = 0.0;
    double totalRecebidoPrazo_ = 0.0;
    bool indAlienacaoPrazo_ = false;
    bool indConjuntoBensBaixoVlr_ = false;
    bool indBemIsentoPeqValor_ = false;
    bool indFichaIdentif_ = false;
    bool indFichaApuracao_ = false;
    bool indFichaCalculo_ = false;
    bool indFichaPrazo_ = false;
    QList<CalculoPrazoGanhoCapital> colecaoCPGC_;
};
