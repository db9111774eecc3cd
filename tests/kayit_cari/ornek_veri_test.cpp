#include "kit/ortam.h"
#include "sampledata.h"

#include "library/classes/httpislemler.h"
#include "library/servisler/birim/servis.birim.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/servisler/stok/servis.stok.h"
#include "library/servisler/stok/servis.stok.hareket.h"

using namespace testortam;

namespace {

// The sample server's books must be readable by the app's own readers, or a person trying the
// program sees empty screens.
class OrnekVeri : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        installSampleData(server);
    }
};

TEST_F(OrnekVeri, ListelerUygulamaninOkuyucularindanGecer)
{
    const QList<EntCari> cariler = calistir(CariServis().veriListesi(QString()));
    ASSERT_GE(cariler.size(), 20);
    EXPECT_TRUE(std::any_of(cariler.begin(), cariler.end(), [](const EntCari& c) { return c.dolarMi(); }));
    const CariEkstreSonuc ekstre = calistir(KasaServis().cariEkstre(*cariler[0].id));
    EXPECT_FALSE(ekstre.hareketler.isEmpty());
    EXPECT_EQ(calistir(KasaServis().cariBakiyeler()).size(), cariler.size());

    const QList<EntKasa> kasalar = calistir(KasaServis().kasaListesi(true, false));
    EXPECT_GE(kasalar.size(), 4);
    EXPECT_LT(calistir(KasaServis().kasaListesi()).size(), kasalar.size());  // an inactive one is left out
    EXPECT_FALSE(calistir(KasaServis().hareketListesi(0)).isEmpty());
    EXPECT_FALSE(calistir(KasaServis().virmanListesi()).isEmpty());
    EXPECT_EQ(calistir(KurServis::usd()).kur, 38.25);

    const QList<EntStok> stoklar = calistir(StokServis().veriListesi(QString()));
    EXPECT_GE(stoklar.size(), 300);
    EXPECT_GE(calistir(StokServis().stokKategoriListesi()).size(), 5);
    EXPECT_FALSE(calistir(StokHareketServis().hareketListesi()).isEmpty());
    EXPECT_FALSE(calistir(StokHareketServis().ekstre(*stoklar[0].id)).hareketler.isEmpty());
    EXPECT_EQ(calistir(StokHareketServis().bakiyeler()).size(), stoklar.size());
    EXPECT_GE(calistir(BirimServis().listele()).size(), 5);

    const QList<EntFiyatListesi> listeler = calistir(FiyatListesiServis().listele());
    ASSERT_GE(listeler.size(), 3);
    EXPECT_EQ(calistir(FiyatListesiServis().fiyatlar(listeler[0].id)).size(), stoklar.size());
    const QList<qint64> idler{2, 4, 5};
    EXPECT_FALSE(calistir(FiyatListesiServis().fiyatBul(listeler[0].id, idler)).fiyatlar.isEmpty());
}

TEST_F(OrnekVeri, EklenenlerSonrakiListelerdeGorunur)
{
    EntCari c;
    c.unvan = QStringLiteral("Deneme Çiçekçilik");
    c.dovizTuru = 1;
    const std::optional<EntCari> kayitli = calistir(CariServis().kaydet(c));
    ASSERT_TRUE(kayitli && kayitli->id > 0);
    EXPECT_EQ(calistir(CariServis().veriListesi(QStringLiteral("çiçekçilik"))).size(), 1);

    const auto [ok, mesaj] = calistir(KasaServis().manuelHareket(*kayitli->id, 1, 250, QStringLiteral("Açılış"),
                                                              QDateTime::currentDateTime()));
    EXPECT_TRUE(ok) << mesaj.toStdString();
    EXPECT_EQ(calistir(KasaServis().cariBakiyeler()).value(*kayitli->id), 250.0);
    EXPECT_TRUE(calistir(KasaServis().tahsilat(*kayitli->id, 1, 100, QString())));
    EXPECT_EQ(calistir(KasaServis().cariEkstre(*kayitli->id)).bakiye, 150.0);

    const std::optional<qint64> no = calistir(KasaServis().virmanKaydet(1, 2, 50, QString(), QDateTime::currentDateTime()));
    ASSERT_TRUE(no);
    EXPECT_TRUE(calistir(KasaServis().virmanSil(*no)));
}

// The categories page renames, adds and deletes through the sample server too; the books end as
// they began.
TEST_F(OrnekVeri, KategorilerYenidenAdlandirilirEklenirSilinir)
{
    const auto istek = [this](const char* yol, const FormAlanlari& form) {
        return calistir(HttpIslemler::instance().httpMtd(QString::fromLatin1(yol), form, IstekSecenekleri::sessiz())).basarili();
    };
    const auto adlar = [this] { return calistir(StokServis().stokKategoriListesi()); };
    const QStringList once = adlar();
    ASSERT_GE(once.size(), 2);
    const QString ilk = once[0];
    const auto kartSayisi = [this](const QString& kategori) {
        const QList<EntStok> st = calistir(StokServis().veriListesi(QString()));
        return std::count_if(st.begin(), st.end(), [&](const EntStok& s) { return s.kategoriAdi == kategori; });
    };
    const auto kartlar = kartSayisi(ilk);
    ASSERT_GT(kartlar, 0);

    EXPECT_TRUE(istek("/StokKategori/Kaydet", {{"id", "1"}, {"adi", " Yeni Ad "}}));
    EXPECT_EQ(adlar().value(0), k("Yeni Ad"));
    EXPECT_EQ(kartSayisi(k("Yeni Ad")), kartlar);  // the cards follow the rename
    EXPECT_FALSE(istek("/StokKategori/Kaydet", {{"id", "1"}, {"adi", once[1]}}));  // taken
    EXPECT_FALSE(istek("/StokKategori/Kaydet", {{"id", "0"}, {"adi", "  "}}));
    EXPECT_TRUE(istek("/StokKategori/Kaydet", {{"id", "1"}, {"adi", ilk}}));

    EXPECT_TRUE(istek("/StokKategori/Kaydet", {{"id", "0"}, {"adi", "Boş Raf"}}));
    ASSERT_EQ(adlar(), once + QStringList{k("Boş Raf")});
    const QString bosId = QString::number(once.size() + 1);
    EXPECT_FALSE(istek("/StokKategori/Sil", {{"id", "1"}, {"urundenKaldir", "0"}}));  // in use
    EXPECT_TRUE(istek("/StokKategori/Sil", {{"id", bosId}, {"urundenKaldir", "0"}}));
    EXPECT_EQ(adlar(), once);
}

}  // namespace
