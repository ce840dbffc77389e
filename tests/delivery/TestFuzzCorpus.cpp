#include "RegistroTestes.h"

#include "fuzz/EntradasFuzz.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

namespace {

using Entrada = std::function<void(const std::uint8_t*, std::size_t)>;

QString pastaCorpus(const QString& alvo)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR) + QStringLiteral("/../../fuzz/corpus/") + alvo;
}

} // namespace

// The seed corpus of every fuzz target goes through the same entry function
// as the fuzzer, so the sanitized test build replays it on every run: a
// reader that crashes or leaks on one of these files fails here.
class TestFuzzCorpus : public QObject {
    Q_OBJECT

private slots:
    void every_seed_file_is_read_or_refused_without_a_fault_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<Entrada>("entrada");
        const std::pair<const char*, Entrada> alvos[] = {
            {"declaracao", EntradasFuzz::declaracao},
            {"anterior", EntradasFuzz::anterior},
            {"recibo", EntradasFuzz::recibo},
            {"controlbin", EntradasFuzz::controlBin},
        };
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

    void every_seed_file_is_read_or_refused_without_a_fault()
    {
        QFETCH(QString, arquivo);
        QFETCH(Entrada, entrada);
        QFile f(arquivo);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(arquivo));
        const QByteArray bytes = f.readAll();
        entrada(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    }

    void the_sound_seeds_reach_the_declaration()
    {
        // The seeds of a sound backup copy and of last year's file are not
        // merely refused: they fill a declaration.
        for (const QString& semente : {QStringLiteral("declaracao/copia_completa.DBK"), QStringLiteral("anterior/completa.F2B")}) {
            IFachadaVAXO& fachada = EntradasFuzz::fachada();
            if (const IdDeclaracaoPtr existente = fachada.obterIdDeclaracao(QStringLiteral("11144477735")))
                fachada.excluirDeclaracao(*existente);
            QFile f(pastaCorpus(semente));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            if (semente.startsWith(u'd'))
                EntradasFuzz::declaracao(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
            else
                EntradasFuzz::anterior(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
            QVERIFY2(fachada.obterIdDeclaracao(QStringLiteral("11144477735")), qPrintable(semente));
        }
    }
};

VAXO_REGISTRAR_TESTE(TestFuzzCorpus)

#include "TestFuzzCorpus.moc"
