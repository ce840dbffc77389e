#include "GravacaoSegura.h"

#include "Excecao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void falhar(const QString& caminho)
{
    throw EEntradaSaida(QStringLiteral("Erro de escrita no arquivo %1.").arg(QDir::toNativeSeparators(caminho)));
}

} // namespace

QString GravacaoSegura::caminhoBak(const QString& caminho)
{
    const QFileInfo info(caminho);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".BAK"));
}

void GravacaoSegura::gravar(const QString& caminho, const QByteArray& conteudo, bool manterBak)
{
    const QFileInfo info(caminho);
    if (!QDir().mkpath(info.absolutePath()))
        falhar(caminho);

    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        falhar(caminho);
    if (arquivo.write(conteudo) != conteudo.size()) {
        arquivo.cancelWriting();
        falhar(caminho);
    }

    if (manterBak && info.exists()) {
        const QString bak = caminhoBak(caminho);
        QFile::remove(bak);
        if (!QFile::copy(caminho, bak)) {
            arquivo.cancelWriting();
            falhar(bak);
        }
    }

    // commit() flushes the temporary file to disk before renaming it.
    if (!arquivo.commit())
        falhar(caminho);
}
