#include "RegistroPreenchido.h"

RegistroPreenchido::RegistroPreenchido(std::unique_ptr<TRegistroTXT> registro, const QString& cpf)
    : registro_(std::move(registro))
{
    texto(QStringLiteral("NR_CPF"), cpf);
}

RegistroPreenchido& RegistroPreenchido::texto(const QString& nome, const QString& valor)
{
    campo(nome).setTexto(valor);
    return *this;
}

RegistroPreenchido& RegistroPreenchido::decimal(const QString& nome, double valor)
{
    campo(nome).setDecimal(valor);
    return *this;
}

RegistroPreenchido& RegistroPreenchido::inteiro(const QString& nome, int valor)
{
    campo(nome).setInteiro(valor);
    return *this;
}

RegistroPreenchido& RegistroPreenchido::booleano(const QString& nome, bool valor)
{
    campo(nome).setBooleano(valor);
    return *this;
}

RegistroPreenchido& RegistroPreenchido::data(const QString& nome, const QDate& valor)
{
    campo(nome).setData(valor);
    return *this;
}

RegistroPreenchido& RegistroPreenchido::simNao(const QString& nome, Flag valor)
{
    campo(nome).setSimNao(valor);
    return *this;
}
