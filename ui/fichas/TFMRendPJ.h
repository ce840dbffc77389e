#pragma once

#include "TFrameListaDe.h"

#include "model/ColecaoRendPJ.h"

#include <memory>

class CampoValor;

namespace Ui {
class TFMRendPJ;
}

// "Rendimentos Tributáveis Recebidos de PJ pelo Titular": each paying
// source's name and CNPJ/CPF, the income, official social security, tax
// withheld and 13th salary it reported, and the totals of each column.
// Leaving a source that withheld tax on no income asks whether that is
// right; "no" keeps the item and puts the cursor on the income, "yes" is
// taken for the rest of the run, for both lists.
class TFMRendPJ : public TFrameListaDe<RendPJ, ColecaoRendPJ> {
    Q_OBJECT

public:
    static inline const QString kPerguntaExcluir = QStringLiteral("Deseja excluir este rendimento?");
    static inline const QString kPerguntaImpostoSemRendimento = QStringLiteral(
        "Foi informado Imposto Retido na Fonte sem valor de Rendimento Tributável.Confirma a informação ?");
    static inline const QString kCampoCPFDependente = QStringLiteral("CPF do dependente");
    static inline const QString kCampoNome = QStringLiteral("Nome da Fonte Pagadora");
    static inline const QString kCampoCNPJCPF = QStringLiteral("CNPJ/CPF da Principal Fonte Pagadora");
    static inline const QString kCampoRendimento = QStringLiteral("Rendimento Tributável recebido");
    static inline const QString kCampoImposto = QStringLiteral("Imposto Retido na Fonte");
    static inline const QString kCampoDecimoTerceiro = QStringLiteral("Décimo Terceiro");
    static inline const QString kCampoPrevidencia = QStringLiteral("Previdencia Oficial");

    explicit TFMRendPJ(QWidget* pai = nullptr);
    ~TFMRendPJ() override;

    void aoDesativar() override;
    void focarPendencia(const QString& campo) override;

    // The answer "yes" to the question on tax without income, kept for the
    // run; a new run (and each test) starts without it.
    static bool impostoSemRendimentoConfirmado() { return impostoSemRendimentoConfirmado_; }
    static void esquecerImpostoSemRendimento() { impostoSemRendimentoConfirmado_ = false; }

protected:
    // The dependants' list: the same form with the dependant's CPF.
    TFMRendPJ(QWidget* pai, bool dependentes);

    void recuperarColecao(int ordem) override;
    int incluirNovo() override;
    void excluir(int indice) override;
    void gravarFicha() override;
    QVariant celula(int linha, int coluna) const override;
    void mostrarItem(int indice) override;
    void mostrarTotais() override;
    bool podeDeixarItem() override;

private:
    void ligarValor(CampoValor* campo, void (RendPJ::*definir)(double));

    std::unique_ptr<Ui::TFMRendPJ> ui_;
    bool dependentes_;
    static inline bool impostoSemRendimentoConfirmado_ = false;
};
