#include "Cli.h"

#include "ComandosDeclaracao.h"
#include "ComandosEntrega.h"
#include "ComandosImportacao.h"
#include "ComandosImpressao.h"
#include "ComandosJSON.h"
#include "ContextoCli.h"
#include "FalhasCli.h"
#include "OpcoesComando.h"
#include "SaidaCli.h"
#include "SessaoCli.h"

#include "core/TIni.h"
#include "services/casos/CasoImprimirDeclaracao.h"

#include <QJsonObject>
#include <cstdio>
#include <functional>

namespace {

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
    "  pendencias --cpf CPF [--pdf ARQUIVO]\n"
    "                    lista os erros e avisos da declaração (e os grava em PDF)\n"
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
    "  transmitir ARQUIVO\n"
    "                    confere o arquivo de entrega e o entrega ao Kurierpost,\n"
    "                    mostrando a mensagem do transmissor; com imposto a pagar\n"
    "                    de 10,00 ou mais e o pagamento pela Internet disponível,\n"
    "                    grava a página url.htm na pasta do programa e mostra o\n"
    "                    seu caminho e o endereço de pagamento\n"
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
    "  exportar --cpf CPF [ARQUIVO]\n"
    "                    grava a declaração inteira como um documento JSON (na\n"
    "                    saída padrão, sem arquivo); o formato está em\n"
    "                    docs/declaracao-json.md\n"
    "  importar ARQUIVO [--substituir]\n"
    "                    cria a declaração de um documento JSON, conferido por\n"
    "                    inteiro antes de a pasta de dados ser tocada; a\n"
    "                    declaração existente do CPF só é substituída com\n"
    "                    --substituir\n"
    "  comprovante --cpf CPF ARQUIVO\n"
    "                    soma às fichas da declaração um comprovante de\n"
    "                    rendimentos dado em JSON, como o assistente faz\n"
    "  imprimir --cpf CPF --pdf ARQUIVO [--partes LISTA]\n"
    "                    grava em PDF a declaração inteira, com os demonstrativos\n"
    "                    da atividade rural e da renda variável que tiverem dados,\n"
    "                    ou só as partes da LISTA, separadas por vírgulas:\n"
    "@PARTES@\n"
    "  pavo --cpf CPF --pdf ARQUIVO [--quota N]... [--codigo-barras]\n"
    "                    grava em PDF o Pavo das quotas pedidas (sem --quota, de\n"
    "                    todas), uma página por quota; com --codigo-barras, o Pavo\n"
    "                    com código de barras da primeira quota ou quota única\n"
    "  recibo ARQUIVO --pdf PDF\n"
    "                    grava em PDF o recibo de entrega do arquivo de entrega,\n"
    "                    com o carimbo do recibo .REC ou do CONTROL.BIN\n"
    "  relacao --pdf ARQUIVO\n"
    "                    grava em PDF a relação das declarações do cadastro\n"
    "  tabela NOME       lista uma tabela de referência: UFs, Paises, Bancos,\n"
    "                    NaturezaOcupacao, OcupPrincipal, Dependencias, TipoBens,\n"
    "                    TipoBensAR, TipoDivida, TipoPagamentos, TipoAtividadesRurais,\n"
    "                    CondicoesExploracao, Representacoes\n"
    "\n"
    "Um comando que grava a pasta de dados é recusado enquanto outra cópia do\n"
    "programa a estiver usando; os que só leem rodam ao lado dela.\n"
    "\n"
    "Um PDF é gravado inteiro ou não é gravado.\n"
    "\n"
    "Situação de saída: 0 concluído, 1 recusado pelo programa, 2 uso errado.\n";

using Execucao = std::function<int(ContextoCli&, const ArgumentosComando&)>;

struct Comando {
    QString nome;
    OpcoesComando opcoes;
    Execucao executar;
};

const QList<Comando>& comandos()
{
    const QStringList cpf{QStringLiteral("--cpf")};
    static const QList<Comando> lista = {
        {QStringLiteral("criar"),
         {{"--cpf", "--nome"}, {"--completa", "--simplificada"}, 0},
         &ComandosDeclaracao::criar},
        {QStringLiteral("listar"), {}, &ComandosDeclaracao::listar},
        {QStringLiteral("excluir"), {cpf, {}, 0}, &ComandosDeclaracao::excluir},
        {QStringLiteral("pendencias"), {{"--cpf", "--pdf"}, {}, 0}, &ComandosDeclaracao::pendencias},
        {QStringLiteral("resumo"), {cpf, {}, 0}, &ComandosDeclaracao::resumo},
        {QStringLiteral("converter"),
         {cpf, {"--completa", "--simplificada", "--retificadora-sim", "--compensar-nao"}, 0},
         &ComandosDeclaracao::converter},
        {QStringLiteral("tabela"), {{}, {}, 1}, &ComandosDeclaracao::tabela},
        {QStringLiteral("gravar"),
         {{"--cpf", "--pasta", "--quotas", "--banco", "--agencia", "--dv-agencia", "--conta", "--dv-conta"}, {}, 0},
         &ComandosEntrega::gravar},
        {QStringLiteral("validar"), {{}, {}, 1}, &ComandosEntrega::validar},
        {QStringLiteral("transmitir"), {{}, {}, 1}, &ComandosEntrega::transmitir},
        {QStringLiteral("imprimir"), {{"--cpf", "--pdf", "--partes"}, {}, 0}, &ComandosImpressao::imprimir},
        {QStringLiteral("pavo"), {{"--cpf", "--pdf", "--quota"}, {"--codigo-barras"}, 0}, &ComandosImpressao::pavo},
        {QStringLiteral("recibo"), {{"--pdf"}, {}, 1}, &ComandosImpressao::recibo},
        {QStringLiteral("relacao"), {{"--pdf"}, {}, 0}, &ComandosImpressao::relacao},
        {QStringLiteral("copia"), {{"--cpf", "--pasta"}, {"--substituir"}, 0}, &ComandosEntrega::copia},
        {QStringLiteral("restaurar"), {{}, {"--substituir"}, 1}, &ComandosEntrega::restaurar},
        {QStringLiteral("importar-anterior"), {{}, {"--substituir"}, 1}, &ComandosEntrega::importarAnterior},
        {QStringLiteral("importar-ganhos-capital"), {cpf, {}, 1}, &ComandosImportacao::ganhosCapital},
        {QStringLiteral("importar-moeda-estrangeira"), {cpf, {}, 1}, &ComandosImportacao::moedaEstrangeira},
        {QStringLiteral("importar-carne-lince"), {cpf, {}, 1}, &ComandosImportacao::carneLince},
        {QStringLiteral("importar-atividade-rural"), {cpf, {}, 1}, &ComandosImportacao::atividadeRural},
        {QStringLiteral("exportar"), {cpf, {}, 1}, &ComandosJSON::exportar},
        {QStringLiteral("importar"), {{}, {"--substituir"}, 1}, &ComandosJSON::importar},
        {QStringLiteral("comprovante"), {cpf, {}, 1}, &ComandosJSON::comprovante},
    };
    return lista;
}

// The names a list of parts may hold, wrapped under the usage's
// descriptions.
QByteArray textoPartes()
{
    const auto linhas = [](const QString& titulo, const QStringList& nomes) -> QString {
        const QString recuo(20, u' ');
        QString texto;
        QString linha = recuo + titulo;
        for (qsizetype i = 0; i < nomes.size(); ++i) {
            const QString nome = nomes[i] + (i + 1 < nomes.size() ? QStringLiteral(",") : QString());
            if (linha.size() + 1 + nome.size() > 78) {
                texto += linha + u'\n';
                linha = recuo + QStringLiteral("  ");
            } else {
                linha += u' ';
            }
            linha += nome;
        }
        return texto + linha + u'\n';
    };
    const auto nomes = [](const QList<CasoImprimirDeclaracao::Parte>& partes) {
        QStringList lista;
        for (const CasoImprimirDeclaracao::Parte& p : partes)
            lista << p.nome;
        return lista;
    };
    return (linhas(QStringLiteral("modelo completo:"), nomes(CasoImprimirDeclaracao::quadros(true)))
            + linhas(QStringLiteral("modelo simplificado:"), nomes(CasoImprimirDeclaracao::quadros(false)))
            + linhas(QStringLiteral("demonstrativos:"), nomes(CasoImprimirDeclaracao::demonstrativos())))
        .chopped(1)
        .toUtf8();
}

// The commands that draw text, which needs the GUI application.
const QStringList kComandosImpressao = {QStringLiteral("imprimir"), QStringLiteral("pavo"), QStringLiteral("recibo"),
                                        QStringLiteral("relacao")};

} // namespace

const char* Cli::textoUso()
{
    static const QByteArray texto = QByteArray(kUso).replace("@PARTES@", textoPartes());
    return texto.constData();
}

int Cli::uso(const QString& erro)
{
    SaidaCli::erro(erro);
    std::fputs(textoUso(), stderr);
    return kUsoErrado;
}

bool Cli::imprime(const QStringList& argumentos)
{
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a == u"--dados" || a == u"--tabelas") {
            ++i;
        } else if (!a.startsWith(u'-')) {
            return kComandosImpressao.contains(a) || (a == u"pendencias" && argumentos.contains(u"--pdf"));
        }
    }
    return false;
}

int Cli::executar(const QStringList& argumentos)
{
    bool json = false;
    QString dados;
    QString tabelas;
    QStringList resto;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a == u"--json") {
            json = true;
        } else if (a == u"--dados" || a == u"--tabelas") {
            if (i + 1 >= argumentos.size() || argumentos[i + 1].isEmpty())
                return uso(QStringLiteral("Falta a pasta de %1").arg(a));
            (a == u"--dados" ? dados : tabelas) = argumentos[++i];
        } else if (a == u"--ajuda" || a == u"--help" || a == u"-h") {
            std::fputs(textoUso(), stdout);
            return kConcluido;
        } else {
            resto.append(a);
        }
    }
    const SaidaCli saida(json);
    const auto ini = TIni::obter();
    if (!dados.isEmpty())
        ini->substituirDirDados(dados);
    if (!tabelas.isEmpty())
        ini->substituirDirTabBases(tabelas);

    SessaoCli sessao(*ini);
    ContextoCli contexto{saida, sessao, *ini};
    try {
        int status = kConcluido;
        if (resto.isEmpty()) {
            status = ComandosDeclaracao::semComando(contexto);
        } else {
            const QString nome = resto.takeFirst();
            const auto& lista = comandos();
            const auto comando =
                std::find_if(lista.begin(), lista.end(), [&](const Comando& c) { return c.nome == nome; });
            if (comando == lista.end())
                return uso(QStringLiteral("Comando desconhecido: %1").arg(nome));
            ArgumentosComando argumentosComando;
            const QString erro = argumentosComando.ler(comando->opcoes, resto);
            if (!erro.isNull())
                return uso(QStringLiteral("%1: %2").arg(nome, erro));
            status = comando->executar(contexto, argumentosComando);
        }
        // What the command saved is written only when it is done.
        if (status == kConcluido)
            sessao.concluir();
        return status;
    } catch (...) {
        return FalhasCli::tratar(std::current_exception(), saida, sessao.aberta());
    }
}
