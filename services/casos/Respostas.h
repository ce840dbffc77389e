#pragma once

#include "Pergunta.h"

#include <QHash>
#include <initializer_list>
#include <utility>

// The answers a front end gives to a use case's questions, by key: yes (or
// OK) is true, no (or cancel) false.
class Respostas {
public:
    Respostas() = default;
    Respostas(std::initializer_list<std::pair<ChavePergunta, bool>> respostas);

    void responder(ChavePergunta chave, bool sim) { respostas_.insert(chave, sim); }
    // Sim and Ok are yes; any other button is no.
    void responder(ChavePergunta chave, Botao botao) { responder(chave, botao == Botao::Sim || botao == Botao::Ok); }
    bool respondida(ChavePergunta chave) const { return respostas_.contains(chave); }
    // The answer given, or the one that changes nothing.
    bool sim(const Pergunta& pergunta) const { return respostas_.value(pergunta.chave, pergunta.padrao); }
    bool sim(ChavePergunta chave, bool padrao) const { return respostas_.value(chave, padrao); }

private:
    QHash<ChavePergunta, bool> respostas_;
};
