#pragma once

#include "core/Excecao.h"

// A print that does not happen, with the reason the user reads. The print
// window shows the first two as information and the last as a warning.
class EImpressaoRecusada : public Excecao {
public:
    enum Motivo {
        // No balance to pay: "Não existe Pavo a ser impresso".
        kSemPavo,
        // A quota below R$ 10,00, which no bank may collect.
        kValorMinimo,
        // No quota among those that can be printed, or no part of the
        // declaration, was chosen.
        kNadaSelecionado,
    };

    static inline const QString kMensagemSemPavo = QStringLiteral("Não existe Pavo a ser impresso");
    static inline const QString kMensagemValorMinimo = QStringLiteral(
        "É vedado o recolhimento de tributos e contribuições administrados pela Secretaria da Okavo cujo valor "
        "total seja inferior a R$10,00.");
    static inline const QString kMensagemNadaSelecionado = QStringLiteral("Selecione o que deseja imprimir");

    explicit EImpressaoRecusada(Motivo motivo) : Excecao(mensagemDe(motivo)), motivo_(motivo) {}

    Motivo motivo() const { return motivo_; }

    static QString mensagemDe(Motivo motivo)
    {
        switch (motivo) {
        case kSemPavo:
            return kMensagemSemPavo;
        case kValorMinimo:
            return kMensagemValorMinimo;
        case kNadaSelecionado:
            break;
        }
        return kMensagemNadaSelecionado;
    }

private:
    Motivo motivo_;
};
