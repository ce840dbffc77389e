/*
 * Builds and moves the bytes of table files for the tests. registro pads each value to a fixed
 * width and montar encodes the lines, then montarBytes joins them with line ends and appends the
 * trailer carrying the sum that soma takes over the record bytes. gravar and ler move the bytes to
 * and from disk.
 */
#include "ArquivoTabelaTeste.h"

#include "core/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Each value is padded with blanks or cut to its width, and a missing value becomes all blanks:
// {"01","Dirigentes"} with {2,100} gives "01", then "Dirigentes" and 90 blanks, then one blank,
// 103 characters in all. Values beyond the widths are dropped.
QString ArquivoTabelaTeste::registro(const QStringList& valores, const QList<int>& larguras)
{
    QString linha;
    for (qsizetype i = 0; i < larguras.size(); ++i)
        linha += valores.value(i).leftJustified(larguras[i], u' ', true);
    return linha + u' ';
}

QByteArray ArquivoTabelaTeste::montar(const QStringList& registros)
{
    QList<QByteArray> linhas;
    for (const QString& r : registros)
        linhas.append(Cp1252::codificar(r));
    return montarBytes(linhas);
}

QByteArray ArquivoTabelaTeste::montarBytes(const QList<QByteArray>& linhas, const QByteArray& fimLinha)
{
    QByteArray conteudo;
    for (const QByteArray& linha : linhas)
        conteudo += linha + fimLinha;
    // The sum covers the record bytes only, so changing fimLinha leaves the trailer unchanged.
    return conteudo + trailer(soma(linhas)) + fimLinha;
}

std::uint32_t ArquivoTabelaTeste::soma(const QList<QByteArray>& linhas)
{
    // Unsigned addition wraps modulo 2^32 if a very large table overflows.
    std::uint32_t total = 0;
    for (const QByteArray& linha : linhas) {
        for (const char c : linha)
            total += static_cast<unsigned char>(c);
    }
    return total;
}

QByteArray ArquivoTabelaTeste::trailer(std::uint32_t soma)
{
    // Every uint32 value has at most ten digits, so the field is never longer: 345 gives
    // "0000000345".
    return QByteArray("\x10\x0c", 2) + QByteArray::number(soma).rightJustified(10, '0');
}

bool ArquivoTabelaTeste::gravar(const QString& caminho, const QByteArray& conteudo)
{
    // Creates any missing parent folders first, so callers can name a path inside a fresh
    // temporary folder.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile arquivo(caminho);
    // True only if the file opened and every byte was written.
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write(conteudo) == conteudo.size();
}

QByteArray ArquivoTabelaTeste::ler(const QString& caminho)
{
    QFile arquivo(caminho);
    // A file that cannot be opened reads as empty, just like an empty file.
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}
