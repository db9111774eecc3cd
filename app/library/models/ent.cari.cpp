/*
 * Converts current accounts to and from JSON, and reads the rows of their statements. Each reader
 * fills a record through one JsonOkuyucu and checks it once at the end, so the caller gets a whole
 * record or nullopt. Accounts are also written back, with the currency normalised on the way;
 * statement rows are only read.
 */
#include "library/models/ent.cari.h"

std::optional<EntCari> EntCari::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntCari c;
    // Replaces the 0 that a fresh EntCari starts with; no fallback is passed here, unlike in the
    // readers that default their fields.
    c.id = r.tamsayi("id");
    c.cariKodu = r.metin("cariKodu");
    c.unvan = r.metin("unvan");
    c.cariTipi = r.tamsayi("cariTipi");
    c.vergiDairesi = r.metin("vergiDairesi");
    c.vergiNo = r.metin("vergiNo");
    c.tckn = r.metin("tckn");
    c.telefon = r.metin("telefon");
    c.telefon2 = r.metin("telefon2");
    c.email = r.metin("email");
    c.webAdres = r.metin("webAdres");
    c.adres = r.metin("adres");
    c.il = r.metin("il");
    c.ilce = r.metin("ilce");
    c.aciklama = r.metin("aciklama");
    c.eFaturaMukellef = r.bayrak("eFaturaMukellef");
    c.eFaturaAlias = r.metin("eFaturaAlias");
    c.eklemeTarihi = r.tarihEsnek("eklemeTarihi");
    c.ekleyenKullaniciId = r.tamsayi("ekleyenKullaniciId");
    c.fiyatListeId = r.tamsayi("fiyatListeId");
    c.dovizTuru = r.tamsayi("dovizTuru");
    // A read added below this check would go unchecked.
    if (!r.ok()) return std::nullopt;
    return c;
}

JsonNesne EntCari::toJson() const
{
    JsonNesne n;
    // All fields go out as they are except dovizTuru, which passes through dolarMi(): 2 stays 2,
    // while 7 or an empty value becomes 1. An account with no currency therefore does not come
    // back equal after a round trip. The cast gives the int literals the field's own 64-bit type.
    n.ekle("id", id)
        .ekle("cariKodu", cariKodu)
        .ekle("unvan", unvan)
        .ekle("cariTipi", cariTipi)
        .ekle("vergiDairesi", vergiDairesi)
        .ekle("vergiNo", vergiNo)
        .ekle("tckn", tckn)
        .ekle("telefon", telefon)
        .ekle("telefon2", telefon2)
        .ekle("email", email)
        .ekle("webAdres", webAdres)
        .ekle("adres", adres)
        .ekle("il", il)
        .ekle("ilce", ilce)
        .ekle("aciklama", aciklama)
        .ekle("eFaturaMukellef", eFaturaMukellef)
        .ekle("eFaturaAlias", eFaturaAlias)
        .ekle("eklemeTarihi", eklemeTarihi)
        .ekle("ekleyenKullaniciId", ekleyenKullaniciId)
        .ekle("fiyatListeId", fiyatListeId)
        .ekle("dovizTuru", qint64(dolarMi() ? 2 : 1));
    return n;
}

std::optional<EntCariHareket> EntCariHareket::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntCariHareket h;
    h.id = r.tamsayi("id");
    // The result is dropped because the record has no field for it; belgeTur below is the type
    // that is kept.
    r.tamsayi("tur");
    h.tarih = r.tarihEsnek("tarih");
    h.aciklama = r.metin("aciklama");
    h.belgeTur = r.tamsayi("belgeTur");
    h.belgeId = r.tamsayi("belgeId");
    h.borc = r.sayi0("borc");
    h.alacak = r.sayi0("alacak");
    h.bakiye = r.sayi0("bakiye");
    h.tlTutar = r.sayi0("tlTutar");
    // Unlike the amounts above, which are plain numbers, the rate stays optional, so a row without
    // one can be told from a rate of 0.
    h.kur = r.sayi("kur");
    if (!r.ok()) return std::nullopt;
    return h;
}
