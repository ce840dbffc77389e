#pragma once

#include "model/IdDeclaracao.h"

#include <QString>

class IFachadaVAXO;

// Checks a delivery file or a backup copy as the receiver would: every
// line's control, the header (CPF, control with the file name, system),
// every record as a restore parses it, the file hash of a delivery file, and
// the receipt ".REC" beside a delivery file when there is one. Reads only.
class CasoValidarArquivo {
public:
    struct Resultado {
        IdDeclaracaoPtr id;
        // A backup copy (".DBK"), not a delivery file.
        bool copia = false;
        // The receipt beside the file, checked; empty when there is none.
        QString recibo;
    };

    explicit CasoValidarArquivo(IFachadaVAXO& fachada);

    // Raises the first failure with its message.
    Resultado validar(const QString& arquivo);

private:
    IFachadaVAXO& fachada_;
};
