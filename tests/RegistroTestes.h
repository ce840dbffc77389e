#pragma once

#include "ExecutarTestes.h"

#include <QObject>
#include <vector>

// Test classes of a library register themselves here, so that adding a test
// file is all it takes to run it.
using FabricaTeste = QObject* (*)();

inline std::vector<FabricaTeste>& testesRegistrados()
{
    static std::vector<FabricaTeste> fabricas;
    return fabricas;
}

struct RegistroTeste {
    explicit RegistroTeste(FabricaTeste fabrica) { testesRegistrados().push_back(fabrica); }
};

#define VAXO_REGISTRAR_TESTE(Classe) \
    static const RegistroTeste registro##Classe([]() -> QObject* { return new Classe; });

inline int executarTestesRegistrados(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // VAXO_TESTE_CLASSE names the one class to run, when set.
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
