/*
 * Runs the command line test classes in one process and exits with 1 if any of them fails.
 */
#include "ExecutarTestes.h"

#include <cstdio>
#include <functional>
#include <vector>

QObject* novoTestCli();
QObject* novoTestCliEntrega();
QObject* novoTestCliInterrupcao();
QObject* novoTestCliFalhasDisco();
QObject* novoTestCliEntradasHostis();
QObject* novoTestCliCasos();
QObject* novoTestCliJSON();
QObject* novoTestCliImpressao();
QObject* novoTestCliTransmissao();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // VAXO_TESTE_CLASSE names the one class to run, when set.
    const QByteArray so = qgetenv("VAXO_TESTE_CLASSE");
    const std::vector<std::function<QObject*()>> fabricas = {novoTestCli, novoTestCliEntrega, novoTestCliInterrupcao,
                                                            novoTestCliFalhasDisco, novoTestCliEntradasHostis,
                                                            novoTestCliCasos, novoTestCliJSON, novoTestCliImpressao,
                                                            novoTestCliTransmissao};
    int falhas = 0;
    bool rodou = false;
    for (const auto& fabrica : fabricas) {
        // Each object is built even when it will be skipped, because its class name is read from
        // its metaObject, and it is deleted at the end of the pass.
        std::unique_ptr<QObject> teste(fabrica());
        if (!so.isEmpty() && so != teste->metaObject()->className())
            continue;
        rodou = true;
        // qExec returns the failure count for that class, and the counts add up across classes.
        falhas += QTest::qExec(teste.get(), argc, argv);
    }
    // A class named and not found is a mistake in the test list, not a pass.
    if (!so.isEmpty() && !rodou) {
        fprintf(stderr, "Classe de teste desconhecida: %s\n", so.constData());
        return 1;
    }
    // The exit status is 0 or 1 rather than the raw failure count.
    return falhas == 0 ? 0 : 1;
}
