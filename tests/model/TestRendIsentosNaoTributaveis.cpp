/*
 * Tests the exempt and non-taxable income ficha and its register. A static table pairs each
 * amount's setter, getter and caption in the order the check reports them, so the cents test and
 * the negative-values test walk all twelve amounts the same way. Further tests pin the description
 * length, exact caption texts and dependant-line CPF messages. They also check how the register's
 * totals add typed amounts to figures from a demonstratives source. TotaisDemonstrativosFixos
 * supplies fixed figures, and TotaisDemonstrativosVazios adds nothing to what was typed.
 */
#include "RegistroTestes.h"
#include "model/RepositoriosRendimentosMemoria.h"

#include "model/CadastroRendIsentosNaoTributaveis.h"
#include "model/TotaisDemonstrativosVazios.h"

#include <QTest>

namespace {

using Ficha = RendIsentosNaoTributaveis;
using Setter = void (Ficha::*)(double);
using Getter = double (Ficha::*)() const;

// One amount of the ficha: how to set it, how to read it back, and the caption its errors carry.
struct Membro {
    Setter set;
    Getter get;
    QString campo;
};

// In the order of the check: indemnities, profits, retirement, pecúlio,
// savings, pension, others, single property, foreign currency, small
// assets, other properties, transfers.
const std::vector<Membro>& membrosNaOrdemDaVerificacao()
{
    // Built once on first call. The order must match the ficha's own check order, because the
    // negative-values test compares the whole list in sequence.
    static const std::vector<Membro> membros{
        {&Ficha::setIsentoIndenizacao, &Ficha::getIsentoIndenizacao, Ficha::kCampoIndenizacao},
        {&Ficha::setIsentoLucros, &Ficha::getIsentoLucros, Ficha::kCampoLucros},
        {&Ficha::setIsentoAposentadoria, &Ficha::getIsentoAposentadoria, Ficha::kCampoAposentadoria},
        {&Ficha::setIsentoPeculio, &Ficha::getIsentoPeculio, Ficha::kCampoPeculio},
        {&Ficha::setIsentoPoupanca, &Ficha::getIsentoPoupanca, Ficha::kCampoPoupanca},
        {&Ficha::setIsentoPensao, &Ficha::getIsentoPensao, Ficha::kCampoPensao},
        {&Ficha::setIsentoOutros, &Ficha::getIsentoOutros, Ficha::kCampoOutros},
        {&Ficha::setAvisoUnico, &Ficha::getAvisoUnico, Ficha::kCampoUnico},
        {&Ficha::setAvisoMoeda, &Ficha::getAvisoMoeda, Ficha::kCampoMoeda},
        {&Ficha::setAvisoPequeno, &Ficha::getAvisoPequeno, Ficha::kCampoPequeno},
        {&Ficha::setAvisoOutros, &Ficha::getAvisoOutros, Ficha::kCampoAvisoOutros},
        {&Ficha::setIsentoPatrimonio, &Ficha::getIsentoPatrimonio, Ficha::kCampoPatrimonio},
    };
    return membros;
}

} // namespace

class TestRendIsentosNaoTributaveis : public QObject {
    Q_OBJECT

private slots:
    void every_amount_is_kept_in_whole_cents();
    void description_keeps_its_first_sixty_characters();
    void captions_are_the_fichas_own_texts();
    void check_reports_negative_amounts_in_its_fixed_order();
    void dependants_lines_with_a_bad_cpf_name_the_dependant_numbered_from_zero();
    void ficha_total_joins_typed_amounts_with_the_demonstratives();
    void without_demonstratives_the_total_is_what_was_typed();
    void clearing_puts_a_fresh_ficha_and_saves();
};

void TestRendIsentosNaoTributaveis::every_amount_is_kept_in_whole_cents()
{
    Ficha ficha;
    for (const Membro& m : membrosNaOrdemDaVerificacao()) {
        (ficha.*m.set)(12.34567);
        // 12.34567 reads back as 12.34, so the stored value is cut, not rounded; rounding would
        // give 12.35.
        QCOMPARE((ficha.*m.get)(), 12.34);
    }
}

void TestRendIsentosNaoTributaveis::description_keeps_its_first_sixty_characters()
{
    Ficha ficha;
    // Sixty-one characters go in, 59 "a" then "bc", and only the final "c" is dropped.
    ficha.setIsentoDescricao(QString(59, u'a') + QStringLiteral("bc"));
    QCOMPARE(ficha.getIsentoDescricao(), QString(59, u'a') + u'b');
}

void TestRendIsentosNaoTributaveis::captions_are_the_fichas_own_texts()
{
    // The forms find their fields by these texts: blanks count.
    QCOMPARE(Ficha::kCampoIndenizacao,
             QStringLiteral("Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por "
                            "Acidente de Trabalho; e FGTS "));
    // Only the start is compared here, and the double blank after "Parcela" is part of the
    // caption.
    QVERIFY(Ficha::kCampoAposentadoria.startsWith(QStringLiteral("Parcela  Isenta de Proventos")));
    QCOMPARE(Ficha::kFicha, QStringLiteral("Rendimentos Isentos e Não-Tributáveis"));
}

void TestRendIsentosNaoTributaveis::check_reports_negative_amounts_in_its_fixed_order()
{
    Ficha ficha;
    QStringList esperadas;
    // Every amount is set to -1, so all twelve errors come out, each at item 0, in table order.
    for (const Membro& m : membrosNaOrdemDaVerificacao()) {
        (ficha.*m.set)(-1);
        esperadas << pendencia(true, 0, m.campo, QStringLiteral("Valor negativo"), Ficha::kFicha);
    }

    ListaPendencias lista;
    ficha.verificarPendencias(lista);
    QCOMPARE(descreverPendencias(lista), esperadas);
}

void TestRendIsentosNaoTributaveis::dependants_lines_with_a_bad_cpf_name_the_dependant_numbered_from_zero()
{
    Ficha ficha;
    // Item numbers are zero-based list positions. The blank CPF at index 1 and the invalid one at
    // index 2 are reported, and the valid first line is not. Blank and invalid give different
    // messages on the same dependants caption.
    ficha.getLucrosDependentes() = {RendimentoDependente(QStringLiteral("11144477735"), 100),
                                    RendimentoDependente(QString(), 200),
                                    RendimentoDependente(QStringLiteral("11144477736"), 300)};

    ListaPendencias lista;
    ficha.verificarPendencias(lista);
    QCOMPARE(descreverPendencias(lista),
             (QStringList{pendencia(true, 1, Ficha::kCampoDependentes,
                                    QStringLiteral("Número de inscrição no CPF do dependente em branco"), Ficha::kFicha),
                          pendencia(true, 2, Ficha::kCampoDependentes,
                                    QStringLiteral("Número de inscrição no CPF do dependente inválido"), Ficha::kFicha)}));
}

void TestRendIsentosNaoTributaveis::ficha_total_joins_typed_amounts_with_the_demonstratives()
{
    RepositorioObjetoMemoria<Ficha> repositorio;
    TotaisDemonstrativosFixos demonstrativos;
    CadastroRendIsentosNaoTributaveis cadastro(repositorio, demonstrativos);
    const IdDeclaracao id;
    Ficha& ficha = cadastro.recuperar(id);
    ficha.setIsentoLucros(1000);
    ficha.setIsentoPatrimonio(2000);
    ficha.setAvisoUnico(10000);
    ficha.setAvisoMoeda(20000);
    ficha.getLucrosDependentes() = {RendimentoDependente(QStringLiteral("11144477735"), 100000),
                                    RendimentoDependente(QStringLiteral("11144477735"), 200000)};

    // Rural 1 + 2; capital gains 4 + 8 + 16; foreign currency 64.
    QCOMPARE(cadastro.totalAvisos(id), 30000.0);
    // Only the rural figures 1 and 2 from the fixed demonstratives make up this total; nothing
    // typed on the ficha adds to it.
    QCOMPARE(cadastro.totalAtividadeRural(id), 3.0);
    QCOMPARE(cadastro.totalGanhosTransportados(id), 92.0);
    // The dependants' total is the sum of the list's amounts, 100000 + 200000.
    QCOMPARE(cadastro.totalDependentes(id), 300000.0);
    // Rural 3, typed 1000 + 2000, notices 10000 + 20000, gains 92 and dependants 300000 add up to
    // 333095.
    QCOMPARE(cadastro.totalFicha(id), 3.0 + 3000 + 30000 + 92 + 300000);
}

void TestRendIsentosNaoTributaveis::without_demonstratives_the_total_is_what_was_typed()
{
    RepositorioObjetoMemoria<Ficha> repositorio;
    TotaisDemonstrativosVazios demonstrativos;
    CadastroRendIsentosNaoTributaveis cadastro(repositorio, demonstrativos);
    const IdDeclaracao id;
    cadastro.recuperar(id).setIsentoPoupanca(150.25);
    cadastro.recuperar(id).setAvisoPequeno(49.75);

    // 150.25 + 49.75 = 200 with nothing added by the empty demonstratives, so AvisoPequeno counts
    // toward the total just as the savings amount does.
    QCOMPARE(cadastro.totalFicha(id), 200.0);
}

void TestRendIsentosNaoTributaveis::clearing_puts_a_fresh_ficha_and_saves()
{
    RepositorioObjetoMemoria<Ficha> repositorio;
    TotaisDemonstrativosVazios demonstrativos;
    CadastroRendIsentosNaoTributaveis cadastro(repositorio, demonstrativos);
    const IdDeclaracao id;
    cadastro.recuperar(id).setIsentoDescricao(QStringLiteral("BOLSA"));
    cadastro.recuperar(id).setIsentoOutros(10);
    cadastro.recuperar(id).getLucrosDependentes().emplace_back(QStringLiteral("11144477735"), 5);

    cadastro.limpar(id);

    QVERIFY(cadastro.recuperar(id).getIsentoDescricao().isEmpty());
    // A total of 0 shows that the amount 10 and the dependant line are both gone, not only the
    // description checked above.
    QCOMPARE(cadastro.totalFicha(id), 0.0);
    QVERIFY(cadastro.recuperar(id).getLucrosDependentes().empty());
    // One counted write over the whole test: the one that goes with limpar.
    QCOMPARE(repositorio.gravacoes, 1);
}

// Registers the class with the shared runner; the .moc include is needed for the Q_OBJECT class in
// this file.
VAXO_REGISTRAR_TESTE(TestRendIsentosNaoTributaveis)
#include "TestRendIsentosNaoTributaveis.moc"
