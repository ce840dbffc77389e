/*
 * Checks the fixed-width record layouts of the delivery files against the layout table, and checks
 * the record control number and the receipt signature. Each record is built empty from its family
 * and type, so its length and its first characters come from the layout alone. The control and
 * signature tests fill values, compute, then tamper to see verification fail.
 */
#include "RegistroTestes.h"

#include "delivery/HashAdaptor.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/TRegistroVAXOTXT.h"
#include "delivery/TRegistroVCTXT.h"

#include "core/EInvalido.h"

#include <QTest>

class TestLeiautes : public QObject {
    Q_OBJECT

private slots:
    void cada_leiaute_tem_o_tamanho_declarado()
    {
        // The exchange-variation family has its own record class, which takes only the type; every
        // other family goes through TRegistroVAXOTXT with the family passed in.
        for (const LeiauteRegistroTXT& leiaute : LeiautesTXT::todos()) {
            const QString tipo = QString::fromLatin1(leiaute.tipo);
            int tamanho = 0;
            if (leiaute.familia == LeiautesTXT::kFamiliaVariacaoCambial)
                tamanho = TRegistroVCTXT(tipo).getTamanho();
            else
                tamanho = TRegistroVAXOTXT(leiaute.familia, tipo).getTamanho();
            QVERIFY2(tamanho == leiaute.tamanho,
                qPrintable(QStringLiteral("familia %1 tipo %2: %3 em vez de %4")
                               .arg(leiaute.familia).arg(tipo).arg(tamanho).arg(leiaute.tamanho)));
        }
    }

    void registro_de_tipo_desconhecido_tem_so_a_moldura()
    {
        // For a type the layouts do not know, the record keeps only the fields shared by every
        // record: 23 characters, with the type still written first.
        TRegistroVAXOTXT registro(LeiautesTXT::kFamiliaDeclaracao, QStringLiteral("99"));
        QCOMPARE(registro.getTamanho(), 23);
        QCOMPARE(registro.getLinha().left(2), QStringLiteral("99"));
    }

    void header_comeca_com_VA_e_registros_trazem_o_tipo()
    {
        TRegistroVAXOTXT header(LeiautesTXT::kFamiliaDeclaracao, QStringLiteral("VA"));
        // The header line starts with its SISTEMA field rather than with the type code.
        header.campo(QStringLiteral("SISTEMA")).setTexto(QStringLiteral("VAXO"));
        QVERIFY(header.getLinha().startsWith(u"VAXO"));
        // The third argument marks the record optional; freshly built, it has no content yet.
        TRegistroVAXOTXT bem(LeiautesTXT::kFamiliaDeclaracao, QStringLiteral("27"), true);
        QVERIFY(bem.getLinha().startsWith(u"27"));
        QVERIFY(bem.isOpcional());
        QVERIFY(!bem.temConteudo());
        QCOMPARE(TRegistroVCTXT(QStringLiteral("70")).getLinha().left(2), QStringLiteral("70"));
    }

    void controle_cobre_a_linha_normalizada_e_detecta_alteracao()
    {
        TRegistroVAXOTXT registro(LeiautesTXT::kFamiliaDeclaracao, QStringLiteral("25"));
        registro.campo(QStringLiteral("NR_CPF")).setTexto(QStringLiteral("12345678909"));
        registro.campo(QStringLiteral("NM_DEPEND")).setTexto(QStringLiteral("José"));
        // The control takes the last 10 characters and is the CRC of everything before them, taken
        // from the line exactly as getLinha emits it.
        registro.calcularControle();
        const QString linha = registro.getLinha();
        QCOMPARE(linha.right(10), HashAdaptor::crcTexto(linha.left(linha.size() - 10)));

        TRegistroVAXOTXT lido(LeiautesTXT::kFamiliaDeclaracao, QStringLiteral("25"));
        lido.setLinha(linha);
        lido.verificarControle();
        QString alterada = linha;
        // One character changed after the line was read makes the stored control disagree with the
        // recomputed one.
        alterada[20] = u'X';
        lido.setLinha(alterada);
        try {
            lido.verificarControle();
            QFAIL("controle alterado aceito");
        } catch (const EInvalido& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Número de controle inválido no registro 25"));
        }
    }

    void assinatura_do_recibo_e_o_hmac_sha256_em_dez_digitos()
    {
        // Computed apart with Python's hmac over the default key.
        QCOMPARE(HashAdaptor::assinarRecibo(QStringLiteral("00012345678909"), QStringLiteral("0123456789"),
                     15, 4, 2003, 10, 30, 5),
            QStringLiteral("8564440352"));
        QVERIFY(HashAdaptor::validarAssinatura(QStringLiteral("8564440352"),
            QStringLiteral("00012345678909"), QStringLiteral("0123456789"), 15, 4, 2003, 10, 30, 5));
        // Changing only the last numeric argument, from 5 to 6, must make the same signature fail.
        QVERIFY(!HashAdaptor::validarAssinatura(QStringLiteral("8564440352"),
            QStringLiteral("00012345678909"), QStringLiteral("0123456789"), 15, 4, 2003, 10, 30, 6));
    }
};

VAXO_REGISTRAR_TESTE(TestLeiautes)
#include "TestLeiautes.moc"
