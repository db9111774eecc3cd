/*
 * Converts quotes between JSON and their structs: the header and its lines go both ways, history
 * entries only come in. The readers collect all fields first and test the JsonOkuyucu once at the
 * end, so one refused field costs the whole record. The writers pass the members on as they stand,
 * which means a key renamed in a reader must be renamed in its writer too.
 */
#include "library/models/ent.teklif.h"

std::optional<EntTeklif> EntTeklif::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntTeklif t;
    // The assignment replaces the member's default of 0 whatever the document holds. After a read,
    // 0 therefore comes from the reply, not from the default.
    t.id = r.tamsayiKirp("id");
    t.musteriId = r.tamsayiKirp("musteriId");
    t.musteriAdi = r.metin("musteriAdi");
    t.dovizTuru = r.tamsayiKirp("dovizTuru");
    t.eklemeTarihi = r.tarihKati("eklemeTarihi");
    t.ekleyenKullaniciId = r.tamsayiKirp("ekleyenKullaniciId");
    t.teklifOlusturan = r.metin("teklifOlusturan");
    t.teklifTuru = r.tamsayiKirp("teklifTuru");
    t.dovizKuru = r.sayi("dovizKuru");
    // The totals are taken as sent and not worked out from each other or from the lines. Code that
    // changes one of them has to bring the others into step itself.
    t.toplam = r.sayi("toplam");
    t.kdvToplam = r.sayi("kdvToplam");
    t.genelToplam = r.sayi("genelToplam");
    t.tlToplam = r.sayi("tlToplam");
    t.kdvAlanlariGozuksun = r.bayrak("kdvAlanlariGozuksun");
    t.fisOnayDurum = r.tamsayiKirp("fisOnayDurum");
    t.fisAciklama = r.metin("fisAciklama");
    if (!r.ok()) return std::nullopt;
    return t;
}

JsonNesne EntTeklif::toJson() const
{
    JsonNesne n;
    // The id goes out as it is: a newly built quote carries 0 here, one from bos() carries an
    // empty id.
    n.ekle("id", id)
        .ekle("musteriId", musteriId)
        .ekle("musteriAdi", musteriAdi)
        .ekle("dovizTuru", dovizTuru)
        .ekle("eklemeTarihi", eklemeTarihi)
        .ekle("ekleyenKullaniciId", ekleyenKullaniciId)
        .ekle("teklifOlusturan", teklifOlusturan)
        .ekle("teklifTuru", teklifTuru)
        .ekle("dovizKuru", dovizKuru)
        .ekle("toplam", toplam)
        .ekle("kdvToplam", kdvToplam)
        .ekle("genelToplam", genelToplam)
        .ekle("tlToplam", tlToplam)
        .ekle("kdvAlanlariGozuksun", kdvAlanlariGozuksun)
        .ekle("fisOnayDurum", fisOnayDurum)
        .ekle("fisAciklama", fisAciklama);
    return n;
}

std::optional<EntTeklifDetay> EntTeklifDetay::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntTeklifDetay d;
    d.id = r.tamsayiKirp("id");
    d.teklifId = r.tamsayiKirp("teklifId");
    d.stokId = r.tamsayiKirp("stokId");
    d.siraNo = r.tamsayiKirp("siraNo");
    d.stokAdi = r.metin("stokAdi");
    d.stokMiktar = r.sayi("stokMiktar");
    d.stokBirimFiyat = r.sayi("stokBirimFiyat");
    // Also taken as sent: a line with quantity 3, unit price 10 and row total 25 keeps 25.
    d.stokSatirToplam = r.sayi("stokSatirToplam");
    d.stokBirimAdi = r.metin("stokBirimAdi");
    d.stokMarka = r.metin("stokMarka");
    if (!r.ok()) return std::nullopt;
    return d;
}

JsonNesne EntTeklifDetay::toJson() const
{
    JsonNesne n;
    n.ekle("id", id)
        .ekle("teklifId", teklifId)
        .ekle("stokId", stokId)
        .ekle("siraNo", siraNo)
        .ekle("stokAdi", stokAdi)
        .ekle("stokMiktar", stokMiktar)
        .ekle("stokBirimFiyat", stokBirimFiyat)
        .ekle("stokSatirToplam", stokSatirToplam)
        .ekle("stokBirimAdi", stokBirimAdi)
        .ekle("stokMarka", stokMarka);
    return n;
}

// History entries have no writer, so the ids dropped here are not needed for a way back.
std::optional<EntTeklifLog> EntTeklifLog::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntTeklifLog l;
    r.tamsayi("id");
    r.tamsayi("teklifId");
    r.tamsayi("kullaniciId");
    l.kullaniciAdi = r.metin("kullaniciAdi");
    l.islem = r.metin("islem");
    l.aciklama = r.metin("aciklama");
    l.tarih = r.metinBicimi("tarih");
    if (!r.ok()) return std::nullopt;
    return l;
}
