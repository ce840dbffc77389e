/*
 * Builds last year's delivery file in memory, a header plus records of each kind read by the
 * import, and runs ImportadorTXT's identify-then-import flow into a fresh data folder for each
 * test. Registro5 sets the CPF on every record and computes each line's control last, after its
 * fields are filled. arquivoAnterior derives the header control from the file's own path, so the
 * file must be written under the name it was built for. The tests cover which extensions get the
 * header control checked, which closing values open this year, when an existing declaration may be
 * replaced, and that unreadable bytes leave no declaration behind.
 */
#include "RegistroTestes.h"

#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/ImportadorTXT.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/TRegistroVAXOTXT.h"

#include "core/Cp1252.h"
#include "core/Excecao.h"
#include "model/Bem.h"
#include "model/ColecaoBens.h"
#include "model/ColecaoDependentes.h"
#include "model/ColecaoDividas.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "model/IRepositorioLista.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kCPF = QStringLiteral("11144477735");
const QString kNome = QStringLiteral("JOSE DA CONCEICAO");
// Every record here, header included, is laid out with this family's layouts, so each field set by
// name must exist in them.
constexpr int kFamilia = LeiautesTXT::kFamiliaAnterior;

// One record of last year's file, with its line control.
struct Registro5 {
    // The record being filled; campo() reaches its fields by layout name.
    TRegistroVAXOTXT r;
    // The CPF is set on every record up front, so callers add only the fields of their own type.
    explicit Registro5(const char* tipo) : r(kFamilia, QString::fromLatin1(tipo))
    {
        r.campo(QStringLiteral("NR_CPF")).setTexto(kCPF);
    }
    // Returns *this so the setters chain and end in linha().
    Registro5& texto(const char* campo, const QString& valor)
    {
        r.campo(QString::fromLatin1(campo)).setTexto(valor);
        return *this;
    }
    Registro5& decimal(const char* campo, double valor)
    {
        r.campo(QString::fromLatin1(campo)).setDecimal(valor);
        return *this;
    }
    // The control is computed here, after every setter, because it covers the line as filled. A
    // field set after this call would leave the control stale.
    QString linha()
    {
        r.calcularControle();
        return r.getLinha();
    }
};

// Last year's file as last year's program wrote it: a full or simplified
// declaration with a taxpayer, a spouse, assets, debts and dependants. The
// header control covers the file's name; `controleCerto` false leaves it wrong.
QByteArray arquivoAnterior(const QString& caminho, bool completa, bool controleCerto)
{
    // The header takes the VA type. Its exercise 2002 and year 2001 match those in kNomeArquivo.
    TRegistroVAXOTXT header(kFamilia, QStringLiteral("VA"));
    header.campo(QStringLiteral("SISTEMA")).setTexto(QStringLiteral("VAXO"));
    header.campo(QStringLiteral("EXERCICIO")).setTexto(QStringLiteral("2002"));
    header.campo(QStringLiteral("ANO")).setTexto(QStringLiteral("2001"));
    header.campo(QStringLiteral("IN_COMPLETA")).setTexto(completa ? QStringLiteral("S") : QStringLiteral("N"));
    header.campo(QStringLiteral("IN_RETIFICADORA")).setTexto(QStringLiteral("1"));
    header.campo(QStringLiteral("NR_CPF")).setTexto(kCPF);
    header.campo(QStringLiteral("NM_NOME")).setTexto(kNome);
    header.campo(QStringLiteral("SG_UF")).setTexto(QStringLiteral("MG"));
    header.campo(QStringLiteral("DT_NASCIM")).setTexto(QStringLiteral("29021960"));
    // The right control comes from the file's path through prefixoControle, so renaming the file
    // later would break it. The fixed ten digits otherwise give a wrong control.
    header.campo(QStringLiteral("NR_CONTROLE"))
        .setTexto(controleCerto ? header.calcularControleComPrefixo(DocumentoAjusteTXT::prefixoControle(caminho))
                                : QStringLiteral("0000000001"));

    // The header is used as it is, with its control set by hand above. The other records go
    // through Registro5, which computes their own line controls.
    QStringList linhas{header.getLinha()};
    linhas << Registro5("16")
                  .texto("IDENT_NM_NOME", kNome)
                  .texto("NM_LOGRA", QStringLiteral("Rua São João"))
                  .texto("NR_NUMERO", QStringLiteral("12"))
                  .texto("NM_BAIRRO", QStringLiteral("Centro"))
                  .texto("NR_CEP", QStringLiteral("36300000"))
                  .texto("NM_MUNICIP", QStringLiteral("São João del-Rei"))
                  .texto("SG_UF", QStringLiteral("MG"))
                  .texto("NR_DDD_TELEFONE", QStringLiteral("032"))
                  .texto("NR_TELEFONE", QStringLiteral("33710000"))
                  .texto("DT_NASCIM", QStringLiteral("29021960"))
                  .texto("NR_TITELEITOR", QStringLiteral("0123456789012"))
                  .texto("CD_OCUP", QStringLiteral("212"))
                  .texto("CD_NATUR", QStringLiteral("11"))
                  .texto("NR_BANCO", QStringLiteral("001"))
                  .linha();
    // The spouse's record carries last year's figures. The import is expected to keep only the
    // CPF.
    linhas << Registro5("29")
                  .texto("NR_CONJ", QStringLiteral("12345678909"))
                  .decimal("VR_BASE", 5000)
                  .decimal("VR_TOTALCONJ", 4000)
                  .linha();
    // The asset sold during last year (final value 0) stays behind.
    linhas << Registro5("27")
                  .texto("CD_BEM", QStringLiteral("21"))
                  .texto("TX_BEM", QStringLiteral("Carro vendido"))
                  .decimal("VR_ANTER", 20000)
                  .decimal("VR_ATUAL", 0)
                  .linha();
    // Its closing value of 1000 becomes this year's opening value, and the current value starts at
    // 0.
    linhas << Registro5("27")
                  .texto("CD_BEM", QStringLiteral("11"))
                  .texto("TX_BEM", QStringLiteral("Casa à Rua São João"))
                  .decimal("VR_ANTER", 500)
                  .decimal("VR_ATUAL", 1000)
                  .linha();
    // An asset abroad with only a closing value of one cent, so even the smallest amount must
    // carry it over.
    linhas << Registro5("27")
                  .texto("CD_BEM", QStringLiteral("61"))
                  .texto("IN_EXTERIOR", QStringLiteral("1"))
                  .texto("CD_PAIS", QStringLiteral("249"))
                  .texto("TX_BEM", QStringLiteral("Conta no exterior"))
                  .decimal("VR_ATUAL", 0.01)
                  .linha();
    // A debt paid off during last year, closing at 0. The import leaves it behind, as it does the
    // sold car.
    linhas << Registro5("28")
                  .texto("CD_DIV", QStringLiteral("11"))
                  .texto("TX_DIV", QStringLiteral("Dívida quitada"))
                  .decimal("VR_ANTER", 300)
                  .decimal("VR_ATUAL", 0)
                  .linha();
    // There is no opening value; only the closing 2500.5 matters for this year.
    linhas << Registro5("28")
                  .texto("CD_DIV", QStringLiteral("16"))
                  .texto("TX_DIV", QStringLiteral("Empréstimo"))
                  .decimal("VR_ATUAL", 2500.5)
                  .linha();
    // The birth date is in day, month, year order and is read back as 15 August 1995.
    linhas << Registro5("25")
                  .texto("CD_DEPEND", QStringLiteral("21"))
                  .texto("NM_DEPEND", QStringLiteral("Maria da Conceição"))
                  .texto("DT_NASCIM", QStringLiteral("15081995"))
                  .linha();
    // A type the import does not read, in a layout of its own.
    linhas << QStringLiteral("40") + kCPF + QString(30, u'x');

    // Each line is encoded in Cp1252 and ended with CRLF.
    QByteArray bytes;
    for (const QString& linha : linhas)
        bytes += Cp1252::codificar(linha) + "\r\n";
    return bytes;
}

// Members initialise in declaration order. pasta must exist before dados takes a path in it, and
// dados and tabelas must be set before the facade is created over them.
struct Ambiente {
    QTemporaryDir pasta;
    QString dados = pasta.filePath(QStringLiteral("Dados"));
    // Folder of the tables, read from the environment and shared by the facade and the importer.
    QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    std::shared_ptr<IFachadaVAXO> fachada = FabricaVAXO::criarFachada(dados, tabelas);

    // Writes the bytes to a file in the temporary folder and returns its path for the import to
    // read.
    QString gravar(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        if (f.open(QIODevice::WriteOnly))
            f.write(conteudo);
        return caminho;
    }

    // The flow of the import dialog: identify, then import.
    IdDeclaracaoPtr importar(const QString& caminho, bool substituir = false)
    {
        // Identification runs first. The declaration it returns is then passed to
        // importarArquivoAnterior together with the leave to replace.
        ImportadorTXT importador(*fachada, tabelas);
        const IdDeclaracaoPtr id = importador.identificarArquivoAnterior(caminho);
        return importador.importarArquivoAnterior(caminho, *id, substituir);
    }
};

// Each test appends an extension to this name: F2B, F2O or F2R, in either case.
const QString kNomeArquivo = QStringLiteral("11144477735-VAXO-2002-2001-ORIGI.");

} // namespace

// Last year's delivery file starts this year's declaration.
class TestImportadorAnterior : public QObject {
    Q_OBJECT

private slots:
    // The extension alone decides. F2B, the backup copy, imports even with a wrong header control.
    // F2O and F2R refuse it with the header message. Extensions are compared without regard to
    // case.
    void the_header_control_is_checked_except_on_a_backup_copy_data()
    {
        QTest::addColumn<QString>("extensao");
        QTest::addColumn<bool>("controleCerto");
        QTest::addColumn<QString>("erro");
        QTest::newRow("backup copy with a wrong control") << QStringLiteral("F2B") << false << QString();
        QTest::newRow("original with a wrong control")
            << QStringLiteral("F2O") << false << QStringLiteral("Número de controle do Header inválido.");
        QTest::newRow("rectifying with a wrong control")
            << QStringLiteral("F2R") << false << QStringLiteral("Número de controle do Header inválido.");
        QTest::newRow("original with its control") << QStringLiteral("F2O") << true << QString();
        QTest::newRow("extension in lower case") << QStringLiteral("f2o") << true << QString();
    }

    void the_header_control_is_checked_except_on_a_backup_copy()
    {
        QFETCH(QString, extensao);
        QFETCH(bool, controleCerto);
        QFETCH(QString, erro);
        Ambiente a;
        const QString nome = kNomeArquivo + extensao;
        const QString caminho = a.gravar(nome, arquivoAnterior(a.pasta.filePath(nome), true, controleCerto));
        // Both outcomes are checked. An import that succeeds must have expected no error, and one
        // that throws must give exactly the expected message.
        try {
            QVERIFY(a.importar(caminho));
            QVERIFY2(erro.isEmpty(), "the file was imported");
        } catch (const Excecao& e) {
            QCOMPARE(e.mensagem(), erro);
        }
        // A declaration is registered for the CPF exactly when no error was expected, so a refused
        // file leaves nothing behind.
        QCOMPARE(static_cast<bool>(a.fachada->obterIdDeclaracao(kCPF)), erro.isEmpty());
    }

    void last_years_closing_values_open_this_year()
    {
        Ambiente a;
        const QString nome = kNomeArquivo + QStringLiteral("F2O");
        // The header control was computed for this very path, because gravar writes to
        // pasta.filePath(nome).
        const IdDeclaracaoPtr id = a.importar(a.gravar(nome, arquivoAnterior(a.pasta.filePath(nome), true, true)));
        QVERIFY(id);
        QCOMPARE(id->getCPF(), kCPF);
        QCOMPARE(id->getNome(), kNome);
        QVERIFY(id->isCompleta());
        // The declaration was imported from last year's file, not generated.
        QVERIFY(!id->isGerada());
        // Last year's file was rectifying; this year's answer is still open.
        QCOMPARE(id->getRetificadora(), kFlagNaoRespondido);
        QCOMPARE(a.fachada->recuperarDeclaracao(*id).getRetificadora(), kFlagNaoRespondido);

        const Contribuinte& c = a.fachada->recuperarContribuinte(*id);
        // 29021960 is read as the leap day, 29 February 1960.
        QCOMPARE(c.getDataNascimento(), QDate(1960, 2, 29));
        QCOMPARE(c.getTituloEleitoral(), QStringLiteral("0123456789012"));
        QCOMPARE(c.getOcupacaoPrincipal().getCodigo(), QStringLiteral("212"));
        QCOMPARE(c.getNaturezaOcupacao().getCodigo(), QStringLiteral("11"));
        QCOMPARE(c.getEndereco().getLogradouro(), QStringLiteral("Rua São João"));
        QCOMPARE(c.getEndereco().getCidade(), QStringLiteral("São João del-Rei"));
        QCOMPARE(c.getEndereco().getCEP(), QStringLiteral("36300000"));
        QCOMPARE(c.getEndereco().getUF().getCodigo(), QStringLiteral("MG"));
        QCOMPARE(c.getEndereco().getNumeroFone(), QStringLiteral("33710000"));

        // Only the spouse's CPF: last year's figures are not this year's.
        const Conjuge& conjuge = a.fachada->recuperarConjuge(*id);
        QCOMPARE(conjuge.getCPF(), QStringLiteral("12345678909"));
        QCOMPARE(conjuge.getBaseCalculo(), 0.0);

        // The file has three assets, but the car closing at 0 is left out. Two remain in inclusion
        // order: the house, then the account abroad.
        const auto bens = a.fachada->recuperarBens(*id, kOrdemInclusao);
        QCOMPARE(bens->quantidade(), 2);
        QCOMPARE(bens->item(0)->getCodigo(), QStringLiteral("11"));
        QCOMPARE(bens->item(0)->getDiscriminacao(), QStringLiteral("Casa à Rua São João"));
        // Last year's closing 1000 becomes the previous-year value, and this year's value starts
        // at 0.
        QCOMPARE(bens->item(0)->getValorAnoAnterior(), 1000.0);
        QCOMPARE(bens->item(0)->getValorAnoAtual(), 0.0);
        QCOMPARE(bens->item(1)->getLocalizacao(), static_cast<int>(Bem::kExterior));
        QCOMPARE(bens->item(1)->getCodigoPais(), 249);
        // The one-cent closing value of the account abroad carries over exactly.
        QCOMPARE(bens->item(1)->getValorAnoAnterior(), 0.01);

        const auto dividas = a.fachada->recuperarDividas(*id, kOrdemInclusao);
        // Of the two debts, only code 16, still open at the close, comes over.
        QCOMPARE(dividas->quantidade(), 1);
        QCOMPARE(dividas->item(0)->getCodigo(), QStringLiteral("16"));
        QCOMPARE(dividas->item(0)->getDiscriminacao(), QStringLiteral("Empréstimo"));
        QCOMPARE(dividas->item(0)->getValorAnoAnterior(), 2500.5);
        QCOMPARE(dividas->item(0)->getValorAnoAtual(), 0.0);

        const auto dependentes = a.fachada->recuperarDependentes(*id, kOrdemInclusao);
        QCOMPARE(dependentes->quantidade(), 1);
        QCOMPARE(dependentes->item(0)->getNome(), QStringLiteral("Maria da Conceição"));
        QCOMPARE(dependentes->item(0)->getDataNascimento(), QDate(1995, 8, 15));
    }

    void a_simplified_declaration_brings_no_dependants()
    {
        Ambiente a;
        const QString nome = kNomeArquivo + QStringLiteral("F2O");
        // The same file, built with IN_COMPLETA N.
        const IdDeclaracaoPtr id = a.importar(a.gravar(nome, arquivoAnterior(a.pasta.filePath(nome), false, true)));
        QVERIFY(id);
        QVERIFY(!id->isCompleta());
        // Assets still come over for a simplified declaration.
        QCOMPARE(a.fachada->recuperarBens(*id, kOrdemInclusao)->quantidade(), 2);
    }

    void an_existing_declaration_is_replaced_only_when_asked()
    {
        Ambiente a;
        // A hand-typed, simplified declaration for the same CPF, with one asset of code 99.
        IdDeclaracao existente;
        existente.setIdDeclaracao(kCPF);
        existente.setCPF(kCPF);
        existente.setNome(QStringLiteral("NOME DIGITADO"));
        existente.setCompleta(false);
        // The declaration is recovered through the facade and then saved, which registers it under
        // the CPF, as the later obterIdDeclaracao shows.
        a.fachada->recuperarDeclaracao(existente);
        a.fachada->salvarDeclaracao(existente);
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(QStringLiteral("99"));
        a.fachada->incluirBem(existente, std::move(bem));
        a.fachada->salvarBens(existente);

        const QString nome = kNomeArquivo + QStringLiteral("F2O");
        const QString caminho = a.gravar(nome, arquivoAnterior(a.pasta.filePath(nome), true, true));
        // Without leave the import refuses. The message names exercise 2003, one after the file's
        // 2002, and the CPF with its separators.
        try {
            a.importar(caminho);
            QFAIL("the declaration there was replaced without leave");
        } catch (const Excecao& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Já existe a declaração do exercício de 2003 para o CPF "
                                                  "111.444.777-35 no seu microcomputador.\rOperação cancelada."));
        }
        // The refusal changed nothing: the typed name and the single asset remain.
        QCOMPARE(a.fachada->obterIdDeclaracao(kCPF)->getNome(), QStringLiteral("NOME DIGITADO"));
        QCOMPARE(a.fachada->recuperarBens(existente, kOrdemInclusao)->quantidade(), 1);

        // With leave, the file's data replace the old declaration entirely: the file's name, the
        // full model, and two assets led by code 11. The hand-entered 99 is gone.
        const IdDeclaracaoPtr id = a.importar(caminho, true);
        QCOMPARE(id->getNome(), kNome);
        QVERIFY(id->isCompleta());
        const auto bens = a.fachada->recuperarBens(*id, kOrdemInclusao);
        QCOMPARE(bens->quantidade(), 2);
        QCOMPARE(bens->item(0)->getCodigo(), QStringLiteral("11"));
    }

    void arbitrary_bytes_are_refused_with_a_message_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one blank line") << QByteArray("\r\n");
        QTest::newRow("text") << QByteArray("Declaração de 2002\r\nlinha 2\r\n");
        // The length is given because the literal holds a NUL byte, which would otherwise end the
        // string early.
        QTest::newRow("binary") << QByteArray("VA\x00\xff\x80\x0d\x1a", 7);
        // Four letters plus 217 spaces make 221 characters, with blanks wherever digits are
        // expected.
        QTest::newRow("header of the right length but blank numbers")
            << QByteArray("VAXO") + QByteArray(217, ' ') + "\r\n";
        const QString nome = kNomeArquivo + QStringLiteral("F2B");
        // Built from the bare name rather than a path, so its header control is wrong. The F2B
        // extension used below skips that check anyway.
        QByteArray cortado = arquivoAnterior(nome, true, true);
        // Keeps the CRLF and the first 98 characters of the first asset line, cutting that line
        // and dropping every line after it.
        cortado.truncate(cortado.indexOf("\r\n27") + 100);
        QTest::newRow("asset line cut short") << cortado;
        QByteArray letras = arquivoAnterior(nome, true, true);
        // The offset counts 280 from the start of the first debt line, past its CRLF. Three bytes
        // there are overwritten with letters.
        const qsizetype valor = letras.indexOf("\r\n28") + 2 + 280;
        letras.replace(valor, 3, "abc");
        QTest::newRow("letters in an amount") << letras;
    }

    void arbitrary_bytes_are_refused_with_a_message()
    {
        QFETCH(QByteArray, conteudo);
        Ambiente a;
        // Written as F2B, so the header control is not checked and only the content can cause the
        // refusal.
        const QString caminho = a.gravar(kNomeArquivo + QStringLiteral("F2B"), conteudo);
        try {
            a.importar(caminho);
            QFAIL("arbitrary bytes were imported");
        } catch (const Excecao& e) {
            // Any non-empty message passes; its wording is not fixed.
            QVERIFY(!e.mensagem().isEmpty());
        }
        // A refused file leaves no declaration registered for the CPF.
        QVERIFY(!a.fachada->obterIdDeclaracao(kCPF));
    }
};

VAXO_REGISTRAR_TESTE(TestImportadorAnterior)

#include "TestImportadorAnterior.moc"
