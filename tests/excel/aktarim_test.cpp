/*
 * Checks the Excel import by building small workbooks in memory and reading them back. Most tests
 * pass rows to kitap for the bytes and to oku for the result, then compare recognised columns, row
 * values and row errors. A read ends in one of three ways: a result, a refusal with title and
 * message, or a read error for bytes that are no workbook. The number and header normalisers are
 * also tested alone, and the last test reads back a template made by the app's own report writer.
 */
#include "el.kitabi.h"

#include "library/belgeler/excel.aktarim.h"
#include "library/belgeler/excel.islemleri.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a workbook with one sheet. numaralar gives the sheet row number for each entry of
// satirlar; without it the rows count from 1.
QByteArray kitap(const QList<QVariantList>& satirlar, const QList<int>& numaralar = {})
{
    return elKitabi({{QStringLiteral("Sayfa1"), satirlarXml(satirlar, numaralar)}});
}

// For files that must be accepted. A refusal is recorded as a failure but does not stop the test,
// and an empty result comes back, so callers check the row count before indexing.
ExcelOkumaSonucu oku(const QByteArray& b, bool stokMu = true)
{
    const AktarimOkumasi o = excelAktarimOku(b, stokMu);
    EXPECT_TRUE(o.okumaHatasi.isEmpty()) << qPrintable(o.okumaHatasi);
    EXPECT_FALSE(o.hata) << (o.hata ? qPrintable(o.hata->metin()) : "");
    return o.sonuc.value_or(ExcelOkumaSonucu());
}

QString s(const char* m) { return QString::fromUtf8(m); }

}  // namespace

TEST(ExcelAktarim, SayiOkuyucu)
{
    // A comma is the decimal sign, and dots before it are dropped. Without a comma, dots group
    // thousands only if the groups fit: "2.125" is 2125, but "1.5" and "1234.567" keep their
    // decimals. Letters and signs such as ₺ are skipped, so "1e5" reads as 15, while a minus
    // inside the number or a lack of digits gives no value.
    const struct {
        const char* metin;
        std::optional<double> sayi;
    } durumlar[] = {
        {"1.234,56", 1234.56}, {"1,5", 1.5},       {"1.234", 1234},        {"1.5", 1.5},
        {"12.345.678", 12345678}, {" ₺ 1.250,00 TL ", 1250}, {"1,234.56", 1.23456}, {"-3", -3},
        {"1.2.3", std::nullopt}, {"-", std::nullopt}, {"", std::nullopt},   {"abc", std::nullopt},
        {"1-2", std::nullopt},  {"2.125", 2125},   {"1e5", 15},            {"-1.234.567", -1234567},
        {"1234.567", 1234.567},
    };
    for (const auto& d : durumlar) EXPECT_EQ(aktarimSayi(s(d.metin)), d.sayi) << d.metin;
    // 400 digits exceed the range of a double, and the answer must be no value instead of
    // infinity.
    EXPECT_EQ(aktarimSayi(QString(400, u'9')), std::nullopt);
}

TEST(ExcelAktarim, BaslikNormal)
{
    // Normalising lowers the case, turns Turkish letters into their plain Latin ones and drops
    // spaces and punctuation, so differently typed headers compare equal.
    const struct {
        const char* metin;
        const char* normal;
    } durumlar[] = {
        {"Açılış Bakiyesi", "acilisbakiyesi"}, {"KDV %", "kdv"}, {"E-posta", "eposta"},
        {"ÜNVAN", "unvan"}, {"İl", "il"}, {"Stok Kodu ", "stokkodu"}, {"Ğ Ş Ç Ö ı", "gscoi"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(aktarimNormal(s(d.metin)), s(d.normal)) << d.metin;
    // Every label is recognised as its own column.
    for (bool stokMu : {true, false}) {
        // The normal form of a column's label has to stand first in esAdlari, so further aliases
        // belong after it.
        for (const AktarimSutunu& c : aktarimSutunlari(stokMu)) EXPECT_EQ(aktarimNormal(c.baslik), c.esAdlari.first());
    }
}

TEST(ExcelAktarim, BaslikBulmaVeSutunlar)
{
    // A title in row 1, the header in row 2; the second of two same-meaning headers is unmatched.
    const ExcelOkumaSonucu r = oku(kitap({
        {s("Ürün Listesi 2024")},
        {s("Stok Kodu"), s("Ürün Adı"), s("Fiyat"), s("KDV"), s("Kod"), s("Renk"), s("%")},
        {s("A1"), s("Çay"), s("2,5"), 18, s("x"), s("mavi")},
    }));
    // Recognised columns are listed by their standard label, not by the file's text: "Ürün Adı" is
    // reported as "Stok Adı". Unmatched headers keep the file's own wording.
    EXPECT_EQ(r.taninanSutunlar, (QStringList{s("Stok Kodu"), s("Stok Adı"), s("Satış Fiyatı"), s("KDV %")}));
    EXPECT_EQ(r.taninmayanBasliklar, (QStringList{s("Kod"), s("Renk"), s("%")}));
    ASSERT_EQ(r.satirlar.size(), 1);
    const AktarimSatiri& a = r.satirlar[0];
    // The number of the row in the sheet, counting the title and header rows, so that a user can
    // find it in Excel.
    EXPECT_EQ(a.satirNo, 3);
    EXPECT_EQ(a.hata, std::nullopt);
    EXPECT_EQ(a.degerler.keys(), (QStringList{s("kod"), s("ad"), s("fiyat"), s("kdv")}));
    EXPECT_EQ(a.degerler.value("fiyat").toDouble(), 2.5);
    EXPECT_TRUE(a.degerler.value("kdv").isInt());

    // Equal scores: the upper row is the header, the lower one a data row.
    const ExcelOkumaSonucu e = oku(kitap({{s("Stok Adı"), s("Birim")}, {s("Ad"), s("Birim")}, {s("Kalem"), s("Adet")}}));
    ASSERT_EQ(e.satirlar.size(), 2);
    EXPECT_EQ(e.satirlar[0].degerler.value("ad").toString(), s("Ad"));

    // Accounts: their own table and name column.
    const ExcelOkumaSonucu c = oku(kitap({{s("Firma Adı"), s("VKN"), s("Devir")}, {s("Mavi"), 1234567890, s("-1.500,25")}, {QVariant(), QVariant(), 5}}), false);
    EXPECT_EQ(c.taninanSutunlar, (QStringList{s("Ünvan"), s("Vergi No"), s("Açılış Bakiyesi")}));
    ASSERT_EQ(c.satirlar.size(), 2);
    // A number cell in a text column becomes plain digits, without decimals or an exponent.
    EXPECT_EQ(c.satirlar[0].degerler.value("vergiNo").toString(), s("1234567890"));
    EXPECT_EQ(c.satirlar[0].degerler.value("bakiye").toDouble(), -1500.25);
    EXPECT_EQ(c.satirlar[1].hata, s("Ünvan boş"));
}

TEST(ExcelAktarim, SatirDegerleriVeHatalari)
{
    const ExcelOkumaSonucu r = oku(kitap({
        {s("Stok Kodu"), s("Stok Adı"), s("KDV %"), s("Satış Fiyatı"), s("Açılış Miktarı")},
        {1001, s("Çay"), s("18,5"), 2.125, QVariant()},          // 2: code as a number, price by its value
        {s("AB-1"), s("Kalem"), s("17,4"), s("₺ 12,50"), 3},    // 3
        {QVariant(), QVariant(), QVariant(), s("on iki")},       // 4: no name, bad price
        {QVariant(), s("Defter"), s("yok"), s("bir")},           // 5: two bad numbers, the first is told
        {s(" ab-1 "), s("Silgi")},                               // 6: same code as row 3
        {s("AB-1"), QVariant(), 1},                              // 7: error first, so no comparison
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), s("dışarıda")},  // 8: only unmapped cells
        {QVariant(), s("Kalem"), 18.5},                          // 9: a number cell in an integer column
    }));
    // Eight data rows give seven results, because row 8 has content only outside the known
    // columns. Index 0 is therefore row 2, and index 6 is row 9.
    ASSERT_EQ(r.satirlar.size(), 7);
    // A null hata means the row must have no error. Row 6 shows that codes are compared without
    // regard to case or outer spaces, since " ab-1 " repeats the "AB-1" of row 3.
    const struct {
        int satirNo;
        const char* hata;
    } beklenen[] = {{2, nullptr}, {3, nullptr}, {4, "Stok adı boş"}, {5, "KDV % sayı değil: 'yok'"},
                    {6, "Kod dosyada tekrar ediyor (satır 3)"}, {7, "Stok adı boş"}, {9, nullptr}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(r.satirlar[i].satirNo, beklenen[i].satirNo);
        EXPECT_EQ(r.satirlar[i].hata, beklenen[i].hata ? std::optional<QString>(s(beklenen[i].hata)) : std::nullopt) << i;
    }
    const JsonNesne& d2 = r.satirlar[0].degerler;
    EXPECT_EQ(d2.value("kod").toString(), s("1001"));
    // Fractions in an integer column are rounded: 18,5 gives 19 and 17,4 gives 17. The number cell
    // 18.5 in row 9 follows the same rule.
    EXPECT_EQ(d2.value("kdv").toInt(), 19);
    // A number cell keeps its value, whereas the text "2.125" would be read as 2125.
    EXPECT_EQ(d2.value("fiyat").toDouble(), 2.125);
    // An empty cell leaves its key out, so it cannot be confused with a zero.
    EXPECT_FALSE(d2.contains("miktar"));
    const JsonNesne& d3 = r.satirlar[1].degerler;
    EXPECT_EQ(d3.value("kdv").toInt(), 17);
    EXPECT_EQ(d3.value("fiyat").toDouble(), 12.5);
    EXPECT_TRUE(d3.value("miktar").isDouble());
    // A value that could not be read is left out of the row, and the error alone tells of it.
    EXPECT_FALSE(r.satirlar[3].degerler.contains("kdv"));
    EXPECT_EQ(r.satirlar[6].degerler.value("kdv").toInt(), 19);
    // Written as the server reads them: 3 as 3.0 in a real column, integers bare.
    EXPECT_EQ(d3.yaz(), s(R"({"kod":"AB-1","ad":"Kalem","kdv":17,"fiyat":12.5,"miktar":3.0})").toUtf8());
}

TEST(ExcelAktarim, DosyaRetleri)
{
    // mesajParcasi is only a part of the expected message, while the title must match in full.
    const struct {
        const char* ad;
        QByteArray baytlar;
        bool stokMu;
        const char* baslik;
        const char* mesajParcasi;
    } durumlar[] = {
        {"sayfasız", elKitabi({}), true, "Boş dosya", "Excel dosyasında sayfa yok."},
        {"ad sütunu yok", kitap({{s("Stok Kodu"), s("Fiyat")}, {s("A"), 1}}), true, "Başlık bulunamadı", "en az 'Stok Adı' sütunu"},
        {"hiç başlık yok", kitap({{s("x"), s("y")}}), false, "Başlık bulunamadı", "en az 'Ünvan' sütunu"},
        {"boş sayfa", kitap({}), true, "Başlık bulunamadı", "'Şablonu indir'"},
        // The name column only in a lower-scoring row does not help.
        {"adı düşük satırda", kitap({{s("Stok Kodu"), s("Fiyat"), s("KDV")}, {s("Stok Adı")}}), true, "Başlık bulunamadı", "Stok Adı"},
        // A header in row 11 is not looked for.
        {"başlık geç", kitap({{s("Stok Adı")}}, {11}), true, "Başlık bulunamadı", "Stok Adı"},
    };
    for (const auto& d : durumlar) {
        const AktarimOkumasi o = excelAktarimOku(d.baytlar, d.stokMu);
        // Stops the test here if there is no refusal, because the lines below dereference it.
        ASSERT_TRUE(o.hata) << d.ad;
        EXPECT_FALSE(o.sonuc) << d.ad;
        EXPECT_EQ(o.hata->baslik, s(d.baslik)) << d.ad;
        EXPECT_TRUE(o.hata->mesaj.contains(s(d.mesajParcasi))) << d.ad << ": " << qPrintable(o.hata->mesaj);
    }
    // The bytes start with a ZIP signature, as an xlsx file does, but break off. This is a read
    // error, not a refusal, so both hata and sonuc stay empty.
    const AktarimOkumasi bozuk = excelAktarimOku("PK\x03\x04 yarım", true);
    EXPECT_FALSE(bozuk.hata);
    EXPECT_FALSE(bozuk.sonuc);
    EXPECT_FALSE(bozuk.okumaHatasi.isEmpty());
}

TEST(ExcelAktarim, SatirSiniri)
{
    // 5000 rows with blanks between them: accepted; one more: refused. Rows with errors count.
    QList<QVariantList> satirlar{{s("Stok Adı"), s("Fiyat")}};
    QList<int> no{1};
    for (int i = 0; i < 5000; ++i) {
        // Row 7 of the loop has no name and so carries an error, yet it must still count towards
        // the 5000.
        satirlar.append({i == 7 ? QVariant() : QVariant(s("Ürün %1").arg(i)), i});
        // Uses every second sheet row: i = 0 lies in row 2 and i = 4999 in row 10000. The limit
        // thus applies to filled rows, not to the highest row number.
        no.append(2 + 2 * i);
    }
    const ExcelOkumaSonucu r = oku(kitap(satirlar, no));
    ASSERT_EQ(r.satirlar.size(), 5000);
    EXPECT_EQ(r.satirlar.last().satirNo, 10000);
    // The 5001st filled row. It refuses the whole file, and the first 5000 rows are not returned.
    satirlar.append({s("bir fazla")});
    no.append(10002);
    const AktarimOkumasi o = excelAktarimOku(kitap(satirlar, no), true);
    ASSERT_TRUE(o.hata);
    EXPECT_EQ(o.hata->baslik, s("Dosya çok büyük"));
    EXPECT_EQ(o.hata->mesaj, s("Tek seferde en fazla 5000 satır aktarılabilir. Dosyayı bölerek aktarın."));
}

TEST(ExcelAktarim, SablonKendiniTanir)
{
    // The template the page writes: only a header row, read as 0 rows with every column known.
    for (bool stokMu : {true, false}) {
        QVariantList baslik;
        QList<double> genislik;
        // Template and reader share this column table, so a label that the reader did not know
        // would show up below as an unrecognised header.
        for (const AktarimSutunu& c : aktarimSutunlari(stokMu)) {
            baslik.append(c.baslik);
            genislik.append(c.genislik);
        }
        const QByteArray b = ExcelIslemleri::raporBaytlari({baslik}, genislik, stokMu ? s("Stoklar") : s("Cariler"));
        const ExcelOkumaSonucu r = oku(b, stokMu);
        // A file with only a header is accepted with no rows, unlike an empty sheet, which is
        // refused.
        EXPECT_TRUE(r.satirlar.isEmpty());
        EXPECT_EQ(r.taninanSutunlar.size(), aktarimSutunlari(stokMu).size());
        EXPECT_TRUE(r.taninmayanBasliklar.isEmpty());
    }
}
