// Where to look: the build gives the module's file name and its output folder
// (cmake: VELOR_PDF_GORUNUMU_DOSYASI, VELOR_PDF_GORUNUMU_KLASORU).
#include "library/yukleme/pdf.gorunumu.h"

#include "library/yukleme/modul.acici.h"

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

void ac(Modul& m)
{
    m.denendi = true;
    const QStringList yollar = ModulAcici::yerler(m.yol, reinterpret_cast<const void*>(&PdfGorunumu::olustur),
                                                  QStringLiteral(VELOR_PDF_GORUNUMU_DOSYASI), QStringLiteral(VELOR_PDF_GORUNUMU_KLASORU));
    ModulAcici::ac(
        yollar,
        [&m](void* kutuphane) {
            auto* olustur = reinterpret_cast<VelorPdfGorunumuOlustur>(dlsym(kutuphane, VELOR_PDF_GORUNUMU_OLUSTUR));
            auto* goster = reinterpret_cast<VelorPdfGorunumuGoster>(dlsym(kutuphane, VELOR_PDF_GORUNUMU_GOSTER));
            if (!olustur || !goster) return false;
            m.olustur = olustur;
            m.goster = goster;
            return true;
        },
        QStringLiteral("PDF görünümü modülü değil"), m.hata);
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
