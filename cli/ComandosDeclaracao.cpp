/*
 * Handlers for the declaration commands. Each checks its own required options and returns through
 * Cli::uso on a miss. It takes the facade from the session, with paraEscrita to change data or
 * paraLeitura to read, and prints either plain lines or one JSON value through SaidaCli. criar,
 * excluir and converter call sessao.concluir as soon as their use case succeeds. Declarations
 * named by --cpf are located with CasoAbrirDeclaracao::localizar or held open for the command by
 * DeclaracaoAbertaCli. tabela serves two tables of their own shape and the rest from a
 * name-to-facade-method list.
 */
#include "ComandosDeclaracao.h"

#include "Cli.h"
#include "ContextoCli.h"
#include "DeclaracaoAbertaCli.h"
#include "OpcoesComando.h"
#include "SaidaCli.h"
#include "SessaoCli.h"

#include "core/FmtMsgErr.h"
#include "core/Formatador.h"
#include "core/Formatos.h"
#include "core/TClasseStr.h"
#include "core/TIni.h"
#include "model/Pendencia.h"
#include "services/Conversao.h"
#include "services/IFachadaVAXO.h"
#include "services/ResumoDeclaracao.h"
#include "services/casos/CasoConverterModelo.h"
#include "services/casos/CasoCriarDeclaracao.h"
#include "services/casos/CasoExcluirDeclaracao.h"
#include "tables/ElementoTabelaComposite.h"
#include "tables/IIteratorRepresentacao.h"
#include "tables/IIteratorTabela.h"
#include "tables/Representacao.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>
#include <functional>

namespace {

using Recuperacao = std::function<std::shared_ptr<IIteratorTabela>(IFachadaVAXO&)>;

// The plain tables the command line lists, by the base name of their files.
const QList<QPair<QString, Recuperacao>>& tabelasSimples()
{
    // Each std::function wraps a pointer to a facade member and is called with the facade as its
    // argument. tabela matches these names case-insensitively. OcupPrincipal and Representacoes
    // are absent because their elements are shaped differently.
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
    // The shape every plain table element takes in JSON output. Occupation groups add an
    // "ocupacoes" array to it.
    return {{QStringLiteral("codigo"), e.getCodigo()}, {QStringLiteral("descricao"), e.getDescricao()}};
}

QString linhaElemento(const ElementoTabela& e, const QString& recuo = QString())
{
    // recuo indents the occupations under their group. Code and description are separated by two
    // spaces.
    return recuo + e.getCodigo() + QStringLiteral("  ") + e.getDescricao();
}

// An amount as a JSON number with exactly two decimals, rounded as the
// delivery file rounds it.
QByteArray numeroJson(double valor)
{
    // Rounded to two decimals by the same formatter the text output uses.
    QString texto = Formatos::numero(valor, 2, false);
    // A small negative amount that rounds to zero would print with a sign. For example, -0.004
    // gives "-0,00", which becomes "0,00" and then 0.00 in the JSON.
    if (texto == u"-0,00")
        texto = QStringLiteral("0,00");
    // JSON numbers need '.' as the decimal separator. The text holds only digits, a sign and the
    // separator, so Latin-1 is enough.
    return texto.replace(Formatos::kSeparadorDecimal, u'.').toLatin1();
}

} // namespace

int ComandosDeclaracao::semComando(ContextoCli& contexto)
{
    const SaidaCli& saida = contexto.saida;
    // In JSON mode only the two folders are reported, and the usage and listing are left out.
    if (saida.json()) {
        saida.valor(QJsonObject{
            {QStringLiteral("dirDados"), contexto.ini.getDirDados()},
            {QStringLiteral("dirTabBases"), contexto.ini.getDirTabBases()},
        });
        return Cli::kConcluido;
    }
    std::fputs(Cli::textoUso(), stdout);
    saida.texto(QString());
    saida.texto(QStringLiteral("Pasta de dados:   %1").arg(contexto.ini.getDirDados()));
    saida.texto(QStringLiteral("Pasta de tabelas: %1").arg(contexto.ini.getDirTabBases()));
    saida.texto(QString());
    const ArgumentosComando nenhum;
    // listar ignores its arguments, so an empty set is enough here.
    return listar(contexto, nenhum);
}

int ComandosDeclaracao::criar(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    // Setting both flags, or neither, makes completa == simplificada, and the check below rejects
    // it.
    const bool completa = argumentos.tem(QStringLiteral("--completa"));
    const bool simplificada = argumentos.tem(QStringLiteral("--simplificada"));
    if (!argumentos.tem(QStringLiteral("--cpf")) || !argumentos.tem(QStringLiteral("--nome")) || completa == simplificada)
        return Cli::uso(QStringLiteral("criar pede --cpf, --nome e um dos modelos, --completa ou --simplificada"));

    // completa chooses the model of the new declaration. The returned id provides the CPF and name
    // echoed below.
    const IdDeclaracaoPtr id = CasoCriarDeclaracao(contexto.sessao.paraEscrita())
                                   .criar(argumentos.valor(QStringLiteral("--cpf")),
                                          argumentos.valor(QStringLiteral("--nome")), completa);
    contexto.sessao.concluir();
    if (contexto.saida.json())
        contexto.saida.valor(QJsonObject{{QStringLiteral("cpf"), id->getCPF()},
                                         {QStringLiteral("nome"), id->getNome()},
                                         {QStringLiteral("completa"), completa}});
    else
        contexto.saida.texto(QStringLiteral("Declaração criada: %1 %2").arg(id->getCPFFormatado(), id->getNome()));
    return Cli::kConcluido;
}

int ComandosDeclaracao::listar(ContextoCli& contexto, const ArgumentosComando&)
{
    const SaidaCli& saida = contexto.saida;
    const auto lista = contexto.sessao.paraLeitura().listarIdDeclaracoes();
    QJsonArray json;
    // The cadastro is walked by asking for the entry after the current one, until a null id comes
    // back.
    for (IdDeclaracaoPtr id = lista->primeiro(); id; id = lista->proximo(id.get())) {
        // The JSON object is built in text mode too. There json only tells, at the end, whether
        // the cadastro was empty.
        json.append(QJsonObject{
            {QStringLiteral("cpf"), id->getCPF()},
            {QStringLiteral("nome"), id->getNome()},
            {QStringLiteral("gerada"), id->isGerada()},
            {QStringLiteral("retificadora"), TClasseStr::FlagParaTexto(id->getRetificadora())},
            {QStringLiteral("completa"), id->isCompleta()},
        });
        if (!saida.json())
            saida.texto(QStringLiteral("%1  %2  %3%4").arg(id->getCPFFormatado(), id->getNome(),
                                                          id->isCompleta() ? QStringLiteral("Completa")
                                                                           : QStringLiteral("Simplificada"),
                                                          id->isGerada() ? QStringLiteral("  (gravada)") : QString()));
    }
    if (saida.json())
        saida.valor(json);
    else if (json.isEmpty())
        saida.texto(QStringLiteral("Nenhuma declaração no cadastro."));
    return Cli::kConcluido;
}

int ComandosDeclaracao::excluir(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    if (argumentos.valor(QStringLiteral("--cpf")).isEmpty())
        return Cli::uso(QStringLiteral("excluir pede --cpf"));
    IFachadaVAXO& fachada = contexto.sessao.paraEscrita();
    // The id is located before the exclusion and kept for the confirmation message printed after
    // it.
    const IdDeclaracaoPtr id = CasoAbrirDeclaracao::localizar(fachada, argumentos.valor(QStringLiteral("--cpf")));
    CasoExcluirDeclaracao(fachada).excluir(*id);
    contexto.sessao.concluir();
    if (!contexto.saida.json())
        contexto.saida.texto(QStringLiteral("Declaração excluída: %1").arg(id->getCPFFormatado()));
    else
        contexto.saida.valor(QJsonObject{{QStringLiteral("excluida"), id->getCPF()}});
    return Cli::kConcluido;
}

int ComandosDeclaracao::pendencias(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    if (argumentos.valor(QStringLiteral("--cpf")).isEmpty())
        return Cli::uso(QStringLiteral("pendencias pede --cpf"));
    const SaidaCli& saida = contexto.saida;
    IFachadaVAXO& fachada = contexto.sessao.paraLeitura();
    DeclaracaoAbertaCli aberta(fachada, argumentos.valor(QStringLiteral("--cpf")));

    // Pendencies come straight from the facade for the opened declaration. Reading it changes
    // nothing, so nothing is concluded.
    const ListaPendencias pendencias = fachada.verificarPendencias(aberta.id());
    int erros = 0;
    QJsonArray itens;
    QString fichaAnterior;
    for (const Pendencia& p : pendencias) {
        // Only errors are counted, and warnings are the rest. For example, 5 pendencies with 2
        // errors prints "Erros: 2  Avisos: 3".
        erros += p.isErro() ? 1 : 0;
        itens.append(QJsonObject{
            {QStringLiteral("erro"), p.isErro()},
            {QStringLiteral("ficha"), p.getFicha()},
            {QStringLiteral("campo"), p.getCampo()},
            {QStringLiteral("numero"), p.getNumero()},
            {QStringLiteral("mensagem"), p.getMensagem()},
        });
        if (!saida.json()) {
            // Grouped by ficha, as the pending-items window shows them.
            if (p.getFicha() != fichaAnterior)
                saida.texto(p.getFicha());
            fichaAnterior = p.getFicha();
            saida.texto(QStringLiteral("  %1 %2").arg(p.isErro() ? QStringLiteral("ERRO ") : QStringLiteral("AVISO"),
                                                       FmtMsgErr(p.getMensagem())));
        }
    }
    const int avisos = static_cast<int>(pendencias.size()) - erros;
    if (saida.json()) {
        saida.valor(QJsonObject{{QStringLiteral("erros"), erros}, {QStringLiteral("avisos"), avisos},
                                {QStringLiteral("itens"), itens}});
    } else if (pendencias.empty()) {
        saida.texto(QStringLiteral("Não há erro nem aviso para esta declaração, de acordo com as informações "
                                   "fornecidas até o momento."));
    } else {
        saida.texto(QStringLiteral("Erros: %1  Avisos: %2").arg(erros).arg(avisos));
    }
    return Cli::kConcluido;
}

int ComandosDeclaracao::resumo(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    if (argumentos.valor(QStringLiteral("--cpf")).isEmpty())
        return Cli::uso(QStringLiteral("resumo pede --cpf"));
    const SaidaCli& saida = contexto.saida;
    IFachadaVAXO& fachada = contexto.sessao.paraLeitura();
    DeclaracaoAbertaCli aberta(fachada, argumentos.valor(QStringLiteral("--cpf")));
    // Every figure in both outputs comes from this one object: the model, the quota maximum, the
    // record's fields and the display lines.
    const ResumoDeclaracao resumo(fachada, aberta.id());

    if (saida.json()) {
        // Written by hand so that the fields keep the record's order and
        // every amount its two decimals.
        QByteArray json = "{\"modelo\":\"";
        json += resumo.isCompleta() ? "completa" : "simplificada";
        // The quota maximum follows "modelo" and comes before the record's fields.
        json += "\",\"" + ResumoDeclaracao::kCampoMaximoQuotas.toLatin1() + "\":"
            + QByteArray::number(resumo.getMaximoQuotas());
        for (const QString& campo : resumo.camposDoRegistro()) {
            const double valor = resumo.valor(campo);
            json += ",\"" + campo.toLatin1() + "\":";
            // Count fields are rounded to integers. Amounts go through numeroJson, so -0.004
            // prints as 0.00.
            json += ResumoDeclaracao::isContagem(campo) ? QByteArray::number(qRound(valor)) : numeroJson(valor);
        }
        json += '}';
        // The result goes straight to stdout with its own newline, bypassing SaidaCli::valor.
        std::fputs((json + '\n').constData(), stdout);
        return Cli::kConcluido;
    }

    const IdDeclaracao& id = aberta.id();
    saida.texto(QStringLiteral("Resumo da Declaração %1 - CPF %2 - %3")
                    .arg(resumo.isCompleta() ? QStringLiteral("Completa") : QStringLiteral("Simplificada"),
                         id.getCPFFormatado(), id.getNome()));
    QString secao;
    for (const LinhaResumo& linha : resumo.linhas()) {
        // A new section is preceded by a blank line and its title. Lines of the same section are
        // printed under a single title.
        if (linha.secao != secao) {
            saida.texto(QString());
            saida.texto(linha.secao);
            secao = linha.secao;
        }
        const QString texto =
            linha.contagem ? QString::number(qRound(linha.valor)) : Formatador::formataValor(linha.valor);
        // The legend and a space are padded with dots to 60 characters, and the value is
        // right-aligned in 17. For example, "Total " gets 54 dots. Legends of 60 characters or
        // more run past the column because nothing truncates them.
        saida.texto(QStringLiteral("  ") + (linha.legenda + u' ').leftJustified(60, u'.') + u' ' + texto.rightJustified(17));
    }
    return Cli::kConcluido;
}

int ComandosDeclaracao::converter(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    const bool paraCompleta = argumentos.tem(QStringLiteral("--completa"));
    const bool paraSimplificada = argumentos.tem(QStringLiteral("--simplificada"));
    if (argumentos.valor(QStringLiteral("--cpf")).isEmpty() || paraCompleta == paraSimplificada)
        return Cli::uso(QStringLiteral("converter pede --cpf e um dos modelos, --completa ou --simplificada"));
    const SaidaCli& saida = contexto.saida;
    IFachadaVAXO& fachada = contexto.sessao.paraEscrita();
    DeclaracaoAbertaCli aberta(fachada, argumentos.valor(QStringLiteral("--cpf")));
    IdDeclaracao& id = aberta.id();
    // Converting to the current model is refused before any question is asked.
    if (id.isCompleta() == paraCompleta)
        return saida.recusa(QStringLiteral("A declaração do CPF %1 já é do modelo %2.")
                                .arg(id.getCPFFormatado(),
                                     paraCompleta ? QStringLiteral("Completo") : QStringLiteral("Simplificado")));

    // The options answer the questions; the confirmation is always OK.
    const Respostas dadas{{ChavePergunta::kContinuarRetificadora, argumentos.tem(QStringLiteral("--retificadora-sim"))},
                          {ChavePergunta::kCompensarPrejuizoRural, !argumentos.tem(QStringLiteral("--compensar-nao"))},
                          {ChavePergunta::kConfirmarConversao, true}};
    CasoConverterModelo caso(fachada);
    Respostas respostas;
    // proximaPergunta reads the answers recorded so far to decide the next question and returns
    // none when the questions are over. Each answer is echoed through saida.pergunta before it is
    // recorded.
    while (const auto pergunta = caso.proximaPergunta(id, respostas)) {
        const bool sim = dadas.sim(pergunta->chave, pergunta->padrao);
        saida.pergunta(*pergunta, sim);
        respostas.responder(pergunta->chave, sim);
    }
    // Notifications are shown whether or not the conversion went through.
    const CasoConverterModelo::Resultado resultado = caso.executar(id, respostas);
    for (const Notificacao& n : resultado.notificacoes)
        saida.notificacao(n);
    if (!resultado.convertida)
        return saida.recusaMostrada(resultado.motivoRecusa.isEmpty() ? Conversao::kConversaoCancelada
                                                                     : resultado.motivoRecusa);
    // Reached only after a successful conversion, so a refusal or an exception leaves the stored
    // data as it was.
    contexto.sessao.concluir();

    // id refers into aberta, so after the conversion isCompleta reports the new model.
    if (saida.json())
        saida.valor(QJsonObject{{QStringLiteral("cpf"), id.getCPF()},
                                {QStringLiteral("modelo"),
                                 id.isCompleta() ? QStringLiteral("completa") : QStringLiteral("simplificada")}});
    else
        saida.texto(QStringLiteral("Declaração convertida para o modelo %1: %2 %3")
                        .arg(id.isCompleta() ? QStringLiteral("Completo") : QStringLiteral("Simplificado"),
                             id.getCPFFormatado(), id.getNome()));
    return Cli::kConcluido;
}

int ComandosDeclaracao::tabela(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    // Exactly one plain argument, the table's name, is required.
    if (argumentos.argumentos().size() != 1)
        return Cli::uso(QStringLiteral("Informe o nome de uma tabela"));
    const QString nome = argumentos.argumento();
    const SaidaCli& saida = contexto.saida;
    IFachadaVAXO& fachada = contexto.sessao.paraLeitura();

    QJsonArray json;
    // The comparison ignores case, so "ufs" or "ocupprincipal" are accepted.
    const auto mesmoNome = [&](const QString& n) { return n.compare(nome, Qt::CaseInsensitive) == 0; };

    if (mesmoNome(QStringLiteral("OcupPrincipal"))) {
        auto grupos = fachada.recuperarOcupacaoPrincipal();
        while (grupos->temProximo()) {
            // The cast relies on every element from recuperarOcupacaoPrincipal being an
            // ElementoTabelaComposite whose children are the occupations.
            const auto* grupo = static_cast<const ElementoTabelaComposite*>(grupos->proximo());
            QJsonArray ocupacoes;
            if (!saida.json())
                saida.texto(linhaElemento(*grupo));
            auto filhos = grupo->getSubElementos();
            while (filhos->temProximo()) {
                const ElementoTabela* ocupacao = filhos->proximo();
                if (saida.json())
                    ocupacoes.append(elementoJson(*ocupacao));
                else
                    saida.texto(linhaElemento(*ocupacao, QStringLiteral("    ")));
            }
            // The group object is built in text mode as well, where json is never printed.
            QJsonObject objeto = elementoJson(*grupo);
            objeto.insert(QStringLiteral("ocupacoes"), ocupacoes);
            json.append(objeto);
        }
    } else if (mesmoNome(QStringLiteral("Representacoes"))) {
        auto representacoes = fachada.recuperarRepresentacoes();
        while (representacoes->temProximo()) {
            const Representacao* r = representacoes->proximo();
            json.append(QJsonObject{
                {QStringLiteral("codigo"), r->getCodigo()},
                {QStringLiteral("cidade"), r->getCidade()},
                {QStringLiteral("pais"), r->getPais()},
                {QStringLiteral("representacao"), r->getRepresentacao()},
            });
            if (!saida.json())
                saida.texto(QStringLiteral("%1  %2 (%3): %4")
                                .arg(r->getCodigo(), r->getCidade(), r->getPais(), r->getRepresentacao()));
        }
    } else {
        const auto& lista = tabelasSimples();
        const auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& par) { return mesmoNome(par.first); });
        // A name that matches no table is a usage error, exit status 2.
        if (it == lista.end())
            return Cli::uso(QStringLiteral("Tabela desconhecida: %1").arg(nome));
        auto elementos = it->second(fachada);
        while (elementos->temProximo()) {
            const ElementoTabela* e = elementos->proximo();
            json.append(elementoJson(*e));
            if (!saida.json())
                saida.texto(linhaElemento(*e));
        }
    }

    // In text mode the lines were already printed during the walk, so an empty table prints
    // nothing at all.
    if (saida.json())
        saida.valor(json);
    return Cli::kConcluido;
}
