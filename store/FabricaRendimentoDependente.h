#pragma once

#include "ElementoTextoXML.h"

#include "model/RendimentoDependente.h"

#include <QDomDocument>
#include <QDomElement>

// A dependant's line ("CPF" and "Rendimento") under the element name its
// ficha uses, and the lists of such lines.
class FabricaRendimentoDependente {
public:
    static RendimentoDependente ler(const QDomElement& e);
    static RendimentoDependente ler(const ElementoTextoXML& e);
    static QDomElement escrever(const RendimentoDependente& linha, const QString& nome, QDomDocument& documento,
                                const QString& ns);

    // The children of pai named nome, in document order; other children are ignored.
    static RendimentosDependentes lerLista(const QDomElement& pai, const QString& nome);
    static RendimentosDependentes lerLista(const ElementoTextoXML& pai, const QString& nome);
    static void escreverLista(const RendimentosDependentes& linhas, const QString& nome, QDomElement& pai,
                              QDomDocument& documento, const QString& ns);

private:
    template <typename Elemento>
    static RendimentoDependente lerDe(const Elemento& e);
    template <typename Elemento>
    static RendimentosDependentes lerListaDe(const Elemento& pai, const QString& nome);
};
