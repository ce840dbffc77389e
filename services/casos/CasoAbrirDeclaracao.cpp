/*
 * Tracks the one declaration open through the facade and logs each opening and closing. localizar
 * turns a typed CPF into a register identity or raises.
 */
#include "CasoAbrirDeclaracao.h"

#include "ExcecoesCasos.h"

#include "core/LogVaxo.h"
#include "core/TClasseStr.h"
#include "services/IFachadaVAXO.h"

CasoAbrirDeclaracao::CasoAbrirDeclaracao(IFachadaVAXO& fachada) : fachada_(fachada) {}

IdDeclaracaoPtr CasoAbrirDeclaracao::localizar(IFachadaVAXO& fachada, const QString& cpf)
{
    const QString identificador = TClasseStr::RetiraMascara(cpf);
    // A CPF that is empty once its mask is stripped skips the lookup and goes straight to the
    // exception.
    IdDeclaracaoPtr id = identificador.isEmpty() ? nullptr : fachada.obterIdDeclaracao(identificador);
    if (!id)
        throw EDeclaracaoInexistente(QStringLiteral("Não existe declaração para o CPF %1.").arg(identificador));
    return id;
}

Declaracao& CasoAbrirDeclaracao::abrir(const IdDeclaracao& id)
{
    // A different identifier closes the current declaration first. Opening the same one again only
    // fetches it from the store and logs nothing.
    if (aberta_ && aberta_->getIdDeclaracao() != id.getIdDeclaracao())
        fechar();
    Declaracao& declaracao = fachada_.recuperarDeclaracao(id);
    if (!aberta_) {
        aberta_ = std::make_shared<IdDeclaracao>(id);
        LogVaxo::gravar(QStringLiteral("Abrindo declaração ") + id.getCPFFormatado());
    }
    return declaracao;
}

void CasoAbrirDeclaracao::fechar()
{
    if (!aberta_)
        return;
    // aberta_ is cleared before the facade call, so the case counts as closed even if that call
    // throws. The copy kept here feeds the log line.
    const IdDeclaracaoPtr id = std::exchange(aberta_, nullptr);
    fachada_.fecharDeclaracao();
    LogVaxo::gravar(QStringLiteral("Fechando declaração ") + id->getCPFFormatado());
}
