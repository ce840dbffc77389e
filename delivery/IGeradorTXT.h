#pragma once

#include "model/IdDeclaracao.h"

#include <QString>

// Writes a declaration of the register as a declaration file.
class IGeradorTXT {
public:
    virtual ~IGeradorTXT() = default;

    // The delivery file; returns its full name.
    virtual QString gerarDeclaracao(const IdDeclaracao& id, const QString& pasta) = 0;
    // The backup copy; true when the user declined to overwrite an existing
    // copy (nothing was written).
    virtual bool gerarCopia(const IdDeclaracao& id, const QString& pasta) = 0;
};
