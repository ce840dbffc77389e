/*
 * Builds a table row by moving the code and description into its fields.
 */
#include "ElementoTabela.h"

ElementoTabela::ElementoTabela(QString codigo, QString descricao)
    : codigo_(std::move(codigo)), descricao_(std::move(descricao))
{
}

ElementoTabela::~ElementoTabela() = default;
