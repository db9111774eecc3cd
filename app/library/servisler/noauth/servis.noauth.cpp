/*
 * Signs the user in, by form or by renewing a remembered session, and loads what the application
 * needs afterwards. girisYap() and otomatikGiris() both end in girisSonrasi(), which runs only
 * once a session is in place. The object has no fields of its own: the session lives in Oturum and
 * the remembered choice and user name in LocalStorage.
 */
#include "library/servisler/noauth/servis.noauth.h"

#include "library/istek/httpislemler.h"
#include "library/depo/localstorage.h"
#include "library/istek/oturum.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/ayar/servis.ayar.h"

QCoro::Task<bool> NoAuthServis::girisYap(GirisFormu form)
{
    // No choice in the form counts as "do not remember".
    const bool beniHatirla = form.beniHatirla.value_or(false);
    LocalStorage& ls = LocalStorage::instance();
    // The store must be ready before the first write below.
    co_await ls.ready();
    // Stored before the request: the renewal token of the answer follows this choice.
    ls.setBool(QString::fromLatin1(Anahtar::beniHatirla), beniHatirla);

    // The trimmed name is both sent and remembered; the password goes out exactly as typed, since
    // spaces may belong to it.
    const QString ad = form.kullaniciAdi.value_or(QString()).trimmed();
    FormAlanlari alanlar;
    alanlar.ekle(QStringLiteral("kullaniciAdi"), ad)
        .ekle(QStringLiteral("kullaniciSifre"), form.kullaniciSifre.value_or(QString()))
        .ekle(QStringLiteral("cihaz"), QString::fromUtf8(cihaz));
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/noauth/girisyap"), alanlar, IstekSecenekleri::ortulu());

    if (s.veriVar()) {
        // The session is saved before girisSonrasi(), whose calls belong to the signed-in user.
        co_await Oturum::kaydet(*s.sonuc);
        if (beniHatirla) {
            ls.setString(QString::fromLatin1(Anahtar::kullaniciAdi), ad);
        } else {
            // Signing in without the choice also removes a name remembered by an earlier sign-in.
            ls.remove(QString::fromLatin1(Anahtar::kullaniciAdi));
        }
        co_await girisSonrasi();
        co_return true;
    }
    if (s.sonucDurum == 400) co_return false;  // the wrapper has shown the server's message
    // Failures other than status 400 get their message here, with a fixed text when the envelope
    // carries no error.
    co_await ShowDialogs::instance().showAlert(s.sonucHata.value_or(QStringLiteral("Kullanıcı adı veya şifre hatalı!")),
                                               QStringLiteral("Uyarı"));
    co_return false;
}

QCoro::Task<bool> NoAuthServis::otomatikGiris()
{
    // Each result into a local first: g++ 12 frees the awaited task twice when co_await sits
    // inside the condition.
    const bool var = co_await Oturum::otomatikGirisVarMi();
    if (!var) co_return false;
    // A failed renewal returns false without a message from this method, so the caller can go on
    // to the login form.
    const bool yenilendi = co_await Oturum::yenile();
    if (!yenilendi) co_return false;
    co_await girisSonrasi();
    co_return true;
}

QCoro::Task<void> NoAuthServis::girisSonrasi()
{
    co_await AyarServis().senkronize();
    // The loader is a replaceable hook that may be unset, so it is tested before the call. The
    // right is tested first: a user who may not see the module causes no request.
    if (Yetkiler::gorur(u"servis") && Oturum::servisDurumlariYukle) co_await Oturum::servisDurumlariYukle();
}
