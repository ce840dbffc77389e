/*
 * Runs FmtMsgErr over a table of format strings and argument lists, each row giving the exact
 * message expected. The rows cover closing punctuation, trimming and %-conversions with a comma as
 * decimal separator. They also cover the fixed error text returned when the format and the
 * arguments do not fit.
 */
#include "core/TMsgErro.h"

#include <QTest>

class TestFmtMsgErr : public QObject {
    Q_OBJECT

private slots:
    void messages_get_their_final_punctuation_data();
    void messages_get_their_final_punctuation();
};

void TestFmtMsgErr::messages_get_their_final_punctuation_data()
{
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QVariantList>("argumentos");
    QTest::addColumn<QString>("esperado");
    // FmtMsgErr returns this text instead of throwing when a conversion lacks its argument, gets a
    // wrong type or has an unknown letter, and when a % stands alone at the end.
    const QString invalido = QStringLiteral("Argumento de formatação da função FmtMsgErr inválido");
    QTest::newRow("letter gets a full stop") << "Valor negativo" << QVariantList() << "Valor negativo.";
    QTest::newRow("question unchanged") << "Deseja sair do programa?" << QVariantList() << "Deseja sair do programa?";
    // A trailing ^ suppresses the full stop and is itself removed.
    QTest::newRow("caret removed, no stop") << "Sem ponto^" << QVariantList() << "Sem ponto";
    QTest::newRow("colon unchanged") << "Atenção:" << QVariantList() << "Atenção:";
    QTest::newRow("empty stays empty") << "" << QVariantList() << "";
    // Blanks, tabs and line ends are trimmed from both ends before the stop is added.
    QTest::newRow("trimmed") << "  \r\n Texto \t" << QVariantList() << "Texto.";
    // %l becomes a bare carriage return, and the stop still goes after the last line.
    QTest::newRow("line break") << "Linha 1%lLinha 2" << QVariantList() << "Linha 1\rLinha 2.";
    QTest::newRow("text argument") << "Erro de checksum ao ler o arquivo %s" << QVariantList{QStringLiteral("/t/UFs.txt")}
                                   << "Erro de checksum ao ler o arquivo /t/UFs.txt.";
    // %% writes a single percent sign and does not count as a conversion taking an argument.
    QTest::newRow("integer and percent") << "%d%% de %s" << QVariantList{20, QStringLiteral("ganho")} << "20% de ganho.";
    QTest::newRow("amount") << "Limite de %.2f" << QVariantList{12696.0} << "Limite de 12696,00.";
    // %n groups thousands with points where %.2f does not: 12696 gives 12.696,00 against 12696,00.
    QTest::newRow("amount with thousands") << "Limite de %n" << QVariantList{12696.0} << "Limite de 12.696,00.";
    QTest::newRow("missing argument") << "%s e %s" << QVariantList{QStringLiteral("a")} << invalido;
    QTest::newRow("wrong type") << "%d" << QVariantList{QStringLiteral("a")} << invalido;
    QTest::newRow("unknown conversion") << "%q" << QVariantList{1} << invalido;
    QTest::newRow("lone percent at end") << "100%" << QVariantList() << invalido;
}

void TestFmtMsgErr::messages_get_their_final_punctuation()
{
    QFETCH(QString, formato);
    QFETCH(QVariantList, argumentos);
    QFETCH(QString, esperado);
    // Every row goes through the same comparison; the data function alone decides the cases.
    QCOMPARE(FmtMsgErr(formato, argumentos), esperado);
}

QObject* novoTestFmtMsgErr() { return new TestFmtMsgErr; }

#include "TestFmtMsgErr.moc"
