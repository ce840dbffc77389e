/*
 * Tests that an income statement given as JSON is read by ComprovanteRendimentosJSON::ler and
 * carried into a declaration's fichas by transportar. The data-driven test builds a new
 * declaration of the full or the simplified model in a temporary folder, optionally prepares one
 * ficha, and carries the document one or more times. Every run must give the same warnings. A
 * second facade over the same folder then checks what was stored, together with the
 * TransporteComprovante report from the last run. Further tests cover the report's text and JSON
 * forms, the message given for each refused document, and that the documented example is carried
 * and written back byte for byte.
 */
#include "RegistroTestes.h"

#include "model/ColecaoPagamentos.h"
#include "model/ColecaoRendPJ.h"
#include "model/Pagamento.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendPJ.h"
#include "model/RendTribExclusiva.h"
#include "services/ComprovanteRendimentosJSON.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Preparar = std::function<void(IFachadaVAXO&, const IdDeclaracao&)>;
using Conferir = std::function<void(IFachadaVAXO&, const IdDeclaracao&, const TransporteComprovante&)>;

// Used as both the declaration id and the CPF; the payments made in one row must carry it as the
// declarant's CPF.
const QString kCPF = QStringLiteral("11144477735");

QByteArray comprovante(const char* chaves)
{
    // Wraps the given keys in a document that already has the required formato and versao. An
    // empty argument adds no comma, so comprovante("") gives just those two keys, and
    // comprovante("\"DecimoTerceiro\": 500") appends ", \"DecimoTerceiro\": 500" before the
    // closing brace.
    return QByteArrayLiteral("{\"formato\": \"vaxo2003-comprovante\", \"versao\": 1") + (*chaves ? ", " : "") + chaves
        + "}";
}

const RendIsentosNaoTributaveis& isentos(IFachadaVAXO& f, const IdDeclaracao& id)
{
    // Returns the facade's ficha by const reference, so each call shows what is stored now.
    return f.recuperarRendIsentosNaoTributaveis(id);
}

QStringList fichas(const TransporteComprovante& t)
{
    // Names come in the order the report holds its fichas, and the first row compares that order.
    QStringList nomes;
    for (const auto& ficha : t.fichas())
        nomes << ficha.nome;
    return nomes;
}

} // namespace

// An income statement given as JSON is added to the fichas of the
// declaration as the assistant adds it for the declaration's model; its
// checks only warn.
class TestComprovanteRendimentos : public QObject {
    Q_OBJECT

private slots:
    void the_statement_is_added_to_the_fichas_of_the_model_data()
    {
        // completa picks the model. preparar runs before the statement; an empty function means
        // nothing is prepared. vezes is the number of times transportar runs. avisos are the
        // warnings expected on every run. conferir checks the stored result after the folder is
        // reopened.
        QTest::addColumn<bool>("completa");
        QTest::addColumn<Preparar>("preparar");
        QTest::addColumn<QByteArray>("documento");
        QTest::addColumn<int>("vezes");
        QTest::addColumn<QStringList>("avisos");
        QTest::addColumn<Conferir>("conferir");

        // A default-constructed std::function is empty, and the test body skips it through its if
        // (preparar) check.
        const Preparar nada;
        // Gives the exempt ficha a description of its own, so a row can see whether the statement
        // appends to it or leaves it alone.
        const Preparar descricaoIsentos = [](IFachadaVAXO& f, const IdDeclaracao& id) {
            f.recuperarRendIsentosNaoTributaveis(id).setIsentoDescricao(QStringLiteral("Herança"));
            f.salvarRendIsentosNaoTributaveis(id);
        };

        // Two runs give two PJ items, and each run adds its amounts again: lucros 30 + 30 = 60 and
        // other exclusive income 20 + 20 = 40. The description becomes " Juros Juros", a blank
        // plus the text for each run. The report's somados holds only the 30 from the last run.
        // The source number is stored as digits only.
        QTest::newRow("full model: running it twice adds twice")
            << true << nada
            << comprovante("\"NomeFonte\": \"Padaria São João Ltda\", \"NIFonte\": \"12.345.678/0001-95\", "
                           "\"TotalRendimentos\": 1000.5, \"ContribuicaoPrevidenciaOficial\": 50, "
                           "\"ImpostoRetidoFonte\": 100, \"LucrosDividendos\": 30, \"DecimoTerceiro\": 80, "
                           "\"OutrosRendTribExclusiva\": 20, \"DescricaoOutros\": \"Juros\"")
            << 2 << QStringList()
            << Conferir([](IFachadaVAXO& f, const IdDeclaracao& id, const TransporteComprovante& t) {
                   const auto titular = f.recuperarRendPJTitular(id);
                   QCOMPARE(titular->quantidade(), 2);
                   for (const RendPJ* r : titular->itens()) {
                       QCOMPARE(r->getNomeFontePagadora(), QStringLiteral("Padaria São João Ltda"));
                       QCOMPARE(r->getCGCCPF(), QStringLiteral("12345678000195"));
                       QCOMPARE(r->getRedimentoPJ(), 1000.5);
                       QCOMPARE(r->getPrevidenciaOficial(), 50.0);
                       QCOMPARE(r->getImpostoRetidoFonte(), 100.0);
                       QCOMPARE(r->getDecimoTerceiro(), 80.0);
                       QVERIFY(!r->isEhDependente());
                   }
                   QCOMPARE(isentos(f, id).getIsentoLucros(), 60.0);
                   QCOMPARE(f.recuperarRendTribExclusiva(id).getOutros(), 40.0);
                   QCOMPARE(f.recuperarRendTribExclusiva(id).getDescricaoOutros(), QStringLiteral(" Juros Juros"));
                   QCOMPARE(fichas(t), QStringList({RendPJ::kFichaTitular, RendIsentosNaoTributaveis::kFicha,
                                                    RendTribExclusiva::kFicha}));
                   QCOMPARE(t.fichas().at(1).somados, (QList<QPair<QString, double>>{{QStringLiteral("IsentoLucros"), 30.0}}));
               });
        // Daily allowances go to the other-exempt amount, with a description written by the
        // transport itself. With no source and no income, no PJ item is made.
        QTest::newRow("full model: daily allowances alone describe themselves")
            << true << nada << comprovante("\"DiariasAjudaCusto\": 100") << 1 << QStringList()
            << Conferir([](IFachadaVAXO& f, const IdDeclaracao& id, const TransporteComprovante& t) {
                   QCOMPARE(isentos(f, id).getIsentoOutros(), 100.0);
                   QCOMPARE(isentos(f, id).getIsentoDescricao(), QStringLiteral(" Diárias e ajuda de custo"));
                   QCOMPARE(f.recuperarRendPJTitular(id)->quantidade(), 0);
                   const auto ficha = t.fichas().first();
                   QCOMPARE(ficha.descricoes.first().second, QStringLiteral(" Diárias e ajuda de custo"));
               });
        // With only a source and no exempt amounts, the exempt description still gets a blank and
        // a comma after the prepared text, while IsentoOutros stays 0.
        QTest::newRow("full model: nothing on page 4 leaves the description with a blank and a comma")
            << true << descricaoIsentos << comprovante("\"NomeFonte\": \"Padaria\", \"NIFonte\": \"12345678000195\"")
            << 1 << QStringList()
            << Conferir([](IFachadaVAXO& f, const IdDeclaracao& id, const TransporteComprovante&) {
                   QCOMPARE(isentos(f, id).getIsentoDescricao(), QStringLiteral("Herança ,"));
                   QCOMPARE(isentos(f, id).getIsentoOutros(), 0.0);
               });
        // For a dependant, the CPF is stored without punctuation, and the 50 of other exclusive
        // income becomes a dependant line instead of adding to Outros. Because nothing exempt was
        // given, neither the exempt ficha nor the report's list of fichas is touched.
        QTest::newRow("full model: a dependant's statement without exempt income leaves the exempt ficha alone")
            << true << descricaoIsentos
            << comprovante("\"Dependente\": true, \"CpfDependente\": \"987.654.321-00\", \"NomeFonte\": \"Padaria\", "
                           "\"NIFonte\": \"12345678909\", \"TotalRendimentos\": 700, \"OutrosRendTribExclusiva\": 50")
            << 1 << QStringList()
            << Conferir([](IFachadaVAXO& f, const IdDeclaracao& id, const TransporteComprovante& t) {
                   QCOMPARE(isentos(f, id).getIsentoDescricao(), QStringLiteral("Herança"));
                   QVERIFY(isentos(f, id).getLucrosDependentes().empty());
                   const auto dependentes = f.recuperarRendPJDependentes(id);
                   QCOMPARE(dependentes->quantidade(), 1);
                   QVERIFY(dependentes->primeiro()->isEhDependente());
                   QCOMPARE(dependentes->primeiro()->getCpfBeneficiario(), QStringLiteral("98765432100"));
                   const RendimentosDependentes& linhas = f.recuperarRendTribExclusiva(id).getRendimentosDependentes();
                   QCOMPARE(linhas.size(), std::size_t(1));
                   QCOMPARE(linhas.front().getCPF(), QStringLiteral("98765432100"));
                   QCOMPARE(linhas.front().getRendimento(), 50.0);
                   QCOMPARE(f.recuperarRendTribExclusiva(id).getOutros(), 0.0);
                   QVERIFY(!fichas(t).contains(RendIsentosNaoTributaveis::kFicha));
               });
        // The dependant's exempt amounts are summed into one line, 10 + 5.5 = 15.5, and the
        // holder's retirement amount stays 0.
        QTest::newRow("full model: a dependant's exempt income is one line of the sum")
            << true << nada
            << comprovante("\"Dependente\": true, \"CpfDependente\": \"98765432100\", \"ParcelaIsentaAposentadoria\": 10, "
                           "\"IndenizacoesRescisaoContrato\": 5.5")
            << 1 << QStringList()
            << Conferir([](IFachadaVAXO& f, const IdDeclaracao& id, const TransporteComprovante&) {
                   const RendimentosDependentes& linhas = isentos(f, id).getLucrosDependentes();
                   QCOMPARE(linhas.size(), std::size_t(1));
                   QCOMPARE(linhas.front().getRendimento(), 15.5);
                   QCOMPARE(isentos(f, id).getIsentoAposentadoria(), 0.0);
               });
        // Each deduction becomes a payment in document order. The contribution takes its code from
        // TipoDeducao ("07"); alimony is expected with code "05". Both carry the declarant's CPF.
        QTest::newRow("full model: FAPI and alimony make payments")
            << true << nada
            << comprovante("\"ContribuicaoPrevidenciaPrivada\": 300, \"TipoDeducao\": \"07\", \"PensaoAlimenticia\": 200")
            << 1 << QStringList()
            << Conferir([](IFachadaVAXO& f, const IdDeclaracao& id, const TransporteComprovante&) {
                   const auto pagamentos = f.recuperarPagamentos(id, 0);
                   QCOMPARE(pagamentos->quantidade(), 2);
                   QCOMPARE(pagamentos->item(0)->getCodigo(), QStringLiteral("07"));
                   QCOMPARE(pagamentos->item(0)->getValorPago(), 300.0);
                   QCOMPARE(pagamentos->item(0)->getCPFDeclarante(), kCPF);
                   QCOMPARE(pagamentos->item(1)->getCodigo(), QStringLiteral("05"));
                   QCOMPARE(pagamentos->item(1)->getValorPago(), 200.0);
               });
        // Without TipoDeducao the contribution is dropped, and the run warns instead of failing.
        QTest::newRow("full model: a contribution without its type makes no payment and warns")
            << true << nada << comprovante("\"ContribuicaoPrevidenciaPrivada\": 300") << 1
            << QStringList{QStringLiteral("Informe o Tipo de Dedução.")}
            << Conferir([](IFachadaVAXO& f, const IdDeclaracao& id, const TransporteComprovante&) {
                   QCOMPARE(f.recuperarPagamentos(id, 0)->quantidade(), 0);
               });
        // The two warnings come in this order: the dependant's CPF first, then the missing source
        // number. The item is still included, with an empty CNPJ/CPF.
        QTest::newRow("a source without a valid number and a dependant's invalid CPF are warned of")
            << true << nada
            << comprovante("\"Dependente\": true, \"CpfDependente\": \"11144477700\", \"NomeFonte\": \"Padaria\", "
                           "\"TotalRendimentos\": 10")
            << 1
            << QStringList{QStringLiteral("Número de inscrição no CPF inválido"),
                           QStringLiteral("Número de inscrição no CNPJ/CPF inválido.")}
            << Conferir([](IFachadaVAXO& f, const IdDeclaracao& id, const TransporteComprovante&) {
                   QCOMPARE(f.recuperarRendPJDependentes(id)->quantidade(), 1);
                   QCOMPARE(f.recuperarRendPJDependentes(id)->primeiro()->getCGCCPF(), QString());
               });
        // Every simplified row below has no NIFonte, so this single warning is expected for them.
        const QStringList semNumero{QStringLiteral("Número de inscrição no CNPJ/CPF inválido.")};
        QTest::newRow("simplified model: a 13th salary alone")
            << false << nada << comprovante("\"DecimoTerceiro\": 500") << 1 << semNumero
            << Conferir([](IFachadaVAXO& f, const IdDeclaracao& id, const TransporteComprovante& t) {
                   // The item of income made holds nothing the simplified
                   // model keeps (no 13th salary): the store leaves it out.
                   QCOMPARE(t.fichas().first().nome, RendPJ::kFichaTitular);
                   // Index 2 of the reported item's values is RedimentoPJ with 0.0, and no
                   // DecimoTerceiro pair appears anywhere in the item. The 500 goes to the
                   // holder's 13th-salary total of the simplified ficha instead.
                   const TransporteComprovante::Valores& item = t.fichas().first().incluidos.first();
                   QCOMPARE(item.at(2), (QPair<QString, QVariant>(QStringLiteral("RedimentoPJ"), 0.0)));
                   QVERIFY(std::none_of(item.cbegin(), item.cend(),
                                        [](const auto& v) { return v.first == QStringLiteral("DecimoTerceiro"); }));
                   QCOMPARE(f.recuperarRendPJTitular(id)->quantidade(), 0);
                   QCOMPARE(f.recuperarRendImpostoPago(id).getRendTribExcl13Titular(), 500.0);
               });
        // In the simplified model, the social-security deduction is stored as 0 on the PJ item.
        // Lucros 7 is added to the exempt total and other exclusive income 3 to the exclusive
        // total, and one warning explains why the deductions are unused.
        QTest::newRow("simplified model: the deductions are not used and the page says so")
            << false << nada
            << comprovante("\"NomeFonte\": \"Padaria\", \"NIFonte\": \"12345678000195\", \"TotalRendimentos\": 900, "
                           "\"ContribuicaoPrevidenciaOficial\": 50, \"PensaoAlimenticia\": 10, \"LucrosDividendos\": 7, "
                           "\"OutrosRendTribExclusiva\": 3")
            << 1
            << QStringList{QStringLiteral("Na Declaração Simplificada, as linhas 02, 03 e 04 estão inibidas, porque o "
                                          "desconto simplificado substitui as deduções.")}
            << Conferir([](IFachadaVAXO& f, const IdDeclaracao& id, const TransporteComprovante&) {
                   QCOMPARE(f.recuperarRendPJTitular(id)->primeiro()->getPrevidenciaOficial(), 0.0);
                   QCOMPARE(f.recuperarRendImpostoPago(id).getRendTribIsenNTribPFImpPago(), 7.0);
                   QCOMPARE(f.recuperarRendImpostoPago(id).getRendTribExclPFImpPago(), 3.0);
               });
        // For a dependant in the simplified model, each amount goes to a list or total of its own:
        // allowances 40 to the exempt dependant lines, 12 to the exclusive lines and 25 to the
        // dependants' 13th salary. The holder's exempt total stays 0, and one PJ item is made for
        // the dependant.
        QTest::newRow("simplified model: a dependant's lines")
            << false << nada
            << comprovante("\"Dependente\": true, \"CpfDependente\": \"98765432100\", \"DiariasAjudaCusto\": 40, "
                           "\"DecimoTerceiro\": 25, \"OutrosRendTribExclusiva\": 12")
            << 1 << semNumero
            << Conferir([](IFachadaVAXO& f, const IdDeclaracao& id, const TransporteComprovante&) {
                   const RendImpostoPago& r = f.recuperarRendImpostoPago(id);
                   QCOMPARE(r.getIsentosDependentes().size(), std::size_t(1));
                   QCOMPARE(r.getIsentosDependentes().front().getRendimento(), 40.0);
                   QCOMPARE(r.getExclusivosDependentes().size(), std::size_t(1));
                   QCOMPARE(r.getExclusivosDependentes().front().getRendimento(), 12.0);
                   QCOMPARE(r.getRendTribExcl13Dependentes(), 25.0);
                   QCOMPARE(r.getRendTribIsenNTribPFImpPago(), 0.0);
                   QCOMPARE(f.recuperarRendPJDependentes(id)->quantidade(), 1);
               });
    }

    void the_statement_is_added_to_the_fichas_of_the_model()
    {
        QFETCH(bool, completa);
        QFETCH(Preparar, preparar);
        QFETCH(QByteArray, documento);
        QFETCH(int, vezes);
        QFETCH(QStringList, avisos);
        QFETCH(Conferir, conferir);

        // A new folder for each row, so earlier rows leave nothing behind.
        QTemporaryDir pasta;
        const QString dados = pasta.filePath(QStringLiteral("Dados"));
        const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
        IdDeclaracao id;
        id.setIdDeclaracao(kCPF);
        id.setCPF(kCPF);
        id.setNome(QStringLiteral("JOSÉ DA CONCEIÇÃO"));
        id.setCompleta(completa);
        TransporteComprovante ultimo;
        {
            auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
            // recuperarDeclaracao followed by salvarDeclaracao makes the new declaration and
            // writes it to the folder before anything is carried into it.
            fachada->recuperarDeclaracao(id);
            fachada->salvarDeclaracao(id);
            if (preparar)
                preparar(*fachada, id);
            // The document is read once and the same object is carried vezes times. That is how
            // the first row sees its amounts doubled.
            const ComprovanteRendimentos lido = ComprovanteRendimentosJSON::ler(documento);
            for (int i = 0; i < vezes; ++i) {
                ultimo = lido.transportar(*fachada, id);
                QCOMPARE(ultimo.avisos(), avisos);
            }
        }
        // What was added is kept: a program started afresh reads it.
        auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
        // The id is looked up again from the stored index, and conferir receives the report of the
        // last run only.
        conferir(*fachada, *fachada->obterIdDeclaracao(kCPF), ultimo);
    }

    // The report a front end prints or gives as JSON.
    void what_was_added_is_reported_ficha_by_ficha()
    {
        TransporteComprovante t;
        t.incluido(RendPJ::kFichaTitular, {{QStringLiteral("NomeFontePagadora"), QStringLiteral("Padaria")},
                                           {QStringLiteral("RedimentoPJ"), 1234.5}});
        // Two sums on the same field combine into one line, 100 + 0.5 giving "+ 100,50". The zero
        // sum on IsentoLucros yields no text line.
        t.somado(RendIsentosNaoTributaveis::kFicha, QStringLiteral("IsentoOutros"), 100);
        t.somado(RendIsentosNaoTributaveis::kFicha, QStringLiteral("IsentoOutros"), 0.5);
        t.somado(RendIsentosNaoTributaveis::kFicha, QStringLiteral("IsentoLucros"), 0);
        t.descrito(RendIsentosNaoTributaveis::kFicha, QStringLiteral("IsentoDescricao"), QStringLiteral("Diárias"));
        t.avisar(QStringLiteral("Informe o Tipo de Dedução."));

        // Each ficha's name ends with a colon, and its entries are indented under it. Amounts use
        // the Brazilian format, so 1234.5 shows as "1.234,50". Warnings come last, each prefixed
        // with "Aviso:".
        QCOMPARE(t.linhas(),
                 QStringList({RendPJ::kFichaTitular + u':',
                              QStringLiteral("  incluído: NomeFontePagadora \"Padaria\", RedimentoPJ 1.234,50"),
                              RendIsentosNaoTributaveis::kFicha + u':', QStringLiteral("  IsentoOutros + 100,50"),
                              QStringLiteral("  IsentoDescricao = \"Diárias\""),
                              QStringLiteral("Aviso: Informe o Tipo de Dedução.")}));
        const QJsonObject json = t.paraJSON();
        QCOMPARE(json[QStringLiteral("avisos")].toArray().first().toString(), QStringLiteral("Informe o Tipo de Dedução."));
        const QJsonArray fichas = json[QStringLiteral("fichas")].toArray();
        // The two fichas appear in the order they were first mentioned; the titular ficha comes
        // first.
        QCOMPARE(fichas.size(), 2);
        QCOMPARE(fichas[0][QStringLiteral("incluidos")][0][QStringLiteral("RedimentoPJ")].toDouble(), 1234.5);
        QCOMPARE(fichas[1][QStringLiteral("somados")][QStringLiteral("IsentoOutros")].toDouble(), 100.5);
        QCOMPARE(fichas[1][QStringLiteral("descricoes")][QStringLiteral("IsentoDescricao")].toString(),
                 QStringLiteral("Diárias"));
    }

    void a_statement_document_is_refused_with_its_path_data()
    {
        // Each message starts with the key at fault, except for a syntax error, which gives a line
        // and column instead.
        QTest::addColumn<QByteArray>("documento");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("broken JSON") << QByteArray("{\"formato\": \"vaxo2003-comprovante\",\n \"versao\": 1\n \"x\"}")
                                     << QStringLiteral("Documento JSON inválido na linha 3, coluna 3: falta \",\" ou \"}\" depois de um valor do objeto.");
        QTest::newRow("without its format") << QByteArray("{\"versao\": 1}")
                                            << QStringLiteral("formato: chave obrigatória ausente");
        QTest::newRow("an unknown key") << comprovante("\"Salario\": 10") << QStringLiteral("Salario: chave desconhecida");
        QTest::newRow("an amount as text")
            << comprovante("\"TotalRendimentos\": \"1000\"")
            << QStringLiteral("TotalRendimentos: esperado número com até 2 casas decimais, encontrado texto");
        QTest::newRow("a negative amount") << comprovante("\"ImpostoRetidoFonte\": -1")
                                           << QStringLiteral("ImpostoRetidoFonte: número negativo");
        QTest::newRow("a text longer than its box")
            << comprovante("\"DescricaoOutros\": \"12345678901234567890123456789012345678901\"")
            << QStringLiteral("DescricaoOutros: texto com mais de 40 caracteres");
        QTest::newRow("a dependant's CPF on the holder's statement")
            << comprovante("\"CpfDependente\": \"98765432100\"")
            << QStringLiteral("CpfDependente: só no comprovante de um dependente");
        // The message lists the accepted codes "06" and "07" and no code at all, so "05" is
        // refused.
        QTest::newRow("a type of deduction that does not exist")
            << comprovante("\"TipoDeducao\": \"05\"")
            << QStringLiteral("TipoDeducao: Tipo de Dedução inválido: \"06\" (Previd. Priv.), \"07\" (FAPI) ou nenhum");
    }

    void a_statement_document_is_refused_with_its_path()
    {
        QFETCH(QByteArray, documento);
        QFETCH(QString, mensagem);
        // ler throws EDocumentoJSON on a refused document, so reaching QFAIL means the document
        // was accepted.
        try {
            ComprovanteRendimentosJSON::ler(documento);
            QFAIL("the statement was taken");
        } catch (const EDocumentoJSON& e) {
            QCOMPARE(e.mensagem(), mensagem);
        }
    }

    void the_documented_example_is_added()
    {
        // The folder comes from the VAXO_PASTA_DOCS macro, so this is the example file shipped
        // with the documentation.
        QFile arquivo(QStringLiteral(VAXO_PASTA_DOCS "/exemplos/comprovante.json"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const ComprovanteRendimentos lido = ComprovanteRendimentosJSON::ler(arquivo.readAll());
        QTemporaryDir pasta;
        auto fachada = FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")),
                                                 qEnvironmentVariable("VAXO_DADOS_TESTE"));
        IdDeclaracao id;
        id.setIdDeclaracao(kCPF);
        id.setCPF(kCPF);
        id.setNome(QStringLiteral("JOSÉ DA CONCEIÇÃO"));
        id.setCompleta(true);
        fachada->recuperarDeclaracao(id);
        fachada->salvarDeclaracao(id);
        // The example carried into a new full declaration gives no warnings and exactly one holder
        // item.
        const TransporteComprovante t = lido.transportar(*fachada, id);
        QCOMPARE(t.avisos(), QStringList());
        QCOMPARE(fachada->recuperarRendPJTitular(id)->quantidade(), 1);
        QVERIFY(!t.vazio());
        // The example is written as the program writes a statement.
        arquivo.seek(0);
        // escrever must reproduce the example exactly, byte for byte.
        QCOMPARE(ComprovanteRendimentosJSON::escrever(lido), arquivo.readAll());
    }
};

VAXO_REGISTRAR_TESTE(TestComprovanteRendimentos)

#include "TestComprovanteRendimentos.moc"
