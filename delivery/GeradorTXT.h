#pragma once

#include "IGeradorTXT.h"

#include <QString>
#include <functional>

class IFachadaVAXO;

// Writes the delivery file and the backup copy of a declaration into a
// folder: checks the folder and the CPF, names the file and hands the work to
// the declaration file's repository.
class GeradorTXT : public IGeradorTXT {
public:
    // Answers the question put before an existing backup copy is replaced
    // (its text as the dialog shows it): true to go on.
    using Confirmacao = std::function<bool(const QString& mensagem)>;

    // Without a confirmation an existing backup copy is never replaced.
    explicit GeradorTXT(IFachadaVAXO& fachada, Confirmacao confirmarSubstituicao = {});

    // The question put before an existing backup copy of that declaration in
    // that folder is replaced, formatted as the dialog shows it.
    static QString perguntaSubstituirCopia(const IdDeclaracao& id, const QString& pasta);

    QString gerarDeclaracao(const IdDeclaracao& id, const QString& pasta) override;
    bool gerarCopia(const IdDeclaracao& id, const QString& pasta) override;

    // The file's full name for the declaration being written: the folder,
    // the CPF, "-VAXO-2003-2002-", "RETIF." or "ORIGI.", then "DEC" or
    // "DBK". Checks first that the folder takes a file, then the CPF.
    QString montarNomeArquivo(bool copia, const QString& pasta) const;
    // The same name, without the checks.
    static QString nomeArquivo(const IdDeclaracao& id, bool copia, const QString& pasta);

private:
    static void verificarPasta(const QString& pasta);

    IFachadaVAXO& fachada_;
    Confirmacao confirmarSubstituicao_;
    IdDeclaracaoPtr id_;
};
