/*
 * Declares the exclusive-taxation factory. The two ler overloads share the private template lerDe,
 * which is defined in the source file and so can only be reached through them.
 */
#pragma once

#include "ElementoTextoXML.h"

#include "model/IdDeclaracao.h"
#include "model/RendTribExclusiva.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// The exclusive-taxation ficha as the "RendTribExclusiva" element, the
// dependants' lines as its "ExclusivosDependente" children.
class FabricaRendTribExclusiva {
public:
    static std::unique_ptr<RendTribExclusiva> ler(const QDomElement& e, const IdDeclaracao& id);
    static std::unique_ptr<RendTribExclusiva> ler(const ElementoTextoXML& e, const IdDeclaracao& id);
    static QDomElement escrever(const RendTribExclusiva& ficha, QDomDocument& documento, const QString& ns);
    // Returns a default-constructed ficha. The id is not used.
    static std::unique_ptr<RendTribExclusiva> criar(const IdDeclaracao& id);

private:
    template <typename Elemento>
    static std::unique_ptr<RendTribExclusiva> lerDe(const Elemento& e, const IdDeclaracao& id);
};
