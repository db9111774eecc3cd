#include "library/istek/kimlik.deposu.h"

#include <QHash>
#include <QPointer>
#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

KeychainKimlikDeposu::KeychainKimlikDeposu(QString servis) : servis_(std::move(servis)) {}

namespace {

struct JobSonucu {
    QKeychain::Error hata = QKeychain::OtherError;
    QString metin;
};

// Runs a job to its end and deletes it. The job is not left to delete itself: its deferred
// delete can overtake the queued wake-up of the awaiting coroutine, which then never resumes
// (seen when no secret service is reachable). It is started from the event loop, after the
// awaiter is connected, so a job that ends at once is not missed either.
QCoro::Task<JobSonucu> calistir(QKeychain::Job* job)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    const QPointer<QKeychain::Job> izle(job);
    QMetaObject::invokeMethod(job, &QKeychain::Job::start, Qt::QueuedConnection);
    co_await qCoro(job, &QKeychain::Job::finished);
    JobSonucu sonuc;
    if (izle) {
        sonuc.hata = izle->error();
        if (auto* okuma = qobject_cast<QKeychain::ReadPasswordJob*>(izle.data())) sonuc.metin = okuma->textData();
        izle->deleteLater();
    }
    co_return sonuc;
}

}  // namespace

QCoro::Task<KimlikDeposu::Okuma> KeychainKimlikDeposu::oku(QString ad)
{
    auto* job = new QKeychain::ReadPasswordJob(servis_);
    job->setKey(ad);
    const JobSonucu j = co_await calistir(job);
    Okuma o;
    if (j.hata == QKeychain::NoError) {
        o.deger = j.metin;
    } else if (j.hata != QKeychain::EntryNotFound) {
        o.hata = true;
    }
    co_return o;
}

QCoro::Task<bool> KeychainKimlikDeposu::yaz(QString ad, QString deger)
{
    auto* job = new QKeychain::WritePasswordJob(servis_);
    job->setKey(ad);
    job->setTextData(deger);
    const JobSonucu j = co_await calistir(job);
    co_return j.hata == QKeychain::NoError;
}

QCoro::Task<bool> KeychainKimlikDeposu::sil(QString ad)
{
    auto* job = new QKeychain::DeletePasswordJob(servis_);
    job->setKey(ad);
    const JobSonucu j = co_await calistir(job);
    co_return j.hata == QKeychain::NoError || j.hata == QKeychain::EntryNotFound;
}

QCoro::Task<KimlikDeposu::Okuma> BellekKimlikDeposu::oku(QString ad)
{
    ++islemSayisi_;
    Okuma o;
    if (kullanilamaz_) {
        o.hata = true;
        co_return o;
    }
    if (const auto it = kayitlar_.constFind(ad); it != kayitlar_.constEnd()) o.deger = *it;
    co_return o;
}

QCoro::Task<bool> BellekKimlikDeposu::yaz(QString ad, QString deger)
{
    ++islemSayisi_;
    if (kullanilamaz_) co_return false;
    kayitlar_.insert(ad, deger);
    co_return true;
}

QCoro::Task<bool> BellekKimlikDeposu::sil(QString ad)
{
    ++islemSayisi_;
    if (kullanilamaz_) co_return false;
    kayitlar_.remove(ad);
    co_return true;
}

std::optional<QString> BellekKimlikDeposu::deger(const QString& ad) const
{
    if (const auto it = kayitlar_.constFind(ad); it != kayitlar_.constEnd()) return *it;
    return std::nullopt;
}
