#pragma once

#include <QList>
#include <QString>

#include <utility>

// An element of a ficha without a DOM tree: built to be written as text
// when the ficha is saved whole, or read from the ficha's text. The
// factories set and read its attributes as they would a QDomElement's; a
// list of many items would take several times the time and memory
// as QDom nodes.
class ElementoTextoXML {
public:
    explicit ElementoTextoXML(QString nome) : nome_(std::move(nome)) {}

    // As QDomElement's: a second value for a name replaces the first.
    void setAttribute(const QString& nome, const QString& valor);
    void appendChild(ElementoTextoXML filho) { filhos_.append(std::move(filho)); }
    void reservarAtributos(qsizetype quantos) { atributos_.reserve(quantos); }
    // An attribute the element is known not to have yet.
    void acrescentarAtributo(const QString& nome, const QString& valor) { atributos_.append({nome, valor}); }

    // As QDomElement's: an empty text for an attribute it does not have.
    bool hasAttribute(const QString& nome) const { return procurar(nome) != nullptr; }
    QString attribute(const QString& nome) const;

    const QString& nome() const { return nome_; }
    const QList<std::pair<QString, QString>>& atributos() const { return atributos_; }
    const QList<ElementoTextoXML>& filhos() const { return filhos_; }

    // The same name, attributes in the same order and children alike.
    friend bool operator==(const ElementoTextoXML& a, const ElementoTextoXML& b) { return a.igual(b); }

private:
    const QString* procurar(const QString& nome) const;
    bool igual(const ElementoTextoXML& outro) const;

    QString nome_;
    QList<std::pair<QString, QString>> atributos_;
    QList<ElementoTextoXML> filhos_;
};
