/*
 * Drives the print window and the receipt window through the main window's print actions, as a
 * user would. Each test builds a fresh JanelaTeste, most fill the register with preparar, then
 * queue the file paths and message answers the run will ask for. A handler registered with
 * RespondedorModal::quando then works the named modal window, and the test triggers the action.
 * The written PDF is then read back with pdftotext and searched for texts that must appear or be
 * absent. The helpers find children by object name, click check boxes on their indicator, report
 * the stacked page shown and select list rows by CPF.
 */
#include "JanelaTeste.h"
#include "ObservacaoTeste.h"
#include "RegistroTestes.h"

#include "TfrImpressao.h"
#include "TfrImpressaoRecibo.h"
#include "TfmPendencia.h"
#include "cli/DeclaracaoProntaTeste.h"
#include "dialogos/TfrListaIdDeclaracoes.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// The table's tax on 30.000,00 in the full model is 3.173,10: with 1.000,00
// withheld, 2.173,10 to pay in up to six quotas; with 3.163,11, 9,99. The
// simplified one on 20.000,00 with 1.000,00 withheld is a refund.
const QString kSeisQuotas = QStringLiteral("11144477735");
const QString kRestituir = QStringLiteral("52998224725");
// Withholding 3.163,11 against a tax of 3.173,10 leaves 9,99, which is under the R$ 10,00 floor
// that the refusal test expects to be reported.
const QString kAbaixoDoMinimo = QStringLiteral("12345678909");

// The three declarations in the register, as the new-declaration dialog
// leaves them, with their income.
void preparar(JanelaTeste& t)
{
    t.criar(kSeisQuotas, QStringLiteral("Ana Conceição Souza"), true);
    // Only this call passes a sixth argument, 6; the slip tests expect six quota boxes for this
    // declaration.
    declaracaoProntaTeste(*t.fachada, kSeisQuotas, true, 30000, 1000, 6);
    t.criar(kRestituir, QStringLiteral("Bruno Lima"), false);
    declaracaoProntaTeste(*t.fachada, kRestituir, false, 20000, 1000);
    t.criar(kAbaixoDoMinimo, QStringLiteral("Carla Dias"), true);
    declaracaoProntaTeste(*t.fachada, kAbaixoDoMinimo, true, 30000, 3163.11);
    // The declaration print actions follow the register; the_print_commands_follow_the_register
    // checks that they are disabled before this and enabled after it.
    t.janela->habilitarPorCadastro();
}

// The text of a PDF as pdftotext reads it.
QString textoPdf(const QString& pdf)
{
    QProcess processo;
    // The "-" output argument makes pdftotext write to standard output, which is read below
    // instead of a side file.
    processo.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // On a timeout this only warns, so a missing text surfaces in the callers' contains checks
    // rather than here.
    if (!processo.waitForFinished(60000))
        qWarning("pdftotext não executou");
    return QString::fromUtf8(processo.readAllStandardOutput());
}

template <typename T>
T* filho(QWidget* janela, const QString& nome)
{
    // A missing child is warned by name, so the log says which object the window lacks.
    T* w = janela->findChild<T*>(nome);
    if (!w)
        qWarning("%s não encontrado", qPrintable(nome));
    return w;
}

// A box is clicked on its indicator: its layout may stretch it far beyond
// its caption, where a click does nothing.
void clicar(QWidget* janela, const QString& nome)
{
    auto* caixa = janela->findChild<QAbstractButton*>(nome);
    // Only check boxes and radio buttons are clicked at a point; other buttons, and names not
    // found as buttons, go to RespondedorModal::clicarEm.
    if (caixa && (qobject_cast<QCheckBox*>(caixa) || qobject_cast<QRadioButton*>(caixa))) {
        // A QVERIFY2 failure here returns only from this helper, not from the handler that called
        // it.
        QVERIFY2(caixa->isEnabled(), qPrintable(nome));
        // The point 8 pixels from the left edge, at mid height, falls on the indicator whatever
        // width the layout gives the box.
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(8, caixa->height() / 2));
        return;
    }
    RespondedorModal::clicarEm(janela, nome);
}

QString paginaAtual(QWidget* janela)
{
    // The object name of the page shown in the "paginas" stack; the tests compare it with
    // paginaQuotas, paginaEscolha, paginaPartes and paginaLista.
    return filho<QStackedWidget>(janela, QStringLiteral("paginas"))->currentWidget()->objectName();
}

void selecionarCpfs(QWidget* janela, const QStringList& cpfs)
{
    auto* lista = filho<TfrListaIdDeclaracoes>(janela, QStringLiteral("TfrListaIdDeclaracoes"))->lista();
    // Clearing first lets an empty list leave nothing selected, which is how the test at the list
    // page provokes the refusal.
    lista->clearSelection();
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (cpfs.contains(TfrListaIdDeclaracoes::identidade(lista->topLevelItem(i))->getCPF()))
            lista->topLevelItem(i)->setSelected(true);
}

} // namespace

// The print window and the receipt window as a user works them, the output
// sent to a PDF file (the file dialog answered by the test) and read back
// with pdftotext.
class TestImpressao : public QObject {
    Q_OBJECT

private slots:
    // Columns: whether the bar-code action is used, a text the first message must hold, how many
    // quota boxes are enabled, which boxes to click (0 stands for caixaTodasQuotas), and texts the
    // PDF must and must not hold.
    void the_slip_prints_the_quotas_checked_among_those_the_balance_allows_data()
    {
        QTest::addColumn<bool>("codigoBarras");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<int>("habilitadas");
        QTest::addColumn<QList<int>>("marcadas");
        QTest::addColumn<QStringList>("impressas");
        QTest::addColumn<QStringList>("ausentes");
        // 2.173,10 to pay in six parts gives 362,18 per quota, the amount looked for.
        QTest::newRow("plain, quotas 1 and 6 of six")
            << false << "juros SELIC" << 6 << QList<int>{1, 6}
            << QStringList{"1ª quota do VAXO2003", "6ª quota do VAXO2003", "30/09/2003", "362,18", "111.444.777-35"}
            << QStringList{"2ª quota", "Quota única"};
        QTest::newRow("plain, every quota") << false << "juros SELIC" << 6 << QList<int>{0}
                                            << QStringList{"1ª quota", "3ª quota", "6ª quota", "31/07/2003"}
                                            << QStringList{"Quota única"};
        // With bar code only the first quota box is enabled, so a later quota's due date must not
        // be printed.
        QTest::newRow("bar code, the first quota only")
            << true << "código de barras somente" << 1 << QList<int>{1}
            << QStringList{"30/04/2003", "362,18", "111.444.777-35"} << QStringList{"30/05/2003"};
    }

    void the_slip_prints_the_quotas_checked_among_those_the_balance_allows()
    {
        QFETCH(bool, codigoBarras);
        QFETCH(QString, aviso);
        QFETCH(int, habilitadas);
        QFETCH(QList<int>, marcadas);
        QFETCH(QStringList, impressas);
        QFETCH(QStringList, ausentes);
        JanelaTeste t;
        preparar(t);
        t.janela->abrirDeclaracao(t.registrada(kSeisQuotas));
        const QString pdf = t.pasta.filePath(QStringLiteral("pavo.pdf"));
        // The next file dialog is answered with this path, so pressing botaoPdf writes here.
        t.arquivos->proximoArquivo(pdf);
        // Messages are answered Ok, so the interest notice does not stop the print.
        t.mensagens->responder(Botao::Ok);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrImpressao"), [&](QWidget* j) {
            QCOMPARE(paginaAtual(j), QStringLiteral("paginaQuotas"));
            for (int q = 1; q <= 6; ++q)
                QCOMPARE(filho<QCheckBox>(j, QStringLiteral("caixaQuota%1").arg(q))->isEnabled(), q <= habilitadas);
            for (const int q : marcadas)
                clicar(j, q == 0 ? QStringLiteral("caixaTodasQuotas") : QStringLiteral("caixaQuota%1").arg(q));
            capturar(j, codigoBarras ? QStringLiteral("TfrImpressao-pavo-barras") : QStringLiteral("TfrImpressao-pavo"));
            clicar(j, QStringLiteral("botaoPdf"));
        });
        t.acao(codigoBarras ? "acaoImprimirPavoCodigoBarras" : "acaoImprimirPavo")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        // The notice about the quotas comes first, before any other message of the run.
        QVERIFY(t.mensagens->textos().first().contains(aviso));
        // The last message confirms the print ended, checked before the file is read.
        QCOMPARE(t.mensagens->ultima().texto, QStringLiteral("Fim da impressão."));
        const QString texto = textoPdf(pdf);
        for (const QString& s : impressas)
            QVERIFY2(texto.contains(s), qPrintable(s));
        for (const QString& s : ausentes)
            QVERIFY2(!texto.contains(s), qPrintable(s));
    }

    void the_slip_refuses_with_the_notice_of_its_situation_data()
    {
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<bool>("marcarPrimeira");
        QTest::addColumn<QString>("recusa");
        // With no quota checked the PDF button refuses; the first quota is checked only for the
        // below-minimum row.
        QTest::newRow("no quota checked") << kSeisQuotas << false << "Selecione o que deseja imprimir";
        QTest::newRow("a quota below R$ 10,00") << kAbaixoDoMinimo << true << "inferior a R$10,00";
    }

    void the_slip_refuses_with_the_notice_of_its_situation()
    {
        QFETCH(QString, cpf);
        QFETCH(bool, marcarPrimeira);
        QFETCH(QString, recusa);
        JanelaTeste t;
        preparar(t);
        t.janela->abrirDeclaracao(t.registrada(cpf));
        const QString pdf = t.pasta.filePath(QStringLiteral("pavo.pdf"));
        t.arquivos->proximoArquivo(pdf);
        t.mensagens->responder(Botao::Ok);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrImpressao"), [&](QWidget* j) {
            if (marcarPrimeira)
                clicar(j, QStringLiteral("caixaQuota1"));
            // Emptying the messages here makes the count of one below cover only what the PDF
            // click produced.
            t.mensagens->limpar();
            clicar(j, QStringLiteral("botaoPdf"));
            QCOMPARE(t.mensagens->textos().size(), 1);
            QVERIFY2(t.mensagens->ultima().texto.contains(recusa), qPrintable(t.mensagens->ultima().texto));
            // Still on its page, for another choice.
            QVERIFY(j->isVisible());
            QCOMPARE(paginaAtual(j), QStringLiteral("paginaQuotas"));
            // Cancel closes the window after the refusal, so the run ends without a file.
            clicar(j, QStringLiteral("botaoCancelar"));
        });
        t.acao("acaoImprimirPavo")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        // A refused print must not leave even an empty PDF behind.
        QVERIFY(!QFile::exists(pdf));
    }

    void without_a_slip_to_print_the_window_says_so_and_does_not_open()
    {
        JanelaTeste t;
        preparar(t);
        // This declaration has a refund, so it has no slip to print.
        t.janela->abrirDeclaracao(t.registrada(kRestituir));
        RespondedorModal modal;
        t.acao("acaoImprimirPavo")->trigger();
        // A short wait lets the event loop show the message before it is checked.
        QTest::qWait(60);
        QVERIFY(t.mensagens->ultima().texto.startsWith(QStringLiteral("Não existe Pavo a ser impresso")));
        // No window may have opened unhandled: the print window must not appear at all.
        QVERIFY(modal.inesperados().isEmpty());
    }

    // An empty parts list prints the whole declaration from the choice page; a non-empty one goes
    // to the parts page and clicks each named box.
    void the_declaration_prints_whole_or_the_parts_checked_data()
    {
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QStringList>("partes");
        QTest::addColumn<QStringList>("impressas");
        QTest::addColumn<QStringList>("ausentes");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("whole, full model")
            << kSeisQuotas << QStringList()
            << QStringList{"IDENTIFICAÇÃO DO CONTRIBUINTE", "DEPENDENTES", "Sem informações", "111.444.777-35"}
            << QStringList{"DEMONSTRATIVO DA ATIVIDADE RURAL"} << "";
        QTest::newRow("summary only") << kSeisQuotas << QStringList{"caixaResumo"}
                                      << QStringList{"RESUMO", "111.444.777-35"}
                                      << QStringList{"IDENTIFICAÇÃO DO CONTRIBUINTE", "DEPENDENTES"} << "";
        QTest::newRow("dependants, full model")
            << kSeisQuotas << QStringList{"caixa_c_dependentes"} << QStringList{"DEPENDENTES", "Sem informações"}
            << QStringList{"IDENTIFICAÇÃO DO CONTRIBUINTE"} << "";
        QTest::newRow("assets, simplified model")
            << kRestituir << QStringList{"caixa_s_bens"} << QStringList{"DECLARAÇÃO DE BENS E DIREITOS"}
            << QStringList{"IDENTIFICAÇÃO DO CONTRIBUINTE"} << "";
        // The list holds one empty name, so the parts page is reached but nothing is clicked, and
        // the PDF button must refuse.
        QTest::newRow("nothing checked") << kSeisQuotas << QStringList{""} << QStringList() << QStringList()
                                         << "Selecione o que deseja imprimir";
    }

    void the_declaration_prints_whole_or_the_parts_checked()
    {
        QFETCH(QString, cpf);
        QFETCH(QStringList, partes);
        QFETCH(QStringList, impressas);
        QFETCH(QStringList, ausentes);
        QFETCH(QString, recusa);
        JanelaTeste t;
        preparar(t);
        const IdDeclaracaoPtr id = t.registrada(cpf);
        t.janela->abrirDeclaracao(id);
        const QString pdf = t.pasta.filePath(QStringLiteral("declaracao.pdf"));
        t.arquivos->proximoArquivo(pdf);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrImpressao"), [&](QWidget* j) {
            QCOMPARE(paginaAtual(j), QStringLiteral("paginaEscolha"));
            // With a declaration already open, the label naming the selected CPF stays hidden; it
            // shows only after choosing from the list.
            QVERIFY(!filho<QLabel>(j, QStringLiteral("rotuloCpfSelecionado"))->isVisible());
            if (!partes.isEmpty()) {
                clicar(j, QStringLiteral("opcaoPartes"));
                // On the choice page botaoImprimir moves on to the parts page rather than
                // printing.
                clicar(j, QStringLiteral("botaoImprimir"));
                QCOMPARE(paginaAtual(j), QStringLiteral("paginaPartes"));
                // Only the open model's boxes.
                QCOMPARE(filho<QGroupBox>(j, QStringLiteral("grupoCompleta"))->isVisible(), id->isCompleta());
                QCOMPARE(filho<QGroupBox>(j, QStringLiteral("grupoSimplificada"))->isVisible(), !id->isCompleta());
                for (const QString& p : partes)
                    if (!p.isEmpty())
                        clicar(j, p);
                capturar(j, QStringLiteral("TfrImpressao-partes"));
            } else {
                capturar(j, QStringLiteral("TfrImpressao-escolha"));
            }
            // Messages from opening are dropped so the refusal check reads only what the PDF click
            // says.
            t.mensagens->limpar();
            clicar(j, QStringLiteral("botaoPdf"));
            if (!recusa.isEmpty()) {
                QVERIFY(t.mensagens->ultima().texto.startsWith(recusa));
                // A refusal keeps the window on the parts page for another choice.
                QCOMPARE(paginaAtual(j), QStringLiteral("paginaPartes"));
                clicar(j, QStringLiteral("botaoCancelar"));
            }
        });
        t.acao("acaoImprimirDeclaracao")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        if (!recusa.isEmpty()) {
            // A refused run must leave no file, and there is nothing further to read.
            QVERIFY(!QFile::exists(pdf));
            return;
        }
        QCOMPARE(t.mensagens->ultima().texto, QStringLiteral("Fim da impressão."));
        const QString texto = textoPdf(pdf);
        for (const QString& s : impressas)
            QVERIFY2(texto.contains(s), qPrintable(s));
        for (const QString& s : ausentes)
            QVERIFY2(!texto.contains(s), qPrintable(s));
    }

    void the_parts_page_marks_and_unmarks_a_group_at_once()
    {
        JanelaTeste t;
        preparar(t);
        t.janela->abrirDeclaracao(t.registrada(kSeisQuotas));
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrImpressao"), [&](QWidget* j) {
            clicar(j, QStringLiteral("opcaoPartes"));
            clicar(j, QStringLiteral("botaoImprimir"));
            auto* grupo = filho<QGroupBox>(j, QStringLiteral("grupoCompleta"));
            // Only boxes whose names start with caixa_c_ are counted as the full model's sections.
            const auto caixas = grupo->findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^caixa_c_")));
            QCOMPARE(caixas.size(), 14);
            // The group box checks all 14 at once, and a second click at 305 unchecks them all.
            clicar(j, QStringLiteral("caixaTodosQuadrosCompleta"));
            for (QCheckBox* c : caixas)
                QVERIFY2(c->isChecked(), qPrintable(c->text()));
            // The summary and the demonstratives are not of this group.
            QVERIFY(!filho<QCheckBox>(j, QStringLiteral("caixaResumo"))->isChecked());
            QVERIFY(!filho<QCheckBox>(j, QStringLiteral("caixa_renda-variavel"))->isChecked());
            clicar(j, QStringLiteral("caixaTodosDemonstrativos"));
            // The demonstratives have their own group box, separate from the sections.
            QVERIFY(filho<QCheckBox>(j, QStringLiteral("caixa_atividade-rural-exterior"))->isChecked());
            clicar(j, QStringLiteral("caixaTodosQuadrosCompleta"));
            for (QCheckBox* c : caixas)
                QVERIFY(!c->isChecked());
            // The caption is compared exactly as the window shows it.
            QCOMPARE(filho<QCheckBox>(j, QStringLiteral("caixa_c_espolio"))->text(), QStringLiteral("Espolio"));
            clicar(j, QStringLiteral("botaoCancelar"));
        });
        t.acao("acaoImprimirDeclaracao")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
    }

    void with_none_open_the_list_chooses_one_or_prints_several_whole()
    {
        JanelaTeste t;
        preparar(t);
        const QString pdf = t.pasta.filePath(QStringLiteral("varias.pdf"));
        t.arquivos->proximoArquivo(pdf);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrImpressao"), [&](QWidget* j) {
            // With no declaration open the window starts on the list of the register.
            QCOMPARE(paginaAtual(j), QStringLiteral("paginaLista"));
            capturar(j, QStringLiteral("TfrImpressao-lista"));
            selecionarCpfs(j, {});
            // OK with nothing selected must give the message asking to select taxpayers.
            clicar(j, QStringLiteral("botaoOK"));
            QVERIFY(t.mensagens->ultima().texto.startsWith(
                QStringLiteral("Selecione os contribuintes cujos dados deseja imprimir !")));
            // Several: the preview and the PDF print each one whole.
            selecionarCpfs(j, {kSeisQuotas, kRestituir});
            clicar(j, QStringLiteral("botaoPdf"));
        });
        t.acao("acaoImprimirDeclaracao")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        const QString texto = textoPdf(pdf);
        // The CPFs are looked for in the dotted form the printout uses; the unselected third must
        // not appear.
        QVERIFY(texto.contains(QStringLiteral("111.444.777-35")));
        QVERIFY(texto.contains(QStringLiteral("529.982.247-25")));
        QVERIFY(!texto.contains(QStringLiteral("123.456.789-09")));

        // One: its CPF, then the choice.
        modal.quando(QStringLiteral("TfrImpressao"), [&](QWidget* j) {
            // A second run on the same responder: one selected row and OK lead to the choice page
            // for that declaration.
            selecionarCpfs(j, {kAbaixoDoMinimo});
            clicar(j, QStringLiteral("botaoOK"));
            QCOMPARE(paginaAtual(j), QStringLiteral("paginaEscolha"));
            QCOMPARE(filho<QLabel>(j, QStringLiteral("rotuloCpfSelecionado"))->text(),
                     QStringLiteral("CPF selecionado: 123.456.789-09"));
            clicar(j, QStringLiteral("botaoCancelar"));
        });
        t.acao("acaoImprimirDeclaracao")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
    }

    void several_declarations_print_every_slip_they_have_without_questions()
    {
        JanelaTeste t;
        preparar(t);
        const QString pdf = t.pasta.filePath(QStringLiteral("pavos.pdf"));
        t.arquivos->proximoArquivo(pdf);
        // Ok answers every message, so the run with three declarations asks nothing that stops it.
        t.mensagens->responder(Botao::Ok);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrImpressao"), [&](QWidget* j) {
            // All three are selected, including the one with a refund, which is skipped.
            selecionarCpfs(j, {kSeisQuotas, kRestituir, kAbaixoDoMinimo});
            clicar(j, QStringLiteral("botaoPdf"));
        });
        t.acao("acaoImprimirPavo")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        // The SELIC warning once; the refund skipped; the 9,99 slip printed on
        // this path.
        const QStringList textos = t.mensagens->textos();
        QCOMPARE(textos.filter(QStringLiteral("juros SELIC")).size(), 1);
        QCOMPARE(textos.last(), QStringLiteral("Fim da impressão."));
        const QString texto = textoPdf(pdf);
        // The sixth quota text appears twice in the output for the one declaration with six
        // quotas.
        QCOMPARE(texto.count(QStringLiteral("6ª quota do VAXO2003")), 2);
        QVERIFY(texto.contains(QStringLiteral("Quota única do VAXO2003")));
        // The 9,99 quota is printed here, though the single-declaration path refuses it.
        QVERIFY(texto.contains(QStringLiteral("9,99")));
        QVERIFY(!texto.contains(QStringLiteral("529.982.247-25")));
    }

    void the_preview_shows_the_pages_the_print_would_draw()
    {
        JanelaTeste t;
        preparar(t);
        t.janela->abrirDeclaracao(t.registrada(kSeisQuotas));
        t.mensagens->responder(Botao::Ok);
        int paginas = 0;
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrImpressao"), [&](QWidget* j) {
            clicar(j, QStringLiteral("caixaTodasQuotas"));
            // The preview opens as its own dialog, handled by the visualizacaoImpressao handler
            // while this click is still under way.
            clicar(j, QStringLiteral("botaoVisualizar"));
            // A preview is no print: the window stays for the print itself.
            QVERIFY(j->isVisible());
            clicar(j, QStringLiteral("botaoCancelar"));
        });
        modal.quando(QStringLiteral("visualizacaoImpressao"), [&](QWidget* v) {
            auto* previa = v->findChild<QPrintPreviewWidget*>();
            QVERIFY(previa);
            // The page count is taken before rejecting the dialog, which returns control to the
            // print window's handler.
            paginas = previa->pageCount();
            capturar(v, QStringLiteral("visualizacaoImpressao"));
            static_cast<QDialog*>(v)->reject();
        });
        t.acao("acaoImprimirPavo")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        // Six quotas, a page each, in the one preview.
        QCOMPARE(paginas, 6);
        // Only a preview ran, so the end-of-print message must not appear.
        QVERIFY(!t.mensagens->textos().contains(QStringLiteral("Fim da impressão.")));
    }

    void the_receipt_window_prints_the_receipts_of_the_files_chosen()
    {
        JanelaTeste t;
        const QString pasta = t.pasta.filePath(QStringLiteral("entrega"));
        QDir().mkpath(pasta);
        // The delivery file comes from the test data and is copied into a folder of its own, so
        // the window lists only it.
        const QString nome = QStringLiteral("11144477735-VAXO-2003-2002-ORIGI.DEC");
        QVERIFY(QFile::copy(JanelaTeste::dirTabelas() + QStringLiteral("../tests/data/entrega/") + nome,
                            pasta + u'/' + nome));
        const QString pdf = t.pasta.filePath(QStringLiteral("recibo.pdf"));
        // The two answers are used in order: the folder dialog of botaoOutraPasta takes the first,
        // the PDF the second; swapping them would break both.
        t.arquivos->proximoArquivo(pasta);
        t.arquivos->proximoArquivo(pdf);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrImpressaoRecibo"), [&](QWidget* j) {
            QCOMPARE(j->windowTitle(), QStringLiteral("Impressão do Recibo"));
            clicar(j, QStringLiteral("botaoOutraPasta"));
            auto* lista = filho<QListWidget>(j, QStringLiteral("listaArquivos"));
            QCOMPARE(lista->count(), 1);
            // The single listed file comes already selected, so botaoPdf prints it without a click
            // on the list.
            QVERIFY(lista->item(0)->isSelected());
            QCOMPARE(filho<QLabel>(j, QStringLiteral("rotuloCpf"))->text(), QStringLiteral("111.444.777-35"));
            // The type label shows the letter read for the listed file.
            QCOMPARE(filho<QLabel>(j, QStringLiteral("rotuloTipo"))->text(), QStringLiteral("O"));
            capturar(j, QStringLiteral("TfrImpressaoRecibo-lista"));
            clicar(j, QStringLiteral("botaoPdf"));
            // Printed, it is unselected.
            QVERIFY(!lista->item(0)->isSelected());
            clicar(j, QStringLiteral("botaoFechar"));
        });
        t.acao("acaoImprimirRecibo")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        QCOMPARE(t.mensagens->ultima().texto, QStringLiteral("Fim da impressão."));
        const QString texto = textoPdf(pdf);
        QVERIFY(texto.contains(QStringLiteral("RECIBO DE ENTREGA DA DECLARAÇÃO DE")));
        QVERIFY(texto.contains(QStringLiteral("111.444.777-35")));
    }

    void a_delivery_file_the_reader_rejects_is_reported_and_nothing_is_written()
    {
        JanelaTeste t;
        const QString pasta = t.pasta.filePath(QStringLiteral("entrega"));
        QDir().mkpath(pasta);
        const QString nome = QStringLiteral("11144477735-VAXO-2003-2002-ORIGI.DEC");
        QFile original(JanelaTeste::dirTabelas() + QStringLiteral("../tests/data/entrega/") + nome);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // The header alone: listed, but not a whole delivery file.
        QFile cortado(pasta + u'/' + nome);
        QVERIFY(cortado.open(QIODevice::WriteOnly));
        // Only the first line is written, so the file is still listed but cannot be read as a
        // whole delivery file.
        cortado.write(original.readLine());
        cortado.close();
        const QString pdf = t.pasta.filePath(QStringLiteral("recibo.pdf"));
        t.arquivos->proximoArquivo(pasta);
        t.arquivos->proximoArquivo(pdf);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrImpressaoRecibo"), [&](QWidget* j) {
            clicar(j, QStringLiteral("botaoOutraPasta"));
            QCOMPARE(filho<QListWidget>(j, QStringLiteral("listaArquivos"))->count(), 1);
            t.mensagens->limpar();
            clicar(j, QStringLiteral("botaoPdf"));
            // The reader's rejection must give exactly one message, of the error kind.
            QCOMPARE(t.mensagens->mensagens().size(), 1);
            QCOMPARE(t.mensagens->ultima().tipo, TipoDialogo::Erro);
            clicar(j, QStringLiteral("botaoFechar"));
        });
        t.acao("acaoImprimirRecibo")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        // The rejected file must leave no PDF.
        QVERIFY(!QFile::exists(pdf));
    }

    void the_open_dialog_and_the_pending_items_print_their_lists()
    {
        JanelaTeste t;
        preparar(t);
        const QString relacao = t.pasta.filePath(QStringLiteral("relacao.pdf"));
        t.arquivos->proximoArquivo(relacao);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfmAbrirDeclaracao"), [&](QWidget* d) {
            auto* acao = d->findChild<QAction*>(QStringLiteral("acaoSaidaPdf"));
            QVERIFY(acao);
            // The open dialog's PDF action writes the list of the register to the queued path
            // before the dialog is cancelled.
            acao->trigger();
            clicar(d, QStringLiteral("botaoCancelar"));
        });
        t.acao("acaoAbrir")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        const QString texto = textoPdf(relacao);
        QVERIFY(texto.contains(QStringLiteral("RELAÇÃO DAS DECLARAÇÕES DO")));
        for (const QString& cpf : {QStringLiteral("111.444.777-35"), QStringLiteral("529.982.247-25"),
                                   QStringLiteral("123.456.789-09")})
            QVERIFY2(texto.contains(cpf), qPrintable(cpf));

        const IdDeclaracaoPtr id = t.registrada(kSeisQuotas);
        t.janela->abrirDeclaracao(id);
        // The pending-items window is taken through instancia for the main window rather than
        // created here.
        TfmPendencia& pendencias = TfmPendencia::instancia(t.janela.get());
        // It is shown for the open declaration, so its printed list must carry that CPF.
        pendencias.mostrar(id, t.janela.get());
        const QString pdf = t.pasta.filePath(QStringLiteral("pendencias.pdf"));
        // The path is queued only now, after the first PDF used the earlier one.
        t.arquivos->proximoArquivo(pdf);
        pendencias.findChild<QAction*>(QStringLiteral("acaoSaidaPdf"))->trigger();
        pendencias.close();
        const QString lista = textoPdf(pdf);
        QVERIFY(lista.contains(QStringLiteral("RELAÇÃO DAS PENDÊNCIAS DO")));
        QVERIFY(lista.contains(QStringLiteral("111.444.777-35")));
    }

    void the_print_commands_follow_the_register()
    {
        JanelaTeste t;
        // With an empty register the two declaration prints are disabled; the receipt, bar-code
        // slip, printer setup and print actions do not depend on it.
        QVERIFY(!t.acao("acaoImprimirDeclaracao")->isEnabled());
        QVERIFY(!t.acao("acaoImprimirPavo")->isEnabled());
        for (const char* nome : {"acaoImprimirRecibo", "acaoImprimirPavoCodigoBarras", "acaoConfigurarImpressora",
                                 "acaoImprimir"})
            QVERIFY2(t.acao(nome)->isEnabled(), nome);
        preparar(t);
        QVERIFY(t.acao("acaoImprimirDeclaracao")->isEnabled());
        QVERIFY(t.acao("acaoImprimirPavo")->isEnabled());
    }
};

// Registers the class with the project's test runner.
VAXO_REGISTRAR_TESTE(TestImpressao)

#include "TestImpressao.moc"
