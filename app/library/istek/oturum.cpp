/*
 * Keeps the process's session in one Durum: both tokens in memory, the renewal token also in the
 * credential store while remember-me is on, and the user's data in the local store.
 * hatirlananYukle() reads the credential store once, and steps that change the renewal token wait
 * for it, so a late load can't undo a newer token. yenile() joins concurrent callers into one
 * _yenile(), which sends the renewal token, or an older kept password when there is none, and
 * passes a good answer to kaydet(). Loading and renewal are both shared through OrtakIslem.
 */
#include "library/istek/oturum.h"

#include "library/istek/httpislemler.h"
#include "library/istek/kimlik.deposu.h"
#include "library/depo/localstorage.h"

#include <QObject>
#include <QCoro/QCoroSignal>

namespace {

// One operation shared by every caller that asks while it runs. Each waiter keeps the object
// alive until it has resumed, so the queued resumption is never lost.
class OrtakIslem : public QObject {
    Q_OBJECT
public:
    bool bitti = false;
    bool sonuc = false;
    void bitir(bool s)
    {
        // Result and flag are set before the signal, because the waiters read `sonuc` as they
        // resume.
        sonuc = s;
        bitti = true;
        Q_EMIT tamamlandi();
    }
    static QCoro::Task<bool> bekle(std::shared_ptr<OrtakIslem> islem)
    {
        // A caller that arrives after the end must not wait: the signal is emitted once and would
        // not come again.
        if (!islem->bitti) co_await qCoro(islem.get(), &OrtakIslem::tamamlandi);
        co_return islem->sonuc;
    }
Q_SIGNALS:
    void tamamlandi();
};

struct Durum {
    std::optional<QString> token;
    std::optional<QString> yenileme;
    std::shared_ptr<OrtakIslem> yenilemeIslemi;  // Oturum._yenilemeIslemi
    std::shared_ptr<OrtakIslem> yukleme;         // the one load of the remembered token
    bool yenilemeDegisti = false;                // memory got a token after the load began
    std::optional<QString> tasinacak;            // legacy local-store token, for the credential store
    std::shared_ptr<KimlikDeposu> depo;
    bool hatirlanamadi = false;  // the last remember-me write failed
    bool hatirlanamadiSoylendi = false;
    // bellegiSifirla() leaves this alone, so a session number is not reused after a simulated
    // restart.
    int nesil = 0;  // access tokens stored so far
};

Durum& d()
{
    static Durum s;
    return s;
}

LocalStorage& ls()
{
    return LocalStorage::instance();
}

QString k(const char* anahtar)
{
    return QString::fromLatin1(anahtar);
}

// Runs during static initialisation, which registers the step without any call from elsewhere.
const bool acilisKaydi = [] {
    LocalStorage::setAcilisAdimi(&Oturum::acilisAdimi);
    return true;
}();

}  // namespace

// The default does nothing but is callable, so it can be awaited before a real loader is set.
std::function<QCoro::Task<void>()> Oturum::servisDurumlariYukle = []() -> QCoro::Task<void> { co_return; };

void Oturum::setKimlikDeposu(std::shared_ptr<KimlikDeposu> depo)
{
    d().depo = std::move(depo);
}

KimlikDeposu& Oturum::kimlikDeposu()
{
    // Made at first use. A store given to setKimlikDeposu() earlier means the keychain one is not
    // created; giving null brings the default back here.
    if (!d().depo) d().depo = std::make_shared<KeychainKimlikDeposu>();
    return *d().depo;
}

void Oturum::bellegiSifirla()
{
    Durum& s = d();
    s.token.reset();
    s.yenileme.reset();
    s.yenilemeIslemi.reset();
    s.yukleme.reset();
    s.yenilemeDegisti = false;
    s.tasinacak.reset();
    s.hatirlanamadi = false;
    s.hatirlanamadiSoylendi = false;
}

bool Oturum::hatirlanamadiIlkKez()
{
    Durum& s = d();
    // `hatirlanamadiSoylendi` stays set even if a later write works and another fails, so the user
    // is told once per run.
    if (!s.hatirlanamadi || s.hatirlanamadiSoylendi) return false;
    s.hatirlanamadiSoylendi = true;
    return true;
}

bool Oturum::beniHatirla()
{
    return ls().getBool(k(Anahtar::beniHatirla)).value_or(false);
}

std::optional<QString> Oturum::yenileme()
{
    if (!d().yenileme || d().yenileme->isEmpty()) return std::nullopt;
    return d().yenileme;
}

std::optional<QString> Oturum::token()
{
    return d().token;
}

QString Oturum::eskiSifre()
{
    // The separate entry wins over the copy inside the user map; an empty text means neither place
    // has a password.
    if (const auto s = ls().getString(k(Anahtar::kullaniciSifre)); s && !s->isEmpty()) return *s;
    if (const auto kullanici = ls().getMap(k(Anahtar::kullanici))) {
        if (const JsonDeger* v = kullanici->find(Anahtar::kullaniciSifre); v && !v->isNull()) return v->metinBicimi();
    }
    return QString();
}

bool Oturum::otomatikGirisVar()
{
    return beniHatirla() && (yenileme().has_value() || !eskiSifre().isEmpty());
}

QCoro::Task<bool> Oturum::otomatikGirisVarMi()
{
    co_await hatirlananYukle();
    co_return otomatikGirisVar();
}

QCoro::Task<void> Oturum::acilisAdimi()
{
    if (const auto eski = ls().getString(k(Anahtar::yenileme))) {
        if (!eski->isEmpty() && beniHatirla()) {
            // Only noted here, since this step must not touch the keychain; hatirlananYukle() does
            // the move. With remember-me off the old token is simply dropped by the removal below.
            d().tasinacak = *eski;
            if (!d().yenileme) d().yenileme = *eski;
        }
        ls().remove(k(Anahtar::yenileme));
    }
    if (ls().getString(k(Anahtar::token))) ls().remove(k(Anahtar::token));
    co_return;
}

QCoro::Task<void> Oturum::hatirlananYukle()
{
    Durum& s = d();
    if (s.yukleme) {
        co_await OrtakIslem::bekle(s.yukleme);
        co_return;
    }
    auto islem = std::make_shared<OrtakIslem>();
    // Published before the first co_await, so a second caller finds it and waits instead of
    // reading again. It stays set after the end, which is what makes the load happen once.
    s.yukleme = islem;
    KimlikDeposu& depo = kimlikDeposu();
    if (beniHatirla()) {
        const KimlikDeposu::Okuma okunan = co_await depo.oku(k(kimlikAdi));
        std::optional<QString> bulunan = okunan.deger;
        if (bulunan && bulunan->isEmpty()) bulunan.reset();
        // The store's own entry wins: with "A" stored and "B" waiting, "A" is used and "B"
        // dropped. With nothing stored and no error, "B" is written and used.
        if (!bulunan && s.tasinacak && !okunan.hata) {
            co_await depo.yaz(k(kimlikAdi), *s.tasinacak);
            bulunan = s.tasinacak;
        } else if (!bulunan && s.tasinacak) {
            bulunan = s.tasinacak;  // no store: used for this run only
        }
        if (!s.yenilemeDegisti) s.yenileme = bulunan;
    } else {
        // With remember-me off, an entry left from before is deleted; the token in memory is not
        // touched.
        co_await depo.sil(k(kimlikAdi));
    }
    s.tasinacak.reset();
    islem->bitir(true);
}

QCoro::Task<void> Oturum::yenilemeAyarla(QString yenileme)
{
    // Waiting first keeps the order: a load still running could otherwise delete the entry after
    // the new token was written.
    co_await hatirlananYukle();
    // Memory is set before the store is tried, so the session goes on in this run even when the
    // write fails.
    d().yenileme = yenileme;
    d().yenilemeDegisti = true;
    if (beniHatirla()) {
        const bool yazildi = co_await kimlikDeposu().yaz(k(kimlikAdi), yenileme);
        d().hatirlanamadi = !yazildi;
    } else {
        d().hatirlanamadi = false;
        co_await kimlikDeposu().sil(k(kimlikAdi));
    }
}

QCoro::Task<void> Oturum::yenilemeyiUnut()
{
    co_await hatirlananYukle();
    d().yenileme.reset();
    d().yenilemeDegisti = true;
    co_await kimlikDeposu().sil(k(kimlikAdi));
}

void Oturum::sifreyiKaldir()
{
    ls().remove(k(Anahtar::kullaniciSifre));
    // Clears both places eskiSifre() reads, and writes the user map back only when it held a
    // password.
    if (auto kullanici = ls().getMap(k(Anahtar::kullanici)); kullanici && kullanici->contains(Anahtar::kullaniciSifre)) {
        kullanici->remove(Anahtar::kullaniciSifre);
        ls().setMap(k(Anahtar::kullanici), *kullanici);
    }
}

int Oturum::nesil()
{
    return d().nesil;
}

QCoro::Task<void> Oturum::kaydet(JsonEl sonuc)
{
    // Token and count change before the first co_await, so they are in place while the renewal
    // token is still being stored. A null token becomes an empty text.
    d().token = sonuc["token"].isNull() ? QString() : sonuc["token"].metinBicimi();
    ++d().nesil;

    // An answer without a new renewal token leaves the present one in use.
    if (const JsonEl yeni = sonuc["yenileme"]; yeni.isString() && !yeni.toString()->isEmpty()) {
        co_await yenilemeAyarla(*yeni.toString());
    }

    if (const JsonEl lisans = sonuc["lisans"]; lisans.isObject()) {
        ls().setString(k(Anahtar::sistemYoneticisi),
                       lisans["sistem"].toBool().value_or(false) ? QStringLiteral("1") : QString());
    }

    const JsonEl kullanici = sonuc["kullanici"];
    // Without a user object the stored user and permission document stay as they were.
    if (!kullanici.isObject()) {
        sifreyiKaldir();
        co_return;
    }
    JsonNesne kopya = kullanici.toDeger().toObject();
    // The password is taken out of the copy before it is stored, so it never reaches the local
    // store from here.
    kopya.remove(Anahtar::kullaniciSifre);
    ls().setMap(k(Anahtar::kullanici), kopya);

    // Anything but a text holding a JSON object gives an empty document (full rights on the
    // client; the server still refuses what the user may not do).
    JsonNesne belge;
    if (const JsonDeger* y = kopya.find(Anahtar::yetkiJson); y && y->isString() && !y->toString().trimmed().isEmpty()) {
        if (auto n = JsonNesne::parse(y->toString().toUtf8())) belge = std::move(*n);
    }
    // Written even when empty, so the rights of a previous user don't stay behind.
    ls().setMap(k(Anahtar::yetkiJson), belge);

    sifreyiKaldir();
}

QCoro::Task<bool> Oturum::yenile()
{
    Durum& s = d();
    std::shared_ptr<OrtakIslem> islem = s.yenilemeIslemi;
    if (!islem) {
        islem = std::make_shared<OrtakIslem>();
        s.yenilemeIslemi = islem;
        // Runs on its own; cleared when it ends, whatever the outcome.
        [](std::shared_ptr<OrtakIslem> islem) -> QCoro::Task<void> {
            const bool ok = co_await _yenile();
            // After bellegiSifirla() another renewal may be running; the comparison keeps an old
            // one from clearing it. Clearing comes before bitir(), so a resumed waiter that calls
            // yenile() starts a new renewal.
            if (d().yenilemeIslemi == islem) d().yenilemeIslemi.reset();
            islem->bitir(ok);
        }(islem);
    }
    co_return co_await OrtakIslem::bekle(islem);
}

QCoro::Task<bool> Oturum::_yenile()
{
    co_await hatirlananYukle();
    HttpIslemler& http = HttpIslemler::instance();

    if (const std::optional<QString> yenileme = Oturum::yenileme()) {
        FormAlanlari form;
        form.ekle(QStringLiteral("yenileme"), *yenileme);
        // The yenileme() option is essential: a 401 that started a renewal here would wait for the
        // very operation it is part of.
        const HttpSonuc sonuc = co_await http.httpMtd(QStringLiteral("/noauth/tokenyenile"), form, IstekSecenekleri::yenileme());
        if (sonuc.veriVar()) {
            co_await kaydet(*sonuc.sonuc);
            co_return true;
        }
        // Only a 401 means the token itself was refused. After a timeout or server error it is
        // kept, so a later renewal can try again.
        if (sonuc.sonucDurum == 401) co_await yenilemeyiUnut();
        co_return false;
    }

    // Legacy branch: a password an earlier version kept, used once.
    const QString sifre = eskiSifre();
    QString ad = ls().getString(k(Anahtar::kullaniciAdi)).value_or(QString());
    if (ad.isEmpty()) {
        if (const auto kullanici = ls().getMap(k(Anahtar::kullanici))) {
            if (const JsonDeger* v = kullanici->find(Anahtar::kullaniciAdi); v && !v->isNull()) ad = v->metinBicimi();
        }
    }
    // Both name and password are needed; otherwise nothing is sent and the renewal fails.
    if (sifre.isEmpty() || ad.isEmpty()) co_return false;
    FormAlanlari form;
    form.ekle(QStringLiteral("kullaniciAdi"), ad).ekle(QStringLiteral("kullaniciSifre"), sifre);
    const HttpSonuc sonuc = co_await http.httpMtd(QStringLiteral("/noauth/girisyap"), form, IstekSecenekleri::yenileme());
    // Removed whatever the answer was, so a failed sign-in is not repeated with the same password.
    sifreyiKaldir();
    if (sonuc.veriVar()) {
        co_await kaydet(*sonuc.sonuc);
        co_return true;
    }
    co_return false;
}

QCoro::Task<void> Oturum::cikis(bool sessiz)
{
    if (const std::optional<QString> yenileme = Oturum::yenileme()) {
        FormAlanlari form;
        form.ekle(QStringLiteral("yenileme"), *yenileme);
        // Sent as a renewal-side request: a refused token means the session is gone already,
        // and signing out must not start a new one or show the session-ended alert.
        IstekSecenekleri secenek = IstekSecenekleri::yenileme();
        secenek.uyarilar = !sessiz;
        co_await HttpIslemler::instance().httpMtd(QStringLiteral("/noauth/cikisyap"), form, secenek);
    }
    // Comes after the request, which needs the renewal token, and runs whatever the server
    // answered.
    co_await yenilemeyiUnut();
    d().token.reset();
    ls().remove(k(Anahtar::sistemYoneticisi));
    sifreyiKaldir();
}

#include "oturum.moc"
