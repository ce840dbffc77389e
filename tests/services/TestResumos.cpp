/*
 * Builds five declarations through one facade over a temporary data folder, then reopens that
 * folder with a second facade and checks what the reopened program computes from them. The fill
 * helpers type amounts into fichas through the facade's incluir and recuperar calls and commit
 * each ficha with the matching salvar call; the tests only read, through fachada_. The summary
 * tests are data-driven: each row pairs a getter, held as a member-function pointer, with a figure
 * worked out by hand, and the test body fills a fresh summary for the declaration before calling
 * that getter. The Campo tables list getter and setter pairs, so a test can preset every listed
 * field and then check every listed field.
 */
#include "RegistroTestes.h"

#include "model/Bem.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/Conjuge.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "model/Dependente.h"
#include "model/Divida.h"
#include "model/Pagamento.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendPJ.h"
#include "model/RendTribExclusiva.h"
#include "services/CalculosResumoCompleta.h"
#include "services/CalculosResumoSimples.h"
#include "services/CalculosTransporte.h"
#include "services/FabricaVAXO.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using ValorCompleta = double (CalculosResumoCompleta::*)() const;
using ValorSimples = double (CalculosResumoSimples::*)() const;

// One value of a summary: how it is read and how it is written.
template <typename Resumo>
struct Campo {
    // Called as (resumo.*ler)(); the tests compare its result only after the facade has filled the
    // summary.
    double (Resumo::*ler)() const;
    // Used only by marcar, to preset the field before a fill.
    void (Resumo::*escrever)(double);
};

// Every value of a summary set to something the fill must overwrite.
template <typename Resumo>
void marcar(Resumo& resumo, const std::vector<Campo<Resumo>>& campos)
{
    // The empty-declaration test expects 0.0 after the fill, so a field the fill skips still reads
    // -7.77 and fails that comparison.
    for (const Campo<Resumo>& campo : campos)
        (resumo.*campo.escrever)(-7.77);
}

// Each text serves both as the declaration id and as the holder's CPF (see novaIdentidade);
// kCompleta and kSimplificada name the two hand-worked declarations.
const QString kCompleta = QStringLiteral("11144477735");
const QString kSimplificada = QStringLiteral("12345678909");
// kVazia is a full declaration that is never filled. The same text with its last character
// replaced by '0' is the simplified one that is never filled, and kNegativa receives only zero
// amounts and over-reimbursed payments.
const QString kVazia = QStringLiteral("52998224725");
const QString kNegativa = QStringLiteral("39053344705");
// The dependant under whom exempt and exclusive amounts are listed per person in the fichas.
const QString kCPFDependente = QStringLiteral("98765432100");

// Each getter/setter pair of the full summary, preset by marcar and checked for zero in the
// empty-declaration test; a pair left out of this list goes unchecked there.
const std::vector<Campo<CalculosResumoCompleta>> kCamposCompleta{
    {&CalculosResumoCompleta::getBaseCalculo, &CalculosResumoCompleta::setBaseCalculo},
    {&CalculosResumoCompleta::getCarneLince, &CalculosResumoCompleta::setCarneLince},
    {&CalculosResumoCompleta::getDeducaoDependentes, &CalculosResumoCompleta::setDeducaoDependentes},
    {&CalculosResumoCompleta::getDespesasInstrucao, &CalculosResumoCompleta::setDespesasInstrucao},
    {&CalculosResumoCompleta::getDespesasMedicas, &CalculosResumoCompleta::setDespesasMedicas},
    {&CalculosResumoCompleta::getDeducaoIncentivo, &CalculosResumoCompleta::setDeducaoIncentivo},
    {&CalculosResumoCompleta::getLivroCaixa, &CalculosResumoCompleta::setLivroCaixa},
    {&CalculosResumoCompleta::getPensaoAlimenticia, &CalculosResumoCompleta::setPensaoAlimenticia},
    {&CalculosResumoCompleta::getPrevidenciaOficial, &CalculosResumoCompleta::setPrevidenciaOficial},
    {&CalculosResumoCompleta::getPrevidenciaPrivadaFAPI, &CalculosResumoCompleta::setPrevidenciaPrivadaFAPI},
    {&CalculosResumoCompleta::getTotalDeducoes, &CalculosResumoCompleta::setTotalDeducoes},
    {&CalculosResumoCompleta::getImpostoPagoMoedaEstrangeiraBens, &CalculosResumoCompleta::setImpostoPagoMoedaEstrangeiraBens},
    {&CalculosResumoCompleta::getImpostoRetidoTitular, &CalculosResumoCompleta::setImpostoRetidoTitular},
    {&CalculosResumoCompleta::getImposto, &CalculosResumoCompleta::setImposto},
    {&CalculosResumoCompleta::getImpostoComplementar, &CalculosResumoCompleta::setImpostoComplementar},
    {&CalculosResumoCompleta::getImpostoDevido, &CalculosResumoCompleta::setImpostoDevido},
    {&CalculosResumoCompleta::getImpostoMoedaEspecie, &CalculosResumoCompleta::setImpostoMoedaEspecie},
    {&CalculosResumoCompleta::getImpostoAPagar, &CalculosResumoCompleta::setImpostoAPagar},
    {&CalculosResumoCompleta::getTotalImpostoPago, &CalculosResumoCompleta::setTotalImpostoPago},
    {&CalculosResumoCompleta::getImpostoPagoExterior, &CalculosResumoCompleta::setImpostoPagoExterior},
    {&CalculosResumoCompleta::getImpostoGanhosCapital, &CalculosResumoCompleta::setImpostoGanhosCapital},
    {&CalculosResumoCompleta::getImpostoRendaVariavel, &CalculosResumoCompleta::setImpostoRendaVariavel},
    {&CalculosResumoCompleta::getImpostoARestituir, &CalculosResumoCompleta::setImpostoARestituir},
    {&CalculosResumoCompleta::getTotalConjuge, &CalculosResumoCompleta::setTotalConjuge},
    {&CalculosResumoCompleta::getResultadoAtividadeRural, &CalculosResumoCompleta::setResultadoAtividadeRural},
    {&CalculosResumoCompleta::getRendimentosExterior, &CalculosResumoCompleta::setRendimentosExterior},
    {&CalculosResumoCompleta::getTotalIsentos, &CalculosResumoCompleta::setTotalIsentos},
    {&CalculosResumoCompleta::getRendimentosPF, &CalculosResumoCompleta::setRendimentosPF},
    {&CalculosResumoCompleta::getTotalExclusivos, &CalculosResumoCompleta::setTotalExclusivos},
    {&CalculosResumoCompleta::getTotalRendimentosTributaveis, &CalculosResumoCompleta::setTotalRendimentosTributaveis},
    {&CalculosResumoCompleta::getBensAnterior, &CalculosResumoCompleta::setBensAnterior},
    {&CalculosResumoCompleta::getDividasAnterior, &CalculosResumoCompleta::setDividasAnterior},
    {&CalculosResumoCompleta::getBensAtual, &CalculosResumoCompleta::setBensAtual},
    {&CalculosResumoCompleta::getDividasAtual, &CalculosResumoCompleta::setDividasAtual},
    {&CalculosResumoCompleta::getRendimentosPJDependentes, &CalculosResumoCompleta::setRendimentosPJDependentes},
    {&CalculosResumoCompleta::getImpostoRetidoDependentes, &CalculosResumoCompleta::setImpostoRetidoDependentes},
    {&CalculosResumoCompleta::getRendimentosPJTitular, &CalculosResumoCompleta::setRendimentosPJTitular},
};

// Same role for the simplified summary; this list is checked only against the never-filled
// simplified declaration.
const std::vector<Campo<CalculosResumoSimples>> kCamposSimples{
    {&CalculosResumoSimples::getBaseCalculo, &CalculosResumoSimples::setBaseCalculo},
    {&CalculosResumoSimples::getCarneLinceComplementar, &CalculosResumoSimples::setCarneLinceComplementar},
    {&CalculosResumoSimples::getDescontoSimplificado, &CalculosResumoSimples::setDescontoSimplificado},
    {&CalculosResumoSimples::getImpostoDevido, &CalculosResumoSimples::setImpostoDevido},
    {&CalculosResumoSimples::getImpostoAPagar, &CalculosResumoSimples::setImpostoAPagar},
    {&CalculosResumoSimples::getImpostoMoedaEspecie, &CalculosResumoSimples::setImpostoMoedaEspecie},
    {&CalculosResumoSimples::getImpostoRetidoTitular, &CalculosResumoSimples::setImpostoRetidoTitular},
    {&CalculosResumoSimples::getTotalIsentos, &CalculosResumoSimples::setTotalIsentos},
    {&CalculosResumoSimples::getTotalExclusivos, &CalculosResumoSimples::setTotalExclusivos},
    {&CalculosResumoSimples::getTotalRendimentosTributaveis, &CalculosResumoSimples::setTotalRendimentosTributaveis},
    {&CalculosResumoSimples::getImpostoARestituir, &CalculosResumoSimples::setImpostoARestituir},
    {&CalculosResumoSimples::getImpostoRetidoDependentes, &CalculosResumoSimples::setImpostoRetidoDependentes},
    {&CalculosResumoSimples::getRendimentosPJDependentes, &CalculosResumoSimples::setRendimentosPJDependentes},
    {&CalculosResumoSimples::getResultadoAtividadeRural, &CalculosResumoSimples::setResultadoAtividadeRural},
    {&CalculosResumoSimples::getRendimentosPFExterior, &CalculosResumoSimples::setRendimentosPFExterior},
    {&CalculosResumoSimples::getRendimentosPJTitular, &CalculosResumoSimples::setRendimentosPJTitular},
};

// The transport figures, checked for zero both for the simplified hand-worked declaration, which
// has no demonstratives, and for the empty simplified one.
const std::vector<Campo<CalculosTransporte>> kCamposTransporte{
    {&CalculosTransporte::getResultadoAtividadeRural, &CalculosTransporte::setResultadoAtividadeRural},
    {&CalculosTransporte::getIsentoAtividadeRural, &CalculosTransporte::setIsentoAtividadeRural},
    {&CalculosTransporte::getIsentoGanhosCapital, &CalculosTransporte::setIsentoGanhosCapital},
    {&CalculosTransporte::getIsentoMoedaEstrangeira, &CalculosTransporte::setIsentoMoedaEstrangeira},
    {&CalculosTransporte::getSubtotalIsentos, &CalculosTransporte::setSubtotalIsentos},
    {&CalculosTransporte::getGanhosCapital, &CalculosTransporte::setGanhosCapital},
    {&CalculosTransporte::getMoedaEstrangeiraBens, &CalculosTransporte::setMoedaEstrangeiraBens},
    {&CalculosTransporte::getMoedaEstrangeiraEspecie, &CalculosTransporte::setMoedaEstrangeiraEspecie},
    {&CalculosTransporte::getRendaVariavel, &CalculosTransporte::setRendaVariavel},
    {&CalculosTransporte::getSubtotalExclusivos, &CalculosTransporte::setSubtotalExclusivos},
};

// Builds the identity used while filling: the same text goes to setIdDeclaracao and to setCPF, and
// completa picks the model.
IdDeclaracao novaIdentidade(const QString& cpf, bool completa)
{
    IdDeclaracao id;
    id.setIdDeclaracao(cpf);
    id.setCPF(cpf);
    id.setNome(QStringLiteral("JOSÉ DA CONCEIÇÃO"));
    id.setCompleta(completa);
    return id;
}

// Stages one company income item; dependentes both marks the item and tells the facade which list
// it joins. Nothing is committed until a later salvarRendPJ with the same flag, so several calls
// can come before one save.
void incluirRendPJ(IFachadaVAXO& f, const IdDeclaracao& id, bool dependentes, double rendimento, double retido,
                   double previdencia, double decimoTerceiro)
{
    auto item = std::make_unique<RendPJ>();
    item->setRedimentoPJ(rendimento);
    item->setImpostoRetidoFonte(retido);
    item->setPrevidenciaOficial(previdencia);
    item->setDecimoTerceiro(decimoTerceiro);
    item->setEhDependente(dependentes);
    f.incluirRendPJ(id, std::move(item), dependentes);
}

// Stages one payment under the holder's CPF; the fifth argument goes to setValorDedutivel and
// defaults to 0. In the full declaration, code 03 pays 3.000,00 with 500,00 here, and the medical
// row expects 3.000 - 500 + 1.200.
void incluirPagamento(IFachadaVAXO& f, const IdDeclaracao& id, const char* codigo, double pago,
                      double naoDedutivel = 0)
{
    auto item = std::make_unique<Pagamento>(id.getCPF());
    item->setCodigo(QString::fromLatin1(codigo));
    item->setNome(QStringLiteral("BENEFICIÁRIO"));
    item->setValorPago(pago);
    item->setValorDedutivel(naoDedutivel);
    // Like the other helpers, this only stages the item; salvarPagamentos commits all staged
    // payments together.
    f.incluirPagamento(id, std::move(item));
}

// Stages an asset under code 11 with its previous-year and current-year values; salvarBens commits
// it.
void incluirBem(IFachadaVAXO& f, const IdDeclaracao& id, double anterior, double atual)
{
    auto bem = std::make_unique<Bem>();
    bem->setCodigo(QStringLiteral("11"));
    bem->setDiscriminacao(QStringLiteral("APARTAMENTO"));
    bem->setValorAnoAnterior(anterior);
    bem->setValorAnoAtual(atual);
    f.incluirBem(id, std::move(bem));
}

// The full-model declaration whose figures the summary table works out by
// hand. Every amount is what a user would type in its ficha.
void preencherCompleta(IFachadaVAXO& f, const IdDeclaracao& id)
{
    // The two holder items sum to 60.345,67 in the holder's row. Their withheld tax is 1.700 + 300
    // = 2.000, the 5.280 of previdência feeds the 7.140 total, and the 4.000 of 13th goes to the
    // exclusive total.
    incluirRendPJ(f, id, false, 48000.00, 1700.00, 5280.00, 4000.00);
    incluirRendPJ(f, id, false, 12345.67, 300.00, 0, 0);
    f.salvarRendPJ(id, false);
    // The dependants' list is saved on its own; its 6.000 of income, 120 withheld, 660 of
    // previdência and 500 of 13th each appear in their own rows.
    incluirRendPJ(f, id, true, 6000.00, 120.00, 660.00, 500.00);
    f.salvarRendPJ(id, true);

    // The monthly ficha is changed in place and committed by salvarRendimentosPFExterior. Every
    // month gets the same three amounts, giving 12 x 1.000 of income, 12 x 100 of previdência and
    // 12 x 150 of carnê-leão.
    const auto meses = f.recuperarRendimentosPFExterior(id);
    for (int mes = 1; mes <= 12; ++mes) {
        meses->getMes(mes)->setRendPF(1000.00);
        meses->getMes(mes)->setPrevidenciaOficial(100.00);
        meses->getMes(mes)->setCarneLince(150.00);
    }
    // Only June has income from abroad and only March has book-keeping, so those rows expect 5.000
    // and 2.000.
    meses->getMes(6)->setRendExterior(5000.00);
    meses->getMes(3)->setLivroCaixa(2000.00);
    f.salvarRendimentosPFExterior(id);

    // The two saved dependants give the 2 x 1.272,00 deduction. The count of 2 set just after
    // matches the 2 x 1.998 cap that the education row applies to code 02.
    for (int i = 0; i < 2; ++i) {
        auto dependente = std::make_unique<Dependente>();
        dependente->setNome(QStringLiteral("FILHO %1").arg(i + 1));
        f.incluirDependente(id, std::move(dependente));
    }
    f.salvarDependentes(id);
    f.setQtdeDependentesInstrucao(id, 2);

    // Amounts by code, as the rows use them: 01 and 02 go to education, 03 and 04 to medical, 05
    // to alimony, 06 and 07 to private pension and FAPI, and 08 to 10 to the three incentives (200
    // + 150 + 100 = 450).
    incluirPagamento(f, id, "01", 2500.00);
    incluirPagamento(f, id, "02", 4500.00);
    incluirPagamento(f, id, "03", 3000.00, 500.00);
    incluirPagamento(f, id, "04", 1200.00);
    incluirPagamento(f, id, "05", 6000.00);
    incluirPagamento(f, id, "06", 8000.00);
    incluirPagamento(f, id, "07", 3000.00);
    incluirPagamento(f, id, "08", 200.00);
    incluirPagamento(f, id, "09", 150.00);
    incluirPagamento(f, id, "10", 100.00);
    f.salvarPagamentos(id);

    // Fetched by reference and changed in place before salvarRendIsentosNaoTributaveis; 1.234,56 +
    // 10.000 + the dependant's 500 make the exempt total of 11.734,56.
    RendIsentosNaoTributaveis& isentos = f.recuperarRendIsentosNaoTributaveis(id);
    isentos.setIsentoPoupanca(1234.56);
    isentos.setIsentoLucros(10000.00);
    isentos.getLucrosDependentes().emplace_back(kCPFDependente, 500.00);
    f.salvarRendIsentosNaoTributaveis(id);

    // The 800 of applications and the dependant's 300 join the two 13ths (4.000 + 500) in the
    // exclusive total of 5.600.
    RendTribExclusiva& exclusiva = f.recuperarRendTribExclusiva(id);
    exclusiva.setRendAplicacoesFinanceiras(800.00);
    exclusiva.getRendimentosDependentes().emplace_back(kCPFDependente, 300.00);
    f.salvarRendTribExclusiva(id);

    incluirBem(f, id, 100000.00, 120000.00);
    // An asset worth 0 at the end of the year: it counts in the previous-year total of 115.000,50
    // but adds nothing to the current one.
    incluirBem(f, id, 15000.50, 0);
    f.salvarBens(id);
    auto divida = std::make_unique<Divida>();
    divida->setCodigo(QStringLiteral("11"));
    divida->setDiscriminacao(QStringLiteral("FINANCIAMENTO"));
    divida->setValorAnoAnterior(20000.00);
    divida->setValorAnoAtual(10000.00);
    f.incluirDivida(id, std::move(divida));
    f.salvarDividas(id);

    // The spouse row expects base minus withheld plus exempt plus exclusive: 30.000 - 2.000 +
    // 1.000 + 500 = 29.500.
    Conjuge& conjuge = f.recuperarConjuge(id);
    conjuge.setCPF(QStringLiteral("52998224725"));
    conjuge.setBaseCalculo(30000.00);
    conjuge.setImpostoRetidoFonte(2000.00);
    conjuge.setEhSimplificada(kFlagNao);
    conjuge.setRendIsentos(1000.00);
    conjuge.setRendTribExclusiva(500.00);
    f.salvarConjuge(id);

    // The foreign tax and the complementary tax are fields of the full declaration itself, hence
    // the downcast. The 1.500 typed here is credited only up to 1.141,22 in the summary.
    auto& declaracao = dynamic_cast<DeclaracaoCompleta&>(f.recuperarDeclaracao(id));
    declaracao.setImpostoPagoExterior(1500.00);
    declaracao.setImpostoComplementar(250.00);
    f.salvarDeclaracao(id);
}

// The simplified-model declaration of the second table.
void preencherSimplificada(IFachadaVAXO& f, const IdDeclaracao& id)
{
    // The 13th salary of a company counts only in the full model.
    incluirRendPJ(f, id, false, 30000.00, 3500.00, 3300.00, 2500.00);
    // Saves only the holder's list; the dependant's item below is committed by its own save.
    f.salvarRendPJ(id, false);
    incluirRendPJ(f, id, true, 4000.00, 80.00, 0, 0);
    f.salvarRendPJ(id, true);

    // This ficha carries the simplified model's individual income (6.500), complementary payment
    // (900) and the exempt and exclusive figures, each checked in its own row.
    RendImpostoPago& ficha = f.recuperarRendImpostoPago(id);
    ficha.setRendTribPFImpPago(6500.00);
    ficha.setImpComplementarPFImpPago(900.00);
    ficha.setRendTribIsenNTribPFImpPago(3000.00);
    ficha.setRendTribExclPFImpPago(700.00);
    // The holder's 2.500 of 13th and the dependants' 350 enter the exclusive total of 3.700,
    // together with 700 and the dependant's 150.
    ficha.setRendTribExcl13Titular(2500.00);
    ficha.setRendTribExcl13Dependentes(350.00);
    ficha.getIsentosDependentes().emplace_back(kCPFDependente, 400.00);
    ficha.getExclusivosDependentes().emplace_back(kCPFDependente, 150.00);
    f.salvarRendImpostoPago(id);

    // Only the delivery-record test reads this asset, through getBensAtual.
    incluirBem(f, id, 50000.00, 55000.00);
    f.salvarBens(id);
}

// Only zero and negative amounts: nothing is taxable, nothing deductible.
void preencherNegativa(IFachadaVAXO& f, const IdDeclaracao& id)
{
    // A holder income item with every amount at zero, so the declaration has a company list that
    // contributes nothing.
    incluirRendPJ(f, id, false, 0, 0, 0, 0);
    // Each code pays 100 with 250 given to setValorDedutivel. The empty-declaration test expects
    // every deduction, and so every summary field, to come out zero.
    for (const char* codigo : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"})
        incluirPagamento(f, id, codigo, 100.00, 250.00);
    f.salvarPagamentos(id);
    f.salvarRendPJ(id, false);
}

} // namespace

// Lets QTest data columns and QFETCH carry the getter pointers of the two data-driven summary
// tests.
Q_DECLARE_METATYPE(ValorCompleta)
Q_DECLARE_METATYPE(ValorSimples)

// The summaries and limit notices of one declaration of each model, filled
// through the facade of a reopened program and compared with figures worked
// out by hand.
class TestResumos : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void the_full_summary_holds_the_hand_computed_figures_data();
    void the_full_summary_holds_the_hand_computed_figures();
    void the_simplified_summary_holds_the_hand_computed_figures_data();
    void the_simplified_summary_holds_the_hand_computed_figures();
    void without_demonstratives_every_transport_is_zero();
    void the_quotas_split_the_balance_to_pay_and_a_refund_has_none();
    void the_delivery_record_figures_outside_the_summaries_come_from_the_declaration();
    void a_summary_of_the_other_model_is_left_untouched();
    void an_empty_declaration_fills_every_summary_with_zero_data();
    void an_empty_declaration_fills_every_summary_with_zero();
    void the_limit_notices_show_the_figures_of_their_windows();
    void a_simplified_declaration_has_no_limit_notice();

private:
    // Returns the reopened facade's handle for a declaration id; initTestCase fails if any id
    // comes back empty.
    IdDeclaracaoPtr identidade(const QString& cpf);

    // Owns the temporary folder that holds the Dados folder used by both facades; it is released
    // after the facade in cleanupTestCase.
    std::unique_ptr<QTemporaryDir> pasta_;
    // The facade of the reopened program; every test reads through it.
    std::shared_ptr<IFachadaVAXO> fachada_;
    // The ids created in initTestCase, in creation order, kept for the check that the reopened
    // facade finds each one.
    QStringList cpfs_;
};

IdDeclaracaoPtr TestResumos::identidade(const QString& cpf)
{
    return fachada_->obterIdDeclaracao(cpf);
}

void TestResumos::initTestCase()
{
    // Each run starts from an empty folder, so no data from an earlier run leaks in.
    pasta_ = std::make_unique<QTemporaryDir>();
    QVERIFY(pasta_->isValid());
    const QString dados = pasta_->filePath(QStringLiteral("Dados"));
    // The tables come from VAXO_DADOS_TESTE; only the data folder is temporary.
    const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    {
        // This first facade lives only inside this block, so it is destroyed before the second one
        // opens the same folder.
        auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
        // One entry per declaration: id, model and fill function; a null fill leaves the
        // declaration empty.
        const struct {
            QString cpf;
            bool completa;
            void (*preencher)(IFachadaVAXO&, const IdDeclaracao&);
        } declaracoes[] = {{kCompleta, true, preencherCompleta},
                           {kSimplificada, false, preencherSimplificada},
                           {kVazia, true, nullptr},
                           {kVazia.left(10) + QLatin1Char('0'), false, nullptr},
                           {kNegativa, true, preencherNegativa}};
        for (const auto& d : declaracoes) {
            IdDeclaracao id = novaIdentidade(d.cpf, d.completa);
            // Fetching and then saving the declaration gives every id, including the unfilled
            // ones, a saved declaration before any ficha is filled.
            fachada->recuperarDeclaracao(id);
            fachada->salvarDeclaracao(id);
            if (d.preencher)
                d.preencher(*fachada, id);
            cpfs_ << d.cpf;
        }
    }
    // Everything below is read back by a program started afresh.
    fachada_ = FabricaVAXO::criarFachada(dados, tabelas);
    // QVERIFY2 names the CPF that the reopened facade fails to find.
    for (const QString& cpf : cpfs_)
        QVERIFY2(identidade(cpf), qPrintable(cpf));
}

void TestResumos::cleanupTestCase()
{
    // Drops this test's reference to the facade before the temporary folder it reads from is
    // deleted.
    fachada_.reset();
    pasta_.reset();
}

void TestResumos::the_full_summary_holds_the_hand_computed_figures_data()
{
    // Each row is a getter of the full summary and its hand-worked figure. Amounts in the row
    // names use Brazilian number format, and T() cuts to two decimals rather than rounding:
    // T(381,228) is 381,22, not 381,23.
    QTest::addColumn<ValorCompleta>("valor");
    QTest::addColumn<double>("esperado");
    using R = CalculosResumoCompleta;
    // Income.
    QTest::newRow("holder's companies: 48.000,00 + 12.345,67") << &R::getRendimentosPJTitular << 60345.67;
    QTest::newRow("dependants' companies") << &R::getRendimentosPJDependentes << 6000.00;
    QTest::newRow("individuals: 12 x 1.000,00") << &R::getRendimentosPF << 12000.00;
    QTest::newRow("abroad: June") << &R::getRendimentosExterior << 5000.00;
    QTest::newRow("rural result: no demonstrative") << &R::getResultadoAtividadeRural << 0.0;
    QTest::newRow("total taxable: 60.345,67 + 6.000 + 12.000 + 5.000") << &R::getTotalRendimentosTributaveis
                                                                        << 83345.67;
    // Deductions.
    QTest::newRow("official social security: 5.280 + 660 + 12 x 100") << &R::getPrevidenciaOficial << 7140.00;
    // A per-dependant amount times the two dependants saved in preencherCompleta.
    QTest::newRow("dependants: 2 x 1.272,00") << &R::getDeducaoDependentes << 2544.00;
    QTest::newRow("education: min(4.500, 2 x 1.998) + min(2.500, 1.998)") << &R::getDespesasInstrucao << 5994.00;
    QTest::newRow("medical: 3.000 - 500 + 1.200") << &R::getDespesasMedicas << 3700.00;
    QTest::newRow("alimony") << &R::getPensaoAlimenticia << 6000.00;
    QTest::newRow("book-keeping: March") << &R::getLivroCaixa << 2000.00;
    // Together the two come to 11.000, which is above 12% of taxable income, so the deduction
    // stops at the cut limit.
    QTest::newRow("pension 8.000 + FAPI 3.000 cut to T(83.345,67 x 12%) = T(10.001,4804)")
        << &R::getPrevidenciaPrivadaFAPI << 10001.48;
    QTest::newRow("total deductions: 7.140 + 2.544 + 5.994 + 3.700 + 6.000 + 2.000 + 10.001,48")
        << &R::getTotalDeducoes << 37379.48;
    // Tax.
    QTest::newRow("base: 83.345,67 - 37.379,48") << &R::getBaseCalculo << 45966.19;
    // Built on the base just above, so any change in income or deductions moves this row and every
    // row after it.
    QTest::newRow("table: T(45.966,19 x 27,5% - 5.076,90) = T(7.563,80225)") << &R::getImposto << 7563.80;
    QTest::newRow("incentives 200 + 150 + 100, within T(7.563,80 x 6%) = 453,82") << &R::getDeducaoIncentivo
                                                                                 << 450.00;
    QTest::newRow("due: 7.563,80 - 450,00") << &R::getImpostoDevido << 7113.80;
    // Tax paid. Without the income from abroad: base' 78.345,67, pension
    // limit T(9.401,4804), deductions' 37.379,48 - 10.001,48 + 9.401,48 =
    // 36.779,48, base 41.566,19, tax T(6.353,80225), incentive limit
    // T(381,228) = 381,22, due 6.353,80 - 381,22 = 5.972,58; the limit is
    // 7.113,80 - 5.972,58.
    QTest::newRow("abroad: 1.500,00 typed, 1.141,22 credited") << &R::getImpostoPagoExterior << 1141.22;
    QTest::newRow("withheld from the holder: 1.700 + 300") << &R::getImpostoRetidoTitular << 2000.00;
    QTest::newRow("withheld from the dependants") << &R::getImpostoRetidoDependentes << 120.00;
    QTest::newRow("monthly: 12 x 150,00") << &R::getCarneLince << 1800.00;
    QTest::newRow("complementary: as typed") << &R::getImpostoComplementar << 250.00;
    QTest::newRow("total paid: 2.000 + 120 + 1.141,22 + 250 + 1.800") << &R::getTotalImpostoPago << 5311.22;
    // Because paid is below due, the difference is owed and the refund row is zero; the quota test
    // splits this same 1.802,58.
    QTest::newRow("to pay: 7.113,80 - 5.311,22") << &R::getImpostoAPagar << 1802.58;
    QTest::newRow("to refund: none") << &R::getImpostoARestituir << 0.0;
    // Demonstratives: none.
    QTest::newRow("capital gains tax") << &R::getImpostoGanhosCapital << 0.0;
    QTest::newRow("variable income tax") << &R::getImpostoRendaVariavel << 0.0;
    QTest::newRow("foreign-currency assets tax") << &R::getImpostoPagoMoedaEstrangeiraBens << 0.0;
    QTest::newRow("foreign currency in cash tax") << &R::getImpostoMoedaEspecie << 0.0;
    // Other figures.
    QTest::newRow("exempt: 1.234,56 + 10.000 + 500 of a dependant") << &R::getTotalIsentos << 11734.56;
    QTest::newRow("exclusive: 13th 4.000 + 500, 300 of a dependant, 800 applications") << &R::getTotalExclusivos
                                                                                       << 5600.00;
    QTest::newRow("assets 2001: 100.000 + 15.000,50") << &R::getBensAnterior << 115000.50;
    QTest::newRow("assets 2002") << &R::getBensAtual << 120000.00;
    QTest::newRow("debts 2001") << &R::getDividasAnterior << 20000.00;
    QTest::newRow("debts 2002") << &R::getDividasAtual << 10000.00;
    QTest::newRow("spouse: 30.000 - 2.000 + 1.000 + 500") << &R::getTotalConjuge << 29500.00;
}

void TestResumos::the_full_summary_holds_the_hand_computed_figures()
{
    QFETCH(ValorCompleta, valor);
    QFETCH(double, esperado);
    // A fresh summary for each row, tied to the full declaration's id, so no row sees values left
    // by another row.
    CalculosResumoCompleta resumo(identidade(kCompleta));
    fachada_->preencherResumoCompleta(resumo);
    // QCOMPARE on doubles uses a fuzzy comparison, so a sum such as 60345.67 matches even if it
    // differs in its last bits.
    QCOMPARE((resumo.*valor)(), esperado);
}

void TestResumos::the_simplified_summary_holds_the_hand_computed_figures_data()
{
    QTest::addColumn<ValorSimples>("valor");
    QTest::addColumn<double>("esperado");
    using R = CalculosResumoSimples;
    // The holder's 2.500 of 13th is left out of this figure.
    QTest::newRow("holder's companies") << &R::getRendimentosPJTitular << 30000.00;
    QTest::newRow("dependants' companies") << &R::getRendimentosPJDependentes << 4000.00;
    QTest::newRow("individuals and abroad") << &R::getRendimentosPFExterior << 6500.00;
    QTest::newRow("rural result: no demonstrative") << &R::getResultadoAtividadeRural << 0.0;
    QTest::newRow("total taxable: 30.000 + 4.000 + 6.500") << &R::getTotalRendimentosTributaveis << 40500.00;
    // The rows form one chain: the discount comes off the taxable total, the table applies to the
    // resulting base, and the refund is what was paid beyond the tax due.
    QTest::newRow("discount: 20% of 40.500,00") << &R::getDescontoSimplificado << 8100.00;
    QTest::newRow("base: 40.500 - 8.100") << &R::getBaseCalculo << 32400.00;
    QTest::newRow("due: 32.400 x 27,5% - 5.076,90") << &R::getImpostoDevido << 3833.10;
    QTest::newRow("withheld from the holder") << &R::getImpostoRetidoTitular << 3500.00;
    QTest::newRow("withheld from the dependants") << &R::getImpostoRetidoDependentes << 80.00;
    QTest::newRow("monthly and complementary") << &R::getCarneLinceComplementar << 900.00;
    // The payments 3.500 + 80 + 900 = 4.480, against 3.833,10 due, leave 646,90.
    QTest::newRow("to refund: 3.500 + 80 + 900 - 3.833,10") << &R::getImpostoARestituir << 646.90;
    QTest::newRow("to pay: none") << &R::getImpostoAPagar << 0.0;
    QTest::newRow("foreign currency in cash tax") << &R::getImpostoMoedaEspecie << 0.0;
    QTest::newRow("exempt: 3.000 + 400 of a dependant") << &R::getTotalIsentos << 3400.00;
    QTest::newRow("exclusive: (700 + 2.500) + (350 + 150)") << &R::getTotalExclusivos << 3700.00;
}

void TestResumos::the_simplified_summary_holds_the_hand_computed_figures()
{
    QFETCH(ValorSimples, valor);
    QFETCH(double, esperado);
    CalculosResumoSimples resumo(identidade(kSimplificada));
    fachada_->preencherResumoSimples(resumo);
    QCOMPARE((resumo.*valor)(), esperado);
}

void TestResumos::without_demonstratives_every_transport_is_zero()
{
    // The simplified hand-worked declaration has no capital-gain, foreign-currency, rural or
    // variable-income entries, so each transport figure must come back zero.
    CalculosTransporte transporte(identidade(kSimplificada));
    fachada_->preencherTransportes(transporte);
    for (const Campo<CalculosTransporte>& campo : kCamposTransporte)
        QCOMPARE((transporte.*campo.ler)(), 0.0);
}

void TestResumos::the_quotas_split_the_balance_to_pay_and_a_refund_has_none()
{
    // Fetched through the facade; its quota methods work from the balance to pay, 1.802,58.
    Declaracao& completa = fachada_->recuperarDeclaracao(*identidade(kCompleta));
    QVERIFY(completa.temImpostoAPagar());
    // 1.802,58 / 6 = 300,43, not below 50,00.
    QCOMPARE(completa.getQuantidadeMaximaQuotas(), 6);
    completa.setNumeroQuotas(4);
    QCOMPARE(completa.getValorQuota(), 450.64);   // T(450,645)

    // A refund leaves nothing to split, so every quota figure is zero.
    Declaracao& simplificada = fachada_->recuperarDeclaracao(*identidade(kSimplificada));
    QVERIFY(!simplificada.temImpostoAPagar());
    QCOMPARE(simplificada.getQuantidadeMaximaQuotas(), 0);
    QCOMPARE(simplificada.getNumeroQuotas(), 0);
    QCOMPARE(simplificada.getValorQuota(), 0.0);
}

void TestResumos::the_delivery_record_figures_outside_the_summaries_come_from_the_declaration()
{
    const auto& completa = dynamic_cast<const DeclaracaoCompleta&>(fachada_->recuperarDeclaracao(*identidade(kCompleta)));
    // These are the typed values, not the cut deduction of 10.001,48 or the credited 1.141,22 that
    // the summary holds.
    QCOMPARE(completa.getPrevidenciaPrivada(), 8000.00);
    QCOMPARE(completa.getFAPI(), 3000.00);
    QCOMPARE(completa.getImpostoPagoExterior(), 1500.00);
    QCOMPARE(completa.getResultadoAtividadeRural(), 0.0);

    const Declaracao& simplificada = fachada_->recuperarDeclaracao(*identidade(kSimplificada));
    // Holder's and dependants' withheld tax, not cut.
    QCOMPARE(simplificada.getImpostoRetidoFonte(), 3580.00);
    QCOMPARE(simplificada.getBensAtual(), 55000.00);
}

void TestResumos::a_summary_of_the_other_model_is_left_untouched()
{
    // A simplified summary for the full declaration: the fill must skip it, so the preset 7.00
    // survives and the test expects 0.0 in a field that nothing set.
    CalculosResumoSimples simples(identidade(kCompleta));
    simples.setBaseCalculo(7.00);
    fachada_->preencherResumoSimples(simples);
    QCOMPARE(simples.getBaseCalculo(), 7.00);
    QCOMPARE(simples.getTotalRendimentosTributaveis(), 0.0);

    // The transports belong to the simplified model, so filling them for the full declaration must
    // leave the preset value in place.
    CalculosTransporte transporte(identidade(kCompleta));
    transporte.setRendaVariavel(7.00);
    fachada_->preencherTransportes(transporte);
    QCOMPARE(transporte.getRendaVariavel(), 7.00);

    // The reverse case: a full summary for the simplified declaration keeps its preset tax due.
    CalculosResumoCompleta completa(identidade(kSimplificada));
    completa.setImpostoDevido(7.00);
    fachada_->preencherResumoCompleta(completa);
    QCOMPARE(completa.getImpostoDevido(), 7.00);
    QCOMPARE(completa.getTotalRendimentosTributaveis(), 0.0);
}

void TestResumos::an_empty_declaration_fills_every_summary_with_zero_data()
{
    // Three declarations whose summary figures must all be zero; the third is a full declaration
    // that has entries, all of them zero or over-reimbursed.
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<bool>("completa");
    QTest::newRow("full, never filled") << kVazia << true;
    QTest::newRow("simplified, never filled") << QString(kVazia.left(10) + QLatin1Char('0')) << false;
    QTest::newRow("full, zero income and payments reimbursed above what was paid") << kNegativa << true;
}

void TestResumos::an_empty_declaration_fills_every_summary_with_zero()
{
    QFETCH(QString, cpf);
    QFETCH(bool, completa);
    const IdDeclaracaoPtr id = identidade(cpf);
    if (completa) {
        CalculosResumoCompleta resumo(id);
        // Presetting with -7.77 means a field reads 0.0 afterwards only if the fill wrote it.
        marcar(resumo, kCamposCompleta);
        fachada_->preencherResumoCompleta(resumo);
        for (const Campo<CalculosResumoCompleta>& campo : kCamposCompleta)
            QCOMPARE((resumo.*campo.ler)(), 0.0);
    } else {
        CalculosResumoSimples resumo(id);
        marcar(resumo, kCamposSimples);
        fachada_->preencherResumoSimples(resumo);
        for (const Campo<CalculosResumoSimples>& campo : kCamposSimples)
            QCOMPARE((resumo.*campo.ler)(), 0.0);
        // Transports are checked only for the simplified case;
        // a_summary_of_the_other_model_is_left_untouched shows that the fill leaves them alone for
        // a full declaration.
        CalculosTransporte transporte(id);
        marcar(transporte, kCamposTransporte);
        fachada_->preencherTransportes(transporte);
        for (const Campo<CalculosTransporte>& campo : kCamposTransporte)
            QCOMPARE((transporte.*campo.ler)(), 0.0);
    }
    // With nothing to pay, the declaration has no quotas and no quota value.
    Declaracao& declaracao = fachada_->recuperarDeclaracao(*id);
    QCOMPARE(declaracao.getQuantidadeMaximaQuotas(), 0);
    QCOMPARE(declaracao.getNumeroQuotas(), 0);
    QCOMPARE(declaracao.getValorQuota(), 0.0);
    QVERIFY(!declaracao.temImpostoAPagar());
}

void TestResumos::the_limit_notices_show_the_figures_of_their_windows()
{
    const IdDeclaracaoPtr id = identidade(kCompleta);

    // The notice holds the tax due with and without foreign income, worked by hand in the comment
    // of the full summary data; their difference is the credit limit.
    const AvisoLimiteImpostoExterior exterior = fachada_->avisoLimiteImpostoExterior(*id);
    QVERIFY(exterior.excedeLimite);   // 1.500,00 typed above 1.141,22
    QCOMPARE(exterior.impostoComExterior, 7113.80);
    QCOMPARE(exterior.impostoSemExterior, 5972.58);
    QCOMPARE(exterior.diferenca, 1141.22);

    // Compares the typed private pension and FAPI with the cut deduction.
    const AvisoLimitePrevidenciaPrivada previdencia = fachada_->avisoLimitePrevidenciaPrivada(*id);
    QVERIFY(previdencia.excedeLimite);   // 11.000,00 above 10.001,48
    QCOMPARE(previdencia.previdenciaPrivada, 8000.00);
    QCOMPARE(previdencia.fapi, 3000.00);
    QCOMPARE(previdencia.total, 11000.00);
    QCOMPARE(previdencia.deducao, 10001.48);
    QCOMPARE(previdencia.totalRendimentosTributaveis, 83345.67);
    // The limit is kept uncut here, while deducao holds the cut figure 10.001,48.
    QCOMPARE(previdencia.limite, 83345.67 * 0.12);   // 10.001,4804, not cut

    // Splits the payments of codes 08, 09 and 10 and weighs their total against the table tax
    // before incentives, whose 6% is 453,82.
    const AvisoLimiteIncentivo incentivo = fachada_->avisoLimiteIncentivo(*id);
    QVERIFY(!incentivo.excedeLimite);   // 450,00 within 453,82
    QCOMPARE(incentivo.estatutoCrianca, 200.00);
    QCOMPARE(incentivo.incentivoCultura, 150.00);
    QCOMPARE(incentivo.incentivoAudiovisual, 100.00);
    QCOMPARE(incentivo.totalIncentivos, 450.00);
    QCOMPARE(incentivo.imposto, 7563.80);
    QCOMPARE(incentivo.deducao, 450.00);
}

void TestResumos::a_simplified_declaration_has_no_limit_notice()
{
    // For the simplified declaration none of the three notices exceeds its limit, and the
    // incentive notice reports a tax of zero.
    const IdDeclaracaoPtr id = identidade(kSimplificada);
    QVERIFY(!fachada_->avisoLimiteImpostoExterior(*id).excedeLimite);
    QVERIFY(!fachada_->avisoLimitePrevidenciaPrivada(*id).excedeLimite);
    const AvisoLimiteIncentivo incentivo = fachada_->avisoLimiteIncentivo(*id);
    QVERIFY(!incentivo.excedeLimite);
    QCOMPARE(incentivo.imposto, 0.0);
}

VAXO_REGISTRAR_TESTE(TestResumos)

#include "TestResumos.moc"
