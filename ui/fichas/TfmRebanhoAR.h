#pragma once

#include "TFrameGenerico.h"

#include <memory>

class QTableWidgetItem;

namespace Ui {
class TfmRebanhoAR;
}

// "Movimentação do Rebanho", Brazil or abroad (the title says which): the
// five species in a grid, their five yearly quantities typed, the final
// stock worked out, the column totals below. A quantity that would leave a
// species' final stock negative is refused as it is typed.
class TfmRebanhoAR : public TFrameGenerico {
    Q_OBJECT

public:
    static constexpr int kColunaPrimeiraQuantidade = 2;
    static constexpr int kColunaEstoqueFinal = 7;

    explicit TfmRebanhoAR(QWidget* pai = nullptr);
    ~TfmRebanhoAR() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void abrirEmPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void salvar() override;
    void focarPendencia(const QString& campo) override;

private:
    void mostrarCelula(int linha, int coluna, qint64 valor);
    void mostrarRebanho();
    void aoAlterarCelula(QTableWidgetItem* item);

    std::unique_ptr<Ui::TfmRebanhoAR> ui_;
    int lado_ = 0;
    bool carregando_ = false;
    int linhaPendencia_ = 0;
};
