/*
 * Reads stock cards, stock movements and statement rows from JSON, and writes a card back. Every
 * fromJson pulls its values through one JsonOkuyucu and asks ok() a single time, after the last
 * read, so a caller gets a complete record or nothing and a half-filled struct stays inside. Only
 * the card has a writer; it uses the same keys as its reader.
 */
#include "library/models/ent.stok.h"

std::optional<EntStok> EntStok::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntStok s;
    s.id = r.tamsayiKirp("id");
    s.stokKodu = r.metin("stokKodu");
    s.stokAdi = r.metin("stokAdi");
    s.birimAdi = r.metin("birimAdi");
    s.stokMarka = r.metin("stokMarka");
    s.tanimliFiyat = r.sayi("tanimliFiyat");
    s.ekleyenKullaniciId = r.tamsayiKirp("ekleyenKullaniciId");
    s.eklemeTarihi = r.tarihKati("eklemeTarihi");
    s.kategoriAdi = r.metin("kategoriAdi");
    s.kdvOrani = r.tamsayiKirp("kdvOrani");
    s.dovizId = r.tamsayiKirp("dovizId");
    if (!r.ok()) return std::nullopt;
    return s;
}

JsonNesne EntStok::toJson() const
{
    JsonNesne n;
    n.ekle("id", id)
        .ekle("stokKodu", stokKodu)
        .ekle("stokAdi", stokAdi)
        .ekle("birimAdi", birimAdi)
        .ekle("stokMarka", stokMarka)
        .ekle("tanimliFiyat", tanimliFiyat)
        .ekle("ekleyenKullaniciId", ekleyenKullaniciId)
        .ekle("eklemeTarihi", eklemeTarihi)
        .ekle("kategoriAdi", kategoriAdi)
        .ekle("kdvOrani", kdvOrani)
        .ekle("dovizId", dovizId);
    return n;
}

std::optional<EntStokHareket> EntStokHareket::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntStokHareket h;
    // Read without keeping the value, since the struct has no member for it; the call leaves the
    // key under the reader's checks. The same goes for "tutar", "belgeTur" and "belgeId" below.
    r.tamsayi("id");
    h.stokId = r.tamsayi("stokId");
    h.tur = r.tamsayi("tur");
    h.miktar = r.sayi("miktar");
    h.birimFiyat = r.sayi("birimFiyat");
    r.sayi("tutar");
    h.tarih = r.tarihEsnek("tarih");
    h.aciklama = r.metin("aciklama");
    r.tamsayi("belgeTur");
    r.tamsayi("belgeId");
    h.dovizFiyat = r.sayi("dovizFiyat");
    h.kur = r.sayi("kur");
    // "stokKodu" comes along in any form and is not kept.
    h.stokAdi = r.metin("stokAdi", QStringLiteral(""));
    if (!r.ok()) return std::nullopt;
    return h;
}

std::optional<EntStokEkstreSatir> EntStokEkstreSatir::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntStokEkstreSatir s;
    s.id = r.tamsayi("id");
    r.tamsayi("tur");
    s.tarih = r.tarihEsnek("tarih");
    s.aciklama = r.metin("aciklama");
    // Kept, unlike "tur" and "belgeId", because elleMi() decides on it: empty or 0 counts as
    // manual, while 3 does not.
    s.belgeTur = r.tamsayi("belgeTur");
    r.tamsayi("belgeId");
    // These three are plain doubles, so a row cannot say "no amount" for them as it can for
    // birimFiyat.
    s.giris = r.sayi0("giris");
    s.cikis = r.sayi0("cikis");
    s.kalan = r.sayi0("kalan");
    s.birimFiyat = r.sayi("birimFiyat");
    s.dovizFiyat = r.sayi("dovizFiyat");
    s.kur = r.sayi("kur");
    if (!r.ok()) return std::nullopt;
    return s;
}
