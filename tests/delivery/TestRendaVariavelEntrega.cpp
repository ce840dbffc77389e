/*
 * Round-trips a declaration's monthly variable income through the delivery text file. It fills two
 * months and saves them through the facade, then generates the copy. Two helpers inspect the
 * written file after decoding it from Cp1252 and splitting it on CRLF. The test then deletes the
 * declaration and imports the file back. A fresh facade reopens the data folder, and all twelve
 * months are compared field by field.
 */
#include "RegistroTestes.h"

#include "core/Cp1252.h"
#include "delivery/GeradorTXT.h"
#include "delivery/ImportadorTXT.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/TRegistroVAXOTXT.h"
#include "model/CadastroRendaVariavel.h"
#include "model/ColecaoRendaVariavel.h"
#include "model/RendaVariavel.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kCPF = QStringLiteral("11144477735");

// The field of the first record of a type in a declaration file.
QString campo(const QString& arquivo, const QString& tipo, const QString& nome)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    for (const QString& linha : Cp1252::decodificar(f.readAll()).split(QStringLiteral("\r\n"))) {
        if (linha.startsWith(tipo)) {
            TRegistroVAXOTXT registro(LeiautesTXT::kFamiliaDeclaracao, tipo);
            registro.setLinha(linha);
            return registro.campo(nome).getTexto();
        }
    }
    return QString();
}

// Counts the lines beginning with the type, or returns -1 when the file cannot be opened; the type
// goes into the regular expression as given, which suits codes such as "40".
int linhasDoTipo(const QString& arquivo, const QString& tipo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(Cp1252::decodificar(f.readAll()).split(QStringLiteral("\r\n")).filter(QRegularExpression(u'^' + tipo)).size());
}

} // namespace

// The variable income travels in the records "40" of the declaration file:
// one per month with values, back into the same months on restore, and its
// tax paid reaches the summary record.
class TestRendaVariavelEntrega : public QObject {
    Q_OBJECT

private slots:
    void the_months_with_values_go_and_come_back()
    {
        QTemporaryDir pasta;
        const QString dados = pasta.filePath(QStringLiteral("Dados"));
        const QString copias = pasta.filePath(QStringLiteral("Copias"));
        // The tables folder comes from the environment; only the copies folder is created here.
        const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
        QVERIFY(QDir().mkpath(copias));
        auto fachada = FabricaVAXO::criarFachada(dados, tabelas);

        IdDeclaracao id;
        id.setIdDeclaracao(kCPF);
        id.setCPF(kCPF);
        id.setNome(QStringLiteral("Ana Souza"));
        id.setCompleta(true);
        fachada->recuperarDeclaracao(id);
        fachada->salvarDeclaracao(id);

        ColecaoRendaVariavel& meses = fachada->recuperarRendaVariavel(id);
        RendaVariavel& janeiro = *meses.getMes(1);
        // January gets the last market of common operations and a negative first market of day
        // trade, so both ends of the market range and the sign travel. March gets tax paid and
        // monthly withholding.
        janeiro.getGCComuns().setValor(GanhosLiquidosPerdas::kQuantidadeMercados - 1, 1234.56);
        janeiro.getGCDayTrade().setValor(0, -200.01);
        janeiro.setResultNegAteMesAnteriorOpComuns(50.5);
        janeiro.setIRFonteDayTradeAnteriorJaneiro(0.07);
        RendaVariavel& marco = *meses.getMes(3);
        marco.getGCComuns().setValor(0, 10000);
        marco.setImpostoPago(2000);
        marco.setIRFonteDayTradeMes(1.5);
        // Copied before saving, so the comparison later runs against the values as set, including
        // the ten months left untouched.
        const std::vector<RendaVariavel> esperados = meses.getMeses();
        fachada->salvarRendaVariavel(id);

        // The callback accepts every message the generator passes it, so nothing stops the copy to
        // wait for an answer.
        GeradorTXT gerador(*fachada, [](const QString&) { return true; });
        // A false result is what this test expects from a successful copy.
        QVERIFY(!gerador.gerarCopia(id, copias));
        const QString arquivo = gerador.montarNomeArquivo(true, copias);
        // Only January and March carry values, so there are two "40" lines, and the T9 record's
        // QT_R40 counts the same two.
        QCOMPARE(linhasDoTipo(arquivo, QStringLiteral("40")), 2);
        QCOMPARE(campo(arquivo, QStringLiteral("T9"), QStringLiteral("QT_R40")).toInt(), 2);
        // VR_IMPRV is written with two implied decimals, so dividing by 100 gives March's 2000,
        // the only tax paid set.
        QCOMPARE(campo(arquivo, QStringLiteral("20"), QStringLiteral("VR_IMPRV")).toDouble() / 100, 2000.0);

        fachada->excluirDeclaracao(id);
        ImportadorTXT importador(*fachada, tabelas);
        const IdDeclaracaoPtr restaurado = importador.recuperarArquivo(arquivo, *importador.identificarArquivo(arquivo), false);
        QVERIFY(restaurado);
        // Dropping the first facade before opening another on the same folder makes the comparison
        // read what was persisted, not what stayed in memory.
        fachada.reset();
        const auto outra = FabricaVAXO::criarFachada(dados, tabelas);
        const ColecaoRendaVariavel& lidos = outra->recuperarRendaVariavel(*outra->obterIdDeclaracao(kCPF));
        // Every month is checked, so empty months must come back empty too. The day-trade negative
        // result, never set, must keep its initial value.
        for (int m = 1; m <= ColecaoRendaVariavel::kMeses; ++m) {
            const RendaVariavel& lido = *lidos.getMes(m);
            const RendaVariavel& esperado = esperados[m - 1];
            for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado) {
                QCOMPARE(lido.getGCComuns().getValor(mercado), esperado.getGCComuns().getValor(mercado));
                QCOMPARE(lido.getGCDayTrade().getValor(mercado), esperado.getGCDayTrade().getValor(mercado));
            }
            QCOMPARE(lido.getIRFonteDayTradeMes(), esperado.getIRFonteDayTradeMes());
            QCOMPARE(lido.getImpostoPago(), esperado.getImpostoPago());
            QCOMPARE(lido.getResultNegAteMesAnteriorOpComuns(), esperado.getResultNegAteMesAnteriorOpComuns());
            QCOMPARE(lido.getResultNegAteMesAnteriorOpDayTrade(), esperado.getResultNegAteMesAnteriorOpDayTrade());
            QCOMPARE(lido.getIRFonteDayTradeAnteriorJaneiro(), esperado.getIRFonteDayTradeAnteriorJaneiro());
        }
    }
};

VAXO_REGISTRAR_TESTE(TestRendaVariavelEntrega)
#include "TestRendaVariavelEntrega.moc"
