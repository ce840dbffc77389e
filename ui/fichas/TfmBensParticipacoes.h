#pragma once

#include "TfmDemonstrativoImportado.h"

#include "model/IRepositorioGanhosCapital.h"

// "Ganhos de Capital - Participações Societárias": the shareholdings sold of the capital-gains demonstrative, as imported.
class TfmBensParticipacoes : public TfmDemonstrativoImportado {
    Q_OBJECT

public:
    explicit TfmBensParticipacoes(QWidget* pai = nullptr);

protected:
    QList<Linha> carregar(const IdDeclaracao& id) override;
    QString montarItem(int linha, QTabWidget& abas) override;

private:
    std::shared_ptr<ColecaoParticipacoesGanhoCapital> bens_;
};
