#pragma once

#include "IServicoMensagens.h"

#include <QString>
#include <functional>

// The message service of a run without windows: every message goes to the
// standard error, and questions are answered by a policy the caller gives.
class ServicoMensagensConsole : public IServicoMensagens {
public:
    // Given the message and the buttons offered, the answer to give.
    using Politica = std::function<Botao(const QString& mensagem, Botoes botoes)>;

    // Without a policy, a question gets its cautious answer: No, or Cancel.
    explicit ServicoMensagensConsole(Politica politica = {});

    Botao exibirDialogo(const QString& mensagem, const QString& titulo, int contextoAjuda,
                        Botoes botoes, TipoDialogo tipo) override;

    static Botao respostaCautelosa(Botoes botoes);
    static QString tituloPadrao(TipoDialogo tipo);

private:
    Politica politica_;
};
