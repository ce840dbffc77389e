#pragma once

#include "core/TClasseStr.h"

#include <QDate>
#include <QDomElement>
#include <QString>

// The document conventions of every ficha: money with decimal comma and no
// thousands separator (1234,5; zero is 0), dates dd/mm/yyyy, flags
// "true"/"false", three-state answers "S", "N" or a blank, whole numbers in
// decimal. Reading is lenient: a missing or unreadable attribute gives the
// default asked for.
class AtributosXML {
public:
    static QString textoValor(double valor);
    static QString textoData(const QDate& data);
    static double lerValor(const QString& texto, double padrao = 0.0, bool* ok = nullptr);

    // On a tree's element or on one written straight as text
    // (ElementoTextoXML), which take attributes alike.
    template <typename Elemento>
    static void setTexto(Elemento& e, const QString& nome, const QString& valor)
    {
        e.setAttribute(nome, valor);
    }
    template <typename Elemento>
    static void setValor(Elemento& e, const QString& nome, double valor)
    {
        e.setAttribute(nome, textoValor(valor));
    }
    template <typename Elemento>
    static void setData(Elemento& e, const QString& nome, const QDate& data)
    {
        e.setAttribute(nome, textoData(data));
    }
    template <typename Elemento>
    static void setBooleano(Elemento& e, const QString& nome, bool valor)
    {
        e.setAttribute(nome, valor ? QStringLiteral("true") : QStringLiteral("false"));
    }
    template <typename Elemento>
    static void setFlag(Elemento& e, const QString& nome, Flag flag)
    {
        e.setAttribute(nome, TClasseStr::FlagParaTexto(flag));
    }
    template <typename Elemento>
    static void setInteiro(Elemento& e, const QString& nome, qint64 valor)
    {
        e.setAttribute(nome, QString::number(valor));
    }

    static QString texto(const QDomElement& e, const QString& nome, const QString& padrao = QString());
    static double valor(const QDomElement& e, const QString& nome, double padrao = 0.0);
    // An unreadable date gives the default, normally the empty date.
    static QDate data(const QDomElement& e, const QString& nome, const QDate& padrao);
    static bool booleano(const QDomElement& e, const QString& nome, bool padrao = false);
    static Flag flag(const QDomElement& e, const QString& nome, Flag padrao = kFlagNaoRespondido);
    static qint64 inteiro(const QDomElement& e, const QString& nome, qint64 padrao = 0);
};
