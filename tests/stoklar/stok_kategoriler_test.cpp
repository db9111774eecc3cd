// Stock categories: search, summary, rename rules and the delete texts.
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "library/widgets/liste.kart.h"
#include "library/widgets/liste.kart.model.h"
#include "pages/stoklar/stok.kategoriler.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

using namespace testortam;


// Fixture for the category page. SetUp stores a permission text and canned replies before a page
// exists, and ac() then opens a page that loads from them, so a test that needs other permissions
// must store them before it calls ac().
class StokKategorilerTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        // The level 2 under "stok" is what lets the page write. DeleteKeyAsksOnlyForWriters stores
        // 1 instead and then expects no delete dialog.
        LocalStorage::instance().setString(Anahtar::yetkiJson, QStringLiteral(R"({"rol":"x","moduller":{"stok":2},"sayfalar":[]})"));
        // The third entry has no name and a fractional count on purpose. 12 + 0 + 3.9 must be
        // shown as 15, so the fraction is cut off, not rounded up to 16.
        veri("/StokKategori/Listele", R"([{"id":1,"adi":"Elektronik","urunSayisi":12},{"id":2,"adi":"Boya","urunSayisi":0},{"id":3,"urunSayisi":3.9}])");
        veri("/StokKategori/Kaydet", "true");
        veri("/StokKategori/Sil", "true");
    }
    StokKategoriler* ac()
    {
        auto* s = new StokKategoriler;
        nav->pushRoute(s);
        // EXPECT rather than ASSERT, because a gtest ASSERT can't be used in a function that
        // returns a value. After a failed wait the page is still returned and the test runs on.
        EXPECT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
        return s;
    }
    // Counts the rows of the model the view shows, so it drops when a search hides categories.
    static int gorunen(StokKategoriler* s) { return s->gorunum()->model()->rowCount(); }
};

TEST_F(StokKategorilerTest, SearchKeepsTheSummaryOfEveryCategory)
{
    auto* s = ac();
    EXPECT_EQ(bul<QLabel>("kategoriOzeti")->text(), k("3 kategori · 15 ürün kategorili"));
    const auto* m = s->gorunum()->model();
    EXPECT_EQ(m->index(0, 0).data(ListeKartRol::AltYazi).toString(), k("12 ürün"));
    EXPECT_EQ(m->index(1, 0).data(ListeKartRol::AltYazi).toString(), k("Ürün yok"));
    EXPECT_EQ(m->index(2, 0).data(ListeKartRol::Baslik).toString(), QString());  // no name in the reply
    // Screenshots are an extra for people. Without the environment variable the block is skipped
    // and the test checks the same things.
    if (const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR"); !klasor.isEmpty())
        for (const int g : {1280, 1000, 700}) {
            nav->resize(g, 600);
            dolas(100);
            nav->grab().save(klasor + QStringLiteral("/stok_kategoriler_%1.png").arg(g));
        }
    // The term is in capitals and is only the start of "Elektronik", so this covers both case
    // folding and partial matches.
    yaz(s->aramaKutusu(), k("ELEK"));
    ASSERT_TRUE(bekleyin([&] { return gorunen(s) == 1; }));
    EXPECT_EQ(s->gorunum()->model()->index(0, 0).data(ListeKartRol::Baslik).toString(), k("Elektronik"));
    // One row is left on screen, yet the summary must still count the three loaded categories.
    EXPECT_EQ(bul<QLabel>("kategoriOzeti")->text(), k("3 kategori · 15 ürün kategorili"));
    yaz(s->aramaKutusu(), k("kablo"));
    ASSERT_TRUE(bekleyin([&] { return gorunen(s) == 0; }));
    auto* bosArama = s->findChild<QLabel*>("aramaBosMetni");
    ASSERT_NE(bosArama, nullptr);
    EXPECT_TRUE(bosArama->isVisible());
    EXPECT_EQ(bosArama->text(), k("Aramaya uyan kategori yok"));
    // There are two empty texts. A search without a match shows "aramaBosMetni", and the general
    // one, "bos", must stay hidden because categories do exist.
    EXPECT_FALSE(s->findChild<QWidget*>("bos")->isVisible());
}

TEST_F(StokKategorilerTest, DeleteKeyAsksOnlyForWriters)
{
    for (const bool yazar : {true, false}) {
        SCOPED_TRACE(yazar ? "writer" : "reader");
        const int stok = yazar ? 2 : 1;
        // Replaces the text stored by SetUp, and has to come before ac() so that this round's page
        // opens with this round's permission.
        LocalStorage::instance().setString(Anahtar::yetkiJson,
                                           QStringLiteral(R"({"rol":"x","moduller":{"stok":%1},"sayfalar":[]})").arg(stok));
        auto* s = ac();
        QAbstractItemView* v = s->gorunum();
        v->setFocus();
        // Row 1 is "Boya" with 0 products, which is why the short message without a product count
        // is expected below.
        v->setCurrentIndex(v->model()->index(1, 0));
        tusaBas(v, Qt::Key_Delete);
        if (yazar) {
            ASSERT_TRUE(bekleyin([&] { return bul("onay") != nullptr; }));
            EXPECT_EQ(bul<QLabel>("mesaj")->text(), k("Kategori listeden kaldırılacak."));
            butonaBas("vazgec");
            ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr; }));
        } else {
            // A dialog that must not appear can't be waited for, so some time passes before its
            // absence is checked.
            dolas(100);
            EXPECT_EQ(bul("onay"), nullptr);
        }
        // Holds for both rounds: the writer backed out of the dialog and the reader never got one.
        EXPECT_EQ(server.count("/api/StokKategori/Sil"), 0);
        nav->pop();
        dolas(50);
    }
}

TEST_F(StokKategorilerTest, RenameRules)
{
    auto* s = ac();
    struct Satir {
        const char* yeni;
        bool istek;
    };
    // The new name is compared after trimming and with its case. "  Elektronik  " equals the old
    // name and "   " is empty, so neither sends a request, while "elektronik" differs in its first
    // letter and is saved.
    for (const Satir r : {Satir{"  Elektronik  ", false}, Satir{"   ", false}, Satir{"elektronik", true}}) {
        SCOPED_TRACE(r.yeni);
        server.clearRequests();
        // A tap on the card opens the rename dialog.
        QAbstractItemView* v = s->gorunum();
        // After a save the list loads again, so the next click has to wait for the content state
        // and for a card that has a real rectangle.
        ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik && !v->visualRect(v->model()->index(0, 0)).isEmpty(); }));
        // visualRect() is in viewport coordinates, so the click must go to the viewport and not to
        // the view itself.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 0)).center());
        ASSERT_TRUE(bekleyin([&] { return bul<QLineEdit>("kategoriAdi") != nullptr; }));
        EXPECT_EQ(bul<QLineEdit>("kategoriAdi")->text(), k("Elektronik"));
        EXPECT_EQ(bul<QLabel>("kategoriNotu")->text(), k("12 üründeki kategori adı da değişecek."));
        yaz(bul("kategoriAdi"), k(r.yeni));
        tusaBas(bul("kategoriAdi"), Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return bul("kategoriDialog") == nullptr; }));
        if (!r.istek) {
            dolas(100);
            EXPECT_EQ(server.count("/api/StokKategori/Kaydet"), 0);
        } else {
            ASSERT_TRUE(bekleyin([&] { return server.count("/api/StokKategori/Kaydet") == 1; }));
            // The form carries the id of the existing category. For a new one, further down, the
            // id is "0".
            EXPECT_EQ(tekIstek("/StokKategori/Kaydet"), (Alanlar{{"id", "1"}, {"adi", "elektronik"}}));
            // The requests were cleared at the start of the round, so a list request seen here is
            // the reload that follows the save.
            ASSERT_TRUE(bekleyin([&] { return server.count("/api/StokKategori/Listele") >= 1; }));
        }
    }
    // A new one through the add action; "Vazgeç" sends nothing.
    server.clearRequests();
    tikla(s->findChild<QToolButton*>("yeniKategori"));
    ASSERT_TRUE(bekleyin([&] { return bul<QLineEdit>("kategoriAdi") != nullptr; }));
    butonaBas("vazgec");
    ASSERT_TRUE(bekleyin([&] { return bul("kategoriDialog") == nullptr; }));
    tikla(s->findChild<QToolButton*>("yeniKategori"));
    ASSERT_TRUE(bekleyin([&] { return bul<QLineEdit>("kategoriAdi") != nullptr; }));
    yaz(bul("kategoriAdi"), k(" Hırdavat "));
    butonaBas("kaydet");
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/StokKategori/Kaydet") == 1; }));
    EXPECT_EQ(tekIstek("/StokKategori/Kaydet"), (Alanlar{{"id", "0"}, {"adi", "Hırdavat"}}));
}

TEST_F(StokKategorilerTest, DeleteTextsAndTheCardsFlag)
{
    auto* s = ac();
    struct Satir {
        EntStokKategori k;
        const char* baslik;
        const char* metin;
        // Expected "urundenKaldir" value: "1" for the category used by 12 products, "0" for the
        // one with none.
        const char* kaldir;
    };
    const Satir satirlar[] = {
        {{1, k("Elektronik"), 12}, "'Elektronik' silinsin mi?",
         "Bu kategori 12 üründe kullanılıyor. Silinirse bu ürünler kategorisiz kalır (ürünler silinmez).", "1"},
        {{2, k("Boya"), 0}, "'Boya' silinsin mi?", "Kategori listeden kaldırılacak.", "0"},
    };
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(r.baslik);
        server.clearRequests();
        // Called directly with a made-up category, so the texts depend on the values in the table
        // and not on which card was clicked.
        s->_sil(r.k);
        ASSERT_TRUE(bekleyin([&] { return ustDialog() != nullptr; }));
        const QList<QLabel*> etiketler = ustDialog()->findChildren<QLabel*>();
        QStringList metinler;
        for (QLabel* e : etiketler) metinler << e->text();
        EXPECT_TRUE(metinler.contains(k(r.baslik))) << metinler.join('|').toStdString();
        EXPECT_TRUE(metinler.contains(k(r.metin))) << metinler.join('|').toStdString();
        butonaBas("vazgec");
        ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr; }));
        // Backing out must send nothing. The same category is then asked about again, this time to
        // confirm.
        EXPECT_EQ(server.count("/api/StokKategori/Sil"), 0);
        s->_sil(r.k);
        ASSERT_TRUE(bekleyin([&] { return ustDialog() != nullptr; }));
        QPushButton* sil = nullptr;
        // The confirm button is found by its text, so a changed caption makes the ASSERT below
        // fail instead of clicking something else.
        for (QPushButton* b : ustDialog()->findChildren<QPushButton*>())
            if (b->text() == k("Sil")) sil = b;
        ASSERT_NE(sil, nullptr);
        tikla(sil);
        // Waits for the delete and for the list request after it. The page's first load doesn't
        // count, as the requests were cleared after it.
        ASSERT_TRUE(bekleyin([&] { return server.count("/api/StokKategori/Sil") == 1 && server.count("/api/StokKategori/Listele") >= 1; }));
        EXPECT_EQ(tekIstek("/StokKategori/Sil"), (Alanlar{{"id", QString::number(r.k.id).toStdString()}, {"urundenKaldir", r.kaldir}}));
    }
}

}  // namespace
