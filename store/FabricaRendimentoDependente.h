#pragma once

#include "model/RendimentoDependente.h"

#include <QDomDocument>
#include <QDomElement>

// A dependant's line ("CPF" and "Rendimento") under the element name its
// ficha uses, and the lists of such lines.
class FabricaRendimentoDependente {
public:
    static RendimentoDependente ler(const QDomElement& e);
    static QDomElement escrever(const RendimentoDependente& linha, const QString& nome, QDomDocument& documento,
                                const QString& ns);

    // The children of pai named nome, in document order; other children are ignored.
    static RendimentosDependentes lerLista(const QDomElement& pai, const QString& nome);
    static void escreverLista(const RendimentosDependentes& linhas, const QString& nome, QDomElement& pai,
                              QDomDocument& documento, const QString& ns);
};
