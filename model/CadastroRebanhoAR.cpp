/*
 * Works on each side's species as the repository holds them: carregar reads both sides, edits go
 * through alterarQuantidade, and the pending check numbers the species by position.
 */
#include "CadastroRebanhoAR.h"

void CadastroRebanhoAR::carregar(const IdDeclaracao& id)
{
    repositorio_.recuperar(id, LadoAR::kBrasil);
    repositorio_.recuperar(id, LadoAR::kExterior);
}

void CadastroRebanhoAR::limpar(const IdDeclaracao& id, int lado)
{
    repositorio_.recuperar(id, lado) = ColecaoRebanhoAR(lado);
    repositorio_.salvar(id, lado);
}

void CadastroRebanhoAR::alterarQuantidade(const IdDeclaracao& id, int lado, int codigo, RebanhoAR::Quantidade q,
                                          qint64 valor)
{
    RebanhoAR* rebanho = recuperar(id, lado).getRebanho(codigo);
    // An unknown code gives null here and is refused with EChamadaInvalida before any quantity
    // changes.
    if (!rebanho)
        throw EChamadaInvalida(QStringLiteral("Espécie de rebanho inexistente: %1").arg(codigo));
    rebanho->alterarQuantidade(q, valor);
}

void CadastroRebanhoAR::verificarPendencias(const IdDeclaracao& id, int lado, ListaPendencias& lista)
{
    int numero = 1;
    for (const RebanhoAR& rebanho : recuperar(id, lado).getRebanhos())
        rebanho.verificarPendencias(lista, numero++, lado);
}
