#pragma once

#include "library/models/httpsonuc.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a reply's body into the envelope, apart from the transport so a worker (and a fuzz
// target) can run it on plain bytes.

// The body as UTF-8 for the JSON parser, decoded strictly in the charset of the reply's
// "content-type" (UTF-8 for application/json without one, UTF-8, Latin-1 or US-ASCII by name,
// Latin-1 otherwise): an invalid byte is a failure with its text in *hata, never replaced.
[[nodiscard]] std::optional<QByteArray> govdeCoz(const QByteArray& ham, const QString& contentType, QString* hata);

struct ZarfCozumu {
    std::optional<HttpSonuc> zarf;
    QString hata;  // when there is no envelope
};

// Charset check, parse and envelope of a 200 reply.
[[nodiscard]] ZarfCozumu zarfCoz(const QByteArray& govde, const QString& contentType);
