/*
 * Keeps the browser service in one static slot and creates NavegadorQt on first use unless
 * definirServico set one. abrir returns what QDesktopServices::openUrl returns.
 */
#include "NavegadorQt.h"

#include <QDesktopServices>

namespace {

std::shared_ptr<INavegador>& servicoAtual()
{
    static std::shared_ptr<INavegador> servico;
    return servico;
}

} // namespace

void INavegador::definirServico(std::shared_ptr<INavegador> servico)
{
    servicoAtual() = std::move(servico);
}

INavegador& INavegador::servico()
{
    if (!servicoAtual())
        servicoAtual() = std::make_shared<NavegadorQt>();
    return *servicoAtual();
}

bool NavegadorQt::abrir(const QUrl& endereco)
{
    return QDesktopServices::openUrl(endereco);
}
