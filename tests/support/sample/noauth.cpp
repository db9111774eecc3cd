// Sample sign-in against the book of users (kullanici.defteri.h): "admin"/"admin123" with full
// rights (and the system administrator licence), "depo"/"depo123" limited to stock (write) and
// accounts (read), "kasa"/"kasa123" to reading the cash registers, and whoever was added since.
// Renewal tokens are single use.
#include "kullanici.defteri.h"
#include "sampledata.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <mutex>
#include <string>

namespace {

// One counter numbers both tokens of a sign-in answer, and the mutex keeps simultaneous sign-ins
// from getting the same number.
struct Oturumlar {
    std::mutex m;
    int sayac = 0;
};

Oturumlar& oturumlar()
{
    static Oturumlar o;
    return o;
}

std::string girisYaniti(const ornekdefter::Kullanici& u)
{
    Oturumlar& o = oturumlar();
    std::lock_guard lock(o.m);
    // Raised before use, so the first answer carries "ornek-erisim-1" and "ornek-yenileme-1".
    const int n = ++o.sayac;
    const std::string token = "ornek-erisim-" + std::to_string(n);
    const std::string yenileme = "ornek-yenileme-" + std::to_string(n);
    // Both tokens are registered with the book before the answer is built, so a client that uses
    // them at once is already known there.
    ornekdefter::erisimVer(token, u.id);
    ornekdefter::yenilemeVer(yenileme, u.id);

    QJsonObject kullanici{
        {QStringLiteral("id"), u.id},
        {QStringLiteral("kullaniciAdi"), u.kullaniciAdi},
        {QStringLiteral("adiSoyadi"), u.adiSoyadi},
        {QStringLiteral("aktif"), true},
        {QStringLiteral("yetkiJson"), u.yetkiJson},
    };
    QJsonObject sonuc{
        {QStringLiteral("token"), QString::fromStdString(token)},
        {QStringLiteral("yenileme"), QString::fromStdString(yenileme)},
        {QStringLiteral("lisans"), QJsonObject{{QStringLiteral("sistem"), u.sistem}}},
        {QStringLiteral("kullanici"), kullanici},
    };
    return QJsonDocument(sonuc).toJson(QJsonDocument::Compact).toStdString();
}

void install(FakeApiServer& s)
{
    s.setHandler("/api/noauth/girisyap", [](const FakeApiServer::Istek& i) {
        if (const auto u = ornekdefter::giris(i.field("kullaniciAdi"), i.field("kullaniciSifre")))
            return FakeApiServer::ok(girisYaniti(*u));
        return FakeApiServer::fail(401, "Kullanıcı adı veya şifre hatalı!");
    });
    s.setHandler("/api/noauth/tokenyenile", [](const FakeApiServer::Istek& i) {
        // An unknown or already used token becomes id 0, the id the book's editor takes for a user
        // not yet added. The user is looked up again by id, so the answer is built from the book's
        // record and not from data kept with the token.
        const auto u = ornekdefter::bul(ornekdefter::yenilemeAl(i.field("yenileme")).value_or(0));
        // A failed renewal is a bare 401 with an empty body, unlike the failed sign-in, which
        // carries a message.
        if (!u) return FakeApiServer::http(401, "");
        return FakeApiServer::ok(girisYaniti(*u));
    });
    s.setHandler("/api/noauth/cikisyap", [](const FakeApiServer::Istek& i) {
        // Taking the token is what ends it. The result is dropped, so signing out with an unknown
        // token also answers "true".
        ornekdefter::yenilemeAl(i.field("yenileme"));
        return FakeApiServer::ok("true");
    });
}

}  // namespace

VELOR_SAMPLE_AREA("noauth", install);
