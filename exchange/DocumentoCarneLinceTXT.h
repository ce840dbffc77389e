#pragma once

#include "delivery/DocumentoTXT.h"

// The export file of the monthly-payment program (Carnê-lince 2002): lines of
// one layout, without control numbers.
class DocumentoCarneLinceTXT : public DocumentoTXT {
public:
    explicit DocumentoCarneLinceTXT(const QString& caminho);

    QStringList gerarLinhas(const ListaRegistrosTXT& registros) const override;
    // One record per line, named after the line's code; a line of another
    // length than the layout's is refused.
    ListaRegistrosTXT lerRegistros(const QStringList& linhas, int familia, const QString& tipo) const override;
};
