/*
 * Keeps attributes as name/value pairs in the order they were set and searches them linearly
 * through procurar, which setAttribute, attribute and hasAttribute share. Equality walks the
 * children recursively.
 */
#include "ElementoTextoXML.h"

void ElementoTextoXML::setAttribute(const QString& nome, const QString& valor)
{
    for (auto& [existente, antigo] : atributos_) {
        if (existente == nome) {
            antigo = valor;
            return;
        }
    }
    atributos_.append({nome, valor});
}

const QString* ElementoTextoXML::procurar(const QString& nome) const
{
    for (const auto& [existente, valor] : atributos_) {
        if (existente == nome)
            return &valor;
    }
    return nullptr;
}

QString ElementoTextoXML::attribute(const QString& nome) const
{
    const QString* valor = procurar(nome);
    return valor ? *valor : QString();
}

bool ElementoTextoXML::igual(const ElementoTextoXML& outro) const
{
    // Attribute lists are compared in order, so the same attributes set in another order make two
    // elements unequal.
    if (nome_ != outro.nome_ || atributos_ != outro.atributos_ || filhos_.size() != outro.filhos_.size())
        return false;
    for (qsizetype i = 0; i < filhos_.size(); ++i) {
        if (!filhos_.at(i).igual(outro.filhos_.at(i)))
            return false;
    }
    return true;
}
