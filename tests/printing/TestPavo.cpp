/*
 * Tests the printing of the tax payment slip, called Pavo here, against a test return from
 * declaracaoImpressaoTeste. Each test builds a temporary folder with PastaImpressaoTeste and
 * prints to PDF through SaidaPDF or a QPrinter. It then reads the result back with FerramentasPdf
 * as text, page text, rendered images or metadata. QuotasPavo::apurar works out the quota
 * situation, and quotasAImprimir either picks the quotas to print or throws EImpressaoRecusada.
 * Two printers are covered: TfrImpressaoPavoRB prints the plain slip, and ImpressaoPavo prints the
 * bar-code slip, whose code rules CodigoBarrasArrecadacao checks on its own.
 */
#include "RegistroTestes.h"

#include "DeclaracaoImpressaoTeste.h"
#include "FerramentasPdf.h"

#include "core/Formatador.h"
#include "printing/CodigoBarrasArrecadacao.h"
#include "printing/EImpressaoRecusada.h"
#include "printing/ImpressaoPavo.h"
#include "printing/QuotasPavo.h"
#include "printing/SaidaImpressora.h"
#include "printing/SaidaPDF.h"
#include "printing/TfrImpressaoPavoRB.h"

#include <QPrinter>
#include <QTest>

namespace {

// Formatted on the slips as 111.444.777-35, which the page checks search for.
const QString kCPF = QStringLiteral("11144477735");
const QString kNome = QStringLiteral("Maria Aparecida dos Santos");

// The plain slips of the quotas asked, as the print window prints them.
QString imprimirPavos(IFachadaVAXO& fachada, const IdDeclaracao& id, const QString& pdf, const QList<int>& pedidas)
{
    // Passing false asks for the plain-slip situation; the bar-code test shows true always yields
    // one quota.
    const QuotasPavo::Situacao situacao = QuotasPavo::apurar(fachada, id, false);
    // With no quotas asked, every quota of the situation is offered, so quotasAImprimir alone cuts
    // the list to what may be printed or throws.
    const QList<int> quotas = QuotasPavo::quotasAImprimir(situacao, pedidas.isEmpty() ? QuotasPavo::todas(situacao)
                                                                                      : pedidas);
    SaidaPDF saida(pdf);
    TfrImpressaoPavoRB relatorio(fachada, saida);
    for (int q : quotas)
        relatorio.imprimir(q, situacao.quotas == 1, id);
    // The PDF must be written before it is read back as text.
    saida.gravar();
    return FerramentasPdf::texto(pdf);
}

} // namespace

// Registered by VAXO_REGISTRAR_TESTE at the end; each _data slot feeds rows to the slot of the
// same name without the suffix.
class TestPavo : public QObject {
    Q_OBJECT

private slots:
    // In the six-quota row, 1.000,00 split six ways shows 166,66 on every slip.
    void the_plain_slip_prints_each_quota_with_its_due_date_and_value_data()
    {
        QTest::addColumn<double>("impostoRetido");
        QTest::addColumn<int>("quotasEscolhidas");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("linhasQuota");
        QTest::addColumn<QStringList>("vencimentos");
        // Tax 3.173,10 minus the tax withheld is the balance.
        QTest::newRow("99,99: a single quota") << 3073.11 << 3 << QStringLiteral("99,99")
                                                << QStringList{QStringLiteral("Quota única do VAXO2003")}
                                                << QStringList{QStringLiteral("30/04/2003")};
        QTest::newRow("1.000,00 in six quotas")
            << 2173.10 << 6 << QStringLiteral("166,66")
            << QStringList{QStringLiteral("1ª quota do VAXO2003"), QStringLiteral("2ª quota do VAXO2003"),
                   QStringLiteral("3ª quota do VAXO2003"), QStringLiteral("4ª quota do VAXO2003"),
                   QStringLiteral("5ª quota do VAXO2003"), QStringLiteral("6ª quota do VAXO2003")}
            << QStringList{QStringLiteral("30/04/2003"), QStringLiteral("30/05/2003"), QStringLiteral("30/06/2003"),
                   QStringLiteral("31/07/2003"), QStringLiteral("29/08/2003"), QStringLiteral("30/09/2003")};
        // Six chosen, but 150,00 allows three quotas of 50,00: three slips
        // that together pay the balance.
        QTest::newRow("six chosen, three allowed")
            << 3023.10 << 6 << QStringLiteral("50,00")
            << QStringList{QStringLiteral("1ª quota do VAXO2003"), QStringLiteral("2ª quota do VAXO2003"),
                   QStringLiteral("3ª quota do VAXO2003")}
            << QStringList{QStringLiteral("30/04/2003"), QStringLiteral("30/05/2003"), QStringLiteral("30/06/2003")};
    }

    // Expects one page per quota, with each field appearing twice because a page holds two copies.
    void the_plain_slip_prints_each_quota_with_its_due_date_and_value()
    {
        QFETCH(double, impostoRetido);
        QFETCH(int, quotasEscolhidas);
        QFETCH(QString, valor);
        QFETCH(QStringList, linhasQuota);
        QFETCH(QStringList, vencimentos);
        PastaImpressaoTeste t;
        const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, kNome, impostoRetido, quotasEscolhidas);
        const QString pdf = t.caminho(QStringLiteral("pavo.pdf"));
        // An empty request prints every quota the situation allows, so the third row yields only
        // three pages.
        imprimirPavos(*t.fachada, *id, pdf, {});

        const QStringList paginas = FerramentasPdf::paginas(pdf);
        QCOMPARE(paginas.size(), linhasQuota.size());
        for (qsizetype i = 0; i < paginas.size(); ++i) {
            const QString& p = paginas[i];
            // Two identical copies on each page.
            QCOMPARE(p.count(linhasQuota[i]), 2);
            QCOMPARE(p.count(vencimentos[i]), 2);
            // The value appears as principal and as total on each copy, so two copies give four.
            QCOMPARE(p.count(valor), 4); // principal and total, twice
            QCOMPARE(p.count(QStringLiteral("111.444.777-35")), 2);
            QCOMPARE(p.count(QStringLiteral("0211")), 2);
            QCOMPARE(p.count(QStringLiteral("31/12/2002")), 2);
            QCOMPARE(p.count(kNome), 2);
            // simplified() folds the run of blanks between area code and number into one space.
            QCOMPARE(p.simplified().count(QStringLiteral("11 32165498")), 2); // area code, two blanks, number
            // The numbered boxes print as "01 " up to "11 ", zero-padded to two digits and
            // followed by a space.
            for (int caixa = 1; caixa <= 11; ++caixa)
                QVERIFY2(p.contains(QStringLiteral("%1 ").arg(caixa, 2, 10, QChar(u'0'))), qPrintable(p));
            QVERIFY(p.contains(QStringLiteral("VALOR DA MULTA")));
            QVERIFY(p.contains(QStringLiteral("AUTENTICAÇÃO BANCÁRIA (Somente nas 1ª e 2ª vias)")));
            QCOMPARE(p.count(QStringLiteral("ATENÇÃO")), 2);
            QVERIFY(p.contains(QStringLiteral("que o total seja igual ou superior a R$10,00.")));
            // The plain slip leaves fine and interest empty.
            QVERIFY(!p.contains(QStringLiteral("\n0,00\n")));
        }
        // Only the six-quota row is kept for visual inspection.
        if (linhasQuota.size() == 6)
            FerramentasPdf::guardarParaVer(pdf, QStringLiteral("pavo-simples"));
    }

    void a_long_name_is_split_at_the_fortieth_character()
    {
        PastaImpressaoTeste t;
        // The 47-character name is cut to 45, so the split leaves 40 characters on the first line
        // and 5 on the second.
        const QString nome = QStringLiteral("Joaquim Bartolomeu Fagundes de Albuquerque Neto").left(45);
        QCOMPARE(nome.size(), 45);
        const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, nome, 3073.11);
        const QString texto = imprimirPavos(*t.fachada, *id, t.caminho(QStringLiteral("pavo.pdf")), {1});
        // Each copy carries the first 40 characters ending a line, and the slip has two copies.
        QCOMPARE(texto.count(nome.left(40) + u'\n'), 2);
        QCOMPARE(texto.count(u'\n' + nome.mid(40) + u'\n'), 2);
        // The name must never appear unbroken.
        QVERIFY(!texto.contains(nome));
    }

    // The tax is 3.173,10 in every row. Withholding 4.000,00 is a refund and 3.173,10 leaves zero,
    // so neither has a slip. 3.163,11 leaves 9,99, which is below the 10,00 minimum.
    void a_slip_that_cannot_be_printed_is_refused_data()
    {
        QTest::addColumn<double>("impostoRetido");
        QTest::addColumn<QList<int>>("pedidas");
        QTest::addColumn<int>("motivo");
        QTest::newRow("refund") << 4000.0 << QList<int>{1} << int(EImpressaoRecusada::kSemPavo);
        QTest::newRow("balance zero") << 3173.10 << QList<int>{1} << int(EImpressaoRecusada::kSemPavo);
        QTest::newRow("9,99") << 3163.11 << QList<int>{1} << int(EImpressaoRecusada::kValorMinimo);
        // A balance that allows quotas still fails when the request list is empty.
        QTest::newRow("no quota chosen") << 2173.10 << QList<int>{} << int(EImpressaoRecusada::kNadaSelecionado);
        // 150,00 allows three quotas: the fourth to sixth cannot be chosen.
        QTest::newRow("only quotas above n") << 3023.10 << QList<int>{4, 5, 6} << int(EImpressaoRecusada::kNadaSelecionado);
    }

    void a_slip_that_cannot_be_printed_is_refused()
    {
        QFETCH(double, impostoRetido);
        QFETCH(QList<int>, pedidas);
        QFETCH(int, motivo);
        PastaImpressaoTeste t;
        // All rows choose six quotas, so any refusal comes from the balance or the request and not
        // from the choice.
        const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, kNome, impostoRetido, 6);
        const QuotasPavo::Situacao situacao = QuotasPavo::apurar(*t.fachada, *id, false);
        try {
            QuotasPavo::quotasAImprimir(situacao, pedidas);
            // Reached only if quotasAImprimir returns instead of throwing.
            QFAIL("printed");
        } catch (const EImpressaoRecusada& e) {
            QCOMPARE(int(e.motivo()), motivo);
            // The exception's message must match the shared table for its reason.
            QCOMPARE(e.mensagem(), EImpressaoRecusada::mensagemDe(e.motivo()));
        }
    }

    void the_refusals_read_as_the_user_is_told()
    {
        QCOMPARE(EImpressaoRecusada(EImpressaoRecusada::kSemPavo).mensagem(), QStringLiteral("Não existe Pavo a ser impresso"));
        QCOMPARE(EImpressaoRecusada(EImpressaoRecusada::kValorMinimo).mensagem(),
            QStringLiteral("É vedado o recolhimento de tributos e contribuições administrados pela Secretaria da "
                           "Okavo cujo valor total seja inferior a R$10,00."));
        QCOMPARE(EImpressaoRecusada(EImpressaoRecusada::kNadaSelecionado).mensagem(),
            QStringLiteral("Selecione o que deseja imprimir"));
    }

    // Six quotas exist for the plain slip, but the bar-code situation holds only the first, so
    // asking for quota 2 fails.
    void the_bar_code_slip_serves_the_first_quota_only()
    {
        PastaImpressaoTeste t;
        const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, kNome, 2173.10, 6);
        QCOMPARE(QuotasPavo::apurar(*t.fachada, *id, true).quotas, 1);
        QCOMPARE(QuotasPavo::apurar(*t.fachada, *id, false).quotas, 6);
        SaidaPDF saida(t.caminho(QStringLiteral("x.pdf")));
        ImpressaoPavo pavo(*t.fachada, saida);
        QVERIFY(!pavo.imprimir(2, *id));
        // A refused print must not leave an empty document in the output.
        QCOMPARE(saida.quantidadeDocumentos(), 0);
    }

    // 1.000,00 withheld leaves the whole 2.173,10 as one quota.
    void the_bar_code_scans_and_agrees_with_the_slip_data()
    {
        QTest::addColumn<double>("impostoRetido");
        QTest::addColumn<int>("quotas");
        QTest::addColumn<QString>("valor");
        QTest::newRow("single quota of 99,99") << 3073.11 << 1 << QStringLiteral("99,99");
        QTest::newRow("first of six of 166,66") << 2173.10 << 6 << QStringLiteral("166,66");
        QTest::newRow("single quota of 2.173,10") << 1000.0 << 1 << QStringLiteral("2.173,10");
    }

    void the_bar_code_scans_and_agrees_with_the_slip()
    {
        QFETCH(double, impostoRetido);
        QFETCH(int, quotas);
        QFETCH(QString, valor);
        PastaImpressaoTeste t;
        const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, kNome, impostoRetido, quotas);
        const QString pdf = t.caminho(QStringLiteral("pavo-barras.pdf"));
        {
            SaidaPDF saida(pdf);
            ImpressaoPavo pavo(*t.fachada, saida);
            QVERIFY(pavo.imprimir(1, *id));
            QVERIFY(saida.gravar());
        }
        const QString texto = FerramentasPdf::texto(pdf);
        // Principal and total on each of the two copies.
        QCOMPARE(texto.count(valor), 4);
        QCOMPARE(texto.count(QStringLiteral("\n0,00\n")), 4); // fine and interest, twice
        QCOMPARE(texto.count(QStringLiteral("30/04/2003")), 2);
        QCOMPARE(texto.count(QStringLiteral("Quota 1 do VAXO2003")), 2);

        // Renders at 300 dpi; the slip must fit one page.
        const QStringList imagens = FerramentasPdf::png(pdf, t.caminho(QStringLiteral("barras")), 300);
        QCOMPARE(imagens.size(), 1);
        const QStringList lidos = FerramentasPdf::codigosBarras(imagens.first());
        // One per copy; a reader may report two equal codes once.
        QVERIFY(!lidos.isEmpty() && lidos.size() <= 2);
        for (const QString& lido : lidos) {
            // The reader prefixes each result with the symbology label, which is five characters
            // long.
            QVERIFY2(lido.startsWith(QStringLiteral("I2/5:")), qPrintable(lido));
            const QString codigo = lido.mid(5);
            QCOMPARE(codigo.size(), 44);
            QCOMPARE(codigo.left(3), QStringLiteral("856"));
            QVERIFY(CodigoBarrasArrecadacao::digitoGeralConfere(codigo));
            // The value field must equal the slip's value in cents, so 166,66 must read 16666.
            QCOMPARE(CodigoBarrasArrecadacao::centavos(codigo), Formatador::limpaValor(valor).remove(u',').toLongLong());
            QCOMPARE(codigo.mid(15, 4), CodigoBarrasArrecadacao::kIdentificacaoOrgao);
            QCOMPARE(codigo.mid(19, 11), kCPF);
            QCOMPARE(codigo.mid(30, 4), QStringLiteral("0211"));
            // The due date is written as year, month and day, so 30/04/2003 becomes 20030430.
            QCOMPARE(codigo.mid(34, 8), QStringLiteral("20030430"));
            // The typed line above the bars is the same code.
            QVERIFY(texto.contains(CodigoBarrasArrecadacao::linhaDigitavel(codigo)));
        }
        if (quotas == 6)
            FerramentasPdf::guardarParaVer(pdf, QStringLiteral("pavo-codigo-barras"));
    }

    // Expected digits are 10 minus the sum modulo 10, and a sum ending in 0 gives 0. For
    // 01230067896 the products from the right sum to 37, so the digit is 3.
    void the_collection_check_digits_follow_the_banks_rule_data()
    {
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<int>("dv");
        // Weights 2, 1, 2, 1 from the right, the digits of each product added.
        QTest::newRow("01230067896") << QStringLiteral("01230067896") << 3;
        QTest::newRow("all zeros") << QStringLiteral("00000000000") << 0;
        // 5 x 2 = 10 counts as 1 + 0; with 5 x 1 the sum is 6.
        QTest::newRow("a product of two digits") << QStringLiteral("55") << 4;
    }

    void the_collection_check_digits_follow_the_banks_rule()
    {
        QFETCH(QString, digitos);
        QFETCH(int, dv);
        QCOMPARE(CodigoBarrasArrecadacao::modulo10(digitos), dv);
    }

    // Value 16666 cents fills positions 4 to 14 zero-padded. The organ id, CPF, "0211", the date
    // and "10" for these inputs follow from position 15.
    void the_bar_code_lays_out_its_fields()
    {
        const QString codigo = CodigoBarrasArrecadacao::montar(16666, kCPF, QStringLiteral("0211"), QDate(2003, 4, 30), 1);
        QCOMPARE(codigo.size(), 44);
        QCOMPARE(codigo.left(3), QStringLiteral("856"));
        QCOMPARE(codigo.mid(4, 11), QStringLiteral("00000016666"));
        QCOMPARE(codigo.mid(19), kCPF + QStringLiteral("0211") + QStringLiteral("20030430") + QStringLiteral("10"));
        QVERIFY(CodigoBarrasArrecadacao::digitoGeralConfere(codigo));
        QString alterado = codigo;
        // Moves one digit of the value field to another digit, wrapping 9 to 0, so the general
        // check must fail.
        alterado[10] = alterado[10] == u'9' ? u'0' : QChar(alterado[10].unicode() + 1);
        QVERIFY(!CodigoBarrasArrecadacao::digitoGeralConfere(alterado));
        // The typed line is four blocks separated by spaces.
        const QStringList blocos = CodigoBarrasArrecadacao::linhaDigitavel(codigo).split(u' ');
        QCOMPARE(blocos.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(blocos[i].left(11), codigo.mid(i * 11, 11));
            // Each block is 11 code digits, one separator and then that block's modulo-10 digit.
            QCOMPARE(blocos[i].mid(12).toInt(), CodigoBarrasArrecadacao::modulo10(codigo.mid(i * 11, 11)));
        }
    }

    void the_slips_carry_their_document_names()
    {
        PastaImpressaoTeste t;
        const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, kNome, 2173.10, 6);
        // The name joins the formatted CPF, the slip kind, the quota ordinal and the return's
        // label.
        QCOMPARE(TfrImpressaoPavoRB::nomeDocumento(*id, 2), QStringLiteral("111.444.777-35-Pavo-2ª quota-VAXO2003"));
        // A print job carries the name to the queue; a printer writing PDF
        // shows it as the title.
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = t.caminho(QStringLiteral("impressora.pdf"));
        impressora.setOutputFileName(pdf);
        {
            // The scope ends the printer output so the PDF is complete before its title is read.
            SaidaImpressora saida(impressora);
            TfrImpressaoPavoRB(*t.fachada, saida).imprimir(2, false, *id);
        }
        QCOMPARE(FerramentasPdf::info(pdf, QStringLiteral("Title")), QStringLiteral("111.444.777-35-Pavo-2ª quota-VAXO2003"));
    }
};

VAXO_REGISTRAR_TESTE(TestPavo)
#include "TestPavo.moc"
