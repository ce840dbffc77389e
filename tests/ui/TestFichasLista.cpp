/*
 * Exercises the list fichas, those for assets, debts, dependants, PJ income of the holder and of
 * dependants, and payments, through their controls, navigator, keyboard shortcuts, table and
 * search. Sessao creates and opens a declaration and reaches a ficha by title, scripting the OK of
 * the payments notice before it. It also leaves to the identification ficha, after which the tests
 * read the facade. Tests compare what lido reads from the facade's first item, or the messages the
 * test window recorded, with what each row expects. Modal questions are answered by queuing the
 * reply before the action that asks, and init forgets the shared tax-without-income answer before
 * each test.
 */
#include "ControlesTeste.h"
#include "JanelaTeste.h"
#include "ObservacaoTeste.h"
#include "RegistroTestes.h"

#include "TVAXONavigator.h"
#include "campos/CaixaCodigo.h"
#include "campos/CampoValor.h"
#include "fichas/TFMRendPJ.h"
#include "fichas/TFrameLista.h"
#include "fichas/TfmBens.h"

#include "model/ColecaoBens.h"
#include "model/ColecaoDependentes.h"
#include "model/ColecaoDividas.h"
#include "model/ColecaoPagamentos.h"
#include "model/ColecaoRendPJ.h"
#include "model/IRepositorioLista.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace {

// The CPF every Sessao declaration is created for; the PJ data also types it as a dependant's CPF
// that must be accepted.
const QString kCpf = QStringLiteral("11144477735");
// Title of the ficha that sair() moves to; the tests read the facade for a typed item after
// leaving this way.
const QString kSair = QStringLiteral("Identificação do Contribuinte");
// Titles of the PJ income lists for the holder and for the dependants.
const QString kTitular = QStringLiteral("pelo Titular");
const QString kDependentesPJ = QStringLiteral("pelos Dependentes");

// A declaration open in the test window, and the way in and out of its list fichas.
struct Sessao {
    // completa picks the model of the declaration created, the complete or the simplified one, as
    // the rows of the pending-item test name them.
    explicit Sessao(bool completa = true)
    {
        id = t.criar(kCpf, QStringLiteral("ANA SILVA"), completa);
        t.janela->abrirDeclaracao(id);
    }

    // The payments ficha shows its notice each time it comes up.
    TFrameLista* abrir(const QString& ficha)
    {
        // The notice comes up while irParaTitulo runs, so its OK click is scripted before
        // navigating.
        if (ficha == u"Pagamentos e Doações Efetuados")
            modal.clicar(QStringLiteral("TfrAvisoPagtos"), QStringLiteral("botaoOK"));
        if (!t.janela->irParaTitulo(ficha))
            return nullptr;
        // The window takes the keyboard back from the notice.
        reativar();
        // nullptr when the ficha is not found or its frame is not a TFrameLista.
        return qobject_cast<TFrameLista*>(t.janela->frameAtual());
    }
    void sair() { t.janela->irParaTitulo(kSair); }
    // A timeout only warns, so a later focus check is where the failure shows.
    void reativar()
    {
        t.janela->activateWindow();
        if (!QTest::qWaitForWindowActive(t.janela.get()))
            qWarning("a janela principal não voltou a ficar ativa");
    }

    JanelaTeste t;
    RespondedorModal modal;
    IdDeclaracaoPtr id;
};

// Presses one of the list's navigator buttons with a mouse click, so the frame's own handlers run.
void clicarNavegador(TFrameLista* frame, TVAXONavigator::BotaoNavegador botao)
{
    QTest::mouseClick(frame->navegador()->botao(botao), Qt::LeftButton);
}

// What the facade holds for the field, as text.
QString lido(IFachadaVAXO& f, const IdDeclaracao& id, const QString& campo)
{
    // Two decimals with '.' regardless of how the screen formats them: 1234.56 gives "1234.56" and
    // 99.9 gives "99.90".
    const auto moeda = [](double v) { return QString::number(v, 'f', 2); };
    // Fields are named "group.part" and read from the first item in inclusion order; an unmatched
    // part falls to the group's last read, e.g. "bem.atual" to the current-year value.
    if (campo.startsWith(u"bem.")) {
        const Bem* b = f.recuperarBens(id, kOrdemInclusao)->primeiro();
        // A placeholder instead of an empty string, so a missing item fails the comparison with a
        // readable value.
        if (!b)
            return QStringLiteral("<nenhum>");
        if (campo == u"bem.codigo")
            return b->getCodigo();
        if (campo == u"bem.discriminacao")
            return b->getDiscriminacao();
        if (campo == u"bem.anterior")
            return moeda(b->getValorAnoAnterior());
        return moeda(b->getValorAnoAtual());
    }
    if (campo.startsWith(u"divida.")) {
        const Divida* d = f.recuperarDividas(id, kOrdemInclusao)->primeiro();
        if (!d)
            return QStringLiteral("<nenhuma>");
        if (campo == u"divida.codigo")
            return d->getCodigo();
        if (campo == u"divida.discriminacao")
            return d->getDiscriminacao();
        return moeda(d->getValorAnoAtual());
    }
    if (campo.startsWith(u"dependente.")) {
        // These two are counts held by the declaration and are read even when there is no
        // dependant item.
        if (campo == u"dependente.qtde")
            return QString::number(f.getQtdeDependentesInstrucao(id));
        if (campo == u"dependente.alimentandos")
            return QString::number(f.getQtdeAlimentandosInstrucao(id));
        const Dependente* d = f.recuperarDependentes(id, kOrdemInclusao)->primeiro();
        if (!d)
            return QStringLiteral("<nenhum>");
        if (campo == u"dependente.codigo")
            return d->getCodigo();
        if (campo == u"dependente.nome")
            return d->getNome();
        // ISO date, so the typed 01021990 compares as 1990-02-01.
        return d->getDataNascimento().toString(Qt::ISODate);
    }
    if (campo.startsWith(u"pj.") || campo.startsWith(u"pjdep.")) {
        // "pj." reads the holder's list and "pjdep." the dependants'; section(u'.', 1) then gives
        // the part, e.g. "pjdep.cpf" gives "cpf", and any other part gives the 13th salary.
        const auto colecao = campo.startsWith(u"pj.") ? f.recuperarRendPJTitular(id) : f.recuperarRendPJDependentes(id);
        const RendPJ* r = colecao->primeiro();
        if (!r)
            return QStringLiteral("<nenhum>");
        const QString nome = campo.section(u'.', 1);
        if (nome == u"nome")
            return r->getNomeFontePagadora();
        if (nome == u"ni")
            return r->getCGCCPF();
        if (nome == u"cpf")
            return r->getCpfBeneficiario();
        if (nome == u"rendimento")
            return moeda(r->getRedimentoPJ());
        if (nome == u"previdencia")
            return moeda(r->getPrevidenciaOficial());
        return moeda(r->getDecimoTerceiro());
    }
    // Any other field is read from the first payment; an unmatched part such as
    // "pagamento.dedutivel" gives the deductible value.
    const Pagamento* p = f.recuperarPagamentos(id, kOrdemInclusao)->primeiro();
    if (!p)
        return QStringLiteral("<nenhum>");
    if (campo == u"pagamento.codigo")
        return p->getCodigo();
    if (campo == u"pagamento.nome")
        return p->getNome();
    if (campo == u"pagamento.ni")
        return p->getNIBeneficiario();
    if (campo == u"pagamento.pago")
        return moeda(p->getValorPago());
    return moeda(p->getValorDedutivel());
}

} // namespace

class TestFichasLista : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The answer to the tax-without-income
    // question is shared by both PJ lists and remembered for the run, so it is forgotten here to
    // make every test start with the question being asked.
    void init() { TFMRendPJ::esquecerImpostoSemRendimento(); }

    // Every kind of control of every list ficha: a new item, a value typed
    // and the field left, the ficha left; the facade holds the value.
    void valorDigitadoChegaAFachada_data()
    {
        QTest::addColumn<QString>("ficha");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("esperado");
        // When codigo is not empty it is typed into caixaCodigo first; only the row for the
        // payment's non-deductible part uses it, with code 10.
        QTest::addColumn<QString>("codigo");
        const QString bens = QStringLiteral("Bens e Direitos");
        const QString dividas = QStringLiteral("Dívidas e Ônus Reais");
        const QString dependentes = QStringLiteral("Dependentes");
        const QString pagamentos = QStringLiteral("Pagamentos e Doações Efetuados");
        QTest::newRow("bem código") << bens << "caixaCodigo" << "12" << "bem.codigo" << "12" << "";
        QTest::newRow("bem discriminação") << bens << "editDiscriminacao" << "Casa na praia" << "bem.discriminacao"
                                           << "Casa na praia" << "";
        QTest::newRow("bem 2001") << bens << "editValorAnterior" << "1234,56" << "bem.anterior" << "1234.56" << "";
        QTest::newRow("bem 2002") << bens << "editValorAtual" << "99,9" << "bem.atual" << "99.90" << "";
        QTest::newRow("dívida código") << dividas << "caixaCodigo" << "11" << "divida.codigo" << "11" << "";
        QTest::newRow("dívida discriminação") << dividas << "editDiscriminacao" << "Banco X" << "divida.discriminacao"
                                              << "Banco X" << "";
        QTest::newRow("dívida 2002") << dividas << "editValorAtual" << "500" << "divida.atual" << "500.00" << "";
        QTest::newRow("dependente código") << dependentes << "caixaCodigo" << "21" << "dependente.codigo" << "21" << "";
        QTest::newRow("dependente nome") << dependentes << "editNome" << "JOAO" << "dependente.nome" << "JOAO" << "";
        QTest::newRow("dependente nascimento") << dependentes << "editDataNascimento" << "01021990"
                                               << "dependente.nascimento" << "1990-02-01" << "";
        QTest::newRow("quantidade de dependentes") << dependentes << "editQtdeDependentes" << "3" << "dependente.qtde"
                                                   << "3" << "";
        // Letters typed into the alimentandos count leave the facade holding 0.
        QTest::newRow("alimentandos não numéricos") << dependentes << "editQtdeAlimentandos" << "ab"
                                                    << "dependente.alimentandos" << "0" << "";
        QTest::newRow("PJ nome") << kTitular << "editNome" << "EMPRESA" << "pj.nome" << "EMPRESA" << "";
        QTest::newRow("PJ CNPJ") << kTitular << "editCNPJCPF" << "11222333000181" << "pj.ni" << "11222333000181" << "";
        QTest::newRow("PJ rendimento") << kTitular << "editRendimento" << "10000" << "pj.rendimento" << "10000.00" << "";
        QTest::newRow("PJ previdência") << kTitular << "editPrevidencia" << "110" << "pj.previdencia" << "110.00" << "";
        QTest::newRow("PJ 13º") << kTitular << "editDecimoTerceiro" << "800,5" << "pj.decimo" << "800.50" << "";
        QTest::newRow("PJ dependente CPF") << kDependentesPJ << "editCPFDependente" << "11144477735" << "pjdep.cpf"
                                           << "11144477735" << "";
        QTest::newRow("pagamento código") << pagamentos << "caixaCodigo" << "10" << "pagamento.codigo" << "10" << "";
        QTest::newRow("pagamento nome") << pagamentos << "editNome" << "DR. X" << "pagamento.nome" << "DR. X" << "";
        QTest::newRow("pagamento CPF") << pagamentos << "editCNPJCPF" << "52998224725" << "pagamento.ni"
                                       << "52998224725" << "";
        QTest::newRow("pagamento valor") << pagamentos << "editValorPago" << "150" << "pagamento.pago" << "150.00" << "";
        QTest::newRow("pagamento não dedutível") << pagamentos << "editValorDedutivel" << "20" << "pagamento.dedutivel"
                                                 << "20.00" << "10";
    }
    // Opens the ficha, inserts one item unless the field is a ficha-level count, types, leaves the
    // ficha and compares the facade's text with esperado. No error dialog may have appeared on the
    // way.
    void valorDigitadoChegaAFachada()
    {
        QFETCH(QString, ficha);
        QFETCH(QString, controle);
        QFETCH(QString, texto);
        QFETCH(QString, campo);
        QFETCH(QString, esperado);
        QFETCH(QString, codigo);
        Sessao s;
        TFrameLista* frame = s.abrir(ficha);
        QVERIFY(frame);
        VAXO_PARAR_SE_FALHOU();
        // The editQtde fields are counts of the ficha itself, so no item is inserted for them.
        const bool daFicha = controle.startsWith(u"editQtde");
        if (!daFicha) {
            clicarNavegador(frame, TVAXONavigator::nbInsert);
            QCOMPARE(frame->quantidade(), 1);
        }
        if (!codigo.isEmpty())
            digitar(achar<QWidget>(frame, QStringLiteral("caixaCodigo")), codigo);
        QWidget* w = achar<QWidget>(frame, controle);
        QVERIFY(w);
        digitar(w, texto);
        // The facade is read only after leaving the ficha.
        s.sair();
        QCOMPARE(lido(*s.t.fachada, *s.id, campo), esperado);
        // Nothing was refused on the way.
        for (const auto& m : s.t.mensagens->mensagens())
            QVERIFY2(m.tipo != TipoDialogo::Erro, qPrintable(m.texto));
    }

    // A refused value is shown with the ficha's message when the field is left.
    void valorRecusadoMostraMensagem_data()
    {
        QTest::addColumn<QString>("ficha");
        // When antes is set, it is a code typed into caixaCodigo before the field under test.
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        const QString bens = QStringLiteral("Bens e Direitos");
        const QString dividas = QStringLiteral("Dívidas e Ônus Reais");
        const QString pagamentos = QStringLiteral("Pagamentos e Doações Efetuados");
        QTest::newRow("código de bem") << bens << "" << "caixaCodigo" << "98"
                                       << "Código de bem/direito em branco ou inválido";
        // "x" followed by a backspace, so the field is edited yet left empty.
        QTest::newRow("bem sem discriminação") << bens << "" << "editDiscriminacao" << "x\b"
                                               << "Discriminação do bem não pode ser omitida";
        QTest::newRow("código de dívida") << dividas << "" << "caixaCodigo" << "98"
                                          << "Código de dívida/obrigação em branco ou inválido";
        QTest::newRow("dívida sem discriminação") << dividas << "" << "editDiscriminacao" << "x\b"
                                                  << "Preencha o campo de descrição com nome do credor";
        QTest::newRow("código de dependente") << QStringLiteral("Dependentes") << "" << "caixaCodigo" << "98"
                                              << "Código de dependente em branco ou inválido";
        // Dates are typed as digits of day, month and year; 31022000 names a day that February
        // lacks.
        QTest::newRow("data inexistente") << QStringLiteral("Dependentes") << "" << "editDataNascimento" << "31022000"
                                          << "Data inválida";
        QTest::newRow("CPF do dependente") << kDependentesPJ << "" << "editCPFDependente" << "11144477736"
                                           << "CPF do dependente inválido";
        QTest::newRow("código de pagamento") << pagamentos << "" << "caixaCodigo" << "98"
                                             << "Código de pagamentos e doações em branco ou inválido";
        // Code 01 is typed first, then a deductible value of 50 with no paid value typed, so it is
        // larger than the value paid.
        QTest::newRow("reembolso maior que o pago") << pagamentos << "01" << "editValorDedutivel" << "50"
                                                    << "Valor Reembolsado ou Parcela Não Dedutível maior que valor pago";
        QTest::newRow("doação direta a entidade") << pagamentos << "" << "caixaCodigo" << "08"
                                                  << "Não é permitida dedução de doações efetuadas diretamente às "
                                                     "entidades assistenciais.";
    }
    // mensagemCom looks for the expected text among the messages shown; on failure every text is
    // printed, joined with '|'.
    void valorRecusadoMostraMensagem()
    {
        QFETCH(QString, ficha);
        QFETCH(QString, antes);
        QFETCH(QString, controle);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        Sessao s;
        TFrameLista* frame = s.abrir(ficha);
        QVERIFY(frame);
        VAXO_PARAR_SE_FALHOU();
        clicarNavegador(frame, TVAXONavigator::nbInsert);
        if (!antes.isEmpty())
            digitar(achar<QWidget>(frame, QStringLiteral("caixaCodigo")), antes);
        QWidget* w = achar<QWidget>(frame, controle);
        QVERIFY(w);
        digitar(w, texto);
        QVERIFY2(mensagemCom(*s.t.mensagens, mensagem), qPrintable(s.t.mensagens->textos().join(u'|')));
    }

    // 62 (abroad only) sets and locks "Exterior"; another code frees the
    // location and leaves the choice as it was, a refused one too.
    void codigo62TravaExterior_data()
    {
        QTest::addColumn<QString>("outro");
        // A code the table accepts and one the asset ficha refuses; with both, Exterior must stay
        // checked.
        QTest::newRow("código da tabela") << "11";
        QTest::newRow("código recusado") << "01";
    }
    void codigo62TravaExterior()
    {
        QFETCH(QString, outro);
        Sessao s;
        TFrameLista* frame = s.abrir(QStringLiteral("Bens e Direitos"));
        QVERIFY(frame);
        clicarNavegador(frame, TVAXONavigator::nbInsert);
        auto* codigo = achar<CaixaCodigo>(frame, QStringLiteral("caixaCodigo"));
        auto* brasil = achar<QRadioButton>(frame, QStringLiteral("radioBrasil"));
        auto* exterior = achar<QRadioButton>(frame, QStringLiteral("radioExterior"));
        // Code 62 checks Exterior and disables both radios, while the country box stays enabled.
        digitar(codigo, QStringLiteral("62"));
        QVERIFY(exterior->isChecked());
        QVERIFY(!exterior->isEnabled() && !brasil->isEnabled());
        QVERIFY(achar<CaixaCodigo>(frame, QStringLiteral("caixaPais"))->isEnabled());
        // Any other code enables the radios again without changing which one is checked.
        digitar(codigo, outro);
        QVERIFY(exterior->isChecked());
        QVERIFY(exterior->isEnabled() && brasil->isEnabled());
        s.sair();
        // The stored location is the one left checked on screen.
        QCOMPARE(s.t.fachada->recuperarBens(*s.id, kOrdemInclusao)->primeiro()->getLocalizacao(), Bem::kExterior);
    }

    void novoDuasVezesCriaUmBem()
    {
        Sessao s;
        TFrameLista* frame = s.abrir(QStringLiteral("Bens e Direitos"));
        QVERIFY(frame);
        clicarNavegador(frame, TVAXONavigator::nbInsert);
        // A second insert on a blank new item adds nothing; only once the item holds a value does
        // insert add the next one.
        clicarNavegador(frame, TVAXONavigator::nbInsert);
        QCOMPARE(frame->quantidade(), 1);
        // The label numbers items from 1.
        QCOMPARE(achar<QLabel>(frame, QStringLiteral("rotuloItem"))->text(), QStringLiteral("Dados do Bem de n° 1"));
        // Once the new asset is filled, "new" adds the next one.
        digitar(achar<QWidget>(frame, QStringLiteral("editValorAnterior")), QStringLiteral("10"));
        clicarNavegador(frame, TVAXONavigator::nbInsert);
        QCOMPARE(frame->quantidade(), 2);
        s.sair();
        QCOMPARE(s.t.fachada->recuperarBens(*s.id, kOrdemInclusao)->quantidade(), 2);
    }

    // Ctrl+Delete through the main window, the question answered yes.
    void excluirUnicoBemDeixaSoNovo()
    {
        Sessao s;
        TFrameLista* frame = s.abrir(QStringLiteral("Bens e Direitos"));
        QVERIFY(frame);
        clicarNavegador(frame, TVAXONavigator::nbInsert);
        auto* valor = achar<QWidget>(frame, QStringLiteral("editValorAnterior"));
        digitar(valor, QStringLiteral("250"));
        // The total of prior-year values is updated as soon as the field is left.
        QCOMPARE(achar<QLabel>(frame, QStringLiteral("totalAnterior"))->text(), QStringLiteral("250,00"));
        // Yes is queued before the keys that ask the question, so the scripted reply is waiting
        // when the question comes up.
        s.t.mensagens->responder(Botao::Sim);
        valor->setFocus();
        QTest::keyClick(valor, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(s.t.mensagens->ultima().texto, TfmBens::kPerguntaExcluir);
        // With the only item gone nothing is current: every navigator button except insert is
        // disabled, and both totals go back to 0,00.
        QCOMPARE(frame->quantidade(), 0);
        TVAXONavigator* nav = frame->navegador();
        for (auto b : {TVAXONavigator::nbFirst, TVAXONavigator::nbPrior, TVAXONavigator::nbNext, TVAXONavigator::nbLast,
                       TVAXONavigator::nbDelete})
            QVERIFY(!nav->botao(b)->isEnabled());
        QVERIFY(nav->botao(TVAXONavigator::nbInsert)->isEnabled());
        QCOMPARE(achar<QLabel>(frame, QStringLiteral("totalAnterior"))->text(), QStringLiteral("0,00"));
        QCOMPARE(achar<QLabel>(frame, QStringLiteral("totalAtual"))->text(), QStringLiteral("0,00"));
        // The deletion reaches the facade without leaving the ficha.
        QCOMPARE(s.t.fachada->recuperarBens(*s.id, kOrdemInclusao)->quantidade(), 0);
    }

    void excluirRecusadoMantemItem()
    {
        Sessao s;
        TFrameLista* frame = s.abrir(QStringLiteral("Dívidas e Ônus Reais"));
        QVERIFY(frame);
        clicarNavegador(frame, TVAXONavigator::nbInsert);
        // No is queued for the question, so the debt stays and the count remains 1.
        s.t.mensagens->responder(Botao::Nao);
        clicarNavegador(frame, TVAXONavigator::nbDelete);
        QCOMPARE(s.t.mensagens->ultima().texto, QStringLiteral("Deseja excluir esta dívida?"));
        QCOMPARE(frame->quantidade(), 1);
    }

    // Leaving a source with tax withheld and no income asks; "no" keeps the
    // item with the cursor on the income, "yes" is not asked again in the run.
    void impostoSemRendimentoPerguntadoUmaVez()
    {
        Sessao s;
        TFrameLista* frame = s.abrir(kTitular);
        QVERIFY(frame);
        clicarNavegador(frame, TVAXONavigator::nbInsert);
        digitar(achar<QWidget>(frame, QStringLiteral("editImposto")), QStringLiteral("100"));
        s.t.mensagens->responder(Botao::Nao);
        clicarNavegador(frame, TVAXONavigator::nbInsert);
        // No keeps the item: no second item is created, and focus goes to the income field.
        QCOMPARE(s.t.mensagens->ultima().texto, TFMRendPJ::kPerguntaImpostoSemRendimento);
        QCOMPARE(frame->quantidade(), 1);
        QCOMPARE(QApplication::focusWidget(), achar<QWidget>(frame, QStringLiteral("editRendimento")));
        // Yes lets the insert proceed and is remembered, so the items left next with tax and no
        // income, in this list and in the dependants' list, are not asked about.
        s.t.mensagens->responder(Botao::Sim);
        clicarNavegador(frame, TVAXONavigator::nbInsert);
        QCOMPARE(frame->quantidade(), 2);
        digitar(achar<QWidget>(frame, QStringLiteral("editImposto")), QStringLiteral("5"));
        clicarNavegador(frame, TVAXONavigator::nbFirst);
        clicarNavegador(frame, TVAXONavigator::nbLast);
        s.sair();
        // The dependants' list shares the answer.
        TFrameLista* dependentes = s.abrir(kDependentesPJ);
        clicarNavegador(dependentes, TVAXONavigator::nbInsert);
        digitar(achar<QWidget>(dependentes, QStringLiteral("editImposto")), QStringLiteral("7"));
        clicarNavegador(dependentes, TVAXONavigator::nbInsert);
        s.sair();
        // The question came up exactly twice: the first time answered no and the second yes.
        QCOMPARE(s.t.mensagens->textos().count(TFMRendPJ::kPerguntaImpostoSemRendimento), 2);
        QCOMPARE(s.t.mensagens->semRoteiro(), 0);
    }

    // Letters are no country: the refusal, and country 0 stored.
    void paisEmLetrasGuardaZero()
    {
        Sessao s;
        TFrameLista* frame = s.abrir(QStringLiteral("Bens e Direitos"));
        QVERIFY(frame);
        clicarNavegador(frame, TVAXONavigator::nbInsert);
        // Code 11 first; clicking the Exterior radio must then leave the country box enabled.
        digitar(achar<QWidget>(frame, QStringLiteral("caixaCodigo")), QStringLiteral("11"));
        auto* pais = achar<CaixaCodigo>(frame, QStringLiteral("caixaPais"));
        QTest::mouseClick(achar<QRadioButton>(frame, QStringLiteral("radioExterior")), Qt::LeftButton);
        // Any popup of the country box is closed, so the typed keys go to its field.
        pais->hidePopup();
        QVERIFY(pais->isEnabled());
        digitar(pais, QStringLiteral("023"));
        // 023 is stored as country 23 as soon as the field is left, before leaving the ficha.
        QCOMPARE(s.t.fachada->recuperarBens(*s.id, kOrdemInclusao)->primeiro()->getCodigoPais(), 23);
        digitar(pais, QStringLiteral("ab"));
        // Only the first 23 characters are compared, which is exactly the message's fixed start.
        QCOMPARE(s.t.mensagens->ultima().texto.left(23), QStringLiteral("Código de pais inválido"));
        s.sair();
        const Bem* bem = s.t.fachada->recuperarBens(*s.id, kOrdemInclusao)->primeiro();
        // After the refusal the facade holds country 0 and keeps the Exterior location.
        QCOMPARE(bem->getCodigoPais(), 0);
        QCOMPARE(bem->getLocalizacao(), Bem::kExterior);
    }

    // The window's keys, the table and the search all show the item asked for.
    void navegacaoMostraOItem()
    {
        Sessao s;
        IFachadaVAXO& f = *s.t.fachada;
        // Inserted straight into the facade in this order, so the inclusion numbers are 1 for code
        // 21 worth 300, 2 for code 11 worth 100 and 3 for code 12 worth 200.
        for (const auto& [codigo, valor] : {std::pair{"21", 300.0}, {"11", 100.0}, {"12", 200.0}}) {
            auto bem = std::make_unique<Bem>();
            bem->setCodigo(QString::fromLatin1(codigo));
            bem->setDiscriminacao(QStringLiteral("Bem ") + QString::fromLatin1(codigo));
            bem->setValorAnoAtual(valor);
            f.incluirBem(*s.id, std::move(bem));
        }
        f.salvarBens(*s.id);
        TFrameLista* frame = s.abrir(QStringLiteral("Bens e Direitos"));
        QVERIFY(frame);
        auto* rotulo = achar<QLabel>(frame, QStringLiteral("rotuloItem"));
        auto* atual = achar<CampoValor>(frame, QStringLiteral("editValorAtual"));
        QCOMPARE(rotulo->text(), QStringLiteral("Dados do Bem de n° 1"));
        capturar(s.t.janela.get(), QStringLiteral("TfmBens"));
        atual->setFocus();
        // Ctrl+End, Ctrl+Up, Ctrl+Home and Ctrl+Down go to the last, previous, first and next
        // item: 200, then n° 2, then 300, then 100.
        QTest::keyClick(atual, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(atual->valor(), 200.0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(rotulo->text(), QStringLiteral("Dados do Bem de n° 2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(atual->valor(), 300.0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(atual->valor(), 100.0);

        // A changed item is saved before the table's row is shown.
        digitar(atual, QStringLiteral("150"));
        QTableView* tabela = frame->tabela();
        // Sorting by column 4, descending, while the edit is still unsaved; the item stays marked
        // as changed.
        tabela->sortByColumn(4, Qt::DescendingOrder);
        QVERIFY(frame->isItemAlterado());
        // Largest first: 300 (n° 1), 200 (n° 3), 150 (n° 2).
        const QRect linha = tabela->visualRect(tabela->model()->index(0, 1));
        // Clicking the first row saves item 2 with 150 before showing item 1, which clears the
        // changed flag.
        QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, linha.center());
        QCOMPARE(rotulo->text(), QStringLiteral("Dados do Bem de n° 1"));
        QCOMPARE(atual->valor(), 300.0);
        QVERIFY(!frame->isItemAlterado());
        // item(1) is the second in inclusion order, the one that was edited.
        QCOMPARE(f.recuperarBens(*s.id, kOrdemInclusao)->item(1)->getValorAnoAtual(), 150.0);

        // Ordered by code the same asset stays current, now the last; the
        // search goes to the first asset of the code.
        QTest::mouseClick(achar<QRadioButton>(frame, QStringLiteral("radioOrdemCodigo")), Qt::LeftButton);
        // Ordered by code (11, 12, 21), the current asset, code 21, becomes n° 3.
        QCOMPARE(achar<CaixaCodigo>(frame, QStringLiteral("caixaCodigo"))->codigo(), QStringLiteral("21"));
        QCOMPARE(rotulo->text(), QStringLiteral("Dados do Bem de n° 3"));
        auto* busca = achar<CaixaCodigo>(frame, QStringLiteral("caixaBuscaCodigo"));
        // Searching for 11 goes to the asset with that code, the first in code order, which
        // carries the 150 typed earlier.
        digitar(busca, QStringLiteral("11"));
        QCOMPARE(atual->valor(), 150.0);
        QCOMPARE(rotulo->text(), QStringLiteral("Dados do Bem de n° 1"));
        digitar(busca, QStringLiteral("13"));
        // A code with no asset gives a notice titled Atenção.
        QCOMPARE(s.t.mensagens->ultima().texto, QStringLiteral("Bem com código 13 não encontrado."));
        QCOMPARE(s.t.mensagens->ultima().titulo, QStringLiteral("Atenção"));
        s.sair();
        QCOMPARE(f.recuperarBens(*s.id, kOrdemInclusao)->item(1)->getValorAnoAtual(), 150.0);

        // Only when VAXO_CAPTURAS is set: three PJ sources with growing values fill the holder's
        // list for a screen capture.
        if (!qEnvironmentVariableIsEmpty("VAXO_CAPTURAS")) {
            for (int i = 0; i < 3; ++i) {
                auto rend = std::make_unique<RendPJ>();
                rend->setNomeFontePagadora(QStringLiteral("EMPRESA %1 LTDA").arg(i + 1));
                rend->setCGCCPF(QStringLiteral("11222333000181"));
                rend->setRedimentoPJ(12345.67 * (i + 1));
                rend->setPrevidenciaOficial(1100 + i);
                rend->setImpostoRetidoFonte(1500.5 * (i + 1));
                rend->setDecimoTerceiro(1000);
                f.incluirRendPJ(*s.id, std::move(rend), false);
            }
            f.salvarRendPJ(*s.id, false);
            s.abrir(kTitular);
            capturar(s.t.janela.get(), QStringLiteral("TFMRendPJ"));
        }
    }

    // Every pending item of these fichas, of either model, opens its ficha
    // on its item with the cursor in the field it names.
    void pendenciaFocaOCampo_data()
    {
        // true builds a complete-model declaration with dependants and payments; false builds the
        // simplified one, where those items are skipped.
        QTest::addColumn<bool>("completa");
        QTest::newRow("completa") << true;
        QTest::newRow("simplificada") << false;
    }
    void pendenciaFocaOCampo()
    {
        QFETCH(bool, completa);
        Sessao s(completa);
        IFachadaVAXO& f = *s.t.fachada;
        const IdDeclaracao& id = *s.id;
        // Two items each, the second wrong in every field.
        for (int i = 0; i < 2; ++i) {
            auto bem = std::make_unique<Bem>();
            // Exterior is set on both assets; the first is then given a code, a description, the
            // Brasil location and a value of 1.
            bem->setLocalizacao(Bem::kExterior);
            if (i == 0) {
                bem->setCodigo(QStringLiteral("11"));
                bem->setDiscriminacao(QStringLiteral("Casa"));
                bem->setLocalizacao(Bem::kBrasil);
                bem->setValorAnoAtual(1);
            } else {
                bem->setValorAnoAnterior(-1);
                bem->setValorAnoAtual(-1);
            }
            f.incluirBem(id, std::move(bem));
            auto divida = std::make_unique<Divida>();
            divida->setValorAnoAnterior(i == 0 ? 0 : -1);
            divida->setValorAnoAtual(i == 0 ? 0 : -1);
            f.incluirDivida(id, std::move(divida));
            for (bool dependentes : {false, true}) {
                auto rend = std::make_unique<RendPJ>();
                rend->setEhDependente(dependentes);
                // Every PJ item has the beneficiary CPF "123"; only the first has a payer number,
                // and the second has a name and negative values.
                rend->setCpfBeneficiario(QStringLiteral("123"));
                if (i == 0) {
                    rend->setCGCCPF(QStringLiteral("11222333000181"));
                } else {
                    rend->setNomeFontePagadora(QStringLiteral("X"));
                    rend->setRedimentoPJ(-1);
                    rend->setImpostoRetidoFonte(-1);
                    rend->setDecimoTerceiro(-1);
                    rend->setPrevidenciaOficial(-1);
                }
                f.incluirRendPJ(id, std::move(rend), dependentes);
            }
            // The simplified model stops here, with no dependants and no payments.
            if (!completa)
                continue;
            auto dependente = std::make_unique<Dependente>();
            // The second dependant has a code and no birth date; the first has a birth date and no
            // code.
            if (i == 1)
                dependente->setCodigo(QStringLiteral("21"));
            else
                dependente->setDataNascimento(QDate(1990, 1, 1));
            f.incluirDependente(id, std::move(dependente));
            // Payments are created with the declaration's CPF; the second names that same CPF as
            // its beneficiary and has negative values.
            auto pagamento = std::make_unique<Pagamento>(id.getCPF());
            if (i == 0)
                pagamento->setCodigo(QStringLiteral("01"));
            if (i == 1) {
                pagamento->setNome(QStringLiteral("Y"));
                pagamento->setNIBeneficiario(id.getCPF());
                pagamento->setValorPago(-2);
                pagamento->setValorDedutivel(-1);
            } else {
                pagamento->setValorDedutivel(5);
            }
            f.incluirPagamento(id, std::move(pagamento));
        }
        f.salvarBens(id);
        f.salvarDividas(id);
        f.salvarRendPJ(id, false);
        f.salvarRendPJ(id, true);
        if (completa) {
            f.salvarDependentes(id);
            f.salvarPagamentos(id);
            // A dependant count of 9 is stored and saved with the declaration.
            f.setQtdeDependentesInstrucao(id, 9);
            f.salvarDeclaracao(id);
        }
        const QStringList fichas{Bem::kFicha,        Divida::kFicha,          Dependente::kFicha,
                                 Pagamento::kFicha,  RendPJ::kFichaTitular,   RendPJ::kFichaDependentes};
        QSet<QString> vistos;
        int tratadas = 0;
        // Only the pending items of these six fichas are walked; each is opened with mostrarCampo
        // and must land on its ficha with focus inside it.
        for (const Pendencia& p : f.verificarPendencias(id)) {
            if (!fichas.contains(p.getFicha()))
                continue;
            const QString nome = p.getFicha() + u'/' + p.getCampo() + u'#' + QString::number(p.getNumero());
            // The payments notice comes up each time that ficha opens, so its OK is scripted for
            // each item.
            if (p.getFicha() == Pagamento::kFicha)
                s.modal.clicar(QStringLiteral("TfrAvisoPagtos"), QStringLiteral("botaoOK"));
            // Cleared so that a kCampoNaoTratado message can only come from this item's
            // navigation.
            s.t.mensagens->limpar();
            // Leaving an item may ask about tax without income: yes, once.
            s.t.mensagens->responder(Botao::Sim);
            s.t.janela->mostrarCampo(s.id, p);
            s.reativar();
            auto* frame = qobject_cast<TFrameLista*>(s.t.janela->frameAtual());
            QVERIFY2(frame && frame->getTitulo() == p.getFicha(), qPrintable(nome));
            QVERIFY2(!mensagemCom(*s.t.mensagens, TFrameGenerico::kCampoNaoTratado), qPrintable(nome));
            QWidget* foco = QApplication::focusWidget();
            QVERIFY2(foco && frame->isAncestorOf(foco), qPrintable(nome));
            // Items are numbered from 1 and the frame's index from 0, so number n must give index
            // n - 1; numbers below 1 are not checked against an index.
            if (p.getNumero() >= 1)
                QVERIFY2(frame->indiceAtual() == p.getNumero() - 1, qPrintable(nome));
            vistos.insert(p.getFicha() + u'/' + p.getCampo());
            ++tratadas;
        }
        // Every scripted click on the payments notice was used.
        QVERIFY(s.modal.concluido());
        // Every field text these checks produce came up.
        QCOMPARE(vistos.size(), completa ? 31 : 22);
        QVERIFY(tratadas > 0);
    }
};

VAXO_REGISTRAR_TESTE(TestFichasLista)
#include "TestFichasLista.moc"
