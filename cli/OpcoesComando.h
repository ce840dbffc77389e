#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// What one command accepts, declared as data: options that take a value,
// flags, and how many plain arguments (files) it takes. Anything else on its
// line is refused by name.
struct OpcoesComando {
    QStringList comValor;
    QStringList sinalizadores;
    int maximoArgumentos = 0;
};

// A command's line read against its declaration.
class ArgumentosComando {
public:
    // Null text when the line is valid; otherwise what is wrong, naming the
    // option or argument.
    QString ler(const OpcoesComando& opcoes, const QStringList& linha);

    bool tem(const QString& opcao) const { return valores_.contains(opcao) || sinais_.contains(opcao); }
    // The option's value; a null text when it was not given.
    QString valor(const QString& opcao) const { return valores_.value(opcao); }
    const QStringList& argumentos() const { return argumentos_; }
    QString argumento() const { return argumentos_.value(0); }

private:
    QHash<QString, QString> valores_;
    QSet<QString> sinais_;
    QStringList argumentos_;
};
