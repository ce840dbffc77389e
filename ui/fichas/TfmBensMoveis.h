#pragma once

#include "TfmDemonstrativoImportado.h"

#include "model/IRepositorioGanhosCapital.h"

// "Ganhos de Capital - Bens Móveis": the movable assets sold of the capital-gains demonstrative, as imported.
class TfmBensMoveis : public TfmDemonstrativoImportado {
    Q_OBJECT

public:
    explicit TfmBensMoveis(QWidget* pai = nullptr);

protected:
    QList<Linha> carregar(const IdDeclaracao& id) override;
    QString montarItem(int linha, QTabWidget& abas) override;

private:
    std::shared_ptr<ColecaoBensMoveisGanhoCapital> bens_;
};
