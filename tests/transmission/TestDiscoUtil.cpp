#include "RegistroTestes.h"

#include "transmission/DiscoUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Which mounted media count as the floppies of old: the kernel's removable
// mark, on the disk itself or on the disk a partition belongs to.
class TestDiscoUtil : public QObject {
    Q_OBJECT

private slots:
    void a_medium_is_removable_when_its_disk_says_so_data()
    {
        QTest::addColumn<QString>("dispositivo");
        QTest::addColumn<bool>("removivel");
        QTest::newRow("a removable disk") << "/dev/sdb" << true;
        QTest::newRow("a partition of a removable disk") << "/dev/sdb1" << true;
        QTest::newRow("a partition of a fixed disk") << "/dev/sda1" << false;
        QTest::newRow("a device the system does not list") << "/dev/sdz" << false;
        QTest::newRow("not a device") << "tmpfs" << false;
    }

    void a_medium_is_removable_when_its_disk_says_so()
    {
        QFETCH(QString, dispositivo);
        QFETCH(bool, removivel);
        // The layout of /sys: the class folder links into the devices tree,
        // where a partition's folder lies inside its disk's.
        QTemporaryDir raiz;
        QDir dir(raiz.path());
        for (const char* disco : {"sda", "sdb"}) {
            const QString nome = QLatin1String(disco);
            QVERIFY(dir.mkpath(QStringLiteral("devices/") + nome + u'/' + nome + u'1'));
            QFile marca(dir.filePath(QStringLiteral("devices/") + nome + QStringLiteral("/removable")));
            QVERIFY(marca.open(QIODevice::WriteOnly));
            marca.write(qstrcmp(disco, "sdb") == 0 ? "1\n" : "0\n");
        }
        QVERIFY(dir.mkpath(QStringLiteral("class/block")));
        const QStringList entradas{QStringLiteral("sda"), QStringLiteral("sda/sda1"), QStringLiteral("sdb"), QStringLiteral("sdb/sdb1")};
        for (const QString& entrada : entradas) {
            const QString nome = entrada.section(u'/', -1);
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("devices/") + entrada), dir.filePath(QStringLiteral("class/block/") + nome)));
        }
        QCOMPARE(DiscoUtil::dispositivoRemovivel(dispositivo, dir.filePath(QStringLiteral("class/block"))), removivel);
    }
};

VAXO_REGISTRAR_TESTE(TestDiscoUtil)
#include "TestDiscoUtil.moc"
