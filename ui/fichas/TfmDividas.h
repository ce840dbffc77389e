#pragma once

#include "TFrameListaDe.h"

#include "model/ColecaoDividas.h"

#include <memory>

namespace Ui {
class TfmDividas;
}

// "Dívidas e Ônus Reais": each debt's kind, its description (creditor and
// nature, up to 250 characters) and the amount owed at the end of the two
// years.
class TfmDividas : public TFrameListaDe<Divida, ColecaoDividas> {
    Q_OBJECT

public:
    static inline const QString kPerguntaExcluir = QStringLiteral("Deseja excluir esta dívida?");
    static constexpr int kTamanhoDiscriminacao = 250;

    explicit TfmDividas(QWidget* pai = nullptr);
    ~TfmDividas() override;

    void focarPendencia(const QString& campo) override;

protected:
    void recuperarColecao(int ordem) override;
    void ordenar(int ordem) override;
    int incluirNovo() override;
    void excluir(int indice) override;
    void gravarFicha() override;
    int buscarCodigo(const QString& codigo) const override;
    QVariant celula(int linha, int coluna) const override;
    void preencherTabelas() override;
    void mostrarItem(int indice) override;
    void mostrarTotais() override;

private:
    void aoEditarDiscriminacao();
    void aoSairDiscriminacao();

    std::unique_ptr<Ui::TfmDividas> ui_;
    bool tabelasPreenchidas_ = false;
};
