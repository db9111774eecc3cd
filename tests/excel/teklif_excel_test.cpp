/*
 * Builds quotes, accounts and quote lines in memory, exports them through ExcelIslemleri and
 * checks the sheet that an Okunan reads back. The helpers supply one standard quote and its lines,
 * which the tests then alter for the case at hand. Cell positions are part of what is checked: the
 * totals and the description move with the number of lines, so a change in the layout shows up as
 * wrong texts at fixed cell names. File names are checked apart from the sheets.
 */
#include "okunan.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.teklif.h"

#include <gtest/gtest.h>

namespace {

// The row total is worked out here, so satir(1, "Bir", 0.5, 0.1) carries 0.05. A siraNo of
// std::nullopt makes a line without a number, which the sorting has to cope with.
EntTeklifDetay satir(std::optional<qint64> siraNo, const QString& ad, double miktar, double fiyat)
{
    EntTeklifDetay d;
    d.siraNo = siraNo;
    d.stokAdi = ad;
    d.stokMarka = QStringLiteral("Arçelik");
    d.stokMiktar = miktar;
    d.stokBirimAdi = QStringLiteral("Adet");
    d.stokBirimFiyat = fiyat;
    d.stokSatirToplam = miktar * fiyat;
    return d;
}

// The totals are fixed and deliberately independent of the lines: the three lines of the layout
// test add up to 200.05, yet its subtotal cell must read 300, so the sheet has to take its totals
// from the quote. dovizTuru 2 comes out as USD, and the time 14:07 does not appear in the date
// cell.
EntTeklif teklif()
{
    EntTeklif t;
    t.musteriAdi = QStringLiteral("Mavi Ticaret");
    t.dovizTuru = 2;
    t.eklemeTarihi = Tarih(QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    t.teklifOlusturan = QStringLiteral("Ayşe Yılmaz");
    t.toplam = 300;
    t.kdvToplam = 60;
    t.genelToplam = 360;
    t.tlToplam = 11520.5;
    t.fisAciklama = QStringLiteral("  Teslim 3 gün  ");
    return t;
}

QString metin(const Okunan& k, const char* ad)
{
    return k.metin(QString::fromLatin1(ad));
}

// True when row satir1 (counted from 1) is absent or holds only cells with empty text. Both count
// as blank because a styled cell can exist without a value.
bool bos(const Okunan& k, int satir1)
{
    for (const ExcelSatir& s : k.sayfa().satirlar) {
        if (s.no != satir1) continue;
        for (const ExcelHucre& h : s.hucreler) {
            if (!aktarimHucreMetni(h).isEmpty()) return false;
        }
    }
    return true;
}

}  // namespace

TEST(TeklifExcel, DuzenSiralamaVeDovizliBasliklar)
{
    EntCari cari;
    // The spaces and the question mark must reach cell B8 unchanged, while the file name drops
    // them.
    cari.unvan = QStringLiteral("  Mavi Ticaret?  ");
    cari.cariKodu = QStringLiteral("C-001");
    cari.telefon = QStringLiteral("0212 555 00 00");
    cari.adres = QStringLiteral("Kadıköy / İstanbul");
    // Given in the order 3, none, 1, the lines must come out as Bir, Üç, Numarasız: sorted by
    // number, with the unnumbered one last. Its first cell then reads 3, its place in the sorted
    // table.
    const QList<EntTeklifDetay> detaylar{satir(3, QStringLiteral("Üç"), 1, 100), satir(std::nullopt, QStringLiteral("Numarasız"), 2, 50),
                                         satir(1, QStringLiteral("Bir"), 0.5, 0.1)};
    const Okunan k(ExcelIslemleri::teklifBaytlari(teklif(), detaylar, cari));
    ASSERT_TRUE(k.gecerli());
    EXPECT_EQ(k.kitap.sayfaAdlari(), QStringList{QStringLiteral("Teklif")});

    EXPECT_EQ(metin(k, "A1"), QStringLiteral("TEKLİF"));
    EXPECT_TRUE(k.stil("A1").kalin);
    EXPECT_EQ(k.stil("A1").boyut, 14);
    // Rows follow from the line count: the header is row 13, three lines fill 14 to 16, row 17 is
    // blank, the totals take 18 to 21, and the description stands in 23 after another blank.
    // etiket true demands bold; false leaves the weight unchecked.
    const struct {
        const char* ad;
        const char* metin;
        bool etiket;
    } beklenen[] = {
        {"A3", "Tarih", true},        {"B3", "05.03.2024", false},   {"A4", "Teklif Oluşturan", true},
        {"B4", "Ayşe Yılmaz", false}, {"A5", "Döviz", true},         {"B5", "USD", false},
        {"C5", "Kur", true},          {"D5", "1", false},            {"A7", "MÜŞTERİ", true},
        {"A8", "Ünvan", true},        {"B8", "  Mavi Ticaret?  ", false}, {"B9", "C-001", false},
        {"A10", "Telefon", true},     {"B11", "Kadıköy / İstanbul", false},
        {"A13", "Sıra", false},       {"F13", "Birim Fiyat (USD)", false}, {"G13", "Toplam (USD)", false},
        {"A14", "1", false},          {"B14", "Bir", false},         {"D14", "0.5", false},
        {"F14", "0.1", false},        {"B15", "Üç", false},          {"A16", "3", false},
        {"B16", "Numarasız", false},  {"E16", "Adet", false},        {"C16", "Arçelik", false},
        {"F18", "Ara Toplam", true},  {"G18", "300", false},         {"F19", "KDV", true},
        {"G19", "60", false},         {"F20", "Genel Toplam", true}, {"G20", "360", true},
        {"F21", "TL Toplam", true},   {"G21", "11520.5", false},     {"A23", "Açıklama", true},
        {"B23", "  Teslim 3 gün  ", false},
    };
    for (const auto& b : beklenen) {
        EXPECT_EQ(metin(k, b.ad), QString::fromUtf8(b.metin)) << b.ad;
        if (b.etiket) { EXPECT_TRUE(k.stil(QString::fromLatin1(b.ad)).kalin) << b.ad; }
    }
    // Text alone cannot tell the number 300 from the string "300", so the kind of cell is checked
    // as well; a text cell could not be summed in a spreadsheet.
    for (const char* ad : {"D5", "A14", "D14", "G14", "G18", "G21"}) EXPECT_TRUE(sayiMi(k.hucre(QString::fromLatin1(ad)))) << ad;
    for (const char* ad : {"B3", "B5", "B14"}) EXPECT_EQ(k.hucre(QString::fromLatin1(ad))->tur, HucreTuru::Metin) << ad;
    for (const char* ad : {"A13", "D13", "G13"}) EXPECT_EQ(k.stil(QString::fromLatin1(ad)).dolgu, QStringLiteral("FF1A237E")) << ad;
    EXPECT_FALSE(k.stil("G21").kalin);
    // These are the spacer rows between the blocks; with another number of lines the last two
    // would move.
    for (int r : {2, 6, 12, 17, 22}) EXPECT_TRUE(bos(k, r)) << r;

    const double w[] = {6, 38, 16, 10, 10, 16, 16};
    // c counts from 0 and genislik() from 1, hence the shift.
    for (int c = 0; c < 7; ++c) EXPECT_NEAR(*k.genislik(c + 1), w[c], 0.01) << c;

    // The caller's list is left in its order.
    EXPECT_EQ(detaylar[0].siraNo, 3);
    EXPECT_EQ(ExcelIslemleri::teklifDosyaAdi(teklif(), cari), QStringLiteral("Teklif_Mavi_Ticaret.xlsx"));
}

TEST(TeklifExcel, SatirsizProformaVeBosCari)
{
    // Takes the standard quote to its edges: another kind, lira with a rate, no creator, no grand
    // total and a description of spaces. The rate 32.5 is still shown although the currency is TL.
    EntTeklif t = teklif();
    t.teklifTuru = 2;
    t.dovizTuru = 1;
    t.dovizKuru = 32.5;
    t.teklifOlusturan.reset();
    t.genelToplam.reset();
    t.fisAciklama = QStringLiteral("   ");
    // An account without a title makes B8 fall back to the quote's musteriAdi; in the layout test
    // the account's own title is the one shown.
    const EntCari cari = EntCari::bos();
    const Okunan k(ExcelIslemleri::teklifBaytlari(t, {}, cari));
    ASSERT_TRUE(k.gecerli());
    EXPECT_EQ(metin(k, "A1"), QStringLiteral("PROFORMA FATURA"));
    EXPECT_EQ(metin(k, "B5"), QStringLiteral("TL"));
    EXPECT_EQ(metin(k, "D5"), QStringLiteral("32.5"));
    EXPECT_EQ(metin(k, "B4"), QString());
    EXPECT_EQ(metin(k, "B8"), QStringLiteral("Mavi Ticaret"));
    for (const char* ad : {"B9", "B10", "B11"}) EXPECT_EQ(metin(k, ad), QString()) << ad;
    EXPECT_EQ(metin(k, "G13"), QStringLiteral("Toplam (TL)"));
    // Without lines one blank row remains under the header, so the totals start at 15 instead of
    // 18 and end at 18.
    EXPECT_TRUE(bos(k, 14));
    EXPECT_EQ(metin(k, "F15"), QStringLiteral("Ara Toplam"));
    EXPECT_EQ(metin(k, "G17"), QStringLiteral("0"));  // a missing grand total is 0
    EXPECT_EQ(metin(k, "F18"), QStringLiteral("TL Toplam"));
    EXPECT_TRUE(bos(k, 20));  // a blank description is left out

    EXPECT_EQ(ExcelIslemleri::teklifDosyaAdi(t, cari), QStringLiteral("Teklif_Mavi_Ticaret.xlsx"));
    t.fisAciklama = QStringLiteral("Not");
    // The description lands two rows below the last total: 18 + 2 = 20.
    EXPECT_EQ(metin(Okunan(ExcelIslemleri::teklifBaytlari(t, {}, cari)), "B20"), QStringLiteral("Not"));
}

TEST(TeklifExcel, DosyaAdlari)
{
    const struct {
        const char* girdi;
        const char* beklenen;
    } temizle[] = {
        {"  Mavi Ticaret?  ", "Mavi_Ticaret"},
        {"a\\b/c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"Çelik   ve\tOğulları A.Ş.", "Çelik_ve_Oğulları_A.Ş."},
        {"", ""},
        {"???", ""},
    };
    for (const auto& d : temizle)
        EXPECT_EQ(ExcelIslemleri::_dosyaAdiTemizle(QString::fromUtf8(d.girdi)), QString::fromUtf8(d.beklenen)) << d.girdi;

    // With neither a title nor a customer name the file name uses the word "teklif".
    EntTeklif t;
    EntCari c = EntCari::bos();
    EXPECT_EQ(ExcelIslemleri::teklifDosyaAdi(t, c), QStringLiteral("Teklif_teklif.xlsx"));
    t.musteriAdi = QStringLiteral("Deniz Ltd");
    EXPECT_EQ(ExcelIslemleri::teklifDosyaAdi(t, c), QStringLiteral("Teklif_Deniz_Ltd.xlsx"));
    // A title that is set but empty still wins over musteriAdi, which leaves nothing after the
    // underscore.
    c.unvan = QString();
    EXPECT_EQ(ExcelIslemleri::teklifDosyaAdi(t, c), QStringLiteral("Teklif_.xlsx"));
}

TEST(TeklifListesiExcel, SatirlarVeTurler)
{
    EntTeklif a = teklif();
    a.fisOnayDurum = 1;
    // Left without customer, date and total on purpose: the missing total must come out as a
    // numeric 0 in E5, not as a blank.
    EntTeklif b;
    b.fisOnayDurum = 2;
    b.dovizTuru = 1;
    const Okunan k(ExcelIslemleri::listeBaytlari({a, b}));
    ASSERT_TRUE(k.gecerli());
    EXPECT_EQ(k.kitap.sayfaAdlari(), QStringList{QStringLiteral("Teklifler")});
    EXPECT_EQ(metin(k, "A1"), QStringLiteral("TEKLİF LİSTESİ"));
    EXPECT_EQ(k.stil("A1").boyut, 14);
    const char* basliklar[] = {"Sıra", "Müşteri", "Tarih", "Döviz", "Genel Toplam", "Durum"};
    for (int c = 0; c < 6; ++c) {
        // 'A' + c walks the letters, so c = 0 to 5 gives A3 to F3; the quotes themselves start in
        // row 4.
        const QString ad = QChar('A' + c) + QStringLiteral("3");
        EXPECT_EQ(k.metin(ad), QString::fromUtf8(basliklar[c]));
        EXPECT_EQ(k.stil(ad).dolgu, QStringLiteral("FF1A237E"));
    }
    const struct {
        const char* ad;
        const char* metin;
        const char* tur;
    } beklenen[] = {
        {"A4", "1", ""}, {"B4", "Mavi Ticaret", "s"}, {"C4", "05.03.2024", "s"}, {"D4", "USD", "s"},
        {"E4", "360", ""}, {"F4", "Onaylandı", "s"}, {"A5", "2", ""}, {"D5", "TL", "s"},
        {"E5", "0", ""}, {"F5", "Beklemede", "s"},
    };
    for (const auto& e : beklenen) {
        const auto h = k.hucre(QString::fromLatin1(e.ad));
        ASSERT_TRUE(h) << e.ad;
        EXPECT_EQ(k.metin(QString::fromLatin1(e.ad)), QString::fromUtf8(e.metin)) << e.ad;
        // tur is "s" for text and "" for a number. Reading its first character is valid for ""
        // too, since that is the terminating zero, which differs from 's'.
        EXPECT_EQ(h->tur == HucreTuru::Metin, *e.tur == 's') << e.ad;
        if (!*e.tur) { EXPECT_TRUE(sayiMi(h)) << e.ad; }
    }
    const double w[] = {6, 38, 14, 10, 16, 14};
    for (int c = 0; c < 6; ++c) EXPECT_NEAR(*k.genislik(c + 1), w[c], 0.01) << c;
}
