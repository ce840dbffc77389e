/*
 * Checks that CasoCriarDeclaracao::criar rejects bad input with a distinct exception type per
 * check, each carrying the dialog's message text. It also checks that the checks run in order, so
 * an existing CPF is reported before the name is examined. A declaration for 11144477735 is
 * created first so the duplicate row has something to collide with. After reopening, the stored
 * list must hold two declarations on success and one on any refusal.
 */
#include "ContextoCasos.h"
#include "RegistroTestes.h"

#include "core/EInvalido.h"
#include "services/casos/CasoCriarDeclaracao.h"
#include "services/casos/ExcecoesCasos.h"

#include <QTest>

// The checks of the new-declaration dialog, each of its own kind so that the
// dialog shows it as it should: an error, an attention notice, a warning.
class TestCasoCriarDeclaracao : public QObject {
    Q_OBJECT

private slots:
    void each_field_is_checked_in_the_dialogs_order_data();
    void each_field_is_checked_in_the_dialogs_order();
};

void TestCasoCriarDeclaracao::each_field_is_checked_in_the_dialogs_order_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("nome");
    // The kind of refusal: "" none, "cpf", "existente", "espolio", "nome".
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("mensagem");
    // The CPF is accepted with or without punctuation. This row passes it formatted, yet the
    // created declaration is compared against the unformatted digits.
    QTest::newRow("created") << "529.982.247-25" << "João Lima" << "" << "";
    QTest::newRow("invalid CPF") << "52998224726" << "João Lima" << "cpf" << "Número de inscrição no CPF inválido";
    QTest::newRow("CPF already there, before the name")
        << "111.444.777-35" << "X" << "existente"
        << "Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF.";
    QTest::newRow("estate name") << "52998224725" << "Espólio de João Lima" << "espolio"
                                 << "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO";
    QTest::newRow("one-word name") << "52998224725" << "João" << "nome" << "Nome tem menos de 2 partes";
}

void TestCasoCriarDeclaracao::each_field_is_checked_in_the_dialogs_order()
{
    QFETCH(QString, cpf);
    QFETCH(QString, nome);
    QFETCH(QString, tipo);
    QFETCH(QString, mensagem);
    ContextoCasos c;
    CasoCriarDeclaracao caso(*c.fachada);
    caso.criar(QStringLiteral("11144477735"), QStringLiteral("Ana Souza"), true);

    QString obtido;
    QString mensagemObtida;
    // Any exception outside the four caught types propagates and fails the test.
    try {
        const IdDeclaracaoPtr id = caso.criar(cpf, nome, false);
        QCOMPARE(id->getCPF(), QStringLiteral("52998224725"));
    } catch (const EDeclaracaoExistente& e) {
        obtido = QStringLiteral("existente");
        mensagemObtida = e.mensagem();
    } catch (const ECpfInvalido& e) {
        obtido = QStringLiteral("cpf");
        mensagemObtida = e.mensagem();
    } catch (const ENomeEspolioInvalido& e) {
        obtido = QStringLiteral("espolio");
        mensagemObtida = e.mensagem();
    } catch (const ENomeInvalido& e) {
        obtido = QStringLiteral("nome");
        mensagemObtida = e.mensagem();
    }
    QCOMPARE(obtido, tipo);
    QCOMPARE(mensagemObtida, mensagem);
    const auto lista = c.reabrir().listarIdDeclaracoes();
    // Counted after reopening, so a refused call must not leave a partly created declaration
    // stored.
    QCOMPARE(lista->quantidade(), tipo.isEmpty() ? 2 : 1);
}

VAXO_REGISTRAR_TESTE(TestCasoCriarDeclaracao)

#include "TestCasoCriarDeclaracao.moc"
