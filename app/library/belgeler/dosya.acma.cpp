/*
 * Lets the user pick one existing file and returns its name with its whole content read into
 * memory. ac asks the handler set by setDiyalog when there is one; otherwise platform runs a
 * dialog from DosyaDiyalogu and remembers the folder of the chosen file.
 */
#include "library/belgeler/dosya.acma.h"

#include "library/belgeler/dosya.diyalogu.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QCoro/QCoroSignal>

namespace DosyaAcma {

namespace {

Diyalog& yerine()
{
    static Diyalog d;
    return d;
}

QCoro::Task<std::optional<AcilanDosya>> platform(QString baslik, QString filtre)
{
    auto* d = DosyaDiyalogu::yeni(baslik, filtre);
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setFileMode(QFileDialog::ExistingFile);
    const DosyaDiyalogu::Cevap c = co_await DosyaDiyalogu::calistir(d);
    std::optional<AcilanDosya> secilen;
    if (c.kabul) {
        // calistir sets kabul only when at least one file is left in the list, so first() has an
        // entry to return.
        const QString yol = c.dosyalar.first();
        DosyaDiyalogu::klasoruHatirla(yol);
        QFile f(yol);
        AcilanDosya a{QFileInfo(yol).fileName(), {}};
        if (f.open(QIODevice::ReadOnly)) a.icerik = f.readAll();
        secilen = a;
    }
    co_return secilen;
}

}  // namespace

QCoro::Task<std::optional<AcilanDosya>> ac(QString baslik, QString filtre)
{
    if (yerine()) co_return co_await yerine()(baslik, filtre);
    co_return co_await platform(baslik, filtre);
}

void setDiyalog(Diyalog d)
{
    yerine() = std::move(d);
}

}  // namespace DosyaAcma
