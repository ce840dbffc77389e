#include "InstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace {

const QByteArray kMostrar = QByteArrayLiteral("mostrar\n");

} // namespace

InstanciaUnica::InstanciaUnica(const QString& dirDados, QObject* pai) : QObject(pai), nome_(nomeServidor(dirDados)) {}

InstanciaUnica::~InstanciaUnica() = default;

QString InstanciaUnica::nomeServidor(const QString& dirDados)
{
    QString caminho = QFileInfo(dirDados).canonicalFilePath();
    if (caminho.isEmpty())
        caminho = QDir::cleanPath(QDir(dirDados).absolutePath());
    const QByteArray resumo = QCryptographicHash::hash(caminho.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("vaxo2003-") + QString::fromLatin1(resumo.left(20));
}

bool InstanciaUnica::escutar()
{
    // Only the holder of the folder's lock gets here: a name still there
    // belongs to a copy that died.
    QLocalServer::removeServer(nome_);
    servidor_ = new QLocalServer(this);
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(servidor_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* conexao = servidor_->nextPendingConnection()) {
            connect(conexao, &QLocalSocket::disconnected, conexao, &QObject::deleteLater);
            connect(conexao, &QLocalSocket::readyRead, this, [this, conexao] {
                if (conexao->readAll().contains(kMostrar.trimmed()))
                    emit pedidoMostrar();
            });
        }
    });
    return servidor_->listen(nome_);
}

bool InstanciaUnica::sinalizarOutra() const
{
    // The running copy may still be starting: it listens right after it took
    // the lock, so a few tries cover it.
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 5000) {
        QLocalSocket conexao;
        conexao.connectToServer(nome_);
        if (conexao.waitForConnected(500)) {
            conexao.write(kMostrar);
            const bool enviado = conexao.waitForBytesWritten(2000);
            conexao.disconnectFromServer();
            return enviado;
        }
        QThread::msleep(100);
    }
    return false;
}
