// Sample subscribing companies of the service, kept in memory: the list, a new company with its
// first administrator (after a pause, as making a database takes a while), a rename and a
// freeze. Only the system administrator is answered, as on the real server.
#include "kullanici.defteri.h"
#include "sampledata.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <mutex>
#include <optional>
#include <vector>

namespace {

// The domain FirmaListesi reports as alanAdi, and the one FirmaOlustur puts after the company code
// and a dot to form the new company's adres.
constexpr auto kAlanAdi = "velordervo.example";
// Milliseconds. Only a successful FirmaOlustur answer carries this delay; refusals come back
// without it.
constexpr int kKurulumMs = 1500;

struct OrnekFirma {
    QString kod;
    QString ad;
    QString veritabani;
    bool aktif;
    // Marks the company the user is signed in to. FirmaGuncelle refuses to freeze it, and
    // companies added later get false.
    bool buFirma;
    // Unset counts are left out of the JSON, which is different from 0: a zero is sent as a
    // number.
    std::optional<int> kullanici, cari, fatura;
    int sonGirisSaat;  // hours ago; -1: never
};

// m guards liste. Each handler takes it before its first look at the list and holds it until it
// returns.
struct Firmalar {
    std::mutex m;
    std::vector<OrnekFirma> liste{
        {"ornek", "Deneme Teknik Servis ve Ticaret Ltd. Şti.", "Dervo_ornek", true, true, 3, 42, 118, 0},
        {"demirtas", "Demirtaş Otomotiv A.Ş.", "Dervo_demirtas", true, false, 7, 315, 1240, 5},
        {"kuzey", "Kuzey Soğutma", "Dervo_kuzey", true, false, 2, 64, 97, 72},
        {"atlas-yapi", "Atlas Yapı Malzemeleri", "Dervo_atlas_yapi", false, false, 4, 120, 380, 24 * 40},
        {"egeyazilim", "", "Dervo_egeyazilim", true, false, std::nullopt, std::nullopt, std::nullopt, -1},
    };
};

Firmalar& firmalar()
{
    // Built on the first call and kept until the program ends, so companies added or renamed by
    // one request are seen by the next.
    static Firmalar f;
    return f;
}

QString jsonMetni(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QJsonObject json(const OrnekFirma& f)
{
    QJsonObject j{{QStringLiteral("kod"), f.kod},
                  {QStringLiteral("ad"), f.ad},
                  {QStringLiteral("veritabani"), f.veritabani},
                  {QStringLiteral("aktif"), f.aktif},
                  {QStringLiteral("buFirma"), f.buFirma}};
    if (f.kullanici) j.insert(QStringLiteral("kullanici"), *f.kullanici);
    if (f.cari) j.insert(QStringLiteral("cari"), *f.cari);
    if (f.fatura) j.insert(QStringLiteral("fatura"), *f.fatura);
    // The time is worked out from the clock at each request, so a value of 72 stays three days ago
    // however long the server runs. With -1 the key is missing altogether.
    if (f.sonGirisSaat >= 0)
        j.insert(QStringLiteral("sonGiris"),
                 QDateTime::currentDateTime().addSecs(-3600LL * f.sonGirisSaat).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    return j;
}

bool yonetici(const FakeApiServer::Istek& i)
{
    // A request without a known owner passes too. The test for an empty k must stay first, as
    // k->sistem needs a value.
    const auto k = ornekdefter::istekSahibi(i);
    return !k || k->sistem;
}

FakeApiServer::Cevap yetkisiz()
{
    return FakeApiServer::fail(403, "Bu işlem için yetkiniz bulunmuyor.");
}

void install(FakeApiServer& s)
{
    s.setHandler("/api/Sistem/FirmaListesi", [](const FakeApiServer::Istek& i) {
        if (!yonetici(i)) return yetkisiz();
        Firmalar& f = firmalar();
        std::lock_guard lock(f.m);
        QJsonArray l;
        for (const OrnekFirma& x : f.liste) l.append(json(x));
        const QJsonObject o{{QStringLiteral("alanAdi"), QString::fromLatin1(kAlanAdi)},
                            {QStringLiteral("kurulumHazir"), true},
                            {QStringLiteral("firmalar"), l}};
        return FakeApiServer::ok(jsonMetni(o).toStdString());
    });
    s.setHandler("/api/Sistem/FirmaOlustur", [](const FakeApiServer::Istek& i) {
        if (!yonetici(i)) return yetkisiz();
        const QString kod = QString::fromStdString(i.field("kod"));
        const QString ad = QString::fromStdString(i.field("ad")).trimmed();
        // Lower-case letters, digits and inner hyphens: "a" and "atlas-yapi" match, "-a", "a-" and
        // "Atlas" do not. The optional group is what lets a single character through.
        static const QRegularExpression desen(QStringLiteral("^[a-z0-9]([a-z0-9-]*[a-z0-9])?$"));
        if (!desen.match(kod).hasMatch() || kod.size() > 30) return FakeApiServer::fail(400, "Firma kodu geçersiz.");
        if (ad.isEmpty()) return FakeApiServer::fail(400, "Firma adı boş olamaz.");
        if (i.field("kullaniciAdi").empty() || i.field("sifre").size() < 6)
            return FakeApiServer::fail(400, "Yönetici kullanıcı adı ve en az 6 karakterlik şifre gerekli.");
        Firmalar& f = firmalar();
        // The search for a duplicate and the push_back share one lock, so two requests with the
        // same code cannot both be accepted.
        std::lock_guard lock(f.m);
        for (const OrnekFirma& x : f.liste) {
            if (x.kod == kod) return FakeApiServer::fail(400, "Bu firma kodu zaten kullanılıyor.");
        }
        QString vt = kod;
        // The database name takes underscores for hyphens: "atlas-yapi" becomes
        // "Dervo_atlas_yapi".
        vt.replace(QLatin1Char('-'), QLatin1Char('_'));
        // Starts active with one user, its administrator, no accounts or invoices, and no sign-in
        // yet.
        f.liste.push_back(OrnekFirma{kod, ad, QStringLiteral("Dervo_") + vt, true, false, 1, 0, 0, -1});
        const QJsonObject o{{QStringLiteral("ad"), ad},
                            {QStringLiteral("kod"), kod},
                            {QStringLiteral("adres"), QStringLiteral("https://") + kod + QLatin1Char('.') + QString::fromLatin1(kAlanAdi)},
                            {QStringLiteral("kullaniciAdi"), QString::fromStdString(i.field("kullaniciAdi"))}};
        FakeApiServer::Cevap c = FakeApiServer::ok(jsonMetni(o).toStdString());
        c.delayMs = kKurulumMs;
        return c;
    });
    s.setHandler("/api/Sistem/FirmaGuncelle", [](const FakeApiServer::Istek& i) {
        if (!yonetici(i)) return yetkisiz();
        const QString kod = QString::fromStdString(i.field("kod"));
        const QString ad = QString::fromStdString(i.field("ad")).trimmed();
        // Anything other than "1", a missing field included, means frozen, so a plain rename has
        // to send aktif as well.
        const bool aktif = i.field("aktif") == "1";
        if (ad.isEmpty()) return FakeApiServer::fail(400, "Firma adı boş olamaz.");
        Firmalar& f = firmalar();
        std::lock_guard lock(f.m);
        for (OrnekFirma& x : f.liste) {
            if (x.kod != kod) continue;
            // Checked before either field is written, so a refused freeze leaves the name as it
            // was too.
            if (x.buFirma && !aktif) return FakeApiServer::fail(400, "Şu an girdiğiniz firma dondurulamaz.");
            x.ad = ad;
            x.aktif = aktif;
            return FakeApiServer::ok("true");
        }
        return FakeApiServer::fail(400, "Firma bulunamadı.");
    });
}

}  // namespace

VELOR_SAMPLE_AREA("sistem", install);
