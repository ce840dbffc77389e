/*
 * Tests the other reports, each drawn to a PDF and read back with pdftotext and pdfinfo. The
 * delivery receipt is checked for its refund or instalment block and its number, and for its
 * received stamp, read from a receipt file or a CONTROL.BIN beside the delivery file. A receipt
 * that does not match the delivery file must be refused. The list of declarations and the
 * pending-items report are also checked, as is the rule that a PDF is written whole or not at all.
 * Helpers generate a delivery file from the shared test declaration and write the side files in
 * CP1252 with CRLF line ends. A thrown Excecao is turned into its message so a test can compare
 * it.
 */
#include "RegistroTestes.h"

#include "DeclaracaoImpressaoTeste.h"
#include "FerramentasPdf.h"
#include "ResumoPelaFachada.h"

#include "core/Cp1252.h"
#include "core/Excecao.h"
#include "delivery/DocumentoControlBin.h"
#include "delivery/GeradorTXT.h"
#include "delivery/HashAdaptor.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/TRegistroVAXOTXT.h"
#include "model/ClasseNumeroRecibo.h"
#include "model/Pendencia.h"
#include "printing/RelatorioRecibo.h"
#include "printing/SaidaPDF.h"
#include "printing/TfrImpressaoAbrir.h"
#include "printing/TfrImpressaoDeclaracao.h"
#include "printing/TfrImpressaoPendencias.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString kCPF = QStringLiteral("11144477735");
const QString kNome = QStringLiteral("Maria Aparecida dos Santos");

// Each line is encoded in CP1252 and ended with CRLF, the form lerLinhas reads back. Truncate
// replaces an older content.
void escrever(const QString& caminho, const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& linha : linhas)
        bytes += Cp1252::codificar(linha) + "\r\n";
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(bytes);
}

// Gives an empty list when the file cannot be opened, and drops empty lines.
QStringList lerLinhas(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return Cp1252::decodificar(arquivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The header's NR_HASH of a delivery file, which the receipt's signature
// covers, and the receipt part's R9 NR_HASH, the receipt number.
QString hashDeclaracao(const QString& dec)
{
    // Ten characters from offset 101 of the first line, the header.
    return lerLinhas(dec).first().mid(101, 10);
}

QString hashRecibo(const QString& dec)
{
    // The first line starting with R9 wins; an empty string when there is none.
    for (const QString& linha : lerLinhas(dec))
        if (linha.startsWith(QStringLiteral("R9")))
            return linha.mid(16, 10);
    return QString();
}

// The receipt file the transmitter leaves beside a transmitted file.
void escreverRecibo(const QString& dec, const QString& hash, const QString& indicador, const QString& aplicacao,
    const QString& agente)
{
    // Three records of types HC, RC and TC. Only RC carries the date, time, signature and
    // transmission fields.
    QStringList linhas;
    for (const char* tipo : {"HC", "RC", "TC"}) {
        TRegistroVAXOTXT r(LeiautesTXT::kFamiliaRecibo, QString::fromLatin1(tipo));
        r.campo(QStringLiteral("NR_REG")).setTexto(QString::fromLatin1(tipo));
        r.campo(QStringLiteral("NR_CPF")).setTexto(kCPF);
        if (qstrcmp(tipo, "RC") == 0) {
            r.campo(QStringLiteral("DIAREC")).setInteiro(28);
            r.campo(QStringLiteral("MESREC")).setInteiro(4);
            r.campo(QStringLiteral("ANOREC")).setInteiro(2003);
            r.campo(QStringLiteral("HORAREC")).setInteiro(17);
            r.campo(QStringLiteral("MINREC")).setInteiro(5);
            r.campo(QStringLiteral("SEGREC")).setInteiro(9);
            // Signed over the padded CPF, the given hash and the same date and time written in the
            // fields. A receipt written with the delivery file's own hash matches it; one signed
            // over any other hash does not.
            r.campo(QStringLiteral("ASSINATURA")).setTexto(
                HashAdaptor::assinarRecibo(QStringLiteral("000") + kCPF, hash, 28, 4, 2003, 17, 5, 9));
            r.campo(QStringLiteral("IN_APLIC_TRANSM")).setTexto(indicador);
            r.campo(QStringLiteral("APLIC_TRANSMISSAO")).setTexto(aplicacao);
            r.campo(QStringLiteral("COD_AG_TRANSMISSOR")).setTexto(agente);
        }
        r.calcularControle();
        linhas << r.getLinha();
    }
    // The last four characters of the path, e.g. ".DEC", are replaced by ".REC", beside the
    // delivery file.
    escrever(dec.left(dec.size() - 4) + QStringLiteral(".REC"), linhas);
}

// The receiving agent's control file beside a file delivered on a disk.
void escreverControlBin(const QString& dec, const QString& assinatura)
{
    // Agent code, lot padded to 28 characters, date, time and the delivery file's hash, joined
    // with no separators. The stamp test expects the agent, lot, date and time back in the printed
    // lines.
    const QString emClaro = QStringLiteral("AG001234") + QStringLiteral("LOTE-2003-000987").leftJustified(28, u' ')
        + QStringLiteral("28/04/2003") + QStringLiteral("17:45:09") + assinatura;
    const QString embaralhado = DocumentoControlBin::embaralhar(emClaro);
    QFile arquivo(QFileInfo(dec).dir().filePath(QStringLiteral("CONTROL.BIN")));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // The scrambled text followed by its control value, written as one CP1252 line.
    arquivo.write(Cp1252::codificar(embaralhado + DocumentoControlBin::calcularControle(embaralhado)) + "\r\n");
}

// Bank and branch are set after the shared declaration so the refund block has 237 and 1234 to
// show. The file is generated into GRAVADAS and its path returned.
QString gerarEntrega(PastaImpressaoTeste& t, double impostoRetido, int quotas)
{
    const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, kNome, impostoRetido, quotas);
    Declaracao& d = t.fachada->recuperarDeclaracao(*id);
    d.getInformacoesBancarias().setCodigoBanco(QStringLiteral("237"));
    d.getInformacoesBancarias().setCodigoAgencia(QStringLiteral("1234"));
    d.getInformacoesBancarias().setDVAgencia(QStringLiteral("5"));
    t.fachada->salvarDeclaracao(*id);
    const QString pasta = t.caminho(QStringLiteral("GRAVADAS"));
    QDir().mkpath(pasta);
    return GeradorTXT(*t.fachada).gerarDeclaracao(*id, pasta);
}

// The report is drawn first and written by gravar; the text is then read back from the written
// file.
QString imprimirRecibo(PastaImpressaoTeste& t, const QString& dec, const QString& pdf)
{
    SaidaPDF saida(pdf);
    RelatorioRecibo(*t.fachada, saida).imprimir(dec);
    saida.gravar();
    return FerramentasPdf::texto(pdf);
}

// Empty when the operation throws nothing; exceptions of other types pass through.
QString mensagemDe(const std::function<void()>& operacao)
{
    try {
        operacao();
    } catch (const Excecao& e) {
        return e.mensagem();
    }
    return QString();
}

} // namespace

class TestOutrosRelatorios : public QObject {
    Q_OBJECT

private slots:
    // The balance is 3.173,10 minus the tax withheld. 2173,10 leaves 1.000,00 to pay, with no
    // refund or instalments. 4000 leaves 826,90 to refund. Six quotas of the 1.000,00 are shown as
    // 166,66 each.
    void the_receipt_shows_the_refund_or_the_instalments_block_data()
    {
        QTest::addColumn<double>("impostoRetido");
        QTest::addColumn<int>("quotas");
        QTest::addColumn<QStringList>("presentes");
        QTest::addColumn<QStringList>("ausentes");
        QTest::newRow("no refund, one quota")
            << 2173.10 << 1 << QStringList{QStringLiteral("1.000,00")}
            << QStringList{QStringLiteral("RESTITUIÇÃO"), QStringLiteral("PARCELAMENTO")};
        QTest::newRow("refund") << 4000.0 << 1
                                << QStringList{QStringLiteral("RESTITUIÇÃO"), QStringLiteral("CÓDIGO DO BANCO"),
                                       QStringLiteral("237"), QStringLiteral("AGÊNCIA BANCÁRIA"),
                                       QStringLiteral("1234"), QStringLiteral("826,90")}
                                << QStringList{QStringLiteral("PARCELAMENTO")};
        QTest::newRow("six quotas")
            << 2173.10 << 6
            << QStringList{QStringLiteral("PARCELAMENTO  (Vencimento da 1ª quota em 30/04/2003)"),
                   QStringLiteral("NÚMERO DE QUOTAS"), QStringLiteral("VALOR DA QUOTA"), QStringLiteral("166,66")}
            << QStringList{QStringLiteral("RESTITUIÇÃO")};
    }

    void the_receipt_shows_the_refund_or_the_instalments_block()
    {
        QFETCH(double, impostoRetido);
        QFETCH(int, quotas);
        QFETCH(QStringList, presentes);
        QFETCH(QStringList, ausentes);
        // A fresh folder and facade per data row, so no receipt file is left from an earlier row.
        PastaImpressaoTeste t;
        const QString dec = gerarEntrega(t, impostoRetido, quotas);
        const QString texto = imprimirRecibo(t, dec, t.caminho(QStringLiteral("recibo.pdf")));
        QVERIFY(texto.contains(QStringLiteral("RECIBO DE ENTREGA DA DECLARAÇÃO DE AJUSTE ANUAL COMPLETA")));
        QVERIFY(texto.contains(QStringLiteral("EXERCÍCIO 2003")));
        QVERIFY(texto.contains(QStringLiteral("Ano-Calendario 2002")));
        QVERIFY(texto.contains(QStringLiteral("IDENTIFICAÇÃO DO DECLARANTE")));
        QVERIFY(texto.contains(QStringLiteral("111.444.777-35")));
        QVERIFY(texto.contains(kNome.toUpper()));
        QVERIFY(texto.contains(QStringLiteral("01452-000")));
        QVERIFY(texto.contains(QStringLiteral("TOTAL RENDIMENTOS TRIBUTÁVEIS")));
        QVERIFY(texto.contains(QStringLiteral("30.000,00")));
        QVERIFY(texto.contains(QStringLiteral("3.173,10")));
        QVERIFY(texto.contains(QStringLiteral("Declaração é retificadora?")));
        QVERIFY(texto.contains(QStringLiteral("NÃO")));
        // A text extractor reads two blanks as one.
        for (const QString& p : presentes)
            QVERIFY2(texto.simplified().contains(p.simplified()), qPrintable(p));
        for (const QString& a : ausentes)
            QVERIFY2(!texto.contains(a), qPrintable(a));
        // The receipt number twice: in pairs with its check digits, and
        // plain after the notice.
        const QString numero = ClasseNumeroRecibo::completarNumeroRecibo(hashRecibo(dec));
        QCOMPARE(numero.size(), 12);
        QString formatado;
        for (int i = 0; i < 10; i += 2)
            formatado += (i ? QStringLiteral(".") : QString()) + numero.mid(i, 2);
        formatado += u'-' + numero.mid(10);
        QVERIFY2(texto.contains(formatado), qPrintable(formatado));
        QVERIFY(texto.simplified().contains(
            QStringLiteral("ATENÇÃO: Para retificar a declaração, será exigido este número do recibo: ") + numero));
        // No receipt file beside it: no stamp.
        QVERIFY(!texto.contains(QStringLiteral("Declaração recebida")));
        // Only the six-quota row keeps page images, so the folder gets one set.
        if (quotas == 6)
            FerramentasPdf::guardarParaVer(t.caminho(QStringLiteral("recibo.pdf")), QStringLiteral("recibo-sem-carimbo"));
    }

    // Indicator 1 gives the plain Internet line. With indicator 2 the application follows: alone
    // when the agent is 999, and joined to the agent code otherwise. CONTROL.BIN gives the agent,
    // the lot and its own time, 17:45:09, where the receipt file gives 17:05:09.
    void the_receipt_stamp_comes_from_the_receipt_file_or_the_control_file_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("indicador");
        QTest::addColumn<QString>("aplicacao");
        QTest::addColumn<QString>("agente");
        QTest::addColumn<QStringList>("linhas");
        const QStringList fim{QStringLiteral("pelo Agente Receptor TEKLAN"), QStringLiteral("em 28/04/2003 às 17:05:09")};
        QTest::newRow("REC, application 1") << "REC" << "1" << "AB" << "123"
                                            << (QStringList{QStringLiteral("Declaração recebida via Internet")} + fim);
        QTest::newRow("REC, agent 999") << "REC" << "2" << "AB" << "999"
                                        << (QStringList{QStringLiteral("Declaração recebida via Internet AB")} + fim);
        QTest::newRow("REC, another agent") << "REC" << "2" << "AB" << "123"
                                            << (QStringList{QStringLiteral("Declaração recebida via Internet AB123")} + fim);
        QTest::newRow("CONTROL.BIN") << "BIN" << "" << "" << ""
                                     << QStringList{QStringLiteral("Declaração recebida pelo Agente"),
                                            QStringLiteral("Receptor AG001234 no lote LOTE-2003-000987"),
                                            QStringLiteral("em 28/04/2003 às 17:45:09")};
    }

    void the_receipt_stamp_comes_from_the_receipt_file_or_the_control_file()
    {
        QFETCH(QString, origem);
        QFETCH(QString, indicador);
        QFETCH(QString, aplicacao);
        QFETCH(QString, agente);
        QFETCH(QStringList, linhas);
        PastaImpressaoTeste t;
        const QString dec = gerarEntrega(t, 2173.10, 1);
        // The receipt file is signed over the delivery file's own header hash, so the stamp is
        // accepted.
        if (origem == u"REC")
            escreverRecibo(dec, hashDeclaracao(dec), indicador, aplicacao, agente);
        else
            escreverControlBin(dec, hashDeclaracao(dec));
        const QString texto = imprimirRecibo(t, dec, t.caminho(QStringLiteral("recibo.pdf")));
        const QStringList texto_linhas = texto.split(u'\n');
        // Each expected line must equal some extracted line once blanks are collapsed; on failure
        // the whole text is shown.
        for (const QString& linha : linhas) {
            bool achou = false;
            for (const QString& l : texto_linhas)
                achou = achou || l.simplified() == linha;
            QVERIFY2(achou, qPrintable(linha + QStringLiteral("\n---\n") + texto));
        }
        // Only the row with an agent code keeps page images.
        if (QTest::currentDataTag() == QByteArray("REC, another agent"))
            FerramentasPdf::guardarParaVer(t.caminho(QStringLiteral("recibo.pdf")), QStringLiteral("recibo-carimbo"));
    }

    void a_receipt_that_does_not_belong_to_the_declaration_is_not_printed_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("mensagem");
        const QString naoConfere = QStringLiteral("As informações do recibo da declaração não correspondem à "
                                                  "declaração selecionada.\rO recibo não será impresso.");
        QTest::newRow("REC signed for another file") << "REC" << naoConfere;
        QTest::newRow("CONTROL.BIN of another file") << "BIN" << naoConfere;
        // A damaged delivery file has no fixed message; only that some error is raised is checked.
        QTest::newRow("damaged delivery file") << "DEC" << QString();
    }

    void a_receipt_that_does_not_belong_to_the_declaration_is_not_printed()
    {
        QFETCH(QString, origem);
        QFETCH(QString, mensagem);
        PastaImpressaoTeste t;
        const QString dec = gerarEntrega(t, 2173.10, 1);
        if (origem == u"REC") {
            // Signed over a hash that is not the file's, with the delivery file itself unchanged.
            escreverRecibo(dec, QStringLiteral("0123456789"), QStringLiteral("1"), QString(), QString());
        } else if (origem == u"BIN") {
            escreverControlBin(dec, QStringLiteral("0123456789"));
        } else {
            QStringList linhas = lerLinhas(dec);
            // Swaps the 21st character of the second line between X and Y, so its content differs
            // from what was generated while its length stays the same.
            linhas[1][20] = linhas[1][20] == u'X' ? u'Y' : u'X';
            escrever(dec, linhas);
        }
        const QString pdf = t.caminho(QStringLiteral("recibo.pdf"));
        const QString erro = mensagemDe([&] { imprimirRecibo(t, dec, pdf); });
        QVERIFY(!erro.isEmpty());
        if (!mensagem.isEmpty())
            QCOMPARE(erro, mensagem);
        // A refused receipt leaves no PDF behind.
        QVERIFY(!QFile::exists(pdf));
    }

    void the_list_of_declarations_shows_model_written_cpf_and_name()
    {
        PastaImpressaoTeste t;
        auto completa = std::make_shared<IdDeclaracao>();
        completa->setCPF(kCPF);
        completa->setNome(kNome);
        completa->setCompleta(true);
        // Only the full declaration is marked as written; the simplified one keeps the default,
        // shown as Não.
        completa->setGerada(true);
        auto simplificada = std::make_shared<IdDeclaracao>();
        simplificada->setCPF(QStringLiteral("52998224725"));
        simplificada->setNome(QStringLiteral("José da Silva"));
        const QString pdf = t.caminho(QStringLiteral("relacao.pdf"));
        {
            SaidaPDF saida(pdf);
            TfrImpressaoAbrir(saida).imprimir({completa, simplificada});
            saida.gravar();
        }
        // Layout is kept so each declaration's model, written flag, formatted CPF and name fall on
        // one line for the expressions below.
        const QString texto = FerramentasPdf::textoLayout(pdf);
        QVERIFY(texto.contains(QStringLiteral("RELAÇÃO DAS DECLARAÇÕES DO VAXO2003")));
        for (const QString& c : {QStringLiteral("DECLARAÇÃO"), QStringLiteral("GRAVADA"), QStringLiteral("CPF"),
                 QStringLiteral("NOME")})
            QVERIFY(texto.contains(c));
        QVERIFY(QRegularExpression(QStringLiteral("Completa\\s+Sim\\s+111\\.444\\.777-35\\s+") + kNome).match(texto).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("Simplificada\\s+Não\\s+529\\.982\\.247-25\\s+José da Silva"))
                    .match(texto).hasMatch());
        // The list's PDF title carries no CPF, unlike the per-declaration reports.
        QCOMPARE(FerramentasPdf::info(pdf, QStringLiteral("Title")), QStringLiteral("Relação das Declarações-VAXO2003"));
        FerramentasPdf::guardarParaVer(pdf, QStringLiteral("relacao-declaracoes"));
    }

    void the_pending_items_print_under_their_fichas_with_the_counts()
    {
        // Two errors and two warnings over three runs of fichas, with Bens e Direitos coming back
        // after Espólio.
        ListaPendencias lista;
        lista.emplace_back(true, 1, QStringLiteral("Código de bem/direito em branco ou inválido"), QStringLiteral("c"),
            QStringLiteral("Bens e Direitos"));
        lista.emplace_back(false, 1, QStringLiteral("Valor do bem  não informado"), QStringLiteral("c"),
            QStringLiteral("Bens e Direitos"));
        lista.emplace_back(false, 0, QStringLiteral("Deseja mesmo?"), QStringLiteral("c"), QStringLiteral("Espólio"));
        lista.emplace_back(true, 2, QStringLiteral("Falta nome do dependente"), QStringLiteral("c"),
            QStringLiteral("Bens e Direitos"));
        const QList<TfrImpressaoPendencias::Linha> linhas = TfrImpressaoPendencias::linhas(lista);
        // Worked: Bens e Direitos heading, two items, Espólio heading, one item, Bens e Direitos
        // heading, one item; so index 3 is the Espólio heading and 5 the second Bens e Direitos
        // heading.
        QCOMPARE(linhas.size(), 7); // three headings, the ficha of the first again after another
        QCOMPARE(linhas[0].tipo, TfrImpressaoPendencias::Linha::kCabecalho);
        QCOMPARE(linhas[3].texto, QStringLiteral("Espólio"));
        QCOMPARE(linhas[5].texto, QStringLiteral("Bens e Direitos"));

        PastaImpressaoTeste t;
        const QString pdf = t.caminho(QStringLiteral("pendencias.pdf"));
        {
            SaidaPDF saida(pdf);
            TfrImpressaoPendencias(saida).imprimir(lista, QStringLiteral("111.444.777-35"));
            saida.gravar();
        }
        // In a fixed-width font "ERRO  - " and "AVISO - " line the messages
        // up; a text extractor reads two blanks as one.
        const QString texto = FerramentasPdf::textoLayout(pdf);
        const QStringList linhasTexto = texto.split(u'\n');
        const auto temLinha = [&linhasTexto](const QString& linha) {
            for (const QString& l : linhasTexto)
                if (l.simplified() == linha.simplified())
                    return true;
            return false;
        };
        QVERIFY(texto.contains(QStringLiteral("RELAÇÃO DAS PENDÊNCIAS DO VAXO2003")));
        QVERIFY(texto.contains(QStringLiteral("CPF : 111.444.777-35")));
        // The report adds a final period to each message; the one ending in a question mark is
        // shown unchanged.
        QVERIFY(temLinha(QStringLiteral("ERRO  - Código de bem/direito em branco ou inválido.")));
        QVERIFY(temLinha(QStringLiteral("AVISO - Valor do bem  não informado.")));
        QVERIFY(temLinha(QStringLiteral("AVISO - Deseja mesmo?")));
        QVERIFY(temLinha(QStringLiteral("Espólio")));
        // Twice, once for each heading, since a ficha seen again gets a new heading.
        QCOMPARE(texto.count(QStringLiteral("Bens e Direitos")), 2);
        // Two items marked true, two marked false.
        QVERIFY(texto.contains(QStringLiteral("Total de Erros: 2")));
        QVERIFY(texto.contains(QStringLiteral("Total de Avisos: 2")));
        // The headings in bold.
        QVERIFY(FerramentasPdf::executar(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("Bold")));
        QCOMPARE(FerramentasPdf::info(pdf, QStringLiteral("Title")), QStringLiteral("111.444.777-35-Pendências-VAXO2003"));
        FerramentasPdf::guardarParaVer(pdf, QStringLiteral("pendencias"));

        // An empty list still yields a PDF, with the no-items sentence and zero totals.
        const QString vazia = t.caminho(QStringLiteral("sem-pendencias.pdf"));
        {
            SaidaPDF saida(vazia);
            TfrImpressaoPendencias(saida).imprimir({}, QStringLiteral("111.444.777-35"));
            saida.gravar();
        }
        const QString semItens = FerramentasPdf::texto(vazia);
        QVERIFY(semItens.contains(QStringLiteral("Não há erro nem aviso para esta declaração,")));
        QVERIFY(semItens.contains(QStringLiteral("de acordo com as informações fornecidas até o momento.")));
        QVERIFY(semItens.contains(QStringLiteral("Total de Erros: 0")));
    }

    void a_pdf_is_written_whole_or_not_at_all()
    {
        PastaImpressaoTeste t;
        const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, kNome, 1000);
        // A failure while drawing leaves the previous file as it was.
        const QString pdf = t.caminho(QStringLiteral("declaracao.pdf"));
        // A plain text file stands as the previous version, so it can be compared line by line
        // afterwards.
        escrever(pdf, {QStringLiteral("versão anterior")});
        // The summary source throws while the declaration is being drawn; its message must come
        // back unchanged.
        const FonteResumo falha = [](const IdDeclaracao&) -> QList<LinhaResumo> {
            throw EEntradaSaida(QStringLiteral("falha no meio"));
        };
        QCOMPARE(mensagemDe([&] {
            SaidaPDF saida(pdf);
            TfrImpressaoDeclaracao(*t.fachada, saida, falha).imprimir(*id);
            saida.gravar();
        }),
            QStringLiteral("falha no meio"));
        QCOMPARE(lerLinhas(pdf), QStringList{QStringLiteral("versão anterior")});

        // A file that cannot be written says so and leaves nothing behind.
        escrever(t.caminho(QStringLiteral("um-arquivo")), {QStringLiteral("x")});
        const QString impossivel = t.caminho(QStringLiteral("um-arquivo/declaracao.pdf"));
        QVERIFY(!mensagemDe([&] {
            SaidaPDF saida(impossivel);
            TfrImpressaoDeclaracao(*t.fachada, saida, resumoPelaFachada(*t.fachada)).imprimir(*id);
            saida.gravar();
        }).isEmpty());
        QVERIFY(!QFile::exists(impossivel));

        // Written whole: a PDF whose title is the first document's name.
        {
            SaidaPDF saida(pdf);
            TfrImpressaoDeclaracao(*t.fachada, saida, resumoPelaFachada(*t.fachada)).imprimir(*id);
            // gravar returns true when the file is written.
            QVERIFY(saida.gravar());
        }
        QCOMPARE(FerramentasPdf::info(pdf, QStringLiteral("Title")), QStringLiteral("111.444.777-35-Declaração-VAXO2003"));
        // Nothing printed, nothing written.
        SaidaPDF vazia(t.caminho(QStringLiteral("vazio.pdf")));
        // Nothing was drawn, so gravar returns false and creates no file.
        QVERIFY(!vazia.gravar());
        QVERIFY(!QFile::exists(t.caminho(QStringLiteral("vazio.pdf"))));
    }
};

VAXO_REGISTRAR_TESTE(TestOutrosRelatorios)
#include "TestOutrosRelatorios.moc"
