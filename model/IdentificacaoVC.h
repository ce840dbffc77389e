/*
 * Holds the identification of a foreign-currency operation: the buyer's name and number, the
 * asset's description and address, the operation's description, its acquisition and disposal
 * dates, and whether it is paid in instalments. It is a plain value with getters and setters and
 * no checks of its own.
 */
#pragma once

#include "tables/Validador.h"

#include <QDate>
#include <QString>

// The operation of a foreign-currency item: buyer, asset and dates.
class IdentificacaoVC {
public:
    const QString& getNomeAdquirente() const { return nomeAdquirente_; }
    void setNomeAdquirente(const QString& valor) { nomeAdquirente_ = valor; }
    const QString& getNumeroAdquirente() const { return numeroAdquirente_; }
    void setNumeroAdquirente(const QString& valor) { numeroAdquirente_ = valor; }
    const QString& getDescricaoBem() const { return descricaoBem_; }
    void setDescricaoBem(const QString& valor) { descricaoBem_ = valor; }
    const QString& getEnderecoBem() const { return enderecoBem_; }
    void setEnderecoBem(const QString& valor) { enderecoBem_ = valor; }
    const QString& getDescricaoOperacao() const { return descricaoOperacao_; }
    void setDescricaoOperacao(const QString& valor) { descricaoOperacao_ = valor; }
    const QDate& getDataAquisicao() const { return dataAquisicao_; }
    void setDataAquisicao(const QDate& valor) { dataAquisicao_ = valor; }
    const QDate& getDataAlienacao() const { return dataAlienacao_; }
    void setDataAlienacao(const QDate& valor) { dataAlienacao_ = valor; }
    bool getIndicadorPrestacao() const { return indicadorPrestacao_; }
    void setIndicadorPrestacao(bool valor) { indicadorPrestacao_ = valor; }

private:
    QString nomeAdquirente_;
    QString numeroAdquirente_;
    QString descricaoBem_;
    QString enderecoBem_;
    QString descricaoOperacao_;
    // Both dates start as Validador::dataVazia() rather than a default-built QDate, so code
    // comparing against that value sees them as not yet filled.
    QDate dataAquisicao_ = Validador::dataVazia();
    QDate dataAlienacao_ = Validador::dataVazia();
    // An operation is not paid in instalments until a caller says so.
    bool indicadorPrestacao_ = false;
};
