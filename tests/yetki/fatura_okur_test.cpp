// The invoice editor opened by a user who may only read invoices: shown, printed, never written;
// and the preview of a writer writes only what changed.
#include "kit/ortam.h"

#include "library/gezinme/sayfa.baglantilari.h"
#include "library/kit/sayfa.tabani.h"
#include "pages/fatura/fatura.olustur.durum.h"
#include "pages/fatura/fatura.olustur.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>

namespace {

using namespace testortam;
using SayfaBaglantilari::FaturaAcilisi;

const char* const kKaydet = "/api/Fatura/FaturaEkleGuncelle";

class FaturaOkuru : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        nav->resize(1280, 800);
        veri("/Fatura/FaturaGetirID",
             R"({"fis":{"id":41,"cariId":7,"girisCikisTur":3,"dovizKuru":40,"odemeTuru":0,"fisNo":"F-41"},)"
             R"("detaylar":[{"id":3,"stokId":1,"stokAdi":"Vida","miktar":2,"birimFiyat":380,"kdvOrani":20}]})");
        veri("/Cari/CariGetirID", R"({"id":7,"unvan":"Ak Gıda Ltd."})");
        veri("/Fatura/FaturaEkleGuncelle", R"({"id":41})");
        eskiOnizle_ = SayfaBaglantilari::belgeOnizle;
        SayfaBaglantilari::belgeOnizle = [this](QString, QString, QString, BelgeTasarim::Tasarimlar,
                                                BelgeTasarim::Olusturucu) -> QCoro::Task<void> {
            ++onizlemeler;
            co_return;
        };
    }
    void TearDown() override
    {
        SayfaBaglantilari::belgeOnizle = eskiOnizle_;
        Ortam::TearDown();
    }

    // Invoice 41 through the link every other area opens it with.
    FaturaOlustur* ac()
    {
        FaturaAcilisi a;
        a.faturaId = 41;
        SayfaTabani* s = SayfaBaglantilari::faturaOlustur(a);
        auto* f = qobject_cast<FaturaOlustur*>(s);
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        sonuc = baslat(Kit::sayfaAc<qint64>(f));
        EXPECT_TRUE(bekleyin([f] { return f->isVisible() && static_cast<SayfaTabani*>(f)->durum() == SayfaTabani::Durum::Icerik && !f->durum()->yukleniyor(); }));
        return f;
    }

    int onizlemeler = 0;
    Sonuc<std::optional<qint64>> sonuc;

private:
    decltype(SayfaBaglantilari::belgeOnizle) eskiOnizle_;
};

TEST_F(FaturaOkuru, SaltOkunurAcilirYazdirilirHicYazilmaz)
{
    yetki(R"({"rol":"okur","moduller":{"fatura":1,"cari":1}})");
    FaturaOlustur* f = ac();
    ASSERT_NE(f, nullptr);
    server.clearRequests();
    // The invoice is shown: its account, its line, its total.
    EXPECT_EQ(bul<QPushButton>("cari")->text(), k("Ak Gıda Ltd."));
    EXPECT_EQ(f->kalemListesi()->model()->rowCount(), 1);
    // Nothing that changes it is offered.
    EXPECT_EQ(gorunen("kaydet"), nullptr);
    EXPECT_EQ(gorunen("stokArama"), nullptr);
    EXPECT_EQ(gorunen("kurYenile"), nullptr);
    EXPECT_FALSE(bul("cari")->isEnabled());
    EXPECT_FALSE(bul("odemeTuru")->isEnabled());
    EXPECT_TRUE(bul<QLineEdit>("kur")->isReadOnly());
    // A click on the line opens no line dialog; Enter and Delete change nothing.
    const int derinlik = nav->depth();
    satiraTikla(f->kalemListesi(), 0);
    tusaBas(f->kalemListesi(), Qt::Key_Delete);
    dolas(100);
    EXPECT_EQ(nav->depth(), derinlik);
    EXPECT_EQ(f->durum()->detaylar().size(), 1);
    tusaBas(bul<QLineEdit>("kur"), Qt::Key_Return);
    // The preview works without a save.
    tikla(bul("pdfOnizle"));
    ASSERT_TRUE(bekleyin([&] { return onizlemeler == 1; }));
    dolas(100);
    EXPECT_EQ(server.count(kKaydet), 0);
}

TEST_F(FaturaOkuru, YazarinOnizlemesiYalnizDegisenKaydeder)
{
    yetki(R"({"tamYetki":true})");
    FaturaOlustur* f = ac();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(gorunen("kaydet"), nullptr);
    server.clearRequests();
    // Unchanged: printed as it is, not written back.
    tikla(bul("pdfOnizle"));
    ASSERT_TRUE(bekleyin([&] { return onizlemeler == 1; }));
    EXPECT_EQ(server.count(kKaydet), 0);
    // A change is saved before it is printed, once.
    auto* odeme = bul<QComboBox>("odemeTuru");
    odeme->setFocus();
    tusaBas(odeme, Qt::Key_Down);
    ASSERT_EQ(f->durum()->odemeTuru(), 1);
    tikla(bul("pdfOnizle"));
    ASSERT_TRUE(bekleyin([&] { return onizlemeler == 2; }));
    EXPECT_EQ(server.count(kKaydet), 1);
    // Saved: the next print writes nothing again.
    tikla(bul("pdfOnizle"));
    ASSERT_TRUE(bekleyin([&] { return onizlemeler == 3; }));
    EXPECT_EQ(server.count(kKaydet), 1);
}

TEST_F(FaturaOkuru, OkumayanaEditorYok)
{
    // The stock writer reads accounts, not invoices: neither an existing nor a new invoice.
    yetki(R"({"rol":"Depo","moduller":{"stok":2,"cari":1}})");
    FaturaAcilisi var;
    var.faturaId = 41;
    EXPECT_EQ(SayfaBaglantilari::faturaOlustur(var), nullptr);
    EXPECT_EQ(SayfaBaglantilari::faturaOlustur(FaturaAcilisi{}), nullptr);
    // An invoice reader gets an existing one (read-only), never a new one.
    yetki(R"({"rol":"okur","moduller":{"fatura":1}})");
    SayfaTabani* s = SayfaBaglantilari::faturaOlustur(var);
    EXPECT_NE(s, nullptr);
    delete s;
    EXPECT_EQ(SayfaBaglantilari::faturaOlustur(FaturaAcilisi{}), nullptr);
    EXPECT_EQ(server.count(kKaydet), 0);
}

// Pictures of the read-only editor: VELOR_EKRAN_DIR=<folder>.
TEST_F(FaturaOkuru, Gorunum)
{
    const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR");
    if (dizin.isEmpty()) GTEST_SKIP() << "VELOR_EKRAN_DIR is not set";
    yetki(R"({"rol":"okur","moduller":{"fatura":1,"cari":1}})");
    ASSERT_NE(ac(), nullptr);
    for (const int w : {1280, 700}) {
        nav->resize(w, 800);
        dolas(150);
        nav->grab().save(QDir(dizin).filePath(QStringLiteral("fatura_okur_%1.png").arg(w)));
    }
}

}  // namespace
