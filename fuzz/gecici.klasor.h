#pragma once
// The folder of a target's settings files: in memory where there is a tmpfs (the store syncs its
// file when it closes, and a disk's flush would take most of a run). Its name carries the
// process id, so one a crashed run left behind is removed by the next run.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

inline QString geciciKlasorKalibi()
{
    const QString shm = QStringLiteral("/dev/shm");
    const QString kok = QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    QDir d(kok);
    for (const QString& ad : d.entryList({QStringLiteral("velor-fuzz-*")}, QDir::Dirs)) {
        const QString pid = ad.section(u'-', 2, 2);
        if (!pid.isEmpty() && !QFileInfo::exists(QStringLiteral("/proc/") + pid)) QDir(d.filePath(ad)).removeRecursively();
    }
    return kok + QStringLiteral("/velor-fuzz-%1-XXXXXX").arg(getpid());
}
