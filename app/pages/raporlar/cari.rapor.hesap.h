#pragma once

#include "library/models/ent.rapor.detay.h"
#include "library/rapor/rapor.ozet.h"
#include "library/rapor/rapor.tablo.h"

#include <QDateTime>
#include <QList>
#include <QVariantList>

// The account report's rules: sections by balance, cards, rows and the export.
enum class CariBolum { borclu, alacakli, sifir };

namespace CariRaporHesap {

// Balances within ±0.004 count as none.
[[nodiscard]] CariBolum bolumu(double bakiye);
[[nodiscard]] QString tipMetni(qint64 cariTipi);
[[nodiscard]] QString aramaMetni(const EntCariRapor& c);
[[nodiscard]] RaporSatir satir(const EntCariRapor& c);
[[nodiscard]] QList<RaporKolon> kolonlar();
[[nodiscard]] QString bosMetin(CariBolum b);
// "Toplam (n cari)" and the lira balance of the section; none for "Bakiyesiz" and no rows.
[[nodiscard]] std::optional<RaporSatir> toplam(CariBolum b, const QList<EntCariRapor>& satirlar);
// "içinde 120,00 $ (güncel kurla)" or "3 cari".
[[nodiscard]] QString dolarNotu(const QList<EntCariRapor>& satirlar);
[[nodiscard]] QList<OzetKarti> kartlar(const QList<EntCariRapor>& borclu, const QList<EntCariRapor>& alacakli);
[[nodiscard]] QString dosyaAdi(CariBolum b, const QDateTime& tarih);
[[nodiscard]] QList<QVariantList> excelSatirlari(const QList<EntCariRapor>& satirlar);
[[nodiscard]] QList<double> excelGenislikleri();

}  // namespace CariRaporHesap
