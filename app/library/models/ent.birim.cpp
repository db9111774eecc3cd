/*
 * Turns a unit of measure from JSON into a record and back, with 0 or "" as the fallback for each
 * field read.
 */
#include "library/models/ent.birim.h"

std::optional<EntBirim> EntBirim::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntBirim b;
    b.id = r.tamsayi("id", 0);
    b.kodu = r.metin("kodu", QStringLiteral(""));
    b.adi = r.metin("adi", QStringLiteral(""));
    b.evrenselKod = r.metin("evrenselKod", QStringLiteral(""));
    b.stokSayisi = r.tamsayi("stokSayisi", 0);
    if (!r.ok()) return std::nullopt;
    return b;
}

JsonNesne EntBirim::toJson() const
{
    JsonNesne n;
    // stokSayisi is read but left out here, so it does not survive a round trip.
    n.ekle("id", id).ekle("kodu", kodu).ekle("adi", adi).ekle("evrenselKod", evrenselKod);
    return n;
}
