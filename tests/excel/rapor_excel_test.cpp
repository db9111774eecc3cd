/*
 * Exports rows of QVariant values to workbook bytes with ExcelIslemleri::raporBaytlari and checks
 * what an Okunan reads back: cell kinds, texts, header style, sheet name and column widths. Each
 * test builds its rows, exports them, asserts gecerli() and then looks cells up by names such as
 * "A1". The locale test also changes state of the whole process, so it puts the old locale back
 * before an assertion can end it.
 */
#include "okunan.h"

#include "library/belgeler/excel.islemleri.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

void basligiDenetle(const Okunan& k, const QString& ad)
{
    const ExcelStil s = k.stil(ad);
    EXPECT_TRUE(s.kalin) << qPrintable(ad);
    EXPECT_EQ(s.yaziRengi, QStringLiteral("FFFFFFFF")) << qPrintable(ad);
    EXPECT_EQ(s.dolgu, QStringLiteral("FF1A237E")) << qPrintable(ad);
    EXPECT_EQ(s.yatayHiza, QStringLiteral("center")) << qPrintable(ad);
}

}  // namespace

TEST(RaporExcel, HucreTurleriStilVeGenislikler)
{
    // The values pick the cell kinds: the int 7 and the qint64 -3 come back as whole numbers and
    // 1234.5 as a real. The string "007" stays text, so its zeros survive, and the bool becomes
    // the text "true".
    const QList<QVariantList> satirlar{
        {QStringLiteral("Cari"), QStringLiteral("Tutar"), QStringLiteral("Kod"), QStringLiteral("Not")},
        {QStringLiteral("Mavi Ticaret"), 7, QStringLiteral("007"), QVariant()},
        {QStringLiteral("Deniz Ltd. Şti."), 1234.5, qint64(-3), true},
    };
    const Okunan k(ExcelIslemleri::raporBaytlari(satirlar, std::nullopt, QStringLiteral("Rapor")));
    ASSERT_TRUE(k.gecerli());
    EXPECT_EQ(k.kitap.sayfaAdlari(), QStringList{QStringLiteral("Rapor")});

    for (const char* ad : {"A1", "B1", "C1", "D1"}) basligiDenetle(k, QString::fromLatin1(ad));
    EXPECT_EQ(k.metin("B1"), QStringLiteral("Tutar"));

    const struct {
        const char* ad;
        HucreTuru tur;
        const char* metin;
    } hucreler[] = {
        {"A2", HucreTuru::Metin, "Mavi Ticaret"}, {"B2", HucreTuru::TamSayi, "7"}, {"C2", HucreTuru::Metin, "007"},
        {"A3", HucreTuru::Metin, "Deniz Ltd. Şti."}, {"B3", HucreTuru::Reel, "1234.5"},
        {"C3", HucreTuru::TamSayi, "-3"}, {"D3", HucreTuru::Metin, "true"},
    };
    for (const auto& h : hucreler) {
        const auto c = k.hucre(QString::fromLatin1(h.ad));
        ASSERT_TRUE(c) << h.ad;
        EXPECT_EQ(c->tur, h.tur) << h.ad;
        EXPECT_EQ(k.metin(QString::fromLatin1(h.ad)), QString::fromUtf8(h.metin)) << h.ad;
        EXPECT_EQ(c->stil, 0) << h.ad;  // only the header row is styled
    }
    // No value: nothing is stored in the cell.
    const ExcelHucre* bos = k.hucre("D2");
    // A null pointer and an empty cell both pass, so the null test has to come first.
    EXPECT_TRUE(!bos || bos->tur == HucreTuru::Bos);

    // With std::nullopt for the widths the first column gets 28, the second 18 and the later ones
    // 14.43, checked out to 16384, the last column the xlsx format has.
    EXPECT_NEAR(*k.genislik(1), 28, 0.01);
    EXPECT_NEAR(*k.genislik(2), 18, 0.01);
    EXPECT_NEAR(*k.genislik(3), 14.43, 0.01);
    EXPECT_NEAR(*k.genislik(16384), 14.43, 0.01);
    EXPECT_EQ(k.sayfa().varsayilanSatirYuksekligi, QStringLiteral("15.75"));
}

TEST(RaporExcel, SayfaAdiGenisliklerVeBosRapor)
{
    // Widths go to columns by position, so these four entries cover columns 1 to 4 and column 5
    // falls back to 14.43. Zero is taken as a real width, unlike -1.
    const Okunan k(ExcelIslemleri::raporBaytlari({}, QList<double>{10, -1, 20, 0}, QStringLiteral("Ekstre")));
    ASSERT_TRUE(k.gecerli());
    EXPECT_EQ(k.kitap.sayfaAdlari(), QStringList{QStringLiteral("Ekstre")});
    EXPECT_TRUE(k.sayfa().satirlar.isEmpty());
    EXPECT_NEAR(*k.genislik(1), 10, 0.01);
    EXPECT_NEAR(*k.genislik(2), 14.43, 0.01);  // a negative width is skipped
    EXPECT_NEAR(*k.genislik(3), 20, 0.01);
    EXPECT_NEAR(*k.genislik(4), 0, 0.01);
    EXPECT_NEAR(*k.genislik(5), 14.43, 0.01);
    // Column ranges never overlap (a spreadsheet program refuses such a file).
    const auto& sutunlar = k.sayfa().sutunlar;
    // Comparing each start with the end before it also requires the ranges to be in ascending
    // order.
    for (qsizetype i = 1; i < sutunlar.size(); ++i) EXPECT_GT(sutunlar[i].ilk, sutunlar[i - 1].son);

    // A name the format cannot hold: no workbook.
    EXPECT_TRUE(ExcelIslemleri::raporBaytlari({}, std::nullopt, QStringLiteral("a/b")).isEmpty());
}

TEST(RaporExcel, TurkceYereldeSayilarNoktali)
{
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string onceki = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "tr_TR.UTF-8")) GTEST_SKIP() << "tr_TR.UTF-8 is not generated on this machine";
    char deneme[16];
    std::snprintf(deneme, sizeof deneme, "%.1f", 1.5);
    const std::string yerelMetin = deneme;

    const QList<QVariantList> satirlar{{QStringLiteral("Tutar")}, {1234.5}, {0.25}};
    const QByteArray b = ExcelIslemleri::raporBaytlari(satirlar, QList<double>{28.5}, QStringLiteral("Rapor"));
    // The export leaves the process locale as it found it.
    std::snprintf(deneme, sizeof deneme, "%.1f", 1.5);
    const std::string sonraMetin = deneme;
    // Restored before the first assertion: a failing ASSERT returns at once and would leave the
    // Turkish locale on for the tests that follow.
    std::setlocale(LC_ALL, onceki.c_str());

    EXPECT_EQ(yerelMetin, "1,5");  // the trap is real here
    EXPECT_EQ(sonraMetin, "1,5");
    // A number written with the decimal comma would read back as text.
    const Okunan k(b);
    ASSERT_TRUE(k.gecerli());
    ASSERT_TRUE(k.hucre("A2") && k.hucre("A3"));
    EXPECT_EQ(k.hucre("A2")->tur, HucreTuru::Reel);
    EXPECT_EQ(k.hucre("A2")->reel, 1234.5);
    EXPECT_EQ(k.hucre("A3")->tur, HucreTuru::Reel);
    EXPECT_EQ(k.hucre("A3")->reel, 0.25);
    // 28.5 characters are 199.5 pixels; the file keeps whole pixels, 200 (shown as 28.57).
    EXPECT_NEAR(*k.genislik(1), 200.0 / 7, 0.01);
    ASSERT_FALSE(k.sayfa().sutunlar.isEmpty());
    // The stored width adds 5 pixels of padding and is cut to 1/256: (200 + 5) / 7 = 29.2857,
    // times 256 is 7497.14, and 7497 / 256 = 29.28515625.
    EXPECT_EQ(k.sayfa().sutunlar[0].genislik, 29.28515625);
    EXPECT_EQ(k.sayfa().varsayilanSatirYuksekligi, QStringLiteral("15.75"));
}
