#pragma once

#include "TfmDemonstrativoImportado.h"

#include <memory>

class ColecaoVariacaoCambial;

// "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras" acquired with
// income in foreign currency: identification with the values in US$, and the
// assessment (the instalment grid in foreign currency for a sale in
// instalments).
class TfmVarCambialAlienacaoMoedaEstrangeira : public TfmDemonstrativoImportado {
    Q_OBJECT

public:
    explicit TfmVarCambialAlienacaoMoedaEstrangeira(QWidget* pai = nullptr);
    ~TfmVarCambialAlienacaoMoedaEstrangeira() override;

protected:
    QList<Linha> carregar(const IdDeclaracao& id) override;
    QString montarItem(int linha, QTabWidget& abas) override;

private:
    std::unique_ptr<ColecaoVariacaoCambial> itens_;
};
