/*
 * Converts users between struct and JSON, and reads open sessions. A user reaches fromJson either
 * directly as a parsed element or through fromNesne, which starts from a JsonNesne; both ways
 * therefore apply the same field rules.
 */
#include "library/models/ent.kullanici.h"

std::optional<EntKullanici> EntKullanici::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntKullanici k;
    k.id = r.tamsayiKirp("id");
    k.adiSoyadi = r.metin("adiSoyadi");
    k.kullaniciAdi = r.metin("kullaniciAdi");
    k.kullaniciSifre = r.metin("kullaniciSifre");
    k.yetkiTipi = r.tamsayiKirp("yetkiTipi");
    k.yetkiJson = r.metin("yetkiJson");
    k.eklemeTarihi = r.tarihKati("eklemeTarihi");
    k.ekleyenKullaniciId = r.tamsayiKirp("ekleyenKullaniciId");
    if (!r.ok()) return std::nullopt;
    return k;
}

std::optional<EntKullanici> EntKullanici::fromNesne(const JsonNesne& nesne)
{
    // The object is written out as text and parsed again because fromJson takes a JsonEl, not a
    // JsonNesne. A text that does not parse gives nullopt, just as a refused field does.
    const auto kok = JsonBelge::parse(nesne.yaz());
    if (!kok) return std::nullopt;
    return fromJson(*kok);
}

JsonNesne EntKullanici::toJson() const
{
    JsonNesne n;
    // Uses the same eight keys as fromJson. A key added on one side only would be lost when a user
    // is written and read back.
    n.ekle("id", id)
        .ekle("adiSoyadi", adiSoyadi)
        .ekle("kullaniciAdi", kullaniciAdi)
        .ekle("kullaniciSifre", kullaniciSifre)
        .ekle("yetkiTipi", yetkiTipi)
        .ekle("yetkiJson", yetkiJson)
        .ekle("eklemeTarihi", eklemeTarihi)
        .ekle("ekleyenKullaniciId", ekleyenKullaniciId);
    return n;
}

std::optional<EntOturum> EntOturum::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntOturum o;
    o.id = r.tamsayiKirp("id", 0);
    o.kullaniciId = r.tamsayiKirp("kullaniciId", 0);
    o.kullaniciAdi = r.metin("kullaniciAdi", QStringLiteral(""));
    o.adiSoyadi = r.metin("adiSoyadi", QStringLiteral(""));
    // The fallback matches the default in the struct; change both together.
    o.cihaz = r.metin("cihaz", QStringLiteral("Bilinmeyen cihaz"));
    o.ip = r.metinBicimi("ip");
    o.girisTarihi = r.tarihEsnek("girisTarihi");
    o.sonEtkinlik = r.tarihEsnek("sonEtkinlik");
    o.buCihaz = r.bayrakTrueIse("buCihaz");
    if (!r.ok()) return std::nullopt;
    return o;
}
