/*
 * Drives the demonstrative fichas of a JanelaTeste window as a user would and checks the screens
 * against the facade. Cenario creates and opens a declaration, moves between fichas by title,
 * finds controls by objectName and types through real key events, ending with Tab so each field's
 * focus-out handling runs. The variable-income tests type into a month, leave the ficha so the
 * month is saved, read the stored values back through guardado and compare every computed line
 * with ApuracaoRendaVariavel, all as text made by dinheiro. The imported-declaration tests load an
 * example JSON, open each demonstrative's single item and read its tabs and grids with campoDaAba,
 * abaDe and linhaDaGrade. The last tests run the import from a list, with a registered storage
 * folder and scripted modal screens.
 */
#include "JanelaTeste.h"
#include "RegistroTestes.h"
#include "TelasImportacao.h"

#include "campos/CampoValor.h"
#include "dialogos/ComandosArquivo.h"
#include "fichas/TFMRendaVariavel.h"
#include "fichas/TfmDemonstrativoImportado.h"
#include "fichas/TfmVarCambialAlienacaoEspecie.h"

#include "core/Formatador.h"
#include "core/Formatos.h"
#include "model/ApuracaoRendaVariavel.h"
#include "model/CadastroGanhosCapital.h"
#include "model/CadastroVariacaoCambial.h"
#include "model/ColecaoRendaVariavel.h"
#include "model/Pendencia.h"
#include "services/casos/CasoDeclaracaoJSON.h"

#include <QFile>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidgetItem>

namespace {

// The CPF every Cenario creates its declaration for unless given another; kCpfExemplo is used by
// the import test, whose example files are named with its first eight digits.
const QString kCpf = QStringLiteral("52998224725");
const QString kCpfExemplo = QStringLiteral("11144477735");
// Tree titles passed to JanelaTeste::irParaTitulo; moving to kOutraFicha is how the tests leave
// the variable-income screen so that it writes the month back to the facade.
const QString kRendaVariavel = QStringLiteral("Renda Variável");
const QString kOutraFicha = QStringLiteral("Outras Informações Obrigatórias");

// Expected field text for an amount, formatted by Formatos::numero with two decimals; the checks
// compare it as text with the field's text instead of parsing the field.
QString dinheiro(double v)
{
    return Formatos::numero(v, 2, true);
}

// Ends the text with a period unless it already has one, so the expected message matches whether
// or not the given text carries its own period.
QString frase(const QString& texto)
{
    return texto.endsWith(u'.') ? texto : texto + u'.';
}

// A field's value as the facade holds it, by the field's objectName on the
// month screen.
double guardado(const RendaVariavel& mes, const QString& nome)
{
    if (nome == u"editPrejuizoAnteriorComuns")
        return mes.getResultNegAteMesAnteriorOpComuns();
    if (nome == u"editPrejuizoAnteriorDayTrade")
        return mes.getResultNegAteMesAnteriorOpDayTrade();
    if (nome == u"editIRFonteAnterior")
        return mes.getIRFonteDayTradeAnteriorJaneiro();
    if (nome == u"editIRFonteMes")
        return mes.getIRFonteDayTradeMes();
    if (nome == u"editImpostoPago")
        return mes.getImpostoPago();
    // The position in this list is the market index handed to getValor, so the order must follow
    // the model's market order: editComuns_MercFuturoIndices maps to index 8.
    static const QStringList kMercados{QStringLiteral("MercVistaAcoes"),     QStringLiteral("MercVistaOuro"),
                                       QStringLiteral("MercVistaOuroFora"),  QStringLiteral("MercOpcoesAcoes"),
                                       QStringLiteral("MercOpcoesOuro"),     QStringLiteral("MercOpcoesForaBolsa"),
                                       QStringLiteral("MercOpcoesOutros"),   QStringLiteral("MercFuturoDolarEUA"),
                                       QStringLiteral("MercFuturoIndices"),  QStringLiteral("MercFuturoJuros"),
                                       QStringLiteral("MercFuturoOutros"),   QStringLiteral("MercTermoAcoesOuro"),
                                       QStringLiteral("MercTermoOutros")};
    // Text after the first underscore, e.g. "editDayTrade_MercOpcoesOuro" gives "MercOpcoesOuro",
    // which is index 4 in kMercados.
    const QString sufixo = nome.section(u'_', 1);
    const int mercado = static_cast<int>(kMercados.indexOf(sufixo));
    if (nome.startsWith(u"editComuns_"))
        return mes.getGCComuns().getValor(mercado);
    if (nome.startsWith(u"editDayTrade_"))
        return mes.getGCDayTrade().getValor(mercado);
    // A name that no branch reads is reported by name, and -1 is returned so the comparison with
    // the data table's stored value fails unless -1 was the value expected.
    qWarning("campo %s sem leitura", qPrintable(nome));
    return -1;
}

struct Cenario {
    explicit Cenario(const QString& cpf = kCpf)
    {
        // After opening, id is replaced by the window's own handle, so later facade calls use the
        // declaration the window reports as open.
        id = t.criar(cpf, QStringLiteral("ANA SILVA"), true);
        t.janela->abrirDeclaracao(id);
        id = t.janela->declaracaoAberta();
    }

    TFrameGenerico* ir(const QString& no)
    {
        // A missing title only warns; the current frame is still returned, so the caller's
        // qobject_cast or QVERIFY is where the failure shows.
        if (!t.janela->irParaTitulo(no))
            qWarning("ficha %s não encontrada", qPrintable(no));
        return t.janela->frameAtual();
    }
    template <typename Controle = QWidget>
    Controle* controle(const QString& nome) const
    {
        // findChild searches the whole current frame recursively by objectName, so names must be
        // unique within the ficha; a miss warns with the name and yields nullptr.
        auto* c = t.janela->frameAtual()->findChild<Controle*>(nome);
        if (!c)
            qWarning("controle %s não encontrado", qPrintable(nome));
        return c;
    }
    void digitar(const QString& nome, const QString& texto)
    {
        auto* campo = controle<QLineEdit>(nome);
        // Key events reach a field only while its window is active, so the window is activated and
        // awaited first; a failing QVERIFY here returns only from this helper, recording the
        // failure for the test.
        if (QApplication::activeWindow() != campo->window()) {
            campo->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(campo->window()));
        }
        // Focus, select all and Delete clear the previous text, so texto replaces it instead of
        // being inserted into it.
        campo->setFocus(Qt::TabFocusReason);
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, texto);
        // Tab goes to whichever widget holds focus now, leaving the field so its focus-out
        // handling stores or refuses the value; the tests read results only after this.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Opens the variable-income ficha and clicks the month's button, e.g. mes 3 clicks
    // "botaoMes3"; switching month also saves the month being left. When the current frame is not
    // a TFMRendaVariavel, nullptr is returned and nothing is clicked.
    TFMRendaVariavel* rendaVariavel(int mes)
    {
        auto* frame = qobject_cast<TFMRendaVariavel*>(ir(kRendaVariavel));
        if (frame)
            QTest::mouseClick(controle<QAbstractButton>(QStringLiteral("botaoMes%1").arg(mes)), Qt::LeftButton);
        return frame;
    }

    JanelaTeste t;
    RespondedorModal avisos; // closes the notice the variable-income screen shows
    IdDeclaracaoPtr id;
};

// The field of the current tab of an item page whose caption is legenda.
QLineEdit* campoDaAba(TfmDemonstrativoImportado& frame, const QString& aba, const QString& legenda)
{
    // Every tab whose trimmed text equals aba is made current in turn, so with duplicate captions
    // the last one wins.
    QTabWidget& abas = frame.abas();
    for (int i = 0; i < abas.count(); ++i) {
        if (abas.tabText(i).trimmed() == aba)
            abas.setCurrentIndex(i);
    }
    // No tab with that caption: nullptr, and the previously current tab stays current.
    if (abas.tabText(abas.currentIndex()).trimmed() != aba)
        return nullptr;
    // Fields are matched by accessibleName anywhere inside the current tab; some calls pass an
    // empty legenda only to switch tab and discard the result.
    for (auto* campo : abas.currentWidget()->findChildren<QLineEdit*>()) {
        if (campo->accessibleName() == legenda)
            return campo;
    }
    return nullptr;
}

// Index of the first tab whose trimmed text is texto, or -1 when none matches.
int abaDe(const QTabWidget& abas, const QString& texto)
{
    for (int i = 0; i < abas.count(); ++i) {
        if (abas.tabText(i).trimmed() == texto)
            return i;
    }
    return -1;
}

// One grid row as texts, column by column; a cell with no item becomes an empty string, so indexes
// in the list stay aligned with the grid's columns.
QStringList linhaDaGrade(const QTableWidget& grade, int linha)
{
    QStringList textos;
    for (int c = 0; c < grade.columnCount(); ++c)
        textos << (grade.item(linha, c) ? grade.item(linha, c)->text() : QString());
    return textos;
}

} // namespace

// The demonstratives' screens as the user works them: the variable-income
// month screen typed into and read back through the facade, and the
// capital-gains and foreign-currency screens showing what an imported
// declaration holds.
class TestDemonstrativos : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the month, the fields typed in order with their texts, the values the facade
    // must then hold, and one computed field with a value worked out by hand.
    void typed_months_are_saved_and_the_computed_lines_follow_the_model_data()
    {
        QTest::addColumn<int>("mes");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QList<double>>("guardados");
        QTest::addColumn<QString>("calculado");
        QTest::addColumn<double>("valorCalculado");

        // A prior loss of 1000 against a gain of 600 leaves 1000 - 600 = 400 still to compensate.
        QTest::newRow("loss carried into January absorbs a gain")
            << 1 << QStringList{"editPrejuizoAnteriorComuns", "editComuns_MercVistaAcoes"} << QStringList{"1000", "600"}
            << QList<double>{1000, 600} << "editPrejuizoCompensarComuns" << 400.0;
        // -500,25 + 100 = -400,25: a comma is the decimal separator, and the minus sign is kept in
        // the market fields.
        QTest::newRow("a loss is typed with its sign")
            << 3 << QStringList{"editComuns_MercFuturoIndices", "editComuns_MercTermoOutros"}
            << QStringList{"-500,25", "100"} << QList<double>{-500.25, 100} << "editResultadoComuns" << -400.25;
        // 190 is the tax on the 1000 day-trade gain less the 10 withheld in the month, so 200
        // before the withholding.
        QTest::newRow("day-trade withholding lowers the tax to pay")
            << 1 << QStringList{"editDayTrade_MercOpcoesOuro", "editIRFonteMes"} << QStringList{"1000", "10"}
            << QList<double>{1000, 10} << "editImpostoPagar" << 190.0;
        // The common tax stays 200 on the 1000 common gain, because the -800 day-trade result does
        // not offset it.
        QTest::newRow("a day-trade loss leaves the common gain taxed")
            << 5 << QStringList{"editComuns_MercVistaOuro", "editDayTrade_MercVistaOuro"} << QStringList{"1000", "-800"}
            << QList<double>{1000, -800} << "editImpostoDevidoComuns" << 200.0;
        // The typed -30 and -5,5 are stored as 30 and 5.5 with the minus dropped, and with no gain
        // nothing is left to pay.
        QTest::newRow("the minus key is ignored in the tax paid")
            << 2 << QStringList{"editImpostoPago", "editIRFonteMes"} << QStringList{"-30", "-5,5"}
            << QList<double>{30, 5.5} << "editImpostoPagar" << 0.0;
    }

    // Types through the real fields, leaves the ficha so the month is written back, and checks
    // what the facade stored. It then reopens the month and compares each computed line with
    // ApuracaoRendaVariavel over the same collection.
    void typed_months_are_saved_and_the_computed_lines_follow_the_model()
    {
        QFETCH(int, mes);
        QFETCH(QStringList, campos);
        QFETCH(QStringList, textos);
        QFETCH(QList<double>, guardados);
        QFETCH(QString, calculado);
        QFETCH(double, valorCalculado);

        Cenario c;
        QVERIFY(c.rendaVariavel(mes));
        // The title label shows that the month screen is up, not only the ficha.
        QVERIFY(c.controle<QLabel>(QStringLiteral("rotuloMes"))->text().startsWith(TFMRendaVariavel::kTituloMes));
        for (qsizetype i = 0; i < campos.size(); ++i)
            c.digitar(campos[i], textos[i]);
        // Going to another ficha makes the screen save the month; the facade is read only after
        // this.
        c.ir(kOutraFicha);

        // meses is a reference to the facade's collection, so the ApuracaoRendaVariavel built from
        // it below sees the saved values.
        const ColecaoRendaVariavel& meses = c.t.fachada->recuperarRendaVariavel(*c.id);
        for (qsizetype i = 0; i < campos.size(); ++i)
            QCOMPARE(guardado(*meses.getMes(mes), campos[i]), guardados[i]);

        // Back on the month: every computed line is what the model computes.
        c.rendaVariavel(mes);
        // Reopening the month redisplays the read-only computed lines from the stored data before
        // they are compared.
        const ApuracaoRendaVariavel apuracao(meses);
        const QList<QPair<QString, double>> linhas{
            {"editResultadoComuns", apuracao.resultadoComuns(mes)},
            {"editResultadoDayTrade", apuracao.resultadoDayTrade(mes)},
            {"editPrejuizoAnteriorComuns", apuracao.prejuizoAnteriorComuns(mes)},
            {"editPrejuizoAnteriorDayTrade", apuracao.prejuizoAnteriorDayTrade(mes)},
            {"editBaseComuns", apuracao.baseCalculoComuns(mes)},
            {"editBaseDayTrade", apuracao.baseCalculoDayTrade(mes)},
            {"editPrejuizoCompensarComuns", apuracao.prejuizoCompensarComuns(mes)},
            {"editPrejuizoCompensarDayTrade", apuracao.prejuizoCompensarDayTrade(mes)},
            {"editImpostoDevidoComuns", apuracao.impostoDevidoComuns(mes)},
            {"editImpostoDevidoDayTrade", apuracao.impostoDevidoDayTrade(mes)},
            {"editTotalImpostoDevido", apuracao.totalImpostoDevido(mes)},
            {"editIRFonteAnterior", apuracao.irFonteMesesAnteriores(mes)},
            {"editIRFonteCompensar", apuracao.irFonteCompensar(mes)},
            {"editImpostoPagar", apuracao.impostoPagar(mes)}};
        for (const auto& [nome, valor] : linhas)
            QCOMPARE(c.controle<QLineEdit>(nome)->text(), dinheiro(valor));
        // The row's hand-worked figure checks the result independently of ApuracaoRendaVariavel,
        // so the screen and the model cannot agree on a wrong value unnoticed.
        QCOMPARE(c.controle<QLineEdit>(calculado)->text(), dinheiro(valorCalculado));

        // What is carried in is typed in January only.
        const bool janeiro = mes == 1;
        // The carried-in fields are writable only when mes is 1 and read-only in any other month;
        // the result line is read-only in every month.
        for (const char* nome : {"editPrejuizoAnteriorComuns", "editPrejuizoAnteriorDayTrade", "editIRFonteAnterior"})
            QCOMPARE(c.controle<CampoValor>(QString::fromLatin1(nome))->isReadOnly(), !janeiro);
        QVERIFY(c.controle<CampoValor>(QStringLiteral("editResultadoComuns"))->isReadOnly());
    }

    // January's prior loss of 1000 less its 600 gain leaves 400 carried into February; February's
    // gain of 1000 less that 400 gives a base of 600 and a tax of 120, which is 20% of it.
    void the_next_month_shows_what_january_carried_on()
    {
        Cenario c;
        c.rendaVariavel(1);
        c.digitar(QStringLiteral("editPrejuizoAnteriorComuns"), QStringLiteral("1000"));
        c.digitar(QStringLiteral("editComuns_MercVistaAcoes"), QStringLiteral("600"));
        // Changing the month saves the one left.
        c.rendaVariavel(2);
        QCOMPARE(c.controle<QLineEdit>(QStringLiteral("editPrejuizoAnteriorComuns"))->text(), dinheiro(400));
        c.digitar(QStringLiteral("editComuns_MercVistaAcoes"), QStringLiteral("1000"));
        QCOMPARE(c.controle<QLineEdit>(QStringLiteral("editBaseComuns"))->text(), dinheiro(600));
        QCOMPARE(c.controle<QLineEdit>(QStringLiteral("editImpostoDevidoComuns"))->text(), dinheiro(120));
        QCOMPARE(c.controle<QLabel>(QStringLiteral("rotuloMes"))->text(), TFMRendaVariavel::kTituloMes + "FEVEREIRO");
        // January's market value reached the facade through the month change alone, without
        // leaving the ficha.
        QCOMPARE(c.t.fachada->recuperarRendaVariavel(*c.id).getMes(1)->getGCComuns().getMercVistaAcoes(), 600.0);
    }

    void a_value_too_long_is_refused_and_listed_as_pending_data()
    {
        // Each row types a value longer than the field takes into one field of the given month.
        QTest::addColumn<int>("mes");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        // Twelve digits after a minus sign, in a day-trade market in April.
        QTest::newRow("a market, with its sign") << 4 << "editDayTrade_MercFuturoJuros" << "-123456789012";
        // Listed under the kind of operation, shown on the same screen.
        QTest::newRow("a loss carried in") << 1 << "editPrejuizoAnteriorDayTrade" << "123456789012";
        // A twelve-digit value in December's tax paid.
        QTest::newRow("the tax paid") << 12 << "editImpostoPago" << "100000000000";
    }

    // Typing must raise an error dialog with the size message. The pending list must then hold an
    // item for the field, numbered by month, and mostrarCampo on that item must reopen the month
    // with focus in the field.
    void a_value_too_long_is_refused_and_listed_as_pending()
    {
        QFETCH(int, mes);
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        Cenario c;
        c.rendaVariavel(mes);
        c.digitar(campo, texto);
        QCOMPARE(c.t.mensagens->ultima().texto, frase(QStringLiteral("Valor informado excede o tamanho do campo")));
        QCOMPARE(c.t.mensagens->ultima().tipo, TipoDialogo::Erro);

        // The value stays as typed until it is corrected; the pending item
        // (the field's text is the control's name for a screen reader)
        // leads back to it.
        const QString nome = c.controle<QWidget>(campo)->accessibleName();
        const ListaPendencias pendencias = c.t.fachada->verificarPendencias(*c.id);
        // The pending item names its field by the control's accessibleName, so the match is on
        // that text, not on the objectName.
        const auto encontrada = std::find_if(pendencias.begin(), pendencias.end(),
                                             [&](const Pendencia& p) { return p.getCampo() == nome; });
        QVERIFY2(encontrada != pendencias.end(), qPrintable(nome));
        // For this ficha getNumero carries the month, e.g. 12 for the tax-paid row.
        QCOMPARE(encontrada->getNumero(), mes);
        // Leaving first makes mostrarCampo navigate back instead of finding the screen already
        // open.
        c.ir(kOutraFicha);
        c.t.janela->mostrarCampo(c.id, *encontrada);
        auto* frame = qobject_cast<TFMRendaVariavel*>(c.t.janela->frameAtual());
        QVERIFY(frame);
        QCOMPARE(frame->mesAtual(), mes);
        QCOMPARE(frame->focusWidget(), c.controle<QWidget>(campo));
    }

    void the_screens_show_an_imported_declaration_data()
    {
        // When troca is not empty it is replaced by por in the exported JSON before the import; an
        // empty troca imports the file unchanged.
        QTest::addColumn<QString>("troca");
        QTest::addColumn<QString>("por");
        QTest::newRow("as exported") << QString() << QString();
        // An exchange shows the compensation cost; an item without the
        // adjustment page shows every instalment whole.
        QTest::newRow("exchange, no adjustment")
            << "\"IndFichaAjuste\": true" << "\"IndFichaAjuste\": false";
    }

    // Imports the example declaration and opens it. Then, ficha by ficha, it opens each
    // demonstrative's single item and compares the item's tabs and grids with what the facade's
    // registries hold.
    void the_screens_show_an_imported_declaration()
    {
        QFETCH(QString, troca);
        QFETCH(QString, por);
        QFile arquivo(QStringLiteral(VAXO_PASTA_EXEMPLOS) + QStringLiteral("/declaracao-completa.json"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QString documento = QString::fromUtf8(arquivo.readAll());
        if (!troca.isEmpty()) {
            // The replaced text must be present, so the row cannot end up testing the unchanged
            // file.
            QVERIFY(documento.contains(troca));
            documento.replace(troca, por);
            // With troca set, the check on isPermuta below expects the immovable item to be an
            // exchange.
            documento.replace(QStringLiteral("Venda à vista e a prazo"), QStringLiteral("PERMUTA COM TORNA"));
        }

        JanelaTeste t;
        RespondedorModal avisos;
        const IdDeclaracaoPtr importada =
            CasoDeclaracaoJSON(*t.fachada, JanelaTeste::dirTabelas()).importar(documento.toUtf8(), false);
        QVERIFY(importada);
        t.janela->abrirDeclaracao(importada);
        const IdDeclaracao& id = *t.janela->declaracaoAberta();
        CadastroGanhosCapital& gc = t.fachada->ganhosCapital();
        CadastroVariacaoCambial& vc = t.fachada->variacaoCambial();

        // Goes to the ficha and requires its list to hold exactly one row, whose column 1 is the
        // item's description. It then presses Abrir and returns the frame only if the frame shows
        // the item; any other case gives nullptr for the QVERIFY.
        const auto abrir = [&](const QString& no, const QString& descricao) -> TfmDemonstrativoImportado* {
            t.janela->irParaTitulo(no);
            auto* frame = qobject_cast<TfmDemonstrativoImportado*>(t.janela->frameAtual());
            if (!frame)
                return nullptr;
            auto* grade = frame->findChild<QTableWidget*>(QStringLiteral("gradeItens"));
            if (grade->rowCount() != 1 || grade->item(0, 1)->text() != descricao)
                return nullptr;
            QTest::mouseClick(frame->findChild<QPushButton*>(QStringLiteral("botaoAbrir")), Qt::LeftButton);
            return frame->mostrandoItem() ? frame : nullptr;
        };
        // A missing tab or field yields a text naming both, so a failing QCOMPARE shows which one
        // was absent instead of an empty string.
        const auto texto = [](TfmDemonstrativoImportado* f, const QString& aba, const QString& legenda) {
            QLineEdit* campo = campoDaAba(*f, aba, legenda);
            return campo ? campo->text() : QStringLiteral("<%1 / %2 ausente>").arg(aba, legenda);
        };

        // Immovable asset: buyer punctuated, the compensation cost only for
        // an exchange, the tax computation with its months.
        const BemImovelGanhoCapital& imovel = *gc.getBensImoveis(id)->primeiro();
        TfmDemonstrativoImportado* f = abrir(QStringLiteral("Ganhos de Capital - Bens Imóveis"), imovel.getDescricaoBem());
        QVERIFY(f);
        // Column 0 numbers the items, starting at "01".
        QCOMPARE(f->findChild<QTableWidget*>(QStringLiteral("gradeItens"))->item(0, 0)->text(), QStringLiteral("01"));
        QCOMPARE(texto(f, "Identificação", "CPF/CNPJ"), Formatador::formataNI(imovel.getCGCCPFAdquirente()));
        QCOMPARE(texto(f, "Identificação", "Data de Alienação"), Formatos::data(imovel.getDataAlienacao()));
        QCOMPARE(texto(f, "Apuração", "Custo de Aquisição"), dinheiro(imovel.getCusto()));
        // The compensation-cost field exists only when the item is an exchange.
        QCOMPARE(campoDaAba(*f, "Apuração", "Custo de Aquisição da Torna") != nullptr, imovel.isPermuta());
        QCOMPARE(imovel.isPermuta(), !troca.isEmpty());
        QCOMPARE(texto(f, "Cálculo do Imposto", "Ganho de Capital"), dinheiro(imovel.getGanhoCapital()));
        QCOMPARE(texto(f, "Cálculo do Imposto", "Alíquota"), QStringLiteral("15%"));
        // The texto call left the tax tab current, so the instalment grid is looked up there; its
        // last row is the TOTAL line with the total received.
        auto* prazo = f->abas().currentWidget()->findChild<QTableWidget*>(QStringLiteral("gradePrazo"));
        QVERIFY(prazo);
        QCOMPARE(linhaDaGrade(*prazo, prazo->rowCount() - 1).mid(0, 2),
                 (QStringList{"TOTAL", dinheiro(imovel.getTotalRecebidoPrazo())}));
        // Sair closes the item and brings back the list.
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("botaoSair")), Qt::LeftButton);
        QVERIFY(!f->mostrandoItem());

        const BemMovelGanhoCapital& movel = *gc.getBensMoveis(id)->primeiro();
        f = abrir(QStringLiteral("Ganhos de Capital - Bens Móveis"), movel.getDescricaoBem());
        QVERIFY(f);
        QCOMPARE(texto(f, "Identificação", "Descrição da Operação"), movel.getDescricaoOperacao());

        // Acquired in reais: the notice on where the demonstrative comes
        // from, the instalment grid, the adjustment page when the item has it.
        t.mensagens->limpar();
        const auto reais = vc.getVariacoesReais(id);
        const auto& itemReais = dynamic_cast<const VariacaoCambialReais&>(*reais->primeiro());
        // Messages were cleared just before, so the notice checked below can only come from
        // opening this item.
        f = abrir(QStringLiteral("Rend. Auferidos em Reais"), itemReais.getIdentificacaoVC().getDescricaoBem());
        QVERIFY(f);
        QVERIFY(t.mensagens->textos().contains(ComandosArquivo::kAvisoMoka));
        QCOMPARE(f->abas().isTabEnabled(abaDe(f->abas(), "Ajuste")), itemReais.getIndFichaAjuste());
        // The empty caption only switches to the Apuração tab for the grid lookup that follows.
        campoDaAba(*f, "Apuração", QString());
        auto* parcelas = f->abas().currentWidget()->findChild<QTableWidget*>(QStringLiteral("gradeParcelasReais"));
        QVERIFY(parcelas);
        const PrazoVC& ultima = itemReais.getColecaoPrazoVCReal().last();
        // The grid ends with a total row, so rowCount() - 2 is the last instalment; its column 3
        // stays empty when the item has the adjustment page.
        const QStringList linhaUltima = linhaDaGrade(*parcelas, parcelas->rowCount() - 2);
        QCOMPARE(linhaUltima[1], dinheiro(ultima.getRecebidoParcela()));
        QCOMPARE(linhaUltima[3], itemReais.getIndFichaAjuste() ? QString() : dinheiro(ultima.getGanhoCapital1Parcela()));
        // Column 7 of the total row carries the total tax paid.
        QCOMPARE(linhaDaGrade(*parcelas, parcelas->rowCount() - 1)[7], dinheiro(itemReais.getTotalImpostoPago()));

        // Acquired in foreign currency: each instalment with its rate, none
        // on the total.
        const auto estrangeiras = vc.getVariacoesMEstrangeira(id);
        const auto& itemUS = dynamic_cast<const VariacaoCambialMEstrangeira&>(*estrangeiras->primeiro());
        f = abrir(QStringLiteral("Rend. Auferidos em Moeda Estrangeira"), itemUS.getIdentificacaoVC().getDescricaoBem());
        QVERIFY(f);
        QCOMPARE(texto(f, "Identificação", "Valor de Aquisição (US$)"), dinheiro(itemUS.getAquisicao()));
        campoDaAba(*f, "Apuração", QString());
        auto* parcelasUS = f->abas().currentWidget()->findChild<QTableWidget*>(QStringLiteral("gradeParcelasEstrangeira"));
        QVERIFY(parcelasUS);
        // Column 5 of the first instalment is its gain in reais, and column 4 of the total row,
        // the rate, is empty.
        QCOMPARE(linhaDaGrade(*parcelasUS, 0)[5], dinheiro(itemUS.getColecaoPrazoVCE().first().getGanhoCapital1Real()));
        QCOMPARE(linhaDaGrade(*parcelasUS, parcelasUS->rowCount() - 1)[4], QString());

        const auto mistas = vc.getVariacoesMistas(id);
        const auto& mista = dynamic_cast<const VariacaoCambialMista&>(*mistas->primeiro());
        f = abrir(QStringLiteral("Rend. Auferidos em Reais e em Moeda Estrangeira"),
                  mista.getIdentificacaoVC().getDescricaoBem());
        QVERIFY(f);
        QCOMPARE(texto(f, "Identificação", "Valor de Alienação (US$)"), dinheiro(mista.getApuracaoEstrangeira().getAlienacao()));
        // For a mixed item, the tab checked is the adjustment tab for the reais side.
        QCOMPARE(f->abas().isTabEnabled(abaDe(f->abas(), "Ajuste - reais")), mista.getApuracaoReal().getIndFichaAjuste());

        // Currency in cash: one sale at a time; past the last it stays.
        const auto especies = vc.getEspecies(id);
        const auto& especie = dynamic_cast<const Especie&>(*especies->primeiro());
        f = abrir(QStringLiteral("Espécie"), especie.getNomeMoeda());
        QVERIFY(f);
        const CustoAlienacaoEspecie& venda = especie.getColecaoCAE().last();
        // After going to the last sale, pressing next must not move past it: vendaAtual stays at
        // size - 1, e.g. 2 with three sales.
        QTest::mouseClick(f->findChild<QToolButton*>(QStringLiteral("botaoUltimaVenda")), Qt::LeftButton);
        QTest::mouseClick(f->findChild<QToolButton*>(QStringLiteral("botaoProximaVenda")), Qt::LeftButton);
        QCOMPARE(qobject_cast<TfmVarCambialAlienacaoEspecie*>(f)->vendaAtual(),
                 static_cast<int>(especie.getColecaoCAE().size()) - 1);
        QCOMPARE(texto(f, "Identificação", "Valor de Alienação (R$)"), dinheiro(venda.getAlienacao()));
        QCOMPARE(texto(f, "Apuração", "Imposto devido"), dinheiro(especie.getImposto()));

        // The variable-income months came in with the rest.
        t.janela->irParaTitulo(kRendaVariavel);
        auto* rv = qobject_cast<TFMRendaVariavel*>(t.janela->frameAtual());
        QVERIFY(rv);
        const ColecaoRendaVariavel& meses = t.fachada->recuperarRendaVariavel(id);
        QCOMPARE(rv->findChild<QLineEdit*>(QStringLiteral("editPrejuizoAnteriorComuns"))->text(),
                 dinheiro(meses.getMes(1)->getResultNegAteMesAnteriorOpComuns()));
        // escolherMes switches the month directly, without the month button.
        rv->escolherMes(3);
        QCOMPARE(rv->findChild<QLineEdit*>(QStringLiteral("editComuns_MercVistaAcoes"))->text(),
                 dinheiro(meses.getMes(3)->getGCComuns().getMercVistaAcoes()));
        QCOMPARE(rv->findChild<QLineEdit*>(QStringLiteral("editImpostoPago"))->text(),
                 dinheiro(meses.getMes(3)->getImpostoPago()));
    }

    void importar_on_the_list_brings_the_items_in_data()
    {
        // no is the list ficha's title, arquivo the file in the import folder, and nome the name
        // it gets in GRAVADAS; the currency export is renamed, and the capital-gains one keeps its
        // name.
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("capital gains") << "Ganhos de Capital - Bens Imóveis" << "11144477.ge2" << "11144477.ge2";
        QTest::newRow("foreign currency") << "Rend. Auferidos em Reais" << "moedaestrangeira_11144477735.txt"
                                          << "11144477.me2";
    }

    // Importar opens the import's start screen; the program's folder holds
    // the export, named as the sibling program names it.
    void importar_on_the_list_brings_the_items_in()
    {
        QFETCH(QString, no);
        QFETCH(QString, arquivo);
        QFETCH(QString, nome);
        Cenario c(kCpfExemplo);
        // GRAVADAS under the test's own folder is registered below as the only storage unit that
        // the import lists.
        const QString pasta = c.t.pasta.filePath(QStringLiteral("GRAVADAS"));
        QVERIFY(QDir().mkpath(pasta));
        QVERIFY(QFile::copy(QStringLiteral(VAXO_PASTA_IMPORTACAO "/") + arquivo, QDir(pasta).filePath(nome)));
        // The storage-units service is global; the scope guard clears it on every exit, including
        // a failed QVERIFY, so later tests see no leftover folder.
        IUnidadesGravacao::definirServico(std::make_shared<UnidadesImportacao>(
            QList<ArquivosEntrega::Unidade>{{QStringLiteral("GRAVADAS"), pasta + u'/', false}}));
        const auto repor = qScopeGuard([] { IUnidadesGravacao::definirServico(nullptr); });
        c.ir(no);
        // Both clicks are scripted before the click that starts the import, since the start and
        // selection screens come up while it runs.
        c.avisos.clicar(kTelaInicio, QStringLiteral("botaoSelecao"));
        c.avisos.clicar(kTelaSelecao, QStringLiteral("botaoImportar"));
        // The import opens the declaration again, on the same ficha, in a new frame.
        QTest::mouseClick(c.controle<QPushButton>(QStringLiteral("botaoImportar")), Qt::LeftButton);
        // QTRY_VERIFY keeps polling until the success message arrives, because the import finishes
        // only once the event loop runs.
        QTRY_VERIFY(mensagemCom(*c.t.mensagens, QStringLiteral("com sucesso")));
        // concluido confirms that both scripted screens came up and were clicked.
        QVERIFY(c.avisos.concluido());
        // The reopened window is on the same ficha the import was started from.
        QCOMPARE(c.t.janela->noAtual()->text(0), no);

        // The id is read again after the import, which reopens the declaration.
        const IdDeclaracao& id = *c.t.janela->declaracaoAberta();
        QStringList esperadas;
        if (no.startsWith(u"Ganhos")) {
            for (const BemImovelGanhoCapital* bem : c.t.fachada->ganhosCapital().getBensImoveis(id)->itens())
                esperadas << bem->getDescricaoBem();
        } else {
            const auto itens = c.t.fachada->variacaoCambial().getVariacoesReais(id);
            for (const VariacaoCambialReais* item : itens->itensComo<VariacaoCambialReais>())
                esperadas << item->getIdentificacaoVC().getDescricaoBem();
        }
        QVERIFY(!esperadas.isEmpty());
        auto* grade = c.controle<QTableWidget>(QStringLiteral("gradeItens"));
        QStringList mostradas;
        for (int i = 0; i < grade->rowCount(); ++i)
            mostradas << grade->item(i, 1)->text();
        // The list shows the imported items' descriptions in column 1, in the registry's order.
        QCOMPARE(mostradas, esperadas);
        QVERIFY(c.controle<QPushButton>(QStringLiteral("botaoAbrir"))->isEnabled());
    }

    // A new declaration has no items in these demonstratives: each list is empty, Abrir is
    // disabled and only Importar is offered.
    void an_empty_demonstrative_offers_only_the_import()
    {
        Cenario c;
        for (const char* no : {"Ganhos de Capital - Bens Móveis", "Rend. Auferidos em Moeda Estrangeira", "Espécie"}) {
            c.ir(QString::fromUtf8(no));
            QCOMPARE(c.controle<QTableWidget>(QStringLiteral("gradeItens"))->rowCount(), 0);
            QVERIFY(!c.controle<QPushButton>(QStringLiteral("botaoAbrir"))->isEnabled());
            QVERIFY(c.controle<QPushButton>(QStringLiteral("botaoImportar"))->isEnabled());
        }
    }
};

VAXO_REGISTRAR_TESTE(TestDemonstrativos)
#include "TestDemonstrativos.moc"
