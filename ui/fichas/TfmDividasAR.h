#pragma once

#include "TFrameListaDe.h"

#include "model/ColecaoDividasAR.h"

#include <memory>

namespace Ui {
class TfmDividasAR;
}

// "Dívidas Vinculadas à Atividade Rural", Brazil or abroad (the title says
// which): each debt's description (creditor, its CNPJ or CPF, nature), the
// amounts contracted up to 2001 and in 2002, and what was paid in 2002.
class TfmDividasAR : public TFrameListaDe<DividaAR, ColecaoDividasAR> {
    Q_OBJECT

public:
    static inline const QString kPerguntaExcluir = QStringLiteral("Deseja excluir esta dívida?");
    static constexpr int kTamanhoDiscriminacao = 250;

    explicit TfmDividasAR(QWidget* pai = nullptr);
    ~TfmDividasAR() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void focarPendencia(const QString& campo) override;

protected:
    void recuperarColecao(int ordem) override;
    int incluirNovo() override;
    void excluir(int indice) override;
    void gravarFicha() override;
    QVariant celula(int linha, int coluna) const override;
    void mostrarItem(int indice) override;
    void mostrarTotais() override;

private:
    void aoEditarDiscriminacao();
    void aoSairDiscriminacao();

    std::unique_ptr<Ui::TfmDividasAR> ui_;
    int lado_ = 0;
};
