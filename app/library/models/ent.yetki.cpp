/*
 * Maps permission flags to and from JSON by walking one table that pairs each key with a pointer
 * to its member. Both readers and the writer use that table, so keys and order cannot drift apart
 * between them.
 */
#include "library/models/ent.yetki.h"

namespace {

using Alan = std::optional<bool> EntYetki::*;

struct Bayrak {
    const char* ad;
    Alan alan;
};

// A new flag needs a member in EntYetki and a row here. Without the row it is neither read nor
// written and stays empty, which counts as allowed.
constexpr Bayrak kBayraklar[] = {
    {"musteriEkleyebilsin", &EntYetki::musteriEkleyebilsin},
    {"kullanicilariGorsun", &EntYetki::kullanicilariGorsun},
    {"kullaniciEkleyebilsin", &EntYetki::kullaniciEkleyebilsin},
    {"yetkiDuzenleyebilsin", &EntYetki::yetkiDuzenleyebilsin},
    {"durumEkleyebilsin", &EntYetki::durumEkleyebilsin},
    {"servisKaydiEkleyebilsin", &EntYetki::servisKaydiEkleyebilsin},
    {"tamamlanmisKayitlariGorebilsin", &EntYetki::tamamlanmisKayitlariGorebilsin},
    {"teklifOlusturabilsin", &EntYetki::teklifOlusturabilsin},
    {"teklifleriGorsun", &EntYetki::teklifleriGorsun},
    {"teklifMusterileriGorsun", &EntYetki::teklifMusterileriGorsun},
    {"stoklariGorsun", &EntYetki::stoklariGorsun},
    {"lisansTakibiGorsun", &EntYetki::lisansTakibiGorsun},
};

}  // namespace

std::optional<EntYetki> EntYetki::fromJson(const JsonNesne& belge)
{
    EntYetki y;
    for (const Bayrak& b : kBayraklar) {
        const JsonDeger* v = belge.find(b.ad);
        // Missing and null both leave the flag empty, which is not the same as false.
        if (!v || v->isNull()) continue;
        // One value of another kind, such as 1 or "true", rejects the whole document, not just its
        // flag.
        if (!v->isBool()) return std::nullopt;
        y.*(b.alan) = v->toBool();
    }
    return y;
}

std::optional<EntYetki> EntYetki::fromJson(const JsonEl& belge)
{
    JsonOkuyucu r(belge);
    EntYetki y;
    for (const Bayrak& b : kBayraklar) y.*(b.alan) = r.bayrak(b.ad);
    if (!r.ok()) return std::nullopt;
    return y;
}

JsonNesne EntYetki::toJson() const
{
    JsonNesne n;
    for (const Bayrak& b : kBayraklar) n.ekle(b.ad, this->*(b.alan));
    return n;
}
