#include "ExecutarTestes.h"

QObject* novoTestCli();
QObject* novoTestCliEntrega();

int main(int argc, char** argv)
{
    return executarTestes(argc, argv, {novoTestCli(), novoTestCliEntrega()});
}
