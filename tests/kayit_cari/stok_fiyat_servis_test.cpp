/*
 * Gives the stock, unit and price list services prepared server replies and checks what they make
 * of them. Within a test, veri sets a reply whose call succeeds and ret one whose call fails, and
 * a later reply for a path replaces the earlier one. Sending a readable payload through both shows
 * whether a result depends on the call, the payload or both. Many cases come down to the
 * difference between a missing field, which takes a default, and one of the wrong type, which
 * discards the whole result. The last test needs no server, since it checks a plain calculation.
 */
#include "kit/ortam.h"

#include "library/servisler/birim/servis.birim.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"
#include "library/servisler/stok/servis.stok.h"
#include "library/servisler/stok/servis.stok.hareket.h"

using namespace testortam;

namespace {

class StokFiyatServis : public Ortam {};

TEST_F(StokFiyatServis, StokListesiVeNotrDegerler)
{
    StokServis s;
    // The second row has nothing but an id, written as 2.0. It must still be read, with the id as
    // the whole number 2.
    veri("/Stok/StokListesi", R"([{"id":1,"stokAdi":"Toner","eklemeTarihi":"2024-03-05T10:20:30"},{"id":2.0}])");
    const QList<EntStok> liste = calistir(s.veriListesi(QString()));
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[1].id, 2);
    // One row with an unreadable date empties the whole list, not just that row. An object in
    // place of the list, or null, gives the same empty list.
    for (const std::string yuk : {R"([{"id":1,"eklemeTarihi":"05.03.2024"}])", R"({"id":1})", "null"}) {
        veri("/Stok/StokListesi", yuk);
        EXPECT_TRUE(calistir(s.veriListesi(QString())).isEmpty()) << yuk;
    }
}

TEST_F(StokFiyatServis, KategorilerSunucudanYaDaStokKartlarindan)
{
    StokServis s;
    // Rows whose name is empty, missing or null are dropped, and the number 7 is turned into text.
    // The server's own list keeps its order and its duplicates, so "Kırtasiye" appears twice.
    veri("/StokKategori/Listele", R"([{"adi":""},{"adi":"Kırtasiye"},{"id":3},{"adi":null},{"adi":"Kırtasiye"},{"adi":7}])");
    EXPECT_EQ(calistir(s.stokKategoriListesi()), QStringList({"Kırtasiye", "Kırtasiye", "7"}));
    // The stock cards are only a fallback, so they must not be requested when the category call
    // gives a list.
    EXPECT_EQ(server.count("/api/Stok/StokListesi"), 0);

    // When the names come from the cards, they are reduced to distinct, non-empty ones in order of
    // first appearance: A, none, B, A and "" give A and B.
    veri("/Stok/StokListesi", R"([{"id":1,"kategoriAdi":"A"},{"id":2},{"id":3,"kategoriAdi":"B"},{"id":4,"kategoriAdi":"A"},)"
                              R"({"id":5,"kategoriAdi":""}])");
    // The fallback has two triggers: a failed call, even though its payload is a list, and a
    // successful call whose payload is not a list.
    for (const bool basarisiz : {true, false}) {
        SCOPED_TRACE(basarisiz ? "başarısız çağrı" : "liste olmayan yük");
        if (basarisiz) ret("/StokKategori/Listele", "[]");
        else veri("/StokKategori/Listele", R"({"adi":"X"})");
        // Each round starts clean: the recorded requests are cleared so that exactly one can be
        // expected below, and the overlay flag is read once just to reset it.
        server.clearRequests();
        ortuGosterildi();
        EXPECT_EQ(calistir(s.stokKategoriListesi()), QStringList({"A", "B"}));
        EXPECT_EQ(tekIstek("/Stok/StokListesi"), Alanlar({{"aranan", ""}}));
        EXPECT_TRUE(ortuGosterildi());
    }
}

TEST_F(StokFiyatServis, DovizTopluVeSiradakiKod)
{
    StokServis s;
    // The count is cut to a whole number, so 7.9 gives 7, and a missing count gives 0. There is no
    // value at all when ok is false, when the count is text, or when the call failed, so a caller
    // can tell "nothing changed" from "did not work".
    const std::vector<std::tuple<bool, std::string, std::optional<qint64>>> durumlar = {
        {true, R"({"ok":true,"adet":7})", 7},      {true, R"({"ok":true,"adet":7.9})", 7},
        {true, R"({"ok":true})", 0},               {true, R"({"ok":false,"adet":7})", std::nullopt},
        {true, R"({"ok":true,"adet":"7"})", std::nullopt}, {false, R"({"ok":true,"adet":7})", std::nullopt},
    };
    for (const auto& [basarili, yuk, adet] : durumlar) {
        if (basarili) veri("/Stok/StokDovizToplu", yuk);
        else ret("/Stok/StokDovizToplu", yuk);
        EXPECT_EQ(calistir(s.dovizToplu(1, false)), adet) << yuk;
    }
    veri("/Stok/SiradakiKod", R"("STK-0301")");
    EXPECT_EQ(calistir(s.siradakiKod()), QStringLiteral("STK-0301"));
    // Saving a card is judged by the call alone, so a null payload still counts as success.
    veri("/Stok/StokEkleGuncelle", "null");
    EXPECT_TRUE(calistir(s.ekleGuncelle(EntStok())));
    ret("/Stok/StokEkleGuncelle");
    EXPECT_FALSE(calistir(s.ekleGuncelle(EntStok())));
}

TEST_F(StokFiyatServis, StokHareketSonuclari)
{
    StokHareketServis s;
    veri("/StokHareket/Ekstre", R"({"miktar":12.5,"hareketler":[{"id":1,"giris":12.5,"kalan":12.5}]})");
    StokEkstre e = calistir(s.ekstre(5));
    EXPECT_EQ(e.miktar, 12.5);
    EXPECT_EQ(e.hareketler.size(), 1);
    // The statement is taken whole or not at all. In the third payload miktar is a readable 3, but
    // one movement with a text tur brings the quantity back to 0 as well.
    for (const std::string yuk : {"null", R"({"miktar":"3"})", R"({"miktar":3,"hareketler":[{"tur":"1"}]})"}) {
        veri("/StokHareket/Ekstre", yuk);
        e = calistir(s.ekstre(5));
        EXPECT_EQ(e.miktar, 0.0) << yuk;
        EXPECT_TRUE(e.hareketler.isEmpty()) << yuk;
    }
    veri("/StokHareket/Ekstre", "{}");
    EXPECT_EQ(calistir(s.ekstre(5)).miktar, 0.0);

    // Card 5 comes twice and the later row wins, which gives 4 and not the sum 7. The row without
    // miktar counts as 0.
    veri("/StokHareket/Bakiyeler", R"([{"stokId":5,"miktar":3},{"stokId":6},{"stokId":5,"miktar":4}])");
    const SayiHaritasi b = calistir(s.bakiyeler());
    EXPECT_EQ(b.value(5), 4.0);
    EXPECT_EQ(b.bul(6), 0.0);

    // An empty object is a valid reply with quantity 0, while null or a bare 17 is no object and
    // gives no value. A failed call gives none either, even with a good payload.
    const std::vector<std::tuple<bool, std::string, std::optional<double>>> yeniMiktar = {
        {true, R"({"miktar":17})", 17.0}, {true, "{}", 0.0},       {true, "null", std::nullopt},
        {true, "17", std::nullopt},       {false, R"({"miktar":17})", std::nullopt},
    };
    for (const auto& [basarili, yuk, miktar] : yeniMiktar) {
        if (basarili) veri("/StokHareket/ElleHareketEkle", yuk);
        else ret("/StokHareket/ElleHareketEkle", yuk);
        EXPECT_EQ(calistir(s.elleHareketEkle(5, 2, 1, 12.5, QString(), QString(), QDateTime::currentDateTime())), miktar)
            << yuk;
    }
    // The loop sent this request several times, so the last one is looked at. The price must go
    // out with a decimal point.
    EXPECT_EQ(server.requests("/api/StokHareket/ElleHareketEkle").back().field("birimFiyat"), "12.5");

    veri("/StokHareket/SayimKaydet", R"({"sayimNo":3,"artan":2,"azalan":1,"ayni":40})");
    const std::optional<JsonNesne> sonuc = calistir(s.sayimKaydet(SayiHaritasi(), QDateTime::currentDateTime(), QString()));
    ASSERT_TRUE(sonuc);
    EXPECT_EQ(sonuc->value("ayni").toInt(), 40);
    // A list where an object is expected gives no result, unlike the object above, whose fields
    // reach the caller as they came.
    veri("/StokHareket/SayimKaydet", "[]");
    EXPECT_FALSE(calistir(s.sayimKaydet(SayiHaritasi(), QDateTime::currentDateTime(), QString())));

    veri("/StokHareket/SayimListesi", R"([{"sayimNo":3,"tarih":"2024-12-31","urun":3,"girisDegeri":125.5}])");
    const QList<JsonNesne> sayimlar = calistir(s.sayimListesi());
    ASSERT_EQ(sayimlar.size(), 1);
    EXPECT_EQ(sayimlar[0].value("girisDegeri").toDouble(), 125.5);
    // The payload does hold a row, so the empty list comes from the failed call.
    ret("/StokHareket/SayimListesi", "[{}]");
    EXPECT_TRUE(calistir(s.sayimListesi()).isEmpty());
}

TEST_F(StokFiyatServis, BirimVeFiyatListesiOkVeMesaj)
{
    BirimServis birim;
    FiyatListesiServis fiyat;
    struct Durum {
        bool basarili;
        std::string yuk;
        bool ok;
        QString mesaj;
    };
    // The third case is the one to keep in mind: the call fails, yet the message in its payload
    // must still reach the user. A null payload gives false with an empty message.
    const std::vector<Durum> durumlar = {
        {true, R"({"ok":true,"mesaj":"Birim kaydedildi"})", true, "Birim kaydedildi"},
        {true, R"({"ok":false,"mesaj":"Bu birim stok kartlarında kullanılıyor"})", false,
         "Bu birim stok kartlarında kullanılıyor"},
        {false, R"({"ok":false,"mesaj":"Aynı adla birim var"})", false, "Aynı adla birim var"},
        {true, "null", false, ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yuk);
        // The same reply is set on all four paths, so that each case is checked for units and
        // price lists alike. Deleting a price list returns just the flag, so no message is
        // compared there.
        for (const char* path : {"/Birim/EkleGuncelle", "/Birim/Sil", "/FiyatListesi/EkleGuncelle", "/FiyatListesi/Sil"}) {
            if (d.basarili) veri(path, d.yuk);
            else ret(path, d.yuk);
        }
        EXPECT_EQ(calistir(birim.ekleGuncelle(EntBirim())), std::make_pair(d.ok, d.mesaj));
        EXPECT_EQ(calistir(birim.sil(1)), std::make_pair(d.ok, d.mesaj));
        EXPECT_EQ(calistir(fiyat.ekleGuncelle(EntFiyatListesi())), std::make_pair(d.ok, d.mesaj));
        EXPECT_EQ(calistir(fiyat.sil(1)), d.ok);
    }
}

TEST_F(StokFiyatServis, ListelerVeFiyatKaydi)
{
    FiyatListesiServis fiyat;
    BirimServis birim;
    veri("/FiyatListesi/Listele", R"([{"id":1,"adi":"Perakende"},{"id":2,"adi":"Bayi","dovizTuru":2}])");
    const QList<EntFiyatListesi> listeler = calistir(fiyat.listele());
    ASSERT_EQ(listeler.size(), 2);
    EXPECT_EQ(listeler[1].sembol(), QStringLiteral("$"));
    veri("/Birim/Listele", R"([{"id":1,"adi":"Adet","stokSayisi":200}])");
    EXPECT_EQ(calistir(birim.listele()).size(), 1);
    ret("/Birim/Listele", R"([{"id":1}])");
    EXPECT_TRUE(calistir(birim.listele()).isEmpty());

    veri("/FiyatListesi/Fiyatlar", R"([{"stokId":12,"fiyat":95.5},{"stokId":13}])");
    const QList<EntListeFiyat> satirlar = calistir(fiyat.fiyatlar(2));
    ASSERT_EQ(satirlar.size(), 2);
    // A row just read from the server counts as unchanged. These same rows are passed to kaydet
    // below.
    EXPECT_FALSE(satirlar[0].degisti());

    // Here degisen must be a whole number: 2.0 discards the reply and gives false and 0 although
    // ok is true, while a missing degisen is 0. The payload of a failed call is still read, hence
    // false with 1.
    const std::vector<std::tuple<bool, std::string, bool, qint64>> kayitlar = {
        {true, R"({"ok":true,"degisen":2})", true, 2},
        {true, R"({"ok":true})", true, 0},
        {false, R"({"ok":false,"degisen":1})", false, 1},
        {true, R"({"ok":true,"degisen":2.0})", false, 0},
        {true, "null", false, 0},
    };
    for (const auto& [basarili, yuk, ok, degisen] : kayitlar) {
        if (basarili) veri("/FiyatListesi/FiyatlarKaydet", yuk);
        else ret("/FiyatListesi/FiyatlarKaydet", yuk);
        EXPECT_EQ(calistir(fiyat.kaydet(2, satirlar)), std::make_pair(ok, degisen)) << yuk;
    }
}

TEST_F(StokFiyatServis, FiyatBulSonuclari)
{
    FiyatListesiServis fiyat;
    const QList<qint64> idler{12, 15, 20};
    // Card 12 is priced twice and the later 11 wins, and card 15 has no price and counts as 0.
    // Card 20 is asked for but not answered, and it must not be added, so the size is 2.
    veri("/FiyatListesi/FiyatBul",
         R"({"listeAdi":"Bayi","dovizTuru":2,"fiyatlar":[{"stokId":12,"fiyat":10.5},{"stokId":15},{"stokId":12,"fiyat":11}]})");
    FiyatBulSonuc s = calistir(fiyat.fiyatBul(3, idler));
    EXPECT_EQ(s.listeAdi, QStringLiteral("Bayi"));
    EXPECT_EQ(s.dovizTuru, 2);
    ASSERT_EQ(s.fiyatlar.size(), 2);
    EXPECT_EQ(s.fiyatlar.value(12), 11.0);
    EXPECT_EQ(s.fiyatlar.bul(15), 0.0);

    // The name accepts a number and turns it into text. The currency does not accept text, so "2"
    // is ignored and the default 1 is used, without discarding the rest.
    veri("/FiyatListesi/FiyatBul", R"({"listeAdi":5,"dovizTuru":"2"})");
    s = calistir(fiyat.fiyatBul(3, idler));
    EXPECT_EQ(s.listeAdi, QStringLiteral("5"));
    EXPECT_EQ(s.dovizTuru, 1);
    EXPECT_TRUE(s.fiyatlar.isEmpty());

    // Each of these resets the whole result, so the name is empty and the currency 1 even where
    // the payload holds a readable "Bayi" and 2. In the third one the cause is a price row without
    // a stokId.
    const std::vector<std::pair<bool, std::string>> notr = {
        {false, R"({"listeAdi":"Bayi","dovizTuru":2})"},
        {true, R"({"listeAdi":"Bayi","dovizTuru":2,"fiyatlar":{}})"},
        {true, R"({"listeAdi":"Bayi","dovizTuru":2,"fiyatlar":[{"fiyat":1}]})"},
        {true, "[]"},
    };
    for (const auto& [basarili, yuk] : notr) {
        if (basarili) veri("/FiyatListesi/FiyatBul", yuk);
        else ret("/FiyatListesi/FiyatBul", yuk);
        s = calistir(fiyat.fiyatBul(3, idler));
        EXPECT_EQ(s.listeAdi, QString()) << yuk;
        EXPECT_EQ(s.dovizTuru, 1) << yuk;
        EXPECT_TRUE(s.fiyatlar.isEmpty()) << yuk;
    }
}

TEST(FiyatCevirme, IkiBasamakYuvarlama)
{
    struct Durum {
        int kaynak, hedef;
        double fiyat, kur, sonuc;
    };
    // From 1 to 2 divides by the rate and from 2 to 1 multiplies: 1000 / 38.25 = 26.143... gives
    // 26.14, and 26.14 * 38.25 = 999.855 gives 999.86. Equal currencies or a rate of 0 or less
    // return the price as it is, so 10.123 keeps three decimals. Half a cent goes away from zero,
    // 0.125 to 0.13, but 1.005 is stored slightly below its written value and gives 1.0. Source 3
    // is multiplied just as 2 is.
    const std::vector<Durum> durumlar = {
        {1, 2, 1000, 38.25, 26.14},  {2, 1, 26.14, 38.25, 999.86}, {2, 2, 10, 38.25, 10},
        {1, 2, 10, 0, 10},           {1, 2, 10, -3, 10},           {1, 2, 100, 3, 33.33},
        {2, 1, 1.005, 1, 1.0},       {2, 1, 0.125, 1, 0.13},       {1, 2, -100, 3, -33.33},
        {3, 1, 2, 38.25, 76.5},      {1, 1, 10.123, 38.25, 10.123},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(::testing::Message() << d.kaynak << "->" << d.hedef << " " << d.fiyat << " @" << d.kur);
        // The comparison is exact, so the result must be the very double that the two-decimal
        // literal stands for, with no leftover from the rounding.
        EXPECT_EQ(FiyatListesiServis::cevir(d.kaynak, d.hedef, d.fiyat, d.kur), d.sonuc);
    }
}

}  // namespace
