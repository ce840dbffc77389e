#include "RegistroTestes.h"

#include "AmbienteTransmissao.h"

#include "core/Evaxo.h"
#include "transmission/KurierAdaptor.h"
#include "transmission/TransmissorTXT.h"

#include <QFileInfo>

// The hand-over to the transmitter through its settings file and library,
// with the stand-in transmitter of the build.
class TestKurierAdaptor : public QObject {
    Q_OBJECT

private slots:
    // A null error means the file goes through. Version 200302 is refused as too old, while an
    // empty or non-numeric version is not checked at all. A missing file, a Path without the
    // library, no Path at all, or a library that fails to load all report not installed.
    void the_transmitter_settings_decide_whether_a_file_is_handed_over_data()
    {
        QTest::addColumn<QString>("kurier");
        QTest::addColumn<QString>("erro");
        // Each row shares the gateway origin and an outbox under the environment folder.
        const QString resto = QStringLiteral("Origem=A\r\n[Transmissor]\r\nSaida=%DIR%/saida\r\n");
        const QString recente = QStringLiteral("[Kur-ier]\r\nPath=%BIN%\r\nversao=200303\r\n") + resto;
        QTest::newRow("version 200303") << recente << QString();
        QTest::newRow("version 200302 is too old")
            << QStringLiteral("[Kur-ier]\r\nPath=%BIN%\r\nversao=200302\r\n") + resto << KurierAdaptor::kMensagemVersao;
        QTest::newRow("an empty version is not checked")
            << QStringLiteral("[Kur-ier]\r\nPath=%BIN%\r\nversao=\r\n") + resto << QString();
        QTest::newRow("a version that is not a number is not checked")
            << QStringLiteral("[Kur-ier]\r\nPath=%BIN%\r\nversao=2003b\r\n") + resto << QString();
        QTest::newRow("no settings file") << QString() << KurierAdaptor::kMensagemNaoInstalado;
        QTest::newRow("no library in Path")
            << QStringLiteral("[Kur-ier]\r\nPath=%DIR%/sistema\r\nversao=200303\r\n") + resto
            << KurierAdaptor::kMensagemNaoInstalado;
        QTest::newRow("no Path") << QStringLiteral("[Kur-ier]\r\nversao=200303\r\n") + resto
                                 << KurierAdaptor::kMensagemNaoInstalado;
        QTest::newRow("a library that does not load")
            << QStringLiteral("[Kur-ier]\r\nPath=%DIR%/falsa\r\nversao=200303\r\n") + resto
            << KurierAdaptor::kMensagemNaoInstalado;
    }

    void the_transmitter_settings_decide_whether_a_file_is_handed_over()
    {
        QFETCH(QString, kurier);
        QFETCH(QString, erro);
        AmbienteTransmissao ambiente;
        // The falsa folder holds a libkurenv21.so that is plain text, for the row whose library
        // does not load.
        QDir().mkpath(ambiente.caminho(QStringLiteral("falsa")));
        AmbienteTransmissao::gravar(ambiente.caminho(QStringLiteral("falsa/libkurenv21.so")), "nao sou uma biblioteca");
        // The null row writes no kur-ier.ini at all.
        if (!kurier.isNull())
            ambiente.escreverKurier(kurier);
        const QString arquivo = ambiente.copiarEntrega(QStringLiteral("11144477735"));
        // Installed only means a settings file exists: the rows with a bad or missing library
        // still count as installed, yet fail when sending.
        QCOMPARE(KurierAdaptor::estaInstalado(), !kurier.isNull());

        KurierAdaptor::Resultado resultado;
        // mensagemDe returns an empty string on success, which compares equal to the null error of
        // those rows.
        QCOMPARE(mensagemDe([&] { resultado = KurierAdaptor::enviarDeclaracao(arquivo); }), erro);
        const bool recibo = QFileInfo::exists(ambiente.gravadas() + QStringLiteral("11144477735-VAXO-2003-2002-ORIGI.REC"));
        // The .REC receipt beside the delivery file appears exactly when no error was raised.
        QCOMPARE(recibo, erro.isEmpty());
        if (erro.isEmpty()) {
            QVERIFY2(!resultado.falhou, qPrintable(resultado.mensagem));
            QVERIFY2(resultado.mensagem.contains(QStringLiteral("recebida")), qPrintable(resultado.mensagem));
        } else {
            // On any error the outbox folder is never created, so nothing was handed over.
            QVERIFY(!QFileInfo::exists(ambiente.saida()));
        }
    }

    void the_gateway_is_offered_only_when_installed_with_origin_a_data()
    {
        QTest::addColumn<QString>("kurier");
        QTest::addColumn<bool>("disponivel");
        // Origem=A alone is enough: no Path and no library are needed for the gateway to be
        // offered.
        QTest::newRow("origin A") << QStringLiteral("[Kur-ier]\r\nOrigem=A\r\n") << true;
        QTest::newRow("another origin") << QStringLiteral("[Kur-ier]\r\nOrigem=B\r\n") << false;
        QTest::newRow("no origin") << QStringLiteral("[Kur-ier]\r\nPath=/x\r\n") << false;
        QTest::newRow("not installed") << QString() << false;
    }

    void the_gateway_is_offered_only_when_installed_with_origin_a()
    {
        QFETCH(QString, kurier);
        QFETCH(bool, disponivel);
        AmbienteTransmissao ambiente;
        if (!kurier.isNull())
            ambiente.escreverKurier(kurier);
        // Only the origin A row, with a settings file present, offers the gateway.
        QCOMPARE(KurierAdaptor::gatewayDisponivel(), disponivel);
    }

    // The receiving side checks the file itself: a file that reaches it
    // damaged is refused, and nothing is kept or receipted.
    void the_stand_in_refuses_a_damaged_delivery_file_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("a data line changed") << "linha" << "Registro 16 inválido no arquivo.";
        QTest::newRow("renamed to another CPF") << "nome" << "Número de controle do Header inválido.";
        QTest::newRow("a line taken out") << "retirada" << "Número de controle do arquivo não confere";
        QTest::newRow("not a declaration") << "outro" << "Arquivo não é declaração VAXO.";
    }

    void the_stand_in_refuses_a_damaged_delivery_file()
    {
        QFETCH(QString, dano);
        QFETCH(QString, mensagem);
        AmbienteTransmissao ambiente;
        ambiente.instalarKurier();
        QString arquivo = ambiente.copiarEntrega(QStringLiteral("11144477735"));
        QStringList linhas = AmbienteTransmissao::linhas(arquivo);
        if (dano == u"linha") {
            QVERIFY(linhas[1].startsWith(u"16"));
            // The character at index 20 of the 16 record is flipped between X and Y, so it changes
            // whatever it held, while the stored controls stay as they were.
            linhas[1][20] = linhas[1][20] == u'X' ? u'Y' : u'X';
        } else if (dano == u"retirada") {
            // Dropping the third line leaves every remaining line intact but breaks the control of
            // the file as a whole.
            linhas.removeAt(2);
        } else if (dano == u"outro") {
            // The whole content becomes one unrelated line.
            linhas = QStringList{QStringLiteral("UMA CARTA QUALQUER")};
        }
        AmbienteTransmissao::escreverLinhas(arquivo, linhas);
        // The rename happens after the rewrite, so the content stays intact and only the CPF in
        // the name disagrees with the header's control.
        if (dano == u"nome") {
            const QString outro = ambiente.gravadas() + QStringLiteral("99999999999-VAXO-2003-2002-ORIGI.DEC");
            QVERIFY(QFile::rename(arquivo, outro));
            arquivo = outro;
        }

        const KurierAdaptor::Resultado resultado = KurierAdaptor::enviarDeclaracao(arquivo);
        QVERIFY(resultado.falhou);
        // The check is for containment, so extra text around the expected message is allowed.
        QVERIFY2(resultado.mensagem.contains(mensagem), qPrintable(resultado.mensagem));
        QVERIFY(!QFileInfo::exists(TransmissorTXT::arquivoRecibo(arquivo)));
        // Nothing may be left in the outbox after a refusal.
        QVERIFY(QDir(ambiente.saida()).isEmpty());
    }
};

VAXO_REGISTRAR_TESTE(TestKurierAdaptor)
#include "TestKurierAdaptor.moc"
