/*
 * Checks that a declaration exported to JSON and imported back produces the same delivery file,
 * and that the JSON example in the docs folder imports and can be delivered. Each test builds a
 * facade over a fresh temporary data folder, with tables named by the VAXO_DADOS_TESTE environment
 * variable. It works only through that facade and reads the generated files back as raw bytes. The
 * round-trip test deletes the original declaration before importing, so the file generated
 * afterwards can come only from the JSON.
 */
#include "RegistroTestes.h"

#include "services/DeclaracaoCheiaTeste.h"

#include "delivery/GeradorTXT.h"
#include "services/ExportadorDeclaracaoJSON.h"
#include "services/FabricaVAXO.h"
#include "services/ImportadorDeclaracaoJSON.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty array, which the
// callers' isEmpty and size checks turn into failures.
QByteArray lerArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace

// A declaration taken out as JSON and put back writes the same delivery
// file, byte for byte, as before.
class TestDeclaracaoJSONEntrega : public QObject {
    Q_OBJECT

private slots:
    // The simplified model is tried only with an address in Brazil; no row pairs it with an
    // address abroad.
    void the_delivery_file_is_the_same_after_the_json_round_trip_data()
    {
        QTest::addColumn<bool>("completa");
        QTest::addColumn<bool>("exterior");
        QTest::newRow("full model, address in Brazil") << true << false;
        QTest::newRow("full model, address abroad") << true << true;
        QTest::newRow("simplified model, address in Brazil") << false << false;
    }

    void the_delivery_file_is_the_same_after_the_json_round_trip()
    {
        QFETCH(bool, completa);
        QFETCH(bool, exterior);

        QTemporaryDir pasta;
        const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
        const QString antes = pasta.filePath(QStringLiteral("antes"));
        const QString depois = pasta.filePath(QStringLiteral("depois"));
        // Both output folders must exist before generation, so a failure shows here rather than
        // later as an empty file.
        QVERIFY(QDir().mkpath(antes) && QDir().mkpath(depois));
        auto fachada = FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")), tabelas);
        const IdDeclaracao id = DeclaracaoCheiaTeste::criar(*fachada, completa, exterior);
        // The JSON is taken before any delivery file is generated, so it holds the declaration as
        // created. The second test shows that generating marks the stored declaration as
        // generated.
        const QByteArray documento = ExportadorDeclaracaoJSON::exportar(*fachada, id);
        const QByteArray entregaAntes = lerArquivo(GeradorTXT(*fachada).gerarDeclaracao(id, antes));
        QVERIFY(!entregaAntes.isEmpty());

        // Deleting first means the import cannot meet the same declaration already in the store.
        fachada->excluirDeclaracao(id);
        const IdDeclaracaoPtr importado = ImportadorDeclaracaoJSON(*fachada, tabelas).importar(documento, false);
        QVERIFY(importado);
        const QByteArray entregaDepois = lerArquivo(GeradorTXT(*fachada).gerarDeclaracao(*importado, depois));
        // A field lost or altered on the way through JSON shows up as a differing byte in the
        // delivery file.
        QCOMPARE(entregaDepois, entregaAntes);
    }

    void the_documented_example_is_written_for_delivery()
    {
        QTemporaryDir pasta;
        const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
        auto fachada = FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")), tabelas);
        const IdDeclaracaoPtr id = ImportadorDeclaracaoJSON(*fachada, tabelas)
                                       .importar(lerArquivo(QStringLiteral(VAXO_PASTA_DOCS "/exemplos/declaracao-completa.json")), false);
        QVERIFY(id);
        const QString arquivo = GeradorTXT(*fachada).gerarDeclaracao(*id, pasta.path());
        QVERIFY(lerArquivo(arquivo).size() > 0);
        // The identity is read afresh from the facade by CPF. The generated mark must therefore
        // reach the stored declaration, not only the id in hand.
        QVERIFY(fachada->obterIdDeclaracao(id->getCPF())->isGerada());
    }
};

VAXO_REGISTRAR_TESTE(TestDeclaracaoJSONEntrega)

#include "TestDeclaracaoJSONEntrega.moc"
