#pragma once

#include <QString>

#include <optional>

// Reading a typed amount. Trim; when the text has a comma, every "." is a thousands mark and the
// comma the decimal point ("1.500,75"); without one the point is the decimal point ("1.500" is
// 1.5). A leading "-" is kept. Screens differ only in what an empty or unreadable text means,
// hence one function per rule.
namespace Tutar {

// Empty or unreadable: none.
[[nodiscard]] std::optional<double> oku(const QString& metin);
// Empty or unreadable: 0.
[[nodiscard]] double okuSifir(const QString& metin);
// Empty: 0; unreadable: none.
[[nodiscard]] std::optional<double> okuBosSifir(const QString& metin);

// The text an input box is filled with from a number, for editing: a decimal comma, no thousands
// mark (the reader above takes "1.234" for 1.234, so a grouped "1.234,57" whose decimals are
// deleted would become a thousand times smaller), every digit of the value (the shortest text
// that reads back to it) and at least `enAzBasamak` decimals: 1234.567 -> "1234,567",
// 1234.5 -> "1234,50", yaz(12, 0) -> "12". Not finite counts as 0.
[[nodiscard]] QString yaz(double deger, int enAzBasamak = 2);
// The value rounded half away from zero to `basamak` places, written with exactly that many.
[[nodiscard]] QString yazSabit(double deger, int basamak);

}  // namespace Tutar
