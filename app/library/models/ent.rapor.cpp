/*
 * Reads the period summary and its leading accounts from JSON. The figures are taken as sent and
 * nothing is recomputed, so netKasaAkisi is not derived here from tahsilat and odeme.
 */
#include "library/models/ent.rapor.h"

std::optional<EntTopCari> EntTopCari::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntTopCari c;
    c.cari = r.metin("cari", QStringLiteral(""));
    c.tutar = r.sayi0("tutar");
    c.adet = r.tamsayi("adet", 0);
    if (!r.ok()) return std::nullopt;
    return c;
}

std::optional<EntRapor> EntRapor::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntRapor t;
    t.bas = r.metin("bas", QStringLiteral(""));
    t.bit = r.metin("bit", QStringLiteral(""));
    t.satisToplam = r.sayi0("satisToplam");
    t.satisMatrah = r.sayi0("satisMatrah");
    t.satisKdv = r.sayi0("satisKdv");
    t.satisAdet = r.tamsayi("satisAdet", 0);
    t.alisToplam = r.sayi0("alisToplam");
    t.alisMatrah = r.sayi0("alisMatrah");
    t.alisKdv = r.sayi0("alisKdv");
    t.alisAdet = r.tamsayi("alisAdet", 0);
    t.brutKar = r.sayi0("brutKar");
    t.tahsilat = r.sayi0("tahsilat");
    t.odeme = r.sayi0("odeme");
    t.netKasaAkisi = r.sayi0("netKasaAkisi");
    // Has to stay ahead of the ok() test below, so that a failure r records while reading the list
    // refuses the report too.
    t.topCari = r.liste<EntTopCari>("topCari");
    if (!r.ok()) return std::nullopt;
    return t;
}
