/*
 * Holds a text file's lines in one of two forms and moves between them lazily. One form is raw
 * bytes plus the span of each line, either read by ler or laid out for writing by normalizar; the
 * other is decoded texts. Edits keep the bytes when the bytes can carry the change exactly;
 * otherwise soltarBytes decodes every line and drops the bytes. Each change ends in linhasMudaram,
 * so subclasses can drop whatever they derived from the lines. gravar writes laid-out bytes
 * unchanged, or encodes the texts with CR LF.
 */
#include "DocumentoTXT.h"

#include "core/Cp1252.h"
#include "core/EInvalido.h"
#include "core/Formatador.h"
#include "core/GravacaoSegura.h"

#include <QFile>

#include <algorithm>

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
    QByteArray lidos = arquivo.readAll();
    // A read that fails half-way would leave part of the file.
    if (arquivo.error() != QFileDevice::NoError)
        throw EInvalido(QStringLiteral("Arquivo de leitura inválido - ") + caminho_);
    arquivo.close();

    // A line ends at LF, a CR before it dropped; the end after the last
    // line does not start another one.
    bytes_ = std::move(lidos);
    // Example: the bytes "AB\r\nC\n" give the spans {0,2} and {4,1}; the final LF leaves inicio at
    // the end, so no empty last line follows. An empty file gives no lines.
    trechos_.clear();
    linhas_.clear();
    qsizetype inicio = 0;
    while (inicio < bytes_.size()) {
        qsizetype fim = bytes_.indexOf('\n', inicio);
        const qsizetype proximo = fim < 0 ? bytes_.size() : fim + 1;
        if (fim < 0)
            fim = bytes_.size();
        if (fim > inicio && bytes_.at(fim - 1) == '\r')
            --fim;
        trechos_.push_back({inicio, fim - inicio});
        inicio = proximo;
    }
    // Bytes read from disk are neither the written layout nor normalised, and texts are made from
    // them only on demand.
    comBytes_ = true;
    comoGravados_ = false;
    normalizados_ = false;
    decodificadas_ = false;
    linhasMudaram();
}

void DocumentoTXT::decodificar() const
{
    if (decodificadas_)
        return;
    // The lines are decoded while decodificadas_ is still false, so linha reads them from the
    // bytes.
    linhas_.clear();
    linhas_.reserve(static_cast<qsizetype>(trechos_.size()));
    for (std::size_t i = 0; i < trechos_.size(); ++i)
        linhas_.append(linha(static_cast<qsizetype>(i)));
    decodificadas_ = true;
}

void DocumentoTXT::soltarBytes()
{
    if (!comBytes_)
        return;
    // The texts are made first, because once the bytes go nothing else holds the lines.
    decodificar();
    bytes_.clear();
    trechos_.clear();
    comBytes_ = false;
    comoGravados_ = false;
    normalizados_ = false;
    linhasMudaram();
}

const QStringList& DocumentoTXT::getLinhas() const
{
    decodificar();
    return linhas_;
}

qsizetype DocumentoTXT::quantidadeLinhas() const
{
    // Counts spans without decoding, so a large file that was read is not turned into texts just
    // to be counted.
    return decodificadas_ ? linhas_.size() : static_cast<qsizetype>(trechos_.size());
}

QString DocumentoTXT::linha(qsizetype indice) const
{
    if (decodificadas_)
        return linhas_.at(indice);
    return Cp1252::decodificar(bytesLinha(indice));
}

QByteArrayView DocumentoTXT::bytesLinha(qsizetype indice) const
{
    const Trecho& t = trechos_.at(static_cast<std::size_t>(indice));
    return QByteArrayView(bytes_.constData() + t.inicio, t.tamanho);
}

std::optional<QByteArray> DocumentoTXT::bytesFieis(const QString& linha)
{
    QByteArray bytes = Cp1252::codificar(linha);
    if (Cp1252::decodificar(bytes) != linha)
        return std::nullopt;
    return bytes;
}

void DocumentoTXT::substituirLinha(qsizetype indice, const QString& linha)
{
    // Bytes laid out for the write take the line in place, the lines after it
    // moved when its length changes.
    if (comoGravados_) {
        // Only the written layout is patched in place; bytes read from disk, or a line the code
        // page cannot carry, go through soltarBytes. Example: a 5-byte line replaced by 7 bytes
        // moves the start of every later span forward by 2.
        if (const std::optional<QByteArray> novos = bytesFieis(linha)) {
            Trecho& trecho = trechos_.at(static_cast<std::size_t>(indice));
            const qsizetype diferenca = novos->size() - trecho.tamanho;
            bytes_.replace(trecho.inicio, trecho.tamanho, *novos);
            trecho.tamanho = novos->size();
            for (std::size_t i = static_cast<std::size_t>(indice) + 1; i < trechos_.size(); ++i)
                trechos_[i].inicio += diferenca;
            if (decodificadas_)
                linhas_[indice] = linha;
            // The bytes stay normalised only if the new line already equals its own normalised
            // form.
            normalizados_ = normalizados_ && Formatador::normalizaTexto(linha) == linha;
            linhasMudaram();
            return;
        }
    }
    soltarBytes();
    linhas_[indice] = linha;
    linhasMudaram();
}

void DocumentoTXT::gravar() const
{
    QByteArray conteudo;
    // Laid-out bytes already end each line with CR LF, so they are written unchanged.
    if (comoGravados_) {
        conteudo = bytes_;
    } else {
        // Room for the whole file at once, rather than growing line by line.
        const QStringList& linhas = getLinhas();
        qsizetype tamanho = 0;
        for (const QString& linha : linhas)
            tamanho += linha.size() + 2;
        conteudo.reserve(tamanho);
        for (const QString& linha : linhas) {
            conteudo += Cp1252::codificar(linha);
            conteudo += "\r\n";
        }
    }
    // The previous file is kept as ".BAK": a copy rather than a move, made
    // once the new file is whole on disk, so a failure (a full disk) leaves
    // both the file and its ".BAK" as they were.
    try {
        // Backup failures and write failures each get their own message; any other exception
        // passes through.
        GravacaoSegura::gravar(caminho_, conteudo, true);
    } catch (const ECopiaBak&) {
        throw Excecao(QStringLiteral("Erro na cópia do arquivo de gravacao."));
    } catch (const EEntradaSaida&) {
        throw EInvalido(QStringLiteral("Erro ao gravar arquivo - ") + caminho_);
    }
}

void DocumentoTXT::adicionarLinhas(const QStringList& linhas)
{
    // Normalised bytes take the batch through the normalising path, which never decodes the lines.
    if (normalizarAcrescimos_ && bytesNormalizados()) {
        acrescentarNormalizadas(linhas);
        return;
    }
    if (comoGravados_) {
        // Every line is encoded before any is appended. One line the code page cannot carry stops
        // the loop and fails the size check, so the whole batch takes the text path and the bytes
        // never hold only part of it.
        QList<QByteArray> novas;
        novas.reserve(linhas.size());
        for (const QString& linha : linhas) {
            std::optional<QByteArray> bytes = bytesFieis(linha);
            if (!bytes)
                break;
            novas.append(std::move(*bytes));
        }
        if (novas.size() == linhas.size()) {
            for (qsizetype i = 0; i < linhas.size(); ++i) {
                trechos_.push_back({bytes_.size(), novas.at(i).size()});
                bytes_ += novas.at(i);
                bytes_ += "\r\n";
                normalizados_ = normalizados_ && Formatador::normalizaTexto(linhas.at(i)) == linhas.at(i);
            }
            if (decodificadas_)
                linhas_.append(linhas);
            linhasMudaram();
            return;
        }
    }
    soltarBytes();
    linhas_.append(linhas);
    linhasMudaram();
}

QStringList DocumentoTXT::linhasDoTipo(const QString& prefixo) const
{
    QStringList resultado;
    // Decodes every line; the prefix match is case sensitive.
    for (const QString& linha : getLinhas())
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
    if (bytesNormalizados())
        return;
    // A copy, because linhas_ is cleared below and getLinhas returns a reference to it.
    const QStringList linhas = getLinhas();
    bytes_.clear();
    trechos_.clear();
    linhas_.clear();
    comBytes_ = true;
    comoGravados_ = true;
    normalizados_ = true;
    // Texts are marked undecoded, so acrescentarNormalizadas fills only the bytes, and texts are
    // made later on demand.
    decodificadas_ = false;
    acrescentarNormalizadas(linhas);
}

void DocumentoTXT::acrescentarNormalizadas(const QStringList& linhas)
{
    // A normalised character is plain ASCII, its own code-page byte: each
    // line is normalised straight into the file's bytes, in one pass.
    qsizetype total = 0;
    for (const QString& linha : linhas)
        total += linha.size() + 2;
    qsizetype fim = bytes_.size();
    // The capacity at least doubles, so repeated batches on a large file do not reallocate each
    // time.
    if (bytes_.capacity() < fim + total)
        bytes_.reserve(std::max(fim + total, 2 * bytes_.capacity()));
    bytes_.resize(fim + total);
    char* destino = bytes_.data();
    trechos_.reserve(trechos_.size() + static_cast<std::size_t>(linhas.size()));
    for (const QString& linha : linhas) {
        // Each span is the line's character count, because normalised characters take one byte
        // each. Example: two 10-character lines appended at offset 100 take the spans {100,10} and
        // {112,10}, and the bytes end at 124.
        trechos_.push_back({fim, linha.size()});
        Formatador::normalizaBytes(linha, destino + fim);
        fim += linha.size();
        destino[fim++] = '\r';
        destino[fim++] = '\n';
        if (decodificadas_)
            linhas_.append(Formatador::normalizaTexto(linha));
    }
    linhasMudaram();
}

void DocumentoTXT::normalizarAoAcrescentar()
{
    // Normalises first, so that bytesNormalizados holds and every later adicionarLinhas takes the
    // normalising path.
    normalizar();
    normalizarAcrescimos_ = true;
}
