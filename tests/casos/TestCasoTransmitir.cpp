/*
 * Drives the transmission use case against a prepared transmission environment and checks what it
 * hands back to the dialog. The environment installs the transmitter, copies frozen delivery files
 * into the folder the use case lists, and gives the facade, the output folder and paths under its
 * root. Each test lists the files first, so the indices given to selecionar and transmitir are
 * positions in that list. The tests rely on transmitir returning one result per index, read back
 * by the same positions. The helper in the anonymous namespace changes one digit of a delivery
 * file in place so that the file's own check fails.
 */
#include "RegistroTestes.h"
#include "transmission/AmbienteTransmissao.h"

#include "services/casos/CasoTransmitir.h"

#include <QFileInfo>
#include <QTest>

namespace {

// Frozen delivery files of the writer: a full declaration and one with
// demonstratives.
const QString kCompleta = QStringLiteral("11144477735");
const QString kOutra = QStringLiteral("22233344405");

// A digit of the second line changed, its control left as it was.
void danificar(const QString& arquivo)
{
    // The file is read as lines and the whole list is written back, so it needs at least two
    // lines; only the first eligible digit from position 20 onward is changed.
    QStringList linhas = AmbienteTransmissao::linhas(arquivo);
    QString& linha = linhas[1];
    for (qsizetype i = 20; i < linha.size(); ++i) {
        // Only '0' to '8' are bumped, so the new character is still a digit ('8' becomes '9'). A
        // '9' is passed over because adding one would give ':'. If no such digit appears from
        // position 20 on, the file is written back unchanged.
        if (linha[i] >= u'0' && linha[i] <= u'8') {
            linha[i] = QChar(linha[i].unicode() + 1);
            break;
        }
    }
    AmbienteTransmissao::escreverLinhas(arquivo, linhas);
}

} // namespace

// What the transmission dialog is given back: each chosen file's outcome as
// a notice of its kind, the receipt of a file already transmitted, and the
// payment offer turned into the page the browser opens.
class TestCasoTransmitir : public QObject {
    Q_OBJECT

private slots:
    void several_files_go_one_by_one_and_the_failing_one_is_told_as_an_error()
    {
        // Installing the transmitter is what makes instalado() true below; the last test leaves
        // this step out and sees false.
        AmbienteTransmissao ambiente;
        ambiente.instalarKurier();
        // The two copies come from different frozen files, so the list holds two distinct entries.
        const QString boa = ambiente.copiarEntrega(kCompleta);
        const QString danificada = ambiente.copiarEntrega(kOutra);
        danificar(danificada);

        QVERIFY(CasoTransmitir::instalado());
        CasoTransmitir caso(ambiente.fachada());
        const QList<ArquivosEntrega::Arquivo> arquivos = caso.listar(ambiente.gravadas());
        QCOMPARE(arquivos.size(), 2);
        // The order of listar is not assumed: the good file's index is found by its path, and the
        // damaged one is the other of the two.
        const int iBoa = arquivos[0].arquivo == boa ? 0 : 1;
        const int iDanificada = 1 - iBoa;
        QCOMPARE(arquivos[iDanificada].arquivo, danificada);
        // The list text begins with the CPF written with dots and a dash, as the frozen file's CPF
        // 11144477735 shows.
        QVERIFY(arquivos[iBoa].texto.startsWith(QStringLiteral("111.444.777-35   O   ")));

        // Chosen in the list: the damaged file fails its check there.
        QVERIFY(!mensagemDe([&] { caso.selecionar(iDanificada); }).isEmpty());
        // Before any transmission, selecting a sound file gives no receipt notice.
        QVERIFY(!caso.selecionar(iBoa).recibo.has_value());

        // Both indices go in one call and each result is read at the same position as its file in
        // the list.
        const QList<CasoTransmitir::Envio> envios = caso.transmitir({0, 1});
        QCOMPARE(envios.size(), 2);
        const CasoTransmitir::Envio& entregue = envios[iBoa];
        const CasoTransmitir::Envio& recusado = envios[iDanificada];
        QCOMPARE(entregue.situacao, CasoTransmitir::Envio::Situacao::kEntregue);
        QCOMPARE(entregue.mensagem.tipo, TipoDialogo::Informacao);
        QVERIFY(!entregue.mensagem.mensagem.isEmpty());
        QCOMPARE(recusado.situacao, CasoTransmitir::Envio::Situacao::kInvalida);
        QCOMPARE(recusado.mensagem.tipo, TipoDialogo::Erro);
        QVERIFY(!recusado.mensagem.mensagem.isEmpty());
        // Two chosen: no payment offer.
        QVERIFY(!entregue.oferta && !recusado.oferta);
        // Only the delivered file reaches the output folder, under its own file name; the refused
        // one is never copied there.
        QVERIFY(QFileInfo::exists(ambiente.saida() + QFileInfo(boa).fileName()));
        QVERIFY(!QFileInfo::exists(ambiente.saida() + QFileInfo(danificada).fileName()));

        // Chosen again, the transmitted file is told as already gone.
        const CasoTransmitir::Selecao outraVez = caso.selecionar(iBoa);
        // After the successful transmission, selecting the same index again yields the receipt as
        // a warning with a fixed text.
        QVERIFY(outraVez.recibo.has_value());
        QCOMPARE(outraVez.recibo->tipo, TipoDialogo::Aviso);
        QCOMPARE(outraVez.recibo->mensagem, QStringLiteral("Esta declaração já foi transmitida."));
    }

    void the_accepted_offer_writes_the_page_of_its_form_data()
    {
        // The value is passed as is to instalarKurier: with 1 the offer is a payment, with 0 it
        // points to the maker's site.
        QTest::addColumn<int>("gatewayRecibo");
        QTest::addColumn<bool>("pagamento");
        QTest::newRow("receipt enables the gateway: payment page") << 1 << true;
        QTest::newRow("receipt without the gateway: maker's site") << 0 << false;
    }

    void the_accepted_offer_writes_the_page_of_its_form()
    {
        QFETCH(int, gatewayRecibo);
        QFETCH(bool, pagamento);
        AmbienteTransmissao ambiente;
        ambiente.instalarKurier(gatewayRecibo);
        // The frozen full declaration has tax to pay, above 10,00.
        const QString arquivo = ambiente.copiarEntrega(kCompleta);

        CasoTransmitir caso(ambiente.fachada());
        // Listing one path makes that file index 0, which transmitir({0}) then sends; front()
        // takes the single result.
        QCOMPARE(caso.listarArquivo(arquivo).arquivo, arquivo);
        const CasoTransmitir::Envio envio = caso.transmitir({0}).front();
        QCOMPARE(envio.situacao, CasoTransmitir::Envio::Situacao::kEntregue);
        // A single transmitted file with tax to pay gets an offer; in the first test, two files
        // transmitted together got none.
        QVERIFY(envio.oferta.has_value());
        QCOMPARE(envio.oferta->pagamento, pagamento);
        QCOMPARE(envio.oferta->titulo, QStringLiteral("VAXO2003"));

        // Accepting the offer writes prog/url.htm under the environment's root and returns that
        // path with the address the page holds.
        const CasoTransmitir::PaginaPagamento pagina = caso.aceitarOferta(*envio.oferta);
        QCOMPARE(pagina.arquivo, ambiente.caminho(QStringLiteral("prog/url.htm")));
        QVERIFY(QFileInfo::exists(pagina.arquivo));
        // With payment only the address's prefix is checked against the gateway; otherwise it must
        // equal the maker's site exactly.
        if (pagamento)
            QVERIFY(pagina.endereco.startsWith(QLatin1String(AmbienteTransmissao::kEnderecoGateway)));
        else
            QCOMPARE(pagina.endereco, QLatin1String(AmbienteTransmissao::kSiteFabricante));
        // The page is written even though the browser step reports an error, and that error text
        // is expected to be set.
        QVERIFY(!pagina.erroNavegador.isEmpty());
    }

    void without_the_transmitter_the_notice_names_the_makers_site()
    {
        // No instalarKurier here, so the environment has no transmitter and instalado() is false.
        AmbienteTransmissao ambiente;
        QVERIFY(!CasoTransmitir::instalado());
        // The notice comes from a static call and needs no facade or use-case object.
        const CasoTransmitir::AvisoNaoInstalado aviso = CasoTransmitir::avisoNaoInstalado();
        QCOMPARE(aviso.site, QLatin1String(AmbienteTransmissao::kSiteFabricante));
        QVERIFY(aviso.texto.contains(QStringLiteral("Kurierpost")));
    }
};

VAXO_REGISTRAR_TESTE(TestCasoTransmitir)

#include "TestCasoTransmitir.moc"
