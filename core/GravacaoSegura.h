#pragma once

#include <QByteArray>
#include <QString>

// The one way the program writes a file: the bytes go to a temporary file
// beside the target, are flushed to disk and renamed over it, so a crash or a
// full disk leaves the previous file intact. Raises EEntradaSaida with
// "Erro de escrita no arquivo <path>." on failure.
class GravacaoSegura {
public:
    // With manterBak, the previous version is kept beside the target with the
    // extension ".BAK"; ECopiaBak (an EEntradaSaida) when it cannot be.
    static void gravar(const QString& caminho, const QByteArray& conteudo, bool manterBak = false);

    static QString caminhoBak(const QString& caminho);
};
