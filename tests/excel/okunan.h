#pragma once

#include "library/belgeler/excel.aktarim.h"
#include "library/belgeler/excel.okuyucu.h"

#include <QFile>

#include <cmath>
#include <optional>

// The first sheet of a workbook the exports wrote, read back with the app's reader.
struct Okunan {
    OkunanKitap kitap;
    ExcelSayfa bos;

    explicit Okunan(const QByteArray& baytlar) : kitap(excelOku(baytlar)) {}

    [[nodiscard]] bool gecerli() const { return kitap.ok() && !kitap.sayfalar.isEmpty(); }
    [[nodiscard]] const ExcelSayfa& sayfa() const { return kitap.sayfalar.isEmpty() ? bos : kitap.sayfalar.first(); }
    [[nodiscard]] const ExcelHucre* hucre(const QString& ad) const { return sayfa().hucre(ad); }
    // A text cell's text as stored, any other cell's text as the import reads it; empty for a
    // cell the file does not hold.
    [[nodiscard]] QString metin(const QString& ad) const
    {
        const ExcelHucre* h = hucre(ad);
        if (!h) return {};
        return h->tur == HucreTuru::Metin ? h->metin : aktarimHucreMetni(*h);
    }
    [[nodiscard]] ExcelStil stil(const QString& ad) const
    {
        const ExcelHucre* h = hucre(ad);
        return h && h->stil >= 0 && h->stil < kitap.stiller.size() ? kitap.stiller[h->stil] : ExcelStil();
    }
    // Width in character units as a spreadsheet program shows it: the file keeps whole pixels,
    // so a width that is not a whole number of pixels comes back rounded to one.
    [[nodiscard]] std::optional<double> genislik(int sutun1) const
    {
        for (const ExcelSutunGenisligi& s : sayfa().sutunlar) {
            if (sutun1 < s.ilk || sutun1 > s.son) continue;
            // Stored as whole pixels over 7, cut to 1/256: 7 per character plus 5 of padding from
            // one character up, 12 per character below one (so 0 stays 0).
            const double piksel = std::round(s.genislik * 7);
            return piksel < 12 ? piksel / 12 : (piksel - 5) / 7;
        }
        return std::nullopt;
    }
};

[[nodiscard]] inline QByteArray dosyaOku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

[[nodiscard]] inline bool sayiMi(const ExcelHucre* h)
{
    return h && (h->tur == HucreTuru::TamSayi || h->tur == HucreTuru::Reel);
}
