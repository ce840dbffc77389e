/*
 * Pins down a single fixed-width field of a text record. The tests cover how the format string
 * sets its kind, width and decimals, how values of each kind are stored and rendered into the
 * line, and which inputs are rejected with which message. Most tests are data-driven: each _data
 * slot adds rows, and the slot of the same name without the suffix fetches them. Every field is
 * named F so the expected messages can quote it. Output is checked through getTextoFormatado and
 * through anexarFormatado, which must agree.
 */
#include "RegistroTestes.h"

#include "core/EInvalido.h"
#include "delivery/TCampoTXT.h"

#include <QTest>

class TestTCampoTXT : public QObject {
    Q_OBJECT

private slots:
    // The format is a type letter, a width and optionally a comma with the number of decimals. The
    // letter is upper-cased, and D takes no width and always gets 8.
    void formato_define_tipo_tamanho_e_decimais_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("decimais");
        QTest::newRow("numero com decimais") << "N13,2" << "N" << 13 << 2;
        QTest::newRow("letra minuscula vira maiuscula") << "n10,1" << "N" << 10 << 1;
        QTest::newRow("numero inteiro") << "N4" << "N" << 4 << 0;
        QTest::newRow("texto") << "C60" << "C" << 60 << 0;
        QTest::newRow("indicador") << "I1" << "I" << 1 << 0;
        QTest::newRow("data") << "D" << "D" << 8 << 0;
    }
    void formato_define_tipo_tamanho_e_decimais()
    {
        QFETCH(QString, formato);
        // Built without the third argument, a field is not a control field.
        const TCampoTXT campo(QStringLiteral("F"), formato);
        QFETCH(QString, tipo);
        QCOMPARE(campo.getTipo(), tipo);
        QFETCH(int, tamanho);
        QCOMPARE(campo.getTamanho(), tamanho);
        QFETCH(int, decimais);
        QCOMPARE(campo.getDecimais(), decimais);
        QVERIFY(!campo.isControle());
    }

    void formato_invalido_falha_na_construcao_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("mensagem");
        // Decimals may not exceed the width, and an unknown type letter is refused; both checks
        // happen in the constructor.
        QTest::newRow("decimais acima do tamanho") << "N5,7"
                                                   << "Quantidade de decimais( 7 ) maior que o tamanho do campo ( 5 )";
        QTest::newRow("letra desconhecida") << "X5" << "Tipo de Campo inválido! - X";
    }
    void formato_invalido_falha_na_construcao()
    {
        QFETCH(QString, formato);
        try {
            TCampoTXT campo(QStringLiteral("F"), formato);
            QFAIL("no failure");
        } catch (const EInvalido& e) {
            QFETCH(QString, mensagem);
            QCOMPARE(e.mensagem(), mensagem);
        }
    }

    void valor_decimal_sai_sem_separadores_e_preenchido_com_zeros_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("linha");
        // The value is scaled by ten to the decimals, rounded and zero-padded on the left with no
        // decimal point. For -1234.56 in N13,2 that is 123456, padded to 12 digits behind a
        // leading minus that takes one of the 13 places.
        QTest::newRow("positivo") << "N13,2" << 1234.56 << "0000000123456";
        QTest::newRow("negativo leva o sinal para a frente") << "N13,2" << -1234.56 << "-000000123456";
        QTest::newRow("milhoes negativos") << "N13,2" << -1234567.89 << "-000123456789";
        QTest::newRow("negativo que enche o campo") << "N7,2" << -9876.54 << "-987654";
        // -0.001 rounds to 0 cents, and zero is written without a sign.
        QTest::newRow("negativo que arredonda a zero") << "N5,2" << -0.001 << "00000";
        QTest::newRow("zero") << "N13,2" << 0.0 << "0000000000000";
        // 99999999999.99 times 100 is thirteen nines, the widest value N13,2 holds.
        QTest::newRow("maior valor que cabe") << "N13,2" << 99999999999.99 << "9999999999999";
        // 1.236 becomes 123.6 cents and rounds to 124; 12.6 in N5 rounds to 13.
        QTest::newRow("arredonda as decimais") << "N13,2" << 1.236 << "0000000000124";
        QTest::newRow("sem decimais arredonda") << "N5" << 12.6 << "00013";
        QTest::newRow("uma decimal") << "N10,1" << 3.14 << "0000000031";
        QTest::newRow("indicador um") << "I1" << 1.0 << "1";
    }
    void valor_decimal_sai_sem_separadores_e_preenchido_com_zeros()
    {
        QFETCH(QString, formato);
        TCampoTXT campo(QStringLiteral("F"), formato);
        QFETCH(double, valor);
        campo.setDecimal(valor);
        QFETCH(QString, linha);
        QCOMPARE(campo.getTextoFormatado(), linha);
        // anexarFormatado appends after what the string already holds, so the AB prefix must
        // survive unchanged.
        QString montada = QStringLiteral("AB");
        campo.anexarFormatado(montada);
        QCOMPARE(montada, QStringLiteral("AB") + linha);
    }

    void valor_decimal_fora_dos_limites_falha_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("mensagem");
        // 100000000000 times 100 has 14 digits, one more than fits. -123.45 needs 12345 plus the
        // sign, six characters in N5,2.
        QTest::newRow("cem bilhoes") << "N13,2" << 100000000000.0
                                     << "Erro atribuindo campo decimal com tamanho maior que o definido - F";
        QTest::newRow("sinal conta no tamanho") << "N5,2" << -123.45
                                                << "Erro atribuindo campo decimal com tamanho maior que o definido - F";
        // As a decimal, an indicator accepts only 0 and 1.
        QTest::newRow("indicador diferente de 0 e 1")
            << "I1" << 2.0 << "Erro atribuindo valor decimal diferente de 0 e 1 para campo indicador (F)";
    }
    void valor_decimal_fora_dos_limites_falha()
    {
        QFETCH(QString, formato);
        TCampoTXT campo(QStringLiteral("F"), formato);
        try {
            QFETCH(double, valor);
            campo.setDecimal(valor);
            QFAIL("no failure");
        } catch (const EInvalido& e) {
            QFETCH(QString, mensagem);
            QCOMPARE(e.mensagem(), mensagem);
        }
    }

    void texto_atribuido_sai_na_forma_da_linha_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("linha");
        // Text is trimmed on both sides and padded with spaces on the right; accented letters are
        // stored and written as given.
        QTest::newRow("texto aparado e completado") << "C60" << "  ANA  " << "ANA" << QStringLiteral("ANA") + QString(57, u' ');
        QTest::newRow("texto nao normalizado pelo campo") << "C5" << "São" << "São" << "São  ";
        // A numeric field stores the text as typed, either ready digits or a comma decimal, and
        // formats it only on output. "1234,56" takes the two decimals to give 123456 padded to 13,
        // and "-12,5" gives 125 cents behind the sign.
        QTest::newRow("digitos de uma linha") << "N13,2" << "0000000123456" << "0000000123456" << "0000000123456";
        QTest::newRow("digitos negativos") << "N13,2" << "-000000123456" << "-000000123456" << "-000000123456";
        QTest::newRow("virgula com as decimais do campo") << "N13,2" << "1234,56" << "1234,56" << "0000000123456";
        QTest::newRow("inteiro") << "N4" << " 12 " << "12" << "0012";
        QTest::newRow("negativo com virgula") << "N13,2" << "-12,5" << "-12,5" << "-000000000125";
        QTest::newRow("inteiro negativo") << "N4" << "-12" << "-12" << "-012";
        QTest::newRow("digitos que enchem o campo") << "N4" << "1234" << "1234" << "1234";
        QTest::newRow("texto que enche o campo") << "C3" << "ABC" << "ABC" << "ABC";
        QTest::newRow("campo de texto vazio") << "C3" << "" << "" << "   ";
        // A text typed over lines would split its record across two lines of the file.
        QTest::newRow("quebras de linha viram brancos")
            << "C16" << "Casa\nFundos\r\nB\t1" << "Casa Fundos  B 1" << "Casa Fundos  B 1";
        // Each line-break character becomes one space, so CR LF gives two, and a tab also becomes
        // a space; a break at the end disappears in the trim.
        QTest::newRow("quebra de linha no fim aparada") << "C6" << "Casa\r\n" << "Casa" << "Casa  ";
        // Indicators keep the letter's case as given. An empty indicator is stored as one blank,
        // and so is a blank date, which is written as eight blanks.
        QTest::newRow("indicador S") << "I1" << "S" << "S" << "S";
        QTest::newRow("indicador n minusculo") << "I1" << "n" << "n" << "n";
        QTest::newRow("indicador vazio") << "I1" << "" << " " << " ";
        QTest::newRow("data vazia") << "D" << "  " << " " << "        ";
    }
    void texto_atribuido_sai_na_forma_da_linha()
    {
        QFETCH(QString, formato);
        QFETCH(QString, texto);
        QFETCH(QString, guardado);
        QFETCH(QString, linha);
        TCampoTXT campo(QStringLiteral("F"), formato);
        campo.setTexto(texto);
        QCOMPARE(campo.getTexto(), guardado);
        QCOMPARE(campo.getTextoFormatado(), linha);
        QString montada = QStringLiteral("AB");
        campo.anexarFormatado(montada);
        QCOMPARE(montada, QStringLiteral("AB") + linha);

        // Read from a line, the field's part of it, the same.
        const QString daLinha = QStringLiteral("<") + texto + u'>';
        // setTexto has a QStringView overload for reading a slice of a line. It must store and
        // render exactly as the QString one, so the text is cut out of a larger string between
        // markers.
        TCampoTXT lido(QStringLiteral("F"), formato);
        lido.setTexto(QStringView(daLinha).mid(1, texto.size()));
        QCOMPARE(lido.getTexto(), guardado);
        QCOMPARE(lido.getTextoFormatado(), linha);
    }

    void texto_invalido_falha_com_a_mensagem_do_caso_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("naoPreenchido");
        // 61 characters is one more than C60 holds.
        const QString longo(61, u'A');
        QTest::newRow("texto longo demais")
            << "C60" << longo << "Erro atribuindo conteúdo (" + longo + ") maior que o tamanho do campo (F)" << false;
        QTest::newRow("numero longo demais") << "N4" << "12345"
                                             << "Erro atribuindo conteúdo (12345) maior que o tamanho do campo (F)" << false;
        QTest::newRow("indicador invalido") << "I1" << "X" << "Erro na atribuição de \"X\" ao campo F" << false;
        // A D field rejects digits through setTexto even when they form a real day.
        QTest::newRow("data em digitos") << "D" << "31122002" << "Erro na atribuição de \"31122002\" ao campo F" << false;
        // A numeric field that is empty or all blanks raises ENumericoNaoPreenchido, which the
        // last column flags.
        QTest::newRow("numero vazio") << "N4" << "" << "Campo F (numérico) em branco." << true;
        QTest::newRow("numero em branco") << "N4" << "    " << "Campo F (numérico) em branco." << true;
        // Letters, a thousands point, and more decimals than the format allows are each rejected
        // with their own message.
        QTest::newRow("numero que nao converte") << "N4" << "1a" << "Erro na atribuicao de \"1a\" ao campo F" << false;
        QTest::newRow("decimal que nao converte")
            << "N13,2" << "1.234,5" << "Erro na atribuicao de \"1.234,5\" ao campo F" << false;
        QTest::newRow("decimais demais") << "N13,2" << "1,234"
                                         << "Quantidade de decimais maior que o permitido no campo F" << false;
    }
    void texto_invalido_falha_com_a_mensagem_do_caso()
    {
        QFETCH(QString, formato);
        TCampoTXT campo(QStringLiteral("F"), formato);
        QFETCH(bool, naoPreenchido);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        // Given whole, or as the field's part of a line being read.
        for (const bool daLinha : {false, true}) {
            try {
                if (daLinha)
                    campo.setTexto(QStringView(texto));
                else
                    campo.setTexto(texto);
                QFAIL("no failure");
            } catch (const ENumericoNaoPreenchido& e) {
                QVERIFY(naoPreenchido);
                QCOMPARE(e.mensagem(), mensagem);
            } catch (const EInvalido& e) {
                QVERIFY(!naoPreenchido);
                QCOMPARE(e.mensagem(), mensagem);
            }
        }
    }

    void booleano_e_inteiro_seguem_o_tipo_do_campo_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<int>("valor");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<int>("lido");
        // A boolean follows the field's kind: S or N in an indicator or text field, 1 or 0 in a
        // number, and in a date field the digit left-aligned and padded with blanks.
        QTest::newRow("indicador booleano verdadeiro") << "I1" << "booleano" << 1 << "S" << 1;
        QTest::newRow("texto booleano falso") << "C1" << "booleano" << 0 << "N" << 0;
        QTest::newRow("numero booleano verdadeiro") << "N1" << "booleano" << 1 << "1" << 1;
        QTest::newRow("data booleano falso") << "D" << "booleano" << 0 << "0       " << 0;
        // An indicator reads as 1 only when it holds "S".
        QTest::newRow("indicador inteiro um") << "I1" << "inteiro" << 1 << "1" << 0;
        QTest::newRow("numero inteiro") << "N4" << "inteiro" << 42 << "0042" << 42;
        // A negative integer puts the minus first, counted in the width: -42 in N4 is -042.
        QTest::newRow("numero inteiro negativo") << "N4" << "inteiro" << -42 << "-042" << -42;
    }
    void booleano_e_inteiro_seguem_o_tipo_do_campo()
    {
        QFETCH(QString, formato);
        TCampoTXT campo(QStringLiteral("F"), formato);
        QFETCH(int, valor);
        QFETCH(QString, operacao);
        if (operacao == u"booleano") {
            campo.setBooleano(valor != 0);
            QCOMPARE(campo.getBooleano(), valor != 0);
        } else {
            campo.setInteiro(valor);
            QFETCH(int, lido);
            QCOMPARE(campo.getInteiro(), lido);
        }
        QFETCH(QString, linha);
        QCOMPARE(campo.getTextoFormatado(), linha);
    }

    void inteiro_fora_dos_limites_falha_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<int>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("indicador dois") << "I1" << 2
                                        << "Erro atribuindo valor diferente de 0 e 1 para campo indicador (F)";
        // 123 needs three places, and N2 has two.
        QTest::newRow("largo demais") << "N2" << 123 << "Erro atribuindo campo inteiro com tamanho maior que o definido (F)";
    }
    void inteiro_fora_dos_limites_falha()
    {
        QFETCH(QString, formato);
        TCampoTXT campo(QStringLiteral("F"), formato);
        try {
            QFETCH(int, valor);
            campo.setInteiro(valor);
            QFAIL("no failure");
        } catch (const EInvalido& e) {
            QFETCH(QString, mensagem);
            QCOMPARE(e.mensagem(), mensagem);
        }
    }

    void leitura_invalida_falha_com_a_mensagem_do_caso_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("leitura");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("naoPreenchido");
        // Every read goes through a C5 field, so a number or boolean exists only if the text
        // converts. An empty text read as an integer raises ENumericoNaoPreenchido, and X is not
        // taken as a boolean.
        QTest::newRow("texto como decimal") << "abc" << "decimal" << "Erro acessando campo (F) \"C\" como decimal." << false;
        QTest::newRow("texto vazio como inteiro") << "" << "inteiro" << "Campo numérico (F) em branco." << true;
        QTest::newRow("texto como inteiro") << "abc" << "inteiro" << "Erro acessando campo \"C\" (F) como inteiro." << false;
        QTest::newRow("texto como booleano") << "X" << "booleano"
                                             << "Erro acessando campo tipo C como booleano - conteúdo = X" << false;
    }
    void leitura_invalida_falha_com_a_mensagem_do_caso()
    {
        TCampoTXT campo(QStringLiteral("F"), QStringLiteral("C5"));
        QFETCH(QString, texto);
        campo.setTexto(texto);
        QFETCH(QString, leitura);
        QFETCH(bool, naoPreenchido);
        try {
            if (leitura == u"decimal")
                campo.getDecimal();
            else if (leitura == u"inteiro")
                campo.getInteiro();
            else
                campo.getBooleano();
            QFAIL("no failure");
        } catch (const ENumericoNaoPreenchido& e) {
            QVERIFY(naoPreenchido);
            QFETCH(QString, mensagem);
            QCOMPARE(e.mensagem(), mensagem);
        } catch (const EInvalido& e) {
            QVERIFY(!naoPreenchido);
            QFETCH(QString, mensagem);
            QCOMPARE(e.mensagem(), mensagem);
        }
    }

    void numero_lido_de_uma_linha_respeita_as_decimais_implicitas()
    {
        TCampoTXT campo(QStringLiteral("F"), QStringLiteral("N13,2"));
        // Digits taken from a line get their implied decimals back: 123456 with two decimals and
        // the sign reads as -1234.56. A text field reads a comma decimal, and an indicator holding
        // S reads as 1.
        campo.setTexto(QStringLiteral("-000000123456"));
        QCOMPARE(campo.getDecimal(), -1234.56);
        TCampoTXT texto(QStringLiteral("T"), QStringLiteral("C10"));
        texto.setTexto(QStringLiteral("12,5"));
        QCOMPARE(texto.getDecimal(), 12.5);
        TCampoTXT indicador(QStringLiteral("I"), QStringLiteral("I1"));
        indicador.setTexto(QStringLiteral("S"));
        QCOMPARE(indicador.getInteiro(), 1);
        QCOMPARE(indicador.getDecimal(), 1.0);
    }

    void data_escrita_em_digitos_ou_em_branco_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QString>("linha");
        // Dates are written as day, month and year in eight digits: 15 March 2002 is 15032002.
        QTest::newRow("data preenchida") << "N8" << QDate(2002, 3, 15) << "15032002";
        // 31 December 1870 is written as zeros in a numeric field, 1 January 1850 as blanks in a
        // text field, and an invalid date as blanks in a D field.
        QTest::newRow("data vazia em numero") << "N8" << QDate(1870, 12, 31) << "00000000";
        QTest::newRow("data anterior em texto") << "C8" << QDate(1850, 1, 1) << "        ";
        QTest::newRow("data invalida") << "D" << QDate() << "        ";
    }
    void data_escrita_em_digitos_ou_em_branco()
    {
        QFETCH(QString, formato);
        TCampoTXT campo(QStringLiteral("F"), formato);
        QFETCH(QDate, data);
        campo.setData(data);
        QFETCH(QString, linha);
        QCOMPARE(campo.getTextoFormatado(), linha);
    }

    void data_lida_dos_digitos_ou_vazia_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("data");
        QTest::newRow("valida") << "15032002" << QDate(2002, 3, 15);
        // Reading gives dataVazia for digits that name no real day, such as 31 February, for all
        // zeros, and for text shorter than eight characters.
        QTest::newRow("31 de fevereiro") << "31022002" << TCampoTXT::dataVazia();
        QTest::newRow("zeros") << "00000000" << TCampoTXT::dataVazia();
        QTest::newRow("curta") << "1503" << TCampoTXT::dataVazia();
    }
    void data_lida_dos_digitos_ou_vazia()
    {
        TCampoTXT campo(QStringLiteral("F"), QStringLiteral("C8"));
        QFETCH(QString, texto);
        campo.setTexto(texto);
        QFETCH(QDate, data);
        QCOMPARE(campo.getData(), data);
    }

    void sim_nao_de_tres_estados_data()
    {
        QTest::addColumn<int>("valor");
        QTest::addColumn<QString>("guardado");
        // The three-state flag is stored as N, S or one blank, and it reads back as the same
        // state.
        QTest::newRow("nao") << int(kFlagNao) << "N";
        QTest::newRow("sim") << int(kFlagSim) << "S";
        QTest::newRow("nao respondido") << int(kFlagNaoRespondido) << " ";
    }
    void sim_nao_de_tres_estados()
    {
        TCampoTXT campo(QStringLiteral("F"), QStringLiteral("I1"));
        QFETCH(int, valor);
        // The Flag values travel through the rows as int and are cast back here.
        campo.setSimNao(static_cast<Flag>(valor));
        QFETCH(QString, guardado);
        QCOMPARE(campo.getTexto(), guardado);
        QCOMPARE(int(campo.getSimNao()), valor);
    }

    void preenchimento_conta_so_conteudo_real_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<bool>("controle");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("preenchido");
        // A control field never counts as filled, whatever it holds. Numeric zero and blank text
        // do not count either, while an indicator holding N does.
        QTest::newRow("campo de controle nunca conta") << "C2" << true << "T1" << false;
        QTest::newRow("texto vazio") << "C5" << false << "" << false;
        QTest::newRow("texto") << "C5" << false << "A" << true;
        QTest::newRow("numero zero") << "N13,2" << false << "0000000000000" << false;
        QTest::newRow("numero diferente de zero") << "N13,2" << false << "0000000000001" << true;
        QTest::newRow("indicador N conta") << "I1" << false << "N" << true;
        QTest::newRow("indicador em branco") << "I1" << false << "" << false;
    }
    void preenchimento_conta_so_conteudo_real()
    {
        QFETCH(QString, formato);
        QFETCH(bool, controle);
        // The third constructor argument marks the field as a control field.
        TCampoTXT campo(QStringLiteral("F"), formato, controle);
        QFETCH(QString, texto);
        campo.setTexto(texto);
        QFETCH(bool, preenchido);
        QCOMPARE(campo.estaPreenchido(), preenchido);
    }
};

VAXO_REGISTRAR_TESTE(TestTCampoTXT)
#include "TestTCampoTXT.moc"
