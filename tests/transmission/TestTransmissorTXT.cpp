/*
 * Tests TransmissorTXT over a temporary AmbienteTransmissao. It lists the delivery files of a
 * folder, then selects, verifies and transmits entries by their index in the latest listing,
 * passing each file to KurierAdaptor. GatewayAdaptor then decides whether to offer payment. The
 * helpers at the top alter the frozen delivery files: one damages a record without touching its
 * control, the other turns an original into a rectifying declaration. listarDeclaracoes must run
 * first: after a failed listing, selecting index 0 raises kErroIndice.
 */
#include "RegistroTestes.h"

#include "AmbienteTransmissao.h"

#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "transmission/GatewayAdaptor.h"
#include "transmission/KurierAdaptor.h"
#include "transmission/TransmissorTXT.h"

#include <QFileInfo>
#include <QProcess>

namespace {

// These are the CPFs of the frozen delivery files. Listed in this order, they take indices 0, 1
// and 2, as the per-file checks below show.
const QString kCompleta = QStringLiteral("11144477735");
const QString kSimplificada = QStringLiteral("12345678909");
const QString kDemonstrativos = QStringLiteral("22233344405");

using Situacao = TransmissorTXT::Situacao;

// The bytes of the whole file, or an empty array when it cannot be opened. This lets the outbox
// copy be compared byte for byte.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A character of the "16" record changed under its control.
void danificar(const QString& arquivo)
{
    QStringList linhas = AmbienteTransmissao::linhas(arquivo);
    // Flipping between X and Y always changes the character, and the control is deliberately left
    // stale.
    linhas[1][20] = linhas[1][20] == u'X' ? u'Y' : u'X';
    AmbienteTransmissao::escreverLinhas(arquivo, linhas);
}

// The same file, made a rectifying declaration: the header says so, and its
// control is made again for the new name.
QString tornarRetificadora(const QString& arquivo)
{
    QString retificadora = arquivo;
    // Only the ORIGI part of the name changes, to RETIF. The control prefix is then read from this
    // new name.
    retificadora.replace(QStringLiteral("ORIGI"), QStringLiteral("RETIF"));
    QFile::rename(arquivo, retificadora);
    // For a VA record, alterarRegistro writes the line back without recomputing its control, so
    // the lambda must set NR_CONTROLE itself.
    AmbienteTransmissao::alterarRegistro(retificadora, QStringLiteral("VA"), [&](TRegistroVAXOTXT& header) {
        header.campo(QStringLiteral("IN_RETIFICADORA")).setInteiro(1);
        header.campo(QStringLiteral("NR_CONTROLE"))
            .setTexto(header.calcularControleComPrefixo(DocumentoAjusteTXT::prefixoControle(retificadora)));
    });
    return retificadora;
}

} // namespace

// Listing, checking and handing over the delivery files of a folder, as the
// transmission dialog, the command line and the receipt printing do.
class TestTransmissorTXT : public QObject {
    Q_OBJECT

private slots:
    // The settings scripts/transmissor-local writes run the whole flow: the
    // stand-in keeps a copy, and its receipt passes the program's checks.
    void a_handed_over_file_gets_a_receipt_the_program_accepts()
    {
        AmbienteTransmissao ambiente;
        QProcess script;
        // The script receives the system folder and the binaries folder and writes kur-ier.ini
        // there; on failure, its stderr becomes the failure message.
        script.start(QStringLiteral("bash"), {QStringLiteral(VAXO_SCRIPT_TRANSMISSOR), ambiente.caminho(QStringLiteral("sistema")),
                                                 AmbienteTransmissao::binarios()});
        QVERIFY(script.waitForFinished());
        QVERIFY2(script.exitCode() == 0, script.readAllStandardError().constData());
        const QString arquivo = ambiente.copiarEntrega(kCompleta);

        TransmissorTXT transmissor(ambiente.fachada());
        const auto& entradas = transmissor.listarDeclaracoes(ambiente.gravadas());
        QCOMPARE(entradas.size(), std::size_t(1));
        // An entry reads as the formatted CPF, the O of an original declaration, and the name from
        // the file.
        QCOMPARE(entradas[0].texto, QStringLiteral("111.444.777-35   O   JOSE DA CONCEICAO"));
        // Before any transmission, the file has no receipt.
        QCOMPARE(transmissor.selecionar(0).recibo, TransmissorTXT::Recibo::Ausente);

        const KurierAdaptor::Resultado resultado = transmissor.transmitir(0);
        QVERIFY2(!resultado.falhou, qPrintable(resultado.mensagem));
        QCOMPARE(conteudo(ambiente.caminho(QStringLiteral("sistema/saida/")) + QFileInfo(arquivo).fileName()), conteudo(arquivo));

        // The checks `vaxo validar` makes of a delivery file's receipt.
        RepositorioDeclaracaoCentralTXT entrega(ambiente.fachada(), LeiautesTXT::kFamiliaDeclaracao, arquivo);
        const IdDeclaracaoPtr id = entrega.lerIdentificacao();
        RepositorioDeclaracaoCentralTXT recibo(ambiente.fachada(), LeiautesTXT::kFamiliaRecibo, TransmissorTXT::arquivoRecibo(arquivo));
        QCOMPARE(mensagemDe([&] {
            recibo.validarRecibo(*id);
            // The receipt must match the identification and the hash of its own delivery file.
            recibo.getRegistroRC()->verificarRecibo(entrega.getHash());
        }),
            QString());
        // The receipt written through the script's settings carries gateway flag 1.
        QCOMPARE(GatewayAdaptor::lerIndicadorGateway(TransmissorTXT::arquivoRecibo(arquivo)), 1);

        const TransmissorTXT::Selecao selecao = transmissor.selecionar(0);
        QCOMPARE(selecao.recibo, TransmissorTXT::Recibo::Valido);
        QCOMPARE(selecao.mensagem, TransmissorTXT::kAvisoTransmitida);
        // Once a valid receipt exists, both selecting and verifying give the already-transmitted
        // warning.
        QCOMPARE(transmissor.verificarTransmitida(0), TransmissorTXT::kAvisoTransmitida);

        // A receipt edited afterwards is reported instead of the warning,
        // and the file may still be handed over.
        QStringList linhas = AmbienteTransmissao::linhas(TransmissorTXT::arquivoRecibo(arquivo));
        // A character at index 40 of the receipt's RC line is flipped, so the receipt fails its
        // own check.
        linhas[1][40] = linhas[1][40] == u'X' ? u'Y' : u'X';
        AmbienteTransmissao::escreverLinhas(TransmissorTXT::arquivoRecibo(arquivo), linhas);
        const TransmissorTXT::Selecao editada = transmissor.selecionar(0);
        QCOMPARE(editada.recibo, TransmissorTXT::Recibo::Invalido);
        QCOMPARE(editada.mensagem, QStringLiteral("Registro RC inválido no arquivo."));
        // With an invalid receipt, verificarTransmitida raises that same message instead of
        // returning a warning.
        QCOMPARE(mensagemDe([&] { transmissor.verificarTransmitida(0); }), editada.mensagem);
    }

    void each_chosen_file_is_handed_over_on_its_own_data()
    {
        QTest::addColumn<QString>("kurier");
        QTest::addColumn<int>("danificado");
        // Situations are stored as ints for the data column. A damaged index of -1 means no file
        // is damaged.
        QTest::addColumn<QList<int>>("situacoes");
        const QString instalado = QStringLiteral("[Kur-ier]\r\nPath=%BIN%\r\nversao=200303\r\nOrigem=A\r\n"
                                                 "[Transmissor]\r\nSaida=%DIR%/saida\r\n");
        QTest::newRow("all three go") << instalado << -1 << QList<int>{int(Situacao::Entregue), int(Situacao::Entregue), int(Situacao::Entregue)};
        QTest::newRow("the damaged one is skipped, the others go")
            << instalado << 1 << QList<int>{int(Situacao::Entregue), int(Situacao::Invalida), int(Situacao::Entregue)};
        QTest::newRow("the transmitter refuses each")
            << instalado + QStringLiteral("Recusar=1\r\n") << -1
            << QList<int>{int(Situacao::Recusada), int(Situacao::Recusada), int(Situacao::Recusada)};
        // Path=%DIR% points at a folder without the library: the run stops at the first file with
        // one Interrompida result, although index 1 is also damaged.
        QTest::newRow("a missing transmitter stops the run")
            << QStringLiteral("[Kur-ier]\r\nPath=%DIR%\r\n") << 1 << QList<int>{int(Situacao::Interrompida)};
    }

    void each_chosen_file_is_handed_over_on_its_own()
    {
        QFETCH(QString, kurier);
        QFETCH(int, danificado);
        QFETCH(QList<int>, situacoes);
        AmbienteTransmissao ambiente;
        ambiente.escreverKurier(kurier);
        const QStringList arquivos{ambiente.copiarEntrega(kCompleta), ambiente.copiarEntrega(kSimplificada),
            ambiente.copiarEntrega(kDemonstrativos)};
        if (danificado >= 0)
            danificar(arquivos[danificado]);

        TransmissorTXT transmissor(ambiente.fachada());
        // The indices passed to transmitirSelecionadas refer to this listing of three files.
        QCOMPARE(transmissor.listarDeclaracoes(ambiente.gravadas()).size(), std::size_t(3));
        const auto resultados = transmissor.transmitirSelecionadas({0, 1, 2});
        // An interrupted run returns fewer results than the files chosen.
        QCOMPARE(resultados.size(), std::size_t(situacoes.size()));
        for (int i = 0; i < situacoes.size(); ++i) {
            const auto& r = resultados[static_cast<std::size_t>(i)];
            QCOMPARE(r.indice, i);
            QCOMPARE(r.arquivo, arquivos[i]);
            QCOMPARE(int(r.situacao), situacoes[i]);
            QVERIFY(!r.mensagem.isEmpty());
            // None of these rows ends with a payment offer.
            QVERIFY(!r.oferecerPagamento);
            // A receipt exists exactly for the files that were delivered.
            QCOMPARE(QFileInfo::exists(TransmissorTXT::arquivoRecibo(arquivos[i])), r.situacao == Situacao::Entregue);
        }
        // The damaged file's message is checked only in the run that went on to the other files.
        if (danificado >= 0 && situacoes.size() == 3)
            QCOMPARE(resultados[1].mensagem, QStringLiteral("Registro 16 inválido no arquivo."));
    }

    void the_payment_is_offered_from_ten_reais_for_a_single_file_data()
    {
        QTest::addColumn<double>("aPagar");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<int>("escolhidos");
        QTest::addColumn<bool>("oferta");
        // The threshold is inclusive: 10.00 is offered and 9.99 is not. Without origin A, or with
        // two files chosen, there is no offer.
        QTest::newRow("9,99 to pay") << 9.99 << "A" << 1 << false;
        QTest::newRow("10,00 to pay") << 10.00 << "A" << 1 << true;
        QTest::newRow("10,00 without the gateway") << 10.00 << "" << 1 << false;
        QTest::newRow("10,00 in a hand-over of two") << 10.00 << "A" << 2 << false;
    }

    void the_payment_is_offered_from_ten_reais_for_a_single_file()
    {
        QFETCH(double, aPagar);
        QFETCH(QString, origem);
        QFETCH(int, escolhidos);
        QFETCH(bool, oferta);
        AmbienteTransmissao ambiente;
        // There is no Gateway key under [Transmissor], and the origin is taken from the row.
        ambiente.escreverKurier(QStringLiteral("[Kur-ier]\r\nPath=%BIN%\r\nOrigem=") + origem
            + QStringLiteral("\r\n[Transmissor]\r\nSaida=%DIR%/saida\r\n"));
        for (const QString& cpf : {kCompleta, kDemonstrativos}) {
            // The amount to pay is written into the DR record of both files, and alterarRegistro
            // recomputes that record's control.
            AmbienteTransmissao::alterarRegistro(ambiente.copiarEntrega(cpf), QStringLiteral("DR"),
                [&](TRegistroVAXOTXT& dr) { dr.campo(QStringLiteral("VR_IMPPAGAR")).setDecimal(aPagar); });
        }

        TransmissorTXT transmissor(ambiente.fachada());
        transmissor.listarDeclaracoes(ambiente.gravadas());
        const auto resultados = transmissor.transmitirSelecionadas(escolhidos == 1 ? QList<int>{0} : QList<int>{0, 1});
        QCOMPARE(resultados.size(), std::size_t(escolhidos));
        QCOMPARE(resultados[0].situacao, Situacao::Entregue);
        // Only the first result is checked for the offer, even when two files were handed over.
        QCOMPARE(resultados[0].oferecerPagamento, oferta);
    }

    void the_offer_takes_its_form_from_the_receipt_and_the_kind_data()
    {
        QTest::addColumn<int>("gateway");
        QTest::addColumn<bool>("retificadora");
        QTest::addColumn<bool>("pagamento");
        QTest::newRow("original, receipt enables the gateway") << 1 << false << true;
        QTest::newRow("rectifying, receipt enables the gateway") << 1 << true << false;
        QTest::newRow("original, receipt without the gateway") << 0 << false << false;
    }

    void the_offer_takes_its_form_from_the_receipt_and_the_kind()
    {
        QFETCH(int, gateway);
        QFETCH(bool, retificadora);
        QFETCH(bool, pagamento);
        AmbienteTransmissao ambiente;
        ambiente.instalarKurier(gateway);
        QString arquivo = ambiente.copiarEntrega(kCompleta);
        if (retificadora)
            arquivo = tornarRetificadora(arquivo);

        TransmissorTXT transmissor(ambiente.fachada());
        // Listing with kFiltrosDeclaracoes finds the renamed RETIF file as entry 0.
        const auto& entrada = transmissor.listarDeclaracoes(ambiente.gravadas(), TransmissorTXT::kFiltrosDeclaracoes)[0];
        QCOMPARE(entrada.id->getRetificadora() == kFlagSim, retificadora);
        const auto resultados = transmissor.transmitirSelecionadas({0});
        QCOMPARE(resultados[0].situacao, Situacao::Entregue);
        // All three rows get an offer after delivery; only its form differs.
        QVERIFY(resultados[0].oferecerPagamento);

        const GatewayAdaptor::OfertaPagamento oferta = GatewayAdaptor::oferecerPagamento(arquivo, *entrada.id);
        QCOMPARE(oferta.titulo, QStringLiteral("VAXO2003"));
        // The payment form appears only for an original whose receipt enables the gateway; the
        // other rows get the information form with its own button and text.
        QCOMPARE(oferta.forma == GatewayAdaptor::FormaOferta::Pagamento, pagamento);
        QCOMPARE(oferta.botao, pagamento ? QStringLiteral("&Continuar") : QStringLiteral("Página da WJB"));
        QCOMPARE(oferta.texto, pagamento ? GatewayAdaptor::kTextoPagamento : GatewayAdaptor::kTextoInformacao);
    }

    void a_folder_without_delivery_files_or_unreadable_stops_the_listing_data()
    {
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("erro");
        // An existing but empty GRAVADAS and one never created both give kErroSemDeclaracao. A
        // folder that does not exist outside the program folder gives kErroUnidade.
        QTest::newRow("no delivery file") << "prog/GRAVADAS" << "" << TransmissorTXT::kErroSemDeclaracao;
        QTest::newRow("GRAVADAS not made yet") << "prog2/GRAVADAS" << "" << TransmissorTXT::kErroSemDeclaracao;
        QTest::newRow("a medium taken out") << "midia" << "" << TransmissorTXT::kErroUnidade;
        // A .DEC file whose only line has no header cancels the listing with a message split by a
        // carriage return.
        QTest::newRow("a file without a header")
            << "prog/GRAVADAS" << "11144477735-VAXO-2003-2002-ORIGI.DEC" << "Arquivo não é declaração VAXO.\rOperação cancelada.";
    }

    void a_folder_without_delivery_files_or_unreadable_stops_the_listing()
    {
        QFETCH(QString, pasta);
        QFETCH(QString, arquivo);
        QFETCH(QString, erro);
        AmbienteTransmissao ambiente;
        if (pasta.startsWith(u"prog2"))
            AmbienteTransmissao::gravar(ambiente.caminho(QStringLiteral("VAXO2003.INI")),
                QStringLiteral("[Dir]\r\nDirAplicacao=%1\r\n").arg(ambiente.caminho(QStringLiteral("prog2"))).toUtf8());
        if (!arquivo.isEmpty())
            AmbienteTransmissao::escreverLinhas(ambiente.caminho(pasta + u'/' + arquivo), {QStringLiteral("16 SEM HEADER")});
        TransmissorTXT transmissor(ambiente.fachada());
        QCOMPARE(mensagemDe([&] { transmissor.listarDeclaracoes(ambiente.caminho(pasta)); }), erro);
        // A failed listing leaves no entries behind.
        QVERIFY(transmissor.getEntradas().empty());
        // With no entries, index 0 is out of range and selecting it raises kErroIndice.
        QCOMPARE(mensagemDe([&] { transmissor.selecionar(0); }), TransmissorTXT::kErroIndice);
    }
};

VAXO_REGISTRAR_TESTE(TestTransmissorTXT)
#include "TestTransmissorTXT.moc"
