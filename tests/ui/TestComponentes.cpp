/*
 * Qt Test cases for the smaller widgets and dialogs: the record navigator bar, the list of
 * declaration files, printing parts of the help, and the accessible names of each form's controls.
 * Each test builds a JanelaTeste fixture or a bare widget and drives it with simulated mouse and
 * key events or a directly emitted signal. It then checks visible state, counts signals with
 * QSignalSpy, or reads names through QAccessible. Data-driven tests pair a `_data` slot, which
 * declares columns and rows, with the slot of the same name, which QFETCHes them once per row.
 */
#include "JanelaTeste.h"
#include "RegistroTestes.h"

#include "JanelaAjuda.h"
#include "TVAXONavigator.h"
#include "TfmPendencia.h"
#include "dialogos/TfmAbrirDeclaracao.h"
#include "dialogos/TfmConfirmarExcluir.h"
#include "dialogos/TfmNovaDeclaracao.h"
#include "dialogos/TfrExcluir.h"
#include "dialogos/TfrListaId.h"
#include "dialogos/TfrOpcaoDeclaracao.h"

#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Uses the same string as both CPF and declaration id, so the list test can tell rows apart by CPF
// alone.
IdDeclaracaoPtr identidade(const QString& cpf, const QString& nome)
{
    auto id = std::make_shared<IdDeclaracao>();
    id->setCPF(cpf);
    id->setIdDeclaracao(cpf);
    id->setNome(nome);
    return id;
}

// Reads column c of every top-level item in displayed order, so a single QCOMPARE checks both the
// contents and the sort; an empty tree gives an empty list.
QStringList coluna(QTreeWidget* lista, int c)
{
    QStringList textos;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        textos.append(lista->topLevelItem(i)->text(c));
    return textos;
}

} // namespace

class TestComponentes : public QObject {
    Q_OBJECT

private slots:
    // The six hints cover first, previous, next, last, insert and delete in that order, and become
    // the accessible names of those buttons; refresh is not among them and keeps its own tooltip.
    void the_navigator_shows_the_buttons_asked_and_answers_the_keyboard()
    {
        QWidget pai;
        auto* barra = new TVAXONavigator(&pai);
        barra->setVisibleButtons(TVAXONavigator::kBotoesFicha);
        barra->setHints({QStringLiteral("Primeiro bem"), QStringLiteral("Bem anterior"), QStringLiteral("Próximo bem"),
                         QStringLiteral("Último bem"), QStringLiteral("Novo bem"), QStringLiteral("Excluir bem")});
        pai.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pai));
        QVERIFY(barra->botao(TVAXONavigator::nbDelete)->isVisible());
        QVERIFY(!barra->botao(TVAXONavigator::nbEdit)->isVisible());
        QCOMPARE(barra->botao(TVAXONavigator::nbInsert)->accessibleName(), QStringLiteral("Novo bem"));
        QCOMPARE(barra->botao(TVAXONavigator::nbRefresh)->toolTip(), QStringLiteral("Atualizar"));

        // Spies are attached before any click so that each count covers only the events below.
        QSignalSpy primeiro(barra, &TVAXONavigator::beforeBtnFirst);
        QSignalSpy proximo(barra, &TVAXONavigator::beforeBtnNext);
        QSignalSpy excluir(barra, &TVAXONavigator::beforeBtnDelete);
        // The click leaves Next as the current button, the starting point of the arrow-key walk
        // that follows.
        QTest::mouseClick(barra->botao(TVAXONavigator::nbNext), Qt::LeftButton);
        QCOMPARE(proximo.count(), 1);

        // From "next", Left twice reaches "first" and stops there.
        QTest::keyClick(barra, Qt::Key_Left);
        QTest::keyClick(barra, Qt::Key_Left);
        // This third Left has nowhere to go; the count below holds only if movement stops at
        // "first" instead of wrapping round.
        QTest::keyClick(barra, Qt::Key_Left);
        // Space activates whichever button is current.
        QTest::keyClick(barra, Qt::Key_Space);
        QCOMPARE(primeiro.count(), 1);
        // Right stops at the last visible button, "delete".
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(barra, Qt::Key_Right);
        // Eight presses are more than the visible buttons, so one delete signal proves the walk
        // stops at the end and skips hidden buttons such as edit.
        QTest::keyClick(barra, Qt::Key_Space);
        QCOMPARE(excluir.count(), 1);

        // After somenteIncluir, navigation is disabled while insert stays enabled; disabling the
        // whole bar then turns insert off as well.
        barra->somenteIncluir();
        QVERIFY(!barra->botao(TVAXONavigator::nbFirst)->isEnabled());
        QVERIFY(barra->botao(TVAXONavigator::nbInsert)->isEnabled());
        barra->setEnabled(false);
        QVERIFY(!barra->botao(TVAXONavigator::nbInsert)->isEnabled());
    }

    void a_list_of_files_keeps_the_cpf_order_until_a_header_is_clicked()
    {
        JanelaTeste t;
        TfrListaId lista;
        // Activated with null arguments; sorting is driven only by the settings read through
        // t.ini.
        lista.ativar(nullptr, nullptr);
        QVERIFY(!t.ini->getOrdPorCPF());
        QVERIFY(!t.ini->getOrdDescendente());
        lista.preencherLista({identidade(QStringLiteral("52998224725"), QStringLiteral("ALICE")),
                              identidade(QStringLiteral("11144477735"), QStringLiteral("CARLA")),
                              identidade(QStringLiteral("39053344705"), QStringLiteral("BRUNO"))});
        // The three identities go in out of CPF order and come back sorted ascending, each shown
        // formatted as 000.000.000-00.
        QCOMPARE(coluna(lista.lista(), 0), (QStringList{QStringLiteral("111.444.777-35"), QStringLiteral("390.533.447-05"),
                                                         QStringLiteral("529.982.247-25")}));
        // "Nome" is already current: the first click on it sorts descending.
        QHeaderView* cabecalho = lista.lista()->header();
        // Emitting the header signal directly stands in for a click without a shown window.
        emit cabecalho->sectionClicked(1);
        QCOMPARE(coluna(lista.lista(), 1), (QStringList{QStringLiteral("CARLA"), QStringLiteral("BRUNO"),
                                                         QStringLiteral("ALICE")}));
        // The new direction is written back to the settings, so the next list opens the same way.
        QVERIFY(t.ini->getOrdDescendente());
    }

    void each_help_print_item_prints_its_own_part_of_the_help_data()
    {
        // Each row gives the menu action's object name, the section key for textoSecao, the title
        // that section must start with, and another section's title that must be absent.
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("outroTitulo");
        QTest::newRow("instructions") << "acaoImprimirAjudaInstrucoes" << "instrucoes" << "Instruções de preenchimento"
                                      << "Como fazer para...";
        QTest::newRow("how to") << "acaoImprimirAjudaComoFazer" << "comofazer" << "Como fazer para..."
                                << "Perguntas mais freqüentes";
        QTest::newRow("questions") << "acaoImprimirAjudaPerguntas" << "perguntas" << "Perguntas mais freqüentes"
                                   << "Instruções de preenchimento";
    }

    void each_help_print_item_prints_its_own_part_of_the_help()
    {
        QFETCH(QString, acao);
        QFETCH(QString, secao);
        QFETCH(QString, titulo);
        QFETCH(QString, outroTitulo);
        // Converting the HTML to plain text lets the checks ignore markup; the section must carry
        // more than 40 characters beyond its title, and an empty key yields text that holds the
        // other titles too.
        QTextDocument documento;
        documento.setHtml(JanelaAjuda::textoSecao(secao));
        const QString texto = documento.toPlainText();
        QVERIFY2(texto.startsWith(titulo), qPrintable(texto.left(80)));
        QVERIFY(!texto.contains(outroTitulo));
        QVERIFY(texto.size() > titulo.size() + 40);
        QVERIFY(JanelaAjuda::textoSecao(QString()).contains(outroTitulo));

        // The menu item opens the printer's dialog; cancelling it prints nothing.
        JanelaTeste t;
        // The print dialog is modal and would block trigger(); the responder rejects it by object
        // name, concluido confirms it ran, and an empty message log shows that cancelling is
        // silent.
        RespondedorModal modal;
        modal.quando(QStringLiteral("dialogoImprimirAjuda"), [](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
        t.acao(qPrintable(acao))->trigger();
        QVERIFY(modal.concluido());
        QCOMPARE(t.mensagens->mensagens().size(), 0);
    }

    void every_control_of_the_forms_has_a_name_a_screen_reader_reads_data()
    {
        QTest::addColumn<QString>("formulario");
        // Six dialogs plus TFMPrincipal, the main window, which is tested with a declaration open.
        for (const char* nome : {"TfmNovaDeclaracao", "TfmAbrirDeclaracao", "TfrExcluir", "TfrOpcaoDeclaracao",
                                 "TfmConfirmarExcluir", "TfmPendencia", "TFMPrincipal"})
            QTest::newRow(nome) << QString::fromLatin1(nome);
    }

    void every_control_of_the_forms_has_a_name_a_screen_reader_reads()
    {
        QFETCH(QString, formulario);
        JanelaTeste t;
        t.criar(QStringLiteral("11144477735"), QStringLiteral("ANA SILVA"), true);
        std::unique_ptr<QWidget> forma;
        QWidget* raiz = nullptr;
        if (formulario == u"TFMPrincipal") {
            // The main window is taken to a section with the pendencies panel shown, so those
            // controls are visited as well.
            t.janela->abrirDeclaracao(t.registrada(QStringLiteral("11144477735")));
            t.janela->irParaTitulo(QStringLiteral("Outras Informações Obrigatórias"));
            t.acao("acaoMostrarPendencias")->setChecked(true);
            raiz = t.janela.get();
        } else {
            if (formulario == u"TfmNovaDeclaracao")
                forma = std::make_unique<TfmNovaDeclaracao>();
            else if (formulario == u"TfmAbrirDeclaracao")
                forma = std::make_unique<TfmAbrirDeclaracao>();
            else if (formulario == u"TfrExcluir")
                forma = std::make_unique<TfrExcluir>();
            else if (formulario == u"TfrOpcaoDeclaracao")
                forma = std::make_unique<TfrOpcaoDeclaracao>();
            else if (formulario == u"TfmConfirmarExcluir")
                forma = std::make_unique<TfmConfirmarExcluir>();
            else
                forma = std::make_unique<TfmPendencia>();
            // Shown and exposed so that isVisibleTo and the accessibility tree reflect the real
            // layout.
            forma->show();
            QVERIFY(QTest::qWaitForWindowExposed(forma.get()));
            raiz = forma.get();
        }
        // Every control that takes the keyboard, as a screen reader meets it.
        int vistos = 0;
        for (QWidget* w : raiz->findChildren<QWidget*>()) {
            // Skipped: hidden or disabled widgets, widgets that take no focus, those that hand
            // focus to a proxy (the proxy is checked on its own), scroll bars, and the table
            // corner button.
            if (!w->isVisibleTo(raiz) || w->focusPolicy() == Qt::NoFocus || w->focusProxy()
                || qobject_cast<QScrollBar*>(w) || w->inherits("QTableCornerButton") || !w->isEnabled())
                continue;
            QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(w);
            QVERIFY(acessivel);
            const QString nome = acessivel->text(QAccessible::Name);
            // The failure message names the object and its class, so the unnamed control can be
            // found.
            QVERIFY2(!nome.trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1 (%2) sem nome").arg(w->objectName(), w->metaObject()->className())));
            ++vistos;
        }
        // Keeps the test from passing vacuously when no control qualifies.
        QVERIFY(vistos > 0);
    }

    void the_new_declaration_fields_are_named_by_their_captions()
    {
        JanelaTeste t;
        TfmNovaDeclaracao dialogo;
        const auto nome = [&](const char* objeto) {
            return QAccessible::queryAccessibleInterface(dialogo.findChild<QWidget*>(QString::fromLatin1(objeto)))
                ->text(QAccessible::Name);
        };
        // The accessible names carry the caption text exactly, trailing colon included.
        QCOMPARE(nome("editCPF"), QStringLiteral("CPF:"));
        QCOMPARE(nome("editNome"), QStringLiteral("Nome:"));
        QCOMPARE(nome("botaoOK"), QStringLiteral("OK"));
    }
};

VAXO_REGISTRAR_TESTE(TestComponentes)
#include "TestComponentes.moc"
