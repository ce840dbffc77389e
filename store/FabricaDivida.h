#pragma once

#include "model/Divida.h"
#include "model/IdDeclaracao.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// A debt as the element "Divida" of the ficha "Dividas", and back.
class FabricaDivida {
public:
    static std::unique_ptr<Divida> ler(const QDomElement& elemento, const IdDeclaracao& aberta);
    // The same, from an element read straight from the ficha's text.
    static std::unique_ptr<Divida> lerTexto(const ElementoTextoXML& elemento, const IdDeclaracao& aberta);
    static QDomElement escrever(const Divida& divida, QDomDocument& documento, const QString& ns);
    // The same element, written straight as text when the ficha is saved whole.
    static ElementoTextoXML escreverTexto(const Divida& divida);
    // Code and description empty and both values 0.
    static bool vazio(const Divida& divida);
    static QString codigo(const Divida& divida) { return divida.getCodigo(); }

private:
    template <typename Elemento>
    static std::unique_ptr<Divida> lerDe(const Elemento& elemento, const IdDeclaracao& aberta);
    template <typename Elemento>
    static void preencher(const Divida& divida, Elemento& e);
};
