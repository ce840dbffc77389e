#pragma once

#include <QList>
#include <QString>

#include <utility>

// An element of a ficha that is saved whole, built to be written as text
// without a tree: the factories set its attributes as they would on a
// QDomElement. Ten thousand items of a list are saved this way in a
// fraction of the time their tree would take.
class ElementoTextoXML {
public:
    explicit ElementoTextoXML(QString nome) : nome_(std::move(nome)) {}

    // As QDomElement's: a second value for a name replaces the first.
    void setAttribute(const QString& nome, const QString& valor);
    void appendChild(ElementoTextoXML filho) { filhos_.append(std::move(filho)); }

    const QString& nome() const { return nome_; }
    const QList<std::pair<QString, QString>>& atributos() const { return atributos_; }
    const QList<ElementoTextoXML>& filhos() const { return filhos_; }

private:
    QString nome_;
    QList<std::pair<QString, QString>> atributos_;
    QList<ElementoTextoXML> filhos_;
};
