// Sample open sessions of the company, kept in memory so a close shows up in the next list; the
// first one is the running app's while "admin" is signed in, and another signed-in user gets one
// of its own at its first list. Requests without a known access token count as "admin"'s. Also
// the own-password change against the book of users.
#include "kullanici.defteri.h"
#include "sampledata.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>
#include <string>
#include <vector>

namespace {

// Times are kept as minutes back from now, not as dates, so a session looks equally old at each
// list however long the process has been running.
struct SampleSession {
    int id;
    int kullaniciId;
    QString kullaniciAdi;
    QString adiSoyadi;
    QString cihaz;
    QString ip;
    int girisDk;      // minutes ago
    int etkinlikDk;   // minutes ago; -1: none
    // Marks the session of the running app's device. Closing one session, closing the others and
    // the own-password change spare it; closing a whole user does not.
    bool buCihaz;
};

// Must stay the kullaniciId of the "admin" rows in Sessions, since requests without a known token
// list and close the sessions of this id.
constexpr int kYonetici = 1;

int benim(const FakeApiServer::Istek& i)
{
    const auto k = ornekdefter::istekSahibi(i);
    return k ? k->id : kYonetici;
}

// The mutex guards the list and both counters. The list handler holds it while it adds and reads
// rows, and sil takes it by itself.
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
    // Numbers the renewal tokens handed out after a password change.
    int sayac = 0;
    // The highest id of the rows above; it is raised before use, so the first added session gets
    // 7. Adding a row above means raising this too.
    int sonId = 6;
};

Sessions& sessions()
{
    static Sessions s;
    return s;
}

QString once(int dakika)
{
    // The long long factor makes the product 64-bit. 95 minutes become addSecs(-5700), that is 1
    // hour 35 minutes back.
    return QDateTime::currentDateTime().addSecs(-60LL * dakika).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// "buCihaz" only for the caller's own session on this device.
QJsonObject json(const SampleSession& o, int cagiran)
{
    // A negative etkinlikDk gives a null sonEtkinlik; passed to once(), -1 would come out as a
    // time one minute ahead.
    QJsonObject j{
        {QStringLiteral("id"), o.id},
        {QStringLiteral("kullaniciId"), o.kullaniciId},
        {QStringLiteral("kullaniciAdi"), o.kullaniciAdi},
        {QStringLiteral("adiSoyadi"), o.adiSoyadi},
        {QStringLiteral("cihaz"), o.cihaz},
        {QStringLiteral("ip"), o.ip},
        {QStringLiteral("girisTarihi"), once(o.girisDk)},
        {QStringLiteral("sonEtkinlik"), o.etkinlikDk < 0 ? QJsonValue() : QJsonValue(once(o.etkinlikDk))},
    };
    // The key is left out rather than set to false. The owner is compared too, because a list of
    // everybody also holds the device sessions of other users.
    if (o.buCihaz && o.kullaniciId == cagiran) j.insert(QStringLiteral("buCihaz"), true);
    return j;
}

// A signed-in user other than the first one gets this device's session at its first list.
void buCihaziEkle(Sessions& s, int kullaniciId)
{
    // Makes the call repeatable: a user who already has a device session gets no second one. The
    // caller must hold the session mutex, as the list handler does.
    for (const SampleSession& x : s.liste) {
        if (x.kullaniciId == kullaniciId && x.buCihaz) return;
    }
    const auto k = ornekdefter::bul(kullaniciId);
    if (!k) return;
    s.liste.push_back(SampleSession{++s.sonId, kullaniciId, k->kullaniciAdi, k->adiSoyadi, QStringLiteral("Windows uygulaması"),
                                    QStringLiteral("192.168.1.20"), 0, 0, true});
}

// Removes the sessions the condition accepts and returns how many went, as the size before minus
// the size after. It locks the mutex itself, and std::mutex is not recursive, so it must not be
// called with that lock held.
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
    // The callback reaches the session mutex through sil, so a password must not be changed
    // through the book while that mutex is held.
    ornekdefter::setSifreDegisti([](int kullaniciId) { sil([kullaniciId](const SampleSession& x) { return x.kullaniciId == kullaniciId; }); });
    s.setHandler("/api/Oturum/Listele", [](const FakeApiServer::Istek& i) {
        const int ben = benim(i);
        const auto k = ornekdefter::bul(ben);
        const bool tam = !k || ornekdefter::tamYetkili(*k);
        // Asking for everybody without full rights is no error; the answer then just holds the
        // caller's own sessions.
        const bool herkes = i.field("herkes") == "1" && tam;
        Sessions& o = sessions();
        std::lock_guard lock(o.m);
        // The first user is left out because its device session is already among the starting
        // rows.
        if (ben != kYonetici) buCihaziEkle(o, ben);
        QJsonArray liste;
        for (const SampleSession& x : o.liste) {
            if (herkes || x.kullaniciId == ben) liste.append(json(x, ben));
        }
        const QJsonObject sonuc{{QStringLiteral("oturumlar"), liste}, {QStringLiteral("tamYetkili"), tam}};
        return FakeApiServer::ok(QJsonDocument(sonuc).toJson(QJsonDocument::Compact).toStdString());
    });
    s.setHandler("/api/Oturum/Kapat", [](const FakeApiServer::Istek& i) {
        // Missing or non-numeric text becomes 0. Session ids start at 1, so nothing matches and
        // the answer is the 400 below.
        const int id = std::atoi(i.field("id").c_str());
        // Ids are unique, so n is 0 or 1. The device's own session counts as not found here.
        const int n = sil([id](const SampleSession& x) { return x.id == id && !x.buCihaz; });
        return n ? FakeApiServer::ok("true") : FakeApiServer::fail(400, "Oturum bulunamadı.");
    });
    s.setHandler("/api/Oturum/KullaniciKapat", [](const FakeApiServer::Istek& i) {
        const int id = std::atoi(i.field("kullaniciId").c_str());
        // Answers the number of closed sessions; 0 is still a success.
        return FakeApiServer::ok(std::to_string(sil([id](const SampleSession& x) { return x.kullaniciId == id; })));
    });
    s.setHandler("/api/Oturum/DigerleriniKapat", [](const FakeApiServer::Istek& i) {
        const int ben = benim(i);
        return FakeApiServer::ok(std::to_string(sil([ben](const SampleSession& x) { return x.kullaniciId == ben && !x.buCihaz; })));
    });
    s.setHandler("/api/Kullanici/SifreDegistir", [](const FakeApiServer::Istek& i) {
        const int ben = benim(i);
        // Runs before the session mutex is taken below, since the callback set in install locks
        // the same one. A refusal leaves before any session is closed here.
        if (const auto hata = ornekdefter::sifreDegistir(ben, i.field("eskiSifre"), i.field("yeniSifre")))
            return FakeApiServer::fail(400, hata->toStdString());
        sil([ben](const SampleSession& x) { return x.kullaniciId == ben && !x.buCihaz; });
        Sessions& o = sessions();
        std::lock_guard lock(o.m);
        // The prefix differs from the sign-in's "ornek-yenileme-", so the two separate counters
        // can't produce the same token. Registering it lets the caller renew its sign-in after the
        // change.
        const QString yenileme = QStringLiteral("ornek-sifre-yenileme-%1").arg(++o.sayac);
        ornekdefter::yenilemeVer(yenileme.toStdString(), ben);
        const QJsonObject sonuc{{QStringLiteral("yenileme"), yenileme}};
        return FakeApiServer::ok(QJsonDocument(sonuc).toJson(QJsonDocument::Compact).toStdString());
    });
}

}  // namespace

VELOR_SAMPLE_AREA("oturum", install);
