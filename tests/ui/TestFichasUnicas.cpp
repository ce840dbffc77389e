/*
 * Drives the real main window through the JanelaTeste fixture to check the fichas that hold a
 * single form: identification, spouse, estate, tax paid, and the monthly grid of income from
 * individuals and abroad. Most tests build a Cenario, which seeds a declaration through the
 * facade, opens it in the window and then moves between fichas by title. Input goes through real
 * key, mouse and drag events, so each frame's own validation, messages and saving run. Values are
 * read back through the facade, often via lido, which formats them the way the data tables write
 * them. Messages and queued answers go through t.mensagens, and modal forms are answered by
 * RespondedorModal handlers.
 */
#include "JanelaTeste.h"
#include "RegistroTestes.h"

#include "calculadora/TfrmCalculadora.h"
#include "campos/CaixaCodigo.h"
#include "campos/CampoValor.h"
#include "fichas/TFMContribuinte.h"
#include "fichas/TfmConjuge.h"
#include "fichas/TfmRendPF.h"

#include "core/Formatos.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/Conjuge.h"
#include "model/Contribuinte.h"
#include "model/DeclaracaoCompleta.h"
#include "model/Inventariante.h"
#include "model/RendPJ.h"
#include "model/RendimentoPFExterior.h"
#include "tables/Validador.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// kCpf is the taxpayer in every test, and kCpfConjuge serves as both the spouse's CPF and, in the
// typed rows, the estate administrator's CPF, so those rows never match the taxpayer.
const QString kCpf = QStringLiteral("52998224725");
const QString kCpfConjuge = QStringLiteral("11144477735");
// Used only as a place to move to: choosing any ficha outside the ones under test leaves the
// current frame, which is what makes it save.
const QString kOutraFicha = QStringLiteral("Outras Informações Obrigatórias");
// These titles must equal both what irParaTitulo looks for and what frameAtual()->getTitulo()
// returns, since the typed-values test compares the two.
const QString kIdentificacao = QStringLiteral("Identificação do Contribuinte");
const QString kConjuge = QStringLiteral("Informações do Cônjuge");
const QString kEspolio = QStringLiteral("Espólio");
const QString kImpostoPago = QStringLiteral("Imposto Pago");
// kRendPF is the ficha's title as pending items report it through getFicha(); navigating to that
// ficha uses kNoRendPF instead.
const QString kRendPF = RendimentoPFExterior::kFicha;
// The tree shows that ficha under a shorter caption than its title.
const QString kNoRendPF = QStringLiteral("Rend. Trib. Receb. de PF/Exterior");
// Compared with the last message exactly, without frase, so it already ends with its full stop and
// keeps the space before the closing parenthesis.
const QString kOcupacaoEspolio =
    QStringLiteral("Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 ).");

// The message boxes end every sentence with its full stop.
QString frase(const QString& texto)
{
    // Example: "Data inválida" becomes "Data inválida."; an empty text or one already ending in a
    // full stop is returned as is, so applying frase twice changes nothing.
    return texto.isEmpty() || texto.endsWith(u'.') ? texto : texto + u'.';
}

// Formats with two decimals in the Brazilian style the test tables expect, for instance 98765 as
// "98.765,00" and 1234.56 as "1.234,56".
QString valor(double v)
{
    return Formatos::numero(v, 2, true);
}

// A declaration open in the real main window, on one of its fichas.
struct Cenario {
    // With separadaComConjuge the spouse's CPF is set and the joint-declaration answer is set to
    // no before the window opens, the two conditions under which the spouse ficha is enabled. Each
    // recover is followed by its save, so both changes are in the store when abrirDeclaracao loads
    // it.
    explicit Cenario(bool completa, bool separadaComConjuge = false)
    {
        // completa chooses the full model, whose declaration is a DeclaracaoCompleta, or the
        // simplified one; criar returns the identity the store was seeded under.
        id = t.criar(kCpf, QStringLiteral("ANA SILVA"), completa);
        if (separadaComConjuge) {
            t.fachada->recuperarContribuinte(*id).getConjuge().setCPF(kCpfConjuge);
            t.fachada->salvarContribuinte(*id);
            t.fachada->recuperarDeclaracao(*id).setDeclaracaoConjunta(kFlagNao);
            t.fachada->salvarDeclaracao(*id);
        }
        t.janela->abrirDeclaracao(id);
        // The frames write into the identity the window keeps open.
        id = t.janela->declaracaoAberta();
    }

    // Navigates the main window by ficha title and returns whatever frame is current afterwards,
    // so on a failed search the previous frame comes back; callers that must be on a given ficha
    // compare its title.
    TFrameGenerico* ir(const QString& titulo)
    {
        // irParaTitulo reports false when no ficha has that title; the warning names the title so
        // a failing test shows why the controls below are missing.
        if (!t.janela->irParaTitulo(titulo))
            qWarning("ficha %s não encontrada", qPrintable(titulo));
        return t.janela->frameAtual();
    }
    // Looks a control up by object name under the current frame only; controls of modal forms or
    // of other fichas are not found, and the default type QWidget accepts any control.
    template <typename Controle = QWidget>
    Controle* controle(const QString& nome) const
    {
        auto* c = t.janela->frameAtual()->findChild<Controle*>(nome);
        if (!c)
            qWarning("controle %s não encontrado", qPrintable(nome));
        return c;
    }
    // Types as the user does, then leaves the field with Tab.
    void digitar(const QString& nome, const QString& texto)
    {
        QWidget* campo = controle(nome);
        // No window manager hands the activation back once a modal form
        // closes offscreen; the user's desktop does.
        if (QApplication::activeWindow() != campo->window()) {
            campo->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(campo->window()));
        }
        // TabFocusReason makes the frame see the same focus-in as a user arriving by Tab.
        campo->setFocus(Qt::TabFocusReason);
        // For an editable combo box the text lives in its line edit; selecting all and pressing
        // Delete empties the old value so the typed text replaces it, and home puts the cursor at
        // the first position. Non-editable controls receive the keys without clearing.
        auto* caixa = qobject_cast<QComboBox*>(campo);
        if (auto* edit = caixa ? caixa->lineEdit() : qobject_cast<QLineEdit*>(campo)) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            edit->home(false);
        }
        QTest::keyClicks(campo, texto);
        // Tab goes to whichever widget holds focus after typing rather than to campo, so it
        // reaches the widget Qt would deliver a real key to.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // A real mouse click, so clicked and toggled handlers of buttons and radio buttons run as for
    // the user.
    void clicar(const QString& nome) { QTest::mouseClick(controle<QAbstractButton>(nome), Qt::LeftButton); }
    // Choosing another ficha leaves the current one, which saves.
    void sair() { ir(kOutraFicha); }

    Contribuinte& contribuinte() const { return t.fachada->recuperarContribuinte(*id); }
    // Months are numbered from 1 to 12; grid row r shows month r + 1, as the grid tests use it.
    RendimentoPFExterior& mes(int m) const { return *t.fachada->recuperarRendimentosPFExterior(*id)->getMes(m); }

    // t is declared before id so the constructor can use the window and facade; both helpers and
    // tests reach the window, facade and message recorder only through t.
    JanelaTeste t;
    IdDeclaracaoPtr id;
};

// What the facade holds for one field, written as the test table writes it.
QString lido(const Cenario& c, const QString& campo)
{
    // The spouse and administrator records are fetched on every call, whichever field is asked
    // for.
    IFachadaVAXO& f = *c.t.fachada;
    const IdDeclaracao& id = *c.id;
    const Contribuinte& ct = c.contribuinte();
    const Endereco& e = ct.getEndereco();
    const Conjuge& cj = f.recuperarConjuge(id);
    const Inventariante& inv = f.recuperarInventariante(id);
    if (campo == u"nome")
        return f.obterIdDeclaracao(id.getIdDeclaracao())->getNome();
    if (campo == u"nascimento")
        return Validador::dataPreenchida(ct.getDataNascimento()) ? Formatos::data(ct.getDataNascimento()) : QString();
    if (campo == u"titulo")
        return ct.getTituloEleitoral();
    if (campo == u"natureza")
        return ct.getNaturezaOcupacao().getCodigo();
    if (campo == u"ocupacao")
        return ct.getOcupacaoPrincipal().getCodigo();
    if (campo == u"cpfConjuge")
        return ct.getConjuge().getCPF();
    if (campo == u"logradouro")
        return e.getLogradouro();
    if (campo == u"numero")
        return e.getNumero();
    if (campo == u"cidade")
        return e.getCidade();
    if (campo == u"uf")
        return e.getUF().getCodigo();
    if (campo == u"cep")
        return e.getCEP();
    if (campo == u"ddd")
        return e.getDDDFone();
    if (campo == u"email")
        return e.getEmail();
    if (campo == u"bensComuns")
        return QString::number(cj.getBensComunsInformados());
    if (campo == u"simplificada")
        return QString::number(cj.getEhSimplificada());
    if (campo == u"base")
        return valor(cj.getBaseCalculo());
    if (campo == u"isentos")
        return valor(cj.getRendIsentos());
    if (campo == u"cpfInventariante")
        return inv.getCPFInventariante();
    if (campo == u"nomeInventariante")
        return inv.getNomeInventariante();
    if (campo == u"enderecoInventariante")
        return inv.getEndInventariante();
    // The complementary tax exists only on the full model; for a simplified declaration the cast
    // yields null and the field reads empty. This lookup sits after the other branches, so it is
    // only reached for this field and for unknown ones.
    const auto* d = dynamic_cast<const DeclaracaoCompleta*>(&f.recuperarDeclaracao(id));
    if (campo == u"complementar")
        return d ? valor(d->getImpostoComplementar()) : QString();
    qWarning("campo %s sem leitura", qPrintable(campo));
    return QString();
}

// Drops the data on the grid cell as a drag from the calculator would; true
// when the grid took it.
bool soltarNaCelula(QTableWidget* grade, int linha, int coluna, const QMimeData* dados)
{
    // Item views take drag-and-drop events on their viewport, so both events go there; scrolling
    // first makes the cell's rectangle visible so its centre lands on that cell.
    QWidget* alvo = grade->viewport();
    grade->scrollToItem(grade->item(linha, coluna));
    const QPoint ponto = grade->visualItemRect(grade->item(linha, coluna)).center();
    QDragEnterEvent entrada(ponto, Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &entrada);
    // If the enter event is refused, the grid rejected the data before any drop and no drop event
    // is sent; true needs both events accepted.
    if (!entrada.isAccepted())
        return false;
    QDropEvent soltura(QPointF(ponto), Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &soltura);
    return soltura.isAccepted();
}

// Types the amount into the grid's cell through its money editor.
void digitarNaCelula(QTableWidget* grade, int linha, int coluna, const QString& texto)
{
    // The grid needs focus and a current cell before editItem opens the cell's editor, which then
    // takes focus; the cast of the focus widget checks that the editor is a CampoValor.
    grade->setFocus(Qt::OtherFocusReason);
    grade->setCurrentCell(linha, coluna);
    grade->editItem(grade->item(linha, coluna));
    // QPointer turns null when the editor is deleted, which is how the wait below sees the edit
    // close.
    QPointer<CampoValor> editor = qobject_cast<CampoValor*>(QApplication::focusWidget());
    QVERIFY2(editor, "a célula não abriu o campo de valor");
    QTest::keyClicks(editor, texto);
    // Return commits the typed amount to the cell and, through the grid, to the ficha's totals.
    QTest::keyClick(editor, Qt::Key_Return);
    // The grid commits the editor's value and closes it from its event loop.
    QTRY_VERIFY(!editor);
}

} // namespace

// Each slot with a matching _data slot is run once per data row by QTest, each row on a new
// fixture built inside the slot.
class TestFichasUnicas : public QObject {
    Q_OBJECT

private slots:
    // completa alternates between rows so every ficha is exercised under both models. "<clique>"
    // marks rows whose control is a radio button to click instead of typing into. Typed text is
    // raw keys, and the expected text is how the facade's value reads: "15031970" becomes
    // "15/03/1970", "1234,56" becomes "1.234,56" and "100,5" becomes "100,50".
    void typed_values_reach_the_ficha_once_the_frame_is_left_data()
    {
        QTest::addColumn<bool>("completa");
        QTest::addColumn<QString>("ficha");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("esperado");
        const auto linha = [](const char* nome, bool completa, const QString& ficha, const char* controle,
                              const QString& digitado, const char* campo, const QString& esperado) {
            QTest::newRow(nome) << completa << ficha << QString::fromLatin1(controle) << digitado
                                << QString::fromLatin1(campo) << esperado;
        };
        const QString clique = QStringLiteral("<clique>");
        linha("name", true, kIdentificacao, "editNome", "MARIA DA SILVA", "nome", "MARIA DA SILVA");
        linha("birth date", false, kIdentificacao, "editDataNascimento", "15031970", "nascimento", "15/03/1970");
        linha("voter title", true, kIdentificacao, "editTituloEleitoral", "123456789012", "titulo", "123456789012");
        linha("nature", false, kIdentificacao, "caixaNatureza", "11", "natureza", "11");
        linha("occupation", true, kIdentificacao, "editOcupacaoPrincipal", "101", "ocupacao", "101");
        linha("spouse's CPF", false, kIdentificacao, "editCPFConjuge", kCpfConjuge, "cpfConjuge", kCpfConjuge);
        linha("street", true, kIdentificacao, "editLogradouro", "RUA DAS FLORES", "logradouro", "RUA DAS FLORES");
        linha("house number", false, kIdentificacao, "editNumero", "12A", "numero", "12A");
        linha("municipality", true, kIdentificacao, "editCidade", "BRASILIA", "cidade", "BRASILIA");
        linha("state", false, kIdentificacao, "caixaUF", "DF", "uf", "DF");
        linha("postal code", true, kIdentificacao, "editCEP", "70000123", "cep", "70000123");
        linha("area code", false, kIdentificacao, "editDDDFone", "61", "ddd", "61");
        linha("e-mail", true, kIdentificacao, "editEmail", "ana@exemplo.com", "email", "ana@exemplo.com");
        linha("common assets", true, kConjuge, "radioBensComunsNao", clique, "bensComuns", "0");
        linha("spouse's model", false, kConjuge, "radioSimplificadaSim", clique, "simplificada", "1");
        linha("spouse's base", true, kConjuge, "editBaseCalculo", "1234,56", "base", "1.234,56");
        linha("spouse's exempt", false, kConjuge, "editRendIsentos", "98765", "isentos", "98.765,00");
        linha("administrator's CPF", true, kEspolio, "editCPF", kCpfConjuge, "cpfInventariante", kCpfConjuge);
        linha("administrator's name", false, kEspolio, "editNome", "JOSE INVENTARIANTE", "nomeInventariante",
              "JOSE INVENTARIANTE");
        linha("administrator's address", true, kEspolio, "editEndereco", "RUA A, 1", "enderecoInventariante",
              "RUA A, 1");
        linha("complementary tax", true, kImpostoPago, "editImpostoComplementar", "100,5", "complementar", "100,50");
    }
    void typed_values_reach_the_ficha_once_the_frame_is_left()
    {
        QFETCH(bool, completa);
        QFETCH(QString, ficha);
        QFETCH(QString, controle);
        QFETCH(QString, digitado);
        QFETCH(QString, campo);
        QFETCH(QString, esperado);
        // Every row uses a separate declaration that has the spouse's CPF, so the rows on the
        // spouse ficha find its controls enabled.
        Cenario c(completa, true);
        QVERIFY(c.ir(ficha));
        QCOMPARE(c.t.janela->frameAtual()->getTitulo(), ficha);
        if (digitado == u"<clique>")
            c.clicar(controle);
        else
            c.digitar(controle, digitado);
        // The value is read only after leaving the ficha, since leaving is what saves the frame.
        c.sair();
        QCOMPARE(lido(c, campo), esperado);
        // The check requires zero from semRoteiro; on failure the message lists every recorded
        // text joined with "|".
        QVERIFY2(c.t.mensagens->semRoteiro() == 0, qPrintable(c.t.mensagens->textos().join(u'|')));
        // What was saved is what the store gives back after closing.
        c.t.janela->fecharDeclaracao();
        // Reopening goes through the identity registered for kCpf, and id must then be taken again
        // from the window, because the frames write into the identity it keeps open.
        c.t.janela->abrirDeclaracao(c.t.registrada(kCpf));
        c.id = c.t.janela->declaracaoAberta();
        QCOMPARE(lido(c, campo), esperado);
    }

    // guardado is what the facade holds after the refusal: empty for the refused date, nature,
    // occupation, state and administrator's CPF, but the typed text for the spouse's CPF, which
    // only warns, for the short postal code and for the administrator who is the taxpayer.
    void refused_values_show_the_message_of_the_ficha_data()
    {
        QTest::addColumn<QString>("ficha");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("guardado");
        // The dialog type is kept as an int in the table and the recorded type is cast the same
        // way before comparing.
        const int erro = static_cast<int>(TipoDialogo::Erro);
        const int aviso = static_cast<int>(TipoDialogo::Aviso);
        QTest::newRow("a date that does not exist") << kIdentificacao << "editDataNascimento" << "30021970"
                                                    << "Data inválida" << erro << "nascimento" << "";
        QTest::newRow("a nature not in the table")
            << kIdentificacao << "caixaNatureza" << "99" << "Código de Natureza da Ocupação em branco ou inválido" << erro
            << "natureza" << "";
        QTest::newRow("an occupation of no group") << kIdentificacao << "editOcupacaoPrincipal" << "150"
                                                   << "Código de Ocupação Principal em branco ou inválido" << erro
                                                   << "ocupacao" << "";
        QTest::newRow("an invalid spouse's CPF is kept with a warning")
            << kIdentificacao << "editCPFConjuge" << "12345678900" << TFMContribuinte::kCPFConjugeInvalido << aviso
            << "cpfConjuge" << "12345678900";
        QTest::newRow("a short postal code") << kIdentificacao << "editCEP" << "7000"
                                             << "CEP inválido. Informe-o com oito dígitos numéricos" << erro << "cep"
                                             << "7000";
        QTest::newRow("a state not in the table")
            << kIdentificacao << "caixaUF" << "XX" << "UF em branco ou sigla inválida" << erro << "uf" << "";
        QTest::newRow("an invalid administrator's CPF") << kEspolio << "editCPF" << "12345678900"
                                                        << "Número de inscrição no CPF inválido" << erro
                                                        << "cpfInventariante" << "";
        QTest::newRow("the administrator is the taxpayer")
            << kEspolio << "editCPF" << kCpf << "O CPF do Inventariante não pode ser o mesmo do Contribuinte" << erro
            << "cpfInventariante" << kCpf;
    }
    void refused_values_show_the_message_of_the_ficha()
    {
        QFETCH(QString, ficha);
        QFETCH(QString, controle);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(int, tipo);
        QFETCH(QString, campo);
        QFETCH(QString, guardado);
        // No ficha is left here: the message and the stored value come from leaving the field with
        // Tab inside digitar.
        Cenario c(true);
        c.ir(ficha);
        c.digitar(controle, digitado);
        const auto& mensagens = c.t.mensagens->mensagens();
        // The expected text may be anywhere in the list, so other messages recorded around it do
        // not fail the row; the table's texts are passed through frase to gain their full stop.
        const auto achada = std::find_if(mensagens.begin(), mensagens.end(),
                                         [&](const auto& m) { return m.texto == frase(mensagem); });
        QVERIFY2(achada != mensagens.end(), qPrintable(c.t.mensagens->textos().join(u'|')));
        QCOMPARE(static_cast<int>(achada->tipo), tipo);
        QCOMPARE(lido(c, campo), guardado);
        // An error brings the cursor back to the field.
        if (tipo == static_cast<int>(TipoDialogo::Erro) && !controle.startsWith(u"caixa"))
            QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), controle);
    }

    // The occupation is typed first so that nature 81 has a value to clear; the test then checks
    // the message, the locked edit and its list button, the empty field and the stored codes.
    void nature_81_clears_and_locks_the_occupation()
    {
        Cenario c(true);
        c.ir(kIdentificacao);
        c.digitar(QStringLiteral("editOcupacaoPrincipal"), QStringLiteral("101"));
        c.digitar(QStringLiteral("caixaNatureza"), QStringLiteral("81"));
        auto* ocupacao = c.controle<QLineEdit>(QStringLiteral("editOcupacaoPrincipal"));
        QCOMPARE(c.t.mensagens->ultima().texto, kOcupacaoEspolio);
        QCOMPARE(c.t.mensagens->ultima().tipo, TipoDialogo::Informacao);
        QVERIFY(!ocupacao->isEnabled());
        QVERIFY(!c.controle(QStringLiteral("botaoOcupacaoPrincipal"))->isEnabled());
        QCOMPARE(ocupacao->text(), QString());
        QCOMPARE(c.contribuinte().getOcupacaoPrincipal().getCodigo(), QString());
        QCOMPARE(c.contribuinte().getNaturezaOcupacao().getCodigo(), QStringLiteral("81"));

        // A nature that needs no occupation says so and unlocks it.
        c.digitar(QStringLiteral("caixaNatureza"), QStringLiteral("61"));
        // Changing to 61 unlocks the edit and shows the occupation-not-needed notice; switching
        // back to 81, leaving and returning checks that the frame rebuilds the lock from what it
        // stored.
        QCOMPARE(c.t.mensagens->ultima().texto, frase(TFMContribuinte::kOcupacaoDispensada));
        QVERIFY(ocupacao->isEnabled());
        // The lock comes back with the ficha.
        c.digitar(QStringLiteral("caixaNatureza"), QStringLiteral("81"));
        c.sair();
        c.ir(kIdentificacao);
        QVERIFY(!c.controle(QStringLiteral("editOcupacaoPrincipal"))->isEnabled());
    }

    // RespondedorModal runs the handler registered under a form's name when that modal form opens,
    // and concluido confirms it ran; the test expects the second child of the first occupation
    // group to carry code 102.
    void the_lists_choose_the_occupation_and_the_representation_abroad()
    {
        Cenario c(false);
        c.ir(kIdentificacao);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrOcupacaoPrincipal"), [](QWidget* f) {
            auto* arvore = f->findChild<QTreeWidget*>(QStringLiteral("arvoreOcupacoes"));
            QVERIFY(arvore && arvore->topLevelItemCount() > 0 && arvore->topLevelItem(0)->childCount() > 0);
            // child(1) is the second entry, which needs the first group to have at least two
            // children.
            arvore->setCurrentItem(arvore->topLevelItem(0)->child(1));
            RespondedorModal::clicarEm(f, QStringLiteral("botaoOk"));
        });
        c.clicar(QStringLiteral("botaoOcupacaoPrincipal"));
        QVERIFY(modal.concluido());
        // The list gives the cursor back to the box it filled.
        QCOMPARE(c.t.janela->focusWidget()->objectName(), QStringLiteral("editOcupacaoPrincipal"));
        QCOMPARE(c.contribuinte().getOcupacaoPrincipal().getCodigo(), QStringLiteral("102"));
        QVERIFY(!c.controle<QLabel>(QStringLiteral("rotuloDescricaoOcupacao"))->text().isEmpty());

        // Abroad: the representation, the city and country, the ZIP code
        // and the international code take the place of UF, CEP and DDD.
        c.clicar(QStringLiteral("radioNoExterior"));
        // Clicking the abroad radio button swaps the Brazil panel for the abroad panel and
        // relabels the city and telephone captions, checked here on the visible widgets.
        QVERIFY(c.controle(QStringLiteral("painelExterior"))->isVisible());
        QVERIFY(!c.controle(QStringLiteral("painelBrasil"))->isVisible());
        QCOMPARE(c.controle<QLabel>(QStringLiteral("rotuloCidade"))->text(), QStringLiteral("Cidade e &País"));
        QCOMPARE(c.controle<QLabel>(QStringLiteral("rotuloDDDFone"))->text(), QStringLiteral("DDI 0xx"));
        modal.quando(QStringLiteral("TfrEnderecoExterior"), [](QWidget* f) {
            auto* tabela = f->findChild<QTableWidget*>(QStringLiteral("tabelaRepresentacoes"));
            QVERIFY(tabela && tabela->rowCount() > 2);
            QCOMPARE(tabela->horizontalHeaderItem(3)->text(), QStringLiteral("Representação"));
            // Selecting row 2 of the representations table is expected to store the code "003",
            // compared after leaving the ficha.
            tabela->selectRow(2);
            RespondedorModal::clicarEm(f, QStringLiteral("botaoOk"));
        });
        c.clicar(QStringLiteral("botaoCodigoExterior"));
        QVERIFY(modal.concluido());
        QCOMPARE(c.t.janela->focusWidget()->objectName(), QStringLiteral("editCodigoExterior"));
        c.digitar(QStringLiteral("editZIP"), QStringLiteral("10115"));
        c.digitar(QStringLiteral("editDDDFone"), QStringLiteral("4930"));
        // Leaving saves the address type, the representation code, and the ZIP code and
        // international code, which are stored in the CEP and DDD fields. No message may have been
        // recorded along the way.
        c.sair();
        const Endereco& e = c.contribuinte().getEndereco();
        QCOMPARE(e.getTipoEndereco(), Endereco::kNoExterior);
        QCOMPARE(e.getCodigoExterior(), QStringLiteral("003"));
        QCOMPARE(e.getCEP(), QStringLiteral("10115"));
        QCOMPARE(e.getDDDFone(), QStringLiteral("4930"));
        QVERIFY2(c.t.mensagens->mensagens().isEmpty(), qPrintable(c.t.mensagens->textos().join(u'|')));

        // Back in Brazil the ZIP code, cut to eight characters, shows as the CEP.
        c.ir(kIdentificacao);
        c.clicar(QStringLiteral("radioNoBrasil"));
        QVERIFY(c.controle(QStringLiteral("painelBrasil"))->isVisible());
        // The radio click alone changes the stored address type, checked without leaving the
        // ficha.
        QCOMPARE(c.contribuinte().getEndereco().getTipoEndereco(), Endereco::kNoBrasil);
    }

    // Each row gives the stored spouse's CPF, the joint-declaration answer and the messages
    // expected on entering the spouse ficha. The comparison is of the whole list, so order counts:
    // a joint declaration shows the common-assets notice and then the joint-declaration one, which
    // needs frase for its full stop.
    void the_spouse_frame_opens_only_for_a_separate_declaration_with_the_spouse_cpf_data()
    {
        QTest::addColumn<QString>("cpfConjuge");
        QTest::addColumn<int>("conjunta");
        QTest::addColumn<bool>("habilitada");
        QTest::addColumn<QStringList>("avisos");
        QTest::newRow("separate, with the CPF") << kCpfConjuge << int(kFlagNao) << true << QStringList();
        QTest::newRow("no spouse's CPF") << QString() << int(kFlagNao) << false
                                         << QStringList{TfmConjuge::kPreenchimentoPrevio};
        QTest::newRow("an invalid spouse's CPF")
            << QStringLiteral("12345678900") << int(kFlagNao) << false << QStringList{TfmConjuge::kPreenchimentoPrevio};
        QTest::newRow("joint question unanswered")
            << kCpfConjuge << int(kFlagNaoRespondido) << false << QStringList{TfmConjuge::kPreenchimentoPrevio};
        QTest::newRow("joint declaration") << kCpfConjuge << int(kFlagSim) << false
                                           << QStringList{TfmConjuge::kBensComunsSeparada,
                                                          frase(TfmConjuge::kDeclaracaoConjunta)};
    }
    void the_spouse_frame_opens_only_for_a_separate_declaration_with_the_spouse_cpf()
    {
        QFETCH(QString, cpfConjuge);
        QFETCH(int, conjunta);
        QFETCH(bool, habilitada);
        QFETCH(QStringList, avisos);
        // Each row runs under both models, each on its own declaration; the recorder is cleared
        // just before entering so only the messages raised by entering are compared, and all of
        // them must be informational.
        for (const bool completa : {true, false}) {
            Cenario c(completa);
            c.contribuinte().getConjuge().setCPF(cpfConjuge);
            c.t.fachada->salvarContribuinte(*c.id);
            c.t.fachada->recuperarDeclaracao(*c.id).setDeclaracaoConjunta(static_cast<Flag>(conjunta));
            c.t.fachada->salvarDeclaracao(*c.id);
            c.t.mensagens->limpar();
            c.ir(kConjuge);
            QCOMPARE(c.controle(QStringLiteral("painelFicha"))->isEnabled(), habilitada);
            QCOMPARE(c.t.mensagens->textos(), avisos);
            for (const auto& m : c.t.mensagens->mensagens())
                QCOMPARE(m.tipo, TipoDialogo::Informacao);
        }
    }

    // The payable result follows the entered amounts: with the simplified model base 10000 minus
    // withheld 1500 minus monthly tax 500 plus exempt 200 plus exclusive 300 gives 8.500,00.
    // Answering not simplified disables the monthly tax field and drops its 500, giving 9.000,00.
    void the_spouse_amounts_follow_the_two_answers()
    {
        Cenario c(true, true);
        c.ir(kConjuge);
        auto* carne = c.controle<CampoValor>(QStringLiteral("editCarneLince"));
        QVERIFY(!carne->isEnabled());
        c.clicar(QStringLiteral("radioSimplificadaSim"));
        QVERIFY(carne->isEnabled());
        c.digitar(QStringLiteral("editBaseCalculo"), QStringLiteral("10000"));
        c.digitar(QStringLiteral("editImpostoRetido"), QStringLiteral("1500"));
        c.digitar(QStringLiteral("editCarneLince"), QStringLiteral("500"));
        c.digitar(QStringLiteral("editRendIsentos"), QStringLiteral("200"));
        c.digitar(QStringLiteral("editRendTribExclusiva"), QStringLiteral("300"));
        auto* resultado = c.controle<CampoValor>(QStringLiteral("editResultado"));
        QCOMPARE(resultado->text(), QStringLiteral("8.500,00"));
        // Not simplified: the monthly tax is gone and no longer counts.
        c.clicar(QStringLiteral("radioSimplificadaNao"));
        QVERIFY(!carne->isEnabled());
        QCOMPARE(resultado->text(), QStringLiteral("9.000,00"));

        // "Não" to the common assets clears every amount.
        c.clicar(QStringLiteral("radioBensComunsNao"));
        QCOMPARE(c.t.mensagens->ultima().texto, TfmConjuge::kSemNecessidade);
        QVERIFY(!c.controle(QStringLiteral("painelValores"))->isEnabled());
        c.sair();
        const Conjuge& cj = c.t.fachada->recuperarConjuge(*c.id);
        QCOMPARE(cj.getBaseCalculo(), 0.0);
        QCOMPARE(cj.getRendTribExclusiva(), 0.0);
        QCOMPARE(cj.getBensComunsInformados(), kFlagNao);
        QCOMPARE(cj.getEhSimplificada(), kFlagNao);
    }

    void the_spouse_declaration_in_the_folder_is_imported_on_request_data()
    {
        QTest::addColumn<bool>("conjugeCompleta");
        QTest::addColumn<bool>("importar");
        QTest::newRow("full model, imported") << true << true;
        QTest::newRow("simplified model, imported") << false << true;
        QTest::newRow("declined") << true << false;
    }
    // The spouse's declaration is built in the same folder with one PJ income of 90000 and 8000
    // withheld, and its base and tax are read from the facade. The tax taken is the total paid for
    // the full model and the amount withheld for the simplified one. It is closed before the
    // taxpayer's declaration is created.
    void the_spouse_declaration_in_the_folder_is_imported_on_request()
    {
        QFETCH(bool, conjugeCompleta);
        QFETCH(bool, importar);
        JanelaTeste t;
        // The spouse's declaration, filled in this folder first.
        const IdDeclaracaoPtr conjuge = t.criar(kCpfConjuge, QStringLiteral("JOAO SILVA"), conjugeCompleta);
        // incluirRendPJ takes the new item and returns the one the facade keeps, so the amounts
        // are set on that item before salvarRendPJ.
        const auto rendPJ = [&] {
            IFachadaVAXO& f = *t.fachada;
            auto item = std::make_unique<RendPJ>();
            RendPJ* r = f.incluirRendPJ(*conjuge, std::move(item), false);
            r->setRedimentoPJ(90000);
            r->setImpostoRetidoFonte(8000);
            f.salvarRendPJ(*conjuge, false);
        };
        rendPJ();
        double base = 0, imposto = 0;
        {
            const Declaracao& d = t.fachada->recuperarDeclaracao(*conjuge);
            base = d.getBaseCalculo();
            imposto = conjugeCompleta ? d.getTotalImpostoPago() : d.getImpostoRetidoFonte();
        }
        t.fachada->fecharDeclaracao();
        QVERIFY(base > 0);

        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), true);
        t.fachada->recuperarContribuinte(*id).getConjuge().setCPF(kCpfConjuge);
        t.fachada->salvarContribuinte(*id);
        t.fachada->recuperarDeclaracao(*id).setDeclaracaoConjunta(kFlagNao);
        t.fachada->salvarDeclaracao(*id);
        t.janela->abrirDeclaracao(id);
        t.janela->irParaTitulo(kConjuge);
        // The answer is queued before the click so the import question finds it; zero pending
        // answers afterwards proves the question was asked and consumed it.
        t.mensagens->responder(importar ? Botao::Sim : Botao::Nao);
        QTest::mouseClick(t.janela->frameAtual()->findChild<QRadioButton*>(QStringLiteral("radioBensComunsSim")),
                          Qt::LeftButton);
        QCOMPARE(t.mensagens->ultima().texto, TfmConjuge::kPerguntaImportar);
        QCOMPARE(t.mensagens->respostasPendentes(), 0);
        t.janela->irParaTitulo(kOutraFicha);

        const Conjuge& cj = t.fachada->recuperarConjuge(*id);
        QCOMPARE(cj.getBensComunsInformados(), kFlagSim);
        // When declined, the model stays unanswered and the base stays zero; when imported, the
        // simplified answer mirrors the spouse's model (full model gives Não) and the base and tax
        // equal the spouse's figures.
        if (!importar) {
            QCOMPARE(cj.getEhSimplificada(), kFlagNaoRespondido);
            QCOMPARE(cj.getBaseCalculo(), 0.0);
            return;
        }
        QCOMPARE(cj.getEhSimplificada(), conjugeCompleta ? kFlagNao : kFlagSim);
        QCOMPARE(cj.getBaseCalculo(), base);
        QCOMPARE(cj.getImpostoRetidoFonte(), imposto);
        // The spouse's own declaration is untouched and still there.
        QVERIFY(t.registrada(kCpfConjuge));

        // Answered once, the model question is not asked again.
        t.mensagens->limpar();
        t.janela->irParaTitulo(kConjuge);
        QTest::mouseClick(t.janela->frameAtual()->findChild<QRadioButton*>(QStringLiteral("radioBensComunsSim")),
                          Qt::LeftButton);
        QVERIFY(!t.mensagens->textos().contains(TfmConjuge::kPerguntaImportar));
    }

    // A January income from abroad of 60000 is stored so the tax paid abroad has a limit to
    // exceed; the expected figures come from the facade, and a positive difference is required for
    // the notice to be due.
    void tax_paid_abroad_above_the_limit_shows_the_notice_and_is_kept()
    {
        Cenario c(true);
        c.mes(1).setRendExterior(60000);
        c.t.fachada->salvarRendimentosPFExterior(*c.id);
        const AvisoLimiteImpostoExterior esperado = [&] {
            c.t.fachada->recuperarDeclaracao(*c.id);
            return c.t.fachada->avisoLimiteImpostoExterior(*c.id);
        }();
        QVERIFY(esperado.diferenca > 0);
        c.ir(kImpostoPago);
        RespondedorModal modal;
        QStringList mostrados;
        // The handler copies the notice's title and its three amounts before pressing OK, so they
        // can be compared after the form closes.
        modal.quando(QStringLiteral("TfrAvisoExterior"), [&](QWidget* f) {
            mostrados = {f->windowTitle(), f->findChild<QLineEdit*>(QStringLiteral("valorComExterior"))->text(),
                         f->findChild<QLineEdit*>(QStringLiteral("valorSemExterior"))->text(),
                         f->findChild<QLineEdit*>(QStringLiteral("valorDiferenca"))->text()};
            RespondedorModal::clicarEm(f, QStringLiteral("botaoOk"));
        });
        c.digitar(QStringLiteral("editImpostoExterior"), QStringLiteral("99999"));
        QVERIFY(modal.concluido());
        QCOMPARE(mostrados, (QStringList{QStringLiteral("Limite de imposto pago no exterior"),
                                         valor(esperado.impostoComExterior), valor(esperado.impostoSemExterior),
                                         valor(esperado.diferenca)}));
        // The amount above the limit is still kept: after leaving, the full declaration holds
        // 99999.
        c.sair();
        const auto& d = dynamic_cast<const DeclaracaoCompleta&>(c.t.fachada->recuperarDeclaracao(*c.id));
        QCOMPARE(d.getImpostoPagoExterior(), 99999.0);

        // Within the limit nothing is shown.
        c.ir(kImpostoPago);
        // An amount of 1 stays within the limit, so no modal form may have opened without a
        // handler.
        c.digitar(QStringLiteral("editImpostoExterior"), QStringLiteral("1"));
        QVERIFY(modal.inesperados().isEmpty());
    }

    // The grid has rows 0 to 11 for the months and row 12 for the totals; column 0 holds the
    // month's name and columns 1 to 7 the seven amounts in the order of valores below. For
    // example, two dependants in March is row 2, column 4, with 212 = 2 × 106; 150 is no multiple
    // of 106, so the cell reads 0,00 and the correction message is shown.
    void a_month_cell_typed_reaches_the_month_and_the_totals_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("income from individuals, January") << 0 << 1 << "1234,56" << "1.234,56" << "";
        QTest::newRow("income from abroad, December") << 11 << 2 << "1500" << "1.500,00" << "";
        QTest::newRow("two dependants, March") << 2 << 4 << "212" << "212,00" << "";
        QTest::newRow("a deduction that is no multiple of 106")
            << 2 << 4 << "150" << "0,00" << "O valor mensal para cada dependente é R$106,00. Corrija o valor informado.";
        QTest::newRow("self-assessed tax, June") << 5 << 7 << "99,9" << "99,90" << "";
    }
    void a_month_cell_typed_reaches_the_month_and_the_totals()
    {
        QFETCH(int, linha);
        QFETCH(int, coluna);
        QFETCH(QString, digitado);
        QFETCH(QString, guardado);
        QFETCH(QString, mensagem);
        Cenario c(true);
        c.ir(kNoRendPF);
        auto* grade = c.controle<QTableWidget>(QStringLiteral("tabelaRendPF"));
        QCOMPARE(grade->rowCount(), 13);
        QCOMPARE(grade->item(12, 0)->text(), QStringLiteral("Total"));
        digitarNaCelula(grade, linha, coluna, digitado);
        QCOMPARE(grade->item(linha, coluna)->text(), guardado);
        // The total row equals the typed cell because every other month of a new declaration is
        // zero.
        QCOMPARE(grade->item(TfmRendPF::kLinhaTotal, coluna)->text(), guardado);
        QCOMPARE(c.t.mensagens->textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        c.sair();
        // Row r maps to month r + 1, and column c to valores[c - 1]; for example, row 5, column 7
        // is June's monthly tax.
        const RendimentoPFExterior& m = c.mes(linha + 1);
        const double valores[] = {m.getRendPF(),     m.getRendExterior(), m.getPrevidenciaOficial(),
                                  m.getDeducaoDependentes(), m.getPensaoAlimenticia(), m.getLivroCaixa(),
                                  m.getCarneLince()};
        QCOMPARE(valor(valores[coluna - 1]), guardado);
    }

    // Months 4 and 5 are grid rows 3 and 4. The first delete is answered Não and leaves row 3
    // unchanged; the second, answered Sim, zeroes every amount column of row 3, so the first
    // column's total falls from 1.050,00 to the 50,00 of month 5.
    void deleting_a_row_asks_first_and_zeroes_its_seven_amounts()
    {
        Cenario c(true);
        c.mes(4).setRendPF(1000);
        c.mes(4).setLivroCaixa(300);
        c.mes(5).setRendPF(50);
        c.t.fachada->salvarRendimentosPFExterior(*c.id);
        c.ir(kNoRendPF);
        auto* grade = c.controle<QTableWidget>(QStringLiteral("tabelaRendPF"));
        grade->setCurrentCell(3, 2);
        c.t.mensagens->responder(Botao::Nao);
        c.clicar(QStringLiteral("botaoExcluirLinha"));
        QCOMPARE(c.t.mensagens->ultima().texto, TfmRendPF::kPerguntaExcluirLinha);
        QCOMPARE(grade->item(3, 1)->text(), QStringLiteral("1.000,00"));
        grade->setCurrentCell(3, 2);
        c.t.mensagens->responder(Botao::Sim);
        c.clicar(QStringLiteral("botaoExcluirLinha"));
        for (int coluna = 1; coluna < TfmRendPF::kColunas; ++coluna)
            QCOMPARE(grade->item(3, coluna)->text(), QStringLiteral("0,00"));
        QCOMPARE(grade->item(TfmRendPF::kLinhaTotal, 1)->text(), QStringLiteral("50,00"));
        c.sair();
        QVERIFY(!c.mes(4).possuiValores());
        QCOMPARE(c.mes(5).getRendPF(), 50.0);
    }

    // Typing into the calculator turns digits into Key_0 plus their value and the comma into
    // Key_Comma; dadosArrastar gives the drag data, owned here by a unique_ptr.
    void a_calculator_value_dropped_on_a_month_cell_fills_it()
    {
        Cenario c(true);
        c.ir(kNoRendPF);
        auto* grade = c.controle<QTableWidget>(QStringLiteral("tabelaRendPF"));
        TfrmCalculadora calculadora;
        for (const QChar tecla : QStringLiteral("2500,75"))
            QTest::keyClick(&calculadora, tecla == u',' ? Qt::Key_Comma : static_cast<Qt::Key>(Qt::Key_0 + tecla.digitValue()));
        const std::unique_ptr<QMimeData> dados = calculadora.dadosArrastar();
        // Row 6, column 3 is month 7's official pension contribution, the value checked after
        // leaving.
        QVERIFY(soltarNaCelula(grade, 6, 3, dados.get()));
        QCOMPARE(grade->item(6, 3)->text(), QStringLiteral("2.500,75"));
        QCOMPARE(grade->item(TfmRendPF::kLinhaTotal, 3)->text(), QStringLiteral("2.500,75"));
        // The month's name and the totals take no value, nor does a negative one.
        QVERIFY(!soltarNaCelula(grade, 6, 0, dados.get()));
        QVERIFY(!soltarNaCelula(grade, TfmRendPF::kLinhaTotal, 3, dados.get()));
        // Raw data "-5" in the calculator's drag format must be refused too, and month 8, which it
        // targeted, stays zero.
        QMimeData negativo;
        negativo.setData(CampoValor::kFormatoArrastar, "-5");
        QVERIFY(!soltarNaCelula(grade, 7, 3, &negativo));
        c.sair();
        QCOMPARE(c.mes(7).getPrevidenciaOficial(), 2500.75);
        QCOMPARE(c.mes(8).getPrevidenciaOficial(), 0.0);
    }

    void every_pending_item_of_these_fichas_focuses_a_control_data()
    {
        QTest::addColumn<bool>("completa");
        QTest::addColumn<bool>("preenchida");
        QTest::newRow("blank, full model") << true << false;
        QTest::newRow("blank, simplified model") << false << false;
        QTest::newRow("filled wrong, full model") << true << true;
        QTest::newRow("filled wrong, simplified model") << false << true;
    }
    // For each pending item reported for these fichas, mostrarCampo must open the right ficha with
    // the focus on a control inside it, and for the monthly grid select row getNumero() - 1. No
    // message may contain the not-handled text. The filled variants store values the screens
    // refuse so that their items appear.
    void every_pending_item_of_these_fichas_focuses_a_control()
    {
        QFETCH(bool, completa);
        QFETCH(bool, preenchida);
        JanelaTeste t;
        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), completa);
        IFachadaVAXO& f = *t.fachada;
        if (preenchida) {
            // Values only an import or an older file could hold, to bring
            // out the items the screens themselves never let through.
            f.recuperarDeclaracao(*id);
            // The declaration's name lives on the identity, which is why it is changed on id and
            // saved through salvarDeclaracao.
            id->setNome(QString());
            f.salvarDeclaracao(*id);
            Contribuinte& ct = f.recuperarContribuinte(*id);
            ct.setNaturezaOcupacao(ElementoTabela(QStringLiteral("81"), QString()));
            ct.setOcupacaoPrincipal(ElementoTabela(QStringLiteral("101"), QString()));
            ct.getConjuge().setCPF(QStringLiteral("12345678900"));
            ct.getEndereco().setTipoEndereco(Endereco::kNoExterior);
            f.salvarContribuinte(*id);
            Inventariante& inv = f.recuperarInventariante(*id);
            inv.setCPFInventariante(kCpf);
            f.salvarInventariante(*id);
            // Only the full model has the tax fields and the monthly grid filled wrong: negative
            // amounts, March dependants of 150 with a livro caixa amount, and May with every
            // amount negative.
            if (auto* d = dynamic_cast<DeclaracaoCompleta*>(&f.recuperarDeclaracao(*id))) {
                d->setImpostoComplementar(-1);
                d->setImpostoPagoExterior(-1);
                f.salvarDeclaracao(*id);
                RendimentoPFExterior& marco = *f.recuperarRendimentosPFExterior(*id)->getMes(3);
                marco.setDeducaoDependentes(150);
                marco.setLivroCaixa(500);
                RendimentoPFExterior& maio = *f.recuperarRendimentosPFExterior(*id)->getMes(5);
                maio.setRendPF(-1);
                maio.setRendExterior(-1);
                maio.setPrevidenciaOficial(-1);
                maio.setDeducaoDependentes(-106);
                maio.setPensaoAlimenticia(-1);
                maio.setLivroCaixa(-1);
                maio.setCarneLince(-1);
                f.salvarRendimentosPFExterior(*id);
            }
        }
        t.janela->abrirDeclaracao(id);
        const QStringList fichas = {kIdentificacao, kConjuge, kEspolio, kImpostoPago, kRendPF};
        QStringList vistos;
        // Items of other fichas are skipped; the recorder is cleared before each item so only the
        // messages raised by showing that item are checked.
        for (const Pendencia& p : f.verificarPendencias(*id)) {
            if (!fichas.contains(p.getFicha()))
                continue;
            t.mensagens->limpar();
            t.janela->mostrarCampo(id, p);
            const QString onde = p.getFicha() + QStringLiteral(" / ") + p.getCampo();
            for (const QString& texto : t.mensagens->textos())
                QVERIFY2(!texto.contains(TFrameGenerico::kCampoNaoTratado), qPrintable(onde + QStringLiteral(": ") + texto));
            TFrameGenerico* frame = t.janela->frameAtual();
            QVERIFY2(frame && frame->getTitulo() == p.getFicha(), qPrintable(onde));
            QWidget* foco = QApplication::focusWidget();
            QVERIFY2(foco && frame->isAncestorOf(foco), qPrintable(onde));
            if (p.getFicha() == kRendPF) {
                auto* grade = frame->findChild<QTableWidget*>(QStringLiteral("tabelaRendPF"));
                QCOMPARE(grade->currentRow(), p.getNumero() - 1);
            }
            vistos.append(p.getCampo());
        }
        // The birth date is pending in every variant; the other items are only required when
        // filled wrong, and the tax and monthly items only on the full model.
        QVERIFY(vistos.contains(TFMContribuinte::kCampoDataNascimento));
        if (preenchida) {
            QVERIFY(vistos.contains(TFMContribuinte::kCampoOcupacao));
            QVERIFY(vistos.contains(TFMContribuinte::kCampoCodigoExterior));
            QVERIFY(vistos.contains(QStringLiteral("O CPF do Inventariante não pode ser o mesmo do Contribuinte")));
            if (completa) {
                QVERIFY(vistos.contains(QStringLiteral("02. Imposto Pago no Exterior")));
                QVERIFY(vistos.contains(QStringLiteral("CarneLince")));
            }
        }
    }
};

VAXO_REGISTRAR_TESTE(TestFichasUnicas)
#include "TestFichasUnicas.moc"
