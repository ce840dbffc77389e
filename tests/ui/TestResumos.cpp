/*
 * Drives the real main window offscreen through the summary and tax screens. Each test builds or
 * imports a declaration through the facade and closes it there before the window opens the
 * registered copy. It then moves to a screen by its tree title and compares widgets, found by
 * object name, with what the model and ResumoDeclaracao compute. Typing goes through digitar,
 * which replaces a field's text and tabs out so the screen takes the value. Answers to modal
 * questions are queued on t.mensagens before the action that raises them. One test swaps the
 * company-income screen for FrameRendimento and restores the old one on exit.
 */
#include "JanelaTeste.h"
#include "RegistroTestes.h"

#include "BarraResultado.h"
#include "RegistroFichas.h"
#include "campos/CaixaCodigo.h"
#include "campos/CampoValor.h"
#include "cli/DeclaracaoProntaTeste.h"
#include "dialogos/TfrConfirmacaoConversao.h"
#include "fichas/TfrDadosBancarios.h"
#include "fichas/TfrParcelamentoImposto.h"

#include "core/Excecao.h"
#include "core/FmtMsgErr.h"
#include "core/Formatador.h"
#include "core/TClasseStr.h"
#include "model/CadastroAtividadeRural.h"
#include "model/ColecaoRendPJ.h"
#include "model/Declaracao.h"
#include "model/InformacoesBancarias.h"
#include "model/LadoAR.h"
#include "services/Conversao.h"
#include "services/ResumoDeclaracao.h"
#include "services/casos/CasoConverterModelo.h"
#include "services/casos/CasoDeclaracaoJSON.h"

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Taxpayer number used by pronta and by the bank, quota and conversion tests, which look their
// declaration up again with it through t.registrada.
const QString kCPF = QStringLiteral("11144477735");

// The sample declaration of the documentation, full model; converted to the
// simplified model when asked.
IdDeclaracaoPtr importarExemplo(JanelaTeste& t, bool completa)
{
    // VAXO_PASTA_EXEMPLOS is pasted next to the file name as a string literal, so the folder is
    // fixed when the test is built.
    QFile arquivo(QStringLiteral(VAXO_PASTA_EXEMPLOS "/declaracao-completa.json"));
    // An unreadable example gives nullptr, which the caller's QVERIFY(id) turns into a failure
    // instead of a dereference.
    if (!arquivo.open(QIODevice::ReadOnly))
        return nullptr;
    IdDeclaracaoPtr id = CasoDeclaracaoJSON(*t.fachada, JanelaTeste::dirTabelas()).importar(arquivo.readAll(), false);
    if (!completa) {
        // The answers are given up front so the conversion never stops to ask: go on if
        // rectifying, do not compensate a rural loss, and confirm.
        CasoConverterModelo(*t.fachada).executar(*id, Respostas{{ChavePergunta::kContinuarRetificadora, true},
                                                               {ChavePergunta::kCompensarPrejuizoRural, false},
                                                               {ChavePergunta::kConfirmarConversao, true}});
        // After the conversion the declaration is closed and its id fetched again by CPF, so the
        // caller gets the registry's entry as it now stands, not the id taken before converting.
        t.fachada->fecharDeclaracao();
        id = t.registrada(id->getCPF());
    }
    return id;
}

// A declaration of one company income with tax withheld, registered.
IdDeclaracaoPtr pronta(JanelaTeste& t, bool completa, double rendimento, double retido)
{
    // Builds the declaration with one company income and its withheld tax in the chosen model,
    // then closes it so the window opens it from the registry.
    declaracaoProntaTeste(*t.fachada, kCPF, completa, rendimento, retido);
    t.fachada->fecharDeclaracao();
    return t.registrada(kCPF);
}

// Maps each CampoValor named valor_<key> under the frame to its key. mid(6) drops the six
// characters of valor_, so valor_VR_RENDJUR is found as VR_RENDJUR, the key
// ResumoDeclaracao::valor takes.
QMap<QString, CampoValor*> valoresMostrados(QWidget* frame)
{
    QMap<QString, CampoValor*> campos;
    for (CampoValor* c : frame->findChildren<CampoValor*>()) {
        if (c->objectName().startsWith(QStringLiteral("valor_")))
            campos.insert(c->objectName().mid(6), c);
    }
    return campos;
}

void digitar(QWidget* campo, const QString& texto)
{
    // Focus first, then select the current text, so the typed keys replace it instead of being
    // added to it: a spin box showing 1 and typed 2 ends as 2, not 12.
    campo->setFocus(Qt::OtherFocusReason);
    if (auto* linha = qobject_cast<QLineEdit*>(campo))
        linha->selectAll();
    else if (auto* giro = qobject_cast<QAbstractSpinBox*>(campo))
        giro->selectAll();
    else if (auto* caixa = qobject_cast<QComboBox*>(campo))
        caixa->lineEdit()->selectAll();
    QTest::keyClicks(campo, texto);
    // Tab moves the focus out, which is when the screens take and check the value; the tests read
    // the stored declaration right after this.
    QTest::keyClick(campo, Qt::Key_Tab);
}

// A stand-in for the holder's company income screen: one amount that, saved
// as the frame is left, becomes the first income's amount.
class FrameRendimento : public TFrameGenerico {
public:
    explicit FrameRendimento(QWidget* pai) : TFrameGenerico(pai), campo(new CampoValor(this))
    {
        campo->setObjectName(QStringLiteral("valorRendimento"));
        // Any change of the amount marks the frame as altered, which is what makes leaving it call
        // salvar.
        connect(campo, &CampoValor::valorAlterado, this, [this] { setAlterado(true); });
    }
    void salvar() override
    {
        // Writes the typed amount into the first income of the holder's collection and saves the
        // collection; it needs at least one company income, which pronta always makes.
        const auto colecao = fachada().recuperarRendPJTitular(*getIdDeclaracao());
        colecao->item(0)->setRedimentoPJ(campo->valor());
        fachada().salvarRendPJ(*getIdDeclaracao(), false);
    }
    CampoValor* campo;
};

} // namespace

// The summary screens, the quota frame, the refund's bank account, the bar
// of both models' result and the conversion command, worked through the
// real main window offscreen.
class TestResumos : public QObject {
    Q_OBJECT

private slots:
    void each_summary_screen_shows_the_values_of_the_summary_description_data();
    void each_summary_screen_shows_the_values_of_the_summary_description();
    void quotas_typed_are_stored_within_one_and_the_maximum_data();
    void quotas_typed_are_stored_within_one_and_the_maximum();
    void the_refund_bank_account_is_stored_or_set_for_an_address_abroad_data();
    void the_refund_bank_account_is_stored_or_set_for_an_address_abroad();
    void pending_fields_of_the_summary_focus_their_controls();
    void the_result_bar_shows_both_models_and_follows_a_saved_ficha_data();
    void the_result_bar_shows_both_models_and_follows_a_saved_ficha();
    void the_conversion_asks_its_questions_and_reopens_the_declaration_data();
    void the_conversion_asks_its_questions_and_reopens_the_declaration();
    void the_favourability_window_shows_both_results_and_answers();
};

// Each row names a model, the tree title of one summary screen and the keys that must be shown on
// it; the test also checks every other valor_ field it finds there.
void TestResumos::each_summary_screen_shows_the_values_of_the_summary_description_data()
{
    QTest::addColumn<bool>("completa");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QStringList>("campos");
    QTest::newRow("full, income and deductions")
        << true << "Rendimentos Tributáveis e Deduções"
        << QStringList{"VR_RENDJUR", "VR_RENDJURDEPENDENTE", "VR_RENDFISIC", "VR_RECEX", "VR_RESAR", "VR_TOTTRIB",
                       "VR_PREVOF", "VR_TOTPRIVADA", "VR_DEPEN", "VR_DESPINST", "VR_DESPMEDIC", "VR_PENSAO",
                       "VR_LIVCAIX", "VR_DEDUC"};
    QTest::newRow("full, tax") << true << "Cálculo do Imposto"
                               << QStringList{"VR_BASECALC", "VR_IMPOSTO", "VR_DEDIMPOSTO", "VR_IMPDEV", "VR_IMPFONTE",
                                              "VR_IMPFONTEDEPENDENTE", "VR_CARNELINCE", "VR_IMPCOMPL", "VR_IMPEXT",
                                              "VR_TOTIMPPAGO", "VR_IMPREST", "VR_IMPPAGOVCESPECIE"};
    QTest::newRow("full, other information")
        << true << "Outras informações"
        << QStringList{"VR_BENSANT", "VR_BENSATUAL", "VR_DIVIDAANT", "VR_DIVIDAATUAL", "VR_CONJUGE", "VR_TOTISENTOS",
                       "VR_TOTEXCLUS", "VR_IMPGC", "VR_IMPPAGOVCBENS", "VR_IMPRV"};
    QTest::newRow("simplified summary")
        << false << "Resumo da Declaração"
        << QStringList{"VR_RENDJUR", "VR_RENDTRIBDEPENDENTE", "VR_RENDPFEXT", "VR_RESAR", "VR_RENDTRIB", "VR_DESCSIMP",
                       "VR_BASECALC", "VR_IMPDEVIDO", "VR_IMPOSTO", "VR_LINCE", "VR_IMPRESTIT", "VR_IMPPAGOESPECIE",
                       "VR_TOTISENTO", "VR_TOTEXCLUSIVO", "VR_BENSANT", "VR_BENSATUAL"};
    QTest::newRow("simplified transports")
        << false << "Transportes"
        << QStringList{"TR_01", "TR_02", "TR_03", "TR_04", "TR_SUBTOTAL_ISENTOS", "TR_05", "TR_06", "TR_07", "TR_08",
                       "TR_SUBTOTAL_EXCLUSIVOS"};
}

void TestResumos::each_summary_screen_shows_the_values_of_the_summary_description()
{
    QFETCH(bool, completa);
    QFETCH(QString, no);
    QFETCH(QStringList, campos);
    JanelaTeste t;
    const IdDeclaracaoPtr id = importarExemplo(t, completa);
    QVERIFY(id);
    t.janela->abrirDeclaracao(id);
    QVERIFY(t.janela->irParaTitulo(no));
    TFrameGenerico* frame = t.janela->frameAtual();
    QVERIFY(frame && frame->isVisible());

    // The expected figures come from ResumoDeclaracao over the same declaration, so the screen is
    // compared with the model's own computation, not with fixed numbers.
    const ResumoDeclaracao resumo(*t.fachada, *id);
    const QMap<QString, CampoValor*> mostrados = valoresMostrados(frame);
    for (const QString& campo : campos)
        QVERIFY2(mostrados.contains(campo), qPrintable(campo));
    // algumValor ensures at least one shown amount is not zero, so a screen of zeros matching an
    // empty summary cannot pass.
    bool algumValor = false;
    for (auto it = mostrados.cbegin(); it != mostrados.cend(); ++it) {
        const double esperado = resumo.valor(it.key());
        QCOMPARE(it.value()->valor(), esperado);
        // Both the number and its text are compared, so a field holding the right value but
        // showing it with other formatting fails.
        QCOMPARE(it.value()->text(), Formatador::formataValor(esperado));
        QVERIFY(it.value()->isReadOnly());
        algumValor = algumValor || esperado != 0;
        // A screen reader reads each amount by its caption.
        QVERIFY(!it.value()->accessibleName().isEmpty() || frame->findChild<QLabel*>(QStringLiteral("rotulo_") + it.key()));
    }
    QVERIFY(algumValor);
    // Only screens holding the quota frame reach this: balance to pay, number of quotas and quota
    // amount must match the summary, and the count is editable only when there is something to
    // pay.
    if (auto* parcelamento = frame->findChild<TfrParcelamentoImposto*>()) {
        QCOMPARE(parcelamento->findChild<CampoValor*>(QStringLiteral("valorSaldoPagar"))->valor(),
                 resumo.valor(QStringLiteral("VR_IMPPAGAR")));
        // NR_QUOTAS comes back as a double, so it is rounded before comparing with the spin box's
        // int.
        QCOMPARE(parcelamento->quotas()->value(), qRound(resumo.valor(QStringLiteral("NR_QUOTAS"))));
        QCOMPARE(parcelamento->findChild<CampoValor*>(QStringLiteral("valorQuota"))->valor(),
                 resumo.valor(QStringLiteral("VR_QUOTA")));
        QCOMPARE(parcelamento->quotas()->isEnabled(), resumo.valor(QStringLiteral("VR_IMPPAGAR")) > 0);
    }
    // Only on this screen is the full caption of the former assets label checked.
    if (no == u"Outras informações")
        QCOMPARE(frame->findChild<QLabel*>(QStringLiteral("rotulo_VR_BENSANT"))->text(),
                 QStringLiteral("Bens e Direitos em 31/12/2001"));
    QCOMPARE(t.mensagens->semRoteiro(), 0);
}

void TestResumos::quotas_typed_are_stored_within_one_and_the_maximum_data()
{
    QTest::addColumn<bool>("completa");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<int>("guardado");
    QTest::addColumn<bool>("avisoMaximo");
    // Both declarations owe 160,00: at most 3 quotas of at least 50,00.
    QTest::newRow("full, within") << true << "2" << 2 << false;
    // Above the maximum the count is cut to 3 and the maximum notice is shown; typing exactly 3
    // gives no notice.
    QTest::newRow("full, above the maximum") << true << "5" << 3 << true;
    // Zero is stored as one, the lowest count kept.
    QTest::newRow("full, zero") << true << "0" << 1 << false;
    QTest::newRow("simplified, above the maximum") << false << "6" << 3 << true;
    QTest::newRow("simplified, the maximum") << false << "3" << 3 << false;
}

void TestResumos::quotas_typed_are_stored_within_one_and_the_maximum()
{
    QFETCH(bool, completa);
    QFETCH(QString, digitado);
    QFETCH(int, guardado);
    QFETCH(bool, avisoMaximo);
    JanelaTeste t;
    // Full: 3.173,10 of tax on 30.000,00; simplified: 1.695,60 on 24.000,00.
    const IdDeclaracaoPtr id = pronta(t, completa, 30000, completa ? 3013.10 : 1535.60);
    // Both withheld amounts leave 160,00 to pay: 3.173,10 − 3.013,10 in the full model and
    // 1.695,60 − 1.535,60 in the simplified one.
    t.janela->abrirDeclaracao(id);
    QVERIFY(t.janela->irParaTitulo(completa ? QStringLiteral("Cálculo do Imposto") : QStringLiteral("Resumo da Declaração")));
    QSpinBox* quotas = t.janela->frameAtual()->findChild<QSpinBox*>(completa ? QStringLiteral("eQuotasCompleta")
                                                                            : QStringLiteral("seQuotasSimples"));
    QVERIFY(quotas && quotas->isEnabled());
    // A declaration with tax to pay starts at one quota.
    QCOMPARE(quotas->value(), 1);

    digitar(quotas, digitado);
    QCOMPARE(quotas->value(), guardado);
    QCOMPARE(t.fachada->recuperarDeclaracao(*id).getNumeroQuotas(), guardado);
    const auto* valorQuota = t.janela->frameAtual()->findChild<CampoValor*>(QStringLiteral("valorQuota"));
    // The quota amount is 160,00 divided by the stored count, cut to two decimals: 2 quotas give
    // 80,00, 3 give 53,333… cut to 53,33.
    QCOMPARE(valorQuota->valor(), TClasseStr::TruncaDuasCasas(160.00 / guardado));
    const QStringList textos = t.mensagens->textos();
    // The interest notice comes exactly once on the first change, whatever was typed.
    QCOMPARE(textos.count(FmtMsgErr(TfrParcelamentoImposto::kAvisoJuros)), 1);
    QCOMPARE(textos.contains(FmtMsgErr(TfrParcelamentoImposto::kAvisoMaximo)), avisoMaximo);

    // A second change tells nothing of the interest again; the number is
    // kept when the declaration is opened again.
    digitar(quotas, QStringLiteral("1"));
    QCOMPARE(t.mensagens->textos().count(FmtMsgErr(TfrParcelamentoImposto::kAvisoJuros)), 1);
    // Closing and reopening goes through the registry, so the count read back is the saved one,
    // not the spin box's.
    t.janela->fecharDeclaracao();
    t.janela->abrirDeclaracao(t.registrada(kCPF));
    QCOMPARE(t.fachada->recuperarDeclaracao(*t.registrada(kCPF)).getNumeroQuotas(), 1);
}

void TestResumos::the_refund_bank_account_is_stored_or_set_for_an_address_abroad_data()
{
    QTest::addColumn<bool>("completa");
    QTest::addColumn<bool>("exterior");
    QTest::addColumn<bool>("sobraExterior");
    QTest::addColumn<bool>("digitarDados");
    QTest::addColumn<QStringList>("esperado");
    // Bank code, agency, agency check digit, account and account check digit, in the order the
    // test types them and reads them back.
    const QStringList digitados{"237", "1234", "5", "998877", "X"};
    QTest::newRow("full, typed") << true << false << false << true << digitados;
    QTest::newRow("simplified, typed") << false << false << false << true << digitados;
    // With an address abroad nothing is typed; the stored account becomes the fixed agency abroad,
    // with empty account fields.
    QTest::newRow("full, abroad") << true << true << false << false << QStringList{"001", "0686", "6", "", ""};
    QTest::newRow("simplified, abroad") << false << true << false << false << QStringList{"001", "0686", "6", "", ""};
    // A stored agency abroad left over while the address is at home is expected to be cleared to
    // all-empty fields.
    QTest::newRow("full, left-over of an address abroad cleared")
        << true << false << true << false << QStringList{"", "", "", "", ""};
}

void TestResumos::the_refund_bank_account_is_stored_or_set_for_an_address_abroad()
{
    QFETCH(bool, completa);
    QFETCH(bool, exterior);
    QFETCH(bool, sobraExterior);
    QFETCH(bool, digitarDados);
    QFETCH(QStringList, esperado);
    JanelaTeste t;
    declaracaoProntaTeste(*t.fachada, kCPF, completa, 30000, 5000);
    {
        IdDeclaracaoPtr id = t.registrada(kCPF);
        if (exterior) {
            // The address is changed through the facade and saved before the window opens the
            // declaration, so the screen starts from the stored state.
            t.fachada->recuperarContribuinte(*id).getEndereco().setTipoEndereco(Endereco::kNoExterior);
            t.fachada->salvarContribuinte(*id);
        }
        if (sobraExterior) {
            InformacoesBancarias sobra;
            // aplicarAgenciaExterior fills the bank record as for an address abroad while the
            // address itself stays at home.
            sobra.aplicarAgenciaExterior();
            t.fachada->recuperarDeclaracao(*id).setInformacoesBancarias(sobra);
            t.fachada->salvarDeclaracao(*id);
        }
        t.fachada->fecharDeclaracao();
    }
    const IdDeclaracaoPtr id = t.registrada(kCPF);
    t.janela->abrirDeclaracao(id);
    QVERIFY(t.janela->irParaTitulo(completa ? QStringLiteral("Cálculo do Imposto") : QStringLiteral("Resumo da Declaração")));
    auto* bancarios = t.janela->frameAtual()->findChild<TfrDadosBancarios*>();
    QVERIFY(bancarios);
    // With an address abroad the bank frame is disabled and its notice shown; otherwise it can be
    // edited and the notice is hidden.
    QCOMPARE(bancarios->isEnabled(), !exterior);
    auto* aviso = bancarios->findChild<QLabel*>(QStringLiteral("avisoExterior"));
    QCOMPARE(aviso->isVisible(), exterior);
    if (exterior)
        QVERIFY(aviso->text().contains(QStringLiteral("Agência Nova York do Banco do Brasil")));
    if (digitarDados) {
        // The bank code is entered first, and its name is looked up and shown from the code.
        digitar(bancarios->findChild<CaixaCodigo*>(QStringLiteral("caixaBanco")), esperado[0]);
        QCOMPARE(bancarios->findChild<QLabel*>(QStringLiteral("nomeBanco"))->text(), QStringLiteral("Banco Bradesco S.A."));
        const QStringList nomes{"editAgencia", "editDVAgencia", "editConta", "editDVConta"};
        for (int i = 0; i < nomes.size(); ++i)
            digitar(bancarios->findChild<QLineEdit*>(nomes[i]), esperado[i + 1]);
        // Leaving the screen.
        QVERIFY(t.janela->irParaTitulo(QStringLiteral("Identificação do Contribuinte")));
    }
    // Closing and reading the registered declaration checks what was saved, not what the widgets
    // hold.
    t.janela->fecharDeclaracao();
    const InformacoesBancarias& dados = t.fachada->recuperarDeclaracao(*t.registrada(kCPF)).getInformacoesBancarias();
    QCOMPARE((QStringList{dados.getCodigoBanco(), dados.getCodigoAgencia(), dados.getDVAgencia(), dados.getContaCorrente(),
                          dados.getDVContaCorrente()}),
             esperado);
    QCOMPARE(t.mensagens->semRoteiro(), 0);
    // A wrong code is told and not kept.
    if (digitarDados) {
        // The declaration is reopened with 237 stored, so after 999 is rejected the stored code
        // must still be 237.
        t.janela->abrirDeclaracao(t.registrada(kCPF));
        t.janela->irParaTitulo(completa ? QStringLiteral("Cálculo do Imposto") : QStringLiteral("Resumo da Declaração"));
        digitar(t.janela->frameAtual()->findChild<CaixaCodigo*>(QStringLiteral("caixaBanco")), QStringLiteral("999"));
        QCOMPARE(t.mensagens->ultima().texto, FmtMsgErr(InformacoesBancarias::kCodigoBancoInvalido));
        QCOMPARE(t.fachada->recuperarDeclaracao(*t.registrada(kCPF)).getInformacoesBancarias().getCodigoBanco(),
                 QStringLiteral("237"));
    }
}

void TestResumos::pending_fields_of_the_summary_focus_their_controls()
{
    JanelaTeste t;
    // Only needed so a declaration under kCPF is registered; it is fetched again through
    // t.registrada, so id itself goes unused.
    const IdDeclaracaoPtr id = pronta(t, true, 30000, 5000);
    // No check of a blank declaration points at a summary screen; should one
    // do, it finds its control.
    const QStringList resumos{"Rendimentos Tributáveis e Deduções", "Cálculo do Imposto", "Outras informações",
                              "Resumo da Declaração", "Transportes"};
    for (bool completa : {true, false}) {
        // A blank declaration is made in each model under its own CPF, and none of its pending
        // checks may name a summary screen.
        const IdDeclaracaoPtr branca = t.criar(completa ? QStringLiteral("52998224725") : QStringLiteral("39053344705"),
                                               QStringLiteral("ANA BRANCA"), completa);
        for (const Pendencia& p : t.fachada->verificarPendencias(*branca))
            QVERIFY2(!resumos.contains(p.getFicha()), qPrintable(p.getFicha() + u' ' + p.getCampo()));
    }
    t.fachada->fecharDeclaracao();

    // The window opens the declaration made by pronta, whose tax screen holds the bank fields.
    t.janela->abrirDeclaracao(t.registrada(kCPF));
    const QList<QPair<QString, QString>> campos{{TfrDadosBancarios::kCampoBanco, "caixaBanco"},
                                                {TfrDadosBancarios::kCampoAgencia, "editAgencia"},
                                                {TfrDadosBancarios::kCampoDVAgencia, "editDVAgencia"},
                                                {TfrDadosBancarios::kCampoConta, "editConta"},
                                                {TfrDadosBancarios::kCampoDVConta, "editDVConta"}};
    // Each bank field is shown as a pendency of the tax screen; the focus may land on the named
    // control or on a widget directly inside it, so the parent's name is accepted too.
    for (const auto& [campo, controle] : campos) {
        t.janela->mostrarCampo(t.registrada(kCPF), Pendencia(true, 0, QStringLiteral("x"), campo,
                                                              QStringLiteral("Cálculo do Imposto")));
        QWidget* foco = QApplication::focusWidget();
        QVERIFY(foco);
        QVERIFY2(foco->objectName() == controle || (foco->parentWidget() && foco->parentWidget()->objectName() == controle),
                 qPrintable(campo));
    }
    TFrameGenerico* frame = t.janela->frameAtual();
    // A field the frame does not know is a wrong call and throws EChamadaInvalida instead of being
    // ignored.
    QVERIFY_THROWS_EXCEPTION(EChamadaInvalida, frame->focarPendencia(QStringLiteral("Campo desconhecido")));
    Q_UNUSED(id);
}

void TestResumos::the_result_bar_shows_both_models_and_follows_a_saved_ficha_data()
{
    QTest::addColumn<bool>("completa");
    QTest::addColumn<double>("retido");
    // Positive to pay, negative to refund.
    QTest::addColumn<double>("saldoCompleta");
    QTest::addColumn<double>("saldoSimplificada");
    QTest::addColumn<QString>("conclusao");
    // 30.000,00 of income: 3.173,10 of tax in the full model, 1.695,60 in the
    // simplified one (24.000,00 after the discount).
    QTest::newRow("full, to pay") << true << 1000.0 << 2173.10 << 695.60 << "O modelo simplificado é mais favorável";
    // The balance is tax less withheld: 3.173,10 − 1.000,00 = 2.173,10 and 1.695,60 − 1.000,00 =
    // 695,60; with 5.000,00 withheld, −1.826,90 and −3.304,40.
    QTest::newRow("full, to refund") << true << 5000.0 << -1826.90 << -3304.40 << "O modelo simplificado é mais favorável";
    QTest::newRow("simplified, to pay") << false << 1000.0 << 2173.10 << 695.60 << "O modelo simplificado é mais favorável";
}

void TestResumos::the_result_bar_shows_both_models_and_follows_a_saved_ficha()
{
    QFETCH(bool, completa);
    QFETCH(double, retido);
    QFETCH(double, saldoCompleta);
    QFETCH(double, saldoSimplificada);
    QFETCH(QString, conclusao);
    JanelaTeste t;
    const IdDeclaracaoPtr id = pronta(t, completa, 30000, retido);
    // The company-income screen is built as a FrameRendimento from here on; substituir hands back
    // the factory it replaced.
    auto anterior = RegistroFichas::substituir(QStringLiteral("TFMRendPJ"),
                                               [](QWidget* pai) -> TFrameGenerico* { return new FrameRendimento(pai); });
    // Restaurar puts the old factory back in its destructor, so it is restored even when a failed
    // check returns early from the test.
    struct Restaurar {
        RegistroFichas::Fabrica anterior;
        ~Restaurar() { RegistroFichas::substituir(QStringLiteral("TFMRendPJ"), anterior); }
    } restaurar{anterior};

    t.janela->abrirDeclaracao(id);
    BarraResultado* barra = t.janela->barraResultado();
    QVERIFY(barra->isVisible());
    QCOMPARE(barra->completa().saldo(), saldoCompleta);
    QCOMPARE(barra->simplificada().saldo(), saldoSimplificada);
    QCOMPARE(barra->findChild<QLabel*>(QStringLiteral("resultadoConclusao"))->text(), conclusao);
    QVERIFY(barra->findChild<QLabel*>(QStringLiteral("resultadoCompleta"))
                ->text()
                .contains(BarraResultado::texto(barra->completa())));

    // The declaration's own model shows the summary's figures.
    {
        const ResumoDeclaracao resumo(*t.fachada, *id);
        // The bar's result for the declaration's own model must equal the summary's amounts to pay
        // and to refund; the refund key differs between the models.
        const ResultadoModelos::Resultado& proprio = completa ? barra->completa() : barra->simplificada();
        QCOMPARE(proprio.pagar, resumo.valor(QStringLiteral("VR_IMPPAGAR")));
        QCOMPARE(proprio.restituir, resumo.valor(completa ? QStringLiteral("VR_IMPREST") : QStringLiteral("VR_IMPRESTIT")));
    }
    // For a full declaration the simplified column must match what Conversao::compararModelos
    // computes for the same declaration.
    if (completa) {
        const auto comparacao = Conversao(*t.fachada, t.fachada->atividadeRuralConversao()).compararModelos(id.get());
        QVERIFY(comparacao);
        QCOMPARE(barra->simplificada().pagar, comparacao->pagarSimplificada);
        QCOMPARE(barra->simplificada().restituir, comparacao->restituirSimplificada);
    }

    // 60.000,00 typed and the ficha left: 11.423,10 of tax in the full model,
    // and in the simplified one the tax on 50.600,00 (the discount is capped
    // at 9.400,00).
    QVERIFY(t.janela->irParaTitulo(QStringLiteral("pelo Titular")));
    auto* campo = t.janela->frameAtual()->findChild<CampoValor*>(QStringLiteral("valorRendimento"));
    QVERIFY(campo);
    digitar(campo, QStringLiteral("60000"));
    // Moving to another screen leaves the frame, which saves the income; the bar is recomputed
    // afterwards, and QTRY_COMPARE waits for it.
    QVERIFY(t.janela->irParaTitulo(QStringLiteral("Identificação do Contribuinte")));
    QTRY_COMPARE(barra->completa().saldo(), TClasseStr::TruncaDuasCasas(11423.10 - retido));
    // With 1.000,00 withheld: 50.600,00 × 0,275 = 13.915,00, less 5.076,90, less 1.000,00 gives
    // 7.838,10.
    QCOMPARE(barra->simplificada().saldo(), TClasseStr::TruncaDuasCasas(60000 - 9400.00) * 0.275 - 5076.90 - retido);

    // Closing the declaration clears the bar: a zero balance and an empty text.
    t.janela->fecharDeclaracao();
    QCOMPARE(barra->completa().saldo(), 0.0);
    QVERIFY(barra->findChild<QLabel*>(QStringLiteral("resultadoCompleta"))->text().isEmpty());
}

void TestResumos::the_conversion_asks_its_questions_and_reopens_the_declaration_data()
{
    QTest::addColumn<bool>("completa");
    QTest::addColumn<bool>("retificadora");
    QTest::addColumn<bool>("prejuizo");
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<QStringList>("perguntas");
    QTest::addColumn<bool>("completaDepois");
    QTest::addColumn<QString>("aviso");
    // The buttons are kept as int so they fit a QList<int> column, and are turned back into Botao
    // when queued.
    const int sim = int(Botao::Sim), nao = int(Botao::Nao), ok = int(Botao::Ok), cancelar = int(Botao::Cancelar);
    const QString retificadora = FmtMsgErr(Conversao::kPerguntaRetificadora);
    const QString rural = FmtMsgErr(Conversao::kPerguntaPrejuizoRural);
    const QString confirmacao = FmtMsgErr(Conversao::kConfirmacao);
    const QString paraSimplificada = FmtMsgErr(Conversao::kTransferidaParaSimplificada);
    // Each row gives the answers in the order the questions come and the questions expected: the
    // rectifying one first, the rural loss next, the confirmation last.
    QTest::newRow("full, confirmed") << true << false << false << QList<int>{ok} << QStringList{confirmacao} << false
                                     << paraSimplificada;
    QTest::newRow("full, cancelled") << true << false << false << QList<int>{cancelar} << QStringList{confirmacao}
                                     << true << QString();
    QTest::newRow("rectifying, No") << true << true << false << QList<int>{nao} << QStringList{retificadora} << true
                                    << FmtMsgErr(Conversao::kConversaoCancelada);
    // Choosing to compensate the rural loss stops the conversion, and the declaration stays full.
    QTest::newRow("rural loss compensated") << true << false << true << QList<int>{sim} << QStringList{rural} << true
                                            << FmtMsgErr(Conversao::kPrejuizoRuralCompensado);
    QTest::newRow("rectifying with a rural loss, converted")
        << true << true << true << QList<int>{sim, nao, ok} << QStringList{retificadora, rural, confirmacao} << false
        << paraSimplificada;
    QTest::newRow("simplified to full") << false << false << true << QList<int>{ok} << QStringList{confirmacao} << true
                                        << FmtMsgErr(Conversao::kTransferidaParaCompleta);
}

void TestResumos::the_conversion_asks_its_questions_and_reopens_the_declaration()
{
    QFETCH(bool, completa);
    QFETCH(bool, retificadora);
    QFETCH(bool, prejuizo);
    QFETCH(QList<int>, respostas);
    QFETCH(QStringList, perguntas);
    QFETCH(bool, completaDepois);
    QFETCH(QString, aviso);
    JanelaTeste t;
    IdDeclaracao pronto = declaracaoProntaTeste(*t.fachada, kCPF, completa, 30000, 1000);
    if (retificadora) {
        // The rectifying flag is set on the id and on the stored declaration, and then saved.
        pronto.setRetificadora(kFlagSim);
        t.fachada->recuperarDeclaracao(pronto).setRetificadora(kFlagSim);
        t.fachada->salvarDeclaracao(pronto);
    }
    // A loss of the previous year is what makes the conversion ask its rural-loss question.
    if (prejuizo)
        t.fachada->atividadeRural().setPrejuizoExercicioAnterior(pronto, LadoAR::kExterior, 100.00);
    t.fachada->fecharDeclaracao();
    t.janela->abrirDeclaracao(t.registrada(kCPF));
    QAction* converter = t.acao("acaoConverter");
    QVERIFY(converter->isEnabled());
    QCOMPARE(converter->text(), completa ? QStringLiteral("Converter declaração para Simplificada")
                                         : QStringLiteral("Converter declaração  para Completa"));

    // Answers are queued before the action is triggered, since each question is modal and takes
    // the next queued answer.
    for (int resposta : respostas)
        t.mensagens->responder(Botao(resposta));
    converter->trigger();

    QStringList feitas;
    // Messages with only an Ok button are notices; the rest are the questions asked, compared in
    // order with the expected list.
    for (const auto& m : t.mensagens->mensagens()) {
        if (m.botoes != Botoes(Botao::Ok))
            feitas.append(m.texto);
    }
    QCOMPARE(feitas, perguntas);
    QCOMPARE(t.mensagens->semRoteiro(), 0);
    if (!aviso.isEmpty())
        QCOMPARE(t.mensagens->ultima().texto, aviso);
    const IdDeclaracaoPtr aberta = t.janela->declaracaoAberta();
    QVERIFY(aberta);
    QCOMPARE(aberta->isCompleta(), completaDepois);
    QCOMPARE(t.registrada(kCPF)->isCompleta(), completaDepois);
    // The first tree node names the model the reopened declaration now has.
    QCOMPARE(t.janela->nosEmOrdem().first()->text(0),
             completaDepois ? QStringLiteral("Declaração Completa") : QStringLiteral("Declaração Simplificada"));
    QCOMPARE(converter->text(), completaDepois ? QStringLiteral("Converter declaração para Simplificada")
                                               : QStringLiteral("Converter declaração  para Completa"));
    QVERIFY(t.janela->frameAtual() && t.janela->frameAtual()->isVisible());
    // A declaration whose model changed is expected to no longer be marked as generated.
    if (completaDepois != completa)
        QVERIFY(!t.registrada(kCPF)->isGerada());
}

void TestResumos::the_favourability_window_shows_both_results_and_answers()
{
    // Only two amounts are set; the rest keep their defaults and show as 0,00 in the table.
    ComparacaoModelos valores;
    valores.restituirSimplificada = 1234.56;
    valores.pagarCompleta = 78.9;
    {
        // Scoped so this window is gone before confirmar opens its own.
        TfrConfirmacaoConversao janela(valores);
        auto* tabela = janela.findChild<QTableWidget*>(QStringLiteral("tabelaResultado"));
        QCOMPARE(tabela->verticalHeaderItem(0)->text(), QStringLiteral("Simplificada"));
        QCOMPARE(tabela->horizontalHeaderItem(0)->text(), QStringLiteral("Imposto a restituir "));
        // Amounts are shown with a thousands dot and two decimals: 78.9 becomes 78,90.
        QCOMPARE(tabela->item(0, 0)->text(), QStringLiteral("1.234,56"));
        QCOMPARE(tabela->item(1, 1)->text(), QStringLiteral("78,90"));
        QCOMPARE(tabela->item(1, 0)->text(), QStringLiteral("0,00"));
    }
    // For each button the modal helper clicks it in the window confirmar opens; confirmar gives
    // true for Sim and false for Não.
    for (const auto& [botao, esperado] : {std::pair{"botaoSim", true}, std::pair{"botaoNao", false}}) {
        RespondedorModal modal;
        modal.clicar(QStringLiteral("TfrConfirmacaoConversao"), QString::fromLatin1(botao));
        QCOMPARE(TfrConfirmacaoConversao::confirmar(valores), esperado);
        QVERIFY(modal.concluido());
    }
}

VAXO_REGISTRAR_TESTE(TestResumos)
#include "TestResumos.moc"
