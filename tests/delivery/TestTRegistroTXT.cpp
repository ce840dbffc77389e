/*
 * Checks a fixed-width text record against its example layouts: type T1 with five fields totalling
 * 35 characters, and type T2 of 12 characters. Each test builds a RegistroExemploTXT from a type
 * code. It then either fills fields by name and reads the joined line back, or parses a line with
 * setLinha and reads the values out. Lines of the wrong length and unknown field names must throw
 * EInvalido with an exact message.
 */
#include "RegistroExemploTXT.h"
#include "RegistroTestes.h"

#include "core/EInvalido.h"

#include <QTest>

class TestTRegistroTXT : public QObject {
    Q_OBJECT

private slots:
    void campos_ficam_lado_a_lado_na_ordem_do_leiaute()
    {
        RegistroExemploTXT registro(1, QStringLiteral("T1"));
        QCOMPARE(registro.getTipo(), QStringLiteral("T1"));
        // The five widths shown by the line below add up: 2 + 11 + 13 + 1 + 8 = 35.
        QCOMPARE(registro.getTamanho(), 35);
        const auto& campos = registro.getCampos();
        QCOMPARE(campos.size(), std::size_t(5));
        QCOMPARE(campos[2].getCampo().getNome(), QStringLiteral("VR_RENDA"));
        // The start is a zero-based offset and the end is inclusive, so 13 to 25 are the 13
        // characters after the two of the type and the eleven of the CPF.
        QCOMPARE(campos[2].getInicio(), 13);
        QCOMPARE(campos[2].getFim(), 25);
        QVERIFY(campos[0].getCampo().isControle());
    }

    void linha_junta_os_campos_formatados()
    {
        RegistroExemploTXT registro(1, QStringLiteral("T1"));
        registro.campo(QStringLiteral("NR_REG")).setTexto(QStringLiteral("T1"));
        // The lower-case name still finds NR_CPF, so lookup by name ignores case.
        registro.campo(QStringLiteral("nr_cpf")).setTexto(QStringLiteral("12345678909"));
        // The amount is written with two implied decimal places, zero-padded to 13 characters:
        // 1234.56 becomes 0000000123456.
        registro.campo(QStringLiteral("VR_RENDA")).setDecimal(1234.56);
        // True is written as S and, as the next test shows, false as N.
        registro.campo(QStringLiteral("IN_COMPLETA")).setBooleano(true);
        // Dates are written as ddMMyyyy, here 01051960.
        registro.campo(QStringLiteral("DT_NASC")).setData(QDate(1960, 5, 1));
        QCOMPARE(registro.getLinha(), QStringLiteral("T1123456789090000000123456S01051960"));
    }

    void linha_lida_volta_igual_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("linha");
        QTest::newRow("pessoa") << "T1" << "T112345678909-000000123456N01051960";
        // An empty record has text as spaces, the amount as zeros, the flag blank and the date as
        // eight zeros, and all of it must survive the round trip unchanged.
        QTest::newRow("pessoa sem dados") << "T1" << "T1           0000000000000 00000000";
        // T2 is the type plus a name of 10 characters padded on the right with spaces.
        QTest::newRow("nome") << "T2" << "T2ANA MARIA ";
    }
    void linha_lida_volta_igual()
    {
        QFETCH(QString, tipo);
        RegistroExemploTXT registro(1, tipo);
        QFETCH(QString, linha);
        registro.setLinha(linha);
        QCOMPARE(registro.getLinha(), linha);
    }

    void valores_lidos_de_uma_linha()
    {
        RegistroExemploTXT registro(1, QStringLiteral("T1"));
        registro.setLinha(QStringLiteral("T112345678909-000000123456N01051960"));
        // A minus in the first column of the amount gives a negative value.
        QCOMPARE(registro.campo(QStringLiteral("VR_RENDA")).getDecimal(), -1234.56);
        QCOMPARE(registro.campo(QStringLiteral("IN_COMPLETA")).getBooleano(), false);
        QCOMPARE(registro.campo(QStringLiteral("DT_NASC")).getData(), QDate(1960, 5, 1));
    }

    void linha_de_tamanho_diferente_falha_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("mensagem");
        // The message gives the length of the line first and the length of the layout second.
        QTest::newRow("um caractere a menos") << "T2ANA MARIA" << "Tamanho da linha (11) diferente do tamanho do registro T2 (12)";
        QTest::newRow("um caractere a mais") << "T2ANA MARIA S" << "Tamanho da linha (13) diferente do tamanho do registro T2 (12)";
    }
    void linha_de_tamanho_diferente_falha()
    {
        RegistroExemploTXT registro(1, QStringLiteral("T2"));
        try {
            QFETCH(QString, linha);
            registro.setLinha(linha);
            // Reached only if setLinha accepted the line.
            QFAIL("no failure");
        } catch (const EInvalido& e) {
            QFETCH(QString, mensagem);
            QCOMPARE(e.mensagem(), mensagem);
        }
    }

    void campo_fora_do_leiaute_falha()
    {
        RegistroExemploTXT registro(1, QStringLiteral("T2"));
        try {
            registro.campo(QStringLiteral("NR_CPF"));
            QFAIL("no failure");
        } catch (const EInvalido& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Campo não encontrado: NR_CPF no Registro tipo T2."));
        }
    }

    void conteudo_ignora_campos_de_controle()
    {
        RegistroExemploTXT registro(1, QStringLiteral("T2"));
        registro.campo(QStringLiteral("NR_REG")).setTexto(QStringLiteral("T2"));
        // NR_REG is a control field, so filling it alone does not count as content.
        QVERIFY(!registro.temConteudo());
        registro.campo(QStringLiteral("NM_NOME")).setTexto(QStringLiteral("ANA"));
        QVERIFY(registro.temConteudo());
    }
};

VAXO_REGISTRAR_TESTE(TestTRegistroTXT)
#include "TestTRegistroTXT.moc"
