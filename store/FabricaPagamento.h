#pragma once

#include "model/IdDeclaracao.h"
#include "model/Pagamento.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// A payment as the element "Pagamento" of the ficha "Pagamentos", and back.
// A payment read belongs to the open declaration, whose CPF its checks use.
class FabricaPagamento {
public:
    static std::unique_ptr<Pagamento> ler(const QDomElement& elemento, const IdDeclaracao& aberta);
    // The same, from an element read straight from the ficha's text.
    static std::unique_ptr<Pagamento> lerTexto(const ElementoTextoXML& elemento, const IdDeclaracao& aberta);
    static QDomElement escrever(const Pagamento& pagamento, QDomDocument& documento, const QString& ns);
    // The same element, written straight as text when the ficha is saved whole.
    static ElementoTextoXML escreverTexto(const Pagamento& pagamento);
    // Name, code and beneficiary number empty and both amounts 0.
    static bool vazio(const Pagamento& pagamento) { return pagamento.isVazio(); }
    static QString codigo(const Pagamento& pagamento) { return pagamento.getCodigo(); }

private:
    template <typename Elemento>
    static std::unique_ptr<Pagamento> lerDe(const Elemento& elemento, const IdDeclaracao& aberta);
    template <typename Elemento>
    static void preencher(const Pagamento& pagamento, Elemento& e);
};
