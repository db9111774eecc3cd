// Sample company settings, kept in memory so a save shows up in the next read.
#include "sampledata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <mutex>
#include <string>

namespace {

// Serves the settings from one process-wide map behind a mutex. AyarlariGetir returns the whole
// map as a JSON array of anahtar/deger pairs, in key order because std::map sorts them, and
// AyarlariKaydet merges the posted object into the same map. Both handlers hold the mutex for
// their whole pass over the map, so a read never meets a half-applied save.
struct Ayarlar {
    std::mutex m;
    std::map<QString, QString> degerler{
        {QStringLiteral("firmaUnvan"), QStringLiteral("Deneme Teknik Servis ve Ticaret Ltd. Şti.")},
        {QStringLiteral("firmaVergiDairesi"), QStringLiteral("Kadıköy")},
        {QStringLiteral("firmaVkn"), QStringLiteral("4810293857")},
        {QStringLiteral("firmaIl"), QStringLiteral("İstanbul")},
        {QStringLiteral("firmaIlce"), QStringLiteral("Kadıköy")},
        {QStringLiteral("firmaAdres"), QStringLiteral("Caferağa Mah. Moda Cad. No: 42/3")},
        {QStringLiteral("firmaTelefon"), QStringLiteral("0216 555 01 23")},
        {QStringLiteral("firmaEmail"), QStringLiteral("bilgi@deneme-servis.example")},
        {QStringLiteral("firmaWeb"), QStringLiteral("www.deneme-servis.example")},
        {QStringLiteral("altYazi"), QStringLiteral("Bizi tercih ettiğiniz için teşekkür ederiz.")},
        {QStringLiteral("vurguRengi"), QStringLiteral("#1a237e")},
        {QStringLiteral("odemeBilgisi"), QStringLiteral("Ziraat Bankası TR12 0001 0000 0000 0000 0000 01")},
        {QStringLiteral("eFaturaKullanimi"), QStringLiteral("1")},
        {QStringLiteral("varsayilanSartlar"), QStringLiteral("Teklif 15 gün geçerlidir. Fiyatlara KDV dahil değildir.")},
        {QStringLiteral("fisNoOnEk"), QStringLiteral("DRV")},
        {QStringLiteral("faturaTasarim"), QStringLiteral("1")},
        {QStringLiteral("teklifTasarim"), QStringLiteral("1")},
    };
};

// Built on the first call and kept for the life of the process, so installing the handlers again
// does not restore the defaults. The reference is handed out unlocked: a caller must take m before
// touching degerler.
Ayarlar& ayarlar()
{
    static Ayarlar a;
    return a;
}

void install(FakeApiServer& s)
{
    s.setHandler("/api/Ayar/AyarlariGetir", [](const FakeApiServer::Istek&) {
        Ayarlar& a = ayarlar();
        std::lock_guard lock(a.m);
        QJsonArray liste;
        for (const auto& [anahtar, deger] : a.degerler) {
            liste.append(QJsonObject{{QStringLiteral("anahtar"), anahtar}, {QStringLiteral("deger"), deger}});
        }
        return FakeApiServer::ok(QJsonDocument(liste).toJson(QJsonDocument::Compact).toStdString());
    });
    s.setHandler("/api/Ayar/AyarlariKaydet", [](const FakeApiServer::Istek& i) {
        const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(i.field("ayarlar")));
        // A missing field or broken JSON parses to a null document and is refused here too, before
        // the lock is taken and with the map untouched.
        if (!d.isObject()) return FakeApiServer::fail(400, "Ayarlar okunamadı.");
        Ayarlar& a = ayarlar();
        std::lock_guard lock(a.m);
        const QJsonObject o = d.object();
        // Keys that were not sent keep their value and new keys are added. Going through QVariant
        // turns numbers and booleans into text, which QJsonValue::toString alone would give as
        // empty: 1 is stored as "1", true as "true".
        for (auto it = o.begin(); it != o.end(); ++it) a.degerler[it.key()] = it.value().toVariant().toString();
        return FakeApiServer::ok("true");
    });
}

}  // namespace

VELOR_SAMPLE_AREA("ayar", install);
