#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

// Our own workbook reader (XLSX: a zip of XML parts), for the bulk import and for the tests that
// read back what the exports wrote. The files come from users, so every size is capped, and a
// file that is not a readable workbook gives a Turkish message instead of a partial result.

enum class HucreTuru : quint8 { Bos, Mantiksal, Metin, Tarih, TamSayi, Reel, Formul, Saat, TarihSaat };

struct ExcelHucre {
    int sutun = 0;  // 0 is column A
    HucreTuru tur = HucreTuru::Bos;
    // A formula cell keeps its cached value in the fields below, of this kind (Bos when none).
    HucreTuru onbellekTuru = HucreTuru::Bos;
    int stil = 0;               // index into OkunanKitap::stiller
    qint64 tamSayi = 0;         // TamSayi; Mantiksal as 1 or 0
    double reel = 0;            // Reel; the stored number of every number cell, dates included
    QDate tarih;                // Tarih, TarihSaat
    QTime saat;                 // Saat, TarihSaat
    QString metin;              // Metin
    QString formul;             // Formul: the formula as written, without "="

    // The kind of the value: the cached value's kind for a formula cell.
    [[nodiscard]] HucreTuru degerTuru() const { return tur == HucreTuru::Formul ? onbellekTuru : tur; }
};

struct ExcelSatir {
    int no = 0;  // row number in the sheet, from 1
    QList<ExcelHucre> hucreler;  // in column order, only the cells the file holds

    [[nodiscard]] const ExcelHucre* hucre(int sutun) const;
};

struct ExcelSutunGenisligi {
    int ilk = 0, son = 0;  // 1-based, inclusive
    double genislik = 0;   // as stored
};

struct ExcelSayfa {
    QString ad;
    bool okundu = false;  // false for the sheets after the one asked for (see excelOku)
    QList<ExcelSatir> satirlar;  // in row order, only rows that hold cells
    QList<ExcelSutunGenisligi> sutunlar;
    QString varsayilanSatirYuksekligi;  // as stored

    // At least one cell holds a value.
    [[nodiscard]] bool satirVar() const;
    // "B2"-style address; null when the file holds no such cell.
    [[nodiscard]] const ExcelHucre* hucre(QStringView adres) const;
    [[nodiscard]] const ExcelHucre* hucre(int satirNo, int sutun) const;
};

// The look of a cell style, as far as the exports' tests need it, and its number format.
struct ExcelStil {
    int bicimId = 0;
    QString bicimKodu;  // custom format code, empty for a built-in one
    bool kalin = false;
    double boyut = 0;
    QString yaziRengi;  // ARGB as stored, e.g. "FFFFFFFF"
    QString dolgu;      // pattern fill foreground
    QString yatayHiza;
};

struct OkunanKitap {
    QList<ExcelSayfa> sayfalar;  // in workbook order
    QList<ExcelStil> stiller;    // cell formats in file order
    bool tarih1904 = false;
    QString hata;  // why the file could not be read; the rest is empty then

    [[nodiscard]] bool ok() const { return hata.isEmpty(); }
    [[nodiscard]] QStringList sayfaAdlari() const;
};

struct ExcelSinirlari {
    qint64 parcaBoyutu = 100ll << 20;    // unpacked bytes of one part
    qint64 toplamBoyut = 200ll << 20;    // unpacked bytes of all parts read
    int girdiSayisi = 10000;             // entries of the archive
    qint64 hucreSayisi = 1'000'000;      // cells kept, all sheets read
};

// Reads the workbook. With ilkDoluSayfaya the sheets after the first one that has values are
// listed but not read (okundu false).
[[nodiscard]] OkunanKitap excelOku(const QByteArray& baytlar, bool ilkDoluSayfaya = false,
                                  const ExcelSinirlari& sinir = {});

// Date classes of a number format; exposed for the tests.
enum class BicimTuru : quint8 { Sayi, Tarih, Saat, TarihSaat };
[[nodiscard]] BicimTuru bicimTuru(int bicimId, const QString& bicimKodu);
// Day serial of the 1900 system (with its 29 February 1900 that never was) or of the 1904 one;
// an invalid date when out of range.
[[nodiscard]] QDate seriTarih(double seri, bool tarih1904);
// A shared formula moved by the given rows and columns: relative references follow.
[[nodiscard]] QString formulKaydir(const QString& formul, int satirFarki, int sutunFarki);
