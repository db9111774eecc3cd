/*
 * Carries a customer record between JSON and EntMusteri in both directions. The reader and the
 * writer use the same twelve keys, so a new field has to be added to both or it is lost on the way
 * back to the server.
 */
#include "library/models/ent.musteri.h"

std::optional<EntMusteri> EntMusteri::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntMusteri m;
    // No fallback is passed, so the 0 that a fresh EntMusteri holds is overwritten and does not
    // stand in for an id the reader could not supply.
    m.id = r.tamsayiKirp("id");
    m.musteriKodu = r.metin("musteriKodu");
    m.musteriUnvani = r.metin("musteriUnvani");
    m.musteriTel = r.metin("musteriTel");
    m.musteriTel2 = r.metin("musteriTel2");
    m.musteriVkn = r.metin("musteriVkn");
    m.musteriVd = r.metin("musteriVd");
    m.musteriTc = r.metin("musteriTc");
    m.musteriMail = r.metin("musteriMail");
    m.musteriUrunleriJson = r.metin("musteriUrunleriJson");
    m.eklemeTarihi = r.tarihKati("eklemeTarihi");
    m.ekleyenKullaniciId = r.tamsayiKirp("ekleyenKullaniciId");
    if (!r.ok()) return std::nullopt;
    return m;
}

JsonNesne EntMusteri::toJson() const
{
    JsonNesne n;
    n.ekle("id", id)
        .ekle("musteriKodu", musteriKodu)
        .ekle("musteriUnvani", musteriUnvani)
        .ekle("musteriTel", musteriTel)
        .ekle("musteriTel2", musteriTel2)
        .ekle("musteriVkn", musteriVkn)
        .ekle("musteriVd", musteriVd)
        .ekle("musteriTc", musteriTc)
        .ekle("musteriMail", musteriMail)
        .ekle("musteriUrunleriJson", musteriUrunleriJson)
        .ekle("eklemeTarihi", eklemeTarihi)
        .ekle("ekleyenKullaniciId", ekleyenKullaniciId);
    return n;
}
