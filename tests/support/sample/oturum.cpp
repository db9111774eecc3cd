// Sample open sessions of the company, kept in memory so a close shows up in the next list; the
// first one is the running app's. The signed-in user is taken to be "admin", who has full rights.
// Also the own-password change: the current password must be one of the sample passwords.
#include "sampledata.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>
#include <string>
#include <vector>

namespace {

struct SampleSession {
    int id;
    int kullaniciId;
    const char* kullaniciAdi;
    const char* adiSoyadi;
    const char* cihaz;
    const char* ip;
    int girisDk;      // minutes ago
    int etkinlikDk;   // minutes ago; -1: none
    bool buCihaz;
};

constexpr int kBenim = 1;

struct Sessions {
    std::mutex m;
    std::vector<SampleSession> liste{
        {1, 1, "admin", "Yönetici Hesabı", "Windows uygulaması", "192.168.1.20", 95, 2, true},
        {2, 1, "admin", "Yönetici Hesabı", "Chrome 124 / Windows 11", "85.105.12.4", 60 * 26, 60 * 3, false},
        {3, 1, "admin", "Yönetici Hesabı", "Android · Samsung Galaxy A54", "", 60 * 24 * 9, 60 * 24 * 8, false},
        {4, 2, "depo", "Mehmet Yıldırım", "iPhone 14 (iOS 17.4)", "176.88.40.11", 300, 40, false},
        {5, 2, "depo", "Mehmet Yıldırım", "Windows uygulaması", "192.168.1.31", 60 * 24 * 2, -1, false},
        {6, 3, "ayse", "", "Safari / iPad", "", 60 * 24 * 4, 60 * 24 * 3, false},
    };
    int sayac = 0;
};

Sessions& sessions()
{
    static Sessions s;
    return s;
}

QString once(int dakika)
{
    return QDateTime::currentDateTime().addSecs(-60LL * dakika).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QJsonObject json(const SampleSession& o)
{
    QJsonObject j{
        {QStringLiteral("id"), o.id},
        {QStringLiteral("kullaniciId"), o.kullaniciId},
        {QStringLiteral("kullaniciAdi"), QString::fromUtf8(o.kullaniciAdi)},
        {QStringLiteral("adiSoyadi"), QString::fromUtf8(o.adiSoyadi)},
        {QStringLiteral("cihaz"), QString::fromUtf8(o.cihaz)},
        {QStringLiteral("ip"), QString::fromUtf8(o.ip)},
        {QStringLiteral("girisTarihi"), once(o.girisDk)},
        {QStringLiteral("sonEtkinlik"), o.etkinlikDk < 0 ? QJsonValue() : QJsonValue(once(o.etkinlikDk))},
    };
    if (o.buCihaz) j.insert(QStringLiteral("buCihaz"), true);
    return j;
}

template <class Kosul>
int sil(Kosul kosul)
{
    Sessions& s = sessions();
    std::lock_guard lock(s.m);
    const auto once = s.liste.size();
    std::erase_if(s.liste, kosul);
    return int(once - s.liste.size());
}

void install(FakeApiServer& s)
{
    s.setHandler("/api/Oturum/Listele", [](const FakeApiServer::Istek& i) {
        const bool herkes = i.field("herkes") == "1";
        Sessions& o = sessions();
        std::lock_guard lock(o.m);
        QJsonArray liste;
        for (const SampleSession& x : o.liste) {
            if (herkes || x.kullaniciId == kBenim) liste.append(json(x));
        }
        const QJsonObject sonuc{{QStringLiteral("oturumlar"), liste}, {QStringLiteral("tamYetkili"), true}};
        return FakeApiServer::ok(QJsonDocument(sonuc).toJson(QJsonDocument::Compact).toStdString());
    });
    s.setHandler("/api/Oturum/Kapat", [](const FakeApiServer::Istek& i) {
        const int id = std::atoi(i.field("id").c_str());
        const int n = sil([id](const SampleSession& x) { return x.id == id && !x.buCihaz; });
        return n ? FakeApiServer::ok("true") : FakeApiServer::fail(400, "Oturum bulunamadı.");
    });
    s.setHandler("/api/Oturum/KullaniciKapat", [](const FakeApiServer::Istek& i) {
        const int id = std::atoi(i.field("kullaniciId").c_str());
        return FakeApiServer::ok(std::to_string(sil([id](const SampleSession& x) { return x.kullaniciId == id; })));
    });
    s.setHandler("/api/Oturum/DigerleriniKapat", [](const FakeApiServer::Istek&) {
        return FakeApiServer::ok(std::to_string(sil([](const SampleSession& x) { return x.kullaniciId == kBenim && !x.buCihaz; })));
    });
    s.setHandler("/api/Kullanici/SifreDegistir", [](const FakeApiServer::Istek& i) {
        const std::string eski = i.field("eskiSifre");
        if (eski != "admin123" && eski != "depo123") return FakeApiServer::fail(400, "Mevcut şifreniz hatalı.");
        if (i.field("yeniSifre").size() < 6) return FakeApiServer::fail(400, "Yeni şifre en az 6 karakter olmalı.");
        sil([](const SampleSession& x) { return x.kullaniciId == kBenim && !x.buCihaz; });
        Sessions& o = sessions();
        std::lock_guard lock(o.m);
        const QJsonObject sonuc{{QStringLiteral("yenileme"), QStringLiteral("ornek-sifre-yenileme-%1").arg(++o.sayac)}};
        return FakeApiServer::ok(QJsonDocument(sonuc).toJson(QJsonDocument::Compact).toStdString());
    });
}

}  // namespace

VELOR_SAMPLE_AREA("oturum", install);
