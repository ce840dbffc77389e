/*
 * Tests, through Qt Test, the three income fichas of the main window by typing into their fields
 * and answering their modal dialogs as a user would. Each test creates a declaration with
 * JanelaTeste, opens it, goes to a frame by its title and types with simulated key clicks. It then
 * usually leaves the frame and closes the declaration, and reads the values back through the
 * facade using the id that `registrada` returns for the CPF. The tables `kLinhas` and `kListas`
 * drive the data-driven tests, where each row passes only an index into a table. Dialogs are
 * answered by `RespondedorModal` handlers, keyed by class name and registered before the click or
 * focus change that opens them.
 */
#include "JanelaTeste.h"
#include "RegistroTestes.h"

#include "campos/CampoCPF.h"
#include "campos/CampoValor.h"
#include "fichas/TFmBeneficiarioValor.h"
#include "fichas/TfmLucrosDependentes.h"

#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendTribExclusiva.h"

#include <QLabel>
#include <QSet>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <iterator>

namespace {

// `kCpf` is the declarant. `kCpfDependente` is typed as bare digits, shown in the grid with the
// mask 529.982.247-25, and expected back from the model without it.
const QString kCpf = QStringLiteral("11144477735");
const QString kCpfDependente = QStringLiteral("52998224725");
// The node titles serve both as the argument to `irParaTitulo` and as the prefix of the data-row
// names. The tables hold their addresses, not copies.
const QString kNoIsentos = QStringLiteral("Rend. Isentos e não-tributáveis");
const QString kNoExclusivos = QStringLiteral("Rend. Sujeitos à Trib. Exclusiva/Definitiva");
const QString kNoDemais = QStringLiteral("Demais Rendimentos e Imposto Pago");

using Leitor = double (*)(IFachadaVAXO&, const IdDeclaracao&);
using LeitorLinhas = RendimentosDependentes& (*)(IFachadaVAXO&, const IdDeclaracao&);

// Every typed line of the three fichas, and how the facade reads it back.
struct LinhaDigitada {
    // `campo` is the object name of the `CampoValor` in the frame. "editOutros" appears under two
    // nodes, so only the node and the name together pick out a line.
    const char* campo;
    const QString* no;
    // `completa` selects which kind of declaration `criar` makes. The "Demais" lines are tested
    // only with `false`, the other two nodes only with `true`.
    bool completa;
    // `ler` is a plain function pointer, so every lambda in `kLinhas` must stay captureless to
    // convert to `Leitor`.
    Leitor ler;
};

// The three accessors return references into what the facade holds for the id. The pending-items
// test edits through these references and then calls the matching `salvar...`.
RendIsentosNaoTributaveis& isentos(IFachadaVAXO& f, const IdDeclaracao& id)
{
    return f.recuperarRendIsentosNaoTributaveis(id);
}
RendTribExclusiva& exclusivos(IFachadaVAXO& f, const IdDeclaracao& id)
{
    return f.recuperarRendTribExclusiva(id);
}
RendImpostoPago& demais(IFachadaVAXO& f, const IdDeclaracao& id)
{
    return f.recuperarRendImpostoPago(id);
}

// Each entry is one data row of `typing_into_a_line_stores_its_amount`, selected by its index.
const LinhaDigitada kLinhas[] = {
    {"editIndenizacao", &kNoIsentos, true, [](IFachadaVAXO& f, const IdDeclaracao& id) { return isentos(f, id).getIsentoIndenizacao(); }},
    {"editLucros", &kNoIsentos, true, [](IFachadaVAXO& f, const IdDeclaracao& id) { return isentos(f, id).getIsentoLucros(); }},
    {"editAposentadoria", &kNoIsentos, true, [](IFachadaVAXO& f, const IdDeclaracao& id) { return isentos(f, id).getIsentoAposentadoria(); }},
    {"editPeculio", &kNoIsentos, true, [](IFachadaVAXO& f, const IdDeclaracao& id) { return isentos(f, id).getIsentoPeculio(); }},
    {"editPensao", &kNoIsentos, true, [](IFachadaVAXO& f, const IdDeclaracao& id) { return isentos(f, id).getIsentoPensao(); }},
    {"editPoupanca", &kNoIsentos, true, [](IFachadaVAXO& f, const IdDeclaracao& id) { return isentos(f, id).getIsentoPoupanca(); }},
    {"editPatrimonio", &kNoIsentos, true, [](IFachadaVAXO& f, const IdDeclaracao& id) { return isentos(f, id).getIsentoPatrimonio(); }},
    {"editOutros", &kNoIsentos, true, [](IFachadaVAXO& f, const IdDeclaracao& id) { return isentos(f, id).getIsentoOutros(); }},
    {"editAplicacoes", &kNoExclusivos, true, [](IFachadaVAXO& f, const IdDeclaracao& id) { return exclusivos(f, id).getRendAplicacoesFinanceiras(); }},
    {"editOutros", &kNoExclusivos, true, [](IFachadaVAXO& f, const IdDeclaracao& id) { return exclusivos(f, id).getOutros(); }},
    {"editRendimentosPF", &kNoDemais, false, [](IFachadaVAXO& f, const IdDeclaracao& id) { return demais(f, id).getRendTribPFImpPago(); }},
    {"editCarneLince", &kNoDemais, false, [](IFachadaVAXO& f, const IdDeclaracao& id) { return demais(f, id).getImpComplementarPFImpPago(); }},
    {"editIsentos", &kNoDemais, false, [](IFachadaVAXO& f, const IdDeclaracao& id) { return demais(f, id).getRendTribIsenNTribPFImpPago(); }},
    {"editExclusivos", &kNoDemais, false, [](IFachadaVAXO& f, const IdDeclaracao& id) { return demais(f, id).getRendTribExclPFImpPago(); }},
    {"editDecimoTerceiroTitular", &kNoDemais, false, [](IFachadaVAXO& f, const IdDeclaracao& id) { return demais(f, id).getRendTribExcl13Titular(); }},
    {"editDecimoTerceiroDependentes", &kNoDemais, false, [](IFachadaVAXO& f, const IdDeclaracao& id) { return demais(f, id).getRendTribExcl13Dependentes(); }},
};

// The dependants' lists, the button that opens each, and the total line.
struct ListaDependentes {
    const char* nome;
    const QString* no;
    bool completa;
    const char* botao;
    const char* total;
    // `isentos` chooses which title and instruction the list dialog must show. `botao` and `total`
    // differ in the simplified rows because both lists live on the one "Demais" frame.
    bool isentos;
    LeitorLinhas linhas;
};

// Each entry is one data row of `a_dependants_line_is_added_edited_and_deleted`, and its `nome` is
// the row name.
const ListaDependentes kListas[] = {
    {"isentos", &kNoIsentos, true, "botaoDependentes", "editDependentes", true,
     [](IFachadaVAXO& f, const IdDeclaracao& id) -> RendimentosDependentes& { return isentos(f, id).getLucrosDependentes(); }},
    {"exclusivos", &kNoExclusivos, true, "botaoDependentes", "editDependentes", false,
     [](IFachadaVAXO& f, const IdDeclaracao& id) -> RendimentosDependentes& { return exclusivos(f, id).getRendimentosDependentes(); }},
    {"simplificada isentos", &kNoDemais, false, "botaoIsentosDependentes", "editIsentosDependentes", true,
     [](IFachadaVAXO& f, const IdDeclaracao& id) -> RendimentosDependentes& { return demais(f, id).getIsentosDependentes(); }},
    {"simplificada exclusivos", &kNoDemais, false, "botaoExclusivosDependentes", "editExclusivosDependentes", false,
     [](IFachadaVAXO& f, const IdDeclaracao& id) -> RendimentosDependentes& { return demais(f, id).getExclusivosDependentes(); }},
};

template <typename T>
T* filho(QWidget* pai, const QString& nome)
{
    // The helper warns and returns null when no child has the name. Only some callers guard with
    // QVERIFY, and the rest dereference the result directly.
    T* w = pai->findChild<T*>(nome);
    if (!w)
        qWarning("%s não encontrado", qPrintable(nome));
    return w;
}

void digitar(QLineEdit* campo, const QString& texto)
{
    campo->setFocus(Qt::TabFocusReason);
    // Selecting everything first makes the typed text replace what the field held. The edit step
    // relies on this when 1500 is overwritten with 2000,50.
    campo->selectAll();
    QTest::keyClicks(campo, texto);
}

// Leaves the frame (its changes are saved) and closes the declaration, so
// what is read next comes from its files.
void sairEFechar(JanelaTeste& t)
{
    // Both QVERIFYs return only from this helper, never from the test, so every caller follows it
    // with `VAXO_PARAR_SE_FALHOU`.
    QVERIFY(t.janela->irParaTitulo(QStringLiteral("Bens e Direitos")));
    t.acao("acaoFechar")->trigger();
    QVERIFY(!t.janela->declaracaoAberta());
}

} // namespace

class TestFichasRendimentos : public QObject {
    Q_OBJECT

private slots:
    void typing_into_a_line_stores_its_amount_data()
    {
        // The row name joins node title and field name because "editOutros" alone would name two
        // rows.
        QTest::addColumn<int>("linha");
        for (int i = 0; i < static_cast<int>(std::size(kLinhas)); ++i)
            QTest::newRow(qPrintable(*kLinhas[i].no + u' ' + QString::fromLatin1(kLinhas[i].campo))) << i;
    }

    void typing_into_a_line_stores_its_amount()
    {
        QFETCH(int, linha);
        const LinhaDigitada& l = kLinhas[linha];
        JanelaTeste t;
        // The declaration kind comes from the line, since the "Demais" frame is used only in
        // simplified declarations.
        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), l.completa);
        t.janela->abrirDeclaracao(id);
        QVERIFY(t.janela->irParaTitulo(*l.no));
        auto* campo = filho<CampoValor>(t.janela->frameAtual(), QString::fromLatin1(l.campo));
        QVERIFY(campo);
        // The minus key is refused; cents beyond two are not typed.
        digitar(campo, QStringLiteral("-1234,567"));
        // Typing "-1234,567" gives 1234 then ,56: the minus is dropped and the third decimal digit
        // is not accepted. The same 1234.56 must then survive the round trip through the files.
        QCOMPARE(campo->valor(), 1234.56);
        sairEFechar(t);
        VAXO_PARAR_SE_FALHOU();
        // The value is read after closing, with the id the registry gives for the CPF, so it
        // proves the amount was written out and not just held by the widget.
        QCOMPARE(l.ler(*t.fachada, *t.registrada(kCpf)), 1234.56);
        // No dialog message may appear for a valid amount, even with the refused minus key.
        QCOMPARE(t.mensagens->mensagens().size(), 0);
    }

    void the_description_of_other_income_is_kept_data()
    {
        QTest::addColumn<QString>("no");
        QTest::newRow("isentos") << kNoIsentos;
        QTest::newRow("exclusivos") << kNoExclusivos;
    }

    void the_description_of_other_income_is_kept()
    {
        QFETCH(QString, no);
        JanelaTeste t;
        t.janela->abrirDeclaracao(t.criar(kCpf, QStringLiteral("ANA SILVA"), true));
        QVERIFY(t.janela->irParaTitulo(no));
        auto* descricao = filho<QLineEdit>(t.janela->frameAtual(), QStringLiteral("editDescricaoOutros"));
        QVERIFY(descricao);
        // Up to 60 characters.
        digitar(descricao, QStringLiteral("BOLSA DE ESTUDO ").repeated(5));
        sairEFechar(t);
        VAXO_PARAR_SE_FALHOU();
        const IdDeclaracaoPtr lida = t.registrada(kCpf);
        const IdDeclaracao& id = *lida;
        // The same field name maps to a different getter on each node, so the node picks which
        // model object is read.
        const QString texto = no == kNoIsentos ? t.fachada->recuperarRendIsentosNaoTributaveis(id).getIsentoDescricao()
                                              : t.fachada->recuperarRendTribExclusiva(id).getDescricaoOutros();
        QCOMPARE(texto, QStringLiteral("BOLSA DE ESTUDO ").repeated(5).left(60));
    }

    void the_total_line_adds_the_typed_lines()
    {
        JanelaTeste t;
        t.janela->abrirDeclaracao(t.criar(kCpf, QStringLiteral("ANA SILVA"), true));
        QVERIFY(t.janela->irParaTitulo(kNoExclusivos));
        QWidget* frame = t.janela->frameAtual();
        digitar(filho<CampoValor>(frame, QStringLiteral("editAplicacoes")), QStringLiteral("100,10"));
        digitar(filho<CampoValor>(frame, QStringLiteral("editOutros")), QStringLiteral("50"));
        // 100,10 plus 50 gives 150.10. The total updates while still on the frame, with no need to
        // leave it, and is shown with a comma decimal separator.
        QCOMPARE(filho<CampoValor>(frame, QStringLiteral("editTotal"))->valor(), 150.10);
        QCOMPARE(filho<CampoValor>(frame, QStringLiteral("editTotal"))->text(), QStringLiteral("150,10"));
    }

    void a_dependants_line_is_added_edited_and_deleted_data()
    {
        QTest::addColumn<int>("lista");
        for (int i = 0; i < static_cast<int>(std::size(kListas)); ++i)
            QTest::newRow(kListas[i].nome) << i;
    }

    void a_dependants_line_is_added_edited_and_deleted()
    {
        QFETCH(int, lista);
        const ListaDependentes& l = kListas[lista];
        JanelaTeste t;
        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), l.completa);
        t.janela->abrirDeclaracao(id);
        QVERIFY(t.janela->irParaTitulo(*l.no));
        QWidget* frame = t.janela->frameAtual();
        auto* botao = filho<QToolButton>(frame, QString::fromLatin1(l.botao));
        QVERIFY(botao);
        // Handlers are registered below before the click. Each one runs when a dialog of that
        // class opens, so a dialog opened from inside another dialog is answered inside the outer
        // handler's click.
        RespondedorModal modal;

        // Added: an invalid CPF is refused as the box is left, then corrected.
        modal.quando(QStringLiteral("TfmLucrosDependentes"), [&](QWidget* d) {
            QCOMPARE(d->windowTitle(),
                     l.isentos ? TfmLucrosDependentes::kTituloIsentos : TfmLucrosDependentes::kTituloExclusivos);
            QCOMPARE(filho<QLabel>(d, QStringLiteral("rotuloInstrucao"))->text(),
                     l.isentos ? TfmLucrosDependentes::kInstrucaoIsentos : TfmLucrosDependentes::kInstrucaoExclusivos);
            // With an empty grid nothing is selected, so editing must start disabled.
            QVERIFY(!filho<QPushButton>(d, QStringLiteral("botaoEditar"))->isEnabled());
            // This click opens the `TFmBeneficiarioValor` dialog modally, and its handler below
            // runs before the click returns. That is why the grid already has the row on the next
            // line.
            RespondedorModal::clicarEm(d, QStringLiteral("botaoAdicionar"));
            QCOMPARE(filho<QTableWidget>(d, QStringLiteral("gradeLinhas"))->rowCount(), 1);
            QCOMPARE(filho<QTableWidget>(d, QStringLiteral("gradeLinhas"))->item(0, 0)->text(),
                     QStringLiteral("529.982.247-25"));
            QCOMPARE(filho<QTableWidget>(d, QStringLiteral("gradeLinhas"))->item(0, 1)->text(),
                     QStringLiteral("1.500,00"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOk"));
        });
        modal.quando(QStringLiteral("TFmBeneficiarioValor"), [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Rendimento recebido por dependente"));
            auto* cpf = filho<CampoCPF>(d, QStringLiteral("editCPF"));
            auto* total = filho<CampoValor>(d, QStringLiteral("editTotal"));
            // "52998224700" differs from the valid dependant CPF only in its last two digits.
            digitar(cpf, QStringLiteral("52998224700"));
            // Moving focus to the total leaves the CPF box, and that is what triggers the check.
            // The test expects an error message and focus sent back to the CPF box.
            total->setFocus(Qt::TabFocusReason);
            QVERIFY(t.mensagens->ultima().texto.startsWith(TFmBeneficiarioValor::kCpfInvalido));
            QCOMPARE(t.mensagens->ultima().tipo, TipoDialogo::Erro);
            QVERIFY(cpf->hasFocus());
            digitar(cpf, kCpfDependente);
            digitar(total, QStringLiteral("1500"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOk"));
        });
        QTest::mouseClick(botao, Qt::LeftButton);
        QVERIFY(modal.concluido());
        VAXO_PARAR_SE_FALHOU();
        // Exactly one message is expected in all: the error for the first CPF, and nothing once it
        // was corrected.
        QCOMPARE(t.mensagens->mensagens().size(), 1);
        QCOMPARE(filho<CampoValor>(frame, QString::fromLatin1(l.total))->valor(), 1500.0);

        // Edited: the dialog comes filled with the line.
        modal.quando(QStringLiteral("TfmLucrosDependentes"), [&](QWidget* d) {
            auto* grade = filho<QTableWidget>(d, QStringLiteral("gradeLinhas"));
            grade->selectRow(0);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoEditar"));
            // By the time `botaoEditar`'s click returns, the nested dialog below has rewritten the
            // amount, so the grid shows the edited 2.000,50.
            QCOMPARE(grade->item(0, 1)->text(), QStringLiteral("2.000,50"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOk"));
        });
        modal.quando(QStringLiteral("TFmBeneficiarioValor"), [&](QWidget* d) {
            QCOMPARE(filho<CampoCPF>(d, QStringLiteral("editCPF"))->text(), QStringLiteral("529.982.247-25"));
            // The edit dialog opens prefilled with the stored line: masked CPF and 1500.
            QCOMPARE(filho<CampoValor>(d, QStringLiteral("editTotal"))->valor(), 1500.0);
            digitar(filho<CampoValor>(d, QStringLiteral("editTotal")), QStringLiteral("2000,50"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOk"));
        });
        QTest::mouseClick(botao, Qt::LeftButton);
        QVERIFY(modal.concluido());
        VAXO_PARAR_SE_FALHOU();
        sairEFechar(t);
        VAXO_PARAR_SE_FALHOU();
        {
            // The reference is scoped to this block because the declaration is reopened below.
            const RendimentosDependentes& linhas = l.linhas(*t.fachada, *t.registrada(kCpf));
            QCOMPARE(linhas.size(), size_t(1));
            // Without the mask: the checks and the delivery file read the digits.
            QCOMPARE(linhas[0].getCPF(), kCpfDependente);
            QCOMPARE(linhas[0].getRendimento(), 2000.50);
        }

        // Cancelled, nothing changes; deleted, the line goes.
        t.janela->abrirDeclaracao(t.registrada(kCpf));
        QVERIFY(t.janela->irParaTitulo(*l.no));
        // The button is looked up again in the frame of the reopened declaration instead of
        // reusing the pointer found before the close.
        botao = filho<QToolButton>(t.janela->frameAtual(), QString::fromLatin1(l.botao));
        modal.quando(QStringLiteral("TfmLucrosDependentes"), [&](QWidget* d) {
            filho<QTableWidget>(d, QStringLiteral("gradeLinhas"))->selectRow(0);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoExcluir"));
            // Deleting and then cancelling must leave the stored list untouched, which the facade
            // read below shows as one line still held.
            RespondedorModal::clicarEm(d, QStringLiteral("botaoCancelar"));
        });
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(l.linhas(*t.fachada, *t.registrada(kCpf)).size(), size_t(1));
        modal.quando(QStringLiteral("TfmLucrosDependentes"), [&](QWidget* d) {
            filho<QTableWidget>(d, QStringLiteral("gradeLinhas"))->selectRow(0);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoExcluir"));
            QCOMPARE(filho<QTableWidget>(d, QStringLiteral("gradeLinhas"))->rowCount(), 0);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOk"));
        });
        QTest::mouseClick(botao, Qt::LeftButton);
        QVERIFY(modal.concluido());
        VAXO_PARAR_SE_FALHOU();
        // With the only line deleted, the total line of the frame drops to zero at once.
        QCOMPARE(filho<CampoValor>(t.janela->frameAtual(), QString::fromLatin1(l.total))->valor(), 0.0);
        sairEFechar(t);
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(l.linhas(*t.fachada, *t.registrada(kCpf)).empty());
        // The responder must have recorded nothing under `inesperados` for the whole sequence.
        QVERIFY(modal.inesperados().isEmpty());
    }

    void ok_keeps_a_line_whose_cpf_was_refused_for_the_pending_items_to_tell()
    {
        JanelaTeste t;
        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), true);
        t.janela->abrirDeclaracao(id);
        QVERIFY(t.janela->irParaTitulo(kNoIsentos));
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfmLucrosDependentes"), [&](QWidget* d) {
            RespondedorModal::clicarEm(d, QStringLiteral("botaoAdicionar"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOk"));
        });
        modal.quando(QStringLiteral("TFmBeneficiarioValor"), [&](QWidget* d) {
            // "12345678900" is refused, yet Ok is clicked at once without moving focus out of the
            // CPF box.
            digitar(filho<CampoCPF>(d, QStringLiteral("editCPF")), QStringLiteral("12345678900"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOk"));
        });
        QTest::mouseClick(filho<QToolButton>(t.janela->frameAtual(), QStringLiteral("botaoDependentes")),
                          Qt::LeftButton);
        QVERIFY(modal.concluido());
        VAXO_PARAR_SE_FALHOU();
        // Said once, by Ok, not also as the box was left for it.
        QCOMPARE(t.mensagens->textos().size(), 1);
        QVERIFY(t.mensagens->textos().first().startsWith(TFmBeneficiarioValor::kCpfInvalido));
        // The line is read while the declaration is still open: Ok kept it in the model despite
        // the refused CPF.
        const RendimentosDependentes& linhas = isentos(*t.fachada, *id).getLucrosDependentes();
        QCOMPARE(linhas.size(), size_t(1));
        QCOMPARE(linhas[0].getCPF(), QStringLiteral("12345678900"));
        bool contada = false;
        for (const Pendencia& p : t.fachada->verificarPendencias(*id))
            contada |= p.getCampo() == RendIsentosNaoTributaveis::kCampoDependentes;
        QVERIFY(contada);
    }

    void the_exempt_gains_dialog_stores_its_typed_column_and_line_02_shows_the_total()
    {
        JanelaTeste t;
        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), true);
        t.janela->abrirDeclaracao(id);
        QVERIFY(t.janela->irParaTitulo(kNoIsentos));
        QWidget* frame = t.janela->frameAtual();
        digitar(filho<CampoValor>(frame, QStringLiteral("editIndenizacao")), QStringLiteral("10"));
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrAvisoIsentosGanhos"), [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Rendimentos Isentos/Não-tributáveis de Ganhos de Capital"));
            // The dialog opens with focus on `editPequeno`, which is left untouched and must read
            // back as 0.
            QCOMPARE(QApplication::focusWidget(), filho<QWidget>(d, QStringLiteral("editPequeno")));
            digitar(filho<CampoValor>(d, QStringLiteral("editUnico")), QStringLiteral("1000"));
            digitar(filho<CampoValor>(d, QStringLiteral("editMoeda")), QStringLiteral("250,50"));
            QCOMPARE(filho<CampoValor>(d, QStringLiteral("editTotalInformado"))->valor(), 1250.50);
            QCOMPARE(filho<CampoValor>(d, QStringLiteral("editTotalTransportado"))->valor(), 0.0);
            QCOMPARE(filho<CampoValor>(d, QStringLiteral("editTotalLinha02"))->text(), QStringLiteral("1.250,50"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOk"));
        });
        // Reaching line 02 opens the dialog.
        filho<QWidget>(frame, QStringLiteral("editGanhosCapital"))->setFocus(Qt::TabFocusReason);
        // QTRY_VERIFY runs the event loop until the condition holds or times out, so the dialog
        // may open after the focus change returns.
        QTRY_VERIFY(modal.concluido());
        QCOMPARE(frame->focusWidget(), filho<QWidget>(frame, QStringLiteral("editLucros")));
        VAXO_PARAR_SE_FALHOU();
        QCOMPARE(filho<CampoValor>(frame, QStringLiteral("editGanhosCapital"))->valor(), 1250.50);
        QCOMPARE(filho<CampoValor>(frame, QStringLiteral("editTotal"))->valor(), 1260.50);
        sairEFechar(t);
        VAXO_PARAR_SE_FALHOU();
        const RendIsentosNaoTributaveis& lida = isentos(*t.fachada, *t.registrada(kCpf));
        QCOMPARE(lida.getAvisoUnico(), 1000.0);
        QCOMPARE(lida.getAvisoMoeda(), 250.50);
        QCOMPARE(lida.getAvisoPequeno(), 0.0);
        QCOMPARE(lida.getIsentoIndenizacao(), 10.0);
    }

    void every_pending_item_of_these_fichas_leads_to_its_control_data()
    {
        QTest::addColumn<bool>("completa");
        QTest::newRow("completa") << true;
        QTest::newRow("simplificada") << false;
    }

    void every_pending_item_of_these_fichas_leads_to_its_control()
    {
        QFETCH(bool, completa);
        JanelaTeste t;
        const IdDeclaracaoPtr id = t.criar(kCpf, QStringLiteral("ANA SILVA"), completa);
        // A blank declaration, then every amount these fichas check made
        // negative and every list given a line with an invalid CPF, as an
        // import could leave them: each of their checks then speaks.
        const RendimentoDependente invalida(QStringLiteral("12345678900"), 10);
        if (completa) {
            RendIsentosNaoTributaveis& i = isentos(*t.fachada, *id);
            // All these setters have one signature, so the braced list deduces one
            // pointer-to-member type and the loop applies -1 through each.
            for (auto definir : {&RendIsentosNaoTributaveis::setIsentoLucros, &RendIsentosNaoTributaveis::setIsentoIndenizacao,
                                 &RendIsentosNaoTributaveis::setIsentoPeculio, &RendIsentosNaoTributaveis::setIsentoAposentadoria,
                                 &RendIsentosNaoTributaveis::setIsentoPoupanca, &RendIsentosNaoTributaveis::setIsentoPensao,
                                 &RendIsentosNaoTributaveis::setIsentoPatrimonio, &RendIsentosNaoTributaveis::setIsentoOutros,
                                 &RendIsentosNaoTributaveis::setAvisoUnico, &RendIsentosNaoTributaveis::setAvisoMoeda,
                                 &RendIsentosNaoTributaveis::setAvisoPequeno, &RendIsentosNaoTributaveis::setAvisoOutros})
                (i.*definir)(-1);
            i.getLucrosDependentes().push_back(invalida);
            // Saving through the facade before the declaration is opened means the window loads
            // the corrupted values.
            t.fachada->salvarRendIsentosNaoTributaveis(*id);
            RendTribExclusiva& e = exclusivos(*t.fachada, *id);
            e.setRendAplicacoesFinanceiras(-1);
            e.setOutros(-1);
            e.getRendimentosDependentes().push_back(invalida);
            t.fachada->salvarRendTribExclusiva(*id);
        } else {
            RendImpostoPago& d = demais(*t.fachada, *id);
            // One of each group, so the focus can tell which of the lines
            // sharing a field text is meant.
            d.setRendTribExclPFImpPago(-1);
            d.setRendTribExcl13Titular(-1);
            d.getIsentosDependentes().push_back(invalida);
            d.getExclusivosDependentes().push_back(invalida);
            t.fachada->salvarRendImpostoPago(*id);
        }
        // The window opens the declaration only after the model has been altered and saved.
        t.janela->abrirDeclaracao(id);

        // Pending items of any other ficha raised by the blank declaration are skipped by the
        // filter below.
        const QStringList fichas = completa
            ? QStringList{RendIsentosNaoTributaveis::kFicha, RendTribExclusiva::kFicha}
            : QStringList{RendImpostoPago::kFicha};
        // The gains typed in their dialog are focused there, each on its line.
        const QHash<QString, QString> ganhos{{RendIsentosNaoTributaveis::kCampoPequeno, QStringLiteral("editPequeno")},
                                             {RendIsentosNaoTributaveis::kCampoUnico, QStringLiteral("editUnico")},
                                             {RendIsentosNaoTributaveis::kCampoAvisoOutros, QStringLiteral("editOutros")},
                                             {RendIsentosNaoTributaveis::kCampoMoeda, QStringLiteral("editMoeda")}};
        // Only the two simplified amounts get an exact control name, because their field text is
        // shared with other lines of the frame. Every other pending item only needs focus to land
        // inside the frame.
        const QHash<QString, QString> esperados{
            {RendImpostoPago::kCampoRendimentos, QStringLiteral("editExclusivos")},
            {RendImpostoPago::kCampoDecimoTerceiro, QStringLiteral("editDecimoTerceiroTitular")}};
        // A set counts field names, so two pending items with the same field name would count once
        // toward the expected total.
        QSet<QString> vistos;
        RespondedorModal modal;
        for (const Pendencia& p : t.fachada->verificarPendencias(*id)) {
            if (!fichas.contains(p.getFicha()))
                continue;
            vistos.insert(p.getCampo());
            const bool dialogo = completa && ganhos.contains(p.getCampo());
            if (dialogo) {
                // The field name is copied into the handler so it checks the control for this
                // pending item. The handler runs during `mostrarCampo`.
                modal.quando(QStringLiteral("TfrAvisoIsentosGanhos"), [&, campo = p.getCampo()](QWidget* d) {
                    QCOMPARE(QApplication::focusWidget(), filho<QWidget>(d, ganhos.value(campo)));
                    RespondedorModal::clicarEm(d, QStringLiteral("botaoOk"));
                });
            }
            // For a gains field this opens the gains dialog, and the handler registered just above
            // answers it.
            t.janela->mostrarCampo(id, p);
            QVERIFY2(modal.concluido(), qPrintable(p.getCampo()));
            VAXO_PARAR_SE_FALHOU();
            QCOMPARE(t.janela->frameAtual()->getTitulo(), p.getFicha());
            // Offscreen, the main window is not made active again after the gains
            // dialog: the frame's focused control is what the user comes back to.
            QWidget* foco = t.janela->frameAtual()->focusWidget();
            QVERIFY2(foco && t.janela->frameAtual()->isAncestorOf(foco), qPrintable(p.getCampo()));
            if (esperados.contains(p.getCampo()))
                QCOMPARE(foco->objectName(), esperados.value(p.getCampo()));
            // Every message shown so far is scanned, so any field that `mostrarCampo` could not
            // place fails the test.
            for (const QString& texto : t.mensagens->textos())
                QVERIFY2(!texto.startsWith(TFrameGenerico::kCampoNaoTratado), qPrintable(texto));
        }
        // The complete case corrupted 12 exempt amounts, one exempt list, 2 exclusive amounts and
        // one exclusive list, which is 16. The simplified case corrupted 2 amounts and 2 lists,
        // which is 4.
        QCOMPARE(vistos.size(), completa ? 16 : 4);
        QVERIFY(modal.inesperados().isEmpty());
    }
};

// The class is defined in this .cpp and uses Q_OBJECT, so the generated moc file must be included
// after it.
VAXO_REGISTRAR_TESTE(TestFichasRendimentos)
#include "TestFichasRendimentos.moc"
