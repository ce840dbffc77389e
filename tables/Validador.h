#pragma once

#include <QDate>
#include <QString>

// Checks of one field value each. A value that passes returns normally; one
// that fails raises an EInvalido of its kind carrying the user's message. The
// fichas decide whether that becomes an error or a warning.
class Validador {
public:
    // Modulus-11 check digit of the digits; empty weights run from n+1 down to
    // 2. Rule 2 turns 10 and 11 into 0; rule 1 (voter titles of the states 01
    // and 02) turns 10 into 0 and 11 into 1.
    static int calcularDigito(const QString& digitos, const QString& pesos, int regra);
    static bool conferirDigito(const QString& numero, const QString& pesos, int regra);

    static void validarCPF(const QString& cpf);
    static void validarCNPJ(const QString& cnpj);
    static void validarNI(const QString& ni);
    static void validarTituloEleitor(const QString& titulo);
    static void validarData(const QString& data);
    static void validarNome(const QString& nome);
    static int contarPartesNome(const QString& nome);
    static QString obterParteNome(const QString& nome, int n);
    static void validarDDD(const QString& ddd);
    static void validarDDI(const QString& ddi);
    static void validarCEP(const QString& cep);

    // Codes that must exist in a reference table; raise ElementoTabelaInvalidoException.
    static void validarUF(const QString& codigo);
    static void validarNaturezaOcupacao(const QString& codigo);
    static void validarOcupacaoPrincipal(const QString& codigo);
    static void validarCondicaoExploracao(const QString& codigo);
    static void validarTipoAtividadeRural(const QString& codigo);
    static void validarRepresentacao(const QString& codigo);

    static void validarValor(double valor);
    static void validarValorPositivo(double valor);

    // The value of every date field that has not been filled.
    static QDate dataVazia() { return QDate(1870, 12, 31); }
    static bool dataPreenchida(const QDate& data) { return data.isValid() && data > dataVazia(); }
};
