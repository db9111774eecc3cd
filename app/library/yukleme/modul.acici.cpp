/*
 * Lists the places where a module may be, then opens them in turn until one loads and the caller's
 * check accepts it.
 */
#include "library/yukleme/modul.acici.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

QStringList ModulAcici::yerler(const void* adres, const QString& dosya, const QString& klasor)
{
    QStringList yollar;
    Dl_info bilgi{};
    // Finds the file whose code holds adres. If that fails, only the path in klasor is left.
    if (dladdr(adres, &bilgi) && bilgi.dli_fname && *bilgi.dli_fname)
        yollar << QFileInfo(QFile::decodeName(bilgi.dli_fname)).absoluteDir().filePath(dosya);
    const QString yedek = QDir(klasor).filePath(dosya);
    if (!yollar.contains(yedek)) yollar << yedek;
    return yollar;
}

QStringList ModulAcici::yerler(const QString& istenen, const void* adres, const QString& dosya, const QString& klasor)
{
    return istenen.isEmpty() ? yerler(adres, dosya, klasor) : QStringList{istenen};
}

bool ModulAcici::ac(const QStringList& yollar, const std::function<bool(void*)>& uygun, const QString& degil, QString& hata)
{
    QStringList hatalar;
    for (const QString& yol : yollar) {
        // Never closed: what it made (widgets, replies) and Qt's records of its classes live on.
        void* kutuphane = dlopen(QFile::encodeName(yol).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!kutuphane) {
            // Read at once: dlerror gives only the latest failure and clears it.
            hatalar << QString::fromLocal8Bit(dlerror());
            continue;
        }
        if (!uygun(kutuphane)) {
            hatalar << yol + QStringLiteral(": ") + degil;
            continue;
        }
        hata.clear();
        return true;
    }
    // One entry per path, in the order tried. An empty yollar also ends here, with false and an
    // empty hata.
    hata = hatalar.join(QLatin1Char('\n'));
    return false;
}
