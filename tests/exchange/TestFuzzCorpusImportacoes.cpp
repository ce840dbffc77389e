#include "RegistroTestes.h"

#include "fuzz/EntradasFuzzImportacoes.h"

#include "model/CadastroAtividadeRural.h"
#include "model/CadastroVariacaoCambial.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/LadoAR.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

namespace {

using EntradaImportacao = std::function<void(const std::uint8_t*, std::size_t)>;

QString pastaCorpus(const QString& alvo)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR) + QStringLiteral("/../../fuzz/corpus/") + alvo;
}

void replay(const QString& arquivo, const EntradaImportacao& entrada)
{
    QFile f(arquivo);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(arquivo));
    const QByteArray bytes = f.readAll();
    entrada(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

} // namespace

Q_DECLARE_METATYPE(EntradaImportacao)

// The seed corpora of the three export imports go through the fuzzers' entry
// functions in the sanitized test build: an import that crashes or leaks on
// one of these files fails here.
class TestFuzzCorpusImportacoes : public QObject {
    Q_OBJECT

private slots:
    void every_seed_export_is_imported_or_refused_without_a_fault_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<EntradaImportacao>("entrada");
        const std::pair<const char*, EntradaImportacao> alvos[] = {
            {"moedaestrangeira", EntradasFuzz::moedaEstrangeira},
            {"carnelince", EntradasFuzz::carneLince},
            {"atividaderural", EntradasFuzz::atividadeRural},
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

    void every_seed_export_is_imported_or_refused_without_a_fault()
    {
        QFETCH(QString, arquivo);
        QFETCH(EntradaImportacao, entrada);
        replay(arquivo, entrada);
    }

    void the_sound_seeds_reach_the_declaration()
    {
        // The sound seeds are not merely refused: they fill the declaration.
        IFachadaVAXO& fachada = EntradasFuzz::fachada();
        const IdDeclaracao& id = EntradasFuzz::declaracaoImportacoes();

        replay(pastaCorpus(QStringLiteral("moedaestrangeira/exportacao_completa.txt")), EntradasFuzz::moedaEstrangeira);
        fachada.recuperarDeclaracao(id);
        QCOMPARE(fachada.variacaoCambial().getEspecies(id)->quantidade(), 1);
        fachada.fecharDeclaracao();

        replay(pastaCorpus(QStringLiteral("carnelince/11144477.le2")), EntradasFuzz::carneLince);
        fachada.recuperarDeclaracao(id);
        QCOMPARE(fachada.recuperarRendimentosPFExterior(id)->getMes(12)->getRendPF(), 4700.00);
        fachada.fecharDeclaracao();

        replay(pastaCorpus(QStringLiteral("atividaderural/11144477.ae2")), EntradasFuzz::atividadeRural);
        fachada.recuperarDeclaracao(id);
        QCOMPARE(fachada.atividadeRural().receitasDespesas().getMeses(id).getMes(2)->getReceitaBrutaMensal(), 60000.00);
        fachada.fecharDeclaracao();
    }
};

VAXO_REGISTRAR_TESTE(TestFuzzCorpusImportacoes)

#include "TestFuzzCorpusImportacoes.moc"
