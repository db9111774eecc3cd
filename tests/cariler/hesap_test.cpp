// Amount reading, balance texts, quick periods and the statement's figures and spreadsheet rows.
#include "library/bicim/bakiye.gosterimi.h"
#include "library/bicim/tarih.araliklari.h"
#include "library/bicim/tutar.okuma.h"
#include "pages/cariler/cari.ekstre.hesap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The expected texts hold Turkish letters and signs such as ₺ as UTF-8 bytes, so the conversion
// has to name that encoding; read as Latin-1 they would become other characters and the
// comparisons would fail.
QString k(const char* s) { return QString::fromUtf8(s); }

// The three readers part ways on text without a number: oku gives none for both empty and
// unreadable text, okuSifir gives 0 for both, and okuBosSifir takes empty text as 0 but still
// reports unreadable text as none.
TEST(TutarOkuma, UcKuralTablosu)
{
    struct Satir {
        const char* metin;
        std::optional<double> oku;  // empty or unreadable: none
        double sifir;               // empty or unreadable: 0
        std::optional<double> bosSifir;
    };
    // The rows fit one rule: with a comma present the points are dropped and the comma becomes the
    // decimal point, so "1,500.75" reads as 1.50075. Without a comma a single point is the decimal
    // point, and two points make the text unreadable. A minus sign is accepted, so a form that
    // wants positive amounts has to check that itself.
    const Satir satirlar[] = {
        {"1.500,75", 1500.75, 1500.75, 1500.75},
        {"1500.75", 1500.75, 1500.75, 1500.75},
        {"1.500", 1.5, 1.5, 1.5},  // without a comma the point is the decimal point
        {"1,500.75", 1.50075, 1.50075, 1.50075},
        {" 250 ", 250, 250, 250},
        {"abc", std::nullopt, 0, std::nullopt},
        {"0", 0, 0, 0},
        {"-5", -5, -5, -5},
        {"", std::nullopt, 0, 0},
        {"   ", std::nullopt, 0, 0},
        {"12,5", 12.5, 12.5, 12.5},
        {"inf", std::nullopt, 0, std::nullopt},
        {"1.2.3", std::nullopt, 0, std::nullopt},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.metin);
        const QString m = k(s.metin);
        // Comparing optionals checks presence as well as value, so a 0 returned for "abc" would
        // not pass as none.
        EXPECT_EQ(Tutar::oku(m), s.oku);
        EXPECT_DOUBLE_EQ(Tutar::okuSifir(m), s.sifir);
        EXPECT_EQ(Tutar::okuBosSifir(m), s.bosSifir);
    }
}

TEST(BakiyeGosterimi, DurumMetinVeRenk)
{
    struct Satir {
        double bakiye;
        std::optional<qint64> doviz;
        const char* tutar;
        const char* durum;
        QColor renk;
        const char* isaret;
    };
    // The amount is written without its sign because the word, the colour and the mark already
    // tell the side: -1500 and 1500 both give "1.500,00 ₺", the first as "Alacaklı", the second as
    // "Borçlu". NaN is shown like 0, and an account without a currency falls back to lira.
    const Satir satirlar[] = {
        {-1500, 1, "1.500,00 ₺", "Alacaklı", BakiyeGosterimi::yesil, "(A)"},
        {1500, std::nullopt, "1.500,00 ₺", "Borçlu", BakiyeGosterimi::kirmizi, "(B)"},
        {0, 1, "0,00 ₺", "Kapalı", BakiyeGosterimi::gri, ""},
        {250.5, 2, "250,50 $", "Borçlu", BakiyeGosterimi::kirmizi, "(B)"},
        {std::nan(""), 2, "0,00 $", "Kapalı", BakiyeGosterimi::gri, ""},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.bakiye);
        EXPECT_EQ(BakiyeGosterimi::tutar(s.bakiye, BakiyeGosterimi::sembol(s.doviz)), k(s.tutar));
        EXPECT_EQ(BakiyeGosterimi::durum(s.bakiye).metin, k(s.durum));
        EXPECT_EQ(BakiyeGosterimi::durum(s.bakiye).renk, s.renk);
        EXPECT_EQ(BakiyeGosterimi::isaret(s.bakiye), k(s.isaret));
    }
    // An absent or unknown account type reads as "Müşteri", while an unknown document type gives
    // empty text; the statement texts tested further down show that empty text too.
    EXPECT_EQ(BakiyeGosterimi::cariTipiMetni(std::nullopt), k("Müşteri"));
    EXPECT_EQ(BakiyeGosterimi::cariTipiMetni(2), k("Tedarikçi"));
    EXPECT_EQ(BakiyeGosterimi::cariTipiMetni(3), k("Müşteri/Tedarikçi"));
    EXPECT_EQ(BakiyeGosterimi::cariTipiMetni(7), k("Müşteri"));
    EXPECT_EQ(BakiyeGosterimi::belgeTurMetni(5), k("Cari Mahsup"));
    EXPECT_EQ(BakiyeGosterimi::belgeTurMetni(9), QString());
}

TEST(HizliAralik, BaslangiclarVeSecim)
{
    struct Satir {
        const char* kod;
        QDate bugun;
        std::optional<QDate> bas;
    };
    // "3ay" covers the current month and the two before it, from the first day: 15 January 2027
    // gives 1 November 2026, across the turn of the year. No start date stands for two cases that
    // the loop tells apart: "tum" is a known code without bounds, "hafta" is not a known code.
    const Satir satirlar[] = {
        {"3ay", QDate(2027, 1, 15), QDate(2026, 11, 1)},
        {"3ay", QDate(2027, 2, 28), QDate(2026, 12, 1)},
        {"3ay", QDate(2026, 3, 31), QDate(2026, 1, 1)},
        {"ay", QDate(2026, 12, 16), QDate(2026, 12, 1)},
        {"yil", QDate(2026, 12, 16), QDate(2026, 1, 1)},
        {"tum", QDate(2026, 12, 16), std::nullopt},
        {"hafta", QDate(2026, 12, 16), std::nullopt},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(std::string(s.kod) + " " + s.bugun.toString(Qt::ISODate).toStdString());
        const QDateTime simdi(s.bugun, QTime(14, 30));
        const auto a = HizliAralik::aralik(k(s.kod), simdi);
        if (k(s.kod) == QLatin1String("hafta")) {
            EXPECT_FALSE(a.has_value());  // an unknown code changes nothing
            EXPECT_FALSE(HizliAralik::secili(k(s.kod), TarihAraligi{}, s.bugun));
            continue;
        }
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->baslangic ? std::optional(a->baslangic->date()) : std::nullopt, s.bas);
        // A bounded range ends at the very moment passed in, 14:30 here, and not at the end of the
        // day; "tum" leaves the end open as well.
        EXPECT_EQ(a->bitis, s.bas ? std::optional(simdi) : std::nullopt);
        EXPECT_TRUE(HizliAralik::secili(k(s.kod), *a, s.bugun));
        // Chosen yesterday, it no longer shows as selected today.
        if (s.bas) { EXPECT_FALSE(HizliAralik::secili(k(s.kod), *a, s.bugun.addDays(1))); }
    }
    // A custom range from the first of the month to today reads as "Bu Ay".
    const TarihAraligi ozel{QDateTime(QDate(2026, 12, 1), QTime(0, 0)), QDateTime(QDate(2026, 12, 16), QTime(0, 0))};
    // This range ends at midnight while the ones above end at 14:30, and both show as selected, so
    // the hour of the end plays no part in the match.
    EXPECT_TRUE(HizliAralik::secili(QStringLiteral("ay"), ozel, QDate(2026, 12, 16)));
    EXPECT_FALSE(HizliAralik::secili(QStringLiteral("tum"), ozel, QDate(2026, 12, 16)));
}

// Each movement built here gets id 1, so the tests tell movements apart by their place in the
// list. Without a date the field stays unset, which the statement counts as today. The default
// document type 2 reads "Tahsilat".
EntCariHareket hareket(std::optional<QDateTime> tarih, double borc, double alacak, double bakiye = 0, qint64 belgeTur = 2)
{
    EntCariHareket h;
    h.id = 1;
    if (tarih) h.tarih = Tarih(*tarih);
    h.borc = borc;
    h.alacak = alacak;
    h.bakiye = bakiye;
    h.belgeTur = belgeTur;
    return h;
}

TEST(EkstreHesap, DonemDevirVeToplamlar)
{
    const QDate bugun(2026, 12, 16);
    const QList<EntCariHareket> tum{
        hareket(QDateTime(QDate(2026, 11, 30), QTime(23, 59)), 1000, 0),  // the day before the start: carried forward
        hareket(QDateTime(QDate(2026, 12, 1), QTime(0, 0)), 0, 300),      // the start day belongs to the period
        hareket(QDateTime(QDate(2026, 12, 10), QTime(23, 59)), 200, 0),   // the end day at 23:59 too
        hareket(QDateTime(QDate(2026, 12, 11), QTime(0, 0)), 50, 0),      // after the end
        hareket(std::nullopt, -20, 0),                                    // undated: today
    };
    // The end is midnight at the start of 10 December, yet the movement at 23:59 that day must
    // fall inside: bounds count as whole days.
    const TarihAraligi a{QDateTime(QDate(2026, 12, 1), QTime(0, 0)), QDateTime(QDate(2026, 12, 10), QTime(0, 0))};
    const EkstreHesap::Donem d = EkstreHesap::hesapla(tum, a, bugun);
    // The rows are positions in the list passed in, not ids. The undated movement counts as 16
    // December and so lies after this end.
    EXPECT_EQ(d.satirlar, (QList<int>{1, 2}));
    EXPECT_DOUBLE_EQ(d.devir, 1000);
    EXPECT_DOUBLE_EQ(d.borc, 200);
    EXPECT_DOUBLE_EQ(d.alacak, 300);
    // Debits add and credits subtract: 1000 carried forward plus 200 less 300 leaves 900. The
    // movements' own balance is 0 here, so the result has to come from debit and credit.
    EXPECT_DOUBLE_EQ(d.sonu(), 900);

    // Undated movements count as today: inside an open-ended period, carried forward only by a
    // period that starts after today.
    const EkstreHesap::Donem acik = EkstreHesap::hesapla(tum, TarihAraligi{QDateTime(QDate(2026, 12, 11), QTime(0, 0)), std::nullopt}, bugun);
    // Position 3 lies on the start day and position 4, undated, on today; their debits give 50 -
    // 20 = 30.
    EXPECT_EQ(acik.satirlar, (QList<int>{3, 4}));
    EXPECT_DOUBLE_EQ(acik.borc, 30);  // a negative debit enters the sum
    const EkstreHesap::Donem yarin = EkstreHesap::hesapla(tum, TarihAraligi{QDateTime(bugun.addDays(1), QTime(0, 0)), std::nullopt}, bugun);
    EXPECT_TRUE(yarin.satirlar.isEmpty());
    // With the start on 17 December the five movements all lie before it, and 930 is carried
    // forward.
    EXPECT_DOUBLE_EQ(yarin.devir, 1000 - 300 + 200 + 50 - 20);

    const EkstreHesap::Donem hepsi = EkstreHesap::hesapla(tum, TarihAraligi{}, bugun);
    EXPECT_EQ(hepsi.satirlar.size(), 5);
    // Without a start nothing can lie before the period, so the carried figure stays 0 whatever
    // the movements hold.
    EXPECT_DOUBLE_EQ(hepsi.devir, 0);
}

TEST(EkstreHesap, Metinler)
{
    const QDate bugun(2026, 12, 16);
    EXPECT_EQ(EkstreHesap::aralikMetni(TarihAraligi{}, bugun), k("Tüm hareketler"));
    // QTime() is not a valid time, and QDateTime then takes midnight. An open end is written as
    // today's date, while an open start is written as a word, since no date is known for it.
    EXPECT_EQ(EkstreHesap::aralikMetni(TarihAraligi{QDateTime(QDate(2026, 12, 1), QTime()), std::nullopt}, bugun),
              k("01.12.2026 — 16.12.2026"));
    EXPECT_EQ(EkstreHesap::aralikMetni(TarihAraligi{std::nullopt, QDateTime(QDate(2026, 12, 5), QTime())}, bugun),
              k("Başlangıç — 05.12.2026"));

    EXPECT_EQ(EkstreHesap::donemSonuMetni(900, k("₺")), k("Dönem sonu: 900,00 ₺ (B)"));
    EXPECT_EQ(EkstreHesap::donemSonuMetni(-1500.5, k("$")), k("Dönem sonu: 1.500,50 $ (A)"));
    // A balance of 0 has no side mark, but the space before the mark stays, so the expected text
    // ends in a blank.
    EXPECT_EQ(EkstreHesap::donemSonuMetni(0, k("₺")), k("Dönem sonu: 0,00 ₺ "));

    EntCariHareket h = hareket(QDateTime(QDate(2026, 12, 3), QTime(10, 0)), 0, 100, -250, 9);
    // 4150 is 100 at a rate of 41.5. With the amount in lira but no rate yet, the line under the
    // title leaves the lira part out.
    h.tlTutar = 4150;
    EXPECT_EQ(EkstreHesap::altYazi(h, 1), k(" • 03.12.2026"));  // unknown type: empty text
    EXPECT_EQ(EkstreHesap::baslik(h), QString());
    h.belgeTur = 2;
    h.kur = 41.5;
    EXPECT_EQ(EkstreHesap::altYazi(h, 2), k("Tahsilat • 03.12.2026 • 4.150,00 ₺ @41,50"));
    EXPECT_EQ(EkstreHesap::tutarMetni(h, k("$")), k("A 100,00 $"));
    // Unlike the period's closing text, this one keeps the minus sign and adds no side mark.
    EXPECT_EQ(EkstreHesap::bakiyeMetni(h), k("Bakiye: -250,00"));
    h.kur.reset();
    EXPECT_EQ(EkstreHesap::altYazi(h, 2), k("Tahsilat • 03.12.2026"));
    h.aciklama = k("Nakit");
    // The detail text goes by the lira amount alone: with the rate reset it still prints that line
    // and shows the rate as 0,00, whereas the line under the title drops the lira part.
    EXPECT_EQ(EkstreHesap::detayMetni(h, 2, k("$")),
              k("Nakit\n\nAlacak: 100,00 $\nBakiye: -250,00 $\nTL karşılığı: 4.150,00 ₺ (kur 0,00)\nTarih: 03.12.2026"));
    EntCariHareket m = hareket(QDateTime(QDate(2026, 12, 4), QTime(9, 0)), 1500, 0, 1500, 5);
    // This movement has no description, and the text opens with an empty line in its place.
    EXPECT_EQ(EkstreHesap::silmeMetni(m, k("₺")), k("\nBorç: 1.500,00 ₺\nTarih: 04.12.2026\n\nBu kayıt silinecek."));
}

TEST(EkstreHesap, ExcelSatirlari)
{
    const QDate bugun(2026, 12, 16);
    EntCari cari;
    cari.unvan = k("ABC / Ltd: Şti");
    EntCariHareket a = hareket(QDateTime(QDate(2026, 11, 20), QTime(9, 0)), 1000, 0, 1000, 1);
    EntCariHareket b = hareket(QDateTime(QDate(2026, 12, 2), QTime(9, 0)), 0, 0, 1000, 2);
    EntCariHareket c = hareket(QDateTime(QDate(2026, 12, 3), QTime(9, 0)), -40, 250, 710, 5);
    c.aciklama = k("İade");
    c.tlTutar = 9000;
    c.kur = 36;
    const QList<EntCariHareket> tum{a, b, c};
    const TarihAraligi donem{QDateTime(QDate(2026, 12, 1), QTime()), QDateTime(bugun, QTime())};

    const QString bos;
    const QList<QVariantList> tl = EkstreHesap::excelSatirlari(cari, 1, tum, donem, bugun);
    // One heading, one carried-forward row, the two December movements and five closing rows. The
    // November movement is before the start, so it appears only through the carried 1000.
    ASSERT_EQ(tl.size(), 1 + 1 + 2 + 5);
    EXPECT_EQ(tl[0], (QVariantList{k("Tarih"), k("Belge"), k("Açıklama"), k("Borç (₺)"), k("Alacak (₺)"), k("Bakiye (₺)")}));
    EXPECT_EQ(tl[1], (QVariantList{k("01.12.2026"), k("Devir"), k("Önceki bakiye"), bos, bos, 1000.0}));
    EXPECT_EQ(tl[2], (QVariantList{k("02.12.2026"), k("Tahsilat"), bos, bos, bos, 1000.0}));  // 0 and 0: two empty cells
    // A negative debit leaves its own cell empty, but the total row below still contains -40,
    // which is needed for the sum to work out: 1000 - 40 - 250 = 710.
    EXPECT_EQ(tl[3], (QVariantList{k("03.12.2026"), k("Cari Mahsup"), k("İade"), bos, 250.0, 710.0}));
    EXPECT_EQ(tl[4], (QVariantList{bos, bos, bos, bos, bos, bos}));
    EXPECT_EQ(tl[5], (QVariantList{bos, bos, k("TOPLAM"), -40.0, 250.0, 710.0}));  // the negative debit counts
    EXPECT_EQ(tl[6], (QVariantList{bos, bos, k("Durum"), k("Borçlu"), bos, bos}));
    EXPECT_EQ(tl[7], (QVariantList{bos, bos, k("Cari"), k("ABC / Ltd: Şti"), bos, bos}));
    EXPECT_EQ(tl[8], (QVariantList{bos, bos, k("Dönem"), k("01.12.2026 — 16.12.2026"), bos, bos}));

    EntCari usdCari;
    const QList<QVariantList> usd = EkstreHesap::excelSatirlari(usdCari, 2, tum, TarihAraligi{}, bugun);
    ASSERT_EQ(usd.size(), 1 + 3 + 5);  // no carried-forward row without a start
    // A dollar account gets two more columns, the lira equivalent and the rate. The closing rows
    // keep six cells, so code that reads the rows back cannot assume one width.
    EXPECT_EQ(usd[0].size(), 8);
    EXPECT_EQ(usd[0][3], k("Borç ($)"));
    EXPECT_EQ(usd[0][6], k("TL Karşılığı"));
    EXPECT_EQ(usd[1][7], bos);  // no rate
    EXPECT_EQ(usd[3][6], 9000.0);
    EXPECT_EQ(usd[3][7], 36.0);
    EXPECT_EQ(usd[4].size(), 6);
    EXPECT_EQ(usd[7][3], bos);  // an account without a title

    // A run of blanks and signs becomes one underscore, so " / " does not give three; Turkish
    // letters stay as they are.
    EXPECT_EQ(EkstreHesap::excelDosyaAdi(cari), k("Ekstre_ABC_Ltd_Şti.xlsx"));
    EXPECT_EQ(EkstreHesap::excelDosyaAdi(EntCari{}), k("Ekstre_Cari.xlsx"));
    EntCari bosUnvan;
    bosUnvan.unvan = QString();
    // A title that was never set gives the fallback word "Cari"; a title that is set but empty
    // does not.
    EXPECT_EQ(EkstreHesap::excelDosyaAdi(bosUnvan), k("Ekstre_.xlsx"));
    // Eight widths match the dollar layout; a lira sheet has six columns and needs just the first
    // six.
    EXPECT_EQ(EkstreHesap::excelGenislikleri(), (QList<double>{12, 16, 44, 14, 14, 14, 14, 10}));
}

}  // namespace
