/*
 * Reads incoming e-invoices, and reads and writes the company's integration settings. The two
 * readers treat gaps differently: an invoice gets fallbacks for nearly all its fields, so it can
 * be shown without checks, while the settings keep theirs optional. Both test the reader once,
 * after the last field, and give nullopt if it failed.
 */
#include "library/models/ent.efatura.h"

std::optional<EntGelenFatura> EntGelenFatura::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    const QString bos = QStringLiteral("");
    EntGelenFatura g;
    g.documentId = r.metin("documentId", bos);
    g.invoiceId = r.metin("invoiceId", bos);
    g.gonderenVkn = r.metin("gonderenVkn", bos);
    g.gonderenUnvan = r.metin("gonderenUnvan", bos);
    // Read as text, so an odd date format cannot make this field fail; the cost is that it must
    // not be sorted or compared as a date.
    g.tarih = r.metin("tarih", bos);
    g.tutar = r.sayi0("tutar");
    g.kdv = r.sayi0("kdv");
    g.matrah = r.sayi0("matrah");
    // The same fallback as the member's default; paraSimgesi() then shows an invoice without a
    // currency in lira.
    g.paraBirimi = r.metin("paraBirimi", QStringLiteral("TRY"));
    // No fallback here, so an absent answer stays distinct from a stored 0, though both mean
    // waiting.
    g.durum = r.tamsayi("durum");
    g.yeni = r.bayrakTrueIse("yeni");
    // "goruldu" may hold anything and is not used.
    if (!r.ok()) return std::nullopt;
    return g;
}

std::optional<EntEFaturaAyar> EntEFaturaAyar::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntEFaturaAyar a;
    a.id = r.tamsayi("id");
    a.baseUrl = r.metin("baseUrl");
    a.kullanici = r.metin("kullanici");
    // The value is thrown away at once: the record has no member to hold a password, so it cannot
    // reach toJson() or a comparison.
    r.metin("sifre");
    a.entegrator = r.metin("entegrator");
    a.gonderenUnvan = r.metin("gonderenUnvan");
    a.gonderenVkn = r.metin("gonderenVkn");
    a.gonderenAlias = r.metin("gonderenAlias");
    a.vergiDairesi = r.metin("vergiDairesi");
    a.adres = r.metin("adres");
    a.il = r.metin("il");
    a.ilce = r.metin("ilce");
    a.ulke = r.metin("ulke");
    a.postaKodu = r.metin("postaKodu");
    a.email = r.metin("email");
    a.telefon = r.metin("telefon");
    a.test = r.bayrak("test");
    a.profilEFatura = r.metin("profilEFatura");
    a.profilEArsiv = r.metin("profilEArsiv");
    a.seriOnEk = r.metin("seriOnEk");
    a.seriOnEkEArsiv = r.metin("seriOnEkEArsiv");
    a.iban = r.metin("iban");
    a.ibanPara = r.metin("ibanPara");
    if (!r.ok()) return std::nullopt;
    return a;
}

JsonNesne EntEFaturaAyar::toJson() const
{
    JsonNesne n;
    // Carries the fields that fromJson keeps, and no "sifre" key. A new password has to be added
    // by the caller, outside this object.
    n.ekle("id", id)
        .ekle("baseUrl", baseUrl)
        .ekle("kullanici", kullanici)
        .ekle("entegrator", entegrator)
        .ekle("gonderenUnvan", gonderenUnvan)
        .ekle("gonderenVkn", gonderenVkn)
        .ekle("gonderenAlias", gonderenAlias)
        .ekle("vergiDairesi", vergiDairesi)
        .ekle("adres", adres)
        .ekle("il", il)
        .ekle("ilce", ilce)
        .ekle("ulke", ulke)
        .ekle("postaKodu", postaKodu)
        .ekle("email", email)
        .ekle("telefon", telefon)
        .ekle("test", test)
        .ekle("profilEFatura", profilEFatura)
        .ekle("profilEArsiv", profilEArsiv)
        .ekle("seriOnEk", seriOnEk)
        .ekle("seriOnEkEArsiv", seriOnEkEArsiv)
        .ekle("iban", iban)
        .ekle("ibanPara", ibanPara);
    return n;
}
