#pragma once

#include "model/Dependente.h"
#include "model/IdDeclaracao.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// A dependant as the element "Dependente" of the ficha "Dependentes", and back.
class FabricaDependente {
public:
    static std::unique_ptr<Dependente> ler(const QDomElement& elemento, const IdDeclaracao& aberta);
    // The same, from an element read straight from the ficha's text.
    static std::unique_ptr<Dependente> lerTexto(const ElementoTextoXML& elemento, const IdDeclaracao& aberta);
    static QDomElement escrever(const Dependente& dependente, QDomDocument& documento, const QString& ns);
    // The same element, written straight as text when the ficha is saved whole.
    static ElementoTextoXML escreverTexto(const Dependente& dependente);
    // Code, CPF and name empty and no birth date.
    static bool vazio(const Dependente& dependente) { return dependente.isVazio(); }
    static QString codigo(const Dependente& dependente) { return dependente.getCodigo(); }

private:
    template <typename Elemento>
    static std::unique_ptr<Dependente> lerDe(const Elemento& elemento, const IdDeclaracao& aberta);
    template <typename Elemento>
    static void preencher(const Dependente& dependente, Elemento& e);
};
