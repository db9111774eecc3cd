#pragma once

#include "library/models/ent.rapor.detay.h"
#include "library/rapor/rapor.ozet.h"
#include "library/rapor/rapor.tablo.h"

#include <QDateTime>
#include <QList>
#include <QVariantList>

// The stock report's rules: sections by quantity on hand, cards, the note, rows and the export.
enum class StokBolum { tumu, arti, eksi, sifir };

namespace StokRaporHesap {

// Quantities within ±0.0005 count as zero stock (never "tumu").
[[nodiscard]] StokBolum bolumu(double miktar);
[[nodiscard]] bool bolumde(const EntStokRapor& s, StokBolum b);
// On hand and no purchase record: left out of the value at cost.
[[nodiscard]] bool maliyetsiz(const EntStokRapor& s);
[[nodiscard]] QString aramaMetni(const EntStokRapor& s);
[[nodiscard]] RaporSatir satir(const EntStokRapor& s);
[[nodiscard]] QList<RaporKolon> kolonlar();
[[nodiscard]] std::optional<RaporSatir> toplam(const QList<EntStokRapor>& satirlar);
[[nodiscard]] QList<OzetKarti> kartlar(const QList<EntStokRapor>& aramali);
// The warning note, empty when nothing is negative and nothing lacks a cost.
[[nodiscard]] QString notMetni(const QList<EntStokRapor>& aramali);
[[nodiscard]] QString dosyaAdi(const QDateTime& tarih);
[[nodiscard]] QList<QVariantList> excelSatirlari(const QList<EntStokRapor>& satirlar);
[[nodiscard]] QList<double> excelGenislikleri();

}  // namespace StokRaporHesap
