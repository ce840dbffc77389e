#pragma once

#include "model/CustoAlienacaoEspecie.h"

#include <QDomDocument>
#include <QDomElement>

// A sale of currency in cash as the element "CustoAlienacao", and back.
class FabricaCustoAlienacaoEspecie {
public:
    static inline const QString kElemento = QStringLiteral("CustoAlienacao");

    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static CustoAlienacaoEspecie ler(const Elemento& elemento);
    static QDomElement escrever(const CustoAlienacaoEspecie& item, QDomDocument& documento, const QString& ns);
};
