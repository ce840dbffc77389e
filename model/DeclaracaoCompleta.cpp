#include "DeclaracaoCompleta.h"

#include "CadastroDependentes.h"
#include "CadastroPagamentos.h"
#include "CadastroRendIsentosNaoTributaveis.h"
#include "CadastroRendPJ.h"
#include "CadastroRendTribExclusiva.h"
#include "CadastroRendimentosPFExterior.h"

void DeclaracaoCompleta::verificarPendencias(ListaPendencias& lista)
{
    Declaracao::verificarPendencias(lista);
    const IdDeclaracao& id = *id_;
    if (cadastros_.rendimentosPFExterior)
        cadastros_.rendimentosPFExterior->verificarPendencias(id, lista);
    if (cadastros_.rendIsentos)
        cadastros_.rendIsentos->verificarPendencias(id, lista);
    if (cadastros_.rendTribExclusiva)
        cadastros_.rendTribExclusiva->verificarPendencias(id, lista);
    // The tax paid abroad, the complementary tax and the book-keeping checks
    // of the calculation come here.
    if (cadastros_.dependentes)
        cadastros_.dependentes->verificarPendencias(id, lista);
    // The checks of the numbers with education expenses come here.
    if (cadastros_.pagamentos)
        cadastros_.pagamentos->verificarPendencias(id, lista);
}

void DeclaracaoCompleta::limparFichas()
{
    Declaracao::limparFichas();
    const IdDeclaracao& id = *id_;
    if (cadastros_.dependentes)
        cadastros_.dependentes->limpar(id);
    if (cadastros_.rendPJ)
        cadastros_.rendPJ->limpar(id);
    if (cadastros_.rendimentosPFExterior)
        cadastros_.rendimentosPFExterior->limpar(id);
    if (cadastros_.pagamentos)
        cadastros_.pagamentos->limpar(id);
    if (cadastros_.rendIsentos)
        cadastros_.rendIsentos->limpar(id);
    if (cadastros_.rendTribExclusiva)
        cadastros_.rendTribExclusiva->limpar(id);
}

void DeclaracaoCompleta::carregarFichas()
{
    Declaracao::carregarFichas();
    const IdDeclaracao& id = *id_;
    if (cadastros_.rendimentosPFExterior)
        cadastros_.rendimentosPFExterior->carregar(id);
    if (cadastros_.dependentes)
        cadastros_.dependentes->carregar(id);
    if (cadastros_.pagamentos)
        cadastros_.pagamentos->carregar(id);
    if (cadastros_.rendIsentos)
        cadastros_.rendIsentos->carregar(id);
    if (cadastros_.rendTribExclusiva)
        cadastros_.rendTribExclusiva->carregar(id);
}
