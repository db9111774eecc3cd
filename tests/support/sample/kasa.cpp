// Sample cash registers: definitions, movements, transfers, collections and payments.
#include "sampledata.h"
#include "ticari.durum.h"

#include <algorithm>

namespace {

using namespace ornek;
using Istek = FakeApiServer::Istek;

// Keeps the cash registers and their movements in the in-memory books and answers the register
// routes. Money moves in two ways: a collection or payment writes one register movement and one
// account movement that point to each other, and a transfer writes a Virman record with an
// outgoing and an incoming register movement that carry its number. Balances are worked out when a
// register is listed, and deletions find their rows through belgeTur and belgeId, so those links
// must stay right. The helpers that take a Defter do not lock it; their callers already hold the
// lock.
QString kasaAdi(const Defter& d, int id)
{
    const auto it = d.kasalar.find(id);
    return it == d.kasalar.end() ? QString() : it->second.value("ad").toString();
}

// Works on a copy, so bakiye and hareketAdet go into the reply without being stored in the books.
// The count scans the movements again for each register.
QJsonObject kasaJson(const Defter& d, const QJsonObject& k)
{
    QJsonObject o = k;
    const int id = k.value("id").toInt();
    o["bakiye"] = kasaBakiye(d, id);
    o["hareketAdet"] = static_cast<int>(std::count_if(d.kasaHareketler.begin(), d.kasaHareketler.end(),
                                                      [id](const KasaHareket& h) { return h.kasaId == id; }));
    return o;
}

// A collection (para girer) or a payment (para çıkar) on both books.
FakeApiServer::Cevap paraHareketi(const Istek& i, bool tahsilat)
{
    const int cariId = tamsayi(i, "cariId");
    const int kasaId = tamsayi(i, "kasaId");
    const double tutar = sayi(i, "tutar");
    const double kurDegeri = sayi(i, "kur");
    if (tutar <= 0) return okMesaj(false, QStringLiteral("Tutar sıfırdan büyük olmalı."));
    Defter& d = defter();
    std::lock_guard k(d.kilit);
    const auto c = d.cariler.find(cariId);
    // Both sides are checked before an id is drawn or a row is added, so a refused request leaves
    // the two books as they were.
    if (c == d.cariler.end() || !d.kasalar.count(kasaId)) return okMesaj(false, QStringLiteral("Cari veya kasa bulunamadı."));
    const bool dolar = c->second.value("dovizTuru").toInt() == 2;
    // The rate is a divisor further down, so a dollar account cannot go on with a rate of 0 or
    // less. Other accounts may come without one.
    if (dolar && kurDegeri <= 0) return okMesaj(false, QStringLiteral("Dolar cari için kur gerekli."));
    const QString aciklama = alan(i, "aciklama");
    // The flag picks matching codes on both books: a collection has tur 1, belgeTur 2 and the
    // alacak side, a payment tur 2, belgeTur 4 and the borc side. The closing 0 is belgeId, filled
    // in once the account movement has its id.
    KasaHareket kh{d.yeniId(), kasaId, cariId, tahsilat ? 1 : 2, tutar, bugun(),
                   aciklama.isEmpty() ? (tahsilat ? QStringLiteral("Tahsilat") : QStringLiteral("Ödeme")) : aciklama,
                   tahsilat ? 2 : 4, 0};
    CariHareket ch;
    ch.id = d.yeniId();
    ch.cariId = cariId;
    ch.tarih = kh.tarih;
    ch.aciklama = kh.aciklama;
    ch.belgeTur = tahsilat ? 2 : 4;
    ch.belgeId = kh.id;
    // The register keeps the amount as entered, while a dollar account is booked in dollars
    // rounded to cents: 1000 at a rate of 32.5 gives 30.77. The entered amount stays beside it in
    // tlTutar.
    const double hesapTutari = dolar ? std::round(tutar / kurDegeri * 100) / 100 : tutar;
    (tahsilat ? ch.alacak : ch.borc) = hesapTutari;
    ch.tlTutar = tutar;
    if (dolar) ch.kur = kurDegeri;
    // Closes the link in the other direction. It has to come before push_back, which stores a copy
    // that later changes to kh would not reach.
    kh.belgeId = ch.id;
    d.kasaHareketler.push_back(kh);
    d.cariHareketler.push_back(ch);
    return okMesaj(true, tahsilat ? QStringLiteral("Tahsilat kaydedildi.") : QStringLiteral("Ödeme kaydedildi."));
}

void installKasa(FakeApiServer& s)
{
    defter();
    s.setHandler("/api/Kasa/KasaListesi", [](const Istek& i) {
        // Without tumu=1 the inactive registers are left out; one with no aktif field counts as
        // active.
        const bool tumu = i.field("tumu") == "1";
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        QJsonArray liste;
        for (const auto& [id, kasa] : d.kasalar)
            if (tumu || kasa.value("aktif").toBool(true)) liste.append(kasaJson(d, kasa));
        return tamam(liste);
    });
    s.setHandler("/api/Kasa/HareketListesi", [](const Istek& i) {
        const int kasaId = tamsayi(i, "kasaId");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        std::vector<KasaHareket> satirlar;
        // A kasaId of 0 selects the movements of all registers.
        for (const KasaHareket& h : d.kasaHareketler)
            if (kasaId == 0 || h.kasaId == kasaId) satirlar.push_back(h);
        // Newest first, by comparing the dates as text. Transfers carry the same noon time for a
        // given day, so ties are common, and the stable sort keeps those rows in the order they
        // were booked.
        std::stable_sort(satirlar.begin(), satirlar.end(), [](const auto& a, const auto& b) { return a.tarih > b.tarih; });
        QJsonArray liste;
        for (const KasaHareket& h : satirlar) {
            const auto c = d.cariler.find(h.cariId);
            liste.append(QJsonObject{{"id", h.id},
                                     {"kasaId", h.kasaId},
                                     {"cariId", h.cariId ? QJsonValue(h.cariId) : QJsonValue()},
                                     {"tur", h.tur},
                                     {"tutar", h.tutar},
                                     {"tarih", h.tarih},
                                     {"aciklama", h.aciklama},
                                     {"belgeTur", h.belgeTur},
                                     {"belgeId", h.belgeId},
                                     {"kasaAdi", kasaAdi(d, h.kasaId)},
                                     {"cariUnvan", c == d.cariler.end() ? QJsonValue() : c->second.value("unvan")}});
        }
        return tamam(liste);
    });
    s.setHandler("/api/Kasa/VirmanListesi", [](const Istek&) {
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        QJsonArray liste;
        // Walks backwards, so the transfer saved last comes first, whatever date it carries.
        for (auto it = d.virmanlar.rbegin(); it != d.virmanlar.rend(); ++it)
            liste.append(QJsonObject{{"virmanNo", it->virmanNo}, {"kaynak", kasaAdi(d, it->kaynak)}, {"hedef", kasaAdi(d, it->hedef)},
                                     {"tarih", it->tarih}, {"tutar", it->tutar}, {"aciklama", it->aciklama}});
        return tamam(liste);
    });
    s.setHandler("/api/Kasa/VirmanKaydet", [](const Istek& i) {
        const int kaynak = tamsayi(i, "kaynakKasaId");
        const int hedef = tamsayi(i, "hedefKasaId");
        const double tutar = sayi(i, "tutar");
        if (kaynak == hedef) return red(QStringLiteral("Kaynak ve hedef kasa aynı olamaz."));
        if (tutar <= 0) return red(QStringLiteral("Tutar sıfırdan büyük olmalı."));
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        if (!d.kasalar.count(kaynak) || !d.kasalar.count(hedef)) return red(QStringLiteral("Kasa bulunamadı."));
        // The first id drawn becomes the transfer's number. The request gives only a day, so noon
        // is added to match the date and time form.
        Virman v{d.yeniId(), kaynak, hedef, alan(i, "tarih") + QStringLiteral("T12:00:00"), tutar, alan(i, "aciklama")};
        if (v.aciklama.isEmpty()) v.aciklama = QStringLiteral("Kasalar arası aktarım");
        d.virmanlar.push_back(v);
        // Moving 500 from register 1 to 2 books 500 with tur 2 on register 1 and 500 with tur 1 on
        // register 2. Account 0 marks them as belonging to no account, and the list sends that as
        // null.
        d.kasaHareketler.push_back({d.yeniId(), kaynak, 0, 2, tutar, v.tarih, v.aciklama, 5, v.virmanNo});
        d.kasaHareketler.push_back({d.yeniId(), hedef, 0, 1, tutar, v.tarih, v.aciklama, 5, v.virmanNo});
        return tamam(QJsonObject{{"virmanNo", v.virmanNo}});
    });
    s.setHandler("/api/Kasa/VirmanSil", [](const Istek& i) {
        const int no = tamsayi(i, "virmanNo");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        const auto once = d.virmanlar.size();
        std::erase_if(d.virmanlar, [no](const Virman& v) { return v.virmanNo == no; });
        if (once == d.virmanlar.size()) return red(QStringLiteral("Aktarım bulunamadı."));
        // Both legs go with the transfer, which undoes its effect on the two registers. The
        // belgeTur test is needed because in collections and payments belgeId holds an account
        // movement's id, which is not a transfer number.
        std::erase_if(d.kasaHareketler, [no](const KasaHareket& h) { return h.belgeTur == 5 && h.belgeId == no; });
        return tamam(true);
    });
    s.setHandler("/api/Kasa/KasaSil", [](const Istek& i) {
        const int id = tamsayi(i, "id");
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        // Movements refer to their register by id, so removing a register in use would leave rows
        // without a name. One movement is enough to refuse.
        if (std::any_of(d.kasaHareketler.begin(), d.kasaHareketler.end(), [id](const KasaHareket& h) { return h.kasaId == id; }))
            return red(QStringLiteral("Hareketi olan kasa silinemez; pasife alabilirsiniz."));
        if (!d.kasalar.erase(id)) return red(QStringLiteral("Kasa bulunamadı."));
        return tamam(true);
    });
    s.setHandler("/api/Kasa/KasaEkleGuncelle", [](const Istek& i) {
        QJsonObject kasa = veriNesnesi(i);
        if (kasa.value("ad").toString().trimmed().isEmpty()) return red(QStringLiteral("Kasa adı boş olamaz."));
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        int id = kasa.value("id").toInt();
        if (id <= 0) {
            // One above the highest id in the ordered map, or 1 when there are no registers.
            id = d.kasalar.empty() ? 1 : d.kasalar.rbegin()->first + 1;
            kasa["id"] = id;
        }
        // Stores the object as sent in place of the old one, so the caller must send the whole
        // register and not just the changed fields.
        d.kasalar[id] = kasa;
        return tamam(id);
    });
    s.setHandler("/api/Kasa/Tahsilat", [](const Istek& i) { return paraHareketi(i, true); });
    s.setHandler("/api/Kasa/Odeme", [](const Istek& i) { return paraHareketi(i, false); });
}

}  // namespace

VELOR_SAMPLE_AREA("kasa", installKasa);
