#pragma once

#include "TFrameListaDe.h"

#include "model/ColecaoBensAR.h"

#include <memory>

namespace Ui {
class TfmBensAR;
}

// "Bens da Atividade Rural", Brazil or abroad (the title says which): each
// asset's kind from the rural-assets table, its description, its value at
// the end of the year and, abroad, its country.
class TfmBensAR : public TFrameListaDe<BemAR, ColecaoBensAR> {
    Q_OBJECT

public:
    static inline const QString kPerguntaExcluir = QStringLiteral("Deseja excluir este bem?");
    static constexpr int kTamanhoDiscriminacao = 512;

    explicit TfmBensAR(QWidget* pai = nullptr);
    ~TfmBensAR() override;

    void abrir(const IdDeclaracaoPtr& id) override;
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
    void aoEditarDiscriminacao();
    void aoSairDiscriminacao();

    std::unique_ptr<Ui::TfmBensAR> ui_;
    int lado_ = 0;
    bool tabelasPreenchidas_ = false;
};
