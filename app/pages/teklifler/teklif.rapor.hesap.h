#pragma once

#include "library/models/ent.teklif.rapor.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

// The quote report's periods, status names and colours, texts and its spreadsheet rows.
namespace TeklifRaporHesap {

// The three status keys in the order the cards, the chart and the export take them.
[[nodiscard]] const QList<QString>& durumlar();
// "Faturalanan", "Onaylanan", "Onay Bekleyen" (every other key).
[[nodiscard]] QString durumAdi(const QString& durum);
// Green, blue, orange; grey for any other key.
[[nodiscard]] QColor durumRengi(const QString& durum);

// Start of a preset period ending `simdi`: "ay" this month, "3ay" three calendar months, "yil"
// this year, anything else twelve calendar months; at midnight.
[[nodiscard]] QDateTime aralikBasi(const QString& kod, const QDateTime& simdi);

// "%45.5": one decimal with a point.
[[nodiscard]] QString oranMetni(double oran);
// The header of a tapped month: "Oca 2026: 5 teklif (1 F • 2 O • 2 B) — 1.234,00 ₺".
[[nodiscard]] QString ayBasligi(const EntTeklifAylik& a);
// The bar labels: the short month name, or only its first letter from 13 months on.
[[nodiscard]] QStringList ayEtiketleri(const QList<EntTeklifAylik>& aylik);
// "4 teklif • 3 onaylı (%75)".
[[nodiscard]] QString musteriAltYazi(const EntTeklifMusteri& m);

// The list's rows under the filter (none: all).
[[nodiscard]] QList<EntTeklifRaporSatir> suz(const QList<EntTeklifRaporSatir>& satirlar, const QString& filtre);
[[nodiscard]] QString listeBasligi(const QString& filtre, qsizetype n);

// Every row of the report (whatever the filter), the groups, the totals and the rates.
[[nodiscard]] QList<QVariantList> excelSatirlari(const EntTeklifRapor& r, const QDate& bugun);
[[nodiscard]] QString excelDosyaAdi(const QDateTime& bas, const QDateTime& bit);

}  // namespace TeklifRaporHesap
