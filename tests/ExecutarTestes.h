#pragma once

#include <QCoreApplication>
#include <QTest>

#include <initializer_list>
#include <memory>

// Runs every test object of one library's test executable and fails the run
// when any of them fails.
inline int executarTestes(int argc, char** argv, std::initializer_list<QObject*> testes)
{
    QCoreApplication app(argc, argv);
    int falhas = 0;
    for (QObject* teste : testes) {
        std::unique_ptr<QObject> dono(teste);
        falhas += QTest::qExec(teste, argc, argv);
    }
    return falhas == 0 ? 0 : 1;
}
