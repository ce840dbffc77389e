/*
 * Tests the JSON round trip of a declaration: ExportadorDeclaracaoJSON writes one document,
 * ImportadorDeclaracaoJSON reads it back, and the tests compare the bytes, the pending items and
 * every summary figure of the two exports. Refused documents must raise an Excecao with the exact
 * message, and must leave every file of the register and the shared declaration's export
 * unchanged. initTestCase must run first. It builds a full declaration in pasta_ and keeps its
 * export in documento_, which the refusal, replacement and documentation tests alter or scan. The
 * other tests build their own facade in a fresh temporary folder, so their declarations never
 * reach the shared register.
 */
#include "RegistroTestes.h"

#include "DeclaracaoCheiaTeste.h"

#include "services/CalculosResumoCompleta.h"
#include "services/CalculosResumoSimples.h"
#include "services/CalculosTransporte.h"
#include "services/ComprovanteRendimentosJSON.h"
#include "services/EscritorJSON.h"
#include "services/ExportadorDeclaracaoJSON.h"
#include "services/FabricaVAXO.h"
#include "services/ImportadorDeclaracaoJSON.h"
#include "services/MapaDeclaracaoJSON.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using namespace DeclaracaoCheiaTeste;

// A change made to a sound document before it is imported.
using Alteracao = std::function<void(QJsonObject&)>;

// Every facade and importer the tests make gets this value as its tables. It is read from the
// environment variable VAXO_DADOS_TESTE and is empty when that variable is unset.
QString tabelas()
{
    return qEnvironmentVariable("VAXO_DADOS_TESTE");
}

QByteArray lerArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    // A file that cannot be opened reads as no bytes, so the documentation tests' isEmpty checks
    // catch a missing file.
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// Every file of a folder with its bytes: what "nothing changed" is measured by.
QMap<QString, QByteArray> retrato(const QString& pasta)
{
    // Keyed by full path, so two snapshots compare equal only when they hold the same set of files
    // and each file has the same bytes. An added, removed or rewritten file all fail the
    // comparison.
    QMap<QString, QByteArray> arquivos;
    // Hidden files and subfolders are included, so nothing the register writes below the folder
    // escapes the comparison.
    QDirIterator i(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QString caminho = i.next();
        arquivos.insert(caminho, lerArquivo(caminho));
    }
    return arquivos;
}

// The first line where two documents differ, for a failure a person can read.
QString primeiraDiferenca(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    // Runs to the longer of the two line lists. value(i) gives an empty line past the end, so
    // extra trailing lines show against a blank.
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = la.value(i);
        const QByteArray y = lb.value(i);
        if (x != y)
            return QStringLiteral("linha %1: %2 | %3").arg(i + 1).arg(QString::fromUtf8(x), QString::fromUtf8(y));
    }
    // Identical inputs give an empty string; the result is only used as a failure message.
    return QString();
}

QStringList pendencias(IFachadaVAXO& f, const IdDeclaracao& id)
{
    QStringList lista;
    // Each item is flattened to "E|number|ficha|field|message" for an error, or "A|…" otherwise.
    // The order verificarPendencias gives is kept, so two lists compare item by item.
    for (const auto& p : f.verificarPendencias(id))
        lista << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(p.isErro() ? QStringLiteral("E") : QStringLiteral("A"))
                     .arg(p.getNumero())
                     .arg(p.getFicha(), p.getCampo(), p.getMensagem());
    return lista;
}

// Every figure of the summaries of the declaration's model and of its transports.
QList<double> resumo(IFachadaVAXO& f, const IdDeclaracao& id)
{
    // The calculation objects take the identity as a shared pointer, so a copy of id is made for
    // them.
    const auto identidade = std::make_shared<IdDeclaracao>(id);
    QList<double> valores;
    // The model picks which summary class is filled. Both sides of a comparison call this same
    // function, so the getter order only has to match itself.
    if (id.isCompleta()) {
        CalculosResumoCompleta r(identidade);
        f.preencherResumoCompleta(r);
        valores << r.getBaseCalculo() << r.getCarneLince() << r.getDeducaoDependentes() << r.getDespesasInstrucao()
                << r.getDespesasMedicas() << r.getDeducaoIncentivo() << r.getLivroCaixa() << r.getPensaoAlimenticia()
                << r.getPrevidenciaOficial() << r.getPrevidenciaPrivadaFAPI() << r.getTotalDeducoes()
                << r.getImpostoPagoMoedaEstrangeiraBens() << r.getImpostoRetidoTitular() << r.getImposto()
                << r.getImpostoComplementar() << r.getImpostoDevido() << r.getImpostoMoedaEspecie()
                << r.getImpostoAPagar() << r.getTotalImpostoPago() << r.getImpostoPagoExterior()
                << r.getImpostoGanhosCapital() << r.getImpostoRendaVariavel() << r.getImpostoARestituir()
                << r.getTotalConjuge() << r.getResultadoAtividadeRural() << r.getRendimentosExterior()
                << r.getTotalIsentos() << r.getRendimentosPF() << r.getTotalExclusivos()
                << r.getTotalRendimentosTributaveis() << r.getBensAnterior() << r.getDividasAnterior()
                << r.getBensAtual() << r.getDividasAtual() << r.getRendimentosPJDependentes()
                << r.getImpostoRetidoDependentes() << r.getRendimentosPJTitular();
    } else {
        CalculosResumoSimples r(identidade);
        f.preencherResumoSimples(r);
        valores << r.getBaseCalculo() << r.getCarneLinceComplementar() << r.getDescontoSimplificado()
                << r.getImpostoDevido() << r.getImpostoAPagar() << r.getImpostoMoedaEspecie()
                << r.getImpostoRetidoTitular() << r.getTotalIsentos() << r.getTotalExclusivos()
                << r.getTotalRendimentosTributaveis() << r.getImpostoARestituir() << r.getImpostoRetidoDependentes()
                << r.getRendimentosPJDependentes() << r.getResultadoAtividadeRural() << r.getRendimentosPFExterior()
                << r.getRendimentosPJTitular();
    }
    // The transport figures are appended for either model, after the model's own summary.
    CalculosTransporte t(identidade);
    f.preencherTransportes(t);
    valores << t.getResultadoAtividadeRural() << t.getIsentoAtividadeRural() << t.getIsentoGanhosCapital()
            << t.getIsentoMoedaEstrangeira() << t.getSubtotalIsentos() << t.getGanhosCapital()
            << t.getMoedaEstrangeiraBens() << t.getMoedaEstrangeiraEspecie() << t.getRendaVariavel()
            << t.getSubtotalExclusivos();
    return valores;
}

// The value at a path of keys and list positions (counted from 1), set in place.
void definir(QJsonObject& raiz, const QStringList& caminho, const QJsonValue& valor)
{
    // The lambda is held in a std::function so it can call itself. QJsonObject and QJsonArray are
    // value types, so each level is rebuilt with its changed child and returned to the level
    // above.
    const std::function<QJsonValue(QJsonValue, qsizetype)> trocar = [&](QJsonValue atual, qsizetype i) -> QJsonValue {
        if (i == caminho.size())
            return valor;
        bool posicao = false;
        // A segment that parses as an integer is a list position counted from 1; anything else is
        // a key. "Bens/2/ValorAnoAtual" sets key ValorAnoAtual in the second element of Bens.
        const int n = caminho[i].toInt(&posicao);
        if (posicao) {
            QJsonArray lista = atual.toArray();
            lista[n - 1] = trocar(lista[n - 1], i + 1);
            return lista;
        }
        QJsonObject objeto = atual.toObject();
        // A key absent at this level is created, since operator[] on a QJsonObject inserts it.
        objeto[caminho[i]] = trocar(objeto[caminho[i]], i + 1);
        return objeto;
    };
    // The rebuilt root replaces the caller's object in place.
    raiz = trocar(raiz, 0).toObject();
}

Alteracao valor(const QString& caminho, const QJsonValue& novo)
{
    // The path and value are captured by copy, so the Alteracao stays usable in the data table
    // after this call returns.
    return [caminho, novo](QJsonObject& raiz) { definir(raiz, caminho.split(u'/'), novo); };
}

// The paths of every key of a document, list positions written "[]".
void caminhos(const QJsonValue& valor, const QString& caminho, QSet<QString>& todos)
{
    if (valor.isObject()) {
        const QJsonObject objeto = valor.toObject();
        for (auto i = objeto.begin(); i != objeto.end(); ++i) {
            // Keys are joined with dots, and the root's keys have no leading dot.
            const QString filho = caminho.isEmpty() ? i.key() : caminho + u'.' + i.key();
            // The key itself is recorded before descending, so "Bens" is kept as well as
            // "Bens[].ValorAnoAtual".
            todos.insert(filho);
            caminhos(i.value(), filho, todos);
        }
    } else if (valor.isArray()) {
        // List elements add "[]" to the path without a position. Every element of a list therefore
        // maps to the same paths, and the set keeps one of each.
        for (const QJsonValue& item : valor.toArray())
            caminhos(item, caminho + QStringLiteral("[]"), todos);
    }
}

} // namespace

// A declaration goes out as one JSON document and comes back from it whole;
// a document the program cannot take whole is refused with the place of the
// fault and changes nothing.
class TestDeclaracaoJSON : public QObject {
    Q_OBJECT

private slots:
    // Builds the shared full declaration that the refusal tests compare against after each
    // attempt.
    void initTestCase()
    {
        QVERIFY(pasta_.isValid());
        // The register lives in the Dados subfolder of pasta_, which is the folder the refusal
        // tests snapshot whole.
        fachada_ = FabricaVAXO::criarFachada(pasta_.filePath(QStringLiteral("Dados")), tabelas());
        id_ = criar(*fachada_, true);
        // documento_ is the reference export. The refusal tests derive their altered documents
        // from it and check the declaration still exports these bytes.
        documento_ = ExportadorDeclaracaoJSON::exportar(*fachada_, id_);
    }

    // pasta_ is declared before fachada_, so the folder outlives the facade in any case. This
    // releases the facade as soon as the last test ends.
    void cleanupTestCase() { fachada_.reset(); }

    void a_declaration_comes_back_whole_from_its_json_document_data()
    {
        // Each row crosses the model with an address in Brazil or abroad.
        QTest::addColumn<bool>("completa");
        QTest::addColumn<bool>("exterior");
        QTest::newRow("full model, address in Brazil") << true << false;
        QTest::newRow("full model, address abroad") << true << true;
        QTest::newRow("simplified model, address in Brazil") << false << false;
        QTest::newRow("simplified model, address abroad") << false << true;
    }

    void a_declaration_comes_back_whole_from_its_json_document()
    {
        QFETCH(bool, completa);
        QFETCH(bool, exterior);

        // Each row gets its own temporary folder and facade, so rows never see each other's
        // declarations.
        QTemporaryDir pasta;
        const QString dados = pasta.filePath(QStringLiteral("Dados"));
        auto fachada = FabricaVAXO::criarFachada(dados, tabelas());
        const IdDeclaracao id = criar(*fachada, completa, exterior);
        // Everything the comparison needs is taken before the declaration is deleted.
        const QByteArray antes = ExportadorDeclaracaoJSON::exportar(*fachada, id);
        const QStringList pendenciasAntes = pendencias(*fachada, id);
        const QList<double> resumoAntes = resumo(*fachada, id);

        fachada->excluirDeclaracao(id);
        // After deletion the register must no longer know the CPF, so the import below creates the
        // declaration rather than replacing it. That is why it passes false for replacement.
        QVERIFY(!fachada->obterIdDeclaracao(kCPF));
        ImportadorDeclaracaoJSON importador(*fachada, tabelas());
        const IdDeclaracaoPtr importado = importador.importar(antes, false);
        QVERIFY(importado);
        QCOMPARE(importado->getNome(), kNome);
        QCOMPARE(importado->isCompleta(), completa);
        // The retificadora flag must come back from the document, and the imported declaration
        // must not be marked as generated.
        QCOMPARE(importado->getRetificadora(), kFlagSim);
        QVERIFY(!importado->isGerada());

        const QByteArray depois = ExportadorDeclaracaoJSON::exportar(*fachada, *importado);
        // The comparison is byte for byte. Any change in key order, spacing or number text fails
        // here, and the message shows the first differing line.
        QVERIFY2(depois == antes, qPrintable(primeiraDiferenca(antes, depois)));
        QCOMPARE(pendencias(*fachada, *importado), pendenciasAntes);
        QCOMPARE(resumo(*fachada, *importado), resumoAntes);

        // Kept in the register: a program started afresh reads the same.
        fachada.reset();
        auto outra = FabricaVAXO::criarFachada(dados, tabelas());
        const IdDeclaracaoPtr registrado = outra->obterIdDeclaracao(kCPF);
        QVERIFY(registrado);
        const QByteArray relido = ExportadorDeclaracaoJSON::exportar(*outra, *registrado);
        QVERIFY2(relido == antes, qPrintable(primeiraDiferenca(antes, relido)));
    }

    void numbers_are_written_from_the_value_cut_to_their_decimals_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("casas");
        QTest::addColumn<QByteArray>("texto");
        // 0.1 + 0.2 is just above 0.3 in binary, and is written 0.30.
        QTest::newRow("a sum that is not exact in binary") << 0.1 + 0.2 << 2 << QByteArray("0.30");
        QTest::newRow("whole cents") << 1234.5 << 2 << QByteArray("1234.50");
        QTest::newRow("the largest amount of a field") << 99999999999.99 << 2 << QByteArray("99999999999.99");
        // Extra decimals are dropped, not rounded: 12.34567 gives 12.34, not 12.35.
        QTest::newRow("cut, not rounded") << 12.34567 << 2 << QByteArray("12.34");
        // The row's name says the value is first rounded at the fourth decimal. That turns 1.99999
        // into 2.0000, which is then cut to 2.00.
        QTest::newRow("rounded at the fourth decimal first") << 1.99999 << 2 << QByteArray("2.00");
        QTest::newRow("a loss") << -1234.56 << 2 << QByteArray("-1234.56");
        // -0.001 cut to cents is zero, and is written without a minus sign.
        QTest::newRow("less than a cent is zero, without a sign") << -0.001 << 2 << QByteArray("0.00");
        QTest::newRow("four decimals kept") << 2.3456 << 4 << QByteArray("2.3456");
        QTest::newRow("four decimals, cut") << 1.23456789 << 4 << QByteArray("1.2345");
    }

    void numbers_are_written_from_the_value_cut_to_their_decimals()
    {
        QFETCH(double, valor);
        QFETCH(int, casas);
        QFETCH(QByteArray, texto);
        QCOMPARE(EscritorJSON::textoNumero(valor, casas), texto);
        // What is written reads back as the value cut.
        QCOMPARE(QJsonDocument::fromJson("[" + texto + "]").array().at(0).toDouble(), texto.toDouble());
    }

    void a_refused_document_changes_nothing_data()
    {
        // An empty texto means the row's document is derived from documento_ through alteracao.
        // substituir is the leave to replace an existing declaration, and mensagem is the exact
        // text of the expected Excecao.
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<Alteracao>("alteracao");
        QTest::addColumn<bool>("substituir");
        QTest::addColumn<QString>("mensagem");

        // Used by the rows that give raw bytes, and by the last row, which imports the reference
        // document unchanged.
        const Alteracao nenhuma = [](QJsonObject&) {};
        QTest::newRow("broken JSON")
            << QByteArray("{\n  \"formato\": \"vaxo2003-declaracao\"\n  \"versao\": 1\n}\n") << nenhuma << true
            << QStringLiteral("Documento JSON inválido na linha 3, coluna 4: falta \",\" ou \"}\" depois de um valor do objeto.");
        QTest::newRow("not an object")
            << QByteArray("[1, 2]") << nenhuma << true
            << QStringLiteral("Documento JSON inválido: o documento não é um objeto.");
        QTest::newRow("an income statement given for a declaration")
            << QByteArray("{\"formato\": \"vaxo2003-comprovante\", \"versao\": 1, \"NomeFonte\": \"Padaria\"}")
            << nenhuma << true
            << QStringLiteral("formato: esperado \"vaxo2003-declaracao\"");
        QTest::newRow("an amount given as text")
            << QByteArray() << valor(QStringLiteral("Bens/2/ValorAnoAtual"), QStringLiteral("2500,50")) << true
            << QStringLiteral("Bens[2].ValorAnoAtual: esperado número com até 2 casas decimais, encontrado texto");
        QTest::newRow("an amount with a third decimal")
            << QByteArray() << valor(QStringLiteral("Bens/1/ValorAnoAnterior"), 1.234) << true
            << QStringLiteral("Bens[1].ValorAnoAnterior: esperado número com até 2 casas decimais");
        QTest::newRow("a date out of its form")
            << QByteArray() << valor(QStringLiteral("Contribuinte/DataNascimento"), QStringLiteral("1960-02-29")) << true
            << QStringLiteral("Contribuinte.DataNascimento: data inválida, esperada data \"dd/mm/aaaa\" ou null");
        QTest::newRow("an unknown key")
            << QByteArray() << valor(QStringLiteral("Contribuinte/Endereco/Rua"), QStringLiteral("Rua Direita")) << true
            << QStringLiteral("Contribuinte.Endereco.Rua: chave desconhecida");
        QTest::newRow("a CPF that fails its check")
            << QByteArray() << valor(QStringLiteral("IdDeclaracao/CPF"), QStringLiteral("11144477736")) << true
            << QStringLiteral("IdDeclaracao.CPF: Número de inscrição no CPF inválido");
        QTest::newRow("a name that fails its check")
            << QByteArray() << valor(QStringLiteral("IdDeclaracao/Nome"), QStringLiteral("JOSÉ")) << true
            << QStringLiteral("IdDeclaracao.Nome: Nome tem menos de 2 partes");
        QTest::newRow("a value the ficha's setter refuses")
            << QByteArray() << valor(QStringLiteral("Contribuinte/Endereco/ContactarViaEmail"), true) << true
            << QStringLiteral("Contribuinte.Endereco.ContactarViaEmail: Endereco.setContactarViaEmail: parâmetro inválido");
        QTest::newRow("the full model's values in a simplified declaration")
            << QByteArray() << valor(QStringLiteral("IdDeclaracao/Completa"), false) << true
            << QStringLiteral("DadosDeclaracao.Completa: valores do modelo completo; a declaração é do modelo simplificado");
        QTest::newRow("a ficha of the other model's declaration")
            << QByteArray()
            << Alteracao([](QJsonObject& raiz) {
                   // This row turns the declaration simplified and also removes
                   // DadosDeclaracao.Completa. The refusal then falls on the RendsPF ficha, not on
                   // the full model's values as in the row before.
                   definir(raiz, {QStringLiteral("IdDeclaracao"), QStringLiteral("Completa")}, false);
                   QJsonObject dados = raiz[QStringLiteral("DadosDeclaracao")].toObject();
                   dados.remove(QStringLiteral("Completa"));
                   raiz[QStringLiteral("DadosDeclaracao")] = dados;
               })
            << true << QStringLiteral("RendsPF: ficha do modelo completo; a declaração é do modelo simplificado");
        QTest::newRow("eleven months")
            << QByteArray()
            << Alteracao([](QJsonObject& raiz) {
                   QJsonArray meses = raiz[QStringLiteral("RendsPF")].toArray();
                   // Drops the last month, leaving RendsPF with 11 entries.
                   meses.removeLast();
                   raiz[QStringLiteral("RendsPF")] = meses;
               })
            << true << QStringLiteral("RendsPF: esperada lista de 12 objetos");
        QTest::newRow("a month out of its place")
            << QByteArray() << valor(QStringLiteral("RendaVariaveis/2/Mes"), 3) << true
            << QStringLiteral("RendaVariaveis[2].Mes: esperado 2");
        QTest::newRow("a dependant's CPF on the holder's income")
            << QByteArray() << valor(QStringLiteral("RendsPJ/Titular/1/CpfBeneficiario"), QStringLiteral("98765432100"))
            << true << QStringLiteral("RendsPJ.Titular[1].CpfBeneficiario: só nos rendimentos dos dependentes");
        QTest::newRow("an existing declaration without leave to replace")
            << QByteArray() << nenhuma << false
            << QStringLiteral("Já existe declaração para o CPF 111.444.777-35 em sua base de dados.\rOperação cancelada.");
    }

    void a_refused_document_changes_nothing()
    {
        QFETCH(QByteArray, texto);
        QFETCH(Alteracao, alteracao);
        QFETCH(bool, substituir);
        QFETCH(QString, mensagem);

        // Rows without raw bytes are built from the reference document, altered, and written out
        // again by QJsonDocument.
        if (texto.isEmpty()) {
            QJsonObject raiz = QJsonDocument::fromJson(documento_).object();
            alteracao(raiz);
            texto = QJsonDocument(raiz).toJson();
        }
        // The snapshot is taken after the document is built and before the importer is made, so
        // only the import attempt is measured.
        const auto antes = retrato(pasta_.path());
        ImportadorDeclaracaoJSON importador(*fachada_, tabelas());
        try {
            // A refused document must throw Excecao. A normal return reaches QFAIL, and any other
            // exception type leaves the test uncaught.
            importador.importar(texto, substituir);
            QFAIL("the document was taken");
        } catch (const Excecao& e) {
            QCOMPARE(e.mensagem(), mensagem);
        }
        // Both the register files and the shared declaration's export must be exactly as before
        // the attempt.
        QCOMPARE(retrato(pasta_.path()), antes);
        QCOMPARE(ExportadorDeclaracaoJSON::exportar(*fachada_, id_), documento_);
    }

    // What a document leaves out stays as a new declaration has it, and a
    // field check that is only a pending item refuses nothing.
    void a_document_may_leave_out_any_ficha_or_value()
    {
        QTemporaryDir pasta;
        auto fachada = FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")), tabelas());
        // A declaration for another CPF, made and saved through the facade with only its identity
        // set. Its export is what an untouched new declaration looks like.
        IdDeclaracao nova;
        nova.setIdDeclaracao(QStringLiteral("12345678909"));
        nova.setCPF(QStringLiteral("12345678909"));
        nova.setNome(QStringLiteral("MARIA DAS DORES"));
        nova.setCompleta(true);
        fachada->recuperarDeclaracao(nova);
        fachada->salvarDeclaracao(nova);

        ImportadorDeclaracaoJSON importador(*fachada, tabelas());
        // The document carries only its identity, and the CPF is given with punctuation. The CPF
        // read back must still compare equal to kCPF.
        const IdDeclaracaoPtr importado = importador.importar(
            QByteArrayLiteral("{\"formato\": \"vaxo2003-declaracao\", \"versao\": 1, \"IdDeclaracao\": "
                              "{\"CPF\": \"111.444.777-35\", \"Nome\": \"JOSÉ DA CONCEIÇÃO\", \"Completa\": true}}"),
            false);
        QVERIFY(importado);
        QCOMPARE(importado->getCPF(), kCPF);

        // The same document as the declaration made afresh, but for the identity.
        const QJsonObject lido = QJsonDocument::fromJson(ExportadorDeclaracaoJSON::exportar(*fachada, *importado)).object();
        QJsonObject esperado = QJsonDocument::fromJson(ExportadorDeclaracaoJSON::exportar(*fachada, nova)).object();
        // CPF and name differ between the two declarations, so the identity is copied across
        // before the rest is compared whole.
        esperado[QStringLiteral("IdDeclaracao")] = lido[QStringLiteral("IdDeclaracao")];
        QCOMPARE(lido, esperado);
        const QStringList itens = pendencias(*fachada, *importado);
        // A missing birth date is an error-level pending item, yet the import above succeeded.
        QVERIFY2(itens.contains(QStringLiteral("E|0|Identificação do Contribuinte|Data de Nascimento|Data de nascimento em branco")),
                 qPrintable(itens.join(u'\n')));
    }

    void an_existing_declaration_is_replaced_when_asked()
    {
        QTemporaryDir pasta;
        auto fachada = FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")), tabelas());
        // A simplified declaration already in this register. The full document imported with leave
        // to replace must take its place, leaving only one declaration.
        const IdDeclaracao id = criar(*fachada, false);

        QJsonObject raiz = QJsonDocument::fromJson(documento_).object();
        QJsonArray bens = raiz[QStringLiteral("Bens")].toArray();
        // Dropping the first asset and renaming the holder makes the replacement visible in the
        // export.
        bens.removeFirst();
        raiz[QStringLiteral("Bens")] = bens;
        definir(raiz, {QStringLiteral("IdDeclaracao"), QStringLiteral("Nome")}, QStringLiteral("JOSÉ DA SILVA"));
        // Reading and writing the altered document puts it in the exporter's own form, so the byte
        // comparison after import is fair.
        const QByteArray texto = ExportadorDeclaracaoJSON::escrever(
            ImportadorDeclaracaoJSON::ler(QJsonDocument(raiz).toJson()));

        ImportadorDeclaracaoJSON importador(*fachada, tabelas());
        const IdDeclaracaoPtr importado = importador.importar(texto, true);
        QVERIFY(importado);
        QCOMPARE(fachada->listarIdDeclaracoes()->quantidade(), 1);
        QCOMPARE(importado->getNome(), QStringLiteral("JOSÉ DA SILVA"));
        // The model comes from the document: the simplified declaration becomes a full one.
        QVERIFY(importado->isCompleta());
        const QByteArray depois = ExportadorDeclaracaoJSON::exportar(*fachada, *importado);
        QVERIFY2(depois == texto, qPrintable(primeiraDiferenca(texto, depois)));
        // The identity is only needed to create the declaration being replaced.
        Q_UNUSED(id);
    }

    // The tables of the documentation are made from the mapping, and every
    // key an export writes is among them.
    void the_documentation_lists_every_key_the_exporter_writes()
    {
        // VAXO_PASTA_DOCS comes from the build; an unreadable file fails the next check.
        const QString documentacao = QString::fromUtf8(lerArquivo(QStringLiteral(VAXO_PASTA_DOCS "/declaracao-json.md")));
        QVERIFY(!documentacao.isEmpty());
        const QString tabelasDeclaracao = MapaDeclaracaoJSON::documentacao();
        const QString tabelaComprovante = ComprovanteRendimentosJSON::documentacao();
        // On a mismatch, the log prints the tables the documentation must hold, so the file can be
        // brought up to date from it.
        if (!documentacao.contains(tabelasDeclaracao) || !documentacao.contains(tabelaComprovante))
            qWarning().noquote() << "As tabelas de docs/declaracao-json.md devem ser:\n"
                                 << tabelasDeclaracao << "\n\n" << tabelaComprovante;
        QVERIFY(documentacao.contains(tabelasDeclaracao));
        QVERIFY(documentacao.contains(tabelaComprovante));

        QTemporaryDir pasta;
        auto fachada = FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")), tabelas());
        QSet<QString> escritos;
        // Both a full export and a simplified export are scanned, since each model writes keys the
        // other does not.
        caminhos(QJsonDocument::fromJson(documento_).object(), QString(), escritos);
        caminhos(QJsonDocument::fromJson(ExportadorDeclaracaoJSON::exportar(*fachada, criar(*fachada, false))).object(),
                 QString(), escritos);
        for (const QString& caminho : std::as_const(escritos))
            QVERIFY2(tabelasDeclaracao.contains(u'`' + caminho + u'`'), qPrintable(caminho));
    }

    // The example of the documentation is a whole declaration ready to be
    // written for delivery; it is written the way the program writes it.
    void the_documented_example_imports()
    {
        // The example must import into a fresh register without leave to replace.
        const QByteArray exemplo = lerArquivo(QStringLiteral(VAXO_PASTA_DOCS "/exemplos/declaracao-completa.json"));
        QVERIFY(!exemplo.isEmpty());
        QTemporaryDir pasta;
        auto fachada = FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")), tabelas());
        ImportadorDeclaracaoJSON importador(*fachada, tabelas());
        const IdDeclaracaoPtr id = importador.importar(exemplo, false);
        QVERIFY(id);
        QVERIFY(id->isCompleta());
        const QByteArray exportado = ExportadorDeclaracaoJSON::exportar(*fachada, *id);
        // The example must export back byte for byte, so it is already in the exporter's own form.
        QVERIFY2(exportado == exemplo, qPrintable(primeiraDiferenca(exemplo, exportado)));
        for (const QString& pendencia : pendencias(*fachada, *id))
            QVERIFY2(!pendencia.startsWith(u'E'), qPrintable(pendencia));
    }

private:
    // Holds the shared register under its Dados subfolder; it must exist before initTestCase
    // builds the facade.
    QTemporaryDir pasta_;
    std::shared_ptr<IFachadaVAXO> fachada_;
    // The identity of the shared full declaration; the refusal tests export it after each attempt.
    IdDeclaracao id_;
    // The shared declaration's export as made in initTestCase. The refusal tests compare against
    // it, and other tests start their documents from it.
    QByteArray documento_;
};

VAXO_REGISTRAR_TESTE(TestDeclaracaoJSON)

#include "TestDeclaracaoJSON.moc"
