/*
 * Drives the calculator window TfrmCalculadora through scripted key presses and button clicks,
 * then checks its display, sign, operator and memory indicators and its paper tape. A script
 * string goes through operar, which sends digits and some characters as keys and clicks named
 * child buttons for the letters in its legend. fita reads the tape back, and soltar replays a drag
 * onto a widget. Data-driven slots pair each script with the expected display and the end of the
 * tape. Other slots check that separators ignore the locale, that the display can be dragged into
 * a CampoValor, that one shared window is reached from the main window, and they take an optional
 * screenshot.
 */
#include "JanelaTeste.h"
#include "RegistroTestes.h"

#include "calculadora/TfrmCalculadora.h"
#include "campos/CampoValor.h"

#include <QAbstractButton>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTest>

namespace {

// Works the calculator as a user does: the keyboard for digits, comma,
// operators, Enter, Backspace and Esc; the buttons for what has no key.
//   N "+/--"   P "M+"   Q "M--"   R "MR"   C "MC"   A "AC"   x the "x" button
//   d q l   the decimal options "0,00", "0,0000", "&Livre"
void operar(TfrmCalculadora& janela, const QString& roteiro)
{
    // Holds object names, not pointers: each button is looked up with findChild when its letter
    // comes up, so a renamed button fails the row with that name as the message.
    const QHash<QChar, const char*> botoes = {
        {u'N', "botaoTrocaSinal"}, {u'P', "botaoMemoriaSoma"}, {u'Q', "botaoMemoriaSubtracao"},
        {u'R', "botaoMemoriaLer"}, {u'C', "botaoMemoriaLimpar"}, {u'A', "botaoAC"},
        {u'x', "botaoMultiplicacao"}, {u'd', "radioDuasCasas"}, {u'q', "radioQuatroCasas"}, {u'l', "radioLivre"}};
    // '=' sends Return and '.' sends Period; the rows expect Period to type a comma, so "1.5"
    // shows "1,5".
    const QHash<QChar, Qt::Key> teclas = {
        {u',', Qt::Key_Comma}, {u'.', Qt::Key_Period}, {u'+', Qt::Key_Plus}, {u'-', Qt::Key_Minus},
        {u'*', Qt::Key_Asterisk}, {u'/', Qt::Key_Slash}, {u'=', Qt::Key_Return}, {u'<', Qt::Key_Backspace},
        {u'E', Qt::Key_Escape}};
    for (const QChar c : roteiro) {
        if (c.isDigit()) {
            // Qt::Key_0 to Qt::Key_9 are consecutive, so '7' becomes Key_0 + 7, which is Key_7.
            QTest::keyClick(&janela, static_cast<Qt::Key>(Qt::Key_0 + c.digitValue()));
        } else if (teclas.contains(c)) {
            QTest::keyClick(&janela, teclas.value(c));
        } else if (botoes.contains(c)) {
            auto* botao = janela.findChild<QAbstractButton*>(QString::fromLatin1(botoes.value(c)));
            // QVERIFY2 and QFAIL in this void helper only leave operar; the caller must check
            // QTest::currentTestFailed to stop the test.
            QVERIFY2(botao, botoes.value(c));
            botao->click();
        } else {
            // An unknown character fails the row instead of being skipped, so a mistyped script
            // cannot pass by accident.
            QFAIL(qPrintable(QStringLiteral("tecla desconhecida no roteiro: ") + c));
        }
    }
}

// Returns the tape's lines in list order. The widget is found by the object name "fita".
QStringList fita(const TfrmCalculadora& janela)
{
    QStringList linhas;
    const auto* lista = janela.findChild<QListWidget*>(QStringLiteral("fita"));
    for (int i = 0; i < lista->count(); ++i)
        linhas.append(lista->item(i)->text());
    return linhas;
}

// Sends the drop only when the enter event was accepted, as a real drag would, so a widget that
// refuses the enter never sees the drop.
bool soltar(QWidget* alvo, const QMimeData* dados)
{
    const QPoint ponto(alvo->width() / 2, alvo->height() / 2);
    QDragEnterEvent entrada(ponto, Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &entrada);
    if (!entrada.isAccepted())
        return false;
    QDropEvent soltura(QPointF(ponto), Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &soltura);
    return soltura.isAccepted();
}

} // namespace

class TestCalculadora : public QObject {
    Q_OBJECT

private slots:
    // Columns: the script; the display text; the sign flag; the operator label text; whether the
    // memory indicator is visible; and the last lines of the tape. An empty tape list checks
    // nothing, because its tail of size zero always matches.
    void calculator_shows_and_tapes_each_step_as_a_desk_calculator_data()
    {
        QTest::addColumn<QString>("roteiro");
        QTest::addColumn<QString>("visor");
        QTest::addColumn<bool>("negativo");
        QTest::addColumn<QString>("indicador");
        QTest::addColumn<bool>("memoria");
        QTest::addColumn<QStringList>("fimDaFita");
        using L = QStringList;
        // A display that starts with a blank is compared untrimmed, so the right-aligned padding
        // of "      Erro/0", twelve characters in all, is part of the check.
        QTest::newRow("division by zero") << "7/0=" << "      Erro/0" << false << "" << false << L{"7/", "0/", "** Erro **"};
        QTest::newRow("a digit after an error starts anew") << "7/0=5" << "5" << false << "" << false << L{};
        // 'l' picks free decimals before typing; without an option the display uses two decimals,
        // as the next row's "5,00" shows.
        QTest::newRow("2 + 3 + with free decimals") << "l2+3+" << "5" << false << "+" << false
                                                   << L{"2+", "3+", "5=", "5+"};
        QTest::newRow("2 + 3 + with two decimals") << "2+3+" << "5,00" << false << "+" << false
                                                  << L{"2+", "3+", "5,00=", "5,00+"};
        QTest::newRow("1 / 3 with two decimals") << "1/3=" << "0,33" << false << "" << false << L{"3/", "0,33="};
        QTest::newRow("1 / 3 with four decimals") << "q1/3=" << "0,3333" << false << "" << false << L{};
        QTest::newRow("1 / 3 free") << "l1/3=" << "0,333333333" << false << "" << false << L{};
        // Switching to free decimals after the result redraws the display, but the tape keeps the
        // "0,33=" already written.
        QTest::newRow("the option redraws the result") << "1/3=l" << "0,333333333" << false << "" << false
                                                      << L{"0,33="};
        QTest::newRow("2 / 3 is cut, not rounded") << "2/3=" << "0,66" << false << "" << false << L{};
        QTest::newRow("eleventh whole digit ignored") << "12345678901" << "1.234.567.890" << false << "" << false << L{};
        QTest::newRow("decimals beyond twelve digits not shown") << "1234567890,1234" << "1.234.567.890,12" << false
                                                                << "" << false << L{};
        QTest::newRow("comma shows as typed") << "12," << "12," << false << "" << false << L{};
        QTest::newRow("comma first is 0,") << ",5" << "0,5" << false << "" << false << L{};
        QTest::newRow("second comma refused") << "1,2,3" << "1,23" << false << "" << false << L{};
        QTest::newRow("point key types the comma") << "1.5" << "1,5" << false << "" << false << L{};
        QTest::newRow("trailing zeros typed stay") << "2,50" << "2,50" << false << "" << false << L{};
        // 9999999999 × 10 = 99999999990 has eleven whole digits, one more than the display takes,
        // so the result is "Erro".
        QTest::newRow("eleven whole digits of a result") << "9999999999*10=" << "        Erro" << false << "" << false
                                                        << L{};
        QTest::newRow("a digit after that starts anew") << "9999999999*10=7" << "7" << false << "" << false << L{};
        QTest::newRow("Backspace removes the last digit") << "123<" << "12" << false << "" << false << L{};
        QTest::newRow("Backspace down to nothing") << "5<<" << "0" << false << "" << false << L{};
        QTest::newRow("Backspace drops the pending operator") << "5+<" << "5" << false << "" << false << L{"5+"};
        QTest::newRow("and the next number stands alone") << "5+<3=" << "3,00" << false << "" << false << L{"5+"};
        QTest::newRow("Backspace after a result clears all") << "5+3=<" << "0" << false << "" << false << L{};
        QTest::newRow("AC forgets the operation") << "5+3A2=" << "2,00" << false << "" << false << L{"5+"};
        QTest::newRow("Esc is AC") << "12E" << "0" << false << "" << false << L{};
        QTest::newRow("sign change") << "5N" << "-5" << true << "" << false << L{"-5"};
        QTest::newRow("digits after a sign change keep it") << "5N3" << "-53" << true << "" << false << L{"-5"};
        QTest::newRow("negative result") << "5N3+2=" << "-51,00" << true << "" << false << L{"-53+", "2+", "-51,00="};
        QTest::newRow("minus key subtracts") << "9-4=" << "5,00" << false << "" << false << L{"9-", "4-", "5,00="};
        QTest::newRow("operators in the order typed") << "2+3x4=" << "20,00" << false << "" << false
                                                     << L{"2+", "3+", "5,00=", "5,00x", "4x", "20,00="};
        QTest::newRow("memory recalled") << "5PAR" << "5,00" << false << "" << true << L{"5,00M"};
        QTest::newRow("memory recalled twice is cleared") << "5PARR" << "5,00" << false << "" << false
                                                          << L{"5,00M", "5,00M"};
        QTest::newRow("a digit after M+ starts a new number") << "5P3QR" << "2,00" << false << "" << true << L{};
        QTest::newRow("MC") << "5PC" << "5" << false << "" << false << L{};
        // With nothing typed after "x", "=" uses the displayed 3 as the second operand: 3 × 3 = 9.
        QTest::newRow("= with nothing new typed squares") << "3x=" << "9,00" << false << "" << false
                                                          << L{"3x", "3x", "9,00="};

        // "x" then "=" squares the value on the display: nine squarings take
        // 10^10 past the extended range's 10^4932, ten take 10^-9 below it.
        const QString grande = QStringLiteral("9999999999") + QStringLiteral("x=").repeated(9);
        const QString pequeno = QStringLiteral("0,000000001") + QStringLiteral("x=").repeated(10);
        // Both range errors leave "** Erro **" as the last tape line.
        QTest::newRow("overflow") << grande << "    Overflow" << false << "" << false << L{"** Erro **"};
        QTest::newRow("underflow") << pequeno << "   Underflow" << false << "" << false << L{"** Erro **"};
    }
    void calculator_shows_and_tapes_each_step_as_a_desk_calculator()
    {
        QFETCH(QString, roteiro);
        QFETCH(QString, visor);
        QFETCH(bool, negativo);
        QFETCH(QString, indicador);
        QFETCH(bool, memoria);
        QFETCH(QStringList, fimDaFita);
        TfrmCalculadora janela;
        // The window is shown because the memory indicator check uses isVisible, which is false
        // for any child of a hidden window.
        janela.show();
        operar(janela, roteiro);
        // Stops here when operar already failed; comparing state after a half-run script would
        // only add noise.
        if (QTest::currentTestFailed())
            return;
        const Calculadora& c = janela.calculadora();
        if (visor.startsWith(u' '))
            QCOMPARE(c.textoVisor(), visor);
        else
            QCOMPARE(c.textoVisor().trimmed(), visor);
        QCOMPARE(c.negativo(), negativo);
        // An expected "-" is compared with the label text "--". This matches the "M--" and "+/--"
        // names in the script legend.
        QCOMPARE(janela.findChild<QLabel*>(QStringLiteral("indicadorOperador"))->text(),
                 indicador == QStringLiteral("-") ? QStringLiteral("--") : indicador);
        QCOMPARE(janela.findChild<QLabel*>(QStringLiteral("indicadorMemoria"))->isVisible(), memoria);
        const QStringList linhas = fita(janela);
        // Guards the tail slice below. On failure it prints the whole tape joined with '|'.
        QVERIFY2(linhas.size() >= fimDaFita.size(), qPrintable(linhas.join(u'|')));
        QCOMPARE(linhas.mid(linhas.size() - fimDaFita.size()), fimDaFita);
    }

    void calculator_writes_its_own_separators_whatever_the_locale_data()
    {
        QTest::addColumn<QString>("localidade");
        QTest::newRow("German") << "de_DE";
        QTest::newRow("US") << "en_US";
        QTest::newRow("C") << "C";
    }
    void calculator_writes_its_own_separators_whatever_the_locale()
    {
        // The default locale is set before the window is built and restored before any comparison,
        // so a failing QCOMPARE cannot leave it changed for later tests.
        QFETCH(QString, localidade);
        const QLocale anterior;
        QLocale::setDefault(QLocale(localidade));
        TfrmCalculadora janela;
        // Types the comma key in one number and the point key in the other; both must give the
        // calculator's own comma and thousands point in every locale.
        operar(janela, QStringLiteral("1234,5+0.25="));
        QLocale::setDefault(anterior);
        QCOMPARE(janela.calculadora().textoVisor().trimmed(), QStringLiteral("1.234,75"));
        QCOMPARE(fita(janela), (QStringList{QStringLiteral("1.234,5+"), QStringLiteral("0,25+"),
                                            QStringLiteral("1.234,75=")}));
    }

    void the_displayed_value_drags_into_a_money_field_data()
    {
        QTest::addColumn<QString>("roteiro");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<double>("valor");
        // Columns: the script, whether the field takes the drop, and the field's value afterwards.
        // Refused drops leave the new field at 0.
        QTest::newRow("a result") << "1234,5=" << true << 1234.5;
        QTest::newRow("digits being typed") << "1234567890,12" << true << 1234567890.12;
        // 2/3 shows 0,666666666 with free decimals; the field cuts this to cents, 0.66, with no
        // rounding up.
        QTest::newRow("free decimals cut to cents") << "l2/3=" << true << 0.66;
        QTest::newRow("a negative") << "5N=" << false << 0.0;
        QTest::newRow("an error") << "7/0=" << false << 0.0;
    }
    void the_displayed_value_drags_into_a_money_field()
    {
        QFETCH(QString, roteiro);
        QFETCH(bool, aceito);
        QFETCH(double, valor);
        TfrmCalculadora janela;
        operar(janela, roteiro);
        CampoValor campo;
        campo.show();
        // The caller owns the returned mime data. Its text is the display without padding.
        const std::unique_ptr<QMimeData> dados = janela.dadosArrastar();
        QCOMPARE(dados->text(), janela.calculadora().textoVisor().trimmed());
        QCOMPARE(soltar(&campo, dados.get()), aceito);
        QCOMPARE(campo.valor(), valor);
    }

    void one_calculator_window_keeps_its_state_for_the_whole_run()
    {
        // instancia returns the one window kept for the whole run. The script starts with Esc
        // because state left by an earlier test would otherwise show through.
        TfrmCalculadora* janela = TfrmCalculadora::instancia();
        QCOMPARE(janela->windowTitle(), QStringLiteral("Calculadora"));
        TfrmCalculadora::mostrar();
        operar(*janela, QStringLiteral("E42"));
        janela->hide();
        // The main window's command shows the same window, with no
        // declaration open.
        JanelaTeste principal;
        QVERIFY(principal.acao("acaoCalculadora")->isEnabled());
        // Triggering the main window's action must show the same instance, with "42" still on the
        // display.
        principal.acao("acaoCalculadora")->trigger();
        QVERIFY(janela->isVisible());
        QCOMPARE(TfrmCalculadora::instancia(), janela);
        QCOMPARE(janela->calculadora().textoVisor().trimmed(), QStringLiteral("42"));
        const auto* transportar = janela->findChild<QAbstractButton*>(QStringLiteral("botaoTransportar"));
        QCOMPARE(transportar->toolTip(), QStringLiteral("Após acionar este botão, clique no campo para onde o valor do "
                                                       "visor deve ser transportado."));
        // Hidden again so the shared window is not left visible for tests that follow.
        janela->hide();
    }

    void the_calculator_for_a_person_to_look_at()
    {
        // With VAXO_CAPTURAS=DIR the window is saved as DIR/calculadora.png,
        // a negative on the display, an operation pending and the memory set.
        const QString pasta = qEnvironmentVariable("VAXO_CAPTURAS");
        if (pasta.isEmpty())
            QSKIP("VAXO_CAPTURAS não definida");
        TfrmCalculadora janela;
        janela.show();
        // Waits for the window to be exposed so grab paints real content.
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // 1234,5 goes into memory with M+, 2+3= writes the tape, then 9876543,21 is negated and
        // "*" is left pending.
        operar(janela, QStringLiteral("1234,5P2+3=9876543,21N*"));
        QVERIFY(janela.grab().save(QDir(pasta).filePath(QStringLiteral("calculadora.png"))));
    }
};

VAXO_REGISTRAR_TESTE(TestCalculadora)
#include "TestCalculadora.moc"
