#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// Builds reference-table files for the tests the way the program ships them:
// Windows-1252 record lines ending in CR LF, then the line of the characters
// 16 and 12 followed by the ten-digit sum of the record bytes. The sum is
// computed here on its own, not with the program's helper, so a mistake in
// one does not hide in the other.
class ArquivoTabelaTeste {
public:
    // One record: each value left-aligned in its width, and the trailing blank.
    static QString registro(const QStringList& valores, const QList<int>& larguras);

    // The records as text, encoded in cp1252.
    static QByteArray montar(const QStringList& registros);
    // Raw record lines, each followed by fimLinha, then the checksum line
    // (itself followed by fimLinha).
    static QByteArray montarBytes(const QList<QByteArray>& linhas, const QByteArray& fimLinha = "\r\n");

    static std::uint32_t soma(const QList<QByteArray>& linhas);
    // The characters 16 and 12 and the sum in ten digits.
    static QByteArray trailer(std::uint32_t soma);

    static bool gravar(const QString& caminho, const QByteArray& conteudo);
    static QByteArray ler(const QString& caminho);
};
