/*
 * Checks that a data folder written by an earlier version of the program is read and written back
 * unchanged. Each test copies the fixture folder into a temporary directory, so only the copy is
 * ever written, and opens a facade over it using the tables folder named by VAXO_DADOS_TESTE. The
 * first test reads every ficha and demonstrative, saves each one back as read, and compares four
 * files byte for byte with the fixture. The second test reads three texts back and checks exactly
 * what survives the trip through XML.
 */
#include "RegistroTestes.h"

#include "model/Bem.h"
#include "model/CadastroAtividadeRural.h"
#include "model/CadastroGanhosCapital.h"
#include "model/CadastroVariacaoCambial.h"
#include "model/ColecaoBens.h"
#include "model/ColecaoDividas.h"
#include "model/Contribuinte.h"
#include "model/Divida.h"
#include "model/LadoAR.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The declaration's id in the fixture, which is also the name of its subfolder and part of the
// DEC, GC and VC file names compared below.
const QString kCPF = QStringLiteral("11144477735");

// The data folder of tests/data/armazem, as an earlier version of the
// program wrote it: every ficha and demonstrative filled, and texts the
// writer escapes or leaves out (markup, quotes, tabs and line breaks, a
// control character, a lone surrogate, U+FFFE, a character outside the BMP).
QString pastaArmazem()
{
    // The tests only read this folder; every write goes to the copy made by copiarPasta.
    return QStringLiteral(VAXO_PASTA_ARMAZEM);
}

// Recreates every file under de, at any depth, at the same relative path under para.
void copiarPasta(const QString& de, const QString& para)
{
    const QDir raiz(de);
    QDirIterator it(de, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
        const QString destino = para + u'/' + raiz.relativeFilePath(origem);
        // QFile::copy does not create folders, so the parent of each destination, such as the kCPF
        // subfolder, is made first.
        QDir().mkpath(QFileInfo(destino).path());
        QVERIFY(QFile::copy(origem, destino));
        // A copied file keeps the permissions of its source, which may be read-only. Owner read
        // and write are set so the store can overwrite the copy.
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    }
}

QByteArray conteudo(const QString& caminho)
{
    QFile arquivo(caminho);
    // On a failed open this returns a marker naming the path instead of an empty array. A file
    // missing on either side then fails the comparison and shows which path it was.
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("não abre: ") + caminho.toUtf8();
}

// Every ficha and demonstrative read and saved again as it was read.
void salvarTudo(IFachadaVAXO& f, const IdDeclaracao& id)
{
    // The declaration is opened first; each following pair reads one ficha and saves it unchanged.
    f.recuperarDeclaracao(id);
    f.recuperarContribuinte(id);
    f.salvarContribuinte(id);
    f.recuperarConjuge(id);
    f.salvarConjuge(id);
    f.recuperarDependentes(id, 0);
    f.salvarDependentes(id);
    // The holder's and the dependants' PJ incomes are read by different calls but saved through
    // the same call, chosen by the flag.
    for (const bool dependentes : {false, true}) {
        dependentes ? f.recuperarRendPJDependentes(id) : f.recuperarRendPJTitular(id);
        f.salvarRendPJ(id, dependentes);
    }
    f.recuperarRendimentosPFExterior(id);
    f.salvarRendimentosPFExterior(id);
    f.recuperarRendIsentosNaoTributaveis(id);
    f.salvarRendIsentosNaoTributaveis(id);
    f.recuperarRendTribExclusiva(id);
    f.salvarRendTribExclusiva(id);
    f.recuperarPagamentos(id, 0);
    f.salvarPagamentos(id);
    f.recuperarBens(id, 0);
    f.salvarBens(id);
    f.recuperarDividas(id, 0);
    f.salvarDividas(id);
    f.recuperarInventariante(id);
    f.salvarInventariante(id);
    f.recuperarRendaVariavel(id);
    f.salvarRendaVariavel(id);

    // The monthly tables are handled once; identification, result, herd, assets and debts are
    // handled once for each side, Brazil and abroad.
    CadastroAtividadeRural& rural = f.atividadeRural();
    rural.receitasDespesas().getMeses(id);
    rural.receitasDespesas().salvar(id);
    rural.receitasDespesasExterior().recuperar(id);
    rural.receitasDespesasExterior().salvar(id);
    for (const int lado : {LadoAR::kBrasil, LadoAR::kExterior}) {
        rural.identificacao().recuperar(id, lado);
        rural.identificacao().salvar(id, lado);
        rural.resultado().getResultado(id, lado);
        rural.resultado().gravar(id, lado);
        rural.rebanho().recuperar(id, lado);
        rural.rebanho().salvar(id, lado);
        rural.bens().recuperar(id, lado);
        rural.bens().salvar(id, lado);
        rural.dividas().recuperar(id, lado);
        rural.dividas().salvar(id, lado);
    }

    CadastroGanhosCapital& gc = f.ganhosCapital();
    gc.getBensImoveis(id);
    gc.gravarBensImoveis(id);
    gc.getBensMoveis(id);
    gc.gravarBensMoveis(id);
    gc.getBensParticipacoes(id);
    gc.gravarBensParticipacoes(id);
    // Transports are read and passed straight back, so they are written exactly as they were read.
    gc.gravarTransportes(id, gc.getTransportes(id));
    CadastroVariacaoCambial& vc = f.variacaoCambial();
    vc.getVariacoesReais(id);
    vc.getVariacoesMEstrangeira(id);
    vc.getVariacoesMistas(id);
    vc.getEspecies(id);
    vc.gravar(id);
    vc.gravarTransportes(id, vc.getTransportes(id));

    // The whole declaration is saved last, after every ficha, and then closed.
    f.salvarDeclaracao(id);
    f.fecharDeclaracao();
}

} // namespace

// Files the store wrote before are read, and written again, as they were:
// a data folder can go back and forth between versions of the program.
class TestArmazemAnterior : public QObject {
    Q_OBJECT

private slots:
    // After the full round trip of salvarTudo, the index and the three per-CPF files must match
    // the fixture exactly.
    void every_ficha_saved_again_gives_the_same_bytes()
    {
        QTemporaryDir pasta;
        copiarPasta(pastaArmazem(), pasta.path());
        {
            // The facade lives only inside this block, so the files compared below are those left
            // once it has been released.
            const auto fachada = FabricaVAXO::criarFachada(pasta.path(), QString::fromLocal8Bit(qgetenv("VAXO_DADOS_TESTE")));
            const IdDeclaracaoPtr id = fachada->obterIdDeclaracao(kCPF);
            QVERIFY(id);
            salvarTudo(*fachada, *id);
        }
        for (const QString& relativo :
             {QStringLiteral("declaracoes.xml"), kCPF + QStringLiteral("/DEC") + kCPF + QStringLiteral(".xml"),
              kCPF + QStringLiteral("/GC") + kCPF + QStringLiteral(".xml"),
              kCPF + QStringLiteral("/VC") + kCPF + QStringLiteral(".xml")}) {
            QCOMPARE(conteudo(pasta.filePath(relativo)), conteudo(pastaArmazem() + u'/' + relativo));
        }
    }

    // Only the values read back are checked here; nothing is saved.
    void texts_come_back_without_the_characters_xml_cannot_carry()
    {
        QTemporaryDir pasta;
        copiarPasta(pastaArmazem(), pasta.path());
        const auto f = FabricaVAXO::criarFachada(pasta.path(), QString::fromLocal8Bit(qgetenv("VAXO_DADOS_TESTE")));
        const IdDeclaracaoPtr id = f->obterIdDeclaracao(kCPF);
        QVERIFY(id);
        // The declaration is opened before its asset, debt and contributor fichas are read.
        f->recuperarDeclaracao(*id);
        QCOMPARE(f->recuperarBens(*id, 0)->primeiro()->getDiscriminacao(),
                 QStringLiteral("Casa & terreno <rua \"A\"> 'B' > fim\ttab\nlinha\rvoltactl ")
                     + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("sóão ]]> --> <!-- x"));
        QCOMPARE(f->recuperarDividas(*id, 0)->primeiro()->getDiscriminacao(),
                 QStringLiteral("  espaços  \n\n  e &amp; literal "));
        // Quotes, the ampersand and angle brackets in the address complement come back unchanged.
        QCOMPARE(f->recuperarContribuinte(*id).getEndereco().getComplemento(), QStringLiteral("bloco \"B\" & <C>"));
    }
};

VAXO_REGISTRAR_TESTE(TestArmazemAnterior)

#include "TestArmazemAnterior.moc"
