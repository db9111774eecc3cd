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
    QPointer<QFileDialog> dp(d);
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setFileMode(QFileDialog::ExistingFile);
    d->open();
    DosyaDiyalogu::acildi(d);
    const int sonuc = co_await qCoro(static_cast<QDialog*>(d), &QDialog::finished);
    std::optional<AcilanDosya> secilen;
    if (dp) {
        const QStringList l = dp->selectedFiles();
        if (sonuc == QDialog::Accepted && !l.isEmpty() && !l.first().isEmpty()) {
            DosyaDiyalogu::klasoruHatirla(l.first());
            QFile f(l.first());
            AcilanDosya a{QFileInfo(l.first()).fileName(), {}};
            if (f.open(QIODevice::ReadOnly)) a.icerik = f.readAll();
            secilen = a;
        }
        dp->deleteLater();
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
