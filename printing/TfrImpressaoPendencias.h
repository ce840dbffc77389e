#pragma once

#include "model/Pendencia.h"

#include <QList>
#include <QString>

class SaidaImpressao;

// The list of pending items as the pending-items window shows it: a heading
// per ficha, then its errors and warnings, and the counts at the end.
class TfrImpressaoPendencias {
public:
    static inline const QString kNomeRelatorio = QStringLiteral("Pendências");

    // One line of the window: a ficha's heading, an item, or the notice of
    // a declaration without items.
    struct Linha {
        enum Tipo { kCabecalho, kErro, kAviso, kTexto };
        Tipo tipo;
        QString texto;
    };

    explicit TfrImpressaoPendencias(SaidaImpressao& saida) : saida_(saida) {}

    // `cpf` is the text the window shows for the declaration.
    void imprimir(const ListaPendencias& pendencias, const QString& cpf);

    // The window's lines: a heading whenever the ficha changes, each item's
    // message passed through the message formatter.
    static QList<Linha> linhas(const ListaPendencias& pendencias);
    // "123.456.789-09-Pendências-VAXO2003".
    static QString nomeDocumento(const QString& cpf);

private:
    SaidaImpressao& saida_;
};
