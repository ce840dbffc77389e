/*
 * Tests the form's input widgets by typing into them as a user would in a shown FormularioCampos
 * and then moving focus away: the money field CampoValor, the date field, the CPF and CNPJ/CPF
 * fields and the code boxes CaixaCodigo. Before each test, init installs a ServicoMensagensRoteiro
 * as TMsgErro's service so every refusal message is collected for checking. It then builds a fresh
 * form, fills the two code tables and waits for the form to be active. After each test, cleanup
 * drops the form, removes the service and restores the default locale. Each test checks the
 * field's value, its displayed text, the collected messages and the signals the field emitted.
 * Drags are replayed by soltar with data made by dadosArrastados.
 */
#include "RegistroTestes.h"
#include "ServicoMensagensRoteiro.h"

#include "campos/CaixaCodigo.h"
#include "campos/CampoCNPJCPF.h"
#include "campos/CampoCPF.h"
#include "campos/CampoData.h"
#include "campos/CampoValor.h"

#include "core/TMsgErro.h"
#include "tables/Validador.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {

// A small form holding one field of every kind, each the buddy of its
// caption, and a last field to leave the others for; shown and active, so
// focus and typing work as the user's.
class FormularioCampos : public QWidget {
public:
    // Each caption label is made the buddy of its field; the screen-reader test reads the field's
    // accessible name from that label, and "&" marks the keyboard shortcut.
    FormularioCampos()
    {
        setObjectName(QStringLiteral("formularioCampos"));
        setWindowTitle(QStringLiteral("Campos"));
        auto* disposicao = new QFormLayout(this);
        // With an extra widget, the field and the extra share one row and the extra gets all the
        // spare width (stretch 1). This is used for the description labels beside the code boxes.
        const auto linha = [&](const QString& legenda, QWidget* campo, QWidget* extra = nullptr) {
            auto* rotulo = new QLabel(legenda, this);
            rotulo->setBuddy(campo);
            if (!extra) {
                disposicao->addRow(rotulo, campo);
                return;
            }
            auto* par = new QHBoxLayout;
            par->addWidget(campo);
            par->addWidget(extra, 1);
            disposicao->addRow(rotulo, par);
        };
        valor = new CampoValor(this);
        valor->setObjectName(QStringLiteral("editValor"));
        calculado = new CampoValor(this);
        calculado->setObjectName(QStringLiteral("editResultado"));
        // Marked as computed; the tests expect it read-only, without focus, showing negatives and
        // refusing drops.
        calculado->setCalculado(true);
        data = new CampoData(this);
        data->setObjectName(QStringLiteral("editDataNascimento"));
        cpf = new CampoCPF(this);
        cpf->setObjectName(QStringLiteral("editCPFConjuge"));
        ni = new CampoCNPJCPF(this);
        ni->setObjectName(QStringLiteral("editCNPJCPF"));
        codigo = new CaixaCodigo(this);
        codigo->setObjectName(QStringLiteral("caixaCodigoBem"));
        descricao = new QLabel(this);
        descricao->setObjectName(QStringLiteral("rotuloDescricaoBem"));
        // The box writes into this label either the description of the typed code or its
        // invalid-code message.
        codigo->setRotuloDescricao(descricao);
        pais = new CaixaCodigo(this);
        pais->setObjectName(QStringLiteral("caixaPais"));
        nomePais = new QLabel(this);
        pais->setRotuloDescricao(nomePais);
        // The field that leaving moves focus to; focus landing here is how tests tell that a field
        // let the user go.
        proximo = new QLineEdit(this);
        proximo->setObjectName(QStringLiteral("editDiscriminacao"));
        // Only "&Data" and "&Código" carry a mnemonic; the accessible names expected later have
        // the "&" removed.
        linha(QStringLiteral("Situação em 31/12/2002 (R$):"), valor);
        linha(QStringLiteral("RESULTADO:"), calculado);
        linha(QStringLiteral("&Data de nascimento:"), data);
        linha(QStringLiteral("CPF do cônjuge:"), cpf);
        linha(QStringLiteral("CNPJ/CPF da fonte pagadora:"), ni);
        linha(QStringLiteral("&Código:"), codigo, descricao);
        linha(QStringLiteral("País:"), pais, nomePais);
        linha(QStringLiteral("Discriminação:"), proximo);
    }

    // Shows the form as the active window (the focus needs one).
    bool mostrar()
    {
        show();
        // Keyboard focus only works in the active window. The result is checked by QVERIFY in
        // init, so a form that never activates fails the test early.
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

    // Types into the field as the user does, then leaves it with Tab.
    static void digitar(QWidget* campo, const QString& texto)
    {
        // Tab as the focus reason reproduces the user tabbing in. The fields react to that, for
        // example by showing the bare digits with all the text selected.
        campo->setFocus(Qt::TabFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(campo)) {
            // Clears the old text so typing replaces it. A widget that is not a QLineEdit, such as
            // the combo-style CaixaCodigo, gets the keys without clearing.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
        }
        QTest::keyClicks(campo, texto);
    }
    // Moving focus to the last field is what sets off the left field's check, message and signals.
    void sair() { proximo->setFocus(Qt::TabFocusReason); }

    // Owned by the form through Qt parenting; only valid while the form lives.
    CampoValor* valor;
    CampoValor* calculado;
    CampoData* data;
    CampoCPF* cpf;
    CampoCNPJCPF* ni;
    CaixaCodigo* codigo;
    QLabel* descricao;
    CaixaCodigo* pais;
    QLabel* nomePais;
    QLineEdit* proximo;
};

// Builds a code table from UTF-8 pairs; each element is held by unique_ptr, so the list is handed
// to preencher by move.
ListaElementosTabela tabela(std::initializer_list<std::pair<const char*, const char*>> linhas)
{
    ListaElementosTabela lista;
    for (const auto& [codigo, descricao] : linhas)
        lista.push_back(std::make_unique<ElementoTabela>(QString::fromUtf8(codigo), QString::fromUtf8(descricao)));
    return lista;
}

// Serve both as the box's message and as the text the description label is expected to show for a
// bad code.
const QString kBemInvalido = QStringLiteral("Código de bem/direito em branco ou inválido");
const QString kPaisInvalido = QStringLiteral("Código de pais inválido");
// The message boxes end every sentence with its full stop.
QString frase(const QString& texto)
{
    // "abc" becomes "abc.", "abc." and "" stay as they are; the constants above have no stop, but
    // the collected messages do.
    return texto.isEmpty() || texto.endsWith(u'.') ? texto : texto + u'.';
}

QMimeData* dadosArrastados(const QString& formato, const QString& texto)
{
    // The caller owns the result and wraps it in unique_ptr. Only "text/plain" goes through
    // setText; any other format gets raw UTF-8 bytes.
    auto* dados = new QMimeData;
    if (formato == QStringLiteral("text/plain"))
        dados->setText(texto);
    else
        dados->setData(formato, texto.toUtf8());
    return dados;
}

// Drops the data on the widget as a drag from another widget would; true
// when the widget took it.
bool soltar(QWidget* alvo, const QMimeData* dados)
{
    // Aimed at the centre; the enter event takes a QPoint, the drop a QPointF.
    const QPointF ponto(alvo->width() / 2.0, alvo->height() / 2.0);
    QDragEnterEvent entrada(ponto.toPoint(), Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &entrada);
    if (!entrada.isAccepted())
        return false;
    QDropEvent soltura(ponto, Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &soltura);
    return soltura.isAccepted();
}

} // namespace

class TestCampos : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Saved before any test changes the default locale, so cleanup can restore it.
        localidadeAnterior_ = QLocale();
        mensagens_ = std::make_shared<ServicoMensagensRoteiro>();
        // Installed before the form is built, so any message the fields raise goes to this
        // service.
        TMsgErro::definirServico(mensagens_);
        form_ = std::make_unique<FormularioCampos>();
        form_->codigo->setMensagemCodigoInvalido(kBemInvalido);
        form_->codigo->preencher(tabela({{"11", "Prédio residencial"}, {"12", "Prédio comercial"},
                                         {"61", "Conta corrente no Brasil"}, {"62", "Conta corrente no exterior"}}));
        // Country codes are three numeric characters, so a typed "23" is read as "023".
        form_->pais->setTamanhoCodigo(3);
        form_->pais->setCodigoNumerico(true);
        form_->pais->setMensagemCodigoInvalido(kPaisInvalido);
        form_->pais->preencher(tabela({{"013", "Afeganistão"}, {"023", "Alemanha"}, {"105", "Brasil"}}));
        QVERIFY(form_->mostrar());
    }

    void cleanup()
    {
        // The form is destroyed before the message service is removed.
        form_.reset();
        TMsgErro::definirServico(nullptr);
        QLocale::setDefault(localidadeAnterior_);
    }

    // Examples: "123456789012,345" is cut at fourteen characters, "123456789012,3", giving
    // 123456789012.3; fifteen digits keep the first fourteen, 12345678901234.
    void money_field_reads_back_the_amount_typed_and_shows_it_with_thousands_points_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("cents") << "1234,56" << 1234.56 << "1.234,56";
        QTest::newRow("thousands point typed") << "1.234,5" << 1234.5 << "1.234,50";
        QTest::newRow("comma first") << ",5" << 0.5 << "0,50";
        QTest::newRow("minus key refused") << "-12,5" << 12.5 << "12,50";
        QTest::newRow("minus inside refused") << "1-2" << 12.0 << "12,00";
        QTest::newRow("third decimal refused") << "12,345" << 12.34 << "12,34";
        QTest::newRow("second comma refused") << "1,2,3" << 1.23 << "1,23";
        QTest::newRow("letters refused") << "a7b" << 7.0 << "7,00";
        QTest::newRow("fourteen characters at most") << "123456789012,345" << 123456789012.3 << "123.456.789.012,30";
        QTest::newRow("fifteenth digit refused") << "123456789012345" << 12345678901234.0 << "12.345.678.901.234,00";
        QTest::newRow("nothing typed") << "" << 0.0 << "0,00";
    }
    void money_field_reads_back_the_amount_typed_and_shows_it_with_thousands_points()
    {
        QFETCH(QString, digitado);
        QFETCH(double, valor);
        QFETCH(QString, mostrado);
        // Created before typing so every value change, including those during typing, is caught.
        QSignalSpy alterado(form_->valor, &CampoValor::valorAlterado);
        FormularioCampos::digitar(form_->valor, digitado);
        // The value is already readable while the cursor is still in the field, before leaving.
        QCOMPARE(form_->valor->valor(), valor);
        form_->sair();
        // After leaving, the text has thousands points and exactly two decimals.
        QCOMPARE(form_->valor->text(), mostrado);
        QCOMPARE(form_->valor->valor(), valor);
        QVERIFY(!alterado.isEmpty());
        // The last emission carries the final value as its first argument.
        QCOMPARE(alterado.last().first().toDouble(), valor);
        // Going back to it shows the amount to type over, without the points.
        form_->valor->setFocus(Qt::TabFocusReason);
        QVERIFY(!form_->valor->text().contains(u'.'));
        QCOMPARE(form_->valor->selectedText(), form_->valor->text());
        // Refused characters are dropped silently; no row raises a message.
        QVERIFY(mensagens_->mensagens().isEmpty());
    }

    void computed_money_field_shows_negatives_and_takes_no_typing()
    {
        CampoValor* campo = form_->calculado;
        // A computed field shows a negative with its sign and thousands point: -1234.5 appears as
        // "-1.234,50".
        campo->setValor(-1234.5);
        QCOMPARE(campo->text(), QStringLiteral("-1.234,50"));
        QVERIFY(campo->isReadOnly());
        QCOMPARE(campo->focusPolicy(), Qt::NoFocus);
        // Typing into a read-only field must not change the value.
        QTest::keyClicks(campo, QStringLiteral("99"));
        QCOMPARE(campo->valor(), -1234.5);
        const std::unique_ptr<QMimeData> dados(dadosArrastados(CampoValor::kFormatoArrastar, QStringLiteral("5")));
        QVERIFY(!soltar(campo, dados.get()));
        campo->setValor(0);
        QCOMPARE(campo->text(), QStringLiteral("0,00"));
    }

    // Columns: the mime format, the dragged text, whether it is taken, and the value after. The
    // calculator format comes with leading blanks, as in its display.
    void money_field_takes_a_dragged_amount_that_it_could_have_been_typed_with_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<double>("valor");
        const QString nosso = CampoValor::kFormatoArrastar;
        const QString texto = QStringLiteral("text/plain");
        QTest::newRow("display with blanks") << nosso << "     1.234,5" << true << 1234.5;
        QTest::newRow("whole number") << nosso << "           7" << true << 7.0;
        // "0,333333333" is cut to 0.33 with no rounding, the same rule as for typed decimals.
        QTest::newRow("cut to cents") << nosso << " 0,333333333" << true << 0.33;
        QTest::newRow("ten integer digits") << nosso << "9.999.999.999,99" << true << 9999999999.99;
        QTest::newRow("plain text") << texto << "12,00" << true << 12.0;
        QTest::newRow("negative") << nosso << "          -5" << false << 0.0;
        QTest::newRow("error text") << nosso << "        Erro" << false << 0.0;
        QTest::newRow("division error") << nosso << "      Erro/0" << false << 0.0;
        // Fifteen whole digits are more than the field could have been typed with, so the drop is
        // refused.
        QTest::newRow("too long") << nosso << "999.999.999.999.999" << false << 0.0;
        QTest::newRow("empty") << nosso << "   " << false << 0.0;
        QTest::newRow("plain words") << texto << "doze reais" << false << 0.0;
    }
    void money_field_takes_a_dragged_amount_that_it_could_have_been_typed_with()
    {
        QFETCH(QString, formato);
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        QFETCH(double, valor);
        // Starts from 42 so a refused drop visibly leaves the value alone. The spy is made after
        // this, so only an accepted drop counts one emission.
        form_->valor->setValor(42);
        QSignalSpy alterado(form_->valor, &CampoValor::valorAlterado);
        const std::unique_ptr<QMimeData> dados(dadosArrastados(formato, texto));
        QCOMPARE(soltar(form_->valor, dados.get()), aceito);
        QCOMPARE(form_->valor->valor(), aceito ? valor : 42.0);
        QCOMPARE(alterado.count(), aceito ? 1 : 0);
    }

    // Columns: the typed text, the expected date (Validador::dataVazia when refused or empty), the
    // text shown after leaving, and the refusal message. Per the rows, "03" gives 1903 and "02"
    // gives 2002.
    void date_field_reads_the_typed_date_and_refuses_one_that_does_not_exist_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("full year") << "01022002" << QDate(2002, 2, 1) << "01/02/2002" << "";
        QTest::newRow("two-digit year of the 1900s") << "010203" << QDate(1903, 2, 1) << "01/02/1903" << "";
        QTest::newRow("two-digit year of the 2000s") << "150702" << QDate(2002, 7, 15) << "15/07/2002" << "";
        QTest::newRow("letters ignored") << "ab29021996" << QDate(1996, 2, 29) << "29/02/1996" << "";
        // An empty date shows only the mask's slashes, "//".
        QTest::newRow("empty is the empty date") << "" << Validador::dataVazia() << "//" << "";
        QTest::newRow("no such day") << "31022002" << Validador::dataVazia() << "31/02/2002" << "Data inválida.";
        QTest::newRow("no such month") << "01132002" << Validador::dataVazia() << "01/13/2002" << "Data inválida.";
        QTest::newRow("day only") << "12" << Validador::dataVazia() << "12//" << "Data inválida.";
    }
    void date_field_reads_the_typed_date_and_refuses_one_that_does_not_exist()
    {
        QFETCH(QString, digitado);
        QFETCH(QDate, data);
        QFETCH(QString, mostrado);
        QFETCH(QString, recusa);
        QSignalSpy confirmado(form_->data, &CampoTexto::confirmado);
        FormularioCampos::digitar(form_->data, digitado);
        form_->sair();
        QCOMPARE(form_->data->data(), data);
        // A refused date keeps the typed text; only the value becomes the empty date.
        QCOMPARE(form_->data->text(), mostrado);
        if (recusa.isEmpty()) {
            QVERIFY(mensagens_->mensagens().isEmpty());
            QCOMPARE(confirmado.count(), 1);
            // An accepted date lets focus move on to the next field.
            QVERIFY(form_->proximo->hasFocus());
        } else {
            QCOMPARE(mensagens_->textos(), QStringList{recusa});
            QCOMPARE(mensagens_->ultima().tipo, TipoDialogo::Erro);
            QCOMPARE(confirmado.count(), 0);
            // The cursor is back in the refused field, and that return is no
            // second leaving.
            QVERIFY(form_->data->hasFocus());
        }
    }

    void date_field_shows_a_date_set_by_the_ficha_and_empties_for_the_empty_date()
    {
        form_->data->setData(QDate(1970, 5, 9));
        QCOMPARE(form_->data->text(), QStringLiteral("09/05/1970"));
        QCOMPARE(form_->data->data(), QDate(1970, 5, 9));
        form_->data->setData(Validador::dataVazia());
        QVERIFY(form_->data->vazio());
        QCOMPARE(form_->data->data(), Validador::dataVazia());
    }

    // Columns: the typed text; the form's own message, where empty means the field's default;
    // whether it warns instead of erring; whether empty is allowed; the kept digits; and the
    // expected message, which gets a full stop when the form's message has none.
    void cpf_fields_keep_the_digits_and_refuse_as_each_ficha_words_it_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagemFicha");
        QTest::addColumn<bool>("aviso");
        QTest::addColumn<bool>("aceitaVazio");
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("valid") << "11144477735" << "" << false << true << "11144477735" << "";
        QTest::newRow("typed with its punctuation") << "111.444.777-35" << "" << false << true << "11144477735" << "";
        QTest::newRow("wrong check digit") << "11144477736" << "" << false << true << "11144477736"
                                           << "Número de inscrição no CPF inválido.";
        QTest::newRow("reserved number") << "00000000191" << "" << false << true << "00000000191"
                                         << "Número de inscrição no CPF inválido.";
        QTest::newRow("spouse warns in its words") << "1234" << "Número de inscrição no CPF do cônjuge inválido." << true
                                                   << true << "1234" << "Número de inscrição no CPF do cônjuge inválido.";
        QTest::newRow("empty spouse passes") << "" << "Número de inscrição no CPF do cônjuge inválido." << true << true
                                             << "" << "";
        QTest::newRow("dependant's refusal") << "12345678900" << "CPF do dependente inválido" << false << true
                                             << "12345678900" << "CPF do dependente inválido.";
        QTest::newRow("empty where required") << "" << "" << false << false << ""
                                              << "Número de inscrição no CPF em branco.";
    }
    void cpf_fields_keep_the_digits_and_refuse_as_each_ficha_words_it()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagemFicha);
        QFETCH(bool, aviso);
        QFETCH(bool, aceitaVazio);
        QFETCH(QString, cpf);
        QFETCH(QString, recusa);
        CampoCPF* campo = form_->cpf;
        // The form is rebuilt for each row, so these settings never carry from one row to the
        // next.
        campo->setMensagemRecusa(mensagemFicha);
        campo->setTipoRecusa(aviso ? TipoDialogo::Aviso : TipoDialogo::Erro);
        campo->setAceitaVazio(aceitaVazio);
        QSignalSpy recusado(campo, &CampoTexto::recusado);
        FormularioCampos::digitar(campo, digitado);
        form_->sair();
        QCOMPARE(campo->cpf(), cpf);
        if (recusa.isEmpty()) {
            QVERIFY(mensagens_->mensagens().isEmpty());
            QVERIFY(recusado.isEmpty());
        } else {
            QCOMPARE(mensagens_->textos(), QStringList{recusa});
            QCOMPARE(mensagens_->ultima().tipo, aviso ? TipoDialogo::Aviso : TipoDialogo::Erro);
            QCOMPARE(recusado.count(), 1);
            QVERIFY(campo->hasFocus());
        }
        // Only eleven-digit values are checked for the mask, built from slices of 3, 3, 3 and 2:
        // "11144477735" becomes "111.444.777-35".
        if (cpf.size() == 11)
            QCOMPARE(campo->text(), cpf.left(3) + u'.' + cpf.mid(3, 3) + u'.' + cpf.mid(6, 3) + u'-' + cpf.right(2));
    }

    void cpf_field_set_by_the_ficha_shows_its_mask_and_leaving_for_cancel_checks_nothing()
    {
        CampoCPF* campo = form_->cpf;
        // Takes the masked form and keeps only the digits.
        campo->setCPF(QStringLiteral("529.982.247-25"));
        QCOMPARE(campo->text(), QStringLiteral("529.982.247-25"));
        QCOMPARE(campo->cpf(), QStringLiteral("52998224725"));
        // Leaving toward proximo skips the check, so "123" raises nothing and focus lands there;
        // conferir still checks on demand and raises the message.
        campo->ignorarSaidaPara(form_->proximo);
        FormularioCampos::digitar(campo, QStringLiteral("123"));
        form_->sair();
        QVERIFY(mensagens_->mensagens().isEmpty());
        QVERIFY(form_->proximo->hasFocus());
        // The ficha can still check it itself, as its OK button does.
        QVERIFY(!campo->conferir());
        QCOMPARE(mensagens_->textos(), QStringList{QStringLiteral("Número de inscrição no CPF inválido.")});
    }

    void cnpj_cpf_field_types_digits_and_shows_the_punctuation_of_its_kind_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("ni");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("recusa");
        // A CNPJ has fourteen digits and a CPF eleven; any other length stays bare digits, as
        // "12345" shows.
        QTest::newRow("CNPJ") << "11222333000181" << "11222333000181" << "11.222.333/0001-81" << "";
        QTest::newRow("CNPJ with punctuation") << "11.222.333/0001-81" << "11222333000181" << "11.222.333/0001-81" << "";
        QTest::newRow("CPF") << "11144477735" << "11144477735" << "111.444.777-35" << "";
        QTest::newRow("letters refused while typing") << "111a444b77735" << "11144477735" << "111.444.777-35" << "";
        QTest::newRow("wrong CNPJ") << "11222333000182" << "11222333000182" << "11.222.333/0001-82"
                                    << "Número de inscrição no CNPJ/CPF inválido.";
        QTest::newRow("wrong length stays bare") << "12345" << "12345" << "12345"
                                                 << "Número de inscrição no CNPJ/CPF inválido.";
    }
    void cnpj_cpf_field_types_digits_and_shows_the_punctuation_of_its_kind()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, ni);
        QFETCH(QString, mostrado);
        QFETCH(QString, recusa);
        CampoCNPJCPF* campo = form_->ni;
        campo->setMensagemRecusa(QStringLiteral("Número de inscrição no CNPJ/CPF inválido."));
        campo->setTipoRecusa(TipoDialogo::Aviso);
        // The field does not pull the cursor back after a refusal; the test itself refocuses it
        // below to see the bare digits.
        campo->setVoltarAoCampo(false);
        FormularioCampos::digitar(campo, digitado);
        form_->sair();
        QCOMPARE(campo->ni(), ni);
        QCOMPARE(campo->text(), mostrado);
        QCOMPARE(mensagens_->textos(), recusa.isEmpty() ? QStringList{} : QStringList{recusa});
        // Back in the field, the user edits the bare digits.
        campo->setFocus(Qt::TabFocusReason);
        QCOMPARE(campo->text(), ni);
    }

    // Columns: which box; the typed text; the code kept; the description label text; and the
    // refusal, where empty means accepted. The asset box keeps two characters ("621" becomes
    // "62"); the country box pads numbers to three.
    void code_box_shows_the_description_or_the_fichas_message_data()
    {
        QTest::addColumn<bool>("pais");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("code of the table") << false << "12" << "12" << "Prédio comercial" << "";
        QTest::newRow("code absent") << false << "99" << "99" << kBemInvalido << kBemInvalido;
        QTest::newRow("one character, then left") << false << "6" << "6" << kBemInvalido << kBemInvalido;
        QTest::newRow("third character refused") << false << "621" << "62" << "Conta corrente no exterior" << "";
        QTest::newRow("country with its zeros") << true << "023" << "023" << "Alemanha" << "";
        QTest::newRow("country as a number") << true << "23" << "023" << "Alemanha" << "";
        QTest::newRow("country as letters") << true << "AB" << "AB" << kPaisInvalido << kPaisInvalido;
        QTest::newRow("country absent") << true << "999" << "999" << kPaisInvalido << kPaisInvalido;
    }
    void code_box_shows_the_description_or_the_fichas_message()
    {
        QFETCH(bool, pais);
        QFETCH(QString, digitado);
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        QFETCH(QString, recusa);
        CaixaCodigo* caixa = pais ? form_->pais : form_->codigo;
        QLabel* rotulo = pais ? form_->nomePais : form_->descricao;
        QSignalSpy aceito(caixa, &CaixaCodigo::codigoAceito);
        QSignalSpy recusado(caixa, &CaixaCodigo::codigoRecusado);
        FormularioCampos::digitar(caixa, digitado);
        form_->sair();
        // The code and the box's text agree, including the padded "023".
        QCOMPARE(caixa->codigo(), codigo);
        QCOMPARE(caixa->currentText(), codigo);
        QCOMPARE(rotulo->text(), descricao);
        // Checked once: when typed whole, or else when left, never both.
        if (recusa.isEmpty()) {
            QVERIFY(mensagens_->mensagens().isEmpty());
            QCOMPARE(aceito.count(), 1);
            // The second argument of codigoAceito is the description.
            QCOMPARE(aceito.first().at(1).toString(), descricao);
            QCOMPARE(caixa->elemento().getCodigo(), codigo);
        } else {
            // The constants lack the full stop that the collected message has, so frase adds it.
            QCOMPARE(mensagens_->textos(), QStringList{frase(recusa)});
            QCOMPARE(mensagens_->ultima().tipo, TipoDialogo::Erro);
            QCOMPARE(recusado.count(), 1);
            QVERIFY(!caixa->valido());
            // numero is the numeric reading of the typed text, for example 99 for "99" and 0 for
            // "AB".
            QCOMPARE(caixa->numero(), pais && digitado == QStringLiteral("999") ? 999 : digitado.toInt());
        }
    }

    void code_box_takes_a_code_picked_from_its_list()
    {
        CaixaCodigo* caixa = form_->codigo;
        QSignalSpy aceito(caixa, &CaixaCodigo::codigoAceito);
        caixa->setFocus(Qt::TabFocusReason);
        caixa->showPopup();
        // The list has two columns, code and description. Row 2 is "61", since the table was
        // filled in the order 11, 12, 61, 62.
        QAbstractItemView* lista = caixa->view();
        // The popup appears asynchronously, so the check retries until it is visible.
        QTRY_VERIFY(lista->isVisible());
        QCOMPARE(lista->model()->columnCount(), 2);
        QCOMPARE(lista->model()->index(2, 1).data().toString(), QStringLiteral("Conta corrente no Brasil"));
        const QModelIndex linha = lista->model()->index(2, 1);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(linha).center());
        QTRY_COMPARE(aceito.count(), 1);
        QCOMPARE(caixa->codigo(), QStringLiteral("61"));
        QCOMPARE(form_->descricao->text(), QStringLiteral("Conta corrente no Brasil"));
        form_->sair();
        // Leaving after a pick must not check the code a second time; the count stays at 1.
        QCOMPARE(aceito.count(), 1);
        QVERIFY(mensagens_->mensagens().isEmpty());
    }

    void code_box_shows_a_code_held_by_the_ficha_without_a_message()
    {
        // Codes set by the form fill the label but raise no message, even the absent "77", whose
        // label shows the invalid text.
        form_->pais->setCodigo(QStringLiteral("105"));
        QCOMPARE(form_->nomePais->text(), QStringLiteral("Brasil"));
        form_->codigo->setCodigo(QStringLiteral("77"));
        QCOMPARE(form_->descricao->text(), kBemInvalido);
        form_->codigo->limpar();
        QCOMPARE(form_->descricao->text(), QString());
        // Passing through the box without typing checks nothing.
        form_->codigo->setFocus(Qt::TabFocusReason);
        form_->sair();
        QVERIFY(mensagens_->mensagens().isEmpty());
    }

    void fields_format_and_read_the_same_whatever_the_locale_data()
    {
        QTest::addColumn<QString>("localidade");
        QTest::newRow("German") << "de_DE";
        QTest::newRow("US") << "en_US";
        QTest::newRow("Brazilian") << "pt_BR";
        QTest::newRow("C") << "C";
    }
    void fields_format_and_read_the_same_whatever_the_locale()
    {
        QFETCH(QString, localidade);
        // Set before the form is built so the widgets are created under this locale; cleanup
        // restores the previous one.
        QLocale::setDefault(QLocale(localidade));
        // Widgets made under that locale, as a form opened after it was set.
        FormularioCampos form;
        QVERIFY(form.mostrar());
        // Focus starts on the last field so each later move into a field is a real focus change.
        form.sair();
        form.valor->setValor(1234567.5);
        QCOMPARE(form.valor->text(), QStringLiteral("1.234.567,50"));
        FormularioCampos::digitar(form.valor, QStringLiteral("9876,5"));
        form.sair();
        QCOMPARE(form.valor->valor(), 9876.5);
        QCOMPARE(form.valor->text(), QStringLiteral("9.876,50"));
        form.calculado->setValor(-0.5);
        QCOMPARE(form.calculado->text(), QStringLiteral("-0,50"));
        FormularioCampos::digitar(form.data, QStringLiteral("05061971"));
        form.sair();
        QCOMPARE(form.data->data(), QDate(1971, 6, 5));
        QCOMPARE(form.data->text(), QStringLiteral("05/06/1971"));
        form.ni->setNI(QStringLiteral("11222333000181"));
        QCOMPARE(form.ni->text(), QStringLiteral("11.222.333/0001-81"));
        // The service installed by init is still in place; a misread number or date in any locale
        // would show up here.
        QVERIFY(mensagens_->mensagens().isEmpty());
    }

    void every_field_is_named_by_its_caption_for_a_screen_reader()
    {
        // The picture of the form, for a person to look at (VAXO_CAPTURAS=DIR).
        form_->valor->setValor(1234.56);
        form_->calculado->setValor(-98765.43);
        form_->data->setData(QDate(1970, 5, 9));
        form_->cpf->setCPF(QStringLiteral("11144477735"));
        form_->ni->setNI(QStringLiteral("11222333000181"));
        form_->codigo->setCodigo(QStringLiteral("11"));
        form_->pais->setCodigo(QStringLiteral("23"));
        form_->sair();
        // Lets pending layout and paint events run before sizing to the hint and grabbing.
        QCoreApplication::processEvents();
        form_->resize(form_->sizeHint());
        QCoreApplication::processEvents();
        const QString pasta = qEnvironmentVariable("VAXO_CAPTURAS");
        if (!pasta.isEmpty())
            form_->grab().save(QDir(pasta).filePath(QStringLiteral("campos.png")));

        const QList<QPair<QWidget*, QString>> esperados = {
            {form_->valor, QStringLiteral("Situação em 31/12/2002 (R$):")},
            {form_->calculado, QStringLiteral("RESULTADO:")},
            {form_->data, QStringLiteral("Data de nascimento:")},
            {form_->cpf, QStringLiteral("CPF do cônjuge:")},
            {form_->ni, QStringLiteral("CNPJ/CPF da fonte pagadora:")},
        };
        for (const auto& [campo, nome] : esperados) {
            // Each field's name must come from its buddy caption, with any "&" removed.
            QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(campo);
            QVERIFY2(acessivel, qPrintable(campo->objectName()));
            QCOMPARE(acessivel->text(QAccessible::Name), nome);
        }
        // A combo box gives its text as its name; its caption reaches the
        // screen reader as the label it is labelled by.
        QAccessibleInterface* caixa = QAccessible::queryAccessibleInterface(form_->codigo);
        QStringList rotulos;
        // For the combo box the caption arrives through the Label relation rather than as its
        // name.
        for (const auto& [rotulo, relacao] : caixa->relations(QAccessible::Label))
            rotulos.append(rotulo->text(QAccessible::Name));
        QCOMPARE(rotulos, QStringList{QStringLiteral("Código:")});
    }

private:
    // Shared with TMsgErro, which holds it while the test runs.
    std::shared_ptr<ServicoMensagensRoteiro> mensagens_;
    std::unique_ptr<FormularioCampos> form_;
    // Restored by cleanup, since some tests change the default locale.
    QLocale localidadeAnterior_;
};

VAXO_REGISTRAR_TESTE(TestCampos)
#include "TestCampos.moc"
