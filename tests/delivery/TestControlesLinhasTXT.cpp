/*
 * Checks HashAdaptor and ControlesLinhasTXT against zlib's crc32 as the reference. The first test
 * runs HashAdaptor::CRC32 over random bytes at many lengths, 16 start offsets, and zero or random
 * running values. The second builds a declaration file whose lines end in ten control digits, some
 * made wrong on purpose. It reads the file with DocumentoAjusteTXT and checks, line by line,
 * whether the control matches and what the chained CRC is up to that line.
 */
#include "RegistroTestes.h"

#include "core/Formatador.h"
#include "delivery/ControlesLinhasTXT.h"
#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/HashAdaptor.h"
#include "delivery/LeiautesTXT.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

namespace {

// Continues a CRC-32 from estado over bytes: estado 0 starts a new one, and passing a previous
// result chains on from it.
std::uint32_t crcZlib(std::uint32_t estado, QByteArrayView bytes)
{
    return static_cast<std::uint32_t>(
        crc32(estado, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

} // namespace

// The controls of a file's lines and the chain the file's hash takes are
// zlib's CRC-32, however they are worked out.
class TestControlesLinhasTXT : public QObject {
    Q_OBJECT

private slots:
    void the_crc_is_zlibs_for_any_length_alignment_and_running_value()
    {
        // A fixed seed keeps the data, and so any failure, repeatable.
        QRandomGenerator aleatorio(2003);
        QByteArray dados(4200, Qt::Uninitialized);
        for (char& c : dados)
            c = static_cast<char>(aleatorio.bounded(256));
        QList<int> tamanhos;
        for (int n = 0; n <= 300; ++n)
            tamanhos << n;
        // Lengths 0 to 300 plus sizes at and around 1,024 and 4,096, each at start offsets 0 to
        // 15, so every byte alignment is covered.
        tamanhos << 1023 << 1024 << 1025 << 4096;
        for (const int n : tamanhos) {
            for (int inicio = 0; inicio < 16; ++inicio) {
                // Every fourth offset starts from zero; the rest continue from a random running
                // value.
                const std::uint32_t estado = inicio % 4 == 0 ? 0 : aleatorio.generate();
                const auto esperado = crcZlib(estado, QByteArrayView(dados).sliced(inicio, n));
                QCOMPARE(HashAdaptor::CRC32(dados.constData() + inicio, n, &estado), esperado);
            }
        }
    }

    void controls_and_chain_agree_with_zlib_over_the_lines_data()
    {
        QTest::addColumn<QList<int>>("tamanhos");
        QTest::addColumn<bool>("acentos");
        QList<int> variadas;
        for (int i = 0; i < 300; ++i)
            variadas << QList<int>{232, 97, 440, 11, 173}.at(i % 5);
        QList<int> longas = variadas;
        for (int i = 0; i < 20; ++i)
            longas.insert(i * 15, i % 2 ? 1034 : 1500);
        // Lines of ten characters or fewer have no control, and still chain.
        QList<int> curtas{1, 10, 232, 5, 97};
        QTest::newRow("lines of several lengths") << variadas << false;
        QTest::newRow("lines beyond the control's 1,024 characters") << longas << false;
        QTest::newRow("lines too short for a control") << curtas << false;
        QTest::newRow("accents kept, as in a backup copy") << variadas << true;
    }

    void controls_and_chain_agree_with_zlib_over_the_lines()
    {
        QFETCH(QList<int>, tamanhos);
        QFETCH(bool, acentos);
        QRandomGenerator aleatorio(2002);
        // The accented set holds bytes above 127, which is why controls are taken over
        // normalizaCodigos' output rather than the raw line.
        const QByteArray letras = acentos ? QByteArray("AB C0123\xC9\xE7\xE3z") : QByteArray("AB C0123XYZ-");
        QByteArray arquivo("HEADER\r\n");
        // Index 0 stands for the header, which has no control and a chain of 0, so entry i matches
        // line i of the file after the header.
        QList<bool> confere{false};
        QList<std::uint32_t> cadeias{0};
        for (qsizetype i = 0; i < tamanhos.size(); ++i) {
            const int n = tamanhos.at(i);
            // The body is n - 10 characters, leaving room for the ten control digits; for n of 10
            // or less it is empty.
            QByteArray linha(qMax(n - 10, 0), Qt::Uninitialized);
            for (char& c : linha)
                c = letras.at(aleatorio.bounded(letras.size()));
            QByteArray normalizada(linha.size(), Qt::Uninitialized);
            Formatador::normalizaCodigos(linha, normalizada.data());
            if (n > 10) {
                char digitos[10];
                // The control covers at most the first 1,024 normalized body bytes: a
                // 1,500-character line has a 1,490-byte body, of which only 1,024 count.
                HashAdaptor::digitosControle(crcZlib(0, QByteArrayView(normalizada).first(qMin(n - 10, 1024))), digitos);
                // Every fourth line with a control that does not match.
                if (i % 4 == 3)
                    digitos[aleatorio.bounded(10)] ^= 1;
                linha.append(digitos, 10);
                normalizada.append(digitos, 10);
            } else {
                // A short line is n sevens with no control, so it can never match but still enters
                // the chain.
                linha.append(QByteArray(n, '7'));
                normalizada.append(QByteArray(n, '7'));
            }
            confere << (n > 10 && i % 4 != 3);
            // The chain runs over the whole normalized line, control digits included, starting
            // from the previous line's value.
            cadeias << crcZlib(cadeias.last(), normalizada);
            arquivo += linha + "\r\n";
        }

        QTemporaryDir pasta;
        QFile saida(pasta.filePath(QStringLiteral("linhas.DEC")));
        QVERIFY(saida.open(QIODevice::WriteOnly) && saida.write(arquivo) == arquivo.size());
        saida.close();
        // The file is read as a declaration-family document before its controls are worked out.
        DocumentoAjusteTXT documento(LeiautesTXT::kFamiliaDeclaracao, saida.fileName());
        documento.ler();
        const ControlesLinhasTXT controles(documento);
        // The chain up to any line, as the hash takes it up to the trailer.
        for (qsizetype i = 1; i < confere.size(); ++i) {
            // The line's index is the failure message, so a mismatch shows which line failed.
            QVERIFY2(controles.confere(i) == confere.at(i), qPrintable(QString::number(i)));
            QCOMPARE(controles.encadear(i), cadeias.at(i));
        }
    }
};

VAXO_REGISTRAR_TESTE(TestControlesLinhasTXT)
#include "TestControlesLinhasTXT.moc"
