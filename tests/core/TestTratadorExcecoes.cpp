/*
 * Checks how TratadorExcecoes reacts to each kind of exception: which messages it shows, and
 * whether it calls its close-declaration or end-program callback. init installs a recording
 * message service into TMsgErro and cleanup removes it, so dialogs land in a list instead of on
 * screen. Each test runs in its own temporary working directory, where a settings file can turn on
 * exception display and logging. The last test checks TMsgErro's dialog helpers and the console
 * service.
 */
#include "core/Evaxo.h"
#include "core/Excecao.h"
#include "core/ServicoMensagensConsole.h"
#include "core/TMsgErro.h"
#include "core/TratadorExcecoes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Remembers every message instead of showing it.
class ServicoMensagensGravado : public IServicoMensagens {
public:
    // Records the dialog and answers as the console service does when nobody replies:
    // respostaCautelosa picks from the offered buttons, e.g. Nao for a confirmation and Cancelar
    // for OK/Cancel, as the last test expects.
    Botao exibirDialogo(const QString& mensagem, const QString& titulo, int, Botoes botoes, TipoDialogo tipo) override
    {
        mensagens.append({tipo, titulo, mensagem});
        return ServicoMensagensConsole::respostaCautelosa(botoes);
    }

    struct Mensagem {
        TipoDialogo tipo;
        QString titulo;
        QString texto;
    };
    // Kept in call order, so tests can index the first, second and third dialog.
    QList<Mensagem> mensagens;
};

} // namespace

class TestTratadorExcecoes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void a_store_failure_closes_the_open_declaration();
    void a_damaged_table_ends_the_program();
    void other_failures_are_shown_only_when_the_settings_ask();
    void a_cancelled_dialog_is_never_shown();
    void message_dialogs_use_their_captions_and_buttons();

private:
    void tratar(std::exception_ptr falha);

    std::shared_ptr<ServicoMensagensGravado> servico_;
    std::unique_ptr<QTemporaryDir> dir_;
    QString anterior_;
    // Count calls to the two callbacks given to the handler; init resets them.
    int fechadas_ = 0;
    int terminados_ = 0;
};

void TestTratadorExcecoes::init()
{
    servico_ = std::make_shared<ServicoMensagensGravado>();
    // Every TMsgErro dialog raised during the test goes to this recorder.
    TMsgErro::definirServico(servico_);
    dir_ = std::make_unique<QTemporaryDir>();
    anterior_ = QDir::currentPath();
    QDir::setCurrent(dir_->path());
    fechadas_ = terminados_ = 0;
}

void TestTratadorExcecoes::cleanup()
{
    TMsgErro::definirServico(nullptr);
    QDir::setCurrent(anterior_);
    dir_.reset();
}

void TestTratadorExcecoes::tratar(std::exception_ptr falha)
{
    // A new handler per call, wired to the recorder and two counting callbacks: the first for
    // closing the declaration, the second for ending the program.
    TratadorExcecoes(*servico_, [this] { ++fechadas_; }, [this] { ++terminados_; }).tratar(falha);
}

void TestTratadorExcecoes::a_store_failure_closes_the_open_declaration()
{
    // A store error closes the declaration but keeps the program running: an error dialog with the
    // text plus a final period, then a warning that the declaration was closed.
    tratar(std::make_exception_ptr(ERepositorioXMLError(QStringLiteral("Repositório XML - Erro ao salvar declaração"))));
    QCOMPARE(fechadas_, 1);
    QCOMPARE(terminados_, 0);
    QCOMPARE(servico_->mensagens.size(), 2);
    QCOMPARE(servico_->mensagens[0].tipo, TipoDialogo::Erro);
    QCOMPARE(servico_->mensagens[0].texto, QStringLiteral("Repositório XML - Erro ao salvar declaração."));
    QCOMPARE(servico_->mensagens[1].tipo, TipoDialogo::Aviso);
    QCOMPARE(servico_->mensagens[1].texto, QStringLiteral("A declaração atual foi fechada."));
}

void TestTratadorExcecoes::a_damaged_table_ends_the_program()
{
    // A table read error ends the program, with a single message prefixed by 'Arquivo corrompido:
    // '.
    tratar(std::make_exception_ptr(EInOutBasesError(QStringLiteral("Erro de checksum ao ler o arquivo /t/UFs.txt."))));
    QCOMPARE(terminados_, 1);
    QCOMPARE(fechadas_, 0);
    QCOMPARE(servico_->mensagens.size(), 1);
    QCOMPARE(servico_->mensagens[0].texto, QStringLiteral("Arquivo corrompido: Erro de checksum ao ler o arquivo /t/UFs.txt."));
}

void TestTratadorExcecoes::other_failures_are_shown_only_when_the_settings_ask()
{
    // With no settings file, a general error shows nothing.
    tratar(std::make_exception_ptr(EErroVaxo(QStringLiteral("silenciosa"))));
    QVERIFY(servico_->mensagens.isEmpty());

    QFile ini(dir_->filePath(QStringLiteral("VAXO2003.INI")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Status=1 turns display on, and EfetuarLog=1 turns on the log file VAXO.TXT in the working
    // directory.
    ini.write("[Excecao]\nStatus=1\n[Preferencias]\nEfetuarLog=1\n");
    ini.close();
    tratar(std::make_exception_ptr(std::runtime_error("falha inesperada")));
    // An error with an empty message shows nothing even with display on, which is why only one
    // dialog is recorded.
    tratar(std::make_exception_ptr(EErroVaxo(QString())));
    QCOMPARE(servico_->mensagens.size(), 1);
    // A plain std exception gets a fixed prefix, with a carriage return before the arrow.
    QCOMPARE(servico_->mensagens[0].texto, QStringLiteral("Mensagem de exceção não tratada :\r--> falha inesperada."));

    QFile log(dir_->filePath(QStringLiteral("VAXO.TXT")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The log is read as UTF-8, and the exception text follows ', EXCEÇÃO --->'.
    QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral(", EXCEÇÃO ---> falha inesperada\n")));
}

void TestTratadorExcecoes::a_cancelled_dialog_is_never_shown()
{
    // EAbortar marks a cancelled action: no dialog and no callback.
    tratar(std::make_exception_ptr(EAbortar()));
    QVERIFY(servico_->mensagens.isEmpty());
    QCOMPARE(fechadas_ + terminados_, 0);
}

void TestTratadorExcecoes::message_dialogs_use_their_captions_and_buttons()
{
    QCOMPARE(TMsgErro::MsgConfirmacao(QStringLiteral("Deseja sair do programa?")), Botao::Nao);
    QCOMPARE(TMsgErro::MsgOkCancelar(QStringLiteral("Continua")), Botao::Cancelar);
    TMsgErro::MsgAtencao(QStringLiteral("O tutorial requer o Flash"));
    QCOMPARE(servico_->mensagens[0].tipo, TipoDialogo::Confirmacao);
    QCOMPARE(servico_->mensagens[1].texto, QStringLiteral("Continua."));
    QCOMPARE(servico_->mensagens[2].titulo, QStringLiteral("Atenção"));

    // A console service whose answer function always gives Sim; the helper must return whatever
    // the service answers.
    TMsgErro::definirServico(std::make_shared<ServicoMensagensConsole>([](const QString&, Botoes) { return Botao::Sim; }));
    QCOMPARE(TMsgErro::MsgConfirmacao(QStringLiteral("Continua a conversão?")), Botao::Sim);
}

QObject* novoTestTratadorExcecoes() { return new TestTratadorExcecoes; }

#include "TestTratadorExcecoes.moc"
