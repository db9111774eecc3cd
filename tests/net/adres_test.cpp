// Server-address list: seeding, migration of retired addresses, URL building, company codes.
#include "library/istek/httpislemler.h"
#include "library/json/json.h"
#include "library/depo/localstorage.h"
#include "library/istek/sunucu.adresi.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kDemo = QStringLiteral("https://demo.ornek.test");
const QString kEski1 = QStringLiteral("http://10.1.2.3:8080");
const QString kEski2 = QStringLiteral("https://eski.ornek.test");

class Adres : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LocalStorage::instance().openAtForTests(dir.filePath(QStringLiteral("a.ini")));
        SunucuAyarlari::setDemoSunucu(kDemo);
        SunucuAyarlari::setAlanAdi(QStringLiteral("ornek.test"));
        SunucuAyarlari::setEskiSunucular({kEski1, kEski2, QStringLiteral("https://arsiv.ornek.test")});
    }
    void TearDown() override
    {
        SunucuAyarlari::varsayilanaDon();
        LocalStorage::instance().closeForTests();
    }

    static void listeYaz(const QString& json)
    {
        LocalStorage::instance().setString(QStringLiteral("ayarlar"), QStringLiteral("{\"SERVIS_ADRESLERI\":") + json + QLatin1Char('}'));
    }
    static QString liste()
    {
        return QString::fromUtf8(LocalStorage::instance().getMap(QStringLiteral("ayarlar")).value_or(JsonNesne()).value("SERVIS_ADRESLERI").yaz());
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(Adres, BosDepoDemoIleTohumlanir)
{
    EXPECT_EQ(SunucuAdresi::etkinAdres(), QString());
    const UrlSonucu u = SunucuAdresi::getUrl(QStringLiteral("/Cari/CariListesi"));
    ASSERT_TRUE(u.ok());
    EXPECT_EQ(u.url.toString(), kDemo + QStringLiteral("/api/Cari/CariListesi"));
    EXPECT_EQ(liste(), QStringLiteral("[{\"ADI\":\"Demo\",\"SERVIS_ADRESI\":\"https://demo.ornek.test\",\"AKTIFLIK\":true}]"));
    EXPECT_EQ(SunucuAdresi::etkinAdres(), kDemo);

    LocalStorage::instance().remove(QStringLiteral("ayarlar"));
    EXPECT_EQ(SunucuAdresi::getUrl(QString(), true).url.toString(), kDemo);
}

TEST_F(Adres, ListeDurumlari)
{
    struct Vaka {
        const char* ad;
        QString liste;
        QString path;
        bool sadeceLink;
        QString url;         // expected; "" for a failure
        QString sonraListe;  // the stored list afterwards; "" unchanged
    };
    const QString demoTek = QStringLiteral("[{\"ADI\":\"Demo\",\"SERVIS_ADRESI\":\"https://demo.ornek.test\",\"AKTIFLIK\":true}]");
    const std::vector<Vaka> vakalar{
        {"eskiAktifBuyukHarfIkiEgik",
         QStringLiteral("[{\"ADI\":\"x\",\"SERVIS_ADRESI\":\"  HTTPS://ESKI.ornek.test// \",\"AKTIFLIK\":true},"
                        "{\"ADI\":\"y\",\"SERVIS_ADRESI\":\"http://10.1.2.3:8080\",\"AKTIFLIK\":false}]"),
         "/A/B", false, kDemo + "/api/A/B",
         QStringLiteral("[{\"ADI\":\"x\",\"SERVIS_ADRESI\":\"https://demo.ornek.test\",\"AKTIFLIK\":true},"
                        "{\"ADI\":\"y\",\"SERVIS_ADRESI\":\"https://demo.ornek.test\",\"AKTIFLIK\":false}]")},
        {"eskiPasifKalir",
         QStringLiteral("[{\"ADI\":\"f\",\"SERVIS_ADRESI\":\"https://f.ornek.test\",\"AKTIFLIK\":true},"
                        "{\"ADI\":\"y\",\"SERVIS_ADRESI\":\"http://10.1.2.3:8080\"}]"),
         "/A", false, "https://f.ornek.test/api/A", {}},
        {"sadecePasifSilinir",
         QStringLiteral("[{\"ADI\":\"a\",\"SERVIS_ADRESI\":\"https://a.test\",\"AKTIFLIK\":false},{\"ADI\":\"b\",\"SERVIS_ADRESI\":\"https://b.test\"}]"),
         "/A", false, kDemo + "/api/A", demoTek},
        {"ilkAktifKullanilir",
         QStringLiteral("[{\"SERVIS_ADRESI\":\"https://a.test\",\"AKTIFLIK\":false},{\"SERVIS_ADRESI\":\"https://b.test\",\"AKTIFLIK\":true},"
                        "{\"SERVIS_ADRESI\":\"https://c.test\",\"AKTIFLIK\":true}]"),
         "/A", false, "https://b.test/api/A", {}},
        {"sondakiEgikKorunur", QStringLiteral("[{\"SERVIS_ADRESI\":\"https://b.test/\",\"AKTIFLIK\":true}]"), "/A", false,
         "https://b.test//api/A", {}},
        {"sadeceLinkYoluYoksayar", QStringLiteral("[{\"SERVIS_ADRESI\":\"http://127.0.0.1:81\",\"AKTIFLIK\":true}]"), "/A", true,
         "http://127.0.0.1:81", {}},
        {"listeDegil", QStringLiteral("{\"a\":1}"), "/A", false, {}, {}},
        {"aktiflikMetin", QStringLiteral("[{\"SERVIS_ADRESI\":\"https://b.test\",\"AKTIFLIK\":\"true\"}]"), "/A", false, {}, {}},
        {"adresSayi", QStringLiteral("[{\"SERVIS_ADRESI\":5,\"AKTIFLIK\":true}]"), "/A", false, {}, {}},
        {"adresAyristirilamaz", QStringLiteral("[{\"SERVIS_ADRESI\":\"http://[::1\",\"AKTIFLIK\":true}]"), "/A", false, {}, {}},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        listeYaz(v.liste);
        const QString once = liste();
        const UrlSonucu u = SunucuAdresi::getUrl(v.path, v.sadeceLink);
        if (v.url.isEmpty()) {
            EXPECT_FALSE(u.ok());
            EXPECT_FALSE(u.hata.isEmpty());
        } else {
            ASSERT_TRUE(u.ok()) << u.hata.toStdString();
            EXPECT_EQ(u.url.toString(), v.url);
        }
        EXPECT_EQ(liste(), v.sonraListe.isEmpty() ? once : v.sonraListe);
    }
}

TEST_F(Adres, AktifAdresYokkenBosUrlVeIstemciHatasi)
{
    // An active entry without an address gives an empty URL, which the client refuses.
    listeYaz(QStringLiteral("[{\"ADI\":\"x\",\"AKTIFLIK\":true}]"));
    const UrlSonucu u = SunucuAdresi::getUrl(QString(), true);
    ASSERT_TRUE(u.ok());
    EXPECT_TRUE(u.url.isEmpty());
}

TEST_F(Adres, FirmaKoduAyarla)
{
    listeYaz(QStringLiteral("[{\"ADI\":\"Demo\",\"SERVIS_ADRESI\":\"https://demo.ornek.test\",\"AKTIFLIK\":true},"
                            "{\"ADI\":\"eski\",\"SERVIS_ADRESI\":\"HTTPS://ACME.ornek.test\",\"AKTIFLIK\":false},"
                            "{\"ADI\":\"bosluklu\",\"SERVIS_ADRESI\":\" https://acme.ornek.test\",\"AKTIFLIK\":false}]"));
    SunucuAdresi::firmaKoduAyarla(QStringLiteral("  AcMe "));
    EXPECT_EQ(liste(), QStringLiteral("[{\"ADI\":\"acme\",\"SERVIS_ADRESI\":\"https://acme.ornek.test\",\"AKTIFLIK\":true},"
                                      "{\"ADI\":\"Demo\",\"SERVIS_ADRESI\":\"https://demo.ornek.test\",\"AKTIFLIK\":false},"
                                      "{\"ADI\":\"bosluklu\",\"SERVIS_ADRESI\":\" https://acme.ornek.test\",\"AKTIFLIK\":false}]"));
    EXPECT_EQ(LocalStorage::instance().getString(QStringLiteral("firmaKodu")), QStringLiteral("acme"));
    EXPECT_EQ(SunucuAdresi::etkinAdres(), QStringLiteral("https://acme.ornek.test"));
    EXPECT_EQ(SunucuAdresi::firmaAdresi(QStringLiteral(" X1 ")), QStringLiteral("https://x1.ornek.test"));

    // Other members of the stored object stay.
    LocalStorage::instance().setString(QStringLiteral("ayarlar"), QStringLiteral("{\"baska\":1}"));
    SunucuAdresi::firmaKoduAyarla(QStringLiteral("b"));
    EXPECT_EQ(LocalStorage::instance().getString(QStringLiteral("ayarlar")),
              QStringLiteral("{\"baska\":1,\"SERVIS_ADRESLERI\":[{\"ADI\":\"b\",\"SERVIS_ADRESI\":\"https://b.ornek.test\",\"AKTIFLIK\":true}]}"));
}

TEST_F(Adres, AdrestenFirmaKodu)
{
    const std::vector<std::pair<QString, std::optional<QString>>> vakalar{
        {QStringLiteral("https://acme.ornek.test"), QStringLiteral("acme")},
        {QStringLiteral(" HTTPS://Acme-2.ORNEK.test/ "), QStringLiteral("acme-2")},
        {QStringLiteral("https://acme.ornek.test//"), std::nullopt},
        {QStringLiteral("https://acme.ornek.test/api"), std::nullopt},
        {QStringLiteral("http://acme.ornek.test"), std::nullopt},
        {QStringLiteral("https://a.b.ornek.test"), std::nullopt},
        {QStringLiteral("https://acme.ornekXtest"), std::nullopt},
        {QStringLiteral("https://.ornek.test"), std::nullopt},
        {QStringLiteral("https://demo.ornek.test.kotu.com"), std::nullopt},
    };
    for (const auto& [adres, kod] : vakalar) {
        SCOPED_TRACE(adres.toStdString());
        EXPECT_EQ(SunucuAdresi::adrestenFirmaKodu(adres), kod);
    }
}
