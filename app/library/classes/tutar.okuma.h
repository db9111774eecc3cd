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

}  // namespace Tutar
