#pragma once

#include <QString>

// Where a ficha lives in the declaration document and what its repository
// says when something fails. One per ficha repository, declared once.
struct DefinicaoFichaXML {
    QString elementoFicha;  // "Bens"
    QString elementoItem;   // "Bem"; empty for a single-object ficha
    QString colocadoApos;   // the sibling the ficha element follows when created
    int codigoCache = -1;   // the store's cache mark of this ficha
    // The child of the ficha element that holds the items ("Titular" of
    // "RendsPJ"); empty when the items are children of the ficha element.
    QString elementoRecipiente;

    QString erroCarregando;  // filling the cache failed
    QString erroOrdenando;   // changing the order failed
    QString erroRecuperando; // making sure the cache holds the declaration failed
    QString erroIncluindo;
    QString excluirAntes;    // exclude before retrieve
    QString erroSalvando;
    QString salvarAntes;     // save before retrieve
    QString atualizarAntes;  // update before retrieve
};
