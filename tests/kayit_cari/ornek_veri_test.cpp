#include "ortam.h"
#include "sampledata.h"

#include "library/servisler/birim/servis.birim.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/servisler/stok/servis.stok.h"
#include "library/servisler/stok/servis.stok.hareket.h"

namespace {

// The sample server's books must be readable by the app's own readers, or a person trying the
// program sees empty screens.
class OrnekVeri : public ServisOrtami {
protected:
    void SetUp() override
    {
        ServisOrtami::SetUp();
        installSampleData(sunucu_);
    }
};

TEST_F(OrnekVeri, ListelerUygulamaninOkuyucularindanGecer)
{
    const QList<EntCari> cariler = bekle(CariServis().veriListesi(QString()));
    ASSERT_GE(cariler.size(), 20);
    EXPECT_TRUE(std::any_of(cariler.begin(), cariler.end(), [](const EntCari& c) { return c.dolarMi(); }));
    const CariEkstreSonuc ekstre = bekle(KasaServis().cariEkstre(*cariler[0].id));
    EXPECT_FALSE(ekstre.hareketler.isEmpty());
    EXPECT_EQ(bekle(KasaServis().cariBakiyeler()).size(), cariler.size());

    const QList<EntKasa> kasalar = bekle(KasaServis().kasaListesi(true, false));
    EXPECT_GE(kasalar.size(), 4);
    EXPECT_LT(bekle(KasaServis().kasaListesi()).size(), kasalar.size());  // an inactive one is left out
    EXPECT_FALSE(bekle(KasaServis().hareketListesi(0)).isEmpty());
    EXPECT_FALSE(bekle(KasaServis().virmanListesi()).isEmpty());
    EXPECT_EQ(bekle(KurServis::usd()).kur, 38.25);

    const QList<EntStok> stoklar = bekle(StokServis().veriListesi(QString()));
    EXPECT_GE(stoklar.size(), 300);
    EXPECT_GE(bekle(StokServis().stokKategoriListesi()).size(), 5);
    EXPECT_FALSE(bekle(StokHareketServis().hareketListesi()).isEmpty());
    EXPECT_FALSE(bekle(StokHareketServis().ekstre(*stoklar[0].id)).hareketler.isEmpty());
    EXPECT_EQ(bekle(StokHareketServis().bakiyeler()).size(), stoklar.size());
    EXPECT_GE(bekle(BirimServis().listele()).size(), 5);

    const QList<EntFiyatListesi> listeler = bekle(FiyatListesiServis().listele());
    ASSERT_GE(listeler.size(), 3);
    EXPECT_EQ(bekle(FiyatListesiServis().fiyatlar(listeler[0].id)).size(), stoklar.size());
    const QList<qint64> idler{2, 4, 5};
    EXPECT_FALSE(bekle(FiyatListesiServis().fiyatBul(listeler[0].id, idler)).fiyatlar.isEmpty());
}

TEST_F(OrnekVeri, EklenenlerSonrakiListelerdeGorunur)
{
    EntCari c;
    c.unvan = QStringLiteral("Deneme Çiçekçilik");
    c.dovizTuru = 1;
    const std::optional<EntCari> kayitli = bekle(CariServis().kaydet(c));
    ASSERT_TRUE(kayitli && kayitli->id > 0);
    EXPECT_EQ(bekle(CariServis().veriListesi(QStringLiteral("çiçekçilik"))).size(), 1);

    const auto [ok, mesaj] = bekle(KasaServis().manuelHareket(*kayitli->id, 1, 250, QStringLiteral("Açılış"),
                                                              QDateTime::currentDateTime()));
    EXPECT_TRUE(ok) << mesaj.toStdString();
    EXPECT_EQ(bekle(KasaServis().cariBakiyeler()).value(*kayitli->id), 250.0);
    EXPECT_TRUE(bekle(KasaServis().tahsilat(*kayitli->id, 1, 100, QString())));
    EXPECT_EQ(bekle(KasaServis().cariEkstre(*kayitli->id)).bakiye, 150.0);

    const std::optional<qint64> no = bekle(KasaServis().virmanKaydet(1, 2, 50, QString(), QDateTime::currentDateTime()));
    ASSERT_TRUE(no);
    EXPECT_TRUE(bekle(KasaServis().virmanSil(*no)));
}

}  // namespace
