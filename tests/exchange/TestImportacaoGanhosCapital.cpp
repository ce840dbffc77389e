/*
 * Tests the import of the capital-gains export into the demonstrative through
 * ImportadorGanhoCapital::importar, with EscritorMovoTeste building the fixed-width lines.
 * Ambiente creates a facade over a temporary folder and saves a full-model declaration of kCPF.
 * Its gravar writes a writer's lines to a file, importar hands that path to the importer, and
 * cadastro and estado reopen the declaration to read the result. linhaDoTipo and trocar edit one
 * line of a writer by record type, so data rows can describe each damage as a lambda. The tests
 * cover layout lengths and line check digits, and where each record lands. They also check that a
 * second import replaces everything, that a refused file keeps the earlier state, and that the
 * kept fixtures match what the writer builds.
 */
#include "RegistroTestes.h"

#include "EscritorMovoTeste.h"

#include "exchange/DocumentoMovoTXT.h"
#include "exchange/ImportadorGanhoCapital.h"
#include "exchange/LeiautesMovoTXT.h"

#include "core/EInvalido.h"
#include "model/CadastroGanhosCapital.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

const QString kCPF = QStringLiteral("11144477735");
// Written into the header at column 16 to make a file of another declarant.
const QString kOutroCPF = QStringLiteral("52998224725");

using Alteracao = std::function<void(EscritorMovoTeste&)>;

// The fixture folder comes from a string-literal macro given at build time.
QString pastaFixtures()
{
    return QStringLiteral(VAXO_PASTA_IMPORTACAO);
}

struct Ambiente {
    QTemporaryDir pasta;
    // Initialized after pasta because pasta is declared first; filePath needs the folder to exist
    // already.
    std::shared_ptr<IFachadaVAXO> fachada =
        FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")), qEnvironmentVariable("VAXO_DADOS_TESTE"));
    IdDeclaracao id;

    Ambiente()
    {
        id.setIdDeclaracao(kCPF);
        id.setCPF(kCPF);
        id.setNome(QStringLiteral("MARIA DAS DORES"));
        id.setCompleta(true);
        id.setRetificadora(kFlagNao);
        fachada->recuperarDeclaracao(id);
        fachada->salvarDeclaracao(id);
        // Left closed, so the importer and each later read open it themselves.
        fachada->fecharDeclaracao();
    }

    // The default name begins with kCPF's first eight digits.
    QString gravar(const EscritorMovoTeste& escritor, const QString& nome = QStringLiteral("11144477.ge2"))
    {
        const QString caminho = pasta.filePath(nome);
        escritor.gravar(caminho);
        return caminho;
    }

    ResumoImportacao importar(const QString& caminho)
    {
        return ImportadorGanhoCapital::importar(*fachada, id, caminho);
    }

    CadastroGanhosCapital& cadastro()
    {
        fachada->recuperarDeclaracao(id);
        return fachada->ganhosCapital();
    }

    // What the demonstrative holds, in a form two states can be compared by.
    QStringList estado()
    {
        CadastroGanhosCapital& c = cadastro();
        QStringList partes;
        const TransportesGanhoCapital t = c.getTransportes(id);
        partes << QString::number(t.getTotalExclusivo()) << QString::number(t.getTotalImpostoPago());
        for (const BemImovelGanhoCapital* b : c.getBensImoveis(id)->itens())
            partes << QStringLiteral("I%1 %2").arg(b->getNumeroItem()).arg(b->getDescricaoBem());
        for (const BemMovelGanhoCapital* b : c.getBensMoveis(id)->itens())
            partes << QStringLiteral("M%1 %2").arg(b->getNumeroItem()).arg(b->getDescricaoBem());
        for (const BemParticipacaoSocietariaGanhoCapital* b : c.getBensParticipacoes(id)->itens())
            partes << QStringLiteral("P%1 %2").arg(b->getNumeroItem()).arg(b->getNomeSociedade());
        fachada->fecharDeclaracao();
        return partes;
    }
};

// Returns -1 when the summary has no count under that name, so the comparison fails instead of
// reading a wrong entry.
int contagem(const ResumoImportacao& resumo, const QString& oQue)
{
    for (const auto& [nome, n] : resumo.contagens)
        if (nome == oQue)
            return n;
    return -1;
}

// The index of the first line of that type.
qsizetype linhaDoTipo(EscritorMovoTeste& e, const QString& tipo)
{
    // Matches by prefix, so "MO" finds the header line; returns -1 when no line starts with tipo.
    for (qsizetype i = 0; i < e.linhas().size(); ++i)
        if (e.linhas().at(i).startsWith(tipo))
            return i;
    return -1;
}

// The line's characters from column (counted from 1) replaced, check digits
// computed again when asked.
void trocar(EscritorMovoTeste& e, const QString& tipo, int coluna, const QString& texto, bool refazerDigitos)
{
    QString& linha = e.linhas()[linhaDoTipo(e, tipo)];
    // Overwrites texto.size() characters from column-1. For example, column 16 with an 11-digit
    // CPF replaces columns 16 to 26.
    linha.replace(coluna - 1, texto.size(), texto);
    // The header is never resealed. Any other line is resealed only when asked, so with false the
    // damage stays visible to the check digits.
    if (refazerDigitos && tipo != u"MO")
        linha = EscritorMovoTeste::fechar(linha);
}

} // namespace

// The import of the capital-gains program's export file into the
// demonstrative: what each record brings, what refuses a file, and that a
// refused file leaves the demonstrative as it was.
class TestImportacaoGanhosCapital : public QObject {
    Q_OBJECT

private slots:
    void every_layout_is_as_long_as_its_record()
    {
        for (const LeiauteRegistroTXT& leiaute : LeiautesMovoTXT::todos()) {
            TRegistroMovoTXT r(QString::fromLatin1(leiaute.tipo));
            // Each layout's declared size must equal the length of the record built from its type.
            QCOMPARE(r.getTamanho(), leiaute.tamanho);
        }
    }

    void the_check_digits_weigh_the_bytes_one_to_twenty_nine_data()
    {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("digitos");
        // Each byte mod 11 is multiplied by its weight: 97→9, 98→10, 99→0 give 9·1 + 10·2 + 0·3 =
        // 29.
        QTest::newRow("three letters") << QByteArray("abc") << QStringLiteral("00029");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("00000");
        // 30 times '1' (49 mod 11 = 5): weights 1..29 then 1 again.
        QTest::newRow("weight starts over after 29") << QByteArray(30, '1') << QStringLiteral("02180");
        // A byte above 127 counts as its unsigned value: 0xE3 = 227, mod 11 = 7.
        QTest::newRow("accented byte") << QByteArray("\xE3") << QStringLiteral("00007");
        // 1 024 times 'A' (65 mod 11 = 10): the sum 152 700 passes five digits.
        QTest::newRow("only the last five digits") << QByteArray(1024, 'A') << QStringLiteral("52700");
    }

    void the_check_digits_weigh_the_bytes_one_to_twenty_nine()
    {
        QFETCH(QByteArray, corpo);
        QFETCH(QString, digitos);
        // The result is the weighted sum as five zero-padded digits.
        QCOMPARE(DocumentoMovoTXT::digitoLinha(corpo), digitos);
    }

    void every_record_reaches_its_item()
    {
        Ambiente a;
        // exemplo builds the sample file that every check below reads.
        const ResumoImportacao resumo = a.importar(a.gravar(EscritorMovoTeste::exemplo(kCPF)));
        QCOMPARE(contagem(resumo, QStringLiteral("bens imóveis")), 2);
        QCOMPARE(contagem(resumo, QStringLiteral("bens móveis")), 1);
        QCOMPARE(contagem(resumo, QStringLiteral("participações societárias")), 1);
        QCOMPARE(contagem(resumo, QStringLiteral("meses")), 2);

        CadastroGanhosCapital& c = a.cadastro();
        const TransportesGanhoCapital t = c.getTransportes(a.id);
        QCOMPARE(t.getTotalExclusivo(), 123.45);
        QCOMPARE(t.getTotalPequenoValor(), 234.56);
        QCOMPARE(t.getTotalUnicoImovel(), 345.67);
        QCOMPARE(t.getTotalReducao(), 456.78);
        QCOMPARE(t.getTotalImpostoPago(), 567.89);

        const auto imoveis = c.getBensImoveis(a.id)->itens();
        QCOMPARE(imoveis.size(), 2);
        const BemImovelGanhoCapital& i1 = *imoveis.at(0);
        QCOMPARE(i1.getNumeroItem(), 1);
        QCOMPARE(i1.getCGCCPFAdquirente(), QStringLiteral("12345678000195"));
        QCOMPARE(i1.getNomeAdquirente(), QStringLiteral("JOÃO DA SILVA"));
        QCOMPARE(i1.getEnderecoLogradouro(), QStringLiteral("RUA SÃO JOÃO"));
        QCOMPARE(i1.getEnderecoUF(), QStringLiteral("MG"));
        QCOMPARE(i1.getCusto(), 100000.0);
        QCOMPARE(i1.getTotalReducaoDiferida(), 1500.0);
        QVERIFY(i1.getIndAlienacaoPrazo());
        QVERIFY(i1.getIndRedAmpliacaoReforma());
        QVERIFY(!i1.getIndReducaoUnica());
        // The sale data of its "63".
        QCOMPARE(i1.getDataAquisicao(), QDate(1990, 3, 15));
        QCOMPARE(i1.getDataAlienacao(), QDate(2002, 5, 20));
        QCOMPARE(i1.getAlienacao(), 200000.0);
        QCOMPARE(i1.getCustoPermuta(), 3000.0);
        QCOMPARE(i1.getImpostoPago(), 22.22);
        // Its two reduction lines, in file order.
        QCOMPARE(i1.getColecaoReducao().size(), 2);
        QCOMPARE(i1.getColecaoReducao().at(0).getAno(), 1985);
        QCOMPARE(i1.getColecaoReducao().at(0).getParcela(), 1000.0);
        QCOMPARE(i1.getColecaoReducao().at(0).getCoeficienteCusto(), 1.5);
        QCOMPARE(i1.getColecaoReducao().at(0).getPassivelReducao(), 900.0);
        QCOMPARE(i1.getColecaoReducao().at(0).getPercentualReducao(), 65.0);
        QCOMPARE(i1.getColecaoReducao().at(0).getReducao(), 585.0);
        QCOMPARE(i1.getColecaoReducao().at(1).getAno(), 1986);
        // Twelve months; month 3 shows the second of its two records, and the
        // total adds both and the one of month 13 too.
        QCOMPARE(i1.getColecaoCPGC().size(), 12);
        for (int m = 0; m < 12; ++m)
            QCOMPARE(i1.getColecaoCPGC().at(m).getMesRecebimento(), m + 1);
        const CalculoPrazoGanhoCapital& marco = i1.getColecaoCPGC().at(2);
        QCOMPARE(marco.getRecebido(), 2000.0);
        QCOMPARE(marco.getPercentDiferimento(), 50.0);
        QCOMPARE(marco.getGanhoCapital(), 333.0);
        QCOMPARE(marco.getImpostoDevido(), 49.95);
        QCOMPARE(marco.getImpostoPago(), 49.95);
        QCOMPARE(i1.getColecaoCPGC().at(1).getRecebido(), 0.0);
        QCOMPARE(i1.getTotalRecebidoPrazo(), 3007.0);

        // A single reduction stands for the item's "64" lines.
        const BemImovelGanhoCapital& i2 = *imoveis.at(1);
        QVERIFY(i2.getIndReducaoUnica());
        QCOMPARE(i2.getColecaoReducao().size(), 1);
        QCOMPARE(i2.getColecaoReducao().at(0).getPercentualReducao(), 15.0);
        QCOMPARE(i2.getColecaoReducao().at(0).getReducao(), 123.0);
        // The single reduction stands alone with year 0 rather than a year of its own.
        QCOMPARE(i2.getColecaoReducao().at(0).getAno(), 0);
        QCOMPARE(i2.getTotalRecebidoPrazo(), 0.0);

        // The movable asset takes the "63" of its own nature, not the
        // immovable one's of the same item number, nor its months.
        const auto moveis = c.getBensMoveis(a.id)->itens();
        QCOMPARE(moveis.size(), 1);
        const BemMovelGanhoCapital& m1 = *moveis.at(0);
        QCOMPARE(m1.getDescricaoBem(), QStringLiteral("AUTOMÓVEL"));
        QCOMPARE(m1.getDataAquisicao(), QDate(2000, 2, 1));
        QCOMPARE(m1.getDataAlienacao(), QDate(2002, 10, 10));
        QCOMPARE(m1.getAlienacao(), 35000.0);
        QCOMPARE(m1.getCusto(), 30000.0);
        QVERIFY(m1.getIndConjuntoBensBaixoVlr());
        QCOMPARE(m1.getTotalRecebidoPrazo(), 0.0);
        QCOMPARE(m1.getColecaoCPGC().size(), 12);

        const auto participacoes = c.getBensParticipacoes(a.id)->itens();
        QCOMPARE(participacoes.size(), 1);
        const BemParticipacaoSocietariaGanhoCapital& p1 = *participacoes.at(0);
        QCOMPARE(p1.getCNPJSociedade(), QStringLiteral("11222333000181"));
        QCOMPARE(p1.getNomeSociedade(), QStringLiteral("PADARIA BOA MASSA LTDA"));
        QCOMPARE(p1.getDataAlienacao(), QDate(2002, 11, 30));
        QCOMPARE(p1.getAlienacao(), 50000.0);
        QVERIFY(p1.getIndFichaCusto());
        // A blank flag of these two is skipped, not refused.
        QVERIFY(!p1.getIndConjuntoBensBaixoVlr());
        QVERIFY(p1.getIndBemIsentoPeqValor());
        // The costs keep their four decimals.
        QCOMPARE(p1.getColecaoCAGC().size(), 2);
        QCOMPARE(p1.getColecaoCAGC().at(0).getCodigoEspecie(), 3);
        QCOMPARE(p1.getColecaoCAGC().at(0).getDescricaoEspecie(), QStringLiteral("Quota"));
        QCOMPARE(p1.getColecaoCAGC().at(0).getQuantidadeAlienada(), 1500);
        QCOMPARE(p1.getColecaoCAGC().at(0).getValorPonderado(), 12.3457);
        QCOMPARE(p1.getColecaoCAGC().at(0).getValorCusto(), 18518.55);
        QCOMPARE(p1.getColecaoCAGC().at(1).getDescricaoEspecie(), QStringLiteral("Ação preferencial nominativa"));
        QCOMPARE(p1.getColecaoCAGC().at(1).getValorPonderado(), 0.0001);
        QCOMPARE(p1.getColecaoCPGC().at(11).getRecebido(), 4000.0);
        QCOMPARE(p1.getTotalRecebidoPrazo(), 4000.0);
        QVERIFY(p1.getColecaoPACGC().isEmpty());
        a.fachada->fecharDeclaracao();
    }

    // Importing a second file must remove every item of the first, not add to them.
    void a_second_import_replaces_the_whole_demonstrative()
    {
        Ambiente a;
        a.importar(a.gravar(EscritorMovoTeste::exemplo(kCPF)));
        EscritorMovoTeste so(kCPF);
        so.header()
            .registro(QStringLiteral("16"), {{"VR_EXCLUSIVO", "0000000000100"}})
            .registro(QStringLiteral("61"), {{"NR_ITEM", "07"}, {"TX_BEM", "BARCO"}});
        a.importar(a.gravar(so, QStringLiteral("segundo.ge2")));
        QCOMPARE(a.estado(), (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("M7 BARCO")}));
    }

    void a_refused_file_leaves_the_demonstrative_as_it_was_data()
    {
        QTest::addColumn<Alteracao>("alteracao");
        QTest::addColumn<QString>("mensagem");
        const QString cancelada = QStringLiteral("\rOperação cancelada.");
        // The message for any file the importer does not take as the system's own: wrong system
        // code, no header, header out of place, or no lines.
        const QString sistema = QStringLiteral("Arquivo não foi gerado pelo Programa MOVO 2002.") + cancelada;

        // Only the CPF in the header differs; the lines keep their check digits.
        QTest::newRow("another declarant's file")
            << Alteracao([](EscritorMovoTeste& e) { trocar(e, QStringLiteral("MO"), 16, kOutroCPF, false); })
            << QStringLiteral("Declaração não pertence ao CPF 111.444.777-35.") + cancelada;
        // The system code is looked at before any line's check digits.
        QTest::newRow("another program's file with damaged lines")
            << Alteracao([](EscritorMovoTeste& e) {
                   // The header's start is overwritten, so the system code no longer matches.
                   trocar(e, QStringLiteral("MO"), 1, QStringLiteral("MOKA2002"), false);
                   trocar(e, QStringLiteral("60"), 100, QStringLiteral("X"), false);
               })
            << sistema;
        QTest::newRow("no header")
            << Alteracao([](EscritorMovoTeste& e) { e.linhas().removeFirst(); }) << sistema;
        // The header is moved from the first line to index 3.
        QTest::newRow("header not first")
            << Alteracao([](EscritorMovoTeste& e) { e.linhas().move(0, 3); }) << sistema;
        QTest::newRow("empty file") << Alteracao([](EscritorMovoTeste& e) { e.linhas().clear(); }) << sistema;
        QTest::newRow("no yearly totals")
            << Alteracao([](EscritorMovoTeste& e) { e.linhas().removeAt(linhaDoTipo(e, QStringLiteral("16"))); })
            << QStringLiteral("Arquivo de Ganhos de Capital sem o registro 16 (totais).") + cancelada;
        // Not resealed, so the 60 line's check digits no longer match its content.
        QTest::newRow("one character of an immovable asset changed")
            << Alteracao([](EscritorMovoTeste& e) { trocar(e, QStringLiteral("60"), 100, QStringLiteral("X"), false); })
            << QStringLiteral("Registro 60 inválido no arquivo de declaração.");
        QTest::newRow("check digits of the last line changed")
            << Alteracao([](EscritorMovoTeste& e) { e.linhas().last().chop(1); e.linhas().last() += u'x'; })
            << QStringLiteral("Registro 99 inválido no arquivo de declaração.");
        QTest::newRow("line longer than the check covers")
            << Alteracao([](EscritorMovoTeste& e) {
                   // A 99 line of 2 + 1028 characters, sealed with check digits, is still refused.
                   e.linhas().append(EscritorMovoTeste::fechar(QStringLiteral("99") + QString(1028, u' ')));
               })
            << QStringLiteral("Registro 99 inválido no arquivo de declaração.");
        // A bare "65" is shorter than five check digits, so it cannot be checked.
        QTest::newRow("line shorter than its check digits")
            << Alteracao([](EscritorMovoTeste& e) { e.linhas().append(QStringLiteral("65")); })
            << QStringLiteral("Registro 65 inválido no arquivo de declaração.");
        QTest::newRow("a record of the wrong length")
            << Alteracao([](EscritorMovoTeste& e) {
                   QString& l = e.linhas()[linhaDoTipo(e, QStringLiteral("64"))];
                   // One character at index 40 is removed and the line resealed. It passes the
                   // check digits but is refused for length, 77 against 78.
                   l = EscritorMovoTeste::fechar(l.left(40) + l.mid(41));
               })
            << QStringLiteral("Tamanho da linha (77) diferente do tamanho do registro 64 (78)");
        QTest::newRow("a blank amount")
            << Alteracao([](EscritorMovoTeste& e) { trocar(e, QStringLiteral("63"), 33, QString(13, u' '), true); })
            << QStringLiteral("Campo VR_ALIEN (numérico) em branco.");
        QTest::newRow("a blank flag of an immovable asset")
            << Alteracao([](EscritorMovoTeste& e) { trocar(e, QStringLiteral("60"), 460, QStringLiteral(" "), true); })
            << QStringLiteral("Erro acessando campo tipo I como booleano - conteúdo =  ");
        QTest::newRow("a quantity beyond a 32-bit integer")
            << Alteracao([](EscritorMovoTeste& e) { trocar(e, QStringLiteral("65"), 17, QStringLiteral("9999999999"), true); })
            << QStringLiteral("Registro 65 inválido no arquivo de declaração.");
    }

    void a_refused_file_leaves_the_demonstrative_as_it_was()
    {
        QFETCH(Alteracao, alteracao);
        QFETCH(QString, mensagem);
        Ambiente a;
        EscritorMovoTeste antes(kCPF);
        // Seeds an earlier state of one total line, one immovable asset and one participation.
        // estado gives four entries: two totals, I3 and P4.
        antes.header()
            .registro(QStringLiteral("16"), {{"VR_EXCLUSIVO", "0000000000500"}, {"VR_IMPOSTOPAGO", "0000000000025"}})
            .registro(QStringLiteral("60"), {{"NR_ITEM", "03"}, {"TX_BEM", "CASA ANTIGA"}})
            .registro(QStringLiteral("62"), {{"NR_ITEM", "04"}, {"NM_SOC", "ANTIGA S.A."}});
        a.importar(a.gravar(antes, QStringLiteral("antes.ge2")));
        const QStringList estadoAntes = a.estado();
        QCOMPARE(estadoAntes.size(), 4);

        EscritorMovoTeste e = EscritorMovoTeste::exemplo(kCPF);
        // The sample file is damaged only after the earlier state is saved, so each refusal is
        // tested against real content.
        alteracao(e);
        try {
            a.importar(a.gravar(e));
            QFAIL("the file was taken");
        } catch (const EInvalido& erro) {
            QCOMPARE(erro.mensagem(), mensagem);
        }
        // Nothing from the refused file may remain, not even records read before the fault.
        QCOMPARE(a.estado(), estadoAntes);
    }

    void an_unreadable_file_is_refused_with_its_path()
    {
        Ambiente a;
        const QString caminho = a.pasta.filePath(QStringLiteral("nao_existe.ge2"));
        try {
            a.importar(caminho);
            QFAIL("a missing file was taken");
        } catch (const EInvalido& erro) {
            // The message ends with the path that could not be read.
            QCOMPARE(erro.mensagem(), QStringLiteral("Arquivo de leitura inválido - ") + caminho);
        }
    }

    void the_fixtures_are_the_files_the_writer_builds_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<Alteracao>("alteracao");
        QTest::addColumn<QString>("mensagem");
        // An empty message means the fixture must be taken.
        QTest::newRow("sound") << QStringLiteral("11144477.ge2") << Alteracao([](EscritorMovoTeste&) {}) << QString();
        QTest::newRow("damaged immovable asset")
            << QStringLiteral("danificado/11144477.ge2")
            << Alteracao([](EscritorMovoTeste& e) { trocar(e, QStringLiteral("60"), 100, QStringLiteral("X"), false); })
            << QStringLiteral("Registro 60 inválido no arquivo de declaração.");
        QTest::newRow("another declarant")
            << QStringLiteral("outrocpf/52998224.ge2")
            << Alteracao([](EscritorMovoTeste& e) { trocar(e, QStringLiteral("MO"), 16, kOutroCPF, false); })
            << QStringLiteral("Declaração não pertence ao CPF 111.444.777-35.\rOperação cancelada.");
    }

    void the_fixtures_are_the_files_the_writer_builds()
    {
        QFETCH(QString, arquivo);
        QFETCH(Alteracao, alteracao);
        QFETCH(QString, mensagem);
        EscritorMovoTeste e = EscritorMovoTeste::exemplo(kCPF);
        alteracao(e);
        const QString caminho = pastaFixtures() + u'/' + arquivo;
        QFile f(caminho);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(caminho));
        // The fixture must match, byte for byte, what the writer builds with the same change, so a
        // change to the writer shows up as a stale fixture.
        QCOMPARE(f.readAll(), e.bytes());

        Ambiente a;
        try {
            const ResumoImportacao resumo = a.importar(caminho);
            // A damaged fixture that is taken fails here; a sound one must bring the sample's two
            // immovable assets.
            QVERIFY2(mensagem.isEmpty(), "a damaged fixture was taken");
            QCOMPARE(contagem(resumo, QStringLiteral("bens imóveis")), 2);
        } catch (const EInvalido& erro) {
            QCOMPARE(erro.mensagem(), mensagem);
        }
    }
};

VAXO_REGISTRAR_TESTE(TestImportacaoGanhosCapital)
#include "TestImportacaoGanhosCapital.moc"
