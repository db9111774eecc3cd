/*
 * Converts invoice headers and their lines to and from JSON, and gives the display text for a
 * header's e-invoice status. Both readers follow the same pattern: fill the record field by field,
 * then return it only if the reader is still ok. The writers differ: a header goes out with every
 * field it was read with, while a line leaves out its descriptive names. A new field therefore
 * needs a line in both directions, unless it is meant to be read only.
 */
#include "library/models/ent.fatura.h"

QString EntFis::eFaturaDurumMetni() const
{
    // No status gives a null string, which tells an invoice without one from the default text
    // below. A stored 0 is a status, so it passes this test.
    if (!eFaturaDurum) return {};
    switch (*eFaturaDurum) {
    case 6: return QStringLiteral("GİB'e İletildi");
    case 7: return QStringLiteral("Onaylandı");
    case 9: return QStringLiteral("Reddedildi");
    case 12: return QStringLiteral("Hata");
    // Two codes share one text, so the code cannot be recovered from what is displayed.
    case 3:
    case 11: return QStringLiteral("İptal");
    // Any code not listed falls here: 5 reads "Gönderildi", and so would a code added by the
    // server later, until it gets its own case.
    default: return QStringLiteral("Gönderildi");
    }
}

std::optional<EntFis> EntFis::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntFis f;
    f.id = r.tamsayi("id");
    f.fisNo = r.metin("fisNo");
    f.cariId = r.tamsayi("cariId");
    f.guid = r.metin("guid");
    // The totals are taken with sayi, not the sayi0 that other models use for plain amounts.
    f.toplamTutar = r.sayi("toplamTutar");
    f.toplamKdv = r.sayi("toplamKdv");
    f.toplamIskonto = r.sayi("toplamIskonto");
    f.girisCikisTur = r.tamsayi("girisCikisTur");
    f.aciklama1 = r.metin("aciklama1");
    f.aciklama2 = r.metin("aciklama2");
    f.aciklama3 = r.metin("aciklama3");
    f.eklemeTarihi = r.tarihEsnek("eklemeTarihi");
    f.ekleyenKullaniciId = r.tamsayi("ekleyenKullaniciId");
    f.eFaturaUuid = r.metin("eFaturaUuid");
    f.eFaturaBelgeNo = r.metin("eFaturaBelgeNo");
    f.eFaturaDurum = r.tamsayi("eFaturaDurum");
    f.eFaturaProfil = r.metin("eFaturaProfil");
    f.eArsivMi = r.bayrak("eArsivMi");
    f.gonderimTarihi = r.tarihEsnek("gonderimTarihi");
    f.odemeTuru = r.tamsayi("odemeTuru");
    f.kasaId = r.tamsayi("kasaId");
    f.teklifId = r.tamsayi("teklifId");
    f.dovizKuru = r.sayi("dovizKuru");
    // One check covers all the reads above, so callers never get a half-filled header.
    if (!r.ok()) return std::nullopt;
    return f;
}

JsonNesne EntFis::toJson() const
{
    JsonNesne n;
    // These keys must stay spelled as in fromJson; the compiler cannot notice a mismatch, and the
    // field would be lost on a round trip.
    n.ekle("id", id)
        .ekle("fisNo", fisNo)
        .ekle("cariId", cariId)
        .ekle("guid", guid)
        .ekle("toplamTutar", toplamTutar)
        .ekle("toplamKdv", toplamKdv)
        .ekle("toplamIskonto", toplamIskonto)
        .ekle("girisCikisTur", girisCikisTur)
        .ekle("aciklama1", aciklama1)
        .ekle("aciklama2", aciklama2)
        .ekle("aciklama3", aciklama3)
        .ekle("eklemeTarihi", eklemeTarihi)
        .ekle("ekleyenKullaniciId", ekleyenKullaniciId)
        .ekle("eFaturaUuid", eFaturaUuid)
        .ekle("eFaturaBelgeNo", eFaturaBelgeNo)
        .ekle("eFaturaDurum", eFaturaDurum)
        .ekle("eFaturaProfil", eFaturaProfil)
        .ekle("eArsivMi", eArsivMi)
        .ekle("gonderimTarihi", gonderimTarihi)
        .ekle("odemeTuru", odemeTuru)
        .ekle("kasaId", kasaId)
        .ekle("teklifId", teklifId)
        .ekle("dovizKuru", dovizKuru);
    return n;
}

std::optional<EntFisDetay> EntFisDetay::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntFisDetay d;
    d.id = r.tamsayi("id");
    d.fisId = r.tamsayi("fisId");
    d.stokId = r.tamsayi("stokId");
    d.birimId = r.tamsayi("birimId");
    d.miktar = r.sayi("miktar");
    d.birimFiyat = r.sayi("birimFiyat");
    d.satirAciklamasi = r.metin("satirAciklamasi");
    d.dovizId = r.tamsayi("dovizId");
    d.dovizFiyat = r.sayi("dovizFiyat");
    d.kdvOrani = r.tamsayi("kdvOrani");
    d.kdvTutari = r.sayi("kdvTutari");
    d.iskontoOrani = r.sayi("iskontoOrani");
    d.iskontoTutari = r.sayi("iskontoTutari");
    d.guid = r.metin("guid");
    // These three describe the item and unit that stokId and birimId already identify. They are
    // read here but not written by toJson().
    d.stokKodu = r.metin("stokKodu");
    d.stokAdi = r.metin("stokAdi");
    d.birimAdi = r.metin("birimAdi");
    if (!r.ok()) return std::nullopt;
    return d;
}

JsonNesne EntFisDetay::toJson() const
{
    JsonNesne n;
    // Ends at guid, without stokKodu, stokAdi and birimAdi: a line read with stokId 12 and an item
    // name goes out with only the 12. Code that reads the written object back gets a line without
    // names.
    n.ekle("id", id)
        .ekle("fisId", fisId)
        .ekle("stokId", stokId)
        .ekle("birimId", birimId)
        .ekle("miktar", miktar)
        .ekle("birimFiyat", birimFiyat)
        .ekle("satirAciklamasi", satirAciklamasi)
        .ekle("dovizId", dovizId)
        .ekle("dovizFiyat", dovizFiyat)
        .ekle("kdvOrani", kdvOrani)
        .ekle("kdvTutari", kdvTutari)
        .ekle("iskontoOrani", iskontoOrani)
        .ekle("iskontoTutari", iskontoTutari)
        .ekle("guid", guid);
    return n;
}
