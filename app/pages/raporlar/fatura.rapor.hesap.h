#pragma once

#include "library/models/ent.rapor.detay.h"
#include "library/rapor/rapor.ozet.h"
#include "library/rapor/rapor.tablo.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariantList>

// The invoice report's rules: quick ranges, cards, the note, the three tables and their exports.
enum class FaturaBolum { satis, alis, urun };

namespace FaturaRaporHesap {

// "bu ay", "geçen ay", "son 3 ay", "bu yıl", "geçen yıl", in the order of the chips.
[[nodiscard]] const QStringList& aralikAnahtarlari();
// "Geçen ay": the key with its first letter upper-cased.
[[nodiscard]] QString aralikEtiketi(const QString& anahtar);
// The period of a key for a tap at `simdi`; none for an unknown key.
[[nodiscard]] std::optional<std::pair<QDateTime, QDateTime>> aralik(const QString& anahtar, const QDateTime& simdi);

[[nodiscard]] QString faturaAramaMetni(const EntFaturaRaporSatir& f);
[[nodiscard]] QString urunAramaMetni(const EntUrunKar& u);

[[nodiscard]] QList<OzetKarti> kartlar(const EntFaturaRapor& r);
// The note's text (empty: no note) and whether it has the warning look.
[[nodiscard]] std::pair<QString, bool> notu(const EntFaturaRapor& r);

[[nodiscard]] QList<RaporKolon> kolonlar(FaturaBolum b);
[[nodiscard]] RaporSatir satisSatiri(const EntFaturaRaporSatir& f);
[[nodiscard]] RaporSatir alisSatiri(const EntFaturaRaporSatir& f);
[[nodiscard]] RaporSatir urunSatiri(const EntUrunKar& u);
// The sort key of column `kolon` of the row above, as the table takes it from the made row's
// cell (RaporTablo::siraDegeri), without making the row.
[[nodiscard]] RaporSiraDegeri satisSiraDegeri(const EntFaturaRaporSatir& f, int kolon);
[[nodiscard]] RaporSiraDegeri alisSiraDegeri(const EntFaturaRaporSatir& f, int kolon);
[[nodiscard]] RaporSiraDegeri urunSiraDegeri(const EntUrunKar& u, int kolon);
[[nodiscard]] std::optional<RaporSatir> faturaToplami(FaturaBolum b, const QList<EntFaturaRaporSatir>& l);
[[nodiscard]] std::optional<RaporSatir> urunToplami(const QList<EntUrunKar>& l);
// The same over the records at the given indexes (a search's result), in place.
[[nodiscard]] std::optional<RaporSatir> faturaToplami(FaturaBolum b, const QList<EntFaturaRaporSatir>& l, const QList<int>& secilen);
[[nodiscard]] std::optional<RaporSatir> urunToplami(const QList<EntUrunKar>& l, const QList<int>& secilen);
[[nodiscard]] QString bosMetin(FaturaBolum b);

// "01-03-2025_31-03-2025"
[[nodiscard]] QString dosyaTarih(const QDateTime& bas, const QDateTime& bit);
[[nodiscard]] QString dosyaAdi(FaturaBolum b, const QDateTime& bas, const QDateTime& bit);
[[nodiscard]] QString sayfaAdi(FaturaBolum b);
[[nodiscard]] QList<double> genislikler(FaturaBolum b);
[[nodiscard]] QList<QVariantList> satisExcel(const QList<EntFaturaRaporSatir>& l);
[[nodiscard]] QList<QVariantList> alisExcel(const QList<EntFaturaRaporSatir>& l);
[[nodiscard]] QList<QVariantList> urunExcel(const QList<EntUrunKar>& l);

}  // namespace FaturaRaporHesap
