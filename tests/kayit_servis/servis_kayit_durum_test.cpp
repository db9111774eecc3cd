/*
 * Covers the record, status and customer services against a fake server: the requests they send,
 * the values they read, and the neutral values they return for answers they cannot use. Two pieces
 * of state reach beyond a single call: the stored "kullanici" entry, from which a record save
 * takes the user, and Static::durumListesi, which a successful status fetch replaces. The fixture
 * clears that list before and after each test, so one test's statuses cannot leak into another.
 */
#include "kit/ortam.h"

#include "library/gezinme/static.h"
#include "library/servisler/durum/servis.durum.h"
#include "library/servisler/musteri/servis.musteri.h"
#include "library/servisler/servis/servis.kayit.h"

namespace {

using namespace testortam;

// Two statuses in the server's own form, used to fill the shared list that the last test then
// tries to disturb.
const std::string kDurumlar =
    R"([{"id":1,"durumAdi":"Teslim Alındı","durumAciklamasi":null,"ekleyenKullaniciId":1,"eklemeTarihi":"2024-03-05T10:20:30","aktiflik":true},)"
    R"({"id":2,"durumAdi":"Onarımda","durumAciklamasi":"Onarım sürüyor","ekleyenKullaniciId":1,"eklemeTarihi":"2024-03-06T10:20:30","aktiflik":true}])";

class ServisKayitServisi : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        Static::durumListesi.clear();
    }
    void TearDown() override
    {
        // Cleared on the way out as well, since other fixtures in the same program may not clear
        // it before they start.
        Static::durumListesi.clear();
        Ortam::TearDown();
    }
    void kullaniciSakla(const char* json)
    {
        // The parse result is dereferenced unchecked, so the text passed in must be a valid JSON
        // object.
        LocalStorage::instance().setMap(QStringLiteral("kullanici"), *JsonNesne::parse(json));
    }
    KayitServis kayitlar;
    DurumServis durumlar;
    MusteriServis musteriler;
};

TEST_F(ServisKayitServisi, IstekBicimleri)
{
    // The id 7 stored here must turn up as detayEkleyenKullaniciId in the save request below,
    // although the record never sets it.
    kullaniciSakla(R"({"id":7,"adiSoyadi":"Mehmet Yıldırım","kullaniciAdi":"mehmet"})");
    EntServisKayit kayit;
    EntDurum durum;
    durum.durumAdi = QStringLiteral("Hazır & Bekliyor");
    EntMusteri musteri;
    musteri.musteriUnvani = QStringLiteral("Ayşe Kılıç");
    // Names and products contain "&" and "+", which have a meaning of their own in form data and
    // must arrive unchanged.
    musteri.musteriUrunleriJson = QStringLiteral(R"([{"urunAdi":"Yedekleme + Bakım"}])");

    struct Durum {
        std::string yol;
        std::function<void()> cagri;
        Alanlar alanlar;
        bool govdeVar;
    };
    // The search text keeps its outer spaces, "&", "%" and "+", and -5 is sent as it is, so the
    // services neither trim nor check their arguments. Only the status list goes out without a
    // body; the customer list sends an empty "aranan" instead. The saves put the whole record as
    // JSON text into one "data" field.
    const std::vector<Durum> durumlar_ = {
        {"/api/Servis/ServisKayitlari", [&] { calistir(kayitlar.veriListesi(QStringLiteral(" yazıcı & 50% + "))); },
         {{"aranan", " yazıcı & 50% + "}}, true},
        {"/api/Servis/ServisKayitGetirID", [&] { calistir(kayitlar.servisKayitGetirID(77)); }, {{"kayitID", "77"}}, true},
        {"/api/Servis/ServisDetaylari", [&] { calistir(kayitlar.detaylarGetirKayitID(-5)); }, {{"kayitID", "-5"}}, true},
        {"/api/Servis/ServisKaydiEkleGuncelle", [&] { calistir(kayitlar.ekleGuncelle(kayit)); },
         {{"data", R"({"id":0,"musteriId":null,"kayitBaslik":null,"eklemeTarihi":null,"ekleyenKullaniciId":null,)"
                   R"("aktiflik":null,"durumId":-1,"detayId":0,"detayEkleyenKullaniciId":7,"kullaniciId":0,)"
                   R"("icerik":null,"teslimEdildi":false})"}},
         true},
        {"/api/Durum/DurumListesi", [&] { calistir(durumlar.veriListesi()); }, {}, false},
        {"/api/Durum/DurumEkleGuncelle", [&] { calistir(durumlar.ekleGuncelle(durum)); },
         {{"data", durum.toJson().yaz().toStdString()}}, true},
        {"/api/Musteri/MusteriListesi", [&] { calistir(musteriler.veriListesi()); }, {{"aranan", ""}}, true},
        {"/api/Musteri/MusteriEkleGuncelle", [&] { calistir(musteriler.ekleGuncelle(musteri)); },
         {{"data", musteri.toJson().yaz().toStdString()}}, true},
    };
    // Every operation of this family covers the screen while it runs.
    std::vector<IstekSatiri> satirlar;
    for (const Durum& d : durumlar_) satirlar.push_back({d.yol, d.cagri, d.alanlar, true, d.govdeVar});
    istekSekilleri(satirlar);
    // The save leaves the signed-in user on the caller's record.
    EXPECT_EQ(kayit.detayEkleyenKullaniciId, 7);
    // The expected status field above was built with the same toJson(), so the text is checked
    // once by itself: "&" stays plain in the JSON.
    EXPECT_NE(durum.toJson().yaz().indexOf(R"("durumAdi":"Hazır & Bekliyor")"), -1);
}

TEST_F(ServisKayitServisi, KaydiYazanKullaniciYoksaSifir)
{
    server.setReply("/api/Servis/ServisKaydiEkleGuncelle", FakeApiServer::ok("5"));
    // Nothing stored, an entry without an id, and an id that is text and not a number: all three
    // must count as no user.
    for (const char* saklanan : {static_cast<const char*>(nullptr), R"({"kullaniciAdi":"mehmet"})", R"({"id":"7"})"}) {
        SCOPED_TRACE(saklanan ? saklanan : "hiç kullanıcı yok");
        // Removes the entry from the round before, or the case with nothing stored would only hold
        // while it comes first.
        LocalStorage::instance().remove(QStringLiteral("kullanici"));
        if (saklanan) kullaniciSakla(saklanan);
        EntServisKayit kayit;
        // A leftover 99 shows that the save overwrites the field with 0 and does not merely leave
        // a default alone.
        kayit.detayEkleyenKullaniciId = 99;
        EXPECT_TRUE(calistir(kayitlar.ekleGuncelle(kayit)));
        EXPECT_EQ(kayit.detayEkleyenKullaniciId, 0);
    }
}

TEST_F(ServisKayitServisi, BasariliOkumalar)
{
    server.setReply("/api/Servis/ServisKayitlari",
                    FakeApiServer::ok(R"([{"id":1,"kayitId":77,"durumAdi":"Onarımda","guncellemeTarihi":"2024-03-06T10:00:00"},)"
                                      R"({"id":2,"kayitId":78}])"));
    server.setReply("/api/Servis/ServisKayitGetirID",
                    FakeApiServer::ok(R"({"id":77,"kayitBaslik":"Dizüstü açılmıyor","durumId":3,"detayId":0})"));
    server.setReply("/api/Servis/ServisDetaylari", FakeApiServer::ok(R"([{"id":9,"kayitId":77,"durumId":1},{"id":10,"kayitId":77}])"));
    server.setReply("/api/Musteri/MusteriListesi", FakeApiServer::ok(R"([{"id":4,"musteriUnvani":"Ayşe Kılıç"}])"));
    // The two saves get different payloads, a number and null, and both must report success.
    server.setReply("/api/Durum/DurumEkleGuncelle", FakeApiServer::ok("3"));
    server.setReply("/api/Musteri/MusteriEkleGuncelle", FakeApiServer::ok("null"));

    const QList<EntVwServisKayit> satirlar = calistir(kayitlar.veriListesi(QString()));
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0].durumAdi, QStringLiteral("Onarımda"));
    // The second row has no status name or date and must still be in the list, in the server's
    // order.
    EXPECT_EQ(satirlar[1].kayitId, 78);
    const EntServisKayit kayit = calistir(kayitlar.servisKayitGetirID(77));
    EXPECT_EQ(kayit.id, 77);
    EXPECT_EQ(kayit.durumId, 3);
    EXPECT_FALSE(kayit.kullaniciId.has_value());  // as read, not the app's default
    const QList<EntServisDetay> detaylar = calistir(kayitlar.detaylarGetirKayitID(77));
    ASSERT_EQ(detaylar.size(), 2);
    EXPECT_EQ(detaylar[0].id, 9);
    const QList<EntMusteri> liste = calistir(musteriler.veriListesi());
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].musteriUnvani, QStringLiteral("Ayşe Kılıç"));
    // Temporary objects are accepted here, while the record save above takes a named record
    // because it writes into it.
    EXPECT_TRUE(calistir(durumlar.ekleGuncelle(EntDurum())));
    EXPECT_TRUE(calistir(musteriler.ekleGuncelle(EntMusteri())));
    EXPECT_TRUE(gozcu.uyarilar.empty());
}

// Every operation against answers it cannot use: its neutral value, never a crash.
TEST_F(ServisKayitServisi, KullanilamayanCevaplardaNotrDeger)
{
    // One row is one reply for all five fetches. The lists must come back empty for each of them;
    // only the record fetch differs, which the last field tells.
    struct Durum {
        const char* ad;
        FakeApiServer::Cevap cevap;
        bool kayitOkunur;  // what the record fetch makes of it: a read record rather than an empty one
    };
    // The record fetch wants an object and looks at the payload, not the status: status 500 with
    // {"id":77} still gives a record. An object in place of a list is likewise a record to it,
    // while a list, a text or null is not. In the list with the ids 1 and "2" the good first
    // element is dropped along with the bad one, so no half list is returned.
    const std::vector<Durum> cevaplar = {
        {"hata durumu", FakeApiServer::fail(2, "Kayıt bulunamadı"), false},
        {"hata durumu, veri ile", FakeApiServer::Cevap{200, "application/json", R"({"sonucDurum":500,"sonuc":{"id":77},"sonucHata":"x"})"}, true},
        {"başarılı, veri yok", FakeApiServer::ok("null"), false},
        {"liste yerine metin", FakeApiServer::ok(R"("liste")"), false},
        {"liste yerine nesne", FakeApiServer::ok(R"({"id":1})"), true},
        {"okunamayan eleman", FakeApiServer::ok(R"([{"id":1},{"id":"2"}])"), false},
        {"nesne olmayan eleman", FakeApiServer::ok(R"([{"id":1},3])"), false},
        {"okunamayan nesne", FakeApiServer::ok(R"({"id":77,"eklemeTarihi":"05.03.2024"})"), false},
        {"\"ok\": false", FakeApiServer::ok(R"({"ok":false,"mesaj":"Liste alınamadı"})"), false},
        {"HTTP hatası", FakeApiServer::http(502, ""), false},
    };
    for (const auto& [ad, cevap, kayitOkunur] : cevaplar) {
        SCOPED_TRACE(ad);
        // The reply is set for each route anew, so no call sees the one from the row before.
        for (const char* yol : {"/api/Servis/ServisKayitlari", "/api/Servis/ServisKayitGetirID", "/api/Servis/ServisDetaylari",
                                "/api/Durum/DurumListesi", "/api/Musteri/MusteriListesi"})
            server.setReply(yol, cevap);
        EXPECT_TRUE(calistir(kayitlar.veriListesi(QStringLiteral("a"))).isEmpty());
        EXPECT_TRUE(calistir(kayitlar.detaylarGetirKayitID(1)).isEmpty());
        EXPECT_TRUE(calistir(durumlar.veriListesi()).isEmpty());
        EXPECT_TRUE(calistir(musteriler.veriListesi()).isEmpty());
        const EntServisKayit kayit = calistir(kayitlar.servisKayitGetirID(1));
        if (kayitOkunur) {
            // Only the id is asked for, since the rows that can be read carry different ids, 77
            // and 1.
            EXPECT_TRUE(kayit.id.has_value());
        } else {
            // The empty record has nothing set, not even the defaults of a new one, so an id of 0
            // or a status of -1 would fail here. The object with "ok": false ends up here too,
            // having none of the record's keys.
            EXPECT_EQ(kayit, EntServisKayit::bos());
        }
    }
    // Saves count only the status: status 1 is success whatever the payload.
    const std::vector<std::pair<const char*, FakeApiServer::Cevap>> kayitCevaplari = {
        {"hata durumu", FakeApiServer::fail(2, "Kaydedilemedi")},
        {"\"ok\": false, hata durumu", FakeApiServer::Cevap{200, "application/json", R"({"sonucDurum":3,"sonuc":{"ok":false},"sonucHata":null})"}},
        {"yetki yok", FakeApiServer::fail(403, "Yetkiniz yok")},
        {"HTTP hatası", FakeApiServer::http(502, "")},
    };
    for (const auto& [ad, cevap] : kayitCevaplari) {
        SCOPED_TRACE(ad);
        for (const char* yol : {"/api/Servis/ServisKaydiEkleGuncelle", "/api/Durum/DurumEkleGuncelle", "/api/Musteri/MusteriEkleGuncelle"})
            server.setReply(yol, cevap);
        // Built anew in each round, because the save writes the user into it.
        EntServisKayit kayit;
        EXPECT_FALSE(calistir(kayitlar.ekleGuncelle(kayit)));
        EXPECT_FALSE(calistir(durumlar.ekleGuncelle(EntDurum())));
        EXPECT_FALSE(calistir(musteriler.ekleGuncelle(EntMusteri())));
    }
    // No reply in this test held a readable status list, so the shared list must still be as SetUp
    // left it.
    EXPECT_TRUE(Static::durumListesi.isEmpty());
}

TEST_F(ServisKayitServisi, DurumListesiPaylasilanListeyiKorur)
{
    // The replies are used up one per call, in this order: a good list, three that cannot be used,
    // and another good one. An extra fetch added below would shift all that follow.
    server.setReplies("/api/Durum/DurumListesi",
                      {FakeApiServer::ok(kDurumlar), FakeApiServer::fail(500, "Sunucu hatası"), FakeApiServer::ok(R"([{"id":"1"}])"),
                       FakeApiServer::ok("null"), FakeApiServer::ok(R"([{"id":5,"durumAdi":"Hazır"}])")});
    QList<EntDurum> benim = calistir(durumlar.veriListesi());
    ASSERT_EQ(benim.size(), 2);
    // Has to hold before the copy is changed, or the checks after it would say nothing about
    // sharing.
    ASSERT_EQ(Static::durumListesi, benim);

    // The record list puts "Tümü" in front of its own copy; the shared list keeps the server's.
    EntDurum tumu;
    tumu.durumAdi = QStringLiteral("Tümü");
    benim.insert(0, tumu);
    // After the insert, index 1 is the server's first status, so this edits the element that sits
    // at index 0 in the shared list.
    benim[1].durumAdi = QStringLiteral("değişti");
    ASSERT_EQ(Static::durumListesi.size(), 2);
    EXPECT_EQ(Static::durumListesi[0].id, 1);
    EXPECT_EQ(Static::durumListesi[0].durumAdi, QStringLiteral("Teslim Alındı"));

    // A failed status, an unreadable list and a missing payload leave it as it was.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The caller gets an empty list although the shared one still holds two entries; the old
        // statuses are not handed out in place of a failed fetch.
        EXPECT_TRUE(calistir(durumlar.veriListesi()).isEmpty());
        ASSERT_EQ(Static::durumListesi.size(), 2);
        EXPECT_EQ(Static::durumListesi[1].durumAdi, QStringLiteral("Onarımda"));
    }
    const QList<EntDurum> son = calistir(durumlar.veriListesi());
    ASSERT_EQ(son.size(), 1);
    // A good answer replaces the shared list as a whole: the two old statuses are gone, not merged
    // with the new one.
    EXPECT_EQ(Static::durumListesi, son);
}

}  // namespace
