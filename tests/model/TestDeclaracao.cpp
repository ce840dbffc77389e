/*
 * Qt Test cases for the general data of a declaration and for receipt numbers. nova builds a
 * complete or simplified declaration around one fixed identification, and pendenciasDe runs that
 * declaration's full check and keeps only the items of one ficha name. Each data-driven case pairs
 * a _data slot that fills named rows with a slot that reads them back through QFETCH. Receipt
 * numbers are built by completing a ten-character base to twelve with ClasseNumeroRecibo. They are
 * then checked either to pass validarNumeroRecibo or to raise ENumeroReciboInvalido with an exact
 * text.
 */
#include "RegistroTestes.h"

#include "model/ClasseNumeroRecibo.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"

#include "core/EInvalido.h"

#include <QTest>

// The general data of a declaration and their checks, without fichas.
class TestDeclaracao : public QObject {
    Q_OBJECT

private slots:
    void a_new_declaration_has_three_unanswered_questions();
    void a_rectifying_declaration_needs_a_valid_previous_receipt_data();
    void a_rectifying_declaration_needs_a_valid_previous_receipt();
    void completed_receipt_numbers_pass_their_check();
    void receipt_numbers_are_checked_data();
    void receipt_numbers_are_checked();

private:
    // Chooses the concrete subclass from completa and also stores the flag in the identification,
    // so the two always agree.
    static std::unique_ptr<Declaracao> nova(bool completa);
    // Runs the whole check and then filters it, so the items keep their original order; it returns
    // an empty list when no item has that ficha name.
    static ListaPendencias pendenciasDe(const QString& ficha, Declaracao& declaracao);
};

std::unique_ptr<Declaracao> TestDeclaracao::nova(bool completa)
{
    // The identification is shared with the declaration, and the same eleven-digit string serves
    // as both the declaration id and the CPF.
    auto id = std::make_shared<IdDeclaracao>();
    id->setIdDeclaracao(QStringLiteral("11144477735"));
    id->setCPF(QStringLiteral("11144477735"));
    id->setNome(QStringLiteral("MARIA DA SILVA"));
    id->setCompleta(completa);
    if (completa)
        return std::make_unique<DeclaracaoCompleta>(id);
    return std::make_unique<DeclaracaoSimplificada>(id);
}

ListaPendencias TestDeclaracao::pendenciasDe(const QString& ficha, Declaracao& declaracao)
{
    ListaPendencias todas;
    // Fills the caller's list in place, so a fresh list is used here to hold every ficha's items.
    declaracao.verificarPendencias(todas);
    ListaPendencias daFicha;
    for (const Pendencia& p : todas) {
        // The match is an exact string comparison, so the ficha names in the tests must carry the
        // same accents and capitals as the model.
        if (p.getFicha() == ficha)
            daFicha.push_back(p);
    }
    return daFicha;
}

void TestDeclaracao::a_new_declaration_has_three_unanswered_questions()
{
    // Both kinds of declaration must give the same three questions, in this order: address change,
    // joint declaration, rectifying declaration.
    for (const bool completa : {true, false}) {
        auto declaracao = nova(completa);
        const ListaPendencias itens = pendenciasDe(QStringLiteral("Outras Informações Obrigatórias"), *declaracao);
        QCOMPARE(itens.size(), size_t(3));
        QCOMPARE(itens[0].getMensagem(),
                 QStringLiteral("Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta"));
        // The field name is the question text without the trailing " sem resposta".
        QCOMPARE(itens[0].getCampo(),
                 QStringLiteral("Pergunta \"O atual endereço é diferente do constante na última declaração\""));
        QCOMPARE(itens[1].getMensagem(), QStringLiteral("Pergunta \"Esta declaração é em conjunto\" sem resposta"));
        QCOMPARE(itens[2].getMensagem(), QStringLiteral("Pergunta \"Esta declaração é retificadora\" sem resposta"));
        for (const Pendencia& p : itens)
            QVERIFY(p.isErro());
        // The identification built by nova must pass its own checks, so only the unanswered
        // questions appear.
        QVERIFY(pendenciasDe(QStringLiteral("Identificação do Contribuinte"), *declaracao).empty());
    }
}

void TestDeclaracao::a_rectifying_declaration_needs_a_valid_previous_receipt_data()
{
    QTest::addColumn<QString>("recibo");
    QTest::addColumn<QString>("aviso");
    // Completing the base gives twelve characters that start with it, as the next test confirms,
    // and validation accepts them.
    const QString valido = ClasseNumeroRecibo::completarNumeroRecibo(QStringLiteral("1234567890"));
    QString errado = valido;
    // Moves only the last character to the next digit modulo 10, so the result always differs from
    // the valid number; for example '7' becomes '8' and '9' becomes '0'.
    errado[11] = QChar(u'0' + (errado[11].digitValue() + 1) % 10);
    QTest::newRow("empty") << "" << "Nº do recibo da declaração anterior é obrigatório";
    // A receipt made only of spaces must be treated the same as an empty one.
    QTest::newRow("blank") << "   " << "Nº do recibo da declaração anterior é obrigatório";
    QTest::newRow("last digit wrong") << errado << "Nº do recibo da declaração anterior inválido";
    // An empty aviso column means no item is expected at all.
    QTest::newRow("valid") << valido << "";
}

void TestDeclaracao::a_rectifying_declaration_needs_a_valid_previous_receipt()
{
    QFETCH(QString, recibo);
    QFETCH(QString, aviso);
    auto declaracao = nova(true);
    // Answering all three questions removes their items, so anything left can only come from the
    // receipt; answering "yes" to rectifying is what makes the receipt required.
    declaracao->setRetificadora(kFlagSim);
    declaracao->setDeclaracaoConjunta(kFlagNao);
    declaracao->setMudancaEndereco(kFlagNao);
    declaracao->setNumeroReciboDeclaracaoAnterior(recibo);
    const ListaPendencias itens = pendenciasDe(QStringLiteral("Outras Informações Obrigatórias"), *declaracao);
    if (aviso.isEmpty()) {
        QVERIFY(itens.empty());
        return;
    }
    QCOMPARE(itens.size(), size_t(1));
    // Receipt problems are reported as warnings, not errors, even when the receipt is missing.
    QVERIFY(!itens[0].isErro());
    QCOMPARE(itens[0].getMensagem(), aviso);
    QCOMPARE(itens[0].getCampo(), QStringLiteral("Nº do recibo da declaração anterior"));
}

void TestDeclaracao::completed_receipt_numbers_pass_their_check()
{
    // The bases cover all zeros, mixed digits and all nines, so the appended characters are
    // exercised at both ends of the range.
    for (const QString& dez : {QStringLiteral("0000000000"), QStringLiteral("1234567890"), QStringLiteral("9999999999")}) {
        const QString doze = ClasseNumeroRecibo::completarNumeroRecibo(dez);
        QCOMPARE(doze.size(), 12);
        QVERIFY(doze.startsWith(dez));
        // The case passes only if this returns without raising ENumeroReciboInvalido.
        ClasseNumeroRecibo::validarNumeroRecibo(doze);
    }
}

void TestDeclaracao::receipt_numbers_are_checked_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("completar");
    QTest::addColumn<QString>("erro");
    // In the rows marked false, validation rejects an empty number as blank and any other
    // malformed number, such as eleven digits or a leading minus, as invalid.
    QTest::newRow("validate empty") << "" << false << "Número de Recibo em branco";
    QTest::newRow("validate eleven digits") << "12345678901" << false << "Número de Recibo Inválido";
    QTest::newRow("validate with minus") << "-12345678901" << false << "Número de Recibo Inválido";
    // In the rows marked true, completion applies the same two texts: an empty base is blank, and
    // a base of nine characters or one with letters is invalid.
    QTest::newRow("complete empty") << "" << true << "Número de Recibo em branco";
    QTest::newRow("complete nine digits") << "123456789" << true << "Número de Recibo Inválido";
    QTest::newRow("complete letters") << "12345678ab" << true << "Número de Recibo Inválido";
}

void TestDeclaracao::receipt_numbers_are_checked()
{
    QFETCH(QString, numero);
    QFETCH(bool, completar);
    QFETCH(QString, erro);
    // Either call must raise. Reaching QFAIL means the input was accepted, and an exception of any
    // other type is not caught here.
    try {
        if (completar)
            ClasseNumeroRecibo::completarNumeroRecibo(numero);
        else
            ClasseNumeroRecibo::validarNumeroRecibo(numero);
        QFAIL("accepted");
    } catch (const ENumeroReciboInvalido& e) {
        QCOMPARE(e.mensagem(), erro);
    }
}

VAXO_REGISTRAR_TESTE(TestDeclaracao)

#include "TestDeclaracao.moc"
