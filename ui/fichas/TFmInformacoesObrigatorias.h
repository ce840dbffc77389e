#pragma once

#include "TFrameGenerico.h"

#include "core/TClasseStr.h"

#include <memory>

class QRadioButton;

namespace Ui {
class TFmInformacoesObrigatorias;
}

// "Outras Informações Obrigatórias": the three yes/no questions of the
// declaration's general data (address changed, rectifying, joint) and the
// receipt number of the declaration a rectifying one replaces. Every answer is
// saved at once; the receipt field is shown only while the declaration is
// rectifying, and is checked when left. Leaving the ficha with changes checks
// that the three questions are answered.
//
// The frame follows the pattern of every ficha screen: the form in its .ui,
// the data read in abrir and written through the facade, the pending items'
// field texts mapped to controls in focarPendencia.
class TFmInformacoesObrigatorias : public TFrameGenerico {
    Q_OBJECT

public:
    static inline const QString kCampoMudancaEndereco =
        QStringLiteral("Pergunta \"O atual endereço é diferente do constante na última declaração\"");
    static inline const QString kCampoDeclaracaoConjunta = QStringLiteral("Pergunta \"Esta declaração é em conjunto\"");
    static inline const QString kCampoRetificadora = QStringLiteral("Pergunta \"Esta declaração é retificadora\"");
    static inline const QString kCampoNumeroRecibo = QStringLiteral("Nº do recibo da declaração anterior");
    static inline const QString kAvisoRetificadora = QStringLiteral(
        "Após o prazo previsto para a entrega, não é admitida retificação da declaração de ajuste anual que tenha por "
        "objeto a troca de modelo.");
    static inline const QString kPerguntasSemResposta = QStringLiteral("As 3 perguntas desta ficha devem ser respondidas.");

    explicit TFmInformacoesObrigatorias(QWidget* pai = nullptr);
    ~TFmInformacoesObrigatorias() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void salvar() override;
    void focarPendencia(const QString& campo) override;

private:
    void responder(QRadioButton* sim, QRadioButton* nao, Flag flag);
    static Flag resposta(const QRadioButton* sim, const QRadioButton* nao);
    void aoResponderMudancaEndereco();
    void aoResponderConjunta();
    void aoResponderRetificadora();
    void aoSairRecibo();
    void mostrarRecibo(bool retificadora);
    void gravar();

    std::unique_ptr<Ui::TFmInformacoesObrigatorias> ui_;
    bool carregando_ = false;
};
