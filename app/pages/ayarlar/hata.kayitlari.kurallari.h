#pragma once

#include "library/models/ent.rapor.detay.h"

#include <QDate>
#include <QList>
#include <QString>

// Texts, search and counts of the error-log viewer, apart from its widgets.
namespace HataKayitlariKurallari {

// The page's date and time, "dd.MM.yyyy HH:mm:ss"; empty when there is none.
[[nodiscard]] QString _saat(const std::optional<Tarih>& t);
// The readable form of a logged request line: "POST /api/Cari/CariListesi" -> "Cari › CariListesi".
[[nodiscard]] QString _islem(const QString& islem);
// The record matches the search text (trimmed, letter case aside on both sides).
[[nodiscard]] bool eslesir(const EntHataKaydi& k, const QString& arama);
[[nodiscard]] QList<EntHataKaydi> _filtreli(const QList<EntHataKaydi>& kayitlar, const QString& arama);

// The summary over every loaded record.
struct Ozet {
    int toplam = 0;
    int bugun = 0;       // records of the given day (local time); records without a date do not count
    int kullanici = 0;   // different user names, a missing one counting as "?"
};
[[nodiscard]] Ozet ozet(const QList<EntHataKaydi>& kayitlar, QDate bugun);

// The user as the card shows it and as the copy block writes it.
[[nodiscard]] QString kartKullanici(const EntHataKaydi& k);
[[nodiscard]] QString kopyaKullanici(const EntHataKaydi& k);
// The small grey line under the message: date, user and, with every company shown, the company.
[[nodiscard]] QString altSatir(const EntHataKaydi& k, bool tumFirmalar);
[[nodiscard]] QString islemSatiri(const EntHataKaydi& k);  // "islem  [baglam]"
// "Tümünü kopyala": the whole record as lines.
[[nodiscard]] QString _kopyaMetni(const EntHataKaydi& k);

}  // namespace HataKayitlariKurallari
