// Sample e-invoicing: incoming e-invoices with their answers and PDFs, and the company's
// integration settings.
#include "sampledata.h"
#include "ticari.durum.h"

#include <QDate>

#include <cmath>

namespace {

using namespace ornek;
using Istek = FakeApiServer::Istek;

// One received e-invoice. It stores its age in days and its net amount; gelenJson works out the
// date, the VAT and the total from them, so the samples keep the same age whatever day they are
// listed.
struct Gelen {
    QString documentId;
    QString invoiceId;
    QString vkn;
    QString unvan;
    int geriGun = 0;
    double matrah = 0;
    QString paraBirimi = QStringLiteral("TRY");
    int durum = 0;  // 0 waiting, 1 accepted, 2 rejected
    bool goruldu = false;
};

// State shared by the handlers below. It has a lock of its own because it touches neither the
// account books nor the invoices; each handler holds the lock while it reads or changes anything
// here.
struct EDefter {
    std::mutex kilit;
    std::vector<Gelen> gelenler;
    QJsonObject ayar;
    // Only the fact that a password exists is kept, so the settings page can show it without the
    // password being sent back.
    bool sifreVar = true;
};

EDefter& edefter()
{
    // The static's initialiser runs once, even when the first calls come from several threads, so
    // filling the data needs no lock. The object is never deleted and stays valid until the
    // process ends.
    static EDefter* e = [] {
        auto* yeni = new EDefter;
        const struct {
            const char* vkn;
            const char* unvan;
            int geri;
            double matrah;
            const char* para;
        } ornekler[] = {
            {"0680012345", "Doğu Ambalaj Sanayi A.Ş.", 1, 12500, "TRY"},
            {"4730055512", "Güneş Elektrik Malzemeleri Tic. Ltd. Şti.", 3, 8430.5, "TRY"},
            {"2110098765", "Boğaziçi Lojistik Hizmetleri A.Ş.", 6, 3200, "TRY"},
            {"9990011122", "Global Elektronik Import Inc.", 9, 1850, "USD"},
            {"1234509876", "Başkent Temizlik Ürünleri Ltd. Şti.", 14, 2760, "TRY"},
            {"5550033344", "Anadolu Kırtasiye Dağıtım A.Ş.", 21, 945.75, "TRY"},
            {"7770022211", "Hasan Çelik Nakliyat", 35, 5400, "TRY"},
            {"3210054321", "Marmara Enerji Dağıtım A.Ş.", 62, 18250, "TRY"},
        };
        int no = 0;
        for (const auto& o : ornekler) {
            ++no;
            Gelen g;
            // Identifiers are computed, not random, so they are the same in every run. The first
            // is 8f1c0001-4b2a-4e11-9d0f-000000007919.
            g.documentId = QStringLiteral("8f1c%1-4b2a-4e11-9d0f-%2").arg(no, 4, 10, QLatin1Char('0')).arg(no * 7919, 12, 10, QLatin1Char('0'));
            const QString onEk = QString::fromUtf8(o.unvan).left(3).toUpper().replace(QStringLiteral("İ"), QStringLiteral("I"));
            // Three letters, the year and nine digits make sixteen characters; the first sample's
            // number ends in 2026000000037.
            g.invoiceId = QStringLiteral("%1%2%3").arg(onEk).arg(2026).arg(no * 37, 9, 10, QLatin1Char('0'));
            g.vkn = QString::fromLatin1(o.vkn);
            g.unvan = QString::fromUtf8(o.unvan);
            g.geriGun = o.geri;
            g.matrah = o.matrah;
            g.paraBirimi = QString::fromLatin1(o.para);
            // The fifth sample is already accepted and the seventh rejected, so all three states
            // can be seen. The first two start unseen and are listed as new.
            g.durum = no == 5 ? 1 : (no == 7 ? 2 : 0);
            g.goruldu = no > 2;
            yeni->gelenler.push_back(g);
        }
        // The same object is what AyarGetir returns and AyarKaydet replaces. The password field
        // stays null here too, and sifreVar speaks for it.
        yeni->ayar = QJsonObject{{"id", 1},
                                 {"baseUrl", QStringLiteral("https://efatura-test.entegrator.example/api")},
                                 {"kullanici", QStringLiteral("velor.demo")},
                                 {"sifre", QJsonValue()},
                                 {"entegrator", QStringLiteral("TEST")},
                                 {"gonderenUnvan", QStringLiteral("Velor Demo Ticaret A.Ş.")},
                                 {"gonderenVkn", QStringLiteral("9876543210")},
                                 {"gonderenAlias", QStringLiteral("urn:mail:defaultgb@velordemo.com.tr")},
                                 {"vergiDairesi", QStringLiteral("Kozyatağı")},
                                 {"adres", QStringLiteral("Kayışdağı Cad. No:12 Kat:3")},
                                 {"il", QStringLiteral("İstanbul")},
                                 {"ilce", QStringLiteral("Ataşehir")},
                                 {"ulke", QStringLiteral("Türkiye")},
                                 {"postaKodu", QStringLiteral("34750")},
                                 {"email", QStringLiteral("fatura@velordemo.com.tr")},
                                 {"telefon", QStringLiteral("0216 555 12 34")},
                                 {"test", true},
                                 {"profilEFatura", QStringLiteral("TICARIFATURA")},
                                 {"profilEArsiv", QStringLiteral("EARSIVFATURA")},
                                 {"seriOnEk", QStringLiteral("VDR")},
                                 {"seriOnEkEArsiv", QStringLiteral("VDA")},
                                 {"iban", QStringLiteral("TR33 0006 1005 1978 6457 8413 26")},
                                 {"ibanPara", QStringLiteral("TRY")}};
        return yeni;
    }();
    return *e;
}

QJsonObject gelenJson(const Gelen& g)
{
    // VAT at 20 % rounded to two decimals: multiplying by 20 gives the tax in hundredths. A net of
    // 945.75 gives 18915, so the tax is 189.15 and the total 1,134.90.
    const double kdv = std::round(g.matrah * 20) / 100;
    return QJsonObject{{"documentId", g.documentId},
                       {"invoiceId", g.invoiceId},
                       {"gonderenVkn", g.vkn},
                       {"gonderenUnvan", g.unvan},
                       {"tarih", QDate::currentDate().addDays(-g.geriGun).toString(QStringLiteral("yyyy-MM-dd"))},
                       {"tutar", g.matrah + kdv},
                       {"kdv", kdv},
                       {"matrah", g.matrah},
                       {"paraBirimi", g.paraBirimi},
                       {"durum", g.durum},
                       {"yeni", !g.goruldu},
                       {"goruldu", g.goruldu}};
}

void efaturaAlani(FakeApiServer& s)
{
    s.setHandler("/api/EFatura/GelenListe", [](const Istek& i) {
        const int gun = tamsayi(i, "gun");
        EDefter& e = edefter();
        std::lock_guard k(e.kilit);
        QJsonArray liste;
        for (Gelen& g : e.gelenler) {
            // Zero or less means no limit. With gun = 7 the ages 0 to 6 pass, so the samples of 1,
            // 3 and 6 days are listed and the one of 9 days is not. A skipped invoice also stays
            // new for a later, wider listing.
            if (gun > 0 && g.geriGun >= gun) continue;
            // The JSON must be made before the flag is set, or the invoice would never go out as
            // new.
            liste.append(gelenJson(g));
            g.goruldu = true;  // new only the first time it is listed
        }
        return tamam(liste);
    });
    s.setHandler("/api/EFatura/GelenPdf", [](const Istek& i) {
        const QString id = alan(i, "documentId");
        EDefter& e = edefter();
        std::lock_guard k(e.kilit);
        for (const Gelen& g : e.gelenler)
            if (g.documentId == id) return tamam(QJsonObject{{"ok", true}, {"pdfBase64", pdfBase64(QStringLiteral("Gelen fatura ") + g.invoiceId)}});
        return okMesaj(false, QStringLiteral("Belge bulunamadı."));
    });
    s.setHandler("/api/EFatura/GelenYanitla", [](const Istek& i) {
        // Despite its name this field carries the documentId: it is compared with g.documentId
        // below, not with the printed invoice number.
        const QString id = alan(i, "invoiceId");
        // Any text other than exactly "true" is a rejection, which then needs a reason.
        const bool kabul = alan(i, "kabul") == QLatin1String("true");
        EDefter& e = edefter();
        std::lock_guard k(e.kilit);
        for (Gelen& g : e.gelenler) {
            if (g.documentId != id) continue;
            // An answer is final. This is checked before the reason, so a second answer is refused
            // whatever it says.
            if (g.durum != 0) return okMesaj(false, QStringLiteral("Bu faturaya daha önce yanıt verilmiş."));
            if (!kabul && alan(i, "reason").trimmed().isEmpty())
                return okMesaj(false, QStringLiteral("Red için bir gerekçe yazın."));
            g.durum = kabul ? 1 : 2;
            return okMesaj(true, kabul ? QStringLiteral("Kabul yanıtı gönderildi.") : QStringLiteral("Red yanıtı gönderildi."));
        }
        return okMesaj(false, QStringLiteral("Fatura bulunamadı."));
    });
    s.setHandler("/api/EFatura/AyarGetir", [](const Istek&) {
        EDefter& e = edefter();
        std::lock_guard k(e.kilit);
        return tamam(QJsonObject{{"ayar", e.ayar}, {"sifreVar", e.sifreVar}});
    });
    s.setHandler("/api/EFatura/AyarKaydet", [](const Istek& i) {
        QJsonObject ayar = veriNesnesi(i);
        if (ayar.value("gonderenVkn").toString().trimmed().isEmpty()) return red(QStringLiteral("VKN / TCKN boş olamaz."));
        EDefter& e = edefter();
        std::lock_guard k(e.kilit);
        // The stored settings are replaced as a whole, not merged: a key left out of the request
        // is gone afterwards.
        ayar["id"] = 1;
        ayar["sifre"] = QJsonValue();  // never handed out again
        e.ayar = ayar;
        // The password comes as a field of its own beside the settings. Leaving it empty keeps the
        // earlier state, so other settings can be saved without typing it again.
        if (!alan(i, "sifre").isEmpty()) e.sifreVar = true;
        return tamam(QJsonValue(true));
    });
    s.setHandler("/api/EFatura/TestBaglanti", [](const Istek&) {
        EDefter& e = edefter();
        std::lock_guard k(e.kilit);
        // Nothing is contacted: the result follows from the stored settings alone, and the test
        // flag only changes the wording.
        if (!e.sifreVar || e.ayar.value("kullanici").toString().isEmpty())
            return okMesaj(false, QStringLiteral("Kullanıcı adı veya şifre tanımlı değil."));
        return okMesaj(true, e.ayar.value("test").toBool() ? QStringLiteral("Entegratör yanıt verdi (test ortamı).")
                                                          : QStringLiteral("Entegratör yanıt verdi."));
    });
}

}  // namespace

VELOR_SAMPLE_AREA("efatura", efaturaAlani);
