/*
 * Drives the transmission dialog of the main window through Transmissao, which makes a settings
 * folder with a system folder, writes or leaves out the transmitter's settings there, and installs
 * a browser that only records what it is asked to open. Each test copies delivery files into
 * GRAVADAS/, registers handlers with RespondedorModal for the dialogs it expects by object name,
 * and triggers acaoTransmitir. Checks inside the handlers run while the dialog is open. Afterwards
 * the test looks at the transmitter's outbox, the receipt beside the delivery file and the
 * recorded addresses.
 */
#include "RegistroTestes.h"

#include "JanelaTeste.h"
#include "ObservacaoTeste.h"
#include "transmission/AmbienteTransmissao.h"

#include "INavegador.h"
#include "dialogos/TfrListaId.h"

#include <QFileInfo>
#include <QLabel>
#include <QTreeWidget>
#include <QUrl>

namespace {

// CPFs of the two delivery files copied; kOutra is the one the several-files test damages.
const QString kCompleta = QStringLiteral("11144477735");
const QString kOutra = QStringLiteral("22233344405");
// Both addresses are written into the settings; the tests expect the browser to be sent to one or
// the other.
const QString kGateway = QStringLiteral("https://gw.teste/pagar.asp");
const QString kSite = QStringLiteral("https://site.teste/");

// The browser of the tests: records what it was asked to open.
class NavegadorRoteiro : public INavegador {
public:
    // Records the address and reports success, so the program takes the page as opened.
    bool abrir(const QUrl& endereco) override
    {
        enderecos.append(endereco);
        return true;
    }
    QList<QUrl> enderecos;
};

// The main window over a folder whose settings name its "sistema/" as the
// system folder, where the stand-in transmitter of the build is installed
// (or not); the browser is the recording one.
class Transmissao {
public:
    // instalado decides whether kur-ier.ini is written in sistema/; gatewayRecibo becomes its
    // Gateway entry, where 1 leads to the payment page and 0 to the maker's site.
    explicit Transmissao(bool instalado = true, int gatewayRecibo = 1)
        : janela(QStringLiteral("[Dir]\r\nDirSistema=sistema\r\nDirTabBases=%1\r\n"
                                "[Gateway]\r\nEndereco=%2\r\nSiteFabricante=%3\r\nValor=12345678\r\n")
                     .arg(JanelaTeste::dirTabelas(), kGateway, kSite))
    {
        // Cleared so the test runs the same whatever that variable holds in the environment.
        qunsetenv("VAXO_TRANSMISSOR_INI");
        INavegador::definirServico(navegador);
        // sistema/ and GRAVADAS/ are made up front, since the settings file and the delivery
        // copies are written into them.
        QDir(janela.pasta.path()).mkpath(QStringLiteral("sistema"));
        QDir(janela.pasta.path()).mkpath(QStringLiteral("GRAVADAS"));
        if (instalado) {
            AmbienteTransmissao::gravar(caminho(QStringLiteral("sistema/kur-ier.ini")),
                QStringLiteral("[Kur-ier]\r\nPath=%1\r\nversao=200303\r\nOrigem=A\r\n[Transmissor]\r\nGateway=%2\r\n")
                    .arg(QStringLiteral(VAXO_PASTA_BINARIOS))
                    .arg(gatewayRecibo)
                    .toLatin1());
        }
    }

    // Reset so the service no longer points at this test's browser once the fixture is gone.
    ~Transmissao() { INavegador::definirServico(nullptr); }

    QString caminho(const QString& relativo) const { return janela.pasta.filePath(relativo); }

    // A frozen delivery file copied into GRAVADAS/, with the tax to pay given.
    QString copiarEntrega(const QString& cpf, double aPagar = -1) const
    {
        const QString nome = cpf + QStringLiteral("-VAXO-2003-2002-ORIGI.DEC");
        const QString destino = caminho(QStringLiteral("GRAVADAS/") + nome);
        QFile::copy(QStringLiteral(VAXO_PASTA_ENTREGA "/") + nome, destino);
        // Made owner-writable so the record rewrite below can open it for writing.
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
        // The default of −1 leaves the file untouched; any amount from zero up is written as
        // VR_IMPPAGAR in its DR record.
        if (aPagar >= 0) {
            AmbienteTransmissao::alterarRegistro(destino, QStringLiteral("DR"),
                [&](TRegistroVAXOTXT& dr) { dr.campo(QStringLiteral("VR_IMPPAGAR")).setDecimal(aPagar); });
        }
        return destino;
    }

    // Received by the stand-in: a copy in its outbox.
    bool recebido(const QString& arquivo) const
    {
        // The outbox copy keeps the delivery file's name, so only the name is joined to
        // sistema/saida/.
        return QFileInfo::exists(caminho(QStringLiteral("sistema/saida/")) + QFileInfo(arquivo).fileName());
    }

    QStringList textosDo(TipoDialogo tipo) const
    {
        QStringList textos;
        for (const auto& m : janela.mensagens->mensagens()) {
            if (m.tipo == tipo)
                textos.append(m.texto);
        }
        return textos;
    }

    JanelaTeste janela;
    std::shared_ptr<NavegadorRoteiro> navegador = std::make_shared<NavegadorRoteiro>();
};

// A digit of the second line changed, its control left as it was.
void danificar(const QString& arquivo)
{
    // From index 20 the first digit 0 to 8 is raised by one, skipping 9 so it stays a digit; the
    // line's control is not recomputed, so the file fails its check.
    QStringList linhas = AmbienteTransmissao::linhas(arquivo);
    QString& linha = linhas[1];
    for (qsizetype i = 20; i < linha.size(); ++i) {
        if (linha[i] >= u'0' && linha[i] <= u'8') {
            linha[i] = QChar(linha[i].unicode() + 1);
            break;
        }
    }
    AmbienteTransmissao::escreverLinhas(arquivo, linhas);
}

QTreeWidget* listaDe(QWidget* dialogo)
{
    return dialogo->findChild<TfrListaId*>(QStringLiteral("TfrListaId"))->lista();
}

QString textoDe(QWidget* dialogo, const char* rotulo)
{
    return dialogo->findChild<QLabel*>(QString::fromLatin1(rotulo))->text();
}

QAbstractButton* botaoDe(QWidget* dialogo, const char* nome)
{
    return dialogo->findChild<QAbstractButton*>(QString::fromLatin1(nome));
}

} // namespace

// "Transmitir via Internet" as the user works it, with the stand-in
// transmitter of the build: the place chosen, the delivery files listed and
// checked as they are chosen, the hand-over, the receipt that marks a
// transmitted file, and the payment offer opened in the browser.
class TestTransmissao : public QObject {
    Q_OBJECT

private slots:
    void a_single_delivery_offers_the_payment_from_ten_reais_data()
    {
        QTest::addColumn<double>("aPagar");
        QTest::addColumn<int>("gatewayRecibo");
        QTest::addColumn<QString>("botaoOferta");
        QTest::addColumn<QString>("enderecoAberto");
        QTest::newRow("9,99: no offer") << 9.99 << 1 << QString() << QString();
        QTest::newRow("10,00, receipt with the gateway: payment page")
            << 10.00 << 1 << QStringLiteral("&Continuar") << kGateway;
        QTest::newRow("10,00, receipt without the gateway: maker's site")
            << 10.00 << 0 << QStringLiteral("Página da WJB") << kSite;
    }

    void a_single_delivery_offers_the_payment_from_ten_reais()
    {
        QFETCH(double, aPagar);
        QFETCH(int, gatewayRecibo);
        QFETCH(QString, botaoOferta);
        QFETCH(QString, enderecoAberto);
        Transmissao t(true, gatewayRecibo);
        const QString arquivo = t.copiarEntrega(kCompleta, aPagar);

        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrTransmitirDeclaracao"), [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Transmissão via Internet"));
            // botaoUnidade0 chooses the first place, which lists the files in GRAVADAS/.
            RespondedorModal::clicarEm(d, QStringLiteral("botaoUnidade0"));
            // The only file is chosen at once, and checked.
            QTreeWidget* lista = listaDe(d);
            QCOMPARE(lista->topLevelItemCount(), 1);
            QVERIFY(lista->topLevelItem(0)->isSelected());
            QCOMPARE(textoDe(d, "rotuloCPF"), QStringLiteral("CPF: 111.444.777-35"));
            QCOMPARE(textoDe(d, "rotuloTipo"), QStringLiteral("Original"));
            capturar(d, QStringLiteral("TfrTransmitirDeclaracao-escolhida"));
            QVERIFY(t.janela.mensagens->mensagens().isEmpty());

            RespondedorModal::clicarEm(d, QStringLiteral("botaoTransmitir"));
            // After the hand-over the file is unselected and nothing is left to transmit.
            QVERIFY(!lista->topLevelItem(0)->isSelected());
            QVERIFY(!botaoDe(d, "botaoTransmitir")->isEnabled());

            // Chosen again, the file is known as transmitted by its receipt.
            t.janela.mensagens->limpar();
            // The receipt written by the transmission is what marks the file, yet it can still be
            // sent again.
            RespondedorModal::clicarEm(d, QStringLiteral("botaoUnidade0"));
            QCOMPARE(t.textosDo(TipoDialogo::Aviso), QStringList{QStringLiteral("Esta declaração já foi transmitida.")});
            QVERIFY(botaoDe(d, "botaoTransmitir")->isEnabled());
            RespondedorModal::clicarEm(d, QStringLiteral("botaoFechar"));
        });
        // The offer dialog is expected only when the row names a button; an unregistered one would
        // show up in inesperados.
        if (!botaoOferta.isEmpty()) {
            modal.quando(QStringLiteral("TfrMsgGateway"), [&](QWidget* g) {
                QCOMPARE(g->windowTitle(), QStringLiteral("VAXO2003"));
                // The transmitter's answer came first, as information.
                QCOMPARE(t.textosDo(TipoDialogo::Informacao).size(), 1);
                QCOMPARE(botaoDe(g, "botaoAceitar")->text(), botaoOferta);
                RespondedorModal::clicarEm(g, QStringLiteral("botaoAceitar"));
            });
        }
        t.janela.acao("acaoTransmitir")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY2(modal.concluido(), qPrintable(modal.inesperados().join(u',')));
        QVERIFY(modal.inesperados().isEmpty());
        QVERIFY(t.recebido(arquivo));
        // The receipt sits beside the delivery file: the last three characters, DEC, become REC.
        QVERIFY(QFileInfo::exists(arquivo.left(arquivo.size() - 3) + QStringLiteral("REC")));

        if (enderecoAberto.isEmpty()) {
            QVERIFY(t.navegador->enderecos.isEmpty());
            return;
        }
        // The browser is given the redirect page, which sends it on.
        const QString pagina = t.caminho(QStringLiteral("url.htm"));
        QCOMPARE(t.navegador->enderecos, QList<QUrl>{QUrl::fromLocalFile(pagina)});
        QFile redirecionamento(pagina);
        QVERIFY(redirecionamento.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromLatin1(redirecionamento.readAll()).contains(QStringLiteral(" location='") + enderecoAberto));
    }

    void several_chosen_go_one_by_one_and_the_failing_one_is_reported_and_unselected()
    {
        Transmissao t;
        const QString boa = t.copiarEntrega(kCompleta, 50.0);
        const QString danificada = t.copiarEntrega(kOutra);
        // The damaged copy belongs to kOutra, so the good file under kCompleta can be told apart.
        danificar(danificada);

        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrTransmitirDeclaracao"), [&](QWidget* d) {
            RespondedorModal::clicarEm(d, QStringLiteral("botaoUnidade0"));
            QTreeWidget* lista = listaDe(d);
            QCOMPARE(lista->topLevelItemCount(), 2);
            // With two files nothing is chosen at once, unlike the single-file case.
            QVERIFY(lista->selectedItems().isEmpty());
            QTreeWidgetItem* linhaDanificada = lista->findItems(QStringLiteral("222.333.444-05"), Qt::MatchExactly).value(0);
            QVERIFY(linhaDanificada);

            // Chosen alone, the damaged file fails its check and cannot go.
            lista->setCurrentItem(linhaDanificada);
            // Choosing the damaged file checks it at once: one error, an empty CPF label and no
            // way to transmit.
            QCOMPARE(t.textosDo(TipoDialogo::Erro).size(), 1);
            QCOMPARE(textoDe(d, "rotuloCPF"), QStringLiteral("CPF: "));
            QVERIFY(!botaoDe(d, "botaoTransmitir")->isEnabled());

            // Both chosen: each is checked as it is handed over.
            t.janela.mensagens->limpar();
            lista->selectAll();
            // Selecting both reports nothing; the check waits for the hand-over.
            QVERIFY(t.janela.mensagens->mensagens().isEmpty());
            RespondedorModal::clicarEm(d, QStringLiteral("botaoTransmitir"));
            // The good file gives one information message and the damaged one one error.
            QCOMPARE(t.textosDo(TipoDialogo::Informacao).size(), 1);
            QCOMPARE(t.textosDo(TipoDialogo::Erro).size(), 1);
            QVERIFY(lista->selectedItems().isEmpty());
            QVERIFY(!botaoDe(d, "botaoTransmitir")->isEnabled());
            RespondedorModal::clicarEm(d, QStringLiteral("botaoFechar"));
        });
        t.janela.acao("acaoTransmitir")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY2(modal.concluido(), qPrintable(modal.inesperados().join(u',')));
        // Two chosen: no payment offer, even with tax to pay.
        QVERIFY(modal.inesperados().isEmpty());
        QVERIFY(t.recebido(boa));
        QVERIFY(!t.recebido(danificada));
        QVERIFY(t.navegador->enderecos.isEmpty());
    }

    void a_place_without_delivery_files_says_so_and_lists_nothing()
    {
        Transmissao t;
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrTransmitirDeclaracao"), [&](QWidget* d) {
            RespondedorModal::clicarEm(d, QStringLiteral("botaoUnidade0"));
            QCOMPARE(t.textosDo(TipoDialogo::Erro), QStringList{QStringLiteral("Unidade não contém declaração.")});
            QCOMPARE(listaDe(d)->topLevelItemCount(), 0);
            QVERIFY(!botaoDe(d, "botaoTransmitir")->isEnabled());
            RespondedorModal::clicarEm(d, QStringLiteral("botaoFechar"));
        });
        t.janela.acao("acaoTransmitir")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
    }

    void a_transmitter_too_old_stops_the_hand_over_with_its_message()
    {
        Transmissao t;
        // Rewrites the settings with another versao and no [Transmissor] section.
        AmbienteTransmissao::gravar(t.caminho(QStringLiteral("sistema/kur-ier.ini")),
            QStringLiteral("[Kur-ier]\r\nPath=%1\r\nversao=200302\r\nOrigem=A\r\n")
                .arg(QStringLiteral(VAXO_PASTA_BINARIOS))
                .toLatin1());
        const QString arquivo = t.copiarEntrega(kCompleta);

        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrTransmitirDeclaracao"), [&](QWidget* d) {
            RespondedorModal::clicarEm(d, QStringLiteral("botaoUnidade0"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoTransmitir"));
            // Shown with its line break; the file stays chosen, to go once
            // the transmitter is brought up to date.
            QCOMPARE(t.textosDo(TipoDialogo::Erro),
                     QStringList{QStringLiteral("A versão do Kurierpost instalada em seu computador não transmite "
                                                "declarações de VAXO2003.\r Vá ao site da Okavo e faça um download da "
                                                "nova versão do programa Kurierpost e instale-o.")});
            QVERIFY(listaDe(d)->topLevelItem(0)->isSelected());
            QVERIFY(botaoDe(d, "botaoTransmitir")->isEnabled());
            RespondedorModal::clicarEm(d, QStringLiteral("botaoFechar"));
        });
        t.janela.acao("acaoTransmitir")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        QVERIFY(!t.recebido(arquivo));
    }

    void without_the_transmitter_the_notice_links_the_makers_site_once_the_declaration_is_closed()
    {
        Transmissao t(false);
        t.janela.janela->abrirDeclaracao(t.janela.criar(kCompleta, QStringLiteral("ANA SILVA"), true));

        // Kept open: nothing else happens.
        RespondedorModal modal;
        // No is queued for the question about closing the open declaration.
        t.janela.mensagens->responder(Botao::Nao);
        t.janela.acao("acaoTransmitir")->trigger();
        QCOMPARE(t.janela.mensagens->ultima().texto,
                 QStringLiteral("Para transmitir declaração via Internet, é necessário fechar a atual. Deseja fechar?"));
        QVERIFY(t.janela.janela->declaracaoAberta());
        QVERIFY(modal.inesperados().isEmpty());

        modal.quando(QStringLiteral("TFmNaoExisteKurier"), [&](QWidget* aviso) {
            QCOMPARE(aviso->windowTitle(), QStringLiteral("Transmissão via internet"));
            QVERIFY(textoDe(aviso, "rotuloTexto").contains(QStringLiteral("Kurierpost")));
            auto* site = aviso->findChild<QLabel*>(QStringLiteral("rotuloSite"));
            QVERIFY(site->text().contains(kSite));
            // Emitting linkActivated stands for the user clicking the link, which should open the
            // site in the recording browser.
            emit site->linkActivated(kSite);
            RespondedorModal::clicarEm(aviso, QStringLiteral("botaoOK"));
        });
        // Yes closes the declaration, and with no transmitter installed the notice comes up.
        t.janela.mensagens->responder(Botao::Sim);
        t.janela.acao("acaoTransmitir")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY2(modal.concluido(), qPrintable(modal.inesperados().join(u',')));
        QVERIFY(!t.janela.janela->declaracaoAberta());
        QCOMPARE(t.navegador->enderecos, QList<QUrl>{QUrl(kSite)});
    }
};

VAXO_REGISTRAR_TESTE(TestTransmissao)

#include "TestTransmissao.moc"
