#pragma once

#include "ResumoImportacao.h"

#include "delivery/TRegistroTXT.h"

#include <QString>

class ColecaoReceitasDespesasAR;
class ResultadoAR;

// The rural bookkeeping program's export mapped onto the Brazil months of the
// rural activity and two typed values of the Brazil result. The file is read
// and every line checked when the repository is created.
class RepositorioImportacaoAtividadeRuralTXT {
public:
    explicit RepositorioImportacaoAtividadeRuralTXT(const QString& arquivo);

    // The twelve months replaced by those of the file; the advances received
    // and the revenue from future sales set to the sums of their lines. A
    // file of which no line is used is refused and nothing changes.
    ResumoImportacao importar(ColecaoReceitasDespesasAR& meses, ResultadoAR& resultado) const;

private:
    QString arquivo_;
    ListaRegistrosTXT registros_;
};
