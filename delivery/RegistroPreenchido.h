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
    // A name spelt in the code ("NR_CPF") is looked up as it is, with no
    // text made of it for each record.
    TCampoTXT& campo(const char* nome) { return registro_->campo(QLatin1StringView(nome)); }

    template <class Nome>
    RegistroPreenchido& texto(const Nome& nome, const QString& valor)
    {
        campo(nome).setTexto(valor);
        return *this;
    }
    template <class Nome>
    RegistroPreenchido& decimal(const Nome& nome, double valor)
    {
        campo(nome).setDecimal(valor);
        return *this;
    }
    template <class Nome>
    RegistroPreenchido& inteiro(const Nome& nome, int valor)
    {
        campo(nome).setInteiro(valor);
        return *this;
    }
    template <class Nome>
    RegistroPreenchido& booleano(const Nome& nome, bool valor)
    {
        campo(nome).setBooleano(valor);
        return *this;
    }
    template <class Nome>
    RegistroPreenchido& data(const Nome& nome, const QDate& valor)
    {
        campo(nome).setData(valor);
        return *this;
    }
    template <class Nome>
    RegistroPreenchido& simNao(const Nome& nome, Flag valor)
    {
        campo(nome).setSimNao(valor);
        return *this;
    }

    // Moves the record to the end of the list; the builder is then empty.
    void adicionarA(ListaRegistrosTXT& lista) { lista.push_back(std::move(registro_)); }

private:
    std::unique_ptr<TRegistroTXT> registro_;
};
