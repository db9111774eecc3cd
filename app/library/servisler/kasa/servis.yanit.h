#pragma once

#include "library/models/httpsonuc.h"

#include <QString>
#include <utility>

// Answers that carry "ok" (and often "mesaj"): success needs status 1 and "ok" true.
[[nodiscard]] inline bool okIse(const HttpSonuc& s) { return s.basarili() && okMu(s.veri()); }

// (success, message). The message is read from any payload object, also when the server refused,
// so the caller can show its reason; "" when there is none.
[[nodiscard]] inline std::pair<bool, QString> okVeMesaj(const HttpSonuc& s)
{
    const JsonEl veri = s.veri();
    QString mesaj;
    if (const auto m = veri.bul("mesaj"); m && !m->isNull()) mesaj = m->metinBicimi();
    return {okIse(s), mesaj};
}
