#pragma once

#include <QList>
#include <QString>

// The places a delivery file is taken from: the program's folder of written
// declarations ("GRAVADAS/", where the save writes) and the removable media
// mounted on the machine, the floppy drives of the program's first home.
class DiscoUtil {
public:
    struct Unidade {
        // What a choice shows: "GRAVADAS" or the medium's name.
        QString rotulo;
        // The folder, with a final '/'.
        QString pasta;
        bool removivel = false;
    };

    // The program's "GRAVADAS/" folder under its application folder.
    static QString pastaGravadas();
    // "GRAVADAS/" first, then every removable medium mounted and readable.
    static QList<Unidade> listarUnidades();
    // True when the folder can be listed now (a medium taken out is not).
    static bool unidadePronta(const QString& pasta);
    // True when the block device (as /dev/sdb1) is marked removable by the
    // kernel, itself or the disk it is a partition of, under the folder of
    // the system's block devices given.
    static bool dispositivoRemovivel(const QString& dispositivo, const QString& pastaBlocos = QStringLiteral("/sys/class/block"));
};
