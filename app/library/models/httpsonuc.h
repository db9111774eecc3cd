#pragma once

#include "library/json/json.h"

#include <QString>
#include <optional>

// The envelope of every server answer, also the one the client builds for its own failures.
//
//   sonucDurum  1 success; the server also sends 400, 401, 403 and 500; the client sets 401 when
//               the session cannot be renewed, 400 for an HTTP 400 reply that carries a message,
//               99 for a transport, decoding or unexpected HTTP failure.
//   sonuc       the payload as a view into the parsed reply (it keeps the reply's document alive);
//               nothing when absent or JSON null.
//   sonucHata   the message, nothing when absent or null.
struct HttpSonuc {
    int sonucDurum = 1;
    std::optional<JsonEl> sonuc;
    std::optional<QString> sonucHata;
    // Set by the client on a failure: whether the server may have carried the request out
    // (time-out, connection lost after sending, HTTP 5xx or an envelope 500, an unreadable
    // answer). False when it surely did not: refused connection, unknown host, 4xx, a refusal
    // in the envelope, the client's own checks. Not part of the JSON form.
    bool ulasmisOlabilir = false;
    // The user chose not to send it, or stopped waiting for it; nothing was said about it.
    bool vazgecildi = false;

    [[nodiscard]] bool basarili() const { return sonucDurum == 1; }
    // Success with a payload: what most services test before reading.
    [[nodiscard]] bool veriVar() const { return sonucDurum == 1 && sonuc.has_value(); }
    // The payload, or JSON null when there is none.
    [[nodiscard]] JsonEl veri() const { return sonuc.value_or(JsonEl()); }

    // Reads {"sonucDurum": number, "sonuc": any, "sonucHata": text}. "sonucDurum" must be a
    // number (truncated toward zero); "sonucHata" must be a text when present and not null.
    // Nothing, with the reason in *hata, otherwise.
    [[nodiscard]] static std::optional<HttpSonuc> fromJson(const JsonEl& nesne, QString* hata = nullptr);
    // The three members in this order.
    [[nodiscard]] JsonNesne toJson() const;
};
