/*
 * Checks the ten-digit text control that HashAdaptor computes from a text. Each expected value is
 * either fixed or recomputed with zlib's crc32, so the adaptor must agree with zlib byte for byte.
 * The other tests check that the text is normalised before hashing, that chained calls give the
 * CRC of the joined text, and that text past kTamanhoBuffer is ignored.
 */
#include "RegistroTestes.h"

#include "delivery/HashAdaptor.h"

#include <QTest>
#include <zlib.h>

class TestHashAdaptor : public QObject {
    Q_OBJECT

private slots:
    void controle_de_um_texto_e_o_crc32_do_zlib_em_dez_digitos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("controle");
        // The check string's CRC-32 already has ten digits, so no padding shows.
        QTest::newRow("valor de verificacao do crc32") << "123456789" << "3421780262";
        // With no bytes, crc32 seeded with 0 stays 0, and the formatting pads that to ten zeros.
        QTest::newRow("texto vazio") << "" << "0000000000";
    }
    void controle_de_um_texto_e_o_crc32_do_zlib_em_dez_digitos()
    {
        QFETCH(QString, texto);
        QFETCH(QString, controle);
        QCOMPARE(HashAdaptor::crcTexto(texto), controle);
    }

    void controle_de_uma_linha_igual_ao_do_zlib()
    {
        const QByteArray linha("T112345678909-000000123456N01051960");
        // The expected value comes straight from zlib with a zero seed. The line is plain ASCII,
        // so fromLatin1 hands the adaptor the same bytes.
        const uLong esperado = crc32(0, reinterpret_cast<const Bytef*>(linha.constData()), uInt(linha.size()));
        QCOMPARE(HashAdaptor::crcTexto(QString::fromLatin1(linha)),
                 QStringLiteral("%1").arg(qulonglong(esperado), 10, 10, QLatin1Char('0')));
    }

    void controle_usa_o_texto_normalizado()
    {
        // Accents and case are dropped before hashing, so both spellings give one control.
        QCOMPARE(HashAdaptor::crcTexto(QStringLiteral("São João")), HashAdaptor::crcTexto(QStringLiteral("SAO JOAO")));
    }

    void controle_sempre_tem_dez_digitos_data()
    {
        QTest::addColumn<qulonglong>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zero") << qulonglong(0) << "0000000000";
        QTest::newRow("pequeno") << qulonglong(42) << "0000000042";
        // 4294967295 is the largest 32-bit value and already has ten digits, so width 10 never
        // cuts a value; smaller ones are padded, as 42 becomes 0000000042.
        QTest::newRow("maior valor") << qulonglong(4294967295u) << "4294967295";
    }
    void controle_sempre_tem_dez_digitos()
    {
        QFETCH(qulonglong, valor);
        QFETCH(QString, texto);
        QCOMPARE(HashAdaptor::formatarControle(std::uint32_t(valor)), texto);
    }

    void controle_de_uma_cadeia_e_o_da_concatenacao()
    {
        const QStringList textos{QStringLiteral("T112345678909-000000123456N01051960"), QStringLiteral("T2ANA MARIA"),
                                 QStringLiteral("T2JOSE     ")};
        // Seed 0 starts the chain. Feeding each piece the previous state must give the same value
        // as one CRC over the joined text.
        std::uint32_t estado = 0;
        for (const QString& texto : textos)
            estado = HashAdaptor::crcContinuado(texto, estado);
        QCOMPARE(HashAdaptor::formatarControle(estado), HashAdaptor::crcTexto(textos.join(QString())));
    }

    void crc32_nao_altera_o_valor_corrente()
    {
        const QByteArray dados("ABC");
        const std::uint32_t estado = 7;
        // The state goes in by pointer but is only read: it still holds 7 afterwards, and the
        // result equals zlib's crc32 seeded with 7 over the three bytes.
        const std::uint32_t resultado = HashAdaptor::CRC32(dados.constData(), dados.size(), &estado);
        QCOMPARE(estado, std::uint32_t(7));
        QCOMPARE(resultado, std::uint32_t(crc32(7, reinterpret_cast<const Bytef*>(dados.constData()), 3)));
    }

    void texto_maior_que_o_buffer_e_cortado()
    {
        // The ten characters past kTamanhoBuffer are dropped, so the control equals that of the
        // first kTamanhoBuffer characters.
        const QString longo(HashAdaptor::kTamanhoBuffer + 10, u'A');
        QCOMPARE(HashAdaptor::crcTexto(longo), HashAdaptor::crcTexto(longo.left(HashAdaptor::kTamanhoBuffer)));
    }
};

VAXO_REGISTRAR_TESTE(TestHashAdaptor)
#include "TestHashAdaptor.moc"
