#include "RegistroTestes.h"

#include "core/Excecao.h"
#include "core/Formatador.h"
#include "core/IServicoMensagens.h"
#include "model/CadastroAtividadeRural.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendPJ.h"
#include "model/RendTribExclusiva.h"
#include "services/AtividadeRuralConversaoVazia.h"
#include "services/Conversao.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

namespace {

using Lado = IAtividadeRuralConversao::Lado;

// The CPF and id of every declaration made here, and the subfolder reabrir looks it up under.
const QString kCPF = QStringLiteral("11144477735");

// Rural results held in memory; remembers what was stored and in which order
// the losses were asked for.
class AtividadeRuralFalsa : public IAtividadeRuralConversao {
public:
    double getPrejuizoCompensar(const IdDeclaracao&, Lado lado) override
    {
        // Each read of a loss is logged as its kind, "compensar" or "anterior", followed by the
        // side.
        lidos.append(QStringLiteral("compensar ") + nome(lado));
        return prejuizoCompensar[lado];
    }
    double getPrejuizoExercicioAnterior(const IdDeclaracao&, Lado lado) override
    {
        lidos.append(QStringLiteral("anterior ") + nome(lado));
        return prejuizoAnterior[lado];
    }
    void setPrejuizoExercicioAnterior(const IdDeclaracao&, Lado lado, double valor) override
    {
        gravados.append(nome(lado));
        prejuizoAnterior[lado] = valor;
    }
    // Arbitration and the result after compensation are not logged; the comparison tests set them
    // through the maps.
    double getArbitramento(const IdDeclaracao&, Lado lado) override { return arbitramento[lado]; }
    double getResultadoAposCompensacao(const IdDeclaracao&, Lado lado) override { return resultado[lado]; }

    static QString nome(Lado lado) { return lado == Lado::Brasil ? QStringLiteral("Brasil") : QStringLiteral("Exterior"); }

    std::map<Lado, double> prejuizoCompensar{{Lado::Brasil, 0}, {Lado::Exterior, 0}};
    std::map<Lado, double> prejuizoAnterior{{Lado::Brasil, 0}, {Lado::Exterior, 0}};
    std::map<Lado, double> arbitramento{{Lado::Brasil, 0}, {Lado::Exterior, 0}};
    std::map<Lado, double> resultado{{Lado::Brasil, 0}, {Lado::Exterior, 0}};
    QStringList lidos;
    QStringList gravados;
};

RendimentosDependentes linhas(double base)
{
    // Two dependant lines, the second worth 0.01 more than the first and with an unpunctuated CPF.
    // For example, linhas(300) gives 300 and 300.01.
    return {RendimentoDependente(QStringLiteral("123.456.789-09"), base),
            RendimentoDependente(QStringLiteral("98765432100"), base + 0.01)};
}

std::unique_ptr<RendPJ> rendimentoPJ(double rendimento, double retido, double previdencia, double decimoTerceiro,
                                     bool dependente)
{
    auto r = std::make_unique<RendPJ>();
    r->setCGCCPF(QStringLiteral("12.345.678/0001-95"));
    r->setNomeFontePagadora(QStringLiteral("Padaria São João Ltda"));
    r->setRedimentoPJ(rendimento);
    r->setImpostoRetidoFonte(retido);
    r->setPrevidenciaOficial(previdencia);
    r->setDecimoTerceiro(decimoTerceiro);
    // A dependant's item also gets the beneficiary's CPF; a holder's item leaves it unset.
    if (dependente) {
        r->setEhDependente(true);
        r->setCpfBeneficiario(QStringLiteral("987.654.321-00"));
    }
    return r;
}

} // namespace

class TestConversao : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void full_to_simplified_carries_the_shared_values_data();
    void full_to_simplified_carries_the_shared_values();
    void income_from_individuals_is_twelve_months_of_both_columns_data();
    void income_from_individuals_is_twelve_months_of_both_columns();
    void full_to_simplified_copies_the_dependants_lists();
    void back_to_full_restores_only_the_dependants_lists();
    void the_identity_changes_model_and_must_be_written_again_data();
    void the_identity_changes_model_and_must_be_written_again();
    void a_rectifying_declaration_asks_before_converting_data();
    void a_rectifying_declaration_asks_before_converting();
    void a_rural_loss_of_earlier_years_abroad_asks_whether_to_compensate_data();
    void a_rural_loss_of_earlier_years_abroad_asks_whether_to_compensate();
    void the_rural_demonstrative_loss_forbids_or_is_zeroed_on_both_sides_data();
    void the_rural_demonstrative_loss_forbids_or_is_zeroed_on_both_sides();
    void every_kind_of_rural_loss_raises_the_question_data();
    void every_kind_of_rural_loss_raises_the_question();
    void a_missing_identity_is_an_invalid_parameter();
    void the_simplified_model_is_offered_only_when_strictly_better_data();
    void the_simplified_model_is_offered_only_when_strictly_better();
    void a_simplified_declaration_is_never_offered_the_conversion();

private:
    // A new declaration of the model given, in a folder of its own.
    IdDeclaracao& criar(bool completa);
    // The full declaration every carrying test converts.
    void preencherCompleta(double rendPFMensal, double rendExteriorMensal);
    // Converts and returns the notice to show.
    QString converter();
    // A facade started afresh over the same folder, as after a restart.
    std::shared_ptr<IFachadaVAXO> reabrir() const;

    std::unique_ptr<QTemporaryDir> dir_;
    std::shared_ptr<IFachadaVAXO> fachada_;
    std::unique_ptr<AtividadeRuralFalsa> rural_;
    std::unique_ptr<Conversao> conversao_;
    IdDeclaracao id_;
};

// QTest runs init before and cleanup after each test function and each data row, so every row
// starts from an empty folder.
void TestConversao::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Both folders are passed with a trailing slash.
    fachada_ = FabricaVAXO::criarFachada(dir_->path() + u'/', qEnvironmentVariable("VAXO_DADOS_TESTE") + u'/');
    rural_ = std::make_unique<AtividadeRuralFalsa>();
    conversao_ = std::make_unique<Conversao>(*fachada_, *rural_);
}

void TestConversao::cleanup()
{
    conversao_.reset();
    fachada_.reset();
    rural_.reset();
    dir_.reset();
}

IdDeclaracao& TestConversao::criar(bool completa)
{
    // Starting from a new IdDeclaracao leaves nothing from the previous row; gerada is set so that
    // one test can see the conversion clear it.
    id_ = IdDeclaracao();
    id_.setCPF(kCPF);
    id_.setIdDeclaracao(kCPF);
    id_.setNome(QStringLiteral("José da Conceição"));
    id_.setCompleta(completa);
    id_.setGerada(true);
    // The declaration is opened and then saved, so it exists on disk before any ficha is filled.
    fachada_->recuperarDeclaracao(id_);
    fachada_->salvarDeclaracao(id_);
    return id_;
}

std::shared_ptr<IFachadaVAXO> TestConversao::reabrir() const
{
    return FabricaVAXO::criarFachada(dir_->path() + u'/', qEnvironmentVariable("VAXO_DADOS_TESTE") + u'/');
}

void TestConversao::preencherCompleta(double rendPFMensal, double rendExteriorMensal)
{
    IFachadaVAXO& f = *fachada_;
    const IdDeclaracao& id = criar(true);
    // The reference form of dynamic_cast throws std::bad_cast if the open declaration is not of
    // the full model.
    auto& completa = dynamic_cast<DeclaracaoCompleta&>(f.recuperarDeclaracao(id));
    completa.setImpostoComplementar(150.25);
    f.salvarDeclaracao(id);

    const auto meses = f.recuperarRendimentosPFExterior(id);
    // Twelve months of 20.01 carnê-leão give 240.12, which the complementary-tax row adds to the
    // 150.25 set above.
    for (int mes = 1; mes <= 12; ++mes) {
        meses->getMes(mes)->setRendPF(rendPFMensal);
        meses->getMes(mes)->setRendExterior(rendExteriorMensal);
        meses->getMes(mes)->setCarneLince(20.01);
    }
    f.salvarRendimentosPFExterior(id);

    f.incluirRendPJ(id, rendimentoPJ(30000, 1000, 0, 2500.5, false), false);
    f.salvarRendPJ(id, false);
    f.incluirRendPJ(id, rendimentoPJ(8000, 0, 0, 700.25, true), true);
    f.salvarRendPJ(id, true);

    RendIsentosNaoTributaveis& isentos = f.recuperarRendIsentosNaoTributaveis(id);
    // Powers of two make each amount's part of the sum visible: 1 through 1024 add up to 2047, and
    // with 2048.01 the total is 4095.01.
    isentos.setIsentoLucros(1);
    isentos.setIsentoIndenizacao(2);
    isentos.setIsentoPeculio(4);
    isentos.setIsentoAposentadoria(8);
    isentos.setIsentoPoupanca(16);
    isentos.setIsentoPensao(32);
    isentos.setIsentoPatrimonio(64);
    isentos.setIsentoOutros(128);
    isentos.setAvisoUnico(256);
    isentos.setAvisoMoeda(512);
    isentos.setAvisoPequeno(1024);
    isentos.setAvisoOutros(2048.01);
    isentos.getLucrosDependentes() = linhas(300);
    f.salvarRendIsentosNaoTributaveis(id);

    RendTribExclusiva& exclusivos = f.recuperarRendTribExclusiva(id);
    exclusivos.setRendAplicacoesFinanceiras(1200.5);
    exclusivos.setOutros(99.49);
    exclusivos.getRendimentosDependentes() = linhas(40);
    f.salvarRendTribExclusiva(id);

    // What the simplified ficha held before is replaced, not added to.
    RendImpostoPago& outros = f.recuperarRendImpostoPago(id);
    // The 7s would show up in the checked totals if the conversion added to them instead of
    // replacing them.
    outros.setRendTribPFImpPago(7);
    outros.setRendTribIsenNTribPFImpPago(7);
    outros.getIsentosDependentes() = {RendimentoDependente(QStringLiteral("11144477735"), 7)};
    outros.getExclusivosDependentes() = {RendimentoDependente(QStringLiteral("11144477735"), 7)};
    f.salvarRendImpostoPago(id);
}

QString TestConversao::converter()
{
    return conversao_->converter(&id_);
}

void TestConversao::full_to_simplified_carries_the_shared_values_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<double>("esperado");
    // 12 × 1000 + 12 × 10.5 = 12126.
    QTest::newRow("income from individuals and abroad") << "RendTribPFImpPago" << 12 * 1000.0 + 12 * 10.5;
    QTest::newRow("complementary tax plus twelve months of monthly tax")
        << "ImpComplementarPFImpPago" << 150.25 + 12 * 20.01;
    QTest::newRow("four notices and eight exempt amounts")
        << "RendTribIsenNTribPFImpPago" << 1 + 2 + 4 + 8 + 16 + 32 + 64 + 128 + 256 + 512 + 1024 + 2048.01;
    // 99.49 + 1200.5 = 1299.99.
    QTest::newRow("other exclusive income plus financial applications") << "RendTribExclPFImpPago" << 99.49 + 1200.5;
    QTest::newRow("holder's 13th salary of the full model") << "RendTribExcl13Titular" << 2500.5;
    QTest::newRow("dependants' 13th salary of the full model") << "RendTribExcl13Dependentes" << 700.25;
}

void TestConversao::full_to_simplified_carries_the_shared_values()
{
    QFETCH(QString, valor);
    QFETCH(double, esperado);
    preencherCompleta(1000, 10.5);
    // The second argument answers the rectifying question and the third the rural-compensation
    // question. With neither applying, no reason is given.
    QVERIFY(conversao_->motivoRecusa(&id_, false, true).isEmpty());
    QCOMPARE(converter(), Conversao::kTransferidaParaSimplificada);

    const auto f = reabrir();
    const IdDeclaracaoPtr id = f->obterIdDeclaracao(kCPF);
    QVERIFY(!id->isCompleta());
    const RendImpostoPago& outros = f->recuperarRendImpostoPago(*id);
    // Every field is read into the map, and each row then picks its own by name.
    const std::map<QString, double> lidos = {
        {QStringLiteral("RendTribPFImpPago"), outros.getRendTribPFImpPago()},
        {QStringLiteral("ImpComplementarPFImpPago"), outros.getImpComplementarPFImpPago()},
        {QStringLiteral("RendTribIsenNTribPFImpPago"), outros.getRendTribIsenNTribPFImpPago()},
        {QStringLiteral("RendTribExclPFImpPago"), outros.getRendTribExclPFImpPago()},
        {QStringLiteral("RendTribExcl13Titular"), outros.getRendTribExcl13Titular()},
        {QStringLiteral("RendTribExcl13Dependentes"), outros.getRendTribExcl13Dependentes()},
    };
    QCOMPARE(lidos.at(valor), esperado);
}

void TestConversao::income_from_individuals_is_twelve_months_of_both_columns_data()
{
    QTest::addColumn<double>("mensalPF");
    QTest::addColumn<double>("mensalExterior");
    QTest::addColumn<double>("esperado");
    QTest::newRow("1.000,00 a month from individuals, nothing from abroad") << 1000.0 << 0.0 << 12000.0;
    // 250 × 12 = 3000, so the foreign column alone also counts.
    QTest::newRow("only from abroad") << 0.0 << 250.0 << 3000.0;
    QTest::newRow("nothing at all") << 0.0 << 0.0 << 0.0;
}

void TestConversao::income_from_individuals_is_twelve_months_of_both_columns()
{
    QFETCH(double, mensalPF);
    QFETCH(double, mensalExterior);
    QFETCH(double, esperado);
    preencherCompleta(mensalPF, mensalExterior);
    converter();
    const auto f = reabrir();
    QCOMPARE(f->recuperarRendImpostoPago(*f->obterIdDeclaracao(kCPF)).getRendTribPFImpPago(), esperado);
}

void TestConversao::full_to_simplified_copies_the_dependants_lists()
{
    preencherCompleta(1000, 0);
    converter();

    const auto f = reabrir();
    const IdDeclaracaoPtr id = f->obterIdDeclaracao(kCPF);
    const RendImpostoPago& outros = f->recuperarRendImpostoPago(*id);
    // Each list read back is compared pair by pair with linhas(300) for exempt income and
    // linhas(40) for exclusive income.
    for (const auto& [lidas, esperadas] : {std::pair{outros.getIsentosDependentes(), linhas(300)},
                                           std::pair{outros.getExclusivosDependentes(), linhas(40)}}) {
        QCOMPARE(lidas.size(), esperadas.size());
        for (size_t i = 0; i < lidas.size(); ++i) {
            QCOMPARE(lidas[i].getCPF(), esperadas[i].getCPF());
            QCOMPARE(lidas[i].getRendimento(), esperadas[i].getRendimento());
        }
    }
    // The full model's own fichas stay as they were.
    QCOMPARE(f->recuperarRendIsentosNaoTributaveis(*id).getLucrosDependentes().size(), size_t(2));
    QCOMPARE(f->recuperarRendTribExclusiva(*id).getRendimentosDependentes().size(), size_t(2));
}

void TestConversao::back_to_full_restores_only_the_dependants_lists()
{
    IFachadaVAXO& f = *fachada_;
    const IdDeclaracao& id = criar(false);
    const auto meses = f.recuperarRendimentosPFExterior(id);
    meses->getMes(3)->setRendPF(123.45);
    meses->getMes(3)->setCarneLince(6.78);
    f.salvarRendimentosPFExterior(id);
    RendIsentosNaoTributaveis& isentos = f.recuperarRendIsentosNaoTributaveis(id);
    isentos.setIsentoLucros(55);
    // A single line is stored here so the conversion's two lines can be seen replacing it.
    isentos.getLucrosDependentes() = {RendimentoDependente(QStringLiteral("11144477735"), 1)};
    f.salvarRendIsentosNaoTributaveis(id);
    RendTribExclusiva& exclusivos = f.recuperarRendTribExclusiva(id);
    exclusivos.setOutros(66);
    f.salvarRendTribExclusiva(id);
    RendImpostoPago& outros = f.recuperarRendImpostoPago(id);
    outros.setRendTribPFImpPago(5000);
    outros.setRendTribIsenNTribPFImpPago(777);
    outros.setRendTribExclPFImpPago(888);
    outros.getIsentosDependentes() = linhas(10);
    outros.getExclusivosDependentes() = linhas(20);
    f.salvarRendImpostoPago(id);

    QVERIFY(conversao_->motivoRecusa(&id_, false, true).isEmpty());
    QCOMPARE(converter(), Conversao::kTransferidaParaCompleta);

    const auto novo = reabrir();
    const IdDeclaracaoPtr lido = novo->obterIdDeclaracao(kCPF);
    QVERIFY(lido->isCompleta());
    QVERIFY(dynamic_cast<DeclaracaoCompleta*>(&novo->recuperarDeclaracao(*lido)));
    const RendIsentosNaoTributaveis& isentosLidos = novo->recuperarRendIsentosNaoTributaveis(*lido);
    // The two lines come from the simplified lists: 10.01 is the second line of linhas(10) and 20
    // is the first of linhas(20). The full model's own amounts, 55 and 66, stay instead of taking
    // 777 and 888.
    QCOMPARE(isentosLidos.getLucrosDependentes().size(), size_t(2));
    QCOMPARE(isentosLidos.getLucrosDependentes()[1].getCPF(), QStringLiteral("98765432100"));
    QCOMPARE(isentosLidos.getLucrosDependentes()[1].getRendimento(), 10.01);
    QCOMPARE(isentosLidos.getIsentoLucros(), 55.0);
    const RendTribExclusiva& exclusivosLidos = novo->recuperarRendTribExclusiva(*lido);
    QCOMPARE(exclusivosLidos.getRendimentosDependentes().size(), size_t(2));
    QCOMPARE(exclusivosLidos.getRendimentosDependentes()[0].getRendimento(), 20.0);
    QCOMPARE(exclusivosLidos.getOutros(), 66.0);
    // The monthly ficha is untouched, and the simplified ficha keeps its values.
    QCOMPARE(novo->totalRendPF(*lido), 123.45);
    QCOMPARE(novo->totalCarneLince(*lido), 6.78);
    QCOMPARE(novo->recuperarRendImpostoPago(*lido).getRendTribPFImpPago(), 5000.0);
    QCOMPARE(novo->recuperarRendImpostoPago(*lido).getRendTribIsenNTribPFImpPago(), 777.0);
}

void TestConversao::the_identity_changes_model_and_must_be_written_again_data()
{
    QTest::addColumn<bool>("completa");
    QTest::addColumn<QString>("informacao");
    QTest::newRow("full to simplified") << true << Conversao::kTransferidaParaSimplificada;
    QTest::newRow("simplified to full") << false << Conversao::kTransferidaParaCompleta;
}

void TestConversao::the_identity_changes_model_and_must_be_written_again()
{
    QFETCH(bool, completa);
    QFETCH(QString, informacao);
    criar(completa);
    // Before conversion the stored id is marked gerada; afterwards it is not, both in id_ and on
    // disk.
    QVERIFY(reabrir()->obterIdDeclaracao(kCPF)->isGerada());

    QCOMPARE(converter(), informacao);
    QCOMPARE(id_.isCompleta(), !completa);
    QVERIFY(!id_.isGerada());

    // The open declaration was closed, so the next use loads the other model.
    Declaracao& aberta = fachada_->recuperarDeclaracao(id_);
    QCOMPARE(aberta.getTipo(), completa ? Declaracao::kSimplificada : Declaracao::kCompleta);

    const auto f = reabrir();
    const IdDeclaracaoPtr lido = f->obterIdDeclaracao(kCPF);
    QCOMPARE(lido->isCompleta(), !completa);
    QVERIFY(!lido->isGerada());
    QCOMPARE(f->recuperarDeclaracao(*lido).getTipo(), completa ? Declaracao::kSimplificada : Declaracao::kCompleta);
}

void TestConversao::a_rectifying_declaration_asks_before_converting_data()
{
    QTest::addColumn<bool>("completa");
    QTest::addColumn<Botao>("resposta");
    QTest::addColumn<bool>("pode");
    QTest::newRow("full, No cancels") << true << Botao::Nao << false;
    QTest::newRow("simplified, No cancels") << false << Botao::Nao << false;
    QTest::newRow("full, Yes goes on") << true << Botao::Sim << true;
    QTest::newRow("simplified, Yes goes on") << false << Botao::Sim << true;
}

void TestConversao::a_rectifying_declaration_asks_before_converting()
{
    QFETCH(bool, completa);
    QFETCH(Botao, resposta);
    QFETCH(bool, pode);
    // Only id_ in memory is marked as rectifying; motivoRecusa reads it through the pointer.
    criar(completa).setRetificadora(kFlagSim);
    QCOMPARE(conversao_->motivoRecusa(&id_, resposta == Botao::Sim, true),
             pode ? QString() : Conversao::kConversaoCancelada);
}

void TestConversao::a_rural_loss_of_earlier_years_abroad_asks_whether_to_compensate_data()
{
    QTest::addColumn<Botao>("resposta");
    QTest::addColumn<bool>("pode");
    QTest::newRow("Yes keeps the full model") << Botao::Sim << false;
    QTest::newRow("No converts") << Botao::Nao << true;
}

void TestConversao::a_rural_loss_of_earlier_years_abroad_asks_whether_to_compensate()
{
    QFETCH(Botao, resposta);
    QFETCH(bool, pode);
    criar(true);
    rural_->prejuizoAnterior[Lado::Exterior] = 100.00;
    rural_->prejuizoAnterior[Lado::Brasil] = 30.00;
    QVERIFY(conversao_->temPrejuizoRural(id_));

    const QString motivo = conversao_->motivoRecusa(&id_, true, resposta == Botao::Sim);
    if (!pode) {
        QCOMPARE(motivo, Conversao::kPrejuizoRuralCompensado);
        QVERIFY(rural_->gravados.isEmpty());
        return;
    }
    QVERIFY(motivo.isEmpty());
    converter();
    // Converting zeroes the earlier-year losses on both sides, abroad first.
    QCOMPARE(rural_->gravados, (QStringList{QStringLiteral("Exterior"), QStringLiteral("Brasil")}));
    QCOMPARE(rural_->prejuizoAnterior[Lado::Exterior], 0.0);
    QCOMPARE(rural_->prejuizoAnterior[Lado::Brasil], 0.0);
    QVERIFY(!reabrir()->obterIdDeclaracao(kCPF)->isCompleta());
}

void TestConversao::the_rural_demonstrative_loss_forbids_or_is_zeroed_on_both_sides_data()
{
    QTest::addColumn<Botao>("resposta");
    QTest::addColumn<bool>("converte");
    QTest::newRow("compensation wanted: refused") << Botao::Sim << false;
    QTest::newRow("no compensation: converted") << Botao::Nao << true;
}

// The same questions with the rural data stored in the declaration itself.
void TestConversao::the_rural_demonstrative_loss_forbids_or_is_zeroed_on_both_sides()
{
    QFETCH(Botao, resposta);
    QFETCH(bool, converte);
    preencherCompleta(1000, 0);
    CadastroAtividadeRural& rural = fachada_->atividadeRural();
    rural.setPrejuizoExercicioAnterior(id_, LadoAR::kExterior, 100.00);
    rural.setPrejuizoExercicioAnterior(id_, LadoAR::kBrasil, 30.00);
    // Brazil also has a loss of its own this year.
    ReceitaDespesaAR* janeiro = rural.receitasDespesas().getMeses(id_).getMes(1);
    janeiro->setDespesaCusteioInvestimento(500.00);
    rural.receitasDespesas().salvar(id_);
    // 530 is this year's 500 of expenses plus the earlier-year 30.
    QCOMPARE(rural.getPrejuizoCompensar(id_, LadoAR::kBrasil), 530.00);

    Conversao conversao(*fachada_, fachada_->atividadeRuralConversao());
    QCOMPARE(conversao.motivoRecusa(&id_, true, resposta == Botao::Sim).isEmpty(), converte);
    if (converte)
        conversao.converter(&id_);
    // The facade is released so the folder is read back fresh.
    fachada_.reset();

    const auto depois = reabrir();
    const IdDeclaracaoPtr id = depois->obterIdDeclaracao(kCPF);
    QCOMPARE(id->isCompleta(), !converte);
    CadastroAtividadeRural& lido = depois->atividadeRural();
    QCOMPARE(lido.getPrejuizoExercicioAnterior(*id, LadoAR::kExterior), converte ? 0.0 : 100.00);
    QCOMPARE(lido.getPrejuizoExercicioAnterior(*id, LadoAR::kBrasil), converte ? 0.0 : 30.00);
    // The year's own loss stays; the simplified model only has nothing to
    // carry it into.
    QCOMPARE(lido.resultado().getResultadoTributavel(*id, LadoAR::kBrasil), -500.00 - (converte ? 0.0 : 30.00));
    // After conversion the loss to compensate reads 0, even though the result is still -500.
    QCOMPARE(lido.getPrejuizoCompensar(*id, LadoAR::kBrasil), converte ? 0.0 : 530.00);
}

void TestConversao::every_kind_of_rural_loss_raises_the_question_data()
{
    QTest::addColumn<bool>("completa");
    QTest::addColumn<int>("fonte");
    QTest::addColumn<bool>("pergunta");
    QTest::addColumn<QStringList>("lidos");
    // The losses are read in this order, and reading stops at the first nonzero one. The row for
    // source n therefore expects the first n + 1 reads, a row with no loss reads all four, and
    // 0.01 is enough to count as a loss.
    const QStringList todos = {"compensar Brasil", "compensar Exterior", "anterior Exterior", "anterior Brasil"};
    QTest::newRow("loss to compensate in Brazil") << true << 0 << true << todos.mid(0, 1);
    QTest::newRow("loss to compensate abroad") << true << 1 << true << todos.mid(0, 2);
    QTest::newRow("loss of earlier years abroad") << true << 2 << true << todos.mid(0, 3);
    QTest::newRow("loss of earlier years in Brazil") << true << 3 << true << todos;
    QTest::newRow("no loss") << true << -1 << false << todos;
    QTest::newRow("simplified model is never asked") << false << 0 << false << QStringList();
}

void TestConversao::every_kind_of_rural_loss_raises_the_question()
{
    QFETCH(bool, completa);
    QFETCH(int, fonte);
    QFETCH(bool, pergunta);
    QFETCH(QStringList, lidos);
    criar(completa);
    switch (fonte) {
    case 0: rural_->prejuizoCompensar[Lado::Brasil] = 0.01; break;
    case 1: rural_->prejuizoCompensar[Lado::Exterior] = 0.01; break;
    case 2: rural_->prejuizoAnterior[Lado::Exterior] = 0.01; break;
    case 3: rural_->prejuizoAnterior[Lado::Brasil] = 0.01; break;
    default: break;
    }
    // The simplified model is never asked: the use case does not ask.
    QCOMPARE(completa && conversao_->temPrejuizoRural(id_), pergunta);
    if (completa)
        QCOMPARE(rural_->lidos, lidos);
}

void TestConversao::a_missing_identity_is_an_invalid_parameter()
{
    // Both entry points throw EChamadaInvalida for a null identity, while compararModelos returns
    // an empty optional instead of throwing.
    for (const auto& chamada : std::initializer_list<std::function<void()>>{
             [this] { conversao_->motivoRecusa(nullptr, true, false); }, [this] { conversao_->converter(nullptr); }}) {
        try {
            chamada();
            QFAIL("no failure");
        } catch (const EChamadaInvalida& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Parametro Invalido"));
        }
    }
    QVERIFY(!conversao_->compararModelos(nullptr));
}

void TestConversao::the_simplified_model_is_offered_only_when_strictly_better_data()
{
    QTest::addColumn<double>("rendimento");
    QTest::addColumn<double>("retido");
    QTest::addColumn<double>("previdencia");
    QTest::addColumn<double>("prejuizoExterior");
    QTest::addColumn<double>("resultadoBrasil");
    QTest::addColumn<bool>("oferecida");
    // The four amounts of the window: simplified refund and balance, full
    // refund and balance.
    QTest::addColumn<QList<double>>("valores");

    // Full: base 60.000,00, tax 11.423,10, balance 6.423,10. Simplified:
    // 20% is 12.000,00 > 9.400,00, so the base is 50.600,00 (not 48.000,00):
    // tax 8.838,10, balance 3.838,10.
    QTest::newRow("capped discount") << 60000.0 << 5000.0 << 0.0 << 0.0 << 0.0 << true
                                     << QList<double>{0, 3838.10, 0, 6423.10};
    // Full: tax 1.095,60, balance 95,60. Simplified: base 16.000,00, tax
    // 495,60, refund 504,40.
    QTest::newRow("20% discount, refund instead of balance") << 20000.0 << 1000.0 << 0.0 << 0.0 << 0.0 << true
                                                             << QList<double>{504.40, 0, 0, 95.60};
    // Below the first band both models give back the withheld 100,00.
    QTest::newRow("equal results are no offer") << 10000.0 << 100.0 << 0.0 << 0.0 << 0.0 << false << QList<double>{};
    // Social security leaves the full base at 10.000,00: no tax; the
    // simplified base 24.000,00 pays 1.695,60.
    QTest::newRow("full model better") << 30000.0 << 0.0 << 20000.0 << 0.0 << 0.0 << false << QList<double>{};
    // A loss of earlier years abroad of 1.000,00 with arbitration 0 at least
    // the results after compensation: S = 61.000,00, base 51.600,00, tax
    // 9.113,10, balance 4.113,10.
    QTest::newRow("rural loss of earlier years joins the income") << 60000.0 << 5000.0 << 0.0 << 1000.0 << -1000.0
                                                                  << true << QList<double>{0, 4113.10, 0, 6423.10};
    // Results after compensation above the arbitration: the loss does not count.
    QTest::newRow("rural loss left out when the results exceed the arbitration")
        << 60000.0 << 5000.0 << 0.0 << 1000.0 << 5000.0 << true << QList<double>{0, 3838.10, 0, 6423.10};
}

void TestConversao::the_simplified_model_is_offered_only_when_strictly_better()
{
    QFETCH(double, rendimento);
    QFETCH(double, retido);
    QFETCH(double, previdencia);
    QFETCH(double, prejuizoExterior);
    QFETCH(double, resultadoBrasil);
    QFETCH(bool, oferecida);
    QFETCH(QList<double>, valores);
    const IdDeclaracao& id = criar(true);
    fachada_->incluirRendPJ(id, rendimentoPJ(rendimento, retido, previdencia, 0, false), false);
    fachada_->salvarRendPJ(id, false);
    rural_->prejuizoAnterior[Lado::Exterior] = prejuizoExterior;
    rural_->resultado[Lado::Brasil] = resultadoBrasil;

    // The comparison only reads; the next check confirms that the declaration is still of the full
    // model.
    const std::optional<ComparacaoModelos> comparacao = conversao_->compararModelos(&id_);
    QVERIFY(comparacao);
    QCOMPARE(comparacao->simplificadaMaisFavoravel(), oferecida);
    QVERIFY(id_.isCompleta());
    if (!oferecida)
        return;
    QCOMPARE(comparacao->restituirSimplificada, valores[0]);
    QCOMPARE(comparacao->pagarSimplificada, valores[1]);
    QCOMPARE(comparacao->restituirCompleta, valores[2]);
    QCOMPARE(comparacao->pagarCompleta, valores[3]);

    // The window's text: its sentence, the table, its question.
    const QString texto = Conversao::textoMaisFavoravel(*comparacao);
    // The window text separates its lines with '\r'.
    const QStringList linhas = texto.split(u'\r');
    QCOMPARE(linhas.first(), Conversao::kMaisFavoravel);
    QCOMPARE(linhas.last(), Conversao::kPerguntaTransferir);
    QVERIFY(texto.contains(Conversao::kResultadoDeclaracao));
    QVERIFY(texto.contains(Conversao::kColunaRestituir + QStringLiteral("  ") + Conversao::kColunaPagar));
    // Finds the first line starting with the label, drops the label, collapses the spaces and
    // splits what is left into the two amounts.
    const auto linha = [&](const QString& inicio) {
        for (const QString& l : linhas) {
            if (l.startsWith(inicio))
                return l.mid(inicio.size()).simplified().split(u' ');
        }
        return QStringList();
    };
    QCOMPARE(linha(Conversao::kLinhaSimplificada),
             (QStringList{Formatador::formataValor(valores[0]), Formatador::formataValor(valores[1])}));
    QCOMPARE(linha(Conversao::kLinhaCompleta),
             (QStringList{Formatador::formataValor(valores[2]), Formatador::formataValor(valores[3])}));
}

void TestConversao::a_simplified_declaration_is_never_offered_the_conversion()
{
    const IdDeclaracao& id = criar(false);
    fachada_->incluirRendPJ(id, rendimentoPJ(60000, 5000, 0, 0, false), false);
    fachada_->salvarRendPJ(id, false);
    // Even with the income that gives an offer in the full model's capped-discount row, a
    // simplified declaration gets no comparison at all.
    QVERIFY(!conversao_->compararModelos(&id_));
}

VAXO_REGISTRAR_TESTE(TestConversao)

#include "TestConversao.moc"
