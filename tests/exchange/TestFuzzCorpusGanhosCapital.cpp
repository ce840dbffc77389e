#include "RegistroTestes.h"

#include "fuzz/EntradasFuzzGanhosCapital.h"

#include "model/CadastroGanhosCapital.h"

#include "tests/SementesFuzz.h"

// The seed corpus of the capital-gains fuzz target goes through the same
// entry function as the fuzzer, so the sanitized test build replays it on
// every run: an import that crashes or leaks on one of these files fails here.
class TestFuzzCorpusGanhosCapital : public QObject {
    Q_OBJECT

private slots:
    void every_seed_file_is_imported_or_refused_without_a_fault_data()
    {
        SementesFuzz::adicionarLinhas({{"ganhoscapital", EntradasFuzz::ganhosCapital}});
    }

    void every_seed_file_is_imported_or_refused_without_a_fault()
    {
        QFETCH(QString, arquivo);
        QFETCH(SementesFuzz::Entrada, entrada);
        SementesFuzz::repetir(arquivo, entrada);
    }

    void the_sound_seed_fills_the_demonstrative()
    {
        SementesFuzz::repetir(SementesFuzz::pastaCorpus(QStringLiteral("ganhoscapital/completo.ge2")),
                              EntradasFuzz::ganhosCapital);
        IFachadaVAXO& fachada = EntradasFuzz::fachada();
        const IdDeclaracao& id = EntradasFuzz::declarante();
        fachada.recuperarDeclaracao(id);
        const bool preenchido = fachada.ganhosCapital().possuiDados(id);
        fachada.fecharDeclaracao();
        QVERIFY(preenchido);
    }
};

VAXO_REGISTRAR_TESTE(TestFuzzCorpusGanhosCapital)
#include "TestFuzzCorpusGanhosCapital.moc"
