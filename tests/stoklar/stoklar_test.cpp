// The stock list as a user meets it: balance and price texts, the picker's tick order.
#include "kit/ortam.h"

#include "library/gezinme/sayfa.baglantilari.h"
#include "library/widgets/cip.satiri.h"
#include "library/widgets/liste.kart.h"
#include "library/widgets/liste.kart.model.h"
#include "pages/stoklar/stoklar.h"
#include "library/depo/localstorage.h"
#include "library/widgets/textbox.widget.h"

#include <QMenu>
#include <QToolButton>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace testortam;


// Three shapes of a stock: the first has no price, currency or VAT and a brand of blanks only, the
// second has everything, the third has a price but null category and brand. Row 0 is id 1, row 1
// is id 2 and row 2 is id 3, and the tests rely on that order.
const char* kStoklar = R"([
 {"id":1,"stokKodu":"STK-0001","stokAdi":"Vida","birimAdi":"Adet","tanimliFiyat":null,"dovizId":null,"kdvOrani":null,"kategoriAdi":"","stokMarka":"  "},
 {"id":2,"stokKodu":"STK-0002","stokAdi":"Kablo","birimAdi":"Metre","tanimliFiyat":1234.5,"dovizId":2,"kdvOrani":10,"kategoriAdi":"Elektrik","stokMarka":"Ak"},
 {"id":3,"stokKodu":"STK-0003","stokAdi":"Boya","birimAdi":"Adet","tanimliFiyat":15,"dovizId":1,"kdvOrani":20,"kategoriAdi":null,"stokMarka":null}
])";

// Gives every test the same three stocks with their balances, and reads the cards through the
// model's roles, so the checks see the texts and colours handed to the view rather than painted
// pixels. A test that needs other data sets its own reply before it opens the page.
class StoklarTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        veri("/Stok/StokListesi", kStoklar);
        // Stock 3 has no balance entry on purpose: its card has to show 0.
        veri("/StokHareket/Bakiyeler", R"([{"stokId":1,"miktar":-3},{"stokId":2,"miktar":2.5}])");
        veri("/StokKategori/Listele", R"([{"adi":"Elektrik"}])");
    }
    // The items at the right edge of a card: the balance in the management list, the tick mark in
    // the picker.
    static QList<ListeKartSagOge> sag(Stoklar* s, int satir)
    {
        return s->gorunum()->model()->index(satir, 0).data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>();
    }
    static QString alt(Stoklar* s, int satir) { return s->gorunum()->model()->index(satir, 0).data(ListeKartRol::AltYazi).toString(); }
    void kartaBas(Stoklar* s, int satir)
    {
        QAbstractItemView* v = s->gorunum();
        satiraTikla(v, satir);
    }
};

TEST_F(StoklarTest, BalancesAndPricesOnTheCards)
{
    auto* s = new Stoklar(QString(), Stoklar::Mod::Yonetim);
    nav->pushRoute(s);
    // Cards and balances come from separate requests, so the content state alone does not mean
    // that the balances are in. Stock 2 turning 2.5 shows that they are.
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik && s->bakiye(2) == 2.5; }));
    struct Satir {
        int satir;
        const char* bakiye;
        const char* etiket;
        QColor renk;
        const char* alt;
    };
    // A negative balance is red and has its own label, a positive one is dark, and zero is grey. A
    // missing price reads 0,00 without a currency sign and a missing VAT reads as 20. An empty,
    // blank or null category or brand drops out together with its separator.
    const Satir satirlar[] = {
        {0, "-3 Adet", "Eksi stok", QColor(0xC6, 0x28, 0x28), "STK-0001  ·  0,00 / Adet  ·  KDV %20"},
        {1, "2.5 Metre", "Eldeki", QColor(0x21, 0x21, 0x21), "STK-0002  ·  1.234,50 $ / Metre  ·  Elektrik  ·  KDV %10  ·  Ak"},
        {2, "0 Adet", "Eldeki", QColor(0x9E, 0x9E, 0x9E), "STK-0003  ·  15,00 ₺ / Adet  ·  KDV %20"},
    };
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(r.satir);
        // The balance over its label, both in the balance's colour.
        const auto o = sag(s, r.satir);
        ASSERT_EQ(o.size(), 1);
        EXPECT_EQ(o[0].metin, k(r.bakiye));
        EXPECT_EQ(o[0].altMetin, k(r.etiket));
        EXPECT_EQ(o[0].renk, r.renk);
        EXPECT_EQ(alt(s, r.satir), k(r.alt));
    }
    // Pictures at three widths when asked for.
    if (const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR"); !klasor.isEmpty())
        for (const int g : {1280, 1000, 700}) {
            nav->resize(g, 700);
            dolas(100);
            nav->grab().save(klasor + QStringLiteral("/stoklar_%1.png").arg(g));
        }
}

// Two loads overlap: the first one's balances come late, from before a movement was saved; the
// reload meanwhile shows the new ones. The late answer never replaces them.
TEST_F(StoklarTest, AnOlderLoadsBalancesNeverReplaceANewerOnes)
{
    int istek = 0;
    // The first request gets the old balance 99 after 700 ms, the second gets 5 at once, so the
    // answers arrive in reverse order. The counter is captured by reference and is also read at
    // the end of the test.
    server.setHandler("/api/StokHareket/Bakiyeler", [&istek](const FakeApiServer::Istek&) {
        auto r = FakeApiServer::ok(++istek == 1 ? R"([{"stokId":2,"miktar":99}])" : R"([{"stokId":2,"miktar":5}])");
        if (istek == 1) r.delayMs = 700;
        return r;
    });
    auto* s = new Stoklar(QString(), Stoklar::Mod::Yonetim);
    nav->pushRoute(s);
    // The reload has to wait until the first balance request is at the server; otherwise it would
    // not be certain which load gets the slow answer.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/StokHareket/Bakiyeler") == 1; }));
    s->yenile();
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik && s->bakiye(2) == 5; }));
    EXPECT_EQ(sag(s, 1).value(0).metin, k("5 Metre"));
    // Has to be longer than the 700 ms delay, or the checks below would run before the late answer
    // could do any harm.
    dolas(900);  // the first, late answer arrives
    EXPECT_EQ(istek, 2);
    EXPECT_EQ(s->bakiye(2), 5);
    EXPECT_EQ(sag(s, 1).value(0).metin, k("5 Metre"));
}

TEST_F(StoklarTest, CardOpensTheEditorAndTheListReloadsWhenItCloses)
{
    // Level 2 for the stock module lets the user edit; the read-only test uses level 1. It is
    // stored before the page is made, as the page's buttons depend on it.
    LocalStorage::instance().setString(Anahtar::yetkiJson, QStringLiteral(R"({"rol":"x","moduller":{"stok":2},"sayfalar":[]})"));
    veri("/Stok/SiradakiKod", R"("STK-0004")");
    auto* s = new Stoklar(QString(), Stoklar::Mod::Yonetim);
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    // The count before the editor opens. Waiting for exactly one more shows that closing it, even
    // by Escape without a save, loads the list again.
    const auto ilk = server.count("/api/Stok/StokListesi");
    // The card opens into its shortcuts; the editor is its last one.
    kartaBas(s, 1);
    ASSERT_TRUE(bekleyin([&] { return s->findChild<QPushButton*>("duzenle") != nullptr; }));
    EXPECT_EQ(bul("stokYonetim"), nullptr);
    tikla(s->findChild<QPushButton*>("duzenle"));
    ASSERT_TRUE(bekleyin([&] { return bul("stokYonetim") != nullptr; }));
    EXPECT_EQ(bul<TextBoxWidget>("stokAdi")->text(), k("Kablo"));
    EXPECT_EQ(server.count("/api/Stok/SiradakiKod"), 0);  // an existing card asks nothing
    QTest::keyClick(bul("stokAdi"), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return bul("stokYonetim") == nullptr && server.count("/api/Stok/StokListesi") == ilk + 1; }));
    tikla(s->findChild<QToolButton*>("yeniStok"));
    // A new card does ask for a code, unlike the existing one above. The box is checked for
    // existence before its text is read.
    ASSERT_TRUE(bekleyin([&] { return bul<TextBoxWidget>("stokKodu") && bul<TextBoxWidget>("stokKodu")->text() == k("STK-0004"); }));
}

// With the keys alone: Enter opens the card, Tab reaches its editor, Escape closes it; the list
// loads again with its cards on screen, and the keyboard is back on them, not in the search box.
TEST_F(StoklarTest, AfterTheEditorClosesTheKeyboardIsBackOnTheCards)
{
    LocalStorage::instance().setString(Anahtar::yetkiJson, QStringLiteral(R"({"rol":"x","moduller":{"stok":2},"sayfalar":[]})"));
    auto* s = new Stoklar(QString(), Stoklar::Mod::Yonetim);
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    QAbstractItemView* v = s->gorunum();
    v->setFocus();
    v->setCurrentIndex(v->model()->index(1, 0));
    tusaBas(v, Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return s->findChild<QPushButton*>("duzenle") != nullptr; }));
    auto* duzenle = s->findChild<QPushButton*>("duzenle");
    // Tabs until the editor button has the focus, at most ten times, so a broken Tab order ends in
    // the assertion below instead of an endless loop.
    for (int i = 0; i < 10 && QApplication::focusWidget() != duzenle; ++i) tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), duzenle);
    const auto ilk = server.count("/api/Stok/StokListesi");
    tusaBas(duzenle, Qt::Key_Space);
    ASSERT_TRUE(bekleyin([&] { return bul("stokYonetim") != nullptr; }));
    tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
    // The focus is judged only after the reload has finished, because the load itself could still
    // move it. The closed dialog and the request count alone would be too early.
    ASSERT_TRUE(bekleyin([&] { return bul("stokYonetim") == nullptr && server.count("/api/Stok/StokListesi") == ilk + 1 && !s->yukleniyor(); }));
    // The keyboard counts as being on the cards when the list itself or a widget inside it has the
    // focus.
    const auto kartlarda = [&] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == v || v->isAncestorOf(f));
    };
    // Polled, because the focus may come back a little after the load ends. On failure the message
    // names the widget that has it instead.
    EXPECT_TRUE(bekleyin(kartlarda))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    EXPECT_EQ(v->currentIndex().row(), 1) << "on the card it came from";
}

TEST_F(StoklarTest, ReadOnlyUserGetsNoEditorAndNoAddButton)
{
    LocalStorage::instance().setString(Anahtar::yetkiJson, QStringLiteral(R"({"rol":"x","moduller":{"stok":1},"sayfalar":[]})"));
    auto* s = new Stoklar(QString(), Stoklar::Mod::Yonetim);
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    EXPECT_EQ(s->findChild<QToolButton*>("yeniStok"), nullptr);
    kartaBas(s, 0);
    // There is no event to wait for when something must not appear, so the page gets a moment in
    // which the editor could have opened.
    dolas(100);
    EXPECT_EQ(bul("stokYonetim"), nullptr);
}

// The picker gives back the ticked stocks in the order they were ticked, and a search does not
// lose them. The second half checks how its two buttons close it when nothing is ticked.
TEST_F(StoklarTest, PickerReturnsTicksInTickOrderAcrossReloads)
{
    // The picker is reached through a callable that has to be set beforehand; the test stops here
    // rather than call an empty one.
    ASSERT_TRUE(SayfaBaglantilari::stokSec);
    {
        auto sonuc = baslat(SayfaBaglantilari::stokSec(k("ka")));
        ASSERT_TRUE(bekleyin([&] { return bul<Stoklar>("stoklar") != nullptr; }));
        auto* s = bul<Stoklar>("stoklar");
        ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
        EXPECT_EQ(s->aramaKutusu()->text(), k("ka"));
        // The text given to the picker is both shown in its search box and sent with the first
        // request. The fake server returns all three stocks whatever is searched, so the row
        // numbers below stay valid.
        EXPECT_EQ(server.requests("/api/Stok/StokListesi").front().field("aranan"), "ka");
        EXPECT_EQ(server.count("/api/StokHareket/Bakiyeler"), 0);  // the picker shows no balances
        // The picker's rows: code, price and brand; no category, no VAT.
        EXPECT_EQ((QStringList{alt(s, 0), alt(s, 1), alt(s, 2)}),
                  (QStringList{k("STK-0001  ·  0,00 / Adet"), k("STK-0002  ·  1.234,50 $ / Metre  ·  Ak"),
                               k("STK-0003  ·  15,00 ₺ / Adet")}));
        // Ticks go to ids 3, 1 and 2, and the second tap on row 1 takes 2 off again. What remains
        // is 3 and then 1, which is not the order of the rows.
        kartaBas(s, 2);
        kartaBas(s, 0);
        kartaBas(s, 1);
        kartaBas(s, 1);  // a second tap unticks
        EXPECT_EQ(sag(s, 0)[0].ipucu, k("Seçildi"));
        EXPECT_EQ(sag(s, 1)[0].ipucu, k("Seç"));
        // Typing asks nothing; Enter searches again and the ticks stay.
        yaz(s->aramaKutusu(), k("b"));
        // Long enough for a search started by typing, even a delayed one, to show up in the count.
        dolas(400);
        EXPECT_EQ(server.count("/api/Stok/StokListesi"), 1);
        tusaBas(s->aramaKutusu(), Qt::Key_Return);
        // The state was already content before Enter, so only the second list request shows that a
        // new search has run.
        ASSERT_TRUE(bekleyin([&] { return server.count("/api/Stok/StokListesi") == 2 && s->durum() == SayfaTabani::Durum::Icerik; }));
        EXPECT_FALSE(sonuc.hazir()) << "Enter in the search box searches; it does not confirm the picker";
        EXPECT_EQ(sag(s, 2)[0].ipucu, k("Seçildi"));
        tikla(s->findChild<QPushButton*>("sec"));
        ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));
        ASSERT_TRUE(sonuc->has_value());
        QList<qint64> idler;
        // The first star takes the picker's answer out of the pending result, the second takes the
        // list out of the optional, which would be empty had the picker been cancelled.
        for (const EntStok& st : **sonuc) idler << st.id.value_or(0);
        EXPECT_EQ(idler, (QList<qint64>{3, 1}));
    }
    for (const char* dugme : {"sec", "vazgec"}) {
        SCOPED_TRACE(dugme);
        auto sonuc = baslat(SayfaBaglantilari::stokSec(QString()));
        ASSERT_TRUE(bekleyin([&] { return bul<Stoklar>("stoklar") != nullptr && bul<Stoklar>("stoklar")->durum() == SayfaTabani::Durum::Icerik; }));
        auto* b = bul<QPushButton>(dugme);
        ASSERT_NE(b, nullptr);
        // Confirming stays possible without a tick, since an empty list is a valid answer.
        EXPECT_TRUE(b->isEnabled());
        tikla(b);
        // Waits for the page to be gone too, so that the next round's search by name cannot find
        // the old picker.
        ASSERT_TRUE(bekleyin([&] { return sonuc.hazir() && bul<Stoklar>("stoklar") == nullptr; }));
        // Done without ticks: an empty list; any other close: nothing.
        EXPECT_EQ(sonuc->has_value(), std::string(dugme) == "sec");
        if (sonuc->has_value()) { EXPECT_TRUE((*sonuc)->isEmpty()); }
    }
}

}  // namespace

namespace {

// The question counts the stocks without a currency in the whole company and not only those the
// search shows, and the change is sent only after a yes.
TEST_F(StoklarTest, BulkCurrencyCountsEveryCardOfTheCompany)
{
    LocalStorage::instance().setString(Anahtar::yetkiJson, QStringLiteral(R"({"rol":"x","moduller":{"stok":2},"sayfalar":[]})"));
    // The search shows one card with a currency; the company has two cards without one.
    server.setHandler("/api/Stok/StokListesi", [](const FakeApiServer::Istek& i) {
        // Only a request with a search text gets the short list. Of the full list, ids 1 and 5
        // have no currency, one by a missing key and one by null, which makes the 2 in the
        // question; counting the shown list would give 0.
        if (!i.field("aranan").empty()) return FakeApiServer::ok(R"([{"id":2,"stokAdi":"Kablo","dovizId":2}])");
        return FakeApiServer::ok(R"([{"id":1,"stokAdi":"Vida"},{"id":2,"stokAdi":"Kablo","dovizId":2},{"id":5,"stokAdi":"Pul","dovizId":null}])");
    });
    veri("/Stok/StokDovizToplu", R"({"ok":true,"adet":2})");
    // With this off, the test answers each question itself through butonaBas, which it needs to do
    // to choose no as well as yes.
    gozcu.bas = false;
    auto* s = new Stoklar(k("kab"), Stoklar::Mod::Yonetim);
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    ASSERT_NE(s->findChild<QToolButton*>("topluIslemler"), nullptr);
    struct Satir {
        const char* secim;
        const char* soru;
        const char* cevap;
        const char* dovizId;
        const char* sadece;
    };
    // One refusal and two approvals. The choices starting with "bos" touch only stocks without a
    // currency and name their count; "tum1" touches all stocks and names no count.
    const Satir satirlar[] = {
        {"bos1", "Para birimi seçilmemiş stokların (2 adet) fiyat para birimi 'TL' yapılacak. Fiyat rakamları değişmez.", "hayir", "", ""},
        {"bos2", "Para birimi seçilmemiş stokların (2 adet) fiyat para birimi 'Dolar' yapılacak. Fiyat rakamları değişmez.", "evet", "2", "true"},
        {"tum1", "TÜM stokların fiyat para birimi 'TL' yapılacak. Fiyat rakamları değişmez; sadece hangi para biriminde olduğu işaretlenir.",
         "evet", "1", "false"},
    };
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(r.secim);
        server.clearRequests();
        // The action is triggered directly by its name, without opening the menu, whose own event
        // loop could hold up the test.
        s->findChild<QMenu*>("topluMenu")->findChild<QAction*>(r.secim)->trigger();
        // The dialog is looked up again at each poll, as it may not be open yet. Both its text and
        // a visible answer button are needed before the press below.
        ASSERT_TRUE(bekleyin([&] {
            QWidget* d = ustDialog();
            auto* b = d ? d->findChild<QPushButton*>(k(r.cevap)) : nullptr;
            return ustUyari().has_value() && ustUyari()->mesaj == k(r.soru) && b && b->isVisible();
        }));
        EXPECT_EQ(ustUyari()->baslik, k("Fiyat para birimi"));
        EXPECT_EQ(ustUyari()->mesaj, k(r.soru));
        butonaBas(r.cevap);
        if (std::string(r.cevap) == "hayir") {
            // After a no, some time passes so that a request sent by mistake would be counted.
            dolas(100);
            EXPECT_EQ(server.count("/api/Stok/StokDovizToplu"), 0);
            continue;
        }
        // The comparison adds 1 for a choice starting with "bos": that one loads the full list
        // once to count and once more after the change, so at least two list requests are due.
        // "tum1" needs no count, so one is enough.
        ASSERT_TRUE(bekleyin([&] { return server.count("/api/Stok/StokDovizToplu") == 1 && server.count("/api/Stok/StokListesi") >= 1 + (r.secim[0] == 'b'); }));
        EXPECT_EQ(tekIstek("/Stok/StokDovizToplu"), (Alanlar{{"dovizId", r.dovizId}, {"sadeceBelirtilmemis", r.sadece}}));
    }
}

}  // namespace

namespace {

// Sets up stocks whose category names differ only by case or a trailing blank, and reads the chip
// row and the shown stocks separately, so the tests can check that the two agree.
class StokKategoriCipleri : public StoklarTest {
protected:
    void SetUp() override
    {
        // The base goes first because it sets replies for the same two addresses; in the other
        // order it would put its own lists back over these.
        StoklarTest::SetUp();
        // Case and blanks count: "elektrik" and "Elektrik " are other categories than "Elektrik".
        veri("/Stok/StokListesi", R"([
 {"id":1,"stokAdi":"Vida","kategoriAdi":null},
 {"id":2,"stokAdi":"Kablo","kategoriAdi":"Elektrik"},
 {"id":3,"stokAdi":"Priz","kategoriAdi":"elektrik"},
 {"id":4,"stokAdi":"Sigorta","kategoriAdi":"Elektrik "},
 {"id":5,"stokAdi":"Ampul","kategoriAdi":"Elektrik"},
 {"id":6,"stokAdi":"Fırça","kategoriAdi":""}
])");
        // This order, and not the alphabet, sets the order of the chips. "Elektrik " with its
        // blank is missing here, so that stock gets no chip of its own.
        veri("/StokKategori/Listele", R"([{"adi":"Elektrik"},{"adi":"Boya"},{"adi":"elektrik"}])");
    }
    // Reads the model the view is showing, so stocks hidden by a chip are absent and the ids come
    // in screen order.
    static QList<qint64> gosterilen(Stoklar* s)
    {
        QList<qint64> idler;
        for (int r = 0; r < s->gorunum()->model()->rowCount(); ++r)
            idler << s->gorunum()->model()->index(r, 0).data(KayitRol::Kimlik).toLongLong();
        return idler;
    }
    static QStringList cipler(Stoklar* s)
    {
        QStringList adlar;
        for (auto* c : s->kategoriCipleri()->findChildren<QPushButton*>("cip")) adlar << c->text();
        return adlar;
    }
    // Joins the names of all checked chips. Two checked at once would give something like
    // "ElektrikBoya" and none would give an empty text, so comparing with one name also proves
    // that exactly one is checked.
    static QString isaretli(Stoklar* s)
    {
        QString ad;
        for (auto* c : s->kategoriCipleri()->findChildren<QPushButton*>("cip"))
            if (c->isChecked()) ad += c->text();
        return ad;
    }
    static QPushButton* cip(Stoklar* s, const char* ad) { return s->kategoriCipleri()->cip(k(ad)); }
};

TEST_F(StokKategoriCipleri, ChipsFilterTheLoadedListByTheExactNameWithoutARequest)
{
    // The chips have to behave the same in the management list and in the picker; only the first
    // also loads balances.
    for (const Stoklar::Mod mod : {Stoklar::Mod::Yonetim, Stoklar::Mod::Secici}) {
        SCOPED_TRACE(static_cast<int>(mod));
        auto* s = new Stoklar(QString(), mod);
        nav->pushRoute(s);
        // The balances follow the load in the management list.
        ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 1 && (!s->yonetim() || s->tamamlananTakip() == 1); }));
        // Chips made after the row was shown appear once the layout has run.
        ASSERT_TRUE(bekleyin([&] { return cip(s, "elektrik") && cip(s, "elektrik")->isVisible(); }));
        EXPECT_EQ(s->kategoriCipleri()->height(), 52);
        EXPECT_EQ(cipler(s), (QStringList{k("Tümü"), k("Elektrik"), k("Boya"), k("elektrik")}));
        EXPECT_EQ(isaretli(s), k("Tümü"));
        // From here to the end of the round the page must ask the server nothing. That is why the
        // wait above included the balances: their request would otherwise land after this line.
        server.clearRequests();
        struct Satir {
            const char* cip;
            QList<qint64> idler;
            SayfaTabani::Durum durum;
        };
        // "Elektrik" gives only 2 and 5: id 3 differs by case and id 4 by its trailing blank.
        // "Boya" has a chip but no stock, so the page goes to its empty state.
        const Satir satirlar[] = {
            {"Elektrik", {2, 5}, SayfaTabani::Durum::Icerik},
            {"elektrik", {3}, SayfaTabani::Durum::Icerik},
            {"Boya", {}, SayfaTabani::Durum::Bos},
            // Stocks without a category, blank ones included, only under "Tümü".
            {"Tümü", {1, 2, 3, 4, 5, 6}, SayfaTabani::Durum::Icerik},
        };
        for (const Satir& r : satirlar) {
            SCOPED_TRACE(r.cip);
            tikla(cip(s, r.cip));
            EXPECT_EQ(isaretli(s), k(r.cip));
            EXPECT_EQ(s->seciliKategori(), k(r.cip));
            EXPECT_EQ(gosterilen(s), r.idler);
            EXPECT_EQ(s->durum(), r.durum);
        }
        // The chosen chip is the row's one Tab stop; the arrow keys move the choice.
        tusaBas(cip(s, "Tümü"), Qt::Key_Right);
        EXPECT_EQ(isaretli(s), k("Elektrik"));
        EXPECT_TRUE(cip(s, "Elektrik")->hasFocus());
        // StrongFocus takes the focus by Tab and by click, ClickFocus by click only, so Tab enters
        // the row at the chosen chip and passes over the others.
        EXPECT_EQ(cip(s, "Elektrik")->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(cip(s, "Tümü")->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(gosterilen(s), (QList<qint64>{2, 5}));
        dolas(50);
        EXPECT_TRUE(server.requests().empty());
        nav->closeRoute(s);
        dolas(20);
    }
}

// Follows one choice through two reloads, first with its category still there and then with it
// gone, and checks the chips, the shown stocks and a tick each time they could drift apart.
TEST_F(StokKategoriCipleri, AfterAReloadTheChosenChipAndTheShownStocksAgree)
{
    auto* s = new Stoklar(QString(), Stoklar::Mod::Secici);
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 1; }));
    // Row 0 is id 1 here, a stock without a category, so the "Elektrik" chip hides it while it is
    // ticked.
    kartaBas(s, 0);  // a tick goes by id: it survives the chips and the reloads
    tikla(cip(s, "Elektrik"));
    // A reload keeps the choice and filters the new list by it.
    s->yenile();
    // Finished loads are counted because the page already shows content; its state could not tell
    // the old list from the new one.
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 2; }));
    EXPECT_EQ(isaretli(s), k("Elektrik"));
    EXPECT_EQ(gosterilen(s), (QList<qint64>{2, 5}));
    // The category is gone from the server: the choice goes back to "Tümü" with every stock.
    // The category call fails here, so the chips come from the stocks themselves.
    cevap("/StokKategori/Listele", FakeApiServer::Cevap{500, "text/plain", "x"});
    // Both replies are changed before the reload, so the one load meets the failing category call
    // and the new stocks together.
    veri("/Stok/StokListesi", R"([{"id":1,"stokAdi":"Vida","kategoriAdi":"Boya"},{"id":7,"stokAdi":"Rulo","kategoriAdi":null}])");
    s->yenile();
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 3; }));
    // Only "Boya" comes out of the stocks: the null category of id 7 makes no chip.
    EXPECT_EQ(cipler(s), (QStringList{k("Tümü"), k("Boya")}));
    EXPECT_EQ(isaretli(s), k("Tümü"));
    EXPECT_EQ(gosterilen(s), (QList<qint64>{1, 7}));
    // Id 1 was hidden by the chip and then loaded anew with another category, and its tick is
    // still there.
    EXPECT_EQ(sag(s, 0)[0].ipucu, k("Seçildi"));
    tikla(cip(s, "Boya"));
    EXPECT_EQ(gosterilen(s), (QList<qint64>{1}));
    tikla(s->findChild<QPushButton*>("sec"));
}

}  // namespace
