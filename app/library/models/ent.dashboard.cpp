/*
 * Reads the dashboard figures and the rows of its four lists from JSON. EntDashboard::fromJson
 * takes the totals itself and asks the reader for lists of the row types, whose own fromJson
 * functions come before it. Two helpers supply dates that must have a value, falling back to the
 * current time, so those fields are plain QDateTime rather than optional.
 */
#include "library/models/ent.dashboard.h"

namespace {

// *date, lenient, default now*: a value that gives no date, an absent key included, gives the
// time of reading.
QDateTime tarihYoksaSimdi(JsonOkuyucu& r, std::string_view anahtar)
{
    if (const std::optional<Tarih> t = r.tarihEsnek(anahtar)) return t->zaman;
    // The clock is read on every call, so parsing the same dateless input twice gives records that
    // compare unequal.
    return QDateTime::currentDateTime();
}

// *month*: "yyyy-MM" plus "-01" is the month's first day; anything else the time of reading.
QDateTime ayOku(JsonOkuyucu& r, std::string_view anahtar)
{
    if (const std::optional<QString> ay = r.metinBicimi(anahtar)) {
        // "2024-03" becomes "2024-03-01" before parsing. The QString(...) wrapper forces a real
        // string even where Qt's string builder makes + return another type.
        if (const std::optional<Tarih> t = Tarih::parse(QString(*ay + QStringLiteral("-01")))) return t->zaman;
    }
    return QDateTime::currentDateTime();
}

}  // namespace

std::optional<EntSonFatura> EntSonFatura::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntSonFatura f;
    f.id = r.tamsayi("id", 0);
    f.tutar = r.sayi0("tutar");
    // Stays optional, unlike the month and day below: an invoice without a date must not appear to
    // be from now.
    f.tarih = r.tarihEsnek("tarih");
    // The fallback 3 matches the member's default, so an invoice without a type counts as a sale.
    f.tur = r.tamsayi("tur", 3);
    f.cari = r.metin("cari", QStringLiteral(""));
    if (!r.ok()) return std::nullopt;
    return f;
}

std::optional<EntAylik> EntAylik::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntAylik a;
    a.ay = ayOku(r, "ay");
    a.satis = r.sayi0("satis");
    a.alis = r.sayi0("alis");
    if (!r.ok()) return std::nullopt;
    return a;
}

std::optional<EntGunluk> EntGunluk::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntGunluk g;
    // A row without a usable day is dated to the moment of reading and so looks like today's
    // sales.
    g.gun = tarihYoksaSimdi(r, "gun");
    g.satis = r.sayi0("satis");
    if (!r.ok()) return std::nullopt;
    return g;
}

std::optional<EntKasaPay> EntKasaPay::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntKasaPay k;
    k.ad = r.metin("ad", QStringLiteral(""));
    k.bakiye = r.sayi0("bakiye");
    if (!r.ok()) return std::nullopt;
    return k;
}

std::optional<EntDashboard> EntDashboard::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntDashboard d;
    d.bugunSatis = r.sayi0("bugunSatis");
    d.aySatis = r.sayi0("aySatis");
    d.ayAlis = r.sayi0("ayAlis");
    d.bugunFaturaAdet = r.tamsayi("bugunFaturaAdet", 0);
    d.kasaToplam = r.sayi0("kasaToplam");
    d.acikAlacak = r.sayi0("acikAlacak");
    d.acikBorc = r.sayi0("acikBorc");
    d.sonFaturalar = r.liste<EntSonFatura>("sonFaturalar");
    d.aylik = r.liste<EntAylik>("aylik");
    d.gunluk = r.liste<EntGunluk>("gunluk");
    d.kasalar = r.liste<EntKasaPay>("kasalar");
    // Comes after the lists because they are read through the same reader as the totals.
    if (!r.ok()) return std::nullopt;
    return d;
}
