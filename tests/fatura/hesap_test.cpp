#include "pages/fatura/fatura.hesap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace FaturaHesap;

QString k(const char* s) { return QString::fromUtf8(s); }

TEST(FaturaHesap, TutarOkuma)
{
    const struct {
        const char* metin;
        double beklenen;
    } durumlar[] = {
        {"41,5", 41.5}, {"1.234,56", 1234.56}, {"1.234", 1.234}, {"1,234.56", 1.23456},
        {"", 0},        {"abc", 0},            {"  38,25 ", 38.25}, {"-3", -3},
    };
    for (const auto& d : durumlar) EXPECT_DOUBLE_EQ(sayiOku(k(d.metin)), d.beklenen) << d.metin;
    // A blank or unreadable rate is no rate at all.
    EXPECT_EQ(kurOku(QString()), std::nullopt);
    EXPECT_EQ(kurOku(k("0")), std::nullopt);
    EXPECT_EQ(kurOku(k("-1")), std::nullopt);
    EXPECT_EQ(kurOku(k("1.234,56")), 1234.56);
}

TEST(FaturaHesap, YuvarlamaVeMetinler)
{
    EXPECT_EQ(round2(2.675), 2.67);  // the binary value lies below the half
    EXPECT_EQ(round2(0.125), 0.13);  // an exact half goes away from zero
    EXPECT_EQ(round2(-0.125), -0.13);
    EXPECT_EQ(round4(10 * 41.3751), 413.751);
    EXPECT_EQ(round4(1.00005), 1.0001);  // stored a hair above the half
    EXPECT_EQ(round4(2.00005), 2.0);     // and this one a hair below
    EXPECT_EQ(round4(0.03125), 0.0313);

    const struct {
        double sayi;
        const char* alan;
        const char* miktar;
    } metinler[] = {
        {41, "41.0", "41"}, {41.3751, "41.3751", "41.3751"}, {0, "0.0", "0"}, {2.5, "2.5", "2.5"},
        {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004"}, {-0.0, "0.0", "0"}, {1e21, "1000000000000000000000.0", "1000000000000000000000"},
    };
    for (const auto& m : metinler) {
        EXPECT_EQ(alanMetni(m.sayi), k(m.alan));
        EXPECT_EQ(miktarMetni(m.sayi), k(m.miktar));
    }
    EXPECT_EQ(sabitMetin(10, 2), k("10.00"));
    EXPECT_EQ(sabitMetin(413.7, 4), k("413.7000"));
    EXPECT_EQ(sabitMetin(std::nan(""), 2), k("0"));
}

EntStok kart(qint64 id, double fiyat, std::optional<qint64> doviz, std::optional<qint64> kdv = std::nullopt)
{
    EntStok s;
    s.id = id;
    s.stokKodu = QStringLiteral("STK-%1").arg(id);
    s.stokAdi = QStringLiteral("Stok %1").arg(id);
    s.birimAdi = QStringLiteral("Adet");
    s.tanimliFiyat = fiyat;
    s.dovizId = doviz;
    s.kdvOrani = kdv;
    return s;
}

TEST(FaturaHesap, StokKalemiVeKurDegisimi)
{
    // A dollar card at 41.37: round2 in lira, dollar price kept.
    EntFisDetay dolar = stokKalemi(kart(5, 10, 2, 18), 0, 41.37);
    EXPECT_EQ(dolar.birimFiyat, 413.7);
    EXPECT_EQ(dolar.dovizId, 2);
    EXPECT_EQ(dolar.dovizFiyat, 10.0);
    EXPECT_EQ(dolar.miktar, 1.0);
    EXPECT_EQ(dolar.kdvOrani, 18);
    EXPECT_EQ(dolar.iskontoTutari, 0.0);
    EXPECT_EQ(dolar.id, 0);
    EXPECT_EQ(dolar.stokAdi, QStringLiteral("Stok 5"));

    // The same card without a rate stays a lira line at its dollar figure; VAT 20 by default.
    EntFisDetay kursuz = stokKalemi(kart(5, 10, 2), 7, std::nullopt);
    EXPECT_EQ(kursuz.birimFiyat, 10.0);
    EXPECT_FALSE(kursuz.dovizId.has_value());
    EXPECT_FALSE(kursuz.dovizFiyat.has_value());
    EXPECT_EQ(kursuz.kdvOrani, 20);
    EXPECT_EQ(kursuz.fisId, 7);
    EXPECT_FALSE(dolarKalem(kursuz));

    // A lira card without a price.
    EntStok fiyatsiz = kart(6, 0, std::nullopt);
    fiyatsiz.tanimliFiyat.reset();
    EXPECT_EQ(stokKalemi(fiyatsiz, 0, 41.37).birimFiyat, 0.0);

    // The rate changes: dollar lines only, to four places.
    QList<EntFisDetay> satirlar{dolar, kursuz};
    kurlaFiyatla(satirlar, 41.3751);
    EXPECT_EQ(satirlar[0].birimFiyat, 413.751);
    EXPECT_EQ(satirlar[1].birimFiyat, 10.0);
}

TEST(FaturaHesap, FiyatListesi)
{
    EntFisDetay d = stokKalemi(kart(5, 10, 2), 0, 40);
    listeFiyati(d, 250, false, 40);  // a lira list clears the dollar pricing
    EXPECT_FALSE(d.dovizId.has_value());
    EXPECT_FALSE(d.dovizFiyat.has_value());
    EXPECT_EQ(d.birimFiyat, 250.0);
    listeFiyati(d, 12.345, true, 41.37);
    EXPECT_EQ(d.dovizId, 2);
    EXPECT_EQ(d.dovizFiyat, 12.345);
    EXPECT_EQ(d.birimFiyat, round2(12.345 * 41.37));

    QList<EntFisDetay> satirlar;
    for (const qint64 id : {4, 0, 9, 4, -1, 2}) {
        EntFisDetay s;
        s.stokId = id;
        satirlar.append(s);
    }
    satirlar.append(EntFisDetay());  // no stock id
    EXPECT_EQ(stokIdleri(satirlar), (QList<qint64>{4, 9, 2}));
}

TEST(FaturaHesap, ToplamlarVeNotlar)
{
    EntFisDetay a;
    a.miktar = 3;
    a.birimFiyat = 100;
    a.iskontoTutari = 30;
    a.kdvOrani = 20;
    EntFisDetay b;
    b.miktar = 2;
    b.birimFiyat = 413.7;
    b.dovizId = 2;
    b.dovizFiyat = 10;
    b.kdvOrani = 10;
    const Toplamlar t = toplamlar({a, b});
    EXPECT_DOUBLE_EQ(t.matrah, 270 + 827.4);
    EXPECT_DOUBLE_EQ(t.kdv, 54 + 82.74);
    EXPECT_DOUBLE_EQ(t.genel, t.matrah + t.kdv);
    EXPECT_EQ(toplamlar({}).genel, 0.0);

    EntCari lira;
    lira.unvan = QStringLiteral("Ak Gıda");
    EntCari dolarCari = lira;
    dolarCari.dovizTuru = 2;
    // No rate: no equivalent; a lira account with lira lines: none either.
    EXPECT_EQ(dolarKarsiligi(dolarCari, {a}, std::nullopt), std::nullopt);
    EXPECT_EQ(dolarKarsiligi(lira, {a}, 40.0), std::nullopt);
    EXPECT_DOUBLE_EQ(*dolarKarsiligi(dolarCari, {a}, 40.0), 324.0 / 40);
    EXPECT_DOUBLE_EQ(*dolarKarsiligi(lira, {a, b}, 40.0), t.genel / 40);

    EXPECT_EQ(kurAciklama(dolarCari, {a}, std::nullopt), k("Dolar carisi: cariye işlemek için kur gerekli."));
    EXPECT_EQ(kurAciklama(dolarCari, {a}, 40.0), k("Dolar carisi: fatura cariye bu kurla işlenir → 8,10 $."));
    EXPECT_EQ(kurAciklama(lira, {a, b}, std::nullopt),
              k("Dolar kalemler bu kurla TL'ye çevrilir; kur değişirse fiyatlar güncellenir."));
    EXPECT_EQ(kurAciklama(lira, {a}, 40.0), QString());
}

TEST(FaturaHesap, Dogrulama)
{
    EntCari adsiz;
    adsiz.id = 12;  // an id alone is no account: the name decides
    EntCari bosAd;
    bosAd.unvan = QString();
    EntCari adli;
    adli.unvan = QStringLiteral("Ak Gıda");
    const QList<EntFisDetay> bir{EntFisDetay()};
    EXPECT_EQ(dogrulamaMesaji(adsiz, {}), k("- Cari seçiniz\n- Kalem ekleyiniz"));
    EXPECT_EQ(dogrulamaMesaji(bosAd, bir), k("- Cari seçiniz\n"));
    EXPECT_EQ(dogrulamaMesaji(adli, {}), k("- Kalem ekleyiniz"));
    EXPECT_EQ(dogrulamaMesaji(adli, bir), QString());
}

TEST(FaturaHesap, SatirMetinleri)
{
    EntFisDetay d;
    d.stokId = 4;
    EXPECT_EQ(satirAdi(d), k("Stok #4"));
    d.satirAciklamasi = QStringLiteral("Montaj");
    EXPECT_EQ(satirAdi(d), k("Montaj"));
    d.stokAdi = QStringLiteral("Vida");
    EXPECT_EQ(satirAdi(d), k("Vida"));
    EXPECT_EQ(satirAdi(EntFisDetay()), k("Stok #0"));

    d.miktar = 2.5;
    d.birimFiyat = 1234.5;
    d.kdvOrani = 20;
    EXPECT_EQ(satirDetayi(d), k("2.5 × 1.234,50  •  KDV %20"));
    d.miktar = 3;
    d.iskontoTutari = 10;
    EXPECT_EQ(satirDetayi(d), k("3 × 1.234,50 − 10,00 isk.  •  KDV %20"));
    d.dovizId = 2;
    d.dovizFiyat = 10;
    d.birimFiyat = 413.7;
    EXPECT_EQ(satirDetayi(d), k("3 × 10,00 $ = 413,70 ₺"));

    EntCari c;
    EXPECT_EQ(vergiSatiri(c), QString());
    c.tckn = QStringLiteral("11111111111");
    EXPECT_EQ(vergiSatiri(c), k("VKN/TCKN: 11111111111"));
    c.vergiNo = QString();  // empty, not absent: no line even with an identity number
    EXPECT_EQ(vergiSatiri(c), QString());
    c.vergiNo = QStringLiteral("1234567890");
    c.eFaturaMukellef = true;
    EXPECT_EQ(vergiSatiri(c), k("VKN/TCKN: 1234567890  •  e-Fatura mükellefi"));

    EXPECT_EQ(pesinNotu(0, false), QString());
    EXPECT_EQ(pesinNotu(1, false), k("Peşin: tutar otomatik kasaya tahsilat olarak işlenir."));
    EXPECT_EQ(pesinNotu(3, true), k("Peşin: tutar otomatik kasadan ödeme olarak işlenir."));
}

TEST(FaturaHesap, KalemDialogu)
{
    EntFisDetay d;
    d.stokId = 3;
    d.stokAdi = QStringLiteral("Vida M6");
    d.miktar = 4;
    d.birimFiyat = 12.5;
    d.kdvOrani = 20;
    KalemFormu f = KalemFormu::ac(d);
    EXPECT_EQ(f.aciklama, k("Vida M6"));
    EXPECT_EQ(f.miktar, k("4"));
    EXPECT_EQ(f.fiyat, k("12,50"));
    EXPECT_EQ(f.iskonto, k("0,00"));
    EXPECT_EQ(f.kdv, k("20"));
    EXPECT_FALSE(f.dolar);
    EXPECT_EQ(f.fiyatEtiketi(), k("Birim Fiyat (₺)"));
    EXPECT_EQ(f.altYazi(40.0), k("Fiyat TL girilir"));

    // A typed description is the line's own; the stock name stays, and the dialog shows the
    // description again next time.
    f.aciklama = QStringLiteral("  Vida M6 paslanmaz  ");
    f.miktar = QStringLiteral("0");
    f.kdv = QStringLiteral("18,5");
    ASSERT_EQ(f.uygula(d, 40.0), std::nullopt);
    EXPECT_EQ(d.satirAciklamasi, k("Vida M6 paslanmaz"));
    EXPECT_EQ(d.stokAdi, k("Vida M6"));
    EXPECT_EQ(d.miktar, 1.0);
    EXPECT_EQ(d.kdvOrani, 19);
    EXPECT_EQ(KalemFormu::ac(d).aciklama, k("Vida M6 paslanmaz"));

    // A line without a stock name takes the description as its name.
    EntFisDetay bos;
    KalemFormu g = KalemFormu::ac(bos);
    EXPECT_EQ(g.aciklama, QString());
    EXPECT_EQ(g.miktar, k("0"));
    g.aciklama = QStringLiteral("Nakliye");
    g.miktar = QStringLiteral("-2");
    g.kdv = QStringLiteral("-0,5");
    g.fiyat = QStringLiteral("1.500,75");
    g.iskonto = QStringLiteral("abc");
    ASSERT_EQ(g.uygula(bos, std::nullopt), std::nullopt);
    EXPECT_EQ(bos.stokAdi, k("Nakliye"));
    EXPECT_EQ(bos.miktar, 1.0);
    EXPECT_EQ(bos.kdvOrani, -1);  // halves away from zero
    EXPECT_EQ(bos.birimFiyat, 1500.75);
    EXPECT_EQ(bos.iskontoTutari, 0.0);

    // Currency switch: to dollars with 2 places, back to lira with 4; without a rate only the
    // switch moves.
    KalemFormu c = KalemFormu::ac(d);
    c.fiyat = QStringLiteral("413,7");
    c.dovizDegistir(true, 41.37);
    EXPECT_TRUE(c.dolar);
    EXPECT_EQ(c.fiyat, k("10,00"));
    EXPECT_EQ(c.fiyatEtiketi(), k("Birim Fiyat ($)"));
    EXPECT_EQ(c.altYazi(41.37), k("10,00 $ × 41,37 = 413,70 ₺"));
    EXPECT_EQ(c.altYazi(std::nullopt), k("Önce faturadaki Dolar kurunu girin"));
    c.dovizDegistir(false, 41.37);
    EXPECT_EQ(c.fiyat, k("413,7000"));
    c.dovizDegistir(true, std::nullopt);
    EXPECT_TRUE(c.dolar);
    EXPECT_EQ(c.fiyat, k("413,7000"));

    // Dollars without a rate: refused, the line unchanged.
    const EntFisDetay once = d;
    EXPECT_EQ(c.uygula(d, std::nullopt), k("Dolar fiyat için önce kuru girin."));
    EXPECT_EQ(d, once);
    // Dollars with a rate: round4 in lira.
    c.fiyat = QStringLiteral("10");
    ASSERT_EQ(c.uygula(d, 41.3751), std::nullopt);
    EXPECT_EQ(d.dovizId, 2);
    EXPECT_EQ(d.dovizFiyat, 10.0);
    EXPECT_EQ(d.birimFiyat, 413.751);
    // Back to lira: the dollar fields go.
    KalemFormu l = KalemFormu::ac(d);
    EXPECT_TRUE(l.dolar);
    EXPECT_EQ(l.fiyat, k("10,00"));
    l.dolar = false;
    l.fiyat = QStringLiteral("400");
    ASSERT_EQ(l.uygula(d, 41.3751), std::nullopt);
    EXPECT_FALSE(d.dovizId.has_value());
    EXPECT_FALSE(d.dovizFiyat.has_value());
    EXPECT_EQ(d.birimFiyat, 400.0);
}

}  // namespace
