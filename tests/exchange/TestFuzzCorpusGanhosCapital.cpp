#include "RegistroTestes.h"

#include "fuzz/EntradasFuzzGanhosCapital.h"

#include "model/CadastroGanhosCapital.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QString pastaCorpus()
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR) + QStringLiteral("/../../fuzz/corpus/ganhoscapital");
}

void importar(const QString& arquivo)
{
    QFile f(arquivo);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(arquivo));
    const QByteArray bytes = f.readAll();
    EntradasFuzz::ganhosCapital(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size()));
}

} // namespace

// The seed corpus of the capital-gains fuzz target goes through the same
// entry function as the fuzzer, so the sanitized test build replays it on
// every run: an import that crashes or leaks on one of these files fails here.
class TestFuzzCorpusGanhosCapital : public QObject {
    Q_OBJECT

private slots:
    void every_seed_file_is_imported_or_refused_without_a_fault_data()
    {
        QTest::addColumn<QString>("arquivo");
        const QDir pasta(pastaCorpus());
        const QStringList arquivos = pasta.entryList(QDir::Files, QDir::Name);
        // A corpus folder that went missing would otherwise pass unnoticed.
        if (arquivos.isEmpty())
            QTest::addRow("corpus missing at %s", qPrintable(pasta.path())) << QStringLiteral("-");
        for (const QString& arquivo : arquivos)
            QTest::addRow("%s", qPrintable(arquivo)) << pasta.filePath(arquivo);
    }

    void every_seed_file_is_imported_or_refused_without_a_fault()
    {
        QFETCH(QString, arquivo);
        importar(arquivo);
    }

    void the_sound_seed_fills_the_demonstrative()
    {
        importar(pastaCorpus() + QStringLiteral("/completo.ge2"));
        IFachadaVAXO& fachada = EntradasFuzz::fachada();
        const IdDeclaracao& id = EntradasFuzz::declaracaoGanhosCapital();
        fachada.recuperarDeclaracao(id);
        const bool preenchido = fachada.ganhosCapital().possuiDados(id);
        fachada.fecharDeclaracao();
        QVERIFY(preenchido);
    }
};

VAXO_REGISTRAR_TESTE(TestFuzzCorpusGanhosCapital)
#include "TestFuzzCorpusGanhosCapital.moc"
