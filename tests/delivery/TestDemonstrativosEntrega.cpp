#include "RegistroTestes.h"

#include "DemonstrativosExemplo.h"

#include "core/Cp1252.h"
#include "delivery/GeradorTXT.h"
#include "delivery/ImportadorTXT.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/RepositorioDeclaracaoCentralTXT.h"
#include "delivery/TRegistroVAXOTXT.h"
#include "model/ITotaisDemonstrativos.h"
#include "model/Declaracao.h"
#include "model/CadastrosDeclaracao.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kCPF = QStringLiteral("22233344405");

QStringList linhas(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QStringList resultado = Cp1252::decodificar(arquivo.readAll()).split(QStringLiteral("\r\n"));
    if (!resultado.isEmpty() && resultado.last().isEmpty())
        resultado.removeLast();
    return resultado;
}

int contar(const QStringList& linhas, const QString& tipo)
{
    int n = 0;
    for (const QString& linha : linhas)
        n += linha.startsWith(tipo) ? 1 : 0;
    return n;
}

QString campo(const QStringList& linhas, const QString& tipo, const QString& nome)
{
    for (const QString& linha : linhas) {
        if (linha.startsWith(tipo)) {
            TRegistroVAXOTXT registro(LeiautesTXT::kFamiliaDeclaracao, tipo);
            registro.setLinha(linha);
            return registro.campo(nome).getTextoFormatado();
        }
    }
    return QStringLiteral("<sem registro %1>").arg(tipo);
}

// Every amount the declaration's calculation takes from the demonstratives.
QList<double> totais(IFachadaVAXO& f, const IdDeclaracao& id)
{
    ITotaisDemonstrativos& t = *f.recuperarDeclaracao(id).getCadastros().demonstrativos;
    return {t.isentoAtividadeRuralTitular(id), t.isentoAtividadeRuralDependentes(id),
            t.resultadoTributavelAtividadeRuralBrasil(id), t.resultadoTributavelAtividadeRuralExterior(id),
            t.ganhosCapitalPequenoValor(id), t.ganhosCapitalUnicoImovel(id), t.ganhosCapitalReducao(id),
            t.ganhosCapitalExclusivo(id), t.ganhosCapitalImpostoPago(id), t.variacaoCambialIsento(id),
            t.variacaoCambialExclusivoBens(id), t.variacaoCambialExclusivoEspecie(id),
            t.variacaoCambialImpostoPagoBens(id), t.variacaoCambialImpostoEspecie(id),
            t.rendaVariavelGanhosLiquidos(id), t.rendaVariavelImpostoPago(id)};
}

struct Ambiente {
    QTemporaryDir pasta;
    QString dados = pasta.filePath(QStringLiteral("Dados"));
    QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    std::shared_ptr<IFachadaVAXO> fachada = FabricaVAXO::criarFachada(dados, tabelas);

    IdDeclaracao novaDeclaracao(bool completa)
    {
        IdDeclaracao id;
        id.setIdDeclaracao(kCPF);
        id.setCPF(kCPF);
        id.setNome(QStringLiteral("MARIA DAS DORES"));
        id.setCompleta(completa);
        id.setRetificadora(kFlagNao);
        fachada->recuperarDeclaracao(id);
        fachada->salvarDeclaracao(id);
        DemonstrativosExemplo::preencherTodos(*fachada, id);
        return id;
    }

    QString copiar(const IdDeclaracao& id, const QString& nome)
    {
        const QString destino = pasta.filePath(nome);
        QDir().mkpath(destino);
        GeradorTXT gerador(*fachada, [](const QString&) { return true; });
        gerador.gerarCopia(id, destino);
        const QStringList arquivos = QDir(destino).entryList({QStringLiteral("*.DBK")}, QDir::Files);
        return arquivos.isEmpty() ? QString() : QDir(destino).filePath(arquivos.first());
    }
};

} // namespace

// A declaration holding every special demonstrative written as a delivery
// file and as a backup copy, and restored from the copy.
class TestDemonstrativosEntrega : public QObject {
    Q_OBJECT

private slots:
    void the_file_holds_every_demonstrative_in_the_order_of_the_records_data();
    void the_file_holds_every_demonstrative_in_the_order_of_the_records();
    void every_demonstrative_comes_back_from_a_backup_copy_data();
    void every_demonstrative_comes_back_from_a_backup_copy();
};

void TestDemonstrativosEntrega::the_file_holds_every_demonstrative_in_the_order_of_the_records_data()
{
    QTest::addColumn<bool>("completa");
    QTest::newRow("full model") << true;
    QTest::newRow("simplified model") << false;
}

void TestDemonstrativosEntrega::the_file_holds_every_demonstrative_in_the_order_of_the_records()
{
    QFETCH(bool, completa);
    Ambiente a;
    const IdDeclaracao id = a.novaDeclaracao(completa);
    GeradorTXT gerador(*a.fachada, [](const QString&) { return true; });
    const QString destino = a.pasta.filePath(QStringLiteral("Entrega"));
    QDir().mkpath(destino);
    const QString arquivo = gerador.gerarDeclaracao(id, destino);
    const QStringList l = linhas(arquivo);

    // The demonstratives' records come after "40", in ascending types, and
    // the trailer counts each type.
    QStringList tipos;
    for (const QString& linha : l)
        if (linha.left(2) >= u"40" && linha.left(2) <= u"78")
            tipos << linha.left(2);
    QStringList ordenados = tipos;
    std::stable_sort(ordenados.begin(), ordenados.end());
    QCOMPARE(tipos, ordenados);
    for (const char* tipo : {"40", "50", "51", "52", "53", "54", "55", "56", "60", "61", "62", "63", "64", "65",
                             "66", "67", "70", "71", "72", "73", "74", "75", "76", "77", "78"}) {
        const QString t = QString::fromLatin1(tipo);
        QVERIFY2(contar(l, t) > 0, tipo);
        QCOMPARE(campo(l, QStringLiteral("T9"), QStringLiteral("QT_R") + t).toInt(), contar(l, t));
    }
    // Two properties, the two months with values, both results, livestock,
    // assets and debts of each side, one country; twelve instalment months
    // of the one real-estate sale in instalments.
    QCOMPARE(contar(l, QStringLiteral("50")), 2);
    QCOMPARE(contar(l, QStringLiteral("51")), 2);
    QCOMPARE(contar(l, QStringLiteral("52")), 2);
    QCOMPARE(contar(l, QStringLiteral("53")), 2);
    QCOMPARE(contar(l, QStringLiteral("56")), 1);
    QCOMPARE(contar(l, QStringLiteral("66")), 12);
    // Brazil: revenue 100,000.00, expenses 60,000.00: result 40,000.00,
    // arbitration 20,000.00 taxed; abroad 1,000.00 dollars at 3.5325 less
    // 532.50 of earlier loss: 3,000.00, taxed at the typed 700.00 option.
    QCOMPARE(campo(l, QStringLiteral("52"), QStringLiteral("VR_RES1")), QStringLiteral("0000004000000"));
    QCOMPARE(campo(l, QStringLiteral("52"), QStringLiteral("VR_RESTRIB")), QStringLiteral("0000002000000"));
    QCOMPARE(campo(l.filter(QRegularExpression(QStringLiteral("^52\\d{11}1"))), QStringLiteral("52"),
                   QStringLiteral("VR_RESTRIB")),
             QStringLiteral("0000000070000"));
    QCOMPARE(campo(l, QStringLiteral("50"), QStringLiteral("NR_INCRA")), QStringLiteral("12345679"));
    QCOMPARE(campo(l, QStringLiteral("65"), QStringLiteral("VR_PONDER")).right(5), QStringLiteral("12345"));

    // The file passes its own checks: every line's control, every record
    // read by its layout, the header's hash over the lines.
    RepositorioDeclaracaoCentralTXT repositorio(*a.fachada, LeiautesTXT::kFamiliaDeclaracao, arquivo);
    repositorio.validarArquivo();
    repositorio.verificarRegistros();
    QCOMPARE(repositorio.getHash(), repositorio.calcularHash());
}

void TestDemonstrativosEntrega::every_demonstrative_comes_back_from_a_backup_copy_data()
{
    QTest::addColumn<bool>("completa");
    QTest::newRow("full model") << true;
    QTest::newRow("simplified model") << false;
}

// The copy written again from the restored declaration is the copy it came
// from, byte for byte: every value its records carry came back. The values
// the records do not carry (some capital-gains attributes, such as the cost
// sheets) are left out of both copies alike.
void TestDemonstrativosEntrega::every_demonstrative_comes_back_from_a_backup_copy()
{
    QFETCH(bool, completa);
    Ambiente a;
    const IdDeclaracao id = a.novaDeclaracao(completa);
    const QList<double> antes = totais(*a.fachada, id);
    const QString primeira = a.copiar(id, QStringLiteral("Antes"));
    QVERIFY(!primeira.isEmpty());
    a.fachada->excluirDeclaracao(id);
    QVERIFY(!a.fachada->obterIdDeclaracao(kCPF));

    {
        ImportadorTXT importador(*a.fachada, a.tabelas);
        const IdDeclaracaoPtr lido = importador.identificarArquivo(primeira);
        QVERIFY(lido);
        QVERIFY(importador.recuperarArquivo(primeira, *lido, false));
    }
    // Read back by a program started afresh.
    a.fachada.reset();
    a.fachada = FabricaVAXO::criarFachada(a.dados, a.tabelas);
    const IdDeclaracaoPtr restaurado = a.fachada->obterIdDeclaracao(kCPF);
    QVERIFY(restaurado);
    QCOMPARE(totais(*a.fachada, *restaurado), antes);
    const QString segunda = a.copiar(*restaurado, QStringLiteral("Depois"));
    QCOMPARE(linhas(segunda), linhas(primeira));
}

VAXO_REGISTRAR_TESTE(TestDemonstrativosEntrega)
#include "TestDemonstrativosEntrega.moc"
