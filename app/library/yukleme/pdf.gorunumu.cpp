// Where to look: the build gives the module's file name and its output folder
// (cmake: VELOR_PDF_GORUNUMU_DOSYASI, VELOR_PDF_GORUNUMU_KLASORU).
#include "library/yukleme/pdf.gorunumu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace {

struct Modul {
    QString yol;  // asked for by modulAyarla; empty: the default places
    bool denendi = false;
    VelorPdfGorunumuOlustur olustur = nullptr;
    VelorPdfGorunumuGoster goster = nullptr;
    QString hata;
};

Modul& modul()
{
    static Modul m;
    return m;
}

// Beside the app's code (bin/data/app.so in the program; the test's or benchmark's executable
// when the objects are linked into it), then the build's output folder.
QStringList yerler()
{
    const QString dosya = QStringLiteral(VELOR_PDF_GORUNUMU_DOSYASI);
    QStringList yollar;
    Dl_info bilgi{};
    if (dladdr(reinterpret_cast<void*>(&PdfGorunumu::olustur), &bilgi) && bilgi.dli_fname && *bilgi.dli_fname)
        yollar << QFileInfo(QFile::decodeName(bilgi.dli_fname)).absoluteDir().filePath(dosya);
    const QString yedek = QDir(QStringLiteral(VELOR_PDF_GORUNUMU_KLASORU)).filePath(dosya);
    if (!yollar.contains(yedek)) yollar << yedek;
    return yollar;
}

void ac(Modul& m)
{
    m.denendi = true;
    QStringList hatalar;
    for (const QString& yol : m.yol.isEmpty() ? yerler() : QStringList{m.yol}) {
        // Never closed: its widgets and Qt's records of their classes outlive any preview.
        void* kutuphane = dlopen(QFile::encodeName(yol).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!kutuphane) {
            hatalar << QString::fromLocal8Bit(dlerror());
            continue;
        }
        auto* olustur = reinterpret_cast<VelorPdfGorunumuOlustur>(dlsym(kutuphane, VELOR_PDF_GORUNUMU_OLUSTUR));
        auto* goster = reinterpret_cast<VelorPdfGorunumuGoster>(dlsym(kutuphane, VELOR_PDF_GORUNUMU_GOSTER));
        if (!olustur || !goster) {
            hatalar << yol + QStringLiteral(": PDF görünümü modülü değil");
            continue;
        }
        m.olustur = olustur;
        m.goster = goster;
        m.hata.clear();
        return;
    }
    m.hata = hatalar.join(QLatin1Char('\n'));
}

}  // namespace

namespace PdfGorunumu {

QWidget* olustur(QWidget* ust, QString* hata)
{
    Modul& m = modul();
    if (!m.denendi) ac(m);
    if (!m.olustur) {
        if (hata) *hata = m.hata;
        return nullptr;
    }
    return m.olustur(ust);
}

void goster(QWidget* gorunum, const QByteArray& pdf)
{
    const Modul& m = modul();
    if (gorunum && m.goster) m.goster(gorunum, pdf.constData(), pdf.size());
}

void modulAyarla(const QString& yol)
{
    // A module opened before stays open; the same file opens to the same functions.
    modul() = Modul{.yol = yol};
}

}  // namespace PdfGorunumu
