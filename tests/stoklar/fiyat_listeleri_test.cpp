// Price lists as a user meets them: cards and badges, the header dialog, the delete text and
// its outcomes, the detail page opened from a card, and what a reader without write rights gets.
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "library/gezinme/showdialogs.h"
#include "library/theme/corporate.theme.h"
#include "library/gezinme/snackbar.h"
#include "pages/stoklar/fiyat.listeleri.h"
#include "pages/stoklar/fiyat.listesi.detay.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QMenu>

namespace {

using namespace testortam;

// The tests run the price list page against a fake server that answers with the two lists below,
// and check what the user sees together with what was sent. Both lists differ in every field that
// shapes a card, so together they cover each badge. Most tests follow one path: ac() opens the
// page, kartaBas() clicks a card or one of its buttons, a dialog or the detail page opens, and the
// request counts tell whether the page saved or loaded again. Those counts add up within a test
// unless it clears them.
const char* kListelerJson = R"([
 {"id":1,"adi":"Perakende","tur":2,"kdvDahil":false,"aktif":true,"dovizTuru":1,"aciklama":"","stokSayisi":0,"cariSayisi":0},
 {"id":2,"adi":"Toptan Alış","tur":1,"kdvDahil":true,"aktif":false,"dovizTuru":2,"aciklama":"eski","stokSayisi":12,"cariSayisi":3}
])";

// Stores the rights for stock pages: level 2 may write, level 1 only read. It affects pages
// created afterwards, so call it before ac().
void flYetki(bool yazar)
{
    LocalStorage::instance().setString(Anahtar::yetkiJson, yazar ? k(R"({"rol":"x","moduller":{"stok":2},"sayfalar":[]})")
                                                                  : k(R"({"rol":"x","moduller":{"stok":1},"sayfalar":[]})"));
}

// Starts every test as a user with write rights, with two lists, a save that succeeds and a price
// list without prices.
class FiyatListeleriTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        flYetki(true);
        veri("/FiyatListesi/Listele", kListelerJson);
        veri("/FiyatListesi/EkleGuncelle", R"({"ok":true})");
        veri("/FiyatListesi/Fiyatlar", "[]");
    }
    // Waits for a finished load rather than for the content state, so it would also return for an
    // empty list; a test that needs the cards checks the state itself. The short pause lets the
    // cards settle before they are clicked.
    FiyatListeleri* ac()
    {
        auto* s = new FiyatListeleri;
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->tamamlananYukleme() >= 1; }));
        dolas(30);
        return s;
    }
    // Clicks a card: its menu button, its open button, or (none) its middle.
    void kartaBas(FiyatListeleri* s, int satir, const char* yer = nullptr)
    {
        QAbstractItemView* v = s->gorunum();
        const QModelIndex i = v->model()->index(satir, 0);
        // A click needs a card that is visible and laid out; until then its rectangle is empty.
        ASSERT_TRUE(bekleyin([&] { return v->isVisible() && !v->visualRect(i).isEmpty(); }));
        // Without a named button the click goes 120 pixels in from the card's left edge, at half
        // its height.
        QPoint p(v->visualRect(i).left() + 120, v->visualRect(i).center().y());
        if (yer) {
            // "menu" asks for the menu button and any other name for the open button. An empty
            // rectangle means that the card has no such button, and the helper stops before
            // clicking.
            const QRect r = s->kartDugmesi(satir, QByteArray(yer) == "menu");
            ASSERT_FALSE(r.isEmpty()) << yer;
            p = r.center();
        }
        noktayaTikla(v, p);
        dolas(30);
    }
    // Reads the JSON in the form field "data" of the latest save. It gives an empty object when
    // nothing was sent, so check the request count before trusting a 0 or an empty text.
    QJsonObject gonderilen()
    {
        const auto istekler = server.requests("/api/FiyatListesi/EkleGuncelle");
        if (istekler.empty()) return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(istekler.back().field("data"))).object();
    }
};

TEST_F(FiyatListeleriTest, CardsShowTheirBadgesInOrder)
{
    auto* s = ac();
    ASSERT_EQ(s->durum(), SayfaTabani::Durum::Icerik);
    EXPECT_EQ(bul<QLabel>("fiyatListesiNotu")->text(),
              k("Bir listeyi cari kartına bağlarsanız, o cariye kesilen faturada stok fiyatları bu listeden gelir."));
    struct Beklenen {
        int satir;
        QStringList rozetler;
    };
    // The stock badge appears even at zero, while the customer badge needs a count above zero and
    // "Pasif" an inactive list. The first list therefore has four badges and the second six,
    // always in this order.
    const Beklenen satirlar[] = {
        {0, {k("Satış"), k("₺ TL"), k("KDV hariç"), k("0 stok")}},
        {1, {k("Alış"), k("$ Dolar"), k("KDV dahil"), k("Pasif"), k("12 stok"), k("3 cari")}},
    };
    for (const Beklenen& b : satirlar) {
        SCOPED_TRACE(b.satir);
        QStringList metinler;
        for (const auto& r : FiyatListeleri::rozetler(s->listeler().at(b.satir))) metinler << r.first;
        EXPECT_EQ(metinler, b.rozetler);
    }
    // The purchase list's own badge is orange, the sales list's the theme's dark blue.
    EXPECT_NE(FiyatListeleri::rozetler(s->listeler().at(1)).first().second, FiyatListeleri::rozetler(s->listeler().at(0)).first().second);
    // Pictures are taken only when the variable names a folder; they are for looking at, and no
    // check depends on them.
    if (const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR"); !klasor.isEmpty())
        for (const int g : {1280, 1000, 700}) {
            CorporateTheme::apply(*qApp);
            nav->resize(g, 600);
            dolas(100);
            nav->grab().save(klasor + QStringLiteral("/fiyat_listeleri_%1.png").arg(g));
        }

    // The reply is changed first and the page then loads again, which takes it from cards to the
    // empty state without opening it anew.
    veri("/FiyatListesi/Listele", "[]");
    s->yukle();
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Bos; }));
    EXPECT_EQ(bul<QLabel>("bosMetni")->text(), k("Fiyat listesi yok. 'Yeni Liste' ile ekleyin."));
    EXPECT_TRUE(bul("yeniListe")->isVisible());  // adding stays possible on the empty page
}

// The text is checked first on a record built by hand: with no customers the middle sentence is
// left out, and with one customer it appears.
TEST_F(FiyatListeleriTest, DeleteAsksWithTheCountsAndReportsTheOutcome)
{
    EntFiyatListesi l;
    l.adi = k("Bayi");
    l.stokSayisi = 4;
    EXPECT_EQ(FiyatListeleri::silmeMetni(l), k("'Bayi' listesi ve içindeki 4 stok fiyatı silinecek.\n\nBu işlem geri alınamaz."));
    l.cariSayisi = 1;
    EXPECT_EQ(FiyatListeleri::silmeMetni(l),
              k("'Bayi' listesi ve içindeki 4 stok fiyatı silinecek.\n1 carinin varsayılan listesi boşaltılacak.\n\nBu işlem geri alınamaz."));

    auto* s = ac();
    struct Durum {
        const char* cevap;
        const char* buton;
        const char* snack;
        int silme;
        int listele;
    };
    // The last two numbers are running totals, as requests are not cleared between cases.
    // Cancelling sends no delete and leaves the first load as the only one; a refusal makes one
    // delete and no reload; success makes the second delete and the second load.
    const Durum durumlar[] = {
        {R"({"ok":true})", "vazgec", "", 0, 1},
        {R"({"ok":false})", "onayla", "Silinemedi.", 1, 1},
        {R"({"ok":true})", "onayla", "Liste silindi.", 2, 2},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.buton);
        // The reply is set before the menu is opened, so each case meets its own answer. In the
        // cancelled case it is not used.
        veri("/FiyatListesi/Sil", d.cevap);
        kartaBas(s, 1, "menu");
        menudenSec("listeSil");
        ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->objectName() == QStringLiteral("onay") && ustDialog()->isVisible(); }));
        EXPECT_EQ(ustDialog()->findChild<QLabel*>("baslik")->text(), k("Fiyat listesini sil"));
        EXPECT_EQ(ustDialog()->findChild<QLabel*>("mesaj")->text(),
                  k("'Toptan Alış' listesi ve içindeki 12 stok fiyatı silinecek.\n3 carinin varsayılan listesi boşaltılacak.\n\nBu işlem geri alınamaz."));
        EXPECT_EQ(ustDialog()->findChild<QPushButton*>("onayla")->text(), k("Sil"));
        butonaBas(d.buton);
        // For the cancelled case these totals already hold, so the wait ends at once. The pause
        // after it gives a message time to appear.
        ASSERT_TRUE(bekleyin([&] { return server.count("/api/FiyatListesi/Sil") == d.silme && server.count("/api/FiyatListesi/Listele") == d.listele; }));
        dolas(50);
        // An empty text in the table means that no message is checked for this case.
        if (*d.snack) { EXPECT_EQ(snackMetni(), k(d.snack)); }
    }
    // The id comes from the second card, the list named in the question.
    EXPECT_EQ(server.requests("/api/FiyatListesi/Sil").back().field("id"), "2");
}

TEST_F(FiyatListeleriTest, NewListSavesTheDefaultsAndRefusesABlankName)
{
    auto* s = ac();
    tikla(bul("yeniListe"));
    // Waits for the focus too, since the name box should be ready for typing as soon as the dialog
    // opens.
    ASSERT_TRUE(bekleyin([] { return bul<QLineEdit>("listeAdi") && bul<QLineEdit>("listeAdi")->hasFocus(); }));
    EXPECT_EQ(bul<SayfaTabani>("listeDialog")->baslik(), k("Yeni Fiyat Listesi"));
    yaz(bul("listeAdi"), k("   "));
    butonaBas("kaydet");
    ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->findChild<SnackBar*>(); }));
    EXPECT_EQ(ustDialog()->findChild<SnackBar*>()->mesaj(), k("Liste adı zorunlu."));
    EXPECT_EQ(server.count("/api/FiyatListesi/EkleGuncelle"), 0);

    // A refusal keeps the dialog with the server's words, or the plain text when it has none.
    for (const auto& [cevap, mesaj] : {std::pair{R"({"ok":false,"mesaj":"Bu ad var."})", "Bu ad var."}, std::pair{R"({"ok":false})", "Kaydedilemedi."}}) {
        veri("/FiyatListesi/EkleGuncelle", cevap);
        yaz(bul("listeAdi"), k(" Bayi "));
        // The count is taken before the click, so exactly one new save is expected each round:
        // from 0 to 1, then from 1 to 2.
        const auto once = server.count("/api/FiyatListesi/EkleGuncelle");
        butonaBas("kaydet");
        ASSERT_TRUE(bekleyin([&] {
            auto* b = ustDialog() ? ustDialog()->findChild<SnackBar*>() : nullptr;
            // The previous message can still be showing, so its text has to match before the round
            // counts as done.
            return server.count("/api/FiyatListesi/EkleGuncelle") == once + 1 && b && b->mesaj() == k(mesaj);
        }));
        EXPECT_NE(bul("listeDialog"), nullptr);
    }
    veri("/FiyatListesi/EkleGuncelle", R"({"ok":true})");
    // Nothing is typed again: the name has survived both refusals, and the same dialog now saves.
    butonaBas("kaydet");
    // Two loads in all, the first one and the one after the save. The blank name and the refusals
    // added none.
    ASSERT_TRUE(bekleyin([&] { return bul("listeDialog") == nullptr && server.count("/api/FiyatListesi/Listele") == 2; }));
    const QByteArray data = QByteArray::fromStdString(server.requests("/api/FiyatListesi/EkleGuncelle").back().field("data"));
    // Compared as raw text, so the order of the keys matters too. A new list goes out with id 0,
    // the name trimmed, and the defaults for sales, without VAT, active and TL.
    EXPECT_EQ(data, QByteArray(R"({"id":0,"adi":"Bayi","tur":2,"kdvDahil":false,"aktif":true,"aciklama":"","dovizTuru":1})"));
    // The fake server keeps answering with the same two lists, so the saved one does not show up
    // as a third.
    EXPECT_EQ(s->listeler().size(), 2);
}

TEST_F(FiyatListeleriTest, EditingWorksOnACopyUntilSaved)
{
    auto* s = ac();
    kartaBas(s, 0, "menu");
    menudenSec("listeDuzenle");
    ASSERT_TRUE(bekleyin([] { return bul("listeDialog") != nullptr; }));
    EXPECT_EQ(bul<SayfaTabani>("listeDialog")->baslik(), k("Fiyat Listesi"));
    // Four settings are changed and then cancelled. If the dialog worked on the page's own record,
    // the list would already read tur 1 and inactive below.
    tikla(bul("turAlis"));
    tikla(bul("dovizDolar"));
    tikla(bul("kdvDahil"));
    tikla(bul("aktif"));
    butonaBas("iptal");
    ASSERT_TRUE(bekleyin([] { return bul("listeDialog") == nullptr; }));
    EXPECT_EQ(s->listeler().at(0).tur, 2);
    EXPECT_TRUE(s->listeler().at(0).aktif);
    EXPECT_EQ(server.count("/api/FiyatListesi/EkleGuncelle"), 0);
    EXPECT_EQ(server.count("/api/FiyatListesi/Listele"), 1);  // a cancelled dialog reloads nothing

    kartaBas(s, 0, "menu");
    menudenSec("listeDuzenle");
    ASSERT_TRUE(bekleyin([] { return bul("listeDialog") != nullptr; }));
    tikla(bul("turAlis"));
    tikla(bul("dovizDolar"));
    yaz(bul("aciklama"), k(" yaz sezonu "));
    tusaBas(bul("aciklama"), Qt::Key_Return);  // Enter presses "Kaydet"
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/FiyatListesi/EkleGuncelle") == 1 && bul("listeDialog") == nullptr; }));
    // The id is now that of the existing list, which sets an edit apart from a new list with its
    // 0.
    EXPECT_EQ(gonderilen().value("id").toInt(), 1);
    EXPECT_EQ(gonderilen().value("tur").toInt(), 1);
    EXPECT_EQ(gonderilen().value("dovizTuru").toInt(), 2);
    EXPECT_EQ(gonderilen().value("aciklama").toString(), k("yaz sezonu"));
    // The counts come from the server for display only and are not sent back.
    EXPECT_FALSE(gonderilen().contains("stokSayisi"));
}

TEST_F(FiyatListeleriTest, ACardOpensItsPricesAndTheListReloadsOnReturn)
{
    for (const bool yazar : {true, false}) {
        SCOPED_TRACE(yazar);
        // SetUp has stored write rights, so each round sets its own before the page is made, and
        // clears the requests so that the counts below start from zero.
        flYetki(yazar);
        server.clearRequests();
        auto* s = ac();
        EXPECT_EQ(bul("yeniListe") != nullptr, yazar);
        // The writer uses the card's open button, the reader clicks the card itself; both must
        // reach the prices of list 2.
        kartaBas(s, 1, yazar ? "ac" : nullptr);
        ASSERT_TRUE(bekleyin([] { return bul<FiyatListesiDetay>("fiyatListesiDetay") != nullptr; }));
        EXPECT_EQ(bul<FiyatListesiDetay>("fiyatListesiDetay")->liste().id, 2);
        ASSERT_TRUE(bekleyin([&] { return server.count("/api/FiyatListesi/Fiyatlar") == 1; }));
        dolas(50);
        // The reload is slowed by 400 ms so that the state during it can be seen. The reply stays
        // set, so the first load of the second round is slow as well, and ac() waits for it.
        FakeApiServer::Cevap yavas = FakeApiServer::ok(kListelerJson);
        yavas.delayMs = 400;
        cevap("/FiyatListesi/Listele", yavas);
        tikla(bul("geri"));
        // The detail page is gone and exactly one load is running, the moment at which the cards
        // must still be there.
        ASSERT_TRUE(bekleyin([&] { return bul("fiyatListesiDetay") == nullptr && s->calisanYukleme() == 1; }));
        EXPECT_TRUE(s->gorunum()->isVisible());  // the cards stay while the lists reload
        ASSERT_TRUE(bekleyin([&] { return s->calisanYukleme() == 0 && server.count("/api/FiyatListesi/Listele") == 2; }));
        if (!yazar) {
            // A reader opens the prices, but the card offers no menu.
            const int once = int(QApplication::topLevelWidgets().size());
            QAbstractItemView* v = s->gorunum();
            QTest::mouseClick(v->viewport(), Qt::RightButton, {}, v->visualRect(v->model()->index(0, 0)).center());
            dolas(50);
            EXPECT_EQ(int(QApplication::topLevelWidgets().size()), once);
        }
        // Closes the list page before the next round, so that the lookup of "yeniListe" for the
        // reader cannot find the writer's button.
        nav->closeRoute(nav->top());
        dolas(30);
    }
}

}  // namespace
