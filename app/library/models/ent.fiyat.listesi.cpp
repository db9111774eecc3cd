/*
 * Reads price lists and the per-card prices inside them from JSON, and writes a price list back.
 * Both readers collect their fields through one JsonOkuyucu and test ok() once at the end, so the
 * caller gets a complete object or nullopt.
 */
#include "library/models/ent.fiyat.listesi.h"

std::optional<EntFiyatListesi> EntFiyatListesi::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntFiyatListesi l;
    l.id = r.tamsayi("id", 0);
    l.adi = r.metin("adi", QStringLiteral(""));
    l.tur = r.tamsayi("tur", 2);
    l.kdvDahil = r.bayrakTrueIse("kdvDahil");
    l.aktif = r.bayrakFalseDegilse("aktif");
    l.dovizTuru = r.doviz("dovizTuru");
    l.aciklama = r.metin("aciklama", QStringLiteral(""));
    l.stokSayisi = r.tamsayi("stokSayisi", 0);
    l.cariSayisi = r.tamsayi("cariSayisi", 0);
    if (!r.ok()) return std::nullopt;
    return l;
}

JsonNesne EntFiyatListesi::toJson() const
{
    JsonNesne n;
    n.ekle("id", id)
        .ekle("adi", adi)
        .ekle("tur", tur)
        .ekle("kdvDahil", kdvDahil)
        .ekle("aktif", aktif)
        .ekle("aciklama", aciklama)
        .ekle("dovizTuru", dovizTuru);
    return n;
}

std::optional<EntListeFiyat> EntListeFiyat::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntListeFiyat f;
    f.stokId = r.tamsayi("stokId", 0);
    f.stokKodu = r.metin("stokKodu", QStringLiteral(""));
    f.stokAdi = r.metin("stokAdi", QStringLiteral(""));
    f.birimAdi = r.metin("birimAdi", QStringLiteral(""));
    f.kategoriAdi = r.metin("kategoriAdi", QStringLiteral(""));
    f.tanimliFiyat = r.sayi0("tanimliFiyat");
    f.dovizId = r.tamsayiKirp("dovizId");
    // Read without a fallback, unlike tanimliFiyat above, so that no price in this list stays
    // distinct from a price of 0.
    f.fiyat = r.sayi("fiyat");
    if (!r.ok()) return std::nullopt;
    // Makes degisti() start out false. With 12.5 loaded, editing fiyat to 13 turns it true; two
    // empty values also compare equal.
    f.kayitliFiyat = f.fiyat;
    return f;
}
