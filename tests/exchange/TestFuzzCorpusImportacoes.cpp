#include "RegistroTestes.h"

#include "fuzz/EntradasFuzzImportacoes.h"

#include "model/CadastroAtividadeRural.h"
#include "model/CadastroVariacaoCambial.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/LadoAR.h"

#include "tests/SementesFuzz.h"

// The seed corpora of the three export imports go through the fuzzers' entry
// functions in the sanitized test build: an import that crashes or leaks on
// one of these files fails here.
class TestFuzzCorpusImportacoes : public QObject {
    Q_OBJECT

private slots:
    void every_seed_export_is_imported_or_refused_without_a_fault_data()
    {
        SementesFuzz::adicionarLinhas({
            {"moedaestrangeira", EntradasFuzz::moedaEstrangeira},
            {"carnelince", EntradasFuzz::carneLince},
            {"atividaderural", EntradasFuzz::atividadeRural},
        });
    }

    void every_seed_export_is_imported_or_refused_without_a_fault()
    {
        QFETCH(QString, arquivo);
        QFETCH(SementesFuzz::Entrada, entrada);
        SementesFuzz::repetir(arquivo, entrada);
    }

    void the_sound_seeds_reach_the_declaration()
    {
        // The sound seeds are not merely refused: they fill the declaration.
        IFachadaVAXO& fachada = EntradasFuzz::fachada();
        const IdDeclaracao& id = EntradasFuzz::declarante();

        SementesFuzz::repetir(SementesFuzz::pastaCorpus(QStringLiteral("moedaestrangeira/exportacao_completa.txt")), EntradasFuzz::moedaEstrangeira);
        fachada.recuperarDeclaracao(id);
        QCOMPARE(fachada.variacaoCambial().getEspecies(id)->quantidade(), 1);
        fachada.fecharDeclaracao();

        SementesFuzz::repetir(SementesFuzz::pastaCorpus(QStringLiteral("carnelince/11144477.le2")), EntradasFuzz::carneLince);
        fachada.recuperarDeclaracao(id);
        QCOMPARE(fachada.recuperarRendimentosPFExterior(id)->getMes(12)->getRendPF(), 4700.00);
        fachada.fecharDeclaracao();

        SementesFuzz::repetir(SementesFuzz::pastaCorpus(QStringLiteral("atividaderural/11144477.ae2")), EntradasFuzz::atividadeRural);
        fachada.recuperarDeclaracao(id);
        QCOMPARE(fachada.atividadeRural().receitasDespesas().getMeses(id).getMes(2)->getReceitaBrutaMensal(), 60000.00);
        fachada.fecharDeclaracao();
    }
};

VAXO_REGISTRAR_TESTE(TestFuzzCorpusImportacoes)

#include "TestFuzzCorpusImportacoes.moc"
