/*
 * Moves service records, their detail entries and the joined list view between JSON and structs.
 * All three types have a reader and a writer that use the same keys in the same order, so an
 * object that was read can be written back with its fields intact. Readers gather their fields
 * first and return nullopt if ok() fails, which means callers do not see a partly read record.
 */
#include "library/models/ent.servis.h"

// Starts from a default-constructed record and clears six of its fields. The others keep what the
// struct gives them, so a field that later gets a default value needs a reset here too if the
// result is to stay empty.
EntServisKayit EntServisKayit::bos()
{
    EntServisKayit k;
    k.id.reset();
    k.durumId.reset();
    k.detayId.reset();
    k.detayEkleyenKullaniciId.reset();
    k.kullaniciId.reset();
    k.teslimEdildi.reset();
    return k;
}

std::optional<EntServisKayit> EntServisKayit::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntServisKayit k;
    k.id = r.tamsayiKirp("id");
    k.musteriId = r.tamsayiKirp("musteriId");
    k.kayitBaslik = r.metin("kayitBaslik");
    k.eklemeTarihi = r.tarihKati("eklemeTarihi");
    k.ekleyenKullaniciId = r.tamsayiKirp("ekleyenKullaniciId");
    // The flag is read without a fallback, as teslimEdildi is below, rather than with
    // bayrakTrueIse or bayrakFalseDegilse, which other models use to fill a plain bool.
    k.aktiflik = r.bayrak("aktiflik");
    k.durumId = r.tamsayiKirp("durumId");
    // The record also carries ids and text of a detail entry: detayId is separate from the
    // record's own id, and detayEkleyenKullaniciId from ekleyenKullaniciId.
    k.detayId = r.tamsayiKirp("detayId");
    k.detayEkleyenKullaniciId = r.tamsayiKirp("detayEkleyenKullaniciId");
    k.kullaniciId = r.tamsayiKirp("kullaniciId");
    k.icerik = r.metin("icerik");
    k.teslimEdildi = r.bayrak("teslimEdildi");
    if (!r.ok()) return std::nullopt;
    return k;
}

JsonNesne EntServisKayit::toJson() const
{
    JsonNesne n;
    // Twelve keys, the same as in fromJson.
    n.ekle("id", id)
        .ekle("musteriId", musteriId)
        .ekle("kayitBaslik", kayitBaslik)
        .ekle("eklemeTarihi", eklemeTarihi)
        .ekle("ekleyenKullaniciId", ekleyenKullaniciId)
        .ekle("aktiflik", aktiflik)
        .ekle("durumId", durumId)
        .ekle("detayId", detayId)
        .ekle("detayEkleyenKullaniciId", detayEkleyenKullaniciId)
        .ekle("kullaniciId", kullaniciId)
        .ekle("icerik", icerik)
        .ekle("teslimEdildi", teslimEdildi);
    return n;
}

std::optional<EntServisDetay> EntServisDetay::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntServisDetay d;
    d.id = r.tamsayiKirp("id");
    // Holds the record's id, while id above is the entry's own; the two must not be swapped when
    // an entry is built by hand.
    d.kayitId = r.tamsayiKirp("kayitId");
    d.detayIcerik = r.metin("detayIcerik");
    d.eklemeTarihi = r.tarihKati("eklemeTarihi");
    d.ekleyenKullaniciId = r.tamsayiKirp("ekleyenKullaniciId");
    d.durumId = r.tamsayiKirp("durumId");
    d.teslimEdildi = r.bayrak("teslimEdildi");
    if (!r.ok()) return std::nullopt;
    return d;
}

JsonNesne EntServisDetay::toJson() const
{
    JsonNesne n;
    n.ekle("id", id)
        .ekle("kayitId", kayitId)
        .ekle("detayIcerik", detayIcerik)
        .ekle("eklemeTarihi", eklemeTarihi)
        .ekle("ekleyenKullaniciId", ekleyenKullaniciId)
        .ekle("durumId", durumId)
        .ekle("teslimEdildi", teslimEdildi);
    return n;
}

std::optional<EntVwServisKayit> EntVwServisKayit::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntVwServisKayit v;
    v.id = r.tamsayiKirp("id");
    v.kayitBaslik = r.metin("kayitBaslik");
    v.ekleyenKullaniciId = r.tamsayiKirp("ekleyenKullaniciId");
    // Both dates go through the strict date reader, not through tarihEsnek as the report rows do.
    v.eklemeTarihi = r.tarihKati("eklemeTarihi");
    v.guncellemeTarihi = r.tarihKati("guncellemeTarihi");
    v.musteriKodu = r.metin("musteriKodu");
    v.musteriUnvani = r.metin("musteriUnvani");
    v.detayIcerik = r.metin("detayIcerik");
    v.durumAdi = r.metin("durumAdi");
    v.aktiflik = r.bayrak("aktiflik");
    // This type has both an id and a kayitId, filled from separate keys. Neither is derived from
    // the other here.
    v.kayitId = r.tamsayiKirp("kayitId");
    v.teslimAlan = r.metin("teslimAlan");
    v.teslimEdildi = r.bayrak("teslimEdildi");
    v.sonIslemYapanKisi = r.metin("sonIslemYapanKisi");
    if (!r.ok()) return std::nullopt;
    return v;
}

JsonNesne EntVwServisKayit::toJson() const
{
    JsonNesne n;
    // Names such as musteriUnvani and durumAdi are written as plain text next to the ids,
    // mirroring the fourteen keys of fromJson.
    n.ekle("id", id)
        .ekle("kayitBaslik", kayitBaslik)
        .ekle("ekleyenKullaniciId", ekleyenKullaniciId)
        .ekle("eklemeTarihi", eklemeTarihi)
        .ekle("guncellemeTarihi", guncellemeTarihi)
        .ekle("musteriKodu", musteriKodu)
        .ekle("musteriUnvani", musteriUnvani)
        .ekle("detayIcerik", detayIcerik)
        .ekle("durumAdi", durumAdi)
        .ekle("aktiflik", aktiflik)
        .ekle("kayitId", kayitId)
        .ekle("teslimAlan", teslimAlan)
        .ekle("teslimEdildi", teslimEdildi)
        .ekle("sonIslemYapanKisi", sonIslemYapanKisi);
    return n;
}
