#pragma once

#include "TfmDemonstrativoImportado.h"

#include <memory>

class ColecaoVariacaoCambial;

// "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras" acquired partly
// with each kind of income: identification with both assessments' values,
// the assessment in reais with its adjustment, the assessment in foreign
// currency, and the consolidated tax.
class TfmVarCambialAmbasMoedas : public TfmDemonstrativoImportado {
    Q_OBJECT

public:
    explicit TfmVarCambialAmbasMoedas(QWidget* pai = nullptr);
    ~TfmVarCambialAmbasMoedas() override;

protected:
    QList<Linha> carregar(const IdDeclaracao& id) override;
    QString montarItem(int linha, QTabWidget& abas) override;

private:
    std::unique_ptr<ColecaoVariacaoCambial> itens_;
};
