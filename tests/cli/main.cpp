#include "ExecutarTestes.h"

QObject* novoTestCli();

int main(int argc, char** argv)
{
    return executarTestes(argc, argv, {novoTestCli()});
}
