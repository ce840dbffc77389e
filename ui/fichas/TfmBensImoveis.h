#pragma once

#include "TfmDemonstrativoImportado.h"

#include "model/IRepositorioGanhosCapital.h"

// "Ganhos de Capital - Bens Imóveis": the immovable assets sold of the capital-gains demonstrative, as imported.
class TfmBensImoveis : public TfmDemonstrativoImportado {
    Q_OBJECT

public:
    explicit TfmBensImoveis(QWidget* pai = nullptr);

protected:
    QList<Linha> carregar(const IdDeclaracao& id) override;
    QString montarItem(int linha, QTabWidget& abas) override;

private:
    std::shared_ptr<ColecaoBensImoveisGanhoCapital> bens_;
};
