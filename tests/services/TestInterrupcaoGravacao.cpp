#include "RegistroTestes.h"

#include "DeclaracaoGrande.h"

#include "services/FabricaVAXO.h"
#include "store/DocumentoXML.h"

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// A declaration being saved is killed at random moments; every file of the
// store must then hold one whole save, the previous or the new one.
class TestInterrupcaoGravacao : public QObject {
    Q_OBJECT

private slots:
    void a_killed_save_never_leaves_a_truncated_file();

private:
    static constexpr int kItens = 2000;
};

void TestInterrupcaoGravacao::a_killed_save_never_leaves_a_truncated_file()
{
    QTemporaryDir dir;
    const QString dados = dir.filePath(QStringLiteral("Dados"));
    const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    IdDeclaracao id;
    id.setIdDeclaracao(QStringLiteral("11144477735"));
    id.setCPF(id.getIdDeclaracao());
    id.setNome(QStringLiteral("ANA SOUZA"));
    id.setCompleta(true);
    {
        auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
        fachada->recuperarDeclaracao(id);
        fachada->salvarDeclaracao(id);
        preencherBens(*fachada, id, kItens, 1);
    }

    const QString pasta = dados + QStringLiteral("/11144477735/");
    QRandomGenerator aleatorio(20030430);
    for (int rodada = 0; rodada < 12; ++rodada) {
        QProcess filho;
        filho.start(QStringLiteral(VAXO_FILHO_GRAVACAO),
                    {dados, tabelas, id.getIdDeclaracao(), QString::number(kItens)});
        QVERIFY(filho.waitForReadyRead(60000));
        QTest::qWait(static_cast<int>(aleatorio.bounded(20, 400)));
        ::kill(static_cast<pid_t>(filho.processId()), SIGKILL);
        QVERIFY(filho.waitForFinished(60000));

        for (const QString& nome : {QStringLiteral("DEC11144477735.xml"), QStringLiteral("GC11144477735.xml"),
                                    QStringLiteral("VC11144477735.xml"), QStringLiteral("../declaracoes.xml")}) {
            QFile arquivo(pasta + nome);
            QVERIFY(arquivo.open(QIODevice::ReadOnly));
            QDomDocument documento;
            QVERIFY2(documento.setContent(arquivo.readAll(), true), qPrintable(nome));
        }
        // The assets all come from one save: the same count, the same generation.
        QFile dec(pasta + QStringLiteral("DEC11144477735.xml"));
        QVERIFY(dec.open(QIODevice::ReadOnly));
        QDomDocument documento;
        QVERIFY(documento.setContent(dec.readAll(), true));
        const QDomElement bens = DocumentoXML::filho(documento.documentElement(), QStringLiteral("Bens"));
        QSet<QString> geracoes;
        int quantidade = 0;
        for (QDomElement bem = bens.firstChildElement(); !bem.isNull(); bem = bem.nextSiblingElement()) {
            geracoes.insert(bem.attribute(QStringLiteral("ValorAnoAnterior")));
            ++quantidade;
        }
        QCOMPARE(quantidade, kItens);
        QCOMPARE(geracoes.size(), 1);
    }
    // And the store opens it as usual.
    auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
    QCOMPARE(fachada->recuperarBens(*fachada->obterIdDeclaracao(id.getIdDeclaracao()), 0)->quantidade(), kItens);
}

VAXO_REGISTRAR_TESTE(TestInterrupcaoGravacao)

#include "TestInterrupcaoGravacao.moc"
