/*
 * Two credential stores behind one coroutine interface: one keeps entries in the system keychain
 * through QtKeychain, the other in a hash in memory that counts its operations and can act as
 * unavailable. A read tells a missing entry from a failed one through hata, and deleting an entry
 * that does not exist counts as success in both.
 */
#include "library/classes/kimlik.deposu.h"

#include <QHash>
#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

KeychainKimlikDeposu::KeychainKimlikDeposu(QString servis) : servis_(std::move(servis)) {}

// Jobs delete themselves after `finished`; the coroutine reads the job's result inside that
// signal's delivery, before the deferred delete runs, and never deletes a job itself.
QCoro::Task<KimlikDeposu::Okuma> KeychainKimlikDeposu::oku(QString ad)
{
    auto* job = new QKeychain::ReadPasswordJob(servis_);
    job->setAutoDelete(true);
    // Without a secure backend the job fails instead of storing the secret in plain settings.
    job->setInsecureFallback(false);
    job->setKey(ad);
    job->start();
    // Connecting after start is in time because QtKeychain defers the work to the event loop,
    // which must therefore be running.
    QKeychain::Job* bitti = co_await qCoro(static_cast<QKeychain::Job*>(job), &QKeychain::Job::finished);
    Okuma o;
    if (bitti->error() == QKeychain::NoError) {
        o.deger = static_cast<QKeychain::ReadPasswordJob*>(bitti)->textData();
    } else if (bitti->error() != QKeychain::EntryNotFound) {
        // A missing entry leaves the result as constructed; hata is set only when the keychain
        // could not answer.
        o.hata = true;
    }
    co_return o;
}

// The strings are taken by value because the coroutine frame must own them across the wait.
QCoro::Task<bool> KeychainKimlikDeposu::yaz(QString ad, QString deger)
{
    auto* job = new QKeychain::WritePasswordJob(servis_);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(ad);
    job->setTextData(deger);
    job->start();
    QKeychain::Job* bitti = co_await qCoro(static_cast<QKeychain::Job*>(job), &QKeychain::Job::finished);
    co_return bitti->error() == QKeychain::NoError;
}

QCoro::Task<bool> KeychainKimlikDeposu::sil(QString ad)
{
    auto* job = new QKeychain::DeletePasswordJob(servis_);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(ad);
    job->start();
    QKeychain::Job* bitti = co_await qCoro(static_cast<QKeychain::Job*>(job), &QKeychain::Job::finished);
    co_return bitti->error() == QKeychain::NoError || bitti->error() == QKeychain::EntryNotFound;
}

QCoro::Task<KimlikDeposu::Okuma> BellekKimlikDeposu::oku(QString ad)
{
    // Counted before the availability check, so refused calls count as well.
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

// Looks at the table directly: it neither counts as an operation nor heeds kullanilamaz_.
std::optional<QString> BellekKimlikDeposu::deger(const QString& ad) const
{
    if (const auto it = kayitlar_.constFind(ad); it != kayitlar_.constEnd()) return *it;
    return std::nullopt;
}
