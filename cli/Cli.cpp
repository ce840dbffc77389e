#include "Cli.h"

#include "core/EInvalido.h"
#include "core/Excecao.h"
#include "core/TIni.h"
#include "model/Declaracao.h"
#include "services/FabricaVAXO.h"
#include "tables/Validador.h"
#include "tables/ElementoTabelaComposite.h"
#include "tables/IIteratorRepresentacao.h"
#include "tables/IIteratorTabela.h"
#include "tables/Representacao.h"

#include <QJsonArray>
#include <QJsonObject>
#include <functional>

#include "core/TMsgErro.h"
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
    "  criar --cpf CPF --nome NOME (--completa | --simplificada)\n"
    "                    cria a declaração do CPF no modelo escolhido\n"
    "  listar            lista as declarações do cadastro\n"
    "  excluir --cpf CPF exclui a declaração do CPF\n"
    "  pendencias --cpf CPF\n"
    "                    lista os erros e avisos da declaração\n"
    "  tabela NOME       lista uma tabela de referência: UFs, Paises, Bancos,\n"
    "                    NaturezaOcupacao, OcupPrincipal, Dependencias, TipoBens,\n"
    "                    TipoBensAR, TipoDivida, TipoPagamentos, TipoAtividadesRurais,\n"
    "                    CondicoesExploracao, Representacoes\n"
    "\n"
    "Situação de saída: 0 concluído, 1 recusado pelo programa, 2 uso errado.\n";

using Recuperacao = std::function<std::shared_ptr<IIteratorTabela>(IFachadaVAXO&)>;

// The plain tables the command line lists, by the base name of their files.
const QList<QPair<QString, Recuperacao>>& tabelasSimples()
{
    static const QList<QPair<QString, Recuperacao>> lista = {
        {QStringLiteral("UFs"), &IFachadaVAXO::recuperarUFs},
        {QStringLiteral("Paises"), &IFachadaVAXO::recuperarPaises},
        {QStringLiteral("Bancos"), &IFachadaVAXO::recuperarBancos},
        {QStringLiteral("NaturezaOcupacao"), &IFachadaVAXO::recuperarNaturezaOcupacao},
        {QStringLiteral("Dependencias"), &IFachadaVAXO::recuperarDependencias},
        {QStringLiteral("TipoBens"), &IFachadaVAXO::recuperarTipoBens},
        {QStringLiteral("TipoBensAR"), &IFachadaVAXO::recuperarTipoBensAR},
        {QStringLiteral("TipoDivida"), &IFachadaVAXO::recuperarTipoDivida},
        {QStringLiteral("TipoPagamentos"), &IFachadaVAXO::recuperarTipoPagamentos},
        {QStringLiteral("TipoAtividadesRurais"), &IFachadaVAXO::recuperarTipoAtividadesRurais},
        {QStringLiteral("CondicoesExploracao"), &IFachadaVAXO::recuperarCondicoesExploracao},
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
        if (comando == u"criar")
            return comandoCriar(resto);
        if (comando == u"listar")
            return comandoListar(resto);
        if (comando == u"excluir")
            return comandoExcluir(resto);
        if (comando == u"pendencias")
            return comandoPendencias(resto);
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
    saida_->texto(QString());
    try {
        return comandoListar({});
    } catch (const Excecao& e) {
        return saida_->recusa(e.mensagem());
    }
}

IFachadaVAXO& Cli::fachada()
{
    if (!fachada_)
        fachada_ = FabricaVAXO::criarFachada(ini_->getDirDados(), ini_->getDirTabBases());
    return *fachada_;
}

QString Cli::opcao(const QStringList& argumentos, const QString& nome)
{
    const qsizetype i = argumentos.indexOf(nome);
    return i >= 0 && i + 1 < argumentos.size() ? argumentos[i + 1] : QString();
}

int Cli::comandoCriar(const QStringList& argumentos)
{
    const QString cpf = TClasseStr::RetiraMascara(opcao(argumentos, QStringLiteral("--cpf")));
    const QString nome = opcao(argumentos, QStringLiteral("--nome"));
    const bool completa = argumentos.contains(QStringLiteral("--completa"));
    const bool simplificada = argumentos.contains(QStringLiteral("--simplificada"));
    if (opcao(argumentos, QStringLiteral("--cpf")).isNull() || nome.isNull() || completa == simplificada)
        return uso(QStringLiteral("criar pede --cpf, --nome e um dos modelos, --completa ou --simplificada"));

    // The order of the new-declaration dialog: CPF, duplicate, name, model.
    IdDeclaracao id;
    id.setNome(nome);
    id.setCPF(cpf);
    id.setIdDeclaracao(id.getCPF());
    try {
        Validador::validarCPF(id.getCPF());
    } catch (const EInvalido& e) {
        return saida_->recusa(e.mensagem());
    }
    if (fachada().existeDeclaracao(id))
        return saida_->recusa(QStringLiteral(
            "Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF."));
    try {
        Validador::validarNome(nome);
    } catch (const EInvalido& e) {
        return saida_->recusa(e.mensagem());
    }
    id.setCompleta(completa);

    fachada().recuperarDeclaracao(id);
    fachada().salvarDeclaracao(id);
    if (saida_->json())
        saida_->valor(QJsonObject{{QStringLiteral("cpf"), id.getCPF()}, {QStringLiteral("nome"), id.getNome()},
                                  {QStringLiteral("completa"), completa}});
    else
        saida_->texto(QStringLiteral("Declaração criada: %1 %2").arg(id.getCPFFormatado(), id.getNome()));
    return kConcluido;
}

int Cli::comandoListar(const QStringList& argumentos)
{
    if (!argumentos.isEmpty())
        return uso(QStringLiteral("listar não tem opções"));
    const auto lista = fachada().listarIdDeclaracoes();
    QJsonArray json;
    for (IdDeclaracaoPtr id = lista->primeiro(); id; id = lista->proximo(id.get())) {
        json.append(QJsonObject{
            {QStringLiteral("cpf"), id->getCPF()},
            {QStringLiteral("nome"), id->getNome()},
            {QStringLiteral("gerada"), id->isGerada()},
            {QStringLiteral("retificadora"), TClasseStr::FlagParaTexto(id->getRetificadora())},
            {QStringLiteral("completa"), id->isCompleta()},
        });
        if (!saida_->json())
            saida_->texto(QStringLiteral("%1  %2  %3%4").arg(id->getCPFFormatado(), id->getNome(),
                                                            id->isCompleta() ? QStringLiteral("Completa") : QStringLiteral("Simplificada"),
                                                            id->isGerada() ? QStringLiteral("  (gravada)") : QString()));
    }
    if (saida_->json())
        saida_->valor(json);
    else if (json.isEmpty())
        saida_->texto(QStringLiteral("Nenhuma declaração no cadastro."));
    return kConcluido;
}

int Cli::comandoExcluir(const QStringList& argumentos)
{
    const QString cpf = TClasseStr::RetiraMascara(opcao(argumentos, QStringLiteral("--cpf")));
    if (cpf.isEmpty())
        return uso(QStringLiteral("excluir pede --cpf"));
    const IdDeclaracaoPtr id = fachada().obterIdDeclaracao(cpf);
    if (!id)
        return saida_->recusa(QStringLiteral("Não existe declaração para o CPF %1.").arg(cpf));
    fachada().excluirDeclaracao(*id);
    if (!saida_->json())
        saida_->texto(QStringLiteral("Declaração excluída: %1").arg(id->getCPFFormatado()));
    else
        saida_->valor(QJsonObject{{QStringLiteral("excluida"), id->getCPF()}});
    return kConcluido;
}

int Cli::comandoPendencias(const QStringList& argumentos)
{
    const QString cpf = TClasseStr::RetiraMascara(opcao(argumentos, QStringLiteral("--cpf")));
    if (cpf.isEmpty())
        return uso(QStringLiteral("pendencias pede --cpf"));
    const IdDeclaracaoPtr id = fachada().obterIdDeclaracao(cpf);
    if (!id)
        return saida_->recusa(QStringLiteral("Não existe declaração para o CPF %1.").arg(cpf));

    const ListaPendencias pendencias = fachada().verificarPendencias(*id);
    int erros = 0;
    QJsonArray itens;
    QString fichaAnterior;
    for (const Pendencia& p : pendencias) {
        erros += p.isErro() ? 1 : 0;
        itens.append(QJsonObject{
            {QStringLiteral("erro"), p.isErro()},
            {QStringLiteral("ficha"), p.getFicha()},
            {QStringLiteral("campo"), p.getCampo()},
            {QStringLiteral("numero"), p.getNumero()},
            {QStringLiteral("mensagem"), p.getMensagem()},
        });
        if (!saida_->json()) {
            // Grouped by ficha, as the pending-items window shows them.
            if (p.getFicha() != fichaAnterior)
                saida_->texto(p.getFicha());
            fichaAnterior = p.getFicha();
            saida_->texto(QStringLiteral("  %1 %2").arg(p.isErro() ? QStringLiteral("ERRO ") : QStringLiteral("AVISO"),
                                                         FmtMsgErr(p.getMensagem())));
        }
    }
    const int avisos = static_cast<int>(pendencias.size()) - erros;
    if (saida_->json()) {
        saida_->valor(QJsonObject{{QStringLiteral("erros"), erros}, {QStringLiteral("avisos"), avisos},
                                  {QStringLiteral("itens"), itens}});
    } else if (pendencias.empty()) {
        saida_->texto(QStringLiteral("Não há erro nem aviso para esta declaração, de acordo com as informações fornecidas até o momento."));
    } else {
        saida_->texto(QStringLiteral("Erros: %1  Avisos: %2").arg(erros).arg(avisos));
    }
    return kConcluido;
}

int Cli::comandoTabela(const QStringList& argumentos)
{
    if (argumentos.size() != 1)
        return uso(QStringLiteral("Informe o nome de uma tabela"));
    const QString nome = argumentos.first();

    QJsonArray json;
    const auto mesmoNome = [&](const QString& n) { return n.compare(nome, Qt::CaseInsensitive) == 0; };

    if (mesmoNome(QStringLiteral("OcupPrincipal"))) {
        auto grupos = fachada().recuperarOcupacaoPrincipal();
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
        auto representacoes = fachada().recuperarRepresentacoes();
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
        auto elementos = it->second(fachada());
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
