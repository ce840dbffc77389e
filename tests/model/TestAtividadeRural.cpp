/*
 * Tests the rural-activity registers for one declaration. The Rural fixture wires the Brazil and
 * abroad sides over in-memory repositories. Each case builds a fresh Rural and fills months,
 * countries, properties, livestock, assets or debts for one or both sides. It then reads figures,
 * pending-item lists or flags from the per-side registers and from CadastroAtividadeRural, which
 * is built over all seven. Data-driven cases pair a _data method, which declares columns and rows,
 * with a test method that fetches them. The tables are loaded once, before the first case, from
 * the directory named by VAXO_DADOS_TESTE.
 */
#include "RegistroTestes.h"
#include "RepositoriosAtividadeRuralMemoria.h"
#include "RepositoriosRendimentosMemoria.h"
#include "TextoPendencias.h"

#include "model/CadastroAtividadeRural.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QTest>

namespace {

// Short names for the two sides that every register is indexed by; tests pass one of them as lado.
constexpr int kBR = LadoAR::kBrasil;
constexpr int kEX = LadoAR::kExterior;

// The seven registers over in-memory repositories, wired as the program does.
struct Rural {
    // Repositories are declared before the registers, and members are built in declaration order,
    // so each repository exists before a register binds to it; repResultado also exposes
    // gravacoes, a two-entry save count the loss tests read.
    RepositorioListaARMemoria<IdentificacaoAR, ColecaoIdentificacaoAR> repIdentificacao;
    RepositorioObjetoMemoria<ColecaoReceitasDespesasAR> repMeses;
    RepositorioReceitasDespesasExteriorARMemoria repPaises;
    RepositorioResultadoARMemoria repResultado;
    RepositorioRebanhoARMemoria repRebanho;
    RepositorioListaARMemoria<BemAR, ColecaoBensAR> repBens;
    RepositorioListaARMemoria<DividaAR, ColecaoDividasAR> repDividas;

    CadastroIdentificacaoAR identificacao{repIdentificacao};
    CadastroReceitasDespesasAR meses{repMeses};
    CadastroReceitasDespesasExteriorAR paises{repPaises};
    // The result register takes the month and country registers, so those two are declared above
    // it; revenue, expenses and every result figure are read through it.
    CadastroResultadoAR resultado{repResultado, meses, paises};
    CadastroRebanhoAR rebanho{repRebanho};
    CadastroBensAR bens{repBens};
    CadastroDividasAR dividas{repDividas};
    // Built over all seven registers; it answers the per-declaration queries the tests check:
    // pending items, whether a side has data, losses and the taxable result.
    CadastroAtividadeRural atividade{identificacao, meses, paises, resultado, rebanho, bens, dividas};

    // Brazil: the amounts split over March and November; abroad: the
    // amounts on one country and the dollar result split over two.
    void movimentar(const IdDeclaracao& id, int lado, double receita, double despesa, double dolar)
    {
        // Brazil: revenue is halved, and November takes receita - receita / 2 so the two months
        // add back to receita; expenses go three quarters to March and a quarter to November. For
        // example, 60000 gives 45000 and 15000. The return keeps this side from touching the
        // countries.
        if (lado == kBR) {
            ColecaoReceitasDespesasAR& m = meses.getMeses(id);
            m.getMes(3)->setReceitaBrutaMensal(receita / 2);
            m.getMes(11)->setReceitaBrutaMensal(receita - receita / 2);
            m.getMes(3)->setDespesaCusteioInvestimento(despesa - despesa / 4);
            m.getMes(11)->setDespesaCusteioInvestimento(despesa / 4);
            return;
        }
        // Abroad: revenue and expenses sit only on the first country, and the dollar result is
        // split a quarter and three quarters, so 1000 gives 250 and 750; the result rows show R1
        // abroad comes from the dollar total, not from revenue minus expenses.
        auto primeiro = std::make_unique<ReceitaDespesaExteriorAR>();
        primeiro->setCodigoPais(QStringLiteral("249"));
        primeiro->setReceitaBrutaTotal(receita);
        primeiro->setDespesaCusteioInvestimento(despesa);
        primeiro->setResultadoDolar(dolar / 4);
        paises.incluir(id, std::move(primeiro));
        auto segundo = std::make_unique<ReceitaDespesaExteriorAR>();
        segundo->setCodigoPais(QStringLiteral("023"));
        segundo->setResultadoDolar(dolar - dolar / 4);
        paises.incluir(id, std::move(segundo));
    }
};

// Builds the declaration key; completa selects the full model (true) or the simplified one
// (false), which the result rows show decides whether a loss is carried to compensate.
IdDeclaracao identidade(bool completa)
{
    IdDeclaracao id;
    id.setIdDeclaracao(QStringLiteral("11144477735"));
    id.setCPF(QStringLiteral("11144477735"));
    id.setCompleta(completa);
    return id;
}

// Builds a property with its fields set in parameter order; the caller hands ownership to the
// identification register together with the side.
std::unique_ptr<IdentificacaoAR> imovel(const QString& codigo, const QString& nome, const QString& local, double area,
                                        double participacao, const QString& condicao, const QString& wjb)
{
    auto i = std::make_unique<IdentificacaoAR>();
    i->setCodigo(codigo);
    i->setNomeImovel(nome);
    i->setLocalizacaoImovel(local);
    i->setArea(area);
    i->setParticipacao(participacao);
    i->setCondicaoExploracao(condicao);
    i->setNumeroWJB(wjb);
    return i;
}

// Form names expected as the last field of each pending-item line for a property on each side; the
// property-check helpers default to the Brazil one.
const QString kIdBR = QStringLiteral("Dados e Identificação do Imóvel Explorado - Brasil");
const QString kIdEX = QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior");

} // namespace

class TestAtividadeRural : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void result_of_each_side_data();
    void result_of_each_side();
    void register_number_check_digit_data();
    void register_number_check_digit();
    void livestock_refuses_a_negative_final_stock_data();
    void livestock_refuses_a_negative_final_stock();
    void property_pending_items_data();
    void property_pending_items();
    void demonstrative_pending_items_in_order();
    void rural_loss_that_forbids_the_simplified_model_data();
    void rural_loss_that_forbids_the_simplified_model();
    void zeroing_earlier_losses_saves_both_sides();
    void a_side_has_data_data();
    void a_side_has_data();
    void missing_property_code_names_the_code();

private:
    // Table register created in initTestCase and held for the rest of the run.
    std::shared_ptr<CadastroTabelas> tabelas_;
};

void TestAtividadeRural::initTestCase()
{
    // The slash is appended so the file repository receives a directory path built from the
    // environment variable.
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
}

void TestAtividadeRural::result_of_each_side_data()
{
    // Inputs: side, full model, revenue, expenses, dollar results (abroad),
    // earlier loss, typed arbitration (abroad), revenue for future delivery,
    // earlier advances. Expected: R1, R2, A, RT, P (loss to compensate), RN.
    QTest::addColumn<int>("lado");
    QTest::addColumn<bool>("completa");
    QTest::addColumn<QList<double>>("entradas");
    QTest::addColumn<QList<double>>("esperado");

    using L = QList<double>;
    // The rows fix how the figures relate. R1 is revenue minus expenses in Brazil, and the dollar
    // total times 3.5325 abroad. R2 is R1 minus the earlier loss. A is 20% of revenue in Brazil
    // but the typed amount abroad. RT is R2 when A is 0, else the smaller of R2 and A. P is -R2
    // when R2 is negative on the full model, else 0. RN is R1 minus RT's positive part, plus
    // future-delivery revenue, minus advances, floored at 0. First row: RN is 40000 - 20000 =
    // 20000.
    QTest::newRow("brazil: 20% of revenue below the result")
        << kBR << true << L{100000, 60000, 0, 0, 0, 0, 0} << L{40000, 40000, 20000, 20000, 0, 20000};
    QTest::newRow("brazil: result below 20% of revenue")
        << kBR << true << L{100000, 90000, 0, 0, 0, 0, 0} << L{10000, 10000, 20000, 10000, 0, 0};
    QTest::newRow("brazil loss, full model: loss to compensate")
        << kBR << true << L{10000, 15000, 0, 0, 0, 0, 0} << L{-5000, -5000, 2000, -5000, 5000, 0};
    QTest::newRow("brazil loss, simplified model: nothing to compensate")
        << kBR << false << L{10000, 15000, 0, 0, 0, 0, 0} << L{-5000, -5000, 2000, -5000, 0, 0};
    // R2 = 40000 - 50000 = -10000 is below A, so RT is -10000 and P is 10000; RN subtracts nothing
    // for a negative RT and stays 40000.
    QTest::newRow("earlier loss above the result")
        << kBR << true << L{100000, 60000, 0, 50000, 0, 0, 0} << L{40000, -10000, 20000, -10000, 10000, 40000};
    QTest::newRow("no revenue: no arbitration, RT is R2")
        << kBR << true << L{0, 3000, 0, 0, 0, 0, 0} << L{-3000, -3000, 0, -3000, 3000, 0};
    QTest::newRow("brazil: the typed arbitration amount is not read")
        << kBR << true << L{100000, 60000, 0, 0, 999, 0, 0} << L{40000, 40000, 20000, 20000, 0, 20000};
    // RN = 40000 - 20000 + 5000 - 2000 = 23000; in the next row 20000 - 30000 would be negative,
    // so RN is 0.
    QTest::newRow("advances move the non-taxable result")
        << kBR << true << L{100000, 60000, 0, 0, 0, 5000, 2000} << L{40000, 40000, 20000, 20000, 0, 23000};
    QTest::newRow("non-taxable result never negative")
        << kBR << true << L{100000, 60000, 0, 0, 0, 0, 30000} << L{40000, 40000, 20000, 20000, 0, 0};
    // A is 20.002 and RN is 100.01 - 20.002 = 80.008, so no figure is rounded to two places.
    QTest::newRow("nothing cut to cents")
        << kBR << true << L{100.01, 0, 0, 0, 0, 0, 0} << L{100.01, 100.01, 20.002, 20.002, 0, 80.008};
    // The 900 revenue and 100 expenses on the first country do not enter R1: 1000 dollars times
    // 3.5325 gives 3532.5, and with no typed arbitration RT equals R2.
    QTest::newRow("abroad: dollars at 3.5325, no arbitration typed")
        << kEX << true << L{900, 100, 1000, 0, 0, 0, 0} << L{3532.5, 3532.5, 0, 3532.5, 0, 0};
    QTest::newRow("abroad: earlier loss")
        << kEX << true << L{0, 0, 1000, 500, 0, 0, 0} << L{3532.5, 3032.5, 0, 3032.5, 0, 500};
    QTest::newRow("abroad: typed arbitration below the result")
        << kEX << true << L{0, 0, 1000, 0, 1000, 0, 0} << L{3532.5, 3532.5, 1000, 1000, 0, 2532.5};
    // 100 dollars give 353.25, below the typed 1000, so RT is 353.25 and RN is 0.
    QTest::newRow("abroad: typed arbitration above the result")
        << kEX << true << L{0, 0, 100, 0, 1000, 0, 0} << L{353.25, 353.25, 1000, 353.25, 0, 0};
    // On the simplified model R2 = 353.25 - 1000 = -646.75 is not carried as a loss, and RN is R1
    // because a negative RT subtracts nothing.
    QTest::newRow("abroad: earlier loss, simplified model")
        << kEX << false << L{0, 0, 100, 1000, 0, 0, 0} << L{353.25, -646.75, 0, -646.75, 0, 353.25};
}

void TestAtividadeRural::result_of_each_side()
{
    QFETCH(int, lado);
    QFETCH(bool, completa);
    QFETCH(QList<double>, entradas);
    QFETCH(QList<double>, esperado);
    const IdDeclaracao id = identidade(completa);
    Rural r;
    // Fills the side under test, then uses 1 - lado as the opposite side and fills it with
    // unrelated amounts.
    r.movimentar(id, lado, entradas[0], entradas[1], entradas[2]);
    // The other side's data must not leak into this side's figures.
    r.movimentar(id, 1 - lado, 7777, 1111, 333);
    // The four typed inputs are set on the side's result record after both sides are filled; the
    // getters below must reflect them.
    ResultadoAR& resultado = r.resultado.getResultado(id, lado);
    resultado.setPrejuizoExercicioAnterior(entradas[3]);
    resultado.setOpcaoArbitramento(entradas[4]);
    resultado.setReceitaRecebidaAnoAtualVendaEntregaFutura(entradas[5]);
    resultado.setValorAdiantamentoAteAnoAnterior(entradas[6]);

    // Revenue and expenses must read back exactly the totals movimentar spread over months or
    // countries; the last check requires the combined register to give the same RT as the per-side
    // one.
    QCOMPARE(r.resultado.getReceitaBruta(id, lado), entradas[0]);
    QCOMPARE(r.resultado.getDespesas(id, lado), entradas[1]);
    QCOMPARE(r.resultado.getResultadoI(id, lado), esperado[0]);
    QCOMPARE(r.resultado.getResultadoAposCompensacao(id, lado), esperado[1]);
    QCOMPARE(r.resultado.getArbitramento(id, lado), esperado[2]);
    QCOMPARE(r.resultado.getResultadoTributavel(id, lado), esperado[3]);
    QCOMPARE(r.resultado.getPrejuizoCompensar(id, lado), esperado[4]);
    QCOMPARE(r.resultado.getResultadoNaoTributavel(id, lado), esperado[5]);
    QCOMPARE(r.atividade.getResultadoTributavel(id, lado), esperado[3]);
}

// Register numbers are eight digits, the last a check digit over the first seven. Blanks around
// the number are trimmed, and any other length, a letter or an empty string fails. The rows pin
// the remainder-to-digit map: remainders 0 and 1 give 0, 10 gives 1, and 8 gives 3.
void TestAtividadeRural::register_number_check_digit_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("valido");
    QTest::newRow("1234567 with check digit 9") << "12345679" << true;
    QTest::newRow("wrong check digit") << "12345670" << false;
    QTest::newRow("blanks around are trimmed") << " 12345679 " << true;
    QTest::newRow("remainder 0 gives 0") << "00000000" << true;
    QTest::newRow("remainder 1 gives 0") << "00000060" << true;
    QTest::newRow("remainder 1 is not 1") << "00000061" << false;
    QTest::newRow("remainder 10 gives 1") << "00000051" << true;
    QTest::newRow("remainder 8 gives 3") << "10000003" << true;
    QTest::newRow("seven characters") << "1234567" << false;
    QTest::newRow("nine characters") << "123456790" << false;
    QTest::newRow("a letter") << "1234567A" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAtividadeRural::register_number_check_digit()
{
    QFETCH(QString, numero);
    QFETCH(bool, valido);
    // The validator is static, so no register or declaration is needed.
    QCOMPARE(CadastroIdentificacaoAR::numeroWJBValido(numero), valido);
}

void TestAtividadeRural::livestock_refuses_a_negative_final_stock_data()
{
    // The quantities typed in column order; the last one typed is the one
    // the grid may refuse.
    QTest::addColumn<QList<qint64>>("quantidades");
    QTest::addColumn<bool>("recusado");
    QTest::addColumn<qint64>("estoqueFinal");
    using Q = QList<qint64>;
    // Row three: 10 + 3 + 2 - 4 - 11 = 0, so a stock of exactly zero is accepted. Row four: 10 + 3
    // + 2 - 6 - 10 = -1 is refused, and the final stock stays 9, computed without the refused
    // sales.
    QTest::newRow("sales above the initial stock") << Q{10, 0, 0, 0, 11} << true << qint64(10);
    QTest::newRow("sales equal to the stock") << Q{10, 0, 0, 0, 10} << false << qint64(0);
    QTest::newRow("acquisitions and births count") << Q{10, 3, 2, 4, 11} << false << qint64(0);
    QTest::newRow("consumption and sales together") << Q{10, 3, 2, 6, 10} << true << qint64(9);
}

void TestAtividadeRural::livestock_refuses_a_negative_final_stock()
{
    QFETCH(QList<qint64>, quantidades);
    QFETCH(bool, recusado);
    QFETCH(qint64, estoqueFinal);
    const IdDeclaracao id = identidade(true);
    Rural r;
    // Casts the loop index to RebanhoAR::Quantidade, so the first four enum values must be the
    // columns in the order the rows list them; row 4 abroad is used throughout.
    for (int q = 0; q < 4; ++q)
        r.rebanho.alterarQuantidade(id, kEX, 4, static_cast<RebanhoAR::Quantidade>(q), quantidades[q]);
    bool recusou = false;
    // A refusal must raise EErroVaxo carrying the stock message, and the stored sales keep their
    // earlier value, which the final-stock checks confirm.
    try {
        r.rebanho.alterarQuantidade(id, kEX, 4, RebanhoAR::kVendas, quantidades[4]);
    } catch (const EErroVaxo& e) {
        recusou = true;
        QCOMPARE(e.mensagem(), RebanhoAR::kMensagemEstoque);
    }
    QCOMPARE(recusou, recusado);
    QCOMPARE(r.rebanho.recuperar(id, kEX).getRebanho(4)->getEstoqueFinal(), estoqueFinal);
    QCOMPARE(r.rebanho.totalEstoqueFinal(id, kEX), estoqueFinal);
    // The same row on the Brazil side stays at zero, so each side keeps its own livestock.
    QCOMPARE(r.rebanho.recuperar(id, kBR).getRebanho(4)->getEstoqueFinal(), qint64(0));

    // A stock made negative behind the grid's back is a pending item.
    r.rebanho.recuperar(id, kEX).getRebanho(4)->setVendas(quantidades[4] + 100);
    // Setting sales on the record directly skips the refusal, so the negative stock must surface
    // from verificarPendencias on row 4, against the Estoque Inicial field.
    ListaPendencias lista;
    r.rebanho.verificarPendencias(id, kEX, lista);
    QCOMPARE(textoPendencias(lista), QStringList{linhaPendencia(true, 4, QStringLiteral("Estoque Inicial"),
                                                                RebanhoAR::kMensagemEstoque,
                                                                QStringLiteral("Movimentação do Rebanho - Exterior"))});
}

void TestAtividadeRural::property_pending_items_data()
{
    QTest::addColumn<int>("lado");
    QTest::addColumn<QStringList>("campos"); // code, name, location, area, share, condition, register number
    QTest::addColumn<QStringList>("esperado");

    const QString nome = QStringLiteral("Nome do Imóvel");
    const QString local = QStringLiteral("Localização do Imóvel");
    const QString area = QStringLiteral("Área do Imóvel");
    const QString partic = QStringLiteral("Percentual de Participação");
    const QString cond = QStringLiteral("Condição de Exploração");
    const QString codigo = QStringLiteral("Código da Atividade");
    // e builds an error line and a builds a warning line, both on item 1 and on the Brazil
    // property form unless another form is passed.
    const auto e = [](const QString& f, const QString& m, const QString& ficha = kIdBR) {
        return linhaPendencia(true, 1, f, m, ficha);
    };
    const auto a = [](const QString& f, const QString& m, const QString& ficha = kIdBR) {
        return linhaPendencia(false, 1, f, m, ficha);
    };
    const QString semNome = QStringLiteral("Nome do imóvel não informado.");
    const QString semLocal = QStringLiteral("Localização do imóvel não informada.");
    const QString semArea = QStringLiteral("Área do imóvel não informada.");

    QTest::newRow("complete") << kBR << QStringList{"10", "Sítio", "Estrada 5", "12,5", "100", "1", "12345679"}
                              << QStringList{};
    // With an empty code the description checks are not reported: only the code error, the
    // condition error and the register-number warning appear.
    QTest::newRow("empty property in Brazil")
        << kBR << QStringList{"", "", "", "0", "0", "", ""}
        << QStringList{e(codigo, "Informe primeiramente o código da atividade."),
                       e(cond, "Condição da Exploração inválida."),
                       a("Número do Imóvel na WJB", "Número do imóvel na WJB inválido.")};
    // Abroad a blank register number raises no warning; 77 is rejected as an activity code.
    QTest::newRow("abroad: no register number")
        << kEX << QStringList{"77", "Farm", "Ohio", "3", "100", "1", ""}
        << QStringList{e(codigo, "Código da Atividade Rural inválido.", kIdEX)};
    // Codes 10 to 12 give name, location and area errors; a name of one blank counts as not given,
    // and so does area 0.
    QTest::newRow("activities 10 to 12 require the description")
        << kBR << QStringList{"12", " ", "", "0", "100", "1", "12345679"}
        << QStringList{e(nome, semNome), e(local, semLocal), e(area, semArea)};
    QTest::newRow("activities 13, 14, 99 only warn")
        << kEX << QStringList{"99", "", "", "0", "100", "1", ""}
        << QStringList{a(nome, semNome, kIdEX), a(local, semLocal, kIdEX), a(area, semArea, kIdEX)};
    QTest::newRow("activity 15 warns of the name only")
        << kBR << QStringList{"15", "", "", "0", "100", "1", "12345679"} << QStringList{a(nome, semNome)};
    QTest::newRow("activity 16 asks for nothing")
        << kBR << QStringList{"16", "", "", "0", "100", "1", "12345679"} << QStringList{};
    // Condition 1 (single owner or possessor) requires exactly 100%, so 100.01 breaks both the
    // range check and the condition check.
    QTest::newRow("share above 100, single owner")
        << kBR << QStringList{"11", "A", "B", "1", "100,01", "1", "12345679"}
        << QStringList{e(partic, "Percentual de participação não pode ser maior que 100,00."),
                       e(cond, "Para proprietário único ou posseiro, o percentual de participação é sempre 100%%.")};
    QTest::newRow("negative share, partnership")
        << kBR << QStringList{"11", "A", "B", "1", "-1", "3", "12345679"}
        << QStringList{e(partic, "Percentual de participação não pode ser maior que 100,00.")};
    // Condition 2 (condominium) rejects exactly 100%, while condition 4 below accepts any share.
    QTest::newRow("condominium at 100%")
        << kBR << QStringList{"11", "A", "B", "1", "100", "2", "12345679"}
        << QStringList{e(cond, "Para condomínio ou parceria, o percentual de participação não pode ser de 100%%.")};
    QTest::newRow("tenant: any share")
        << kBR << QStringList{"11", "A", "B", "1", "40", "4", "12345670"}
        << QStringList{a("Número do Imóvel na WJB", "Número do imóvel na WJB inválido.")};
}

void TestAtividadeRural::property_pending_items()
{
    QFETCH(int, lado);
    QFETCH(QStringList, campos);
    QFETCH(QStringList, esperado);
    const IdDeclaracao id = identidade(true);
    Rural r;
    const auto numero = [](QString t) { return t.replace(u',', u'.').toDouble(); };
    r.identificacao.incluir(id, imovel(campos[0], campos[1], campos[2], numero(campos[3]), numero(campos[4]),
                                       campos[5], campos[6]),
                            lado);
    ListaPendencias lista;
    // Checks go through the combined register, so the single property on the chosen side is
    // reported as item 1 on that side's form.
    r.atividade.verificarPendencias(id, lista);
    QCOMPARE(textoPendencias(lista), esperado);
}

void TestAtividadeRural::demonstrative_pending_items_in_order()
{
    const IdDeclaracao id = identidade(true);
    // One problem is planted in each register, matching the order of the expected list: abroad
    // property, Brazil months, countries, abroad result, Brazil livestock, abroad assets and
    // Brazil debts. The Brazil property, the Brazil asset, the three-decimal expense in month 7
    // and the negative typed arbitration abroad add no line.
    Rural r;
    r.identificacao.incluir(id, imovel("10", "A", "B", 1, 100, "1", "12345679"), kBR);
    r.identificacao.incluir(id, imovel("", "A", "B", 1, 100, "1", ""), kEX);
    r.meses.getMeses(id).getMes(5)->setReceitaBrutaMensal(-1);
    r.meses.getMeses(id).getMes(7)->setDespesaCusteioInvestimento(12.349);
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->setCodigoPais(QStringLiteral("999"));
    pais->setResultadoDolar(-5);
    r.paises.incluir(id, std::move(pais));
    r.resultado.getResultado(id, kEX).setValorAdiantamentoAteAnoAnterior(-3);
    r.resultado.getResultado(id, kEX).setOpcaoArbitramento(-3);
    // A sale with no stock makes row 2's final stock negative, which is reported on item 2.
    r.rebanho.recuperar(id, kBR).getRebanho(2)->setVendas(1);
    auto bem = std::make_unique<BemAR>();
    bem->setCodigo(QStringLiteral("13"));
    bem->setDiscriminacao(QStringLiteral("Trator"));
    r.bens.incluir(id, std::move(bem), kBR);
    r.bens.incluir(id, std::make_unique<BemAR>(), kEX);
    auto divida = std::make_unique<DividaAR>();
    // 1e12 exceeds the paid field, giving the size error after the description error for the same
    // debt.
    divida->setPagaAnoAtual(1e12);
    r.dividas.incluir(id, std::move(divida), kBR);

    ListaPendencias lista;
    r.atividade.verificarPendencias(id, lista);
    const QString negativo = QStringLiteral("Valor negativo");
    const QString bensEX = QStringLiteral("Bens da Atividade Rural - Exterior");
    const QString dividasBR = QStringLiteral("Dívidas Vinculadas à Atividade Rural - Brasil");
    // The lines are compared in order, so the combined check must visit the registers in this
    // sequence, and each register must visit its items in turn.
    QCOMPARE(textoPendencias(lista),
             (QStringList{
                 linhaPendencia(true, 1, "Código da Atividade", "Informe primeiramente o código da atividade.", kIdEX),
                 linhaPendencia(true, 5, "Receitas", negativo, "Receitas e Despesas - Brasil"),
                 linhaPendencia(true, 1, "Pais", "Código inválido de país", "Receitas e Despesas - Exterior"),
                 linhaPendencia(true, 1, "Resultado I - US$", negativo, "Receitas e Despesas - Exterior"),
                 linhaPendencia(true, 0, ResultadoAR::kCampoAdiantamento, negativo, "Apuração do Resultado - Exterior"),
                 linhaPendencia(true, 2, "Estoque Inicial", RebanhoAR::kMensagemEstoque,
                                "Movimentação do Rebanho - Brasil"),
                 linhaPendencia(true, 1, "Tipo do Bem", "Código de bem inválido", bensEX),
                 linhaPendencia(true, 1, "Pais do Bem", "Código de país inválido", bensEX),
                 linhaPendencia(true, 1, "Descricao do Bem",
                                "Preencha o campo de discriminação com descrição, data e valor de aquisição e de "
                                "venda, quando for o caso.",
                                bensEX),
                 linhaPendencia(true, 1, "Descricao da Dívida",
                                "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da "
                                "dívida.",
                                dividasBR),
                 linhaPendencia(true, 1, "Efetivamente Pagas em  2002 R$:", "Valor informado excede o tamanho do campo",
                                dividasBR),
             }));
}

void TestAtividadeRural::rural_loss_that_forbids_the_simplified_model_data()
{
    QTest::addColumn<bool>("completa");
    QTest::addColumn<double>("despesaBrasil");
    QTest::addColumn<double>("dolarExterior");
    QTest::addColumn<double>("prejuizoBrasil");
    QTest::addColumn<double>("prejuizoExterior");
    QTest::addColumn<bool>("prejuizo");
    // Brazil revenue is 1000 in every row, so expenses of 1500 make a loss of 500. Abroad, 10
    // dollars is 35.325, below an earlier loss of 100. An earlier loss counts even when the year's
    // result absorbs it (100 dollars is 353.25). On the simplified model only earlier losses
    // count, down to 0.01.
    QTest::newRow("no loss") << true << 500.0 << 10.0 << 0.0 << 0.0 << false;
    QTest::newRow("brazil loss to compensate") << true << 1500.0 << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("abroad loss to compensate") << true << 0.0 << 10.0 << 0.0 << 100.0 << true;
    QTest::newRow("earlier loss abroad, all absorbed") << true << 0.0 << 100.0 << 0.0 << 100.0 << true;
    QTest::newRow("earlier loss in Brazil, all absorbed") << true << 0.0 << 0.0 << 100.0 << 0.0 << true;
    QTest::newRow("simplified: a loss of the year alone is none") << false << 1500.0 << 0.0 << 0.0 << 0.0 << false;
    QTest::newRow("simplified: the earlier loss still counts") << false << 0.0 << 0.0 << 0.0 << 0.01 << true;
}

void TestAtividadeRural::rural_loss_that_forbids_the_simplified_model()
{
    QFETCH(bool, completa);
    QFETCH(double, despesaBrasil);
    QFETCH(double, dolarExterior);
    QFETCH(double, prejuizoBrasil);
    QFETCH(double, prejuizoExterior);
    QFETCH(bool, prejuizo);
    const IdDeclaracao id = identidade(completa);
    Rural r;
    r.movimentar(id, kBR, 1000, despesaBrasil, 0);
    r.movimentar(id, kEX, 0, 0, dolarExterior);
    r.resultado.getResultado(id, kBR).setPrejuizoExercicioAnterior(prejuizoBrasil);
    r.resultado.getResultado(id, kEX).setPrejuizoExercicioAnterior(prejuizoExterior);
    QCOMPARE(r.atividade.possuiPrejuizo(id), prejuizo);
    // Asking whether there is a loss must not save the result of either side.
    QCOMPARE(r.repResultado.gravacoes, (std::array<int, 2>{0, 0}));
}

void TestAtividadeRural::zeroing_earlier_losses_saves_both_sides()
{
    const IdDeclaracao id = identidade(true);
    Rural r;
    // Setting the loss through the combined register saves only the abroad result, seen in the
    // second entry of gravacoes.
    r.atividade.setPrejuizoExercicioAnterior(id, kEX, 100);
    QCOMPARE(r.atividade.getPrejuizoExercicioAnterior(id, kEX), 100.0);
    QCOMPARE(r.repResultado.gravacoes, (std::array<int, 2>{0, 1}));
    r.resultado.getResultado(id, kBR).setPrejuizoExercicioAnterior(50);
    r.resultado.getResultado(id, kBR).setReceitaRecebidaAnoAtualVendaEntregaFutura(7);

    // Zeroing saves each side once more, giving {1, 2}, and leaves other fields such as the
    // future-delivery revenue of 7 untouched.
    r.atividade.zerarPrejuizosExercicioAnterior(id);
    QCOMPARE(r.atividade.getPrejuizoExercicioAnterior(id, kBR), 0.0);
    QCOMPARE(r.atividade.getPrejuizoExercicioAnterior(id, kEX), 0.0);
    QCOMPARE(r.resultado.getResultado(id, kBR).getReceitaRecebidaAnoAtualVendaEntregaFutura(), 7.0);
    QCOMPARE(r.repResultado.gravacoes, (std::array<int, 2>{1, 2}));
    // With both earlier losses cleared and no movements, no loss remains.
    QVERIFY(!r.atividade.possuiPrejuizo(id));
}

void TestAtividadeRural::a_side_has_data_data()
{
    QTest::addColumn<QString>("dado");
    QTest::addColumn<int>("lado");
    // lado is the side expected to hold data, or -1 when none; months are filled without a side
    // and expected on Brazil, and countries without a side and expected abroad.
    QTest::newRow("nothing") << "" << -1;
    QTest::newRow("a property") << "imovel" << kEX;
    QTest::newRow("an asset") << "bem" << kBR;
    QTest::newRow("a debt") << "divida" << kEX;
    QTest::newRow("a month") << "mes" << kBR;
    QTest::newRow("a country") << "pais" << kEX;
    QTest::newRow("livestock") << "rebanho" << kEX;
    QTest::newRow("a result value") << "resultado" << kBR;
}

void TestAtividadeRural::a_side_has_data()
{
    QFETCH(QString, dado);
    QFETCH(int, lado);
    const IdDeclaracao id = identidade(true);
    Rural r;
    // Each branch plants one minimal datum: an empty record in a list, one cent in December, or
    // one unit in a livestock or result field. That datum alone must make its side report data.
    if (dado == u"imovel")
        r.identificacao.incluir(id, std::make_unique<IdentificacaoAR>(), lado);
    else if (dado == u"bem")
        r.bens.incluir(id, std::make_unique<BemAR>(), lado);
    else if (dado == u"divida")
        r.dividas.incluir(id, std::make_unique<DividaAR>(), lado);
    else if (dado == u"mes")
        r.meses.getMeses(id).getMes(12)->setDespesaCusteioInvestimento(0.01);
    else if (dado == u"pais")
        r.paises.incluir(id, std::make_unique<ReceitaDespesaExteriorAR>());
    else if (dado == u"rebanho")
        r.rebanho.recuperar(id, lado).getRebanho(5)->setNascidos(1);
    else if (dado == u"resultado")
        r.resultado.getResultado(id, lado).setValorAdiantamentoAteAnoAnterior(1);
    QCOMPARE(r.atividade.possuiDados(id, kBR), lado == kBR);
    QCOMPARE(r.atividade.possuiDados(id, kEX), lado == kEX);
    // Without a side, possuiDados is expected true when either side holds data.
    QCOMPARE(r.atividade.possuiDados(id), lado >= 0);
}

void TestAtividadeRural::missing_property_code_names_the_code()
{
    const IdDeclaracao id = identidade(true);
    Rural r;
    IdentificacaoAR* sitio = r.identificacao.incluir(id, imovel("11", "Sítio", "", 0, 0, "", ""), kBR);
    // The search is per side: on Brazil it returns the pointer incluir gave back, and abroad the
    // same code must throw, with the code named in the message.
    QCOMPARE(r.identificacao.buscarPorCodigo(id, kBR, QStringLiteral("11")), sitio);
    try {
        r.identificacao.buscarPorCodigo(id, kEX, QStringLiteral("11"));
        QFAIL("found a property of the other side");
    } catch (const Evaxo& e) {
        QCOMPARE(e.mensagem(), QStringLiteral("Não foi informado imóvel com código 11"));
    }
}

// Registers the class with the suite runner; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
VAXO_REGISTRAR_TESTE(TestAtividadeRural)
#include "TestAtividadeRural.moc"
