#pragma once

#include "TFrameListaDe.h"

#include "model/ColecaoReceitasDespesasExteriorAR.h"

#include <memory>

namespace Ui {
class TFMReceitasDespesasExteriorAR;
}

// "Receitas e Despesas - Exterior": one item per country, the year's revenue
// and expenses in the original currency (their difference shown, not
// stored) and the result the taxpayer converted to US dollars; the totals
// of the three typed columns.
class TFMReceitasDespesasExteriorAR
    : public TFrameListaDe<ReceitaDespesaExteriorAR, ColecaoReceitasDespesasExteriorAR> {
    Q_OBJECT

public:
    static inline const QString kPerguntaExcluir = QStringLiteral("Deseja excluir os dados deste país?");

    explicit TFMReceitasDespesasExteriorAR(QWidget* pai = nullptr);
    ~TFMReceitasDespesasExteriorAR() override;

    void focarPendencia(const QString& campo) override;

protected:
    void recuperarColecao(int ordem) override;
    int incluirNovo() override;
    void excluir(int indice) override;
    void gravarFicha() override;
    QVariant celula(int linha, int coluna) const override;
    void preencherTabelas() override;
    void mostrarItem(int indice) override;
    void mostrarTotais() override;

private:
    void valorAlterado(void (ReceitaDespesaExteriorAR::*gravar)(double), double valor);

    std::unique_ptr<Ui::TFMReceitasDespesasExteriorAR> ui_;
    bool tabelasPreenchidas_ = false;
};
