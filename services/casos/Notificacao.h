#pragma once

#include "core/FmtMsgErr.h"
#include "core/IServicoMensagens.h"

#include <QString>
#include <QVariantList>

// A notice a use case leaves for the front end to show once its work is
// done: the text as the dialog shows it (already formatted), its caption
// (empty for the type's default) and the kind of dialog, always with OK.
struct Notificacao {
    QString mensagem;
    QString titulo;
    TipoDialogo tipo = TipoDialogo::Informacao;

    static Notificacao informacao(const QString& formato, const QVariantList& argumentos = {})
    {
        return {FmtMsgErr(formato, argumentos), QString(), TipoDialogo::Informacao};
    }
    // The warning captioned "Atenção".
    static Notificacao atencao(const QString& formato, const QVariantList& argumentos = {})
    {
        return {FmtMsgErr(formato, argumentos), QStringLiteral("Atenção"), TipoDialogo::Aviso};
    }
};
