#pragma once

#include "library/bicim/arama.katlama.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// Texts of report cells and exports, and the quantity texts of the stock screens.

// "1.234,50 ₺"
[[nodiscard]] QString paraTL(double x);
// Currency 2 (dollar): "5,00 $"; any other: the lira form.
[[nodiscard]] QString paraDoviz(qint64 dovizId, double x);
// "dd.MM.yyyy"; "-" when there is no date.
[[nodiscard]] QString tarihKisa(const std::optional<QDate>& tarih);
[[nodiscard]] QString tarihKisa(const std::optional<QDateTime>& tarih);
// "#,##0.###" the Turkish way: 1234.5 -> "1.234,5", 0.12345 -> "0,123".
[[nodiscard]] QString miktarFormat(double x);
// "%12,3", "%-4,0".
[[nodiscard]] QString yuzde(double x);

// A whole quantity without decimals, any other in the shortest decimal text with a point, no
// grouping: 12 -> "12", 2.5 -> "2.5", -3 -> "-3".
[[nodiscard]] QString duzMiktar(double x);

// Two stock quantities closer than this are the same quantity.
inline constexpr double miktarToleransi = 0.0005;
[[nodiscard]] bool miktarEsit(double a, double b);

// The date of a report file name: "15-03-2025".
[[nodiscard]] QString dosyaTarihi(const std::optional<QDateTime>& tarih);
