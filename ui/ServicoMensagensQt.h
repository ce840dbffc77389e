#pragma once

#include "core/IServicoMensagens.h"

class QWidget;

// The message dialogs of the program: a QMessageBox with the Portuguese
// captions ("Erro", "Aviso", "Informação", "Confirmação") and buttons
// ("&Sim", "&Não", "Ok", "Cancelar", "&Ajuda"), modal over the active window.
// The buttons carry the objectNames botaoSim, botaoNao, botaoOk,
// botaoCancelar and botaoAjuda. "&Ajuda" opens the help text and leaves the
// question open.
class ServicoMensagensQt : public IServicoMensagens {
public:
    Botao exibirDialogo(const QString& mensagem, const QString& titulo, int contextoAjuda, Botoes botoes,
                        TipoDialogo tipo) override;

    static QString tituloPadrao(TipoDialogo tipo);
};
