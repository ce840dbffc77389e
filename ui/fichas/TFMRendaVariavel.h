#pragma once

#include "TFrameGenerico.h"

#include <array>
#include <memory>

class ApuracaoRendaVariavel;
class CampoValor;
class QButtonGroup;
class QGridLayout;
class QLabel;
class RendaVariavel;

namespace Ui {
class TFMRendaVariavel;
}

// "Demonstrativo de Renda Variável", one month at a time: the month buttons
// "JAN" to "DEZ", the thirteen markets of common and of day-trade
// operations (losses typed with their minus sign), what the demonstrative
// computes for the month per kind of operation, and the month's
// consolidation (tax due, day-trade withholding, tax to pay, tax paid). The
// values carried in from the previous year are typed in January only; the
// other months show there what was carried on. Leaving a field checks its
// value, writes the month back and saves the demonstrative; the computed
// lines follow every key.
class TFMRendaVariavel : public TFrameGenerico {
    Q_OBJECT

public:
    static inline const QString kTituloMes = QStringLiteral("GANHOS LÍQUIDOS OU PERDAS - ");

    explicit TFMRendaVariavel(QWidget* pai = nullptr);
    ~TFMRendaVariavel() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void abrirEmPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void salvar() override;
    void focarPendencia(const QString& campo) override;

    int mesAtual() const { return mes_; }
    // Saves the month shown and shows another (1 to 12).
    void escolherMes(int mes);

private:
    enum Lado { kComuns, kDayTrade, kLados };

    CampoValor* novoCampo(const QString& nome, const QString& acessivel, bool editavel, bool negativo);
    QLabel* novoRotulo(const QString& texto, bool destaque = false);
    void montarGrade();
    RendaVariavel& registroMes() const;
    void mostrarMes();
    void mostrarCalculados();
    void mostrarApurados(const ApuracaoRendaVariavel& apuracao);
    void aoAlterar();
    void aoSairCampo(CampoValor* campo);

    std::unique_ptr<Ui::TFMRendaVariavel> ui_;
    QButtonGroup* botoesMeses_ = nullptr;
    std::array<std::array<CampoValor*, 13>, kLados> mercados_{};
    std::array<CampoValor*, kLados> resultado_{};
    std::array<CampoValor*, kLados> prejuizoAnterior_{};
    std::array<CampoValor*, kLados> base_{};
    std::array<CampoValor*, kLados> prejuizoCompensar_{};
    std::array<CampoValor*, kLados> impostoDevido_{};
    CampoValor* totalImpostoDevido_ = nullptr;
    CampoValor* irFonteMes_ = nullptr;
    CampoValor* irFonteAnterior_ = nullptr;
    CampoValor* irFonteCompensar_ = nullptr;
    CampoValor* impostoPagar_ = nullptr;
    CampoValor* impostoPago_ = nullptr;
    int mes_ = 1;
    bool carregando_ = false;
};
