#pragma once

#include "TFrameListaDe.h"

#include "model/ColecaoPagamentos.h"

#include <memory>

namespace Ui {
class TfmPagtos;
}

// "Pagamentos e Doações Efetuados" (full model): each payment's kind, the
// beneficiary's name and CNPJ/CPF, the amount paid and the part not
// deductible or reimbursed. Every time the ficha is shown its notice comes
// first (TfrAvisoPagtos); choosing code 08 warns that donations made straight
// to charities are not deductible.
class TfmPagtos : public TFrameListaDe<Pagamento, ColecaoPagamentos> {
    Q_OBJECT

public:
    static inline const QString kPerguntaExcluir = QStringLiteral("Deseja excluir este pagamento?");
    static inline const QString kAvisoCodigo08 = QStringLiteral(
        "Não é permitida dedução de doações efetuadas diretamente às entidades assistenciais. São dedutíveis "
        "somente as doações efetuadas aos Fundos dos Direitos da Criança e do Adolescente, limitadas, em conjunto "
        "com as contribuições aos incentivos à cultura e à atividade audiovisual, a 6%% do imposto devido.");

    explicit TfmPagtos(QWidget* pai = nullptr);
    ~TfmPagtos() override;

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
    void aoAceitarCodigo(const QString& codigo);
    void aoSairValorDedutivel();

    std::unique_ptr<Ui::TfmPagtos> ui_;
    bool tabelasPreenchidas_ = false;
};
