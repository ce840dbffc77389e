#pragma once

#include "Pendencia.h"

#include <QString>
#include <vector>

class RendimentoDependente;
// The lines of amounts received by dependants that the exempt, exclusive
// and other-income fichas hold; each ficha owns its lines.
using RendimentosDependentes = std::vector<RendimentoDependente>;

// One amount received by a dependant, named by the dependant's CPF.
class RendimentoDependente {
public:
    RendimentoDependente() = default;
    RendimentoDependente(QString cpf, double rendimento) : cpf_(std::move(cpf)), rendimento_(rendimento) {}

    // Kept as given: the lines dialog may write it with its punctuation.
    const QString& getCPF() const { return cpf_; }
    void setCPF(const QString& cpf) { cpf_ = cpf; }
    double getRendimento() const { return rendimento_; }
    void setRendimento(double valor) { rendimento_ = valor; }

    static double total(const RendimentosDependentes& linhas);

    // The validator's text with " do dependente" right after its first
    // "CPF", so the user knows whose number is wrong.
    static QString mensagemDoDependente(const QString& mensagem);

    // An error per line whose CPF fails, numbered from 0 on the given field;
    // the message is the validator's (naming the dependant) followed by the
    // complement.
    static void verificarPendencias(const RendimentosDependentes& linhas, ListaPendencias& lista,
                                    const QString& campo, const QString& ficha,
                                    const QString& complemento = QString());

private:
    QString cpf_;
    double rendimento_ = 0;
};
