#pragma once

#include "model/IdDeclaracao.h"

#include <QList>
#include <QString>

class DestinoImpressao;
class IFachadaVAXO;

// Printing the list of declarations: model, whether the delivery file was
// written, CPF and name, one row each.
class CasoImprimirRelacao {
public:
    explicit CasoImprimirRelacao(IFachadaVAXO& fachada);

    // The register's declarations in its order; gives the document's name.
    QString imprimir(DestinoImpressao& destino);
    // The declarations a list shows, in its order.
    QString imprimir(const QList<IdDeclaracaoPtr>& declaracoes, DestinoImpressao& destino);

private:
    IFachadaVAXO& fachada_;
};
