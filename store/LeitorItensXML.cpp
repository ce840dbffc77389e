/*
 * Builds ElementoTextoXML trees from a QXmlStreamReader by recursion, one call per element. Names
 * are shared rather than copied: a hash keyed by views of the kept strings, plus a cache of the
 * name last seen at each position, hands every element and attribute bearing the same name the
 * same QString.
 */
#include "LeitorItensXML.h"

const QString& LeitorItensXML::nome(QStringView lido, qsizetype posicao)
{
    // Slots grow on demand. An element with three attributes uses slots 0 to 3.
    if (posicao >= qsizetype(recentes_.size()))
        recentes_.resize(posicao + 1);
    QString& recente = recentes_[posicao];
    // The same text as last time at this position returns without hashing.
    if (recente == lido)
        return recente;
    auto achado = nomes_.constFind(lido);
    if (achado == nomes_.cend()) {
        const QString novo = lido.toString();
        // The key views the buffer that the stored copy shares with `novo`, so it stays valid
        // after `novo` goes out of scope.
        achado = nomes_.insert(QStringView(novo), novo);
    }
    recente = achado.value();
    return recente;
}

ElementoTextoXML LeitorItensXML::elemento(QXmlStreamReader& leitor)
{
    ElementoTextoXML elemento(nome(leitor.name(), 0));
    const QXmlStreamAttributes atributos = leitor.attributes();
    elemento.reservarAtributos(atributos.size());
    // Only an attribute in a namespace can share its name with another.
    bool emNamespace = false;
    for (const QXmlStreamAttribute& atributo : atributos)
        emNamespace = emNamespace || !atributo.namespaceUri().isEmpty();
    for (qsizetype i = 0; i < atributos.size(); ++i) {
        const QXmlStreamAttribute& atributo = atributos.at(i);
        if (emNamespace) {
            // An attribute in no namespace is kept under its whole name, one in a namespace under
            // its local name; for example, `a:x` with a namespace is kept as `x`.
            const QStringView lido = atributo.namespaceUri().isEmpty() ? atributo.qualifiedName() : atributo.name();
            // `i + 1` because slot 0 holds the element's own name.
            elemento.setAttribute(nome(lido, i + 1), atributo.value().toString());
        } else {
            elemento.acrescentarAtributo(nome(atributo.qualifiedName(), i + 1), atributo.value().toString());
        }
    }
    // Returns false at the element's end, or on a fault, leaving the reader there; each child is
    // read whole by recursion before the next one.
    while (leitor.readNextStartElement())
        elemento.appendChild(this->elemento(leitor));
    return elemento;
}
