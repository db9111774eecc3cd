/*
 * Converts a service status to and from JSON. It reads integers with tamsayiKirp and dates with
 * tarihKati, where the other models here use tamsayi and tarihEsnek, so code copied between them
 * changes what input is accepted.
 */
#include "library/models/ent.durum.h"

std::optional<EntDurum> EntDurum::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntDurum d;
    d.id = r.tamsayiKirp("id");
    d.durumAdi = r.metin("durumAdi");
    d.durumAciklamasi = r.metin("durumAciklamasi");
    d.ekleyenKullaniciId = r.tamsayiKirp("ekleyenKullaniciId");
    d.eklemeTarihi = r.tarihKati("eklemeTarihi");
    d.aktiflik = r.bayrak("aktiflik");
    if (!r.ok()) return std::nullopt;
    return d;
}

JsonNesne EntDurum::toJson() const
{
    JsonNesne n;
    // Writes every field that fromJson fills.
    n.ekle("id", id)
        .ekle("durumAdi", durumAdi)
        .ekle("durumAciklamasi", durumAciklamasi)
        .ekle("ekleyenKullaniciId", ekleyenKullaniciId)
        .ekle("eklemeTarihi", eklemeTarihi)
        .ekle("aktiflik", aktiflik);
    return n;
}
