/*
 * Declares the exempt-income factory. Both ler overloads forward to the private template lerDe,
 * which is defined in the matching source file, so only those two element types can be read.
 */
#pragma once

#include "ElementoTextoXML.h"

#include "model/IdDeclaracao.h"
#include "model/RendIsentosNaoTributaveis.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// The exempt income as the "RendimentosIsento" element, the dependants'
// profits as its "LucroIsentoDependente" children.
class FabricaRendIsentosNaoTributaveis {
public:
    static std::unique_ptr<RendIsentosNaoTributaveis> ler(const QDomElement& e, const IdDeclaracao& id);
    static std::unique_ptr<RendIsentosNaoTributaveis> ler(const ElementoTextoXML& e, const IdDeclaracao& id);
    static QDomElement escrever(const RendIsentosNaoTributaveis& ficha, QDomDocument& documento, const QString& ns);
    // Gives a default-constructed ficha. The id is accepted but not used.
    static std::unique_ptr<RendIsentosNaoTributaveis> criar(const IdDeclaracao& id);

private:
    template <typename Elemento>
    static std::unique_ptr<RendIsentosNaoTributaveis> lerDe(const Elemento& e, const IdDeclaracao& id);
};
