#pragma once

#include "model/IdentificacaoAR.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// A rural property as an "IdAR" element of a side's "IdsAR", and back.
class FabricaIdentificacaoAR {
public:
    using Item = IdentificacaoAR;
    static inline const QString kElemento = QStringLiteral("IdAR");

    static std::unique_ptr<IdentificacaoAR> ler(const QDomElement& e);
    // The same, from an element read straight from the ficha's text.
    static std::unique_ptr<IdentificacaoAR> lerTexto(const ElementoTextoXML& e);
    static QDomElement escrever(const IdentificacaoAR& imovel, QDomDocument& documento, const QString& ns);
    // The same element without a tree, to be written straight as text.
    static ElementoTextoXML escreverTexto(const IdentificacaoAR& imovel);
    // Name, code, location, register number and condition blank after
    // trimming, area and share 0: not written.
    static bool vazio(const IdentificacaoAR& imovel);
    static QString codigo(const IdentificacaoAR& imovel) { return imovel.getCodigo(); }
    static void marcarLado(IdentificacaoAR& imovel, int lado) { imovel.setPais(LadoAR::pais(lado)); }

private:
    template <typename Elemento>
    static void preencher(const IdentificacaoAR& imovel, Elemento& e);
    template <typename Elemento>
    static std::unique_ptr<IdentificacaoAR> lerDe(const Elemento& e);
};
