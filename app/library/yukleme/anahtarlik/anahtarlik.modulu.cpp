// The keychain module (see library/yukleme/anahtarlik.modulu.h): QtKeychain behind one function.
#include "library/yukleme/anahtarlik.modulu.h"

#include <qt6keychain/keychain.h>

namespace {

VelorAnahtarlikSonucu sonucu(QKeychain::Error hata)
{
    switch (hata) {
    case QKeychain::NoError: return VelorAnahtarlikSonucu::tamam;
    case QKeychain::EntryNotFound: return VelorAnahtarlikSonucu::kayitYok;
    default: return VelorAnahtarlikSonucu::hata;
    }
}

void baslat(VelorAnahtarlikIsi is, const QString& servis, const QString& ad, const QString& deger, QObject* baglam,
            std::function<void(VelorAnahtarlikSonucu, const QString&)> bitti)
{
    QKeychain::Job* job = nullptr;
    switch (is) {
    case VelorAnahtarlikIsi::oku: job = new QKeychain::ReadPasswordJob(servis); break;
    case VelorAnahtarlikIsi::yaz: {
        auto* yazma = new QKeychain::WritePasswordJob(servis);
        yazma->setTextData(deger);
        job = yazma;
        break;
    }
    case VelorAnahtarlikIsi::sil: job = new QKeychain::DeletePasswordJob(servis); break;
    }
    job->setKey(ad);
    // Not left to delete itself: its deferred delete can overtake the queued wake-up of the
    // awaiting side, which then never goes on (seen when no secret service is reachable).
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
    QObject::connect(
        job, &QKeychain::Job::finished, baglam,
        [job, bitti = std::move(bitti)] {
            QString metin;
            if (auto* okuma = qobject_cast<QKeychain::ReadPasswordJob*>(job)) metin = okuma->textData();
            bitti(sonucu(job->error()), metin);
        },
        Qt::SingleShotConnection);
    QMetaObject::invokeMethod(job, &QKeychain::Job::start, Qt::QueuedConnection);
}

constexpr VelorAnahtarlikIslevleri islevler{baslat};

}  // namespace

extern "C" Q_DECL_EXPORT const VelorAnahtarlikIslevleri* velor_anahtarlik_modulu() { return &islevler; }
