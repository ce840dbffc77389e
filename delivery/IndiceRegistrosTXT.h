#pragma once

#include "TRegistroTXT.h"

#include <QHash>
#include <QList>
#include <QString>

// The records of a batch by type, and a type's records by the number in one
// of their fields, in the batch's order. A demonstrative is rebuilt item by
// item, up to 99 items of many records each: each item's records are found
// without going through the whole batch again.
class IndiceRegistrosTXT {
public:
    using Registros = QList<const TRegistroTXT*>;

    IndiceRegistrosTXT() = default;
    explicit IndiceRegistrosTXT(const ListaRegistrosTXT& registros);

    // More records, after those already in.
    void adicionar(const ListaRegistrosTXT& registros);

    const Registros& doTipo(const QString& tipo) const;
    // Those of the type whose field `campo` holds the number `valor`.
    const Registros& comNumero(const QString& tipo, const char* campo, int valor) const;

private:
    QHash<QString, Registros> porTipo_;
    // By type and field name, made when first asked for.
    mutable QHash<QString, QHash<int, Registros>> porNumero_;
};
