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
