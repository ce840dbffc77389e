#include "ExecutarTestes.h"

#include <functional>
#include <vector>

QObject* novoTestCli();
QObject* novoTestCliEntrega();
QObject* novoTestCliInterrupcao();
QObject* novoTestCliFalhasDisco();
QObject* novoTestCliEntradasHostis();
QObject* novoTestCliCasos();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // VAXO_TESTE_CLASSE names the one class to run, when set.
    const QByteArray so = qgetenv("VAXO_TESTE_CLASSE");
    const std::vector<std::function<QObject*()>> fabricas = {novoTestCli, novoTestCliEntrega, novoTestCliInterrupcao,
                                                            novoTestCliFalhasDisco, novoTestCliEntradasHostis,
                                                            novoTestCliCasos};
    int falhas = 0;
    for (const auto& fabrica : fabricas) {
        std::unique_ptr<QObject> teste(fabrica());
        if (!so.isEmpty() && so != teste->metaObject()->className())
            continue;
        falhas += QTest::qExec(teste.get(), argc, argv);
    }
    return falhas == 0 ? 0 : 1;
}
