#pragma once

#include "exchange/ResumoImportacao.h"
#include "model/IdDeclaracao.h"

#include <QString>
#include <QStringList>
#include <functional>

class IFachadaVAXO;
class SaidaCli;

// The imports of the sibling programs' export files into the declaration of
// a CPF: capital gains, foreign currency, monthly payments and rural
// bookkeeping. Each prints what it brought in; a refused file changes
// nothing and exits with the program's message.
class ComandosImportacao {
public:
    ComandosImportacao(IFachadaVAXO& fachada, const SaidaCli& saida) : fachada_(fachada), saida_(saida) {}

    int ganhosCapital(const QStringList& argumentos);
    int moedaEstrangeira(const QStringList& argumentos);
    int carneLince(const QStringList& argumentos);
    int atividadeRural(const QStringList& argumentos);

private:
    using Importacao = std::function<ResumoImportacao(IFachadaVAXO&, const IdDeclaracao&, const QString&)>;

    int importar(const QStringList& argumentos, const QString& comando, const Importacao& importacao,
                 const QString& sucesso);

    IFachadaVAXO& fachada_;
    const SaidaCli& saida_;
};
