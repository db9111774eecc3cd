/*
 * Checks how the service, status and customer records are read from JSON and written back, without
 * a server. The helper oku() parses text into an optional record, anahtarlar() lists the keys
 * written, and gidipGel() writes a record and reads it again. The tests fix the defaults of a new
 * record, the key order, the accepted date forms and the wrong types that make a whole read fail.
 * A new record and one read from an empty object differ: the first carries defaults, the second
 * has nothing set.
 */
#include "kayit.oku.h"

#include "library/models/ent.durum.h"
#include "library/models/ent.musteri.h"
#include "library/models/ent.servis.h"

#include <functional>

namespace {

// Local time without a zone; the dates without a "Z" in the samples below must be read as exactly
// this.
const QDateTime kYerel(QDate(2024, 3, 5), QTime(10, 20, 30));

// One row with both kinds of date: eklemeTarihi is local and has no fraction, guncellemeTarihi is
// UTC with microseconds. The round trip must keep them apart.
const QByteArray kSatir =
    R"({"id":501,"kayitBaslik":"Yazıcı kağıt sıkıştırıyor","ekleyenKullaniciId":1,)"
    R"("eklemeTarihi":"2024-03-05T10:20:30","guncellemeTarihi":"2024-03-06T07:20:30.123456Z",)"
    R"("musteriKodu":"C-0001","musteriUnvani":"Yıldız Gıda Ltd. Şti.","detayIcerik":"Besleme silindiri aşınmış.",)"
    R"("durumAdi":"Arıza Tespiti","aktiflik":true,"kayitId":77,"teslimAlan":"Mehmet Yıldırım",)"
    R"("teslimEdildi":false,"sonIslemYapanKisi":"Yönetici Hesabı"})";

TEST(EntServisKayitKaydi, UygulamaninYaptigiKayitVarsayilanlarlaYazilir)
{
    const EntServisKayit yeni;
    // Compared as text, so the order of the keys and the written nulls are fixed too: an unset
    // field goes out as null and is not left out.
    EXPECT_EQ(yeni.toJson().yaz(),
              R"({"id":0,"musteriId":null,"kayitBaslik":null,"eklemeTarihi":null,"ekleyenKullaniciId":null,)"
              R"("aktiflik":null,"durumId":-1,"detayId":0,"detayEkleyenKullaniciId":0,"kullaniciId":0,)"
              R"("icerik":null,"teslimEdildi":false})");
    // Read from JSON every key is as read: no -1, no 0, no false.
    const auto bos = oku<EntServisKayit>("{}");
    ASSERT_TRUE(bos);
    // bos() is the record with nothing set, the same as reading "{}"; callers can compare against
    // it to recognise an empty record.
    EXPECT_EQ(*bos, EntServisKayit::bos());
    EXPECT_FALSE(bos->durumId.has_value());
    EXPECT_FALSE(bos->teslimEdildi.has_value());
    EXPECT_FALSE(bos->id.has_value());
}

TEST(EntServisKayitKaydi, OkumaTablosu)
{
    using Kontrol = std::function<void(const EntServisKayit&)>;
    // Each row gives a name, the JSON, whether it can be read, and a check to run on the record.
    // Rows that must fail have no check. One field of the wrong type is enough to reject the whole
    // record.
    const std::vector<OkumaDurumu<EntServisKayit, Kontrol>> durumlar = {
        {"tam kayıt",
         R"({"id":77,"musteriId":12,"kayitBaslik":"Dizüstü açılmıyor","eklemeTarihi":"2024-03-05T10:20:30",)"
         R"("ekleyenKullaniciId":1,"aktiflik":true,"durumId":3,"detayId":0,"detayEkleyenKullaniciId":2,)"
         R"("kullaniciId":2,"icerik":"Entegre siparişi verildi.","teslimEdildi":false})",
         true,
         [](const EntServisKayit& k) {
             EXPECT_EQ(k.id, 77);
             EXPECT_EQ(k.musteriId, 12);
             EXPECT_EQ(k.eklemeTarihi->zaman, kYerel);
             EXPECT_EQ(k.durumId, 3);
             EXPECT_EQ(k.icerik, QStringLiteral("Entegre siparişi verildi."));
             EXPECT_EQ(k.teslimEdildi, false);
         }},
        {"tamsayı kesirden kırpılır", R"({"id":12.7,"durumId":-3.9})", true,
         [](const EntServisKayit& k) {
             // Cut towards zero, not rounded: 12.7 becomes 12, and -3.9 becomes -3 where rounding
             // down would give -4.
             EXPECT_EQ(k.id, 12);
             EXPECT_EQ(k.durumId, -3);
         }},
        {"null alan boş kalır", R"({"durumId":null,"teslimEdildi":null})", true,
         [](const EntServisKayit& k) { EXPECT_FALSE(k.durumId || k.teslimEdildi); }},
        {"tarih metin biçimlerinden biri olmalı", R"({"eklemeTarihi":"05.03.2024"})", false, {}},
        {"tarih metin olmalı", R"({"eklemeTarihi":20240305})", false, {}},
        {"tamsayı metin olamaz", R"({"durumId":"3"})", false, {}},
        {"başlık metin olmalı", R"({"kayitBaslik":5})", false, {}},
        {"bayrak true/false olmalı", R"({"teslimEdildi":1})", false, {}},
        {"nesne olmalı", "[]", false, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto k = oku<EntServisKayit>(d.json);
        // Stops at a wrong outcome, and the name from the trace says which row it was.
        ASSERT_EQ(k.has_value(), d.okunur);
        // Rows without a check hold an empty function, and calling one would throw.
        if (k && d.kontrol) d.kontrol(*k);
    }
}

TEST(EntServisDetayKaydi, OkunurYazilirVeGeriOkunur)
{
    const auto d = oku<EntServisDetay>(
        R"({"id":9,"kayitId":77,"detayIcerik":"Teslim alındı.","eklemeTarihi":"2024-03-05T07:20:30Z",)"
        R"("ekleyenKullaniciId":2.0,"durumId":1,"teslimEdildi":true})");
    ASSERT_TRUE(d);
    // JSON does not separate 2.0 from 2, so a whole number written with a fraction is accepted.
    EXPECT_EQ(d->ekleyenKullaniciId, 2);
    // The "Z" at the end marks the date as UTC, and the record remembers this for writing.
    EXPECT_TRUE(d->eklemeTarihi->utc());
    EXPECT_EQ(anahtarlar(d->toJson()), QStringList({"id", "kayitId", "detayIcerik", "eklemeTarihi",
                                                    "ekleyenKullaniciId", "durumId", "teslimEdildi"}));
    // The date was read without a fraction and is written with three digits, keeping its "Z".
    EXPECT_NE(d->toJson().yaz().indexOf(R"("eklemeTarihi":"2024-03-05T07:20:30.000Z")"), -1);
    // The round trip compares records, not texts, so the added ".000" does not matter.
    EXPECT_EQ(gidipGel(*d), d);
    EXPECT_FALSE(oku<EntServisDetay>(R"({"detayIcerik":["a"]})"));
    // The form is right but 30 February does not exist, so the date is refused instead of rolling
    // over into March.
    EXPECT_FALSE(oku<EntServisDetay>(R"({"eklemeTarihi":"2024-02-30"})"));
}

TEST(EntVwServisKayitKaydi, SatirHaritayaYazilipGeriOkununcaAyniKalir)
{
    const auto satir = oku<EntVwServisKayit>(kSatir);
    ASSERT_TRUE(satir);
    EXPECT_EQ(satir->eklemeTarihi->zaman, kYerel);
    EXPECT_FALSE(satir->eklemeTarihi->utc());
    EXPECT_TRUE(satir->guncellemeTarihi->utc());
    // mikro holds only the digits after the milliseconds: .123456 splits into 123 ms and 456.
    EXPECT_EQ(satir->guncellemeTarihi->mikro, 456);
    const JsonNesne harita = satir->toJson();
    // The written keys must match the sample's in number and order; a field added to the record
    // has to be added here too.
    EXPECT_EQ(anahtarlar(harita),
              QStringList({"id", "kayitBaslik", "ekleyenKullaniciId", "eklemeTarihi", "guncellemeTarihi", "musteriKodu",
                           "musteriUnvani", "detayIcerik", "durumAdi", "aktiflik", "kayitId", "teslimAlan", "teslimEdildi",
                           "sonIslemYapanKisi"}));
    // A local date gets its milliseconds but no "Z"; adding one would move the moment for whoever
    // reads it next.
    EXPECT_NE(harita.yaz().indexOf(R"("eklemeTarihi":"2024-03-05T10:20:30.000")"), -1);
    // Six digits come back because the microseconds are not zero; with zero the fraction stays at
    // three, as above.
    EXPECT_NE(harita.yaz().indexOf(R"("guncellemeTarihi":"2024-03-06T07:20:30.123456Z")"), -1);
    EXPECT_EQ(gidipGel(*satir), satir);
    // A row with empty fields survives as well.
    const auto seyrek = oku<EntVwServisKayit>(R"({"id":1,"kayitId":2})");
    ASSERT_TRUE(seyrek);
    EXPECT_EQ(gidipGel(*seyrek), seyrek);
    EXPECT_FALSE(oku<EntVwServisKayit>(R"({"guncellemeTarihi":"dün"})"));
    EXPECT_FALSE(oku<EntVwServisKayit>(R"({"aktiflik":"true"})"));
}

TEST(EntDurumKaydi, OkumaYazmaVeVarsayilan)
{
    // A new status has id 0 and everything else null, so only the id has a default here.
    EXPECT_EQ(EntDurum().toJson().yaz(),
              R"({"id":0,"durumAdi":null,"durumAciklamasi":null,"ekleyenKullaniciId":null,"eklemeTarihi":null,"aktiflik":null})");
    const auto d = oku<EntDurum>(R"({"id":3,"durumAdi":"Parça Bekleniyor","durumAciklamasi":"Sipariş verildi",)"
                                 R"("ekleyenKullaniciId":1,"eklemeTarihi":"2024-03-05 10:20:30","aktiflik":true})");
    ASSERT_TRUE(d);
    // A space between date and time is read like the "T" form.
    EXPECT_EQ(d->eklemeTarihi->zaman, kYerel);
    EXPECT_EQ(gidipGel(*d), d);
    const auto bos = oku<EntDurum>("{}");
    ASSERT_TRUE(bos);
    EXPECT_FALSE(bos->id.has_value());
    // One wrong type for each kind of field: text for a number, a number for a text, a number for
    // a flag and a flag for a date.
    for (const QByteArray& json : {QByteArray(R"({"id":"3"})"), QByteArray(R"({"durumAdi":3})"), QByteArray(R"({"aktiflik":0})"),
                                  QByteArray(R"({"eklemeTarihi":true})")}) {
        SCOPED_TRACE(json.constData());
        EXPECT_FALSE(oku<EntDurum>(json));
    }
}

TEST(EntMusteriKaydi, UrunMetniOkunmadanTasinir)
{
    // The backslashes are part of the raw string. They escape the inner quotes, so the list can
    // sit inside the outer JSON as one text value.
    const QByteArray urunler = R"([{\"urunId\":1,\"urunAdi\":\"Yedekleme\",\"bitisTarihi\":\"2027-01-01T00:00:00.000\"}])";
    const auto m = oku<EntMusteri>(R"({"id":4,"musteriKodu":"M-004","musteriUnvani":"Ayşe Kılıç","musteriTel":"0532 111 22 33",)"
                                   R"("musteriTel2":null,"musteriVkn":null,"musteriVd":null,"musteriTc":"12345678950",)"
                                   R"("musteriMail":"ayse@eposta.com.tr","musteriUrunleriJson":")" +
                                   urunler + R"(","eklemeTarihi":"2024-03-05T10:20:30.5","ekleyenKullaniciId":1})");
    ASSERT_TRUE(m);
    // The first 11 characters show that the escapes were undone once and the text was otherwise
    // left as it came.
    EXPECT_EQ(m->musteriUrunleriJson->left(11), QStringLiteral("[{\"urunId\":"));
    // A fraction of one digit means tenths: ".5" is 500 ms, not 5.
    EXPECT_EQ(m->eklemeTarihi->zaman.time().msec(), 500);
    EXPECT_EQ(anahtarlar(m->toJson()),
              QStringList({"id", "musteriKodu", "musteriUnvani", "musteriTel", "musteriTel2", "musteriVkn", "musteriVd", "musteriTc",
                           "musteriMail", "musteriUrunleriJson", "eklemeTarihi", "ekleyenKullaniciId"}));
    EXPECT_EQ(gidipGel(*m), m);
    EXPECT_EQ(EntMusteri().id, 0);
    EXPECT_FALSE(EntMusteri().musteriUrunleriJson.has_value());
    // The product list is a text: an array in its place fails the read.
    EXPECT_FALSE(oku<EntMusteri>(R"({"musteriUrunleriJson":[]})"));
    // musteriVkn is a text field as well, so a bare number is refused rather than converted.
    EXPECT_FALSE(oku<EntMusteri>(R"({"musteriVkn":1234567890})"));
}

}  // namespace
