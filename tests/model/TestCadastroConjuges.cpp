/*
 * Tests that CadastroConjuges passes its work to the repository. Retrieval returns the
 * repository's own spouse object, loading retrieves it again and saving saves once. Clearing
 * resets the spouse's fields in place and then saves. A local in-memory repository stands in for
 * persistence and counts the calls.
 */
#include "RegistroTestes.h"

#include "model/CadastroConjuges.h"

#include <QTest>

namespace {

// Holds one spouse for any declaration id and counts retrievals and saves, so tests can see which
// repository calls the register made.
class RepositorioConjugeMemoria : public IRepositorioConjuge {
public:
    Conjuge& recuperar(const IdDeclaracao&) override
    {
        ++recuperacoes;
        return conjuge;
    }
    void salvar(const IdDeclaracao&) override { ++gravacoes; }

    Conjuge conjuge;
    int recuperacoes = 0;
    int gravacoes = 0;
};

} // namespace

class TestCadastroConjuges : public QObject {
    Q_OBJECT

private slots:
    void retrieves_loads_and_saves_through_the_repository();
    void clearing_saves_an_unanswered_spouse();
};

void TestCadastroConjuges::retrieves_loads_and_saves_through_the_repository()
{
    RepositorioConjugeMemoria repositorio;
    CadastroConjuges cadastro(repositorio);
    const IdDeclaracao id;
    QCOMPARE(&cadastro.recuperar(id), &repositorio.conjuge);
    cadastro.carregar(id);
    // Two retrievals: one from recuperar above and one made by carregar.
    QCOMPARE(repositorio.recuperacoes, 2);
    cadastro.salvar(id);
    QCOMPARE(repositorio.gravacoes, 1);
}

void TestCadastroConjuges::clearing_saves_an_unanswered_spouse()
{
    RepositorioConjugeMemoria repositorio;
    repositorio.conjuge.setCPF(QStringLiteral("11144477735"));
    repositorio.conjuge.setEhSimplificada(kFlagSim);
    repositorio.conjuge.setRendIsentos(5.0);
    CadastroConjuges cadastro(repositorio);
    cadastro.limpar(IdDeclaracao());

    QCOMPARE(repositorio.gravacoes, 1);
    QVERIFY(repositorio.conjuge.getCPF().isEmpty());
    // Clearing sets the simplified-declaration flag back to unanswered, not to no.
    QCOMPARE(repositorio.conjuge.getEhSimplificada(), kFlagNaoRespondido);
    QCOMPARE(repositorio.conjuge.getRendIsentos(), 0.0);
}

VAXO_REGISTRAR_TESTE(TestCadastroConjuges)
#include "TestCadastroConjuges.moc"
