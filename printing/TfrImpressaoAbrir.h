#pragma once

#include "model/IdDeclaracao.h"

#include <QList>
#include <QString>

class SaidaImpressao;

// The list of declarations as a declaration list shows it: model, whether
// the delivery file was written, CPF and name, one row each.
class TfrImpressaoAbrir {
public:
    static inline const QString kNomeRelatorio = QStringLiteral("Relação das Declarações");

    explicit TfrImpressaoAbrir(SaidaImpressao& saida) : saida_(saida) {}

    void imprimir(const QList<IdDeclaracaoPtr>& declaracoes);

    // "Relação das Declarações-VAXO2003".
    static QString nomeDocumento();

private:
    SaidaImpressao& saida_;
};
