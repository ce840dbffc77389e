#pragma once

#include "dialogos/TfrListaIdDeclaracoes.h"

// The list of declarations for identities that do not come from the
// register (the delivery files found in a folder): filled by preencherLista,
// kept in the order of the formatted CPF until a header is clicked.
class TfrListaId : public TfrListaIdDeclaracoes {
    Q_OBJECT

public:
    explicit TfrListaId(QWidget* pai = nullptr);

    void preencherLista(const QList<IdDeclaracaoPtr>& identidades);
    void abrir(const IdDeclaracaoPtr& id) override;
};
