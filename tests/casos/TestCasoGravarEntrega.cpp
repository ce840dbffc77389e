/*
 * Exercises CasoGravarEntrega, the steps leading to the delivery file. situacaoImposto reads the
 * balance, definirDadosRestituicao and definirQuotas record choices, and pendencias with temErros
 * gate the write. ofertaSimplificada and perguntaGravarNovamente build questions, and gravar
 * writes the file and marks the declaration as generated. Each test starts from a fresh
 * ContextoCasos with a declaration from declaracaoProntaTeste. Refusals are checked through the
 * stored files, the delivery folder and isGerada after reopening. The bank tests also cover
 * Declaracao::ajustarDadosRestituicao, which sets a fixed agency for an address abroad and clears
 * the bank code in other cases.
 */
#include "ContextoCasos.h"
#include "RegistroTestes.h"

#include "core/EInvalido.h"
#include "core/Evaxo.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "services/Conversao.h"
#include "services/casos/CasoGravarEntrega.h"
#include "services/casos/ExcecoesCasos.h"

#include <QDirIterator>
#include <QTest>
#include <optional>

namespace {

const QString kCPF = QStringLiteral("11144477735");

// Simplified, 20.000,00 with 1.000,00 withheld: 504,40 to refund.
IdDeclaracao declaracaoComRestituicao(IFachadaVAXO& fachada, bool exterior)
{
    // Income of 20000 with 1000 withheld in the simplified model (false) gives the 504,40 refund
    // the tests expect.
    const IdDeclaracao id = declaracaoProntaTeste(fachada, kCPF, false, 20000, 1000);
    if (exterior) {
        Contribuinte& c = fachada.recuperarContribuinte(id);
        Endereco& e = c.getEndereco();
        // The UF is reset to an empty table element because an address abroad has no state.
        e.setTipoEndereco(Endereco::kNoExterior);
        e.setUF(ElementoTabela());
        e.setCidade(QStringLiteral("Berlim - Alemanha"));
        e.setCEP(QStringLiteral("10117"));
        // The embassy in Berlin.
        e.setCodigoExterior(QStringLiteral("003"));
        fachada.salvarContribuinte(id);
    }
    return id;
}

// Agency and account digits are fixed, so the rows differ only in the bank code, or in the agency
// where a test changes it.
InformacoesBancarias conta(const QString& banco)
{
    InformacoesBancarias dados;
    dados.setCodigoBanco(banco);
    dados.setCodigoAgencia(QStringLiteral("1234"));
    dados.setDVAgencia(QStringLiteral("5"));
    dados.setContaCorrente(QStringLiteral("987654"));
    dados.setDVContaCorrente(QStringLiteral("01"));
    return dados;
}

// Only files are listed, so an empty result means gravar wrote nothing.
QStringList arquivosEm(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::Files);
}

} // namespace

using DadosOpcionais = std::optional<InformacoesBancarias>;
Q_DECLARE_METATYPE(DadosOpcionais)

// Writing the delivery file step by step: what each step asks, and what the
// final write refuses, as the window and the command line walk it.
class TestCasoGravarEntrega : public QObject {
    Q_OBJECT

private slots:
    void a_refund_is_written_only_with_a_bank_to_pay_it_into_data();
    void a_refund_is_written_only_with_a_bank_to_pay_it_into();
    void the_quotas_are_held_within_one_and_the_maximum_data();
    void the_quotas_are_held_within_one_and_the_maximum();
    void blocking_errors_refuse_the_write_and_change_nothing();
    void the_favourability_offer_carries_the_four_values_data();
    void the_favourability_offer_carries_the_four_values();
    void a_written_declaration_asks_before_writing_again();
    void the_summary_screens_bank_fields_follow_the_address_and_the_refund_data();
    void the_summary_screens_bank_fields_follow_the_address_and_the_refund();
    void the_default_folder_is_made_and_named();
};

// The rows separate two refusals. Invalid given data is refused and not stored, so the write then
// finds no data. Invalid stored data is refused by both the refund step and the write. An address
// abroad ignores given data and ends with bank 001.
void TestCasoGravarEntrega::a_refund_is_written_only_with_a_bank_to_pay_it_into_data()
{
    QTest::addColumn<bool>("exterior");
    // Stored on the declaration before the save.
    QTest::addColumn<DadosOpcionais>("guardados");
    // Given at the save.
    QTest::addColumn<DadosOpcionais>("dados");
    // The refusal of the refund step, and of the write; empty when the file
    // is written.
    QTest::addColumn<QString>("recusa");
    QTest::addColumn<QString>("recusaGravacao");
    QTest::addColumn<QString>("banco");

    const DadosOpcionais nenhum;
    const QString ausentes = CasoGravarEntrega::kDadosBancariosAusentes;
    const QString invalido = QStringLiteral("Código de Banco Inválido");
    QTest::newRow("given, valid") << false << nenhum << DadosOpcionais(conta("341")) << QString() << QString()
                                  << "341";
    QTest::newRow("stored, valid") << false << DadosOpcionais(conta("237")) << nenhum << QString() << QString()
                                   << "237";
    QTest::newRow("given replaces the stored")
        << false << DadosOpcionais(conta("237")) << DadosOpcionais(conta("001")) << QString() << QString() << "001";
    QTest::newRow("missing") << false << nenhum << nenhum << ausentes << ausentes << "";
    // What was refused is not stored: the write still finds none.
    QTest::newRow("given, not in the banks table")
        << false << nenhum << DadosOpcionais(conta("999")) << invalido << ausentes << "";
    QTest::newRow("stored, not in the banks table")
        << false << DadosOpcionais(conta("999")) << nenhum << invalido << invalido << "999";
    QTest::newRow("given, blank code") << false << nenhum << DadosOpcionais(conta("   "))
                                       << "O código do banco deve ter 3 dígitos" << ausentes << "";
    // Bank 001 with agency 0686 matches what is filled in for an address abroad. With an address
    // in Brazil this leftover counts as missing, as the summary test's "left from abroad" row also
    // shows.
    InformacoesBancarias sobra = conta("001");
    sobra.setCodigoAgencia(QStringLiteral("0686"));
    QTest::newRow("left from an address abroad") << false << DadosOpcionais(sobra) << nenhum << ausentes << ausentes
                                                 << "001";
    QTest::newRow("abroad, nothing given") << true << nenhum << nenhum << QString() << QString() << "001";
    QTest::newRow("abroad, another bank given") << true << nenhum << DadosOpcionais(conta("341")) << QString()
                                                << QString() << "001";
}

void TestCasoGravarEntrega::a_refund_is_written_only_with_a_bank_to_pay_it_into()
{
    QFETCH(bool, exterior);
    QFETCH(DadosOpcionais, guardados);
    QFETCH(DadosOpcionais, dados);
    QFETCH(QString, recusa);
    QFETCH(QString, recusaGravacao);
    QFETCH(QString, banco);

    ContextoCasos c;
    const IdDeclaracao id = declaracaoComRestituicao(*c.fachada, exterior);
    // The stored data is saved before the snapshot, so antes includes it.
    if (guardados) {
        c.fachada->recuperarDeclaracao(id).setInformacoesBancarias(*guardados);
        c.fachada->salvarDeclaracao(id);
    }
    const QList<QByteArray> antes = c.arquivos(kCPF);
    const QString pasta = c.dir.filePath(QStringLiteral("Entrega"));
    QVERIFY(QDir().mkpath(pasta));

    CasoGravarEntrega caso(*c.fachada, c.aplicacao());
    const CasoGravarEntrega::SituacaoImposto situacao = caso.situacaoImposto(id);
    QCOMPARE(situacao.tipo, CasoGravarEntrega::SituacaoImposto::Tipo::kRestituir);
    QCOMPARE(situacao.valor, 504.40);
    QCOMPARE(situacao.enderecoExterior, exterior);

    // The refund step refuses as the final write does.
    try {
        // An empty optional means nothing was given, and the stored data, if any, is what is
        // checked.
        const CasoGravarEntrega::Restituicao r = caso.definirDadosRestituicao(id, dados);
        QVERIFY2(recusa.isEmpty(), "no refusal");
        // Abroad, success comes with a notice naming the fixed bank and agency; in Brazil there is
        // no notice.
        QCOMPARE(r.aviso.has_value(), exterior);
        if (exterior)
            QCOMPARE(r.aviso->mensagem, QStringLiteral("Os declarantes no exterior receberão sua restituição por "
                                                       "meio da Agência Nova York do Banco do Brasil.\rBanco 001\r"
                                                       "Agência 0686 DV 6."));
    } catch (const Excecao& e) {
        QCOMPARE(e.mensagem(), recusa);
    }

    // The pendencies must hold no errors, so any refusal below comes from the bank data alone. If
    // they do hold errors, the failure message lists them.
    const ListaPendencias pendencias = caso.pendencias(id);
    QString textoPendencias;
    for (const Pendencia& p : pendencias)
        textoPendencias += p.getFicha() + QStringLiteral(": ") + p.getMensagem() + u'\n';
    QVERIFY2(!CasoGravarEntrega::temErros(pendencias), qPrintable(textoPendencias));

    if (!recusaGravacao.isEmpty()) {
        try {
            caso.gravar(id, pasta);
            QFAIL("written");
        } catch (const Excecao& e) {
            QCOMPARE(e.mensagem(), recusaGravacao);
        }
        QVERIFY(arquivosEm(pasta).isEmpty());
        QCOMPARE(c.arquivos(kCPF), antes);
        // A refused write must leave the declaration unmarked as generated, checked after
        // reopening.
        QVERIFY(!c.reabrir().obterIdDeclaracao(kCPF)->isGerada());
        return;
    }

    const CasoGravarEntrega::Gravacao gravacao = caso.gravar(id, pasta);
    // Exactly one file, named from the CPF with the DEC extension.
    QCOMPARE(arquivosEm(pasta), QStringList{kCPF + QStringLiteral("-VAXO-2003-2002-ORIGI.DEC")});
    QVERIFY(gravacao.notificacoes.isEmpty());
    IFachadaVAXO& depois = c.reabrir();
    QVERIFY(depois.obterIdDeclaracao(kCPF)->isGerada());
    const InformacoesBancarias lidos = depois.recuperarDeclaracao(id).getInformacoesBancarias();
    QCOMPARE(lidos.getCodigoBanco(), banco);
    if (exterior) {
        QCOMPARE(lidos.getCodigoAgencia(), QStringLiteral("0686"));
        QCOMPARE(lidos.getDVAgencia(), QStringLiteral("6"));
        // The account is the one that was there: none.
        QVERIFY(lidos.getContaCorrente().isEmpty());
    }
    // The bank goes into the file.
    QFile entrega(QDir(pasta).filePath(arquivosEm(pasta).first()));
    QVERIFY(entrega.open(QIODevice::ReadOnly));
    const QByteArray bytes = entrega.readAll();
    // Finds the first line beginning with "16". Because the pattern includes the preceding
    // newline, inicio must be past byte 0.
    const qsizetype inicio = bytes.indexOf("\n16");
    QVERIFY(inicio > 0);
    // inicio + 1 skips the newline, and the three bytes at column 321 of that line must equal the
    // expected bank code.
    QCOMPARE(bytes.mid(inicio + 1 + 321, 3), banco.toLatin1());
}

void TestCasoGravarEntrega::the_quotas_are_held_within_one_and_the_maximum_data()
{
    // pedido is the requested count, numero the count kept, and ajustado whether the request was
    // changed. Values below one become one, and values above the maximum become the maximum.
    QTest::addColumn<int>("pedido");
    QTest::addColumn<int>("numero");
    QTest::addColumn<bool>("ajustado");
    // A balance of 6.423,10 allows six quotas.
    QTest::newRow("0") << 0 << 1 << true;
    QTest::newRow("1") << 1 << 1 << false;
    QTest::newRow("max") << 6 << 6 << false;
    QTest::newRow("max+1") << 7 << 6 << true;
    QTest::newRow("negative") << -3 << 1 << true;
}

void TestCasoGravarEntrega::the_quotas_are_held_within_one_and_the_maximum()
{
    QFETCH(int, pedido);
    QFETCH(int, numero);
    QFETCH(bool, ajustado);
    ContextoCasos c;
    // Full model with 60000 income and 5000 withheld gives a balance to pay of 6.423,10.
    const IdDeclaracao id = declaracaoProntaTeste(*c.fachada, kCPF, true, 60000, 5000);
    CasoGravarEntrega caso(*c.fachada, c.aplicacao());
    const CasoGravarEntrega::SituacaoImposto situacao = caso.situacaoImposto(id);
    QCOMPARE(situacao.tipo, CasoGravarEntrega::SituacaoImposto::Tipo::kPagar);
    QCOMPARE(situacao.maximoQuotas, 6);

    const CasoGravarEntrega::AjusteQuotas ajuste = caso.definirQuotas(id, pedido);
    QCOMPARE(ajuste.pedido, pedido);
    QCOMPARE(ajuste.numero, numero);
    QCOMPARE(ajuste.maximo, 6);
    QCOMPARE(ajuste.ajustado, ajustado);
    // The quota value is the balance divided by the kept count, truncated to two places. For six
    // quotas, 6423.10 / 6 = 1070.5166..., which becomes 1070.51.
    QCOMPARE(ajuste.valorQuota, TClasseStr::TruncaDuasCasas(6423.10 / numero));
    // The kept count is persisted and read back after reopening.
    QCOMPARE(c.reabrir().recuperarDeclaracao(id).getNumeroQuotas(), numero);
}

void TestCasoGravarEntrega::blocking_errors_refuse_the_write_and_change_nothing()
{
    ContextoCasos c;
    IdDeclaracao id = declaracaoProntaTeste(*c.fachada, kCPF, true, 60000, 5000);
    // The joint-declaration question left unanswered is an error.
    c.fachada->recuperarDeclaracao(id).setDeclaracaoConjunta(kFlagNaoRespondido);
    c.fachada->salvarDeclaracao(id);
    const QList<QByteArray> antes = c.arquivos(kCPF);
    const QString pasta = c.dir.filePath(QStringLiteral("Entrega"));
    QVERIFY(QDir().mkpath(pasta));

    CasoGravarEntrega caso(*c.fachada, c.aplicacao());
    QVERIFY(CasoGravarEntrega::temErros(caso.pendencias(id)));
    // The first call checks the exception type and the second, inside try, its message. Neither
    // call may write anything.
    QVERIFY_THROWS_EXCEPTION(EErrosImpeditivos, caso.gravar(id, pasta));
    try {
        caso.gravar(id, pasta);
    } catch (const EErrosImpeditivos& e) {
        QCOMPARE(e.mensagem(), CasoGravarEntrega::kErrosImpeditivos);
    }
    QVERIFY(arquivosEm(pasta).isEmpty());
    QCOMPARE(c.arquivos(kCPF), antes);
}

void TestCasoGravarEntrega::the_favourability_offer_carries_the_four_values_data()
{
    QTest::addColumn<bool>("completa");
    QTest::addColumn<bool>("retificadora");
    QTest::addColumn<double>("rendimento");
    QTest::addColumn<double>("retido");
    QTest::addColumn<QList<double>>("valores");
    // Full: balance 6.423,10; simplified: base 50.600,00, balance 3.838,10.
    QTest::newRow("original full, simplified better") << true << false << 60000.0 << 5000.0
                                                      << QList<double>{0, 3838.10, 0, 6423.10};
    // A rectifying declaration gets no offer even when simplified gives a better result.
    QTest::newRow("rectifying full is not offered") << true << true << 60000.0 << 5000.0 << QList<double>{};
    QTest::newRow("simplified is not offered") << false << false << 60000.0 << 5000.0 << QList<double>{};
    // With 10000 income and 100 withheld both models give the same result, so there is no offer.
    QTest::newRow("equal results are no offer") << true << false << 10000.0 << 100.0 << QList<double>{};
}

void TestCasoGravarEntrega::the_favourability_offer_carries_the_four_values()
{
    QFETCH(bool, completa);
    QFETCH(bool, retificadora);
    QFETCH(double, rendimento);
    QFETCH(double, retido);
    QFETCH(QList<double>, valores);
    ContextoCasos c;
    IdDeclaracao id = declaracaoProntaTeste(*c.fachada, kCPF, completa, rendimento, retido);
    // The flag is set only on the local id passed to ofertaSimplificada and is not saved.
    id.setRetificadora(retificadora ? kFlagSim : kFlagNao);

    const auto oferta = CasoGravarEntrega(*c.fachada, c.aplicacao()).ofertaSimplificada(id);
    QCOMPARE(oferta.has_value(), !valores.isEmpty());
    if (!oferta)
        return;
    // The values are the refund and payment under simplified, then the refund and payment under
    // full. With a balance to pay, both refunds are zero.
    QCOMPARE(oferta->valores.restituirSimplificada, valores[0]);
    QCOMPARE(oferta->valores.pagarSimplificada, valores[1]);
    QCOMPARE(oferta->valores.restituirCompleta, valores[2]);
    QCOMPARE(oferta->valores.pagarCompleta, valores[3]);
    QCOMPARE(oferta->pergunta.chave, ChavePergunta::kConverterParaSimplificada);
    QCOMPARE(oferta->pergunta.titulo, Conversao::kTituloMaisFavoravel);
    QCOMPARE(oferta->pergunta.botoes, Botao::Sim | Botao::Nao);
    QVERIFY(oferta->pergunta.mensagem.startsWith(Conversao::kMaisFavoravel));
    QVERIFY(oferta->pergunta.mensagem.endsWith(Conversao::kPerguntaTransferir));
    // Only offered: the declaration stays as it is.
    QVERIFY(c.reabrir().obterIdDeclaracao(kCPF)->isCompleta() == completa);
}

void TestCasoGravarEntrega::a_written_declaration_asks_before_writing_again()
{
    ContextoCasos c;
    const IdDeclaracao id = declaracaoProntaTeste(*c.fachada, kCPF, false);
    const QString pasta = c.dir.filePath(QStringLiteral("Entrega"));
    QVERIFY(QDir().mkpath(pasta));
    CasoGravarEntrega caso(*c.fachada, c.aplicacao());
    // A declaration never written asks nothing.
    QVERIFY(!caso.perguntaGravarNovamente(id));
    caso.gravar(id, pasta);

    const IdDeclaracaoPtr gravada = c.reabrir().obterIdDeclaracao(kCPF);
    // A new use case instance on the reopened id shows the written flag was persisted.
    const auto pergunta = CasoGravarEntrega(*c.fachada, c.aplicacao()).perguntaGravarNovamente(*gravada);
    QVERIFY(pergunta);
    QCOMPARE(pergunta->mensagem, CasoGravarEntrega::kPerguntaGravarNovamente);
    QCOMPARE(pergunta->botoes, Botao::Sim | Botao::Nao);
    // The default answer is No.
    QVERIFY(!pergunta->padrao);
}

void TestCasoGravarEntrega::the_default_folder_is_made_and_named()
{
    ContextoCasos c;
    CasoGravarEntrega caso(*c.fachada, c.aplicacao());
    // The default folder is GRAVADAS/ under the application path and does not exist until
    // prepararPastaPadrao creates it.
    QCOMPARE(caso.pastaPadrao(), c.aplicacao() + QStringLiteral("GRAVADAS/"));
    QVERIFY(!QFileInfo::exists(caso.pastaPadrao()));
    const Notificacao aviso = caso.prepararPastaPadrao();
    QVERIFY(QFileInfo(caso.pastaPadrao()).isDir());
    QCOMPARE(aviso.mensagem, QStringLiteral("A declaração será gravada na pasta ") + caso.pastaPadrao());
}

void TestCasoGravarEntrega::the_summary_screens_bank_fields_follow_the_address_and_the_refund_data()
{
    QTest::addColumn<bool>("restituir");
    QTest::addColumn<bool>("exterior");
    QTest::addColumn<QString>("agencia");
    QTest::addColumn<int>("situacao");
    QTest::addColumn<QString>("banco");
    using D = Declaracao::DadosRestituicao;
    // situacao holds a Declaracao::DadosRestituicao value, and banco is the code expected after
    // adjusting, empty when cleared.
    QTest::newRow("refund, Brazil: kept") << true << false << "1234" << int(D::kInformados) << "341";
    QTest::newRow("refund, Brazil, left from abroad: cleared")
        << true << false << "0686" << int(D::kInformados) << "";
    QTest::newRow("refund, abroad: New York agency") << true << true << "1234" << int(D::kExterior) << "001";
    QTest::newRow("no refund: cleared") << false << false << "1234" << int(D::kSemRestituicao) << "";
}

void TestCasoGravarEntrega::the_summary_screens_bank_fields_follow_the_address_and_the_refund()
{
    QFETCH(bool, restituir);
    QFETCH(bool, exterior);
    QFETCH(QString, agencia);
    QFETCH(int, situacao);
    QFETCH(QString, banco);
    ContextoCasos c;
    const IdDeclaracao id = restituir ? declaracaoComRestituicao(*c.fachada, exterior)
                                      : declaracaoProntaTeste(*c.fachada, kCPF, true, 60000, 5000);
    Declaracao& declaracao = c.fachada->recuperarDeclaracao(id);
    // Agency 0686 is paired with bank 001 to reproduce data left from an address abroad; the other
    // rows use bank 341.
    InformacoesBancarias dados = conta(agencia == u"0686" ? QStringLiteral("001") : QStringLiteral("341"));
    dados.setCodigoAgencia(agencia);
    declaracao.setInformacoesBancarias(dados);

    // Adjusts the declaration in memory only; nothing is saved in this test.
    QCOMPARE(int(declaracao.ajustarDadosRestituicao()), situacao);
    const InformacoesBancarias& lidos = declaracao.getInformacoesBancarias();
    QCOMPARE(lidos.getCodigoBanco(), banco);
    if (exterior) {
        QCOMPARE(lidos.getCodigoAgencia(), QStringLiteral("0686"));
        QCOMPARE(lidos.getDVAgencia(), QStringLiteral("6"));
    }
}

VAXO_REGISTRAR_TESTE(TestCasoGravarEntrega)

#include "TestCasoGravarEntrega.moc"
