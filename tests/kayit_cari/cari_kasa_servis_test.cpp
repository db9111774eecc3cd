/*
 * Calls the customer, cash and exchange rate services against prepared answers and checks what
 * value each makes of them. veri() sets a successful answer for a path and ret() a failed one;
 * calistir() then runs the service's coroutine to its end and hands back the result. An answer
 * stays until the next one for the same path replaces it, so it has to be set before the call it
 * is meant for. The services report trouble through neutral results such as an empty list, no
 * value, false or a stored rate. The rate tests also share one text in the local storage.
 */
#include "kit/ortam.h"

#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/servisler/kur/servis.kur.h"

#include <QTimer>

using namespace testortam;

namespace {

class CariKasaServis : public Ortam {};

// The two raw strings join into one JSON array. The same text is used with veri() and with ret(),
// so where the results differ, the status alone is the cause.
const char* kIkiCari =
    R"([{"id":1,"cariKodu":"C-0001","unvan":"Akdeniz Yapı Malzemeleri","dovizTuru":1},)"
    R"({"id":2,"cariKodu":"C-0002","unvan":"Boğaziçi Lojistik","dovizTuru":2}])";

// The list is all or nothing: a single record that cannot be read empties it, even when the
// records before it are good.
TEST_F(CariKasaServis, VeriListesiSunucuSirasiVeNotrDegerler)
{
    CariServis s;
    veri("/Cari/CariListesi", kIkiCari);
    const QList<EntCari> liste = calistir(s.veriListesi(QString()));
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].unvan, QStringLiteral("Akdeniz Yapı Malzemeleri"));
    EXPECT_EQ(liste[1].dovizTuru, 2);

    // In the last two rows the first element, {"id":1}, is readable on its own. The expected empty
    // list shows that it is not kept when its neighbour fails.
    const std::vector<std::pair<const char*, std::string>> bozuk = {
        {"boş liste", "[]"},
        {"liste olmayan yük", R"({"id":1})"},
        {"yanlış türde alan", R"([{"id":1},{"id":"2"}])"},
        {"nesne olmayan eleman", R"([{"id":1},3])"},
    };
    for (const auto& [ad, yuk] : bozuk) {
        SCOPED_TRACE(ad);
        veri("/Cari/CariListesi", yuk);
        EXPECT_TRUE(calistir(s.veriListesi(QString())).isEmpty());
    }
    ret("/Cari/CariListesi", kIkiCari);
    EXPECT_TRUE(calistir(s.veriListesi(QString())).isEmpty());
}

// The names alone from the same request: what the whole records would give, and none wherever
// the whole list would read as empty through an unreadable id or name.
TEST_F(CariKasaServis, AdlarAyniIstektenKimlikVeUnvan)
{
    CariServis s;
    // Four rows give three entries. Id 1 comes twice and the later name "Son Gelen" stays, the row
    // without an id goes under 0, and the row without a name gets an empty one.
    veri("/Cari/CariListesi", R"([{"id":1,"unvan":"Akdeniz Yapı"},{"unvan":"Kimliksiz"},{"id":3},{"id":1,"unvan":"Son Gelen"}])");
    const std::optional<QHash<qint64, QString>> adlar = calistir(s.adlar());
    ASSERT_TRUE(adlar);
    const QHash<qint64, QString> beklenen{{1, QStringLiteral("Son Gelen")}, {0, QStringLiteral("Kimliksiz")}, {3, QString()}};
    // Qt treats a null and an empty QString as equal, so this comparison does not tell which of
    // the two id 3 holds.
    EXPECT_EQ(*adlar, beklenen);

    // Here the result is no value at all instead of an empty hash, and that includes the empty
    // list. The id 2.0 is refused although it is a whole number, because it is written with a
    // fraction.
    const std::vector<std::pair<const char*, std::string>> bozuk = {
        {"boş liste", "[]"},
        {"liste olmayan yük", R"({"id":1})"},
        {"kesirli kimlik", R"([{"id":1},{"id":2.0}])"},
        {"metin olmayan unvan", R"([{"id":1,"unvan":5}])"},
        {"nesne olmayan eleman", R"([{"id":1},3])"},
    };
    for (const auto& [ad, yuk] : bozuk) {
        SCOPED_TRACE(ad);
        veri("/Cari/CariListesi", yuk);
        EXPECT_FALSE(calistir(s.adlar()));
    }
    ret("/Cari/CariListesi", kIkiCari);
    EXPECT_FALSE(calistir(s.adlar()));
}

// Unlike the list, this call reads the payload even when the answer is a failure, so ret() still
// yields the record.
TEST_F(CariKasaServis, CariGetirIDDurumaBakmadanOkurVeBosKayitVerir)
{
    CariServis s;
    ret("/Cari/CariGetirID", R"({"id":9,"unvan":"Ege Mermer"})");
    EXPECT_EQ(calistir(s.cariGetirID(9)).unvan, QStringLiteral("Ege Mermer"));

    // A payload that is no object, or whose id is text, gives the blank record. A caller
    // recognises it by the missing id, not by an absent result.
    for (const std::string yuk : {"null", "[1]", R"({"id":"9"})"}) {
        SCOPED_TRACE(yuk);
        ret("/Cari/CariGetirID", yuk);
        const EntCari c = calistir(s.cariGetirID(9));
        EXPECT_FALSE(c.id.has_value());
        EXPECT_EQ(c, EntCari::bos());
    }
}

TEST_F(CariKasaServis, KaydetVeSiradakiKod)
{
    CariServis s;
    veri("/Cari/CariEkleGuncelle", R"({"id":31,"unvan":"Yeni Hesap","dovizTuru":1})");
    const std::optional<EntCari> kayitli = calistir(s.kaydet(EntCari()));
    ASSERT_TRUE(kayitli);
    EXPECT_EQ(kayitli->id, 31);
    // A successful status is not enough for a save: without a readable record in the payload the
    // caller gets no value. The id 1.5 makes the whole record unreadable.
    for (const std::string yuk : {"true", "null", R"({"id":1.5})"}) {
        veri("/Cari/CariEkleGuncelle", yuk);
        EXPECT_FALSE(calistir(s.kaydet(EntCari()))) << yuk;
    }
    ret("/Cari/CariEkleGuncelle", R"({"id":31})");
    EXPECT_FALSE(calistir(s.kaydet(EntCari())));

    // The next code may come as text or as a number, and the number 32 turns into the text "32". A
    // null payload means that there is no code.
    const std::vector<std::pair<std::string, std::optional<QString>>> kodlar = {
        {R"("C-0032")", QStringLiteral("C-0032")}, {"32", QStringLiteral("32")}, {"null", std::nullopt}};
    for (const auto& [yuk, beklenen] : kodlar) {
        veri("/Cari/SiradakiKod", yuk);
        EXPECT_EQ(calistir(s.siradakiKod()), beklenen) << yuk;
    }
    ret("/Cari/SiradakiKod", R"("C-0032")");
    EXPECT_EQ(calistir(s.siradakiKod()), std::nullopt);
}

TEST_F(CariKasaServis, CariEkstre)
{
    KasaServis s;
    struct Durum {
        const char* ad;
        bool basarili;
        std::string yuk;
        double bakiye;
        int doviz;
        qsizetype hareket;
    };
    // Two kinds of fallback meet here. A currency sent as the text "2" only falls back to 1 and
    // the balance of 5 stays. A balance sent as text, a bad movement or a movements field that is
    // no list discards the whole statement, giving balance 0, currency 1 and no movements.
    const std::vector<Durum> durumlar = {
        {"dolar hesap", true,
         R"({"bakiye":-120.5,"doviz":2,"hareketler":[{"id":1,"borc":10},{"id":2,"alacak":130.5}]})", -120.5, 2, 2},
        {"metin 2 lira sayılır", true, R"({"bakiye":5,"doviz":"2"})", 5, 1, 0},
        {"eksikler", true, "{}", 0, 1, 0},
        {"başarısız çağrı", false, R"({"bakiye":5,"doviz":2})", 0, 1, 0},
        {"yük yok", true, "null", 0, 1, 0},
        {"bozuk hareket", true, R"({"bakiye":5,"doviz":2,"hareketler":[{"id":"x"}]})", 0, 1, 0},
        {"hareketler liste değil", true, R"({"bakiye":5,"doviz":2,"hareketler":{}})", 0, 1, 0},
        {"bakiye metin", true, R"({"bakiye":"5","doviz":2})", 0, 1, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.basarili) veri("/CariHareket/Ekstre", d.yuk);
        else ret("/CariHareket/Ekstre", d.yuk);
        const CariEkstreSonuc e = calistir(s.cariEkstre(3));
        // Exact comparison of doubles works because -120.5, 5 and 0 have exact binary forms; a
        // value such as 0.1 would need more care.
        EXPECT_EQ(e.bakiye, d.bakiye);
        EXPECT_EQ(e.doviz, d.doviz);
        EXPECT_EQ(e.hareketler.size(), d.hareket);
    }
}

TEST_F(CariKasaServis, CariBakiyeler)
{
    KasaServis s;
    veri("/CariHareket/Bakiyeler", R"([{"cariId":4,"bakiye":100},{"cariId":2},{"cariId":4,"bakiye":-25.5}])");
    const SayiHaritasi b = calistir(s.cariBakiyeler());
    // Three rows make two entries: the third row overwrites the 100 of id 4 with -25.5 but leaves
    // the id in its first place, ahead of 2.
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b.value(4), -25.5);  // the later row wins
    EXPECT_EQ(b.bul(2), 0.0);      // no balance counts as 0
    EXPECT_EQ(b.begin()->first, 4);  // order of first appearance

    // A row needs a numeric cariId. A missing one is not filed under 0, as it is for the customer
    // names; it empties the whole map.
    for (const std::string yuk : {R"([{"bakiye":1}])", R"([{"cariId":"4","bakiye":1}])", R"({"4":1})", "null"}) {
        veri("/CariHareket/Bakiyeler", yuk);
        EXPECT_TRUE(calistir(s.cariBakiyeler()).isEmpty()) << yuk;
    }
    ret("/CariHareket/Bakiyeler", R"([{"cariId":4,"bakiye":100}])");
    EXPECT_TRUE(calistir(s.cariBakiyeler()).isEmpty());
}

// Success takes both a good status and an "ok" that is the boolean true; the text "true" does not
// count. The message is read apart from that, so a refusal can still tell the user its reason.
TEST_F(CariKasaServis, OkVeMesajliIslemler)
{
    KasaServis s;
    struct Durum {
        const char* ad;
        bool basarili;
        std::string yuk;
        bool ok;
        QString mesaj;
    };
    // The number 5 as a message comes out as the text "5". The row with the failed status carries
    // "ok":true on purpose: the result is still false, yet "Yetki yok" is passed on.
    const std::vector<Durum> durumlar = {
        {"kaydedildi", true, R"({"ok":true,"mesaj":"Kaydedildi"})", true, "Kaydedildi"},
        {"mesajsız", true, R"({"ok":true})", true, ""},
        {"reddedildi", true, R"({"ok":false,"mesaj":"Tarih kapalı döneme düşüyor"})", false,
         "Tarih kapalı döneme düşüyor"},
        {"ok metin", true, R"({"ok":"true"})", false, ""},
        {"ok yok", true, R"({"mesaj":5})", false, "5"},
        {"başarısız durumda da mesaj okunur", false, R"({"ok":true,"mesaj":"Yetki yok"})", false, "Yetki yok"},
        {"yük yok", false, "null", false, ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.basarili) veri("/CariHareket/ManuelEkle", d.yuk);
        else ret("/CariHareket/ManuelEkle", d.yuk);
        const auto [ok, mesaj] = calistir(s.manuelHareket(1, 1, 10, QString(), QDateTime::currentDateTime()));
        EXPECT_EQ(ok, d.ok);
        EXPECT_EQ(mesaj, d.mesaj);

        // The plain-flag operations of the same family test status and "ok" the same way.
        for (const char* path : {"/CariHareket/ManuelSil", "/Kasa/Tahsilat", "/Kasa/Odeme"}) {
            if (d.basarili) veri(path, d.yuk);
            else ret(path, d.yuk);
        }
        // These three return only the flag, so they are compared with d.ok alone and the message
        // in the payload plays no part.
        EXPECT_EQ(calistir(s.manuelSil(1)), d.ok);
        EXPECT_EQ(calistir(s.tahsilat(1, 1, 10, QString())), d.ok);
        EXPECT_EQ(calistir(s.odeme(1, 1, 10, QString())), d.ok);
    }
}

TEST_F(CariKasaServis, KasalarHareketlerVeAktarimlar)
{
    KasaServis s;
    veri("/Kasa/KasaListesi", R"([{"id":1,"ad":"Merkez Kasa","tur":1,"bakiye":1250.5,"hareketAdet":3},)"
                              R"({"id":2,"ad":"Eski POS","tur":3,"aktif":false}])");
    const QList<EntKasa> kasalar = calistir(s.kasaListesi(true, false));
    ASSERT_EQ(kasalar.size(), 2);
    EXPECT_EQ(kasalar[0].hareketAdet, 3);
    EXPECT_FALSE(kasalar[1].aktif);
    // A whole number written as 1.0 is not accepted for tur, and that one field empties the list.
    veri("/Kasa/KasaListesi", R"([{"id":1,"tur":1.0}])");
    EXPECT_TRUE(calistir(s.kasaListesi(true, false)).isEmpty());

    veri("/Kasa/HareketListesi", R"([{"tur":1,"tutar":100,"belgeTur":5,"belgeId":7}])");
    EXPECT_EQ(calistir(s.hareketListesi(0)).size(), 1);
    veri("/Kasa/HareketListesi", R"({"tur":1})");
    EXPECT_TRUE(calistir(s.hareketListesi(0)).isEmpty());

    veri("/Kasa/VirmanListesi", R"([{"virmanNo":7,"kaynak":"Merkez Kasa","hedef":"Ziraat","tutar":2500.0,"z":[1]}])");
    const QList<JsonNesne> virmanlar = calistir(s.virmanListesi());
    ASSERT_EQ(virmanlar.size(), 1);
    // Compared byte for byte: the transfer rows are passed on as they came, with their key order,
    // the 2500.0 that must not shrink to 2500, and the field "z" that the service does not know.
    EXPECT_EQ(virmanlar[0].yaz(),
              QByteArray(R"({"virmanNo":7,"kaynak":"Merkez Kasa","hedef":"Ziraat","tutar":2500.0,"z":[1]})"));
    // The first payload has a good row followed by a number, and the good row is dropped with it.
    for (const std::string yuk : {R"([{"virmanNo":7},1])", R"({"virmanNo":7})"}) {
        veri("/Kasa/VirmanListesi", yuk);
        EXPECT_TRUE(calistir(s.virmanListesi()).isEmpty()) << yuk;
    }

    // The transfer number is read more loosely than an id: 12.9 is cut to 12 instead of being
    // refused. It must still be a number inside an object, so the text "12" and a bare 12 give no
    // value.
    const std::vector<std::pair<std::string, std::optional<qint64>>> numaralar = {
        {R"({"virmanNo":12})", 12}, {R"({"virmanNo":12.9})", 12}, {"{}", std::nullopt},
        {R"({"virmanNo":"12"})", std::nullopt}, {"12", std::nullopt}};
    for (const auto& [yuk, no] : numaralar) {
        veri("/Kasa/VirmanKaydet", yuk);
        EXPECT_EQ(calistir(s.virmanKaydet(1, 2, 10, QString(), QDateTime::currentDateTime())), no) << yuk;
    }
    ret("/Kasa/VirmanKaydet", R"({"virmanNo":12})");
    EXPECT_EQ(calistir(s.virmanKaydet(1, 2, 10, QString(), QDateTime::currentDateTime())), std::nullopt);

    // Status-only operations: any payload will do on success.
    for (const char* path : {"/Kasa/VirmanSil", "/Kasa/KasaSil", "/Kasa/KasaEkleGuncelle"}) veri(path, "null");
    EXPECT_TRUE(calistir(s.virmanSil(1)));
    EXPECT_TRUE(calistir(s.kasaSil(1)));
    EXPECT_TRUE(calistir(s.kasaKaydet(EntKasa())));
    // The payload "true" looks like success, but the failed status decides.
    for (const char* path : {"/Kasa/VirmanSil", "/Kasa/KasaSil", "/Kasa/KasaEkleGuncelle"}) ret(path, "true");
    EXPECT_FALSE(calistir(s.virmanSil(1)));
    EXPECT_FALSE(calistir(s.kasaSil(1)));
    EXPECT_FALSE(calistir(s.kasaKaydet(EntKasa())));
}

// Reads and writes the stored rate directly, under the same key that the rate service uses, so a
// test can set the fallback and see whether a call replaced it.
class Kur : public Ortam {
protected:
    std::optional<QString> kayitli() { return LocalStorage::instance().getString(QStringLiteral("sonUsdKur")); }
    void kaydet(const QString& s) { LocalStorage::instance().setString(QStringLiteral("sonUsdKur"), s); }
};

TEST_F(Kur, TazeKurSaklanirDigerHerDurumdaSaklananaDonulur)
{
    // Differs from every rate in the table, so the first row can only pass if the fresh 38.25
    // really replaces it in the storage.
    kaydet(QStringLiteral("37.1"));
    struct Durum {
        const char* ad;
        bool basarili;
        std::string yuk;
        std::optional<double> kur;
        std::optional<QString> tarih;
        QString saklanan;
    };
    // The rows depend on their order, since they share one stored rate. The second row stores
    // "39.0", and the six after it are unusable answers that must return 39 and leave the storage
    // alone. The fallback carries no date, even where the answer had one. The last row stores
    // 38.5, which the check after the loop reads back, and turns a numeric date into text.
    const std::vector<Durum> durumlar = {
        {"taze kur", true, R"({"ok":true,"kur":38.25,"tarih":"14.12.2026"})", 38.25, QStringLiteral("14.12.2026"),
         "38.25"},
        {"tarihsiz taze kur", true, R"({"ok":true,"kur":39})", 39.0, std::nullopt, "39.0"},
        {"kur sıfır", true, R"({"ok":true,"kur":0,"tarih":"x"})", 39.0, std::nullopt, "39.0"},
        {"kur eksi", true, R"({"ok":true,"kur":-1})", 39.0, std::nullopt, "39.0"},
        {"kur metin", true, R"({"ok":true,"kur":"40"})", 39.0, std::nullopt, "39.0"},
        {"ok yok", true, R"({"kur":40})", 39.0, std::nullopt, "39.0"},
        {"yük nesne değil", true, "40", 39.0, std::nullopt, "39.0"},
        {"başarısız durum", false, R"({"ok":true,"kur":40})", 39.0, std::nullopt, "39.0"},
        {"tarih sayı", true, R"({"ok":true,"kur":38.5,"tarih":20261214})", 38.5, QStringLiteral("20261214"), "38.5"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.basarili) veri("/Kur/Usd", d.yuk);
        else ret("/Kur/Usd", d.yuk);
        const UsdKur k = calistir(KurServis::usd());
        EXPECT_EQ(k.kur, d.kur);
        EXPECT_EQ(k.tarih, d.tarih);
        EXPECT_EQ(kayitli(), d.saklanan);
    }
    ret("/Kur/Usd");
    EXPECT_EQ(calistir(KurServis::usdKur()), 38.5);
}

TEST_F(Kur, SunucuyaUlasilamazsaSaklananKurTarihsiz)
{
    kaydet(QStringLiteral("38.25"));
    server.stop();
    // The client alerts about the transport failure itself; close it like a user.
    QTimer kapatici;
    // The timer fires while calistir() waits for the call. The depth check keeps the bottom page
    // from being popped, and only a dialog on top is closed. It goes on ticking until the test
    // ends, so it also covers the second call below.
    QObject::connect(&kapatici, &QTimer::timeout, [this] {
        if (nav->depth() > 1 && Navigator::isDialogRoute(nav->top())) nav->pop();
    });
    kapatici.start(10);
    const UsdKur k = calistir(KurServis::usd(true));
    EXPECT_EQ(k.kur, 38.25);
    EXPECT_FALSE(k.tarih.has_value());

    // With the server stopped and nothing stored, no source is left, and the result is no value
    // rather than 0.
    LocalStorage::instance().remove(QStringLiteral("sonUsdKur"));
    EXPECT_EQ(calistir(KurServis::usdKur()), std::nullopt);
}

TEST_F(Kur, OnbellekMetniOkuma)
{
    const std::vector<std::pair<std::optional<QString>, std::optional<double>>> durumlar = {
        {std::nullopt, std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"38.25", 38.25},
        {"40", 40.0},                 {"38,25", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}};
    for (const auto& [metin, kur] : durumlar) {
        SCOPED_TRACE(metin.value_or("<yok>").toStdString());
        if (metin) kaydet(*metin);
        else LocalStorage::instance().remove(QStringLiteral("sonUsdKur"));
        EXPECT_EQ(KurServis::onbellek(), kur);
    }
}

}  // namespace
