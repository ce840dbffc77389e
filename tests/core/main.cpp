/*
 * Runs every core test class through executarTestes, each built by the factory function defined in
 * its own test file.
 */
#include "ExecutarTestes.h"

QObject* novoTestArquivoIni();
QObject* novoTestFmtMsgErr();
QObject* novoTestFormatador();
QObject* novoTestGravacaoSegura();
QObject* novoTestLogVaxo();
QObject* novoTestTClasseStr();
QObject* novoTestTIni();
QObject* novoTestTratadorExcecoes();

int main(int argc, char** argv)
{
    return executarTestes(argc, argv, {
        novoTestArquivoIni(), novoTestFmtMsgErr(), novoTestFormatador(), novoTestGravacaoSegura(),
        novoTestLogVaxo(), novoTestTClasseStr(), novoTestTIni(), novoTestTratadorExcecoes(),
    });
}
