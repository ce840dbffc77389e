#pragma once

#include "model/IdDeclaracao.h"
#include "model/Inventariante.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <memory>

// The estate administrator as the element "Inventariante".
class FabricaInventariante {
public:
    static inline const QString kElemento = QStringLiteral("Inventariante");

    static QDomElement escrever(const Inventariante& inventariante, QDomDocument& documento, const QString& ns);
    // Lenient: a missing attribute reads as empty.
    static std::unique_ptr<Inventariante> ler(const QDomElement& elemento, const IdDeclaracao& id);
    // A blank administrator.
    static std::unique_ptr<Inventariante> criar(const IdDeclaracao& id);
};
