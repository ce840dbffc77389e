/*
 * Runs the table test suites in one process: each novoTest factory builds a test object, and
 * executarTestes receives them in the listed order along with the command line.
 */
#include "ExecutarTestes.h"

QObject* novoTestCadastroTabelas();
QObject* novoTestColecoes();
QObject* novoTestGravacaoTabelas();
QObject* novoTestLeituraTabelas();
QObject* novoTestOcupacaoPrincipal();
QObject* novoTestTDefRepositorios();
QObject* novoTestTabelasDistribuidas();
QObject* novoTestValidador();

int main(int argc, char** argv)
{
    return executarTestes(argc, argv, {
        novoTestTDefRepositorios(), novoTestColecoes(), novoTestLeituraTabelas(), novoTestOcupacaoPrincipal(),
        novoTestGravacaoTabelas(), novoTestCadastroTabelas(),
        novoTestValidador(), novoTestTabelasDistribuidas(),
    });
}
