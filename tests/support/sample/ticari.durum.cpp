/*
 * Builds the sample's trade book in memory on the first defter() call and works out balances and
 * stock levels from it; a separate helper makes a one-page preview PDF. The fill steps run in a
 * fixed order and draw from one seeded generator, so amounts repeat from run to run while dates
 * follow the current day. Balances and quantities are not stored but summed from the movement
 * lists on request. The fill steps take no lock because nobody else has the book yet, buyukDefter
 * and buyukStoklar lock d.kilit themselves, and the summing functions leave locking to the caller.
 */
#include "ticari.durum.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <cmath>

namespace ornek {
namespace {

// Small fixed-seed generator: the same books on every start.
struct Zar {
    // Every draw moves this state, so an added, removed or reordered draw changes the sample
    // values drawn after it.
    quint32 s = 20240101u;
    // A linear congruential step in which unsigned overflow does the modulo. The low eight bits
    // are dropped because they repeat in short cycles, which the remainders taken by the callers
    // would expose.
    quint32 sonraki()
    {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
    // Both ends are included: aralik(2, 7) takes a remainder of 0 to 5 and adds 2. ust must not be
    // below alt; at one below, the divisor is zero.
    int aralik(int alt, int ust) { return alt + static_cast<int>(sonraki() % static_cast<quint32>(ust - alt + 1)); }
    // Ten thousand even steps from alt, then rounding to two decimals. For para(1500, 48000) a
    // remainder of 5000 gives 24750, and the highest, 9999, gives 47995.35, just short of ust.
    double para(double alt, double ust) { return std::round((alt + (ust - alt) * (sonraki() % 10000) / 10000.0) * 100) / 100; }
};

QString gun(int geriGun, int saat = 10)
{
    const QDate d = bugunTarihi().addDays(-geriGun);
    return QDateTime(d, QTime(saat, 15)).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

void carileriDoldur(Defter& d, Zar& z)
{
    // tip decides which documents an account gets later: 1 sales, 2 purchases, 3 both in turn.
    // dolar makes its amounts run in dollars.
    struct Ornek {
        const char* unvan;
        int tip;
        const char* il;
        const char* ilce;
        bool dolar;
    };
    // The position in the table becomes the account id, starting at 1, so a row put in the middle
    // renumbers those after it and moves details chosen by remainder to other accounts.
    const Ornek ornekler[] = {
        {"Yıldız Gıda Sanayi ve Ticaret Ltd. Şti.", 1, "İstanbul", "Kadıköy", false},
        {"Öztürk İnşaat Taahhüt A.Ş.", 1, "Ankara", "Çankaya", false},
        {"Çağlar Tekstil Konfeksiyon Ltd. Şti.", 3, "Bursa", "Osmangazi", false},
        {"Boğaziçi Lojistik Hizmetleri A.Ş.", 2, "İstanbul", "Beşiktaş", false},
        {"Ege Mermer Granit İthalat İhracat A.Ş.", 1, "İzmir", "Bornova", true},
        {"Şahin Otomotiv Yedek Parça", 1, "Konya", "Selçuklu", false},
        {"Güneş Elektrik Malzemeleri Tic. Ltd. Şti.", 2, "İzmir", "Karşıyaka", false},
        {"Ayşe Kılıç", 1, "Antalya", "Muratpaşa", false},
        {"Mehmet Demir", 1, "Eskişehir", "Tepebaşı", false},
        {"Anadolu Kırtasiye Dağıtım A.Ş.", 2, "Ankara", "Yenimahalle", false},
        {"Karadeniz Fındık İhracat Ltd. Şti.", 1, "Trabzon", "Ortahisar", true},
        {"Marmara Bilişim Teknolojileri A.Ş.", 3, "Kocaeli", "İzmit", true},
        {"Toros Tarım Ürünleri Koop.", 1, "Mersin", "Yenişehir", false},
        {"Kapadokya Turizm Otelcilik A.Ş.", 1, "Nevşehir", "Ürgüp", true},
        {"Fatma Yılmaz Eczanesi", 1, "Sakarya", "Adapazarı", false},
        {"Akdeniz Yapı Market Ltd. Şti.", 3, "Antalya", "Kepez", false},
        {"Doğu Ambalaj Sanayi A.Ş.", 2, "Gaziantep", "Şehitkamil", false},
        {"Ünal Mobilya Dekorasyon", 1, "Kayseri", "Melikgazi", false},
        {"Global Elektronik Import Inc.", 2, "İstanbul", "Ataşehir", true},
        {"Hasan Çelik Nakliyat", 2, "Samsun", "İlkadım", false},
        {"Başkent Temizlik Ürünleri Ltd. Şti.", 2, "Ankara", "Etimesgut", false},
        {"Zeynep Aydın Mimarlık", 1, "İzmir", "Konak", false},
        {"Kuzey Enerji Sistemleri A.Ş.", 3, "Bursa", "Nilüfer", true},
        {"Emre Koç Bilgisayar", 1, "Denizli", "Pamukkale", false},
    };
    int no = 0;
    for (const Ornek& o : ornekler) {
        ++no;
        // Decides between vergiNo and tckn, of which an account gets exactly one. Type 1 names
        // without a capital Ş, such as Ayşe Kılıç, get the tckn; the search is case-sensitive, so
        // a small ş doesn't count.
        const bool sirket = QString::fromUtf8(o.unvan).contains(QStringLiteral("Ş")) ||
                            QString::fromUtf8(o.unvan).contains(QStringLiteral("A.Ş.")) || o.tip != 1;
        const QString kod = cariKodu(no);
        // Optional fields are spread by remainders, so both filled and null cases turn up: a
        // second phone on every third account, a note on every fourth, an e-invoice alias on
        // even-numbered companies. The added dates run from 391 days ago for account 1 to 184 for
        // account 24.
        QJsonObject c{{"id", no},
                      {"cariKodu", kod},
                      {"unvan", QString::fromUtf8(o.unvan)},
                      {"cariTipi", o.tip},
                      {"vergiDairesi", sirket ? QString::fromUtf8(o.ilce) : QJsonValue()},
                      {"vergiNo", sirket ? QString::number(1000000000LL + no * 7919LL) : QJsonValue()},
                      {"tckn", sirket ? QJsonValue() : QString::number(10000000000LL + no * 104729LL)},
                      {"telefon", QStringLiteral("0%1 %2 %3 %4").arg(212 + no * 7).arg(300 + no).arg(10 + no).arg(20 + no)},
                      {"telefon2", no % 3 == 0 ? QStringLiteral("0532 %1 %2 %3").arg(400 + no).arg(10 + no).arg(50 + no) : QJsonValue()},
                      {"email", QStringLiteral("muhasebe@firma%1.com.tr").arg(no)},
                      {"webAdres", sirket ? QStringLiteral("https://www.firma%1.com.tr").arg(no) : QJsonValue()},
                      {"adres", QStringLiteral("Cumhuriyet Mah. Atatürk Cad. No:%1").arg(z.aralik(1, 180))},
                      {"il", QString::fromUtf8(o.il)},
                      {"ilce", QString::fromUtf8(o.ilce)},
                      {"aciklama", no % 4 == 0 ? QStringLiteral("30 gün vadeli çalışır") : QJsonValue()},
                      {"eFaturaMukellef", sirket && no % 2 == 0},
                      {"eFaturaAlias", sirket && no % 2 == 0 ? QStringLiteral("urn:mail:defaultpk@firma%1.com.tr").arg(no) : QJsonValue()},
                      {"eklemeTarihi", gun(400 - no * 9)},
                      {"ekleyenKullaniciId", 1},
                      {"fiyatListeId", o.dolar ? QJsonValue(3) : (no % 3 == 0 ? QJsonValue(2) : QJsonValue())},
                      {"dovizTuru", o.dolar ? 2 : 1}};
        d.cariler[no] = c;
    }
}

// acilis is where kasaBakiye starts counting. hareketleriDoldur uses registers 1 to 4 by id, so
// those must exist; the inactive 5 gets no movements.
void kasalariDoldur(Defter& d)
{
    struct Ornek {
        int id;
        const char* ad;
        int tur;
        const char* aciklama;
        double acilis;
        bool aktif;
    };
    const Ornek ornekler[] = {
        {1, "Merkez Kasa", 1, "Mağaza nakit kasası", 5000, true},
        {2, "Ziraat Bankası TL", 2, "TR12 0001 0012 3456 7890 1234 56", 25000, true},
        {3, "Garanti BBVA Ticari", 2, nullptr, 0, true},
        {4, "Yapı Kredi POS", 3, "Mağaza kart terminali", 0, true},
        {5, "Eski Şube Kasası", 1, "Şube kapandı", 0, false},
    };
    for (const Ornek& o : ornekler) {
        d.kasalar[o.id] = QJsonObject{{"id", o.id},
                                      {"ad", QString::fromUtf8(o.ad)},
                                      {"tur", o.tur},
                                      {"aciklama", o.aciklama ? QJsonValue(QString::fromUtf8(o.aciklama)) : QJsonValue()},
                                      {"acilisBakiye", o.acilis},
                                      {"aktif", o.aktif}};
    }
}

// Invoices, collections and payments of every account, with the register side of the money.
void hareketleriDoldur(Defter& d, Zar& z)
{
    int faturaNo = 0;
    for (const auto& [id, c] : d.cariler) {
        const bool dolar = c.value("dovizTuru").toInt() == 2;
        const int tip = c.value("cariTipi").toInt();
        const int adet = z.aralik(2, 7);
        for (int i = 0; i < adet; ++i) {
            // Invoices lie 25 days apart, less up to 10, so an account's invoices stay in date
            // order. The first is 190 to 200 days old and a seventh 40 to 50, which leaves room
            // for a payment up to 20 days later.
            const int geri = 200 - i * 25 - z.aralik(0, 10);
            CariHareket h;
            h.id = d.yeniId();
            h.cariId = id;
            h.tarih = gun(geri);
            // Type 3 accounts alternate, a sale on even i and a purchase on odd i. At least two
            // invoices are drawn, so they get both.
            const bool alis = tip == 2 || (tip == 3 && i % 2 == 1);
            // A total whose base has whole kuruş: its invoice's lines at 20 % VAT add up to it.
            const double tl = std::round(std::round(z.para(1500, 48000) / 1.2 * 100) / 100 * 1.2 * 100) / 100;
            // Dollar accounts keep the booked amount in dollars and tlTutar in lira: 382.50 lira
            // is booked as 10.00.
            const double tutar = dolar ? std::round(tl / kur() * 100) / 100 : tl;
            // Codes on account movements: 1 sales invoice, 2 collection, 3 purchase invoice, 4
            // payment, 5 adjustment. A sale goes to borc and a purchase to alacak; the payment
            // that follows goes to the opposite side to bring the balance back.
            h.belgeTur = alis ? 3 : 1;
            h.belgeId = ++faturaNo;
            h.aciklama = QStringLiteral("%1 F-2026-%2").arg(alis ? QStringLiteral("Alış faturası") : QStringLiteral("Satış faturası"))
                             .arg(faturaNo, 4, 10, QLatin1Char('0'));
            (alis ? h.alacak : h.borc) = tutar;
            h.tlTutar = tl;
            if (dolar) h.kur = kur();
            d.cariHareketler.push_back(h);

            if (z.aralik(0, 2) == 0) continue;  // still open
            CariHareket o;
            o.id = d.yeniId();
            o.cariId = id;
            o.tarih = gun(geri - z.aralik(3, 20), 14);
            o.belgeTur = alis ? 4 : 2;
            // An even draw between paying in full and paying half, which leaves the rest open:
            // 3000 lira gets 3000 or 1500.
            const double odenenTl = std::round(tl * (z.aralik(0, 1) ? 1.0 : 0.5) * 100) / 100;
            const double odenen = dolar ? std::round(odenenTl / kur() * 100) / 100 : odenenTl;
            (alis ? o.borc : o.alacak) = odenen;
            o.tlTutar = odenenTl;
            if (dolar) o.kur = kur();
            const int kasaId = z.aralik(1, 4);
            o.aciklama = alis ? QStringLiteral("Ödeme") : QStringLiteral("Tahsilat");
            // The register side is kept in lira even for a dollar account. tur 1 is money in, 2 is
            // money out.
            KasaHareket k;
            k.id = d.yeniId();
            k.kasaId = kasaId;
            k.cariId = id;
            k.tur = alis ? 2 : 1;
            k.tutar = odenenTl;
            k.tarih = o.tarih;
            k.aciklama = c.value("unvan").toString() + (alis ? QStringLiteral(" ödemesi") : QStringLiteral(" tahsilatı"));
            k.belgeTur = alis ? 4 : 2;
            // The account movement and the register movement point at each other by id, so both
            // ids are taken before either is stored.
            k.belgeId = o.id;
            o.belgeId = k.id;
            d.cariHareketler.push_back(o);
            d.kasaHareketler.push_back(k);
        }
        if (id % 5 == 0) {
            CariHareket m;
            m.id = d.yeniId();
            m.cariId = id;
            m.tarih = gun(15);
            m.belgeTur = 5;
            m.aciklama = QStringLiteral("Yıl sonu kur farkı mahsubu");
            m.alacak = dolar ? 12.5 : 250;
            m.tlTutar = dolar ? 12.5 * kur() : 250;
            if (dolar) m.kur = kur();
            d.cariHareketler.push_back(m);
        }
    }
    // Today's sales, still open: the dashboard's "today" and the invoice list's "Bugün" show them.
    int bugunku = 0;
    for (const auto& [id, c] : d.cariler) {
        if (c.value("cariTipi").toInt() != 1 || c.value("dovizTuru").toInt() == 2) continue;
        const double tl = bugunku == 0 ? 8450.0 : 11510.5;
        CariHareket h;
        h.id = d.yeniId();
        h.cariId = id;
        h.tarih = gun(0, bugunku == 0 ? 9 : 11);
        h.belgeTur = 1;
        h.belgeId = ++faturaNo;
        h.aciklama = QStringLiteral("Satış faturası F-2026-%1").arg(faturaNo, 4, 10, QLatin1Char('0'));
        h.borc = tl;
        h.tlTutar = tl;
        d.cariHareketler.push_back(h);
        if (++bugunku == 2) break;
    }
    // Cash taken to the bank, card takings moved to the current account.
    const std::tuple<int, int, double, const char*, int> aktarimlar[] = {
        {1, 2, 15000, "Bankaya yatırılan nakit", 60},
        {4, 3, 8200.5, "POS günsonu aktarımı", 30},
        {1, 2, 9000, "Haftalık nakit yatırma", 7},
    };
    // A transfer leaves one register and enters another with the same amount, so the registers'
    // sum doesn't change. Both movements carry virmanNo. On register movements belgeTur 5 means a
    // transfer, unlike the 5 on account movements, and cariId 0 means no account.
    for (const auto& [kaynak, hedef, tutar, aciklama, geri] : aktarimlar) {
        Virman v{d.yeniId(), kaynak, hedef, gun(geri, 17), tutar, QString::fromUtf8(aciklama)};
        d.virmanlar.push_back(v);
        d.kasaHareketler.push_back({d.yeniId(), kaynak, 0, 2, tutar, v.tarih, v.aciklama, 5, v.virmanNo});
        d.kasaHareketler.push_back({d.yeniId(), hedef, 0, 1, tutar, v.tarih, v.aciklama, 5, v.virmanNo});
    }
    d.kasaHareketler.push_back({d.yeniId(), 1, 0, 2, 1850, gun(12), QStringLiteral("Kırtasiye ve çay ocağı giderleri"), 0, 0});
}

void stoklariDoldur(Defter& d, Zar& z)
{
    // The ids index kodlar and evrensel as id - 1, so they must run from 1 without gaps and the
    // three lists must keep the same order and length.
    const std::pair<int, const char*> birimler[] = {{1, "Adet"}, {2, "Kutu"}, {3, "Koli"}, {4, "Kilogram"},
                                                    {5, "Metre"}, {6, "Litre"}, {7, "Paket"}};
    const char* kodlar[] = {"AD", "KT", "KL", "KG", "MT", "LT", "PK"};
    const char* evrensel[] = {"C62", "BX", "CT", "KGM", "MTR", "LTR", "PA"};
    for (const auto& [id, ad] : birimler)
        d.birimler[id] = QJsonObject{{"id", id}, {"kodu", kodlar[id - 1]}, {"adi", QString::fromUtf8(ad)},
                                     {"evrenselKod", evrensel[id - 1]}};

    struct Kategori {
        const char* ad;
        std::vector<const char*> urunler;
        std::vector<const char*> markalar;
        const char* birim;
        int kdv;
        int doviz;  // 0: not chosen
        double alt, ust;
    };
    const std::vector<Kategori> kategoriler = {
        {"Kırtasiye", {"A4 Fotokopi Kağıdı 80 gr", "Tükenmez Kalem Mavi", "Spiral Defter A5", "Zımba Makinesi", "Klasör Geniş"},
         {"Copier", "Faber", "Gıpta", "Bic"}, "Paket", 20, 1, 15, 450},
        {"Bilgisayar", {"Kablosuz Klavye", "Optik Mouse", "27\" Monitör", "SSD 1 TB", "USB Bellek 64 GB", "Dizüstü Çantası"},
         {"Logitech", "Samsung", "Kingston", "Dell", "Lenovo"}, "Adet", 20, 2, 8, 420},
        {"Temizlik", {"Yüzey Temizleyici 5 L", "Çamaşır Suyu 4 L", "Kağıt Havlu 12'li", "Sıvı Sabun 3 L"},
         {"Domestos", "Selpak", "Fairy", "Hayat"}, "Koli", 20, 1, 45, 380},
        {"Elektrik", {"NYA Kablo 2,5 mm", "LED Ampul 9 W", "Priz Üçlü Topraklı", "Sigorta 16 A"},
         {"Viko", "Osram", "Öznur", "Legrand"}, "Adet", 20, 0, 12, 950},
        {"Hırdavat", {"Matkap Ucu Seti", "Vida 4x40 (100'lü)", "Silikon Şeffaf", "Çekiç 500 gr"},
         {"Bosch", "Makita", "İzeltaş", "Ceta"}, "Adet", 20, 1, 20, 1250},
        {"Gıda", {"Türk Kahvesi 250 gr", "Çay 1 kg", "Toz Şeker 5 kg", "Zeytinyağı 1 L"},
         {"Kurukahveci", "Çaykur", "Doğuş", "Komili"}, "Kilogram", 1, 1, 40, 600},
        {"Ambalaj", {"Streç Film 17 mic", "Koli Bandı 45 mm", "Kraft Koli 40x30x30", "Balonlu Naylon"},
         {"Ambalajcım", "Tesa", "Eko", "Pakpak"}, "Koli", 20, 0, 18, 520},
    };
    int no = 0;
    // The table is walked over and over until there are 320 cards. The break leaves just the
    // product loop; the outer loops run on but add nothing more once the limit is reached.
    while (no < 320) {
        for (const Kategori& k : kategoriler) {
            for (const char* urun : k.urunler) {
                if (no >= 320) break;
                ++no;
                const char* marka = k.markalar[z.sonraki() % k.markalar.size()];
                // One round has 31 products and the series steps every 30, so a repeated product
                // lands in a later series: the A4 paper is card 1, then card 32 as Seri 2.
                const int seri = (no - 1) / 30 + 1;
                const QString ad = QString::fromUtf8(urun) + (seri > 1 ? QStringLiteral(" Seri %1").arg(seri) : QString());
                QJsonObject s{{"id", no},
                              {"stokKodu", stokKodu(no)},
                              {"stokAdi", ad},
                              {"birimAdi", QString::fromUtf8(k.birim)},
                              {"stokMarka", QString::fromUtf8(marka)},
                              {"tanimliFiyat", z.para(k.alt, k.ust)},
                              {"ekleyenKullaniciId", 1},
                              {"eklemeTarihi", gun(300 - no / 2)},
                              {"kategoriAdi", no % 41 == 0 ? QJsonValue() : QJsonValue(QString::fromUtf8(k.ad))},
                              {"kdvOrani", k.kdv},
                              {"dovizId", k.doviz ? QJsonValue(k.doviz) : QJsonValue()}};
                d.stoklar[no] = s;

                const double alis = s.value("tanimliFiyat").toDouble() * 0.7;
                const double giris = z.aralik(10, 120);
                // The opening purchase is 120 days old, older than the sales below. On stock
                // movements belgeTur 2 is a purchase and 1 a sale, not the codes used on account
                // movements.
                StokHareket g{d.yeniId(), no, 1, giris, std::round(alis * 100) / 100, gun(120), QStringLiteral("Alış faturası"), 2,
                              z.aralik(1, 200), std::nullopt, std::nullopt};
                if (k.doviz == 2) {
                    // The dollar price has to be saved first, because birimFiyat is then
                    // overwritten with lira. A card at 100 dollars costs 70.00, booked as 2677.50
                    // lira.
                    g.dovizFiyat = g.birimFiyat;
                    g.kur = kur();
                    g.birimFiyat = std::round(*g.birimFiyat * kur() * 100) / 100;
                }
                d.stokHareketler.push_back(g);
                const int satis = z.aralik(0, 3);
                for (int i = 0; i < satis; ++i) {
                    d.stokHareketler.push_back({d.yeniId(), no, 2, static_cast<double>(z.aralik(1, 8)),
                                                s.value("tanimliFiyat").toDouble(), gun(90 - i * 20), QStringLiteral("Satış faturası"),
                                                1, z.aralik(1, 200), std::nullopt, std::nullopt});
                }
            }
        }
    }
    // A loss of two units of card 3, with no price and no document behind it.
    d.stokHareketler.push_back({d.yeniId(), 3, 2, 2, std::nullopt, gun(5), QStringLiteral("Fire: ıslanan paketler"), 0, 0,
                                std::nullopt, std::nullopt});
}

void fiyatListeleriniDoldur(Defter& d, Zar& z)
{
    const std::tuple<int, const char*, int, bool, int, const char*> listeler[] = {
        {1, "Perakende", 2, true, 1, "Mağaza etiket fiyatları"},
        {2, "Bayi", 2, false, 1, "Bayilere %15 iskontolu"},
        {3, "İhracat (USD)", 2, false, 2, "Dolar bazlı müşteriler"},
        {4, "Tedarikçi Alış", 1, false, 1, ""},
    };
    for (const auto& [id, ad, tur, kdvDahil, doviz, aciklama] : listeler)
        d.fiyatListeleri[id] = QJsonObject{{"id", id}, {"adi", QString::fromUtf8(ad)}, {"tur", tur}, {"kdvDahil", kdvDahil},
                                           {"aktif", true}, {"dovizTuru", doviz}, {"aciklama", QString::fromUtf8(aciklama)}};
    // Prices go to lira first, then to each list's own terms: a card at 100 lira gives 120.00,
    // 85.00, 2.61 and 65.00. A list takes just the cards divisible by its step, so card 60 is in
    // all four and card 7 in none.
    for (const auto& [stokId, s] : d.stoklar) {
        const double fiyat = s.value("tanimliFiyat").toDouble();
        const bool dolarKart = s.value("dovizId").toInt() == 2;
        const double tl = dolarKart ? fiyat * kur() : fiyat;
        if (stokId % 2 == 0) d.fiyatlar[1][stokId] = std::round(tl * 1.2 * 100) / 100;
        if (stokId % 3 == 0) d.fiyatlar[2][stokId] = std::round(tl * 0.85 * 100) / 100;
        if (stokId % 4 == 0) d.fiyatlar[3][stokId] = std::round(tl / kur() * 100) / 100;
        if (stokId % 5 == 0) d.fiyatlar[4][stokId] = std::round(tl * 0.65 * 100) / 100;
    }
    (void)z;
}

}  // namespace

// Lira per dollar, held fixed so converted amounts are the same on every run. The sample quotes
// convert with it too.
double kur() { return 38.25; }

QString bugun() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

// Fixed at the first call, so a run that passes midnight keeps the seeded dates relative to one
// day. bugun() reads the clock each time instead.
QDate bugunTarihi()
{
    static const QDate gun = QDate::currentDate();
    return gun;
}

// Adds bulk accounts and a long statement for one account. cariSayisi is the highest id to reach,
// not how many to add: from 24, a value of 1000 adds 976. The new movements all go to
// ekstreCariId.
void buyukDefter(Defter& d, int cariSayisi, int ekstreCariId, int hareketSayisi)
{
    std::lock_guard k(d.kilit);
    const int ilk = d.cariler.empty() ? 0 : d.cariler.rbegin()->first;
    const char* adlar[] = {"Yıldız", "Öztürk", "Çağlar", "Boğaziçi", "Ege", "Şahin", "Güneş", "Anadolu"};
    const char* turler[] = {"Gıda Ltd. Şti.", "İnşaat A.Ş.", "Tekstil San. Tic.", "Lojistik A.Ş.", "Otomotiv", "Elektrik"};
    for (int no = ilk + 1; no <= cariSayisi; ++no) {
        d.cariler[no] = QJsonObject{{"id", no},
                                    {"cariKodu", QStringLiteral("C-%1").arg(no, 5, 10, QLatin1Char('0'))},
                                    {"unvan", QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(adlar[no % 8]), QString::fromUtf8(turler[no % 6])).arg(no)},
                                    {"cariTipi", 1 + no % 3},
                                    {"vergiNo", QString::number(1000000000LL + no * 7LL)},
                                    {"telefon", QStringLiteral("0212 555 %1 %2").arg(10 + no % 90).arg(10 + no % 89)},
                                    {"adres", QStringLiteral("Atatürk Mah. Cumhuriyet Cad. No:%1").arg(1 + no % 200)},
                                    {"il", QStringLiteral("İstanbul")},
                                    {"dovizTuru", no % 5 == 0 ? 2 : 1}};
    }
    // Forty movements a day, starting far enough back to end about now: 4000 of them begin 100
    // days ago and finish yesterday. Fewer than 40 all fall on today.
    const QDate bas = QDate::currentDate().addDays(-hareketSayisi / 40);
    for (int i = 0; i < hareketSayisi; ++i) {
        CariHareket h;
        h.id = d.yeniId();
        h.cariId = ekstreCariId;
        h.tarih = bas.addDays(i / 40).toString(Qt::ISODate) + QStringLiteral("T%1:00:00").arg(8 + i % 10, 2, 10, QLatin1Char('0'));
        h.belgeTur = 1 + i % 5;
        h.belgeId = h.belgeTur == 1 || h.belgeTur == 3 ? 5000 + i : 0;
        h.aciklama = h.belgeTur == 5 ? QStringLiteral("Kur farkı %1").arg(i) : QString();
        (h.belgeTur == 1 || h.belgeTur == 4 || h.belgeTur == 5 ? h.borc : h.alacak) = 100 + (i * 37) % 9000;
        // One of the two sides is zero, so the sum is the amount itself.
        h.tlTutar = h.borc + h.alacak;
        d.cariHareketler.push_back(h);
    }
}

void buyukStoklar(Defter& d, int stokSayisi)
{
    std::lock_guard k(d.kilit);
    // An empty stock has nothing to copy, and both rbegin and the remainder below need at least
    // one card.
    if (d.stoklar.empty()) return;
    const std::vector<QJsonObject> ornekler = [&] {
        std::vector<QJsonObject> v;
        for (const auto& [id, s] : d.stoklar) v.push_back(s);
        return v;
    }();
    for (int no = d.stoklar.rbegin()->first + 1; no <= stokSayisi; ++no) {
        // With 320 originals, card 321 copies index 1, which is card 2, and keeps its price, unit
        // and brand. The originals were copied out beforehand, so cards added by this loop don't
        // serve as patterns.
        QJsonObject s = ornekler[no % ornekler.size()];
        s["id"] = no;
        s["stokKodu"] = QStringLiteral("STK-%1").arg(no, 5, 10, QLatin1Char('0'));
        s["stokAdi"] = s.value("stokAdi").toString() + QStringLiteral(" %1").arg(no);
        d.stoklar[no] = s;
        // One intake per new card, so its quantity isn't zero: card 321 gets 52.
        d.stokHareketler.push_back({d.yeniId(), no, 1, double(1 + no % 90), std::nullopt, bugun(), QStringLiteral("Açılış"), 0, 0,
                                    std::nullopt, std::nullopt});
    }
}

// Accounts come before movements and stock before price lists, because the later steps read what
// the earlier ones stored. The steps that draw share z, so the order also fixes the drawn values.
// The book is built once and isn't freed, so references to it stay good.
Defter& defter()
{
    static Defter* d = [] {
        auto* yeni = new Defter;
        Zar z;
        carileriDoldur(*yeni, z);
        kasalariDoldur(*yeni);
        hareketleriDoldur(*yeni, z);
        stoklariDoldur(*yeni, z);
        fiyatListeleriniDoldur(*yeni, z);
        return yeni;
    }();
    return *d;
}

// Positive means the account owes money, in the account's own currency. The rounding removes the
// drift of adding many doubles; an account without movements gives 0.
double cariBakiye(const Defter& d, int cariId)
{
    double b = 0;
    for (const CariHareket& h : d.cariHareketler)
        if (h.cariId == cariId) b += h.borc - h.alacak;
    return std::round(b * 100) / 100;
}

// Opening balance plus money in, less money out. An unknown register starts from 0, and any tur
// other than 1 counts as out.
double kasaBakiye(const Defter& d, int kasaId)
{
    const auto it = d.kasalar.find(kasaId);
    double b = it == d.kasalar.end() ? 0 : it->second.value("acilisBakiye").toDouble();
    for (const KasaHareket& h : d.kasaHareketler)
        if (h.kasaId == kasaId) b += h.tur == 1 ? h.tutar : -h.tutar;
    return std::round(b * 100) / 100;
}

// Goes through all the movements for one card. For many cards use stokMiktarlari, which does it in
// a single pass.
double stokMiktar(const Defter& d, int stokId)
{
    double m = 0;
    for (const StokHareket& h : d.stokHareketler)
        if (h.stokId == stokId) m += h.tur == 1 ? h.miktar : -h.miktar;
    return m;
}

// Cards without movements are missing from the map, so a caller has to read a missing entry as 0.
std::unordered_map<int, double> stokMiktarlari(const Defter& d)
{
    std::unordered_map<int, double> m;
    m.reserve(d.stoklar.size());
    for (const StokHareket& h : d.stokHareketler) m[h.stokId] += h.tur == 1 ? h.miktar : -h.miktar;
    return m;
}

// A one-page PDF with the given line, for the preview. Its letters go through the
// single-byte encoding below: Windows' Latin with the Turkish letters it lacks put on 128-133.
QString pdfBase64(const QString& yazi)
{
    // The order here must match the /Differences list in the font object: Ğ is 128, and so on to ş
    // at 133.
    static const QString ekler = QStringLiteral("ĞğİıŞş");
    QByteArray metin;
    for (const QChar c : yazi) {
        const qsizetype ek = ekler.indexOf(c);
        const int kod = ek >= 0 ? 128 + int(ek) : c.unicode() < 256 ? c.unicode() : '?';
        // Brackets and backslashes have a meaning inside a PDF string, so they and codes outside
        // printable ASCII are written in octal. Three digits keep a digit that follows from being
        // read as part of the code; Ğ becomes \200.
        if (kod < 32 || kod >= 127 || kod == '(' || kod == ')' || kod == '\\')
            metin += '\\' + QByteArray::number(kod, 8).rightJustified(3, '0');
        else
            metin += char(kod);
    }
    const QByteArray icerik = "BT /F1 14 Tf 72 760 Td (" + metin + ") Tj ET";
    // Read once per run. If the file can't be opened the array stays empty, and the PDF goes out
    // without an embedded font.
    static const QByteArray harf = [] {
        QFile f(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // An object's place in the list is its number, counting from 1, and the "n 0 R" references
    // rely on it. The font file has to be the seventh, so it is appended last, and the descriptor
    // names it just when it is there.
    QList<QByteArray> nesneler = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(icerik.size()) + " >>\nstream\n" + icerik + "\nendstream",
        "<< /Type /Font /Subtype /TrueType /BaseFont /DejaVuSans /FontDescriptor 6 0 R /Encoding << /Type /Encoding"
        " /BaseEncoding /WinAnsiEncoding /Differences [128 /Gbreve /gbreve /Idotaccent /dotlessi /Scedilla /scedilla] >> >>",
        "<< /Type /FontDescriptor /FontName /DejaVuSans /Flags 32 /FontBBox [-1021 -463 1793 1232] /ItalicAngle 0"
        " /Ascent 928 /Descent -236 /CapHeight 729 /StemV 80" + QByteArray(harf.isEmpty() ? "" : " /FontFile2 7 0 R") + " >>",
    };
    // The font goes inside when the machine has it: a viewer's stand-in for a font it lacks may
    // have no Turkish letters.
    if (!harf.isEmpty())
        nesneler.append("<< /Length " + QByteArray::number(harf.size()) + " /Length1 " + QByteArray::number(harf.size()) +
                        " >>\nstream\n" + harf + "\nendstream");
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> yerler;
    for (int i = 0; i < nesneler.size(); ++i) {
        // Taken before the object is written, since the cross-reference table needs the byte where
        // it starts.
        yerler.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + nesneler[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Each entry must be exactly 20 bytes, which is why a space stands before the line end. The
    // count is one above the objects because entry 0 heads the free list.
    pdf += "xref\n0 " + QByteArray::number(nesneler.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype y : yerler) pdf += QByteArray::number(y).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(nesneler.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return QString::fromLatin1(pdf.toBase64());
}

}  // namespace ornek
