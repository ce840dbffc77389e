#include "GravacaoSegura.h"

#include "Excecao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString mensagem(const QString& caminho)
{
    return QStringLiteral("Erro de escrita no arquivo %1.").arg(QDir::toNativeSeparators(caminho));
}

[[noreturn]] void falhar(const QString& caminho)
{
    throw EEntradaSaida(mensagem(caminho));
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
    // Flushed before the ".BAK" is touched: a full disk shows here, and then
    // nothing has changed.
    if (arquivo.write(conteudo) != conteudo.size() || !arquivo.flush()) {
        arquivo.cancelWriting();
        falhar(caminho);
    }

    if (manterBak && info.exists()) {
        // The copy replaces the previous ".BAK" only once it is whole.
        const QString bak = caminhoBak(caminho);
        QFile atual(caminho);
        QSaveFile copia(bak);
        if (!atual.open(QIODevice::ReadOnly) || !copia.open(QIODevice::WriteOnly)
            || copia.write(atual.readAll()) != atual.size() || !copia.commit()) {
            arquivo.cancelWriting();
            throw ECopiaBak(mensagem(bak));
        }
    }

    // commit() flushes the temporary file to disk before renaming it.
    if (!arquivo.commit())
        falhar(caminho);
}
