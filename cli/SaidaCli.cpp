#include "SaidaCli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

void SaidaCli::texto(const QString& linha) const
{
    std::fputs((linha + u'\n').toUtf8().constData(), stdout);
}

void SaidaCli::valor(const QJsonValue& valor) const
{
    QByteArray bytes;
    if (valor.isObject())
        bytes = QJsonDocument(valor.toObject()).toJson(QJsonDocument::Compact);
    else if (valor.isArray())
        bytes = QJsonDocument(valor.toArray()).toJson(QJsonDocument::Compact);
    else
        bytes = QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    std::fputs((bytes + '\n').constData(), stdout);
}

int SaidaCli::recusa(const QString& mensagem) const
{
    QString texto = mensagem;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    std::fputs((texto + u'\n').toUtf8().constData(), stderr);
    if (json_)
        valor(QJsonObject{{QStringLiteral("erro"), mensagem}});
    return 1;
}

int SaidaCli::recusaMostrada(const QString& mensagem) const
{
    if (json_)
        valor(QJsonObject{{QStringLiteral("erro"), mensagem}});
    return 1;
}
