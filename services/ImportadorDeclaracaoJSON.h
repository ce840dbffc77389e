#pragma once

#include "ConteudoDeclaracao.h"

#include <QByteArray>
#include <QString>

class IFachadaVAXO;

// Creates a declaration from a JSON document of the format of
// MapaDeclaracaoJSON without ever putting the register at risk: the whole
// document is read and checked first (syntax, keys, kinds of value, the
// CPF and name, what the fichas' setters refuse); then the declaration is
// filled in a scratch data folder of its own, and only a declaration filled
// completely is taken over by the register.
class ImportadorDeclaracaoJSON {
public:
    // The reference tables serve the scratch folder's facade.
    ImportadorDeclaracaoJSON(IFachadaVAXO& fachada, QString dirTabelas);

    // The declaration the document holds, checked whole; touches nothing.
    // Raises EDocumentoJSON with the path of what it refuses.
    static ConteudoDeclaracao ler(const QByteArray& bytes);

    // Puts the document's declaration into the register, replacing the one
    // of the same CPF only when asked (otherwise refused, as a restore is),
    // and gives its identity there. A refused document changes nothing.
    IdDeclaracaoPtr importar(const QByteArray& bytes, bool substituir);

private:
    IFachadaVAXO& fachada_;
    QString dirTabelas_;
};
