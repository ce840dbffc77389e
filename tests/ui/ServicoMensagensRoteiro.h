#pragma once

#include "core/IServicoMensagens.h"

#include <QList>
#include <QQueue>
#include <QString>

// The message service of the window tests: answers from a queue given in
// advance and records every message with its caption, buttons and type.
//
//     mensagens->responder(Botao::Sim);          // the next question: Yes
//     ...
//     QCOMPARE(mensagens->ultima().texto, "Deseja sair do programa?");
//
// A notice (one button) is answered with its button and takes nothing from
// the queue; a question (several buttons) takes the next answer, and one that
// finds the queue empty gets its cautious answer (No, or Cancel) and is
// counted in semRoteiro, so a test can tell an unexpected question from an
// expected one.
class ServicoMensagensRoteiro : public IServicoMensagens {
public:
    struct Mensagem {
        QString texto;
        QString titulo;
        Botoes botoes;
        TipoDialogo tipo;
        Botao resposta;
    };

    void responder(Botao botao) { respostas_.enqueue(botao); }
    void responder(std::initializer_list<Botao> botoes)
    {
        for (Botao b : botoes)
            respostas_.enqueue(b);
    }

    Botao exibirDialogo(const QString& mensagem, const QString& titulo, int, Botoes botoes, TipoDialogo tipo) override
    {
        Botao resposta = Botao::Nenhum;
        const bool aviso = botoes == Botoes(Botao::Ok) || botoes == Botoes(Botao::Nenhum);
        if (aviso) {
            resposta = Botao::Ok;
        } else if (!respostas_.isEmpty()) {
            resposta = respostas_.dequeue();
        } else {
            ++semRoteiro_;
            for (const Botao b : {Botao::Nao, Botao::Cancelar, Botao::Ok, Botao::Sim}) {
                if (botoes.testFlag(b)) {
                    resposta = b;
                    break;
                }
            }
        }
        mensagens_.append({mensagem, titulo, botoes, tipo, resposta});
        return resposta;
    }

    const QList<Mensagem>& mensagens() const { return mensagens_; }
    QStringList textos() const
    {
        QStringList lista;
        for (const Mensagem& m : mensagens_)
            lista.append(m.texto);
        return lista;
    }
    Mensagem ultima() const { return mensagens_.isEmpty() ? Mensagem{} : mensagens_.last(); }
    int semRoteiro() const { return semRoteiro_; }
    int respostasPendentes() const { return static_cast<int>(respostas_.size()); }
    void limpar()
    {
        mensagens_.clear();
        respostas_.clear();
        semRoteiro_ = 0;
    }

private:
    QQueue<Botao> respostas_;
    QList<Mensagem> mensagens_;
    int semRoteiro_ = 0;
};
