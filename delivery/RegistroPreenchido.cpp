/*
 * Takes ownership of the record and sets its CPF field before any other field is filled.
 */
#include "RegistroPreenchido.h"

RegistroPreenchido::RegistroPreenchido(std::unique_ptr<TRegistroTXT> registro, const QString& cpf)
    : registro_(std::move(registro))
{
    texto("NR_CPF", cpf);
}
