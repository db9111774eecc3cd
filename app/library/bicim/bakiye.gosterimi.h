#pragma once

#include <QColor>
#include <QString>

#include "library/theme/tema.renk.h"

#include <optional>

// How account balances and statement rows read everywhere (account cards, statement, exports).
namespace BakiyeGosterimi {

inline constexpr const QColor& kirmizi = Tema::Palet::borclu;  // owes us
inline constexpr const QColor& yesil = Tema::Palet::alacakli;  // we owe
inline constexpr const QColor& gri = Tema::Palet::kapali;      // settled

struct Durum {
    QString metin;  // "Borçlu", "Alacaklı", "Kapalı"
    QColor renk;
};

// Greater than 0 "Borçlu" (red), less than 0 "Alacaklı" (green), 0 or not a number "Kapalı" (grey).
[[nodiscard]] Durum durum(double bakiye);
// "$" for the dollar (2), "₺" for anything else.
[[nodiscard]] QString sembol(std::optional<qint64> doviz);
// The absolute value, formatted, a blank and the sign: -1500 -> "1.500,00 ₺".
[[nodiscard]] QString tutar(double bakiye, const QString& sembol);
// Signed, formatted, a blank and the sign: -1500 -> "-1.500,00 ₺".
[[nodiscard]] QString isaretli(double deger, const QString& sembol);
// Mark of a period end: "(B)" above 0, "(A)" below, "" at 0.
[[nodiscard]] QString isaret(double bakiye);
// Text of a movement's document type (1 to 5); "" for any other value.
[[nodiscard]] QString belgeTurMetni(std::optional<qint64> belgeTur);
// Account type: 2 "Tedarikçi", 3 "Müşteri/Tedarikçi", anything else "Müşteri".
[[nodiscard]] QString cariTipiMetni(std::optional<qint64> cariTipi);

}  // namespace BakiyeGosterimi
