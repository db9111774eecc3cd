#pragma once

#include "library/json/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ExcelHucre;

// Reading a user's workbook of stock cards or accounts for the bulk import: the header row is
// found in the user's own layout, every data row is read into keyed values and checked.

struct AktarimSutunu {
    QString alan;         // key under which the value is kept and sent
    QString baslik;       // label of the template and the screen
    QStringList esAdlari; // normalised header texts taken for the column
    bool sayisal = false;
    bool tamSayi = false;
    double genislik = 0;  // template column width
};

[[nodiscard]] const QList<AktarimSutunu>& aktarimSutunlari(bool stokMu);
// "ad" for stock cards, "unvan" for accounts; the one required column.
[[nodiscard]] QString aktarimAdAlani(bool stokMu);
[[nodiscard]] const AktarimSutunu& aktarimAdSutunu(bool stokMu);

struct AktarimSatiri {
    int satirNo = 0;       // row number in the sheet, from 1
    JsonNesne degerler;    // text, integer or real by column, in the order read; only cells read
    std::optional<QString> hata;
    std::optional<QString> durum, mesaj, kod;  // the server's result
};

struct ExcelOkumaSonucu {
    QList<AktarimSatiri> satirlar;
    QStringList taninanSutunlar;     // labels, in the sheet's column order
    QStringList taninmayanBasliklar; // header texts as written (trimmed)
};

// Refusal of a whole file.
struct AktarimHatasi {
    QString baslik;
    QString mesaj;
    [[nodiscard]] QString metin() const { return baslik + QStringLiteral(": ") + mesaj; }
};

// One of three: the rows, the refusal, or the reader's own error (a file it cannot decode).
struct AktarimOkumasi {
    std::optional<ExcelOkumaSonucu> sonuc;
    std::optional<AktarimHatasi> hata;
    QString okumaHatasi;
};

[[nodiscard]] AktarimOkumasi excelAktarimOku(const QByteArray& baytlar, bool stokMu);

// Header text reduced to a-z and 0-9 with the Turkish letters folded.
[[nodiscard]] QString aktarimNormal(const QString& metin);
// Numbers as people type them: 1.234,56, 1,5, 1.234.567, " 12 TL"; null when none.
[[nodiscard]] std::optional<double> aktarimSayi(const QString& metin);
// The text of a cell as the import sees it (headers and text values).
[[nodiscard]] QString aktarimHucreMetni(const ExcelHucre& hucre);
