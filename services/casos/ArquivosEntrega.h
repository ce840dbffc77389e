#pragma once

#include "model/IdDeclaracao.h"

#include <QList>
#include <QString>

// The delivery files a front end lists to transmit them or to print their
// receipts: the places they are taken from, and one file as a list shows it.
class ArquivosEntrega {
public:
    struct Unidade {
        // What the choice shows: "GRAVADAS" or the medium's name.
        QString rotulo;
        // The folder, with a final '/'.
        QString pasta;
        bool removivel = false;
    };

    struct Arquivo {
        // Formatted CPF, three blanks, "R" (rectifying) or "O", three
        // blanks, the name.
        QString texto;
        // The file's absolute name.
        QString arquivo;
        IdDeclaracaoPtr id;
    };

    // The program's "GRAVADAS/" folder, where the save writes, first; then
    // every removable medium mounted and readable.
    static QList<Unidade> unidades();
    static QString pastaGravadas();
};
