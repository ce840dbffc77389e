/*
 * Drives four use cases (backup copy, restore from a copy, previous-year import and demonstrative
 * import) through the same question protocol. proximaPergunta reports whether a replace question
 * is pending, and the matching gravar, restaurar or importar call takes the Respostas built by the
 * helper below. That call either replaces what is there or leaves it alone. Each test builds a
 * fresh ContextoCasos and seeds what could be replaced. Afterwards it compares the stored files
 * (c.arquivos) or the file on disk, so a refusal must show that nothing changed.
 */
#include "ContextoCasos.h"
#include "RegistroTestes.h"

#include "cli/ArquivoAnteriorTeste.h"

#include "core/Excecao.h"
#include "model/Declaracao.h"
#include "services/casos/CasoCopiaSeguranca.h"
#include "services/casos/CasoImportarAnterior.h"
#include "services/casos/CasoImportarDemonstrativo.h"
#include "services/casos/CasoRestaurarCopia.h"

#include <QTest>

namespace {

// The CPF used by every declaration here. Messages show it formatted as 111.444.777-35, and the
// checks look for that form.
const QString kCPF = QStringLiteral("11144477735");

// Reads the whole file and returns an empty array when it cannot be opened. A missing file then
// compares unequal to any expected content instead of failing on the open.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The answer to the one question of these use cases: none, yes or no.
enum class Resposta { kNenhuma, kSim, kNao };

// Builds answers holding at most this one key. kNenhuma gives an empty Respostas, which models a
// question left unanswered; kSim and kNao map to true and false.
Respostas respostas(ChavePergunta chave, Resposta resposta)
{
    Respostas r;
    if (resposta != Resposta::kNenhuma)
        r.responder(chave, resposta == Resposta::kSim);
    return r;
}

} // namespace

// Registering these types lets addColumn and QFETCH carry the enums as data-row values.
Q_DECLARE_METATYPE(Resposta)
Q_DECLARE_METATYPE(CasoImportarDemonstrativo::Tipo)

// The questions of the backup copy, the restore, last year's import and the
// sibling imports: each asked only when there is something to replace, and
// its answer deciding whether it is replaced.
class TestCasoCopiaRestauracao : public QObject {
    Q_OBJECT

private slots:
    void an_existing_backup_copy_is_replaced_only_when_told_data();
    void an_existing_backup_copy_is_replaced_only_when_told();
    void a_restore_or_import_replaces_a_declaration_only_when_told_data();
    void a_restore_or_import_replaces_a_declaration_only_when_told();
    void a_filled_demonstrative_is_replaced_only_when_told_data();
    void a_filled_demonstrative_is_replaced_only_when_told();
};

// With no copy yet, no question is asked and the copy is written even without an answer. With a
// copy already there, only Yes writes; No and no answer both cancel.
void TestCasoCopiaRestauracao::an_existing_backup_copy_is_replaced_only_when_told_data()
{
    QTest::addColumn<bool>("existe");
    QTest::addColumn<Resposta>("resposta");
    QTest::addColumn<bool>("pergunta");
    QTest::addColumn<bool>("gravada");
    QTest::newRow("no copy yet") << false << Resposta::kNenhuma << false << true;
    QTest::newRow("copy there, Yes") << true << Resposta::kSim << true << true;
    QTest::newRow("copy there, No") << true << Resposta::kNao << true << false;
    QTest::newRow("copy there, unanswered") << true << Resposta::kNenhuma << true << false;
}

void TestCasoCopiaRestauracao::an_existing_backup_copy_is_replaced_only_when_told()
{
    QFETCH(bool, existe);
    QFETCH(Resposta, resposta);
    QFETCH(bool, pergunta);
    QFETCH(bool, gravada);
    ContextoCasos c;
    const IdDeclaracao id = declaracaoProntaTeste(*c.fachada, kCPF, false);
    const QString pasta = c.dir.filePath(QStringLiteral("Copias"));
    QVERIFY(QDir().mkpath(pasta));
    // Takes the exact path the use case will write to, so the pre-existing file sits where the
    // clash is detected.
    const QString arquivo = CasoCopiaSeguranca::arquivo(id, pasta);
    if (existe) {
        QFile anterior(arquivo);
        QVERIFY(anterior.open(QIODevice::WriteOnly));
        // Marker content that a cancelled write must leave untouched; it is checked at the end.
        anterior.write("anterior");
    }

    CasoCopiaSeguranca caso(*c.fachada);
    const auto feita = caso.proximaPergunta(id, pasta, {});
    QCOMPARE(feita.has_value(), pergunta);
    if (feita) {
        QCOMPARE(feita->chave, ChavePergunta::kSubstituirCopia);
        QVERIFY(feita->mensagem.startsWith(
            QStringLiteral("Já existe uma cópia de segurança para a declaração do contribuinte 111.444.777-35 na "
                           "seguinte pasta: ")));
        QVERIFY(feita->mensagem.endsWith(QStringLiteral("Deseja continuar?")));
        // Once answered, even with No, the same question is not asked again and proximaPergunta
        // returns empty. A caller can therefore loop until nothing is pending.
        QVERIFY(!caso.proximaPergunta(id, pasta, respostas(feita->chave, Resposta::kNao)));
    }

    // gravar is called with the row's answer whether or not a question was asked. In the "no copy
    // yet" row the empty answer still writes.
    const CasoCopiaSeguranca::Resultado resultado =
        caso.gravar(id, pasta, respostas(ChavePergunta::kSubstituirCopia, resposta));
    QCOMPARE(resultado.cancelada, !gravada);
    if (gravada) {
        QCOMPARE(resultado.arquivo, arquivo);
        // A written copy starts with "VA", which tells it apart from the marker content.
        QVERIFY(ler(arquivo).startsWith("VA"));
    } else {
        QCOMPARE(ler(arquivo), QByteArray("anterior"));
    }
}

// Three rows for each path. With no declaration for the CPF, the file is brought in without
// asking; with one, only Yes replaces it.
void TestCasoCopiaRestauracao::a_restore_or_import_replaces_a_declaration_only_when_told_data()
{
    QTest::addColumn<bool>("anterior");
    QTest::addColumn<bool>("existe");
    QTest::addColumn<Resposta>("resposta");
    QTest::addColumn<bool>("trazida");
    for (const bool anterior : {false, true}) {
        const char* tipo = anterior ? "previous-year import" : "restore";
        QTest::addRow("%s, no declaration", tipo) << anterior << false << Resposta::kNenhuma << true;
        QTest::addRow("%s, declaration there, Yes", tipo) << anterior << true << Resposta::kSim << true;
        QTest::addRow("%s, declaration there, No", tipo) << anterior << true << Resposta::kNao << false;
    }
}

void TestCasoCopiaRestauracao::a_restore_or_import_replaces_a_declaration_only_when_told()
{
    QFETCH(bool, anterior);
    QFETCH(bool, existe);
    QFETCH(Resposta, resposta);
    QFETCH(bool, trazida);

    // The file: a backup copy of another data folder, or last year's file.
    ContextoCasos origem;
    const QString arquivos = origem.dir.filePath(QStringLiteral("Arquivos"));
    QVERIFY(QDir().mkpath(arquivos));
    QString arquivo;
    if (anterior) {
        // The previous-year file follows the CPF-VAXO-...-ORIGI.F2B name pattern, and its content
        // comes from arquivoAnteriorTeste.
        arquivo = arquivos + u'/' + kCPF + QStringLiteral("-VAXO-2002-2001-ORIGI.F2B");
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(arquivoAnteriorTeste(kCPF, 2));
    } else {
        // For the restore path the file is a real backup, written by CasoCopiaSeguranca in a
        // separate data folder. It is therefore read from outside c.
        const IdDeclaracao id = declaracaoProntaTeste(*origem.fachada, kCPF, true);
        QVERIFY(!CasoCopiaSeguranca(*origem.fachada).gravar(id, arquivos, {}).cancelada);
        arquivo = CasoCopiaSeguranca::arquivo(id, arquivos);
    }

    // The data folder, with a declaration of another name and model there.
    ContextoCasos c;
    if (existe) {
        // The existing declaration uses the opposite model to the incoming file and gets a
        // different name. The later checks on name and isCompleta can then tell which declaration
        // survived.
        IdDeclaracao outra = declaracaoProntaTeste(*c.fachada, kCPF, !anterior);
        outra.setNome(QStringLiteral("Outro Nome Qualquer"));
        c.fachada->recuperarDeclaracao(outra);
        c.fachada->salvarDeclaracao(outra);
    }
    // Snapshot of the stored files for this CPF, compared after reopening when the replace is
    // refused.
    const QList<QByteArray> antes = c.arquivos(kCPF);

    // Generic lambda shared by both use cases. The if constexpr picks restaurar or importar
    // because the two classes name their action differently.
    const auto executar = [&](auto& caso) {
        const auto pergunta = caso.proximaPergunta(arquivo, Respostas());
        QCOMPARE(pergunta.has_value(), existe);
        if (pergunta) {
            QCOMPARE(pergunta->chave, ChavePergunta::kSubstituirDeclaracao);
            QVERIFY(pergunta->mensagem.contains(QStringLiteral("111.444.777-35")));
        }
        try {
            const auto resultado = [&] {
                if constexpr (std::is_same_v<std::decay_t<decltype(caso)>, CasoRestaurarCopia>)
                    return caso.restaurar(arquivo, respostas(ChavePergunta::kSubstituirDeclaracao, resposta));
                else
                    return caso.importar(arquivo, respostas(ChavePergunta::kSubstituirDeclaracao, resposta));
            }();
            // Reaching this line means the action succeeded, which is allowed only when the row
            // expects it. A refusal arrives as an Excecao whose message must name the CPF.
            QVERIFY2(trazida, "brought in");
            QCOMPARE(resultado.id->getCPF(), kCPF);
            QVERIFY(resultado.sucesso.mensagem.contains(QStringLiteral("realizada com sucesso.")));
        } catch (const Excecao& e) {
            QVERIFY2(!trazida, qPrintable(e.mensagem()));
            QVERIFY(e.mensagem().contains(QStringLiteral("111.444.777-35")));
        }
    };
    if (anterior) {
        CasoImportarAnterior caso(*c.fachada, ContextoCasos::tabelas());
        executar(caso);
    } else {
        CasoRestaurarCopia caso(*c.fachada, ContextoCasos::tabelas());
        executar(caso);
    }

    // Reopening the data folder checks what was persisted, not what is held in memory.
    IFachadaVAXO& depois = c.reabrir();
    if (!trazida) {
        QCOMPARE(c.arquivos(kCPF), antes);
        return;
    }
    const IdDeclaracaoPtr lida = depois.obterIdDeclaracao(kCPF);
    QVERIFY(lida);
    QCOMPARE(lida->getNome().trimmed(),
             anterior ? QStringLiteral("MARIA DAS DORES") : QStringLiteral("Ana Conceição Souza"));
    // Last year's file keeps its model (simplified); the copy, the full one.
    QCOMPARE(lida->isCompleta(), !anterior);
}

// Each of the four demonstrative types comes with its sample import file and is tried with Yes and
// with No on the second import.
void TestCasoCopiaRestauracao::a_filled_demonstrative_is_replaced_only_when_told_data()
{
    QTest::addColumn<CasoImportarDemonstrativo::Tipo>("tipo");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<Resposta>("resposta");
    QTest::addColumn<bool>("importado");
    const struct {
        const char* nome;
        CasoImportarDemonstrativo::Tipo tipo;
        const char* arquivo;
    } tipos[] = {
        {"capital gains", CasoImportarDemonstrativo::Tipo::kGanhosCapital, "11144477.ge2"},
        {"foreign currency", CasoImportarDemonstrativo::Tipo::kMoedaEstrangeira, "moedaestrangeira_11144477735.txt"},
        {"monthly payments", CasoImportarDemonstrativo::Tipo::kCarneLince, "11144477.le2"},
        {"rural activity", CasoImportarDemonstrativo::Tipo::kAtividadeRural, "11144477.ae2"},
    };
    for (const auto& t : tipos) {
        QTest::addRow("%s, Yes", t.nome) << t.tipo << QString::fromLatin1(t.arquivo) << Resposta::kSim << true;
        QTest::addRow("%s, No", t.nome) << t.tipo << QString::fromLatin1(t.arquivo) << Resposta::kNao << false;
    }
}

void TestCasoCopiaRestauracao::a_filled_demonstrative_is_replaced_only_when_told()
{
    QFETCH(CasoImportarDemonstrativo::Tipo, tipo);
    QFETCH(QString, arquivo);
    QFETCH(Resposta, resposta);
    QFETCH(bool, importado);
    // Sample files come from the folder given by the VAXO_PASTA_IMPORTACAO build definition.
    const QString caminho = QStringLiteral(VAXO_PASTA_IMPORTACAO) + u'/' + arquivo;
    ContextoCasos c;
    // The monthly sheet exists only in the full model.
    const IdDeclaracao id = declaracaoProntaTeste(*c.fachada, kCPF, true);
    CasoImportarDemonstrativo caso(*c.fachada, tipo);

    // Empty: nothing to ask.
    QVERIFY(!caso.proximaPergunta(id, {}));
    // The first import into an empty demonstrative needs no answer and must report non-empty
    // counts. It fills the sheet so the second import has something to replace.
    const CasoImportarDemonstrativo::Resultado primeiro = caso.importar(id, caminho, {});
    QVERIFY(primeiro.importado);
    QVERIFY(!primeiro.contagens.isEmpty());
    const QList<QByteArray> antes = c.arquivos(kCPF);

    // Filled: asked, and replaced only on Yes.
    const auto pergunta = caso.proximaPergunta(id, {});
    QVERIFY(pergunta);
    QCOMPARE(pergunta->chave, ChavePergunta::kSubstituirDemonstrativo);
    QVERIFY(pergunta->mensagem.endsWith(QStringLiteral("Confirma a importação?")));
    const CasoImportarDemonstrativo::Resultado segundo =
        caso.importar(id, caminho, respostas(ChavePergunta::kSubstituirDemonstrativo, resposta));
    // On No, the stored files must stay as they were after the first import.
    QCOMPARE(segundo.importado, importado);
    if (!importado)
        QCOMPARE(c.arquivos(kCPF), antes);
}

VAXO_REGISTRAR_TESTE(TestCasoCopiaRestauracao)

#include "TestCasoCopiaRestauracao.moc"
