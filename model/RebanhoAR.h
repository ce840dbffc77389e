#pragma once

#include "LadoAR.h"
#include "Pendencia.h"

#include <QString>

// The year's movement of one livestock species. The final stock is computed
// from the five quantities and is never stored.
class RebanhoAR {
public:
    static inline const QString kFicha = QStringLiteral("Movimentação do Rebanho");
    static inline const QString kCampoEstoqueInicial = QStringLiteral("Estoque Inicial");
    static inline const QString kMensagemEstoque =
        QStringLiteral("O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais "
                       "aquisições mais nascimentos");

    // The species codes 1 to 5.
    static constexpr int kPrimeiraEspecie = 1;
    static constexpr int kEspecies = 5;

    // The five quantities, in the grid's column order.
    enum Quantidade { kEstoqueInicial, kAquisicoes, kNascidos, kConsumosPerdas, kVendas };

    explicit RebanhoAR(int codigo = 0, const QString& pais = LadoAR::pais(LadoAR::kBrasil))
        : pais_(pais), codigo_(codigo)
    {
    }

    // "Bovinos e Bufalinos", ..., "Outros"; empty for another code.
    static QString especie(int codigo);

    const QString& getPais() const { return pais_; }
    void setPais(const QString& pais) { pais_ = pais; }
    int getCodigo() const { return codigo_; }
    void setCodigo(int codigo) { codigo_ = codigo; }
    QString getEspecie() const { return especie(codigo_); }

    qint64 getEstoqueInicial() const { return quantidades_[kEstoqueInicial]; }
    void setEstoqueInicial(qint64 valor) { quantidades_[kEstoqueInicial] = valor; }
    qint64 getAquisicoes() const { return quantidades_[kAquisicoes]; }
    void setAquisicoes(qint64 valor) { quantidades_[kAquisicoes] = valor; }
    qint64 getNascidos() const { return quantidades_[kNascidos]; }
    void setNascidos(qint64 valor) { quantidades_[kNascidos] = valor; }
    qint64 getConsumosPerdas() const { return quantidades_[kConsumosPerdas]; }
    void setConsumosPerdas(qint64 valor) { quantidades_[kConsumosPerdas] = valor; }
    qint64 getVendas() const { return quantidades_[kVendas]; }
    void setVendas(qint64 valor) { quantidades_[kVendas] = valor; }

    qint64 getQuantidade(Quantidade q) const { return quantidades_[q]; }
    void setQuantidade(Quantidade q, qint64 valor) { quantidades_[q] = valor; }

    // Initial stock + acquisitions + births - (consumption and losses + sales).
    qint64 getEstoqueFinal() const
    {
        return quantidades_[kEstoqueInicial] + quantidades_[kAquisicoes] + quantidades_[kNascidos]
            - (quantidades_[kConsumosPerdas] + quantidades_[kVendas]);
    }

    // The grid's edit: refuses, with kMensagemEstoque (EErroVaxo) and
    // without changing anything, a value that leaves the final stock negative.
    void alterarQuantidade(Quantidade q, qint64 valor);

    bool possuiDados() const;

    // Appends the species' pending item, numbered with its position.
    void verificarPendencias(ListaPendencias& lista, int numero, int lado) const;

private:
    QString pais_;
    int codigo_;
    qint64 quantidades_[kVendas + 1] = {0, 0, 0, 0, 0};
};
