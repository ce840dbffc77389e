/*
 * Parses the command line in two passes. Global options (--json, --dados, --tabelas, help) are
 * picked out wherever they appear, and the rest names one command and its options. The command is
 * found in a static table that pairs each name with the options it accepts and the function that
 * runs it. ArgumentosComando checks the remaining arguments against those options before the
 * function runs. Output goes through a SaidaCli built from the --json flag, and the session over
 * the configuration is concluded only when the command ends with status 0. Any exception goes to
 * FalhasCli along with whether the session was open.
 */
#include "Cli.h"

#include "ComandosDeclaracao.h"
#include "ComandosEntrega.h"
#include "ComandosImportacao.h"
#include "ContextoCli.h"
#include "FalhasCli.h"
#include "OpcoesComando.h"
#include "SaidaCli.h"
#include "SessaoCli.h"

#include "core/TIni.h"

#include <QJsonObject>
#include <cstdio>
#include <functional>

namespace {

// The help text. It goes to stdout for --ajuda/--help/-h, to stderr after a usage error, and to
// stdout ahead of the listing when no command is given. The exit statuses it lists match the
// constants kConcluido, kRecusado and kUsoErrado.
const char* const kUso =
    "Uso: vaxo [--dados PASTA] [--tabelas PASTA] [--json] [COMANDO [OPÇÕES]]\n"
    "\n"
    "Opções globais:\n"
    "  --dados PASTA     pasta das declarações (em vez da configurada em VAXO2003.INI)\n"
    "  --tabelas PASTA   pasta das tabelas de referência\n"
    "  --json            saída em JSON (UTF-8) na saída padrão\n"
    "\n"
    "Comandos:\n"
    "  criar --cpf CPF --nome NOME (--completa | --simplificada)\n"
    "                    cria a declaração do CPF no modelo escolhido\n"
    "  listar            lista as declarações do cadastro\n"
    "  excluir --cpf CPF exclui a declaração do CPF\n"
    "  pendencias --cpf CPF\n"
    "                    lista os erros e avisos da declaração\n"
    "  resumo --cpf CPF  mostra o cálculo do imposto: os valores do registro de\n"
    "                    resumo do arquivo de entrega e o máximo de quotas\n"
    "  converter --cpf CPF (--completa | --simplificada) [--retificadora-sim]\n"
    "            [--compensar-nao]\n"
    "                    converte a declaração para o modelo indicado; à pergunta\n"
    "                    da retificadora responde Não (Sim com --retificadora-sim)\n"
    "                    e à de compensar o prejuízo da atividade rural responde\n"
    "                    Sim (Não com --compensar-nao)\n"
    "  gravar --cpf CPF [--pasta PASTA] [--quotas N]\n"
    "         [--banco BBB --agencia AAAA [--dv-agencia D] --conta CCCC [--dv-conta DD]]\n"
    "                    grava o arquivo de entrega da declaração (pasta padrão:\n"
    "                    GRAVADAS na pasta do programa) e mostra o seu caminho;\n"
    "                    com imposto a pagar, --quotas escolhe o número de quotas\n"
    "                    (de 1 ao máximo); com imposto a restituir, os dados\n"
    "                    bancários da restituição, obrigatórios quando o endereço\n"
    "                    é no Brasil e não estão na declaração\n"
    "  validar ARQUIVO   confere um arquivo de entrega ou uma cópia de segurança\n"
    "                    (e o recibo .REC ao lado, se houver)\n"
    "  copia --cpf CPF --pasta PASTA [--substituir]\n"
    "                    grava a cópia de segurança; uma cópia existente só é\n"
    "                    substituída com --substituir\n"
    "  restaurar ARQUIVO [--substituir]\n"
    "                    restaura uma cópia de segurança ou arquivo de entrega; a\n"
    "                    declaração existente do CPF só é substituída com\n"
    "                    --substituir\n"
    "  importar-anterior ARQUIVO [--substituir]\n"
    "                    nova declaração com os dados do arquivo de 2002\n"
    "                    (.F2O, .F2R ou .F2B)\n"
    "  importar-ganhos-capital ARQUIVO --cpf CPF\n"
    "  importar-moeda-estrangeira ARQUIVO --cpf CPF\n"
    "  importar-carne-lince ARQUIVO --cpf CPF\n"
    "  importar-atividade-rural ARQUIVO --cpf CPF\n"
    "                    importa o arquivo exportado pelo programa de ganhos de\n"
    "                    capital, de moeda estrangeira, do Carnê-lince ou da\n"
    "                    atividade rural para a declaração do CPF, substituindo\n"
    "                    o que já estiver preenchido\n"
    "  tabela NOME       lista uma tabela de referência: UFs, Paises, Bancos,\n"
    "                    NaturezaOcupacao, OcupPrincipal, Dependencias, TipoBens,\n"
    "                    TipoBensAR, TipoDivida, TipoPagamentos, TipoAtividadesRurais,\n"
    "                    CondicoesExploracao, Representacoes\n"
    "\n"
    "Um comando que grava a pasta de dados é recusado enquanto outra cópia do\n"
    "programa a estiver usando; os que só leem rodam ao lado dela.\n"
    "\n"
    "Situação de saída: 0 concluído, 1 recusado pelo programa, 2 uso errado.\n";

using Execucao = std::function<int(ContextoCli&, const ArgumentosComando&)>;

// One entry of the command table. nome is compared exactly and case-sensitively with the first
// argument left after the global options.
struct Comando {
    QString nome;
    // Declaration handed to ArgumentosComando::ler. Going by the usage text, the first list holds
    // options that take a value, the second holds bare flags, and the number is 1 for commands
    // that take a file or table name as a plain argument.
    OpcoesComando opcoes;
    // Handler that receives the shared context and the parsed arguments, and returns the exit
    // status.
    Execucao executar;
};

const QList<Comando>& comandos()
{
    // Used only while the static list below is built on the first call. Each entry that names it
    // gets its own copy.
    const QStringList cpf{QStringLiteral("--cpf")};
    static const QList<Comando> lista = {
        {QStringLiteral("criar"),
         {{"--cpf", "--nome"}, {"--completa", "--simplificada"}, 0},
         &ComandosDeclaracao::criar},
        {QStringLiteral("listar"), {}, &ComandosDeclaracao::listar},
        {QStringLiteral("excluir"), {cpf, {}, 0}, &ComandosDeclaracao::excluir},
        {QStringLiteral("pendencias"), {cpf, {}, 0}, &ComandosDeclaracao::pendencias},
        {QStringLiteral("resumo"), {cpf, {}, 0}, &ComandosDeclaracao::resumo},
        {QStringLiteral("converter"),
         {cpf, {"--completa", "--simplificada", "--retificadora-sim", "--compensar-nao"}, 0},
         &ComandosDeclaracao::converter},
        {QStringLiteral("tabela"), {{}, {}, 1}, &ComandosDeclaracao::tabela},
        {QStringLiteral("gravar"),
         {{"--cpf", "--pasta", "--quotas", "--banco", "--agencia", "--dv-agencia", "--conta", "--dv-conta"}, {}, 0},
         &ComandosEntrega::gravar},
        {QStringLiteral("validar"), {{}, {}, 1}, &ComandosEntrega::validar},
        {QStringLiteral("copia"), {{"--cpf", "--pasta"}, {"--substituir"}, 0}, &ComandosEntrega::copia},
        {QStringLiteral("restaurar"), {{}, {"--substituir"}, 1}, &ComandosEntrega::restaurar},
        {QStringLiteral("importar-anterior"), {{}, {"--substituir"}, 1}, &ComandosEntrega::importarAnterior},
        {QStringLiteral("importar-ganhos-capital"), {cpf, {}, 1}, &ComandosImportacao::ganhosCapital},
        {QStringLiteral("importar-moeda-estrangeira"), {cpf, {}, 1}, &ComandosImportacao::moedaEstrangeira},
        {QStringLiteral("importar-carne-lince"), {cpf, {}, 1}, &ComandosImportacao::carneLince},
        {QStringLiteral("importar-atividade-rural"), {cpf, {}, 1}, &ComandosImportacao::atividadeRural},
    };
    // The function-local static is built once and then shared by reference for the life of the
    // process.
    return lista;
}

} // namespace

const char* Cli::textoUso()
{
    // Lets semComando print the same text on stdout without going through uso, which writes to
    // stderr and returns 2.
    return kUso;
}

int Cli::uso(const QString& erro)
{
    // The message comes first through SaidaCli::erro, then the whole usage text. Command handlers
    // call this to report their own missing options.
    SaidaCli::erro(erro);
    std::fputs(kUso, stderr);
    return kUsoErrado;
}

int Cli::executar(const QStringList& argumentos)
{
    bool json = false;
    QString dados;
    QString tabelas;
    QStringList resto;
    // Global options are recognised at any position, even after the command name. For example,
    // "excluir --json --cpf 1" gives JSON output and leaves resto = [excluir, --cpf, 1]. A command
    // therefore never receives these spellings as its own arguments.
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a == u"--json") {
            json = true;
        } else if (a == u"--dados" || a == u"--tabelas") {
            // A missing or empty value is a usage error. "--dados" as the last argument exits with
            // 2. The next argument is taken as the value even when it starts with "--", so
            // "--dados --json" sets the folder to "--json".
            if (i + 1 >= argumentos.size() || argumentos[i + 1].isEmpty())
                return uso(QStringLiteral("Falta a pasta de %1").arg(a));
            (a == u"--dados" ? dados : tabelas) = argumentos[++i];
        } else if (a == u"--ajuda" || a == u"--help" || a == u"-h") {
            // Help returns 0 right away, before the configuration is loaded. Every other argument,
            // even an unknown command, is ignored.
            std::fputs(kUso, stdout);
            return kConcluido;
        } else {
            resto.append(a);
        }
    }
    // The output object is created only after the scan, so --json takes effect wherever it was
    // written.
    const SaidaCli saida(json);
    const auto ini = TIni::obter();
    // The folder overrides are applied before the session is built, so the session works on the
    // folders given on the command line.
    if (!dados.isEmpty())
        ini->substituirDirDados(dados);
    if (!tabelas.isEmpty())
        ini->substituirDirTabBases(tabelas);

    SessaoCli sessao(*ini);
    ContextoCli contexto{saida, sessao, *ini};
    try {
        int status = kConcluido;
        // With no command left, the overview (usage, folders and listing) is shown.
        if (resto.isEmpty()) {
            status = ComandosDeclaracao::semComando(contexto);
        } else {
            const QString nome = resto.takeFirst();
            const auto& lista = comandos();
            const auto comando =
                std::find_if(lista.begin(), lista.end(), [&](const Comando& c) { return c.nome == nome; });
            // An unknown command exits with 2 before any handler runs, so nothing is concluded.
            if (comando == lista.end())
                return uso(QStringLiteral("Comando desconhecido: %1").arg(nome));
            ArgumentosComando argumentosComando;
            const QString erro = argumentosComando.ler(comando->opcoes, resto);
            // ler returns a null string on success. Any non-null result, even an empty one, is an
            // error and gets the command's name as a prefix.
            if (!erro.isNull())
                return uso(QStringLiteral("%1: %2").arg(nome, erro));
            status = comando->executar(contexto, argumentosComando);
        }
        // What the command saved is written only when it is done.
        if (status == kConcluido)
            sessao.concluir();
        return status;
    } catch (...) {
        // Anything thrown by a handler or by concluir ends here. FalhasCli chooses the exit
        // status, and sessao.aberta() tells it whether a session had been opened.
        return FalhasCli::tratar(std::current_exception(), saida, sessao.aberta());
    }
}
