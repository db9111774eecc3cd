// Where to look for the keychain module: the build gives its file name and its output folder
// (cmake: VELOR_ANAHTARLIK_MODULU_DOSYASI, VELOR_ANAHTARLIK_MODULU_KLASORU).
#include "library/istek/kimlik.deposu.h"

#include "library/yukleme/anahtarlik.modulu.h"
#include "library/yukleme/modul.acici.h"

#include <QHash>
#include <QStringList>

#include <coroutine>
#include <dlfcn.h>
#include <memory>

KeychainKimlikDeposu::KeychainKimlikDeposu(QString servis) : servis_(std::move(servis)) {}

namespace {

// One record for the whole process. `denendi` is needed beside `islevler` because a null table
// alone can't tell "not tried yet" from "tried and failed".
struct Modul {
    QString yol;  // asked for by kimlikModulAyarla; empty: the default places
    bool denendi = false;
    const VelorAnahtarlikIslevleri* islevler = nullptr;
};

Modul& modul()
{
    static Modul m;
    return m;
}

// Opened at the first operation; without the module every operation fails.
const VelorAnahtarlikIslevleri* anahtarlik()
{
    Modul& m = modul();
    if (m.denendi) return m.islevler;
    // Set before the attempt, so a failure is remembered as well: later operations get null at
    // once, with no second search or warning, until kimlikModulAyarla() replaces the record.
    m.denendi = true;
    const QStringList yollar = ModulAcici::yerler(m.yol, reinterpret_cast<const void*>(&anahtarlik),
                                                  QStringLiteral(VELOR_ANAHTARLIK_MODULU_DOSYASI), QStringLiteral(VELOR_ANAHTARLIK_MODULU_KLASORU));
    QString hata;
    ModulAcici::ac(
        yollar,
        [&m](void* kutuphane) {
            // dlsym gives null when the library lacks the entry symbol. A library is accepted only
            // when it has the entry and the entry returns a table.
            auto giris = reinterpret_cast<VelorAnahtarlikModulu>(dlsym(kutuphane, VELOR_ANAHTARLIK_MODULU));
            m.islevler = giris ? giris() : nullptr;
            return m.islevler != nullptr;
        },
        QStringLiteral("parola deposu modülü değil"), hata);
    if (!m.islevler) qWarning("Parola deposu modülü açılamadı: %s", qPrintable(hata));
    return m.islevler;
}

struct JobSonucu {
    VelorAnahtarlikSonucu sonuc = VelorAnahtarlikSonucu::hata;
    QString metin;
};

// Resumes the awaiting coroutine as the job ends, inside its signal; the connection goes with
// the awaiting frame when that is destroyed first.
struct JobBekleyici {
    // The three references point at the parameters of calistir(), whose coroutine frame outlives
    // the suspension.
    const VelorAnahtarlikIslevleri* islevler;
    VelorAnahtarlikIsi is;
    const QString& servis;
    const QString& ad;
    const QString& deger;
    std::unique_ptr<QObject> baglam;
    JobSonucu sonuc;

    // Without a table the coroutine doesn't suspend at all, and `sonuc` keeps its initial `hata`,
    // which is how every operation fails on a machine without the module.
    [[nodiscard]] bool await_ready() const { return !islevler; }
    void await_suspend(std::coroutine_handle<> devam)
    {
        baglam = std::make_unique<QObject>();
        islevler->baslat(is, servis, ad, deger, baglam.get(), [this, devam](VelorAnahtarlikSonucu s, const QString& metin) {
            // The result must be stored before resuming: resume() runs await_resume() and may
            // destroy this awaiter, so nothing may touch its members after that call.
            sonuc = {s, metin};
            devam.resume();
        });
    }
    JobSonucu await_resume() { return std::move(sonuc); }
};

// Texts are taken by value so that the frame owns them while the job runs; the awaiter keeps only
// references.
QCoro::Task<JobSonucu> calistir(VelorAnahtarlikIsi is, QString servis, QString ad, QString deger = {})
{
    co_return co_await JobBekleyici{anahtarlik(), is, servis, ad, deger, nullptr, {}};
}

}  // namespace

void kimlikModulAyarla(const QString& yol)
{
    Modul& m = modul();
    // Clearing the whole record also resets `denendi`, which makes the next operation open the
    // module again.
    m = Modul{};
    m.yol = yol;
}

QCoro::Task<KimlikDeposu::Okuma> KeychainKimlikDeposu::oku(QString ad)
{
    const JobSonucu j = co_await calistir(VelorAnahtarlikIsi::oku, servis_, ad);
    Okuma o;
    if (j.sonuc == VelorAnahtarlikSonucu::tamam) {
        o.deger = j.metin;
    } else if (j.sonuc != VelorAnahtarlikSonucu::kayitYok) {
        o.hata = true;
    }
    co_return o;
}

QCoro::Task<bool> KeychainKimlikDeposu::yaz(QString ad, QString deger)
{
    const JobSonucu j = co_await calistir(VelorAnahtarlikIsi::yaz, servis_, ad, deger);
    co_return j.sonuc == VelorAnahtarlikSonucu::tamam;
}

QCoro::Task<bool> KeychainKimlikDeposu::sil(QString ad)
{
    const JobSonucu j = co_await calistir(VelorAnahtarlikIsi::sil, servis_, ad);
    // `kayitYok` counts as success too, since the entry is gone either way.
    co_return j.sonuc != VelorAnahtarlikSonucu::hata;
}

QCoro::Task<KimlikDeposu::Okuma> BellekKimlikDeposu::oku(QString ad)
{
    // Counted before the check, so refused operations are included in islemSayisi().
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

// Looks at the map directly: it neither counts as an operation nor obeys `kullanilamaz_`.
std::optional<QString> BellekKimlikDeposu::deger(const QString& ad) const
{
    if (const auto it = kayitlar_.constFind(ad); it != kayitlar_.constEnd()) return *it;
    return std::nullopt;
}
