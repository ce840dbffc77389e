#pragma once

#include "model/Bem.h"
#include "model/IdDeclaracao.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// An asset as the element "Bem" of the ficha "Bens", and back.
class FabricaBem {
public:
    static std::unique_ptr<Bem> ler(const QDomElement& elemento, const IdDeclaracao& aberta);
    // The same, from an element read straight from the ficha's text.
    static std::unique_ptr<Bem> lerTexto(const ElementoTextoXML& elemento, const IdDeclaracao& aberta);
    static QDomElement escrever(const Bem& bem, QDomDocument& documento, const QString& ns);
    // The same element, written straight as text when the ficha is saved whole.
    static ElementoTextoXML escreverTexto(const Bem& bem);
    // Code and description empty, no country and both values 0.
    static bool vazio(const Bem& bem);
    static QString codigo(const Bem& bem) { return bem.getCodigo(); }

private:
    template <typename Elemento>
    static std::unique_ptr<Bem> lerDe(const Elemento& elemento, const IdDeclaracao& aberta);
    template <typename Elemento>
    static void preencher(const Bem& bem, Elemento& e);
};
