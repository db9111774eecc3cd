// The quote editor's arithmetic: totals, lira/dollar conversion at the rate threshold, price
// lists, the line dialog's numbers, reordering, the save check, copies and invoice lines.
#include "library/bicim/islemler.h"
#include "pages/teklifler/teklif.hesap.h"

#include <gtest/gtest.h>

namespace {

using namespace TeklifHesap;

// Checks the quote arithmetic by calling the free functions of TeklifHesap on plain records and
// comparing the resulting numbers and the Turkish texts shown to the user. Three small builders
// make a quote line, a stock card and a quote, and each test sets further fields only where its
// case needs them. Currency code 1 appears in the texts as TL and 2 as Dolar. Several tests change
// one list step by step, so later expectations rest on the earlier calls and the order of those
// steps matters.
EntTeklifDetay satir(std::optional<double> miktar, std::optional<double> fiyat, qint64 stokId = 0, QString ad = {})
{
    EntTeklifDetay d;
    d.stokMiktar = miktar;
    d.stokBirimFiyat = fiyat;
    d.stokId = stokId;
    // Assigned even when no name is passed, so the field holds a value and the ordering tests can
    // dereference it without a check.
    d.stokAdi = ad;
    return d;
}

EntStok stok(qint64 id, std::optional<qint64> doviz, double fiyat)
{
    EntStok s;
    s.id = id;
    s.stokAdi = QStringLiteral("Stok %1").arg(id);
    s.dovizId = doviz;
    s.tanimliFiyat = fiyat;
    return s;
}

// Sets currency and rate only. The other fields keep their defaults, and the totals test relies on
// that: its first run expects tax without having switched the tax fields on.
EntTeklif teklif(int doviz, std::optional<double> kur)
{
    EntTeklif t;
    t.dovizTuru = doviz;
    t.dovizKuru = kur;
    return t;
}

TEST(TeklifHesap, ToplamlarKdvIleVeKdvsiz)
{
    EntTeklif t = teklif(2, 40);
    QList<EntTeklifDetay> d{satir(2, 10), satir(1, 5.5)};
    // 2 x 10 + 1 x 5.5 = 25.50, tax at 20% is 5.10, together 30.60, and at rate 40 that makes
    // 1,224.00 lira. The call also writes into the lines: order numbers counting from 1 and each
    // line's own total.
    hesapla(t, d);
    EXPECT_EQ(Islemler::fiyatFormat(*t.toplam), QStringLiteral("25,50"));
    EXPECT_EQ(Islemler::fiyatFormat(*t.kdvToplam), QStringLiteral("5,10"));
    EXPECT_EQ(Islemler::fiyatFormat(*t.genelToplam), QStringLiteral("30,60"));
    EXPECT_EQ(Islemler::fiyatFormat(*t.tlToplam), QStringLiteral("1.224,00"));
    EXPECT_EQ(d[0].siraNo, 1);
    EXPECT_EQ(d[1].siraNo, 2);
    EXPECT_DOUBLE_EQ(*d[0].stokSatirToplam, 20);

    // With the tax fields hidden the tax becomes 0 instead of keeping the 5.10 of the first run,
    // so the grand total falls back to the plain sum.
    t.kdvAlanlariGozuksun = false;
    hesapla(t, d);
    EXPECT_EQ(Islemler::fiyatFormat(*t.kdvToplam), QStringLiteral("0,00"));
    EXPECT_EQ(Islemler::fiyatFormat(*t.genelToplam), QStringLiteral("25,50"));

    // A line without quantity or price gets 1 and 0 stored; no rate counts as 1.
    EntTeklif lira = teklif(1, std::nullopt);
    QList<EntTeklifDetay> eksik{satir(std::nullopt, std::nullopt), satir(std::nullopt, 7)};
    hesapla(lira, eksik);
    EXPECT_EQ(eksik[0].stokMiktar, 1.0);
    EXPECT_EQ(eksik[0].stokBirimFiyat, 0.0);
    // The lines give 1 x 0 + 1 x 7 = 7, plus 20% tax 8.4, times the fallback rate 1.
    EXPECT_DOUBLE_EQ(*lira.tlToplam, 8.4);
}

TEST(TeklifHesap, KurKutusuOkumasi)
{
    EXPECT_DOUBLE_EQ(kurOku(QStringLiteral("41,5")), 41.5);
    // The dot groups thousands and the comma marks decimals; reading the dot as a decimal point
    // would break this case.
    EXPECT_DOUBLE_EQ(kurOku(QStringLiteral("1.234,5")), 1234.5);
    // Empty and unreadable text both give 1, the rate that leaves an amount unchanged when
    // multiplied or divided.
    EXPECT_DOUBLE_EQ(kurOku(QString()), 1);
    EXPECT_DOUBLE_EQ(kurOku(QStringLiteral("abc")), 1);
}

TEST(TeklifHesap, StokFiyatiTeklifKuruylaCevrilir)
{
    struct Durum {
        const char* ad;
        int teklifDoviz;
        double kur;
        std::optional<qint64> stokDoviz;
        double fiyat;
        double beklenen;
        // The first counts prices that were converted, the second those in another currency that
        // stayed as they were for lack of a usable rate. A line with no currency, a zero price or
        // the quote's own currency enters neither count.
        int cevrilen, cevrilmeyen;
    };
    // The rate must lie above 1.0001 to count as entered. Lira to dollar divides, 100 / 40 = 2.5;
    // dollar to lira multiplies. Results are rounded to two places: 3.333 x 40.123 = 133.72996
    // becomes 133.73.
    const Durum durumlar[] = {
        {"lira stok, dolar teklif, 40", 2, 40, 1, 100, 2.5, 1, 0},
        {"kur tam eşikte: çevrilmez", 2, 1.0001, 1, 100, 100, 0, 1},
        {"kur eşiğin üstünde", 2, 1.0002, 1, 100, 99.98, 1, 0},
        {"dolar stok, lira teklif", 1, 40.123, 2, 3.333, 133.73, 1, 0},
        {"para birimi yok", 2, 40, std::nullopt, 100, 100, 0, 0},
        {"sıfır fiyat sayılmaz", 2, 1, 1, 0, 0, 0, 0},
        {"aynı para birimi", 1, 40, 1, 100, 100, 0, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EntTeklif t = teklif(d.teklifDoviz, d.kur);
        t.id = 9;
        const StokEkleme e = stokSatirlari({stok(5, d.stokDoviz, d.fiyat)}, t);
        ASSERT_EQ(e.satirlar.size(), 1);
        EXPECT_DOUBLE_EQ(*e.satirlar[0].stokBirimFiyat, d.beklenen);
        // A new line starts with quantity 1, so its total equals its unit price.
        EXPECT_DOUBLE_EQ(*e.satirlar[0].stokSatirToplam, d.beklenen);
        EXPECT_EQ(e.satirlar[0].stokMiktar, 1.0);
        EXPECT_EQ(e.satirlar[0].stokId, 5);
        EXPECT_EQ(e.satirlar[0].teklifId, 9);
        EXPECT_EQ(e.satirlar[0].stokMarka, QString());
        EXPECT_EQ(e.cevrilen, d.cevrilen);
        EXPECT_EQ(e.cevrilmeyen, d.cevrilmeyen);
    }

    const EntTeklif dolar = teklif(2, 40);
    EXPECT_EQ(stokEklemeNotu(stokSatirlari({stok(1, 1, 100)}, dolar), dolar)->metin,
              QStringLiteral("1 kalemin fiyatı teklif kuruyla (40,00) Dolara çevrildi."));
    // A rate exactly at the threshold is treated as not entered, so both lira items stay
    // unconverted and the note becomes a warning.
    const EntTeklif kursuz = teklif(2, 1.0001);
    const auto uyari = stokEklemeNotu(stokSatirlari({stok(1, 1, 100), stok(2, 1, 5)}, kursuz), kursuz);
    EXPECT_TRUE(uyari->uyari);
    EXPECT_EQ(uyari->metin, QStringLiteral("2 kalemin fiyatı farklı para biriminde ama kur girilmemiş; fiyatlar çevrilmedi."));
    const EntTeklif lira = teklif(1, 40);
    EXPECT_EQ(stokEklemeNotu(stokSatirlari({stok(1, 2, 1)}, lira), lira)->metin,
              QStringLiteral("1 kalemin fiyatı teklif kuruyla (40,00) TL'ye çevrildi."));
    // Nothing was converted or left unconverted, so there is no note at all.
    EXPECT_FALSE(stokEklemeNotu(stokSatirlari({stok(1, 1, 1)}, lira), lira));
}

TEST(TeklifHesap, FiyatListesiUygulamasi)
{
    // List name, list currency and prices keyed by stock id. Stock 2 is left out on purpose, so
    // the middle line has no match.
    FiyatBulSonuc dolarListe{QStringLiteral("Toptan"), 2, {}};
    dolarListe.fiyatlar.insert(1, 10.0);
    dolarListe.fiyatlar.insert(3, 2.0);
    QList<EntTeklifDetay> d{satir(2, 100, 1), satir(1, 5, 2), satir(1, 7, 3)};

    // A dollar list on a lira quote without a rate changes nothing.
    ListeUygulama u = listeDegerlendir(d, {0, 1, 2}, dolarListe, teklif(1, 1));
    EXPECT_EQ(u.durum, ListeUygulama::Durum::KurYok);
    EXPECT_EQ(u.uyari.metin, QStringLiteral("Liste Dolar, teklif TL: çevirmek için önce döviz kurunu girin."));

    // At rate 40 the matched lines (stock 1 and 3) are converted.
    u = listeDegerlendir(d, {0, 1, 2}, dolarListe, teklif(1, 40));
    ASSERT_EQ(u.durum, ListeUygulama::Durum::Uygulanir);
    EXPECT_EQ(u.eslesenler, (QList<int>{0, 2}));
    EXPECT_EQ(u.soru, QStringLiteral("2 kalemin fiyatı 'Toptan' listesinden güncellensin mi?\n\nListe Dolar; teklif kuruyla (40,00) çevrilecek."));
    // Works from the result of the evaluation, which carries the matched rows and the rate, so the
    // rows must not move between the two calls. 10 x 40 = 400 and 2 x 40 = 80; the unmatched row
    // keeps its 5 and quantities stay untouched.
    const Bildirim not_ = listeUygula(d, u, dolarListe);
    EXPECT_EQ(not_.metin, QStringLiteral("2 kalemin fiyatı 'Toptan' listesinden alındı (kur 40,00 ile çevrildi)."));
    EXPECT_DOUBLE_EQ(*d[0].stokBirimFiyat, 400);
    EXPECT_DOUBLE_EQ(*d[1].stokBirimFiyat, 5);
    EXPECT_DOUBLE_EQ(*d[2].stokBirimFiyat, 80);
    EXPECT_EQ(d[0].stokMiktar, 2.0);

    // Same currency: no conversion, no rate needed.
    u = listeDegerlendir(d, {0}, dolarListe, teklif(2, std::nullopt));
    EXPECT_EQ(u.soru, QStringLiteral("1 kalemin fiyatı 'Toptan' listesinden güncellensin mi?"));
    EXPECT_EQ(listeUygula(d, u, dolarListe).metin, QStringLiteral("1 kalemin fiyatı 'Toptan' listesinden alındı."));
    EXPECT_DOUBLE_EQ(*d[0].stokBirimFiyat, 10);

    // Only the given lines count: the new line without a list price matches nothing.
    u = listeDegerlendir(d, {1}, dolarListe, teklif(2, 40));
    EXPECT_EQ(u.durum, ListeUygulama::Durum::Eslesmedi);
    EXPECT_EQ(u.uyari.metin, QStringLiteral("'Toptan' listesinde bu kalemlerin fiyatı tanımlı değil."));
    // A failed lookup names no list.
    EXPECT_EQ(listeDegerlendir(d, {0}, FiyatBulSonuc{}, teklif(1, 1)).uyari.metin,
              QStringLiteral("'' listesinde bu kalemlerin fiyatı tanımlı değil."));

    // Ids of 0 or below are dropped and duplicates collapse, keeping the order of first
    // appearance: 4, 0, 2, 4, -1 gives 4, 2.
    EXPECT_EQ(stokIdleri({satir(1, 1, 4), satir(1, 1, 0), satir(1, 1, 2), satir(1, 1, 4), satir(1, 1, -1)}), (QList<qint64>{4, 2}));
}

TEST(TeklifHesap, KalemDialogununSayilari)
{
    EXPECT_EQ(Kalem::toplamMetni(QStringLiteral("3"), QStringLiteral("2,5")), QStringLiteral("7,50"));
    // The unit price worked back from a total is not rounded to two places; 33,33 x 3 would give
    // 99,99 instead of 100.
    EXPECT_EQ(Kalem::fiyatMetni(QStringLiteral("3"), QStringLiteral("100")), QStringLiteral("33,333333333333336"));
    // An empty quantity yields 0,00 rather than a division by zero.
    EXPECT_EQ(Kalem::fiyatMetni(QString(), QStringLiteral("100")), QStringLiteral("0,00"));
    EXPECT_EQ(Kalem::miktarBaslangic(3.0), QStringLiteral("3"));
    EXPECT_EQ(Kalem::miktarBaslangic(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(Kalem::miktarBaslangic(std::nullopt), QStringLiteral("0"));
    EXPECT_EQ(Kalem::sayiBaslangic(10.0), QStringLiteral("10,00"));
    EXPECT_EQ(Kalem::sayiBaslangic(std::nullopt), QStringLiteral("0,00"));

    // Zero, negative and unreadable quantities are all stored as 1, so the line total is 1 x 4.5.
    for (const char* miktar : {"0", "-2", "abc"}) {
        SCOPED_TRACE(miktar);
        EntTeklifDetay d;
        Kalem::uygula(d, QStringLiteral("Vida"), QStringLiteral("M"), QStringLiteral("Adet"), QString::fromLatin1(miktar),
                      QStringLiteral("4,5"));
        EXPECT_EQ(d.stokMiktar, 1.0);
        EXPECT_EQ(d.stokBirimFiyat, 4.5);
        EXPECT_EQ(d.stokSatirToplam, 4.5);
        EXPECT_EQ(d.stokAdi, QStringLiteral("Vida"));
    }
}

TEST(TeklifHesap, SiralamaVeTasima)
{
    QList<EntTeklifDetay> d{satir(1, 1, 1, QStringLiteral("1")), satir(1, 1, 2, QStringLiteral("2")), satir(1, 1, 3, QStringLiteral("3"))};
    // Captures the list by reference, so each call reads the order as it stands at that moment.
    const auto adlar = [&d] {
        QStringList l;
        for (const auto& x : d) l.append(*x.stokAdi);
        return l.join(QLatin1Char(','));
    };
    // Target 3 is one past the last index of three rows and puts the row at the end.
    tasi(d, 0, 3);
    EXPECT_EQ(adlar(), QStringLiteral("2,3,1"));
    EntTeklif t;
    // Moving is followed by a recalculation here, which numbers the lines by their new positions.
    hesapla(t, d);
    EXPECT_EQ(d[0].siraNo, 1);
    EXPECT_EQ(d[2].siraNo, 3);
    tasi(d, 2, 0);  // back up to the top
    EXPECT_EQ(adlar(), QStringLiteral("1,2,3"));
    tasi(d, 1, 1);
    EXPECT_EQ(adlar(), QStringLiteral("1,2,3"));

    // Loading sorts by order number, a missing one as 99, ties in the server's order.
    QList<EntTeklifDetay> y{satir(1, 1, 0, QStringLiteral("a")), satir(1, 1, 0, QStringLiteral("b")),
                            satir(1, 1, 0, QStringLiteral("c")), satir(1, 1, 0, QStringLiteral("d"))};
    y[0].siraNo = std::nullopt;
    y[1].siraNo = 2;
    y[2].siraNo = 1;
    y[3].siraNo = 2;
    siraya(y);
    QStringList l;
    for (const auto& x : y) l.append(*x.stokAdi);
    EXPECT_EQ(l.join(QLatin1Char(',')), QStringLiteral("c,b,d,a"));
}

TEST(TeklifHesap, KayitKontroluVeKopya)
{
    // Each missing item adds its own line to the message; an empty string means nothing is
    // missing.
    EXPECT_EQ(eksikler(EntCari{}, {}), QStringLiteral("-Müşteri adını doldurunuz!\n-Listeye stok ekleyiniz!"));
    EntCari c;
    c.unvan = QStringLiteral("Acme");
    EXPECT_EQ(eksikler(c, {satir(1, 1)}), QString());

    EntTeklif t = teklif(2, 40);
    t.id = 57;
    t.musteriId = 4;
    t.teklifOlusturan = QStringLiteral("Ayşe");
    t.ekleyenKullaniciId = 3;
    t.fisOnayDurum = 1;
    t.fisAciklama = QStringLiteral("Şartlar");
    QList<EntTeklifDetay> d{satir(1, 1)};
    d[0].id = 8;
    d[0].teklifId = 57;
    const QDateTime simdi(QDate(2026, 1, 15), QTime(9, 5));
    // The copy loses its own id, its customer link, its creator fields and the ids on its lines,
    // and takes the given time as its creation date. Approval state and terms carry over.
    kopyala(t, d, simdi);
    EXPECT_EQ(t.id, 0);
    EXPECT_EQ(t.musteriId, 0);
    EXPECT_EQ(t.eklemeTarihi->zaman, simdi);
    EXPECT_FALSE(t.teklifOlusturan);
    EXPECT_FALSE(t.ekleyenKullaniciId);
    EXPECT_EQ(t.fisOnayDurum, 1);
    EXPECT_EQ(t.fisAciklama, QStringLiteral("Şartlar"));
    EXPECT_EQ(d[0].id, 0);
    EXPECT_EQ(d[0].teklifId, 0);
}

TEST(TeklifHesap, TarihSaatiKorunur)
{
    const Tarih onceki(QDateTime(QDate(2026, 3, 2), QTime(14, 35, 12)));
    // The new day is joined with the previous hour and minute, and the seconds are dropped:
    // 14:35:12 becomes 14:35. The current time is used only when there is no previous value, as
    // below.
    EXPECT_EQ(tarihSec(QDate(2026, 4, 9), onceki, QDateTime()), QDateTime(QDate(2026, 4, 9), QTime(14, 35)));
    const QDateTime simdi(QDate(2026, 1, 1), QTime(8, 7, 30));
    EXPECT_EQ(tarihSec(QDate(2026, 4, 9), std::nullopt, simdi), QDateTime(QDate(2026, 4, 9), QTime(8, 7)));
}

TEST(TeklifHesap, MusteriOzetiVeListeEtiketi)
{
    EntCari c;
    c.id = 3;
    c.cariKodu = QStringLiteral("C-1");
    c.telefon = QStringLiteral("0212");
    c.vergiDairesi = QStringLiteral("Kadıköy");
    c.vergiNo = QStringLiteral("123");
    c.adres = QStringLiteral("İstanbul");
    QList<OzetOgesi> o = musteriOzeti(c);
    ASSERT_EQ(o.size(), 4);
    EXPECT_EQ(o[2].metin, QStringLiteral("Kadıköy / 123"));
    c.vergiDairesi = QString();
    // Id 0 adds the note about the missing customer record while the cleared address removes an
    // entry, so the count stays at four.
    c.id = 0;
    c.adres.reset();
    o = musteriOzeti(c);
    ASSERT_EQ(o.size(), 4);
    EXPECT_EQ(o[2].metin, QStringLiteral("123"));
    EXPECT_EQ(o[3].metin, QStringLiteral("Cari kaydı yok — kaydedince otomatik cari açılır"));

    EntFiyatListesi l;
    l.adi = QStringLiteral("Toptan");
    l.dovizTuru = 2;
    // Type 1 adds the purchase mark to the label; type 2, further down, adds nothing.
    l.tur = 1;
    EXPECT_EQ(fiyatListesiEtiketi(l), QStringLiteral("Toptan  (Dolar, alış)"));
    l.dovizTuru = 1;
    l.tur = 2;
    EXPECT_EQ(fiyatListesiEtiketi(l), QStringLiteral("Toptan  (TL)"));
}

TEST(TeklifHesap, FaturaSatirlariVeKurSecenekleri)
{
    EntTeklif dolar = teklif(2, 38.5);
    QList<EntTeklifDetay> d{satir(3, 10, 7, QStringLiteral("Vida")), satir(std::nullopt, 1.23456, 0, QStringLiteral("El işi"))};
    d[0].stokBirimAdi = QStringLiteral("Adet");
    // Unit prices go out in lira, 10 x 38.5 = 385, while the dollar price and currency code are
    // kept beside them.
    QList<EntFisDetay> f = faturaSatirlari(dolar, d, 38.5);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].id, 0);
    EXPECT_EQ(f[0].stokId, 7);
    EXPECT_EQ(f[0].satirAciklamasi, QStringLiteral("Vida"));
    EXPECT_EQ(f[0].birimAdi, QStringLiteral("Adet"));
    EXPECT_EQ(f[0].miktar, 3.0);
    EXPECT_DOUBLE_EQ(*f[0].birimFiyat, 385);
    EXPECT_EQ(f[0].dovizId, 2);
    EXPECT_EQ(f[0].dovizFiyat, 10.0);
    EXPECT_EQ(f[0].kdvOrani, 20);
    EXPECT_EQ(f[0].iskontoTutari, 0.0);
    EXPECT_EQ(f[1].miktar, 1.0);
    EXPECT_DOUBLE_EQ(*f[1].birimFiyat, 47.5306);  // 1.23456 x 38.5 = 47.53056, to four places

    EntTeklif lira = teklif(1, 1);
    // Hiding the tax fields on the quote does not affect the invoice lines, which still carry 20%.
    // A lira quote also leaves the foreign currency fields unset.
    lira.kdvAlanlariGozuksun = false;
    f = faturaSatirlari(lira, {satir(1, 12.34567, 1)}, 1);
    EXPECT_DOUBLE_EQ(*f[0].birimFiyat, 12.3457);
    EXPECT_FALSE(f[0].dovizId);
    EXPECT_FALSE(f[0].dovizFiyat);
    EXPECT_EQ(f[0].kdvOrani, 20);

    QList<KurSecenegi> k = kurSecenekleri(38.5, 41.25);
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k[0].metin, QStringLiteral("Teklif kuru (38,50)"));
    EXPECT_FALSE(k[0].dolu);
    EXPECT_EQ(k[1].metin, QStringLiteral("Bugünkü kur (41,25)"));
    EXPECT_TRUE(k[1].dolu);
    // Rates at or below the threshold, a missing rate and a zero rate are not offered, so the list
    // can be empty.
    EXPECT_TRUE(kurSecenekleri(1.0, std::nullopt).isEmpty());
    EXPECT_EQ(kurSecenekleri(1.0001, 0.0).size(), 0);
}

}  // namespace
