/*
 * Turns registers and cash movements from JSON into structs, and writes a register back for
 * saving. Movements have a reader only. A reader goes through its keys first and asks ok() last,
 * so one refused field costs the whole object.
 */
#include "library/models/ent.kasa.h"

std::optional<EntKasa> EntKasa::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntKasa k;
    k.id = r.tamsayi("id");
    k.ad = r.metin("ad");
    k.tur = r.tamsayi("tur");
    k.aciklama = r.metin("aciklama");
    k.acilisBakiye = r.sayi("acilisBakiye");
    k.bakiye = r.sayi("bakiye");
    k.aktif = r.bayrakFalseDegilse("aktif");
    k.hareketAdet = r.tamsayiKirp("hareketAdet", 0);
    if (!r.ok()) return std::nullopt;
    return k;
}

JsonNesne EntKasa::toJson() const
{
    JsonNesne n;
    n.ekle("id", id)
        .ekle("ad", ad)
        .ekle("tur", tur)
        .ekle("aciklama", aciklama)
        .ekle("acilisBakiye", acilisBakiye)
        .ekle("aktif", aktif);
    return n;
}

std::optional<EntKasaHareket> EntKasaHareket::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntKasaHareket h;
    // These three ids have no field in EntKasaHareket, so the results are dropped. The calls still
    // go through r, whose ok() decides below.
    r.tamsayi("id");
    r.tamsayi("kasaId");
    r.tamsayi("cariId");
    h.tur = r.tamsayi("tur");
    h.tutar = r.sayi("tutar");
    h.tarih = r.tarihEsnek("tarih");
    h.aciklama = r.metin("aciklama");
    h.belgeTur = r.tamsayi("belgeTur");
    h.belgeId = r.tamsayi("belgeId");
    h.kasaAdi = r.metin("kasaAdi", QStringLiteral(""));
    h.cariUnvan = r.metin("cariUnvan", QStringLiteral(""));
    if (!r.ok()) return std::nullopt;
    return h;
}
