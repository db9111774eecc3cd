/*
 * Checks two ways of telling how long a customer's product still runs. The product editor's
 * helpers measure from an exact moment in whole 24-hour periods, while the licence list's helpers
 * measure in calendar days from a date, so the same end date can give different counts. The tests
 * pass in a fixed now or today, so the results don't depend on the clock. Customers and their JSON
 * product texts are built by small helpers, then flattened into rows, counted by band and
 * filtered.
 */
#include "pages/lisans.takibi/lisans.hesabi.h"
#include "pages/musteriler/musteri.urunleri.h"

#include <gtest/gtest.h>

namespace {

// Local time, as the expected texts carry no zone; without an hour and minute it means midnight.
QDateTime yerel(int y, int a, int g, int s = 0, int d = 0) { return QDateTime(QDate(y, a, g), QTime(s, d), Qt::LocalTime); }

TEST(MusteriUrunleri, KalanGunSifiraDogruKesilir)
{
    // With now at 14:00, an end at 23:00 the same day is 9 hours off and gives 0, and one 23 hours
    // past gives 0 as well, not -1. Exactly 48 hours past gives -2. A product is active only from
    // one full day left.
    const QDateTime simdi = yerel(2026, 5, 10, 14, 0);
    struct Durum {
        QDateTime bitis;
        qint64 gun;
        bool aktif;
    } durumlar[] = {
        {yerel(2026, 5, 10, 23, 0), 0, false},  // later today
        {yerel(2026, 5, 11, 0, 0), 0, false},   // midnight, 10 hours away
        {yerel(2026, 5, 11, 14, 0), 1, true},
        {yerel(2026, 5, 9, 15, 0), 0, false},   // 23 hours ago
        {yerel(2026, 5, 8, 14, 0), -2, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.bitis.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(MusteriUrunleri::kalanGun(d.bitis, simdi), d.gun);
        JsonNesne u;
        // The end goes through its text form, so the active check also covers reading back what
        // tarihMetni writes.
        u.insert("bitisTarihi", MusteriUrunleri::tarihMetni(d.bitis));
        EXPECT_EQ(MusteriUrunleri::aktif(JsonDeger(u), simdi), d.aktif);
    }
    // Midnight is 10 hours away, which is 0 whole days, so the band already reads as expired. The
    // next case is 10 days and 1 hour away and reads 10.
    EXPECT_EQ(MusteriUrunleri::bitisBandi(yerel(2026, 5, 11), simdi), QStringLiteral("Süresi doldu"));
    EXPECT_EQ(MusteriUrunleri::bitisBandi(yerel(2026, 5, 20, 15), simdi), QStringLiteral("Aktif — 10 gün kaldı"));
}

TEST(MusteriUrunleri, YeniUrunVeYaziGeriOkuma)
{
    const QDateTime simdi = yerel(2026, 11, 3, 9, 30);
    const JsonNesne yeni = MusteriUrunleri::yeniUrun(simdi);
    // The key order is part of the check: the object keeps the order of insertion.
    EXPECT_EQ(yeni.keys(), (QStringList{"urunId", "urunAdi", "baslangicTarihi", "bitisTarihi"}));
    // The id of a new product is its creation moment in milliseconds.
    EXPECT_EQ(yeni.value("urunId").toInt(), simdi.toMSecsSinceEpoch());
    EXPECT_EQ(yeni.value("baslangicTarihi").toString(), QStringLiteral("2026-11-03T09:30:00.000"));
    // The default end is the first midnight of the next year. From 3 November 09:30 that is 58
    // days and 14.5 hours, hence the 58 in the subtitle below.
    EXPECT_EQ(yeni.value("bitisTarihi").toString(), QStringLiteral("2027-01-01T00:00:00.000"));
    EXPECT_EQ(MusteriUrunleri::altYazi(JsonDeger(yeni), simdi), QStringLiteral("03.11.2026 - 01.01.2027  •  58 gün kaldı"));

    // An absent text is an empty list and goes back as "[]"; a product keeps keys the editor does not know.
    EXPECT_EQ(MusteriUrunleri::yaz(MusteriUrunleri::oku(std::nullopt)), QStringLiteral("[]"));
    // Valid JSON that is not an array also reads as an empty list.
    EXPECT_TRUE(MusteriUrunleri::oku(QStringLiteral("{\"a\":1}")).empty());
    const QString metin = QStringLiteral(R"([{"lisansNo":"X-1","urunAdi":"Yedekleme","bitisTarihi":"2027-01-01T00:00:00.000","urunId":1700000000000}])");
    JsonDizi urunler = MusteriUrunleri::oku(metin);
    ASSERT_EQ(urunler.size(), 1u);
    // Edits the object inside the list; replacing the value of an existing key leaves the key in
    // its place, which the exact text below relies on.
    urunler[0].nesne()->insert("urunAdi", QStringLiteral("Yedekleme Plus"));
    EXPECT_EQ(MusteriUrunleri::yaz(urunler),
              QStringLiteral(R"([{"lisansNo":"X-1","urunAdi":"Yedekleme Plus","bitisTarihi":"2027-01-01T00:00:00.000","urunId":1700000000000}])"));

    EXPECT_EQ(MusteriUrunleri::silmeSorusu(urunler[0]), QStringLiteral("\"Yedekleme Plus\" listeden kaldırılacak. Onaylıyor musunuz?"));
    // A product without a name gets a general wording instead of empty quotes.
    EXPECT_EQ(MusteriUrunleri::silmeSorusu(JsonDeger(JsonNesne())), QStringLiteral("\"Bu ürün\" listeden kaldırılacak. Onaylıyor musunuz?"));
}

// An empty optional stands for a customer with no product text at all, which differs from a blank
// text.
EntMusteri musteri(const char* unvan, std::optional<QString> urunler)
{
    EntMusteri m;
    m.musteriUnvani = QString::fromUtf8(unvan);
    m.musteriUrunleriJson = std::move(urunler);
    return m;
}

// The name goes into the JSON unescaped, so it must hold no quotes or backslashes.
QString urun(const char* ad, const QString& bitis)
{
    return QStringLiteral(R"({"urunAdi":"%1","bitisTarihi":"%2"})").arg(QString::fromUtf8(ad), bitis);
}

TEST(LisansTakibi, BantlarVeMetinler)
{
    using namespace LisansHesabi;
    // Only the date counts here: 23:59 today is 0 days, and one second before today's midnight is
    // already -1. Day 30 is the last of the soon band and day 31 the first active one.
    const QDate bugun(2026, 5, 10);
    struct Durum {
        QString bitis;
        qint64 gun;
        Bant bant;
        const char* metin;
    } durumlar[] = {
        {QStringLiteral("2026-05-10T23:59:00"), 0, Bant::Yakinda, "Bugün doluyor"},
        {QStringLiteral("2026-06-09T00:00:00"), 30, Bant::Yakinda, "30 gün kaldı"},
        {QStringLiteral("2026-06-10T00:00:00"), 31, Bant::Aktif, "31 gün kaldı"},
        {QStringLiteral("2026-05-09T23:59:59"), -1, Bant::Dolmus, "1 gün geçti"},
        {QStringLiteral("2026-05-11T00:00:00.000"), 1, Bant::Yakinda, "1 gün kaldı"},
        {QStringLiteral("2026-05-11T01:00:00Z"), 1, Bant::Yakinda, "1 gün kaldı"},  // the date as written, not converted
        {QStringLiteral("2026-05-11"), 1, Bant::Yakinda, "1 gün kaldı"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.bitis.toStdString());
        const QList<UrunKaydi> k = kayitlar({musteri("A", u'[' + urun("x", d.bitis) + u']')}, bugun);
        ASSERT_EQ(k.size(), 1);
        EXPECT_EQ(kalanGun(k[0].bitis, bugun), d.gun);
        // Takes the expected day count, not the computed one, so a wrong count fails only the
        // check above.
        EXPECT_EQ(bant(d.gun), d.bant);
        EXPECT_EQ(kalanMetin(d.gun), QString::fromUtf8(d.metin));
    }
}

TEST(LisansTakibi, SatirlarSayilarVeSuzme)
{
    using namespace LisansHesabi;
    const QDate bugun(2026, 5, 10);
    // Blank text, an object instead of an array, no text, a missing date and a date not in ISO
    // form each yield no row. That leaves three rows from the first customer and one from the
    // last.
    const QList<EntMusteri> musteriler{
        musteri("Işık Yazılım", QStringLiteral("[%1,%2,%3]").arg(urun("Yedekleme", "2026-08-01T00:00:00"),
                                                               urun("  ", "2026-05-01T00:00:00"),
                                                               urun("Bakım", "2026-05-20T00:00:00"))),
        musteri("Boş", QStringLiteral("   ")),
        musteri("Bozuk", QStringLiteral("{\"urunAdi\":\"x\"}")),
        musteri("Yok", std::nullopt),
        musteri("Tarihsiz", QStringLiteral(R"([{"urunAdi":"Lisans"},{"urunAdi":"Eski","bitisTarihi":"31.12.2025"}])")),
        musteri("Ege", u'[' + urun("Antivirüs", "2026-05-20T12:00:00") + u']'),
    };
    const QList<UrunKaydi> k = kayitlar(musteriler, bugun);
    ASSERT_EQ(k.size(), 4);
    EXPECT_EQ(k[0].urunAdi, QString());  // trimmed blank name, the longest overdue first
    EXPECT_EQ(k[1].urunAdi, QStringLiteral("Bakım"));
    EXPECT_EQ(k[2].urunAdi, QStringLiteral("Antivirüs"));  // same day: the order received
    EXPECT_EQ(k[3].urunAdi, QStringLiteral("Yedekleme"));

    // The ends lie -9, 10, 10 and 83 days from today.
    const Sayilar s = say(k, bugun);
    EXPECT_EQ(s.dolmus, 1);
    EXPECT_EQ(s.yakinda, 2);
    EXPECT_EQ(s.aktif, 1);

    EXPECT_EQ(suz(k, Filtre::Yakinda, {}, bugun).size(), 2);
    EXPECT_EQ(suz(k, Filtre::Dolmus, {}, bugun).size(), 1);
    // The search text is trimmed, ignores case and matches part of a name.
    EXPECT_EQ(suz(k, Filtre::Aktif, QStringLiteral(" yedek "), bugun).size(), 1);
    // A blank-named product is found by its customer, however the Turkish i is typed.
    for (const char* aranan : {"ANTİ", "anti"}) EXPECT_EQ(suz(k, Filtre::Tumu, QString::fromUtf8(aranan), bugun).size(), 1) << aranan;
    // A match on the customer brings all three of its products, the blank-named one included.
    for (const char* aranan : {"IŞIK", "ışık", "işık", " Işık "})
        EXPECT_EQ(suz(k, Filtre::Tumu, QString::fromUtf8(aranan), bugun).size(), 3) << aranan;
    // Band and search apply together: the other product ending that day belongs to another
    // customer.
    EXPECT_EQ(suz(k, Filtre::Yakinda, QStringLiteral("ışık"), bugun)[0].urunAdi, QStringLiteral("Bakım"));
}

}  // namespace
