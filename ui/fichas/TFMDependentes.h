#pragma once

#include "TFrameListaDe.h"

#include "model/ColecaoDependentes.h"

#include <memory>

class QLineEdit;

namespace Ui {
class TFMDependentes;
}

// "Dependentes" (full model): each dependant's kind, name and birth date;
// below the list, the two quantities of dependants and of alimony
// beneficiaries with education expenses, which belong to the declaration,
// and the deduction the dependants give.
class TFMDependentes : public TFrameListaDe<Dependente, ColecaoDependentes> {
    Q_OBJECT

public:
    static inline const QString kPerguntaExcluir = QStringLiteral("Deseja excluir este dependente?");
    // The field of the declaration's check on the two quantities.
    static inline const QString kCampoQtdeInstrucao = QStringLiteral("Quantidade de dependentes com despesa de instrução");

    explicit TFMDependentes(QWidget* pai = nullptr);
    ~TFMDependentes() override;

    void abrir(const IdDeclaracaoPtr& id) override;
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
    // A text that is no number of up to three digits is 0.
    void aoSairQuantidade(QLineEdit* campo, bool alimentandos);

    std::unique_ptr<Ui::TFMDependentes> ui_;
    bool tabelasPreenchidas_ = false;
};
