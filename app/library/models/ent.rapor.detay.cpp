/*
 * Reads the rows of the account, stock and invoice reports, the invoice report that holds such
 * rows, and error log entries. A row reader fills its struct through a JsonOkuyucu and returns
 * nullopt unless ok() holds at the end. The invoice report works in two stages: the summary comes
 * from the nested "ozet" object through a second reader, then the three row lists come from the
 * outer element.
 */
#include "library/models/ent.rapor.detay.h"

std::optional<EntCariRapor> EntCariRapor::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntCariRapor c;
    c.cariId = r.tamsayiKirp("cariId", 0);
    c.cariTipi = r.tamsayiKirp("cariTipi", 1);
    c.doviz = r.tamsayiKirp("doviz", 1);
    // EntCariRapor has no field for this count, so the value is dropped; the call still passes
    // through r before ok() is tested.
    r.sayi("hareketAdet");
    c.unvan = r.metin("unvan", QStringLiteral(""));
    c.cariKodu = r.metinBicimi("cariKodu");
    c.telefon = r.metinBicimi("telefon");
    c.il = r.metinBicimi("il");
    c.borc = r.sayi0("borc");
    c.alacak = r.sayi0("alacak");
    c.bakiye = r.sayi0("bakiye");
    c.bakiyeTL = r.sayi0("bakiyeTL");
    c.sonHareket = r.tarihEsnek("sonHareket");
    if (!r.ok()) return std::nullopt;
    return c;
}

std::optional<EntStokRapor> EntStokRapor::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntStokRapor s;
    // Read and dropped in the same way, as the struct keeps no card id.
    r.sayi("stokId");
    s.satisDoviz = r.tamsayiKirp("satisDoviz", 1);
    s.stokAdi = r.metin("stokAdi", QStringLiteral(""));
    s.stokKodu = r.metinBicimi("stokKodu");
    s.birim = r.metinBicimi("birim");
    s.kategori = r.metinBicimi("kategori");
    s.marka = r.metinBicimi("marka");
    s.giris = r.sayi0("giris");
    s.cikis = r.sayi0("cikis");
    s.miktar = r.sayi0("miktar");
    s.maliyetDegeri = r.sayi0("maliyetDegeri");
    s.satisDegeri = r.sayi0("satisDegeri");
    // The three unit prices are read without a fallback and can stay empty, while the totals above
    // are plain numbers. This keeps an unknown cost apart from a cost of 0.
    s.birimMaliyet = r.sayi("birimMaliyet");
    s.satisFiyati = r.sayi("satisFiyati");
    s.satisFiyatiDoviz = r.sayi("satisFiyatiDoviz");
    s.sonHareket = r.tarihEsnek("sonHareket");
    if (!r.ok()) return std::nullopt;
    return s;
}

QString EntFaturaRaporSatir::no() const
{
    // Tests for empty text as well as for a missing value, so belgeNo "" with fisNo "A-7" gives
    // "A-7". With both empty or missing, id 42 gives "#42".
    if (belgeNo && !belgeNo->isEmpty()) return *belgeNo;
    if (fisNo && !fisNo->isEmpty()) return *fisNo;
    return QLatin1Char('#') + QString::number(id);
}

std::optional<EntFaturaRaporSatir> EntFaturaRaporSatir::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntFaturaRaporSatir s;
    s.id = r.tamsayiKirp("id", 0);
    s.kalem = r.tamsayiKirp("kalem", 0);
    s.cari = r.metin("cari", QStringLiteral("-"));
    s.fisNo = r.metinBicimi("fisNo");
    s.belgeNo = r.metinBicimi("belgeNo");
    s.tarih = r.tarihEsnek("tarih");
    s.matrah = r.sayi0("matrah");
    s.kdv = r.sayi0("kdv");
    s.toplam = r.sayi0("toplam");
    s.maliyet = r.sayi0("maliyet");
    s.kar = r.sayi0("kar");
    s.karYuzde = r.sayi0("karYuzde");
    s.maliyetEksik = r.bayrakTrueIse("maliyetEksik");
    if (!r.ok()) return std::nullopt;
    return s;
}

std::optional<EntUrunKar> EntUrunKar::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntUrunKar u;
    // The product's id is not kept in EntUrunKar; only the reading itself counts.
    r.sayi("stokId");
    u.stokAdi = r.metin("stokAdi", QStringLiteral(""));
    u.stokKodu = r.metinBicimi("stokKodu");
    u.birim = r.metinBicimi("birim");
    u.miktar = r.sayi0("miktar");
    u.satis = r.sayi0("satis");
    u.maliyet = r.sayi0("maliyet");
    u.kar = r.sayi0("kar");
    u.karYuzde = r.sayi0("karYuzde");
    u.maliyetEksik = r.bayrakTrueIse("maliyetEksik");
    if (!r.ok()) return std::nullopt;
    return u;
}

std::optional<EntFaturaRapor> EntFaturaRapor::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntFaturaRapor f;
    const std::optional<JsonEl> ozet = r.el("ozet");
    if (!ozet || !ozet->isObject()) {
        // The reason tells two cases apart: "yok" (missing) for an absent or null "ozet", and
        // "nesne değil" (not an object) for a value of another type, such as a number or a list.
        r.basarisiz("ozet", ozet && !ozet->isNull() ? "nesne değil" : "yok");
        // Leaves at once, because the next step dereferences ozet.
        return std::nullopt;
    }
    // A second reader for the nested object. Summary keys must be asked of o and the lists of r;
    // the two are tested separately.
    JsonOkuyucu o(*ozet);
    f.satisAdet = o.tamsayiKirp("satisAdet", 0);
    f.alisAdet = o.tamsayiKirp("alisAdet", 0);
    f.maliyetEksikUrun = o.tamsayiKirp("maliyetEksikUrun", 0);
    f.satisMatrah = o.sayi0("satisMatrah");
    f.satisToplam = o.sayi0("satisToplam");
    f.alisMatrah = o.sayi0("alisMatrah");
    f.alisToplam = o.sayi0("alisToplam");
    f.maliyet = o.sayi0("maliyet");
    f.brutKar = o.sayi0("brutKar");
    f.karYuzde = o.sayi0("karYuzde");
    f.stoksuzSatis = o.sayi0("stoksuzSatis");
    // Tested before the lists, so a bad summary ends the reading without going through the rows.
    if (!o.ok()) return std::nullopt;
    // Sales and purchases share one row type; only the key they come from tells them apart.
    f.satislar = r.liste<EntFaturaRaporSatir>("satislar");
    f.alislar = r.liste<EntFaturaRaporSatir>("alislar");
    f.urunler = r.liste<EntUrunKar>("urunler");
    if (!r.ok()) return std::nullopt;
    return f;
}

std::optional<EntHataKaydi> EntHataKaydi::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntHataKaydi h;
    h.kod = r.metin("kod", QStringLiteral(""));
    h.firma = r.metin("firma", QStringLiteral(""));
    h.islem = r.metin("islem", QStringLiteral(""));
    h.baglam = r.metin("baglam", QStringLiteral(""));
    h.ozet = r.metin("ozet", QStringLiteral(""));
    h.kullaniciAdi = r.metinBicimi("kullaniciAdi");
    h.ayrinti = r.metinBicimi("ayrinti");
    h.kullaniciId = r.tamsayiKirp("kullaniciId");
    h.tarih = r.tarihEsnek("tarih");
    if (!r.ok()) return std::nullopt;
    return h;
}
