#pragma once

#include "SaidaCli.h"

#include <QStringList>
#include <memory>

class IFachadaVAXO;
class TIni;

// The command-line front end: global options, one command, an exit status
// (0 done, 1 refused by the program, 2 wrong usage).
class Cli {
public:
    static constexpr int kConcluido = 0;
    static constexpr int kRecusado = 1;
    static constexpr int kUsoErrado = 2;

    Cli();
    ~Cli();

    // The arguments without the program's name.
    int executar(const QStringList& argumentos);

private:
    int uso(const QString& erro);
    int semComando();
    int comandoTabela(const QStringList& argumentos);
    int comandoCriar(const QStringList& argumentos);
    int comandoListar(const QStringList& argumentos);
    int comandoExcluir(const QStringList& argumentos);
    int comandoPendencias(const QStringList& argumentos);
    int comandoResumo(const QStringList& argumentos);
    int comandoConverter(const QStringList& argumentos);

    // The facade over the folders of this run, built on first use.
    IFachadaVAXO& fachada();
    // The value of "--opcao VALOR" among the command's arguments; a null
    // text when absent.
    static QString opcao(const QStringList& argumentos, const QString& nome);

    std::unique_ptr<SaidaCli> saida_;
    std::shared_ptr<TIni> ini_;
    std::shared_ptr<IFachadaVAXO> fachada_;
};
