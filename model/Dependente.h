#pragma once

#include "Pendencia.h"

#include <QDate>
#include <QString>

// One dependant of the ficha "Dependentes": the kind of dependency, CPF, name
// and birth date.
class Dependente {
public:
    static inline const QString kFicha = QStringLiteral("Dependentes");
    static inline const QString kCampoCodigo = QStringLiteral("Código do Dependente");
    static inline const QString kCampoNome = QStringLiteral("Nome do Dependente");
    static inline const QString kCampoDataNascimento = QStringLiteral("Data de Nascimento");

    Dependente();

    const QString& getCodigo() const { return codigo_; }
    void setCodigo(const QString& codigo) { codigo_ = codigo; }
    const QString& getCPF() const { return cpf_; }
    void setCPF(const QString& cpf) { cpf_ = cpf; }
    const QString& getNome() const { return nome_; }
    void setNome(const QString& nome) { nome_ = nome; }
    // The empty date (31/12/1870) while not filled.
    const QDate& getDataNascimento() const { return dataNascimento_; }
    void setDataNascimento(const QDate& data) { dataNascimento_ = data; }

    // Nothing typed: code, CPF and name empty and no birth date. Such a line
    // is not written to the document.
    bool isVazio() const;

    // Raises EErroVaxo when the code is not in the table of kinds of dependant.
    static void validarCodigo(const QString& codigo);

    // Appends this dependant's pending items, numbered with its position.
    void verificarPendencias(ListaPendencias& lista, int numero) const;

private:
    QString codigo_;
    QString cpf_;
    QString nome_;
    QDate dataNascimento_;
};
