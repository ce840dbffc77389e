/*
 * Drives the income-statement assistant (TfrWizardComprovante) the way a user does and checks what
 * it leaves in the declaration. Each test builds its own JanelaTeste, opens a declaration and
 * triggers the command; a RespondedorModal step then works the modal form through the helpers
 * filho, digitar, escolher and avancar from inside its exec(). The main test exports the
 * declaration as JSON before the assistant runs and again after it. It then rebuilds the starting
 * declaration and gives the same ComprovanteRendimentos to CasoComprovante, expecting the same
 * export. Other tests cover warnings that do not block, a failed write, page order by model,
 * accessible names, help, cancelling and a null declaration.
 */
#include "JanelaTeste.h"
#include "RegistroTestes.h"

#include "JanelaAjuda.h"
#include "dialogos/TfrWizardComprovante.h"

#include "campos/CampoValor.h"
#include "core/Excecao.h"
#include "model/ColecaoPagamentos.h"
#include "model/ColecaoRendPJ.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendPJ.h"
#include "services/ComprovanteRendimentos.h"
#include "services/casos/CasoComprovante.h"
#include "services/casos/CasoDeclaracaoJSON.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>

#include <algorithm>

namespace {

// The holder's CPF. The declaration's files live in a folder of this name under dirDados(), which
// the store-failure test replaces with a file.
const QString kCpf = QStringLiteral("11144477735");
const QString kCpfDependente = QStringLiteral("52998224725");
// The ficha each model starts from: irParaTitulo moves there before the command, and the test
// later checks that the same frame is current again.
const QString kTituloIsentos = QStringLiteral("Rend. Isentos e não-tributáveis");
const QString kTituloImpostoPago = QStringLiteral("Demais Rendimentos e Imposto Pago");

// Returns null with a warning naming both the child and the parent; only the callers that QVERIFY
// the result stop cleanly on a missing control.
template <typename T>
T* filho(QWidget* pai, const char* nome)
{
    auto* w = pai->findChild<T*>(QString::fromLatin1(nome));
    if (!w)
        qWarning("%s não encontrado em %s", nome, qPrintable(pai->objectName()));
    return w;
}

// Types into a field as the user does, the focus on it first.
void digitar(QWidget* formulario, const char* campo, const QString& texto)
{
    // Unlike the digitar of ControlesTeste.h, nothing is selected first and no Tab follows, so the
    // text is added to whatever the field already held.
    auto* edit = filho<QLineEdit>(formulario, campo);
    // A failed QVERIFY returns only from this helper. The failure is still recorded, and
    // VAXO_PARAR_SE_FALHOU in the test body stops there.
    QVERIFY(edit && edit->isEnabled() && edit->isVisible());
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, texto);
}

// A click on the radio button's caption, where the user clicks.
void escolher(QWidget* formulario, const char* nome)
{
    auto* botao = filho<QRadioButton>(formulario, nome);
    QVERIFY(botao && botao->isEnabled());
    // The point depends only on the height, so it stays in the button's left part at any width: a
    // 20-pixel-high button is clicked at (12, 10).
    QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(botao->height() / 2 + 2, botao->height() / 2));
    // Checked after the click, because a click outside the clickable area would leave the button
    // unchanged.
    QVERIFY(botao->isChecked());
}

void avancar(QWidget* formulario)
{
    // The same button moves forward and, on the last page, finishes (its text then becomes
    // kTextoFinalizar).
    RespondedorModal::clicarEm(formulario, QStringLiteral("bProximo"));
}

// One statement, box by box: the same values are typed in the pages and
// given to the use case. The deduction lines and the descriptions have no
// box in the simplified model, so they stay empty there.
struct Comprovante {
    // True for the full model. False disables the deduction lines and descriptions, so valores()
    // leaves them unset.
    bool completa;
    // Whose statement it is. It chooses rbDependente in the pages and the dependant's income list
    // in the fichas.
    bool dependente;

    // Mirrors digitarNasPaginas value for value: "41234,50" typed with a decimal comma is 41234.50
    // here, and the masked "12.345.678/0001-95" is given as its bare digits.
    ComprovanteRendimentos valores() const
    {
        ComprovanteRendimentos c;
        c.setDependente(dependente);
        if (dependente)
            c.setCpfDependente(kCpfDependente);
        c.setNomeFonte(QStringLiteral("PADARIA SAO JOAO LTDA"));
        c.setNIFonte(QStringLiteral("12345678000195"));
        c.setTotalRendimentos(41234.50);
        if (completa) {
            c.setContribuicaoPrevidenciaOficial(4071.12);
            c.setContribuicaoPrevidenciaPrivada(1200.00);
            // Matches clicking rbFAPI on the page. The type of deduction goes with the private
            // pension contribution.
            c.setTipoDeducao(ComprovanteRendimentos::kFAPI);
            c.setPensaoAlimenticia(300.00);
            c.setIsentoDescricao(QStringLiteral("BOLSA"));
            c.setDescricaoOutros(QStringLiteral("PLR"));
        }
        c.setImpostoRetidoFonte(5120.33);
        c.setParcelaIsentaAposentadoria(1000.00);
        c.setDiariasAjudaCusto(850.00);
        c.setLucrosDividendos(2500.00);
        c.setValoresPagosTitularMicroEmpresa(100.00);
        c.setOutrosRendIsentos(75.00);
        c.setDecimoTerceiro(3436.21);
        c.setOutrosRendTribExclusiva(210.00);
        return c;
    }

    // Through the five pages with the keyboard and the mouse, then "&Finalizar".
    void digitarNasPaginas(QWidget* f) const
    {
        // Choosing the dependant already moves the focus to the CPF field, so the digits go in
        // directly rather than through digitar.
        if (dependente) {
            escolher(f, "rbDependente");
            QCOMPARE(QApplication::focusWidget(), filho<QWidget>(f, "leCpfDependente"));
            QTest::keyClicks(filho<QLineEdit>(f, "leCpfDependente"), kCpfDependente);
        }
        // Each avancar leaves one page: after this one the source's name and number, then amounts,
        // exempt income and exclusive taxation.
        avancar(f);
        digitar(f, "leNomeFonte", QStringLiteral("PADARIA SAO JOAO LTDA"));
        digitar(f, "leNIFonte", QStringLiteral("12.345.678/0001-95"));
        avancar(f);
        digitar(f, "eTotalRendimentos", QStringLiteral("41234,50"));
        if (completa) {
            digitar(f, "eContribuicaoPrevidenciaOficial", QStringLiteral("4071,12"));
            digitar(f, "eContribuicaoPrevidenciaPrivada", QStringLiteral("1200"));
            escolher(f, "rbFAPI");
            digitar(f, "ePensaoAlimenticia", QStringLiteral("300"));
        }
        digitar(f, "eImpostoRetidoFonte", QStringLiteral("5120,33"));
        avancar(f);
        digitar(f, "eParcelaIsentaAposentadoria", QStringLiteral("1000"));
        digitar(f, "eDiariasAjudaCusto", QStringLiteral("850"));
        digitar(f, "eLucrosDividendoPagoPJ", QStringLiteral("2500"));
        digitar(f, "eValoresPagosTitularMicroEmpresa", QStringLiteral("100"));
        digitar(f, "eOutrosRendIsentos", QStringLiteral("75"));
        if (completa)
            digitar(f, "eIsentoDescricao", QStringLiteral("BOLSA"));
        avancar(f);
        digitar(f, "eDecimoTerceiro", QStringLiteral("3436,21"));
        digitar(f, "eOutrosRendTribExclusiva", QStringLiteral("210"));
        if (completa)
            digitar(f, "eDescOutros", QStringLiteral("PLR"));
        // Checked before the last click, so that click finishes the assistant instead of moving to
        // a page that does not exist.
        QCOMPARE(filho<QAbstractButton>(f, "bProximo")->text(), TfrWizardComprovante::kTextoFinalizar);
        avancar(f);
    }
};

} // namespace

// Needed so the struct can be a QTest::addColumn column and be read back with QFETCH.
Q_DECLARE_METATYPE(Comprovante)

// The income-statement assistant as the user meets it: started from the
// "Preenchimento" menu over an open declaration, its five pages typed, the
// statement added to the fichas by the same use case as `vaxo comprovante`.
class TestAssistente : public QObject {
    Q_OBJECT

private slots:
    // Four rows, the two models by the two owners. The ficha column gives the title the window
    // starts from.
    void a_statement_typed_through_the_pages_reaches_the_fichas_as_the_use_case_adds_it_data()
    {
        QTest::addColumn<Comprovante>("comprovante");
        QTest::addColumn<QString>("ficha");
        QTest::newRow("holder, full model") << Comprovante{true, false} << kTituloIsentos;
        QTest::newRow("dependant, full model") << Comprovante{true, true} << kTituloIsentos;
        QTest::newRow("holder, simplified model") << Comprovante{false, false} << kTituloImpostoPago;
        QTest::newRow("dependant, simplified model") << Comprovante{false, true} << kTituloImpostoPago;
    }

    void a_statement_typed_through_the_pages_reaches_the_fichas_as_the_use_case_adds_it()
    {
        QFETCH(Comprovante, comprovante);
        QFETCH(QString, ficha);
        JanelaTeste t;
        // The model of the declaration follows the row, so the assistant's disabled lines follow
        // it as well.
        IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), comprovante.completa);
        // What the fichas already hold is added to, never replaced.
        if (comprovante.completa) {
            // Values already in the fichas before the assistant: the test then checks that its
            // amounts are added to them.
            t.fachada->recuperarRendIsentosNaoTributaveis(*id).setIsentoDescricao(QStringLiteral("AUXILIO"));
            t.fachada->salvarRendIsentosNaoTributaveis(*id);
        } else {
            t.fachada->recuperarRendImpostoPago(*id).setRendTribExcl13Titular(100.0);
            t.fachada->salvarRendImpostoPago(*id);
        }
        CasoDeclaracaoJSON json(*t.fachada, JanelaTeste::dirTabelas());
        // Taken before the window touches the declaration. The same bytes later rebuild the
        // starting point for the use case.
        const QByteArray antes = json.exportar(*id);

        t.janela->abrirDeclaracao(id);
        QVERIFY(t.janela->irParaTitulo(ficha));
        TFrameGenerico* frame = t.janela->frameAtual();
        // Cleared so the comparison after the command sees only the messages the assistant
        // produced.
        t.mensagens->limpar();
        RespondedorModal modal;
        // The step runs inside the assistant's exec() and captures the row's statement by
        // reference.
        modal.quando(QStringLiteral("TfrWizardComprovante"), [&](QWidget* f) { comprovante.digitarNasPaginas(f); });
        // Modal, so this returns only once the assistant has closed and its step has run.
        t.acao("acaoAssistente")->trigger();
        // The step counts as taken once dequeued, even if it failed, so the next line stops the
        // test on a failure inside it.
        QVERIFY(modal.concluido());
        VAXO_PARAR_SE_FALHOU();
        // Any other form would have been rejected by the responder and listed here.
        QCOMPARE(modal.inesperados(), QStringList());
        // Exactly one message: the assistant's success notice.
        QCOMPARE(t.mensagens->textos(), QStringList{TfrWizardComprovante::kSucesso});

        // The ficha left for the assistant is back, showing what was added.
        QCOMPARE(t.janela->frameAtual(), frame);
        QVERIFY(frame->isVisible());
        // Only the holder in the full model has its frame fields checked on screen. The other rows
        // are checked through the fichas and the exports.
        if (comprovante.completa && !comprovante.dependente) {
            // The earlier "AUXILIO" is followed by the typed "BOLSA" and the captions of the added
            // exempt lines. The expected text is cut to its first 60 characters.
            QCOMPARE(filho<QLineEdit>(frame, "editDescricaoOutros")->text(),
                     QStringLiteral("AUXILIO ,BOLSA Diárias e ajuda de custo, Valores pagos a titular de micro e "
                                    "pequena empresa ").left(60));
            // Three exempt lines summed into one field: 850 + 100 + 75 = 1025.
            QCOMPARE(filho<CampoValor>(frame, "editOutros")->valor(), 850.0 + 100.0 + 75.0);
        }
        if (!comprovante.completa && !comprovante.dependente)
            QCOMPARE(t.fachada->recuperarRendImpostoPago(*id).getRendTribExcl13Titular(), 100.0 + 3436.21);
        QCOMPARE(t.fachada->totalRendimentosRendPJ(*id, comprovante.dependente), 41234.50);

        t.janela->fecharDeclaracao();
        // Exported after the window has closed the declaration, so it reflects what the window
        // stored.
        const QByteArray pelaJanela = json.exportar(*id);
        // Guards the final comparison from passing between two unchanged declarations.
        QVERIFY(pelaJanela != antes);

        // The same statement given to the use case over the declaration as
        // it was before.
        id = json.importar(antes, true);
        // The statement goes in through the use case alone, with no window involved, starting from
        // the same fichas as the window did.
        CasoComprovante(*t.fachada).transportar(*id, comprovante.valores());
        t.fachada->fecharDeclaracao();
        // Compared as text so that a mismatch prints readable JSON.
        QCOMPARE(QString::fromUtf8(pelaJanela), QString::fromUtf8(json.exportar(*id)));
    }

    // Invalid or missing entries only warn: the assistant keeps moving and still stores what was
    // typed.
    void the_checks_of_the_fields_only_warn_and_the_transfer_goes_on()
    {
        JanelaTeste t;
        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), true);
        t.janela->abrirDeclaracao(id);
        t.mensagens->limpar();
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrWizardComprovante"), [&](QWidget* f) {
            escolher(f, "rbDependente");
            // A dependant's CPF that the check rejects, typed into the field that already has the
            // focus.
            QTest::keyClicks(filho<QLineEdit>(f, "leCpfDependente"), QStringLiteral("52998224726"));
            avancar(f);
            QCOMPARE(t.mensagens->ultima().texto, QStringLiteral("Número de inscrição no CPF inválido."));
            QCOMPARE(t.mensagens->ultima().tipo, TipoDialogo::Aviso);
            // Page index 1: the warning did not keep the user on the first page.
            QCOMPARE(filho<QStackedWidget>(f, "pcWizard")->currentIndex(), 1);
            // Leaving the source's number empty warns, and the user goes on.
            digitar(f, "leNomeFonte", QStringLiteral("PADARIA"));
            // Focus is put on the empty number field so that leaving the page runs its check.
            filho<QWidget>(f, "leNIFonte")->setFocus(Qt::TabFocusReason);
            avancar(f);
            // Page 2 is left with the warning about the empty number.
            QCOMPARE(t.mensagens->ultima().texto, TfrWizardComprovante::kNIFonteInvalido);
            QCOMPARE(t.mensagens->ultima().tipo, TipoDialogo::Aviso);
            // Line 03 without its type of deduction: a notice as page 3 is left.
            digitar(f, "eTotalRendimentos", QStringLiteral("1000"));
            // Private pension contribution typed with no type of deduction chosen.
            digitar(f, "eContribuicaoPrevidenciaPrivada", QStringLiteral("300"));
            avancar(f);
            QCOMPARE(t.mensagens->ultima().texto, TfrWizardComprovante::kInformeTipoDeducao);
            // Page 3 is reached even after the notice about the type of deduction.
            QCOMPARE(filho<QStackedWidget>(f, "pcWizard")->currentIndex(), 3);
            avancar(f);
            // From page 4 the button finishes.
            avancar(f);
        });
        t.acao("acaoAssistente")->trigger();
        QVERIFY(modal.concluido());
        VAXO_PARAR_SE_FALHOU();
        QCOMPARE(t.mensagens->ultima().texto, TfrWizardComprovante::kSucesso);

        // The item of income is there with what was typed; the contribution
        // without its type made no payment.
        const auto lista = t.fachada->recuperarRendPJDependentes(*id);
        // A single item in the dependant's list carries the invalid CPF as typed, an empty source
        // number and the 1000 typed as income.
        QCOMPARE(lista->quantidade(), 1);
        RendPJ* item = lista->item(0);
        QCOMPARE(item->getCpfBeneficiario(), QStringLiteral("52998224726"));
        QCOMPARE(item->getCGCCPF(), QString());
        QCOMPARE(item->getRedimentoPJ(), 1000.0);
        // The contribution without a type produced no payment.
        QCOMPARE(t.fachada->recuperarPagamentos(*id, 0)->quantidade(), 0);
    }

    // A write that fails at the end must not be reported as a success.
    void a_failure_of_the_store_during_the_transfer_is_no_success()
    {
        JanelaTeste t;
        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), true);
        t.janela->abrirDeclaracao(id);
        t.mensagens->limpar();
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrWizardComprovante"), [&](QWidget* f) {
            avancar(f);
            digitar(f, "leNomeFonte", QStringLiteral("PADARIA"));
            // From page 1 to page 4, the last one, where the next click finishes.
            for (int i = 0; i < 3; ++i)
                avancar(f);
            // The declaration's folder gives way to a file: nothing can be written.
            const QString pasta = t.dirDados() + kCpf;
            // The declaration's folder is removed and a plain file takes its path, so the store
            // can no longer write inside it.
            QVERIFY(QDir(pasta).removeRecursively());
            QFile bloqueio(pasta);
            QVERIFY(bloqueio.open(QIODevice::WriteOnly));
            bloqueio.close();
            // Finishing now makes the store write into the blocked path.
            avancar(f);
        });
        t.acao("acaoAssistente")->trigger();
        QVERIFY(modal.concluido());
        VAXO_PARAR_SE_FALHOU();
        // The program's handling of a store failure: said, and the
        // declaration closed; no success is told.
        QCOMPARE(t.mensagens->textos(), (QStringList{QStringLiteral("Repositório XML - Erro salvando o arquivo de Declaração!"),
                                                     QStringLiteral("A declaração atual foi fechada.")}));
        QVERIFY(!t.janela->declaracaoAberta());
        // The declaration is closed, so the command that needs one is disabled again.
        QVERIFY(!t.acao("acaoAssistente")->isEnabled());
    }

    void the_pages_follow_the_statement_and_the_model_disables_the_deductions_data()
    {
        // One row per model: the enabled state of the deduction lines must follow it.
        QTest::addColumn<bool>("completa");
        QTest::newRow("full model") << true;
        QTest::newRow("simplified model") << false;
    }

    void the_pages_follow_the_statement_and_the_model_disables_the_deductions()
    {
        QFETCH(bool, completa);
        JanelaTeste t;
        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), completa);
        // Shown as the command shows it, modal over the main window.
        TfrWizardComprovante w(id, t.janela.get());
        w.setModal(true);
        w.show();
        QApplication::setActiveWindow(&w);
        // The form must be the active window before the checks of focusWidget() below can mean
        // anything.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Assistente para preenchimento via Comprovante de Rendimentos"));
        auto* voltar = filho<QAbstractButton>(&w, "bAnterior");
        auto* proximo = filho<QAbstractButton>(&w, "bProximo");
        QCOMPARE(voltar->text(), QStringLiteral("< &Voltar"));

        // Page 1: the holder's statement; the dependant's CPF only for a dependant.
        QVERIFY(filho<QRadioButton>(&w, "rbTitular")->isChecked());
        // On the first page there is nowhere to go back to.
        QVERIFY(!voltar->isEnabled());
        QCOMPARE(proximo->text(), TfrWizardComprovante::kTextoAvancar);
        auto* cpf = filho<QWidget>(&w, "leCpfDependente");
        // The holder is the default, so the dependant's CPF starts hidden and disabled.
        QVERIFY(!cpf->isVisible() && !cpf->isEnabled());
        escolher(&w, "rbDependente");
        QVERIFY(cpf->isVisible() && cpf->isEnabled());
        QCOMPARE(QApplication::focusWidget(), cpf);
        escolher(&w, "rbTitular");
        QVERIFY(!cpf->isVisible() && !cpf->isEnabled());
        // Its check only warned as it was left.
        QCOMPARE(t.mensagens->ultima().texto, QStringLiteral("Número de inscrição no CPF em branco."));

        // Forward: each page's first field and help topic, "&Finalizar" on the last.
        const QList<QPair<const char*, int>> paginas{
            {"leNomeFonte", 14011}, {"eTotalRendimentos", 14012}, {"eParcelaIsentaAposentadoria", 14013},
            {"eDecimoTerceiro", 14003}};
        QCOMPARE(w.contextoAjuda(), 14010);
        // Four clicks forward. Only the fourth, onto the last page (index 4), turns the button
        // into kTextoFinalizar.
        for (int i = 0; i < paginas.size(); ++i) {
            QTest::mouseClick(proximo, Qt::LeftButton);
            QCOMPARE(w.paginaAtual(), i + 1);
            QCOMPARE(QApplication::focusWidget(), filho<QWidget>(&w, paginas[i].first));
            QCOMPARE(w.contextoAjuda(), paginas[i].second);
            QVERIFY(voltar->isEnabled());
            QCOMPARE(proximo->text(), i == 3 ? TfrWizardComprovante::kTextoFinalizar : TfrWizardComprovante::kTextoAvancar);
        }
        // Enter moves to the next field, as Tab does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), filho<QWidget>(&w, "eOutrosRendTribExclusiva"));
        // One step back restores the forward text.
        QTest::mouseClick(voltar, Qt::LeftButton);
        QCOMPARE(w.paginaAtual(), 3);
        QCOMPARE(proximo->text(), TfrWizardComprovante::kTextoAvancar);
        // Three more steps back reach the first page, where Back is disabled and the first help
        // topic returns.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(voltar, Qt::LeftButton);
        QCOMPARE(w.paginaAtual(), 0);
        QVERIFY(!voltar->isEnabled());
        QCOMPARE(w.contextoAjuda(), 14010);

        // The model: lines 02 to 04 of page 3, the descriptions, the captions, the notice.
        QTest::mouseClick(proximo, Qt::LeftButton);
        QTest::mouseClick(proximo, Qt::LeftButton);
        // Each deduction control is enabled exactly when the model is full.
        for (const char* nome : {"eContribuicaoPrevidenciaOficial", "eContribuicaoPrevidenciaPrivada",
                                 "rgPrevidenciaPrivFAPI", "ePensaoAlimenticia"})
            QCOMPARE(filho<QWidget>(&w, nome)->isEnabled(), completa);
        QCOMPARE(filho<QWidget>(&w, "lbAvisoSimplificada")->isVisible(), !completa);
        QCOMPARE(filho<QWidget>(&w, "eIsentoDescricao")->isEnabled(), completa);
        QCOMPARE(filho<QWidget>(&w, "eDescOutros")->isEnabled(), completa);
        QCOMPARE(filho<QLabel>(&w, "lbOutrosRendIsentos")->text(),
                 completa ? QStringLiteral("07. Outros (Especifique)") : QStringLiteral("07. Outros"));
        QCOMPARE(filho<QLabel>(&w, "lbOutrosRendTribExclusiva")->text(),
                 completa ? QStringLiteral("02. Outros (Especifique)") : QStringLiteral("02. Outros"));
        if (completa) {
            // Choosing a type of deduction goes to its amount.
            escolher(&w, "rbPrevidenciaPrivada");
            QCOMPARE(QApplication::focusWidget(), filho<QWidget>(&w, "eContribuicaoPrevidenciaPrivada"));
        } else {
            // Tab skips the disabled lines.
            filho<QWidget>(&w, "eTotalRendimentos")->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), filho<QWidget>(&w, "eImpostoRetidoFonte"));
        }

        // Every control can be named by a screen reader.
        QStringList semNome;
        const QList<QLabel*> rotulos = w.findChildren<QLabel*>();
        // Only buttons and line edits are checked. A control counts as named by its accessible
        // name, by a label whose buddy it is, or by a button's own text.
        for (QWidget* controle : w.findChildren<QWidget*>()) {
            const auto* botao = qobject_cast<QAbstractButton*>(controle);
            if (!botao && !qobject_cast<QLineEdit*>(controle))
                continue;
            const bool rotulado = std::any_of(rotulos.begin(), rotulos.end(),
                                              [controle](QLabel* l) { return l->buddy() == controle; });
            if (controle->accessibleName().isEmpty() && !rotulado && !(botao && !botao->text().isEmpty()))
                semNome << controle->objectName();
        }
        // On failure the objectNames of the unnamed controls are listed.
        QCOMPARE(semNome, QStringList());

        // "Aj&uda" opens the assistant's own help.
        RespondedorModal::clicarEm(&w, QStringLiteral("bbAjuda"));
        auto* ajuda = w.findChild<JanelaAjuda*>(QStringLiteral("JanelaAjuda"));
        QVERIFY(ajuda && ajuda->isVisible());
        // The text at the top of the view is the assistant's own heading, not a ficha's.
        const QTextCursor topo = ajuda->findChild<QTextBrowser*>(QStringLiteral("textoAjuda"))->cursorForPosition(QPoint(4, 4));
        QVERIFY2(topo.block().text().contains(QStringLiteral("Comprovante de Rendimentos")), qPrintable(topo.block().text()));
        ajuda->close();

        // With VAXO_CAPTURAS=DIR the pages of taxable and exempt income are
        // saved for a person to look at.
        const QString capturas = qEnvironmentVariable("VAXO_CAPTURAS");
        if (!capturas.isEmpty()) {
            const QString modelo = completa ? QStringLiteral("completa") : QStringLiteral("simplificada");
            // Sized to its hint so that the saved image shows the whole page. The form is on page
            // 3 at this point, and one more click reaches page 4.
            w.resize(w.sizeHint());
            w.grab().save(QStringLiteral("%1/assistente-rendimentos-%2.png").arg(capturas, modelo));
            QTest::mouseClick(proximo, Qt::LeftButton);
            w.grab().save(QStringLiteral("%1/assistente-isentos-%2.png").arg(capturas, modelo));
        }
        // Shown with show(), not exec(), so the test closes it itself.
        w.reject();
    }

    void cancelling_adds_nothing_and_the_command_needs_an_open_declaration()
    {
        JanelaTeste t;
        QAction* acao = t.acao("acaoAssistente");
        // The command is in place but disabled until a declaration is open.
        QCOMPARE(acao->text(), QStringLiteral("&Preencher via assistente Comprovante de Rendimentos"));
        QVERIFY(!acao->isEnabled());
        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), true);
        t.janela->abrirDeclaracao(id);
        QVERIFY(acao->isEnabled());
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrWizardComprovante"), [&](QWidget* f) {
            avancar(f);
            digitar(f, "leNomeFonte", QStringLiteral("PADARIA"));
            avancar(f);
            digitar(f, "eTotalRendimentos", QStringLiteral("1000"));
            // Cancelled on page 2, after an income was already typed.
            RespondedorModal::clicarEm(f, QStringLiteral("bbCancelar"));
        });
        acao->trigger();
        QVERIFY(modal.concluido());
        VAXO_PARAR_SE_FALHOU();
        // Nothing typed before the cancel reached the holder's fichas.
        QCOMPARE(t.fachada->recuperarRendPJTitular(*id)->quantidade(), 0);
        QVERIFY(!t.mensagens->textos().contains(TfrWizardComprovante::kSucesso));
        t.janela->fecharDeclaracao();
        // Closing the declaration disables the command again.
        QVERIFY(!acao->isEnabled());

        // No declaration: the caller's mistake, refused before any window.
        try {
            // A null declaration throws before any window is made, and QFAIL catches the case
            // where nothing is thrown.
            TfrWizardComprovante::mostrarAssistenteComprovante(nullptr);
            QFAIL("sem declaração");
        } catch (const Excecao& e) {
            // The exception's own text is what identifies this refusal.
            QCOMPARE(e.mensagem(), QStringLiteral("ID com valor nil."));
        }
    }
};

// Registers the class with the test runner used by the programs' main.
VAXO_REGISTRAR_TESTE(TestAssistente)

#include "TestAssistente.moc"
