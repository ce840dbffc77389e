#include "DeclaracaoSimplificada.h"

#include "CadastroRendImpostoPago.h"

void DeclaracaoSimplificada::verificarPendencias(ListaPendencias& lista)
{
    Declaracao::verificarPendencias(lista);
    if (cadastros_.rendImpostoPago)
        cadastros_.rendImpostoPago->verificarPendencias(*id_, lista);
}

void DeclaracaoSimplificada::limparFichas()
{
    Declaracao::limparFichas();
    if (cadastros_.rendImpostoPago)
        cadastros_.rendImpostoPago->limpar(*id_);
}

void DeclaracaoSimplificada::carregarFichas()
{
    Declaracao::carregarFichas();
    if (cadastros_.rendImpostoPago)
        cadastros_.rendImpostoPago->carregar(*id_);
}
