#pragma once

#include <QFlags>
#include <QString>

enum class TipoDialogo { Aviso, Erro, Informacao, Confirmacao, Personalizado };

enum class Botao { Nenhum = 0, Sim = 1, Nao = 2, Ok = 4, Cancelar = 8, Ajuda = 16 };
Q_DECLARE_FLAGS(Botoes, Botao)
Q_DECLARE_OPERATORS_FOR_FLAGS(Botoes)

// Shows a message to the user and returns the button pressed. The windows
// give a dialog; a run without windows prints and answers from a policy.
class IServicoMensagens {
public:
    virtual ~IServicoMensagens() = default;

    // The caption is the platform's default for the type when empty.
    virtual Botao exibirDialogo(const QString& mensagem, const QString& titulo, int contextoAjuda,
                                Botoes botoes, TipoDialogo tipo) = 0;
};
