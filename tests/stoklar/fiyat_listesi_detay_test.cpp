// Price list detail as a user meets it: the price texts, the chips and search, typing a price,
// the bulk tools, what a save sends, the leave guard's three answers, and a reader's view.
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "library/gezinme/showdialogs.h"
#include "library/theme/corporate.theme.h"
#include "library/gezinme/snackbar.h"
#include "pages/stoklar/fiyat.listesi.detay.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QToolButton>

namespace {

using namespace testortam;

// Vida: card 100 lira, priced 19.99; Somun: card 2.5 dollars, no price; Kablo: no card price,
// priced 15; Priz: card 40 without a currency, no price.
const char* kSatirlarJson = R"([
 {"stokId":1,"stokKodu":"V-1","stokAdi":"Vida","birimAdi":"Adet","kategoriAdi":"Hırdavat","tanimliFiyat":100,"dovizId":1,"fiyat":19.99},
 {"stokId":2,"stokKodu":"S-2","stokAdi":"Somun","birimAdi":"","kategoriAdi":"Hırdavat","tanimliFiyat":2.5,"dovizId":2,"fiyat":null},
 {"stokId":3,"stokKodu":"","stokAdi":"Kablo","birimAdi":"Metre","kategoriAdi":"Elektrik","tanimliFiyat":0,"dovizId":null,"fiyat":15},
 {"stokId":4,"stokKodu":"P-4","stokAdi":"Priz","birimAdi":"Adet","kategoriAdi":"Elektrik","tanimliFiyat":40,"fiyat":null}
])";

// Opens the real page for one price list against canned server replies and drives it by stock
// name. Each test calls ac() first, because the other helpers read the page that it stores.
class FiyatListesiDetayTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        // Stored before any page exists, so a test can still replace the permission as long as it
        // does so before ac().
        yetki(true);
        // Replies are registered without the "/api" prefix, while recorded requests are looked up
        // with it.
        veri("/FiyatListesi/Fiyatlar", kSatirlarJson);
        veri("/FiyatListesi/FiyatlarKaydet", R"({"ok":true,"degisen":2})");
        veri("/Kur/Usd", R"({"ok":true,"kur":40})");
    }
    // Level 2 on "stok" gives the editing view, level 1 the read-only one in which the bulk button
    // and the save button are not created.
    static void yetki(bool yazar)
    {
        LocalStorage::instance().setString(Anahtar::yetkiJson, yazar ? k(R"({"rol":"x","moduller":{"stok":2},"sayfalar":[]})")
                                                                      : k(R"({"rol":"x","moduller":{"stok":1},"sayfalar":[]})"));
    }
    // Opens list 7 and returns once the first load has finished. Currency 1 is a lira list and 2 a
    // dollar list. A second call replaces both the page pointer and the pending result, which
    // LeaveGuardAnswers relies on to start over after a page has closed.
    FiyatListesiDetay* ac(int dovizTuru = 1)
    {
        EntFiyatListesi l;
        l.id = 7;
        l.adi = k("Perakende");
        l.dovizTuru = dovizTuru;
        sayfa = new FiyatListesiDetay(l);
        kapandi.emplace(baslat(Kit::sayfaAc<bool>(sayfa)));
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() >= 1; }));
        dolas(30);
        return sayfa;
    }
    // Gives the row number in the model, not the position on screen, so filtered-out stocks are
    // found too. An unknown name gives -1, which metin() and fiyat() pass on unchecked, so callers
    // must use a name from kSatirlarJson.
    int satirBul(const char* ad) const
    {
        const auto& s = sayfa->model()->satirlar();
        for (int i = 0; i < s.size(); ++i)
            if (s[i].stokAdi == k(ad)) return i;
        return -1;
    }
    QString metin(const char* ad) const { return sayfa->model()->metin(satirBul(ad)); }
    std::optional<double> fiyat(const char* ad) const { return sayfa->model()->satir(satirBul(ad)).fiyat; }
    // gorunen() holds model row numbers; they are turned into names so that a test can compare
    // both content and order.
    QStringList gorunenler() const
    {
        QStringList out;
        for (int r : sayfa->gorunen()) out << sayfa->model()->satir(r).stokAdi;
        return out;
    }
    // Clicks the row's price field and types into it as a user.
    void fiyatYaz(const char* ad, const QString& yazi)
    {
        // The search runs over the view's own model, so the stock must be on screen under the
        // current chip and search text. Otherwise the index stays invalid and the helper fails.
        QListView* v = sayfa->gorunum();
        QModelIndex i;
        for (int r = 0; r < v->model()->rowCount(); ++r)
            if (v->model()->index(r, 0).data().toString() == k(ad)) i = v->model()->index(r, 0);
        // A fatal failure here ends only this helper; the calling test carries on with its next
        // line.
        ASSERT_TRUE(i.isValid()) << ad;
        // The row has to be inside the viewport before its rectangle is read, or the click would
        // land outside the list.
        v->scrollTo(i);
        dolas(20);
        const QRect r = v->visualRect(i);
        // An open editor over the field takes the click itself.
        noktayaTikla(v, QPoint(r.right() - 60, r.center().y()));
        dolas(20);
        QLineEdit* e = acikDuzenleyici();
        ASSERT_NE(e, nullptr);
        // The old text is removed first, so the typed text replaces it, and an empty text clears
        // the price.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        harfleriYaz(e, yazi);
        dolas(10);
    }
    // The open price editor; a closed one may wait for its deletion a little longer, hidden.
    QLineEdit* acikDuzenleyici() const
    {
        for (auto* e : sayfa->gorunum()->findChildren<QLineEdit*>(QStringLiteral("hucreDuzenleyici")))
            if (e->isVisible()) return e;
        return nullptr;
    }
    // Picks a bulk tool by the object name of its menu action. It returns without waiting for the
    // tool's result, so callers wait for a dialog, a message or a price themselves.
    void topluSec(const char* anahtar)
    {
        tikla(sayfa->findChild<QToolButton*>("topluIslem"));
        QMenu* m = nullptr;
        // The menu is looked up again on every poll, and the pointer found last is the one used
        // below.
        ASSERT_TRUE(bekleyin([&] {
            m = sayfa->findChild<QMenu*>(QStringLiteral("topluMenu"));
            return m && m->isVisible();
        }));
        QAction* a = m->findChild<QAction*>(k(anahtar));
        ASSERT_NE(a, nullptr) << anahtar;
        // trigger() runs the action without a click on the menu, so the menu stays open until it
        // is closed by hand.
        a->trigger();
        m->close();
        // The offscreen platform leaves the window inactive after a popup; a desktop gives it back.
        nav->activateWindow();
        // Without an active window no widget gets the application's focus, and yuzdeVer() waits
        // for exactly that on the percentage field.
        QApplication::setActiveWindow(nav.get());
        dolas(20);
    }
    // Answers the percentage dialog that a bulk tool has opened, and returns only when the dialog
    // is gone, so prices can be read right after it.
    void yuzdeVer(const char* yazi)
    {
        // On a timeout the message names the widget that holds the focus instead, or "none".
        ASSERT_TRUE(bekleyin([] { return bul<QLineEdit>("yuzde") && bul<QLineEdit>("yuzde")->hasFocus(); }, 2000))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() + " " + QApplication::focusWidget()->metaObject()->className() : "none");
        yaz(bul("yuzde"), k(yazi));
        tusaBas(bul("yuzde"), Qt::Key_Return);
        ASSERT_TRUE(bekleyin([] { return bul("yuzdeDialog") == nullptr; }));
        dolas(20);
    }
    QJsonArray gonderilenSatirlar()
    {
        const auto istekler = server.requests("/api/FiyatListesi/FiyatlarKaydet");
        if (istekler.empty()) return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(istekler.back().field("satirlar"))).array();
    }

    // The page opened last. It is not deleted here, and LeaveGuardAnswers sets it to null once the
    // page has closed, so that nothing reaches through it afterwards.
    FiyatListesiDetay* sayfa = nullptr;
    // The outer optional is empty until ac() runs. hazir() turns true when the page closes, which
    // is how the tests tell leaving from staying.
    std::optional<Sonuc<std::optional<bool>>> kapandi;
};

TEST(TutarYaz, WholeValuesWithoutDecimalsOthersWithTwo)
{
    // No price gives an empty text, but a price of 0 gives "0". Fractions are rounded to two
    // places, 1234.567 to 1234,57, and large values get neither grouping nor an exponent.
    const std::pair<std::optional<double>, const char*> durumlar[] = {
        {std::nullopt, ""}, {15.0, "15"}, {15.9, "15,90"}, {12.5, "12,50"}, {1234.567, "1234,57"}, {10275.58, "10275,58"},
        {1234567.0, "1234567"}, {-7.5, "-7,50"}, {0.0, "0"},
    };
    for (const auto& [deger, beklenen] : durumlar) EXPECT_EQ(tutarYaz(deger), QString::fromUtf8(beklenen)) << beklenen;
}

TEST_F(FiyatListesiDetayTest, RowsTitleChipsAndSearch)
{
    ac();
    EXPECT_EQ(server.requests("/api/FiyatListesi/Fiyatlar").front().field("listeId"), "7");
    EXPECT_EQ(metin("Vida"), k("19,99"));
    EXPECT_EQ(metin("Somun"), QString());
    EXPECT_EQ(metin("Kablo"), k("15"));
    // The second line joins only the parts that exist: Somun has no unit and Kablo no code, so no
    // stray bullet appears. The currency sign is missing when the card has no currency.
    const auto alt = [&](const char* ad) { return sayfa->model()->index(satirBul(ad)).data(FiyatSatirModeli::AltYaziRol).toString(); };
    EXPECT_EQ(alt("Vida"), k("V-1  •  Adet  •  Kart: 100,00 ₺"));
    EXPECT_EQ(alt("Somun"), k("S-2  •  Kart: 2,50 $"));
    EXPECT_EQ(alt("Kablo"), k("Metre  •  Kart: 0,00"));
    EXPECT_EQ(bul<QLabel>("appBarBaslik")->text(), k("Perakende"));
    // Two of the four stocks, Vida and Kablo, come with a price.
    EXPECT_EQ(bul<QLabel>("appBarAltBaslik")->text(), k("Satış • TL • KDV hariç • 2/4 stok"));
    EXPECT_TRUE(bul<QLineEdit>("arama")->hasFocus());
    // Pictures are taken only when the variable is set; a normal run skips the whole block.
    if (const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR"); !klasor.isEmpty()) {
        CorporateTheme::apply(*qApp);
        fiyatYaz("Somun", k("12,5"));
        const QSize boyut = nav->size();  // the checks below run at the test's own size
        for (const int g : {1280, 1000, 700}) {
            nav->resize(g, 600);
            dolas(100);
            nav->grab().save(klasor + QStringLiteral("/fiyat_listesi_detay_%1.png").arg(g));
        }
        nav->resize(boyut);
        dolas(100);
        // Somun was loaded without a price, so clearing the typed 12,5 brings it back to that
        // state and the chip cases below see the same rows in both kinds of run.
        fiyatYaz("Somun", QString());
    }

    struct Durum {
        const char* chip;
        const char* arama;
        QStringList gorunen;
    };
    // Chip and search text apply together, and each case sets both, so no case depends on the one
    // before. Vida has a price, so searching for it among the unpriced stocks finds nothing.
    const Durum durumlar[] = {
        {"chipFiyatli", "", {k("Vida"), k("Kablo")}},
        {"chipFiyatsiz", "", {k("Somun"), k("Priz")}},
        {"chipTumu", "  ELEK ", {k("Kablo"), k("Priz")}},  // the category, any case
        {"chipTumu", "p-4", {k("Priz")}},                  // the code
        {"chipFiyatsiz", "vida", {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.chip + std::string(" ") + d.arama);
        tikla(bul(d.chip));
        yaz(bul("arama"), k(d.arama));
        dolas(20);
        EXPECT_EQ(gorunenler(), d.gorunen);
        EXPECT_EQ(bul<QLabel>("gorunenSayisi")->text(), QString::number(d.gorunen.size()) + k(" stok"));
        EXPECT_EQ(bul("stokBulunamadi")->isVisible(), d.gorunen.isEmpty());
    }
    EXPECT_EQ(bul<QLabel>("stokBulunamadi")->text(), k("Stok bulunamadı."));
}

TEST_F(FiyatListesiDetayTest, TypedPricesAndWhatASaveSends)
{
    ac();
    tikla(bul("chipFiyatsiz"));
    EXPECT_FALSE(bul("kaydet")->isVisible());
    fiyatYaz("Somun", k("1.234,5"));  // Turkish grouping
    // With a comma present the dot is a grouping mark, so this is 1234.5. Further down "19.99" has
    // no comma and its dot is read as the decimal point.
    EXPECT_EQ(fiyat("Somun"), 1234.5);
    EXPECT_EQ(metin("Somun"), k("1.234,5"));  // the text stays as typed
    EXPECT_EQ(gorunenler(), QStringList({k("Somun"), k("Priz")}));  // a changed row stays under its chip
    tikla(bul("chipTumu"));
    fiyatYaz("Kablo", k("0"));                // 0 removes the price
    EXPECT_EQ(fiyat("Kablo"), std::nullopt);
    fiyatYaz("Vida", k("20"));
    fiyatYaz("Vida", k("19.99"));             // back to the loaded price: no longer a change
    // Somun and Kablo remain changed; Vida was edited twice but ended at its loaded 19.99.
    EXPECT_EQ(bul<QPushButton>("kaydet")->text(), k("Kaydet (2)"));
    // Somun gained a price and Kablo lost one, so two of four are still priced.
    EXPECT_EQ(bul<QLabel>("appBarAltBaslik")->text(), k("Satış • TL • KDV hariç • 2/4 stok"));

    // The reply carries a count, yet "ok" being false decides: the save is reported as failed and
    // both changes stay, so the same button can send them again.
    ret("/FiyatListesi/FiyatlarKaydet", R"({"ok":false,"degisen":5})");
    tikla(bul("kaydet"));
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/FiyatListesi/FiyatlarKaydet") == 1 && snackMetni() == k("Kaydedilemedi."); }));
    EXPECT_EQ(sayfa->model()->degisenler().size(), 2);

    veri("/FiyatListesi/FiyatlarKaydet", R"({"ok":true,"degisen":2})");
    tikla(bul("kaydet"));
    // The request is recorded before the page has handled its reply, so the message is awaited as
    // well as the count.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/FiyatListesi/FiyatlarKaydet") == 2 && snackMetni() == k("2 fiyat kaydedildi."); }));
    const auto istek = server.requests("/api/FiyatListesi/FiyatlarKaydet").back();
    EXPECT_EQ(istek.field("listeId"), "7");
    // Only changed rows are sent, in row order, and a removed price goes out as an explicit null.
    // Vida is absent because it is back at its loaded price.
    EXPECT_EQ(istek.field("satirlar"), R"([{"stokId":2,"fiyat":1234.5},{"stokId":3,"fiyat":null}])");
    EXPECT_TRUE(sayfa->model()->degisenler().isEmpty());
    EXPECT_FALSE(bul("kaydet")->isVisible());
    // Saved, Somun is priced now and leaves the "Fiyatsız" chip.
    tikla(bul("chipFiyatsiz"));
    // Kablo takes Somun's place here, since its price was saved as removed.
    EXPECT_EQ(gorunenler(), QStringList({k("Kablo"), k("Priz")}));
}

TEST_F(FiyatListesiDetayTest, PercentageOnListPrices)
{
    ac();
    topluSec("yuzde");
    ASSERT_TRUE(bekleyin([] { return bul("yuzdeDialog") != nullptr; }));
    EXPECT_EQ(bul<SayfaTabani>("yuzdeDialog")->baslik(), k("Fiyatlara % uygula"));
    EXPECT_EQ(bul<QLabel>("yuzdeAciklama")->text(), k("Görünen ve fiyatı olan stoklara uygulanır. Artış için 15, indirim için -10 yazın."));
    EXPECT_EQ(bul("yuzdeDialog")->width(), 340);
    yuzdeVer("10");
    EXPECT_EQ(fiyat("Vida"), 21.99);  // 21.989
    EXPECT_EQ(metin("Vida"), k("21,99"));
    // 15 × 1.10 = 16.5, written with two decimals because it is not whole.
    EXPECT_EQ(metin("Kablo"), k("16,50"));
    // A stock without a list price has nothing to raise, so it is skipped and the message counts
    // 2, not 4.
    EXPECT_EQ(fiyat("Somun"), std::nullopt);
    EXPECT_EQ(snackMetni(), k("2 fiyata %10 uygulandı. Kaydetmeyi unutmayın."));
    EXPECT_EQ(server.count("/api/FiyatListesi/FiyatlarKaydet"), 0);  // nothing saved by a tool

    // An empty field and "İptal" leave the prices; -7,5 lowers them.
    topluSec("yuzde");
    yuzdeVer("");
    EXPECT_EQ(metin("Vida"), k("21,99"));
    topluSec("yuzde");
    ASSERT_TRUE(bekleyin([] { return bul("iptal") != nullptr; }));
    butonaBas("iptal");
    ASSERT_TRUE(bekleyin([] { return bul("yuzdeDialog") == nullptr; }));
    topluSec("yuzde");
    yuzdeVer("-7,5");
    // The tool works on the price now on screen, not the loaded one: from the loaded 15 the result
    // would have been 13.88.
    EXPECT_EQ(fiyat("Kablo"), 15.26);  // 16.5 × 0.925 = 15.2625
    EXPECT_EQ(snackMetni(), k("2 fiyata %-7,50 uygulandı. Kaydetmeyi unutmayın."));
    // List prices are already in the list's currency, so this tool never asks for a rate.
    EXPECT_EQ(server.count("/api/Kur/Usd"), 0);
}

TEST_F(FiyatListesiDetayTest, CardPriceToolsConvertAtTheRateOnlyWhenNeeded)
{
    // Lira list, only cards in lira or without a currency on screen: no rate is fetched.
    ac();
    // The tools touch only visible rows; the search leaves Kablo and Priz, and so keeps Somun's
    // dollar card out of the first run.
    yaz(bul("arama"), k("elek"));
    topluSec("tanimli");
    EXPECT_EQ(metin("Priz"), k("40"));
    EXPECT_EQ(metin("Kablo"), k("15"));  // had a price, left alone
    EXPECT_EQ(snackMetni(), k("1 boş fiyat stok kartındaki fiyatla dolduruldu. Kaydetmeyi unutmayın."));
    EXPECT_EQ(server.count("/api/Kur/Usd"), 0);

    // All rows: Somun's dollar card needs the rate; none to be had stops the tool.
    yaz(bul("arama"), QString());
    ret("/Kur/Usd");
    topluSec("tanimli");
    // The message of the first run may still be showing, so the wait needs a text that differs
    // from it.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Kur/Usd") == 1 && !snackMetni().isEmpty() && snackMetni() != k("1 boş fiyat stok kartındaki fiyatla dolduruldu. Kaydetmeyi unutmayın."); }));
    EXPECT_EQ(snackMetni(), k("Farklı para birimli stoklar var ama kur alınamadı; işlem yapılmadı."));
    EXPECT_EQ(fiyat("Somun"), std::nullopt);
    // A failed request leaves no rate behind, so the next run asks the server again.
    EXPECT_EQ(sayfa->kur(), std::nullopt);

    veri("/Kur/Usd", R"({"ok":true,"kur":40})");
    topluSec("tanimli");
    // The rate arrives after topluSec() has returned, so the test waits for the filled price
    // itself.
    ASSERT_TRUE(bekleyin([&] { return fiyat("Somun").has_value(); }));
    EXPECT_EQ(fiyat("Somun"), 100.0);  // 2.5 dollars at 40
    EXPECT_EQ(sayfa->kur(), 40.0);
}

TEST_F(FiyatListesiDetayTest, PercentageOnCardPricesInADollarList)
{
    ac(2);
    topluSec("yuzdeTanimli");
    ASSERT_TRUE(bekleyin([] { return bul("yuzdeDialog") != nullptr; }));
    EXPECT_EQ(server.count("/api/Kur/Usd"), 1);  // asked before the percentage
    // Vida's card is in lira while the list is in dollars, which is what makes the rate necessary.
    EXPECT_EQ(snackMetni(), k("Farklı para birimli kart fiyatları TCMB kuruyla (40,00 ₺) çevriliyor."));
    EXPECT_EQ(bul<SayfaTabani>("yuzdeDialog")->baslik(), k("Stok fiyatından % ile oluştur"));
    // Unlike "tanimli", which fills only empty prices, this tool overwrites: Vida's 19.99 gives
    // way to a price built from its card.
    yuzdeVer("-10");
    EXPECT_EQ(fiyat("Vida"), 2.25);   // 100 lira ÷ 40 = 2.50, × 0.90
    EXPECT_EQ(fiyat("Somun"), 2.25);  // 2.50 dollars, same currency
    EXPECT_EQ(fiyat("Priz"), 36.0);   // no currency: the card price as it is
    EXPECT_EQ(fiyat("Kablo"), 15.0);  // no card price: skipped
    // Vida, Somun and Priz are counted; Kablo is not, because its card price is 0.
    EXPECT_EQ(snackMetni(), k("3 fiyata %-10 uygulandı. Kaydetmeyi unutmayın."));
    topluSec("yuzdeTanimli");
    yuzdeVer("0");
    EXPECT_EQ(server.count("/api/Kur/Usd"), 1);  // the rate is kept
}

TEST_F(FiyatListesiDetayTest, ClearingAsksWithTheVisibleCount)
{
    ac();
    tikla(bul("chipFiyatli"));
    // The chip shows Vida and Kablo, so the question names 2 stocks on both passes.
    for (const char* cevap : {"vazgec", "evet"}) {
        SCOPED_TRACE(cevap);
        topluSec("temizle");
        ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->objectName() == QStringLiteral("secim") && ustDialog()->isVisible(); }));
        EXPECT_EQ(ustDialog()->findChild<QLabel*>("mesaj")->text(), k("Görünen 2 stokun bu listedeki fiyatı temizlensin mi?"));
        // This question has no heading, so the dialog's title label stays hidden; the leave guard
        // uses the same kind of dialog with a title.
        EXPECT_FALSE(ustDialog()->findChild<QLabel*>("baslik")->isVisible());
        EXPECT_EQ(ustDialog()->findChild<QPushButton*>("evet")->text(), k("Evet"));
        butonaBas(cevap);
        ASSERT_TRUE(bekleyin([] { return ustDialog() == nullptr; }));
        dolas(20);
    }
    EXPECT_EQ(fiyat("Vida"), std::nullopt);
    EXPECT_EQ(metin("Kablo"), QString());
    EXPECT_EQ(gorunenler(), QStringList({k("Vida"), k("Kablo")}));  // changed, so still on screen
    EXPECT_EQ(bul<QPushButton>("kaydet")->text(), k("Kaydet (2)"));
}

TEST_F(FiyatListesiDetayTest, LeaveGuardAnswers)
{
    ac();
    // No changes: back leaves at once.
    tikla(bul("geri"));
    ASSERT_TRUE(bekleyin([&] { return kapandi->hazir(); }));

    struct Durum {
        const char* ad;
        const char* kaydetCevabi;  // null: the save is not reached
        bool kapanir;
        int kaydetme;
    };
    // The order matters. The first three answers keep the page open with its three changes, which
    // the next case reuses; the fourth closes it, so the last case starts on a new page.
    const Durum durumlar[] = {
        {"vazgec", nullptr, false, 0},
        {"disari", nullptr, false, 0},
        {"kaydetVeCik", R"({"ok":false})", false, 1},
        {"kaydetmedenCik", nullptr, true, 0},
        {"kaydetVeCik", R"({"ok":true,"degisen":3})", true, 1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Cleared for each case, so that the expected number of saves counts from zero.
        server.clearRequests();
        // The page opened at the top has already closed, so the first case opens its own. After a
        // closing case sayfa is null and the same branch applies.
        if (!sayfa || kapandi->hazir()) ac();
        if (d.kaydetCevabi) {
            if (QByteArray(d.kaydetCevabi).contains("true")) veri("/FiyatListesi/FiyatlarKaydet", d.kaydetCevabi);
            else ret("/FiyatListesi/FiyatlarKaydet", d.kaydetCevabi);
        }
        // Prices are typed only on a page without changes. The values 1, 2 and 3 all differ from
        // the loaded ones, so each counts as a change.
        if (sayfa->model()->degisenler().isEmpty()) {
            fiyatYaz("Vida", k("1"));
            fiyatYaz("Somun", k("2"));
            fiyatYaz("Priz", k("3"));
        }
        tikla(bul("geri"));
        ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->objectName() == QStringLiteral("secim") && ustDialog()->isVisible(); }));
        EXPECT_EQ(ustDialog()->findChild<QLabel*>("baslik")->text(), k("Kaydedilmemiş değişiklik"));
        EXPECT_EQ(ustDialog()->findChild<QLabel*>("mesaj")->text(), k("3 fiyat değişikliği kaydedilmedi."));
        EXPECT_TRUE(ustDialog()->findChild<QPushButton*>("kaydetmedenCik")->property("yikici").toBool());
        // A click near the window's corner falls outside the dialog and acts like "vazgec": the
        // question goes away and the page stays.
        if (QByteArray(d.ad) == "disari") QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(3, 3));
        else butonaBas(d.ad);
        ASSERT_TRUE(bekleyin([] { return ustDialog() == nullptr; }));
        // An expected count of 0 would be met at once, so an unwanted save gets time to arrive
        // before the check.
        dolas(100);
        ASSERT_TRUE(bekleyin([&] { return server.count("/api/FiyatListesi/FiyatlarKaydet") == d.kaydetme; }));
        if (d.kapanir) {
            ASSERT_TRUE(bekleyin([&] { return kapandi->hazir(); }));
            sayfa = nullptr;
        } else {
            // Leaves time for a late close to show up before the page is taken to have stayed.
            dolas(100);
            EXPECT_FALSE(kapandi->hazir());
            // Staying keeps all three changes, also after a save that the server refused.
            EXPECT_EQ(sayfa->model()->degisenler().size(), 3);
        }
    }
}

TEST_F(FiyatListesiDetayTest, RefreshDropsUnsavedChangesAtOnce)
{
    ac();
    fiyatYaz("Somun", k("5"));
    tikla(bul("fiyatYenile"));
    // The opening load was the first, so a count of 2 means that the refresh has finished.
    ASSERT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() == 2; }));
    EXPECT_EQ(metin("Somun"), QString());
    EXPECT_TRUE(sayfa->model()->degisenler().isEmpty());
    // fiyatYaz() left its editor open, and the refresh must close it together with the text typed
    // in it.
    EXPECT_EQ(acikDuzenleyici(), nullptr);
    EXPECT_EQ(ustDialog(), nullptr);  // no question
}

TEST_F(FiyatListesiDetayTest, AReaderSeesThePricesOnly)
{
    // Has to come before ac(), as it replaces the writer's permission stored in SetUp().
    yetki(false);
    ac();
    EXPECT_EQ(bul("topluIslem"), nullptr);
    EXPECT_EQ(bul("kaydet"), nullptr);
    QListView* v = sayfa->gorunum();
    const QRect r = v->visualRect(v->model()->index(0, 0));
    // The same spot that fiyatYaz() clicks, where a writer would get an editor.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 60, r.center().y()));
    v->setCurrentIndex(v->model()->index(0, 0));
    // The keyboard is tried as well: a digit typed on the current row must not open an editor
    // either.
    QTest::keyClick(v, Qt::Key_5);
    dolas(30);
    EXPECT_EQ(acikDuzenleyici(), nullptr);
    EXPECT_EQ(metin("Vida"), k("19,99"));
    // A reader has no changes, so back leaves without a question.
    tikla(bul("geri"));
    ASSERT_TRUE(bekleyin([&] { return kapandi->hazir(); }));
}

}  // namespace
