#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// Reads back what the exports wrote: unzips the workbook and parses the parts the tests need.
struct XlsxHucre {
    QString tur;    // "n" number, "s" shared string, "str"/"inlineStr" other text, "" no kind given
    QString ham;    // the text of <v> (or of an inline string) as stored
    QString metin;  // shared strings resolved
    int stil = 0;
};

struct XlsxStil {
    bool kalin = false;
    double boyut = 0;
    QString yaziRengi;   // ARGB as stored, e.g. "FFFFFFFF"
    QString dolgu;       // pattern fill foreground, e.g. "FF1A237E"
    QString yatayHiza;
};

struct XlsxSutun {
    int ilk, son;  // 1-based, inclusive
    double genislik;  // as stored
};

struct XlsxKitap {
    bool gecerli = false;
    QStringList sayfaAdlari;
    QMap<QString, XlsxHucre> hucreler;  // "A1" → cell, first sheet
    QList<XlsxSutun> sutunlar;
    QString varsayilanSatir;  // defaultRowHeight as stored
    QList<XlsxStil> stiller;  // cellXfs order
    QByteArray sayfaXml;

    [[nodiscard]] std::optional<XlsxHucre> hucre(const QString& ad) const;
    // Width in character units as a spreadsheet program shows it: the file keeps whole pixels,
    // so a width that is not a whole number of pixels comes back rounded to one.
    [[nodiscard]] std::optional<double> genislik(int sutun1) const;
    [[nodiscard]] XlsxStil stil(const QString& ad) const;
};

[[nodiscard]] XlsxKitap xlsxOku(const QByteArray& baytlar);
[[nodiscard]] QByteArray dosyaOku(const QString& yol);
