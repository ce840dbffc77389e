/*
 * Lists the places a delivery file can be read from. The application folder's "GRAVADAS/" always
 * comes first. After it come mounted volumes that are valid and ready, that are mounted under a
 * desktop media folder or backed by a block device the kernel flags removable, and that can be
 * listed now. dispositivoRemovivel reads the kernel's flag through the block-device folder, which
 * listarUnidades leaves at its default.
 */
#include "DiscoUtil.h"

#include "core/TIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

QString comSeparador(const QString& pasta)
{
    // Adds the '/' that Unidade::pasta promises only when it is missing: "/media/usb" becomes
    // "/media/usb/", and "/media/usb/" stays as it is.
    return pasta.endsWith(u'/') ? pasta : pasta + u'/';
}

bool marcadoRemovivel(const QString& arquivo)
{
    QFile f(arquivo);
    // A missing or unreadable flag file counts as not removable, as does any first byte other than
    // '1'.
    return f.open(QIODevice::ReadOnly) && f.read(1) == "1";
}

} // namespace

QString DiscoUtil::pastaGravadas()
{
    return TIni::obter()->getDirAplicacao() + QStringLiteral("GRAVADAS/");
}

bool DiscoUtil::dispositivoRemovivel(const QString& dispositivo, const QString& pastaBlocos)
{
    if (!dispositivo.startsWith(QStringLiteral("/dev/")))
        return false;
    const QString nome = QFileInfo(dispositivo).fileName();
    if (nome.isEmpty())
        return false;
    // A partition's entry lies inside its disk's, and only the disk says
    // whether the medium comes out.
    const QString entrada = QFileInfo(QDir(pastaBlocos).filePath(nome)).canonicalFilePath();
    if (entrada.isEmpty())
        return false;
    // The device's own entry is tried first, which answers for a whole disk such as sdb. A
    // partition such as sdb1 falls through to the flag one level up.
    return marcadoRemovivel(entrada + QStringLiteral("/removable"))
        || marcadoRemovivel(entrada + QStringLiteral("/../removable"));
}

QList<DiscoUtil::Unidade> DiscoUtil::listarUnidades()
{
    QList<Unidade> unidades{{QStringLiteral("GRAVADAS"), pastaGravadas(), false}};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString raiz = volume.rootPath();
        // Desktops mount what is plugged in under these folders.
        const bool montadoComoRemovivel = raiz.startsWith(QStringLiteral("/media/")) || raiz.startsWith(QStringLiteral("/run/media/"));
        // A volume outside those folders is still listed when its /dev device is flagged
        // removable, for example a stick mounted by hand at /mnt/usb.
        if (!montadoComoRemovivel && !dispositivoRemovivel(QString::fromLocal8Bit(volume.device())))
            continue;
        if (!unidadePronta(raiz))
            continue;
        // A volume without a display name is labelled by its mount point.
        const QString nome = volume.displayName().isEmpty() ? raiz : volume.displayName();
        unidades.append({nome, comSeparador(raiz), true});
    }
    return unidades;
}

bool DiscoUtil::unidadePronta(const QString& pasta)
{
    const QFileInfo info(pasta);
    return info.isDir() && info.isReadable() && info.isExecutable();
}
