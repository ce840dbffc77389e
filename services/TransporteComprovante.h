#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// What the transfer of an income statement did to the fichas, ficha by
// ficha, and the warnings of its checks, which never stop it: the front end
// prints it, gives it as JSON, or shows it in a window.
class TransporteComprovante {
public:
    // The values of one item, in the order of the ficha's form: amounts as
    // doubles, texts as strings.
    using Valores = QList<QPair<QString, QVariant>>;

    struct Ficha {
        QString nome;
        // The items added to a list of the ficha (a paying source, a
        // payment, a dependant's line).
        QList<Valores> incluidos;
        // The amounts added to values of the ficha, one per value.
        QList<QPair<QString, double>> somados;
        // The texts the ficha's descriptions now hold.
        QList<QPair<QString, QString>> descricoes;
    };

    const QStringList& avisos() const { return avisos_; }
    const QList<Ficha>& fichas() const { return fichas_; }
    bool vazio() const { return fichas_.isEmpty(); }

    void avisar(const QString& aviso) { avisos_ << aviso; }
    void incluido(const QString& ficha, const Valores& valores);
    // Nothing for an amount of 0; a value added to twice is listed once,
    // with the sum.
    void somado(const QString& ficha, const QString& chave, double valor);
    void descrito(const QString& ficha, const QString& chave, const QString& texto);

    // {"avisos": [...], "fichas": [{"ficha": ..., "incluidos": [{...}],
    // "somados": {...}, "descricoes": {...}}]}, the parts a ficha has.
    QJsonObject paraJSON() const;
    // One line per ficha and per thing done to it, for a terminal.
    QStringList linhas() const;

private:
    Ficha& ficha(const QString& nome);

    QStringList avisos_;
    QList<Ficha> fichas_;
};
