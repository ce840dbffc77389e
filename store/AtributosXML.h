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

    // From a tree's element or from one read straight from the text
    // (ElementoTextoXML), which answer alike.
    template <typename Elemento>
    static QString texto(const Elemento& e, const QString& nome, const QString& padrao = QString())
    {
        return e.hasAttribute(nome) ? e.attribute(nome) : padrao;
    }
    template <typename Elemento>
    static double valor(const Elemento& e, const QString& nome, double padrao = 0.0)
    {
        return e.hasAttribute(nome) ? lerValor(e.attribute(nome), padrao) : padrao;
    }
    // An unreadable date gives the default, normally the empty date.
    template <typename Elemento>
    static QDate data(const Elemento& e, const QString& nome, const QDate& padrao)
    {
        const QDate lida = lerData(e.attribute(nome));
        return lida.isValid() ? lida : padrao;
    }
    template <typename Elemento>
    static bool booleano(const Elemento& e, const QString& nome, bool padrao = false)
    {
        return e.hasAttribute(nome) ? e.attribute(nome) == u"true" : padrao;
    }
    template <typename Elemento>
    static Flag flag(const Elemento& e, const QString& nome, Flag padrao = kFlagNaoRespondido)
    {
        return e.hasAttribute(nome) ? TClasseStr::TextoParaFlag(e.attribute(nome)) : padrao;
    }
    template <typename Elemento>
    static qint64 inteiro(const Elemento& e, const QString& nome, qint64 padrao = 0)
    {
        bool ok = false;
        const qint64 lido = e.attribute(nome).trimmed().toLongLong(&ok);
        return ok ? lido : padrao;
    }

private:
    static QDate lerData(const QString& texto);
};
