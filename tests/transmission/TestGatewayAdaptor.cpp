#include "RegistroTestes.h"

#include "AmbienteTransmissao.h"
#include "DecodificadorGateway.h"

#include "core/EInvalido.h"
#include "delivery/HashAdaptor.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "transmission/GatewayAdaptor.h"
#include "transmission/TransmissorTXT.h"

#include <QFileInfo>

// The payment address and its redirect page.
class TestGatewayAdaptor : public QObject {
    Q_OBJECT

private slots:
    // The expected centavos column is the amount in cents padded to 13 digits: 4912.85 becomes
    // "0000000491285", and 99999999999.99 fills all 13 digits with nines.
    void the_parameters_decode_back_to_every_piece_data()
    {
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<double>("aPagar");
        QTest::addColumn<int>("quotas");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QString>("uf");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("centavos");
        QTest::newRow("a declaration to pay in quotas")
            << "11144477735" << 4912.85 << 3 << "3394744230" << "SP" << "58213947" << "0000000491285";
        QTest::newRow("zeros where they can be")
            << "00012300045" << 0.0 << 0 << "0000000001" << "EX" << "00000001" << "0000000000000";
        QTest::newRow("the widest amount") << "99999999999" << 99999999999.99 << 8 << "4294967295" << "RS"
                                           << "99999999" << "9999999999999";
    }

    void the_parameters_decode_back_to_every_piece()
    {
        QFETCH(QString, cpf);
        QFETCH(double, aPagar);
        QFETCH(int, quotas);
        QFETCH(QString, hash);
        QFETCH(QString, uf);
        QFETCH(QString, valor);
        QFETCH(QString, centavos);
        // The aggregate takes its members in the order cpf, amount, quotas, hash, state, value.
        const GatewayAdaptor::DadosGateway dados{cpf, aPagar, quotas, hash, uf, valor};

        const auto decodificado = decodificarGateway(GatewayAdaptor::parametros(dados));
        QVERIFY(decodificado);
        QCOMPARE(decodificado->cpf, cpf);
        QCOMPARE(decodificado->imposto, centavos);
        QCOMPARE(decodificado->quotas, QString::number(quotas));
        QCOMPARE(decodificado->hash, hash);
        QCOMPARE(decodificado->uf, uf);
        QCOMPARE(decodificado->valor, valor);
        QCOMPARE(decodificado->exercicio, QStringLiteral("2003"));
        // The sum embedded in the text must match the one recomputed from the text itself.
        QCOMPARE(decodificado->soma, decodificado->somaCalculada);
        // Each of the seven groups is held to at most 100 characters.
        for (const QString& grupo : decodificado->grupos)
            QVERIFY(grupo.size() <= 100);
        // The control value is that of the family-9 line as laid out.
        const QString linha = cpf + centavos + QString::number(quotas) + hash + uf + valor;
        // With these rows the line is 11 + 13 + 1 + 10 + 2 + 8 = 45 characters, since each quota
        // count is a single digit.
        QCOMPARE(GatewayAdaptor::registroGateway(dados)->getLinha(), linha);
        // The decoder keeps only the first 10 digits of the third group as the control.
        QCOMPARE(decodificado->controle, HashAdaptor::crcTexto(linha));
    }

    // After a transmission the payment page carries the delivery file's own
    // values, and its redirect page holds exactly the lines of the address.
    void the_payment_page_carries_the_transmitted_file_values()
    {
        AmbienteTransmissao ambiente;
        // The default gateway flag is 1 and Origem is A, so a payment page can be opened after the
        // transmission.
        ambiente.instalarKurier();
        const QString arquivo = ambiente.copiarEntrega(QStringLiteral("11144477735"));
        TransmissorTXT transmissor(ambiente.fachada());
        // The identification of the first listed entry is kept for the later abrirPagamento calls.
        const IdDeclaracaoPtr id = transmissor.listarDeclaracoes(ambiente.gravadas())[0].id;
        QVERIFY(!transmissor.transmitir(0).falhou);

        const GatewayAdaptor::PaginaPagamento pagina = GatewayAdaptor::abrirPagamento(ambiente.fachada(), arquivo, *id);
        const QString inicio = QLatin1String(AmbienteTransmissao::kEnderecoGateway) + QStringLiteral("?parametros=");
        QVERIFY2(pagina.endereco.startsWith(inicio), qPrintable(pagina.endereco));
        const auto decodificado = decodificarGateway(pagina.endereco.mid(inicio.size()));
        QVERIFY(decodificado);
        RepositorioDeclaracaoCentralTXT entrega(ambiente.fachada(), LeiautesTXT::kFamiliaDeclaracao, arquivo);
        QCOMPARE(decodificado->cpf, QStringLiteral("11144477735"));
        // The hash must be the one stored in the delivery file itself.
        QCOMPARE(decodificado->hash, entrega.getHash());
        QCOMPARE(decodificado->imposto, QStringLiteral("0000000491285"));
        QCOMPARE(decodificado->quotas, QStringLiteral("1"));
        QCOMPARE(decodificado->uf, QStringLiteral("SP"));
        // The value comes from the Valor key of the [Gateway] section in VAXO2003.INI, not from
        // the delivery file.
        QCOMPARE(decodificado->valor, QString::fromLatin1(AmbienteTransmissao::kValorGateway));

        // The redirect page is written into the program folder, named by DirAplicacao.
        QCOMPARE(pagina.arquivo, ambiente.caminho(QStringLiteral("prog/url.htm")));
        // The page must match line for line; its timeout leads to the SiteFabricante address from
        // the INI.
        QCOMPARE(AmbienteTransmissao::linhas(pagina.arquivo),
            (QStringList{QStringLiteral("<html>"), QStringLiteral("<head>"),
                QStringLiteral("<title>Redireção ao Ambiente de Pagamentos</title>"), QStringLiteral("</head>"),
                QStringLiteral("<body bgcolor=\"#ffffff\">"), QStringLiteral("<script language=\"JavaScript\">"),
                QStringLiteral(" location='") + pagina.endereco + u'\'',
                QStringLiteral(" setTimeout(\"location='https://site.teste/'\", 5000)"), QStringLiteral("</script>"),
                QStringLiteral("</body>"), QStringLiteral("</html>")}));

        // Without its receipt the file was not transmitted: no payment page.
        QVERIFY(QFile::remove(TransmissorTXT::arquivoRecibo(arquivo)));
        // Once the .REC receipt is removed, abrirPagamento raises an Excecao instead of building a
        // page.
        QVERIFY(!mensagemDe([&] { GatewayAdaptor::abrirPagamento(ambiente.fachada(), arquivo, *id); }).isEmpty());
    }

    // An address from the settings cannot end the page's script quotes.
    void an_address_cannot_break_out_of_the_redirect_script()
    {
        // The environment only moves the working directory into a fresh temporary folder while the
        // static builder runs.
        AmbienteTransmissao ambiente;
        const QStringList linhas
            = GatewayAdaptor::paginaRedirecionamento(QStringLiteral("https://x.teste/a'</script><b>\"ç"));
        QCOMPARE(linhas[6], QStringLiteral(" location='https://x.teste/a%27%3C/script%3E%3Cb%3E%22%C3%A7'"));
    }
};

VAXO_REGISTRAR_TESTE(TestGatewayAdaptor)
#include "TestGatewayAdaptor.moc"
