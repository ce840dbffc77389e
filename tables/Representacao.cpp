/*
 * Builds a representation by moving its four texts into the fields, and gives column captions in
 * the same order as those fields.
 */
#include "Representacao.h"

Representacao::Representacao(QString codigo, QString cidade, QString pais, QString representacao)
    : codigo_(std::move(codigo)), cidade_(std::move(cidade)), pais_(std::move(pais)),
      representacao_(std::move(representacao))
{
}

QStringList Representacao::getTitulosColunas()
{
    return {QStringLiteral("Cód"), QStringLiteral("Cidade"), QStringLiteral("País"), QStringLiteral("Representação")};
}
