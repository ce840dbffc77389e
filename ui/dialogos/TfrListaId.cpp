#include "TfrListaId.h"

#include <QTreeWidget>

TfrListaId::TfrListaId(QWidget* pai) : TfrListaIdDeclaracoes(pai) {}

void TfrListaId::abrir(const IdDeclaracaoPtr&)
{
    aplicarOpcoes();
    // As a click on "Nome" with no column current: by name, ascending, and
    // both preferences written.
    colunaAtual_ = -1;
    cliqueCabecalho(1);
}

void TfrListaId::preencherLista(const QList<IdDeclaracaoPtr>& identidades)
{
    limpar();
    for (const IdDeclaracaoPtr& id : identidades)
        adicionar(id);
    // Kept in the order of the first column until a header is clicked; the
    // current column stays as it was, so the first click on "Nome" reverses.
    const int coluna = colunaAtual_;
    const bool descendente = descendente_;
    ordenar(0, false);
    colunaAtual_ = coluna;
    descendente_ = descendente;
}
