/*
 * Tests the workbook reader excelOku and its helpers bicimTuru, seriTarih and formulKaydir. The
 * workbooks come from three sources: libxlsxwriter, a stored sample from another program, and
 * hand-written XML zipped by elKitabi or arsiv. denetle compares a cell's kind and its import text
 * with a list of expectations, while the helpers are checked through tables of input and result.
 * The last test feeds in files that must be refused, each with a fitting message and no sheets.
 */
#include "el.kitabi.h"
#include "okunan.h"

#include "library/belgeler/excel.aktarim.h"
#include "library/belgeler/excel.okuyucu.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cmath>

namespace {

// What one cell must read as: its kind and its text as the import sees it.
struct Beklenen {
    const char* adres;
    HucreTuru tur;
    const char* metin;
};

// Has to return void for ASSERT_TRUE to work in it. A missing cell ends this helper only; the
// calling test goes on with its next line.
void denetle(const ExcelSayfa& s, std::initializer_list<Beklenen> beklenen)
{
    for (const Beklenen& b : beklenen) {
        const ExcelHucre* h = s.hucre(QString::fromLatin1(b.adres));
        ASSERT_TRUE(h) << b.adres;
        EXPECT_EQ(h->tur, b.tur) << b.adres;
        EXPECT_EQ(aktarimHucreMetni(*h), QString::fromUtf8(b.metin)) << b.adres;
    }
}

QByteArray ornek(const char* ad)
{
    // The directory macro is a string literal joined to the rest at compile time. A missing sample
    // gives empty bytes, which then show up as a failed k.ok().
    return dosyaOku(QStringLiteral(VELOR_TEST_DIZINI "/ornek/") + QString::fromUtf8(ad));
}

// Our own writer, in both of its modes: shared strings, and inline strings (constant memory).
QByteArray kendiYazdigimiz(bool sabitBellek)
{
    QTemporaryDir dizin;
    const QByteArray yol = dizin.filePath(QStringLiteral("k.xlsx")).toUtf8();
    // Zeroed so that the options not set here keep the library's defaults.
    lxw_workbook_options secenek{};
    secenek.constant_memory = sabitBellek ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(yol.constData(), &secenek);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Liste");
    lxw_format* tarih = workbook_add_format(wb);
    format_set_num_format(tarih, "dd.mm.yyyy");
    lxw_format* yerlesik = workbook_add_format(wb);
    // Number 14 is a date format built into the file format. It is referred to by number alone, so
    // the reader has to know it without a format code.
    format_set_num_format_index(yerlesik, 14);
    lxw_format* saat = workbook_add_format(wb);
    format_set_num_format(saat, "hh:mm:ss");
    lxw_format* zaman = workbook_add_format(wb);
    format_set_num_format(zaman, "yyyy-mm-dd hh:mm");
    lxw_format* para = workbook_add_format(wb);
    format_set_num_format(para, "#,##0.00 \"TL\"");
    worksheet_write_string(ws, 0, 0, "Stok Adı", nullptr);
    worksheet_write_string(ws, 0, 1, "Fiyat", nullptr);
    worksheet_write_number(ws, 1, 0, 1001, nullptr);
    worksheet_write_number(ws, 1, 1, 2.125, para);
    worksheet_write_boolean(ws, 1, 2, 1, nullptr);
    // Day 45356 is 5 March 2024 and 36585 is 29 February 2000. The fraction is the time of day:
    // 0.5734375 × 86400 = 49545 seconds, or 13:45:45, and .25 is 06:00.
    worksheet_write_number(ws, 1, 3, 45356, tarih);
    worksheet_write_number(ws, 1, 4, 36585, yerlesik);
    worksheet_write_number(ws, 1, 5, 0.5734375, saat);
    worksheet_write_number(ws, 1, 6, 45356.25, zaman);
    // The last argument is the result stored beside the formula, 2.125 × 2. The library does not
    // calculate it.
    worksheet_write_formula_num(ws, 1, 7, "=B2*2", nullptr, 4.25);
    worksheet_write_string(ws, 2, 0, "Çay Şekeri", nullptr);
    // A whole number, but beyond the range of a 64-bit integer, so it is expected back as Reel.
    worksheet_write_number(ws, 2, 1, -1e20, nullptr);
    // Writes the file and frees the workbook with its sheets and formats, so none of the pointers
    // above may be used afterwards, even on an error.
    const lxw_error e = workbook_close(wb);
    return e == LXW_NO_ERROR ? dosyaOku(QString::fromUtf8(yol)) : QByteArray();
}

}  // namespace

TEST(ExcelOkuyucu, KendiYazdigimizKitap)
{
    for (bool sabitBellek : {false, true}) {
        // Names the mode in failure messages. Both modes have to satisfy the same list of cells.
        SCOPED_TRACE(sabitBellek);
        const OkunanKitap k = excelOku(kendiYazdigimiz(sabitBellek));
        ASSERT_TRUE(k.ok()) << qPrintable(k.hata);
        EXPECT_EQ(k.sayfaAdlari(), QStringList{QStringLiteral("Liste")});
        const ExcelSayfa& s = k.sayfalar[0];
        // Plain dates read without leading zeros, date-times with them. The formula loses its
        // equals sign.
        denetle(s, {{"A1", HucreTuru::Metin, "Stok Adı"},
                    {"A2", HucreTuru::TamSayi, "1001"},
                    {"B2", HucreTuru::Reel, "2.125"},
                    {"C2", HucreTuru::Mantiksal, "1"},
                    {"D2", HucreTuru::Tarih, "2024-3-5"},
                    {"E2", HucreTuru::Tarih, "2000-2-29"},
                    {"F2", HucreTuru::Saat, "13:45:45"},
                    {"G2", HucreTuru::TarihSaat, "2024-03-05 06:00:00"},
                    {"H2", HucreTuru::Formul, "B2*2"},
                    {"A3", HucreTuru::Metin, "Çay Şekeri"},
                    {"B3", HucreTuru::Reel, "-1e+20"}});
        // A formula cell is of kind Formul, with the stored result's kind in onbellekTuru and its
        // value in the usual field.
        const ExcelHucre* f = s.hucre(u"H2");
        // 4.25 and 2.125 are exact in binary, so they can be compared with EXPECT_EQ.
        EXPECT_EQ(f->onbellekTuru, HucreTuru::Reel);
        EXPECT_EQ(f->reel, 4.25);
        EXPECT_EQ(s.hucre(u"B2")->reel, 2.125);
    }
}

// Made once from ornek/uretici.fods with: soffice --headless --convert-to xlsx uretici.fods
TEST(ExcelOkuyucu, BaskaUreticininKitabi)
{
    const OkunanKitap k = excelOku(ornek("uretici.xlsx"));
    ASSERT_TRUE(k.ok()) << qPrintable(k.hata);
    EXPECT_EQ(k.sayfaAdlari(), (QStringList{QStringLiteral("Stoklar"), QStringLiteral("Notlar")}));
    denetle(k.sayfalar[0], {{"B1", HucreTuru::Metin, "Stok Adı"},
                            {"A2", HucreTuru::TamSayi, "1001"},
                            {"B2", HucreTuru::Metin, "Çay Şekeri"},
                            {"D2", HucreTuru::Reel, "2.125"},
                            {"F2", HucreTuru::Tarih, "2024-3-5"},
                            {"G2", HucreTuru::Mantiksal, "1"},
                            {"H2", HucreTuru::Formul, "D2*E2"},
                            {"I2", HucreTuru::Saat, "13:45:30"},
                            {"J2", HucreTuru::TarihSaat, "2024-03-05 08:30:00"},
                            {"A3", HucreTuru::Metin, "AB-1"},
                            {"E3", HucreTuru::Reel, "-3.5"},
                            {"F3", HucreTuru::Tarih, "2000-2-29"},
                            {"G3", HucreTuru::Mantiksal, "0"},
                            {"H3", HucreTuru::Formul, "SUM(D2:D3)"},
                            {"J3", HucreTuru::Metin, "1,5"}});
    // The stored result of SUM(D2:D3), taken from the file.
    EXPECT_EQ(k.sayfalar[0].hucre(u"H3")->reel, 1236.685);
    EXPECT_EQ(k.sayfalar[0].hucre(u"I3"), nullptr);
    denetle(k.sayfalar[1], {{"A1", HucreTuru::Metin, "Hazırlayan: Ömer"}});
}

TEST(ExcelOkuyucu, ElYapimiKenarlar)
{
    // A cell's s attribute is an index into cellXfs: 1 is the custom date format 170, 2 the
    // built-in date-time 22, 3 the plain number format 4. The custom code mixes a locale prefix
    // and quoted text with its date letters.
    const QByteArray stiller =
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"170\" formatCode=\"[$-41F]d&quot; gün &quot;mmmm yyyy\"/></numFmts>"
        "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"170\"/><xf numFmtId=\"22\"/><xf numFmtId=\"4\"/></cellXfs>"
        "</styleSheet>";
    // One string in two runs, which must be joined with the blank between them kept. The phonetic
    // text in rPh must not be added.
    const QByteArray paylasilan =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<si><r><t>Kalın</t></r><r><t xml:space=\"preserve\"> ve ince</t></r><rPh><t>yok</t></rPh></si></sst>";
    // Row 2 holds one special case per cell. F4 has no formula text, only a link to shared formula
    // 0 defined in F2. The last row and its cells carry no addresses, so their place follows from
    // what precedes them: row 5 after row 4, then columns A and B. N2 asks for style 9, though
    // only four exist.
    const QByteArray veri =
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"B2\" t=\"inlineStr\"><is><r><t>Sa</t></r><r><t>tır</t></r></is></c>"
        "<c r=\"C2\" s=\"1\"><v>45356</v></c><c r=\"D2\" s=\"2\"><v>61.75</v></c><c r=\"E2\" s=\"3\"><v>1234.5</v></c>"
        "<c r=\"F2\"><f t=\"shared\" ref=\"F2:F4\" si=\"0\">A2&amp;$B$2&amp;C2</f><v>x</v></c>"
        "<c r=\"G2\" t=\"str\"><f>\"A1\"&amp;B2</f><v>A1Satır</v></c><c r=\"H2\" t=\"e\"><v>#DIV/0!</v></c>"
        "<c r=\"I2\" s=\"1\"><v>59</v></c><c r=\"J2\" s=\"1\"><v>60</v></c><c r=\"K2\" s=\"1\"><v>-5</v></c>"
        "<c r=\"L2\"><v>1,5</v></c><c r=\"M2\" t=\"d\"><v>2024-03-05</v></c><c r=\"N2\" s=\"9\"><v>7</v></c><c r=\"O2\"/></row>"
        "<row r=\"4\"><c r=\"F4\"><f t=\"shared\" si=\"0\"/><v>y</v></c></row>"
        "<row><c t=\"inlineStr\"><is><t>adressiz</t></is></c><c><v>3</v></c></row>";
    // An empty first sheet stays in the list; the second is the one with rows.
    const OkunanKitap k = excelOku(elKitabi({{QStringLiteral("Boş"), {}}, {QStringLiteral("Veri"), veri}}, stiller, paylasilan));
    ASSERT_TRUE(k.ok()) << qPrintable(k.hata);
    ASSERT_EQ(k.sayfalar.size(), 2);
    EXPECT_FALSE(k.sayfalar[0].satirVar());
    const ExcelSayfa& s = k.sayfalar[1];
    // In the 1900 system serial 60 is a 29 February that never existed. Serial 61.75 is therefore
    // 1 March at 18:00, and 59 and 60 both read as 28 February. The negative K2 has no date and
    // stays a number, and "1,5" with its comma stays text. F4 lies two rows below F2, so A2 and C2
    // become A4 and C4 while $B$2 stays.
    denetle(s, {{"A2", HucreTuru::Metin, "Kalın ve ince"},
                {"B2", HucreTuru::Metin, "Satır"},
                {"C2", HucreTuru::Tarih, "2024-3-5"},
                {"D2", HucreTuru::TarihSaat, "1900-03-01 18:00:00"},
                {"E2", HucreTuru::Reel, "1234.5"},
                {"F2", HucreTuru::Formul, "A2&$B$2&C2"},
                {"F4", HucreTuru::Formul, "A4&$B$2&C4"},
                {"G2", HucreTuru::Formul, "\"A1\"&B2"},
                {"H2", HucreTuru::Metin, "#DIV/0!"},
                {"I2", HucreTuru::Tarih, "1900-2-28"},
                {"J2", HucreTuru::Tarih, "1900-2-28"},
                {"K2", HucreTuru::TamSayi, "-5"},
                {"L2", HucreTuru::Metin, "1,5"},
                {"M2", HucreTuru::Tarih, "2024-3-5"},
                {"N2", HucreTuru::TamSayi, "7"},
                {"A5", HucreTuru::Metin, "adressiz"},
                {"B5", HucreTuru::TamSayi, "3"}});
    // A text result sits in metin, apart from the formula that the import text shows.
    EXPECT_EQ(s.hucre(u"G2")->metin, QStringLiteral("A1Satır"));
    EXPECT_EQ(s.hucre(u"O2"), nullptr);  // no value: not kept
    EXPECT_EQ(s.hucre(u"A3"), nullptr);

    // Only the sheets up to the first with rows are read when asked so.
    const OkunanKitap ilk = excelOku(elKitabi({{QStringLiteral("A"), satirlarXml({{1}})}, {QStringLiteral("B"), veri}}), true);
    ASSERT_TRUE(ilk.ok());
    // The first sheet already has a row, so reading stops there. The second is still listed, but
    // marked as not read and left without rows.
    EXPECT_TRUE(ilk.sayfalar[0].okundu);
    EXPECT_FALSE(ilk.sayfalar[1].okundu);
    EXPECT_TRUE(ilk.sayfalar[1].satirlar.isEmpty());

    // The 1904 date system.
    const OkunanKitap k1904 = excelOku(elKitabi({{QStringLiteral("A"), "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>0</v></c></row>"}},
                                                stiller, {}, "<workbookPr date1904=\"1\"/>"));
    ASSERT_TRUE(k1904.ok());
    // With the 1904 flag, passed in through kitapEki, serial 0 is a real date: the first day of
    // that system.
    denetle(k1904.sayfalar[0], {{"A1", HucreTuru::Tarih, "1904-1-1"}});
}

TEST(ExcelOkuyucu, BesBinBirSatir)
{
    QList<QVariantList> satirlar;
    // Half steps make the kinds alternate: i = 5000 in row 5001 gives the whole number 2500, and i
    // = 4999 in row 5000 gives 2499.5.
    for (int i = 0; i < 5001; ++i) satirlar.append({QStringLiteral("Ürün %1").arg(i), i * 0.5});
    const OkunanKitap k = excelOku(elKitabi({{QStringLiteral("S"), satirlarXml(satirlar)}}));
    ASSERT_TRUE(k.ok());
    const ExcelSayfa& s = k.sayfalar[0];
    ASSERT_EQ(s.satirlar.size(), 5001);
    EXPECT_EQ(s.satirlar.last().no, 5001);
    denetle(s, {{"A5001", HucreTuru::Metin, "Ürün 5000"}, {"B5001", HucreTuru::TamSayi, "2500"}, {"B5000", HucreTuru::Reel, "2499.5"}});
}

TEST(ExcelOkuyucu, SayiBicimleri)
{
    // Built-in formats are known by id with an empty code, custom ones by their code. The letter m
    // depends on its neighbours: "mm:ss" is minutes, "mmm" alone a month. Letters in quotes, in
    // colour brackets or after an underscore are not date fields, so "[Red]0.00" and "_d" stay
    // numbers, while "[h]" does count as hours.
    const struct {
        int id;
        const char* kod;
        BicimTuru tur;
    } durumlar[] = {
        {0, "", BicimTuru::Sayi},           {14, "", BicimTuru::Tarih},         {22, "", BicimTuru::TarihSaat},
        {20, "", BicimTuru::Saat},          {47, "", BicimTuru::Saat},          {164, "General", BicimTuru::Sayi},
        {165, "dd\\.mm\\.yyyy", BicimTuru::Tarih},          {165, "[$-41F]d mmmm yyyy;@", BicimTuru::Tarih},
        {165, "hh:mm:ss", BicimTuru::Saat}, {165, "[h]:mm", BicimTuru::Saat},   {165, "mm:ss", BicimTuru::Saat},
        {165, "yyyy-mm-dd hh:mm", BicimTuru::TarihSaat},    {165, "mmm", BicimTuru::Tarih},
        {165, "#,##0.00 \"TL\"", BicimTuru::Sayi},          {165, "\"Gün \"0", BicimTuru::Sayi},
        {165, "[Red]0.00;[Blue]-0.00", BicimTuru::Sayi},    {165, "0.00E+00", BicimTuru::Sayi},
        {165, "0.00%", BicimTuru::Sayi},    {165, "_-* #,##0\\ _d_-", BicimTuru::Sayi},
    };
    for (const auto& d : durumlar) EXPECT_EQ(bicimTuru(d.id, QString::fromUtf8(d.kod)), d.tur) << d.id << " " << d.kod;
}

TEST(ExcelOkuyucu, SeriTarihler)
{
    // Both ends of the range are covered: 2958465 is the last day of 9999, and one more gives an
    // invalid date, as do a negative serial and NaN. The fraction is cut off, not rounded, so
    // 45356.99 is still 5 March. The two systems lie 1462 days apart, which is why 45356 and 43894
    // name the same day.
    const struct {
        double seri;
        bool t1904;
        QDate tarih;
    } durumlar[] = {
        {1, false, QDate(1900, 1, 1)},      {59, false, QDate(1900, 2, 28)},   {60, false, QDate(1900, 2, 28)},
        {61, false, QDate(1900, 3, 1)},     {36585, false, QDate(2000, 2, 29)}, {45356.99, false, QDate(2024, 3, 5)},
        {2958465, false, QDate(9999, 12, 31)}, {2958466, false, QDate()},     {-1, false, QDate()},
        {0, true, QDate(1904, 1, 1)},       {43894, true, QDate(2024, 3, 5)},  {NAN, false, QDate()},
    };
    for (const auto& d : durumlar) EXPECT_EQ(seriTarih(d.seri, d.t1904), d.tarih) << d.seri;
}

TEST(ExcelOkuyucu, PaylasilanFormulKaydirma)
{
    // satir and sutun are how far the formula moves. Only parts without a $ follow: "A$1*$B2"
    // moved by one row and one column becomes "B$1*$B3", and Z9 carries over to AA10. Text in
    // double quotes, quoted sheet names and function names such as LOG10 are left alone, though
    // they look like addresses. Moving A1 up a row leaves the sheet and gives #REF!.
    const struct {
        const char* formul;
        int satir, sutun;
        const char* sonuc;
    } durumlar[] = {
        {"A2*2", 1, 0, "A3*2"},
        {"$A$1+B1", 2, 1, "$A$1+C3"},
        {"A$1*$B2", 1, 1, "B$1*$B3"},
        {"SUM(A1:A3)", 1, 0, "SUM(A2:A4)"},
        {"\"A1\"&A1", 1, 0, "\"A1\"&A2"},
        {"'Ay A1'!B2+Z9", 1, 1, "'Ay A1'!C3+AA10"},
        {"LOG10(A1)", 0, 1, "LOG10(B1)"},
        {"A1", -1, 0, "#REF!"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(formulKaydir(QString::fromUtf8(d.formul), d.satir, d.sutun), QString::fromUtf8(d.sonuc)) << d.formul;
}

// Untrusted files: each refusal is a clear message and no partial result.
TEST(ExcelOkuyucu, OkunamayanDosyalar)
{
    const QByteArray iyi = kendiYazdigimiz(false);
    // Empty bytes would also make the half-file case below pass, for the wrong reason.
    ASSERT_FALSE(iyi.isEmpty());
    // These bytes serve two cases: alone they must be reported as the old format, followed by
    // paket as password-protected. The reader has to tell the two apart by what comes after the
    // start.
    const QByteArray cfb = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(512, '\0');
    const QByteArray paket = QByteArray::fromHex("45006E006300720079007000740065006400500061006300");

    // 101 MB of blanks packs into a few hundred kilobytes.
    QByteArray bomba = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>";
    bomba += QByteArray(101 << 20, ' ');
    bomba += "</t></is></c></row>";
    const QByteArray bombaKitap = elKitabi({{QStringLiteral("S"), bomba}});
    // Lets go of the 101 MB before the remaining cases are built.
    bomba.clear();
    // Confirms that the packed file is small, so the refusal has to come from the unpacked size.
    EXPECT_LT(bombaKitap.size(), 2 << 20);

    QList<Parca> cokParca;
    // The names must differ, because arsiv overwrites an entry whose name is repeated.
    for (int i = 0; i < 10001; ++i) cokParca.append({QStringLiteral("p%1").arg(i), QByteArray()});

    // The entity b expands to just 40 characters, so it is not size that gets this refused. A DTD
    // in a part has to be enough.
    QList<Parca> dtdParcalari{{QStringLiteral("xl/workbook.xml"),
                               "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                               "<workbook><sheets><sheet name=\"&b;\"/></sheets></workbook>"}};

    // Each row pairs a file with a piece of the expected message. XFE1 is one column past XFD, the
    // last one a sheet has; row 0 is invalid because rows count from 1; the shared string index 3
    // points into a workbook without shared strings; and the half XML leaves its row and cell open
    // when sheetData closes.
    const struct {
        const char* ad;
        QByteArray baytlar;
        const char* mesaj;
    } durumlar[] = {
        {"boş", QByteArray(), "Excel (.xlsx) dosyası değil ya da bozuk"},
        {"metin", QByteArray("Stok Adı;Fiyat\nÇay;2,5\n"), "Excel (.xlsx) dosyası değil ya da bozuk"},
        {"yarım", iyi.left(iyi.size() / 2), "Excel (.xlsx) dosyası değil ya da bozuk"},
        {"parolalı", cfb + paket, "parolayla korunuyor"},
        {"eski biçim", cfb, "eski Excel (.xls)"},
        {"bomba", bombaKitap, "çok büyük"},
        {"çok parça", arsiv(cokParca), "çok fazla parça"},
        {"DTD", arsiv(dtdParcalari), "içeriği bozuk"},
        {"olmayan ortak metin", elKitabi({{QStringLiteral("S"), "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>3</v></c></row>"}}),
         "ortak metne"},
        {"adres", elKitabi({{QStringLiteral("S"), "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"}}), "hücre adresi"},
        {"satır no", elKitabi({{QStringLiteral("S"), "<row r=\"0\"><c><v>1</v></c></row>"}}), "içeriği bozuk"},
        {"yarım XML", elKitabi({{QStringLiteral("S"), "<row r=\"1\"><c r=\"A1\"><v>1</v>"}}), "içeriği bozuk"},
        {"kitap yok", arsiv({{QStringLiteral("a.txt"), "x"}}), "Excel (.xlsx) dosyası değil ya da bozuk"},
    };
    for (const auto& d : durumlar) {
        const OkunanKitap k = excelOku(d.baytlar);
        EXPECT_FALSE(k.ok()) << d.ad;
        EXPECT_TRUE(k.hata.contains(QString::fromUtf8(d.mesaj))) << d.ad << ": " << qPrintable(k.hata);
        // A refused file must not hand over sheets that were read before the error.
        EXPECT_TRUE(k.sayfalar.isEmpty()) << d.ad;
    }

    // A part encrypted inside the archive (when this libzip can write one).
    const QByteArray sifreli = arsiv({{QStringLiteral("xl/workbook.xml"), "<workbook/>"}}, "gizli");
    if (!sifreli.isEmpty()) { EXPECT_TRUE(excelOku(sifreli).hata.contains(QStringLiteral("parolayla korunuyor"))); }

    // Caps on kept cells, and a tighter size cap.
    ExcelSinirlari sinir;
    // The sheet below has two rows of two cells, one more than this cap.
    sinir.hucreSayisi = 3;
    EXPECT_TRUE(excelOku(elKitabi({{QStringLiteral("S"), satirlarXml({{1, 2}, {3, 4}})}}), false, sinir)
                    .hata.contains(QStringLiteral("çok fazla hücre")));
    // Back to the defaults first, so that only the size cap can cause the next refusal. The file
    // is the good workbook, which the normal limits let through.
    sinir = {};
    sinir.parcaBoyutu = 1000;
    EXPECT_TRUE(excelOku(iyi, false, sinir).hata.contains(QStringLiteral("çok büyük")));
}
