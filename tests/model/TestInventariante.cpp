/*
 * Qt Test cases for the estate administrator: the items its check reports, how the CPF is stored
 * without its mask, and what its validators raise. descrever renders each item as
 * kind|field|message. The rows show that a wholly blank ficha reports nothing, while any typed
 * field makes the CPF required. The name is checked only once a CPF is present. The validator rows
 * hold std::function values that are run and compared against an expected EErroVaxo text.
 */
#include "RegistroTestes.h"

#include "core/Evaxo.h"
#include "model/Inventariante.h"

#include <QTest>
#include <functional>

namespace {

// Prefixes each item with "erro|" or "aviso|" so that a change of kind also fails the comparison.
QStringList descrever(const ListaPendencias& lista)
{
    QStringList linhas;
    for (const Pendencia& p : lista)
        linhas << (p.isErro() ? QStringLiteral("erro|") : QStringLiteral("aviso|")) + p.getCampo() + u'|'
                + p.getMensagem();
    return linhas;
}

// Both CPF texts sit on the same field, so the message alone tells a blank CPF from an invalid
// one.
const QString kCpfEmBranco =
    QStringLiteral("erro|N.º do CPF do Inventariante|Número de inscrição no CPF em branco");
const QString kCpfInvalido =
    QStringLiteral("erro|N.º do CPF do Inventariante|Número de inscrição no CPF inválido");
const QString kFaltaNome = QStringLiteral("erro|Nome do Inventariante|Falta nome do inventariante");

} // namespace

class TestInventariante : public QObject {
    Q_OBJECT

private slots:
    void pending_items_of_the_estate_administrator_data();
    void pending_items_of_the_estate_administrator();
    void items_carry_the_estate_ficha_name_and_number_zero();
    void cpf_is_stored_without_mask_characters_data();
    void cpf_is_stored_without_mask_characters();
    void validating_setters_raise_errors_with_the_validator_text_data();
    void validating_setters_raise_errors_with_the_validator_text();
};

void TestInventariante::pending_items_of_the_estate_administrator_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("endereco");
    QTest::addColumn<QStringList>("itens");

    // An untouched ficha reports nothing at all.
    QTest::newRow("blank ficha") << "" << "" << "" << QStringList();
    QTest::newRow("complete administrator") << "11144477735" << "Maria da Silva" << "Rua A, 1" << QStringList();
    QTest::newRow("only the address: the CPF and nothing on the name")
        << "" << "" << "Rua A, 1" << QStringList{kCpfEmBranco};
    // A name without a CPF reports only the CPF, because the name is not checked until a CPF is
    // present.
    QTest::newRow("only the name: the name waits for the CPF")
        << "" << "Maria da Silva" << "" << QStringList{kCpfEmBranco};
    QTest::newRow("CPF without name") << "11144477735" << "" << "" << QStringList{kFaltaNome};
    QTest::newRow("CPF with blank name") << "11144477735" << "   " << "" << QStringList{kFaltaNome};
    // An invalid CPF still counts as present, so the missing name is reported as well.
    QTest::newRow("invalid CPF still has its name tested")
        << "11144477736" << "" << "" << QStringList{kCpfInvalido, kFaltaNome};
    QTest::newRow("name with digits")
        << "11144477735" << "Maria 2 Silva" << ""
        << QStringList{"erro|Nome do Inventariante|Nome não pode ter números"};
    QTest::newRow("name of one part")
        << "11144477735" << "Maria" << "" << QStringList{"erro|Nome do Inventariante|Nome tem menos de 2 partes"};
}

void TestInventariante::pending_items_of_the_estate_administrator()
{
    QFETCH(QString, cpf);
    QFETCH(QString, nome);
    QFETCH(QString, endereco);
    QFETCH(QStringList, itens);

    Inventariante i;
    i.setCPFInventariante(cpf);
    i.setNomeInventariante(nome);
    i.setEndInventariante(endereco);
    ListaPendencias lista;
    i.verificarPendencias(lista);
    QCOMPARE(descrever(lista), itens);
}

void TestInventariante::items_carry_the_estate_ficha_name_and_number_zero()
{
    Inventariante i;
    // An invalid CPF alone gives two items, one for the CPF and one for the missing name, both in
    // the estate ficha with number 0.
    i.setCPFInventariante(QStringLiteral("11144477736"));
    ListaPendencias lista;
    i.verificarPendencias(lista);
    QCOMPARE(lista.size(), size_t(2));
    for (const Pendencia& p : lista) {
        QCOMPARE(p.getFicha(), QStringLiteral("Espólio"));
        QCOMPARE(p.getNumero(), 0);
    }
}

void TestInventariante::cpf_is_stored_without_mask_characters_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("masked") << "111.444.777-35" << "11144477735";
    // Dots, dashes, underscores and slashes are all dropped, so a half-typed mask keeps only its
    // six digits.
    QTest::newRow("half typed mask") << "111.444.___-__" << "111444";
    QTest::newRow("slash") << "111/44477735" << "11144477735";
    QTest::newRow("plain") << "11144477735" << "11144477735";
}

void TestInventariante::cpf_is_stored_without_mask_characters()
{
    QFETCH(QString, digitado);
    QFETCH(QString, guardado);
    Inventariante i;
    i.setCPFInventariante(digitado);
    QCOMPARE(i.getCPFInventariante(), guardado);
}

void TestInventariante::validating_setters_raise_errors_with_the_validator_text_data()
{
    QTest::addColumn<std::function<void()>>("validar");
    QTest::addColumn<QString>("erro");
    QTest::newRow("valid CPF")
        << std::function<void()>([] { Inventariante::validarCPFInventariante(QStringLiteral("11144477735")); })
        << "";
    // A CPF made only of a space counts as blank.
    QTest::newRow("blank CPF") << std::function<void()>([] { Inventariante::validarCPFInventariante(" "); })
                               << "Número de inscrição no CPF em branco";
    QTest::newRow("valid name")
        << std::function<void()>([] { Inventariante::validarNomeInventariante(QStringLiteral("Maria da Silva")); })
        << "";
    // A name containing the word for estate is rejected.
    QTest::newRow("estate word in the name") << std::function<void()>([] {
        Inventariante::validarNomeInventariante(QStringLiteral("Espólio de Maria Silva"));
    }) << "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO";
}

void TestInventariante::validating_setters_raise_errors_with_the_validator_text()
{
    QFETCH(std::function<void()>, validar);
    QFETCH(QString, erro);
    // An empty erro means the validator must not raise. If it raises anyway, the comparison
    // against the empty string fails, and exceptions of other types escape.
    try {
        validar();
        QVERIFY(erro.isEmpty());
    } catch (const EErroVaxo& e) {
        QCOMPARE(e.mensagem(), erro);
    }
}

VAXO_REGISTRAR_TESTE(TestInventariante)
#include "TestInventariante.moc"
