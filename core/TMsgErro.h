#pragma once

#include "FmtMsgErr.h"
#include "IServicoMensagens.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

// The message dialogs through which every part of the program talks to the
// user; the service behind them is a dialog with windows, the console without.
class TMsgErro {
public:
    static void definirServico(std::shared_ptr<IServicoMensagens> servico);
    static IServicoMensagens& servico();

    static Botao ExibirDialogo(const QString& mensagem, const QString& titulo, int contextoAjuda,
                               Botoes botoes, TipoDialogo tipo);
    static void MsgErro(const QString& formato, const QVariantList& argumentos = {});
    static void MsgAviso(const QString& formato, const QVariantList& argumentos = {});
    static void MsgInformacao(const QString& formato, const QVariantList& argumentos = {});
    static Botao MsgConfirmacao(const QString& formato, const QVariantList& argumentos = {});
    static void MsgAtencao(const QString& formato, const QVariantList& argumentos = {});
    static Botao MsgOkCancelar(const QString& formato, const QVariantList& argumentos = {});
};
