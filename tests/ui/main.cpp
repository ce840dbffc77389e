#include "RegistroTestes.h"

#include "AplicacaoVaxo.h"

#include <cstdio>

// The window tests run in the program's own application object, so a failure
// thrown out of an event handler reaches the program's handler as it would.
int main(int argc, char** argv)
{
    AplicacaoVaxo app(argc, argv);
    const QByteArray so = qgetenv("VAXO_TESTE_CLASSE");
    int falhas = 0;
    bool rodou = false;
    for (const FabricaTeste fabrica : testesRegistrados()) {
        std::unique_ptr<QObject> teste(fabrica());
        if (!so.isEmpty() && so != teste->metaObject()->className())
            continue;
        rodou = true;
        falhas += QTest::qExec(teste.get(), argc, argv);
    }
    // A class named and not found is a mistake in the test list, not a pass.
    if (!so.isEmpty() && !rodou) {
        fprintf(stderr, "Classe de teste desconhecida: %s\n", so.constData());
        return 1;
    }
    return falhas == 0 ? 0 : 1;
}
