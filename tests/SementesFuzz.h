#pragma once

// The seed corpora of the fuzz targets, replayed as ordinary tests in the
// sanitized build through the fuzzers' own entry functions: a reader that
// crashes or leaks on one of these files fails there.

#include <QDir>
#include <QFile>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

namespace SementesFuzz {

using Entrada = std::function<void(const std::uint8_t*, std::size_t)>;

// The test sources sit one folder below tests/, as the corpus sits below fuzz/.
inline QString pastaCorpus(const QString& alvo)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR) + QStringLiteral("/../../fuzz/corpus/") + alvo;
}

// The rows "alvo: arquivo" of a data function, columns "arquivo" and "entrada".
inline void adicionarLinhas(std::initializer_list<std::pair<const char*, Entrada>> alvos)
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<Entrada>("entrada");
    for (const auto& [alvo, entrada] : alvos) {
        const QDir pasta(pastaCorpus(QString::fromLatin1(alvo)));
        const QStringList arquivos = pasta.entryList(QDir::Files, QDir::Name);
        // A corpus folder that went missing would otherwise pass unnoticed.
        if (arquivos.isEmpty())
            QTest::addRow("%s: corpus missing at %s", alvo, qPrintable(pasta.path())) << QStringLiteral("-") << entrada;
        for (const QString& arquivo : arquivos)
            QTest::addRow("%s: %s", alvo, qPrintable(arquivo)) << pasta.filePath(arquivo) << entrada;
    }
}

inline void repetir(const QString& arquivo, const Entrada& entrada)
{
    QFile f(arquivo);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(arquivo));
    const QByteArray bytes = f.readAll();
    entrada(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

} // namespace SementesFuzz
