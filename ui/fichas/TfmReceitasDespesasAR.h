#pragma once

#include "TFrameGenerico.h"

#include <memory>

class QTableWidgetItem;

namespace Ui {
class TfmReceitasDespesasAR;
}

// "Receitas e Despesas - Brasil": the twelve months of the rural activity in
// Brazil, each month's gross revenue and operating and investment expenses
// typed in a grid of money cells, with the year's totals. The months can
// also be brought in from the rural bookkeeping program's export file.
class TfmReceitasDespesasAR : public TFrameGenerico {
    Q_OBJECT

public:
    static constexpr int kLinhaTotal = 12;

    explicit TfmReceitasDespesasAR(QWidget* pai = nullptr);
    ~TfmReceitasDespesasAR() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void abrirEmPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void salvar() override;
    void focarPendencia(const QString& campo) override;

private:
    void mostrarCelula(int linha, int coluna, double valor);
    void mostrarMeses();
    void mostrarTotais();
    void aoAlterarCelula(QTableWidgetItem* item);
    void importar();

    std::unique_ptr<Ui::TfmReceitasDespesasAR> ui_;
    bool carregando_ = false;
    int linhaPendencia_ = 0;
};
