#pragma once

#include "ResumoImportacao.h"

#include "delivery/TRegistroTXT.h"

#include <QString>

class ColecaoRendimentosPF;

// The monthly-payment program's export mapped onto the monthly sheet of
// income from individuals and from abroad. The file is read and every line
// checked when the repository is created, before any sheet is touched.
class RepositorioImportacaoCarneLinceTXT {
public:
    explicit RepositorioImportacaoCarneLinceTXT(const QString& arquivo);

    // The sheet's twelve months replaced by those of the file. A file of
    // which no line reaches a month is refused and the sheet left as it was.
    ResumoImportacao importar(ColecaoRendimentosPF& planilha) const;

private:
    QString arquivo_;
    ListaRegistrosTXT registros_;
};
