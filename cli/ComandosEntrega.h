#pragma once

#include <QString>
#include <QStringList>

class IFachadaVAXO;
class SaidaCli;
class TIni;

// The commands of the declaration files: the delivery file, its check, the
// backup copy, the restore and last year's import.
class ComandosEntrega {
public:
    ComandosEntrega(IFachadaVAXO& fachada, const SaidaCli& saida, const TIni& ini);

    int gravar(const QStringList& argumentos);
    int validar(const QStringList& argumentos);
    int copia(const QStringList& argumentos);
    int restaurar(const QStringList& argumentos);
    int importarAnterior(const QStringList& argumentos);

private:
    // A backup copy or delivery file restored, or last year's file imported.
    int trazerArquivo(const QStringList& argumentos, bool anterior);

    IFachadaVAXO& fachada_;
    const SaidaCli& saida_;
    const TIni& ini_;
};
