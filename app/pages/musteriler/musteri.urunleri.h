#pragma once

#include "library/json/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A customer's products as its record carries them: the JSON text of an array of objects
// ("urunId", "urunAdi", "baslangicTarihi", "bitisTarihi"), decoded for the customer editor and
// written back whole. Products keep their order and any keys the editor does not know.
namespace MusteriUrunleri {

// The list of the text; an absent text is "[]", a text that is no array gives no products.
[[nodiscard]] JsonDizi oku(const std::optional<QString>& metin);
[[nodiscard]] QString yaz(const JsonDizi& urunler);

// The date text of a product: local time without a zone, to the millisecond (2027-01-01T00:00:00.000).
[[nodiscard]] QString tarihMetni(const QDateTime& tarih);
// A product's date as its text gives it; `yedek` when there is none or it cannot be read.
[[nodiscard]] QDateTime tarih(const JsonDeger& urun, QAnyStringView anahtar, const QDateTime& yedek);
[[nodiscard]] QDateTime okunamayanTarih();  // 1 January 1970, 00:00 local
// 1 January of the year after `simdi`, 00:00 local: where a new product ends.
[[nodiscard]] QDateTime gelecekYilBasi(const QDateTime& simdi);

// Whole days from now to the end, cut towards zero (23 hours left is 0); above 0 is active.
[[nodiscard]] qint64 kalanGun(const QDateTime& bitis, const QDateTime& simdi);

// A new product: its id the moment in milliseconds, no name, from now to next new year.
[[nodiscard]] JsonNesne yeniUrun(const QDateTime& simdi);

// The name as a text (empty when absent).
[[nodiscard]] QString ad(const JsonDeger& urun);
// The row's second line: start - end, then the days left or "Süresi doldu".
[[nodiscard]] QString altYazi(const JsonDeger& urun, const QDateTime& simdi);
[[nodiscard]] bool aktif(const JsonDeger& urun, const QDateTime& simdi);
// The dialog's banner for the end date shown.
[[nodiscard]] QString bitisBandi(const QDateTime& bitis, const QDateTime& simdi);
// The delete question: "<ad>" listeden kaldırılacak. Onaylıyor musunuz?
[[nodiscard]] QString silmeSorusu(const JsonDeger& urun);

}  // namespace MusteriUrunleri
