#pragma once

#include "TFrameGenerico.h"

#include <memory>

class Contribuinte;
class Endereco;
class QLineEdit;

namespace Ui {
class TFMContribuinte;
}

// "Identificação do Contribuinte": the taxpayer's name (kept in the
// declaration identity), birth date, voter title, nature of occupation and
// main occupation, the spouse's CPF and the address, in Brazil or abroad.
// Each field is written into the ficha as it is left and checked at once;
// the nature "81" (estate) clears and locks the occupation.
class TFMContribuinte : public TFrameGenerico {
    Q_OBJECT

public:
    static inline const QString kCampoNome = QStringLiteral("Nome do Contribuinte");
    static inline const QString kCampoTitulo = QStringLiteral("Título Eleitoral");
    static inline const QString kCampoDataNascimento = QStringLiteral("Data de Nascimento");
    static inline const QString kCampoNatureza = QStringLiteral("Código de Natureza da Ocupação");
    static inline const QString kCampoOcupacao = QStringLiteral("Código de Ocupação Principal");
    static inline const QString kCampoCPFConjuge = QStringLiteral("CPF do Cônjuge");
    static inline const QString kCampoLogradouro = QStringLiteral("Nome do Logradouro");
    static inline const QString kCampoCodigoExterior = QStringLiteral("Cod. EX");
    static inline const QString kCampoUF = QStringLiteral("UF");
    static inline const QString kCampoCEP = QStringLiteral("CEP");
    static inline const QString kCampoMunicipio = QStringLiteral("Município");

    static inline const QString kOcupacaoDispensada =
        QStringLiteral("Códigos 13, 61, 71 e 72 não exigem ocupação principal");
    static inline const QString kCPFConjugeInvalido = QStringLiteral("Número de inscrição no CPF do cônjuge inválido.");

    explicit TFMContribuinte(QWidget* pai = nullptr);
    ~TFMContribuinte() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void salvar() override;
    void focarPendencia(const QString& campo) override;

private:
    Contribuinte& contribuinte() const;
    Endereco& endereco() const;
    void alterado();
    void mostrarTipoEndereco(bool exterior);
    void travarOcupacao(bool travada);
    QString descricaoOcupacao(const QString& codigo) const;
    QString descricaoRepresentacao(const QString& codigo) const;
    void mostrarOcupacao(const QString& codigo);
    void mostrarCodigoExterior(const QString& codigo);

    void aoSairNome();
    void aoConfirmarData();
    void aoSairTitulo();
    void aoAceitarNatureza(const QString& codigo, const QString& descricao);
    void aoSairOcupacao();
    void escolherOcupacao();
    void aoSairCPFConjuge();
    void aoEscolherTipoEndereco();
    void aoSairTexto(QLineEdit* campo);
    void aoAceitarUF(const QString& codigo, const QString& descricao);
    void aoSairCEP();
    void aoSairCodigoExterior();
    void escolherCodigoExterior();
    void aoSairDDD(QLineEdit* campo);

    std::unique_ptr<Ui::TFMContribuinte> ui_;
    bool carregando_ = false;
};
