/*
 * Tests how the occupation groups are built from two table files. Each test writes a group file
 * and an occupation file into a fresh temporary folder and points a RepositorioTabelasArquivo at
 * that folder. It then reads recuperarOcupacaoPrincipal as a list of composite groups with their
 * children. The tests pin the child order and what happens to orphan occupations. They also check
 * that groups and child cursors are shared across requests, that each request rewinds the
 * children, and that a checksum error is raised once and then falls back.
 */
#include "ArquivoTabelaTeste.h"

#include "core/Excecao.h"
#include "tables/ElementoTabelaComposite.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The occupation groups built from the group table and the occupation table.
class TestOcupacaoPrincipal : public QObject {
    Q_OBJECT

private slots:
    // Each test function gets its own temporary folder, so files written by one test never reach
    // the next. The folder is deleted again in cleanup.
    void init();
    void cleanup();

    void groups_hold_their_occupations_in_file_order();
    void occupations_of_an_unknown_group_belong_to_no_group();
    void each_group_has_one_shared_child_cursor();
    void each_request_starts_the_child_cursors_over();
    void the_groups_are_built_once();
    void a_damaged_file_is_reported_once_and_the_groups_go_on_data();
    void a_damaged_file_is_reported_once_and_the_groups_go_on();

private:
    // The trailing '/' lets arquivo append a base name directly. For example,
    // arquivo("OcupPrincipal1") gives "<tmp>/OcupPrincipal1.txt".
    QString pasta() const { return dir_->path() + u'/'; }
    QString arquivo(const QString& base) const { return pasta() + base + QStringLiteral(".txt"); }
    void gravarGrupos(const QList<QStringList>& grupos);
    void gravarOcupacoes(const QList<QStringList>& ocupacoes);
    void gravarPadrao();
    // Each group as "code: child codes separated by commas".
    static QStringList hierarquia(IIteratorTabela& grupos);

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestOcupacaoPrincipal::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestOcupacaoPrincipal::cleanup()
{
    dir_.reset();
}

// Each group is written with column widths {2, 100}, the same widths the catalogue lists for
// OcupPrincipal1 in TestTDefRepositorios.
void TestOcupacaoPrincipal::gravarGrupos(const QList<QStringList>& grupos)
{
    QStringList registros;
    for (const QStringList& g : grupos)
        registros.append(ArquivoTabelaTeste::registro(g, {2, 100}));
    // QVERIFY in a helper returns only from the helper, so a failed write marks the test failed
    // but the caller still goes on.
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("OcupPrincipal1")), ArquivoTabelaTeste::montar(registros)));
}

void TestOcupacaoPrincipal::gravarOcupacoes(const QList<QStringList>& ocupacoes)
{
    QStringList registros;
    for (const QStringList& o : ocupacoes)
        registros.append(ArquivoTabelaTeste::registro(o, {2, 3, 140}));
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("OcupPrincipal2")), ArquivoTabelaTeste::montar(registros)));
}

void TestOcupacaoPrincipal::gravarPadrao()
{
    // Group 03 gets no occupations, so the expected text for it is "03: " with an empty child
    // list.
    gravarGrupos({{QStringLiteral("01"), QStringLiteral("Dirigentes")},
                  {QStringLiteral("02"), QStringLiteral("Profissionais das ciências")},
                  {QStringLiteral("03"), QStringLiteral("Grupo sem ocupações")}});
    // The occupations are interleaved across groups, and 901 points at group 09, which does not
    // exist. The expected result "01: 101,102", "02: 201,202" shows that children keep file order
    // within their group.
    gravarOcupacoes({{QStringLiteral("02"), QStringLiteral("201"), QStringLiteral("Engenheiro")},
                     {QStringLiteral("01"), QStringLiteral("101"), QStringLiteral("Diretor de empresa")},
                     {QStringLiteral("09"), QStringLiteral("901"), QStringLiteral("De grupo nenhum")},
                     {QStringLiteral("02"), QStringLiteral("202"), QStringLiteral("Médico")},
                     {QStringLiteral("01"), QStringLiteral("102"), QStringLiteral("Gerente")}});
}

// Drains the iterator from its current position, so a second call on the same iterator yields
// nothing unless setPosicao rewinds it. A non-composite element makes the whole result the single
// line "not a group", so any comparison against it fails visibly.
QStringList TestOcupacaoPrincipal::hierarquia(IIteratorTabela& grupos)
{
    QStringList texto;
    while (grupos.temProximo()) {
        const auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(grupos.proximo());
        if (!grupo)
            return {QStringLiteral("not a group")};
        QStringList filhos;
        // Children are read through getLista rather than proximo/temProximo, so this walk is not
        // meant to move the group's child cursor.
        for (const auto& filho : *grupo->getSubElementos()->getLista())
            filhos.append(filho->getCodigo());
        texto.append(grupo->getCodigo() + QStringLiteral(": ") + filhos.join(u','));
    }
    return texto;
}

void TestOcupacaoPrincipal::groups_hold_their_occupations_in_file_order()
{
    gravarPadrao();
    RepositorioTabelasArquivo repositorio(pasta());
    const auto grupos = repositorio.recuperarOcupacaoPrincipal();
    QCOMPARE(hierarquia(*grupos), (QStringList{QStringLiteral("01: 101,102"), QStringLiteral("02: 201,202"),
                                               QStringLiteral("03: ")}));

    // hierarquia left the iterator at the end. Position 1 is the second group, 02, because
    // positions count from zero.
    grupos->setPosicao(1);
    const auto* ciencias = dynamic_cast<const ElementoTabelaComposite*>(grupos->proximo());
    QVERIFY(ciencias);
    QCOMPARE(ciencias->getDescricao(), QStringLiteral("Profissionais das ciências"));
    const auto filhos = ciencias->getSubElementos();
    // The child cursor is expected to still be at the first child, even after hierarquia listed
    // every group.
    QCOMPARE(filhos->proximo()->getDescricao(), QStringLiteral("Engenheiro"));
    QCOMPARE(filhos->proximo()->getDescricao(), QStringLiteral("Médico"));
    QVERIFY(!filhos->temProximo());
}

void TestOcupacaoPrincipal::occupations_of_an_unknown_group_belong_to_no_group()
{
    gravarPadrao();
    RepositorioTabelasArquivo repositorio(pasta());
    const auto grupos = repositorio.recuperarOcupacaoPrincipal();
    // Joining all lines catches 901 under any group, not only under the groups the test knows
    // about.
    QVERIFY(!hierarquia(*grupos).join(u' ').contains(QStringLiteral("901")));
}

void TestOcupacaoPrincipal::each_group_has_one_shared_child_cursor()
{
    gravarPadrao();
    RepositorioTabelasArquivo repositorio(pasta());
    const auto primeira = repositorio.recuperarOcupacaoPrincipal();
    const auto segunda = repositorio.recuperarOcupacaoPrincipal();
    const auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(primeira->proximo());
    QVERIFY(grupo);
    // The same pointer on every call means a group has exactly one child cursor.
    QCOMPARE(grupo->getSubElementos(), grupo->getSubElementos());
    // A second request yields the very same group object, so groups are kept by the repository
    // rather than rebuilt per request.
    QCOMPARE(dynamic_cast<const ElementoTabelaComposite*>(segunda->proximo()), grupo);
}

void TestOcupacaoPrincipal::each_request_starts_the_child_cursors_over()
{
    gravarPadrao();
    RepositorioTabelasArquivo repositorio(pasta());
    // The returned iterator is a temporary that dies at the end of this statement. The test relies
    // on the repository keeping the group alive through the pointer.
    const auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(repositorio.recuperarOcupacaoPrincipal()->proximo());
    QVERIFY(grupo);
    const auto filhos = grupo->getSubElementos();
    QCOMPARE(filhos->proximo()->getCodigo(), QStringLiteral("101"));
    QCOMPARE(filhos->proximo()->getCodigo(), QStringLiteral("102"));
    QVERIFY(!filhos->temProximo());

    // The new request must rewind child cursors handed out earlier, so the exhausted filhos starts
    // again at 101.
    repositorio.recuperarOcupacaoPrincipal();
    QVERIFY(filhos->temProximo());
    QCOMPARE(filhos->proximo()->getCodigo(), QStringLiteral("101"));
}

void TestOcupacaoPrincipal::the_groups_are_built_once()
{
    gravarPadrao();
    RepositorioTabelasArquivo repositorio(pasta());
    repositorio.recuperarOcupacaoPrincipal();
    repositorio.recuperarOcupacaoPrincipal();
    // If each request rebuilt the groups into the same objects, the children would pile up, as in
    // "01: 101,102,101,102". This comparison rules that out.
    QCOMPARE(hierarquia(*repositorio.recuperarOcupacaoPrincipal()),
             (QStringList{QStringLiteral("01: 101,102"), QStringLiteral("02: 201,202"), QStringLiteral("03: ")}));
}

void TestOcupacaoPrincipal::a_damaged_file_is_reported_once_and_the_groups_go_on_data()
{
    // In one row the occupation file is damaged, and the groups are then expected with no
    // children. In the other the group file is damaged, and no groups are expected at all.
    QTest::addColumn<QString>("danificado");
    QTest::addColumn<QStringList>("depois");

    QTest::newRow("the occupation file")
        << "OcupPrincipal2" << QStringList{QStringLiteral("01: "), QStringLiteral("02: "), QStringLiteral("03: ")};
    QTest::newRow("the group file") << "OcupPrincipal1" << QStringList{};
}

void TestOcupacaoPrincipal::a_damaged_file_is_reported_once_and_the_groups_go_on()
{
    QFETCH(QString, danificado);
    QFETCH(QStringList, depois);

    gravarPadrao();
    QFile arquivoDanificado(arquivo(danificado));
    QVERIFY(arquivoDanificado.open(QIODevice::Append));
    // The appended record follows the checksum line, so the file no longer matches its checksum.
    arquivoDanificado.write("sobra\r\n");
    arquivoDanificado.close();

    RepositorioTabelasArquivo repositorio(pasta());
    try {
        // The first request must throw. Returning normally reaches QFAIL.
        repositorio.recuperarOcupacaoPrincipal();
        QFAIL("the damaged file was accepted");
    } catch (const EInOutBasesError& e) {
        // The message names the full path of the damaged file and ends in a full stop.
        QCOMPARE(e.mensagem(), QStringLiteral("Erro de checksum ao ler o arquivo ") + arquivo(danificado) + u'.');
    }
    // Both later requests must return the fallback without throwing again, so the error surfaces
    // exactly once per repository.
    QCOMPARE(hierarquia(*repositorio.recuperarOcupacaoPrincipal()), depois);
    QCOMPARE(hierarquia(*repositorio.recuperarOcupacaoPrincipal()), depois);
}

// Hands a new instance to the runner, which then owns it.
QObject* novoTestOcupacaoPrincipal() { return new TestOcupacaoPrincipal; }

#include "TestOcupacaoPrincipal.moc"
