/*
 * Tests DocumentoAjusteTXT and the central repository on their own, without building a whole
 * declaration. It covers which records of a batch become lines and how the T9 trailer counts them,
 * and where the declaration part ends as lines are read, added or replaced. It also covers a
 * receipt file's checks of controls and CPF, and the refusal of a header whose CPF is not eleven
 * digits. Helpers build records with NR_CPF already set, write lines as CP1252 with CR LF ends,
 * and turn a thrown Excecao into its message, so expected errors compare as plain strings.
 */
#include "RegistroTestes.h"

#include "core/Cp1252.h"
#include "core/Excecao.h"
#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "services/FabricaVAXO.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The CPF set in every record that registro builds; the receipt rows other than "other CPF" match
// it.
const QString kCPF = QStringLiteral("11144477735");

// The optional flag decides whether the document may drop the record when it has no content;
// non-optional records are kept even when empty.
std::unique_ptr<TRegistroVAXOTXT> registro(int familia, const QString& tipo, bool opcional = false)
{
    auto r = std::make_unique<TRegistroVAXOTXT>(familia, tipo, opcional);
    r->campo(QStringLiteral("NR_CPF")).setTexto(kCPF);
    return r;
}

void escrever(const QString& caminho, const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& linha : linhas)
        bytes += Cp1252::codificar(linha) + "\r\n";
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(bytes);
}

// Gives the message of an Excecao thrown by the operation, or an empty string when it returns
// normally. Exceptions of other types are not caught here.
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

// The declaration file's document on its own: which lines a batch yields,
// how the trailer counts them, and the receipt file's checks.
class TestDocumentoAjusteTXT : public QObject {
    Q_OBJECT

private slots:
    // Six records go in and five lines come out. The empty optional 27 and the optional 22 holding
    // only NR_MES are dropped, and the trailer is added last. QT_R27 is 2 although three 27
    // records were given, QT_R22 is 0, and QT_TOTAL is 4 of the five lines.
    void optional_records_without_content_are_left_out_and_runs_are_counted()
    {
        DocumentoAjusteTXT documento(LeiautesTXT::kFamiliaDeclaracao, QStringLiteral("x.DEC"));
        ListaRegistrosTXT lote;
        auto header = std::make_unique<TRegistroVAXOTXT>(LeiautesTXT::kFamiliaDeclaracao, QStringLiteral("VA"));
        header->campo(QStringLiteral("SISTEMA")).setTexto(QStringLiteral("VAXO"));
        lote.push_back(std::move(header));
        lote.push_back(registro(1, QStringLiteral("27"), true)); // empty: left out
        auto bem = registro(1, QStringLiteral("27"), true);
        bem->campo(QStringLiteral("TX_BEM")).setTexto(QStringLiteral("CASA"));
        lote.push_back(std::move(bem));
        auto mes = registro(1, QStringLiteral("22"), true); // the month alone is no content
        mes->campo(QStringLiteral("NR_MES")).setInteiro(5);
        lote.push_back(std::move(mes));
        lote.push_back(registro(1, QStringLiteral("32"))); // not optional: kept empty
        // Empty like the first 27, but not optional, so it stays.
        lote.push_back(registro(1, QStringLiteral("27"), false));
        documento.adicionarRegistros(std::move(lote));
        // An empty second batch must add no lines and leave the counts as they are.
        documento.adicionarRegistros({});
        // The trailer is closed after every batch has been added, so its counts cover all of them.
        documento.fecharTrailer(kCPF);

        QStringList tipos;
        for (const QString& linha : documento.getLinhas())
            tipos << linha.left(2);
        QCOMPARE(tipos, QStringList({"VA", "27", "32", "27", "T9"}));
        const TRegistroVAXOTXT& trailer = documento.getTrailer();
        QCOMPARE(trailer.campo(QStringLiteral("QT_TOTAL")).getInteiro(), 4);
        QCOMPARE(trailer.campo(QStringLiteral("QT_R27")).getInteiro(), 2);
        QCOMPARE(trailer.campo(QStringLiteral("QT_R32")).getInteiro(), 1);
        QCOMPARE(trailer.campo(QStringLiteral("QT_R22")).getInteiro(), 0);
        // Every line after the header carries its control.
        documento.verificarLinhas();
    }

    // The declaration ends at the first trailer, however the lines came: read
    // from disk, added, or one replaced.
    void the_declaration_ends_at_the_first_trailer_as_the_lines_change_data()
    {
        // Held as text, the lines come from adicionarLinhas; read from disk, the document starts
        // from the file's bytes.
        QTest::addColumn<bool>("doDisco");
        QTest::newRow("lines held as text") << false;
        QTest::newRow("lines read from disk") << true;
    }

    // ultimaLinhaDeclaracao gives the index of the first T9 line, or of the last line when there
    // is none. The test checks that the answer follows every change and is not kept from an
    // earlier state.
    void the_declaration_ends_at_the_first_trailer_as_the_lines_change()
    {
        QFETCH(bool, doDisco);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.DEC"));
        DocumentoAjusteTXT documento(LeiautesTXT::kFamiliaDeclaracao, caminho);
        const QStringList inicio{QStringLiteral("VA HEADER"), QStringLiteral("16 A"), QStringLiteral("27 B")};
        if (doDisco) {
            escrever(caminho, inicio);
            documento.ler();
        } else {
            documento.adicionarLinhas(inicio);
        }
        // No trailer yet: the three lines run to index 2.
        QCOMPARE(documento.ultimaLinhaDeclaracao(), 2);
        documento.adicionarLinhas({QStringLiteral("T9 TRAILER"), QStringLiteral("R9 RECIBO")});
        // The T9 is appended at index 3, and the R9 after it lies outside the declaration.
        QCOMPARE(documento.ultimaLinhaDeclaracao(), 3);
        // A trailer placed earlier wins, moving the end to 1. Restoring the plain record at 411
        // moves it back to 3.
        documento.substituirLinha(1, QStringLiteral("T9 OUTRO"));
        QCOMPARE(documento.ultimaLinhaDeclaracao(), 1);
        documento.substituirLinha(1, QStringLiteral("16 A"));
        QCOMPARE(documento.ultimaLinhaDeclaracao(), 3);
    }

    // An untouched file gives no message. A changed character in RC or HC names the record whose
    // control fails, and a matching file read for another CPF gives the CPF message, whose two
    // sentences are joined by a CR.
    void the_receipt_file_checks_controls_and_cpf_data()
    {
        QTest::addColumn<int>("linhaAlterada");
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("erro");
        QTest::newRow("untouched") << -1 << kCPF << QString();
        QTest::newRow("RC edited") << 1 << kCPF << QStringLiteral("Número de controle inválido no registro RC");
        QTest::newRow("HC edited") << 0 << kCPF << QStringLiteral("Número de controle inválido no registro HC");
        QTest::newRow("other CPF") << -1 << QStringLiteral("52998224725")
                                   << QStringLiteral("Recibo não pertence ao CPF 52998224725.\rOperação cancelada.");
    }

    void the_receipt_file_checks_controls_and_cpf()
    {
        QFETCH(int, linhaAlterada);
        QFETCH(QString, cpf);
        QFETCH(QString, erro);
        QStringList linhas;
        // The control is computed after NR_REG is set, so it covers every field value the line
        // ends up holding.
        for (const char* tipo : {"HC", "RC", "TC"}) {
            auto r = registro(LeiautesTXT::kFamiliaRecibo, QString::fromLatin1(tipo));
            r->campo(QStringLiteral("NR_REG")).setTexto(QString::fromLatin1(tipo));
            r->calcularControle();
            linhas << r->getLinha();
        }
        // Replacing the character at index 14 with '9' is expected to break that record's control
        // and nothing else.
        if (linhaAlterada >= 0)
            linhas[linhaAlterada][14] = u'9';
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("recibo.REC"));
        escrever(caminho, linhas);
        DocumentoAjusteTXT documento(LeiautesTXT::kFamiliaRecibo, caminho);
        documento.ler();
        IdDeclaracao id;
        id.setCPF(cpf);
        // The id carries only a CPF, which verificarRecibo compares with the CPF recorded in the
        // file.
        QCOMPARE(mensagemDe([&] { documento.verificarRecibo(id); }), erro);
    }

    // Only the eleven-digit value is accepted; a path-like text and a ten-digit number are both
    // refused.
    void a_header_whose_cpf_is_not_eleven_digits_yields_no_identity_data()
    {
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("eleven digits") << kCPF << true;
        QTest::newRow("a path in it") << QStringLiteral("../../etc/x") << false;
        QTest::newRow("ten digits") << QStringLiteral("1114447773") << false;
    }

    void a_header_whose_cpf_is_not_eleven_digits_yields_no_identity()
    {
        QFETCH(QString, cpf);
        QFETCH(bool, aceito);
        QTemporaryDir pasta;
        TRegistroVAXOTXT header(LeiautesTXT::kFamiliaDeclaracao, QStringLiteral("VA"));
        header.campo(QStringLiteral("SISTEMA")).setTexto(QStringLiteral("VAXO"));
        header.campo(QStringLiteral("NR_CPF")).setTexto(cpf);
        header.campo(QStringLiteral("NM_NOME")).setTexto(QStringLiteral("FULANO"));
        header.campo(QStringLiteral("IN_COMPLETA")).setBooleano(true);
        header.campo(QStringLiteral("IN_GERADA")).setBooleano(false);
        const QString caminho = pasta.filePath(QStringLiteral("x.DEC"));
        escrever(caminho, {header.getLinha()});
        auto fachada = FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")),
            qEnvironmentVariable("VAXO_DADOS_TESTE"));
        RepositorioDeclaracaoCentralTXT repositorio(*fachada, LeiautesTXT::kFamiliaDeclaracao, caminho);
        IdDeclaracaoPtr id;
        // Refusal shows as a thrown Excecao. An empty message means the identity was read, and it
        // is compared field by field below.
        const QString erro = mensagemDe([&] { id = repositorio.lerIdentificacao(); });
        // The message, if any, is printed when the outcome differs from the row's expectation.
        QVERIFY2(erro.isEmpty() == aceito, qPrintable(erro));
        if (aceito) {
            QCOMPARE(id->getIdDeclaracao(), cpf);
            QCOMPARE(id->getNome(), QStringLiteral("FULANO"));
            QVERIFY(id->isCompleta());
        }
    }
};

VAXO_REGISTRAR_TESTE(TestDocumentoAjusteTXT)
#include "TestDocumentoAjusteTXT.moc"
