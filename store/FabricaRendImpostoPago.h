#pragma once

#include "ElementoTextoXML.h"

#include "model/IdDeclaracao.h"
#include "model/RendImpostoPago.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// The other-income ficha as the "RendImpostoPago" element; the dependants'
// exempt and exclusive lines are "RendDependente" items of its children
// "IsentosDependente" and "ExclusivosDependente".
class FabricaRendImpostoPago {
public:
    static std::unique_ptr<RendImpostoPago> ler(const QDomElement& e, const IdDeclaracao& id);
    static std::unique_ptr<RendImpostoPago> ler(const ElementoTextoXML& e, const IdDeclaracao& id);
    static QDomElement escrever(const RendImpostoPago& ficha, QDomDocument& documento, const QString& ns);
    static std::unique_ptr<RendImpostoPago> criar(const IdDeclaracao& id);

private:
    template <typename Elemento>
    static std::unique_ptr<RendImpostoPago> lerDe(const Elemento& e, const IdDeclaracao& id);
};
