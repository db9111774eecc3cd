#pragma once

// The parser's buffers: replies parsed where they lie, and what is kept for the next reply.
//
// Before a parse the buffers are grown to the parser's worst case for the reply (its tape 8 bytes
// a reply byte, its string copies 5/3, its index 4), and after it cut back to what the parse
// wrote (about 2.3 bytes a reply byte for an account list); JsonBelge keeps one set for the
// next reply and lets it go after the idle time.
#include "library/json/json.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace JsonTampon {

// A reply with kDolgu bytes of its own allocation after its end (dolguluKopya, or as the request
// layer reads replies) is parsed where it lies; any other is copied first, as JsonBelge::parse
// does.
inline constexpr qsizetype kDolgu = 64;
[[nodiscard]] std::optional<JsonEl> yanitParse(const QByteArray& yanit, QString* hata = nullptr);
[[nodiscard]] QByteArray dolguluKopya(QByteArrayView bytes);

// Bytes of memory the kept buffers hold (JsonBelge::tutulanKapasite gives the largest reply
// they were used for, per buffer set).
[[nodiscard]] size_t tutulanBellek();

}  // namespace JsonTampon
