#pragma once

#include "library/models/httpsonuc.h"

#include <QString>
#include <optional>

// Answers that carry "ok" and values beside it.
namespace efyanit {

// The payload object of a successful answer; none otherwise.
[[nodiscard]] inline std::optional<JsonEl> nesne(const HttpSonuc& s)
{
    if (!s.basarili() || !s.sonuc || !s.sonuc->isObject()) return std::nullopt;
    return s.sonuc;
}

// A member in its text form; "" when absent or null.
[[nodiscard]] inline QString metin(const JsonEl& nesne, std::string_view anahtar)
{
    const std::optional<JsonEl> e = nesne.bul(anahtar);
    if (!e || e->isNull()) return QStringLiteral("");
    return e->metinBicimi();
}

// The message of an answer that could not be read: the envelope's error as it is (an empty text
// included), else the operation's own text.
[[nodiscard]] inline QString hataMesaji(const HttpSonuc& s, const QString& sabit)
{
    return s.sonucHata ? *s.sonucHata : sabit;
}

}  // namespace efyanit
