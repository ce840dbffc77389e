/*
 * Tests DocumentoControlBin, whose constructor reads a file's first line and checks it. That line
 * is 64 scrambled characters followed by a 10-character control computed over the scrambled text,
 * 74 characters in all. Helpers build the clear data, scramble it with embaralhar, append
 * calcularControle, encode the result as CP1252 with CR LF, and write it as CONTROL.BIN in a
 * temporary folder. Reading happens during construction, so a bad file shows up as an EErroVaxo
 * thrown by the constructor, carrying one of three messages the tests compare exactly.
 */
#include "RegistroTestes.h"

#include "delivery/DocumentoControlBin.h"

#include "core/Cp1252.h"
#include "core/Evaxo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Three refusals: nothing could be read (an empty or missing file); the content fails its control;
// or the line is malformed, by wrong length or a control that is not all digits.
const QString kErroLeitura = QStringLiteral("Erro lendo arquivo Control.Bin");
const QString kInvalido = QStringLiteral("Arquivo Control.Bin inválido");
const QString kCorrompido =
    QStringLiteral("Arquivo de recibo de entrega da declaração corrompido. O recibo não será impresso.");

// The 64 characters in clear, as the receiving agent fills them.
QString dadosEmClaro()
{
    // Widths 8 + 28 + 10 + 8 + 10 add up to the 64 scrambled characters; the batch number is
    // space-padded to its 28.
    return QStringLiteral("AG001234")                               // RECEPTOR
        + QStringLiteral("LOTE-2003-000987").leftJustified(28, u' ') // NR_LOTE
        + QStringLiteral("28/04/2003")                              // DATA_RECEPCAO
        + QStringLiteral("17:45:09")                                // HORA_RECEPCAO
        + QStringLiteral("0123456789");                             // ASSINATURA
}

// The line as the receiving side writes it: scrambled data, control in clear.
QString linhaGravada(const QString& emClaro = dadosEmClaro())
{
    // The control is taken over the scrambled text, so it checks the characters as stored, not the
    // clear data.
    const QString embaralhado = DocumentoControlBin::embaralhar(emClaro);
    return embaralhado + DocumentoControlBin::calcularControle(embaralhado);
}

QByteArray arquivo(const QString& linha)
{
    return Cp1252::codificar(linha) + "\r\n";
}

// The stored line with the character at `posicao` replaced by another byte.
QByteArray comCaractereTrocado(int posicao)
{
    QByteArray bytes = arquivo(linhaGravada());
    // XOR with 1 always changes the byte and keeps a digit a digit ('0' becomes '1'). So a changed
    // control digit fails as an invalid control, not as a malformed line.
    bytes[posicao] = static_cast<char>(bytes[posicao] ^ 0x01);
    return bytes;
}

QString gravar(const QTemporaryDir& pasta, const QByteArray& conteudo)
{
    const QString caminho = pasta.filePath(QStringLiteral("CONTROL.BIN"));
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(conteudo);
    return caminho;
}

} // namespace

class TestDocumentoControlBin : public QObject {
    Q_OBJECT

private slots:
    void a_valid_file_gives_the_reception_stamp_in_clear()
    {
        QTemporaryDir pasta;
        // A second line, whatever it holds, is not read.
        const QString caminho = gravar(pasta, arquivo(linhaGravada()) + "lixo\r\n");
        DocumentoControlBin documento(caminho);
        const TRegistroVAXOTXT& r = documento.getRegistro();
        QCOMPARE(r.campo(QStringLiteral("RECEPTOR")).getTexto(), QStringLiteral("AG001234"));
        QCOMPARE(r.campo(QStringLiteral("NR_LOTE")).getTexto(), QStringLiteral("LOTE-2003-000987"));
        QCOMPARE(r.campo(QStringLiteral("DATA_RECEPCAO")).getTexto(), QStringLiteral("28/04/2003"));
        QCOMPARE(r.campo(QStringLiteral("HORA_RECEPCAO")).getTexto(), QStringLiteral("17:45:09"));
        QCOMPARE(r.campo(QStringLiteral("NR_CONTROLE")).getTexto(),
                 DocumentoControlBin::calcularControle(DocumentoControlBin::embaralhar(dadosEmClaro())));
        // Scrambled, no printable character turns into a line end.
        QVERIFY(!arquivo(linhaGravada()).chopped(2).contains('\n'));
        QVERIFY(!arquivo(linhaGravada()).chopped(2).contains('\r'));
    }

    // Only an exact match passes. A change in the first or last character, a signature one
    // character shorter, and an empty one all fail.
    void the_signature_must_match_in_every_character_data()
    {
        QTest::addColumn<QString>("assinatura");
        QTest::addColumn<bool>("confere");
        QTest::newRow("same") << QStringLiteral("0123456789") << true;
        QTest::newRow("last digit differs") << QStringLiteral("0123456788") << false;
        QTest::newRow("first digit differs") << QStringLiteral("1123456789") << false;
        QTest::newRow("shorter") << QStringLiteral("012345678") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void the_signature_must_match_in_every_character()
    {
        QFETCH(QString, assinatura);
        QFETCH(bool, confere);
        QTemporaryDir pasta;
        DocumentoControlBin documento(gravar(pasta, arquivo(linhaGravada())));
        QCOMPARE(documento.confereAssinatura(assinatura), confere);
    }

    void a_damaged_file_is_refused_with_its_message_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("mensagem");
        // Positions 0, 20 and 63 lie in the scrambled part and 73 is the last control digit. Each
        // flip keeps the length at 74, so the file is refused as invalid. Lengths 73 and 75, or
        // letters where the control digits go, give the corrupted message instead.
        QTest::newRow("empty file") << QByteArray() << kErroLeitura;
        QTest::newRow("changed first scrambled character") << comCaractereTrocado(0) << kInvalido;
        QTest::newRow("changed scrambled character of the batch") << comCaractereTrocado(20) << kInvalido;
        QTest::newRow("changed last scrambled character") << comCaractereTrocado(63) << kInvalido;
        QTest::newRow("changed control digit") << comCaractereTrocado(73) << kInvalido;
        QTest::newRow("line of 73 characters") << arquivo(linhaGravada().left(73)) << kCorrompido;
        QTest::newRow("line of 75 characters") << arquivo(linhaGravada() + u'0') << kCorrompido;
        QTest::newRow("letters in the control") << arquivo(linhaGravada().left(64) + QStringLiteral("ABCDEFGHIJ"))
                                                << kCorrompido;
        // Clear data with the control of its scrambled form is refused: the control is checked
        // against the line as read, so the stored text must be the scrambled one.
        QTest::newRow("data in clear") << arquivo(dadosEmClaro() + DocumentoControlBin::calcularControle(
                                                      DocumentoControlBin::embaralhar(dadosEmClaro())))
                                       << kInvalido;
    }

    // Construction alone must throw. Reaching QFAIL means the file was accepted, and exceptions
    // other than EErroVaxo are not caught.
    void a_damaged_file_is_refused_with_its_message()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, mensagem);
        QTemporaryDir pasta;
        const QString caminho = gravar(pasta, conteudo);
        try {
            DocumentoControlBin documento(caminho);
            QFAIL("the file was accepted");
        } catch (const EErroVaxo& e) {
            QCOMPARE(e.mensagem(), mensagem);
        }
    }

    // A missing file gives the same reading message as an empty one.
    void a_missing_file_fails_with_the_reading_message()
    {
        QTemporaryDir pasta;
        try {
            DocumentoControlBin documento(pasta.filePath(QStringLiteral("CONTROL.BIN")));
            QFAIL("a missing file was accepted");
        } catch (const EErroVaxo& e) {
            QCOMPARE(e.mensagem(), kErroLeitura);
        }
    }
};

VAXO_REGISTRAR_TESTE(TestDocumentoControlBin)

#include "TestDocumentoControlBin.moc"
