#pragma once

#include "TfmDemonstrativoImportado.h"

#include <memory>

class ColecaoVariacaoCambial;
class Especie;
class QLabel;
class QLineEdit;

// "Moeda Estrangeira - Espécie": foreign currency held in cash and sold. The
// identification shows one sale at a time, with first/previous/next/last
// over the currency's sales (starting on the first); the assessment shows
// the currency's gain and tax.
class TfmVarCambialAlienacaoEspecie : public TfmDemonstrativoImportado {
    Q_OBJECT

public:
    explicit TfmVarCambialAlienacaoEspecie(QWidget* pai = nullptr);
    ~TfmVarCambialAlienacaoEspecie() override;

    // The sale shown on the identification page, from 0.
    int vendaAtual() const { return venda_; }

protected:
    QList<Linha> carregar(const IdDeclaracao& id) override;
    QString montarItem(int linha, QTabWidget& abas) override;

private:
    void moverVenda(int posicao);

    std::unique_ptr<ColecaoVariacaoCambial> itens_;
    const Especie* especie_ = nullptr;
    int venda_ = 0;
    QList<QLineEdit*> camposVenda_;
    QLabel* rotuloVenda_ = nullptr;
};
