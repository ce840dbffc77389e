#pragma once

#include "model/IdDeclaracao.h"

#include <QString>

// Last year's import as the windows run it: the file dialog (several files
// may be chosen), for each file the question before an existing declaration
// of its CPF is replaced, the import, and the dialog again until the user
// closes it; with one file imported and no repeat, the identity it created.
// A file refused by its checks is told ("Erro: ... na importação da
// declaração do arquivo ...") and the next file follows; any other failure
// ends the import.
class ImportaExercicioAnterior {
public:
    static inline const QString kTitulo = QStringLiteral("Importação de dados da Declaração de VAXO 2002");
    static inline const QString kFiltros =
        QStringLiteral("Declarações de 2002 (*.F2R *.F2O *.F2B *.f2r *.f2o *.f2b);;Todos os arquivos (*)");

    explicit ImportaExercicioAnterior(QString pastaInicial = QString());

    IdDeclaracaoPtr importar(bool repetir);

private:
    QString pastaInicial_;
};
