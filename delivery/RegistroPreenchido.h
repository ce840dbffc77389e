#pragma once

#include "TRegistroTXT.h"

#include "core/TClasseStr.h"

#include <QDate>
#include <QString>
#include <memory>

// A record of a declaration file being filled in one expression, field by
// field, then handed to its batch: every record factory builds through it.
// The CPF is set on construction; the layout's names are plain ASCII.
class RegistroPreenchido {
public:
    RegistroPreenchido(std::unique_ptr<TRegistroTXT> registro, const QString& cpf);

    TCampoTXT& campo(const QString& nome) { return registro_->campo(nome); }

    RegistroPreenchido& texto(const QString& nome, const QString& valor);
    RegistroPreenchido& decimal(const QString& nome, double valor);
    RegistroPreenchido& inteiro(const QString& nome, int valor);
    RegistroPreenchido& booleano(const QString& nome, bool valor);
    RegistroPreenchido& data(const QString& nome, const QDate& valor);
    RegistroPreenchido& simNao(const QString& nome, Flag valor);

    // Moves the record to the end of the list; the builder is then empty.
    void adicionarA(ListaRegistrosTXT& lista) { lista.push_back(std::move(registro_)); }

private:
    std::unique_ptr<TRegistroTXT> registro_;
};
