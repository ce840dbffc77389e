#pragma once

#include "SaidaCli.h"

#include <QStringList>
#include <memory>

class CadastroTabelas;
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

    CadastroTabelas& tabelas();

    std::unique_ptr<SaidaCli> saida_;
    std::shared_ptr<TIni> ini_;
    std::shared_ptr<CadastroTabelas> tabelas_;
};
