#include "DocumentoTXT.h"

#include "core/Cp1252.h"
#include "core/EInvalido.h"
#include "core/Formatador.h"
#include "core/GravacaoSegura.h"

#include <QFile>

DocumentoTXT::DocumentoTXT(int familia, const QString& caminho)
    : familia_(familia)
    , caminho_(caminho)
{
}

DocumentoTXT::~DocumentoTXT() = default;

void DocumentoTXT::ler()
{
    QFile arquivo(caminho_);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EInvalido(QStringLiteral("Arquivo de leitura inválido - ") + caminho_);
    const QByteArray bytes = arquivo.readAll();
    const bool falhou = arquivo.error() != QFileDevice::NoError;
    arquivo.close();
    if (falhou)
        throw EInvalido(QStringLiteral("Arquivo de leitura inválido - ") + caminho_);

    linhas_.clear();
    QStringList partes = Cp1252::decodificar(bytes).split(u'\n');
    // The line end after the last line does not start another line.
    if (!partes.isEmpty() && partes.last().isEmpty())
        partes.removeLast();
    for (QString& parte : partes) {
        if (parte.endsWith(u'\r'))
            parte.chop(1);
        linhas_.append(parte);
    }
}

void DocumentoTXT::gravar() const
{
    QByteArray conteudo;
    for (const QString& linha : linhas_) {
        conteudo += Cp1252::codificar(linha);
        conteudo += "\r\n";
    }
    // The previous file is kept as ".BAK": a copy rather than a move, made
    // once the new file is whole on disk, so a failure (a full disk) leaves
    // both the file and its ".BAK" as they were.
    try {
        GravacaoSegura::gravar(caminho_, conteudo, true);
    } catch (const ECopiaBak&) {
        throw Excecao(QStringLiteral("Erro na cópia do arquivo de gravacao."));
    } catch (const EEntradaSaida&) {
        throw EInvalido(QStringLiteral("Erro ao gravar arquivo - ") + caminho_);
    }
}

void DocumentoTXT::adicionarLinhas(const QStringList& linhas)
{
    linhas_.append(linhas);
}

QStringList DocumentoTXT::linhasDoTipo(const QString& prefixo) const
{
    QStringList resultado;
    for (const QString& linha : linhas_)
        if (linha.startsWith(prefixo, Qt::CaseSensitive))
            resultado.append(linha);
    return resultado;
}

ListaRegistrosTXT DocumentoTXT::registrosDoTipo(const QString& prefixo) const
{
    return lerRegistros(linhasDoTipo(prefixo), familia_, prefixo);
}

void DocumentoTXT::normalizar()
{
    for (QString& linha : linhas_)
        linha = Formatador::normalizaTexto(linha);
}
