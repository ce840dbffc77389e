/*
 * Types a whole declaration into the main window and checks that it matches the same declaration
 * imported from a JSON file. passosCompleta and passosSimplificada list, per ficha, the tree
 * title, whether a new list item is inserted, and the captions with the text to type. The test
 * walks those steps: irParaTitulo selects the ficha, controlePorLegenda finds each control through
 * the name a screen reader would read, and digitar types into it. The JSON is then imported into a
 * separate data folder, both declarations are exported and compared line by line, and their
 * summaries are compared row by row to the cent. init clears TFMRendPJ state before each data row.
 */
#include "ControlesTeste.h"
#include "JanelaTeste.h"
#include "RegistroTestes.h"

#include "TVAXONavigator.h"
#include "fichas/TFMRendPJ.h"
#include "fichas/TFrameLista.h"

#include "services/ResumoDeclaracao.h"
#include "services/casos/CasoDeclaracaoJSON.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

// A whole declaration typed through the windows, field by field as a taxpayer
// types it, must be the declaration the JSON import makes of the same values:
// the same document when both are exported, the same summary.

namespace {

// Identity under which the typed declaration is created.
const QString kCpf = QStringLiteral("52998224725");
const QString kNome = QStringLiteral("ANA MARIA DE SOUZA");

// One ficha's typing: its node in the tree, whether each group of fields is
// a new item of a list ficha, and the fields by caption with what is typed.
struct Passo {
    QString ficha;
    bool novoItem = false;
    // Fields are typed in list order; a list keeps two fields with the same caption apart where a
    // map would merge them.
    QList<QPair<QString, QString>> campos;
};

// Lets a caption and an accessible name compare equal regardless of mnemonic and colon: "&CPF: "
// loses '&' to give "CPF: ", trims to "CPF:", has its trailing colons chopped and ends as "CPF".
QString semAtalho(QString legenda)
{
    legenda.remove(u'&');
    legenda = legenda.trimmed();
    while (legenda.endsWith(u':'))
        legenda.chop(1);
    return legenda.trimmed();
}

// The control of the frame a screen reader announces with this caption.
QWidget* controlePorLegenda(QWidget* frame, const QString& legenda)
{
    // Both sides are normalised the same way, and the first match in findChildren order wins.
    // Hidden, disabled and unfocusable widgets are skipped, so a label never matches itself;
    // nullptr means no control carries the caption, and the caller reports the ficha and caption.
    const QString procurada = semAtalho(legenda);
    for (QWidget* w : frame->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
            continue;
        QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(w);
        if (acessivel && semAtalho(acessivel->text(QAccessible::Name)) == procurada)
            return w;
    }
    return nullptr;
}

QList<Passo> passosCompleta()
{
    // Dates, CEP and telephone are typed as bare digits, as a user would key them in, e.g.
    // "14031970".
    const QList<QPair<QString, QString>> identificacao = {
        {QStringLiteral("Data de Nascimento"), QStringLiteral("14031970")},
        {QStringLiteral("Natureza da Ocupação"), QStringLiteral("12")},
        {QStringLiteral("Ocupação Principal"), QStringLiteral("212")},
        {QStringLiteral("Logradouro"), QStringLiteral("RUA DAS ACÁCIAS")},
        {QStringLiteral("Número"), QStringLiteral("45")},
        {QStringLiteral("Bairro"), QStringLiteral("CENTRO")},
        {QStringLiteral("Município"), QStringLiteral("SÃO JOÃO DEL-REI")},
        {QStringLiteral("UF"), QStringLiteral("MG")},
        {QStringLiteral("CEP"), QStringLiteral("36300000")},
        {QStringLiteral("DDD 0xx"), QStringLiteral("32")},
        {QStringLiteral("Telefone"), QStringLiteral("33715500")},
    };
    // Each call adds one new item to the paying-source list. Amounts are text and come in several
    // forms, "48.250,75", "2950,12", "5120,4" and "3900", all of which must end up as the same
    // numbers the JSON holds.
    const auto fontePJ = [](const char* ni, const char* nome, const char* rendimento, const char* previdencia,
                            const char* imposto, const char* decimo) {
        return Passo{QStringLiteral("pelo Titular"),
                     true,
                     {{QStringLiteral("CNPJ/CPF da Principal Fonte Pagadora"), QString::fromUtf8(ni)},
                      {QStringLiteral("Nome da Fonte Pagadora"), QString::fromUtf8(nome)},
                      {QStringLiteral("Rendimentos recebidos de pessoa jurídica"), QString::fromUtf8(rendimento)},
                      {QStringLiteral("Contribuição previdenciária oficial"), QString::fromUtf8(previdencia)},
                      {QStringLiteral("Imposto retido na fonte"), QString::fromUtf8(imposto)},
                      {QStringLiteral("13º salário"), QString::fromUtf8(decimo)}}};
    };
    const auto pagamento = [](const char* codigo, const char* nome, const char* ni, const char* valor) {
        return Passo{QStringLiteral("Pagamentos e Doações Efetuados"),
                     true,
                     {{QStringLiteral("Código"), QString::fromUtf8(codigo)},
                      {QStringLiteral("Nome do Beneficiário"), QString::fromUtf8(nome)},
                      {QStringLiteral("CNPJ/CPF"), QString::fromUtf8(ni)},
                      {QStringLiteral("Valor Pago"), QString::fromUtf8(valor)}}};
    };
    const auto bem = [](const char* codigo, const char* discriminacao, const char* anterior, const char* atual) {
        return Passo{QStringLiteral("Bens e Direitos"),
                     true,
                     {{QStringLiteral("Código"), QString::fromUtf8(codigo)},
                      {QStringLiteral("Discriminação"), QString::fromUtf8(discriminacao)},
                      {QStringLiteral("Situação em 31/12/2001 (R$)"), QString::fromUtf8(anterior)},
                      {QStringLiteral("Situação em 31/12/2002 (R$)"), QString::fromUtf8(atual)}}};
    };
    // Index order matters to passosSimplificada: 0 identification, 1–2 paying sources, 3–5 the
    // other income and tax fichas, 6 dependant, 7–8 payments, 9–11 assets, 12 debt. The debt
    // captions have no space before "(R$)", unlike the asset ones, because captions must match the
    // screen exactly.
    return {
        {QStringLiteral("Identificação do Contribuinte"), false, identificacao},
        fontePJ("12345678000195", "PADARIA SÃO JOÃO LTDA", "48.250,75", "2950,12", "5120,4", "3900"),
        fontePJ("11222333000181", "ESCOLA CONCEIÇÃO", "12000", "1100", "300", "1000"),
        {QStringLiteral("Rend. Isentos e não-tributáveis"),
         false,
         {{QStringLiteral("Rendimentos de Cadernetas de Poupança e Letras Hipotecárias"), QStringLiteral("350")}}},
        {QStringLiteral("Rend. Sujeitos à Trib. Exclusiva/Definitiva"),
         false,
         {{QStringLiteral("Rendimentos de Aplicações Financeiras"), QStringLiteral("820")}}},
        {QStringLiteral("Imposto Pago"), false, {{QStringLiteral("01. Imposto Complementar"), QStringLiteral("150")}}},
        {QStringLiteral("Dependentes"),
         true,
         {{QStringLiteral("Código"), QStringLiteral("21")},
          {QStringLiteral("Nome"), QStringLiteral("PEDRO DE SOUZA")},
          {QStringLiteral("Data de Nascimento"), QStringLiteral("02091998")}}},
        pagamento("03", "CLÍNICA BOA SAÚDE", "12345678000195", "1800"),
        pagamento("01", "COLÉGIO APRENDER", "11222333000181", "1700"),
        bem("11", "APARTAMENTO NA RUA DAS ACÁCIAS, 45", "80000", "80000"),
        bem("21", "AUTOMÓVEL FIAT UNO 2000", "15000", "0"),
        bem("61", "SALDO EM CONTA CORRENTE NO BANCO 001", "1200,50", "3400,25"),
        {QStringLiteral("Dívidas e Ônus Reais"),
         true,
         {{QStringLiteral("Código"), QStringLiteral("11")},
          {QStringLiteral("Discriminação"), QStringLiteral("EMPRÉSTIMO NO BANCO 001")},
          {QStringLiteral("Situação em 31/12/2001(R$)"), QStringLiteral("5000")},
          {QStringLiteral("Situação em 31/12/2002(R$)"), QStringLiteral("2500")}}},
    };
}

QList<Passo> passosSimplificada()
{
    // campos[1] is "Natureza da Ocupação"; passos[11] below is the third asset, code 61, the
    // current account balance.
    QList<Passo> passos = passosCompleta();
    // The simplified model has no deductions: the identification with
    // another occupation, one paying company, the other incomes, one asset.
    passos[0].campos[1].second = QStringLiteral("21");
    return {
        passos[0],
        {QStringLiteral("pelo Titular"),
         true,
         {{QStringLiteral("CNPJ/CPF da Principal Fonte Pagadora"), QStringLiteral("12345678000195")},
          {QStringLiteral("Nome da Fonte Pagadora"), QStringLiteral("PADARIA SÃO JOÃO LTDA")},
          {QStringLiteral("Rendimentos recebidos de pessoa jurídica"), QStringLiteral("21400")},
          {QStringLiteral("Contribuição previdenciária oficial"), QStringLiteral("2140")},
          {QStringLiteral("Imposto retido na fonte"), QStringLiteral("980,15")},
          {QStringLiteral("13º salário"), QStringLiteral("1800")}}},
        {QStringLiteral("Demais Rendimentos e Imposto Pago"),
         false,
         {{QStringLiteral("Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior"), QStringLiteral("3000")},
          {QStringLiteral("Carnê-Lince e Imposto Complementar Pagos"), QStringLiteral("45")},
          {QStringLiteral("Rendimentos Isentos e Não-Tributáveis"), QStringLiteral("1250")}}},
        passos[11],
    };
}

// A file that cannot be opened yields an empty array, which the test rejects just as it rejects an
// empty file.
QByteArray ler(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace

class TestDeclaracaoDigitada : public QObject {
    Q_OBJECT

private slots:
    // init runs before every data row, so the complete row cannot leave TFMRendPJ state behind for
    // the simplified one.
    void init() { TFMRendPJ::esquecerImpostoSemRendimento(); }

    void a_declaration_typed_in_the_windows_is_the_one_imported_from_json_data()
    {
        QTest::addColumn<bool>("completa");
        QTest::addColumn<QString>("documento");
        QTest::newRow("completa") << true << QStringLiteral("completa.json");
        QTest::newRow("simplificada") << false << QStringLiteral("simplificada.json");
    }
    void a_declaration_typed_in_the_windows_is_the_one_imported_from_json()
    {
        QFETCH(bool, completa);
        QFETCH(QString, documento);
        // The folder macro is joined with "/" at compile time, so it must expand to a string
        // literal.
        const QByteArray json = ler(QStringLiteral(VAXO_PASTA_DIGITADA "/") + documento);
        QVERIFY(!json.isEmpty());

        JanelaTeste t;
        RespondedorModal modal;
        // The row's flag picks the complete or the simplified model, matching the step list chosen
        // in the loop.
        IdDeclaracaoPtr id = t.criar(kCpf, kNome, completa);
        t.janela->abrirDeclaracao(id);
        for (const Passo& passo : completa ? passosCompleta() : passosSimplificada()) {
            // The payments ficha greets the user with its notice each time.
            if (passo.ficha == u"Pagamentos e Doações Efetuados")
                modal.clicar(QStringLiteral("TfrAvisoPagtos"), QStringLiteral("botaoOK"));
            QVERIFY2(t.janela->irParaTitulo(passo.ficha), qPrintable(passo.ficha));
            // Re-activated at each step, since a notice dialog may have taken activation and the
            // typed keys must reach the main window.
            t.janela->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(t.janela.get()));
            QWidget* frame = t.janela->frameAtual();
            QVERIFY(frame);
            // List fichas need Insert first so the fields below belong to a fresh item; the frame
            // must really be a TFrameLista, or the step fails naming the ficha.
            if (passo.novoItem) {
                auto* lista = qobject_cast<TFrameLista*>(frame);
                QVERIFY2(lista, qPrintable(passo.ficha));
                QTest::mouseClick(lista->navegador()->botao(TVAXONavigator::nbInsert), Qt::LeftButton);
            }
            for (const auto& [legenda, texto] : passo.campos) {
                QWidget* controle = controlePorLegenda(frame, legenda);
                QVERIFY2(controle, qPrintable(passo.ficha + QStringLiteral(": ") + legenda));
                digitar(controle, texto);
            }
        }
        // Leaving the last ficha saves it.
        QVERIFY(t.janela->irParaTitulo(QStringLiteral("Identificação do Contribuinte")));
        // Any error-type message shown while typing fails the test with its text, and any dialog
        // that appeared without a registered response is listed.
        for (const auto& m : t.mensagens->mensagens())
            QVERIFY2(m.tipo != TipoDialogo::Erro, qPrintable(m.texto));
        QVERIFY2(modal.inesperados().isEmpty(), qPrintable(modal.inesperados().join(u',')));

        // The same values through the JSON import, in a data folder of their own.
        QTemporaryDir outra;
        // The trailing '/' is appended to the folder path; the tables folder is shared with the
        // typed side.
        auto fachadaImportada = FabricaVAXO::criarFachada(outra.filePath(QStringLiteral("Dados")) + u'/',
                                                          JanelaTeste::dirTabelas());
        IdDeclaracaoPtr importada =
            CasoDeclaracaoJSON(*fachadaImportada, JanelaTeste::dirTabelas()).importar(json, false);
        QVERIFY(importada);

        const QString digitadoJson =
            QString::fromUtf8(CasoDeclaracaoJSON(*t.fachada, JanelaTeste::dirTabelas()).exportar(*id));
        const QString importadoJson =
            QString::fromUtf8(CasoDeclaracaoJSON(*fachadaImportada, JanelaTeste::dirTabelas()).exportar(*importada));
        // Splitting into lines reports the first differing line, numbered from 1; the sizes are
        // compared only after the loop, so a content difference shows before a length mismatch.
        const QStringList digitado = digitadoJson.split(u'\n');
        const QStringList esperado = importadoJson.split(u'\n');
        for (qsizetype i = 0; i < qMin(digitado.size(), esperado.size()); ++i)
            QVERIFY2(digitado[i] == esperado[i],
                     qPrintable(QStringLiteral("linha %1: digitado %2, importado %3").arg(i + 1).arg(digitado[i], esperado[i])));
        QCOMPARE(digitado.size(), esperado.size());

        // What `vaxo resumo` shows, row by row.
        const ResumoDeclaracao resumoDigitado(*t.fachada, *id);
        const ResumoDeclaracao resumoImportado(*fachadaImportada, *importada);
        QCOMPARE(resumoDigitado.linhas().size(), resumoImportado.linhas().size());
        for (qsizetype i = 0; i < resumoDigitado.linhas().size(); ++i) {
            const LinhaResumo& a = resumoDigitado.linhas()[i];
            const LinhaResumo& b = resumoImportado.linhas()[i];
            QCOMPARE(a.campo, b.campo);
            // Values are compared in rounded cents, so binary floating-point noise below half a
            // cent cannot fail the test: 2950.12 × 100 rounds to 295012 on both sides.
            QVERIFY2(qRound64(a.valor * 100) == qRound64(b.valor * 100), qPrintable(a.campo));
        }
    }
};

VAXO_REGISTRAR_TESTE(TestDeclaracaoDigitada)
#include "TestDeclaracaoDigitada.moc"
