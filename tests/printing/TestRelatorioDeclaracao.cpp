/*
 * Tests printing a declaration to PDF by reading the PDF's text back. The checks cover section
 * order and empty-section markers for both models, the summary's caption and value layout, the
 * spouse section in the spouse's model, the rural and variable-income demonstratives as extra
 * documents, refusal of an empty selection, and page flow for a long list. Each test builds a
 * declaration through the facade inside a PastaImpressaoTeste folder, then prints with
 * ImpressaoDeclaracao into a SaidaPDF and calls gravar, in that order. The FerramentasPdf helpers
 * then read the text or the pages. The tests expect no file on disk when printing is refused or
 * produces no document.
 */
#include "RegistroTestes.h"

#include "DeclaracaoImpressaoTeste.h"
#include "FerramentasPdf.h"
#include "ResumoPelaFachada.h"

#include "core/Formatador.h"
#include "model/Bem.h"
#include "model/CadastroAtividadeRural.h"
#include "model/CadastroIdentificacaoAR.h"
#include "model/ColecaoRendaVariavel.h"
#include "model/Conjuge.h"
#include "model/IdentificacaoAR.h"
#include "model/LadoAR.h"
#include "model/RendaVariavel.h"
#include "printing/EImpressaoRecusada.h"
#include "printing/ImpressaoDeclaracao.h"
#include "printing/SaidaPDF.h"
#include "printing/SelecaoImpressao.h"
#include "printing/TfrImpressaoDeclaracao.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The header is expected to show this CPF as 111.444.777-35, and the document names start with
// that same formatted form.
const QString kCPF = QStringLiteral("11144477735");
const QString kNome = QStringLiteral("Maria Aparecida dos Santos");

// The items get consecutive numbers from 1 in their descriptions, and previous and current values
// of 1000+i and 2000+i for the 0-based i. So n items add up to n*2000 + n(n-1)/2 in the current
// year: 120 items give 240000 + 7140 = 247140, the total checked at the end of the long-list test.
void incluirBens(IFachadaVAXO& f, const IdDeclaracao& id, int quantidade)
{
    for (int i = 0; i < quantidade; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(QStringLiteral("11"));
        bem->setDiscriminacao(QStringLiteral("Apartamento %1 na Rua das Flores, adquirido em 1998").arg(i + 1));
        bem->setValorAnoAnterior(1000 + i);
        bem->setValorAnoAtual(2000 + i);
        f.incluirBem(id, std::move(bem));
    }
    // One save after all inclusions; with quantidade 0 the empty list is saved.
    f.salvarBens(id);
}

// Prints and answers the PDF's text.
QString imprimir(PastaImpressaoTeste& t, const IdDeclaracao& id, const SelecaoImpressao* selecao,
    QStringList* documentos = nullptr, const QString& nome = QStringLiteral("declaracao.pdf"))
{
    const QString pdf = t.caminho(nome);
    SaidaPDF saida(pdf);
    // A null selection prints everything. The returned names list the documents produced. A
    // refusal throws here, so gravar is never reached and the caller sees the exception.
    const QStringList impressos = ImpressaoDeclaracao(*t.fachada, saida, resumoPelaFachada(*t.fachada)).imprimir(id, selecao);
    if (documentos)
        *documentos = impressos;
    // The text can only be read after gravar has written the file.
    saida.gravar();
    return FerramentasPdf::texto(pdf);
}

// Where each title is found, looking for each after the one before it: -1
// for a title missing or out of order.
QList<qsizetype> posicoes(const QString& texto, const QStringList& titulos)
{
    // Worked example: with texto "X A Y B" and titles {B, A}, B is found at 6 and A is then
    // searched only after it. A gets -1, which marks it as out of order.
    QList<qsizetype> p;
    qsizetype de = 0;
    for (const QString& t : titulos) {
        // Once a title is missing, de stays -1, so every later title is also reported as -1
        // instead of being searched from the start.
        const qsizetype i = de < 0 ? -1 : texto.indexOf(t, de);
        p << i;
        de = i < 0 ? -1 : i + t.size();
    }
    return p;
}

} // namespace

class TestRelatorioDeclaracao : public QObject {
    Q_OBJECT

private slots:
    // Each row gives one model's expected section titles in print order and the exact number of
    // "Sem informações" markers. The full model has 15 titles; the simplified model has 11, with
    // TRANSPORTES just before RESUMO.
    void the_whole_declaration_prints_its_models_sections_in_order_data()
    {
        QTest::addColumn<bool>("completa");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<int>("semInformacoes");
        QTest::newRow("full") << true
                              << QStringList{QStringLiteral("IDENTIFICAÇÃO DO CONTRIBUINTE"),
                                     QStringLiteral("OUTRAS INFORMAÇÕES OBRIGATÓRIAS"),
                                     QStringLiteral("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR"),
                                     QStringLiteral("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES"),
                                     QStringLiteral("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR"),
                                     QStringLiteral("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"),
                                     QStringLiteral("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA"),
                                     QStringLiteral("IMPOSTO PAGO"), QStringLiteral("DEPENDENTES"),
                                     QStringLiteral("PAGAMENTOS E DOAÇÕES EFETUADOS"),
                                     QStringLiteral("DECLARAÇÃO DE BENS E DIREITOS"),
                                     QStringLiteral("DÍVIDAS E ÔNUS REAIS"), QStringLiteral("INFORMAÇÕES DO CÔNJUGE"),
                                     QStringLiteral("INVENTARIANTE"), QStringLiteral("RESUMO")}
                              // companies (dependants), dependants, payments, debts, spouse, estate
                              << 6;
        QTest::newRow("simplified") << false
                                    << QStringList{QStringLiteral("IDENTIFICAÇÃO DO CONTRIBUINTE"),
                                           QStringLiteral("OUTRAS INFORMAÇÕES OBRIGATÓRIAS"),
                                           QStringLiteral("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR"),
                                           QStringLiteral("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES"),
                                           QStringLiteral("DEMAIS RENDIMENTOS E IMPOSTO PAGO"),
                                           QStringLiteral("DECLARAÇÃO DE BENS E DIREITOS"),
                                           QStringLiteral("DÍVIDAS E ÔNUS REAIS"), QStringLiteral("INFORMAÇÕES DO CÔNJUGE"),
                                           QStringLiteral("INVENTARIANTE"), QStringLiteral("TRANSPORTES"),
                                           QStringLiteral("RESUMO")}
                                    // companies (dependants), debts, spouse, estate
                                    << 4;
    }

    void the_whole_declaration_prints_its_models_sections_in_order()
    {
        QFETCH(bool, completa);
        QFETCH(QStringList, titulos);
        QFETCH(int, semInformacoes);
        PastaImpressaoTeste t;
        const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, kNome, 1000, 1, completa);
        // Two items, so the second item's description can be found in the text.
        incluirBens(*t.fachada, *id, 2);
        QStringList documentos;
        const QString texto = imprimir(t, *id, nullptr, &documentos);
        // Without rural property and variable-income data, the declaration
        // alone.
        QCOMPARE(documentos, QStringList{TfrImpressaoDeclaracao::nomeDocumento(*id)});
        QVERIFY(!texto.contains(QStringLiteral("ATIVIDADE RURAL -")));
        QVERIFY(!texto.contains(QStringLiteral("RENDA VARIÁVEL")));

        // QVERIFY2 names the title that is missing or out of order.
        const QList<qsizetype> p = posicoes(texto, titulos);
        for (qsizetype i = 0; i < p.size(); ++i)
            QVERIFY2(p[i] >= 0, qPrintable(titulos[i]));
        // Counted exactly, so a section that gains or loses data changes the count and fails the
        // test.
        QCOMPARE(texto.count(QStringLiteral("Sem informações")), semInformacoes);
        QVERIFY(texto.contains(QStringLiteral("Padaria São João Ltda")));
        QVERIFY(texto.contains(QStringLiteral("Apartamento 2 na Rua das Flores")));
        QVERIFY(texto.contains(QStringLiteral("(Valores em Reais)")));
        QVERIFY(texto.contains(QStringLiteral("01452-000")));
        // The other model's sections are not there.
        QCOMPARE(texto.contains(QStringLiteral("TRANSPORTES")), !completa);
        QCOMPARE(texto.contains(QStringLiteral("PAGAMENTOS E DOAÇÕES EFETUADOS")), completa);

        // Every page starts with the header: name and CPF.
        const QStringList paginas = FerramentasPdf::paginas(t.caminho(QStringLiteral("declaracao.pdf")));
        // An empty page list would let the loop below pass without checking anything.
        QVERIFY(!paginas.isEmpty());
        for (const QString& pagina : paginas) {
            QVERIFY(pagina.startsWith(QStringLiteral("IMPOSTO DE RENDA - PESSOA FÍSICA")));
            QVERIFY(pagina.contains(QStringLiteral("EXERCÍCIO 2003 - ANO-CALENDÁRIO 2002")));
            QVERIFY(pagina.contains(kNome));
            QVERIFY(pagina.contains(QStringLiteral("111.444.777-35")));
        }
        FerramentasPdf::guardarParaVer(t.caminho(QStringLiteral("declaracao.pdf")),
            completa ? QStringLiteral("declaracao-completa") : QStringLiteral("declaracao-simplificada"));
    }

    // The row names give each row's case: a full declaration to pay, a full one to refund, and a
    // simplified one, which differ by model and by the withheld-tax amount.
    void every_summary_value_is_printed_beside_its_caption_data()
    {
        QTest::addColumn<bool>("completa");
        QTest::addColumn<double>("impostoRetido");
        QTest::newRow("full, to pay") << true << 1000.0;
        QTest::newRow("full, to refund") << true << 4321.98;
        QTest::newRow("simplified") << false << 1000.0;
    }

    void every_summary_value_is_printed_beside_its_caption()
    {
        QFETCH(bool, completa);
        QFETCH(double, impostoRetido);
        PastaImpressaoTeste t;
        const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, kNome, impostoRetido, 1, completa);
        incluirBens(*t.fachada, *id, 3);
        SelecaoImpressao selecao;
        // With both summary flags set and nothing else, either model prints only its summary, as
        // the absence checks below confirm.
        selecao.quadros.resumo = true;
        selecao.quadros.resumoSimples = true;
        const QString pdf = t.caminho(QStringLiteral("resumo.pdf"));
        {
            SaidaPDF saida(pdf);
            ImpressaoDeclaracao(*t.fachada, saida, resumoPelaFachada(*t.fachada)).imprimir(*id, &selecao);
            saida.gravar();
        }
        // The layout form of the text keeps each summary line's caption and value on one text
        // line, which the anchored regex below needs.
        const QString texto = FerramentasPdf::textoLayout(pdf);
        const QList<LinhaResumo> linhas = resumoPelaFachada(*t.fachada)(*id);
        QVERIFY(linhas.size() >= 16);
        int naoNulos = 0;
        for (const LinhaResumo& linha : linhas) {
            // Example: a line "  Caption    1.000,00" matches when the caption and the formatted
            // value are separated by at least two spaces, with only whitespace around them. The
            // escaping makes the dots and commas match literally.
            const QRegularExpression re(QStringLiteral("^\\s*") + QRegularExpression::escape(linha.legenda)
                + QStringLiteral("\\s{2,}") + QRegularExpression::escape(Formatador::formataValor(linha.valor))
                + QStringLiteral("\\s*$"), QRegularExpression::MultilineOption);
            QVERIFY2(re.match(texto).hasMatch(), qPrintable(linha.campo + u' ' + Formatador::formataValor(linha.valor)));
            // Counting non-zero values keeps the test from passing on a summary of zeros; at least
            // five are required below.
            naoNulos += linha.valor != 0;
        }
        QVERIFY(naoNulos >= 5);
        // Only the summary: the header, then the summary section alone.
        QVERIFY(texto.contains(QStringLiteral("RESUMO")));
        QVERIFY(texto.contains(kNome));
        for (const QString& outro : {QStringLiteral("IDENTIFICAÇÃO DO CONTRIBUINTE"),
                 QStringLiteral("DECLARAÇÃO DE BENS E DIREITOS"), QStringLiteral("INFORMAÇÕES DO CÔNJUGE"),
                 QStringLiteral("Sem informações"), QStringLiteral("TRANSPORTES")})
            QVERIFY2(!texto.contains(outro), qPrintable(outro));
        // Only one row keeps its PDF, so the file name is not overwritten by the other rows.
        if (completa && impostoRetido == 1000.0)
            FerramentasPdf::guardarParaVer(pdf, QStringLiteral("somente-resumo"));
    }

    // simplificada is -1 for no spouse; otherwise it is the Flag value given to setEhSimplificada.
    // The present and absent strings separate the simplified layout (Carnê-lince shown) from the
    // full one (Total do imposto pago shown).
    void the_spouse_prints_in_the_layout_of_the_spouses_model_data()
    {
        QTest::addColumn<int>("simplificada");
        QTest::addColumn<QStringList>("presentes");
        QTest::addColumn<QStringList>("ausentes");
        QTest::newRow("no spouse") << -1 << QStringList{QStringLiteral("Sem informações")}
                                   << QStringList{QStringLiteral("RESULTADO")};
        QTest::newRow("simplified spouse")
            << int(kFlagSim)
            << QStringList{QStringLiteral("Base de cálculo do imposto devido"), QStringLiteral("Imposto retido na fonte"),
                   QStringLiteral("Carnê-lince e imposto complementar"), QStringLiteral("RESULTADO"),
                   QStringLiteral("8.500,00")}
            << QStringList{QStringLiteral("Total do imposto pago"), QStringLiteral("Sem informações")};
        QTest::newRow("full spouse") << int(kFlagNao)
                                     << QStringList{QStringLiteral("Base de cálculo"), QStringLiteral("Total do imposto pago"),
                                            QStringLiteral("RESULTADO"), QStringLiteral("9.000,00")}
                                     << QStringList{QStringLiteral("Carnê-lince"), QStringLiteral("Sem informações")};
    }

    void the_spouse_prints_in_the_layout_of_the_spouses_model()
    {
        QFETCH(int, simplificada);
        QFETCH(QStringList, presentes);
        QFETCH(QStringList, ausentes);
        PastaImpressaoTeste t;
        const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, kNome, 1000);
        // The spouse is filled and saved only for the rows that give a flag; the no-spouse row
        // expects the empty marker and no RESULTADO.
        if (simplificada >= 0) {
            Conjuge& c = t.fachada->recuperarConjuge(*id);
            c.setCPF(QStringLiteral("52998224725"));
            c.setBaseCalculo(10000);
            c.setImpostoRetidoFonte(1500);
            c.setCarneLince(500);
            c.setRendIsentos(200);
            c.setRendTribExclusiva(300);
            c.setEhSimplificada(Flag(simplificada));
            t.fachada->salvarConjuge(*id);
        }
        SelecaoImpressao selecao;
        selecao.quadros.conjuge = true;
        const QString texto = imprimir(t, *id, &selecao);
        QVERIFY(texto.contains(QStringLiteral("INFORMAÇÕES DO CÔNJUGE")));
        for (const QString& p : presentes)
            QVERIFY2(texto.contains(p), qPrintable(p));
        for (const QString& a : ausentes)
            QVERIFY2(!texto.contains(a), qPrintable(a));
    }

    // Rural property and variable-income data each add a document after the declaration, in the
    // order compared below.
    void the_demonstratives_follow_the_declaration_when_they_have_data()
    {
        PastaImpressaoTeste t;
        const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, kNome, 1000);
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->setCodigo(QStringLiteral("10"));
        imovel->setNomeImovel(QStringLiteral("Sítio Boa Esperança"));
        imovel->setLocalizacaoImovel(QStringLiteral("Estrada Velha, km 12"));
        imovel->setArea(35.5);
        imovel->setParticipacao(100);
        imovel->setCondicaoExploracao(QStringLiteral("1"));
        CadastroIdentificacaoAR& identificacao = t.fachada->atividadeRural().identificacao();
        // The property goes on the Brazil side only, so the abroad demonstrative must be absent.
        identificacao.incluir(*id, std::move(imovel), LadoAR::kBrasil);
        identificacao.salvar(*id, LadoAR::kBrasil);
        ColecaoRendaVariavel& rv = t.fachada->recuperarRendaVariavel(*id);
        // Only March gets a value, so March's section prints and January's does not.
        rv.getMes(3)->getGCComuns().setValor(GanhosLiquidosPerdas::kMercVistaAcoes, 1000);
        t.fachada->salvarRendaVariavel(*id);

        QStringList documentos;
        const QString texto = imprimir(t, *id, nullptr, &documentos);
        // Each name joins the formatted CPF, the document's kind and the same suffix.
        QCOMPARE(documentos, (QStringList{QStringLiteral("111.444.777-35-Declaração-VAXO2003"),
                                 QStringLiteral("111.444.777-35-Atividade Rural-VAXO2003"),
                                 QStringLiteral("111.444.777-35-Renda Variável-VAXO2003")}));
        QVERIFY(texto.contains(QStringLiteral("DEMONSTRATIVO DA ATIVIDADE RURAL - BRASIL")));
        QVERIFY(!texto.contains(QStringLiteral("DEMONSTRATIVO DA ATIVIDADE RURAL - EXTERIOR")));
        QVERIFY(texto.contains(QStringLiteral("Sítio Boa Esperança - Estrada Velha, km 12")));
        QVERIFY(texto.contains(QStringLiteral("MOVIMENTAÇÃO DO REBANHO (quantidade de animais)")));
        QVERIFY(texto.contains(QStringLiteral("Bovinos e Bufalinos")));
        QVERIFY(texto.contains(QStringLiteral("GANHOS LÍQUIDOS OU PERDAS - MARÇO")));
        QVERIFY(!texto.contains(QStringLiteral("GANHOS LÍQUIDOS OU PERDAS - JANEIRO")));
        QVERIFY(texto.contains(QStringLiteral("CONSOLIDAÇÃO DO MÊS")));
        // 20% of 1.000,00.
        QVERIFY(texto.contains(QStringLiteral("200,00")));
        FerramentasPdf::guardarParaVer(t.caminho(QStringLiteral("declaracao.pdf")), QStringLiteral("com-demonstrativos"));

        // Asked for alone, the abroad side without property prints nothing,
        // and a selection of nothing is refused.
        SelecaoImpressao exterior;
        exterior.atividadeRuralExterior = true;
        // Only the abroad rural side is selected. With no property there, no document is produced
        // and the test expects no exterior.pdf.
        imprimir(t, *id, &exterior, &documentos, QStringLiteral("exterior.pdf"));
        QVERIFY(documentos.isEmpty());
        // A default selection selects nothing. QFAIL is reached only if imprimir does not throw
        // EImpressaoRecusada.
        const SelecaoImpressao nada;
        try {
            imprimir(t, *id, &nada, &documentos, QStringLiteral("nada.pdf"));
            QFAIL("printed");
        } catch (const EImpressaoRecusada& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Selecione o que deseja imprimir"));
        }
        QVERIFY(!QFile::exists(t.caminho(QStringLiteral("nada.pdf"))));
        QVERIFY(!QFile::exists(t.caminho(QStringLiteral("exterior.pdf"))));
    }

    void a_long_list_flows_over_pages_with_its_column_titles_repeated()
    {
        PastaImpressaoTeste t;
        const IdDeclaracaoPtr id = declaracaoImpressaoTeste(*t.fachada, kCPF, kNome, 1000);
        // 120 items are enough to need at least three pages.
        incluirBens(*t.fachada, *id, 120);
        SelecaoImpressao selecao;
        selecao.quadros.bens = true;
        imprimir(t, *id, &selecao);
        const QStringList paginas = FerramentasPdf::paginas(t.caminho(QStringLiteral("declaracao.pdf")));
        QVERIFY(paginas.size() >= 3);
        for (qsizetype i = 0; i < paginas.size(); ++i) {
            QVERIFY(paginas[i].contains(kNome));
            // The column title must repeat on every page, not only on the first.
            QVERIFY(paginas[i].contains(QStringLiteral("DISCRIMINAÇÃO")));
            QVERIFY(paginas[i].contains(QStringLiteral("Página %1").arg(i + 1)));
        }
        // Every item once, the total at the end.
        const QString texto = paginas.join(QString());
        for (int i = 1; i <= 120; ++i)
            QCOMPARE(texto.count(QStringLiteral("Apartamento %1 na Rua").arg(i)), 1);
        QVERIFY(paginas.last().contains(QStringLiteral("TOTAL")));
        // Equals 247140, the sum worked out for incluirBens.
        QVERIFY(paginas.last().contains(Formatador::formataValor(120 * 2000 + 119 * 120 / 2)));
    }
};

// Registers the class so the test runner's main executes it.
VAXO_REGISTRAR_TESTE(TestRelatorioDeclaracao)
#include "TestRelatorioDeclaracao.moc"
