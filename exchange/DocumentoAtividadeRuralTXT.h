#pragma once

#include "delivery/DocumentoTXT.h"

// The export file of the rural bookkeeping program (TALHA 2002): lines of
// one layout, without control numbers.
class DocumentoAtividadeRuralTXT : public DocumentoTXT {
public:
    explicit DocumentoAtividadeRuralTXT(const QString& caminho);

    QStringList gerarLinhas(const ListaRegistrosTXT& registros) const override;
    // One record per line, named after the line's code; a line of another
    // length than the layout's is refused.
    ListaRegistrosTXT lerRegistros(const QStringList& linhas, int familia, const QString& tipo) const override;
};
