/*
 * Tests CasoImprimirPavo on two paths. For one declaration, situacao tells the print window how
 * many quotas and due dates to show, which warnings to display and whether to refuse, and imprimir
 * then refuses with the same notice. For several, imprimirVarias prints them all into one
 * DestinoImpressao, skipping those without a slip. Each test builds three declarations: six quotas
 * to pay, a refund, and a balance of 9,99.
 */
#include "ContextoCasos.h"
#include "RegistroTestes.h"

#include "services/casos/CasoImprimirPavo.h"
#include "services/casos/DestinoImpressao.h"
#include "services/casos/ExcecoesCasos.h"

#include <QTest>

namespace {

// The table's tax on 30.000,00 in the full model is 3.173,10: with 1.000,00
// withheld, 2.173,10 to pay in up to six quotas; with 3.163,11, 9,99.
const QString kSeisQuotas = QStringLiteral("11144477735");
const QString kRestituir = QStringLiteral("52998224725");
const QString kAbaixoDoMinimo = QStringLiteral("12345678909");

// Holds the context and the three ids in a fixed order, which the data rows index by number.
struct Declaracoes {
    ContextoCasos c;
    QList<IdDeclaracaoPtr> ids;

    Declaracoes()
    {
        // The last argument 6 asks for six quotas on the first declaration.
        ids << std::make_shared<IdDeclaracao>(declaracaoProntaTeste(*c.fachada, kSeisQuotas, true, 30000, 1000, 6))
            << std::make_shared<IdDeclaracao>(declaracaoProntaTeste(*c.fachada, kRestituir, false, 20000, 1000))
            << std::make_shared<IdDeclaracao>(declaracaoProntaTeste(*c.fachada, kAbaixoDoMinimo, true, 30000, 3163.11));
    }
};

} // namespace

// What the slip's print window is told before it prints, and the print of
// several declarations chosen in the list.
class TestCasoImprimirPavo : public QObject {
    Q_OBJECT

private slots:
    void the_quota_page_is_told_its_quotas_warnings_and_refusal_data()
    {
        QTest::addColumn<int>("declaracao");
        QTest::addColumn<bool>("codigoBarras");
        QTest::addColumn<int>("quotas");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("six quotas, plain") << 0 << false << 6 << "juros SELIC" << "";
        // With a bar code only one quota is shown, and a bar-code warning takes the place of the
        // SELIC note.
        QTest::newRow("six quotas, bar code") << 0 << true << 1 << "código de barras somente" << "";
        QTest::newRow("a refund") << 1 << false << 0 << "" << "Não existe Pavo a ser impresso";
        QTest::newRow("a refund, bar code") << 1 << true << 0 << "código de barras somente"
                                            << "Não existe Pavo a ser impresso";
        // 9,99 is below the R$10,00 minimum, so one quota is counted yet printing is refused.
        QTest::newRow("9,99 to pay") << 2 << false << 1 << "" << "inferior a R$10,00";
    }

    void the_quota_page_is_told_its_quotas_warnings_and_refusal()
    {
        QFETCH(int, declaracao);
        QFETCH(bool, codigoBarras);
        QFETCH(int, quotas);
        QFETCH(QString, aviso);
        QFETCH(QString, recusa);
        Declaracoes d;
        const CasoImprimirPavo::Situacao s =
            CasoImprimirPavo(*d.c.fachada).situacao(*d.ids[declaracao], codigoBarras);
        QCOMPARE(s.quotas, quotas);
        QCOMPARE(s.vencimentos.size(), quotas);
        if (quotas == 6)
            QCOMPARE(s.vencimentos.last(), QStringLiteral("30/09/2003"));
        QCOMPARE(s.avisos.size(), aviso.isEmpty() ? 0 : 1);
        if (!aviso.isEmpty())
            QVERIFY(s.avisos.first().mensagem.contains(aviso));
        QCOMPARE(s.recusa.has_value(), !recusa.isEmpty());
        if (s.recusa)
            QVERIFY(s.recusa->mensagem.contains(recusa));

        // The print refuses with the same notice, drawing nothing.
        if (s.recusa) {
            DestinoImpressao destino(d.c.dir.filePath(QStringLiteral("pavo.pdf")));
            try {
                // {1} is the list of quotas to print.
                CasoImprimirPavo(*d.c.fachada).imprimir(*d.ids[declaracao], {1}, codigoBarras, destino);
                QFAIL("printed");
            } catch (const ERecusaImpressao& e) {
                QCOMPARE(e.notificacao().mensagem, s.recusa->mensagem);
            }
            // A document count of zero confirms the refused print drew nothing.
            QCOMPARE(destino.documentos(), 0);
        }
    }

    void several_declarations_print_whole_skipping_those_without_a_slip_data()
    {
        QTest::addColumn<bool>("codigoBarras");
        QTest::addColumn<int>("documentos");
        QTest::addColumn<bool>("selic");
        // The quota of 9,99 prints on this path: it has no R$ 10,00 check.
        QTest::newRow("plain") << false << 7 << true;
        QTest::newRow("bar code") << true << 2 << false;
    }

    void several_declarations_print_whole_skipping_those_without_a_slip()
    {
        QFETCH(bool, codigoBarras);
        QFETCH(int, documentos);
        QFETCH(bool, selic);
        Declaracoes d;
        CasoImprimirPavo caso(*d.c.fachada);
        const std::optional<Notificacao> aviso = caso.avisoVarias(d.ids, codigoBarras);
        QCOMPARE(aviso.has_value(), selic);
        DestinoImpressao destino(d.c.dir.filePath(QStringLiteral("varios.pdf")));
        const CasoImprimirPavo::Resultado r = caso.imprimirVarias(d.ids, codigoBarras, destino);
        QVERIFY(r.falhas.isEmpty());
        QCOMPARE(r.documentos.size(), documentos);
        // Document names combine the formatted CPF, the quota and the year, and follow the order
        // of the ids.
        QCOMPARE(r.documentos.first(), QStringLiteral("111.444.777-35-Pavo-1ª quota-VAXO2003"));
        QCOMPARE(r.documentos.last(), QStringLiteral("123.456.789-09-Pavo-1ª quota-VAXO2003"));
        QCOMPARE(destino.documentos(), documentos);
        // concluir must succeed once all documents are drawn.
        QVERIFY(destino.concluir());
    }
};

VAXO_REGISTRAR_TESTE(TestCasoImprimirPavo)

#include "TestCasoImprimirPavo.moc"
