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
