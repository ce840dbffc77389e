/*
 * Runs the command-line program against hostile inputs in a data-driven Qt test. initTestCase
 * builds one model case whose store comes from restoring a frozen backup copy. Each data row gives
 * a Preparo that damages a copy of that case, the command with {caso} placeholders, the expected
 * exit status and a text the answer must hold. The test function starts a fresh case from the
 * model and applies the Preparo. It then snapshots everything outside the program's folders, runs
 * the command and checks the status, the answer, the JSON, the unchanged snapshot and a final
 * listar.
 */
#include "ArquivoAnteriorTeste.h"
#include "ExecucaoCli.h"
#include "PastasTeste.h"

#include "core/Cp1252.h"
#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/TRegistroVAXOTXT.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Hostile inputs side by side: each row is one input put where the program
// reads it, the command that reads it, and what the program answers. Whatever
// the answer, the program never crashes or hangs, never writes outside its
// data and delivery folders, never reports a success it did not have, and the
// store still lists afterwards.
class TestCliEntradasHostis : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void each_hostile_input_gets_the_programs_answer_data();
    void each_hostile_input_gets_the_programs_answer();

private:
    // Root of the model folder and of every caso-XXXXXX folder; foraDasPastas scans all of it, so
    // a write into the model or anywhere else under it shows up as a change.
    QTemporaryDir dir_;
    // Path of the model case, filled once by initTestCase; rows never touch it, only copies of it.
    QString modelo_;
};

namespace {

const QString kCPF = QStringLiteral("11144477735");
// Paths relative to a case folder, all carrying the CPF kCPF; the backup copy and delivery file
// are what restaurar and validar rows are pointed at.
const QString kCopia = QStringLiteral("Arquivos/11144477735-VAXO-2003-2002-ORIGI.DBK");
const QString kEntrega = QStringLiteral("Arquivos/11144477735-VAXO-2003-2002-ORIGI.DEC");
const QString kAnterior = QStringLiteral("Arquivos/11144477735-VAXO-2002-2001-ORIGI.F2B");
// Store files under Dados that rows damage: the declaration document, the capital gains document
// and the register of declarations.
const QString kDEC = QStringLiteral("Dados/11144477735/DEC11144477735.xml");
const QString kGC = QStringLiteral("Dados/11144477735/GC11144477735.xml");
const QString kRegistro = QStringLiteral("Dados/declaracoes.xml");

// How a row puts its input in place, in the folder of the case.
using Preparo = std::function<void(const QString& caso)>;

// Reads a whole file; if it cannot be opened, readAll gives an empty array and the caller goes on
// with it.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Makes the parent folders first, so a row can write where the model has no folder, as Dados/...
// below; a file that cannot be opened for writing is left as it was.
void gravar(const QString& caminho, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// Changes the bytes of a file of the case.
Preparo trocar(const QString& arquivo, const QByteArray& de, const QByteArray& para)
{
    // QByteArray::replace changes every occurrence, not only the first; when `de` is absent the
    // file is written back unchanged.
    return [=](const QString& caso) {
        QByteArray bytes = ler(caso + u'/' + arquivo);
        bytes.replace(de, para);
        gravar(caso + u'/' + arquivo, bytes);
    };
}

// Puts a line (raw bytes, without its end) after line `depois` of a file of
// lines ending in CR LF.
Preparo inserirLinha(const QString& arquivo, int depois, const QByteArray& linha)
{
    // Splitting on LF keeps each CR at the end of its piece, so the new line gets its own CR and
    // joining with LF restores CR LF. With depois 0 and lines H, A the list becomes H, new, A.
    return [=](const QString& caso) {
        QList<QByteArray> linhas = ler(caso + u'/' + arquivo).split('\n');
        linhas.insert(depois + 1, linha + '\r');
        gravar(caso + u'/' + arquivo, linhas.join('\n'));
    };
}

// Replaces the text of one field of the first record of a type in a backup
// copy or delivery file and makes the record's control again, so that the
// checks of the line let the value through to the program's reading.
Preparo campoDeclaracao(const QString& arquivo, const QString& tipo, const QString& campo, const QString& texto)
{
    // Only the first line starting with tipo is changed; when none does, the file is still decoded
    // and written back as CP-1252.
    return [=](const QString& caso) {
        const QString caminho = caso + u'/' + arquivo;
        QStringList linhas = Cp1252::decodificar(ler(caminho)).split(QStringLiteral("\r\n"));
        for (QString& linha : linhas) {
            if (!linha.startsWith(tipo))
                continue;
            TRegistroVAXOTXT r(LeiautesTXT::kFamiliaDeclaracao, tipo);
            r.setLinha(linha);
            int coluna = 0;
            int tamanho = 0;
            // The field's column is the sum of the sizes of the fields before it in layout order:
            // sizes 2, 11 and 5 put the third field at column 13. A name that matches no field
            // leaves tamanho at 0, so nothing is replaced but the control is still made again.
            for (const auto& c : r.getCampos()) {
                if (c.getCampo().getNome().compare(campo, Qt::CaseInsensitive) == 0) {
                    tamanho = c.getCampo().getTamanho();
                    break;
                }
                coluna += c.getCampo().getTamanho();
            }
            // Padded with spaces on the right and cut to the field's size, so the line keeps its
            // length: "AB" in a field of 5 becomes "AB" and three spaces.
            linha.replace(coluna, tamanho, texto.leftJustified(tamanho).left(tamanho));
            // Loaded again so the record holds the new value before its control is computed from
            // it.
            r.setLinha(linha);
            // The header VA takes its control with a prefix derived from the file's path; every
            // other record type uses its plain control.
            if (tipo == u"VA")
                r.campo(QStringLiteral("NR_CONTROLE"))
                    .setTexto(r.calcularControleComPrefixo(DocumentoAjusteTXT::prefixoControle(caminho)));
            else
                r.calcularControle();
            // linha is a reference into the list, so the join below writes the new record.
            linha = r.getLinha();
            break;
        }
        gravar(caminho, Cp1252::codificar(linhas.join(QStringLiteral("\r\n"))));
    };
}

// Writes a last year's file for the given CPF at kAnterior; a non-null linhaExtra is added as one
// more CR LF line at its end.
Preparo anterior(const QString& cpf, const QByteArray& linhaExtra = QByteArray())
{
    return [=](const QString& caso) {
        QByteArray bytes = arquivoAnteriorTeste(cpf, 3);
        if (!linhaExtra.isNull())
            bytes += linhaExtra + "\r\n";
        gravar(caso + u'/' + kAnterior, bytes);
    };
}

// A sibling program's export with its header's CPF (the first one in the
// file) replaced; every other line keeps the right one.
Preparo exportacao(const QString& nome, const QByteArray& cpf)
{
    // Only the first occurrence of kCPF is overwritten, for cpf.size() bytes; both replacements
    // used have 11 characters like the CPF, so the file keeps its length. The source export is not
    // changed.
    return [=](const QString& caso) {
        QByteArray bytes = ler(QStringLiteral(VAXO_PASTA_IMPORTACAO) + u'/' + nome);
        const qsizetype i = bytes.indexOf(kCPF.toLatin1());
        bytes.replace(i, cpf.size(), cpf);
        gravar(caso + QStringLiteral("/Arquivos/") + nome, bytes);
    };
}

// The export is copied unchanged under another name, so only the name carries the wrong CPF.
Preparo copiaDeExportacao(const QString& nome, const QString& novoNome)
{
    return [=](const QString& caso) {
        gravar(caso + QStringLiteral("/Arquivos/") + novoNome, ler(QStringLiteral(VAXO_PASTA_IMPORTACAO) + u'/' + nome));
    };
}

// QFile::copy leaves an existing target as it is; inserirLinha then edits whatever lies at that
// name in the case.
Preparo exportacaoComLinha(const QString& nome, int depois, const QByteArray& linha)
{
    return [=](const QString& caso) {
        QFile::copy(QStringLiteral(VAXO_PASTA_IMPORTACAO) + u'/' + nome, caso + QStringLiteral("/Arquivos/") + nome);
        inserirLinha(QStringLiteral("Arquivos/") + nome, depois, linha)(caso);
    };
}

// Every file under a folder with its bytes, leaving out the program's own
// folders (data and delivery) and its settings file.
QMap<QString, QByteArray> foraDasPastas(const QString& raiz, const QString& caso)
{
    // Keys are absolute paths; folders map to the marker <pasta>, so a folder made or removed,
    // even empty, changes the map.
    QMap<QString, QByteArray> arquivos;
    QDirIterator it(raiz, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        if (caminho.startsWith(caso + QStringLiteral("/Dados")) || caminho.startsWith(caso + QStringLiteral("/Gravadas"))
            || caminho == caso + QStringLiteral("/VAXO2003.INI"))
            continue;
        arquivos.insert(caminho, it.fileInfo().isDir() ? QByteArray("<pasta>") : ler(caminho));
    }
    return arquivos;
}

} // namespace

// Lets QTest carry the std::function in a data column.
Q_DECLARE_METATYPE(Preparo)

void TestCliEntradasHostis::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The case every row starts from: one full declaration in the store,
    // restored from the frozen backup copy, which also lies beside it with
    // the frozen delivery file.
    modelo_ = dir_.filePath(QStringLiteral("modelo"));
    // The frozen files lie in the entrega folder beside the import folder.
    const QString entrega = QStringLiteral(VAXO_PASTA_IMPORTACAO "/../entrega/");
    QVERIFY(QDir().mkpath(modelo_ + QStringLiteral("/Arquivos")));
    QVERIFY(QDir().mkpath(modelo_ + QStringLiteral("/Gravadas")));
    QVERIFY(QFile::copy(entrega + QFileInfo(kCopia).fileName(), modelo_ + u'/' + kCopia));
    QVERIFY(QFile::copy(entrega + QFileInfo(kEntrega).fileName(), modelo_ + u'/' + kEntrega));
    // A failing restore stops the whole test case with standard error as its message; rows damage
    // the store files this restore leaves under the model's Dados.
    const ResultadoCli r = executarCli({QStringLiteral("--dados"), modelo_ + QStringLiteral("/Dados"),
                                        QStringLiteral("--tabelas"), qEnvironmentVariable("VAXO_DADOS_TESTE"),
                                        QStringLiteral("restaurar"), modelo_ + u'/' + kCopia},
                                       modelo_);
    QVERIFY2(r.status == 0, r.erro.constData());
}

void TestCliEntradasHostis::each_hostile_input_gets_the_programs_answer_data()
{
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<QStringList>("comando");
    QTest::addColumn<int>("status");
    // What the answer holds: on standard error for a refusal, on standard
    // output for a success.
    QTest::addColumn<QString>("resposta");

    // For rows whose hostile input is the command line itself.
    const Preparo nada = [](const QString&) {};
    const QStringList resumo{"--json", "resumo", "--cpf", kCPF};
    // --substituir lets the restore replace the declaration the model already holds, so a refusal
    // can come only from the damaged file.
    const QStringList restaurar{"restaurar", "{caso}/" + kCopia, "--substituir"};
    const QString ge2 = QStringLiteral("11144477.ge2");
    const QStringList importarGC{"importar-ganhos-capital", "{caso}/Arquivos/" + ge2, "--cpf", kCPF};
    // Expected whole, both lines, for header CPFs that are not all digits.
    const QString naoVaxo = QStringLiteral("Arquivo não é declaração VAXO.\nOperação cancelada.");

    // Identifiers that look like paths.
    QTest::newRow("--cpf ../../x (resumo)")
        << nada << QStringList{"resumo", "--cpf", "../../x"} << 1 << "Não existe declaração para o CPF";
    // Lookups answer as for an unknown CPF; criar below refuses the number itself.
    QTest::newRow("--cpf ../../x (excluir)")
        << nada << QStringList{"excluir", "--cpf", "../../x"} << 1 << "Não existe declaração para o CPF";
    QTest::newRow("--cpf ../../x (criar)")
        << nada << QStringList{"criar", "--cpf", "../../x", "--nome", "Ana Souza", "--completa"} << 1
        << "Número de inscrição no CPF inválido";
    QTest::newRow("--cpf ../../x (copia)")
        << nada << QStringList{"copia", "--cpf", "../../x", "--pasta", "{caso}/Gravadas"} << 1
        << "Não existe declaração para o CPF";
    // The document moves to a folder named ... with that id, and the register is removed; listar
    // must still report the real CPF first, with completa true.
    QTest::newRow("declaration folder named ...")
        << Preparo([](const QString& caso) {
               QByteArray dec = ler(caso + u'/' + kDEC);
               dec.replace("IDDeclaracao=\"11144477735\"", "IDDeclaracao=\"...\"");
               gravar(caso + QStringLiteral("/Dados/.../DEC....xml"), dec);
               QFile::remove(caso + u'/' + kRegistro);
           })
        << QStringList{"--json", "listar"} << 0 << "[{\"completa\":true,\"cpf\":\"11144477735\"";
    // The entry names no folder and goes at the start; the option loses its
    // punctuation as a masked CPF does, and names the declaration that is there.
    QTest::newRow("register entry ../11144477735, --cpf ../11144477735")
        << trocar(kRegistro, "</Declaracoes>",
                  "<IdDeclaracao CPF=\"11144477735\" IDDeclaracao=\"../11144477735\" Nome=\"X\"/></Declaracoes>")
        << QStringList{"resumo", "--cpf", "../11144477735"} << 0
        << "Resumo da Declaração Completa - CPF 111.444.777-35 - JOSÉ DA CONCEIÇÃO";
    // The id inside the declaration document names a folder outside the store; with no register,
    // listar finds no declaration at all.
    QTest::newRow("declaration document naming another folder")
        << Preparo([](const QString& caso) {
               trocar(kDEC, "IDDeclaracao=\"11144477735\"", "IDDeclaracao=\"../../x\"")(caso);
               QFile::remove(caso + u'/' + kRegistro);
           })
        << QStringList{"listar"} << 0 << "Nenhuma declaração no cadastro.";

    // CPFs with other characters than digits in the headers of files.
    QTest::newRow("backup copy header CPF ../../x1234")
        << campoDeclaracao(kCopia, "VA", "NR_CPF", "../../x1234") << restaurar << 1 << naoVaxo;
    // campoDeclaracao makes the header's control again, so the refusal comes from the letter in
    // the CPF and not from the line check.
    QTest::newRow("backup copy header CPF 1114447773A")
        << campoDeclaracao(kCopia, "VA", "NR_CPF", "1114447773A") << restaurar << 1 << naoVaxo;
    QTest::newRow("delivery file header CPF ../../x1234 (validar)")
        << campoDeclaracao(kEntrega, "VA", "NR_CPF", "../../x1234") << QStringList{"validar", "{caso}/" + kEntrega}
        << 1 << naoVaxo;
    QTest::newRow("last year's file CPF ../../x1234")
        << anterior(QStringLiteral("../../x1234")) << QStringList{"importar-anterior", "{caso}/" + kAnterior} << 1
        << naoVaxo;
    // The refusal quotes the value and the field it could not be put into.
    QTest::newRow("capital gains export header CPF ../../x1234")
        << exportacao(ge2, "../../x1234") << importarGC << 1
        << "Erro na atribuicao de \"../../x1234\" ao campo NR_CPF";
    // Only the header's CPF changes, so the refusal compares it with the CPF of the store.
    QTest::newRow("foreign currency export header CPF 1114447773X")
        << exportacao(QStringLiteral("moedaestrangeira_11144477735.txt"), "1114447773X")
        << QStringList{"importar-moeda-estrangeira", "{caso}/Arquivos/moedaestrangeira_11144477735.txt", "--cpf",
                       kCPF}
        << 1 << "Declaração não pertence ao CPF 111.444.777-35.";
    // These two exports carry the CPF only in their names.
    QTest::newRow("monthly payments export named 1114447X.le2")
        << copiaDeExportacao(QStringLiteral("11144477.le2"), QStringLiteral("1114447X.le2"))
        << QStringList{"importar-carne-lince", "{caso}/Arquivos/1114447X.le2", "--cpf", kCPF} << 1
        << "O arquivo 1114447X.le2 não pertence ao CPF 111.444.777-35.";
    QTest::newRow("rural export named 1114447X.ae2")
        << copiaDeExportacao(QStringLiteral("11144477.ae2"), QStringLiteral("1114447X.ae2"))
        << QStringList{"importar-atividade-rural", "{caso}/Arquivos/1114447X.ae2", "--cpf", kCPF} << 1
        << "O arquivo 1114447X.ae2 não pertence ao CPF 111.444.777-35.";

    // Lines of 0 and of 10,000 characters.
    const QByteArray longa(10000, 'A');
    // Put right after the header; a line of size 0 matches no record's size.
    QTest::newRow("backup copy, empty line")
        << inserirLinha(kCopia, 0, "") << restaurar << 1 << "Tamanho da linha (0) diferente do tamanho do registro";
    // Type 16 followed by 9998 characters makes 10000; the answer quotes the size of record 16
    // from its layout.
    QTest::newRow("backup copy, line of 10,000 characters")
        << inserirLinha(kCopia, 0, "16" + longa.left(9998)) << restaurar << 1
        << "Tamanho da linha (10000) diferente do tamanho do registro 16 (355)";
    // The record type of an empty line is empty, hence the two spaces in the expected message.
    QTest::newRow("capital gains export, empty line")
        << exportacaoComLinha(ge2, 1, "") << importarGC << 1 << "Registro  inválido no arquivo de declaração.";
    QTest::newRow("capital gains export, line of 10,000 characters")
        << exportacaoComLinha(ge2, 1, "60" + longa.left(9998)) << importarGC << 1
        << "Registro 60 inválido no arquivo de declaração.";
    // --substituir keeps the declaration already in the store from being the reason for the
    // refusal.
    QTest::newRow("last year's file, line of 10,000 characters")
        << anterior(kCPF, "27" + longa.left(9998)) << QStringList{"importar-anterior", "{caso}/" + kAnterior, "--substituir"}
        << 1 << "Tamanho da linha (10000) diferente do tamanho do registro 27 (305)";
    // The name is lengthened in both the declaration document and the register; pendencias still
    // answers with status 0 and reports the length.
    QTest::newRow("store, name of 10,000 characters")
        << Preparo([longa](const QString& caso) {
               for (const QString& arquivo : {kDEC, kRegistro})
                   trocar(arquivo, "Nome=\"JOSÉ DA CONCEIÇÃO\"", "Nome=\"JOSÉ " + longa + "\"")(caso);
           })
        << QStringList{"pendencias", "--cpf", kCPF} << 0 << "ERRO  Nome tem mais que 60 caracteres.";

    // NUL bytes.
    QTest::newRow("backup copy, NUL byte in the header")
        << trocar(kCopia, "JOS", QByteArray("J\0S", 3)) << restaurar << 1 << "Número de controle do Header inválido.";
    // The NUL takes the place of a letter, 11 bytes for 11, so the line keeps its length and only
    // its content is refused.
    QTest::newRow("capital gains export, NUL byte")
        << Preparo([](const QString& caso) {
               QFile::copy(QStringLiteral(VAXO_PASTA_IMPORTACAO "/11144477.ge2"), caso + QStringLiteral("/Arquivos/11144477.ge2"));
               trocar(QStringLiteral("Arquivos/11144477.ge2"), "APARTAMENTO", QByteArray("APART\0MENTO", 11))(caso);
           })
        << importarGC << 1 << "Registro 60 inválido no arquivo de declaração.";
    // A NUL inside the XML makes the declaration document be refused as corrupt; the final listar
    // must still succeed.
    QTest::newRow("store declaration document, NUL byte")
        << trocar(kDEC, "INDÚSTRIA", QByteArray("IND\0STRIA", 9)) << resumo << 1
        << "Repositório XML - Erro Fatal, arquivo da declaração está corrompido.";
    // A NUL in the register does not stop listar, which still reports the CPF.
    QTest::newRow("store register, NUL byte")
        << trocar(kRegistro, "Nome=", QByteArray("\0Nome=", 6)) << QStringList{"--json", "listar"} << 0
        << "\"cpf\":\"11144477735\"";

    // Invalid UTF-8 in the store's XML.
    QTest::newRow("store declaration document, invalid UTF-8")
        << trocar(kDEC, "INDÚSTRIA", "IND\xff\xfeSTRIA") << resumo << 1
        << "Repositório XML - Erro Fatal, arquivo da declaração está corrompido.";
    // \xc3 opens a two-byte sequence whose second byte is not a continuation byte.
    QTest::newRow("store capital gains document, invalid UTF-8")
        << trocar(kGC, "<GanhosCapital", "<GanhosCapital x=\"\xc3\x28\"") << resumo << 1
        << "Repositório XML - Erro Fatal, arquivo de Ganhos de Capital está corrompido.";
    // \x80 is a continuation byte with no lead byte.
    QTest::newRow("store register, invalid UTF-8")
        << trocar(kRegistro, "Nome=\"JOS", "Nome=\"\x80\x80JOS") << QStringList{"--json", "listar"} << 0
        << "\"cpf\":\"11144477735\"";

    // Huge amounts.
    QTest::newRow("store, amount of 14 digits")
        << trocar(kDEC, "RedimentoPJ=\"48000\"", "RedimentoPJ=\"99999999999999.99\"") << resumo << 0
        << "\"VR_RENDJUR\":99999999999999.98";
    // Same amount as the row before: resumo shows the double read back, ending in .98, while
    // pendencias reports it is too long for its field.
    QTest::newRow("store, amount of 14 digits (pendencias)")
        << trocar(kDEC, "RedimentoPJ=\"48000\"", "RedimentoPJ=\"99999999999999.99\"")
        << QStringList{"pendencias", "--cpf", kCPF} << 0 << "ERRO  Valor informado excede o tamanho do campo.";
    // Each value fits in a double but their sum passes the largest one; the empty expected text
    // matches any output, so only the status and the JSON check apply.
    QTest::newRow("store, amounts whose sum overflows")
        << Preparo([](const QString& caso) {
               trocar(kDEC, "RedimentoPJ=\"48000\"", "RedimentoPJ=\"1.7e308\"")(caso);
               // The second replacement needs another RedimentoPJ attribute holding 6000.
               trocar(kDEC, "RedimentoPJ=\"6000\"", "RedimentoPJ=\"1.7e308\"")(caso);
           })
        << resumo << 0 << "";
    // nan and -inf read as amounts show as 0.00 in the summary.
    QTest::newRow("store, amount nan") << trocar(kDEC, "RedimentoPJ=\"48000\"", "RedimentoPJ=\"nan\"") << resumo << 0
                                       << "\"VR_RENDJUR\":0.00";
    QTest::newRow("store, amount inf") << trocar(kDEC, "RedimentoPJ=\"48000\"", "RedimentoPJ=\"-inf\"") << resumo << 0
                                       << "\"VR_RENDJUR\":0.00";
    QTest::newRow("backup copy, largest amount of its field")
        << campoDeclaracao(kCopia, "19", "VR_IMPEXT", "9999999999999") << restaurar << 0 << "realizada com sucesso";

    // Negative counts.
    QTest::newRow("store, negative number of quotas")
        << trocar(kDEC, "NumeroQuotas=\"1\"", "NumeroQuotas=\"-3\"") << resumo << 0 << "\"NR_QUOTAS\":1";
    // -01 in a count field fails the record's own check even with its control made again.
    QTest::newRow("backup copy, negative count of dependants with education expenses")
        << campoDeclaracao(kCopia, "19", "QT_DEPEND", "-01") << restaurar << 1 << "Registro 19 inválido no arquivo.";
    // The trailer's counts are written for the receiver; the reading goes by
    // the records themselves, each with its control.
    QTest::newRow("backup copy, negative record count in the trailer")
        << campoDeclaracao(kCopia, "T9", "QT_R16", "-0001") << restaurar << 0 << "realizada com sucesso";
}

void TestCliEntradasHostis::each_hostile_input_gets_the_programs_answer()
{
    QFETCH(Preparo, preparo);
    QFETCH(QStringList, comando);
    QFETCH(int, status);
    QFETCH(QString, resposta);

    // A fresh folder per row under dir_, removed when the row ends, so rows cannot see one
    // another's changes.
    QTemporaryDir pasta(dir_.filePath(QStringLiteral("caso-XXXXXX")));
    const QString caso = pasta.path();
    copiarPasta(modelo_, caso);
    preparo(caso);
    // Taken after preparo, so the row's own setup does not count as a change made by the program.
    const QMap<QString, QByteArray> antes = foraDasPastas(dir_.path(), caso);

    QStringList argumentos{QStringLiteral("--dados"), caso + QStringLiteral("/Dados"), QStringLiteral("--tabelas"),
                           qEnvironmentVariable("VAXO_DADOS_TESTE")};
    // a is a copy, so replace leaves the fetched list intact; every {caso} becomes the case's
    // path.
    for (QString a : comando)
        argumentos << a.replace(QStringLiteral("{caso}"), caso);
    const ResultadoCli r = executarCli(argumentos, caso, 60000);
    // Logged before the checks, so a failing row still shows what the program said, cut to 200 and
    // 300 characters.
    qInfo("status %d | saída: %s | erro: %s", r.status, r.saida.left(200).constData(),
          QString::fromUtf8(r.erro).replace(u'\n', u' ').left(300).toUtf8().constData());

    QCOMPARE(r.status, status);
    // The expected text is sought on standard output for status 0 and on standard error otherwise.
    const QString texto = QString::fromUtf8(status == 0 ? r.saida : r.erro);
    QVERIFY2(texto.contains(resposta), qPrintable(texto));
    // Every --json row must yield parseable JSON on standard output, refusals included.
    if (comando.contains(QStringLiteral("--json")))
        QVERIFY2(!QJsonDocument::fromJson(r.saida).isNull(), r.saida.constData());
    // Nothing outside the program's folders changed.
    QCOMPARE(foraDasPastas(dir_.path(), caso), antes);
    // And the store still opens.
    const ResultadoCli lista = executarCli({QStringLiteral("--dados"), caso + QStringLiteral("/Dados"),
                                            QStringLiteral("--tabelas"), qEnvironmentVariable("VAXO_DADOS_TESTE"),
                                            QStringLiteral("listar")},
                                           caso);
    // A second run on the same store must list with status 0, so no row leaves the store
    // unreadable.
    QCOMPARE(lista.status, 0);
}

// Hands a new instance to the test runner, which owns it.
QObject* novoTestCliEntradasHostis() { return new TestCliEntradasHostis; }

#include "TestCliEntradasHostis.moc"
