/*
 * Drives the rural-activity fichas of the declaration window as a user would, then checks what
 * reaches the rural facade. Most tests open a declaration through Sessao and move to a ficha by
 * its title. They type into controls with preencher, leave the ficha, and compare lido's reading
 * of the facade with an expected string. Some also compare that string with what mostrado reads
 * back from the screen. lido and mostrado both render money with two decimals, so one expected
 * text serves model and screen. Modal screens are answered through RespondedorModal and message
 * boxes through the window's recorder, and each answer is registered before the action that raises
 * it.
 */
#include "ControlesTeste.h"
#include "JanelaTeste.h"
#include "RegistroTestes.h"
#include "TelasImportacao.h"

#include "TVAXONavigator.h"
#include "campos/CaixaCodigo.h"
#include "campos/CampoValor.h"
#include "fichas/TFrameLista.h"
#include "fichas/TfmIdentificacaoAR.h"
#include "fichas/TfmResultadoAR.h"

#include "model/CadastroAtividadeRural.h"
#include "model/ColecaoBensAR.h"
#include "model/ColecaoDividasAR.h"
#include "services/casos/CasoDeclaracaoJSON.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTableWidget>

namespace {

// The taxpayer number every Sessao creates its declaration under, and the key registrada() is
// looked up by after a declaration is closed and reopened.
const QString kCpf = QStringLiteral("11144477735");
// The title sair() moves to; going to the identification ficha is how a test leaves a rural ficha
// before reading the facade.
const QString kSair = QStringLiteral("Identificação do Contribuinte");

// Maps a ficha title to its side by suffix alone.
int ladoDe(const QString& ficha)
{
    // Only titles ending in " - Exterior" give kExterior; every other title, including every " -
    // Brasil" one, gives kBrasil. For example, kRebanhoEX gives kExterior and kMesesBR gives
    // kBrasil.
    return ficha.endsWith(u" - Exterior") ? LadoAR::kExterior : LadoAR::kBrasil;
}

// A declaration open in the window, and the way in and out of the rural fichas.
struct Sessao {
    // Pass completa as false to get the simplified model used by the rural-loss test. preparar
    // runs after the declaration is created but before the window opens it, so any data it stores
    // is what the window loads.
    explicit Sessao(bool completa = true, const std::function<void(JanelaTeste&, const IdDeclaracao&)>& preparar = {})
    {
        id = t.criar(kCpf, QStringLiteral("ANA SILVA"), completa);
        if (preparar)
            preparar(t, *id);
        t.janela->abrirDeclaracao(id);
        // id is taken back from the window, so every later read through s.id uses the declaration
        // the window actually has open.
        id = t.janela->declaracaoAberta();
    }

    // The identification ficha shows its notice as it comes up.
    TFrameGenerico* ir(const QString& ficha)
    {
        // The prefix matches both kImovelBR and kImovelEX. The OK click on the opening notice is
        // registered before irParaTitulo because the notice comes up during that call.
        if (ficha.startsWith(u"Dados e Identificação"))
            modal.clicar(QStringLiteral("TfrAvisoAberturaAR"), QStringLiteral("botaoOK"));
        // A missing title only warns. Callers check the returned frame and, where it matters, the
        // current title.
        if (!t.janela->irParaTitulo(ficha))
            qWarning("ficha %s não encontrada", qPrintable(ficha));
        // The window is reactivated after any modal screen closes. digitarNaCelula finds the cell
        // editor through QApplication::focusWidget, which needs this window to be active.
        t.janela->activateWindow();
        if (!QTest::qWaitForWindowActive(t.janela.get()))
            qWarning("a janela principal não voltou a ficar ativa");
        // May be null when no frame is shown; every caller verifies the pointer before using it.
        return t.janela->frameAtual();
    }
    // The result of irParaTitulo is not checked here; the tests read the facade right after.
    void sair() { t.janela->irParaTitulo(kSair); }
    // All facade reads in the tests go through this registry of the shared facade.
    CadastroAtividadeRural& rural() const { return t.fachada->atividadeRural(); }

    // Owns the window and the facade; the tests also reach its message recorder, file answers and
    // temporary folder through it.
    JanelaTeste t;
    // Holds the answers and handlers for modal screens; tests check concluido() and inesperados()
    // on it.
    RespondedorModal modal;
    // The open declaration, as taken back from the window in the constructor.
    IdDeclaracaoPtr id;
};

// Opens the cell's editor, types and confirms with Enter.
void digitarNaCelula(QTableWidget* grade, int linha, int coluna, const QString& texto)
{
    // Focus goes to the grid first, so that the editor editItem opens takes focus and can be found
    // as the focus widget.
    grade->setFocus(Qt::OtherFocusReason);
    grade->setCurrentCell(linha, coluna);
    // The cell must already hold an item, because editItem is given item(linha, coluna).
    grade->editItem(grade->item(linha, coluna));
    // A QPointer is used so the wait below can see the editor being deleted once the grid closes
    // it.
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(editor, "a célula não abriu o seu campo");
    // Selecting everything first means the typed text replaces the cell's current value instead of
    // being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, texto);
    // Return is the key that confirms the edit; the test does not move focus away to commit.
    QTest::keyClick(editor, Qt::Key_Return);
    // The grid commits the editor's value and closes it from its event loop.
    QTRY_VERIFY(!editor);
}

// A control of the frame, or a grid cell written "tabela:linha:coluna".
void preencher(QWidget* frame, const QString& controle, const QString& texto)
{
    // Exactly three colon-separated parts mean a grid cell. For example, "tabelaMeses:10:2" is row
    // 10, column 2 of tabelaMeses. Any other name is looked up as a control's object name.
    const QStringList partes = controle.split(u':');
    if (partes.size() == 3) {
        auto* grade = achar<QTableWidget>(frame, partes[0]);
        QVERIFY(grade);
        // A failed QVERIFY returns only from this helper, so the test bodies check for failure
        // after their preencher calls.
        digitarNaCelula(grade, partes[1].toInt(), partes[2].toInt(), texto);
        return;
    }
    QWidget* w = achar<QWidget>(frame, controle);
    QVERIFY(w);
    // Every control that is not a grid cell is handed to digitar as a whole widget.
    digitar(w, texto);
}

// What the frame shows in the control, in the form lido() gives.
QString mostrado(QWidget* frame, const QString& controle)
{
    // Uses the same "tabela:linha:coluna" form as preencher, so a data row can name one control
    // for typing and for reading back.
    const QStringList partes = controle.split(u':');
    if (partes.size() == 3) {
        auto* grade = achar<QTableWidget>(frame, partes[0]);
        // A grid cell is read from its Qt::UserRole data, not its display text.
        const QVariant v = grade ? grade->item(partes[1].toInt(), partes[2].toInt())->data(Qt::UserRole) : QVariant();
        // Doubles take two decimals, so a month value of 35000.5 reads "35000.50", as lido renders
        // it. Other types go through toString, so a herd count of 100 reads "100".
        return v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString();
    }
    QWidget* w = achar<QWidget>(frame, controle);
    // The value and code controls are tried before QLineEdit. If either derives from it, its own
    // reading is used rather than its raw text.
    if (auto* valor = qobject_cast<CampoValor*>(w))
        return QString::number(valor->valor(), 'f', 2);
    if (auto* caixa = qobject_cast<CaixaCodigo*>(w))
        return caixa->codigo();
    if (auto* texto = qobject_cast<QPlainTextEdit*>(w))
        return texto->toPlainText();
    if (auto* linha = qobject_cast<QLineEdit*>(w))
        return linha->text();
    // An unknown or missing control gives a marker text that fails any comparison and shows up in
    // the failure output.
    return QStringLiteral("<controle?>");
}

// What the facade holds for the field of the side, as text.
QString lido(CadastroAtividadeRural& r, const IdDeclaracao& id, int lado, const QString& campo)
{
    // The same two-decimal format that mostrado uses for doubles, so 120.5 becomes "120.50".
    const auto moeda = [](double v) { return QString::number(v, 'f', 2); };
    // nome is the second dot-separated part: "imovel.codigo" gives "codigo", "mes.2.receita" gives
    // "2", and "rebanho.1.0" gives "1".
    const QString nome = campo.section(u'.', 1, 1);
    if (campo.startsWith(u"imovel.")) {
        // Only the first item of the side's list is read. With no item the answer is "<nenhum>", a
        // prefix the cross-side check in the tests looks for.
        const IdentificacaoAR* i = r.identificacao().recuperar(id, lado)->item(0);
        if (!i)
            return QStringLiteral("<nenhum>");
        if (nome == u"codigo")
            return i->getCodigo();
        if (nome == u"nome")
            return i->getNomeImovel();
        if (nome == u"local")
            return i->getLocalizacaoImovel();
        if (nome == u"area")
            return moeda(i->getArea());
        if (nome == u"participacao")
            return moeda(i->getParticipacao());
        if (nome == u"condicao")
            return i->getCondicaoExploracao();
        // Any other name, such as "imovel.wjb", falls through to the WJB number.
        return i->getNumeroWJB();
    }
    if (campo.startsWith(u"bem.")) {
        const BemAR* b = r.bens().recuperar(id, lado)->item(0);
        if (!b)
            return QStringLiteral("<nenhum>");
        if (nome == u"codigo")
            return b->getCodigo();
        if (nome == u"discriminacao")
            return b->getDiscriminacao();
        // The asset's country is an integer, so an unset one reads "0" and a stored 845 reads
        // "845".
        if (nome == u"pais")
            return QString::number(b->getPaisBem());
        // Any other name, such as "bem.valor", reads the current-year value.
        return moeda(b->getValorAnoAtual());
    }
    if (campo.startsWith(u"divida.")) {
        const DividaAR* d = r.dividas().recuperar(id, lado)->item(0);
        // "<nenhuma>" also starts with "<nenhum", so the one prefix test covers debts as well.
        if (!d)
            return QStringLiteral("<nenhuma>");
        if (nome == u"discriminacao")
            return d->getDiscriminacao();
        if (nome == u"anterior")
            return moeda(d->getContraidaAnoAnterior());
        if (nome == u"atual")
            return moeda(d->getContraidaAnoAtual());
        // Any other name, such as "divida.paga", reads the amount paid in the current year.
        return moeda(d->getPagaAnoAtual());
    }
    if (campo.startsWith(u"pais.")) {
        // Countries are read without a side argument; they are held only once per declaration.
        const ReceitaDespesaExteriorAR* p = r.receitasDespesasExterior().recuperar(id)->item(0);
        if (!p)
            return QStringLiteral("<nenhum>");
        if (nome == u"codigo")
            return p->getCodigoPais();
        if (nome == u"receita")
            return moeda(p->getReceitaBrutaTotal());
        if (nome == u"despesa")
            return moeda(p->getDespesaCusteioInvestimento());
        // Any other name, such as "pais.dolar", reads the dollar result.
        return moeda(p->getResultadoDolar());
    }
    if (campo.startsWith(u"mes.")) {
        // mes.N.receita / mes.N.despesa
        const ReceitaDespesaAR* m = r.receitasDespesas().getMeses(id).getMes(nome.toInt());
        // nome carries the month number. In the data rows, grid row 1 goes with month 2 and row 10
        // with month 11, so the grid row is the month minus one.
        return moeda(campo.endsWith(u"receita") ? m->getReceitaBrutaMensal() : m->getDespesaCusteioInvestimento());
    }
    if (campo.startsWith(u"rebanho.")) {
        // rebanho.especie.quantidade (0..4, 5 the final stock)
        const RebanhoAR* e = r.rebanho().recuperar(id, lado).getRebanho(nome.toInt());
        // The third part picks the quantity. In the data rows, cell 0:2 goes with rebanho.1.0, 4:3
        // with rebanho.5.1 and 0:7 with rebanho.1.5, so the row is the species minus one and the
        // column is the quantity plus two.
        const int q = campo.section(u'.', 2).toInt();
        // Counts are printed as plain integers with no decimals; quantity 5 reads the final stock
        // instead of a stored quantity.
        return QString::number(q == 5 ? e->getEstoqueFinal() : e->getQuantidade(static_cast<RebanhoAR::Quantidade>(q)));
    }
    // Any prefix not matched above reads the side's result record. The prefix itself is not
    // checked, so "resultado.prejuizo" and "x.prejuizo" read the same value.
    const ResultadoAR& res = r.resultado().getResultado(id, lado);
    if (nome == u"prejuizo")
        return moeda(res.getPrejuizoExercicioAnterior());
    if (nome == u"arbitramento")
        return moeda(res.getOpcaoArbitramento());
    if (nome == u"futura")
        return moeda(res.getReceitaRecebidaAnoAtualVendaEntregaFutura());
    if (nome == u"adiantamento")
        return moeda(res.getValorAdiantamentoAteAnoAnterior());
    // The taxable and non-taxable results are asked of the result registry, not read from a stored
    // field of the record.
    if (nome == u"tributavel")
        return moeda(r.resultado().getResultadoTributavel(id, lado));
    // Any other name, such as "resultado.rn", reads the non-taxable result.
    return moeda(r.resultado().getResultadoNaoTributavel(id, lado));
}

// Each pair of titles differs only by its " - Brasil" or " - Exterior" suffix. ladoDe and the
// pending-item filter below rely on that suffix.
const QString kImovelBR = QStringLiteral("Dados e Identificação do Imóvel Explorado - Brasil");
const QString kImovelEX = QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior");
const QString kMesesBR = QStringLiteral("Receitas e Despesas - Brasil");
const QString kPaisesEX = QStringLiteral("Receitas e Despesas - Exterior");
const QString kResultadoBR = QStringLiteral("Apuração do Resultado - Brasil");
const QString kResultadoEX = QStringLiteral("Apuração do Resultado - Exterior");
const QString kRebanhoBR = QStringLiteral("Movimentação do Rebanho - Brasil");
const QString kRebanhoEX = QStringLiteral("Movimentação do Rebanho - Exterior");
const QString kBensBR = QStringLiteral("Bens da Atividade Rural - Brasil");
const QString kBensEX = QStringLiteral("Bens da Atividade Rural - Exterior");
const QString kDividasBR = QStringLiteral("Dívidas Vinculadas à Atividade Rural - Brasil");
const QString kDividasEX = QStringLiteral("Dívidas Vinculadas à Atividade Rural - Exterior");

} // namespace

// The rural-activity screens of both sides, worked as the user works them.
class TestFichasRurais : public QObject {
    Q_OBJECT

private slots:
    // Every kind of control of every rural screen, on both sides: a value
    // typed (a new item first in the list fichas), the ficha left; the
    // facade holds the value on the side of the screen, and the other side
    // is untouched.
    void a_value_typed_on_a_rural_screen_reaches_its_side_data()
    {
        // One row per control: the ficha, the control in preencher's form, the text typed, the
        // field in lido's form, and the text lido should return.
        QTest::addColumn<QString>("ficha");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("esperado");
        // A value typed first: a debt's description, whose screen asks for
        // it as the cursor passes it by.
        QTest::addColumn<QString>("antes");
        // Rows with an empty antes type nothing before the control under test.
        QTest::newRow("imóvel código") << kImovelBR << "caixaCodigo" << "10" << "imovel.codigo" << "10" << "";
        QTest::newRow("imóvel nome") << kImovelBR << "editNome" << "Fazenda Boa Vista" << "imovel.nome"
                                     << "Fazenda Boa Vista" << "";
        QTest::newRow("imóvel localização") << kImovelEX << "editLocalizacao" << "Rivera" << "imovel.local" << "Rivera" << "";
        // The area is typed with a comma as the decimal separator; "120,5" is expected back as
        // "120.50".
        QTest::newRow("imóvel área") << kImovelBR << "editArea" << "120,5" << "imovel.area" << "120.50" << "";
        QTest::newRow("imóvel participação") << kImovelEX << "editParticipacao" << "50" << "imovel.participacao"
                                             << "50.00" << "";
        QTest::newRow("imóvel condição") << kImovelBR << "caixaCondicao" << "2" << "imovel.condicao" << "2" << "";
        QTest::newRow("imóvel WJB") << kImovelBR << "editNumeroWJB" << "12345679" << "imovel.wjb" << "12345679" << "";
        // Cell 1:1 is the second month's revenue; cell 10:2 in the next row is the eleventh
        // month's expenses.
        QTest::newRow("mês receita") << kMesesBR << "tabelaMeses:1:1" << "60000" << "mes.2.receita" << "60000.00" << "";
        QTest::newRow("mês despesa") << kMesesBR << "tabelaMeses:10:2" << "35000,5" << "mes.11.despesa"
                                     << "35000.50" << "";
        QTest::newRow("país código") << kPaisesEX << "caixaPais" << "845" << "pais.codigo" << "845" << "";
        QTest::newRow("país receita") << kPaisesEX << "editReceita" << "30000" << "pais.receita" << "30000.00" << "";
        QTest::newRow("país despesa") << kPaisesEX << "editDespesa" << "12000" << "pais.despesa" << "12000.00" << "";
        QTest::newRow("país resultado US$") << kPaisesEX << "editResultadoDolar" << "1000" << "pais.dolar"
                                            << "1000.00" << "";
        QTest::newRow("resultado prejuízo") << kResultadoBR << "editPrejuizo" << "500" << "resultado.prejuizo"
                                            << "500.00" << "";
        QTest::newRow("resultado entrega futura") << kResultadoEX << "editReceitaEntregaFutura" << "1000"
                                                  << "resultado.futura" << "1000.00" << "";
        QTest::newRow("resultado adiantamento") << kResultadoBR << "editAdiantamento" << "300"
                                                << "resultado.adiantamento" << "300.00" << "";
        QTest::newRow("resultado arbitramento") << kResultadoEX << "editArbitramento" << "700"
                                                << "resultado.arbitramento" << "700.00" << "";
        // Cell 0:2 is the first species' quantity 0; cell 4:3 on the exterior side is the fifth
        // species' quantity 1.
        QTest::newRow("rebanho estoque inicial") << kRebanhoBR << "tabelaRebanho:0:2" << "100" << "rebanho.1.0"
                                                 << "100" << "";
        QTest::newRow("rebanho aquisições") << kRebanhoEX << "tabelaRebanho:4:3" << "7" << "rebanho.5.1" << "7" << "";
        QTest::newRow("bem tipo") << kBensBR << "caixaCodigo" << "13" << "bem.codigo" << "13" << "";
        QTest::newRow("bem discriminação") << kBensEX << "editDiscriminacao" << "Trator" << "bem.discriminacao"
                                           << "Trator" << "";
        QTest::newRow("bem valor") << kBensBR << "editValor" << "48000" << "bem.valor" << "48000.00" << "";
        QTest::newRow("bem país") << kBensEX << "caixaPais" << "845" << "bem.pais" << "845" << "";
        QTest::newRow("dívida discriminação") << kDividasEX << "editDiscriminacao" << "Banco X, custeio"
                                              << "divida.discriminacao" << "Banco X, custeio" << "";
        // antes holds "control=text". It fills the debt's description first so that typing an
        // amount is not interrupted by the description prompt.
        QTest::newRow("dívida até 2001") << kDividasBR << "editContraidaAnterior" << "10000" << "divida.anterior"
                                         << "10000.00" << "editDiscriminacao=Banco X";
        QTest::newRow("dívida em 2002") << kDividasEX << "editContraidaAtual" << "5000" << "divida.atual"
                                        << "5000.00" << "editDiscriminacao=Banco X";
        QTest::newRow("dívida paga") << kDividasBR << "editPaga" << "2500" << "divida.paga" << "2500.00" << "editDiscriminacao=Banco X";
    }
    // Runs one row: open, insert an item on list fichas, type, leave, read the facade, then check
    // again after closing and reopening the declaration.
    void a_value_typed_on_a_rural_screen_reaches_its_side()
    {
        QFETCH(QString, ficha);
        QFETCH(QString, controle);
        QFETCH(QString, texto);
        QFETCH(QString, campo);
        QFETCH(QString, esperado);
        QFETCH(QString, antes);
        Sessao s;
        TFrameGenerico* frame = s.ir(ficha);
        QVERIFY(frame);
        // The frame alone does not prove the move worked; the window's title must also be the
        // ficha that was asked for.
        QCOMPARE(s.t.tituloAtual(), ficha);
        // List fichas start with no item to type into; the navigator's insert button adds one, and
        // the count of 1 confirms it.
        if (auto* lista = qobject_cast<TFrameLista*>(frame)) {
            QTest::mouseClick(lista->navegador()->botao(TVAXONavigator::nbInsert), Qt::LeftButton);
            QCOMPARE(lista->quantidade(), 1);
        }
        // The control is everything before the first '=' and the text is everything after it, so
        // the text itself may contain '='.
        if (!antes.isEmpty())
            preencher(frame, antes.section(u'=', 0, 0), antes.section(u'=', 1));
        preencher(frame, controle, texto);
        VAXO_PARAR_SE_FALHOU();
        // The ficha is left before the facade is read, as a user leaving the screen would.
        s.sair();
        const int lado = ladoDe(ficha);
        // Typing must not have raised any error dialog, as the loop below checks.
        QCOMPARE(lido(s.rural(), *s.id, lado, campo), esperado);
        for (const auto& m : s.t.mensagens->mensagens())
            QVERIFY2(m.tipo != TipoDialogo::Erro, qPrintable(m.texto));
        // The other side of a list ficha holds no item; the months and the
        // countries belong to one side only.
        if (campo.startsWith(u"imovel.") || campo.startsWith(u"bem.") || campo.startsWith(u"divida."))
            QVERIFY(lido(s.rural(), *s.id, 1 - lado, campo).startsWith(u"<nenhum"));
        // What was stored is there when the declaration is opened again, and
        // the screen shows it: an item holding one field only (an asset's
        // country abroad) is no blank line to leave out.
        s.t.janela->fecharDeclaracao();
        // The declaration is reopened through the registered copy found by taxpayer number, so the
        // check reads stored data rather than the first session's object.
        s.t.janela->abrirDeclaracao(s.t.registrada(kCpf));
        QCOMPARE(lido(s.rural(), *s.t.registrada(kCpf), lado, campo), esperado);
        // frame is reassigned to the reopened screen; only list fichas are also compared on
        // screen.
        if (qobject_cast<TFrameLista*>(frame = s.ir(ficha)))
            QCOMPARE(mostrado(frame, controle), esperado);
    }

    // A refused value is shown with the ficha's message, and the object
    // keeps what it had.
    void a_refused_value_shows_the_ficha_message_data()
    {
        // guardado is what lido should still return after the refusal: the earlier value, or the
        // unset reading.
        QTest::addColumn<QString>("ficha");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("guardado");
        // An empty guardado means the refused code was never stored and the field reads empty.
        QTest::newRow("atividade desconhecida") << kImovelBR << "" << "caixaCodigo" << "98"
                                                << "Código da Atividade Rural inválido." << "imovel.codigo" << "";
        QTest::newRow("condição desconhecida") << kImovelEX << "" << "caixaCondicao" << "9"
                                               << "Condição da Exploração inválida." << "imovel.condicao" << "";
        // "x\b" types a character and erases it, leaving the field edited but empty. This row
        // first sets code 11, so the name becomes required.
        QTest::newRow("nome obrigatório") << kImovelBR << "caixaCodigo=11" << "editNome" << "x\b"
                                          << "Para códigos 10,11 ou 12, é obrigatória a informação do nome do imóvel."
                                          << "imovel.codigo" << "11";
        // antes first stores 40. When 150 is refused, the field still reads "40.00", showing the
        // old value is kept.
        QTest::newRow("participação acima de 100") << kImovelBR << "editParticipacao=40" << "editParticipacao" << "150"
                                                   << "Percentual de participação não pode ser maior que 100,00."
                                                   << "imovel.participacao" << "40.00";
        QTest::newRow("número WJB") << kImovelBR << "" << "editNumeroWJB" << "12345678"
                                    << "Número do imóvel na WJB inválido." << "imovel.wjb" << "12345678";
        QTest::newRow("tipo de bem") << kBensBR << "" << "caixaCodigo" << "98" << "Código de bem inválido"
                                     << "bem.codigo" << "";
        // A refused country leaves the asset's integer country unset, which lido renders as "0".
        QTest::newRow("país do bem") << kBensEX << "" << "caixaPais" << "999" << "Código inválido de país" << "bem.pais"
                                     << "0";
        QTest::newRow("bem sem discriminação") << kBensBR << "" << "editDiscriminacao" << "x\b"
                                               << "Preencha o campo de discriminação com descrição" << "bem.discriminacao"
                                               << "";
        QTest::newRow("dívida sem discriminação") << kDividasEX << "" << "editDiscriminacao" << "x\b"
                                                  << "Preencha o campo de descrição com nome do credor"
                                                  << "divida.discriminacao" << "";
        QTest::newRow("país desconhecido") << kPaisesEX << "" << "caixaPais" << "999" << "Código de pais inválido"
                                           << "pais.codigo" << "";
        // The first species gets a stock of 10, then 11 is typed in column 6, which by the column
        // rule is quantity 4. The refusal leaves that quantity at 0.
        QTest::newRow("vendas acima do estoque") << kRebanhoBR << "tabelaRebanho:0:2=10" << "tabelaRebanho:0:6" << "11"
                                                 << RebanhoAR::kMensagemEstoque << "rebanho.1.4" << "0";
    }
    void a_refused_value_shows_the_ficha_message()
    {
        QFETCH(QString, ficha);
        QFETCH(QString, antes);
        QFETCH(QString, controle);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, campo);
        QFETCH(QString, guardado);
        Sessao s;
        TFrameGenerico* frame = s.ir(ficha);
        QVERIFY(frame);
        // The insertion count is not checked here; the insert-then-type path is already covered by
        // the previous test.
        if (auto* lista = qobject_cast<TFrameLista*>(frame))
            QTest::mouseClick(lista->navegador()->botao(TVAXONavigator::nbInsert), Qt::LeftButton);
        if (!antes.isEmpty())
            preencher(frame, antes.section(u'=', 0, 0), antes.section(u'=', 1));
        preencher(frame, controle, texto);
        VAXO_PARAR_SE_FALHOU();
        // On failure, every recorded message is printed, joined with '|'.
        QVERIFY2(mensagemCom(*s.t.mensagens, mensagem), qPrintable(s.t.mensagens->textos().join(u'|')));
        s.sair();
        // Read after leaving the ficha, so a value the screen refused but still displayed would
        // show up as a mismatch.
        QCOMPARE(lido(s.rural(), *s.id, ladoDe(ficha), campo), guardado);
    }

    // Deleting asks the ficha's own question; Yes takes the item away.
    void deleting_asks_the_ficha_question_data()
    {
        QTest::addColumn<QString>("ficha");
        QTest::addColumn<QString>("pergunta");
        QTest::newRow("imóvel") << kImovelEX << "Deseja excluir este Imovel?";
        QTest::newRow("bem") << kBensBR << "Deseja excluir este bem?";
        QTest::newRow("dívida") << kDividasEX << "Deseja excluir esta dívida?";
        QTest::newRow("país") << kPaisesEX << "Deseja excluir os dados deste país?";
    }
    // Inserts one item, answers Yes to the delete question, and checks both the question's text
    // and that the list is empty again.
    void deleting_asks_the_ficha_question()
    {
        QFETCH(QString, ficha);
        QFETCH(QString, pergunta);
        Sessao s;
        auto* lista = qobject_cast<TFrameLista*>(s.ir(ficha));
        QVERIFY(lista);
        QTest::mouseClick(lista->navegador()->botao(TVAXONavigator::nbInsert), Qt::LeftButton);
        QCOMPARE(lista->quantidade(), 1);
        // The Yes answer is queued before the delete click, because the question is asked during
        // that click.
        s.t.mensagens->responder(Botao::Sim);
        QTest::mouseClick(lista->navegador()->botao(TVAXONavigator::nbDelete), Qt::LeftButton);
        // The last recorded message must be exactly the ficha's own wording, not just contain it.
        QCOMPARE(s.t.mensagens->ultima().texto, pergunta);
        QCOMPARE(lista->quantidade(), 0);
    }

    // The figures of the result screen as the user types the months: the
    // arbitration amount caps the taxable result.
    void the_result_screen_works_out_the_month_figures()
    {
        // January gets revenue 100000 and expenses 90000, so the result is 10000. Arbitration
        // shows 20000, a fifth of the revenue. The taxable result is the smaller of the two,
        // 10000, leaving 0 non-taxable.
        Sessao s;
        TFrameGenerico* frame = s.ir(kMesesBR);
        preencher(frame, QStringLiteral("tabelaMeses:0:1"), QStringLiteral("100000"));
        preencher(frame, QStringLiteral("tabelaMeses:0:2"), QStringLiteral("90000"));
        VAXO_PARAR_SE_FALHOU();
        frame = s.ir(kResultadoBR);
        // The result screen is entered after the months are typed, so it shows figures worked out
        // from the stored months.
        QCOMPARE(mostrado(frame, QStringLiteral("editResultadoI")), QStringLiteral("10000.00"));
        QCOMPARE(mostrado(frame, QStringLiteral("editArbitramento")), QStringLiteral("20000.00"));
        QCOMPARE(mostrado(frame, QStringLiteral("editResultadoTributavel")), QStringLiteral("10000.00"));
        QCOMPARE(mostrado(frame, QStringLiteral("editResultadoNaoTributavel")), QStringLiteral("0.00"));
        // An earlier loss larger than the result leaves a loss to compensate.
        preencher(frame, QStringLiteral("editPrejuizo"), QStringLiteral("15000"));
        // 10000 minus the earlier loss of 15000 gives -5000 taxable, and 5000 is shown as the loss
        // to compensate.
        QCOMPARE(mostrado(frame, QStringLiteral("editResultadoTributavel")), QStringLiteral("-5000.00"));
        QCOMPARE(mostrado(frame, QStringLiteral("editPrejuizoCompensar")), QStringLiteral("5000.00"));
        // The arbitration field stays marked as calculated after the loss is typed.
        QVERIFY(achar<CampoValor>(frame, QStringLiteral("editArbitramento"))->calculado());
    }

    // A simplified declaration with a rural loss is asked, on entering a
    // result screen, whether to change to the full model: "SIM" converts it
    // (the result screen does not stay), "NÃO" keeps it and says the loss
    // line was zeroed, naming the side's line.
    void a_rural_loss_in_a_simplified_declaration_asks_for_the_full_model_data()
    {
        QTest::addColumn<QString>("ficha");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("Brasil, SIM") << kResultadoBR << true << "";
        QTest::newRow("Brasil, NÃO") << kResultadoBR << false << "O valor da linha 8, \"Prejuízo a compensar\"";
        QTest::newRow("Exterior, NÃO") << kResultadoEX << false << "O valor da linha 7, \"Prejuízo a compensar\"";
    }
    void a_rural_loss_in_a_simplified_declaration_asks_for_the_full_model()
    {
        QFETCH(QString, ficha);
        QFETCH(bool, sim);
        QFETCH(QString, aviso);
        // Starts from a simplified declaration. preparar stores the third month with revenue 10000
        // and expenses 15000 before the window opens it.
        Sessao s(false, [](JanelaTeste& t, const IdDeclaracao& id) {
            // Brazil: revenue 10,000.00, expenses 15,000.00.
            ReceitaDespesaAR* mes = t.fachada->atividadeRural().receitasDespesas().getMeses(id).getMes(3);
            mes->setReceitaBrutaMensal(10000);
            mes->setDespesaCusteioInvestimento(15000);
            t.fachada->atividadeRural().receitasDespesas().salvar(id);
        });
        // The loss already exists in the facade before any screen is shown: 10000 minus 15000
        // gives -5000.
        QCOMPARE(s.rural().getResultadoTributavel(*s.id, LadoAR::kBrasil), -5000.0);
        // The answer to the conversion screen is registered before navigating, because the screen
        // comes up while the result ficha is entered.
        s.modal.clicar(QStringLiteral("TfrConversaoAR"), sim ? QStringLiteral("botaoSim") : QStringLiteral("botaoNao"));
        // Conversion raises a second confirmation, which also has to be answered before
        // navigating.
        if (sim)
            s.t.mensagens->responder(Botao::Ok); // the conversion's confirmation
        s.t.janela->irParaTitulo(ficha);
        // Polls until the registered modal answer has been used.
        QTRY_VERIFY(s.modal.concluido());
        if (sim) {
            // Polled rather than checked once; the registered copy and the open declaration are
            // both required to be full after conversion.
            QTRY_VERIFY(s.t.registrada(kCpf)->isCompleta());
            QVERIFY(s.t.janela->declaracaoAberta()->isCompleta());
            // After converting, the window is not left on the result ficha.
            QVERIFY(!qobject_cast<TfmResultadoAR*>(s.t.janela->frameAtual()));
            // The full model carries the loss forward.
            QCOMPARE(s.rural().getPrejuizoCompensar(*s.t.registrada(kCpf), LadoAR::kBrasil), 5000.0);
        } else {
            QVERIFY2(mensagemCom(*s.t.mensagens, aviso), qPrintable(s.t.mensagens->textos().join(u'|')));
            QVERIFY(!s.t.registrada(kCpf)->isCompleta());
            // Declining keeps the result ficha on screen and enabled.
            auto* frame = qobject_cast<TfmResultadoAR*>(s.t.janela->frameAtual());
            QVERIFY(frame);
            QVERIFY(frame->isEnabled());
            // The loss to compensate is shown as zero, as the notice in this row announced.
            QCOMPARE(mostrado(frame, QStringLiteral("editPrejuizoCompensar")), QStringLiteral("0.00"));
            // The earlier loss is compensated only in the full model.
            QVERIFY(!achar<CampoValor>(frame, QStringLiteral("editPrejuizo"))->isEnabled());
        }
    }

    // The opening notice names the other side, and comes up on one entry
    // of the identification screen and not on the next.
    void the_opening_notice_comes_up_every_other_entry()
    {
        // The handler records the notice's label text and then presses OK, so the text can be
        // checked after the window has moved.
        Sessao s;
        QString textoVisto;
        s.modal.quando(QStringLiteral("TfrAvisoAberturaAR"), [&textoVisto](QWidget* f) {
            textoVisto = f->findChild<QLabel*>(QStringLiteral("rotuloAviso"))->text();
            RespondedorModal::clicarEm(f, QStringLiteral("botaoOK"));
        });
        // First entry, on the exterior side: the notice comes up and points the user to the Brasil
        // option.
        s.t.janela->irParaTitulo(kImovelEX);
        QVERIFY(s.modal.concluido());
        QVERIFY2(textoVisto.endsWith(u"selecione a opção Atividade Rural Brasil"), qPrintable(textoVisto));
        QVERIFY(textoVisto.startsWith(u"Preencha este demonstrativo"));
        s.sair();
        // The next entry shows no notice, even though it is on the other side, so the alternation
        // counts entries of both identification fichas together.
        s.t.janela->irParaTitulo(kImovelBR);
        QVERIFY(s.modal.inesperados().isEmpty());
        s.sair();
        // The third entry shows the notice again; its OK click is registered before navigating.
        s.modal.clicar(QStringLiteral("TfrAvisoAberturaAR"), QStringLiteral("botaoOK"));
        s.t.janela->irParaTitulo(kImovelBR);
        QVERIFY(s.modal.concluido());
        QVERIFY(s.modal.inesperados().isEmpty());
    }

    // The rural screens show what a declaration imported from the
    // documentation's example holds, as the facade reads it.
    void the_rural_screens_show_an_imported_declaration_data()
    {
        QTest::addColumn<QString>("ficha");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("campo");
        QTest::newRow("imóvel nome") << kImovelBR << "editNome" << "imovel.nome";
        QTest::newRow("imóvel WJB") << kImovelBR << "editNumeroWJB" << "imovel.wjb";
        QTest::newRow("imóvel área") << kImovelBR << "editArea" << "imovel.area";
        QTest::newRow("imóvel exterior participação") << kImovelEX << "editParticipacao" << "imovel.participacao";
        QTest::newRow("imóvel exterior condição") << kImovelEX << "caixaCondicao" << "imovel.condicao";
        QTest::newRow("fevereiro") << kMesesBR << "tabelaMeses:1:1" << "mes.2.receita";
        QTest::newRow("novembro") << kMesesBR << "tabelaMeses:10:2" << "mes.11.despesa";
        QTest::newRow("país") << kPaisesEX << "caixaPais" << "pais.codigo";
        QTest::newRow("país US$") << kPaisesEX << "editResultadoDolar" << "pais.dolar";
        QTest::newRow("resultado tributável") << kResultadoBR << "editResultadoTributavel" << "resultado.tributavel";
        QTest::newRow("resultado não-tributável") << kResultadoBR << "editResultadoNaoTributavel" << "resultado.rn";
        QTest::newRow("resultado exterior prejuízo") << kResultadoEX << "editPrejuizo" << "resultado.prejuizo";
        QTest::newRow("resultado exterior tributável") << kResultadoEX << "editResultadoTributavel"
                                                       << "resultado.tributavel";
        QTest::newRow("rebanho inicial") << kRebanhoBR << "tabelaRebanho:0:2" << "rebanho.1.0";
        QTest::newRow("rebanho exterior final") << kRebanhoEX << "tabelaRebanho:0:7" << "rebanho.1.5";
        QTest::newRow("bem exterior país") << kBensEX << "caixaPais" << "bem.pais";
        QTest::newRow("bem valor") << kBensBR << "editValor" << "bem.valor";
        QTest::newRow("dívida exterior 2002") << kDividasEX << "editContraidaAtual" << "divida.atual";
    }
    // Builds its own window and imports the example file, instead of using Sessao with a newly
    // created declaration.
    void the_rural_screens_show_an_imported_declaration()
    {
        QFETCH(QString, ficha);
        QFETCH(QString, controle);
        QFETCH(QString, campo);
        JanelaTeste t;
        RespondedorModal avisos; // closes the opening notice
        QFile arquivo(QStringLiteral(VAXO_PASTA_EXEMPLOS "/declaracao-completa.json"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const IdDeclaracaoPtr importada =
            CasoDeclaracaoJSON(*t.fachada, JanelaTeste::dirTabelas()).importar(arquivo.readAll(), false);
        QVERIFY(importada);
        // The window opens the registered copy found by the imported taxpayer number.
        t.janela->abrirDeclaracao(t.registrada(importada->getCPF()));
        QVERIFY(t.janela->irParaTitulo(ficha));
        const IdDeclaracaoPtr id = t.janela->declaracaoAberta();
        // The expected text is read from the facade for the ficha's side, not from a fixed
        // literal, so the test follows whatever the example holds.
        const QString esperado = lido(t.fachada->atividadeRural(), *id, ladoDe(ficha), campo);
        // A zero or empty reading is rejected, so a row cannot pass with both model and screen
        // blank.
        QVERIFY2(esperado != u"0.00" && esperado != u"0" && !esperado.isEmpty(), "o exemplo não traz esse valor");
        // A screenshot is saved under a name built from the data tag, with spaces turned into
        // hyphens, for example "rural-imóvel-nome".
        capturar(t.janela.get(), QStringLiteral("rural-") + QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-'));
        QString visto = mostrado(t.janela->frameAtual(), controle);
        // The country of an asset is a number; its box shows the table's code.
        if (campo == u"bem.pais")
            visto = QString::number(visto.toInt());
        QCOMPARE(visto, esperado);
    }

    // The revenue screen brings the months in from the rural bookkeeping
    // program's export file through the import's two screens: the start
    // screen, then the place and folder (the program's GRAVADAS/ holds no
    // export, a floppy that does not answer is refused, the memory stick's
    // folder has the file). A damaged file taken from another folder is
    // refused with its message and leaves the months as they were.
    void the_revenue_screen_imports_the_bookkeeping_file_through_its_screens()
    {
        Sessao s;
        // Everything the test writes stays under the session's temporary folder.
        const QDir pasta(s.t.pasta.path());
        // GRAVADAS stays empty, midia/TALHA receives the good file, and outra receives the damaged
        // copy. No "fora" folder is created, so the DISQUETE unit points at a folder that does not
        // exist.
        for (const char* sub : {"GRAVADAS", "midia/TALHA", "outra"})
            QVERIFY(pasta.mkpath(QString::fromLatin1(sub)));
        const QString bom = QStringLiteral(VAXO_PASTA_IMPORTACAO "/11144477.ae2");
        QVERIFY(QFile::copy(bom, pasta.filePath(QStringLiteral("midia/TALHA/11144477.ae2"))));
        {
            // A line cut short: the file is not the sibling program's any more.
            QFile origem(bom);
            QVERIFY(origem.open(QIODevice::ReadOnly));
            // The file needs more than two lines so that the second line can be cut.
            QList<QByteArray> linhas = origem.readAll().split('\n');
            QVERIFY(linhas.size() > 2);
            // The second line keeps only its first 30 bytes plus a carriage return; the rest of
            // the file is unchanged.
            linhas[1] = linhas[1].left(30) + '\r';
            QFile danificado(pasta.filePath(QStringLiteral("outra/11144477.ae2")));
            QVERIFY(danificado.open(QIODevice::WriteOnly));
            danificado.write(linhas.join('\n'));
        }
        // The units are listed in index order: 0 GRAVADAS, 1 PENDRIVE, 2 DISQUETE. The selection
        // handler below refers to them by these indexes.
        IUnidadesGravacao::definirServico(std::make_shared<UnidadesImportacao>(QList<ArquivosEntrega::Unidade>{
            {QStringLiteral("GRAVADAS"), pasta.filePath(QStringLiteral("GRAVADAS/")), false},
            {QStringLiteral("PENDRIVE"), pasta.filePath(QStringLiteral("midia/")), true},
            {QStringLiteral("DISQUETE"), pasta.filePath(QStringLiteral("fora/")), true}}));
        // The service is reset to null whenever the test returns, including an early return from a
        // failed check.
        const auto repor = qScopeGuard([] { IUnidadesGravacao::definirServico(nullptr); });
        // Each run goes to the months ficha and presses its import button. It then waits until
        // every registered modal answer has been used and fails on any screen no answer was
        // registered for.
        const auto importar = [&s] {
            auto* botao = achar<QPushButton>(s.ir(kMesesBR), QStringLiteral("botaoImportar"));
            QVERIFY(botao);
            QTest::mouseClick(botao, Qt::LeftButton);
            QTRY_VERIFY(s.modal.concluido());
            QVERIFY2(s.modal.inesperados().isEmpty(), qPrintable(s.modal.inesperados().join(u',')));
        };

        // The start screen's title is checked before the selection button is pressed.
        s.modal.quando(kTelaInicio, [](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Importação de dados de Atividade Rural"));
            capturar(d, QStringLiteral("importacao-talha-inicio"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoSelecao"));
        });
        // Checks the empty GRAVADAS panel with import disabled, then the refused DISQUETE. It then
        // opens PENDRIVE, enters TALHA with Return, finds the one file, and imports it.
        s.modal.quando(kTelaSelecao, [&s](QWidget* d) {
            auto* unidade = d->findChild<QComboBox*>(QStringLiteral("caixaUnidade"));
            auto* pastas = d->findChild<QListWidget*>(QStringLiteral("listaPastas"));
            auto* arquivos = d->findChild<QListWidget*>(QStringLiteral("listaArquivos"));
            auto* pilha = d->findChild<QStackedWidget*>(QStringLiteral("pilhaArquivos"));
            auto* importar = d->findChild<QPushButton*>(QStringLiteral("botaoImportar"));
            QVERIFY(unidade && pastas && arquivos && pilha && importar);
            QCOMPARE(d->windowTitle(), QStringLiteral("Importação de Atividade Rural"));
            QCOMPARE(pilha->currentWidget()->objectName(), QStringLiteral("painelVazio"));
            QVERIFY(!importar->isEnabled());
            capturar(d, QStringLiteral("importacao-talha-pasta-vazia"));
            // The signal is emitted directly, as a user's choice would emit it. After the access
            // error the box has to be back on index 0.
            emit unidade->activated(2);
            QVERIFY(mensagemCom(*s.t.mensagens, QStringLiteral("Erro de acesso ao drive DISQUETE:")));
            QCOMPARE(unidade->currentIndex(), 0);
            // Setting the index in code does not emit activated, so the signal is emitted by hand
            // after it.
            unidade->setCurrentIndex(1);
            emit unidade->activated(1);
            const QList<QListWidgetItem*> talha = pastas->findItems(QStringLiteral("TALHA"), Qt::MatchExactly);
            QCOMPARE(talha.size(), 1);
            pastas->setFocus();
            pastas->setCurrentItem(talha.first());
            // Return on the folder list opens the folder and switches the stack to the file list.
            QTest::keyClick(pastas, Qt::Key_Return);
            QCOMPARE(pilha->currentWidget(), arquivos);
            QCOMPARE(arquivos->count(), 1);
            QCOMPARE(arquivos->item(0)->text(), QStringLiteral("11144477.ae2"));
            QVERIFY(importar->isEnabled());
            capturar(d, QStringLiteral("importacao-talha-selecao"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoImportar"));
        });
        importar();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(mensagemCom(*s.t.mensagens, QStringLiteral("Os dados da Atividade Rural foram importados com sucesso")));
        const IdDeclaracaoPtr id = s.t.janela->declaracaoAberta();
        QVERIFY(id);
        // The total revenue for the declaration must be positive for the comparisons below to mean
        // anything.
        const double receita = s.rural().receitasDespesas().getReceitaBruta(*id);
        QVERIFY(receita > 0);
        QCOMPARE(s.t.tituloAtual(), kMesesBR);
        // Row 12, after the twelve month rows 0 to 11, shows the total revenue in two decimals.
        QCOMPARE(mostrado(s.t.janela->frameAtual(), QStringLiteral("tabelaMeses:12:1")),
                 QString::number(receita, 'f', 2));
        // All 24 monthly values are kept, so the failed import below can be shown to change none
        // of them.
        QStringList meses;
        for (int m = 1; m <= 12; ++m)
            meses << lido(s.rural(), *id, LadoAR::kBrasil, QStringLiteral("mes.%1.receita").arg(m))
                  << lido(s.rural(), *id, LadoAR::kBrasil, QStringLiteral("mes.%1.despesa").arg(m));

        // Recorded messages are cleared, so the counts below refer to the second import only. Yes
        // is queued for its confirmation question.
        s.t.mensagens->limpar();
        s.t.mensagens->responder(Botao::Sim);
        // Sets the folder the next folder prompt is answered with; the selection screen's
        // other-folder button leads to it.
        s.t.arquivos->proximoArquivo(pasta.filePath(QStringLiteral("outra")));
        bool ficouAberta = false;
        s.modal.clicar(kTelaInicio, QStringLiteral("botaoSelecao"));
        s.modal.quando(kTelaSelecao, [&ficouAberta](QWidget* d) {
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOutraPasta"));
            auto* arquivos = d->findChild<QListWidget*>(QStringLiteral("listaArquivos"));
            QVERIFY(arquivos);
            QCOMPARE(arquivos->count(), 1);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoImportar"));
            // Whether the screen is still visible right after the refused import is recorded
            // before the Close button shuts it.
            ficouAberta = d->isVisible();
            RespondedorModal::clicarEm(d, QStringLiteral("botaoFechar"));
        });
        importar();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(ficouAberta);
        const QStringList textos = s.t.mensagens->textos();
        QVERIFY2(mensagemCom(*s.t.mensagens, QStringLiteral("Confirma a importação?")), qPrintable(textos.join(u'\n')));
        QVERIFY2(!mensagemCom(*s.t.mensagens, QStringLiteral("com sucesso")), qPrintable(textos.join(u'\n')));
        int erros = 0;
        for (const auto& m : s.t.mensagens->mensagens())
            erros += m.tipo == TipoDialogo::Erro ? 1 : 0;
        // Exactly one error dialog is expected, the damaged file's message, alongside the
        // confirmation question.
        QVERIFY2(erros == 1, qPrintable(textos.join(u'\n')));
        const IdDeclaracaoPtr depois = s.t.janela->declaracaoAberta();
        QVERIFY(depois);
        QStringList mesesDepois;
        for (int m = 1; m <= 12; ++m)
            mesesDepois << lido(s.rural(), *depois, LadoAR::kBrasil, QStringLiteral("mes.%1.receita").arg(m))
                        << lido(s.rural(), *depois, LadoAR::kBrasil, QStringLiteral("mes.%1.despesa").arg(m));
        // The months read after the failed import must match the snapshot taken before it, value
        // for value.
        QCOMPARE(mesesDepois, meses);
    }

    // Every field text the rural checks produce, on both sides, leads to a
    // control of its screen.
    void every_rural_pending_item_focuses_a_control()
    {
        // Stores faulty data directly in the facade for both sides, opens the declaration, and
        // then follows every rural pending item to its screen.
        JanelaTeste t;
        RespondedorModal avisos; // closes the opening notice
        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), true);
        CadastroAtividadeRural& r = t.fachada->atividadeRural();
        for (const int lado : {LadoAR::kBrasil, LadoAR::kExterior}) {
            // An empty property, and one of a required activity missing
            // its description, with a share above 100.
            r.identificacao().incluir(*id, std::make_unique<IdentificacaoAR>(), lado);
            auto imovel = std::make_unique<IdentificacaoAR>();
            // Code 10 without a name, which the refused-value test shows requires a name, together
            // with a share of 150, above the 100 limit.
            imovel->setCodigo(QStringLiteral("10"));
            imovel->setParticipacao(150);
            imovel->setCondicaoExploracao(QStringLiteral("1"));
            r.identificacao().incluir(*id, std::move(imovel), lado);
            r.identificacao().salvar(*id, lado);
            auto bem = std::make_unique<BemAR>();
            // Negative amounts are used to make the value checks report the asset and debt amount
            // fields.
            bem->setValorAnoAtual(-1);
            r.bens().incluir(*id, std::move(bem), lado);
            r.bens().salvar(*id, lado);
            auto divida = std::make_unique<DividaAR>();
            divida->setContraidaAnoAnterior(-1);
            divida->setContraidaAnoAtual(-1);
            divida->setPagaAnoAtual(-1);
            r.dividas().incluir(*id, std::move(divida), lado);
            r.dividas().salvar(*id, lado);
            // Sales of 5 for the second species, with no initial stock recorded.
            r.rebanho().recuperar(*id, lado).getRebanho(2)->setVendas(5);
            r.rebanho().salvar(*id, lado);
            ResultadoAR& resultado = r.resultado().getResultado(*id, lado);
            resultado.setPrejuizoExercicioAnterior(-1);
            resultado.setReceitaRecebidaAnoAtualVendaEntregaFutura(-1);
            resultado.setValorAdiantamentoAteAnoAnterior(-1);
            r.resultado().gravar(*id, lado);
        }
        ReceitaDespesaAR* mes = r.receitasDespesas().getMeses(*id).getMes(4);
        mes->setReceitaBrutaMensal(-1);
        mes->setDespesaCusteioInvestimento(-1);
        // The twelfth month is given number 13, a month outside 1 to 12.
        r.receitasDespesas().getMeses(*id).getMes(12)->setMes(13);
        r.receitasDespesas().salvar(*id);
        // The country item has no side; it is included once, outside the loop.
        auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
        pais->setReceitaBrutaTotal(-1);
        pais->setDespesaCusteioInvestimento(-1);
        pais->setResultadoDolar(-1);
        r.receitasDespesasExterior().incluir(*id, std::move(pais));
        r.receitasDespesasExterior().salvar(*id);

        // The window opens the declaration only after every faulty record has been saved.
        t.janela->abrirDeclaracao(id);
        QStringList rurais;
        for (const Pendencia& p : t.fachada->verificarPendencias(*id)) {
            // Only items whose ficha title carries a side suffix count as rural; they are kept as
            // "ficha / field".
            if (p.getFicha().endsWith(u" - Brasil") || p.getFicha().endsWith(u" - Exterior"))
                rurais.append(p.getFicha() + QStringLiteral(" / ") + p.getCampo());
        }
        // Every field text of the rural checks is among them.
        for (const QString& campo :
             {IdentificacaoAR::kCampoCodigo, IdentificacaoAR::kCampoNome, IdentificacaoAR::kCampoLocalizacao,
              IdentificacaoAR::kCampoArea, IdentificacaoAR::kCampoParticipacao, IdentificacaoAR::kCampoCondicao,
              IdentificacaoAR::kCampoWJB, ReceitaDespesaAR::kCampoMes, ReceitaDespesaAR::kCampoReceita,
              ReceitaDespesaAR::kCampoDespesa, ReceitaDespesaExteriorAR::kCampoPais,
              ReceitaDespesaExteriorAR::kCampoReceita, ReceitaDespesaExteriorAR::kCampoDespesa,
              ReceitaDespesaExteriorAR::kCampoResultadoDolar, RebanhoAR::kCampoEstoqueInicial, BemAR::kCampoCodigo,
              BemAR::kCampoPais, BemAR::kCampoDiscriminacao, BemAR::kCampoValor, DividaAR::kCampoDiscriminacao,
              DividaAR::kCampoContraidaAnoAnterior, DividaAR::kCampoContraidaAnoAtual, DividaAR::kCampoPagaAnoAtual,
              ResultadoAR::kCampoPrejuizo, ResultadoAR::kCampoReceitaEntregaFutura, ResultadoAR::kCampoAdiantamento}) {
            // A field text matches if any rural item ends with " / " followed by it, on either
            // side.
            const QString fim = QStringLiteral(" / ") + campo;
            QVERIFY2(std::any_of(rurais.cbegin(), rurais.cend(), [&](const QString& r) { return r.endsWith(fim); }),
                     qPrintable(campo));
        }

        QStringList falhas;
        // Each rural item is shown in turn. Faults are collected rather than failing at once, so
        // one run reports every item that went wrong.
        for (const Pendencia& p : t.fachada->verificarPendencias(*id)) {
            if (!p.getFicha().endsWith(u" - Brasil") && !p.getFicha().endsWith(u" - Exterior"))
                continue;
            const QString nome = p.getFicha() + QStringLiteral(" / ") + p.getCampo();
            // Messages are cleared per item, so a kCampoNaoTratado message is attributed to the
            // item that raised it.
            t.mensagens->limpar();
            try {
                t.janela->mostrarCampo(id, p);
            } catch (const std::exception& e) {
                falhas << nome + QStringLiteral(": ") + QString::fromUtf8(e.what());
                continue;
            }
            // Pending events are processed, so the focus set by mostrarCampo has taken effect
            // before it is read.
            QApplication::processEvents();
            TFrameGenerico* frame = t.janela->frameAtual();
            if (!frame || t.tituloAtual() != p.getFicha()) {
                falhas << nome + QStringLiteral(": outra ficha");
                continue;
            }
            for (const auto& m : t.mensagens->mensagens()) {
                if (m.texto.startsWith(TFrameGenerico::kCampoNaoTratado))
                    falhas << nome + QStringLiteral(": ") + m.texto;
            }
            // The focus must be on a visible control inside the frame, not on the frame itself.
            if (!frame->focusWidget() || frame->focusWidget() == frame || !frame->focusWidget()->isVisible())
                falhas << nome + QStringLiteral(": nenhum controle recebeu o foco");
            // A list ficha shows the item the pending item numbers.
            if (auto* lista = qobject_cast<TFrameLista*>(frame); lista && p.getNumero() >= 1)
                if (lista->indiceAtual() != p.getNumero() - 1)
                    falhas << nome + QStringLiteral(": item %1 em vez de %2").arg(lista->indiceAtual() + 1).arg(p.getNumero());
        }
        // All collected faults are printed together, one per line.
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }
};

// TestFichasRurais declares Q_OBJECT inside this source file, so the moc output for it is included
// right after the registration.
VAXO_REGISTRAR_TESTE(TestFichasRurais)
#include "TestFichasRurais.moc"
