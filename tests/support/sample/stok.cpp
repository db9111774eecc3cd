// Sample stock: cards, categories, units, movements, balances and stock counts.
#include "sampledata.h"
#include "ticari.durum.h"

#include <algorithm>
#include <set>

namespace {

using namespace ornek;
using Istek = FakeApiServer::Istek;

// Gives an empty name when no card has this id, so a movement can be listed without its card. It
// takes no lock itself: the caller must already hold d.kilit.
QString stokAdi(const Defter& d, int id)
{
    const auto it = d.stoklar.find(id);
    return it == d.stoklar.end() ? QString() : it->second.value("stokAdi").toString();
}

// Category names in the order the cards first use them, with their card counts; then those
// added without a card.
std::vector<std::pair<QString, int>> kategoriler(const Defter& d)
{
    // yer maps a category name to its place in liste, which keeps the order of first use while the
    // counts grow. Cards in categories A, B, A give A with 2 and B with 1. The places are what
    // clients see as category ids, so a change of order here changes those ids.
    std::vector<std::pair<QString, int>> liste;
    std::map<QString, int> yer;
    for (const auto& [id, st] : d.stoklar) {
        const QString ad = st.value("kategoriAdi").toString();
        if (ad.isEmpty()) continue;
        // try_emplace stores the next free place only for a name not met before; for a known name
        // it returns the old place, and the count there goes up.
        const auto [it, yeni] = yer.try_emplace(ad, static_cast<int>(liste.size()));
        if (yeni) liste.emplace_back(ad, 0);
        ++liste[it->second].second;
    }
    // Names that cards already use are skipped, so a category added empty and later given to a
    // card appears once, with its real count.
    for (const QString& ad : d.bosKategoriler)
        if (!yer.count(ad)) {
            yer[ad] = static_cast<int>(liste.size());
            liste.emplace_back(ad, 0);
        }
    return liste;
}

void kartlar(FakeApiServer& s)
{
    s.setHandler("/api/Stok/StokListesi", [](const Istek& i) {
        const QString aranan = alan(i, "aranan");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        QJsonArray liste;
        // The search text is held against the name, code, brand and category of each card, and
        // cards come out in id order.
        for (const auto& [id, st] : d.stoklar)
            if (eslesir(aranan, {st.value("stokAdi").toString(), st.value("stokKodu").toString(), st.value("stokMarka").toString(),
                                 st.value("kategoriAdi").toString()}))
                liste.append(st);
        return tamam(liste);
    });
    s.setHandler("/api/Stok/SiradakiKod", [](const Istek&) {
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        // The map is sorted by id, so its last key is the highest. Nothing is reserved here:
        // StokEkleGuncelle works out the id again when the card is saved.
        const int son = d.stoklar.empty() ? 0 : d.stoklar.rbegin()->first;
        return tamam(stokKodu(son + 1));
    });
    s.setHandler("/api/Stok/StokEkleGuncelle", [](const Istek& i) {
        QJsonObject st = veriNesnesi(i);
        if (st.value("stokAdi").toString().trimmed().isEmpty()) return red(QStringLiteral("Stok adı boş olamaz."));
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        int id = st.value("id").toInt();
        // A missing id reads as 0 and means a new card. It gets the highest id plus one, or 1 when
        // there are no cards, and only then are the date and user of its creation set.
        if (id <= 0) {
            id = d.stoklar.empty() ? 1 : d.stoklar.rbegin()->first + 1;
            st["id"] = id;
            st["eklemeTarihi"] = bugun();
            st["ekleyenKullaniciId"] = 1;
        } else if (!d.stoklar.count(id)) {
            return red(QStringLiteral("Stok kartı bulunamadı."));
        }
        // Needs the final id, so it comes after the choice above. Id 7 gives STK-0007, while 12345
        // keeps all its digits.
        if (st.value("stokKodu").toString().trimmed().isEmpty())
            st["stokKodu"] = QStringLiteral("STK-%1").arg(id, 4, 10, QLatin1Char('0'));
        // The sent object replaces the whole card, so on an update a field the client leaves out
        // is lost.
        d.stoklar[id] = st;
        return tamam(id);
    });
    s.setHandler("/api/Stok/StokDovizToplu", [](const Istek& i) {
        const int doviz = tamsayi(i, "dovizId");
        const bool sadeceBos = i.field("sadeceBelirtilmemis") == "true";
        if (doviz != 1 && doviz != 2) return tamam(QJsonObject{{"ok", false}, {"mesaj", "Geçersiz para birimi."}});
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        int adet = 0;
        for (auto& [id, st] : d.stoklar) {
            if (sadeceBos && !st.value("dovizId").isNull()) continue;
            // Cards already in this currency are passed over, so adet counts real changes and a
            // second identical call returns 0. A null currency reads as 0, which is neither 1 nor
            // 2, and so is filled in.
            if (st.value("dovizId").toInt() == doviz) continue;
            st["dovizId"] = doviz;
            ++adet;
        }
        return tamam(QJsonObject{{"ok", true}, {"adet", adet}});
    });
    s.setHandler("/api/StokKategori/Listele", [](const Istek&) {
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        QJsonArray liste;
        int no = 0;
        for (const auto& [ad, sayi] : kategoriler(d)) liste.append(QJsonObject{{"id", ++no}, {"adi", ad}, {"urunSayisi", sayi}});
        return tamam(liste);
    });
    // Categories are the cards' category names, so their ids are places in the list above.
    s.setHandler("/api/StokKategori/Kaydet", [](const Istek& i) {
        const QString ad = alan(i, "adi").trimmed();
        if (ad.isEmpty()) return red(QStringLiteral("Kategori adı boş olamaz."));
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        // The id is a place in this list, which is built afresh under the lock with the same
        // function as Listele. It points to the same category only while the order has not changed
        // since the client fetched it.
        const auto liste = kategoriler(d);
        const int id = tamsayi(i, "id");
        if (id > static_cast<int>(liste.size())) return red(QStringLiteral("Kategori bulunamadı."));
        // Empty for a new category. For a rename it holds the old name, which lets a category be
        // saved again under its own name without being taken for a duplicate.
        const QString eski = id > 0 ? liste[id - 1].first : QString();
        for (const auto& [digeri, sayi] : liste)
            if (digeri == ad && digeri != eski) return red(QStringLiteral("Bu adla bir kategori zaten var."));
        if (id <= 0) {
            d.bosKategoriler.push_back(ad);
            // kategoriler puts names without cards last, in the order they were added, so the new
            // one is at the end: with five categories it gets id 6.
            return tamam(static_cast<int>(liste.size()) + 1);
        }
        // The name lives in the cards and perhaps in bosKategoriler too, so both are changed;
        // otherwise the old name would come back in the list with no cards. The place stays the
        // same, so the id returned is still right.
        for (auto& [stokId, st] : d.stoklar)
            if (st.value("kategoriAdi").toString() == eski) st["kategoriAdi"] = ad;
        std::replace(d.bosKategoriler.begin(), d.bosKategoriler.end(), eski, ad);
        return tamam(id);
    });
    s.setHandler("/api/StokKategori/Sil", [](const Istek& i) {
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        const auto liste = kategoriler(d);
        const int id = tamsayi(i, "id");
        if (id <= 0 || id > static_cast<int>(liste.size())) return red(QStringLiteral("Kategori bulunamadı."));
        // ad refers to the local list, not to a card, so it keeps its text while the cards are
        // cleared below.
        const auto& [ad, sayi] = liste[id - 1];
        // A category in use is deleted only when the client asks for it to be taken off the cards;
        // an unused one needs no such flag.
        if (sayi > 0 && alan(i, "urundenKaldir") != QStringLiteral("1"))
            return red(QStringLiteral("Kategori stok kartlarında kullanılıyor."));
        // A null category reads as an empty name, which kategoriler skips. The places after the
        // deleted category move down by one.
        for (auto& [stokId, st] : d.stoklar)
            if (st.value("kategoriAdi").toString() == ad) st["kategoriAdi"] = QJsonValue();
        std::erase(d.bosKategoriler, ad);
        return tamam(true);
    });
}

void birimler(FakeApiServer& s)
{
    s.setHandler("/api/Birim/Listele", [](const Istek&) {
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        QJsonArray liste;
        for (const auto& [id, b] : d.birimler) {
            QJsonObject o = b;
            // Cards refer to a unit by its name, not its id, so the count compares names. It goes
            // into the copy o and is not stored with the unit.
            o["stokSayisi"] = static_cast<int>(std::count_if(d.stoklar.begin(), d.stoklar.end(), [&](const auto& st) {
                return st.second.value("birimAdi").toString() == b.value("adi").toString();
            }));
            liste.append(o);
        }
        return tamam(liste);
    });
    s.setHandler("/api/Birim/EkleGuncelle", [](const Istek& i) {
        QJsonObject b = veriNesnesi(i);
        const QString adi = b.value("adi").toString().trimmed();
        if (adi.isEmpty()) return okMesaj(false, QStringLiteral("Birim adı boş olamaz."));
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        int id = b.value("id").toInt();
        // The unit being saved is passed over by its id, so it can keep its name or change only
        // its case. Against the others case is ignored: "Adet" and "adet" clash.
        for (const auto& [digerId, diger] : d.birimler)
            if (digerId != id && diger.value("adi").toString().compare(adi, Qt::CaseInsensitive) == 0)
                return okMesaj(false, QStringLiteral("Bu adla bir birim zaten var."));
        if (id <= 0) {
            id = d.birimler.empty() ? 1 : d.birimler.rbegin()->first + 1;
            b["id"] = id;
        }
        d.birimler[id] = b;
        return okMesaj(true, QStringLiteral("Birim kaydedildi."));
    });
    s.setHandler("/api/Birim/Sil", [](const Istek& i) {
        const int id = tamsayi(i, "id");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        const auto it = d.birimler.find(id);
        if (it == d.birimler.end()) return okMesaj(false, QStringLiteral("Birim bulunamadı."));
        const QString adi = it->second.value("adi").toString();
        // Cards hold only the unit's name, so deleting a unit in use would leave them naming one
        // that is no longer in the list.
        const bool kullaniliyor = std::any_of(d.stoklar.begin(), d.stoklar.end(),
                                              [&](const auto& st) { return st.second.value("birimAdi").toString() == adi; });
        if (kullaniliyor) return okMesaj(false, QStringLiteral("Bu birim stok kartlarında kullanılıyor, silinemez."));
        d.birimler.erase(it);
        return okMesaj(true, QStringLiteral("Birim silindi."));
    });
}

void hareketler(FakeApiServer& s)
{
    s.setHandler("/api/StokHareket/Ekstre", [](const Istek& i) {
        const int stokId = tamsayi(i, "stokId");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        // Works on a copy, as sorting the ledger itself would lose the order of entry that
        // HareketListesi shows.
        std::vector<StokHareket> satirlar;
        for (const StokHareket& h : d.stokHareketler)
            if (h.stokId == stokId) satirlar.push_back(h);
        // The sort is stable: movements with the same time stay in order of entry, so the running
        // balance does not change from one call to the next.
        std::stable_sort(satirlar.begin(), satirlar.end(), [](const auto& a, const auto& b) { return a.tarih < b.tarih; });
        QJsonArray liste;
        double kalan = 0;
        for (const StokHareket& h : satirlar) {
            // tur 1 is stock in, anything else stock out. In 10, out 3, in 5 gives balances of 10,
            // 7 and 12, and the last one is also the total returned as miktar.
            kalan += h.tur == 1 ? h.miktar : -h.miktar;
            // A belgeId of 0, no document, is sent as null here, while HareketListesi sends the 0
            // itself.
            liste.append(QJsonObject{{"id", h.id},
                                     {"tur", h.tur},
                                     {"tarih", h.tarih},
                                     {"aciklama", h.aciklama},
                                     {"belgeTur", h.belgeTur},
                                     {"belgeId", h.belgeId ? QJsonValue(h.belgeId) : QJsonValue()},
                                     {"giris", h.tur == 1 ? h.miktar : 0.0},
                                     {"cikis", h.tur == 1 ? 0.0 : h.miktar},
                                     {"kalan", kalan},
                                     {"birimFiyat", istegeBagli(h.birimFiyat)},
                                     {"dovizFiyat", istegeBagli(h.dovizFiyat)},
                                     {"kur", istegeBagli(h.kur)}});
        }
        return tamam(QJsonObject{{"miktar", kalan}, {"hareketler", liste}});
    });
    s.setHandler("/api/StokHareket/HareketListesi", [](const Istek& i) {
        const int stokId = tamsayi(i, "stokId");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        QJsonArray liste;
        // Goes backwards through the ledger, so the last entered comes first, whatever its date.
        for (auto it = d.stokHareketler.rbegin(); it != d.stokHareketler.rend(); ++it) {
            const StokHareket& h = *it;
            // stokId 0 lists the movements of all cards.
            if (stokId != 0 && h.stokId != stokId) continue;
            const auto st = d.stoklar.find(h.stokId);
            // tutar is rounded to two decimals: 2.5 pieces at 1.25 make 3.125, sent as 3.13.
            // Without a unit price it is null rather than 0.
            liste.append(QJsonObject{{"id", h.id},
                                     {"stokId", h.stokId},
                                     {"tur", h.tur},
                                     {"miktar", h.miktar},
                                     {"birimFiyat", istegeBagli(h.birimFiyat)},
                                     {"tutar", h.birimFiyat ? QJsonValue(std::round(*h.birimFiyat * h.miktar * 100) / 100) : QJsonValue()},
                                     {"tarih", h.tarih},
                                     {"aciklama", h.aciklama},
                                     {"belgeTur", h.belgeTur},
                                     {"belgeId", h.belgeId},
                                     {"dovizFiyat", istegeBagli(h.dovizFiyat)},
                                     {"kur", istegeBagli(h.kur)},
                                     {"stokKodu", st == d.stoklar.end() ? QJsonValue() : st->second.value("stokKodu")},
                                     {"stokAdi", stokAdi(d, h.stokId)}});
        }
        return tamam(liste);
    });
    s.setHandler("/api/StokHareket/Bakiyeler", [](const Istek&) {
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        const auto miktarlar = stokMiktarlari(d);
        QJsonArray liste;
        // Goes by the cards, not the movements, so a card that never moved still gets a row, with
        // 0.
        for (const auto& [id, st] : d.stoklar) {
            const auto m = miktarlar.find(id);
            liste.append(QJsonObject{{"stokId", id}, {"miktar", m == miktarlar.end() ? 0.0 : m->second}});
        }
        return tamam(liste);
    });
    s.setHandler("/api/StokHareket/ElleHareketEkle", [](const Istek& i) {
        const int stokId = tamsayi(i, "stokId");
        const double miktar = sayi(i, "miktar");
        if (miktar <= 0) return red(QStringLiteral("Miktar sıfırdan büyük olmalı."));
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        if (!d.stoklar.count(stokId)) return red(QStringLiteral("Stok kartı bulunamadı."));
        StokHareket h;
        h.id = d.yeniId();
        h.stokId = stokId;
        // Only 1 is taken as stock in; any other value is booked as stock out. The quantity itself
        // is always positive, with the direction held in tur.
        h.tur = tamsayi(i, "tur") == 1 ? 1 : 2;
        h.miktar = miktar;
        // An empty price stays unset, so the lists can tell "no price given" from a price of 0.
        if (!alan(i, "birimFiyat").isEmpty()) h.birimFiyat = sayi(i, "birimFiyat");
        // The client sends only the day. Noon comes before the 18:00 given to stock counts, so in
        // the statement a count follows the manual movements of its day.
        h.tarih = alan(i, "tarih") + QStringLiteral("T12:00:00");
        const QString neden = alan(i, "neden");
        const QString aciklama = alan(i, "aciklama");
        // Reason and note are joined with a colon only when both are given: "Fire" and "kutu" make
        // "Fire: kutu", and one alone stands as it is.
        h.aciklama = neden.isEmpty() ? aciklama : (aciklama.isEmpty() ? neden : neden + QStringLiteral(": ") + aciklama);
        d.stokHareketler.push_back(h);
        // Read after the movement is added, so the client gets the new balance.
        return tamam(QJsonObject{{"miktar", stokMiktar(d, stokId)}});
    });
    s.setHandler("/api/StokHareket/ElleHareketSil", [](const Istek& i) {
        const int id = tamsayi(i, "id");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        const auto once = d.stokHareketler.size();
        // Movements that belong to a document, stock count differences among them, have a belgeTur
        // other than 0 and stay. An unchanged size means nothing matched, so an unknown id gets
        // the same refusal.
        std::erase_if(d.stokHareketler, [id](const StokHareket& h) { return h.id == id && h.belgeTur == 0; });
        if (once == d.stokHareketler.size()) return red(QStringLiteral("Yalnız elle girilen hareketler silinebilir."));
        return tamam(true);
    });
}

void sayimlar(FakeApiServer& s)
{
    s.setHandler("/api/StokHareket/SayimKaydet", [](const Istek& i) {
        // Text that is not a JSON array gives an empty array, so it is refused like a count
        // without lines.
        const QJsonArray satirlar = QJsonDocument::fromJson(QByteArray::fromStdString(i.field("satirlar"))).array();
        if (satirlar.isEmpty()) return red(QStringLiteral("Sayılan ürün yok."));
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        auto miktarlar = stokMiktarlari(d);
        Sayim sayim;
        // Taken before the lines are handled, as each difference stores it as its belgeId.
        sayim.sayimNo = d.yeniId();
        sayim.tarih = alan(i, "tarih") + QStringLiteral("T18:00:00");
        sayim.aciklama = alan(i, "aciklama");
        for (const QJsonValue& v : satirlar) {
            const int stokId = v.toObject().value("stokId").toInt();
            const auto st = d.stoklar.find(stokId);
            // Lines for unknown cards are skipped and enter none of the totals.
            if (st == d.stoklar.end()) continue;
            const auto kayitli = miktarlar.find(stokId);
            // Counted less recorded: 7 counted against 10 recorded is -3, booked as stock out of
            // 3. At a price of 4.50 this adds 1 to azalan and 13.50 to cikisDegeri.
            const double fark = v.toObject().value("sayilan").toDouble() - (kayitli == miktarlar.end() ? 0.0 : kayitli->second);
            // Balances are sums of doubles, so 0.1 and 0.2 do not add up to exactly 0.3. Without
            // this margin such a product would get a meaningless tiny movement.
            if (std::abs(fark) < 1e-9) {
                ++sayim.ayni;
                continue;
            }
            const double fiyat = st->second.value("tanimliFiyat").toDouble();
            (fark > 0 ? sayim.artan : sayim.azalan) += 1;
            (fark > 0 ? sayim.girisDegeri : sayim.cikisDegeri) += std::round(std::abs(fark) * fiyat * 100) / 100;
            // belgeTur 3 with the count's number ties the movement to this count: SayimSil finds
            // it by the pair, and ElleHareketSil leaves it alone.
            d.stokHareketler.push_back({d.yeniId(), stokId, fark > 0 ? 1 : 2, std::abs(fark), fiyat, sayim.tarih,
                                        QStringLiteral("Sayım farkı"), 3, sayim.sayimNo, std::nullopt, std::nullopt});
            // Keeps the local balances in step, so a product listed twice is compared with its
            // corrected amount. The same figure given again counts as unchanged and is not booked
            // twice.
            miktarlar[stokId] += fark;
        }
        // Saved even when no product differed, so the count still appears in the list.
        d.sayimlar.push_back(sayim);
        return tamam(QJsonObject{{"sayimNo", sayim.sayimNo}, {"artan", sayim.artan}, {"azalan", sayim.azalan}, {"ayni", sayim.ayni}});
    });
    s.setHandler("/api/StokHareket/SayimListesi", [](const Istek&) {
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        QJsonArray liste;
        // Newest count first. urun adds up only the products that differed; those found unchanged
        // are not in it.
        for (auto it = d.sayimlar.rbegin(); it != d.sayimlar.rend(); ++it)
            liste.append(QJsonObject{{"sayimNo", it->sayimNo},        {"tarih", it->tarih},
                                     {"aciklama", it->aciklama},      {"urun", it->artan + it->azalan},
                                     {"artan", it->artan},            {"azalan", it->azalan},
                                     {"girisDegeri", it->girisDegeri}, {"cikisDegeri", it->cikisDegeri}});
        return tamam(liste);
    });
    s.setHandler("/api/StokHareket/SayimSil", [](const Istek& i) {
        const int no = tamsayi(i, "sayimNo");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        const auto once = d.sayimlar.size();
        std::erase_if(d.sayimlar, [no](const Sayim& s) { return s.sayimNo == no; });
        if (once == d.sayimlar.size()) return red(QStringLiteral("Sayım bulunamadı."));
        // Removes the count's differences too, so they no longer enter the statement. belgeTur has
        // to be checked as well, since belgeId alone does not say which kind of document it
        // belongs to.
        std::erase_if(d.stokHareketler, [no](const StokHareket& h) { return h.belgeTur == 3 && h.belgeId == no; });
        return tamam(true);
    });
}

void installStok(FakeApiServer& s)
{
    // VELOR_ORNEK_BUYUK=1: 10,000 stock cards, to try long lists.
    if (qEnvironmentVariableIntValue("VELOR_ORNEK_BUYUK") == 1) {
        // A static is set up once, so the cards are added a single time even if this function runs
        // again. The comma drops the result of buyukStoklar and leaves true as the value.
        static const bool buyudu = (buyukStoklar(defter(), 10000), true);
        (void)buyudu;
    }
    defter();
    kartlar(s);
    birimler(s);
    hareketler(s);
    sayimlar(s);
}

}  // namespace

VELOR_SAMPLE_AREA("stok", installStok);
