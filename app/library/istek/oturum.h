#pragma once

#include "library/json/json.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class KimlikDeposu;

// The signed-in user's session; process-wide, no instances.
//
// The access token lives in memory only. The renewal token lives in memory and, while
// remember-me is on, in the platform credential store under "yenileme"; never in the local store.
// The user, the permission document and the administrator flag live in the local store.
class Oturum {
public:
    Oturum() = delete;

    // Stores a sign-in or renewal result (the payload of "/noauth/girisyap" / "/noauth/tokenyenile").
    static QCoro::Task<void> kaydet(JsonEl sonuc);
    // Renews the session; true when a new access token was stored. Concurrent callers share
    // one renewal; the next call after it completes starts a new one.
    static QCoro::Task<bool> yenile();
    // Takes a new renewal token (also after a password change) and remembers it in the
    // credential store when remember-me is on, otherwise deletes the stored one.
    static QCoro::Task<void> yenilemeAyarla(QString yenileme);
    // Tells the server (failures ignored), then forgets both tokens, the administrator flag and
    // a legacy password. The user, the permission document, "kullaniciAdi" and "beniHatirla" stay.
    // `sessiz`: a failing request to the server raises no alert (the session end's own sign-out).
    static QCoro::Task<void> cikis(bool sessiz = false);

    [[nodiscard]] static bool beniHatirla();
    // True the first time in a run that remember-me was on but the credential store did not keep
    // the renewal token (none on this machine, or it refused), so the next start asks for the
    // password again; false afterwards. The caller tells the user.
    [[nodiscard]] static bool hatirlanamadiIlkKez();
    [[nodiscard]] static std::optional<QString> yenileme();  // empty counts as nothing
    [[nodiscard]] static std::optional<QString> token();
    // Counts the access tokens stored in this run (sign-ins and renewals): tells one session's
    // calls from the next one's.
    [[nodiscard]] static int nesil();
    // Remember-me is on and a renewal token is in memory or a legacy password exists.
    // Call after hatirlananYukle() (or use otomatikGirisVarMi()).
    [[nodiscard]] static bool otomatikGirisVar();
    // Loads the remembered renewal token from the credential store, once per run. Run after the
    // first frame (the keychain may be slow or ask the user); later calls give the same result.
    static QCoro::Task<void> hatirlananYukle();
    // hatirlananYukle(), then otomatikGirisVar().
    static QCoro::Task<bool> otomatikGirisVarMi();

    // The opening step of the local store (registered with LocalStorage::setAcilisAdimi): moves
    // what earlier versions left under "yenileme" and removes "token". Touches no keychain.
    static QCoro::Task<void> acilisAdimi();

    // Loads the service statuses after a sign-in when the user may see the service module.
    // Set by the status service; a no-op until then.
    static std::function<QCoro::Task<void>()> servisDurumlariYukle;

    // The credential store in use (the system keychain by default).
    static void setKimlikDeposu(std::shared_ptr<KimlikDeposu> depo);
    [[nodiscard]] static KimlikDeposu& kimlikDeposu();

    // Tests: forget everything held in memory (a simulated restart). The store is not touched.
    static void bellegiSifirla();

    // Name of the entry in the credential store.
    static constexpr auto kimlikAdi = "yenileme";

private:
    static QCoro::Task<bool> _yenile();
    static void sifreyiKaldir();
    static QCoro::Task<void> yenilemeyiUnut();
    [[nodiscard]] static QString eskiSifre();
};
