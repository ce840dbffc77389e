/*
 * Drives CasoConverterModelo the way a window would: it calls proximaPergunta with the answers
 * collected so far until no question is left, then calls executar with those answers. The data
 * rows fix the starting declaration and the user's answers, and they expect the list of questions
 * asked, whether the model changed, and the first notification. After each run the facade is
 * reopened over the same folder, so the outcome is read back from disk. When nothing was
 * converted, the declaration's files and register must be byte-identical to the snapshot taken
 * before.
 */
#include "ContextoCasos.h"
#include "RegistroTestes.h"

#include "model/CadastroAtividadeRural.h"
#include "model/Declaracao.h"
#include "services/Conversao.h"
#include "services/casos/CasoConverterModelo.h"

#include <QTest>

namespace {

// A CPF whose two check digits pass the modulus-11 checks of Validador::validarCPF.
const QString kCPF = QStringLiteral("11144477735");

using Chaves = QList<ChavePergunta>;

} // namespace

// The macro lets a QList of question keys sit in a QTest column and come back through QFETCH,
// which is why it is placed outside the namespace.
Q_DECLARE_METATYPE(Chaves)

// A conversion asked as a window asks it: one question after the other,
// each answer deciding what comes next and what the conversion does.
class TestCasoConverterModelo : public QObject {
    Q_OBJECT

private slots:
    void each_answer_decides_the_next_question_and_the_outcome_data();
    void each_answer_decides_the_next_question_and_the_outcome();
    void questions_left_unanswered_convert_nothing();
};

void TestCasoConverterModelo::each_answer_decides_the_next_question_and_the_outcome_data()
{
    QTest::addColumn<bool>("completa");
    QTest::addColumn<bool>("retificadora");
    QTest::addColumn<bool>("prejuizoRural");
    // The answers the user gives: continue the rectifying one, compensate
    // the loss, confirm.
    QTest::addColumn<bool>("continuar");
    QTest::addColumn<bool>("compensar");
    QTest::addColumn<bool>("confirmar");
    QTest::addColumn<Chaves>("perguntas");
    QTest::addColumn<bool>("convertida");
    QTest::addColumn<QString>("aviso");

    // Short names so that each row reads as the sequence of keys it expects.
    const auto ret = ChavePergunta::kContinuarRetificadora;
    const auto rural = ChavePergunta::kCompensarPrejuizoRural;
    const auto conf = ChavePergunta::kConfirmarConversao;
    const QString paraSimplificada = QStringLiteral("Os dados da Declaração Completa foram transferidos para a Declaração Simplificada.");
    // An original full declaration is asked only for confirmation; cancelling leaves it
    // unconverted with no notification.
    QTest::newRow("original, confirmed") << true << false << false << false << false << true << Chaves{conf} << true
                                         << paraSimplificada;
    QTest::newRow("original, cancelled") << true << false << false << false << false << false << Chaves{conf} << false
                                         << QString();
    // Answering No to the rectifying question ends the questions there, so confirmation is never
    // asked and the notice is the cancellation.
    QTest::newRow("rectifying, No: cancelled") << true << true << false << false << false << true << Chaves{ret}
                                               << false << "Conversão cancelada.";
    QTest::newRow("rectifying, Yes: converted") << true << true << false << true << false << true << Chaves{ret, conf}
                                                << true << paraSimplificada;
    // Choosing to compensate the rural loss keeps the full model, which is reported with
    // Conversao's own message; being unconverted, it carries the "Atenção" title.
    QTest::newRow("rural loss compensated: kept full")
        << true << false << true << false << true << true << Chaves{rural} << false
        << Conversao::kPrejuizoRuralCompensado;
    QTest::newRow("rural loss not compensated: converted")
        << true << false << true << false << false << true << Chaves{rural, conf} << true << paraSimplificada;
    QTest::newRow("rectifying with rural loss, both go on")
        << true << true << true << true << false << true << Chaves{ret, rural, conf} << true << paraSimplificada;
    // The prejuizoRural flag also sets the loss on a simplified declaration, and only confirmation
    // is asked, with the message for the opposite direction.
    QTest::newRow("simplified is never asked about the loss")
        << false << false << true << false << true << true << Chaves{conf} << true
        << "Os dados da Declaração Simplificada foram transferidos para a Declaração Completa.";
}

void TestCasoConverterModelo::each_answer_decides_the_next_question_and_the_outcome()
{
    QFETCH(bool, completa);
    QFETCH(bool, retificadora);
    QFETCH(bool, prejuizoRural);
    QFETCH(bool, continuar);
    QFETCH(bool, compensar);
    QFETCH(bool, confirmar);
    QFETCH(Chaves, perguntas);
    QFETCH(bool, convertida);
    QFETCH(QString, aviso);

    ContextoCasos c;
    IdDeclaracao id = declaracaoProntaTeste(*c.fachada, kCPF, completa, 60000, 5000);
    id.setRetificadora(retificadora ? kFlagSim : kFlagNao);
    id.setGerada(true);
    c.fachada->recuperarDeclaracao(id);
    c.fachada->salvarDeclaracao(id);
    if (prejuizoRural) {
        c.fachada->atividadeRural().setPrejuizoExercicioAnterior(id, LadoAR::kExterior, 100.00);
        c.fachada->atividadeRural().setPrejuizoExercicioAnterior(id, LadoAR::kBrasil, 30.00);
    }
    // This snapshot of the three documents and the register is what an unconverted run must leave
    // unchanged.
    const QList<QByteArray> antes = c.arquivos(kCPF);

    CasoConverterModelo caso(*c.fachada);
    // The usuario object holds every answer up front, but only the keys actually asked are copied
    // into respostas; a question that never came stays unanswered.
    const Respostas usuario{{ChavePergunta::kContinuarRetificadora, continuar},
                            {ChavePergunta::kCompensarPrejuizoRural, compensar},
                            {ChavePergunta::kConfirmarConversao, confirmar}};
    Respostas respostas;
    Chaves feitas;
    // The loop stops when proximaPergunta returns nothing. Each answer is recorded before the next
    // call, because that answer decides what is asked next.
    while (const auto p = caso.proximaPergunta(id, respostas)) {
        feitas << p->chave;
        QVERIFY(!p->mensagem.isEmpty());
        respostas.responder(p->chave, usuario.sim(p->chave, false));
    }
    QCOMPARE(feitas, perguntas);

    const CasoConverterModelo::Resultado resultado = caso.executar(id, respostas);
    QCOMPARE(resultado.convertida, convertida);
    // A notification is expected exactly when the row names one; its title is empty after a
    // conversion and "Atenção" otherwise.
    QCOMPARE(resultado.notificacoes.isEmpty(), aviso.isEmpty());
    if (!aviso.isEmpty()) {
        QCOMPARE(resultado.notificacoes.first().mensagem, aviso);
        QCOMPARE(resultado.notificacoes.first().titulo,
                 convertida ? QString() : QStringLiteral("Atenção"));
    }

    // Reopening drops the facade's memory, so the checks below see only what was written to the
    // folder.
    IFachadaVAXO& depois = c.reabrir();
    const IdDeclaracaoPtr lida = depois.obterIdDeclaracao(kCPF);
    // The model flips exactly when a conversion happened.
    QCOMPARE(lida->isCompleta(), convertida ? !completa : completa);
    if (!convertida) {
        QVERIFY(lida->isGerada());
        QCOMPARE(c.arquivos(kCPF), antes);
        return;
    }
    // Written again after a conversion; no loss of earlier years is carried
    // into the simplified model.
    QVERIFY(!lida->isGerada());
    // The loss is checked only on the full-to-simplified path, the one row kind that both converts
    // and set a loss.
    if (completa && prejuizoRural)
        QCOMPARE(depois.atividadeRural().getPrejuizoExercicioAnterior(*lida, LadoAR::kExterior), 0.0);
}

void TestCasoConverterModelo::questions_left_unanswered_convert_nothing()
{
    ContextoCasos c;
    IdDeclaracao id = declaracaoProntaTeste(*c.fachada, kCPF, true);
    id.setRetificadora(kFlagSim);
    c.fachada->atividadeRural().setPrejuizoExercicioAnterior(id, LadoAR::kBrasil, 10.00);
    c.fachada->salvarDeclaracao(id);
    const QList<QByteArray> antes = c.arquivos(kCPF);

    // Each question's own cautious answer: not continuing, compensating,
    // cancelling.
    CasoConverterModelo caso(*c.fachada);
    for (const Respostas& respostas :
         {Respostas{}, Respostas{{ChavePergunta::kContinuarRetificadora, true}},
          Respostas{{ChavePergunta::kContinuarRetificadora, true}, {ChavePergunta::kCompensarPrejuizoRural, false}}}) {
        // The id itself must stay full after every call, and the files compared afterwards must be
        // untouched by all three runs.
        QVERIFY(!caso.executar(id, respostas).convertida);
        QVERIFY(id.isCompleta());
    }
    QCOMPARE(c.arquivos(kCPF), antes);
}

// The static registrar adds this class to the list that executarTestesRegistrados walks, so the
// runner needs no edit.
VAXO_REGISTRAR_TESTE(TestCasoConverterModelo)

#include "TestCasoConverterModelo.moc"
