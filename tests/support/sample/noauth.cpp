// Sample sign-in: "admin"/"admin123" with full rights (and the system administrator licence),
// "depo"/"depo123" limited to stock (write) and accounts (read), "kasa"/"kasa123" to reading the
// cash registers. Renewal tokens are single use.
#include "sampledata.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <mutex>
#include <string>

namespace {

struct SampleUser {
    std::string ad;
    std::string sifre;
    int id;
    std::string adSoyad;
    std::string yetkiJson;
    bool sistem;
};

const SampleUser kKullanicilar[] = {
    {"admin", "admin123", 1, "Yönetici Hesabı", "{\"tamYetki\":true}", true},
    {"depo", "depo123", 2, "Mehmet Yıldırım",
     "{\"rol\":\"Depo\",\"moduller\":{\"stok\":2,\"cari\":1},\"stoklariGorsun\":true,\"musteriEkleyebilsin\":false}", false},
    {"kasa", "kasa123", 3, "Ayşe Demir", "{\"rol\":\"Kasa\",\"moduller\":{\"kasa\":1}}", false},
};

struct Oturumlar {
    std::mutex m;
    std::map<std::string, const SampleUser*> yenileme;  // renewal token -> user
    int sayac = 0;
};

Oturumlar& oturumlar()
{
    static Oturumlar o;
    return o;
}

std::string girisYaniti(const SampleUser& u)
{
    Oturumlar& o = oturumlar();
    std::lock_guard lock(o.m);
    const int n = ++o.sayac;
    const std::string token = "ornek-erisim-" + std::to_string(n);
    const std::string yenileme = "ornek-yenileme-" + std::to_string(n);
    o.yenileme[yenileme] = &u;

    QJsonObject kullanici{
        {QStringLiteral("id"), u.id},
        {QStringLiteral("kullaniciAdi"), QString::fromStdString(u.ad)},
        {QStringLiteral("adiSoyadi"), QString::fromStdString(u.adSoyad)},
        {QStringLiteral("aktif"), true},
        {QStringLiteral("yetkiJson"), QString::fromStdString(u.yetkiJson)},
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
        for (const SampleUser& u : kKullanicilar) {
            if (i.field("kullaniciAdi") == u.ad && i.field("kullaniciSifre") == u.sifre) return FakeApiServer::ok(girisYaniti(u));
        }
        return FakeApiServer::fail(401, "Kullanıcı adı veya şifre hatalı!");
    });
    s.setHandler("/api/noauth/tokenyenile", [](const FakeApiServer::Istek& i) {
        const SampleUser* u = nullptr;
        {
            Oturumlar& o = oturumlar();
            std::lock_guard lock(o.m);
            const auto it = o.yenileme.find(i.field("yenileme"));
            if (it != o.yenileme.end()) {
                u = it->second;
                o.yenileme.erase(it);
            }
        }
        if (!u) return FakeApiServer::http(401, "");
        return FakeApiServer::ok(girisYaniti(*u));
    });
    s.setHandler("/api/noauth/cikisyap", [](const FakeApiServer::Istek& i) {
        Oturumlar& o = oturumlar();
        std::lock_guard lock(o.m);
        o.yenileme.erase(i.field("yenileme"));
        return FakeApiServer::ok("true");
    });
}

}  // namespace

VELOR_SAMPLE_AREA("noauth", install);
