/*
 * Builds the quote report of a period from one JSON document. The report's reader takes the totals
 * and hands its four lists to liste, which is told the element type; those types have their own
 * readers here. Most fields carry a fallback equal to the member's default, so the screens can use
 * plain values instead of optionals. Once read, grup() looks up a status in the group list.
 */
#include "library/models/ent.teklif.rapor.h"

std::optional<EntTeklifGrup> EntTeklifGrup::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntTeklifGrup g;
    g.durum = r.metin("durum", QStringLiteral(""));
    g.adet = r.tamsayi("adet", 0);
    g.tutar = r.sayi0("tutar");
    if (!r.ok()) return std::nullopt;
    return g;
}

std::optional<EntTeklifAylik> EntTeklifAylik::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntTeklifAylik a;
    // "yyyy-MM" plus "-01" is the month's first day; anything else leaves the time of reading.
    if (const std::optional<QString> ay = r.metinBicimi("ay")) {
        // "2024-03" becomes "2024-03-01" before parsing. A month that does not parse leaves r.ok()
        // untouched, so the record is still accepted. The QString(...) around the sum gives parse
        // a real string even where Qt's string builder makes + return a proxy type.
        if (const std::optional<Tarih> t = Tarih::parse(QString(*ay + QStringLiteral("-01"))))
            a.ay = t->zaman;
    }
    a.faturalandi = r.tamsayi("faturalandi", 0);
    a.onaylandi = r.tamsayi("onaylandi", 0);
    a.bekliyor = r.tamsayi("bekliyor", 0);
    a.tutar = r.sayi0("tutar");
    if (!r.ok()) return std::nullopt;
    return a;
}

std::optional<EntTeklifMusteri> EntTeklifMusteri::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntTeklifMusteri m;
    m.musteri = r.metin("musteri", QStringLiteral(""));
    m.adet = r.tamsayi("adet", 0);
    m.kazanilan = r.tamsayi("kazanilan", 0);
    m.tutar = r.sayi0("tutar");
    if (!r.ok()) return std::nullopt;
    return m;
}

std::optional<EntTeklifRaporSatir> EntTeklifRaporSatir::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntTeklifRaporSatir s;
    s.id = r.tamsayi("id", 0);
    s.musteriAdi = r.metin("musteriAdi", QStringLiteral(""));
    s.tarih = r.tarihEsnek("tarih");
    s.dovizTuru = r.tamsayi("dovizTuru", 1);
    s.genelToplam = r.sayi0("genelToplam");
    s.tlTutar = r.sayi0("tlTutar");
    s.durum = r.metin("durum", QStringLiteral(""));
    // Read without a fallback on purpose of meaning: empty says no invoice was made, which a 0
    // would blur.
    s.faturaId = r.tamsayi("faturaId");
    if (!r.ok()) return std::nullopt;
    return s;
}

EntTeklifGrup EntTeklifRapor::grup(const QString& durum) const
{
    for (const EntTeklifGrup& g : gruplar) {
        if (g.durum == durum) return g;
    }
    // Reached when no group matches, for example "onaylandi" asked of a list holding only
    // "bekliyor". The caller then gets that key with count 0 and amount 0 and needs no check of
    // its own.
    EntTeklifGrup yeni;
    yeni.durum = durum;
    return yeni;
}

std::optional<EntTeklifRapor> EntTeklifRapor::fromJson(const JsonEl& el)
{
    JsonOkuyucu r(el);
    EntTeklifRapor t;
    t.toplamAdet = r.tamsayi("toplamAdet", 0);
    t.toplamTutar = r.sayi0("toplamTutar");
    // Both percentages are read as given, not derived from the groups or rows.
    t.onayOrani = r.sayi0("onayOrani");
    t.faturaOrani = r.sayi0("faturaOrani");
    t.gruplar = r.liste<EntTeklifGrup>("gruplar");
    t.aylik = r.liste<EntTeklifAylik>("aylik");
    t.topMusteri = r.liste<EntTeklifMusteri>("topMusteri");
    t.teklifler = r.liste<EntTeklifRaporSatir>("teklifler");
    if (!r.ok()) return std::nullopt;
    return t;
}
