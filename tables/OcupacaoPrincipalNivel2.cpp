/*
 * Builds an occupation row, keeping its group's code beside code and description.
 */
#include "OcupacaoPrincipalNivel2.h"

OcupacaoPrincipalNivel2::OcupacaoPrincipalNivel2(QString codigoNivel1, QString codigo, QString descricao)
    : ElementoTabela(std::move(codigo), std::move(descricao)), codigoNivel1_(std::move(codigoNivel1))
{
}
