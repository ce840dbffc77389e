#pragma once

#include "model/IdDeclaracao.h"

#include <QString>

// Bringing declaration files into the register: a backup copy or delivery
// file of this year (restore) and last year's delivery file (previous-year
// import).
class IImportadorTXT {
public:
    virtual ~IImportadorTXT() = default;

    // The file's declaration becomes the declaration of that identity. With
    // a declaration of that CPF already in the register, only when
    // `substituir` is set; the one there is replaced only once the file has
    // been read whole and without error. Returns the identity now in the
    // register.
    virtual IdDeclaracaoPtr recuperarArquivo(const QString& arquivo, const IdDeclaracao& id, bool substituir) = 0;
    // Last year's data start a new declaration of that identity, under the
    // same rules.
    virtual IdDeclaracaoPtr importarArquivoAnterior(const QString& arquivo, const IdDeclaracao& id,
                                                    bool substituir) = 0;
    // The identity in the header of a file of this year.
    virtual IdDeclaracaoPtr identificarArquivo(const QString& arquivo) = 0;
    // The identity in the header of last year's file, after its header checks.
    virtual IdDeclaracaoPtr identificarArquivoAnterior(const QString& arquivo) = 0;
};
