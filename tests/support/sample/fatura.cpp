// Sample invoices: sales and purchase invoices with their lines, built from the invoice entries
// of the account books, plus sending them as e-invoices and their official PDFs.
#include "fatura.h"
#include "sampledata.h"
#include "ticari.durum.h"

#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

using namespace ornek;
using Istek = FakeApiServer::Istek;

// An invoice as the client sees it, header and lines in JSON, plus the ids of what its payment
// booked. Those two ids stay outside the JSON, so a save has to carry them over from the stored
// copy.
struct Fatura {
    QJsonObject fis;
    QJsonArray detaylar;
    // Zero means that no payment is booked.
    int kasaHareketId = 0;  // the payment booked for a paid invoice, with its account entry
    int cariOdemeId = 0;
};

// Invoices by id. sonId is the highest id given so far and doesn't go down when an invoice is
// deleted, so a number is not handed out twice.
struct FaturaDefteri {
    std::map<int, Fatura> faturalar;
    int sonId = 0;
};

double yuvarla(double d) { return std::round(d * 100) / 100; }

QString yeniGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Builds one line with its tax and discount rate. Two units at 100 with a discount of 10 give a
// net of 190, tax of 38 at 20 % and a rate of 5. An unknown product gives an empty card, hence 20
// % VAT and no names.
QJsonObject satir(const Defter& d, int fisId, int no, int stokId, double miktar, double birimFiyat, double iskonto)
{
    const QJsonObject st = d.stoklar.count(stokId) ? d.stoklar.at(stokId) : QJsonObject();
    const int kdvOrani = st.contains("kdvOrani") ? st.value("kdvOrani").toInt() : 20;
    const double matrah = miktar * birimFiyat - iskonto;
    // The second line of invoice 12 gets id 122.
    return QJsonObject{{"id", fisId * 10 + no},
                       {"fisId", fisId},
                       {"stokId", stokId},
                       {"birimId", 1},
                       {"miktar", miktar},
                       {"birimFiyat", birimFiyat},
                       {"satirAciklamasi", QJsonValue()},
                       {"dovizId", QJsonValue()},
                       {"dovizFiyat", QJsonValue()},
                       {"kdvOrani", kdvOrani},
                       {"kdvTutari", yuvarla(matrah * kdvOrani / 100)},
                       {"iskontoOrani", iskonto > 0 ? yuvarla(iskonto * 100 / (miktar * birimFiyat)) : 0.0},
                       {"iskontoTutari", iskonto},
                       {"guid", yeniGuid()},
                       {"stokKodu", st.value("stokKodu")},
                       {"stokAdi", st.value("stokAdi")},
                       {"birimAdi", st.value("birimAdi")}};
}

// The server's view of a saved invoice: totals from the lines, display names from the cards.
void toplamlariHesapla(const Defter& d, Fatura& f)
{
    double tutar = 0, kdv = 0, iskonto = 0;
    QJsonArray yeni;
    for (const QJsonValue& v : f.detaylar) {
        QJsonObject s = v.toObject();
        const double miktar = s.value("miktar").toDouble();
        const double fiyat = s.value("birimFiyat").toDouble();
        const double isk = s.value("iskontoTutari").toDouble();
        const double matrah = miktar * fiyat - isk;
        const double k = matrah * s.value("kdvOrani").toInt() / 100;
        // Tax and discount rate are worked out again whatever the client sent; quantity, price,
        // discount amount and VAT rate are what count.
        s["kdvTutari"] = yuvarla(k);
        // A line without a value would divide by zero, so its rate is 0.
        s["iskontoOrani"] = miktar * fiyat > 0 ? yuvarla(isk * 100 / (miktar * fiyat)) : 0.0;
        // A line whose product isn't among the cards, such as a free-text one, keeps the names it
        // came with.
        const auto st = d.stoklar.find(s.value("stokId").toInt());
        if (st != d.stoklar.end()) {
            s["stokKodu"] = st->second.value("stokKodu");
            s["stokAdi"] = st->second.value("stokAdi");
            s["birimAdi"] = st->second.value("birimAdi");
        }
        // Totals add the unrounded tax and are rounded once at the end, so they can differ
        // slightly from the sum of the lines. Three lines of 0.62 at 20 % show 0.12 tax each, yet
        // the invoice's tax is 0.37.
        tutar += matrah + k;
        kdv += k;
        iskonto += isk;
        // toObject returned a copy, so the changed line has to go into a new array that then
        // replaces the old one.
        yeni.append(s);
    }
    f.detaylar = yeni;
    f.fis["toplamTutar"] = yuvarla(tutar);
    f.fis["toplamKdv"] = yuvarla(kdv);
    f.fis["toplamIskonto"] = yuvarla(iskonto);
}

// A header with zero totals; the caller adds the lines and runs toplamlariHesapla to fill them. Id
// 7 gives the number F-2026-0007, whatever year tarih is in, and a kasaId of 0 becomes null.
QJsonObject baslik(int id, int cariId, int tur, const QString& tarih, int odemeTuru, int kasaId)
{
    return QJsonObject{{"id", id},
                       {"fisNo", QStringLiteral("F-2026-%1").arg(id, 4, 10, QLatin1Char('0'))},
                       {"cariId", cariId},
                       {"guid", yeniGuid()},
                       {"toplamTutar", 0.0},
                       {"toplamKdv", 0.0},
                       {"toplamIskonto", 0.0},
                       {"girisCikisTur", tur},
                       {"aciklama1", QJsonValue()},
                       {"aciklama2", QJsonValue()},
                       {"aciklama3", QJsonValue()},
                       {"eklemeTarihi", tarih},
                       {"ekleyenKullaniciId", 1},
                       {"eFaturaUuid", QJsonValue()},
                       {"eFaturaBelgeNo", QJsonValue()},
                       {"eFaturaDurum", QJsonValue()},
                       {"eFaturaProfil", QJsonValue()},
                       {"eArsivMi", false},
                       {"gonderimTarihi", QJsonValue()},
                       {"odemeTuru", odemeTuru},
                       {"kasaId", kasaId ? QJsonValue(kasaId) : QJsonValue()},
                       {"teklifId", QJsonValue()},
                       {"dovizKuru", QJsonValue()}};
}

// One invoice per invoice entry of the account books, its lines chosen so the total matches.
FaturaDefteri& faturalar()
{
    // Built on the first call, which takes the books' lock itself. Callers therefore fetch the
    // invoices before they lock d.kilit; the other way round, the first call would wait for a lock
    // its own caller holds.
    static FaturaDefteri* fd = [] {
        auto* yeni = new FaturaDefteri;
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        // At least 1, so the remainders below don't divide by zero when there are no products.
        const int stokSayisi = std::max<int>(1, static_cast<int>(d.stoklar.size()));
        for (const CariHareket& h : d.cariHareketler) {
            if (h.belgeTur != 1 && h.belgeTur != 3) continue;
            // The account books mark a sale 1 and a purchase 3, while the invoice's girisCikisTur
            // has 3 for a sale and 1 for a purchase.
            const int tur = h.belgeTur == 1 ? 3 : 1;
            Fatura f;
            f.fis = baslik(h.belgeId, h.cariId, tur, h.tarih, 0, 0);
            if (h.kur) f.fis["dovizKuru"] = *h.kur;
            // Two lines at 20 % VAT whose total is the entry's lira amount.
            const double matrah = yuvarla(h.tlTutar / 1.2);
            // Picks products from the id alone, so an invoice has the same ones in every run. With
            // ten products, invoice 3 gets 1 + 21 % 10 = 2 and 1 + 44 % 10 = 5.
            const int s1 = 1 + (h.belgeId * 7) % stokSayisi;
            const int s2 = 1 + (h.belgeId * 13 + 5) % stokSayisi;
            // Two units share 60 % of the net and the second line takes what is left, which keeps
            // rounding from changing the sum. An entry of 1,200 has a net of 1,000: two units at
            // 300 and one at 400, and with 200 VAT it is 1,200 again.
            const double ilk = yuvarla(matrah * 0.6 / 2);
            QJsonObject a = satir(d, h.belgeId, 1, s1, 2, ilk, 0);
            QJsonObject b = satir(d, h.belgeId, 2, s2, 1, yuvarla(matrah - 2 * ilk), 0);
            // satir took the rate from the product card, but the net was found by dividing by 1.2.
            // Both lines must be at 20 % before the totals are worked out, or they would miss the
            // entry's amount.
            a["kdvOrani"] = 20;
            b["kdvOrani"] = 20;
            f.detaylar = QJsonArray{a, b};
            toplamlariHesapla(d, f);
            // Every sale whose id divides by three counts as already sent, the even ones as
            // e-archive. Invoice 3 is an e-invoice, 6 an e-archive one, and 9 and 18 get the other
            // state value.
            if (tur == 3 && h.belgeId % 3 == 0) {
                const bool arsiv = h.belgeId % 2 == 0;
                f.fis["eFaturaUuid"] = yeniGuid();
                f.fis["eFaturaBelgeNo"] = QStringLiteral("%1%2").arg(arsiv ? QStringLiteral("VDA") : QStringLiteral("VDR")).arg(h.belgeId, 13, 10, QLatin1Char('0'));
                f.fis["eFaturaDurum"] = h.belgeId % 9 == 0 ? 9 : 7;
                f.fis["eFaturaProfil"] = arsiv ? QStringLiteral("EARSIVFATURA") : QStringLiteral("TICARIFATURA");
                f.fis["eArsivMi"] = arsiv;
                f.fis["gonderimTarihi"] = h.tarih;
            }
            yeni->faturalar[h.belgeId] = f;
            // Keeps new invoices from taking an id that the books already use.
            yeni->sonId = std::max(yeni->sonId, h.belgeId);
        }
        return yeni;
    }();
    return *fd;
}

// Guards the invoices, apart from the books' own lock. Code that needs both takes them in one
// scoped_lock, which can't deadlock whatever order they are named in.
std::mutex& kilit()
{
    static std::mutex m;
    return m;
}

bool donemde(const QString& tarih, int gun)
{
    // Zero or less lets every invoice through, even one whose date can't be read.
    if (gun <= 0) return true;
    const QDate t = QDateTime::fromString(tarih.left(19), Qt::ISODate).date();
    // Today is day 0, so gun = 1 means today alone and gun = 7 today and the six days before. A
    // date after the books' today gives a negative distance and passes as well.
    return t.isValid() && t.daysTo(bugunTarihi()) < gun;
}

// The register a paid invoice goes to: the first active one of its kind (cash, bank, card).
int odemeKasasi(const Defter& d, int odemeTuru, int istenen)
{
    // A register asked for by id wins as long as it exists, even if it is inactive or of another
    // kind.
    if (istenen > 0 && d.kasalar.count(istenen)) return istenen;
    int ilk = 0;
    for (const auto& [id, k] : d.kasalar) {
        if (!k.value("aktif").toBool(true)) continue;
        if (k.value("tur").toInt() == odemeTuru) return id;
        // Remembered in case no active register has the wanted kind. The result is 0 only when
        // none is active, and the caller then books nothing.
        if (!ilk) ilk = id;
    }
    return ilk;
}

// Lines move the stock: sales out, purchases in; a saved invoice replaces its movements.
void stokHareketleriniYaz(Defter& d, const Fatura& f, bool satis, double kur)
{
    const int id = f.fis.value("id").toInt();
    // Stock movements number their documents differently from the account entries: a purchase is 2
    // here but 3 there.
    const int belgeTur = satis ? 1 : 2;
    // Clearing the earlier movements first means that saving again doesn't move the stock twice,
    // and that lines taken off the invoice leave nothing behind.
    std::erase_if(d.stokHareketler, [&](const StokHareket& h) { return h.belgeTur == belgeTur && h.belgeId == id; });
    for (const QJsonValue& v : f.detaylar) {
        const QJsonObject sat = v.toObject();
        const int stokId = sat.value("stokId").toInt();
        // Free-text lines and unknown products have no stock to move.
        if (stokId <= 0 || !d.stoklar.count(stokId)) continue;
        StokHareket h{d.yeniId(), stokId, satis ? 2 : 1, sat.value("miktar").toDouble(), sat.value("birimFiyat").toDouble(),
                      f.fis.value("eklemeTarihi").toString().left(19),
                      QStringLiteral("%1 %2").arg(satis ? QStringLiteral("Satış faturası") : QStringLiteral("Alış faturası"),
                                                  f.fis.value("fisNo").toString()),
                      belgeTur, id, std::nullopt, std::nullopt};
        // A line priced in currency 2 also keeps its foreign price, and the invoice's rate when
        // there is one.
        if (sat.value("dovizId").toInt() == 2) {
            h.dovizFiyat = sat.value("dovizFiyat").toDouble();
            if (kur > 0) h.kur = kur;
        }
        d.stokHareketler.push_back(h);
    }
}

// A paid invoice (any kind but open account) books its amount on a register, with the
// collection or payment entry on the account; an unpaid one drops what an earlier save booked.
void odemeyiYaz(Defter& d, Fatura& f, bool satis, bool dolar, double kur)
{
    // Earlier bookings are removed and made anew rather than changed, so a new amount, register or
    // payment kind leaves no remains. The test for zero keeps an invoice without a payment from
    // matching anything.
    std::erase_if(d.kasaHareketler, [&](const KasaHareket& h) { return f.kasaHareketId && h.id == f.kasaHareketId; });
    std::erase_if(d.cariHareketler, [&](const CariHareket& h) { return f.cariOdemeId && h.id == f.cariOdemeId; });
    f.kasaHareketId = f.cariOdemeId = 0;
    const int odemeTuru = f.fis.value("odemeTuru").toInt();
    if (odemeTuru == 0) {
        // On open account no register is involved, so one sent by the client is cleared.
        f.fis["kasaId"] = QJsonValue();
        return;
    }
    const int kasaId = odemeKasasi(d, odemeTuru, f.fis.value("kasaId").toInt());
    // With no register to use, the invoice is still saved, but without a payment.
    if (!kasaId) return;
    f.fis["kasaId"] = kasaId;
    const double tutar = f.fis.value("toplamTutar").toDouble();
    const int cariId = f.fis.value("cariId").toInt();
    const QString fisNo = f.fis.value("fisNo").toString();
    const QString aciklama = QStringLiteral("%1 %2").arg(fisNo, satis ? QStringLiteral("peşin tahsilatı") : QStringLiteral("peşin ödemesi"));
    // The register movement and the account entry point at each other. The entry's id isn't known
    // yet, so belgeId starts at 0 and is filled in below, before either is stored.
    KasaHareket kh{d.yeniId(), kasaId, cariId, satis ? 1 : 2, tutar, f.fis.value("eklemeTarihi").toString().left(19),
                   aciklama, satis ? 2 : 4, 0};
    CariHareket ch;
    ch.id = d.yeniId();
    ch.cariId = cariId;
    ch.tarih = kh.tarih;
    ch.aciklama = aciklama;
    // Kinds 2 and 4 keep the payment apart from the invoice entries 1 and 3, which the dashboard
    // and the statement lookup in faturaKaydet go by.
    ch.belgeTur = satis ? 2 : 4;
    ch.belgeId = kh.id;
    (satis ? ch.alacak : ch.borc) = dolar ? yuvarla(tutar / kur) : tutar;
    // The lira amount is kept even when the entry itself is in dollars: 3,400 at a rate of 34 is
    // posted as 100 with a tlTutar of 3,400. A sale's payment is a credit and so cancels the debit
    // of its invoice.
    ch.tlTutar = tutar;
    if (dolar) ch.kur = kur;
    kh.belgeId = ch.id;
    f.kasaHareketId = kh.id;
    f.cariOdemeId = ch.id;
    d.kasaHareketler.push_back(kh);
    d.cariHareketler.push_back(ch);
}

// What faturaKaydet hands back so that its caller can mark the quote after the locks are released.
struct Donusum {
    int teklifId;
    int faturaId;
    QString fisNo;
};

// Creates or updates an invoice along with its traces in the books: stock movements, payment and
// statement entry. Everything that can be refused is checked before the books are changed. The
// totals come next, because the payment and the entry both read them.
FakeApiServer::Cevap faturaKaydet(const Istek& i, std::optional<Donusum>& donusum)
{
    QJsonObject fis = veriNesnesi(i, "fis");
    const QJsonArray detaylar = QJsonDocument::fromJson(QByteArray::fromStdString(i.field("detaylar"))).array();
    if (fis.value("cariId").toInt() <= 0) return red(QStringLiteral("Cari seçilmedi."));
    if (detaylar.isEmpty()) return red(QStringLiteral("Faturada satır yok."));
    FaturaDefteri& fd = faturalar();
    Defter& d = defter();
    std::scoped_lock k(kilit(), d.kilit);
    const auto cari = d.cariler.find(fis.value("cariId").toInt());
    if (cari == d.cariler.end()) return red(QStringLiteral("Cari bulunamadı."));
    const bool dolarCari = cari->second.value("dovizTuru").toInt() == 2;
    const double kurDegeri = fis.value("dovizKuru").toDouble();
    // Both the payment and the statement entry divide by this rate, so it must be above zero from
    // here on.
    if (dolarCari && !(kurDegeri > 0)) return red(QStringLiteral("Dolar carisinin faturası için kur girilmeli."));
    int id = fis.value("id").toInt();
    // The document's identifier is unique: a new invoice sent again with the identifier of
    // one already stored (its first answer was lost) is that invoice, not a second one.
    if (const QString guid = fis.value("guid").toString(); id <= 0 && !guid.isEmpty()) {
        for (const auto& [varolan, f] : fd.faturalar)
            if (f.fis.value("guid").toString() == guid) id = varolan;
        if (id > 0) fis["id"] = id;
    }
    const bool yeni = id <= 0;
    if (yeni) {
        id = ++fd.sonId;
        // Only the number and, if the client sent none, the guid are taken from this header; the
        // rest of the invoice is the client's.
        const QJsonObject b = baslik(id, fis.value("cariId").toInt(), fis.value("girisCikisTur").toInt(3),
                                     fis.value("eklemeTarihi").toString(bugun()), 0, 0);
        fis["id"] = id;
        fis["fisNo"] = b.value("fisNo");
        if (fis.value("guid").toString().isEmpty()) fis["guid"] = b.value("guid");
        if (fis.value("eklemeTarihi").isNull()) fis["eklemeTarihi"] = bugun();
        fis["ekleyenKullaniciId"] = 1;
    } else if (!fd.faturalar.count(id)) {
        // An id the ledger doesn't have is refused, not created, so an edit can't bring a deleted
        // invoice back.
        return red(QStringLiteral("Fatura bulunamadı."));
    } else {
        // Number and e-invoice state stay the server's.
        const QJsonObject eski = fd.faturalar[id].fis;
        for (const char* anahtar : {"fisNo", "eFaturaUuid", "eFaturaBelgeNo", "eFaturaDurum", "eFaturaProfil",
                                    "eArsivMi", "gonderimTarihi"})
            fis[anahtar] = eski.value(anahtar);
    }
    Fatura f{fis, QJsonArray()};
    if (!yeni) {
        // The request knows nothing of these ids. Without them odemeyiYaz couldn't find the
        // earlier payment, and a second one would be booked beside it.
        f.kasaHareketId = fd.faturalar[id].kasaHareketId;
        f.cariOdemeId = fd.faturalar[id].cariOdemeId;
    }
    int no = 0;
    for (const QJsonValue& v : detaylar) {
        QJsonObject sat = v.toObject();
        sat["fisId"] = id;
        // A line that already has an id keeps it. The first new line of invoice 12 gets 221, away
        // from the 121 and 122 that satir gives the same invoice.
        if (sat.value("id").toInt() <= 0) sat["id"] = id * 10 + 100 + ++no;
        f.detaylar.append(sat);
    }
    toplamlariHesapla(d, f);
    const bool satisMi = fis.value("girisCikisTur").toInt() == 3;
    stokHareketleriniYaz(d, f, satisMi, kurDegeri);
    odemeyiYaz(d, f, satisMi, dolarCari, kurDegeri);
    // Stored after odemeyiYaz, which sets the register and the ids of the booked payment in f.
    fd.faturalar[id] = f;
    // An invoice made from a quote: the quote is marked invoiced once the locks are let go.
    if (yeni && fis.value("teklifId").toInt() > 0 && fis.value("girisCikisTur").toInt() == 3)
        donusum = Donusum{fis.value("teklifId").toInt(), id, f.fis.value("fisNo").toString()};

    // The account's statement gets (or updates) the invoice entry.
    const bool satis = fis.value("girisCikisTur").toInt() == 3;
    const int belgeTur = satis ? 1 : 3;
    const double toplam = f.fis.value("toplamTutar").toDouble();
    auto h = std::find_if(d.cariHareketler.begin(), d.cariHareketler.end(),
                          [&](const CariHareket& x) { return x.belgeTur == belgeTur && x.belgeId == id; });
    // On a later save the entry is found by kind and id and overwritten, so the statement shows
    // the invoice once.
    if (h == d.cariHareketler.end()) {
        CariHareket yeniH;
        yeniH.id = d.yeniId();
        yeniH.belgeTur = belgeTur;
        yeniH.belgeId = id;
        d.cariHareketler.push_back(yeniH);
        // push_back may have moved the vector, so the iterator is taken again.
        h = d.cariHareketler.end() - 1;
    }
    h->cariId = fis.value("cariId").toInt();
    h->tarih = f.fis.value("eklemeTarihi").toString().left(19);
    h->aciklama = QStringLiteral("%1 %2").arg(satis ? QStringLiteral("Satış faturası") : QStringLiteral("Alış faturası"),
                                               f.fis.value("fisNo").toString());
    // A dollar account is posted in dollars at the invoice's rate.
    const double hesapTutari = dolarCari ? yuvarla(toplam / kurDegeri) : toplam;
    // A sale is a debit on the account and a purchase a credit. For a dollar account, 3,400 lira
    // at 34 is posted as 100.
    h->borc = satis ? hesapTutari : 0;
    h->alacak = satis ? 0 : hesapTutari;
    h->tlTutar = toplam;
    if (dolarCari) h->kur = kurDegeri;
    else h->kur.reset();
    // The header goes back with the id, number and totals worked out here; the lines are left out.
    return tamam(f.fis);
}

void faturaRotalari(FakeApiServer& s)
{
    s.setHandler("/api/Fatura/FaturaListesi", [](const Istek& i) {
        const int gun = tamsayi(i, "gun");
        const int tur = tamsayi(i, "tur");
        FaturaDefteri& fd = faturalar();
        std::lock_guard k(kilit());
        std::vector<QJsonObject> secilen;
        for (const auto& [id, f] : fd.faturalar)
            if (f.fis.value("girisCikisTur").toInt() == tur && donemde(f.fis.value("eklemeTarihi").toString(), gun))
                secilen.push_back(f.fis);
        // Newest first, by comparing the date text; invoices with the same time stay in id order.
        std::stable_sort(secilen.begin(), secilen.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value("eklemeTarihi").toString() > b.value("eklemeTarihi").toString();
        });
        QJsonArray liste;
        for (const QJsonObject& f : secilen) liste.append(f);
        return tamam(liste);
    });
    s.setHandler("/api/Fatura/FaturaGetirID", [](const Istek& i) {
        FaturaDefteri& fd = faturalar();
        std::lock_guard k(kilit());
        const auto it = fd.faturalar.find(tamsayi(i, "id"));
        if (it == fd.faturalar.end()) return red(QStringLiteral("Fatura bulunamadı."));
        return tamam(QJsonObject{{"fis", it->second.fis}, {"detaylar", it->second.detaylar}});
    });
    s.setHandler("/api/Fatura/FaturaEkleGuncelle", [](const Istek& i) {
        std::optional<Donusum> donusum;
        FakeApiServer::Cevap c = faturaKaydet(i, donusum);
        // A refused save leaves donusum empty, so no quote is marked.
        if (donusum) teklifFaturalandi(donusum->teklifId, donusum->faturaId, donusum->fisNo);
        return c;
    });
    s.setHandler("/api/Fatura/FaturaSil", [](const Istek& i) {
        const int id = veriNesnesi(i).value("id").toInt();
        FaturaDefteri& fd = faturalar();
        Defter& d = defter();
        std::scoped_lock k(kilit(), d.kilit);
        const auto it = fd.faturalar.find(id);
        if (it == fd.faturalar.end()) return red(QStringLiteral("Fatura bulunamadı."));
        // The uuid is the mark of a sent invoice; once it is there, deletion is refused.
        if (!it->second.fis.value("eFaturaUuid").toString().isEmpty())
            return red(QStringLiteral("e-Fatura olarak gönderilmiş fatura silinemez."));
        const bool satis = it->second.fis.value("girisCikisTur").toInt() == 3;
        const int belgeTur = satis ? 1 : 3;
        const int stokBelgeTur = satis ? 1 : 2;
        // Read before the invoice is erased, since the iterator is no good after that. The
        // deletion then undoes all that a save writes: stock movements, register movement, payment
        // entry and invoice entry.
        const int kasaHareketId = it->second.kasaHareketId;
        const int cariOdemeId = it->second.cariOdemeId;
        std::erase_if(d.stokHareketler, [&](const StokHareket& h) { return h.belgeTur == stokBelgeTur && h.belgeId == id; });
        std::erase_if(d.kasaHareketler, [&](const KasaHareket& h) { return kasaHareketId && h.id == kasaHareketId; });
        std::erase_if(d.cariHareketler, [&](const CariHareket& h) { return cariOdemeId && h.id == cariOdemeId; });
        fd.faturalar.erase(it);
        std::erase_if(d.cariHareketler, [&](const CariHareket& h) { return h.belgeTur == belgeTur && h.belgeId == id; });
        return tamam(QJsonValue(true));
    });
    s.setHandler("/api/Fatura/GelenFaturadanAlis", [](const Istek& i) {
        const QString vkn = alan(i, "vkn");
        const QString belgeNo = alan(i, "belgeNo");
        const double matrah = sayi(i, "matrah");
        const double kdv = sayi(i, "kdv");
        FaturaDefteri& fd = faturalar();
        Defter& d = defter();
        std::scoped_lock k(kilit(), d.kilit);
        // An imported invoice keeps the sender's document number in aciklama1, and that is how a
        // second import is noticed. Without a number there is nothing to compare, so the check is
        // passed over.
        for (const auto& [id, f] : fd.faturalar)
            if (f.fis.value("aciklama1").toString() == belgeNo && !belgeNo.isEmpty())
                return okMesaj(false, QStringLiteral("Bu e-fatura daha önce alış faturasına aktarılmış."));
        int cariId = 0;
        for (const auto& [id, c] : d.cariler)
            if (c.value("vergiNo").toString() == vkn) cariId = id;
        if (!cariId) {
            // An unknown sender becomes a new lira account. It takes the id after the highest one,
            // or 1 when there are no accounts.
            cariId = d.cariler.empty() ? 1 : d.cariler.rbegin()->first + 1;
            d.cariler[cariId] = QJsonObject{{"id", cariId},
                                            {"cariKodu", QStringLiteral("C-%1").arg(cariId, 4, 10, QLatin1Char('0'))},
                                            {"unvan", alan(i, "unvan")},
                                            {"cariTipi", 2},
                                            {"vergiNo", vkn},
                                            {"eklemeTarihi", bugun()},
                                            {"ekleyenKullaniciId", 1},
                                            {"dovizTuru", 1}};
        }
        const int id = ++fd.sonId;
        Fatura f{baslik(id, cariId, 1, bugun(), 0, 0), QJsonArray()};
        f.fis["aciklama1"] = belgeNo;
        // The whole e-invoice becomes one free-text line: one unit at the net amount. Product 0
        // only gets satir to fill the defaults, and the id is then set to null. No stock movement
        // is written.
        QJsonObject s = satir(d, id, 1, 0, 1, matrah, 0);
        s["stokId"] = QJsonValue();
        s["satirAciklamasi"] = QStringLiteral("e-Fatura %1").arg(belgeNo);
        // The rate is worked out from the two amounts and rounded to a whole percent: 180 on 1,000
        // is 18. The totals then follow from that rate, not from the tax that was sent.
        s["kdvOrani"] = matrah > 0 ? static_cast<int>(std::lround(kdv * 100 / matrah)) : 0;
        f.detaylar.append(s);
        toplamlariHesapla(d, f);
        fd.faturalar[id] = f;
        CariHareket h;
        h.id = d.yeniId();
        h.cariId = cariId;
        h.tarih = bugun();
        h.belgeTur = 3;
        h.belgeId = id;
        h.aciklama = QStringLiteral("Alış faturası %1").arg(f.fis.value("fisNo").toString());
        // A purchase is owed to the supplier, hence a credit, here in lira.
        h.alacak = f.fis.value("toplamTutar").toDouble();
        h.tlTutar = h.alacak;
        d.cariHareketler.push_back(h);
        return tamam(QJsonObject{{"ok", true}, {"fisId", id}, {"mesaj", QStringLiteral("Alış faturası oluşturuldu.")}});
    });
}

void gonderimRotalari(FakeApiServer& s)
{
    s.setHandler("/api/EFatura/FaturaGonder", [](const Istek& i) {
        FaturaDefteri& fd = faturalar();
        Defter& d = defter();
        std::scoped_lock k(kilit(), d.kilit);
        const auto it = fd.faturalar.find(tamsayi(i, "fisId"));
        if (it == fd.faturalar.end()) return red(QStringLiteral("Fatura bulunamadı."));
        // A reference, so the changes below go straight into the stored invoice.
        QJsonObject& fis = it->second.fis;
        if (!fis.value("eFaturaUuid").toString().isEmpty())
            return okMesaj(false, QStringLiteral("Fatura daha önce gönderilmiş."));
        if (fis.value("girisCikisTur").toInt() != 3) return okMesaj(false, QStringLiteral("Yalnız satış faturaları gönderilir."));
        const auto c = d.cariler.find(fis.value("cariId").toInt());
        // A customer not marked as an e-invoice user, or one whose account is gone, gets an
        // e-archive invoice instead, with its own number prefix and profile.
        const bool arsiv = c == d.cariler.end() || !c->second.value("eFaturaMukellef").toBool();
        const int id = fis.value("id").toInt();
        const QString uuid = yeniGuid();
        const QString numara = QStringLiteral("%1%2").arg(arsiv ? QStringLiteral("VDA") : QStringLiteral("VDR")).arg(id, 13, 10, QLatin1Char('0'));
        // From here on the invoice counts as sent: it can't be sent again or deleted, and GidenPdf
        // finds it by this value.
        fis["eFaturaUuid"] = uuid;
        fis["eFaturaBelgeNo"] = numara;
        fis["eFaturaDurum"] = 6;
        fis["eFaturaProfil"] = arsiv ? QStringLiteral("EARSIVFATURA") : QStringLiteral("TICARIFATURA");
        fis["eArsivMi"] = arsiv;
        fis["gonderimTarihi"] = bugun();
        return tamam(QJsonObject{{"ok", true},
                                 {"uuid", uuid},
                                 {"numara", numara},
                                 {"eArsiv", arsiv},
                                 {"mesaj", arsiv ? QStringLiteral("e-Arşiv fatura oluşturuldu.")
                                                 : QStringLiteral("e-Fatura GİB'e iletildi.")}});
    });
    s.setHandler("/api/EFatura/GidenPdf", [](const Istek& i) {
        const QString uuid = alan(i, "uuid");
        FaturaDefteri& fd = faturalar();
        std::lock_guard k(kilit());
        for (const auto& [id, f] : fd.faturalar) {
            // Unsent invoices have an empty uuid, so without the second test an empty request
            // would match the first of them.
            if (f.fis.value("eFaturaUuid").toString() == uuid && !uuid.isEmpty())
                return tamam(QJsonObject{{"ok", true},
                                         {"pdfBase64", pdfBase64(QStringLiteral("e-Fatura ") + f.fis.value("eFaturaBelgeNo").toString())}});
        }
        return okMesaj(false, QStringLiteral("Belge bulunamadı."));
    });
}

void faturaAlani(FakeApiServer& s)
{
    // VELOR_ORNEK_BUYUK=1: 20,000 sales invoices, to try long lists.
    if (qEnvironmentVariableIntValue("VELOR_ORNEK_BUYUK") == 1) ornek::buyukFaturalar(20000);
    // Registered after any bulk filling, so the long list is in place before these handlers can be
    // called.
    faturaRotalari(s);
    gonderimRotalari(s);
}

}  // namespace

namespace ornek {

// A copy of the main figures by invoice id, for use outside this code. It takes the invoice lock
// itself, and the result stays valid after the lock is released.
std::map<int, FaturaOzeti> faturaOzetleri()
{
    FaturaDefteri& fd = faturalar();
    std::lock_guard k(kilit());
    std::map<int, FaturaOzeti> l;
    for (const auto& [id, f] : fd.faturalar) {
        FaturaOzeti o;
        o.toplam = f.fis.value("toplamTutar").toDouble();
        o.kdv = f.fis.value("toplamKdv").toDouble();
        // Taken from the two rounded totals, so net and VAT add up to the total shown.
        o.matrah = yuvarla(o.toplam - o.kdv);
        o.kalem = static_cast<int>(f.detaylar.size());
        o.fisNo = f.fis.value("fisNo").toString();
        o.belgeNo = f.fis.value("eFaturaBelgeNo").toString();
        l[id] = o;
    }
    return l;
}

}  // namespace ornek

VELOR_SAMPLE_AREA("fatura", faturaAlani);

// Fills the ledger up to adet sales invoices, counting those already there, so a second call with
// the same number adds none. The new ones go into the invoice list only: no account entry, payment
// or stock movement, so balances and the dashboard stay as they were.
void ornek::buyukFaturalar(int adet)
{
    FaturaDefteri& fd = faturalar();
    Defter& d = defter();
    std::scoped_lock k(kilit(), d.kilit);
    std::vector<int> cariler;
    for (const auto& [id, c] : d.cariler) cariler.push_back(id);
    // Each invoice needs an account, and the remainder used to pick one can't be taken by zero.
    if (cariler.empty()) return;
    const int stokSayisi = std::max<int>(1, static_cast<int>(d.stoklar.size()));
    const QDateTime simdi = QDateTime::currentDateTime();
    int satis = 0;
    for (const auto& [id, f] : fd.faturalar) satis += f.fis.value("girisCikisTur").toInt() == 3;
    for (int i = satis; i < adet; ++i) {
        const int id = ++fd.sonId;
        // Each invoice is 1,571 seconds older than the one before, about 55 a day, which spreads
        // 20,000 over roughly a year. The product is made in 64 bits so that a larger adet doesn't
        // overflow.
        const QString tarih = simdi.addSecs(-qint64(i) * 1571).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        Fatura f{baslik(id, cariler[size_t(i) % cariler.size()], 3, tarih, 0, 0), QJsonArray()};
        // One line with a quantity from 1 to 5 and a price from 100 to 4,099, both from the id:
        // invoice 10 has one unit at 470.
        f.detaylar = QJsonArray{satir(d, id, 1, 1 + (id * 7) % stokSayisi, 1 + id % 5, 100 + (id * 37) % 4000, 0)};
        toplamlariHesapla(d, f);
        if (id % 3 == 0) {
            f.fis["eFaturaUuid"] = yeniGuid();
            f.fis["eFaturaBelgeNo"] = QStringLiteral("VDR%1").arg(id, 13, 10, QLatin1Char('0'));
            f.fis["eFaturaDurum"] = id % 9 == 0 ? 9 : 7;
            f.fis["eArsivMi"] = id % 2 == 0;
        }
        fd.faturalar[id] = f;
    }
}
