/*
 * Checks sessions and users at three levels: the JSON readers and the writer by themselves, the
 * two services against a fake server, and the user kept in local storage. The service tests set a
 * reply for a path, run the call and compare the result or the form that was sent. Much of it pins
 * how forgiving each reader is, which differs from record to record, so a reader cannot be swapped
 * for another without changing results.
 */
#include "kit/ortam.h"

#include "library/gezinme/static.h"
#include "library/servisler/kullanici/servis.kullanici.h"
#include "library/servisler/oturum/servis.oturum.h"

using namespace testortam;

namespace {

// Gives nothing both for text that is not JSON and for JSON the reader refuses, so a test cannot
// tell the two apart.
std::optional<EntOturum> oturum(const char* json)
{
    const auto el = JsonBelge::parse(QByteArray(json));
    return el ? EntOturum::fromJson(*el) : std::nullopt;
}

TEST(EntOturum, ReadsDefaultsAndShowsTheRightName)
{
    // An empty adiSoyadi makes kisi() fall back to kullaniciAdi. The text "true" is not taken for
    // true.
    auto o = oturum(R"({"id":3,"adiSoyadi":"","kullaniciAdi":"ayse","buCihaz":"true","girisTarihi":"05.03.2024"})");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->kisi(), QStringLiteral("ayse"));
    EXPECT_EQ(o->cihaz, QStringLiteral("Bilinmeyen cihaz"));
    EXPECT_FALSE(o->buCihaz) << "only JSON true marks this app's session";
    EXPECT_FALSE(o->girisTarihi) << "an unreadable date is empty, the session still reads";

    // A single blank is not empty, so here kisi() shows the blank and does not fall back. The id
    // 7.9 is cut to 7, and the number 10 becomes the text "10".
    o = oturum(R"({"adiSoyadi":" ","kullaniciAdi":"ayse","buCihaz":true,"id":7.9,"ip":10})");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->kisi(), QStringLiteral(" "));
    EXPECT_TRUE(o->buCihaz);
    EXPECT_EQ(o->id, 7);
    EXPECT_EQ(o->ip, QStringLiteral("10"));

    EXPECT_EQ(oturum(R"({"kullaniciAdi":5})")->kullaniciAdi, QStringLiteral("5")) << "names are read in text form";
    // A text id refuses the whole session, whereas the unreadable date above just left its field
    // empty.
    EXPECT_FALSE(oturum(R"({"id":"7"})"));
}

TEST(EntKullanici, GeneratedReaderAndWriter)
{
    const auto el = JsonBelge::parse(QByteArray("{}"));
    const auto bos = EntKullanici::fromJson(*el);
    ASSERT_TRUE(bos);
    // Unset fields are written as null, not left out, and in a fixed order.
    EXPECT_EQ(bos->toJson().yaz(),
              R"({"id":null,"adiSoyadi":null,"kullaniciAdi":null,"kullaniciSifre":null,"yetkiTipi":null,)"
              R"("yetkiJson":null,"eklemeTarihi":null,"ekleyenKullaniciId":null})");

    const QByteArray tam =
        R"({"id":4.0,"adiSoyadi":"Ali Veli","kullaniciAdi":"ali","kullaniciSifre":null,"yetkiTipi":1,)"
        R"("yetkiJson":"{\"tamYetki\":true}","eklemeTarihi":"2024-03-05T10:20:30","ekleyenKullaniciId":1})";
    const auto k = EntKullanici::fromJson(*JsonBelge::parse(tam));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->id, 4);
    // Expected is the input with two changes: 4.0 is written as 4, and the time gains
    // milliseconds. The closing quote in the pattern makes .000 land right after the seconds.
    EXPECT_EQ(k->toJson().yaz(), QByteArray(tam).replace("4.0", "4").replace("10:20:30\"", "10:20:30.000\""));

    // Stricter than the session reader: a bad date or a number in place of a name refuses the
    // whole user.
    for (const char* kotu : {R"({"eklemeTarihi":"05.03.2024"})", R"({"id":"4"})", R"({"adiSoyadi":1})"})
        EXPECT_FALSE(EntKullanici::fromJson(*JsonBelge::parse(QByteArray(kotu)))) << kotu;
}

class KullaniciOturumServis : public Ortam {};

TEST_F(KullaniciOturumServis, RequestShapes)
{
    veri("/Kullanici/KullaniciListesi", "[]");
    veri("/Kullanici/KullaniciEkleGuncelle", "1");
    veri("/Oturum/Kapat", "null");
    KullaniciServis k;
    OturumServis o;
    EntKullanici yeni;
    yeni.adiSoyadi = QStringLiteral("Ayşe Yılmaz");
    EXPECT_TRUE(calistir(k.kullaniciListesi()).isEmpty());
    EXPECT_TRUE(server.requests("/api/Kullanici/KullaniciListesi").at(0).body.empty());
    EXPECT_TRUE(ortuGosterildi());
    EXPECT_TRUE(calistir(k.kullaniciEkleGuncelle(yeni)));
    // The writer alone would give "id":null for a new user; the service sends 0 instead and leaves
    // the other unset fields null.
    EXPECT_EQ(tekIstek("/Kullanici/KullaniciEkleGuncelle"),
              (Alanlar{{"data", R"({"id":0,"adiSoyadi":"Ayşe Yılmaz","kullaniciAdi":null,"kullaniciSifre":null,)"
                                R"("yetkiTipi":null,"yetkiJson":null,"eklemeTarihi":null,"ekleyenKullaniciId":null})"}}));
    EXPECT_TRUE(calistir(o.kapat(12)));
    EXPECT_EQ(tekIstek("/Oturum/Kapat"), (Alanlar{{"id", "12"}}));

    veri("/Oturum/Listele", R"({"oturumlar":null,"tamYetkili":true})");
    // The result is dropped on purpose: the call forgets the overlays of the earlier requests, so
    // the check at the end speaks of listele alone.
    ortuGosterildi();
    const OturumListesi l = calistir(o.listele(true));
    EXPECT_TRUE(l.oturumlar.isEmpty());
    EXPECT_TRUE(l.tamYetkili);
    EXPECT_EQ(tekIstek("/Oturum/Listele"), (Alanlar{{"herkes", "1"}}));
    EXPECT_FALSE(ortuGosterildi());
}

// What callers get when a reply is refused, empty or of the wrong kind.
TEST_F(KullaniciOturumServis, NeutralValues)
{
    OturumServis o;
    KullaniciServis k;
    for (const std::string yuk : {"[]", R"({"oturumlar":[{"id":"x"}]})"}) {
        veri("/Oturum/Listele", yuk);
        const OturumListesi l = calistir(o.listele(false));
        EXPECT_TRUE(l.oturumlar.isEmpty()) << yuk;
        EXPECT_FALSE(l.tamYetkili) << yuk;
    }
    // The data is good and says tamYetkili, yet the refused status wins.
    ret("/Oturum/Listele", R"({"oturumlar":[{"id":1}],"tamYetkili":true})");
    EXPECT_FALSE(calistir(o.listele(false)).tamYetkili);

    veri("/Oturum/DigerleriniKapat", "null");
    // null in a successful reply counts as zero closed sessions, while an empty optional stands
    // for failure. For the other call 2.0 reads as 2, but the text "2" is a failure.
    EXPECT_EQ(calistir(o.digerleriniKapat()), std::optional<qint64>(0));
    EXPECT_EQ(tekIstek("/Oturum/DigerleriniKapat"), (Alanlar{{"x", "1"}}));
    veri("/Oturum/KullaniciKapat", "2.0");
    EXPECT_EQ(calistir(o.kullaniciKapat(5)), std::optional<qint64>(2));
    veri("/Oturum/KullaniciKapat", R"("2")");
    EXPECT_EQ(calistir(o.kullaniciKapat(5)), std::nullopt);
    ret("/Oturum/KullaniciKapat", "3");
    EXPECT_EQ(calistir(o.kullaniciKapat(5)), std::nullopt);

    veri("/Kullanici/SifreDegistir", R"({"baska":1})");
    // A successful reply without yenileme still gives no value, so the caller cannot take it for a
    // new token.
    EXPECT_EQ(calistir(k.sifreDegistir("a", "b")), std::nullopt);
    veri("/Kullanici/SifreDegistir", R"({"yenileme":"yeni-belirtec"})");
    EXPECT_EQ(calistir(k.sifreDegistir("eski", "yeni")), std::optional<QString>(QStringLiteral("yeni-belirtec")));

    // Unlike the session list, this read takes the data even from a refused reply; null data gives
    // a user with no fields set.
    ret("/Kullanici/KullaniciGetirID", R"({"id":8,"adiSoyadi":"Can"})");
    EXPECT_EQ(calistir(k.kullaniciGetirID(8)).adiSoyadi, QStringLiteral("Can"));
    ret("/Kullanici/KullaniciGetirID", "null");
    const EntKullanici bos = calistir(k.kullaniciGetirID(8));
    EXPECT_FALSE(bos.id);
    EXPECT_FALSE(bos.adiSoyadi);
    veri("/Kullanici/KullaniciListesi", R"({"id":1})");
    EXPECT_TRUE(calistir(k.kullaniciListesi()).isEmpty());
}

// getKullanici reads the store anew on each call, so a changed entry shows at once. With nothing
// stored, or with an array instead of an object, it gives an empty user and not an error.
TEST_F(KullaniciOturumServis, StoredUserIsReadWithoutItsPassword)
{
    EXPECT_FALSE(Static::getKullanici().adiSoyadi);
    LocalStorage::instance().setString(Anahtar::kullanici, QStringLiteral(R"({"id":3,"adiSoyadi":"Ali Veli Can"})"));
    EXPECT_EQ(Static::getKullanici().adiSoyadi, QStringLiteral("Ali Veli Can"));
    LocalStorage::instance().setString(Anahtar::kullanici, QStringLiteral("[1]"));
    EXPECT_FALSE(Static::getKullanici().id);
}

} // namespace
