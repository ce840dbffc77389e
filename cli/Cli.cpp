#include "Cli.h"

#include "core/Excecao.h"
#include "core/TIni.h"
#include "tables/CadastroTabelas.h"
#include "tables/ElementoTabelaComposite.h"
#include "tables/IIteratorRepresentacao.h"
#include "tables/IIteratorTabela.h"
#include "tables/Representacao.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <functional>
#include <cstdio>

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
    "  tabela NOME       lista uma tabela de referência: UFs, Paises, Bancos,\n"
    "                    NaturezaOcupacao, OcupPrincipal, Dependencias, TipoBens,\n"
    "                    TipoBensAR, TipoDivida, TipoPagamentos, TipoAtividadesRurais,\n"
    "                    CondicoesExploracao, Representacoes\n"
    "\n"
    "Situação de saída: 0 concluído, 1 recusado pelo programa, 2 uso errado.\n";

using Recuperacao = std::function<std::shared_ptr<IIteratorTabela>(CadastroTabelas&)>;

// The plain tables the command line lists, by the base name of their files.
const QList<QPair<QString, Recuperacao>>& tabelasSimples()
{
    static const QList<QPair<QString, Recuperacao>> lista = {
        {QStringLiteral("UFs"), &CadastroTabelas::recuperarUFs},
        {QStringLiteral("Paises"), &CadastroTabelas::recuperarPaises},
        {QStringLiteral("Bancos"), &CadastroTabelas::recuperarBancos},
        {QStringLiteral("NaturezaOcupacao"), &CadastroTabelas::recuperarNaturezaOcupacao},
        {QStringLiteral("Dependencias"), &CadastroTabelas::recuperarDependencias},
        {QStringLiteral("TipoBens"), &CadastroTabelas::recuperarTipoBens},
        {QStringLiteral("TipoBensAR"), &CadastroTabelas::recuperarTipoBensAR},
        {QStringLiteral("TipoDivida"), &CadastroTabelas::recuperarTipoDivida},
        {QStringLiteral("TipoPagamentos"), &CadastroTabelas::recuperarTipoPagamentos},
        {QStringLiteral("TipoAtividadesRurais"), &CadastroTabelas::recuperarTipoAtividadesRurais},
        {QStringLiteral("CondicoesExploracao"), &CadastroTabelas::recuperarCondicoesExploracao},
    };
    return lista;
}

QJsonObject elementoJson(const ElementoTabela& e)
{
    return {{QStringLiteral("codigo"), e.getCodigo()}, {QStringLiteral("descricao"), e.getDescricao()}};
}

QString linhaElemento(const ElementoTabela& e, const QString& recuo = QString())
{
    return recuo + e.getCodigo() + QStringLiteral("  ") + e.getDescricao();
}

} // namespace

Cli::Cli() = default;
Cli::~Cli() = default;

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
            std::fputs(kUso, stdout);
            return kConcluido;
        } else {
            resto.append(a);
        }
    }
    saida_ = std::make_unique<SaidaCli>(json);

    ini_ = TIni::obter();
    if (!dados.isEmpty())
        ini_->substituirDirDados(dados);
    if (!tabelas.isEmpty())
        ini_->substituirDirTabBases(tabelas);

    if (resto.isEmpty())
        return semComando();
    const QString comando = resto.takeFirst();
    try {
        if (comando == u"tabela")
            return comandoTabela(resto);
    } catch (const Excecao& e) {
        return saida_->recusa(e.mensagem());
    }
    return uso(QStringLiteral("Comando desconhecido: %1").arg(comando));
}

int Cli::uso(const QString& erro)
{
    std::fputs((erro + u'\n').toUtf8().constData(), stderr);
    std::fputs(kUso, stderr);
    return kUsoErrado;
}

int Cli::semComando()
{
    if (saida_->json()) {
        saida_->valor(QJsonObject{
            {QStringLiteral("dirDados"), ini_->getDirDados()},
            {QStringLiteral("dirTabBases"), ini_->getDirTabBases()},
        });
        return kConcluido;
    }
    std::fputs(kUso, stdout);
    saida_->texto(QString());
    saida_->texto(QStringLiteral("Pasta de dados:   %1").arg(ini_->getDirDados()));
    saida_->texto(QStringLiteral("Pasta de tabelas: %1").arg(ini_->getDirTabBases()));
    return kConcluido;
}

CadastroTabelas& Cli::tabelas()
{
    if (!tabelas_)
        tabelas_ = CadastroTabelas::criar(std::make_shared<RepositorioTabelasArquivo>(ini_->getDirTabBases()));
    return *tabelas_;
}

int Cli::comandoTabela(const QStringList& argumentos)
{
    if (argumentos.size() != 1)
        return uso(QStringLiteral("Informe o nome de uma tabela"));
    const QString nome = argumentos.first();

    QJsonArray json;
    const auto mesmoNome = [&](const QString& n) { return n.compare(nome, Qt::CaseInsensitive) == 0; };

    if (mesmoNome(QStringLiteral("OcupPrincipal"))) {
        auto grupos = tabelas().recuperarOcupacaoPrincipal();
        while (grupos->temProximo()) {
            const auto* grupo = static_cast<const ElementoTabelaComposite*>(grupos->proximo());
            QJsonArray ocupacoes;
            if (!saida_->json())
                saida_->texto(linhaElemento(*grupo));
            auto filhos = grupo->getSubElementos();
            while (filhos->temProximo()) {
                const ElementoTabela* ocupacao = filhos->proximo();
                if (saida_->json())
                    ocupacoes.append(elementoJson(*ocupacao));
                else
                    saida_->texto(linhaElemento(*ocupacao, QStringLiteral("    ")));
            }
            QJsonObject objeto = elementoJson(*grupo);
            objeto.insert(QStringLiteral("ocupacoes"), ocupacoes);
            json.append(objeto);
        }
    } else if (mesmoNome(QStringLiteral("Representacoes"))) {
        auto representacoes = tabelas().recuperarRepresentacoes();
        while (representacoes->temProximo()) {
            const Representacao* r = representacoes->proximo();
            json.append(QJsonObject{
                {QStringLiteral("codigo"), r->getCodigo()},
                {QStringLiteral("cidade"), r->getCidade()},
                {QStringLiteral("pais"), r->getPais()},
                {QStringLiteral("representacao"), r->getRepresentacao()},
            });
            if (!saida_->json())
                saida_->texto(QStringLiteral("%1  %2 (%3): %4").arg(r->getCodigo(), r->getCidade(), r->getPais(), r->getRepresentacao()));
        }
    } else {
        const auto& lista = tabelasSimples();
        const auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& par) { return mesmoNome(par.first); });
        if (it == lista.end())
            return uso(QStringLiteral("Tabela desconhecida: %1").arg(nome));
        auto elementos = it->second(tabelas());
        while (elementos->temProximo()) {
            const ElementoTabela* e = elementos->proximo();
            json.append(elementoJson(*e));
            if (!saida_->json())
                saida_->texto(linhaElemento(*e));
        }
    }

    if (saida_->json())
        saida_->valor(json);
    return kConcluido;
}
