#include "LeituraArquivo.h"

#include "PoliticaMemoria.h"

#include <QFile>

std::optional<QByteArray> LeituraArquivo::ler(QFile& aberto)
{
    // Not readAll: its growing buffer would hold up to twice a large file's
    // size for as long as the bytes are kept.
    QByteArray bytes = PoliticaMemoria::bufferLeitura(aberto.size());
    const qint64 lidos = aberto.read(bytes.data(), bytes.size());
    if (lidos < 0)
        return std::nullopt;
    if (lidos < bytes.size())
        bytes.truncate(lidos);
    if (!aberto.atEnd())
        bytes += aberto.readAll();
    if (aberto.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
