/*
 * Tests that CadastroInventariantes passes retrieval, loading and saving to its repository,
 * reports the estate administrator's own pending items, and clears the administrator in place
 * before one save. A local repository holds one administrator, always answers that loading
 * succeeded, and counts retrievals and saves.
 */
#include "RegistroTestes.h"

#include "model/CadastroInventariantes.h"

#include <QTest>

namespace {

// Returns the same administrator for any id and never fails to load, so only the register's own
// calls are measured.
class RepositorioInventarianteMemoria : public IRepositorioInventariante {
public:
    Inventariante& recuperar(const IdDeclaracao&) override
    {
        ++recuperacoes;
        return inventariante;
    }
    void salvar(const IdDeclaracao&) override { ++gravacoes; }
    bool carregar(const IdDeclaracao&) override { return true; }

    Inventariante inventariante;
    int recuperacoes = 0;
    int gravacoes = 0;
};

} // namespace

class TestCadastroInventariantes : public QObject {
    Q_OBJECT

private slots:
    void retrieves_loads_and_saves_through_the_repository();
    void pending_items_are_those_of_the_administrator();
    void clearing_saves_a_blank_administrator();
};

void TestCadastroInventariantes::retrieves_loads_and_saves_through_the_repository()
{
    RepositorioInventarianteMemoria repositorio;
    CadastroInventariantes cadastro(repositorio);
    const IdDeclaracao id;
    QCOMPARE(&cadastro.recuperar(id), &repositorio.inventariante);
    cadastro.carregar(id);
    // One retrieval from recuperar and one made during carregar.
    QCOMPARE(repositorio.recuperacoes, 2);
    cadastro.salvar(id);
    QCOMPARE(repositorio.gravacoes, 1);
}

void TestCadastroInventariantes::pending_items_are_those_of_the_administrator()
{
    RepositorioInventarianteMemoria repositorio;
    // Only the address is filled, and exactly one item is expected: the blank CPF, filed under the
    // estate form.
    repositorio.inventariante.setEndInventariante(QStringLiteral("Rua A"));
    CadastroInventariantes cadastro(repositorio);
    ListaPendencias lista;
    cadastro.verificarPendencias(IdDeclaracao(), lista);
    QCOMPARE(lista.size(), size_t(1));
    QCOMPARE(lista.front().getMensagem(), QStringLiteral("Número de inscrição no CPF em branco"));
    QCOMPARE(lista.front().getFicha(), QStringLiteral("Espólio"));
}

void TestCadastroInventariantes::clearing_saves_a_blank_administrator()
{
    RepositorioInventarianteMemoria repositorio;
    repositorio.inventariante.setCPFInventariante(QStringLiteral("11144477735"));
    repositorio.inventariante.setNomeInventariante(QStringLiteral("Maria da Silva"));
    repositorio.inventariante.setEndInventariante(QStringLiteral("Rua A"));
    CadastroInventariantes cadastro(repositorio);
    cadastro.limpar(IdDeclaracao());

    QCOMPARE(repositorio.gravacoes, 1);
    // CPF, name and address must all be empty after clearing.
    QVERIFY(repositorio.inventariante.getCPFInventariante().isEmpty());
    QVERIFY(repositorio.inventariante.getNomeInventariante().isEmpty());
    QVERIFY(repositorio.inventariante.getEndInventariante().isEmpty());
}

VAXO_REGISTRAR_TESTE(TestCadastroInventariantes)
#include "TestCadastroInventariantes.moc"
