#include "RegistroTestes.h"

#include <QGuiApplication>

// The reports measure and draw text, which needs the GUI application (the
// offscreen platform serves).
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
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
