#pragma once

#include "model/IdDeclaracao.h"
#include "model/Pendencia.h"

#include <QString>

class DestinoImpressao;
class IFachadaVAXO;

// Printing the list of pending items as the pending-items window shows it:
// a heading per ficha, its errors and warnings, and the counts.
class CasoImprimirPendencias {
public:
    explicit CasoImprimirPendencias(IFachadaVAXO& fachada);

    // The items the window shows, under the CPF text it shows; gives the
    // document's name.
    QString imprimir(const ListaPendencias& pendencias, const QString& cpf, DestinoImpressao& destino);
    // The declaration's items checked now, under its formatted CPF.
    QString imprimir(const IdDeclaracao& id, DestinoImpressao& destino);

private:
    IFachadaVAXO& fachada_;
};
