// The quote report's periods across a year end, status names, texts and spreadsheet rows.
#include "pages/teklifler/teklif.rapor.hesap.h"

#include <gtest/gtest.h>

namespace {

using namespace TeklifRaporHesap;

// Each range begins at midnight on the first of a month and counts the running month as one of its
// own: from January 2026, three months reach back to 1 November 2025 and twelve to 1 February
// 2025. An unknown code gets the twelve-month range.
TEST(TeklifRaporHesap, OnBesOcakta2026Araliklari)
{
    const QDateTime simdi(QDate(2026, 1, 15), QTime(10, 20));
    const struct {
        const char* kod;
        QDate bas;
    } durumlar[] = {
        {"3ay", QDate(2025, 11, 1)}, {"12ay", QDate(2025, 2, 1)}, {"yil", QDate(2026, 1, 1)},
        {"ay", QDate(2026, 1, 1)},   {"baska", QDate(2025, 2, 1)},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kod);
        EXPECT_EQ(aralikBasi(QString::fromLatin1(d.kod), simdi), QDateTime(d.bas, QTime(0, 0)));
    }
}

TEST(TeklifRaporHesap, DurumlarVeMetinler)
{
    EXPECT_EQ(durumAdi(TeklifDurum::faturalandi), QStringLiteral("Faturalanan"));
    EXPECT_EQ(durumAdi(TeklifDurum::onaylandi), QStringLiteral("Onaylanan"));
    // A status that is not one of the known ones is named like a waiting quote, yet painted grey.
    EXPECT_EQ(durumAdi(QStringLiteral("iptal")), QStringLiteral("Onay Bekleyen"));
    EXPECT_EQ(durumRengi(QStringLiteral("iptal")), QColor(0x9E, 0x9E, 0x9E));
    EXPECT_EQ(oranMetni(45.45454545), QStringLiteral("%45.5"));

    EntTeklifAylik a;
    a.ay = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    a.faturalandi = 1;
    a.onaylandi = 2;
    a.bekliyor = 3;
    a.tutar = 1234;
    EXPECT_EQ(ayBasligi(a), QStringLiteral("Oca 2026: 6 teklif (1 F • 2 O • 3 B) — 1.234,00 ₺"));
    // With twelve months the first label keeps its three letters; a thirteenth month cuts it to
    // one.
    QList<EntTeklifAylik> aylar(12, a);
    EXPECT_EQ(ayEtiketleri(aylar).first(), QStringLiteral("Oca"));
    aylar.append(a);
    EXPECT_EQ(ayEtiketleri(aylar).first(), QStringLiteral("O"));

    EXPECT_EQ(musteriAltYazi({QStringLiteral("A"), 4, 3, 0}), QStringLiteral("4 teklif • 3 onaylı (%75)"));
    // No quotes at all: the share reads 0 instead of coming from a division by zero.
    EXPECT_EQ(musteriAltYazi({QStringLiteral("A"), 0, 0, 0}), QStringLiteral("0 teklif • 0 onaylı (%0)"));
    EXPECT_EQ(listeBasligi(QString(), 5), QStringLiteral("Tüm Teklifler (5)"));
    EXPECT_EQ(listeBasligi(TeklifDurum::onaylandi, 2), QStringLiteral("Onaylanan Teklifler (2)"));
}

TEST(TeklifRaporHesap, ExcelSatirlariTumSatirlarVeOranlar)
{
    EntTeklifRapor r;
    r.toplamAdet = 2;
    r.toplamTutar = 150;
    r.onayOrani = 45.45454545454545;
    r.faturaOrani = 50;
    r.gruplar = {{TeklifDurum::onaylandi, 1, 100}};
    EntTeklifRaporSatir s;
    s.id = 7;
    s.musteriAdi = QStringLiteral("Acme");
    s.tarih = Tarih(QDateTime(QDate(2026, 1, 3), QTime(9, 0)));
    s.tlTutar = 100;
    s.durum = TeklifDurum::onaylandi;
    s.faturaId = 12;
    EntTeklifRaporSatir t;
    t.id = 8;
    t.durum = TeklifDurum::bekliyor;
    r.teklifler = {s, t};

    const QList<QVariantList> l = excelSatirlari(r, QDate(2026, 1, 15));
    // One heading, two quotes, one row in between, three statuses and three totals make ten rows.
    // The statuses therefore start at index 4 and the totals at index 7, which the checks below
    // rely on.
    ASSERT_EQ(l.size(), 1 + 2 + 1 + 3 + 3);
    QStringList baslik;
    for (const QVariant& v : l[0]) baslik.append(v.toString());
    EXPECT_EQ(baslik.join(QLatin1Char('|')), QStringLiteral("Tarih|Müşteri|Durum|Tutar (TL)|Teklif No|Fatura No"));
    EXPECT_EQ(l[1][0], QStringLiteral("03.01.2026"));
    EXPECT_EQ(l[1][4].typeId(), QMetaType::LongLong);
    EXPECT_EQ(l[1][5].toLongLong(), 12);
    EXPECT_EQ(l[2][0], QStringLiteral("15.01.2026"));  // no date: today
    EXPECT_EQ(l[2][5], QString());
    // The report holds a group for approved quotes alone. The invoiced row is written all the
    // same, with 0 adet, so the rows below keep their places whichever groups arrive.
    EXPECT_EQ(l[4][1], QStringLiteral("Faturalanan"));
    EXPECT_EQ(l[4][2], QStringLiteral("0 adet"));
    EXPECT_EQ(l[5][3].toDouble(), 100);
    EXPECT_EQ(l[7][2], QStringLiteral("2 adet"));
    // The sheet keeps the digits of the ratio that oranMetni rounds to one decimal; a whole 50
    // still gets its ".0".
    EXPECT_EQ(l[8][2], QStringLiteral("%45.45454545454545"));
    EXPECT_EQ(l[9][2], QStringLiteral("%50.0"));

    EXPECT_EQ(excelDosyaAdi(QDateTime(QDate(2025, 2, 1), QTime()), QDateTime(QDate(2026, 1, 15), QTime(10, 0))),
              QStringLiteral("TeklifRaporu_2025-02-01_2026-01-15.xlsx"));
}

}  // namespace
