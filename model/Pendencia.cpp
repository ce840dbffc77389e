/*
 * Builds pending items from a caught exception, whose class decides error or warning, or from an
 * explicit flag and message.
 */
#include "Pendencia.h"

#include "core/Excecao.h"

namespace {

QString mensagemDe(const std::exception& excecao)
{
    // Excecao gives its own message; any other exception falls back to what() decoded as UTF-8.
    if (const auto* e = dynamic_cast<const Excecao*>(&excecao))
        return e->mensagem();
    return QString::fromUtf8(excecao.what());
}

} // namespace

Pendencia::Pendencia(const std::exception& excecao, int numero, QString campo, QString ficha)
    : ehErro_(dynamic_cast<const EErroVaxo*>(&excecao) != nullptr), numero_(numero), mensagem_(mensagemDe(excecao)),
      campo_(std::move(campo)), ficha_(std::move(ficha))
{
}

Pendencia::Pendencia(bool ehErro, int numero, QString mensagem, QString campo, QString ficha)
    : ehErro_(ehErro), numero_(numero), mensagem_(std::move(mensagem)), campo_(std::move(campo)), ficha_(std::move(ficha))
{
}
