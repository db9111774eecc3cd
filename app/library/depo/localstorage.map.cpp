/*
 * Stores JSON objects as UTF-8 text through the string accessors, sharing their view and file.
 */
#include "library/json/json.h"
#include "library/depo/localstorage.h"

std::optional<JsonNesne> LocalStorage::getMap(const QString& key) const
{
    const auto text = getString(key);
    // Blank text never reaches the parser.
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    return JsonNesne::parse(text->toUtf8());
}

void LocalStorage::setMap(const QString& key, const JsonNesne& map)
{
    setString(key, QString::fromUtf8(map.yaz()));
}
