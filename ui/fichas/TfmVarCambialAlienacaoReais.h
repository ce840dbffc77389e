#pragma once

#include "TfmDemonstrativoImportado.h"

#include <memory>

class ColecaoVariacaoCambial;

// "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras" acquired with
// income in reais: identification, assessment (the instalment grid for a
// sale in instalments) and the adjustment page, selectable only when the
// item has one. Each time its list is filled the notice on where the
// demonstrative comes from is shown.
class TfmVarCambialAlienacaoReais : public TfmDemonstrativoImportado {
    Q_OBJECT

public:
    explicit TfmVarCambialAlienacaoReais(QWidget* pai = nullptr);
    ~TfmVarCambialAlienacaoReais() override;

protected:
    QList<Linha> carregar(const IdDeclaracao& id) override;
    QString montarItem(int linha, QTabWidget& abas) override;

private:
    std::unique_ptr<ColecaoVariacaoCambial> itens_;
};
