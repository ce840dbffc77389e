/*
 * Console form of the message service: each dialog is printed as one line on standard error, with
 * the type's caption when no title is given, and the answer comes from the policy given at
 * construction or, without one, from the most cautious button offered.
 */
#include "ServicoMensagensConsole.h"

#include <cstdio>

ServicoMensagensConsole::ServicoMensagensConsole(Politica politica) : politica_(std::move(politica)) {}

QString ServicoMensagensConsole::tituloPadrao(TipoDialogo tipo)
{
    switch (tipo) {
    case TipoDialogo::Aviso: return QStringLiteral("Aviso");
    case TipoDialogo::Erro: return QStringLiteral("Erro");
    case TipoDialogo::Informacao: return QStringLiteral("Informação");
    case TipoDialogo::Confirmacao: return QStringLiteral("Confirmação");
    case TipoDialogo::Personalizado: break;
    }
    return QString();
}

Botao ServicoMensagensConsole::respostaCautelosa(Botoes botoes)
{
    // Tried in this order, so No wins over Cancel, then Ok, then Yes: Ok|Cancel gives Cancel,
    // while Ajuda alone gives Nenhum.
    for (const Botao b : {Botao::Nao, Botao::Cancelar, Botao::Ok, Botao::Sim}) {
        if (botoes.testFlag(b))
            return b;
    }
    return Botao::Nenhum;
}

Botao ServicoMensagensConsole::exibirDialogo(const QString& mensagem, const QString& titulo, int,
                                             Botoes botoes, TipoDialogo tipo)
{
    const QString legenda = titulo.isEmpty() ? tituloPadrao(tipo) : titulo;
    QString texto = mensagem;
    // CR LF and lone CR both become LF, so the printed line breaks the same on any platform.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QString linha = legenda.isEmpty() ? texto : legenda + QStringLiteral(": ") + texto;
    std::fprintf(stderr, "%s\n", linha.toUtf8().constData());
    return politica_ ? politica_(mensagem, botoes) : respostaCautelosa(botoes);
}
