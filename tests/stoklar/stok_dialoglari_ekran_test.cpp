// Pictures of the stock area's small editors (VELOR_EKRAN_DIR), at 1280 and 700 wide: each as it
// opens, and the adjustment with a preview and with its error.
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "pages/stoklar/birimler.h"
#include "pages/stoklar/fiyat.listeleri.h"
#include "pages/stoklar/fiyat.listesi.detay.h"
#include "pages/stoklar/stok.duzelt.h"
#include "pages/stoklar/stok.kategoriler.h"

#include <QApplication>
#include <QPushButton>

namespace {

using namespace testortam;

// Opens each small editor in turn, saves pictures of it and closes it again. Nothing is compared;
// the pictures are for looking at.
class StokDialoglariEkranTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        LocalStorage::instance().setString(Anahtar::yetkiJson, k(R"({"rol":"x","moduller":{"stok":2},"sayfalar":[]})"));
        veri("/Birim/Listele", R"([{"id":1,"kodu":"AD","adi":"Adet","evrenselKod":"C62","stokSayisi":4}])");
        veri("/StokKategori/Listele", R"([{"id":1,"adi":"Elektronik","urunSayisi":12}])");
    }
    // Saves one picture per width, named like "birim_dialog_700.png". The window is left at 700
    // wide, and the next call sets its own sizes again.
    void cek(const QString& klasor, const QString& ad)
    {
        for (const int g : {1280, 700}) {
            nav->resize(g, 720);
            // Gives the layout time to settle at the new size before the window is grabbed.
            dolas(150);
            nav->grab().save(klasor + QStringLiteral("/%1_%2.png").arg(ad).arg(g));
        }
    }
    // Escape goes to the widget with the focus, which is why the test waits for a focused field
    // after opening each editor. With no focus no key is sent, and the wait fails if a dialog is
    // still open.
    void kapat()
    {
        if (QWidget* f = QApplication::focusWidget()) tusaBas(f, Qt::Key_Escape);
        ASSERT_TRUE(bekleyin([] { return ustDialog() == nullptr; }));
    }
};

// GoogleTest leaves out tests with the DISABLED_ prefix unless disabled tests are asked for, so a
// picture run needs that option as well as the variable.
TEST_F(StokDialoglariEkranTest, DISABLED_Gorunum)
{
    const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR");
    if (klasor.isEmpty()) GTEST_SKIP() << "VELOR_EKRAN_DIR is not set";
    nav->show();

    EntStok vida;
    vida.id = 7;
    vida.stokAdi = k("Vida");
    vida.birimAdi = k("Adet");
    auto duzelt = baslat(StokDuzeltDialog::ac(vida, 10, StokDuzeltDialog::Islem::Giris));
    ASSERT_TRUE(bekleyin([] { return bul("miktar") && bul("miktar")->hasFocus(); }));
    cek(klasor, k("stok_duzelt_giris"));
    // A quantity of 0 is refused on save, which keeps the dialog open with its error for the
    // second picture.
    yaz(bul("miktar"), k("0"));
    tikla(bul<QPushButton>("kaydet"));
    dolas(50);
    cek(klasor, k("stok_duzelt_hata"));
    // Typed into the same open dialog, so the third picture shows the preview after the error.
    yaz(bul("miktar"), k("12,5"));
    cek(klasor, k("stok_duzelt_onizleme"));
    kapat();

    EntFiyatListesi liste;
    liste.id = 1;
    liste.adi = k("Toptan");
    liste.aciklama = k("Bayiler");
    auto fl = baslat(Kit::dialogAc<bool>(new FiyatListesiDialog(liste), {.genislik = 400}));
    ASSERT_TRUE(bekleyin([] { return bul("listeAdi") && bul("listeAdi")->hasFocus(); }));
    cek(klasor, k("fiyat_listesi_dialog"));
    kapat();

    auto yuzde = baslat(Kit::dialogAc<double>(new FiyatYuzdeDialog(false), {.genislik = 340}));
    ASSERT_TRUE(bekleyin([] { return bul("yuzde") && bul("yuzde")->hasFocus(); }));
    cek(klasor, k("fiyat_yuzde_dialog"));
    kapat();

    auto* birimler = new Birimler(false);
    nav->pushRoute(birimler);
    // The page has to show its content before the editor is opened over it.
    ASSERT_TRUE(bekleyin([&] { return birimler->durum() == SayfaTabani::Durum::Icerik; }));
    EntBirim adet;
    adet.id = 1;
    adet.adi = k("Adet");
    adet.kodu = k("AD");
    adet.evrenselKod = k("C62");
    adet.stokSayisi = 4;
    // The editor is opened directly with a record equal to the canned row, so no row has to be
    // clicked.
    birimler->_duzenle(adet);
    ASSERT_TRUE(bekleyin([] { return bul("birimAdi") && bul("birimAdi")->hasFocus(); }));
    cek(klasor, k("birim_dialog"));
    kapat();
    // kapat() closes only the dialog; the page under it is removed here, before the next one is
    // pushed.
    nav->pop();
    dolas(50);

    auto* kategoriler = new StokKategoriler;
    nav->pushRoute(kategoriler);
    ASSERT_TRUE(bekleyin([&] { return kategoriler->durum() == SayfaTabani::Durum::Icerik; }));
    kategoriler->_duzenle(EntStokKategori{1, k("Elektronik"), 12});
    ASSERT_TRUE(bekleyin([] { return bul("kategoriAdi") && bul("kategoriAdi")->hasFocus(); }));
    cek(klasor, k("kategori_dialog"));
    kapat();
}

}  // namespace
