// The reports' rules on the examples they are known by, and every export read back through the
// app's own workbook reader.
#include "kit/kullanici.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/belgeler/excel.okuyucu.h"
#include "library/rapor/rapor.bicim.h"
#include "library/rapor/rapor.renk.h"
#include "pages/raporlar/cari.rapor.hesap.h"
#include "pages/raporlar/fatura.rapor.hesap.h"
#include "pages/raporlar/ozet.rapor.hesap.h"
#include "pages/raporlar/stok.rapor.hesap.h"

#include <gtest/gtest.h>

namespace {

using testortam::k;

// The hour defaults to 14:30 so that a range end that keeps the time of day can be told from one
// cut to midnight. Pass 0, 0 where a day's start is meant.
QDateTime an(int y, int m, int d, int h = 14, int dk = 30) { return QDateTime(QDate(y, m, d), QTime(h, dk)); }

TEST(RaporAraliklari, QuickRangesOnGivenDays)
{
    // One case: the range's key, the moment it is asked at, and the first and last moment expected
    // back.
    struct Durum {
        const char* anahtar;
        QDateTime simdi;
        QDateTime bas, bit;
    };
    // The days are picked to cross borders: 30 days back from 10 March lands in February, 90 days
    // back in the year before, and "last month" asked in January must give December of the old
    // year.
    const QDateTime simdi1 = an(2025, 3, 10), simdi2 = an(2025, 1, 15), simdi3 = an(2025, 2, 10), simdi4 = an(2025, 3, 1);
    // The day ranges count today, so N days go back N - 1 and keep the hour: 7 days from 10 March
    // 14:30 start on 4 March 14:30. The month range starts at midnight instead.
    const Durum ozet[] = {
        {"Son 7 gün", simdi1, an(2025, 3, 4), simdi1},
        {"Son 30 gün", simdi1, an(2025, 2, 9), simdi1},
        {"Son 90 gün", simdi1, an(2024, 12, 11), simdi1},
        {"Bu Ay", simdi4, QDateTime(QDate(2025, 3, 1), QTime(0, 0)), simdi4},  // the first of the month: today alone
    };
    for (const Durum& d : ozet) {
        const auto a = OzetRaporHesap::aralik(k(d.anahtar), d.simdi);
        // The range is an optional, so this stops the test before the lines below read through an
        // empty one.
        ASSERT_TRUE(a) << d.anahtar;
        EXPECT_EQ(a->first, d.bas) << d.anahtar;
        EXPECT_EQ(a->second, d.bit) << d.anahtar;
    }
    const auto gece = [](int y, int m, int g) { return QDateTime(QDate(y, m, g), QTime(0, 0)); };
    // Finished periods end at midnight of their last day (31 December 00:00), running ones end at
    // the moment asked. "son 3 ay" counts the current month: asked in February it starts on 1
    // December.
    const Durum fatura[] = {
        {"geçen ay", simdi2, gece(2024, 12, 1), gece(2024, 12, 31)},
        {"son 3 ay", simdi3, gece(2024, 12, 1), simdi3},
        {"bu ay", simdi3, gece(2025, 2, 1), simdi3},
        {"bu yıl", simdi3, gece(2025, 1, 1), simdi3},
        {"geçen yıl", simdi3, gece(2024, 1, 1), gece(2024, 12, 31)},
    };
    for (const Durum& d : fatura) {
        const auto a = FaturaRaporHesap::aralik(k(d.anahtar), d.simdi);
        ASSERT_TRUE(a) << d.anahtar;
        EXPECT_EQ(a->first, d.bas) << d.anahtar;
        EXPECT_EQ(a->second, d.bit) << d.anahtar;
    }
    EXPECT_EQ(FaturaRaporHesap::aralikEtiketi(k("geçen yıl")), k("Geçen yıl"));
    // A key that names no range gives an empty optional, not some default range.
    EXPECT_FALSE(FaturaRaporHesap::aralik(k("dün"), simdi1));
}

// `bakiye` is in the account's own currency and `bakiyeTL` in lira, so the two are equal for a
// lira account. Currency 1 is the default here; the dollar cases pass 2.
EntCariRapor cari(const char* unvan, double bakiye, double bakiyeTL, qint64 doviz = 1)
{
    EntCariRapor c;
    c.unvan = k(unvan);
    c.bakiye = bakiye;
    c.bakiyeTL = bakiyeTL;
    c.doviz = doviz;
    return c;
}

TEST(CariRaporu, DeadBandDollarAccountsAndCards)
{
    // The dead band includes its edges: 0.004 either way still counts as no balance, and 0.0041 is
    // the first value here that falls on a side. A positive balance is a debtor, a negative one a
    // creditor.
    EXPECT_EQ(CariRaporHesap::bolumu(0.004), CariBolum::sifir);
    EXPECT_EQ(CariRaporHesap::bolumu(-0.004), CariBolum::sifir);
    EXPECT_EQ(CariRaporHesap::bolumu(0.0041), CariBolum::borclu);
    EXPECT_EQ(CariRaporHesap::bolumu(-0.0041), CariBolum::alacakli);

    // A dollar creditor: its balance without a sign, red, the lira value under it.
    const EntCariRapor dolar = cari("Atlas Dış Ticaret", -120, -4100, 2);
    const RaporSatir s = CariRaporHesap::satir(dolar);
    EXPECT_EQ(s.hucreler[4].metin, k("120,00 $"));
    EXPECT_EQ(s.hucreler[4].renk, RaporRenk::olumsuz);
    EXPECT_EQ(s.hucreler[4].alt, k("≈ 4.100,00 ₺"));
    // The sort key is the lira value without its sign, 4100 and not 120, so dollar and lira
    // accounts sort on one scale. The key is a variant; std::get throws if it holds a text.
    EXPECT_EQ(std::get<double>(*s.hucreler[4].siralama), 4100);

    // The debtors add up to 100 + 4000 = 4100, the same as the dollar creditor's 4100 lira, so the
    // net is exactly zero. A net of zero goes to the favourable side.
    const QList<OzetKarti> kartlar = CariRaporHesap::kartlar({cari("A", 100, 100), cari("B", 4000, 4000)}, {dolar});
    EXPECT_EQ(kartlar[0].deger, k("4.100,00 ₺"));
    EXPECT_EQ(kartlar[0].alt, k("2 cari"));
    EXPECT_EQ(kartlar[1].deger, k("4.100,00 ₺"));
    EXPECT_EQ(kartlar[1].alt, k("içinde 120,00 $ (güncel kurla)"));
    EXPECT_EQ(kartlar[2].alt, k("lehimize"));  // D = C
    EXPECT_EQ(kartlar[2].renk, RaporRenk::lacivert);
    // With no debtors the net is 0 - 4100, which turns the third card to the unfavourable text and
    // colour.
    const QList<OzetKarti> bos = CariRaporHesap::kartlar({}, {dolar});
    EXPECT_EQ(bos[0].alt, k("0 cari"));
    EXPECT_EQ(bos[2].alt, k("aleyhimize"));
    EXPECT_EQ(bos[2].renk, RaporRenk::olumsuz);
    // The section without balances gets no total row in the table, even when it has accounts.
    EXPECT_FALSE(CariRaporHesap::toplam(CariBolum::sifir, {cari("C", 0, 0)}));
    EXPECT_EQ(CariRaporHesap::dosyaAdi(CariBolum::borclu, an(2025, 3, 15)), k("Cari_Rapor_Borclu_15-03-2025.xlsx"));
}

// An empty `maliyet` stands for an item without a purchase record, which is not the same as a cost
// of 0.
EntStokRapor stok(const char* ad, double miktar, std::optional<double> maliyet)
{
    EntStokRapor s;
    s.stokAdi = k(ad);
    s.miktar = miktar;
    s.birimMaliyet = maliyet;
    s.birim = k("Adet");
    return s;
}

TEST(StokRaporu, ZeroBandNoteAndItemsWithoutCost)
{
    // The zero band is 0.0005 wide on both sides with its edges included: 0.0005 is zero stock,
    // 0.0006 is not.
    EXPECT_EQ(StokRaporHesap::bolumu(0.0005), StokBolum::sifir);
    EXPECT_EQ(StokRaporHesap::bolumu(-0.0005), StokBolum::sifir);
    EXPECT_EQ(StokRaporHesap::bolumu(0.0006), StokBolum::arti);
    EXPECT_EQ(StokRaporHesap::bolumu(-0.0006), StokBolum::eksi);

    // An item in stock without a cost shows a dash with an info icon and a tip. Its key of -1 puts
    // it below an item that cost 0, so it comes last when the costs are sorted largest first.
    const RaporSatir uc = StokRaporHesap::satir(stok("Vida", 3, std::nullopt));
    EXPECT_EQ(uc.hucreler[4].metin, k("—"));
    EXPECT_EQ(uc.hucreler[4].ikon, k("info"));
    EXPECT_EQ(uc.hucreler[4].ipucu, k("Alış kaydı yok"));
    EXPECT_EQ(std::get<double>(*uc.hucreler[4].siralama), -1);
    EXPECT_EQ(uc.hucreler[3].metin, k("3 Adet"));
    // With zero stock the missing cost matters to nobody, so the icon is left out although the
    // cost is just as absent.
    const RaporSatir sifir = StokRaporHesap::satir(stok("Somun", 0, std::nullopt));
    EXPECT_TRUE(sifir.hucreler[4].ikon.isEmpty());
    EXPECT_EQ(sifir.hucreler[3].renk, RaporRenk::gri);

    // Pul (-2) is the one item below zero and Vida (3, no cost) the one without a purchase. Somun
    // has no cost either, but its zero stock keeps it out of the count.
    EXPECT_EQ(StokRaporHesap::notMetni({stok("Vida", 3, std::nullopt), stok("Somun", 0, std::nullopt), stok("Pul", -2, 1.5)}),
              k("1 üründe stok eksiye düşmüş: alış faturası girilmemiş ya da sayım farkı olabilir. "
                "1 ürünün alış kaydı yok; maliyet değerine katılmadı."));
    EXPECT_TRUE(StokRaporHesap::notMetni({stok("Somun", 0, std::nullopt)}).isEmpty());
    // The count of items below zero is grey while it is 0.
    const QList<OzetKarti> kartlar = StokRaporHesap::kartlar({});
    EXPECT_EQ(kartlar[2].deger, k("0"));
    EXPECT_EQ(kartlar[2].renk, RaporRenk::gri);
}

TEST(FaturaRaporu, NoteLooksMarginsAndDocumentNumbers)
{
    EntFaturaRapor r;
    // Sales of items without a stock card alone give a plain remark; it is not flagged as a
    // warning.
    r.stoksuzSatis = 250;
    auto [metin, uyari] = FaturaRaporHesap::notu(r);
    EXPECT_EQ(metin, k("Stok kartı olmayan kalemler (hizmet vb.): 250,00 ₺; maliyetsiz kabul edildi."));
    EXPECT_FALSE(uyari);
    // Once products lack a purchase record, their sentence comes first and the whole note becomes
    // a warning. The sales amount set above is still there.
    r.maliyetEksikUrun = 2;
    std::tie(metin, uyari) = FaturaRaporHesap::notu(r);
    EXPECT_TRUE(metin.startsWith(k("2 ürünün hiç alış kaydı yok;")));
    EXPECT_TRUE(uyari);

    EntFaturaRaporSatir zarar;
    zarar.id = 42;
    zarar.cari = k("Deniz Ltd.");
    zarar.kar = -10;
    zarar.karYuzde = -4;
    zarar.fisNo = k("");
    const RaporSatir s = FaturaRaporHesap::satisSatiri(zarar);
    EXPECT_EQ(s.hucreler[5].renk, RaporRenk::olumsuz);
    // The percent sign stands before the number and the sign of the number after it, with a comma
    // and one decimal: -4 becomes "%-4,0".
    EXPECT_EQ(s.hucreler[6].metin, k("%-4,0"));
    EXPECT_EQ(s.hucreler[6].renk, RaporRenk::olumsuz);
    // A profit of exactly 0 is coloured as a gain; the loss colour needs a value below zero.
    zarar.kar = 0;
    EXPECT_EQ(FaturaRaporHesap::satisSatiri(zarar).hucreler[5].renk, RaporRenk::olumlu);
    EXPECT_EQ(FaturaRaporHesap::dosyaAdi(FaturaBolum::alis, an(2025, 3, 1, 0, 0), an(2025, 3, 31)),
              k("Alis_Faturalari_01-03-2025_31-03-2025.xlsx"));
}

// The tables sort rows they have not made by keys taken from the records: each key must be the
// one the made row's cell gives (its sort value, else its lower-cased text).
TEST(FaturaRaporu, SortKeysWithoutTheRowAreTheMadeRowsKeys)
{
    QList<EntFaturaRaporSatir> faturalar;
    // The names hold dotted and dotless i in both cases, where lower-casing by hand and by the row
    // could drift apart, and a bare dash.
    for (const char* cari : {"İzmir Gıda", "ılık Ltd.", "ZEYTİN", "-"}) {
        EntFaturaRaporSatir f;
        // The list's size before the append gives ids 1 to 4, and the fields below vary by id: odd
        // ones make a loss, 2 has a missing cost, 3 has no date.
        f.id = faturalar.size() + 1;
        f.kalem = 3 * f.id;
        f.cari = k(cari);
        f.matrah = 10.5 * double(f.id);
        f.kdv = 2.1;
        f.toplam = -4;
        f.maliyet = 7;
        f.kar = f.id % 2 ? -1.5 : 2;
        f.karYuzde = 12.25;
        f.maliyetEksik = f.id == 2;
        if (f.id != 3) f.tarih = Tarih(an(2025, 3, int(f.id)));
        faturalar.append(f);
    }
    for (const EntFaturaRaporSatir& f : faturalar) {
        const RaporSatir satis = FaturaRaporHesap::satisSatiri(f), alis = FaturaRaporHesap::alisSatiri(f);
        // The columns run on to 7, past the end of a row with fewer cells. There the key must be
        // an empty text, so asking for a column that a row lacks gives a defined answer.
        for (int kolon = 0; kolon < 8; ++kolon) {
            const auto beklenen = [kolon](const RaporSatir& s) { return kolon < s.hucreler.size() ? RaporTablo::siraDegeri(s.hucreler[kolon]) : RaporSiraDegeri(QString()); };
            EXPECT_EQ(FaturaRaporHesap::satisSiraDegeri(f, kolon), beklenen(satis)) << "sales " << f.id << " column " << kolon;
            EXPECT_EQ(FaturaRaporHesap::alisSiraDegeri(f, kolon), beklenen(alis)) << "purchase " << f.id << " column " << kolon;
        }
    }
    EntUrunKar u;
    u.stokAdi = k("Çay İnce");
    u.stokKodu = k("ST-1");
    u.birim = k("Kg");
    u.miktar = 2.5;
    u.satis = 10;
    u.maliyet = 12;
    u.kar = -2;
    u.karYuzde = -16.7;
    u.maliyetEksik = true;
    const RaporSatir urun = FaturaRaporHesap::urunSatiri(u);
    // The product is a loss with a missing cost, so the cells that carry a colour or a marker are
    // compared too: neither may change the key.
    for (int kolon = 0; kolon < 7; ++kolon)
        EXPECT_EQ(FaturaRaporHesap::urunSiraDegeri(u, kolon),
                  kolon < urun.hucreler.size() ? RaporTablo::siraDegeri(urun.hucreler[kolon]) : RaporSiraDegeri(QString()))
            << "product column " << kolon;
}

// Reads an export back as the user's spreadsheet program would see it.
struct Okunan {
    // A copy of the first sheet, so it outlives the workbook it was read from. It stays empty when
    // the reading failed, and the readers below then find no cells.
    ExcelSayfa sayfa;
    explicit Okunan(const QList<QVariantList>& satirlar, const QList<double>& genislik, const QString& ad)
    {
        // The export is written to bytes and read back in memory, with no file in between.
        const OkunanKitap kitap = excelOku(ExcelIslemleri::raporBaytlari(satirlar, genislik, ad));
        EXPECT_TRUE(kitap.ok()) << qPrintable(kitap.hata);
        if (!kitap.sayfalar.isEmpty()) sayfa = kitap.sayfalar.first();
    }
    // Gives the text of a text cell only. A missing cell or a number gives an empty string, so a
    // number that was exported as text, or the reverse, shows up as a mismatch.
    [[nodiscard]] QString metin(int satir, int sutun) const
    {
        const ExcelHucre* h = sayfa.hucre(satir, sutun);
        return h && h->tur == HucreTuru::Metin ? h->metin : QString();
    }
    // A whole number may be stored as an integer or as a real, so both are accepted and returned
    // as double. A text or a missing cell gives no value.
    [[nodiscard]] std::optional<double> sayi(int satir, int sutun) const
    {
        const ExcelHucre* h = sayfa.hucre(satir, sutun);
        if (!h || (h->tur != HucreTuru::Reel && h->tur != HucreTuru::TamSayi)) return std::nullopt;
        return h->tur == HucreTuru::TamSayi ? double(h->tamSayi) : h->reel;
    }
};

TEST(RaporExcelleri, HeaderNumbersAsNumbersAndTheTotalRow)
{
    // The amounts agree with each other: 10 debit less 130 credit is the balance of -120.
    EntCariRapor c = cari("Atlas", -120, -4100, 2);
    c.borc = 10;
    c.alacak = 130;
    {
        const Okunan o(CariRaporHesap::excelSatirlari({c}), CariRaporHesap::excelGenislikleri(), k("Cari Raporu"));
        EXPECT_EQ(o.sayfa.ad, k("Cari Raporu"));
        EXPECT_EQ(o.metin(1, 0), k("Cari Kodu"));
        EXPECT_EQ(o.metin(1, 9), k("Son Hareket"));
        EXPECT_EQ(o.metin(2, 4), k("USD"));
        // Rows count from 1 with the header as row 1, columns from 0. The balance and its lira
        // value are exported without their sign, as the table shows them.
        EXPECT_EQ(o.sayi(2, 7), 120.0);
        EXPECT_EQ(o.sayi(2, 8), 4100.0);
        EXPECT_EQ(o.metin(2, 9), k("-"));
        EXPECT_EQ(o.metin(3, 1), k("TOPLAM"));
        EXPECT_EQ(o.sayi(3, 8), 4100.0);
    }
    {
        // The section without balances still ends with its total.
        const Okunan o(CariRaporHesap::excelSatirlari({}), CariRaporHesap::excelGenislikleri(), k("Cari Raporu"));
        // With no accounts the total moves up to row 2, right under the header.
        EXPECT_EQ(o.metin(2, 1), k("TOPLAM"));
        EXPECT_EQ(o.sayi(2, 8), 0.0);
    }
    {
        EntStokRapor s = stok("Vida", 3, std::nullopt);
        s.maliyetDegeri = 0;
        s.satisDegeri = 45;
        const Okunan o(StokRaporHesap::excelSatirlari({s}), StokRaporHesap::excelGenislikleri(), k("Stok Raporu"));
        EXPECT_EQ(o.metin(1, 7), k("Ort. Maliyet (TL)"));
        EXPECT_EQ(o.sayi(2, 6), 3.0);
        EXPECT_FALSE(o.sayi(2, 7));  // no cost: an empty text, not 0
        EXPECT_EQ(o.metin(3, 1), k("TOPLAM"));
        EXPECT_EQ(o.sayi(3, 10), 45.0);
    }
    {
        EntFaturaRaporSatir f;
        f.id = 7;
        f.kalem = 3;
        f.cari = k("Deniz");
        f.belgeNo = k("VLR2025000000007");
        f.tarih = Tarih(an(2025, 3, 5));
        // 100 net less 60 cost leaves 40 profit, which is 40 percent of 100, so the profit and its
        // rate both read 40 in the sheet.
        f.matrah = 100;
        f.kdv = 20;
        f.toplam = 120;
        f.maliyet = 60;
        f.kar = 40;
        f.karYuzde = 40;
        f.maliyetEksik = true;
        const Okunan sat(FaturaRaporHesap::satisExcel({f}), FaturaRaporHesap::genislikler(FaturaBolum::satis), k("Satış Faturaları"));
        EXPECT_EQ(sat.sayfa.ad, k("Satış Faturaları"));
        EXPECT_EQ(sat.metin(2, 0), k("05.03.2025"));
        EXPECT_EQ(sat.metin(2, 1), k("VLR2025000000007"));
        EXPECT_EQ(sat.sayi(2, 8), 40.0);
        EXPECT_EQ(sat.metin(2, 9), k("Maliyeti eksik kalem var"));
        EXPECT_EQ(sat.metin(3, 2), k("TOPLAM"));
        EXPECT_EQ(sat.sayi(3, 7), 40.0);
        const Okunan al(FaturaRaporHesap::alisExcel({f}), FaturaRaporHesap::genislikler(FaturaBolum::alis), k("Alış Faturaları"));
        EXPECT_EQ(al.sayi(2, 3), 3.0);
        EXPECT_EQ(al.sayi(3, 6), 120.0);
        // An empty list: the header and a total of zeros.
        const Okunan urun(FaturaRaporHesap::urunExcel({}), FaturaRaporHesap::genislikler(FaturaBolum::urun), k("Ürün Kârlılığı"));
        EXPECT_EQ(urun.metin(1, 3), k("Satılan Miktar"));
        EXPECT_EQ(urun.metin(2, 1), k("TOPLAM"));
        EXPECT_EQ(urun.sayi(2, 6), 0.0);
    }
    {
        EntRapor r;
        r.satisToplam = 1200;
        r.satisAdet = 4;
        r.topCari = {{k("Deniz"), 800, 2}};
        // This sheet has a label in column 0 and its value in column 1 instead of a header over
        // rows, and it is given no column widths.
        const Okunan o(OzetRaporHesap::excelSatirlari(r, an(2025, 3, 1, 0, 0), an(2025, 3, 10)), {}, k("Rapor"));
        EXPECT_EQ(o.metin(1, 0), k("Rapor"));
        EXPECT_EQ(o.metin(1, 1), k("01.03.2025 — 10.03.2025"));
        EXPECT_EQ(o.sayi(3, 1), 1200.0);
        EXPECT_EQ(o.sayi(6, 1), 4.0);
        // The list of leading accounts starts under its own heading at row 16, with the first
        // account at row 17.
        EXPECT_EQ(o.metin(16, 0), k("En Çok Satış"));
        EXPECT_EQ(o.metin(17, 0), k("Deniz"));
        EXPECT_EQ(o.sayi(17, 1), 800.0);
        EXPECT_EQ(OzetRaporHesap::dosyaAdi(an(2025, 3, 1, 0, 0), an(2025, 3, 10)), k("Rapor_2025-03-01_2025-03-10.xlsx"));
    }
}

TEST(GunlukRaporu, CardsWithoutASummaryAndTheLatestInvoices)
{
    // Without a summary the same six cards are there with an ellipsis for a value, and the sales
    // label leaves out its invoice count.
    const QList<OzetKarti> bos = OzetRaporHesap::gunlukKartlar(std::nullopt);
    ASSERT_EQ(bos.size(), 6);
    for (const OzetKarti& o : bos) EXPECT_EQ(o.deger, k("…"));
    EXPECT_EQ(bos[0].etiket, k("Bugünkü Satış"));
    EntDashboard d;
    d.bugunFaturaAdet = 3;
    d.bugunSatis = 1500;
    EXPECT_EQ(OzetRaporHesap::gunlukKartlar(d)[0].etiket, k("Bugünkü Satış (3 fatura)"));
    EXPECT_EQ(OzetRaporHesap::gunlukKartlar(d)[0].deger, k("1.500,00 ₺"));

    EntSonFatura f;
    f.id = 17;
    f.tur = 1;
    // An invoice without an account name is titled by its id.
    EXPECT_EQ(OzetRaporHesap::sonFaturaBasligi(f), k("Cari #17"));
    // The invoice has no date here, so the day passed in is shown in its place. Kind 1 reads as a
    // purchase.
    EXPECT_EQ(OzetRaporHesap::sonFaturaAltYazisi(f, QDate(2025, 3, 10)), k("Alış • 10.03.2025"));
}

TEST(RaporAramasi, TurkishCapitalsFindTheirLetters)
{
    // The capitals are typed with a plain I, which lower-cases to "i", while the name has a
    // dotless "ı". They meet because folding turns "ı" into "i".
    EXPECT_TRUE(aramaKatla(k("Kırtasiye Dünyası")).contains(aramaKatla(k("KIRTAS"))));
    // Lower-casing "İ" leaves an "i" followed by a combining dot (U+0307), which folding removes.
    EXPECT_TRUE(aramaKatla(k("Monitör")).contains(aramaKatla(k("MONİT"))));
    EXPECT_TRUE(aramaKatla(k("  İzmir ")).startsWith(aramaKatla(k("izm"))));
    // Plain ASCII takes a quick way: it folds as the general one does.
    const auto genel = [](const QString& m) {
        QString s = m.trimmed().toLower();
        s.replace(QChar(0x0131), QLatin1Char('i'));
        s.remove(QChar(0x0307));
        return s;
    };
    // The samples cover blank texts, control characters that trimming removes, the ASCII
    // characters next to the letter ranges (@ [ ` {), the last ASCII code, and texts that mix in
    // Turkish letters and so need the general way.
    for (const char* m : {"", " ", "\t\n ", "ABC xyz 09", "  F-2025/ÇAY ", "\vCari 12 TİCARET\r", "#57", " Z@[`{ ", "Aa\x7f"})
        EXPECT_EQ(aramaKatla(k(m)), genel(k(m))) << m;
}

}  // namespace
