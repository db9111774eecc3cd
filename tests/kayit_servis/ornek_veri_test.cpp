/*
 * Runs the status, service record and customer services against the sample data and checks that
 * lists, single records and details can be read and that saved entries show up afterwards. The
 * status service also fills the shared Static::durumListesi, which outlives a single test, so the
 * fixture clears it at the end. The saving test depends on its order: the signed-in user is stored
 * and a status fetched before the record is saved.
 */
#include "kit/ortam.h"
#include "kayit.oku.h"
#include "sampledata.h"

#include "library/gezinme/static.h"
#include "library/servisler/durum/servis.durum.h"
#include "library/servisler/musteri/servis.musteri.h"
#include "library/servisler/servis/servis.kayit.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using namespace testortam;

// The sample server's service records must pass the app's own readers, or a person trying the
// program sees empty screens.
class OrnekServisVerisi : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        installSampleData(server);
    }
    void TearDown() override
    {
        Static::durumListesi.clear();
        Ortam::TearDown();
    }
};

TEST_F(OrnekServisVerisi, KayitlarDurumlarVeMusterilerOkunur)
{
    const QList<EntDurum> durumlar = calistir(DurumServis().veriListesi());
    ASSERT_GE(durumlar.size(), 5);
    // Fetching the statuses has a side effect: the same list is left in the shared variable.
    EXPECT_EQ(Static::durumListesi, durumlar);

    const QList<EntVwServisKayit> satirlar = calistir(KayitServis().veriListesi(QString()));
    ASSERT_GE(satirlar.size(), 6);
    // The flag is optional, and an unset one equals neither true nor false, so these two lines
    // need one row that is really delivered and one that really is not.
    EXPECT_TRUE(std::any_of(satirlar.begin(), satirlar.end(), [](const EntVwServisKayit& s) { return s.teslimEdildi == true; }));
    EXPECT_TRUE(std::any_of(satirlar.begin(), satirlar.end(), [](const EntVwServisKayit& s) { return s.teslimEdildi == false; }));
    for (const EntVwServisKayit& s : satirlar) {
        EXPECT_TRUE(s.musteriUnvani && s.durumAdi && s.guncellemeTarihi) << s.kayitBaslik->toStdString();
        EXPECT_EQ(gidipGel(s), s);
    }
    // The row's kayitId, not its own id, names the service record; the details are then fetched
    // with that record's id.
    const EntServisKayit kayit = calistir(KayitServis().servisKayitGetirID(*satirlar[0].kayitId));
    EXPECT_EQ(kayit.id, satirlar[0].kayitId);
    EXPECT_FALSE(calistir(KayitServis().detaylarGetirKayitID(*kayit.id)).isEmpty());

    const QList<EntMusteri> musteriler = calistir(MusteriServis().veriListesi());
    ASSERT_GE(musteriler.size(), 5);
    int urunSayisi = 0;
    for (const EntMusteri& m : musteriler) {
        // Customers without products are allowed; where the text is present it must parse as a
        // JSON array.
        if (!m.musteriUrunleriJson) continue;
        const QJsonDocument urunler = QJsonDocument::fromJson(m.musteriUrunleriJson->toUtf8());
        ASSERT_TRUE(urunler.isArray());
        urunSayisi += urunler.array().size();
    }
    EXPECT_GE(urunSayisi, 8);
}

TEST_F(OrnekServisVerisi, KaydedilenSatirListedeGorunur)
{
    // The save takes the user from this stored entry, and the server turns id 2 into the name
    // expected further down.
    LocalStorage::instance().setMap(QStringLiteral("kullanici"), *JsonNesne::parse(R"({"id":2,"kullaniciAdi":"depo"})"));
    const QList<EntDurum> durumlar = calistir(DurumServis().veriListesi());
    ASSERT_FALSE(durumlar.isEmpty());

    EntServisKayit yeni;
    yeni.musteriId = 1;
    yeni.kayitBaslik = QStringLiteral("Projeksiyon lambası değişimi");
    yeni.durumId = durumlar[0].id;
    yeni.icerik = QStringLiteral("Cihaz çantasıyla teslim alındı.");
    EXPECT_TRUE(calistir(KayitServis().ekleGuncelle(yeni)));
    // The search is in lower case while the title starts with a capital, so a hit also shows that
    // case is ignored.
    const QList<EntVwServisKayit> bulunan = calistir(KayitServis().veriListesi(QStringLiteral("projeksiyon")));
    ASSERT_EQ(bulunan.size(), 1);
    EXPECT_EQ(bulunan[0].detayIcerik, yeni.icerik);
    EXPECT_EQ(bulunan[0].sonIslemYapanKisi, QStringLiteral("Mehmet Yıldırım"));

    // Without a status the server refuses the line (and the wrapper shows its message).
    EntServisKayit durumsuz;
    // durumId keeps the -1 of a new record, which is what the server turns down.
    durumsuz.kayitBaslik = QStringLiteral("Durumsuz");
    EXPECT_FALSE(calistir(KayitServis().ekleGuncelle(durumsuz)));
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_EQ(gozcu.uyarilar[0].mesaj, QStringLiteral("Lütfen bir durum seçin."));

    EntDurum durum;
    durum.durumAdi = QStringLiteral("Müşteri Onayı Bekleniyor");
    EXPECT_TRUE(calistir(DurumServis().ekleGuncelle(durum)));
    // Exactly one more than at the start: the new status was added and did not replace an existing
    // one.
    EXPECT_EQ(calistir(DurumServis().veriListesi()).size(), durumlar.size() + 1);
}

}  // namespace
