#pragma once

#include "Excecao.h"

#include <QLockFile>
#include <QString>

// A copy refused because another running copy holds the data folder.
VAXO_EXCECAO(EPastaDadosEmUso, Excecao)

// One running copy per data folder: whoever writes the folder (the window
// program for its whole run, a writing command of the command line for its
// own) first holds the lock file ".vaxo2003.lock" inside it. The lock of a
// copy that died is taken over; a copy that still runs keeps it, however long
// it has held it.
class BloqueioPastaDados {
public:
    static constexpr const char* kNomeArquivo = ".vaxo2003.lock";

    enum class Situacao {
        kObtido,
        // Another running copy holds the folder.
        kEmUso,
        // The folder takes no lock file (missing, read-only or full): it
        // takes no other file either, so nobody can be writing it.
        kSemBloqueio,
    };

    explicit BloqueioPastaDados(const QString& dirDados);
    ~BloqueioPastaDados();
    BloqueioPastaDados(const BloqueioPastaDados&) = delete;
    BloqueioPastaDados& operator=(const BloqueioPastaDados&) = delete;

    // Tries once, without waiting for the other copy.
    Situacao tentar();
    bool obtido() const { return lock_.isLocked(); }
    void liberar();

    const QString& getDirDados() const { return dirDados_; }
    // What a copy refused because another holds the folder is told.
    QString mensagemEmUso() const;

private:
    QString dirDados_;
    QLockFile lock_;
};
