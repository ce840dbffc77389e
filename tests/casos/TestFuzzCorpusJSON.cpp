#include "RegistroTestes.h"

#include "fuzz/EntradasFuzzJSON.h"

#include "model/ColecaoRendPJ.h"
#include "tests/SementesFuzz.h"

// The seed corpora of the JSON fuzz targets go through the fuzzers' entry
// functions, so the sanitized test build replays them on every run: an
// import or a statement that crashes, leaks, or does not read back as it was
// written fails here.
class TestFuzzCorpusJSON : public QObject {
    Q_OBJECT

private slots:
    void every_seed_document_is_read_or_refused_without_a_fault_data()
    {
        SementesFuzz::adicionarLinhas({
            {"json", EntradasFuzz::json},
            {"comprovante", EntradasFuzz::comprovante},
        });
    }

    void every_seed_document_is_read_or_refused_without_a_fault()
    {
        QFETCH(QString, arquivo);
        QFETCH(SementesFuzz::Entrada, entrada);
        SementesFuzz::repetir(arquivo, entrada);
    }

    void the_sound_seeds_reach_the_fichas()
    {
        // The documented statement is not merely read: it adds an item of
        // income to the declaration of each model.
        QFile f(SementesFuzz::pastaCorpus(QStringLiteral("comprovante/titular.json")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EntradasFuzz::comprovante(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
        for (const bool completa : {true, false}) {
            const IdDeclaracao& id = EntradasFuzz::declaracaoComprovante(completa);
            QCOMPARE(EntradasFuzz::fachada().recuperarRendPJTitular(id)->quantidade(), 1);
            EntradasFuzz::fachada().fecharDeclaracao();
        }
        // The example declaration is imported whole.
        QFile exemplo(SementesFuzz::pastaCorpus(QStringLiteral("json/completa.json")));
        QVERIFY(exemplo.open(QIODevice::ReadOnly));
        const IdDeclaracaoPtr id = CasoDeclaracaoJSON(EntradasFuzz::fachada(), EntradasFuzz::pastaTabelas())
                                       .importar(exemplo.readAll(), true);
        QVERIFY(EntradasFuzz::fachada().recuperarRendPJTitular(*id)->quantidade() > 0);
        EntradasFuzz::fachada().fecharDeclaracao();
    }
};

VAXO_REGISTRAR_TESTE(TestFuzzCorpusJSON)

#include "TestFuzzCorpusJSON.moc"
