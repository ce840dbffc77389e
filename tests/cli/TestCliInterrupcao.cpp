#include "ArquivoAnteriorTeste.h"
#include "DeclaracaoProntaTeste.h"
#include "ExecucaoCli.h"
#include "PastasTeste.h"

#include "../delivery/DemonstrativosExemplo.h"

#include "core/Excecao.h"
#include "delivery/GeradorTXT.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "model/Bem.h"
#include "model/ColecaoBens.h"
#include "model/Declaracao.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The command line is killed at random moments while it writes; afterwards
// every declaration opens, the register agrees with the folders, no file is
// truncated, and each declaration is as it was before the command or as the
// command leaves it. The ficha saves are those of `converter` and of the
// `importar-*` commands, which save fichas of the declaration through the
// store; `gravar`, `copia`, `restaurar` and `importar-anterior` write the
// declaration files and the documents a restore brings in.
//
// What an interrupted save leaves beside the store (a "*.novo" file, the list
// of renames still to do, a temporary file of the safe-save helper) is counted
// and printed at the end: the next start finishes the renames the list names,
// and every check here runs with the rest still in place.
//
// VAXO_CICLOS_INTERRUPCAO sets the kills per command (default 5) and
// VAXO_SEMENTE_INTERRUPCAO the seed of the kill moments (printed at start).
class TestCliInterrupcao : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void a_killed_command_leaves_each_declaration_as_before_or_after_data();
    void a_killed_command_leaves_each_declaration_as_before_or_after();
    void cleanupTestCase();

private:
    // Every file of the data folder and of the delivery folder, by its path
    // under the cycle's folder.
    using Estado = QMap<QString, QByteArray>;

    QString pastaCiclo() const { return dir_.filePath(QStringLiteral("ciclo")); }
    QStringList argumentos(const QStringList& comando) const;
    void prepararCiclo();
    static Estado lerEstado(const QString& raiz);
    // What went wrong with the files of the cycle's folder, empty when all is
    // well; the leftover files found are added to `sobras`.
    QString conferirArquivos(const Estado& antes, const Estado& depois, const Estado& agora, bool contarSobras = true);
    // What the program finds when it runs again.
    QString conferirPrograma(const Estado& depois);

    QTemporaryDir dir_;
    QString base_;
    QString rascunhos_;
    QString tabelas_;
    quint32 semente_ = 20030430;
    int ciclos_ = 5;
    QRandomGenerator aleatorio_;
    Estado antes_;
    QMap<QString, int> sobras_;
    int mortosEscrevendo_ = 0;
};

namespace {

const QString kCPF = QStringLiteral("11144477735");
const QString kOutroCPF = QStringLiteral("52998224725");
const QString kCPFAnterior = QStringLiteral("12345678909");
constexpr int kBens = 600;

// The names of the store and of the delivery folder; anything else there is a
// leftover of an interrupted write.
const QRegularExpression kArquivoRepositorio(QStringLiteral(R"(^Dados/(declaracoes\.xml|(\d{11})/(DEC|GC|VC)\2\.xml)$)"));
const QRegularExpression kArquivoEntrega(QStringLiteral(R"(^Gravadas/\d{11}-VAXO-2003-2002-ORIGI\.(DEC|DBK|BAK)$)"));

// Many assets of valid kinds, whose amounts carry the generation given.
void incluirBens(IFachadaVAXO& fachada, const IdDeclaracao& id, int geracao)
{
    static const char* const kCodigos[] = {"11", "12", "13", "21", "31", "41", "51", "61", "71", "81", "99"};
    for (int i = 0; i < kBens; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(QString::fromLatin1(kCodigos[i % std::size(kCodigos)]));
        bem->setDiscriminacao(QStringLiteral("Imóvel número %1 situado à rua das Acácias, São Paulo").arg(i));
        bem->setValorAnoAnterior(1000 * geracao + i);
        bem->setValorAnoAtual(1000 * geracao + i + 0.5);
        fachada.incluirBem(id, std::move(bem));
    }
    fachada.salvarBens(id);
}

// A full declaration with every answer a delivery file needs, a balance to pay
// and many assets, so that its documents take a while to write.
IdDeclaracao declaracaoGrande(IFachadaVAXO& fachada, int geracao)
{
    const IdDeclaracao id = declaracaoProntaTeste(fachada, kCPF, true, 60000, 5000, 3);
    incluirBens(fachada, id, geracao);
    return id;
}

// The three documents of a declaration (null bytes for one that is absent).
QList<QByteArray> documentos(const QMap<QString, QByteArray>& estado, const QString& cpf)
{
    QList<QByteArray> lista;
    for (const char* prefixo : {"DEC", "GC", "VC"})
        lista << estado.value(QStringLiteral("Dados/%1/%2%1.xml").arg(cpf, QLatin1String(prefixo)));
    return lista;
}

QDomElement identidade(const QByteArray& dec)
{
    QDomDocument documento;
    documento.setContent(dec, true);
    return documento.documentElement().firstChildElement(QStringLiteral("IdDeclaracao"));
}

QMap<QString, QString> atributos(const QDomElement& e)
{
    QMap<QString, QString> mapa;
    const QDomNamedNodeMap lista = e.attributes();
    for (int i = 0; i < lista.count(); ++i)
        mapa.insert(lista.item(i).nodeName(), lista.item(i).nodeValue());
    return mapa;
}

} // namespace

QStringList TestCliInterrupcao::argumentos(const QStringList& comando) const
{
    QStringList lista{QStringLiteral("--dados"), pastaCiclo() + QStringLiteral("/Dados"), QStringLiteral("--tabelas"),
                      tabelas_};
    for (QString a : comando)
        lista << a.replace(QStringLiteral("{ciclo}"), pastaCiclo());
    return lista;
}

void TestCliInterrupcao::initTestCase()
{
    QVERIFY(dir_.isValid());
    tabelas_ = qEnvironmentVariable("VAXO_DADOS_TESTE");
    bool ok = false;
    const int ciclos = qEnvironmentVariableIntValue("VAXO_CICLOS_INTERRUPCAO", &ok);
    if (ok && ciclos > 0)
        ciclos_ = ciclos;
    const quint32 semente = qEnvironmentVariable("VAXO_SEMENTE_INTERRUPCAO").toUInt(&ok);
    if (ok)
        semente_ = semente;
    aleatorio_.seed(semente_);
    qInfo("Semente dos instantes de interrupção: %u (VAXO_SEMENTE_INTERRUPCAO), %d ciclos por comando "
          "(VAXO_CICLOS_INTERRUPCAO)",
          semente_, ciclos_);

    // The backup copy a restore brings back: the same declaration later on,
    // with every special demonstrative and its assets of another generation.
    rascunhos_ = dir_.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(rascunhos_));
    base_ = dir_.filePath(QStringLiteral("base"));
    const QString arquivos = base_ + QStringLiteral("/Arquivos");
    QVERIFY(QDir().mkpath(arquivos));
    {
        QTemporaryDir outra;
        const auto fachada = FabricaVAXO::criarFachada(outra.path(), tabelas_);
        const IdDeclaracao id = declaracaoGrande(*fachada, 2);
        DemonstrativosExemplo::preencherTodos(*fachada, id);
        GeradorTXT(*fachada).gerarCopia(id, arquivos);
    }
    QFile anterior(arquivos + u'/' + kCPFAnterior + QStringLiteral("-VAXO-2002-2001-ORIGI.F2B"));
    QVERIFY(anterior.open(QIODevice::WriteOnly));
    anterior.write(arquivoAnteriorTeste(kCPFAnterior, kBens));
    anterior.close();

    // The store: the large declaration and a small one beside it that no
    // command touches; its delivery file and backup copy already written once.
    {
        const auto fachada = FabricaVAXO::criarFachada(base_ + QStringLiteral("/Dados"), tabelas_);
        declaracaoGrande(*fachada, 1);
        IdDeclaracao outro;
        outro.setCPF(kOutroCPF);
        outro.setIdDeclaracao(kOutroCPF);
        outro.setNome(QStringLiteral("João Lima"));
        outro.setCompleta(false);
        fachada->recuperarDeclaracao(outro);
        fachada->salvarDeclaracao(outro);
    }
    QVERIFY(QDir().mkpath(base_ + QStringLiteral("/Gravadas")));
    prepararCiclo();
    for (const QStringList& comando :
         {QStringList{"gravar", "--cpf", kCPF, "--pasta", "{ciclo}/Gravadas"},
          QStringList{"copia", "--cpf", kCPF, "--pasta", "{ciclo}/Gravadas"}}) {
        const ResultadoCli r = executarCli(argumentos(comando), pastaCiclo());
        QVERIFY2(r.status == 0, r.erro.constData());
    }
    // The store as the delivery file left it is the state every cycle starts from.
    QDir(base_ + QStringLiteral("/Dados")).removeRecursively();
    QDir(base_ + QStringLiteral("/Gravadas")).removeRecursively();
    copiarPasta(pastaCiclo() + QStringLiteral("/Dados"), base_ + QStringLiteral("/Dados"));
    copiarPasta(pastaCiclo() + QStringLiteral("/Gravadas"), base_ + QStringLiteral("/Gravadas"));
    QFile::remove(base_ + QStringLiteral("/Gravadas/") + kCPF + QStringLiteral("-VAXO-2003-2002-ORIGI.BAK"));
    prepararCiclo();
    antes_ = lerEstado(pastaCiclo());
}

void TestCliInterrupcao::cleanupTestCase()
{
    QStringList lista;
    for (auto it = sobras_.cbegin(); it != sobras_.cend(); ++it)
        lista << QStringLiteral("%1 (%2x)").arg(it.key()).arg(it.value());
    qInfo("Interrupções durante a escrita (algum arquivo mudou): %d; sobras de gravação encontradas: %s",
          mortosEscrevendo_, lista.isEmpty() ? "nenhuma" : qPrintable(lista.join(QStringLiteral(", "))));
}

void TestCliInterrupcao::prepararCiclo()
{
    QDir(pastaCiclo()).removeRecursively();
    copiarPasta(base_, pastaCiclo());
}

TestCliInterrupcao::Estado TestCliInterrupcao::lerEstado(const QString& raiz)
{
    Estado estado;
    for (const QString& pasta : {QStringLiteral("Dados"), QStringLiteral("Gravadas")}) {
        QDirIterator it(raiz + u'/' + pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            QFile f(caminho);
            f.open(QIODevice::ReadOnly);
            estado.insert(caminho.mid(raiz.size() + 1), f.readAll());
        }
    }
    return estado;
}

void TestCliInterrupcao::a_killed_command_leaves_each_declaration_as_before_or_after_data()
{
    QTest::addColumn<QStringList>("comando");
    QTest::newRow("converter") << QStringList{"converter", "--cpf", kCPF, "--simplificada"};
    QTest::newRow("importar-ganhos-capital")
        << QStringList{"importar-ganhos-capital", VAXO_PASTA_IMPORTACAO "/11144477.ge2", "--cpf", kCPF};
    QTest::newRow("importar-atividade-rural")
        << QStringList{"importar-atividade-rural", VAXO_PASTA_IMPORTACAO "/11144477.ae2", "--cpf", kCPF};
    QTest::newRow("importar-carne-lince")
        << QStringList{"importar-carne-lince", VAXO_PASTA_IMPORTACAO "/11144477.le2", "--cpf", kCPF};
    QTest::newRow("importar-moeda-estrangeira") << QStringList{
        "importar-moeda-estrangeira", VAXO_PASTA_IMPORTACAO "/moedaestrangeira_11144477735.txt", "--cpf", kCPF};
    QTest::newRow("gravar") << QStringList{"gravar", "--cpf", kCPF, "--pasta", "{ciclo}/Gravadas"};
    QTest::newRow("copia") << QStringList{"copia", "--cpf", kCPF, "--pasta", "{ciclo}/Gravadas", "--substituir"};
    QTest::newRow("restaurar") << QStringList{
        "restaurar", "{ciclo}/Arquivos/" + kCPF + "-VAXO-2003-2002-ORIGI.DBK", "--substituir"};
    QTest::newRow("importar-anterior")
        << QStringList{"importar-anterior", "{ciclo}/Arquivos/" + kCPFAnterior + "-VAXO-2002-2001-ORIGI.F2B"};
}

void TestCliInterrupcao::a_killed_command_leaves_each_declaration_as_before_or_after()
{
    QFETCH(QStringList, comando);

    // The state the command leaves, and how long it takes, run once whole.
    prepararCiclo();
    QElapsedTimer relogio;
    relogio.start();
    const ResultadoCli inteiro = executarCli(argumentos(comando), pastaCiclo());
    const qint64 duracao = relogio.elapsed();
    QVERIFY2(inteiro.status == 0, inteiro.erro.constData());
    const Estado depois = lerEstado(pastaCiclo());
    QVERIFY(depois != antes_);

    for (int ciclo = 0; ciclo < ciclos_; ++ciclo) {
        prepararCiclo();
        // The moments spread over the whole run, a little past its end too.
        const int espera = static_cast<int>(aleatorio_.bounded(static_cast<quint32>(duracao * 11 / 10) + 1));
        QProcess processo;
        processo.setWorkingDirectory(pastaCiclo());
        // An import killed halfway leaves its scratch folder behind: keep
        // those inside this test's own folder.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("TMPDIR"), rascunhos_);
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(VAXO_BINARIO), argumentos(comando));
        QVERIFY(processo.waitForStarted());
        if (!processo.waitForFinished(espera)) {
            ::kill(static_cast<pid_t>(processo.processId()), SIGKILL);
            QVERIFY(processo.waitForFinished(60000));
        }

        const Estado agora = lerEstado(pastaCiclo());
        if (agora != antes_ && agora != depois)
            ++mortosEscrevendo_;
        const QString contexto = QStringLiteral("ciclo %1, morto após %2 ms de %3 ms (semente %4)")
                                     .arg(ciclo)
                                     .arg(espera)
                                     .arg(duracao)
                                     .arg(semente_);
        const QString falhaArquivos = conferirArquivos(antes_, depois, agora);
        QVERIFY2(falhaArquivos.isEmpty(), qPrintable(falhaArquivos + u'\n' + contexto));
        const QString falhaPrograma = conferirPrograma(depois);
        QVERIFY2(falhaPrograma.isEmpty(), qPrintable(falhaPrograma + u'\n' + contexto));
    }
}

QString TestCliInterrupcao::conferirArquivos(const Estado& antes, const Estado& depois, const Estado& noDisco,
                                            bool contarSobras)
{
    // A save killed between its renames is finished by the next start, as
    // its list names: the store is read as it will then be.
    Estado agora = noDisco;
    const QByteArray lista = noDisco.value(QStringLiteral("Dados/gravacao-pendente.txt"));
    for (const QByteArray& linha : lista.split('\n')) {
        const QString alvo = QStringLiteral("Dados/") + QString::fromUtf8(linha);
        const auto novo = noDisco.constFind(alvo + QStringLiteral(".novo"));
        if (!linha.isEmpty() && novo != noDisco.cend())
            agora.insert(alvo, *novo);
    }

    QSet<QString> cpfs;
    for (auto it = agora.cbegin(); it != agora.cend(); ++it) {
        const QString& nome = it.key();
        const QRegularExpressionMatch repositorio = kArquivoRepositorio.match(nome);
        if (repositorio.hasMatch()) {
            // A file of the store is whole XML.
            QDomDocument documento;
            QString erro;
            if (!documento.setContent(it.value(), true, &erro))
                return QStringLiteral("%1 não é XML: %2").arg(nome, erro);
            if (!repositorio.captured(2).isEmpty())
                cpfs.insert(repositorio.captured(2));
        } else if (kArquivoEntrega.match(nome).hasMatch()) {
            // A delivery file or backup copy is the previous one or the new
            // one; the new one may differ from the whole run's by its time of
            // writing, so it must pass the checks of `validar`. A ".BAK" is the
            // previous file.
            if (nome.endsWith(QStringLiteral(".BAK"))) {
                const QString anterior = nome.chopped(4) + QStringLiteral(".DEC");
                if (it.value() != antes.value(anterior) && it.value() != depois.value(nome))
                    return QStringLiteral("%1 não é cópia do arquivo anterior (%2 bytes)").arg(nome).arg(it.value().size());
            } else if (it.value() != antes.value(nome) && it.value() != depois.value(nome)) {
                const auto fachada = FabricaVAXO::criarFachada(dir_.filePath(QStringLiteral("validacao")), tabelas_);
                try {
                    RepositorioDeclaracaoCentralTXT arquivo(*fachada, LeiautesTXT::kFamiliaDeclaracao,
                                                            pastaCiclo() + u'/' + nome);
                    arquivo.lerIdentificacao();
                    arquivo.validarArquivo();
                    arquivo.verificarRegistros();
                    if (nome.endsWith(QStringLiteral(".DEC")) && arquivo.getHash() != arquivo.calcularHash())
                        return QStringLiteral("%1: o número de controle do arquivo não confere").arg(nome);
                } catch (const Excecao& e) {
                    return QStringLiteral("%1 (%2 bytes) recusado: %3").arg(nome).arg(it.value().size()).arg(e.mensagem());
                }
            }
        } else if (contarSobras) {
            sobras_[QString(nome).replace(QRegularExpression(QStringLiteral("\\d{11}")), QStringLiteral("CPF"))]++;
        }
    }
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        if (kArquivoEntrega.match(it.key()).hasMatch() && !it.key().endsWith(QStringLiteral(".BAK"))
            && !agora.contains(it.key()))
            return QStringLiteral("%1 desapareceu").arg(it.key());
    }

    // Each declaration holds the documents of one moment: before or after.
    for (const QString& cpf : cpfs) {
        const QList<QByteArray> atual = documentos(agora, cpf);
        if (atual != documentos(antes, cpf) && atual != documentos(depois, cpf)) {
            QStringList diferentes;
            const QStringList nomes{QStringLiteral("DEC"), QStringLiteral("GC"), QStringLiteral("VC")};
            for (int i = 0; i < 3; ++i) {
                const QString estado = atual[i] == documentos(antes, cpf)[i]
                    ? QStringLiteral("antes")
                    : (atual[i] == documentos(depois, cpf)[i] ? QStringLiteral("depois") : QStringLiteral("outro"));
                diferentes << nomes[i] + u'=' + (atual[i].isNull() ? QStringLiteral("ausente") : estado);
            }
            return QStringLiteral("A declaração %1 não está nem como antes nem como depois do comando: %2")
                .arg(cpf, diferentes.join(QStringLiteral(", ")));
        }
    }
    return QString();
}

QString TestCliInterrupcao::conferirPrograma(const Estado& depois)
{
    // The register, after the start-up reconciliation, lists exactly the
    // folders holding a declaration document, with the identity that
    // document holds.
    const ResultadoCli lista = executarCli(argumentos({QStringLiteral("--json"), QStringLiteral("listar")}), pastaCiclo());
    if (lista.status != 0)
        return QStringLiteral("listar falhou: ") + QString::fromUtf8(lista.erro);
    const Estado reconciliado = lerEstado(pastaCiclo());
    // What the start finished of an interrupted write is still one moment.
    const QString falha = conferirArquivos(antes_, depois, reconciliado, false);
    if (!falha.isEmpty())
        return QStringLiteral("Após listar: ") + falha;
    QDomDocument registro;
    if (!registro.setContent(reconciliado.value(QStringLiteral("Dados/declaracoes.xml")), true))
        return QStringLiteral("declaracoes.xml não é XML após listar");
    QStringList registrados;
    for (QDomElement e = registro.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString cpf = e.attribute(QStringLiteral("IDDeclaracao"));
        registrados << cpf;
        const QByteArray dec = reconciliado.value(QStringLiteral("Dados/%1/DEC%1.xml").arg(cpf));
        if (atributos(e) != atributos(identidade(dec)))
            return QStringLiteral("O cadastro diz de %1 o que o seu documento não diz: %2 / %3")
                .arg(cpf, QStringList(atributos(e).values()).join(u' '),
                     QStringList(atributos(identidade(dec)).values()).join(u' '));
    }
    QStringList pastas;
    for (auto it = reconciliado.cbegin(); it != reconciliado.cend(); ++it) {
        const QRegularExpressionMatch m = kArquivoRepositorio.match(it.key());
        if (m.hasMatch() && m.captured(3) == u"DEC")
            pastas << m.captured(2);
    }
    QStringList listados;
    for (const QJsonValue& v : QJsonDocument::fromJson(lista.saida).array())
        listados << v[QStringLiteral("cpf")].toString();
    registrados.sort();
    listados.sort();
    if (registrados != pastas || listados != pastas)
        return QStringLiteral("Cadastro %1, listados %2, pastas %3")
            .arg(registrados.join(u','), listados.join(u','), pastas.join(u','));

    // Every declaration opens, with its fichas and pending items.
    try {
        const auto fachada = FabricaVAXO::criarFachada(pastaCiclo() + QStringLiteral("/Dados"), tabelas_);
        const auto ids = fachada->listarIdDeclaracoes();
        for (IdDeclaracaoPtr id = ids->primeiro(); id; id = ids->proximo(id.get())) {
            fachada->recuperarDeclaracao(*id);
            fachada->verificarPendencias(*id);
            fachada->fecharDeclaracao();
        }
    } catch (const Excecao& e) {
        return QStringLiteral("Uma declaração não abre: ") + e.mensagem();
    }
    return QString();
}

QObject* novoTestCliInterrupcao() { return new TestCliInterrupcao; }

#include "TestCliInterrupcao.moc"
