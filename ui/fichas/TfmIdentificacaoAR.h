#pragma once

#include "TFrameListaDe.h"

#include "model/ColecaoIdentificacaoAR.h"

#include <memory>

namespace Ui {
class TfmIdentificacaoAR;
}

// "Dados e Identificação do Imóvel Explorado", Brazil or abroad (the title
// says which): one item per rural property, its activity, name, location,
// area, the taxpayer's share, how it is explored and, in Brazil, its number
// in the rural register. Coming up it shows the demonstrative's notice,
// every other time.
class TfmIdentificacaoAR : public TFrameListaDe<IdentificacaoAR, ColecaoIdentificacaoAR> {
    Q_OBJECT

public:
    static inline const QString kPerguntaExcluir = QStringLiteral("Deseja excluir este Imovel?");
    static inline const QString kMensagemParticipacao =
        QStringLiteral("Percentual de participação não pode ser maior que 100,00.");
    static inline const QString kMensagemNumeroWJB = QStringLiteral("Número do imóvel na WJB inválido.");

    explicit TfmIdentificacaoAR(QWidget* pai = nullptr);
    ~TfmIdentificacaoAR() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void focarPendencia(const QString& campo) override;
    int lado() const { return lado_; }

protected:
    void recuperarColecao(int ordem) override;
    int incluirNovo() override;
    void excluir(int indice) override;
    void gravarFicha() override;
    QVariant celula(int linha, int coluna) const override;
    void preencherTabelas() override;
    void mostrarItem(int indice) override;
    void mostrarTotais() override {}

private:
    void aoSairNome();
    void aoSairParticipacao();
    void aoSairNumeroWJB();

    std::unique_ptr<Ui::TfmIdentificacaoAR> ui_;
    int lado_ = 0;
    bool tabelasPreenchidas_ = false;
    // The notice comes up on one entry and not on the next.
    bool avisoSuprimido_ = false;
    // The share last accepted, put back when a larger one is refused.
    double participacaoAceita_ = 0.0;
};
