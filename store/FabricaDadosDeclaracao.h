#pragma once

#include "model/Declaracao.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// The "DadosDeclaracao" element: the general data of a declaration object.
class FabricaDadosDeclaracao {
public:
    static QDomElement escrever(const Declaracao& declaracao, QDomDocument& documento, const QString& ns);
    // A declaration of the kind asked for, filled leniently from the element:
    // a missing or unreadable value keeps its default.
    static std::unique_ptr<Declaracao> ler(const QDomElement& elemento, Declaracao::Tipo tipo, IdDeclaracaoPtr id);
    static std::unique_ptr<Declaracao> criar(Declaracao::Tipo tipo, IdDeclaracaoPtr id);
};
