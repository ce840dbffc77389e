/*
 * Checks the command line's PDF output end to end: the declaration print, the payment slips, the
 * bar code slip, the receipt, the list of declarations and the pending items, and also the
 * refusals that must leave no file behind. initTestCase builds one shared data folder with four
 * declarations. Every case then runs the program through executar, which puts the same --dados and
 * --tabelas arguments first. Each PDF is written into the temporary folder under a name from pdf()
 * and read back through FerramentasPdf as page texts, layout text, images or scanned codes.
 * Printed values are compared with what `resumo` reports, in text and in JSON, so the print and
 * the summary command must agree.
 */
#include "../printing/FerramentasPdf.h"
#include "DeclaracaoProntaTeste.h"
#include "ExecucaoCli.h"

#include "core/Formatador.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One data folder for every case: a full declaration with 2.173,10 to pay in
// six quotas, a simplified one with tax to refund, and two full ones whose
// balances are 9,99 and 10,00.
const QString kPagar = QStringLiteral("11144477735");
const QString kRestituir = QStringLiteral("52998224725");
const QString kNoveNoventaNove = QStringLiteral("12345678909");
const QString kDez = QStringLiteral("98765432100");
const QString kNome = QStringLiteral("Ana Conceição Souza");

// Puts the CPF mask on an 11-digit string, so "11144477735" becomes "111.444.777-35", the form the
// printed pages show.
QString formatado(const QString& cpf)
{
    return cpf.left(3) + u'.' + cpf.mid(3, 3) + u'.' + cpf.mid(6, 3) + u'-' + cpf.mid(9);
}

} // namespace

// The reports and slips printed to PDF by the command line, read back with
// pdftotext and zbarimg.
class TestCliImpressao : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void the_declaration_prints_with_every_summary_value_of_resumo_data();
    void the_declaration_prints_with_every_summary_value_of_resumo();
    void the_slips_print_one_page_per_quota_with_its_due_date_and_value_data();
    void the_slips_print_one_page_per_quota_with_its_due_date_and_value();
    void the_bar_code_slip_scans_with_the_quota_value();
    void a_refused_print_writes_no_file_data();
    void a_refused_print_writes_no_file();
    void the_receipt_the_list_and_the_pending_items_print();

private:
    ResultadoCli executar(const QStringList& argumentos) const;
    // Every PDF of a case lands in the temporary folder as "<nome>.pdf", so all rows and cases
    // share one place and distinct names keep them apart.
    QString pdf(const QString& nome) const { return dir_.filePath(nome + QStringLiteral(".pdf")); }
    QJsonObject resumoJson(const QString& cpf) const;

    QTemporaryDir dir_;
    // Filled once by initTestCase and put in front of every command, so all cases read the same
    // four declarations.
    QStringList pastas_;
};

void TestCliImpressao::initTestCase()
{
    QVERIFY(dir_.isValid());
    const QString dados = dir_.filePath(QStringLiteral("Dados"));
    const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    {
        // The facade lives only inside this block, so it is released before any command opens the
        // same data folder.
        const auto fachada = FabricaVAXO::criarFachada(dados + u'/', tabelas + u'/');
        // The table's tax on 30.000,00 is 3.173,10 in the full model.
        declaracaoProntaTeste(*fachada, kPagar, true, 30000, 1000, 6);
        // With 3.173,10 of tax on 30.000,00, the balances match the fifth argument taken off it:
        // 3.173,10 − 1.000 = 2.173,10 for kPagar, − 3.163,11 = 9,99 and − 3.163,10 = 10,00.
        declaracaoProntaTeste(*fachada, kRestituir, false, 20000, 1000);
        declaracaoProntaTeste(*fachada, kNoveNoventaNove, true, 30000, 3163.11);
        declaracaoProntaTeste(*fachada, kDez, true, 30000, 3163.10);
    }
    pastas_ = QStringList{QStringLiteral("--dados"), dados, QStringLiteral("--tabelas"), tabelas};
}

ResultadoCli TestCliImpressao::executar(const QStringList& argumentos) const
{
    return executarCli(pastas_ + argumentos, dir_.path());
}

QJsonObject TestCliImpressao::resumoJson(const QString& cpf) const
{
    const ResultadoCli r = executar({QStringLiteral("--json"), QStringLiteral("resumo"), QStringLiteral("--cpf"), cpf});
    // If the command fails or prints no JSON, fromJson gives a null document and this returns an
    // empty object; callers guard against that.
    return QJsonDocument::fromJson(r.saida).object();
}

void TestCliImpressao::the_declaration_prints_with_every_summary_value_of_resumo_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QStringList>("partes");
    QTest::addColumn<QStringList>("presentes");
    QTest::addColumn<QStringList>("ausentes");
    QTest::newRow("full, whole") << kPagar << QStringList{}
                                 << QStringList{"IDENTIFICAÇÃO DO CONTRIBUINTE", "DEPENDENTES", "Sem informações",
                                                "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR",
                                                "Padaria São João Ltda", "RESUMO"}
                                 << QStringList{"TRANSPORTES", "ATIVIDADE RURAL"};
    QTest::newRow("simplified, summary only") << kRestituir << QStringList{"--partes", "resumo"}
                                              << QStringList{"RESUMO"}
                                              << QStringList{"IDENTIFICAÇÃO DO CONTRIBUINTE", "TRANSPORTES"};
    QTest::newRow("full, two sections") << kPagar << QStringList{"--partes", "dependentes,resumo"}
                                        << QStringList{"DEPENDENTES", "Sem informações", "RESUMO"}
                                        << QStringList{"IDENTIFICAÇÃO DO CONTRIBUINTE", "DECLARAÇÃO DE BENS E DIREITOS"};
}

void TestCliImpressao::the_declaration_prints_with_every_summary_value_of_resumo()
{
    QFETCH(QString, cpf);
    QFETCH(QStringList, partes);
    QFETCH(QStringList, presentes);
    QFETCH(QStringList, ausentes);
    // The data tag makes the file name unique per row, so one row's PDF never hides another's.
    const QString arquivo = pdf(QStringLiteral("declaracao-") + QTest::currentDataTag());
    const ResultadoCli r = executar(QStringList{"imprimir", "--cpf", cpf, "--pdf", arquivo} + partes);
    QVERIFY2(r.status == 0, r.erro.constData());
    // On success the command prints only the path of the PDF it wrote.
    QCOMPARE(r.saida.trimmed(), arquivo.toUtf8());

    const QStringList paginas = FerramentasPdf::paginas(arquivo);
    QVERIFY(!paginas.isEmpty());
    for (const QString& pagina : paginas) {
        QVERIFY(pagina.startsWith(QStringLiteral("IMPOSTO DE RENDA - PESSOA FÍSICA")));
        QVERIFY(pagina.contains(kNome));
        QVERIFY(pagina.contains(formatado(cpf)));
    }
    // The pages are joined with form feeds so the section titles are searched across the whole
    // document at once.
    const QString texto = paginas.join(u'\f');
    for (const QString& titulo : presentes)
        QVERIFY2(texto.contains(titulo), qPrintable(titulo));
    for (const QString& titulo : ausentes)
        QVERIFY2(!texto.contains(titulo), qPrintable(titulo));

    // Every caption and value `resumo` shows is a row of the printed summary,
    // and those values are the ones of its JSON.
    const ResultadoCli resumo = executar({"resumo", "--cpf", cpf});
    QCOMPARE(resumo.status, 0);
    // Takes a summary row such as "  Total ...... 2.173,10": group 1 is the caption up to its last
    // non-space character, group 2 the value, which may be negative.
    const QRegularExpression linhaResumo(QStringLiteral("^  (.*?\\S) \\.*\\s+(-?[0-9.,]+)$"));
    const QString layout = FerramentasPdf::textoLayout(arquivo);
    QStringList valores;
    for (const QString& linha : QString::fromUtf8(resumo.saida).split(u'\n')) {
        const QRegularExpressionMatch m = linhaResumo.match(linha);
        if (!m.hasMatch())
            continue;
        valores << m.captured(2);
        // The same caption and value must share one line of the layout text, separated by at least
        // two spaces; escaping keeps dots and commas literal.
        const QRegularExpression impressa(QStringLiteral("^\\s*") + QRegularExpression::escape(m.captured(1))
                                              + QStringLiteral("\\s{2,}") + QRegularExpression::escape(m.captured(2))
                                              + QStringLiteral("\\s*$"),
                                          QRegularExpression::MultilineOption);
        QVERIFY2(impressa.match(layout).hasMatch(), qPrintable(linha));
    }
    const QJsonObject json = resumoJson(cpf);
    // More than 20 keys also rules out an empty object, which would make the loop below pass
    // without checking anything.
    QVERIFY(json.size() > 20);
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() == u"modelo")
            continue;
        // The two quota counts are printed as plain integers; every other key is a money value,
        // formatted the way the print shows it.
        const QString valor = it.key() == u"NR_QUOTAS" || it.key() == u"QT_MAX_QUOTAS"
            ? QString::number(it.value().toInt())
            : Formatador::formataValor(it.value().toDouble());
        QVERIFY2(valores.contains(valor), qPrintable(it.key() + u' ' + valor));
    }
}

void TestCliImpressao::the_slips_print_one_page_per_quota_with_its_due_date_and_value_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QStringList>("quotas");
    QTest::addColumn<QList<int>>("impressas");
    QTest::newRow("every quota by default") << kPagar << QStringList{} << QList<int>{1, 2, 3, 4, 5, 6};
    // Asking for quotas 5, 2 and 5 prints pages for 2 and then 5: the pages come out sorted and
    // without repeats.
    QTest::newRow("quotas asked, in order, once") << kPagar << QStringList{"--quota", "5", "--quota", "2", "--quota", "5"}
                                                  << QList<int>{2, 5};
    // A balance of exactly 10,00 gives one quota, so the single-quota caption is used.
    QTest::newRow("a single quota of 10,00") << kDez << QStringList{} << QList<int>{1};
}

void TestCliImpressao::the_slips_print_one_page_per_quota_with_its_due_date_and_value()
{
    QFETCH(QString, cpf);
    QFETCH(QStringList, quotas);
    QFETCH(QList<int>, impressas);
    // Indexed by quota − 1: quota 1 falls due on 30/04/2003 and quota 6 on 30/09/2003.
    static const QStringList vencimentos = {"30/04/2003", "30/05/2003", "30/06/2003",
                                            "31/07/2003", "29/08/2003", "30/09/2003"};
    const QJsonObject resumo = resumoJson(cpf);
    // Read from `resumo`, so the test follows the program's own quota count and value instead of
    // fixed ones.
    const int n = resumo.value("NR_QUOTAS").toInt();
    const QString valor = Formatador::formataValor(resumo.value("VR_QUOTA").toDouble());

    const QString arquivo = pdf(QStringLiteral("pavo-") + QTest::currentDataTag());
    const ResultadoCli r = executar(QStringList{"pavo", "--cpf", cpf, "--pdf", arquivo} + quotas);
    QVERIFY2(r.status == 0, r.erro.constData());
    // More than one quota: the SELIC notice is told.
    QCOMPARE(r.erro.contains("juros SELIC"), n > 1);
    const QStringList paginas = FerramentasPdf::paginas(arquivo);
    QCOMPARE(paginas.size(), impressas.size());
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        const int quota = impressas[i];
        const QString linhaQuota =
            n == 1 ? QStringLiteral("Quota única do VAXO2003") : QStringLiteral("%1ª quota do VAXO2003").arg(quota);
        // The quota caption and its due date are each expected exactly twice per page, so a page
        // printed with a third copy or only one fails.
        QCOMPARE(paginas[i].count(linhaQuota), 2);
        QCOMPARE(paginas[i].count(vencimentos[quota - 1]), 2);
        // At least four because the value may appear more than once beside each caption.
        QVERIFY(paginas[i].count(valor) >= 4);
        QVERIFY(paginas[i].contains(formatado(cpf)));
        QVERIFY(paginas[i].contains(kNome));
    }
    // 2.173,10 split into six quotas is 362,1833…, printed as 362,18.
    if (cpf == kPagar)
        QCOMPARE(valor, QStringLiteral("362,18"));
}

void TestCliImpressao::the_bar_code_slip_scans_with_the_quota_value()
{
    const QString arquivo = pdf(QStringLiteral("pavo-codigo-barras"));
    const ResultadoCli r = executar({"pavo", "--cpf", kPagar, "--pdf", arquivo, "--codigo-barras"});
    QVERIFY2(r.status == 0, r.erro.constData());
    QVERIFY(r.erro.contains("somente poderá ser impresso para pagamento da primeira quota"));
    QCOMPARE(FerramentasPdf::paginas(arquivo).size(), 1);

    // One page at 300 dpi gives one image, sharp enough for the scanner to read the interleaved 2
    // of 5 code.
    const QStringList imagens = FerramentasPdf::png(arquivo, dir_.filePath(QStringLiteral("barras")), 300);
    QCOMPARE(imagens.size(), 1);
    const QStringList lidos = FerramentasPdf::codigosBarras(imagens.first());
    // One per copy; a reader may report two equal codes once.
    QVERIFY(!lidos.isEmpty() && lidos.size() <= 2);
    QVERIFY2(lidos.first().startsWith(QStringLiteral("I2/5:")), qPrintable(lidos.first()));
    QCOMPARE(lidos.last(), lidos.first());
    const QString codigo = lidos.first().mid(5);
    QCOMPARE(codigo.size(), 44);
    QVERIFY(codigo.startsWith(QStringLiteral("856")));
    const qint64 centavos = qRound64(resumoJson(kPagar).value("VR_QUOTA").toDouble() * 100);
    // Digits 5 to 15 hold the value in cents as a number, so 362,18 gives 36218 whatever zeros pad
    // the field.
    QCOMPARE(codigo.mid(4, 11).toLongLong(), centavos);
    // The CPF in the free field, and the first block of the typed line.
    QCOMPARE(codigo.mid(19, 11), kPagar);
    // The typed line prints the first 11 digits of the code followed by a hyphen.
    QVERIFY(FerramentasPdf::texto(arquivo).contains(codigo.left(11) + u'-'));
}

void TestCliImpressao::a_refused_print_writes_no_file_data()
{
    QTest::addColumn<QStringList>("comando");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("mensagem");
    // When true, a file with known contents already sits at the target path and must survive the
    // refusal byte for byte.
    QTest::addColumn<bool>("anterior");
    QTest::newRow("no balance to pay") << QStringList{"pavo", "--cpf", kRestituir} << 1
                                       << "Não existe Pavo a ser impresso" << false;
    QTest::newRow("a quota below 10,00") << QStringList{"pavo", "--cpf", kNoveNoventaNove} << 1
                                         << "inferior a R$10,00" << true;
    QTest::newRow("a quota above the number") << QStringList{"pavo", "--cpf", kPagar, "--quota", "7"} << 1
                                              << "A quota 7 não pode ser impressa" << false;
    QTest::newRow("bar code of the second quota")
        << QStringList{"pavo", "--cpf", kPagar, "--quota", "2", "--codigo-barras"} << 1
        << "somente poderá ser impresso para pagamento da primeira quota" << false;
    // Argument errors such as a non-numeric quota or an unknown part exit with 2; refusals about
    // the declaration itself exit with 1.
    QTest::newRow("a quota that is no number") << QStringList{"pavo", "--cpf", kPagar, "--quota", "dois"} << 2
                                               << "--quota" << false;
    QTest::newRow("an unknown part") << QStringList{"imprimir", "--cpf", kPagar, "--partes", "resumo,bensx"} << 2
                                     << "bensx" << true;
    QTest::newRow("a part of the other model") << QStringList{"imprimir", "--cpf", kPagar, "--partes", "transportes"}
                                               << 2 << "transportes" << false;
    QTest::newRow("parts with nothing to show")
        << QStringList{"imprimir", "--cpf", kPagar, "--partes", "renda-variavel,atividade-rural-brasil"} << 1
        << "Nada a imprimir" << true;
    QTest::newRow("a delivery file that is not there") << QStringList{"recibo", "nao-existe.DEC"} << 1
                                                       << "Arquivo não encontrado" << false;
}

void TestCliImpressao::a_refused_print_writes_no_file()
{
    QFETCH(QStringList, comando);
    QFETCH(int, status);
    QFETCH(QString, mensagem);
    QFETCH(bool, anterior);
    const QString arquivo = pdf(QStringLiteral("recusado"));
    // Removed first so a file from an earlier row can't satisfy the check that nothing is written.
    QFile::remove(arquivo);
    if (anterior) {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    // The --pdf option goes after the command's own arguments.
    const ResultadoCli r = executar(comando + QStringList{"--pdf", arquivo});
    QCOMPARE(r.status, status);
    QVERIFY2(QString::fromUtf8(r.erro).contains(mensagem), r.erro.constData());
    // A refusal prints no path, since no PDF was produced.
    QVERIFY(r.saida.isEmpty());
    if (anterior) {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("anterior"));
    } else {
        QVERIFY(!QFile::exists(arquivo));
    }
}

void TestCliImpressao::the_receipt_the_list_and_the_pending_items_print()
{
    // The receipt of a written delivery file, without a stamp.
    const QString gravadas = dir_.filePath(QStringLiteral("gravadas"));
    QDir().mkpath(gravadas);
    const ResultadoCli gravado = executar({"gravar", "--cpf", kPagar, "--pasta", gravadas});
    QVERIFY2(gravado.status == 0, gravado.erro.constData());
    const QString recibo = pdf(QStringLiteral("recibo"));
    // `gravar` prints the path of the delivery file it wrote, and that path is what `recibo`
    // reads.
    QCOMPARE(executar({"recibo", QString::fromUtf8(gravado.saida.trimmed()), "--pdf", recibo}).status, 0);
    const QString textoRecibo = FerramentasPdf::texto(recibo);
    // The receipt shows the name in capitals without accents, and the value of one quota.
    for (const QString& esperado : {QStringLiteral("RECIBO DE ENTREGA DA DECLARAÇÃO DE"),
                                    QStringLiteral("AJUSTE ANUAL COMPLETA"), formatado(kPagar), QStringLiteral("ANA CONCEICAO SOUZA"),
                                    QStringLiteral("PARCELAMENTO"), QStringLiteral("362,18")})
        QVERIFY2(textoRecibo.contains(esperado), qPrintable(esperado));
    // Without a stamp, the received notice must not appear.
    QVERIFY(!textoRecibo.contains(QStringLiteral("Declaração recebida")));

    const QString relacao = pdf(QStringLiteral("relacao"));
    QCOMPARE(executar({"relacao", "--pdf", relacao}).status, 0);
    const QString textoRelacao = FerramentasPdf::texto(relacao);
    QVERIFY(textoRelacao.contains(QStringLiteral("RELAÇÃO DAS DECLARAÇÕES DO VAXO2003")));
    // The list covers every declaration in the data folder, all four made by initTestCase.
    for (const QString& cpf : {kPagar, kRestituir, kNoveNoventaNove, kDez})
        QVERIFY2(textoRelacao.contains(formatado(cpf)), qPrintable(cpf));
    QVERIFY(textoRelacao.contains(QStringLiteral("Simplificada")));
    QVERIFY(textoRelacao.contains(QStringLiteral("Sim")));

    // The pending items keep their text and JSON output beside the PDF.
    const QString pendencias = pdf(QStringLiteral("pendencias"));
    // In JSON mode the command reports the PDF path along with the error and warning counts and
    // the items, which the checks below compare with the PDF.
    const ResultadoCli json = executar({"--json", "pendencias", "--cpf", kRestituir, "--pdf", pendencias});
    QCOMPARE(json.status, 0);
    const QJsonObject contagem = QJsonDocument::fromJson(json.saida).object();
    QCOMPARE(contagem.value("arquivo").toString(), pendencias);
    // The text run writes the same PDF path again, so the PDF read below comes from this run.
    const ResultadoCli texto = executar({"pendencias", "--cpf", kRestituir, "--pdf", pendencias});
    QCOMPARE(texto.status, 0);
    QVERIFY(texto.saida.contains("Erros: "));
    QVERIFY(texto.saida.trimmed().endsWith(pendencias.toUtf8()));
    const QString textoPendencias = FerramentasPdf::texto(pendencias);
    QVERIFY(textoPendencias.contains(QStringLiteral("RELAÇÃO DAS PENDÊNCIAS DO VAXO2003")));
    QVERIFY(textoPendencias.contains(QStringLiteral("CPF : ") + formatado(kRestituir)));
    // The totals printed on the PDF must match the counts from the JSON run.
    QVERIFY(textoPendencias.contains(QStringLiteral("Total de Erros: %1").arg(contagem.value("erros").toInt())));
    QVERIFY(textoPendencias.contains(QStringLiteral("Total de Avisos: %1").arg(contagem.value("avisos").toInt())));
    for (const QJsonValue& item : contagem.value("itens").toArray())
        QVERIFY2(textoPendencias.contains(item.toObject().value("ficha").toString()),
                 qPrintable(item.toObject().value("ficha").toString()));
}

// Gives a new instance of the test class to whoever runs it; nothing in this file keeps or deletes
// it.
QObject* novoTestCliImpressao() { return new TestCliImpressao; }

#include "TestCliImpressao.moc"
