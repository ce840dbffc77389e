/*
 * Drives the main window's file commands the way a user would, using Qt Test. Each test builds an
 * Arquivos fixture: a JanelaTeste over its own folder with two save places. It prepares
 * declarations through the façade, queues answers for the message boxes, and registers
 * RespondedorModal handlers that act on each modal dialog by its object name. It then triggers a
 * QAction and checks the files on disk, the messages recorded and the state of the register. The
 * handlers and answers are set up before the trigger, because the checks that follow it expect
 * them already used. The helpers in the anonymous namespace choose a declaration and place in the
 * save dialog, read one record out of a delivery file, and build the delivery file's expected
 * path.
 */
#include "JanelaTeste.h"
#include "RegistroTestes.h"
#include "TelasImportacao.h"

#include "TfmPendencia.h"
#include "cli/DeclaracaoProntaTeste.h"
#include "dialogos/TfmGravarCopia.h"
#include "dialogos/TfrGravarDeclaracao.h"
#include "dialogos/TfrListaIdDeclaracoes.h"
#include "transmission/AmbienteTransmissao.h"

#include "core/Cp1252.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/TRegistroVAXOTXT.h"
#include "model/Declaracao.h"
#include "services/casos/CasoExcluirDeclaracao.h"
#include "services/casos/CasoGravarEntrega.h"
#include "services/casos/CasoImportarDemonstrativo.h"
#include "services/casos/CasoValidarArquivo.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// Simplified, 30.000,00 with 1.000,00 withheld: tax to pay. Simplified,
// 30.000,00 with 5.000,00 withheld: a refund. 10.000,00 without tax: no
// balance either way.
const QString kAna = QStringLiteral("11144477735");
// Both CPFs are the key of the register and the prefix of every file the save and the backup copy
// write, as entregaDe and the .DBK names below show.
const QString kBruno = QStringLiteral("52998224725");

// The main window over a folder whose settings name its "sistema/" as the
// system folder (where the stand-in transmitter is installed on request)
// and the shipped tables; the places of the save are GRAVADAS/ and midia/.
class Arquivos {
public:
    // The settings text handed to JanelaTeste gives DirSistema as the relative "sistema" and
    // DirTabBases as the shipped tables folder; the transmitter settings are written only when
    // asked for.
    explicit Arquivos(bool transmissor = false)
        : t(QStringLiteral("[Dir]\r\nDirSistema=sistema\r\nDirTabBases=%1\r\n").arg(JanelaTeste::dirTabelas()))
    {
        // Cleared so that a value left in the process environment does not carry into this
        // fixture.
        qunsetenv("VAXO_TRANSMISSOR_INI");
        // Only sistema/ and midia/ are made here; GRAVADAS/ is not, so the import test creates it
        // itself before the places are listed.
        QDir(t.pasta.path()).mkpath(QStringLiteral("sistema"));
        QDir(t.pasta.path()).mkpath(QStringLiteral("midia"));
        // Installs the process-wide save-place service with two places in this order: index 0 is
        // GRAVADAS, index 1 is PENDRIVE over midia/ (third field true). The save dialog's
        // opcaoUnidade<n> and the import screen's place index follow this order.
        IUnidadesGravacao::definirServico(std::make_shared<UnidadesImportacao>(QList<ArquivosEntrega::Unidade>{
            {QStringLiteral("GRAVADAS"), caminho(QStringLiteral("GRAVADAS/")), false},
            {QStringLiteral("PENDRIVE"), caminho(QStringLiteral("midia/")), true}}));
        if (transmissor) {
            // The Path line points at the built binaries folder; with it, a file handed over at
            // once shows up under sistema/saida/, as the transmitter test checks.
            AmbienteTransmissao::gravar(caminho(QStringLiteral("sistema/kur-ier.ini")),
                QStringLiteral("[Kur-ier]\r\nPath=%1\r\nversao=200303\r\nOrigem=A\r\n[Transmissor]\r\nGateway=0\r\n")
                    .arg(QStringLiteral(VAXO_PASTA_BINARIOS))
                    .toLatin1());
        }
    }
    // Resets the global service so the next test does not inherit places pointing into this
    // fixture's folder.
    ~Arquivos() { IUnidadesGravacao::definirServico(nullptr); }

    // Joins a relative path to the fixture's folder, keeping any trailing slash, e.g. "GRAVADAS/"
    // gives "<folder>/GRAVADAS/".
    QString caminho(const QString& relativo) const { return t.pasta.filePath(relativo); }

    // A declaration ready for delivery, as the new-declaration dialog and
    // the fichas leave it.
    IdDeclaracaoPtr preparar(const QString& cpf, const QString& nome, bool completa, double rendimento,
                             double retido)
    {
        // The declaration is created, then filled with the given income and withheld tax;
        // habilitarPorCadastro comes after, so the menu actions reflect a register that already
        // holds it.
        t.criar(cpf, nome, completa);
        declaracaoProntaTeste(*t.fachada, cpf, completa, rendimento, retido);
        t.janela->habilitarPorCadastro();
        return t.registrada(cpf);
    }

    // Matches by prefix across every recorded message of any type; true as soon as one matches,
    // false on an empty record.
    bool perguntado(const QString& inicio) const
    {
        for (const auto& m : t.mensagens->mensagens()) {
            if (m.texto.startsWith(inicio))
                return true;
        }
        return false;
    }

    // Keeps the texts of that dialog type in the order they were shown; empty when none were.
    QStringList textosDo(TipoDialogo tipo) const
    {
        QStringList textos;
        for (const auto& m : t.mensagens->mensagens()) {
            if (m.tipo == tipo)
                textos.append(m.texto);
        }
        return textos;
    }

    // The bytes of every file of the data folder, by name.
    QMap<QString, QByteArray> dados() const
    {
        // Keys are the full paths from the iterator, so two snapshots compare equal only if the
        // same files exist with the same bytes.
        QMap<QString, QByteArray> conteudo;
        QDirIterator it(t.dirDados(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // A file that cannot be opened is left out of the snapshot rather than failing it.
            if (f.open(QIODevice::ReadOnly))
                conteudo.insert(it.filePath(), f.readAll());
        }
        return conteudo;
    }

    JanelaTeste t;
};

// In the save dialog: the declaration of that CPF chosen, the place given,
// "&Gravar" clicked; the dialog is closed after unless the save closed it.
void gravarNoDialogo(QWidget* dialogo, const QString& cpf, int unidade)
{
    // Every row is scanned; if several rows carry the CPF the last one stays current, and if none
    // does the current item is left as it was.
    QTreeWidget* lista = dialogo->findChild<TfrListaIdDeclaracoes*>(QStringLiteral("TfrListaIdDeclaracoes"))->lista();
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        if (TfrListaIdDeclaracoes::identidade(lista->topLevelItem(i))->getCPF() == cpf)
            lista->setCurrentItem(lista->topLevelItem(i));
    }
    // The radio's name ends in the place's index in the service list, so 0 is GRAVADAS and 1 is
    // the medium.
    auto* opcao = dialogo->findChild<QRadioButton*>(QStringLiteral("opcaoUnidade%1").arg(unidade));
    QVERIFY(opcao);
    // The first place must already be the default choice when the dialog opens.
    QVERIFY(unidade != 0 || opcao->isChecked());
    opcao->setChecked(true);
    // The QPointer becomes null if the save deletes the dialog; the isVisible check covers a
    // dialog that was only hidden. Either way "botaoFechar" is clicked only on a dialog still
    // showing.
    const QPointer<QWidget> aberto = dialogo;
    RespondedorModal::clicarEm(dialogo, QStringLiteral("botaoGravar"));
    if (aberto && aberto->isVisible())
        RespondedorModal::clicarEm(dialogo, QStringLiteral("botaoFechar"));
}

// A record of a delivery file read through its layout.
std::unique_ptr<TRegistroVAXOTXT> registro(const QString& arquivo, const QString& tipo)
{
    // Takes the first line starting with the type prefix (e.g. "DR" or "16") and reads it through
    // the declaration layout; returns nullptr when no line has it.
    for (const QString& linha : AmbienteTransmissao::linhas(arquivo)) {
        if (linha.startsWith(tipo)) {
            auto r = std::make_unique<TRegistroVAXOTXT>(LeiautesTXT::kFamiliaDeclaracao, tipo);
            r->setLinha(linha);
            return r;
        }
    }
    return nullptr;
}

QString entregaDe(const QString& pasta, const QString& cpf)
{
    // E.g. for kAna and the GRAVADAS folder:
    // "<folder>/GRAVADAS/11144477735-VAXO-2003-2002-ORIGI.DEC".
    return QDir(pasta).filePath(cpf + QStringLiteral("-VAXO-2003-2002-ORIGI.DEC"));
}

} // namespace

// The file commands of the main window worked as the user works them: the
// save for delivery with its dialogs, the backup copy and its restore, and
// the imports of the sibling programs' files.
class TestComandosArquivo : public QObject {
    Q_OBJECT

private slots:
    void blocking_errors_stop_the_save_and_offer_the_pending_items_data()
    {
        // One row answers Yes to the offer to open the pending items, the other answers No.
        QTest::addColumn<bool>("abrirLista");
        QTest::newRow("the list opened") << true;
        QTest::newRow("declined") << false;
    }

    void blocking_errors_stop_the_save_and_offer_the_pending_items()
    {
        QFETCH(bool, abrirLista);
        Arquivos a;
        // As the new-declaration dialog leaves it: nothing filled.
        a.t.criar(kAna, QStringLiteral("Ana Souza"), false);
        // The menu is refreshed by hand, since criar alone does not go through preparar.
        a.t.janela->habilitarPorCadastro();
        QVERIFY(a.t.acao("acaoGravarEntrega")->isEnabled());
        // The queued answer is the one given to the question about opening the pending-items list.
        a.t.mensagens->responder(abrirLista ? Botao::Sim : Botao::Nao);
        RespondedorModal modal;
        // Place 0, the default; no file may appear there or on the medium.
        modal.quando(QStringLiteral("TfrGravarDeclaracao"), [](QWidget* d) { gravarNoDialogo(d, kAna, 0); });
        a.t.acao("acaoGravarEntrega")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY(modal.concluido());
        QVERIFY(a.perguntado(CasoGravarEntrega::kPerguntaAbrirPendencias));
        QVERIFY(!QFileInfo::exists(entregaDe(a.caminho(QStringLiteral("GRAVADAS")), kAna)));
        QVERIFY(!QFileInfo::exists(entregaDe(a.caminho(QStringLiteral("midia")), kAna)));
        // The register entry must not be marked as generated after a refused save.
        QVERIFY(!a.t.registrada(kAna)->isGerada());
        // The list window exists only if it was opened; it is closed so the next test starts
        // without it.
        TfmPendencia* pendencias = TfmPendencia::existente();
        QCOMPARE(pendencias && pendencias->isVisible(), abrirLista);
        if (pendencias)
            pendencias->close();
    }

    void a_refund_takes_the_bank_typed_and_writes_a_valid_file()
    {
        Arquivos a;
        const IdDeclaracaoPtr id = a.preparar(kBruno, QStringLiteral("Bruno Lima"), false, 30000, 5000);
        RespondedorModal modal;
        // Place 1 is the medium, so the file is expected under midia/.
        modal.quando(QStringLiteral("TfrGravarDeclaracao"), [](QWidget* d) { gravarNoDialogo(d, kBruno, 1); });
        modal.quando(QStringLiteral("TfrImpostoRestituir"), [](QWidget* d) {
            auto* banco = d->findChild<QComboBox*>(QStringLiteral("caixaBanco"));
            // OK stays disabled until the bank data is given.
            QVERIFY(!d->findChild<QPushButton*>(QStringLiteral("botaoOk"))->isEnabled());
            // Typing the code into the editable combo looks up the bank and fills the name label.
            QTest::keyClicks(banco->lineEdit(), QStringLiteral("001"));
            QCOMPARE(d->findChild<QLabel*>(QStringLiteral("rotuloNomeBanco"))->text(),
                     QStringLiteral("Banco do Brasil S.A."));
            QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("editAgencia")), QStringLiteral("1234"));
            QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("editDVAgencia")), QStringLiteral("5"));
            QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("editConta")), QStringLiteral("98765"));
            QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("editDVConta")), QStringLiteral("4"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOk"));
        });
        // The declarations of these tests hold warnings only.
        modal.clicar(QStringLiteral("TfrAvisoPendenciasGravacao"), QStringLiteral("botaoGravar"));
        a.t.acao("acaoGravarEntrega")->trigger();
        VAXO_PARAR_SE_FALHOU();
        // On failure, the names of dialogs that appeared with no handler are printed.
        QVERIFY2(modal.concluido(), qPrintable(modal.inesperados().join(u',')));

        // Written on the medium chosen, with the bank, and accepted whole.
        const QString arquivo = entregaDe(a.caminho(QStringLiteral("midia")), kBruno);
        QVERIFY2(QFileInfo::exists(arquivo), qPrintable(a.t.mensagens->textos().join(u'\n')));
        // Saving to the medium asks nothing about the folder, unlike the GRAVADAS save in the next
        // test.
        QVERIFY(!a.perguntado(QStringLiteral("A declaração será gravada na pasta")));
        QCOMPARE(a.t.mensagens->ultima().texto, CasoGravarEntrega::kGravacaoConcluida);
        // Reading the written file back through the validation use case must yield the same CPF,
        // so the file parses as a delivery.
        const CasoValidarArquivo::Resultado validado = CasoValidarArquivo(*a.t.fachada).validar(arquivo);
        QCOMPARE(validado.id->getCPF(), kBruno);
        const auto dr = registro(arquivo, QStringLiteral("DR"));
        QVERIFY(dr);
        // VR_IMPREST above zero confirms the refund case: 5.000,00 withheld on 30.000,00.
        QVERIFY(dr->campo(QStringLiteral("VR_IMPREST")).getDecimal() > 0);
        // Trimmed because the fixed-width field keeps its padding.
        QCOMPARE(dr->campo(QStringLiteral("NR_BANCO")).getTexto().trimmed(), QStringLiteral("001"));
        // The bank data typed in the dialog must also be stored in the declaration itself, not
        // only in the file.
        const InformacoesBancarias& banco = a.t.fachada->recuperarDeclaracao(*id).getInformacoesBancarias();
        QCOMPARE(banco.getCodigoAgencia(), QStringLiteral("1234"));
        QCOMPARE(banco.getContaCorrente(), QStringLiteral("98765"));
        QVERIFY(a.t.registrada(kBruno)->isGerada());
    }

    void tax_to_pay_is_written_with_the_quotas_chosen()
    {
        Arquivos a;
        // The full model without deductions: the simplified one is better,
        // and the offer is declined.
        const IdDeclaracaoPtr id = a.preparar(kAna, QStringLiteral("Ana Souza"), true, 30000, 1000);
        // The No declines the offer to switch to the simplified model, so the declaration stays
        // complete (checked at the end).
        a.t.mensagens->responder(Botao::Nao);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrGravarDeclaracao"), [](QWidget* d) { gravarNoDialogo(d, kAna, 0); });
        modal.quando(QStringLiteral("TfrImpostoPagar"), [](QWidget* d) {
            auto* quotas = d->findChild<QSpinBox*>(QStringLiteral("eQuotas"));
            // Six is the highest number of quotas the screen allows here.
            QCOMPARE(quotas->maximum(), 6);
            const QString antes = d->findChild<QLineEdit*>(QStringLiteral("valorQuota"))->text();
            quotas->setValue(3);
            // Changing the quotas must recompute the amount shown per quota.
            QVERIFY(d->findChild<QLineEdit*>(QStringLiteral("valorQuota"))->text() != antes);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOk"));
        });
        // The declarations of these tests hold warnings only.
        modal.clicar(QStringLiteral("TfrAvisoPendenciasGravacao"), QStringLiteral("botaoGravar"));
        a.t.acao("acaoGravarEntrega")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY2(modal.concluido(), qPrintable(modal.inesperados().join(u',')));

        QVERIFY(a.perguntado(QStringLiteral("De acordo com os dados digitados")));
        QVERIFY(a.perguntado(QStringLiteral("A declaração será gravada na pasta")));
        const QString arquivo = entregaDe(a.caminho(QStringLiteral("GRAVADAS")), kAna);
        QVERIFY2(QFileInfo::exists(arquivo), qPrintable(a.t.mensagens->textos().join(u'\n')));
        const auto r16 = registro(arquivo, QStringLiteral("16"));
        QVERIFY(r16);
        // NR_QUOTAS in record "16" and the stored declaration must both keep the 3 chosen.
        QCOMPARE(r16->campo(QStringLiteral("NR_QUOTAS")).getInteiro(), 3);
        QCOMPARE(a.t.fachada->recuperarDeclaracao(*id).getNumeroQuotas(), 3);
        QVERIFY(a.t.registrada(kAna)->isCompleta());
    }

    void with_the_transmitter_the_file_may_be_handed_over_at_once_data()
    {
        // "now" answers Yes to the hand-over question, "later" answers No.
        QTest::addColumn<bool>("agora");
        QTest::newRow("now") << true;
        QTest::newRow("later") << false;
    }

    void with_the_transmitter_the_file_may_be_handed_over_at_once()
    {
        QFETCH(bool, agora);
        Arquivos a(true);
        // 10.000,00 with nothing withheld leaves no balance, so neither the refund nor the tax
        // screen comes up.
        a.preparar(kAna, QStringLiteral("Ana Souza"), false, 10000, 0);
        a.t.mensagens->responder(agora ? Botao::Sim : Botao::Nao);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfrGravarDeclaracao"), [](QWidget* d) { gravarNoDialogo(d, kAna, 0); });
        // The declarations of these tests hold warnings only.
        modal.clicar(QStringLiteral("TfrAvisoPendenciasGravacao"), QStringLiteral("botaoGravar"));
        a.t.acao("acaoGravarEntrega")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY2(modal.concluido(), qPrintable(modal.inesperados().join(u',')));

        const QString arquivo = entregaDe(a.caminho(QStringLiteral("GRAVADAS")), kAna);
        QVERIFY2(QFileInfo::exists(arquivo), qPrintable(a.t.mensagens->textos().join(u'\n')));
        QVERIFY(a.perguntado(TfrGravarDeclaracao::kPerguntaTransmitir));
        // A file handed over is found under sistema/saida/ with the same name as the one written.
        const bool recebido = QFileInfo::exists(a.caminho(QStringLiteral("sistema/saida/")) + QFileInfo(arquivo).fileName());
        QCOMPARE(recebido, agora);
        // Declining leads to a message telling where to deliver later.
        if (!agora)
            QVERIFY(a.perguntado(QStringLiteral("Para entregar a declaração, utilize a opção")));
        // With the transmitter present, the plain completion message is not shown in either case.
        QVERIFY(!a.perguntado(CasoGravarEntrega::kGravacaoConcluida));
    }

    void two_declarations_copied_deleted_and_restored()
    {
        Arquivos a;
        a.preparar(kAna, QStringLiteral("Ana Souza"), true, 30000, 1000);
        a.preparar(kBruno, QStringLiteral("Bruno Lima"), false, 30000, 5000);
        const QString pasta = a.caminho(QStringLiteral("copias"));
        QVERIFY(QDir().mkpath(pasta));

        // The Ok answers the message at the end of the copy.
        a.t.mensagens->responder(Botao::Ok);
        RespondedorModal modal;
        modal.quando(QStringLiteral("TfmGravarCopia"), [pasta](QWidget* d) {
            // Both declarations are selected; "botaoNavegar" moves to the folder page, and its
            // caption turns into the back button.
            d->findChild<TfrListaIdDeclaracoes*>(QStringLiteral("TfrListaIdDeclaracoes"))->lista()->selectAll();
            RespondedorModal::clicarEm(d, QStringLiteral("botaoNavegar"));
            QCOMPARE(d->findChild<QPushButton*>(QStringLiteral("botaoNavegar"))->text(), QStringLiteral("< &Voltar"));
            // The folder is set directly instead of through a folder picker.
            static_cast<TfmGravarCopia*>(d)->selecionarPasta(pasta);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoGravar"));
        });
        a.t.acao("acaoGravarCopia")->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY2(modal.concluido(), qPrintable(modal.inesperados().join(u',')));
        QCOMPARE(a.t.mensagens->ultima().texto, QStringLiteral("Gravação concluída com sucesso"));
        // One .DBK file per CPF, in the chosen folder.
        const QStringList copias = {QDir(pasta).filePath(kAna + QStringLiteral("-VAXO-2003-2002-ORIGI.DBK")),
                                    QDir(pasta).filePath(kBruno + QStringLiteral("-VAXO-2003-2002-ORIGI.DBK"))};
        for (const QString& copia : copias)
            QVERIFY2(QFileInfo::exists(copia), qPrintable(copia));

        // Deleting through the use case empties the register, so the restore starts from nothing.
        for (const QString& cpf : {kAna, kBruno})
            CasoExcluirDeclaracao(*a.t.fachada).excluir(*a.t.registrada(cpf));
        QCOMPARE(a.t.quantidade(), 0);
        a.t.janela->habilitarPorCadastro();

        // Cleared so the information count below covers only the restore.
        a.t.mensagens->limpar();
        // The queued files are what the file picker returns when the restore asks for copies.
        a.t.arquivos->proximosArquivos(copias);
        a.t.arquivos->cancelar();
        a.t.acao("acaoRestaurarCopia")->trigger();
        QCOMPARE(a.t.quantidade(), 2);
        // The name comes from the copy, which holds it as the prepared declaration's data set it,
        // not as it was first created.
        QCOMPARE(a.t.registrada(kAna)->getNome().trimmed(), QStringLiteral("Ana Conceição Souza"));
        QVERIFY(a.t.registrada(kAna)->isCompleta());
        QVERIFY(!a.t.registrada(kBruno)->isCompleta());
        // One information message per restored declaration.
        QCOMPARE(a.textosDo(TipoDialogo::Informacao).size(), 2);
        QVERIFY(a.t.acao("acaoAbrir")->isEnabled());

        // Over a declaration of the register: asked, and No keeps it.
        a.t.mensagens->limpar();
        a.t.mensagens->responder(Botao::Nao);
        a.t.arquivos->proximoArquivo(copias.first());
        a.t.arquivos->cancelar();
        a.t.acao("acaoRestaurarCopia")->trigger();
        // Exactly one message, the question about the CPF already in the register; the No leaves
        // the count at 2.
        QCOMPARE(a.t.mensagens->mensagens().size(), 1);
        QVERIFY(a.t.mensagens->ultima().texto.startsWith(QStringLiteral("Já existe declaração para o CPF 111.444.777-35")));
        QCOMPARE(a.t.quantidade(), 2);
    }

    // Each sibling program's import from the menu, through its two screens:
    // the start screen, then the places (the program's GRAVADAS/ holds no
    // export and shows the panel, the memory stick has the file named after
    // the CPF). A damaged file taken from another folder, the replacement
    // confirmed, is refused with its message: the screen stays open and the
    // declaration's files are as they were.
    void an_import_brings_a_good_file_and_refuses_a_damaged_one_data()
    {
        // Each row holds the menu action, the import type as an int, the sample file, the name it
        // must take on the medium, the four screen texts and the success message prefix.
        QTest::addColumn<QByteArray>("acao");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("bom");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("textos"); // start caption, its header, selection caption, empty panel
        QTest::addColumn<QString>("sucesso");
        // The sample files come from a folder fixed at build time.
        const QString pasta = QStringLiteral(VAXO_PASTA_IMPORTACAO "/");
        // The enum is stored as an int so it fits a test column, and cast back in the test.
        const int ganhos = static_cast<int>(CasoImportarDemonstrativo::Tipo::kGanhosCapital);
        const int moeda = static_cast<int>(CasoImportarDemonstrativo::Tipo::kMoedaEstrangeira);
        const int lince = static_cast<int>(CasoImportarDemonstrativo::Tipo::kCarneLince);
        // Shared tail of the empty-panel text; each row puts its own program name around it.
        const QString exportar = QStringLiteral(
            " deve ser feita para esta declaração por meio de arquivo gerado pela opção \"Exportar para o VAXO2003\"");
        const QString vazia = QStringLiteral("Esta unidade/pasta não contém arquivos exportados. A importação ");
        QTest::newRow("capital gains")
            << QByteArray("acaoImportarMovo") << ganhos << pasta + QStringLiteral("11144477.ge2")
            << QStringLiteral("11144477.ge2")
            << QStringList{QStringLiteral("Importação de dados de Ganhos de Capital"),
                           QStringLiteral("IMPORTAÇÃO DO PROGRAMA MOVO 2002"),
                           QStringLiteral("Importação do Demonstrativo de Ganhos de Capital"),
                           vazia + QStringLiteral("do Ganho de Capital") + exportar
                               + QStringLiteral(" do menu Ferramentas no programa Ganhos de Capital 2002.")}
            << QStringLiteral("Importação realizada com sucesso");
        // Here the sample file's name differs from the name the import expects; the copy renames
        // it.
        QTest::newRow("foreign currency")
            << QByteArray("acaoImportarMoka") << moeda << pasta + QStringLiteral("moedaestrangeira_11144477735.txt")
            << QStringLiteral("11144477.me2")
            << QStringList{QStringLiteral("Importação de dados de Ganhos de Capital - Moeda Estrangeira"),
                           QStringLiteral("IMPORTAÇÃO DO PROGRAMA MOKA 2002"),
                           QStringLiteral("Importação do Demonstrativo de Ganhos de Capital Moeda Estrangeira"),
                           vazia + QStringLiteral("do Ganho de Capital Moeda Estrangeira") + exportar
                               + QStringLiteral(" do menu Ferramentas no programa Ganhos de Capital Moeda "
                                                "Estrangeira 2002.")}
            << QStringLiteral("Importação realizada com sucesso");
        QTest::newRow("Carnê-lince")
            << QByteArray("acaoImportarCarneLince") << lince << pasta + QStringLiteral("11144477.le2")
            << QStringLiteral("11144477.le2")
            << QStringList{QStringLiteral("Importação de dados do Carnê-lince"),
                           QStringLiteral("IMPORTAÇÃO DE DADOS DO PROGRAMA CARNÊ-LINCE 2002"),
                           QStringLiteral("Importação do Carnê-lince"),
                           vazia + QStringLiteral("do Carnê-lince") + exportar
                               + QStringLiteral(" do programa Carnê-lince 2002.")}
            << QStringLiteral("Os dados do Carnê-lince foram importados com sucesso");
    }

    void an_import_brings_a_good_file_and_refuses_a_damaged_one()
    {
        QFETCH(QByteArray, acao);
        QFETCH(int, tipo);
        QFETCH(QString, bom);
        QFETCH(QString, nome);
        QFETCH(QStringList, textos);
        QFETCH(QString, sucesso);
        Arquivos a;
        const IdDeclaracaoPtr id = a.preparar(kAna, QStringLiteral("Ana Souza"), true, 30000, 1000);
        a.t.janela->abrirDeclaracao(id);
        // The use case is used only to ask whether a filled demonstrative would prompt: nothing
        // before the import, something after.
        CasoImportarDemonstrativo caso(*a.t.fachada, static_cast<CasoImportarDemonstrativo::Tipo>(tipo));
        QVERIFY(!caso.proximaPergunta(*id, {}));

        // The good file on the memory stick, as the sibling program names it.
        QVERIFY(QDir().mkpath(a.caminho(QStringLiteral("GRAVADAS"))));
        QVERIFY(QFile::copy(bom, a.caminho(QStringLiteral("midia/") + nome)));
        // mid(12) drops "acaoImportar", e.g. "acaoImportarMovo" gives "importacao-movo" as the
        // capture prefix.
        const QString captura = QStringLiteral("importacao-") + QString::fromUtf8(acao.mid(12)).toLower();
        RespondedorModal modal;
        modal.quando(kTelaInicio, [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), textos[0]);
            QCOMPARE(d->findChild<QLabel*>(QStringLiteral("rotuloCabecalho"))->text(), textos[1]);
            capturar(d, captura + QStringLiteral("-inicio"));
            RespondedorModal::clicarEm(d, QStringLiteral("botaoSelecao"));
        });
        modal.quando(kTelaSelecao, [&](QWidget* d) {
            auto* unidade = d->findChild<QComboBox*>(QStringLiteral("caixaUnidade"));
            auto* arquivos = d->findChild<QListWidget*>(QStringLiteral("listaArquivos"));
            auto* pilha = d->findChild<QStackedWidget*>(QStringLiteral("pilhaArquivos"));
            QVERIFY(unidade && arquivos && pilha);
            QCOMPARE(d->windowTitle(), textos[2]);
            QCOMPARE(pilha->currentWidget()->objectName(), QStringLiteral("painelVazio"));
            QCOMPARE(d->findChild<QLabel*>(QStringLiteral("painelVazio"))->text(), textos[3]);
            QVERIFY(!d->findChild<QPushButton*>(QStringLiteral("botaoImportar"))->isEnabled());
            capturar(d, captura + QStringLiteral("-pasta-vazia"));
            // setCurrentIndex does not emit activated, which Qt raises only on user choice, so it
            // is emitted by hand to switch the place.
            unidade->setCurrentIndex(1);
            emit unidade->activated(1);
            // The second place, the medium, lists exactly the one copied file under its expected
            // name.
            QCOMPARE(pilha->currentWidget(), arquivos);
            QCOMPARE(arquivos->count(), 1);
            QCOMPARE(arquivos->item(0)->text(), nome);
            RespondedorModal::clicarEm(d, QStringLiteral("botaoImportar"));
        });
        a.t.acao(acao.constData())->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY2(modal.concluido() && modal.inesperados().isEmpty(), qPrintable(modal.inesperados().join(u',')));
        QVERIFY2(a.textosDo(TipoDialogo::Erro).isEmpty(), qPrintable(a.textosDo(TipoDialogo::Erro).join(u'\n')));
        QVERIFY(a.t.janela->declaracaoAberta());
        // After the import the case has a question to ask, so the demonstrative is now filled.
        QVERIFY(caso.proximaPergunta(*id, {}));
        QVERIFY2(a.t.mensagens->ultima().texto.startsWith(sucesso), qPrintable(a.t.mensagens->ultima().texto));

        // A damaged one in another folder: the replacement declined first,
        // then confirmed.
        QStringList linhas = AmbienteTransmissao::linhas(a.caminho(QStringLiteral("midia/") + nome));
        // At least two lines are needed, since the second one is altered.
        QVERIFY(linhas.size() > 1);
        QString& linha = linhas[1];
        // Between position 20 and the last 12 characters, the first digit from 0 to 8 is raised by
        // one, e.g. '3' becomes '4'. The line keeps its layout, but its content no longer matches
        // what was written.
        for (qsizetype i = 20; i < linha.size() - 12; ++i) {
            if (linha[i] >= u'0' && linha[i] <= u'8') {
                linha[i] = QChar(linha[i].unicode() + 1);
                break;
            }
        }
        // For Carnê-lince the whole file is replaced by a single line instead.
        if (acao == "acaoImportarCarneLince")
            linhas = QStringList{QStringLiteral("ARQUIVO SEM DADOS DO CARNE-LINCE")};
        QVERIFY(QDir().mkpath(a.caminho(QStringLiteral("outra"))));
        AmbienteTransmissao::escreverLinhas(a.caminho(QStringLiteral("outra/") + nome), linhas);
        // Closed before the snapshot, so the files compared are the saved state.
        a.t.janela->fecharDeclaracao();
        const QMap<QString, QByteArray> antes = a.dados();
        a.t.janela->abrirDeclaracao(id);
        a.t.mensagens->limpar();
        // Two answers in order: No first, then Yes.
        a.t.mensagens->responder({Botao::Nao, Botao::Sim});
        // The queued folder is what "botaoOutraPasta" receives.
        a.t.arquivos->proximoArquivo(a.caminho(QStringLiteral("outra")));
        // A filled demonstrative is asked about when its file's turn comes
        // (No skips the file and the screen stays); a filled monthly ficha
        // before the place is chosen (No ends the import there).
        const bool porArquivo = acao != "acaoImportarCarneLince";
        // For the ficha, a first run spends the No before any place is chosen and ends there, so
        // only the start screen is answered.
        if (!porArquivo) {
            modal.clicar(kTelaInicio, QStringLiteral("botaoSelecao"));
            a.t.acao(acao.constData())->trigger();
            VAXO_PARAR_SE_FALHOU();
            QVERIFY2(modal.concluido() && modal.inesperados().isEmpty(), qPrintable(modal.inesperados().join(u',')));
        }
        bool ficouAberta = false;
        modal.clicar(kTelaInicio, QStringLiteral("botaoSelecao"));
        modal.quando(kTelaSelecao, [&ficouAberta, porArquivo](QWidget* d) {
            // After switching to the other folder, the damaged file is the only one listed.
            RespondedorModal::clicarEm(d, QStringLiteral("botaoOutraPasta"));
            QCOMPARE(d->findChild<QListWidget*>(QStringLiteral("listaArquivos"))->count(), 1);
            if (porArquivo) {
                // For a demonstrative, this first click spends the No: the file is skipped and the
                // screen must stay open.
                RespondedorModal::clicarEm(d, QStringLiteral("botaoImportar"));
                QVERIFY(d->isVisible());
            }
            // This click carries the Yes; the import is attempted and refused, and the screen must
            // still be open afterwards.
            RespondedorModal::clicarEm(d, QStringLiteral("botaoImportar"));
            ficouAberta = d->isVisible();
            RespondedorModal::clicarEm(d, QStringLiteral("botaoFechar"));
        });
        a.t.acao(acao.constData())->trigger();
        VAXO_PARAR_SE_FALHOU();
        QVERIFY2(modal.concluido() && modal.inesperados().isEmpty(), qPrintable(modal.inesperados().join(u',')));
        QVERIFY(ficouAberta);
        const QString dito = a.t.mensagens->textos().join(u'\n');
        QVERIFY2(mensagemCom(*a.t.mensagens, QStringLiteral("Confirma a importação?")), qPrintable(dito));
        // Exactly one error: the refusal of the damaged file.
        QVERIFY2(a.textosDo(TipoDialogo::Erro).size() == 1, qPrintable(dito));
        QVERIFY2(!mensagemCom(*a.t.mensagens, QStringLiteral("com sucesso")), qPrintable(dito));
        QVERIFY(a.t.janela->declaracaoAberta());
        a.t.janela->fecharDeclaracao();
        // The data files must be byte-for-byte as they were before the refused import.
        QCOMPARE(a.dados(), antes);
    }
};

// Registers the class with the project's test runner; the moc include below supplies the Q_OBJECT
// code.
VAXO_REGISTRAR_TESTE(TestComandosArquivo)

#include "TestComandosArquivo.moc"
