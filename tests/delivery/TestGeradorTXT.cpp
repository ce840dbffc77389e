/*
 * Tests how GeradorTXT writes a declaration's delivery file (.DEC) and backup copy (.DBK), then
 * reads them back through the record layouts, DocumentoAjusteTXT's checks and
 * RepositorioDeclaracaoCentralTXT. initTestCase builds five declarations once, through one facade
 * over a temporary data folder, each filled by a helper in the anonymous namespace. Each test
 * regenerates its files into its own subfolder and inspects record types, fields, counts, columns,
 * hash and controls. The files are CP1252 text with CRLF after every line, and the helpers decode,
 * rewrite and re-control lines. Qt runs the slots in declaration order, and the two tests that
 * change stored data (the .bak and damaged-file tests) come after the tests that read that data.
 */
#include "RegistroTestes.h"

#include "DemonstrativosExemplo.h"

#include "core/Cp1252.h"
#include "core/Excecao.h"
#include "core/GravacaoSegura.h"
#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/GeradorTXT.h"
#include "delivery/HashAdaptor.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "delivery/TRegistroVCTXT.h"
#include "model/Bem.h"
#include "model/ColecaoBens.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/Conjuge.h"
#include "model/Contribuinte.h"
#include "model/DeclaracaoCompleta.h"
#include "model/Dependente.h"
#include "model/Divida.h"
#include "model/Pagamento.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendPJ.h"
#include "model/RendTribExclusiva.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// CPFs that key the declarations built in initTestCase and the files named after them.
// kCPFDependente is the dependent's CPF and the beneficiary of the dependent incomes.
const QString kCompleta = QStringLiteral("11144477735");
const QString kSimplificada = QStringLiteral("12345678909");
const QString kVazia = QStringLiteral("52998224725");
const QString kRestituicao = QStringLiteral("39053344705");
const QString kCPFDependente = QStringLiteral("98765432100");
const QString kDemonstrativos = QStringLiteral("22233344405");

// A missing or unreadable file yields an empty array, so a comparison fails on content instead of
// stopping the test.
QByteArray conteudo(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

QStringList linhas(const QString& caminho)
{
    // Each line is written followed by CRLF, so the split leaves one empty last element, removed
    // below: "A\r\nB\r\n" gives ["A", "B", ""] and then ["A", "B"].
    QStringList resultado = Cp1252::decodificar(conteudo(caminho)).split(QStringLiteral("\r\n"));
    if (!resultado.isEmpty() && resultado.last().isEmpty())
        resultado.removeLast();
    return resultado;
}

// The record type is the first two characters of a line, such as "VA" or "T9", so the result keeps
// the file's record order.
QStringList tipos(const QStringList& linhas)
{
    QStringList resultado;
    for (const QString& linha : linhas)
        resultado << linha.left(2);
    return resultado;
}

// Inverse of linhas: every line, the last included, is encoded and followed by CRLF, so linhas
// reads back the same list. A failed open marks the test failed and returns only from this helper.
void escrever(const QString& caminho, const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& linha : linhas)
        bytes += Cp1252::codificar(linha) + "\r\n";
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(bytes);
}

// The value of a field of the first record of a type, read by its layout.
QString campo(const QStringList& linhas, const QString& tipo, const QString& nome)
{
    for (const QString& linha : linhas) {
        if (linha.startsWith(tipo)) {
            // Each type is parsed with the declaration family's layout for that type, and the
            // field is returned as the layout formats it.
            TRegistroVAXOTXT registro(LeiautesTXT::kFamiliaDeclaracao, tipo);
            registro.setLinha(linha);
            return registro.campo(nome).getTextoFormatado();
        }
    }
    // When no record of the type exists, a marker naming the type is returned, so a comparison
    // fails with a readable value.
    return QStringLiteral("<sem registro %1>").arg(tipo);
}

// What the checks of a declaration file say: the lines' controls, the
// records and the hash, each as its message or its result.
QString desfecho(const DocumentoAjusteTXT& documento)
{
    // Runs one check and returns either the Excecao's message or the pass text; exceptions of
    // other types are not caught and propagate.
    const auto mensagem = [](const std::function<void()>& verificacao, const char* aprovado) {
        try {
            verificacao();
        } catch (const Excecao& e) {
            return e.mensagem();
        }
        return QString::fromLatin1(aprovado);
    };
    // Both checks run even when the first fails, and the hash is appended, giving e.g. "linhas ok
    // | registros ok | <hash>". This lets a disk reading and a text reading be compared as one
    // string.
    return mensagem([&] { documento.verificarLinhas(); }, "linhas ok") + QStringLiteral(" | ")
        + mensagem([&] { documento.verificarRegistros(); }, "registros ok") + QStringLiteral(" | ")
        + documento.calcularHash();
}

// A line's control worked out again over what comes before it.
QString comControle(const QString& linha)
{
    // The last ten characters are taken as the control; everything before them is hashed again
    // with crcTexto and appended, so an edited line keeps a matching control and reaches the
    // record checks.
    const QString dados = linha.left(linha.size() - 10);
    return dados + HashAdaptor::crcTexto(dados);
}

// The columns where each field of the line's record starts and ends.
QList<int> bordasDosCampos(const QString& linha)
{
    const QString tipo = linha.left(2);
    std::unique_ptr<TRegistroTXT> registro;
    // Variation records have their own layout class; every other type is read with the declaration
    // family's layout.
    if (DocumentoAjusteTXT::tipoVariacaoCambial(tipo))
        registro = std::make_unique<TRegistroVCTXT>(tipo);
    else
        registro = std::make_unique<TRegistroVAXOTXT>(LeiautesTXT::kFamiliaDeclaracao, tipo);
    QList<int> bordas;
    // Each field contributes its start and its end, and the caller uses both directly as indexes
    // into the line.
    for (const auto& campo : registro->getCampos())
        bordas << campo.getInicio() << campo.getFim();
    return bordas;
}

// The declaration id is the CPF itself, and the declaration is marked as not rectifying.
IdDeclaracao novaIdentidade(const QString& cpf, bool completa, const QString& nome)
{
    IdDeclaracao id;
    id.setIdDeclaracao(cpf);
    id.setCPF(cpf);
    id.setNome(nome);
    id.setCompleta(completa);
    id.setRetificadora(kFlagNao);
    return id;
}

// Fixed contributor and declaration data, each object saved right after editing. The accented
// address must come out in CP1252.
void preencherContribuinte(IFachadaVAXO& f, const IdDeclaracao& id)
{
    Contribuinte& c = f.recuperarContribuinte(id);
    c.setDataNascimento(QDate(1960, 4, 21));
    c.setTituloEleitoral(QStringLiteral("0123456789012"));
    c.setNaturezaOcupacao(ElementoTabela(QStringLiteral("11"), QString()));
    c.setOcupacaoPrincipal(ElementoTabela(QStringLiteral("212"), QString()));
    Endereco& e = c.getEndereco();
    e.setLogradouro(QStringLiteral("Rua das Acácias"));
    e.setNumero(QStringLiteral("123"));
    e.setComplemento(QStringLiteral("apto 4"));
    e.setBairro(QStringLiteral("Jardim Paulistano"));
    e.setCidade(QStringLiteral("São Paulo"));
    e.setCEP(QStringLiteral("01452000"));
    e.setUF(ElementoTabela(QStringLiteral("SP"), QString()));
    e.setDDDFone(QStringLiteral("11"));
    e.setNumeroFone(QStringLiteral("30301234"));
    e.setDDDFax(QStringLiteral("11"));
    e.setNumeroFax(QStringLiteral("30305678"));
    e.setEmail(QStringLiteral("jose@exemplo.com.br"));
    f.salvarContribuinte(id);

    Declaracao& d = f.recuperarDeclaracao(id);
    d.setDeclaracaoConjunta(kFlagNao);
    d.setMudancaEndereco(kFlagSim);
    InformacoesBancarias banco;
    banco.setCodigoBanco(QStringLiteral("001"));
    banco.setCodigoAgencia(QStringLiteral("1234"));
    banco.setDVAgencia(QStringLiteral("5"));
    banco.setContaCorrente(QStringLiteral("123456"));
    banco.setDVContaCorrente(QStringLiteral("7"));
    d.setInformacoesBancarias(banco);
    f.salvarDeclaracao(id);
}

// One PJ income for the holder or for a dependent. Official pension is 11% and the thirteenth
// salary one twelfth: 48000.00 gives 5280.00 and 4000.00. Only the dependent variant names a
// beneficiary CPF.
void incluirRendPJ(IFachadaVAXO& f, const IdDeclaracao& id, bool dependentes, double rendimento, double retido)
{
    auto item = std::make_unique<RendPJ>();
    item->setCGCCPF(QStringLiteral("11.222.333/0001-81"));
    item->setNomeFontePagadora(dependentes ? QStringLiteral("ESCOLA DE MÚSICA LTDA") : QStringLiteral("INDÚSTRIA ÁGUA LTDA"));
    item->setRedimentoPJ(rendimento);
    item->setImpostoRetidoFonte(retido);
    item->setPrevidenciaOficial(rendimento * 0.11);
    item->setDecimoTerceiro(rendimento / 12);
    item->setEhDependente(dependentes);
    if (dependentes)
        item->setCpfBeneficiario(kCPFDependente);
    f.incluirRendPJ(id, std::move(item), dependentes);
    // The holder or dependent income list is saved right after the item is added.
    f.salvarRendPJ(id, dependentes);
}

// Two assets (one abroad with a country code), one debt and a spouse, shared by the full and
// simplified models.
void preencherPatrimonio(IFachadaVAXO& f, const IdDeclaracao& id)
{
    auto bem = std::make_unique<Bem>();
    bem->setCodigo(QStringLiteral("11"));
    bem->setDiscriminacao(QStringLiteral("Apartamento à rua das Acácias, São Paulo"));
    bem->setValorAnoAnterior(100000.00);
    bem->setValorAnoAtual(123456.78);
    f.incluirBem(id, std::move(bem));
    auto exterior = std::make_unique<Bem>();
    exterior->setCodigo(QStringLiteral("61"));
    exterior->setDiscriminacao(QStringLiteral("Conta em Lisboa"));
    exterior->setLocalizacao(Bem::kExterior);
    exterior->setCodigoPais(607);
    // The smallest amount a field can hold, so a one-cent value must still produce its record.
    exterior->setValorAnoAtual(0.01);
    f.incluirBem(id, std::move(exterior));
    f.salvarBens(id);

    auto divida = std::make_unique<Divida>();
    divida->setCodigo(QStringLiteral("11"));
    divida->setDiscriminacao(QStringLiteral("Financiamento do apartamento"));
    divida->setValorAnoAnterior(20000.00);
    divida->setValorAnoAtual(10000.00);
    f.incluirDivida(id, std::move(divida));
    f.salvarDividas(id);

    Conjuge& conjuge = f.recuperarConjuge(id);
    // Same digits as kVazia.
    conjuge.setCPF(QStringLiteral("52998224725"));
    conjuge.setBaseCalculo(30000.00);
    conjuge.setImpostoRetidoFonte(2000.00);
    conjuge.setEhSimplificada(kFlagNao);
    conjuge.setBensComunsInformados(kFlagSim);
    conjuge.setRendIsentos(1000.00);
    conjuge.setRendTribExclusiva(500.00);
    f.salvarConjuge(id);
}

// Full model: contributor, incomes of holder and dependent, monthly PF income, a dependent, a
// payment, exempt and exclusive incomes, and the estate.
void preencherCompleta(IFachadaVAXO& f, const IdDeclaracao& id)
{
    preencherContribuinte(f, id);
    incluirRendPJ(f, id, false, 48000.00, 1700.00);
    incluirRendPJ(f, id, true, 6000.00, 120.00);

    const auto meses = f.recuperarRendimentosPFExterior(id);
    // Only these three months get values; the trailer test expects exactly three "22" lines
    // because the other months stay empty.
    for (int mes : {3, 6, 11}) {
        meses->getMes(mes)->setRendPF(1000.00);
        meses->getMes(mes)->setPrevidenciaOficial(100.00);
        meses->getMes(mes)->setCarneLince(150.00);
    }
    meses->getMes(6)->setRendExterior(5000.00);
    meses->getMes(3)->setLivroCaixa(2000.00);
    f.salvarRendimentosPFExterior(id);

    auto dependente = std::make_unique<Dependente>();
    dependente->setCodigo(QStringLiteral("21"));
    dependente->setCPF(kCPFDependente);
    dependente->setNome(QStringLiteral("MARIA DA CONCEIÇÃO"));
    dependente->setDataNascimento(QDate(1990, 1, 2));
    f.incluirDependente(id, std::move(dependente));
    f.salvarDependentes(id);
    f.setQtdeDependentesInstrucao(id, 1);

    auto pagamento = std::make_unique<Pagamento>(id.getCPF());
    pagamento->setCodigo(QStringLiteral("01"));
    pagamento->setNome(QStringLiteral("COLÉGIO SÃO BENTO"));
    pagamento->setNIBeneficiario(QStringLiteral("11.222.333/0001-81"));
    pagamento->setValorPago(2500.00);
    f.incluirPagamento(id, std::move(pagamento));
    f.salvarPagamentos(id);

    RendIsentosNaoTributaveis& isentos = f.recuperarRendIsentosNaoTributaveis(id);
    isentos.setIsentoPoupanca(1234.56);
    isentos.setIsentoOutros(10.00);
    isentos.setIsentoDescricao(QStringLiteral("Prêmio"));
    isentos.getLucrosDependentes().emplace_back(kCPFDependente, 500.00);
    f.salvarRendIsentosNaoTributaveis(id);

    RendTribExclusiva& exclusiva = f.recuperarRendTribExclusiva(id);
    exclusiva.setRendAplicacoesFinanceiras(800.00);
    exclusiva.getRendimentosDependentes().emplace_back(kCPFDependente, 300.00);
    f.salvarRendTribExclusiva(id);

    preencherPatrimonio(f, id);

    // dynamic_cast to a reference throws std::bad_cast unless the declaration is of the full
    // model; this filler is only used for a declaration created with completa true.
    auto& declaracao = dynamic_cast<DeclaracaoCompleta&>(f.recuperarDeclaracao(id));
    declaracao.setImpostoPagoExterior(1500.00);
    declaracao.setImpostoComplementar(250.00);
    f.salvarDeclaracao(id);
}

// Simplified model: instead of the full model's fichas, the RendImpostoPago ficha carries the
// totals, with per-dependent lists.
void preencherSimplificada(IFachadaVAXO& f, const IdDeclaracao& id)
{
    preencherContribuinte(f, id);
    incluirRendPJ(f, id, false, 30000.00, 3500.00);
    incluirRendPJ(f, id, true, 4000.00, 80.00);
    RendImpostoPago& ficha = f.recuperarRendImpostoPago(id);
    ficha.setRendTribPFImpPago(6500.00);
    ficha.setImpComplementarPFImpPago(900.00);
    ficha.setRendTribIsenNTribPFImpPago(3000.00);
    ficha.setRendTribExclPFImpPago(700.00);
    ficha.setRendTribExcl13Titular(2500.00);
    ficha.setRendTribExcl13Dependentes(350.00);
    ficha.getIsentosDependentes().emplace_back(kCPFDependente, 400.00);
    ficha.getExclusivosDependentes().emplace_back(kCPFDependente, 150.00);
    f.salvarRendImpostoPago(id);
    preencherPatrimonio(f, id);
}

// Much withheld, little income: a refund.
void preencherRestituicao(IFachadaVAXO& f, const IdDeclaracao& id)
{
    // No contributor data at all, only one income whose withholding is high relative to its
    // amount: 3000.00 withheld on 20000.00.
    incluirRendPJ(f, id, false, 20000.00, 3000.00);
}

void preencherDemonstrativos(IFachadaVAXO& f, const IdDeclaracao& id)
{
    preencherContribuinte(f, id);
    incluirRendPJ(f, id, false, 30000.00, 1200.00);
    // Every special demonstrative is filled by the shared example helper, on top of a contributor
    // and one income.
    DemonstrativosExemplo::preencherTodos(f, id);
}

} // namespace

// The delivery file and the backup copy of declarations built here, read
// back by their layouts and compared with the frozen files.
class TestGeradorTXT : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void delivery_file_and_backup_copy_match_the_frozen_files_data();
    void delivery_file_and_backup_copy_match_the_frozen_files();
    void an_empty_simplified_declaration_yields_only_the_mandatory_records();
    void the_trailer_counts_the_lines_before_it();
    void amounts_land_in_their_columns_data();
    void amounts_land_in_their_columns();
    void a_refund_is_positive_and_nothing_is_to_pay();
    void the_hash_covers_the_trailer_but_not_header_nor_receipt();
    void a_changed_data_line_is_caught_naming_its_type_data();
    void a_changed_data_line_is_caught_naming_its_type();
    void the_header_control_follows_the_file_name_data();
    void the_header_control_follows_the_file_name();
    void the_backup_copy_keeps_accents_and_passes_the_checks();
    void a_file_read_from_disk_is_checked_as_its_lines_held_as_text_data();
    void a_file_read_from_disk_is_checked_as_its_lines_held_as_text();
    void overwriting_keeps_the_previous_file_as_bak();
    void an_existing_backup_copy_is_replaced_only_when_confirmed();
    void folder_and_cpf_are_checked_before_anything_is_written_data();
    void folder_and_cpf_are_checked_before_anything_is_written();
    void a_damaged_file_is_refused_before_any_ficha_is_touched();

private:
    // Creates the folder, generates the delivery file and returns its path.
    QString gerar(const QString& cpf, const QString& pasta);
    // Looks the identity up again through the facade each time, so it reflects what the facade
    // holds now.
    IdDeclaracaoPtr identidade(const QString& cpf) { return fachada_->obterIdDeclaracao(cpf); }

    // Owns the temporary folder; resetting it deletes the folder and everything generated inside.
    std::unique_ptr<QTemporaryDir> pasta_;
    // Shared by every test; it stores declarations under the temporary folder's "Dados" subfolder.
    std::shared_ptr<IFachadaVAXO> fachada_;
};

void TestGeradorTXT::initTestCase()
{
    pasta_ = std::make_unique<QTemporaryDir>();
    QVERIFY(pasta_->isValid());
    // The second argument comes from the VAXO_DADOS_TESTE environment variable and is an empty
    // string when it is unset.
    fachada_ = FabricaVAXO::criarFachada(pasta_->filePath(QStringLiteral("Dados")),
        qEnvironmentVariable("VAXO_DADOS_TESTE"));
    // One row per declaration; a null filler leaves the declaration with only its identity, as
    // kVazia does.
    const struct {
        QString cpf;
        bool completa;
        QString nome;
        void (*preencher)(IFachadaVAXO&, const IdDeclaracao&);
    } declaracoes[] = {
        {kCompleta, true, QStringLiteral("JOSÉ DA CONCEIÇÃO"), preencherCompleta},
        {kSimplificada, false, QStringLiteral("ANA MARIA ÁVILA"), preencherSimplificada},
        {kVazia, false, QStringLiteral("PEDRO VAZIO"), nullptr},
        {kRestituicao, true, QStringLiteral("LUÍS RESTITUIÇÃO"), preencherRestituicao},
        {kDemonstrativos, true, QStringLiteral("MARIA DAS DORES"), preencherDemonstrativos},
    };
    for (const auto& d : declaracoes) {
        IdDeclaracao id = novaIdentidade(d.cpf, d.completa, d.nome);
        // Retrieving and saving first registers the declaration, so identidade can find it before
        // the filler runs.
        fachada_->recuperarDeclaracao(id);
        fachada_->salvarDeclaracao(id);
        if (d.preencher)
            d.preencher(*fachada_, *identidade(d.cpf));
        // Each declaration is closed before the next is opened.
        fachada_->fecharDeclaracao();
    }
}

void TestGeradorTXT::cleanupTestCase()
{
    // The facade goes before the folder that holds its data.
    fachada_.reset();
    pasta_.reset();
}

QString TestGeradorTXT::gerar(const QString& cpf, const QString& pasta)
{
    QDir().mkpath(pasta);
    GeradorTXT gerador(*fachada_);
    return gerador.gerarDeclaracao(*identidade(cpf), pasta);
}

void TestGeradorTXT::delivery_file_and_backup_copy_match_the_frozen_files_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::newRow("full model") << kCompleta;
    QTest::newRow("simplified model") << kSimplificada;
    QTest::newRow("every special demonstrative") << kDemonstrativos;
}

void TestGeradorTXT::delivery_file_and_backup_copy_match_the_frozen_files()
{
    // The file produced now must equal, byte for byte, the frozen file with the same name.
    QFETCH(QString, cpf);
    const QString pasta = pasta_->filePath(QStringLiteral("ouro-") + cpf);
    const QString entrega = gerar(cpf, pasta);
    GeradorTXT gerador(*fachada_);
    // gerarCopia returns false when it has written the copy; the confirmation test shows it
    // returning true when the user declines.
    QVERIFY(!gerador.gerarCopia(*identidade(cpf), pasta));
    // The copy's path is built by hand, since gerarCopia does not return it.
    const QString copia = pasta + QStringLiteral("/") + cpf + QStringLiteral("-VAXO-2003-2002-ORIGI.DBK");

    // VAXO_PASTA_ENTREGA is a compile-time macro naming the folder of frozen files.
    const QString congelados = QStringLiteral(VAXO_PASTA_ENTREGA);
    for (const QString& arquivo : {entrega, copia}) {
        const QString nome = QFileInfo(arquivo).fileName();
        const QString referencia = congelados + QStringLiteral("/") + nome;
        // Freezing a new version of the files is a deliberate act.
        if (qEnvironmentVariableIsSet("VAXO_CONGELAR_ENTREGA")) {
            QFile::remove(referencia);
            QVERIFY(QFile::copy(arquivo, referencia));
        }
        QVERIFY2(QFile::exists(referencia), qPrintable(referencia));
        // Whole-file byte comparison, so encoding, line endings, controls and hash all count.
        QCOMPARE(conteudo(arquivo), conteudo(referencia));
    }
}

void TestGeradorTXT::an_empty_simplified_declaration_yields_only_the_mandatory_records()
{
    const QString arquivo = gerar(kVazia, pasta_->filePath(QStringLiteral("vazia")));
    QCOMPARE(QFileInfo(arquivo).fileName(), kVazia + QStringLiteral("-VAXO-2003-2002-ORIGI.DEC"));
    // With no content, the file holds only these records, in this order.
    QCOMPARE(tipos(linhas(arquivo)), QStringList({"VA", "16", "17", "18", "T9", "HR", "DR", "R9"}));
    // Written once, the declaration stays marked as generated in the register.
    QVERIFY(identidade(kVazia)->isGerada());
    QCOMPARE(campo(linhas(arquivo), "VA", "IN_GERADA"), QStringLiteral("S"));
    QCOMPARE(campo(linhas(arquivo), "16", "IN_GERADO"), QStringLiteral("S"));
    // The spouse record comes only with content.
    QVERIFY(tipos(linhas(gerar(kSimplificada, pasta_->filePath(QStringLiteral("simples"))))).contains("29"));
}

void TestGeradorTXT::the_trailer_counts_the_lines_before_it()
{
    const QStringList l = linhas(gerar(kCompleta, pasta_->filePath(QStringLiteral("contagem"))));
    const QStringList t = tipos(l);
    // The trailer's index equals the number of lines before it; it is above zero because the
    // header always comes first.
    const int trailer = static_cast<int>(t.indexOf("T9"));
    QVERIFY(trailer > 0);
    QCOMPARE(campo(l, "T9", "QT_TOTAL").toInt(), trailer);
    // Three months with values; the others have no line.
    QCOMPARE(campo(l, "T9", "QT_R22").toInt(), 3);
    QCOMPARE(t.count("22"), 3);
    QCOMPARE(campo(l, "T9", "QT_R19").toInt(), 1);
    QCOMPARE(campo(l, "T9", "QT_R20").toInt(), 1);
    // Two "27" records, one for each asset added by preencherPatrimonio.
    QCOMPARE(campo(l, "T9", "QT_R27").toInt(), 2);
    QCOMPARE(campo(l, "T9", "NR_CPF"), kCompleta);
    // After the trailer come exactly the three closing records.
    QCOMPARE(t.mid(trailer), QStringList({"T9", "HR", "DR", "R9"}));
}

void TestGeradorTXT::amounts_land_in_their_columns_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("esperado");
    // Columns are 1-based as the layouts state them.
    QTest::newRow("27 VR_ANTER 532-544") << kCompleta << "27" << 532 << "0000010000000";
    QTest::newRow("27 VR_ATUAL 545-557") << kCompleta << "27" << 545 << "0000012345678";
    QTest::newRow("28 VR_ATUAL 279-291") << kCompleta << "28" << 279 << "0000001000000";
    QTest::newRow("21 VR_IMPOSTO 127-139") << kCompleta << "21" << 127 << "0000000170000";
    QTest::newRow("22 March NR_MES 14-15") << kCompleta << "22" << 14 << "03";
    QTest::newRow("33 VR_REND 25-37") << kCompleta << "33" << 25 << "0000000050000";
    QTest::newRow("16 SG_UF 209-210") << kCompleta << "16" << 209 << "SP";
    QTest::newRow("17 VR_RENDPFEXT 14-26") << kSimplificada << "17" << 14 << "0000000650000";
    // 40500.00 matches 30000 + 4000 + 6500, the two PJ incomes plus the PF income of the
    // simplified filler.
    QTest::newRow("18 VR_RENDTRIB 14-26") << kSimplificada << "18" << 14 << "0000004050000";
    QTest::newRow("31 VR_RENDTO 88-100") << kSimplificada << "31" << 88 << "0000003000000";
}

void TestGeradorTXT::amounts_land_in_their_columns()
{
    QFETCH(QString, cpf);
    QFETCH(QString, tipo);
    QFETCH(int, coluna);
    QFETCH(QString, esperado);
    // Every row writes to the same folder; gerar overwrites the earlier file.
    const QStringList l = linhas(gerar(cpf, pasta_->filePath(QStringLiteral("colunas"))));
    for (const QString& linha : l) {
        if (linha.startsWith(tipo)) {
            // The layout's 1-based column becomes a 0-based QString index, and only the first line
            // of the type is checked.
            QCOMPARE(linha.mid(coluna - 1, esperado.size()), esperado);
            return;
        }
    }
    // Reached only when no line of the type exists.
    QFAIL("record missing");
}

void TestGeradorTXT::a_refund_is_positive_and_nothing_is_to_pay()
{
    const QStringList l = linhas(gerar(kRestituicao, pasta_->filePath(QStringLiteral("restituicao"))));
    for (const QString& tipo : {QStringLiteral("20"), QStringLiteral("DR")}) {
        // The refund must be above zero and have no minus sign, and the amount to pay must be all
        // zeros, both in record "20" and in "DR".
        QVERIFY2(campo(l, tipo, "VR_IMPREST").toLongLong() > 0, qPrintable(tipo));
        QVERIFY2(!campo(l, tipo, "VR_IMPREST").contains(u'-'), qPrintable(tipo));
        QCOMPARE(campo(l, tipo, "VR_IMPPAGAR"), QStringLiteral("0000000000000"));
    }
    // Both records must carry the same refund.
    QCOMPARE(campo(l, "20", "VR_IMPREST"), campo(l, "DR", "VR_IMPREST"));
    QCOMPARE(campo(l, "VA", "IN_IAP"), QStringLiteral("0"));
}

void TestGeradorTXT::the_hash_covers_the_trailer_but_not_header_nor_receipt()
{
    const QString arquivo = gerar(kCompleta, pasta_->filePath(QStringLiteral("hash")));
    QString hash;
    {
        // The scope releases the repository before the file is rewritten below.
        RepositorioDeclaracaoCentralTXT repositorio(*fachada_, LeiautesTXT::kFamiliaDeclaracao, arquivo);
        hash = repositorio.calcularHash();
        // The hash stored in the file must equal the one computed from its lines.
        QCOMPARE(repositorio.getHash(), hash);
    }
    const QStringList original = linhas(arquivo);
    const qsizetype trailer = tipos(original).indexOf("T9");
    const struct {
        qsizetype linha;
        bool muda;
    } casos[] = {{0, false}, {1, true}, {trailer, true}, {trailer + 1, false}, {original.size() - 1, false}};
    for (const auto& caso : casos) {
        QStringList alteradas = original;
        QChar& c = alteradas[caso.linha][20];
        // Swapping between '7' and '8' always yields a character different from the original.
        c = c == u'7' ? u'8' : u'7';
        escrever(arquivo, alteradas);
        RepositorioDeclaracaoCentralTXT repositorio(*fachada_, LeiautesTXT::kFamiliaDeclaracao, arquivo);
        // Each case is applied to the original lines, not on top of the previous case.
        QCOMPARE(repositorio.calcularHash() != hash, caso.muda);
    }
}

void TestGeradorTXT::a_changed_data_line_is_caught_naming_its_type_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("coluna");
    // Every type is changed at the same index, 30.
    for (const char* tipo : {"16", "20", "27", "T9", "DR"})
        QTest::newRow(tipo) << QString::fromLatin1(tipo) << 30;
}

void TestGeradorTXT::a_changed_data_line_is_caught_naming_its_type()
{
    QFETCH(QString, tipo);
    QFETCH(int, coluna);
    const QString arquivo = gerar(kCompleta, pasta_->filePath(QStringLiteral("alterada")));
    {
        RepositorioDeclaracaoCentralTXT repositorio(*fachada_, LeiautesTXT::kFamiliaDeclaracao, arquivo);
        // The unchanged file must pass first, so any later refusal comes from the edit.
        repositorio.validarArquivo();
    }
    QStringList l = linhas(arquivo);
    const qsizetype indice = tipos(l).indexOf(tipo);
    // The control is left as generated, so the edited line no longer matches it and the error must
    // name its type.
    l[indice][coluna] = l[indice][coluna] == u'X' ? u'Y' : u'X';
    escrever(arquivo, l);
    RepositorioDeclaracaoCentralTXT repositorio(*fachada_, LeiautesTXT::kFamiliaDeclaracao, arquivo);
    try {
        repositorio.validarArquivo();
        QFAIL("the changed line passed");
    } catch (const Excecao& e) {
        QCOMPARE(e.mensagem(), QStringLiteral("Registro ") + tipo + QStringLiteral(" inválido no arquivo."));
    }
}

void TestGeradorTXT::the_header_control_follows_the_file_name_data()
{
    QTest::addColumn<QString>("novoNome");
    QTest::addColumn<QString>("erro");
    // An empty expected error means validation must pass: lower-case suffix and a changed middle
    // are accepted; the .TXT extension and a changed start of the name are not.
    const QString invalido = QStringLiteral("Número de controle do Header inválido.");
    QTest::newRow("suffix in lower case") << kCompleta + "-vaxo-2003-2002-origi.dec" << QString();
    QTest::newRow("middle of the name changed") << kCompleta + "-COPIA-DA-ENTREGA.DEC" << QString();
    QTest::newRow("extension .TXT") << kCompleta + "-VAXO-2003-2002-ORIGI.TXT" << invalido;
    QTest::newRow("first eight characters changed") << "1114447X735-VAXO-2003-2002-ORIGI.DEC" << invalido;
}

void TestGeradorTXT::the_header_control_follows_the_file_name()
{
    QFETCH(QString, novoNome);
    QFETCH(QString, erro);
    const QString pasta = pasta_->filePath(QStringLiteral("renomeada"));
    // QFile::rename does not overwrite, so the previous row's renamed file is cleared first.
    QDir(pasta).removeRecursively();
    const QString arquivo = gerar(kCompleta, pasta);
    const QString renomeado = pasta + QStringLiteral("/") + novoNome;
    QVERIFY(QFile::rename(arquivo, renomeado));
    RepositorioDeclaracaoCentralTXT repositorio(*fachada_, LeiautesTXT::kFamiliaDeclaracao, renomeado);
    QString mensagem;
    try {
        repositorio.validarArquivo();
    } catch (const Excecao& e) {
        mensagem = e.mensagem();
    }
    QCOMPARE(mensagem, erro);
}

void TestGeradorTXT::the_backup_copy_keeps_accents_and_passes_the_checks()
{
    const QString pasta = pasta_->filePath(QStringLiteral("copia"));
    QDir().mkpath(pasta);
    GeradorTXT gerador(*fachada_);
    // The copy is written straight from the facade, without generating the delivery file first.
    QVERIFY(!gerador.gerarCopia(*identidade(kCompleta), pasta));
    const QString arquivo = pasta + QStringLiteral("/") + kCompleta + QStringLiteral("-VAXO-2003-2002-ORIGI.DBK");
    const QByteArray bytes = conteudo(arquivo);
    // The accented names must appear as their CP1252 bytes.
    QVERIFY(bytes.contains(Cp1252::codificar(QStringLiteral("JOSÉ DA CONCEIÇÃO"))));
    QVERIFY(bytes.contains(Cp1252::codificar(QStringLiteral("Rua das Acácias"))));

    const QStringList l = linhas(arquivo);
    // The copy carries a zero hash and ends at the trailer, without the closing records of the
    // delivery file.
    QCOMPARE(campo(l, "VA", "NR_HASH"), QStringLiteral("0000000000"));
    QCOMPARE(tipos(l).last(), QStringLiteral("T9"));
    DocumentoAjusteTXT documento(LeiautesTXT::kFamiliaDeclaracao, arquivo);
    documento.ler();
    documento.verificarHeader(*identidade(kCompleta), true);
    // Each line after the header, read alone under its own type, must give exactly one record.
    for (const QString& linha : l.mid(1))
        QCOMPARE(documento.lerRegistros({linha}, LeiautesTXT::kFamiliaDeclaracao, linha.left(2)).size(), std::size_t(1));
}

void TestGeradorTXT::a_file_read_from_disk_is_checked_as_its_lines_held_as_text_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("extensao");
    QTest::newRow("delivery file") << kCompleta << QStringLiteral("DEC");
    QTest::newRow("delivery file with every special demonstrative") << kDemonstrativos << QStringLiteral("DEC");
    QTest::newRow("backup copy, accents kept") << kCompleta << QStringLiteral("DBK");
}

// A file read from disk is checked on its bytes, lines held as text on their
// characters: both must say the same of every line. The first line of each
// type is changed at the edges of its fields, its control made to match, so
// that the change reaches the records' checks.
void TestGeradorTXT::a_file_read_from_disk_is_checked_as_its_lines_held_as_text()
{
    QFETCH(QString, cpf);
    QFETCH(QString, extensao);
    const QString pasta = pasta_->filePath(QStringLiteral("bytes-") + cpf + extensao);
    // Starting from an empty folder keeps earlier rows' files out of the checks.
    QDir(pasta).removeRecursively();
    QString arquivo = gerar(cpf, pasta);
    if (extensao == u"DBK") {
        GeradorTXT(*fachada_).gerarCopia(*identidade(cpf), pasta);
        arquivo = pasta + QStringLiteral("/") + cpf + QStringLiteral("-VAXO-2003-2002-ORIGI.DBK");
    }
    const QStringList original = linhas(arquivo);
    const QString alterado = pasta + QStringLiteral("/alterado.DEC");
    // Writes the lines to a fresh file, then checks them twice: once read from disk and once fed
    // as text.
    const auto conferir = [&](const QStringList& l) {
        // A new file each time: rewriting one in place makes the file system
        // write it out on every close.
        QFile::remove(alterado);
        escrever(alterado, l);
        DocumentoAjusteTXT doDisco(LeiautesTXT::kFamiliaDeclaracao, alterado);
        doDisco.ler();
        DocumentoAjusteTXT emTexto(LeiautesTXT::kFamiliaDeclaracao, alterado);
        emTexto.adicionarLinhas(l);
        return std::pair(desfecho(doDisco), desfecho(emTexto));
    };

    // The whole file first, as written.
    const auto [inteiroDoDisco, inteiroEmTexto] = conferir(original);
    // The file as written must pass both line and record checks, and both readings must agree.
    QCOMPARE(inteiroDoDisco, inteiroEmTexto);
    QVERIFY2(inteiroDoDisco.startsWith(QStringLiteral("linhas ok | registros ok")), qPrintable(inteiroDoDisco));

    // É and the non-breaking space (0xA0) lie outside ASCII, so any difference between the byte
    // and character readings shows up with them.
    const QString trocas = QStringLiteral(" 0Aa-,\tSNÉ") + QChar(0xA0);
    QStringList divergencias;
    QSet<QString> vistos;
    int aprovadas = 0;
    int recusadas = 0;
    for (const QString& linha : original.mid(1)) {
        const QString tipo = linha.left(2);
        // Only the first line of each type is edited, the header and trailer aside.
        if (vistos.contains(tipo) || tipo == u"T9")
            continue;
        vistos.insert(tipo);
        // Three base cases: the control zeroed, a line one character shorter and a line one space
        // longer, the last two with a recomputed control.
        QStringList casos{linha.left(linha.size() - 10) + QStringLiteral("0000000000"), comControle(linha.chopped(1)),
                          comControle(linha + u' ')};
        // Every field edge gets every replacement character, each with a matching control.
        for (const int coluna : bordasDosCampos(linha)) {
            for (const QChar troca : trocas) {
                QString mudada = linha;
                mudada[coluna] = troca;
                casos << comControle(mudada);
            }
        }
        for (const QString& caso : casos) {
            // Each case is paired with the original header, so the checks see a header and one
            // data line.
            const auto [doDisco, emTexto] = conferir({original.first(), caso});
            if (doDisco != emTexto)
                divergencias << caso + QStringLiteral("\n  disco: ") + doDisco + QStringLiteral("\n  texto: ") + emTexto;
            (doDisco.contains(QStringLiteral("registros ok")) ? aprovadas : recusadas)++;
        }
    }
    // Joining the mismatches prints each case with both outcomes when the test fails.
    QCOMPARE(divergencias.join(u'\n'), QString());
    // The changes must have reached both outcomes.
    QVERIFY(aprovadas > 0 && recusadas > 0);
}

void TestGeradorTXT::overwriting_keeps_the_previous_file_as_bak()
{
    const QString pasta = pasta_->filePath(QStringLiteral("bak"));
    // kVazia is regenerated here after gaining an income, so it is no longer empty for later
    // tests.
    const QString arquivo = gerar(kVazia, pasta);
    const QByteArray primeiro = conteudo(arquivo);
    {
        // The scope releases the identity before the declaration is closed and regenerated.
        IdDeclaracaoPtr id = identidade(kVazia);
        incluirRendPJ(*fachada_, *id, false, 1000.00, 0);
        fachada_->fecharDeclaracao();
    }
    gerar(kVazia, pasta);
    // The second generation must have kept the first file's exact bytes as its .bak.
    QCOMPARE(conteudo(GravacaoSegura::caminhoBak(arquivo)), primeiro);
    QVERIFY(conteudo(arquivo) != primeiro);
}

void TestGeradorTXT::an_existing_backup_copy_is_replaced_only_when_confirmed()
{
    const QString pasta = pasta_->filePath(QStringLiteral("confirmacao"));
    QDir().mkpath(pasta);
    const QString arquivo = pasta + QStringLiteral("/") + kSimplificada + QStringLiteral("-VAXO-2003-2002-ORIGI.DBK");
    // A copy already exists, so gerarCopia must ask before replacing it.
    QFile existente(arquivo);
    QVERIFY(existente.open(QIODevice::WriteOnly));
    existente.write("anterior\r\n");
    existente.close();

    QString pergunta;
    GeradorTXT recusa(*fachada_, [&pergunta](const QString& mensagem) {
        pergunta = mensagem;
        return false;
    });
    // Declining returns true and leaves the existing file's bytes untouched.
    QVERIFY(recusa.gerarCopia(*identidade(kSimplificada), pasta));
    QCOMPARE(conteudo(arquivo), QByteArray("anterior\r\n"));
    // The question shows the CPF with its punctuation, followed by the folder.
    QVERIFY2(pergunta.startsWith(QStringLiteral("Já existe uma cópia de segurança para a declaração do contribuinte 123.456.789-09 na seguinte pasta: ")),
        qPrintable(pergunta));

    GeradorTXT aceite(*fachada_, [](const QString&) { return true; });
    // Accepting writes a new copy and keeps the replaced one as .bak.
    QVERIFY(!aceite.gerarCopia(*identidade(kSimplificada), pasta));
    QVERIFY(conteudo(arquivo).startsWith("VAXO"));
    QCOMPARE(conteudo(GravacaoSegura::caminhoBak(arquivo)), QByteArray("anterior\r\n"));
}

void TestGeradorTXT::folder_and_cpf_are_checked_before_anything_is_written_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<bool>("pastaExiste");
    QTest::addColumn<QString>("erro");
    QTest::newRow("missing folder") << kCompleta << false << QStringLiteral("Pasta de gravação não encontrada: %1.");
    // This CPF differs from kCompleta only in its last digit.
    QTest::newRow("invalid CPF") << QStringLiteral("11144477736") << true
                                 << QStringLiteral("CPF da Identificacao da Declaracao inválido: 11144477736");
}

void TestGeradorTXT::folder_and_cpf_are_checked_before_anything_is_written()
{
    QFETCH(QString, cpf);
    QFETCH(bool, pastaExiste);
    QFETCH(QString, erro);
    const QString pasta = pasta_->filePath(QStringLiteral("verificacao"));
    QDir(pasta).removeRecursively();
    if (pastaExiste)
        QDir().mkpath(pasta);
    IdDeclaracao id = novaIdentidade(cpf, true, QStringLiteral("X"));
    GeradorTXT gerador(*fachada_);
    // Both the delivery file and the backup copy must fail with the same message.
    for (bool copia : {false, true}) {
        QString mensagem;
        try {
            if (copia)
                gerador.gerarCopia(id, pasta);
            else
                gerador.gerarDeclaracao(id, pasta);
        } catch (const Excecao& e) {
            mensagem = e.mensagem();
        }
        // The folder message gets the folder path in place of %1.
        QCOMPARE(mensagem, erro.contains(u'%') ? erro.arg(pasta) : erro);
    }
    // When the folder exists, the refusal must leave it empty.
    QVERIFY(!pastaExiste || QDir(pasta).isEmpty());
}

void TestGeradorTXT::a_damaged_file_is_refused_before_any_ficha_is_touched()
{
    const QString arquivo = gerar(kSimplificada, pasta_->filePath(QStringLiteral("danificada")));
    QStringList l = linhas(arquivo);
    // A value changed in the last data record, its control left as it was.
    const qsizetype indice = tipos(l).lastIndexOf("34");
    // The control stays as generated, so the last "34" line no longer matches it.
    l[indice][30] = l[indice][30] == u'9' ? u'8' : u'9';
    escrever(arquivo, l);
    {
        // The assets are restored before "34" is reached: they must not move.
        IdDeclaracaoPtr id = identidade(kSimplificada);
        // The first asset is changed in stored data, so any restore from the file would show up as
        // a different value.
        auto bens = fachada_->recuperarBens(*id, 0);
        bens->primeiro()->setValorAnoAtual(1.00);
        fachada_->salvarBens(*id);
        fachada_->fecharDeclaracao();
    }
    RepositorioDeclaracaoCentralTXT repositorio(*fachada_, LeiautesTXT::kFamiliaDeclaracao, arquivo);
    // Reading the damaged file must throw.
    QVERIFY_THROWS_EXCEPTION(Excecao, repositorio.recuperar(*identidade(kSimplificada)));
    // The asset still holds 1.00, so nothing was restored before the refusal.
    QCOMPARE(fachada_->recuperarBens(*identidade(kSimplificada), 0)->primeiro()->getValorAnoAtual(), 1.00);
    fachada_->fecharDeclaracao();
}

// Registers the class with the project's test runner.
VAXO_REGISTRAR_TESTE(TestGeradorTXT)
#include "TestGeradorTXT.moc"
