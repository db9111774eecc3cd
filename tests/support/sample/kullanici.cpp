// Sample users of the company, kept in memory: the list, one user, add and update. The writers
// are the signed-in users with full rights or write rights on the settings module, as on the
// real server; others are refused with 403.
#include "kullanici.defteri.h"
#include "sampledata.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <mutex>

namespace ornekdefter {

namespace {

// Holds the users together with the maps that lead from access and renewal tokens to user ids, all
// behind one mutex. A request is tied to a user by looking up its bearer token and then the id
// found there; the add and update route next checks that user's rights and hands the JSON to
// kaydet. Functions that can fail return an empty optional or an error text rather than throwing.
// Each public function that reads or writes this state takes the lock itself, so none of them may
// be called while it is held.
struct Defter {
    // Not recursive: locking it again on the same thread would hang, which decides where the
    // scopes below end.
    std::mutex m;
    std::vector<Kullanici> kullanicilar{
        {1, QStringLiteral("admin"), QStringLiteral("Yönetici Hesabı"), "admin123", QStringLiteral("{\"tamYetki\":true}"), true,
         QStringLiteral("2024-01-08T09:30:00"), 0},
        {2, QStringLiteral("depo"), QStringLiteral("Mehmet Yıldırım"), "depo123",
         QStringLiteral("{\"rol\":\"Depo\",\"moduller\":{\"stok\":2,\"cari\":1},\"stoklariGorsun\":true,\"musteriEkleyebilsin\":false}"),
         false, QStringLiteral("2024-02-14T11:05:00"), 1},
        {3, QStringLiteral("kasa"), QStringLiteral("Ayşe Demir"), "kasa123",
         QStringLiteral("{\"rol\":\"Kasa\",\"moduller\":{\"kasa\":1}}"), false, QStringLiteral("2024-03-01T16:40:00"), 1},
    };
    std::map<std::string, int> erisim;     // access token -> user id
    std::map<std::string, int> yenileme;   // renewal token -> user id
    // Called with the user's id after kaydet has replaced a password; may be empty.
    std::function<void(int)> sifreDegisti;
};

// The store is built with its three users on the first call and lives until the program ends.
// Initialisation of a local static is thread-safe, so the first call may come from any thread.
Defter& defter()
{
    static Defter d;
    return d;
}

QJsonObject json(const Kullanici& k)
{
    // The password never leaves the server.
    return QJsonObject{{QStringLiteral("id"), k.id},
                       {QStringLiteral("adiSoyadi"), k.adiSoyadi},
                       {QStringLiteral("kullaniciAdi"), k.kullaniciAdi},
                       {QStringLiteral("kullaniciSifre"), QJsonValue()},
                       {QStringLiteral("yetkiTipi"), 1},
                       {QStringLiteral("yetkiJson"), k.yetkiJson},
                       {QStringLiteral("eklemeTarihi"), k.eklemeTarihi},
                       {QStringLiteral("ekleyenKullaniciId"), k.ekleyen}};
}

bool yazabilir(const std::optional<Kullanici>& k)
{
    if (!k) return true;  // requests without a sign-in (a tool trying the routes) stand for the administrator
    if (tamYetkili(*k)) return true;
    const QJsonObject b = QJsonDocument::fromJson(k->yetkiJson.toUtf8()).object();
    // A missing module reads as 0. The sample user depo has stok 2 and cari 1 but no ayarlar, so
    // it gets 0 here and may not write.
    return b.value(QStringLiteral("moduller")).toObject().value(QStringLiteral("ayarlar")).toDouble() >= 2;
}

}  // namespace

// Full rights come from the tamYetki flag, and a record with no moduller object counts as full
// too. Module levels therefore matter only for users who have that object.
bool tamYetkili(const Kullanici& k)
{
    const QJsonObject b = QJsonDocument::fromJson(k.yetkiJson.toUtf8()).object();
    return b.value(QStringLiteral("tamYetki")).toBool() || !b.value(QStringLiteral("moduller")).isObject();
}

// Returns a copy, so the caller can walk the users after the lock is released while others change
// the store.
std::vector<Kullanici> liste()
{
    Defter& d = defter();
    std::lock_guard lock(d.m);
    return d.kullanicilar;
}

std::optional<Kullanici> bul(int id)
{
    Defter& d = defter();
    std::lock_guard lock(d.m);
    for (const Kullanici& k : d.kullanicilar) {
        if (k.id == id) return k;
    }
    return std::nullopt;
}

// Name and password must match exactly, including case, so "Admin" does not find the user admin.
std::optional<Kullanici> giris(const std::string& ad, const std::string& sifre)
{
    Defter& d = defter();
    std::lock_guard lock(d.m);
    for (const Kullanici& k : d.kullanicilar) {
        if (k.kullaniciAdi.toStdString() == ad && k.sifre == sifre) return k;
    }
    return std::nullopt;
}

void erisimVer(const std::string& token, int kullaniciId)
{
    Defter& d = defter();
    std::lock_guard lock(d.m);
    d.erisim[token] = kullaniciId;
}

void yenilemeVer(const std::string& token, int kullaniciId)
{
    Defter& d = defter();
    std::lock_guard lock(d.m);
    d.yenileme[token] = kullaniciId;
}

// A renewal token works once: it is erased as it is read, and a second call with it returns
// nothing. The id is copied first because erase invalidates the iterator.
std::optional<int> yenilemeAl(const std::string& token)
{
    Defter& d = defter();
    std::lock_guard lock(d.m);
    const auto it = d.yenileme.find(token);
    if (it == d.yenileme.end()) return std::nullopt;
    const int id = it->second;
    d.yenileme.erase(it);
    return id;
}

std::optional<Kullanici> istekSahibi(const FakeApiServer::Istek& istek)
{
    const std::string baslik = istek.header("authorization");
    const std::string onek = "Bearer ";
    // rfind with position 0 looks only at the start of the header, so this is a prefix test. A
    // missing header or another scheme means no user.
    if (baslik.rfind(onek, 0) != 0) return std::nullopt;
    int id = 0;
    {
        // The lock lives in this inner block because bul takes the same mutex; calling it with the
        // lock held would hang.
        Defter& d = defter();
        std::lock_guard lock(d.m);
        const auto it = d.erisim.find(baslik.substr(onek.size()));
        if (it == d.erisim.end()) return std::nullopt;
        id = it->second;
    }
    return bul(id);
}

// Returns nothing on success and the message for the user on failure. An id of 0 or less, or none,
// adds a user; a positive one updates that user. The checks come before the first change, so a
// refused request changes nothing.
std::optional<QString> kaydet(const QString& json, int ekleyen)
{
    const QJsonDocument belge = QJsonDocument::fromJson(json.toUtf8());
    if (!belge.isObject()) return QStringLiteral("Kullanıcı bilgisi okunamadı.");
    const QJsonObject o = belge.object();
    const int id = o.value(QStringLiteral("id")).toInt(0);
    const QString ad = o.value(QStringLiteral("kullaniciAdi")).toString().trimmed();
    const std::string sifre = o.value(QStringLiteral("kullaniciSifre")).toString().toStdString();
    if (ad.isEmpty()) return QStringLiteral("Kullanıcı adı boş olamaz.");
    // An empty password passes here because an update uses it to mean "keep the old one"; the add
    // branch refuses it later.
    if (!sifre.empty() && sifre.size() < 6) return QStringLiteral("Şifre en az 6 karakter olmalı.");

    // Filled under the lock but called after it, and left empty unless an update sets a password.
    std::function<void(int)> bildir;
    {
        Defter& d = defter();
        std::lock_guard lock(d.m);
        for (const Kullanici& k : d.kullanicilar) {
            // Names are unique regardless of case. Skipping the user's own id lets an update keep
            // its name, while a new user with id 0 is compared with everyone.
            if (k.id != id && k.kullaniciAdi.compare(ad, Qt::CaseInsensitive) == 0)
                return QStringLiteral("Bu kullanıcı adı zaten kullanılıyor.");
        }
        if (id <= 0) {
            if (sifre.empty()) return QStringLiteral("Yeni kullanıcı için şifre girin.");
            // The new id is one above the highest in use, so users 1, 2 and 3 give 4.
            int yeniId = 0;
            for (const Kullanici& k : d.kullanicilar) yeniId = std::max(yeniId, k.id);
            d.kullanicilar.push_back(Kullanici{yeniId + 1, ad, o.value(QStringLiteral("adiSoyadi")).toString(), sifre,
                                               o.value(QStringLiteral("yetkiJson")).toString(), false,
                                               QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")),
                                               ekleyen});
            return std::nullopt;
        }
        auto it = std::find_if(d.kullanicilar.begin(), d.kullanicilar.end(), [id](const Kullanici& k) { return k.id == id; });
        if (it == d.kullanicilar.end()) return QStringLiteral("Kullanıcı bulunamadı.");
        it->kullaniciAdi = ad;
        it->adiSoyadi = o.value(QStringLiteral("adiSoyadi")).toString();
        // Rights that are absent or null in the request leave the stored ones alone.
        if (o.contains(QStringLiteral("yetkiJson")) && !o.value(QStringLiteral("yetkiJson")).isNull())
            it->yetkiJson = o.value(QStringLiteral("yetkiJson")).toString();
        if (!sifre.empty()) {
            it->sifre = sifre;
            bildir = d.sifreDegisti;
        }
    }
    // Runs with the mutex free, so the callback may call bul or liste without hanging. The test
    // matters because calling an empty std::function throws.
    if (bildir) bildir(id);
    return std::nullopt;
}

// The old password is checked before the length of the new one, so a wrong old password is the
// error reported when both fail. Nothing is returned on success.
std::optional<QString> sifreDegistir(int kullaniciId, const std::string& eski, const std::string& yeni)
{
    Defter& d = defter();
    std::lock_guard lock(d.m);
    for (Kullanici& k : d.kullanicilar) {
        if (k.id != kullaniciId) continue;
        if (k.sifre != eski) return QStringLiteral("Mevcut şifreniz hatalı.");
        if (yeni.size() < 6) return QStringLiteral("Yeni şifre en az 6 karakter olmalı.");
        k.sifre = yeni;
        return std::nullopt;
    }
    return QStringLiteral("Kullanıcı bulunamadı.");
}

// Replaces the earlier callback; an empty function turns the notice off.
void setSifreDegisti(std::function<void(int)> f)
{
    Defter& d = defter();
    std::lock_guard lock(d.m);
    d.sifreDegisti = std::move(f);
}

namespace {

void install(FakeApiServer& s)
{
    s.setHandler("/api/Kullanici/KullaniciListesi", [](const FakeApiServer::Istek&) {
        QJsonArray l;
        for (const Kullanici& k : liste()) l.append(json(k));
        return FakeApiServer::ok(QJsonDocument(l).toJson(QJsonDocument::Compact).toStdString());
    });
    s.setHandler("/api/Kullanici/KullaniciGetirID", [](const FakeApiServer::Istek& i) {
        // atoi gives 0 for text that is not a number, and no user has id 0, so such a request ends
        // in the same 400 as an unknown id.
        const auto k = bul(std::atoi(i.field("id").c_str()));
        if (!k) return FakeApiServer::fail(400, "Kullanıcı bulunamadı.");
        return FakeApiServer::ok(QJsonDocument(json(*k)).toJson(QJsonDocument::Compact).toStdString());
    });
    s.setHandler("/api/Kullanici/KullaniciEkleGuncelle", [](const FakeApiServer::Istek& i) {
        const auto sahip = istekSahibi(i);
        if (!yazabilir(sahip)) return FakeApiServer::fail(403, "Bu işlem için yetkiniz bulunmuyor.");
        // The signed-in user is recorded as the one who added the new user, and a request without
        // one is booked to user 1. A refusal by kaydet becomes a 400 with its text, while missing
        // rights have already ended in 403.
        const auto hata = kaydet(QString::fromStdString(i.field("data")), sahip ? sahip->id : 1);
        if (hata) return FakeApiServer::fail(400, hata->toStdString());
        return FakeApiServer::ok("true");
    });
}

VELOR_SAMPLE_AREA("kullanici", install);

}  // namespace

}  // namespace ornekdefter
