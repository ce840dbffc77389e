#pragma once

#include "model/IdDeclaracao.h"

#include <QByteArray>
#include <QString>

class IFachadaVAXO;

// A whole declaration taken out as a JSON document and put in from one (the
// format of docs/declaracao-json.md): for scripts, accountants with many
// clients, and tests. An import checks the whole document before the data
// folder is touched and replaces a declaration of the same CPF only when
// asked to.
class CasoDeclaracaoJSON {
public:
    CasoDeclaracaoJSON(IFachadaVAXO& fachada, QString dirTabelas);

    QByteArray exportar(const IdDeclaracao& id);

    // The identity of the declaration created. A refused document (its
    // syntax, a key, a value, the CPF or the name, an existing declaration
    // without substituir) raises with its message and changes nothing.
    IdDeclaracaoPtr importar(const QByteArray& documento, bool substituir);

private:
    IFachadaVAXO& fachada_;
    QString dirTabelas_;
};
