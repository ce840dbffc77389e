#pragma once

#include <QString>

// One row of a reference table: a code and its description. Rows that come
// from a table file belong to the repository's cached list; a ficha keeps its
// own copy of the row it refers to.
class ElementoTabela {
public:
    ElementoTabela(QString codigo = {}, QString descricao = {});
    virtual ~ElementoTabela();

    ElementoTabela(const ElementoTabela&) = default;
    ElementoTabela& operator=(const ElementoTabela&) = default;
    ElementoTabela(ElementoTabela&&) = default;
    ElementoTabela& operator=(ElementoTabela&&) = default;

    const QString& getCodigo() const { return codigo_; }
    void setCodigo(const QString& codigo) { codigo_ = codigo; }
    const QString& getDescricao() const { return descricao_; }
    void setDescricao(const QString& descricao) { descricao_ = descricao; }

private:
    QString codigo_;
    QString descricao_;
};
