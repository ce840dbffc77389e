#pragma once

#include "TFrameGenerico.h"

#include "core/TClasseStr.h"

#include <memory>

class CampoValor;
class Conjuge;
class QRadioButton;

namespace Ui {
class TfmConjuge;
}

// "Informações do Cônjuge": the figures of the spouse's own declaration when
// the couple files separately and the common assets are declared here. The
// ficha is open only when the taxpayer ficha holds a valid spouse's CPF and
// the declaration is answered as not joint; otherwise it says why and stays
// disabled. When the spouse's declaration is in the data folder, it can be
// imported instead of typed.
class TfmConjuge : public TFrameGenerico {
    Q_OBJECT

public:
    static inline const QString kPreenchimentoPrevio = QStringLiteral(
        "Para o preenchimento desta ficha, se faz necessário o prévio preenchimento das informações \"CPF do Cônjuge\" "
        "na ficha \"Identificação do contribuinte\" e \"Esta declaração é em conjunto?\" na ficha \"Outras Informações "
        "Obrigatórias\".");
    static inline const QString kBensComunsSeparada = QStringLiteral(
        "Esta ficha deve ser preenchida se houver bens comuns e declaração em separado, pelo cônjuge que estiver "
        "declarando os bens comuns.");
    static inline const QString kDeclaracaoConjunta = QStringLiteral(
        "Não há necessidade de preenchimento desta ficha, uma vez que a declaração é em conjunto, conforme informação "
        "dada na ficha \"Outras Informações Obrigatórias\"");
    static inline const QString kSemNecessidade = QStringLiteral("Não há necessidade de preenchimento desta ficha.");
    static inline const QString kPerguntaImportar = QStringLiteral(
        "Este programa detectou, no disco rígido, a existência de declaração do cônjuge. O programa pode fazer a "
        "importação dos dados diretamente para esta ficha, desde que a declaração do cônjuge esteja completamente "
        "preenchida. Deseja fazer a importação?");

    explicit TfmConjuge(QWidget* pai = nullptr);
    ~TfmConjuge() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void salvar() override;

private:
    Conjuge& conjuge() const;
    void mostrar(const Conjuge& conjuge);
    void habilitarValores();
    void mostrarResultado();
    void aoResponderBensComuns();
    void aoResponderSimplificada();
    void aoAlterarValor(CampoValor* campo, double valor);
    static void responder(QRadioButton* sim, QRadioButton* nao, Flag flag);
    static Flag resposta(const QRadioButton* sim, const QRadioButton* nao);

    std::unique_ptr<Ui::TfmConjuge> ui_;
    bool carregando_ = false;
};
