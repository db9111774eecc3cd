// The stock list's expanding card as a user meets it: the shortcuts by rights, the adjustment
// modes with the balances fetched again after a save, the statement and the invoice shortcuts.
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/widgets/cip.satiri.h"
#include "library/widgets/liste.kart.h"
#include "library/widgets/textbox.widget.h"
#include "pages/stoklar/stok.duzelt.h"
#include "pages/stoklar/stoklar.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace testortam;

// Position 0 is Vida with id 1 and position 1 is Kablo with id 2. Each has a category of its own,
// so a category chip leaves exactly one of them in the list.
const char* kKartStoklari = R"([
 {"id":1,"stokKodu":"STK-0001","stokAdi":"Vida","birimAdi":"Adet","kategoriAdi":"Hırdavat"},
 {"id":2,"stokKodu":"STK-0002","stokAdi":"Kablo","birimAdi":"Metre","kategoriAdi":"Elektrik"}
])";

// gorunenDugmeler reports names in this order and string lists compare in order, so the expected
// lists in the tests must follow it.
const char* const kKartDugmeleri[] = {"sayim", "giris", "cikis", "ekstre", "satisFaturasi", "alisFaturasi", "duzenle"};

// The tests open the stock list under chosen rights, tap a card and work through the shortcuts in
// its panel. Rights and the invoice hook have to be set before listeAc builds the page. dugme
// finds shortcuts on the cards that are open at that moment, so its result should be fetched again
// after the list changes.
class StokKartTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        veri("/Stok/StokListesi", kKartStoklari);
        veri("/StokKategori/Listele", R"([{"adi":"Hırdavat"},{"adi":"Elektrik"}])");
        // The 2.5 of card 2 is also the sign by which listeAc knows that the balances have
        // arrived.
        veri("/StokHareket/Bakiyeler", R"([{"stokId":1,"miktar":4},{"stokId":2,"miktar":2.5}])");
        veri("/StokHareket/Ekstre", R"({"miktar":4,"hareketler":[]})");
        veri("/StokHareket/ElleHareketEkle", R"({"miktar":9})");
    }
    void TearDown() override
    {
        // The hook is shared by the whole program and outlives the test. One test stores a lambda
        // there that refers to its own local list, so leaving it set would let a later test call
        // into a dead object.
        SayfaBaglantilari::faturaOlustur = nullptr;
        Ortam::TearDown();
    }
    // Takes the modules as the text of a JSON object and splices it into the stored rights, so the
    // argument must be valid JSON with its braces.
    void yetki(const char* moduller)
    {
        LocalStorage::instance().setString(Anahtar::yetkiJson,
                                           k(R"({"rol":"x","moduller":)") + k(moduller) + k(R"(,"sayfalar":[]})"));
    }
    Stoklar* listeAc()
    {
        auto* s = new Stoklar(QString(), Stoklar::Mod::Yonetim);
        nav->pushRoute(s);
        // The balances arrive apart from the rows, so a finished load alone does not mean that the
        // cards have their quantities.
        EXPECT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 1 && s->bakiye(2) == 2.5; }));
        return s;
    }
    // A click on the card's head, as a user taps it.
    static void kartaDokun(Stoklar* s, int satir)
    {
        // Scrolls the row into view first, since the click goes to a real position in the view. A
        // failed assertion here ends only this helper.
        QAbstractItemView* v = s->gorunum();
        const QModelIndex i = v->model()->index(satir, 0);
        v->scrollTo(i);
        const QRect r = v->visualRect(i);
        ASSERT_FALSE(r.isEmpty());
        // Measured from the top left corner and not from the middle: an open card's row also holds
        // the panel, and a click in the middle could land on a shortcut instead of the head.
        noktayaTikla(v, QPoint(r.left() + 120, r.top() + 30));
        dolas(30);
    }
    // The shortcut of that name on an open card of the list.
    static QPushButton* dugme(Stoklar* s, const char* ad)
    {
        // Panels are the index widgets of their rows, and a row without one is passed over. A
        // hidden button counts as absent, and with several open cards the topmost match is
        // returned. The result is null when nothing matches.
        QAbstractItemView* v = s->gorunum();
        for (int r = 0; r < v->model()->rowCount(); ++r)
            if (QWidget* panel = v->indexWidget(v->model()->index(r, 0)))
                if (auto* b = panel->findChild<QPushButton*>(k(ad)); b && b->isVisible()) return b;
        return nullptr;
    }
    static QStringList gorunenDugmeler(Stoklar* s)
    {
        QStringList adlar;
        for (const char* ad : kKartDugmeleri)
            if (dugme(s, ad)) adlar << k(ad);
        return adlar;
    }
};

TEST_F(StokKartTest, ATapOpensAndClosesTheCardWithTheShortcutsTheRightsAllow)
{
    struct Satir {
        const char* moduller;
        bool faturaKayitli;
        QStringList dugmeler;
    };
    const QStringList hepsi{k("sayim"), k("giris"), k("cikis"), k("ekstre"), k("satisFaturasi"), k("alisFaturasi"), k("duzenle")};
    // Counting, goods in, goods out and editing need stock level 2, while the statement shows at
    // level 1 too. The two invoice shortcuts need invoice level 2 and a registered editor,
    // whatever the stock level: the fourth row shows them to a stock reader.
    const Satir satirlar[] = {
        {R"({"stok":2,"fatura":2})", true, hepsi},
        {R"({"stok":2,"fatura":2})", false, {k("sayim"), k("giris"), k("cikis"), k("ekstre"), k("duzenle")}},
        {R"({"stok":2,"fatura":1})", true, {k("sayim"), k("giris"), k("cikis"), k("ekstre"), k("duzenle")}},
        {R"({"stok":1,"fatura":2})", true, {k("ekstre"), k("satisFaturasi"), k("alisFaturasi")}},
        // Read-only stock rights: only the statement.
        {R"({"stok":1})", true, {k("ekstre")}},
    };
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(std::string(r.moduller) + (r.faturaKayitli ? " with the invoice editor" : ""));
        yetki(r.moduller);
        // An empty function stands for a program in which no invoice editor is registered. It is
        // written out with its full type so that both branches of the choice have a common one.
        SayfaBaglantilari::faturaOlustur = r.faturaKayitli ? [](SayfaBaglantilari::FaturaAcilisi) { return new SayfaTabani(QString()); }
                                                            : std::function<SayfaTabani*(SayfaBaglantilari::FaturaAcilisi)>();
        Stoklar* s = listeAc();
        EXPECT_TRUE(gorunenDugmeler(s).isEmpty());
        kartaDokun(s, 1);
        // The statement shortcut appears in every row of the table, so it can serve as the sign
        // that the panel is open, whatever the rights.
        ASSERT_TRUE(bekleyin([&] { return dugme(s, "ekstre") != nullptr; }));
        EXPECT_EQ(gorunenDugmeler(s), r.dugmeler);
        EXPECT_EQ(bul("stokYonetim"), nullptr);  // a tap no longer opens the editor
        // Only the first row of the table shows the full set, so the pictures are taken once, at
        // three window widths.
        if (const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR"); !klasor.isEmpty() && r.dugmeler == hepsi)
            for (const int g : {1280, 1000, 700}) {
                nav->resize(g, 700);
                dolas(100);
                nav->grab().save(klasor + QStringLiteral("/stok_kart_hepsi_%1.png").arg(g));
            }
        // A second tap on the head closes it again.
        kartaDokun(s, 1);
        // kartaDokun works out the row's position anew at each tap, so the second tap also hits
        // the head after the window was resized for the pictures.
        ASSERT_TRUE(bekleyin([&] { return dugme(s, "ekstre") == nullptr; }));
        nav->closeRoute(s);
        dolas(20);
    }
}

TEST_F(StokKartTest, AdjustmentsOpenInTheirModeAndASaveFetchesTheBalancesAgain)
{
    yetki(R"({"stok":2})");
    Stoklar* s = listeAc();
    kartaDokun(s, 0);
    ASSERT_TRUE(bekleyin([&] { return dugme(s, "giris") != nullptr; }));
    struct Satir {
        const char* dugme;
        StokDuzeltDialog::Islem islem;
    };
    // Goods in comes last because it alone is saved. The two modes before it are cancelled, so
    // each round still finds the recorded 4.
    for (const Satir r : {Satir{"sayim", StokDuzeltDialog::Islem::Sayim}, Satir{"cikis", StokDuzeltDialog::Islem::Cikis},
                          Satir{"giris", StokDuzeltDialog::Islem::Giris}}) {
        SCOPED_TRACE(r.dugme);
        tikla(dugme(s, r.dugme));
        ASSERT_TRUE(bekleyin([&] { return bul<StokDuzeltDialog>("stokDuzelt") && bul<StokDuzeltDialog>("stokDuzelt")->isVisible(); }));
        EXPECT_EQ(bul<StokDuzeltDialog>("stokDuzelt")->islem(), r.islem);
        EXPECT_EQ(bul<QLabel>("kayittaki")->text(), k("Kayıttaki miktar: 4 Adet"));
        if (r.islem != StokDuzeltDialog::Islem::Giris) {
            tikla(bul<QPushButton>("vazgec"));
            ASSERT_TRUE(bekleyin([&] { return bul("stokDuzelt") == nullptr; }));
            continue;
        }
        // A saved goods-in: the balances alone come again, the list is not reloaded.
        server.clearRequests();
        // The new balance has to be registered before the save, since the fetch follows it. 4 on
        // record and 5 brought in make the 9.
        veri("/StokHareket/Bakiyeler", R"([{"stokId":1,"miktar":9},{"stokId":2,"miktar":2.5}])");
        yaz(bul("miktar"), k("5"));
        tikla(bul<QPushButton>("kaydet"));
        ASSERT_TRUE(bekleyin([&] { return s->bakiye(1) == 9; }));
        EXPECT_EQ(server.requests("/api/StokHareket/ElleHareketEkle").front().field("stokId"), "1");
        EXPECT_EQ(server.count("/api/Stok/StokListesi"), 0);
        // value(0) gives an empty entry when the list has none, so a missing quantity fails the
        // comparison instead of crashing the test.
        EXPECT_EQ(s->gorunum()->model()->index(0, 0).data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>().value(0).metin,
                  k("9 Adet"));
        // The card stays open.
        EXPECT_NE(dugme(s, "giris"), nullptr);
    }
}

TEST_F(StokKartTest, StatementAndInvoicesOpenAsPagesAndTheBalancesComeAgainWhenTheyClose)
{
    yetki(R"({"stok":1,"fatura":2})");
    QList<SayfaBaglantilari::FaturaAcilisi> acilislar;
    // Stands in for the invoice editor: it records what it was asked to open and returns a bare
    // page under a known name. The lambda refers to the local list, which is why TearDown must
    // clear the hook.
    SayfaBaglantilari::faturaOlustur = [&](SayfaBaglantilari::FaturaAcilisi a) {
        acilislar << a;
        auto* w = new SayfaTabani(QString());
        w->setObjectName(QStringLiteral("faturaOlustur"));
        return w;
    };
    Stoklar* s = listeAc();
    kartaDokun(s, 1);
    ASSERT_TRUE(bekleyin([&] { return dugme(s, "ekstre") != nullptr; }));
    for (const char* ad : {"ekstre", "satisFaturasi", "alisFaturasi"}) {
        SCOPED_TRACE(ad);
        const auto bakiyeIstegi = server.count("/api/StokHareket/Bakiyeler");
        tikla(dugme(s, ad));
        const char* sayfa = std::string(ad) == "ekstre" ? "stokEkstre" : "faturaOlustur";
        ASSERT_TRUE(bekleyin([&] { return sayfaAdi() == k(sayfa); }));
        // Opening a page fetches nothing; the one new request is expected only after the page has
        // closed.
        EXPECT_EQ(server.count("/api/StokHareket/Bakiyeler"), bakiyeIstegi);
        if (std::string(ad) == "ekstre") {
            auto* e = bul<SayfaTabani>("stokEkstre");
            // The back arrow is pressed only once the statement has finished its load and is the
            // page on top.
            ASSERT_TRUE(bekleyin([&] { return e->tamamlananYukleme() == 1 && sayfaAdi() == k("stokEkstre"); }));
            EXPECT_EQ(e->baslik(), k("Kablo"));
            tikla(e->findChild<QToolButton*>("geri"));  // the app bar's back arrow
        } else {
            nav->closeRoute(bul("faturaOlustur"));
        }
        ASSERT_TRUE(bekleyin([&] { return server.count("/api/StokHareket/Bakiyeler") == bakiyeIstegi + 1; }));
    }
    EXPECT_EQ(server.requests("/api/StokHareket/Ekstre").front().field("stokId"), "2");
    ASSERT_EQ(acilislar.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // The requests were recorded in the order of the clicks, so the first is the sale and the
        // second the purchase.
        EXPECT_EQ(acilislar[i].alis, i == 1);
        // An invoice opened from a card is a new one, with id 0 and no account chosen, and holds
        // only that card.
        EXPECT_EQ(acilislar[i].faturaId, 0);
        EXPECT_FALSE(acilislar[i].cari.has_value());
        ASSERT_EQ(acilislar[i].stoklar.size(), 1);
        EXPECT_EQ(acilislar[i].stoklar[0].id, 2);
    }
    // Three pages were opened and closed, yet the cards themselves were loaded only at the start.
    EXPECT_EQ(server.count("/api/Stok/StokListesi"), 1);
}

TEST_F(StokKartTest, AnOpenCardStaysOpenAcrossReloadsAndChipsAndEditsThroughItsButton)
{
    yetki(R"({"stok":2})");
    Stoklar* s = listeAc();
    kartaDokun(s, 1);
    ASSERT_TRUE(bekleyin([&] { return dugme(s, "duzenle") != nullptr; }));
    s->yenile();
    // The counter is 1 after listeAc, so 2 means that this reload is complete and not just under
    // way.
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 2; }));
    ASSERT_TRUE(bekleyin([&] { return dugme(s, "duzenle") != nullptr; }));
    // Kablo alone under its chip, still open; away and back again.
    tikla(s->kategoriCipleri()->cip(k("Elektrik")));
    ASSERT_TRUE(bekleyin([&] { return dugme(s, "duzenle") != nullptr; }));
    tikla(s->kategoriCipleri()->cip(k("Hırdavat")));
    // Under the other chip Kablo is not in the list, so its panel and button go with it. The list
    // still remembers the card as open, which shows when all cards return.
    ASSERT_TRUE(bekleyin([&] { return dugme(s, "duzenle") == nullptr; }));
    tikla(s->kategoriCipleri()->cip(k("Tümü")));
    ASSERT_TRUE(bekleyin([&] { return dugme(s, "duzenle") != nullptr; }));
    EXPECT_EQ(dugme(s, "duzenle")->text(), k("Stok Bilgilerini Düzenle"));
    tikla(dugme(s, "duzenle"));
    ASSERT_TRUE(bekleyin([&] { return bul("stokYonetim") != nullptr; }));
    EXPECT_EQ(bul<TextBoxWidget>("stokAdi")->text(), k("Kablo"));
    // Runs after the checks. The editor is closed first so that the pictures show the list, and
    // they have names of their own so as not to overwrite those of the full set.
    if (const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR"); !klasor.isEmpty()) {
        tusaBas(bul("stokAdi"), Qt::Key_Escape);
        ASSERT_TRUE(bekleyin([&] { return bul("stokYonetim") == nullptr && s->durum() == SayfaTabani::Durum::Icerik; }));
        for (const int g : {1280, 1000, 700}) {
            nav->resize(g, 700);
            dolas(100);
            nav->grab().save(klasor + QStringLiteral("/stok_kart_%1.png").arg(g));
        }
    }
}

}  // namespace
