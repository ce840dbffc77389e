/*
 * Moves declarations and income statements in and out as JSON documents. exportar writes one
 * declaration's document to stdout or to a file through GravacaoSegura. importar reads a file and
 * hands it to the case, which creates the declaration or replaces it when --substituir is given.
 * comprovante reads a statement and transfers its values into the declaration of a CPF. Files are
 * read through lerArquivo, which throws EArquivoNaoEncontrado or EEntradaSaida instead of
 * returning an error. Commands that write call sessao.concluir after their case returns.
 */
#include "ComandosJSON.h"

#include "Cli.h"
#include "ContextoCli.h"
#include "DeclaracaoAbertaCli.h"
#include "OpcoesComando.h"
#include "SaidaCli.h"
#include "SessaoCli.h"

#include "core/GravacaoSegura.h"
#include "core/TIni.h"
#include "services/casos/CasoComprovante.h"
#include "services/casos/CasoDeclaracaoJSON.h"
#include "services/casos/ExcecoesCasos.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <cstdio>

namespace {

// The whole file, or the refusal that names it.
QByteArray lerArquivo(const QString& arquivo)
{
    // A path that is missing or is not a regular file, such as a folder, is refused before any
    // open is tried.
    if (!QFileInfo(arquivo).isFile())
        throw EArquivoNaoEncontrado(QStringLiteral("Arquivo não encontrado: %1").arg(arquivo));
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        throw EEntradaSaida(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo, entrada.errorString()));
    const QByteArray bytes = entrada.readAll();
    // readAll can return a partial buffer without failing, so the device error is checked after
    // the read as well.
    if (entrada.error() != QFileDevice::NoError)
        throw EEntradaSaida(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo, entrada.errorString()));
    return bytes;
}

} // namespace

int ComandosJSON::exportar(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    const QString cpf = argumentos.valor(QStringLiteral("--cpf"));
    if (cpf.isEmpty())
        return Cli::uso(QStringLiteral("exportar pede --cpf"));
    IFachadaVAXO& fachada = contexto.sessao.paraLeitura();
    DeclaracaoAbertaCli aberta(fachada, cpf);
    // The document is built before the destination is looked at, so the same bytes go to stdout or
    // to the file.
    const QByteArray documento = CasoDeclaracaoJSON(fachada, contexto.ini.getDirTabBases()).exportar(aberta.id());

    const QString arquivo = argumentos.argumento();
    if (arquivo.isEmpty()) {
        // The document itself is the output, whatever --json says.
        std::fwrite(documento.constData(), 1, static_cast<size_t>(documento.size()), stdout);
        return Cli::kConcluido;
    }
    // The path is printed in absolute form even when it was given relative.
    GravacaoSegura::gravar(arquivo, documento);
    if (contexto.saida.json())
        contexto.saida.valor(QJsonObject{{QStringLiteral("arquivo"), QFileInfo(arquivo).absoluteFilePath()}});
    else
        contexto.saida.texto(QFileInfo(arquivo).absoluteFilePath());
    return Cli::kConcluido;
}

int ComandosJSON::importar(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    const QString arquivo = argumentos.argumento();
    if (arquivo.isEmpty())
        return Cli::uso(QStringLiteral("importar pede o arquivo"));
    // The file is read whole before paraEscrita is called, so an unreadable file throws before the
    // session is opened for writing.
    const QByteArray documento = lerArquivo(arquivo);
    IFachadaVAXO& fachada = contexto.sessao.paraEscrita();
    // --substituir is passed to the case as a plain boolean, and no question is asked here.
    const IdDeclaracaoPtr id = CasoDeclaracaoJSON(fachada, contexto.ini.getDirTabBases())
                                   .importar(documento, argumentos.tem(QStringLiteral("--substituir")));
    contexto.sessao.concluir();
    if (contexto.saida.json())
        contexto.saida.valor(QJsonObject{{QStringLiteral("cpf"), id->getCPF()},
                                         {QStringLiteral("nome"), id->getNome()},
                                         {QStringLiteral("completa"), id->isCompleta()}});
    else
        contexto.saida.texto(QStringLiteral("Declaração importada: %1 %2").arg(id->getCPFFormatado(), id->getNome()));
    return Cli::kConcluido;
}

int ComandosJSON::comprovante(ContextoCli& contexto, const ArgumentosComando& argumentos)
{
    const QString cpf = argumentos.valor(QStringLiteral("--cpf"));
    const QString arquivo = argumentos.argumento();
    if (cpf.isEmpty() || arquivo.isEmpty())
        return Cli::uso(QStringLiteral("comprovante pede --cpf e o arquivo"));
    // The statement is read whole before the declaration is touched.
    const ComprovanteRendimentos comprovante = CasoComprovante::ler(lerArquivo(arquivo));
    IFachadaVAXO& fachada = contexto.sessao.paraEscrita();
    TransporteComprovante transporte;
    {
        // The inner block destroys the opened declaration before sessao.concluir runs.
        DeclaracaoAbertaCli aberta(fachada, cpf);
        transporte = CasoComprovante(fachada).transportar(aberta.id(), comprovante);
    }
    contexto.sessao.concluir();

    // The JSON output is whatever transporte.paraJSON returns, so the warnings printed in text
    // mode are not printed separately here.
    if (contexto.saida.json()) {
        contexto.saida.valor(transporte.paraJSON());
        return Cli::kConcluido;
    }
    // The checks only warn, as the assistant's do.
    for (const QString& aviso : transporte.avisos())
        SaidaCli::erro(QStringLiteral("Aviso: %1").arg(aviso));
    // A statement with nothing to transfer still ends successfully, with this notice.
    if (transporte.vazio())
        contexto.saida.texto(QStringLiteral("O comprovante não tem valores a transportar."));
    for (const QString& linha : transporte.linhas())
        contexto.saida.texto(linha);
    return Cli::kConcluido;
}
