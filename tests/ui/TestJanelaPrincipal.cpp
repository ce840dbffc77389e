/*
 * Drives the main window through the JanelaTeste fixture: creating, importing, opening, deleting
 * and sorting declarations, walking the fichas, following pending items, saving, closing and
 * keyboard handling. Each test builds its own JanelaTeste, queues answers for message boxes with
 * t.mensagens->responder and triggers actions by name with t.acao. Dialogs are scripted with
 * RespondedorModal handlers keyed by the dialog's class name; handlers queued for the same name
 * are used in turn. QVERIFY inside a handler only returns from the lambda, so each trigger that
 * runs handlers is followed by VAXO_PARAR_SE_FALHOU before the test checks more.
 */
#include "JanelaTeste.h"
#include "RegistroTestes.h"

#include "RegistroFichas.h"
#include "TfmPendencia.h"
#include "cli/ArquivoAnteriorTeste.h"
#include "dialogos/ImportaExercicioAnterior.h"
#include "TfrListaPendencias.h"
#include "dialogos/TfrListaIdDeclaracoes.h"
#include "fichas/TFmInformacoesObrigatorias.h"

#include "model/Declaracao.h"
#include "services/casos/CasoCriarDeclaracao.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QTreeWidget>

namespace {

// Three distinct CPFs, each accepted as a new declaration by the tests below, where 11144477700 is
// refused; kCpf1 displays as 111.444.777-35.
const QString kCpf1 = QStringLiteral("11144477735");
const QString kCpf2 = QStringLiteral("52998224725");
const QString kCpf3 = QStringLiteral("39053344705");

// Returns the first top-level row whose attached identity has the given CPF, compared unformatted,
// or nullptr when no row matches.
QTreeWidgetItem* linhaDoCpf(QTreeWidget* lista, const QString& cpf)
{
    // Only top-level items are scanned, since the declaration lists are flat.
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        if (TfrListaIdDeclaracoes::identidade(lista->topLevelItem(i))->getCPF() == cpf)
            return lista->topLevelItem(i);
    }
    return nullptr;
}

// Collects one column's text from every top-level row in display order, so a sort can be checked
// as a plain list compare.
QStringList colunas(QTreeWidget* lista, int coluna)
{
    QStringList textos;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        textos.append(lista->topLevelItem(i)->text(coluna));
    return textos;
}

// Clicks the centre of a row in viewport coordinates; mod lets a caller hold Ctrl or Shift to
// extend a selection.
void clicarLinha(QTreeWidget* lista, QTreeWidgetItem* linha, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    // The view lays its rows out on its own time.
    lista->scrollToItem(linha);
    QApplication::processEvents();
    // visualItemRect is relative to the viewport, which is why the click goes to the viewport and
    // not to the tree itself.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, mod, lista->visualItemRect(linha).center());
}

// Clicks the middle of a header section, as a user sorting by that column would.
void clicarCabecalho(QTreeWidget* lista, int coluna)
{
    // Lets pending layout run first so the section positions read below are current.
    QApplication::processEvents();
    QHeaderView* cabecalho = lista->header();
    // Section position plus half its width: a section starting at 120 and 200 wide is clicked at x
    // = 220.
    const int x = cabecalho->sectionViewportPosition(coluna) + cabecalho->sectionSize(coluna) / 2;
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, cabecalho->height() / 2));
}

// Titles that both forms walk through in the same order, between the form-specific titles that
// precede and follow them: six rural fichas for Brazil, six abroad, three capital gains, three
// foreign-currency incomes, then Espécie and Renda Variável.
const QStringList kFichasComuns = {
    QStringLiteral("Dados e Identificação do Imóvel Explorado - Brasil"), QStringLiteral("Receitas e Despesas - Brasil"),
    QStringLiteral("Apuração do Resultado - Brasil"), QStringLiteral("Movimentação do Rebanho - Brasil"),
    QStringLiteral("Bens da Atividade Rural - Brasil"), QStringLiteral("Dívidas Vinculadas à Atividade Rural - Brasil"),
    QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior"),
    QStringLiteral("Receitas e Despesas - Exterior"), QStringLiteral("Apuração do Resultado - Exterior"),
    QStringLiteral("Movimentação do Rebanho - Exterior"), QStringLiteral("Bens da Atividade Rural - Exterior"),
    QStringLiteral("Dívidas Vinculadas à Atividade Rural - Exterior"), QStringLiteral("Ganhos de Capital - Bens Imóveis"),
    QStringLiteral("Ganhos de Capital - Bens Móveis"), QStringLiteral("Ganhos de Capital - Participações Societárias"),
    QStringLiteral("Rend. Auferidos em Reais"), QStringLiteral("Rend. Auferidos em Moeda Estrangeira"),
    QStringLiteral("Rend. Auferidos em Reais e em Moeda Estrangeira"), QStringLiteral("Espécie"),
    QStringLiteral("Renda Variável")};

// A ficha screen that records the main window's calls of its hooks: two
// fields and a grid, enough for the keyboard rules.
class FrameTeclas : public TFrameGenerico {
public:
    // Builds two line edits, named both as objects and for accessibility, above a 2x2 grid, all in
    // one vertical layout.
    explicit FrameTeclas(QWidget* pai) : TFrameGenerico(pai)
    {
        auto* disposicao = new QVBoxLayout(this);
        for (const char* nome : {"editPrimeiro", "editSegundo"}) {
            auto* campo = new QLineEdit(this);
            campo->setObjectName(QString::fromLatin1(nome));
            campo->setAccessibleName(QString::fromLatin1(nome));
            disposicao->addWidget(campo);
        }
        auto* grade = new QTableWidget(2, 2, this);
        grade->setObjectName(QStringLiteral("grade"));
        disposicao->addWidget(grade);
        // The first edit, found by the name given in the loop above, is handed to the base as its
        // initial control.
        setControleInicial(findChild<QLineEdit*>(QStringLiteral("editPrimeiro")));
    }

    // Each hook only appends its own name, so the tests can compare which hooks the window called
    // and in what order.
    void teclaTab() override { chamadas.append(QStringLiteral("teclaTab")); }
    void excluirItem() override { chamadas.append(QStringLiteral("excluirItem")); }
    void primeiroItem() override { chamadas.append(QStringLiteral("primeiroItem")); }
    void ultimoItem() override { chamadas.append(QStringLiteral("ultimoItem")); }
    void itemAnterior() override { chamadas.append(QStringLiteral("itemAnterior")); }
    void proximoItem() override { chamadas.append(QStringLiteral("proximoItem")); }

    // Names of the hooks called, oldest first; the keyboard test clears it between phases.
    QStringList chamadas;
};

} // namespace

// Each slot builds a fresh JanelaTeste, so no declaration, setting or message script carries over
// from one test to the next.
class TestJanelaPrincipal : public QObject {
    Q_OBJECT

private slots:
    // Four OK clicks in one dialog: a bad CPF, an existing CPF, a short name, then a full name
    // whose model choice is cancelled once before the simplified form is picked.
    void new_declaration_refuses_bad_cpf_existing_cpf_and_bad_name_and_survives_a_cancelled_model_choice()
    {
        JanelaTeste t;
        // With no declaration registered there is nothing to open.
        QVERIFY(!t.acao("acaoAbrir")->isEnabled());
        // The third argument is whether the declaration is the complete form; this one only makes
        // kCpf2 already taken.
        t.criar(kCpf2, QStringLiteral("JA EXISTE"), true);
        // As the next activation of the window does.
        t.janela->habilitarPorCadastro();
        QVERIFY(t.acao("acaoAbrir")->isEnabled());
        // Answers the question about last year's file, which is the first message the new action
        // shows.
        t.mensagens->responder(Botao::Nao);   // no import of last year's file
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfmNovaDeclaracao"), [&](QWidget* d) {
            auto* cpf = d->findChild<QLineEdit*>(QStringLiteral("editCPF"));
            auto* nome = d->findChild<QLineEdit*>(QStringLiteral("editNome"));
            QVERIFY(cpf && nome);
            // Eleven digits that the dialog rejects as a CPF.
            QTest::keyClicks(cpf, QStringLiteral("11144477700"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOK"));
            QCOMPARE(t.mensagens->ultima().tipo, TipoDialogo::Erro);
            QVERIFY(t.mensagens->ultima().texto.contains(QStringLiteral("CPF")));

            cpf->clear();
            QTest::keyClicks(cpf, kCpf2);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOK"));
            // An existing CPF is a warning titled Atenção rather than an error.
            QCOMPARE(t.mensagens->ultima().titulo, QStringLiteral("Atenção"));
            QCOMPARE(t.mensagens->ultima().texto, CasoCriarDeclaracao::kDeclaracaoExistente);

            cpf->clear();
            QTest::keyClicks(cpf, kCpf1);
            // ANA is a name the dialog refuses.
            QTest::keyClicks(nome, QStringLiteral("ANA"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOK"));
            QCOMPARE(t.mensagens->ultima().tipo, TipoDialogo::Erro);
            // Counted after the last expected error so the end of the handler can prove the two
            // later OK clicks raised no message.
            const int mensagensAntes = t.mensagens->mensagens().size();

            nome->clear();
            QTest::keyClicks(nome, QStringLiteral("ANA MARIA DE SOUZA"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOK"));   // model choice cancelled
            // Cancelling the model choice leaves the dialog open with both fields as typed, and
            // nothing is created yet.
            QVERIFY(d->isVisible());
            // Typed digits come back in the masked form.
            QCOMPARE(cpf->text(), QStringLiteral("111.444.777-35"));
            QCOMPARE(nome->text(), QStringLiteral("ANA MARIA DE SOUZA"));
            QCOMPARE(t.quantidade(), 1);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOK"));   // simplified
            QCOMPARE(t.mensagens->mensagens().size(), mensagensAntes);
        });
        // Two scripted appearances of the model choice: the first is cancelled, the second picks
        // the simplified form.
        modal.clicar(QStringLiteral("TfrOpcaoDeclaracao"), QStringLiteral("botaoCancelar"));
        modal.clicar(QStringLiteral("TfrOpcaoDeclaracao"), QStringLiteral("botaoSimplificada"));
        t.acao("acaoNova")->trigger();
        VAXO_PARAR_SE_FALHOU();

        // Every scripted dialog is expected to have been handled.
        QVERIFY(modal.concluido());
        // The import question is the first message of the whole run.
        QCOMPARE(t.mensagens->mensagens().first().titulo,
                 QStringLiteral("Importação de dados da declaração do exercício de 2002"));
        QCOMPARE(t.quantidade(), 2);
        const IdDeclaracaoPtr criada = t.registrada(kCpf1);
        QVERIFY(criada);
        QCOMPARE(criada->getNome(), QStringLiteral("ANA MARIA DE SOUZA"));
        // The simplified choice yields a declaration that is not the complete form.
        QVERIFY(!criada->isCompleta());
        QCOMPARE(t.janela->declaracaoAberta()->getCPF(), kCpf1);
        // The title joins the program name, the formatted CPF and the name with single spaces.
        QCOMPARE(t.janela->windowTitle(), QStringLiteral("VAXO2003 111.444.777-35 ANA MARIA DE SOUZA"));
        QVERIFY(!t.acao("acaoDeclaracaoCompleta")->isVisible());
        QVERIFY(t.acao("acaoDeclaracaoSimplificada")->isVisible());
        // The two spaces in the text are expected as they stand.
        QCOMPARE(t.acao("acaoConverter")->text(), QStringLiteral("Converter declaração  para Completa"));
        // A new declaration opens on its first ficha.
        QCOMPARE(t.tituloAtual(), QStringLiteral("Identificação do Contribuinte"));
        QCOMPARE(t.mensagens->semRoteiro(), 0);
    }

    // Moving the focus from CPF to name runs the same check as OK, then hands the focus back to
    // the CPF field.
    void the_cpf_is_checked_when_the_focus_leaves_it_for_the_name()
    {
        JanelaTeste t;
        t.criar(kCpf2, QStringLiteral("JA EXISTE"), true);
        t.mensagens->responder(Botao::Nao);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfmNovaDeclaracao"), [&](QWidget* d) {
            auto* cpf = d->findChild<QLineEdit*>(QStringLiteral("editCPF"));
            auto* nome = d->findChild<QLineEdit*>(QStringLiteral("editNome"));
            cpf->setFocus();
            QTest::keyClicks(cpf, kCpf2);
            nome->setFocus();
            // kCpf2 already exists, so leaving the field shows the existing-declaration notice.
            QCOMPARE(t.mensagens->ultima().texto, CasoCriarDeclaracao::kDeclaracaoExistente);
            QCOMPARE(d->focusWidget(), cpf);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoCancelar"));
        });
        t.acao("acaoNova")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        // Cancelling leaves only the declaration made by criar and opens nothing.
        QCOMPARE(t.quantidade(), 1);
        QVERIFY(!t.janela->declaracaoAberta());
    }

    void answering_yes_to_last_years_question_imports_its_file_and_opens_it()
    {
        JanelaTeste t;
        // A last-year file named after kCpf1 is written into the fixture's folder for the file
        // dialog to return.
        const QString arquivo = t.pasta.filePath(kCpf1 + QStringLiteral("-VAXO-2002-2001-ORIGI.F2B"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(arquivoAnteriorTeste(kCpf1, 2));
        f.close();
        // First a cancelled file choice: the question comes back no more,
        // nothing is created and nothing opens.
        t.mensagens->responder(Botao::Sim);
        // The file choice is cancelled, so neither the import nor the new-declaration dialog
        // follows.
        t.arquivos->cancelar();
        t.acao("acaoNova")->trigger();
        QCOMPARE(t.quantidade(), 0);
        QVERIFY(!t.janela->declaracaoAberta());

        t.mensagens->responder(Botao::Sim);
        // This time the file dialog returns the prepared file.
        t.arquivos->proximoArquivo(arquivo);
        // Has no handlers; the check below expects its inesperados list to stay empty.
        RespondedorModal modal;   // the new-declaration dialog must not appear
        t.acao("acaoNova")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.inesperados().isEmpty());
        // The file dialog was shown under the import title.
        QCOMPARE(t.arquivos->titulos().last(), ImportaExercicioAnterior::kTitulo);
        QCOMPARE(t.quantidade(), 1);
        QVERIFY(t.janela->declaracaoAberta());
        QCOMPARE(t.janela->declaracaoAberta()->getCPF(), kCpf1);
        // The imported declaration opens as the simplified form and on its first ficha.
        QVERIFY(!t.janela->declaracaoAberta()->isCompleta());
        QCOMPARE(t.tituloAtual(), QStringLiteral("Identificação do Contribuinte"));
        QCOMPARE(t.mensagens->semRoteiro(), 0);
    }

    // Two declarations, one of each form, listed in the open dialog.
    void open_dialog_enables_ok_with_a_row_and_opens_the_chosen_declaration()
    {
        JanelaTeste t;
        t.criar(kCpf1, QStringLiteral("BRUNO LIMA"), true);
        t.criar(kCpf2, QStringLiteral("ALICE SOUZA"), false);
        t.janela->habilitarPorCadastro();
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfmAbrirDeclaracao"), [&](QWidget* d) {
            auto* ok = d->findChild<QPushButton*>(QStringLiteral("botaoOK"));
            // OK waits until a row is chosen.
            QVERIFY(!ok->isEnabled());
            // The list prints whatever is chosen.
            QVERIFY(d->findChild<QPushButton*>(QStringLiteral("botaoImprimir"))->isEnabled());
            auto* lista = d->findChild<QTreeWidget*>(QStringLiteral("listaDeclaracoes"));
            QCOMPARE(lista->topLevelItemCount(), 2);
            // Rows are found by CPF, so this does not depend on the list's sort order.
            clicarLinha(lista, linhaDoCpf(lista, kCpf2));
            QVERIFY(ok->isEnabled());
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        t.acao("acaoAbrir")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        QCOMPARE(t.janela->declaracaoAberta()->getCPF(), kCpf2);
        // The central stack switches from its background page to the work page once a declaration
        // is open.
        QCOMPARE(t.janela->findChild<QStackedWidget*>(QStringLiteral("pilhaCentral"))->currentWidget()->objectName(),
                 QStringLiteral("paginaTrabalho"));
        QVERIFY(t.acao("acaoFechar")->isEnabled());
        // The first ficha has no previous one.
        QVERIFY(!t.acao("acaoFichaAnterior")->isEnabled());

        // Opening another first asks to close this one.
        t.mensagens->responder(Botao::Nao);
        t.acao("acaoAbrir")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QCOMPARE(t.mensagens->ultima().texto,
                 QStringLiteral("Para abrir uma declaração, é necessário fechar a atual. Deseja fechar?"));
        QCOMPARE(t.janela->declaracaoAberta()->getCPF(), kCpf2);

        t.acao("acaoFechar")->trigger();
        QVERIFY(!t.janela->declaracaoAberta());
        // With nothing open the title keeps its trailing space after the program name.
        QCOMPARE(t.janela->windowTitle(), QStringLiteral("VAXO2003 "));
        QVERIFY(!t.acao("acaoFechar")->isEnabled());
    }

    // Rows of expected titles, first to last, for each form; the walk test compares whole lists,
    // so an extra, missing or moved ficha fails it.
    void every_ficha_is_walked_with_next_and_previous_data()
    {
        QTest::addColumn<bool>("completa");
        QTest::addColumn<QStringList>("fichas");
        QTest::newRow("completa") << true
                                  << (QStringList{QStringLiteral("Identificação do Contribuinte"),
                                                  QStringLiteral("Outras Informações Obrigatórias"),
                                                  QStringLiteral("pelo Titular"), QStringLiteral("pelos Dependentes"),
                                                  QStringLiteral("Rend. Trib. Receb. de PF/Exterior"),
                                                  QStringLiteral("Rend. Isentos e não-tributáveis"),
                                                  QStringLiteral("Rend. Sujeitos à Trib. Exclusiva/Definitiva"),
                                                  QStringLiteral("Imposto Pago"), QStringLiteral("Dependentes"),
                                                  QStringLiteral("Pagamentos e Doações Efetuados"),
                                                  QStringLiteral("Bens e Direitos"), QStringLiteral("Dívidas e Ônus Reais"),
                                                  QStringLiteral("Informações do Cônjuge"), QStringLiteral("Espólio")}
                                      + kFichasComuns
                                      + QStringList{QStringLiteral("Rendimentos Tributáveis e Deduções"),
                                                    QStringLiteral("Cálculo do Imposto"),
                                                    QStringLiteral("Outras informações")});
        // The simplified form has fewer leading fichas, Transportes before the shared ones, and
        // ends on its summary.
        QTest::newRow("simplificada") << false
                                      << (QStringList{QStringLiteral("Identificação do Contribuinte"),
                                                      QStringLiteral("Outras Informações Obrigatórias"),
                                                      QStringLiteral("pelo Titular"), QStringLiteral("pelos Dependentes"),
                                                      QStringLiteral("Demais Rendimentos e Imposto Pago"),
                                                      QStringLiteral("Bens e Direitos"),
                                                      QStringLiteral("Dívidas e Ônus Reais"),
                                                      QStringLiteral("Informações do Cônjuge"), QStringLiteral("Espólio"),
                                                      QStringLiteral("Transportes")}
                                          + kFichasComuns + QStringList{QStringLiteral("Resumo da Declaração")});
    }

    // Walks forward while the next action is enabled, then back while the previous action is
    // enabled, and checks both walks against the same list.
    void every_ficha_is_walked_with_next_and_previous()
    {
        QFETCH(bool, completa);
        QFETCH(QStringList, fichas);
        JanelaTeste t;
        // Closes the notices some fichas show as they open (the payments one).
        RespondedorModal avisos;
        // abrirDeclaracao takes the identity returned by criar, skipping the open dialog.
        t.janela->abrirDeclaracao(t.criar(kCpf1, QStringLiteral("ANA SILVA"), completa));
        auto* titulo = t.janela->findChild<QLabel*>(QStringLiteral("barraTitulo"));
        // Starts with the first ficha, which the loop does not visit.
        QStringList vistas{t.janela->noAtual()->text(0)};
        QStringList menus;
        while (t.acao("acaoProximaFicha")->isEnabled()) {
            t.acao("acaoProximaFicha")->trigger();
            vistas.append(t.janela->noAtual()->text(0));
            QVERIFY(t.janela->frameAtual()->isVisible());
            QCOMPARE(titulo->text(), t.janela->frameAtual()->getTitulo());
            // Stops a walk that goes past the expected count instead of looping without end.
            QVERIFY(vistas.size() <= fichas.size());
        }
        QCOMPARE(vistas, fichas);
        QStringList voltando{t.janela->noAtual()->text(0)};
        while (t.acao("acaoFichaAnterior")->isEnabled()) {
            t.acao("acaoFichaAnterior")->trigger();
            // Prepending while going back rebuilds the forward order, so the same list is
            // expected.
            voltando.prepend(t.janela->noAtual()->text(0));
            QVERIFY(voltando.size() <= fichas.size());
        }
        QCOMPARE(voltando, fichas);

        // The "Fichas" menu lists the group of the current ficha.
        t.janela->irParaTitulo(QStringLiteral("Brasil"));
        QCOMPARE(t.janela->noAtual()->text(0), QStringLiteral("Dados e Identificação do Imóvel Explorado - Brasil"));
        const QList<QAction*> doGrupo = t.janela->findChild<QMenu*>(QStringLiteral("menuFichas"))->actions();
        // The menu holds only the current group: the six Brazil rural fichas.
        QCOMPARE(doGrupo.size(), 6);
        QCOMPARE(doGrupo.last()->text(), QStringLiteral("Dívidas Vinculadas à Atividade Rural - Brasil"));
        // The rural fichas abroad share the frames of Brazil but for income and expenses.
        QVERIFY(t.janela->irParaTitulo(QStringLiteral("Exterior")));
        // Same frame object by pointer; only the title bar tells the two apart.
        QCOMPARE(t.janela->frameAtual(), t.janela->frame(QStringLiteral("TfmIdentificacaoAR")));
        QCOMPARE(titulo->text(), QStringLiteral("Dados e Identificação do Imóvel Explorado - Exterior"));
    }

    // The two navigation drop-downs list the fichas before and after the current one, with later
    // groups shown by their group titles.
    void the_navigation_buttons_drop_down_the_fichas_around_the_current_one()
    {
        JanelaTeste t;
        t.janela->abrirDeclaracao(t.criar(kCpf1, QStringLiteral("ANA SILVA"), true));
        const auto textos = [](QMenu* menu) {
            // The menus are filled when about to show, so the signal is emitted by hand instead of
            // opening a popup.
            emit menu->aboutToShow();
            QStringList lista;
            for (QAction* a : menu->actions())
                lista.append(a->text());
            return lista;
        };
        auto* anteriores = t.janela->findChild<QMenu*>(QStringLiteral("menuFichaAnterior"));
        auto* proximas = t.janela->findChild<QMenu*>(QStringLiteral("menuProximaFicha"));
        // pelos Dependentes is the second child of its group.
        QVERIFY(t.janela->irParaTitulo(QStringLiteral("pelos Dependentes")));
        // The earlier siblings of the ficha, then those of each group above it.
        QCOMPARE(textos(anteriores), (QStringList{QStringLiteral("pelo Titular"),
                                                  QStringLiteral("Identificação do Contribuinte"),
                                                  QStringLiteral("Outras Informações Obrigatórias")}));
        QVERIFY(t.janela->irParaTitulo(QStringLiteral("Informações do Cônjuge")));
        // Kept so the index of a group text can find the matching action.
        const QStringList depois = textos(proximas);
        QCOMPARE(depois, (QStringList{QStringLiteral("Espólio"), QStringLiteral("Atividade Rural"),
                                      QStringLiteral("Ganhos de Capital"), QStringLiteral("Moeda Estrangeira"),
                                      QStringLiteral("Renda Variável"), QStringLiteral("Resumo da Declaração")}));
        // Choosing a group goes to its first ficha.
        proximas->actions().at(depois.indexOf(QStringLiteral("Ganhos de Capital")))->trigger();
        QCOMPARE(t.tituloAtual(), QStringLiteral("Ganhos de Capital - Bens Imóveis"));
    }

    // All three rows are selected for deletion; the confirmations are answered Sim, Nao, Sim, so
    // only the second declaration stays.
    void three_rows_answered_yes_no_yes_delete_the_first_and_third()
    {
        JanelaTeste t;
        t.criar(kCpf1, QStringLiteral("ANA SILVA"), true);
        t.criar(kCpf2, QStringLiteral("BIA COSTA"), true);
        t.criar(kCpf3, QStringLiteral("CAIO ROCHA"), false);
        t.janela->habilitarPorCadastro();
        QStringList perguntas;
        QList<bool> todos;
        const auto responder = [&](const QString& botao) {
            return [&, botao](QWidget* d) {
                perguntas.append(d->findChild<QLabel*>(QStringLiteral("rotuloNome"))->text());
                todos.append(d->findChild<QPushButton*>(QStringLiteral("botaoTodos"))->isEnabled());
                RespondedorModal::clicarEm(d, botao);
            };
        };
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrExcluir"), [&](QWidget* d) {
            auto* lista = d->findChild<QTreeWidget*>(QStringLiteral("listaDeclaracoes"));
            // Excluir waits for a selection.
            QVERIFY(!d->findChild<QPushButton*>(QStringLiteral("botaoExcluir"))->isEnabled());
            lista->setFocus();
            // Ctrl+A through the standard key sequence selects every row of the list.
            QTest::keySequence(lista, QKeySequence::SelectAll);
            QCOMPARE(lista->selectedItems().size(), 3);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoExcluir"));
        });
        // The three confirmations are queued in order and each handler is used once.
        modal.quando(QStringLiteral("TfmConfirmarExcluir"), responder(QStringLiteral("botaoSim")));
        modal.quando(QStringLiteral("TfmConfirmarExcluir"), responder(QStringLiteral("botaoNao")));
        modal.quando(QStringLiteral("TfmConfirmarExcluir"), responder(QStringLiteral("botaoSim")));
        t.acao("acaoExcluir")->trigger();
        VAXO_PARAR_SE_FALHOU();

        QVERIFY(modal.concluido());
        // By name, the order the settings start with.
        QCOMPARE(perguntas, (QStringList{QStringLiteral("Nome: ANA SILVA"), QStringLiteral("Nome: BIA COSTA"),
                                         QStringLiteral("Nome: CAIO ROCHA")}));
        // botaoTodos is expected enabled on the first two questions and disabled on the last one.
        QCOMPARE(todos, (QList<bool>{true, true, false}));
        QCOMPARE(t.quantidade(), 1);
        QVERIFY(t.registrada(kCpf2));
    }

    // Header clicks sort the list, toggling direction on the column already sorted, and the choice
    // is kept in t.ini for the next dialog.
    void header_clicks_sort_the_list_and_are_remembered()
    {
        JanelaTeste t;
        // Names in mixed case, to check the sort ignores case.
        t.criar(kCpf1, QStringLiteral("bruno lima"), true);    // 111.444.777-35
        t.criar(kCpf2, QStringLiteral("Alice souza"), true);    // 529.982.247-25
        t.criar(kCpf3, QStringLiteral("CARLA DIAS"), true);    // 390.533.447-05
        t.janela->habilitarPorCadastro();
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfmAbrirDeclaracao"), [&](QWidget* d) {
            auto* lista = d->findChild<QTreeWidget*>(QStringLiteral("listaDeclaracoes"));
            // Case is ignored: Alice, bruno, CARLA, whereas a case-sensitive order would put bruno
            // after CARLA.
            QCOMPARE(colunas(lista, 1), (QStringList{QStringLiteral("Alice souza"), QStringLiteral("bruno lima"),
                                                      QStringLiteral("CARLA DIAS")}));
            // Sorted by name already: a click on "Nome" reverses it.
            clicarCabecalho(lista, 1);
            QCOMPARE(colunas(lista, 1), (QStringList{QStringLiteral("CARLA DIAS"), QStringLiteral("bruno lima"),
                                                      QStringLiteral("Alice souza")}));
            // Reversing the name sort keeps it by name and stores the descending flag.
            QVERIFY(!t.ini->getOrdPorCPF());
            QVERIFY(t.ini->getOrdDescendente());
            clicarCabecalho(lista, 1);
            QCOMPARE(colunas(lista, 1), (QStringList{QStringLiteral("Alice souza"), QStringLiteral("bruno lima"),
                                                      QStringLiteral("CARLA DIAS")}));
            QVERIFY(!t.ini->getOrdDescendente());
            // A new column starts ascending: 111 < 390 < 529.
            clicarCabecalho(lista, 0);
            QCOMPARE(colunas(lista, 0), (QStringList{QStringLiteral("111.444.777-35"), QStringLiteral("390.533.447-05"),
                                                      QStringLiteral("529.982.247-25")}));
            QVERIFY(t.ini->getOrdPorCPF());
            QVERIFY(!t.ini->getOrdDescendente());
            // A second click on CPF makes it descending, which is what the next dialog must start
            // with.
            clicarCabecalho(lista, 0);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoCancelar"));
        });
        // The next dialog starts in the order last chosen: by CPF, descending.
        modal.quando(QStringLiteral("TfrExcluir"), [&](QWidget* d) {
            auto* lista = d->findChild<QTreeWidget*>(QStringLiteral("listaDeclaracoes"));
            QCOMPARE(colunas(lista, 0), (QStringList{QStringLiteral("529.982.247-25"), QStringLiteral("390.533.447-05"),
                                                      QStringLiteral("111.444.777-35")}));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoFechar"));
        });
        // Both dialogs are dismissed, so nothing is opened and all three declarations remain.
        t.acao("acaoAbrir")->trigger();
        VAXO_PARAR_SE_FALHOU();
        t.acao("acaoExcluir")->trigger();
        QVERIFY(modal.concluido());
        QVERIFY(!t.janela->declaracaoAberta());
        QCOMPARE(t.quantidade(), 3);
    }

    // Double-clicking a pending item goes to its ficha and field; Enter on an item does the same.
    void a_pending_item_opens_its_ficha_and_focuses_its_field()
    {
        JanelaTeste t;
        t.janela->abrirDeclaracao(t.criar(kCpf1, QStringLiteral("ANA SILVA"), true));
        t.acao("acaoVerificarPendencias")->trigger();
        // existente returns the pending-items window the action showed, or null if there is none.
        TfmPendencia* janela = TfmPendencia::existente();
        QVERIFY(janela && janela->isVisible());
        QListWidget* lista = janela->lista()->lista();
        // A fresh declaration has at least three pending errors.
        QVERIFY(janela->lista()->erros() >= 3);
        QListWidgetItem* item = nullptr;
        for (int i = 0; i < lista->count(); ++i) {
            // Items are matched by tooltip, which carries the field's constant, not by the text
            // shown.
            if (lista->item(i)->toolTip() == TFmInformacoesObrigatorias::kCampoDeclaracaoConjunta)
                item = lista->item(i);
        }
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Pergunta \"Esta declaração é em conjunto\" sem resposta."));
        lista->scrollToItem(item);
        QApplication::processEvents();
        const QPoint ponto = lista->visualItemRect(item).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
        // A click and then a double-click at the same point, as a user's double-click arrives.
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);

        QCOMPARE(t.janela->frameAtual()->objectName(), QStringLiteral("TFmInformacoesObrigatorias"));
        // The field named by the item gets the focus on its ficha.
        QCOMPARE(t.janela->frameAtual()->focusWidget()->objectName(), QStringLiteral("radioDeclaracaoConjuntaSim"));

        // The receipt field, through Enter on its item.
        auto* retificadora = t.janela->frameAtual()->findChild<QRadioButton*>(QStringLiteral("radioRetificadoraSim"));
        QTest::mouseClick(retificadora, Qt::LeftButton);
        // Answering Sim to the amendment question shows a notice and stores the flag at once.
        QCOMPARE(t.mensagens->ultima().texto, TFmInformacoesObrigatorias::kAvisoRetificadora);
        QCOMPARE(t.fachada->recuperarDeclaracao(*t.janela->declaracaoAberta()).getRetificadora(), kFlagSim);
        // The same window and list are reused; after the change a receipt-number item is expected
        // among them.
        t.acao("acaoVerificarPendencias")->trigger();
        for (int i = 0; i < lista->count(); ++i) {
            if (lista->item(i)->toolTip() == TFmInformacoesObrigatorias::kCampoNumeroRecibo)
                lista->setCurrentRow(i);
        }
        QCOMPARE(lista->currentItem()->toolTip(), TFmInformacoesObrigatorias::kCampoNumeroRecibo);
        QTest::keyClick(lista, Qt::Key_Return);
        // Enter on the current item focuses that field, as the double-click did.
        QCOMPARE(t.janela->frameAtual()->focusWidget()->objectName(), QStringLiteral("editNumeroRecibo"));
    }

    // The pending-items panel counts two fewer errors once two questions are answered and the
    // focus moves on.
    void the_panel_follows_the_corrections_of_the_ficha()
    {
        JanelaTeste t;
        t.janela->abrirDeclaracao(t.criar(kCpf1, QStringLiteral("ANA SILVA"), false));
        t.janela->irParaTitulo(QStringLiteral("Outras Informações Obrigatórias"));
        // Checking the action shows the docked panel.
        t.acao("acaoMostrarPendencias")->setChecked(true);
        TfrListaPendencias* painel = t.janela->painelPendencias();
        QVERIFY(painel->isVisible());
        const int erros = painel->erros();
        auto* frame = t.janela->frameAtual();
        QTest::mouseClick(frame->findChild<QRadioButton*>(QStringLiteral("radioDeclaracaoConjuntaNao")), Qt::LeftButton);
        QTest::mouseClick(frame->findChild<QRadioButton*>(QStringLiteral("radioMudancaEnderecoNao")), Qt::LeftButton);
        // The list is checked again as the focus moves on.
        frame->findChild<QRadioButton*>(QStringLiteral("radioRetificadoraSim"))->setFocus();
        // Each answered question removes one error.
        QCOMPARE(painel->erros(), erros - 2);
        const Declaracao& d = t.fachada->recuperarDeclaracao(*t.janela->declaracaoAberta());
        QCOMPARE(d.getDeclaracaoConjunta(), kFlagNao);
        QCOMPARE(d.getMudancaEndereco(), kFlagNao);
    }

    // Moving to the next ficha with a question still unanswered shows an error.
    void leaving_the_ficha_with_a_question_unanswered_says_so()
    {
        JanelaTeste t;
        t.janela->abrirDeclaracao(t.criar(kCpf1, QStringLiteral("ANA SILVA"), true));
        t.janela->irParaTitulo(QStringLiteral("Outras Informações Obrigatórias"));
        // Only the joint-declaration question is answered here.
        QTest::mouseClick(t.janela->frameAtual()->findChild<QRadioButton*>(QStringLiteral("radioDeclaracaoConjuntaSim")),
                          Qt::LeftButton);
        t.acao("acaoProximaFicha")->trigger();
        QCOMPARE(t.mensagens->ultima().texto, TFmInformacoesObrigatorias::kPerguntasSemResposta);
        QCOMPARE(t.mensagens->ultima().tipo, TipoDialogo::Erro);
    }

    // Closing the window with a declaration open asks first; No keeps both, Sim closes the
    // declaration with the window.
    void closing_with_a_declaration_open_asks_first()
    {
        JanelaTeste t;
        t.janela->abrirDeclaracao(t.criar(kCpf1, QStringLiteral("ANA SILVA"), true));
        t.mensagens->responder(Botao::Nao);
        // close() returns false when the question is refused.
        QVERIFY(!t.janela->close());
        QCOMPARE(t.mensagens->ultima().texto, QStringLiteral("Deseja sair do programa?"));
        QVERIFY(t.janela->declaracaoAberta());
        t.mensagens->responder(Botao::Sim);
        QVERIFY(t.janela->close());
        QVERIFY(!t.janela->declaracaoAberta());
        // One question per close attempt and no other message.
        QCOMPARE(t.mensagens->mensagens().size(), 2);
    }

    // A value still being typed is stored when the declaration is closed, without the field losing
    // focus first.
    void closing_the_declaration_saves_the_field_being_typed()
    {
        JanelaTeste t;
        const IdDeclaracaoPtr id = t.criar(kCpf1, QStringLiteral("ANA SILVA"), true);
        t.janela->abrirDeclaracao(id);
        t.janela->irParaTitulo(QStringLiteral("Outras Informações Obrigatórias"));
        QWidget* frame = t.janela->frameAtual();
        // Answering Sim to the amendment question makes the receipt-number field relevant.
        QTest::mouseClick(frame->findChild<QRadioButton*>(QStringLiteral("radioRetificadoraSim")), Qt::LeftButton);
        auto* recibo = frame->findChild<QLineEdit*>(QStringLiteral("editNumeroRecibo"));
        recibo->setFocus();
        QTest::keyClicks(recibo, QStringLiteral("123456789012"));
        // Still in the field when the declaration is closed.
        t.acao("acaoFechar")->trigger();
        QVERIFY(!t.janela->declaracaoAberta());
        // Read back from its files.
        const Declaracao& lida = t.fachada->recuperarDeclaracao(*t.registrada(kCpf1));
        QCOMPARE(lida.getRetificadora(), kFlagSim);
        QCOMPARE(lida.getNumeroReciboDeclaracaoAnterior(), QStringLiteral("123456789012"));
    }

    // A failed write closes the declaration and tells the user, leaving the background page.
    void a_store_failure_closes_the_declaration()
    {
        JanelaTeste t;
        t.janela->abrirDeclaracao(t.criar(kCpf1, QStringLiteral("ANA SILVA"), true));
        t.janela->irParaTitulo(QStringLiteral("Outras Informações Obrigatórias"));
        // The declaration's folder becomes a file: nothing can be written there.
        QVERIFY(QDir(t.dirDados() + kCpf1).removeRecursively());
        QFile bloqueio(t.dirDados() + kCpf1);
        QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        bloqueio.close();
        // Answering a question makes the ficha store the declaration, which now fails.
        QTest::mouseClick(t.janela->frameAtual()->findChild<QRadioButton*>(QStringLiteral("radioDeclaracaoConjuntaSim")),
                          Qt::LeftButton);
        // Lets pending events run before checking that the declaration is closed.
        QTest::qWait(0);
        QVERIFY(!t.janela->declaracaoAberta());
        QVERIFY(!t.janela->frameAtual());
        const QStringList textos = t.mensagens->textos();
        // Exactly two messages: the repository error, then the closed notice.
        QCOMPARE(textos.size(), 2);
        QVERIFY(textos.first().startsWith(QStringLiteral("Repositório XML - ")));
        QCOMPARE(textos.last(), QStringLiteral("A declaração atual foi fechada."));
        QCOMPARE(t.janela->findChild<QStackedWidget*>(QStringLiteral("pilhaCentral"))->currentWidget()->objectName(),
                 QStringLiteral("paginaFundo"));
    }

    // Hiding the fichas tree asks first; Cancel leaves the action checked and the tree shown, Ok
    // hides it.
    void hiding_the_tree_and_cancelling_keeps_it()
    {
        JanelaTeste t;
        t.janela->abrirDeclaracao(t.criar(kCpf1, QStringLiteral("ANA SILVA"), true));
        auto* arvore = t.janela->findChild<QTreeWidget*>(QStringLiteral("arvoreFichas"));
        t.mensagens->responder(Botao::Cancelar);
        t.acao("acaoMostrarFichas")->trigger();
        QVERIFY(t.acao("acaoMostrarFichas")->isChecked());
        QVERIFY(arvore->isVisible());
        t.mensagens->responder(Botao::Ok);
        t.acao("acaoMostrarFichas")->trigger();
        QVERIFY(!arvore->isVisible());
    }

    // Enter moves to the next field, Ctrl with Delete, Home, End, Up and Down calls the frame's
    // item hooks, Enter on a radio button goes to the next question, and F5 checks the pending
    // items.
    void the_keyboard_moves_on_with_enter_and_reaches_the_frame_with_ctrl_and_f5()
    {
        JanelaTeste t;
        // The assets' screen is this test's own while it runs.
        struct Substituicao {
            RegistroFichas::Fabrica anterior = RegistroFichas::substituir(
                QStringLiteral("TfmBens"), [](QWidget* pai) -> TFrameGenerico* { return new FrameTeclas(pai); });
            ~Substituicao() { RegistroFichas::substituir(QStringLiteral("TfmBens"), anterior); }
        } substituicao;
        t.janela->abrirDeclaracao(t.criar(kCpf1, QStringLiteral("ANA SILVA"), true));
        QVERIFY(t.janela->irParaTitulo(QStringLiteral("Bens e Direitos")));
        // A null result means the factory swap did not reach the window.
        auto* frame = dynamic_cast<FrameTeclas*>(t.janela->frameAtual());
        QVERIFY(frame);
        auto* primeiro = frame->findChild<QLineEdit*>(QStringLiteral("editPrimeiro"));
        auto* segundo = frame->findChild<QLineEdit*>(QStringLiteral("editSegundo"));
        auto* grade = frame->findChild<QTableWidget*>(QStringLiteral("grade"));
        primeiro->setFocus();
        QTest::keyClick(primeiro, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), segundo);
        QTest::qWait(0);
        // Enter is also reported to the frame as a Tab hook call, seen once events have run.
        QCOMPARE(frame->chamadas, QStringList{QStringLiteral("teclaTab")});
        // In a grid Enter stays the grid's own.
        grade->setFocus();
        // The keypad Enter key, which carries the keypad modifier.
        QTest::keyClick(grade, Qt::Key_Enter, Qt::KeypadModifier);
        // The grid may open an editor in a child widget, so the focus can be in one of its
        // descendants.
        QVERIFY(grade->hasFocus() || grade->isAncestorOf(QApplication::focusWidget()));

        frame->chamadas.clear();
        // Sent to a field inside the frame: the window turns each Ctrl key into one hook call, in
        // this order.
        for (const Qt::Key tecla : {Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(segundo, tecla, Qt::ControlModifier);
        QCOMPARE(frame->chamadas, (QStringList{QStringLiteral("excluirItem"), QStringLiteral("primeiroItem"),
                                               QStringLiteral("ultimoItem"), QStringLiteral("itemAnterior"),
                                               QStringLiteral("proximoItem")}));
        // Without Ctrl the keys are the field's own.
        QTest::keyClick(segundo, Qt::Key_Home);
        // Home without Ctrl adds no call.
        QCOMPARE(frame->chamadas.size(), 5);

        // On a radio button Enter passes to the next question.
        QVERIFY(t.janela->irParaTitulo(QStringLiteral("Outras Informações Obrigatórias")));
        auto* endereco = t.janela->frameAtual()->findChild<QRadioButton*>(QStringLiteral("radioMudancaEnderecoSim"));
        endereco->setFocus();
        QTest::keyClick(endereco, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != endereco);
        // The next question's radio buttons share the radioRetificadora prefix.
        QVERIFY(QApplication::focusWidget()->objectName().startsWith(QStringLiteral("radioRetificadora")));

        // F5, on its release, checks the pending items.
        QVERIFY(!TfmPendencia::existente() || !TfmPendencia::existente()->isVisible());
        // keyClick sends both press and release, so the release the comment above relies on is
        // included.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QVERIFY(TfmPendencia::existente() && TfmPendencia::existente()->isVisible());
        QVERIFY(TfmPendencia::existente()->lista()->erros() > 0);
    }
};

// Registers the class with the suite's runner; the .moc include that follows is needed because a
// Q_OBJECT class is declared in this .cpp file.
VAXO_REGISTRAR_TESTE(TestJanelaPrincipal)
#include "TestJanelaPrincipal.moc"
