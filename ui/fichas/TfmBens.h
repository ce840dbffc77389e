#pragma once

#include "TFrameListaDe.h"

#include "model/ColecaoBens.h"

#include <memory>

namespace Ui {
class TfmBens;
}

// "Bens e Direitos": each asset's kind, location (Brazil, or abroad with the
// country), description and its value at the end of the two years. Codes 61
// and 62 exist only in Brazil and only abroad: choosing them sets and locks
// the location, any other code frees it again.
class TfmBens : public TFrameListaDe<Bem, ColecaoBens> {
    Q_OBJECT

public:
    static inline const QString kPerguntaExcluir = QStringLiteral("Deseja excluir este bem?");

    explicit TfmBens(QWidget* pai = nullptr);
    ~TfmBens() override;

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
    void aoAceitarCodigo(const QString& codigo);
    void travarLocalizacao(const QString& codigo);
    void mostrarLocalizacao(int localizacao);
    void escolherLocalizacao(int localizacao, bool abrirLista);
    void aoConferirPais();
    void aoSairDiscriminacao();

    std::unique_ptr<Ui::TfmBens> ui_;
    bool tabelasPreenchidas_ = false;
};
