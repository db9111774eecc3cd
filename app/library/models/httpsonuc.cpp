/*
 * Checks a parsed reply against the envelope's form and turns it into an HttpSonuc, or writes one
 * back as JSON. Reading stops at the first member that does not fit and reports the reason.
 */
#include "library/models/httpsonuc.h"

#include <cmath>
#include <limits>

std::optional<HttpSonuc> HttpSonuc::fromJson(const JsonEl& nesne, QString* hata)
{
    // Shared failure exit; hata may be null, so the reason is stored only when the caller asked
    // for it.
    auto basarisiz = [hata](const QString& neden) -> std::optional<HttpSonuc> {
        if (hata) *hata = neden;
        return std::nullopt;
    };
    if (!nesne.isObject()) return basarisiz(QStringLiteral("yanıt bir JSON nesnesi değil"));

    HttpSonuc s;
    const std::optional<JsonEl> durum = nesne.bul("sonucDurum");
    if (!durum || !durum->isNumber()) return basarisiz(QStringLiteral("\"sonucDurum\" yok ya da sayı değil"));
    if (const auto tam = durum->toInt()) {
        // Clamped before the cast because narrowing would wrap: 4294967297 would turn into 1, the
        // success code, but becomes 2147483647 instead.
        s.sonucDurum = static_cast<int>(std::clamp<qint64>(*tam, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max()));
    } else {
        // Fractions and integers beyond int64: truncated toward zero, held within int.
        const double d = std::trunc(durum->toDouble().value_or(0));
        // The clamp must come before the cast, as converting an out-of-range double to int is
        // undefined. A status of 1.9 is cut to 1 and so counts as success.
        s.sonucDurum = static_cast<int>(std::clamp<double>(d, std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max()));
    }

    if (const std::optional<JsonEl> veri = nesne.bul("sonuc"); veri && !veri->isNull()) s.sonuc = *veri;

    if (const std::optional<JsonEl> mesaj = nesne.bul("sonucHata"); mesaj && !mesaj->isNull()) {
        if (!mesaj->isString()) return basarisiz(QStringLiteral("\"sonucHata\" bir metin değil"));
        s.sonucHata = mesaj->toString();
    }
    return s;
}

JsonNesne HttpSonuc::toJson() const
{
    JsonNesne n;
    n.ekle("sonucDurum", sonucDurum);
    // An empty payload is written as null, which fromJson reads back as empty.
    n.ekle("sonuc", sonuc ? sonuc->toDeger() : JsonDeger());
    n.ekle("sonucHata", sonucHata);
    return n;
}
