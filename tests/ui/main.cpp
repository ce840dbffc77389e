#include "RegistroTestes.h"

#include "AplicacaoVaxo.h"

// The window tests run in the program's own application object, so a failure
// thrown out of an event handler reaches the program's handler as it would.
int main(int argc, char** argv)
{
    AplicacaoVaxo app(argc, argv);
    const QByteArray so = qgetenv("VAXO_TESTE_CLASSE");
    int falhas = 0;
    for (const FabricaTeste fabrica : testesRegistrados()) {
        std::unique_ptr<QObject> teste(fabrica());
        if (!so.isEmpty() && so != teste->metaObject()->className())
            continue;
        falhas += QTest::qExec(teste.get(), argc, argv);
    }
    return falhas == 0 ? 0 : 1;
}
