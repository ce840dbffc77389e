#include "LogVaxo.h"

#include "Formatos.h"
#include "TIni.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray linha(const QString& texto)
{
    return (texto + u'\n').toUtf8();
}

QByteArray linhaDatada(const QString& texto)
{
    return linha(Formatos::dataHora(QDateTime::currentDateTime()) + QStringLiteral(", ") + texto);
}

} // namespace

void LogVaxo::gravar(const QString& mensagem)
{
    try {
        const auto ini = TIni::obter();
        if (ini->getEfetuarLog())
            gravarEm(ini->getDirAplicacao() + QString::fromLatin1(kNomeArquivo), mensagem);
    } catch (...) {
        // The log must never be the reason something else fails.
    }
}

void LogVaxo::gravarEm(const QString& caminho, const QString& mensagem)
{
    // Appending, not a rewrite: the log is a trail, and losing its last line
    // in a crash costs nothing.
    QFile arquivo(caminho);
    QByteArray cabecalho;
    QIODevice::OpenMode modo = QIODevice::WriteOnly | QIODevice::Append;
    if (!QFileInfo::exists(caminho)) {
        cabecalho = linhaDatada(QStringLiteral("Arquivo de log CRIADO")) + linha(QString());
    } else if (QFileInfo(caminho).size() > kTamanhoMaximo) {
        cabecalho = linhaDatada(QStringLiteral("Arquivo de log ZERADO")) + linha(QString());
        modo = QIODevice::WriteOnly | QIODevice::Truncate;
    }
    if (!arquivo.open(modo))
        return;
    arquivo.write(cabecalho);
    arquivo.write(mensagem.isEmpty() ? linha(QString()) : linhaDatada(mensagem));
}
