/*
 * Routes the four demonstrative imports through one private importar. They differ only in the Tipo
 * given to the case and in the command name shown in usage messages. importar needs the file and
 * --cpf, locates the declaration through the writable facade and answers any question from the
 * case with yes. It then runs the import, concludes the session and prints the counts of what came
 * in.
 */
#include "ComandosImportacao.h"

#include "Cli.h"
#include "ContextoCli.h"
#include "OpcoesComando.h"
#include "SaidaCli.h"
#include "SessaoCli.h"

#include "services/casos/CasoAbrirDeclaracao.h"

#include <QJsonObject>

using Tipo = CasoImportarDemonstrativo::Tipo;

int ComandosImportacao::ganhosCapital(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    return importar(contexto, argumentos, QStringLiteral("importar-ganhos-capital"), Tipo::kGanhosCapital);
}

int ComandosImportacao::moedaEstrangeira(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    return importar(contexto, argumentos, QStringLiteral("importar-moeda-estrangeira"), Tipo::kMoedaEstrangeira);
}

int ComandosImportacao::carneLince(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    return importar(contexto, argumentos, QStringLiteral("importar-carne-lince"), Tipo::kCarneLince);
}

int ComandosImportacao::atividadeRural(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    return importar(contexto, argumentos, QStringLiteral("importar-atividade-rural"), Tipo::kAtividadeRural);
}

// Every call passes through this one body, so a change here reaches all four import commands.
int ComandosImportacao::importar(ContextoCli& contexto, const ArgumentosComando& argumentos, const QString& comando,
                                 Tipo tipo)
{
    const QString arquivo = argumentos.argumento();
    const QString cpf = argumentos.valor(QStringLiteral("--cpf"));
    if (arquivo.isEmpty() || cpf.isEmpty())
        return Cli::uso(QStringLiteral("%1 pede o arquivo e --cpf").arg(comando));
    const SaidaCli& saida = contexto.saida;
    IFachadaVAXO& fachada = contexto.sessao.paraEscrita();
    // The import opens and closes the declaration itself.
    const IdDeclaracaoPtr id = CasoAbrirDeclaracao::localizar(fachada, cpf);
    CasoImportarDemonstrativo caso(fachada, tipo);
    Respostas respostas;
    // The answer is always true and no option can change it.
    if (const auto pergunta = caso.proximaPergunta(*id, respostas)) {
        saida.pergunta(*pergunta, true);
        respostas.responder(pergunta->chave, true);
    }
    const CasoImportarDemonstrativo::Resultado resultado = caso.importar(*id, arquivo, respostas);
    contexto.sessao.concluir();
    if (saida.json()) {
        QJsonObject contagens;
        // Each count is keyed by what was imported: JSON nests them under importados beside the
        // CPF, and text prints the success message followed by one indented line per count.
        for (const auto& [oQue, quantidade] : resultado.contagens)
            contagens.insert(oQue, quantidade);
        saida.valor(QJsonObject{{QStringLiteral("cpf"), id->getCPF()}, {QStringLiteral("importados"), contagens}});
        return Cli::kConcluido;
    }
    saida.texto(resultado.sucesso.mensagem);
    for (const auto& [oQue, quantidade] : resultado.contagens)
        saida.texto(QStringLiteral("  %1: %2").arg(oQue).arg(quantidade));
    return Cli::kConcluido;
}
