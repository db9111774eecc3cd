#pragma once

#include "library/models/ent.dashboard.h"
#include "library/models/ent.rapor.h"
#include "library/rapor/rapor.ozet.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariantList>

// The sales and purchase summary and the daily report: quick periods, cards, the export.
namespace OzetRaporHesap {

// "Bu Ay", "Son 7 gün", "Son 30 gün", "Son 90 gün".
[[nodiscard]] const QStringList& araliklar();
// The period of a chip for a tap at `simdi`: N days end now and start N − 1 whole days before.
[[nodiscard]] std::optional<std::pair<QDateTime, QDateTime>> aralik(const QString& etiket, const QDateTime& simdi);

[[nodiscard]] QList<OzetKarti> kartlar(const EntRapor& r);
// The export's rows (the first gets the header look), the figures as numbers.
[[nodiscard]] QList<QVariantList> excelSatirlari(const EntRapor& r, const QDateTime& bas, const QDateTime& bit);
// "Rapor_2025-03-01_2025-03-31.xlsx", from the period the page asked for.
[[nodiscard]] QString dosyaAdi(const QDateTime& bas, const QDateTime& bit);

// The daily report's six cards; without a summary every figure reads "…".
[[nodiscard]] QList<OzetKarti> gunlukKartlar(const std::optional<EntDashboard>& d);
// The title of a latest invoice: the account, or "Cari #" and the invoice id.
[[nodiscard]] QString sonFaturaBasligi(const EntSonFatura& f);
// "Alış • 05.03.2025" (today's date when the invoice has none).
[[nodiscard]] QString sonFaturaAltYazisi(const EntSonFatura& f, const QDate& bugun);

}  // namespace OzetRaporHesap
