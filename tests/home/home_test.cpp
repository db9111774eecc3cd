// The home shell and its drawer, used as a user does: the menu a user sees, choosing pages,
// the user menu, sign-out, and the layout across the 1200 px line.
#include "library/kit/sayfa.tabani.h"
#include "kit/ortam.h"

#include "library/gezinme/const.h"
#include "pages/anasayfa/anasayfa.h"
#include "pages/anasayfa/kabuk.h"
#include "pages/anasayfa/drawer.menu.h"
#include "pages/anasayfa/kullanici.menu.h"
#include "pages/kasa/tahsilat.odeme.h"
#include "library/istek/httpislemler.h"
#include "library/servisler/ayar/ayar.bildirimi.h"
#include "pages/sayfa.kayitlari.h"
#include "sampledata.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace testortam;

namespace {

const std::string kCikis = "/api/noauth/cikisyap";
const std::string kOzet = "/api/Dashboard/Ozet";

// Runs the deferred deletions (replaced bodies, closed drawers).
void silinenleriTemizle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace

class HomeTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        server.setReply(kCikis, FakeApiServer::ok("null"));
        server.setReply(kOzet, FakeApiServer::ok("{}"));
        server.setReply("/api/Oturum/Listele", FakeApiServer::ok(R"({"oturumlar":[],"tamYetkili":false})"));
        ls().setString(QString::fromLatin1(Anahtar::kullanici), QStringLiteral(R"({"id":7,"adiSoyadi":"ali veli can"})"));
    }

    LocalStorage& ls() { return LocalStorage::instance(); }

    // The shell as the login leaves it: the only route of a window of the given width.
    Anasayfa* ac(int genislik)
    {
        nav->resize(genislik, 720);
        nav->pushAndRemoveAll(anasayfaOlustur());
        bekle([&] { return anasayfaKey().currentState() && anasayfaKey().currentState()->isVisible(); }, &gozcu, 5000);
        silinenleriTemizle();
        return anasayfaKey().currentState();
    }

    // The drawer on screen: the permanent column, or the sliding one once opened.
    DrawerMenu* drawer() { return drawerKey().currentState(); }

    template <class T = QWidget>
    T* bul(QWidget* kok, const QString& ad)
    {
        return kok ? kok->findChild<T*>(ad) : nullptr;
    }

    // "Çıkış Yap" as a user reaches it: from the user menu, or in the drawer.
    void cikisYap(Anasayfa* a, bool kullaniciMenusuyle)
    {
        if (kullaniciMenusuyle) {
            tikla(bul(a, QStringLiteral("kullaniciMenuButonu")));
            ASSERT_TRUE(bekle([&] { return icerik(nav->top())->objectName() == QLatin1String("kullaniciMenu"); }, &gozcu, 5000));
            tikla(bul(icerik(nav->top()), QStringLiteral("menuCikis")));
        } else {
            tikla(bul(drawer(), QStringLiteral("cikisYap")));
        }
    }

    // "modul:id,id;..." of what the drawer lists.
    std::string menuOzeti()
    {
        std::string s;
        for (DrawerGrup* g : drawer()->findChildren<DrawerGrup*>()) {
            if (!s.empty()) s += ";";
            s += g->modul().toStdString() + ":";
            for (int i = 0; i < g->ogeler().size(); ++i) s += (i ? "," : "") + std::to_string(g->ogeler()[i].first.id);
        }
        return s;
    }

    // Opens the group if needed and clicks the page's entry, as a user does.
    void drawerdanSec(const QString& modul, int id)
    {
        auto* grup = bul<DrawerGrup>(drawer(), QStringLiteral("grup_") + modul);
        ASSERT_NE(grup, nullptr) << modul.toStdString();
        if (!grup->acik()) tikla(bul(grup, QStringLiteral("grupBaslik_") + modul));
        tikla(bul(grup, QStringLiteral("sayfa_%1").arg(id)));
    }

    QString baslik(Anasayfa* a) { return bul<QLabel>(a, QStringLiteral("appBarBaslik"))->text(); }

    // "Tahsilat" from the drawer as a user reaches it, the shell's page, with `tutar` typed into
    // its amount once its form is shown; null when it did not come.
    TahsilatOdeme* tahsilatAc(Anasayfa* a, const QString& tutar)
    {
        drawerdanSec(QStringLiteral("kasa"), 121);
        auto* t = qobject_cast<TahsilatOdeme*>(a->govdeSayfasi());
        if (!t || !bekle([&] { return !t->yukleniyor() && t->hazir(); }, &gozcu, 10000)) {
            ADD_FAILURE() << "Tahsilat did not open";
            return nullptr;
        }
        yaz(tutarKutusu(t), tutar);
        return t;
    }
    static QLineEdit* tutarKutusu(QWidget* tahsilat) { return tahsilat->findChild<QWidget*>(QStringLiteral("tutar"))->findChild<QLineEdit*>(); }

    static QString govdeMetni(Anasayfa* a)
    {
        // A page of the screen kit names itself; the placeholder shows its title in a label.
        if (auto* p = qobject_cast<SayfaTabani*>(a->govdeSayfasi())) return p->baslik();
        auto* l = qobject_cast<QLabel*>(a->govdeSayfasi());
        return l ? l->text() : QString();
    }
};

TEST_F(HomeTest, DrawerListsOnlyWhatTheUserMaySee)
{
    const struct {
        const char* yetkiJson;
        const char* eFatura;
        std::string beklenen;
    } tablo[] = {
        {R"({"moduller":{"kasa":1}})", nullptr, "kasa:123,120,124"},
        {"", "0",
         "cari:1,101,105,109;stok:8,107,102,103,104,106,108;fatura:112,110,111;kasa:123,120,121,122,124,125;"
         "teklif:6,142;servis:4,5,3;rapor:141,140,143,144,145;ayarlar:10,2,9,131,132"},
    };
    for (const auto& satir : tablo) {
        SCOPED_TRACE(satir.yetkiJson);
        ls().setString(QString::fromLatin1(Anahtar::yetkiJson), QString::fromUtf8(satir.yetkiJson));
        if (satir.eFatura) ls().setString(QString::fromLatin1(Anahtar::eFaturaKullanimi), QString::fromLatin1(satir.eFatura));
        Anasayfa* a = ac(1280);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(drawer(), nullptr);
        EXPECT_EQ(menuOzeti(), satir.beklenen);
        EXPECT_TRUE(bul<DrawerMenuItem>(drawer(), QStringLiteral("anasayfaItem"))->secili());
        EXPECT_TRUE(bul(drawer(), QStringLiteral("cikisYap"))->isVisible());
        EXPECT_EQ(bul<QLabel>(drawer(), QStringLiteral("surumMetni"))->text(), QStringLiteral("Sürüm v2.0.0"));
    }

    // Switching e-invoicing on and redrawing (as the settings screen does after a save) shows it at once.
    ls().setString(QString::fromLatin1(Anahtar::eFaturaKullanimi), QStringLiteral("1"));
    anasayfaKey().currentState()->yenile();
    EXPECT_NE(menuOzeti().find("fatura:112,110,113,111"), std::string::npos);
    EXPECT_NE(menuOzeti().find("ayarlar:10,2,9,130,131,132"), std::string::npos);
}

TEST_F(HomeTest, EveryOtherEntryBuildsItsPageAfreshTheSameEntryKeepsIt)
{
    Anasayfa* a = ac(1280);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(baslik(a), QStringLiteral("Anasayfa"));
    EXPECT_TRUE(qobject_cast<Dashboard*>(a->govdeSayfasi()));

    const struct {
        const char* modul;
        int ilk, ikinci;
        const char* ikinciBaslik;
        const char* ikinciGovde;  // the page's own title: the purchase list names itself in the plural
    } ciftler[] = {// The purchase list's actions and title are the app bar's (its title, in the plural).
                   {"fatura", 112, 111, "Alış Faturaları", "Alış Faturaları"},
                   {"kasa", 121, 122, "Ödeme", "Ödeme"}};
    for (const auto& c : ciftler) {
        SCOPED_TRACE(c.ikinciBaslik);
        drawerdanSec(QString::fromLatin1(c.modul), c.ilk);
        QPointer<QWidget> ilk = a->govdeSayfasi();
        ASSERT_TRUE(ilk);
        drawerdanSec(QString::fromLatin1(c.modul), c.ikinci);
        silinenleriTemizle();
        EXPECT_FALSE(ilk) << "the page of the previous entry must go";
        ASSERT_TRUE(a->govdeSayfasi());
        EXPECT_EQ(baslik(a), QString::fromUtf8(c.ikinciBaslik));
        EXPECT_EQ(govdeMetni(a), QString::fromUtf8(c.ikinciGovde));
        EXPECT_EQ(a->seciliSayfa()->id, c.ikinci);
        EXPECT_TRUE(bul<DrawerMenuItem>(drawer(), QStringLiteral("sayfa_%1").arg(c.ikinci))->secili());
        EXPECT_FALSE(bul<DrawerMenuItem>(drawer(), QStringLiteral("sayfa_%1").arg(c.ilk))->secili());
        EXPECT_FALSE(bul<DrawerMenuItem>(drawer(), QStringLiteral("anasayfaItem"))->secili());

        // The entry already shown keeps its page.
        QPointer<QWidget> ikinci = a->govdeSayfasi();
        drawerdanSec(QString::fromLatin1(c.modul), c.ikinci);
        silinenleriTemizle();
        EXPECT_TRUE(ikinci);
        EXPECT_EQ(a->govdeSayfasi(), ikinci.data());
    }

    // Back to the dashboard and to the same page again: a fresh page.
    QPointer<QWidget> odeme = a->govdeSayfasi();
    ASSERT_TRUE(bekle([&] { return server.count(kOzet) == 1; }, &gozcu, 10000));
    tikla(bul(drawer(), QStringLiteral("anasayfaItem")));
    silinenleriTemizle();
    EXPECT_FALSE(odeme);
    // The fresh dashboard loads its summary once.
    EXPECT_TRUE(bekle([&] { return server.count(kOzet) == 2; }, &gozcu, 10000));
    EXPECT_TRUE(qobject_cast<Dashboard*>(a->govdeSayfasi()));
    EXPECT_EQ(baslik(a), QStringLiteral("Anasayfa"));
    EXPECT_FALSE(a->seciliSayfa().has_value());
    // "Anasayfa" again keeps the dashboard (it reloads its summary instead).
    QPointer<QWidget> dashboard = a->govdeSayfasi();
    tikla(bul(drawer(), QStringLiteral("anasayfaItem")));
    silinenleriTemizle();
    EXPECT_EQ(a->govdeSayfasi(), dashboard.data());
    EXPECT_TRUE(bekle([&] { return server.count(kOzet) == 3; }, &gozcu, 10000));
    QTest::qWait(100);
    EXPECT_EQ(server.count(kOzet), 3);
    drawerdanSec(QStringLiteral("kasa"), 122);
    EXPECT_NE(a->govdeSayfasi(), odeme.data());
    EXPECT_EQ(govdeMetni(a), QStringLiteral("Ödeme"));
}

// A body page with typed work is not thrown away without asking: another entry of the drawer,
// and the window's close, ask its leave question first, on "Vazgeç" (Enter there keeps the page,
// its text and its entry marked); "Kaydetmeden Çık" goes on to the chosen page.
TEST_F(HomeTest, AnotherEntryAsksBeforeDroppingTypedWork)
{
    installSampleData(server);
    Anasayfa* a = ac(1280);
    ASSERT_NE(a, nullptr);
    QPointer<TahsilatOdeme> tahsilat = tahsilatAc(a, QStringLiteral("250"));
    ASSERT_TRUE(tahsilat);
    QLineEdit* tutar = tutarKutusu(tahsilat);

    drawerdanSec(QStringLiteral("kasa"), 122);
    ASSERT_TRUE(bekle([&] { return ustDialog(QStringLiteral("secim")) != nullptr; }, &gozcu, 5000)) << "the typed amount went unasked";
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("vazgec"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(bekle([&] { return ustDialog(QStringLiteral("secim")) == nullptr; }, &gozcu, 5000));
    dolas(100);  // the question's answer reaches the shell
    silinenleriTemizle();
    ASSERT_TRUE(tahsilat) << "Vazgeç keeps the page";
    EXPECT_EQ(a->govdeSayfasi(), tahsilat.data());
    EXPECT_EQ(tutar->text(), QStringLiteral("250"));
    EXPECT_EQ(a->seciliSayfa()->id, 121);
    EXPECT_TRUE(bul<DrawerMenuItem>(drawer(), QStringLiteral("sayfa_121"))->secili());
    EXPECT_FALSE(bul<DrawerMenuItem>(drawer(), QStringLiteral("sayfa_122"))->secili());

    // The window's close asks the body page too.
    nav->window()->close();
    ASSERT_TRUE(bekle([&] { return ustDialog(QStringLiteral("secim")) != nullptr; }, &gozcu, 5000)) << "the window closed over typed work";
    butonaBas("vazgec");
    ASSERT_TRUE(bekle([&] { return ustDialog(QStringLiteral("secim")) == nullptr; }, &gozcu, 5000));
    dolas(100);
    EXPECT_TRUE(nav->window()->isVisible());

    drawerdanSec(QStringLiteral("kasa"), 122);
    ASSERT_TRUE(bekle([&] { return ustDialog(QStringLiteral("secim")) != nullptr; }, &gozcu, 5000));
    butonaBas("cik");
    ASSERT_TRUE(bekle([&] { return a->seciliSayfa() && a->seciliSayfa()->id == 122; }, &gozcu, 5000));
    silinenleriTemizle();
    EXPECT_FALSE(tahsilat);
    EXPECT_EQ(govdeMetni(a), QStringLiteral("Ödeme"));
    EXPECT_EQ(server.count("/api/Kasa/Tahsilat"), 0);

    // Untouched, the next entry opens at once.
    drawerdanSec(QStringLiteral("kasa"), 121);
    EXPECT_EQ(a->seciliSayfa()->id, 121);
    EXPECT_EQ(ustDialog(QStringLiteral("secim")), nullptr);
}

// Tab walks the drawer top to bottom in one run, every stop an entry: "Anasayfa", each group's
// header (an open group's pages under it), "Çıkış Yap"; the list's scroll area is no stop. The run
// comes right after the app bar and before the page, as on screen: also once the list was built
// again (saved settings changed the menu) and once the window went narrow and wide again (a new
// drawer), whose widgets Qt puts at the end of the window's order, after the page.
TEST_F(HomeTest, TabWalksTheDrawerTopToBottomBeforeThePage)
{
    const struct {
        const char* ad;
        void (*once)(Navigator* nav);
        bool menuDegisir;  // the entries themselves change
    } durumlar[] = {
        {"as built", [](Navigator*) {}, false},
        {"the list built again after a settings save",
         [](Navigator*) {
             LocalStorage::instance().setString(QString::fromLatin1(Anahtar::eFaturaKullanimi), QStringLiteral("1"));
             AyarBildirimi::instance().bildir();
         },
         true},
        {"narrow and wide again",
         [](Navigator* nav) {
             nav->resize(1000, 720);
             silinenleriTemizle();
             nav->resize(1280, 720);
             silinenleriTemizle();
         },
         false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ls().setString(QString::fromLatin1(Anahtar::eFaturaKullanimi), QStringLiteral("0"));
        Anasayfa* a = ac(1280);
        ASSERT_NE(a, nullptr);
        const std::string onceki = menuOzeti();
        d.once(nav.get());
        ASSERT_NE(drawer(), nullptr);
        if (d.menuDegisir) {
            ASSERT_NE(menuOzeti(), onceki) << "the list was not built again";
        }
        tikla(bul(drawer(), QStringLiteral("grupBaslik_kasa")));
        QStringList beklenen{QStringLiteral("anasayfaItem")};
        for (DrawerGrup* g : drawer()->findChildren<DrawerGrup*>()) {
            beklenen << g->baslikDugmesi()->objectName();
            if (g->acik()) {
                for (const auto& oge : g->ogeler()) beklenen << oge.second->objectName();
            }
        }
        beklenen << QStringLiteral("cikisYap");
        ASSERT_GT(beklenen.size(), 8);

        // Once round the window from the user menu, the app bar's last stop.
        QWidget* bas = bul(a, QStringLiteral("kullaniciMenuButonu"));
        bas->setFocus(Qt::TabFocusReason);
        QStringList drawerda;
        int sayfada = 0;
        for (int i = 0; i < 300; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            if (f == bas) break;
            if (a->govdeSayfasi()->isAncestorOf(f)) ++sayfada;
            if (!drawer()->isAncestorOf(f)) continue;
            EXPECT_EQ(sayfada, 0) << "a stop of the drawer after the page's: " << f->objectName().toStdString();
            EXPECT_EQ(i, drawerda.size()) << "the drawer's stops are split, or do not follow the app bar: "
                                          << f->objectName().toStdString();
            drawerda << f->objectName() + (qobject_cast<QAbstractButton*>(f) ? QString() : QStringLiteral(" (no entry)"));
        }
        ASSERT_EQ(QApplication::focusWidget(), bas) << "Tab never came round";
        EXPECT_EQ(drawerda.join(QLatin1Char(' ')).toStdString(), beklenen.join(QLatin1Char(' ')).toStdString());
        EXPECT_GT(sayfada, 0) << "the page has no stop";
    }
}

// An entry with the keyboard looks different from one without, the page shown (filled) too:
// with the keyboard alone the user sees where Tab is in the drawer.
TEST_F(HomeTest, DrawerEntryShowsTheKeyboard)
{
    Anasayfa* a = ac(1280);
    ASSERT_NE(a, nullptr);
    tikla(bul(drawer(), QStringLiteral("grupBaslik_kasa")));
    for (const char* ad : {"anasayfaItem", "sayfa_121", "cikisYap"}) {
        SCOPED_TRACE(ad);
        QWidget* oge = bul(drawer(), QString::fromLatin1(ad));
        ASSERT_NE(oge, nullptr);
        bul(a, QStringLiteral("kullaniciMenuButonu"))->setFocus(Qt::TabFocusReason);
        const QImage once = oge->grab().toImage();
        for (int i = 0; i < 100 && QApplication::focusWidget() != oge; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), oge);
        EXPECT_NE(oge->grab().toImage(), once) << "the keyboard on it shows nothing";
    }
}

// Every Tab stop round the shell is something the user sees: the navigator's routes, which only
// hold the keyboard when nothing inside has it, are none (one used to sit between "Çıkış Yap"
// and the user menu's button, showing nothing).
TEST_F(HomeTest, TabNeverStopsOnARoute)
{
    Anasayfa* a = ac(1280);
    ASSERT_NE(a, nullptr);
    QWidget* cikis = bul(drawer(), QStringLiteral("cikisYap"));
    cikis->setFocus(Qt::TabFocusReason);
    for (const bool ileri : {true, false}) {
        SCOPED_TRACE(ileri ? "Tab" : "Shift+Tab");
        int adim = 0;
        for (; adim < 300; ++adim) {
            QTest::keyClick(QApplication::focusWidget(), ileri ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            EXPECT_NE(f->parentWidget(), nav.get()) << "Tab stopped on the route " << f->objectName().toStdString();
            EXPECT_EQ(qobject_cast<QScrollArea*>(f), nullptr) << "Tab stopped on the scroll area " << f->objectName().toStdString();
            if (f == cikis) break;
        }
        EXPECT_LT(adim, 300) << "Tab never came round";
    }
}

// Page Up and Page Down scroll the dashboard wherever the keyboard is in it: on a button, and on
// the page itself, which holds it when no button does (its scroll area is no Tab stop).
TEST_F(HomeTest, PageUpAndPageDownScrollTheDashboard)
{
    Anasayfa* a = ac(1280);
    ASSERT_NE(a, nullptr);
    nav->resize(1280, 420);
    auto* dashboard = qobject_cast<Dashboard*>(a->govdeSayfasi());
    ASSERT_NE(dashboard, nullptr);
    QScrollBar* cubuk = bul<QScrollArea>(dashboard, QStringLiteral("dashboardKaydirma"))->verticalScrollBar();
    ASSERT_TRUE(bekle([&] { return cubuk->maximum() > 0; }, &gozcu, 5000)) << "nothing to scroll";
    QWidget* kart = nullptr;
    for (auto* b : dashboard->findChildren<QAbstractButton*>())
        if (b->isVisible() && (b->focusPolicy() & Qt::TabFocus) && b->mapTo(dashboard, QPoint(0, 0)).y() < 200) kart = b;
    ASSERT_NE(kart, nullptr);
    for (QWidget* odak : {static_cast<QWidget*>(dashboard), kart}) {
        SCOPED_TRACE(odak->objectName().toStdString());
        cubuk->setValue(0);
        odak->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), odak);
        QTest::keyClick(odak, Qt::Key_PageDown);
        const int asagi = cubuk->value();
        EXPECT_GT(asagi, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        EXPECT_LT(cubuk->value(), asagi);
    }
}

// A Tab pressed while the price lists load, the page holding the keyboard for its list (it has
// no search box), lands where a Tab pressed once they are shown does: on the stop after the
// list. Which of the two the program reads first, the key or the rows, is chance on a busy
// machine; the Tab went to the refresh button before the list, or past the list, by that chance.
TEST_F(HomeTest, TabWhileThePriceListsLoadLandsAsOnceTheyAreShown)
{
    installSampleData(server);
    server.setBozucu("/api/FiyatListesi/Listele", [](FakeApiServer::Cevap& c) { c.delayMs = 500; });
    for (const bool satirlarGelmeden : {true, false}) {
        SCOPED_TRACE(satirlarGelmeden ? "Tab before the rows" : "Tab after the rows");
        Anasayfa* a = ac(1280);
        ASSERT_NE(a, nullptr);
        drawerdanSec(QStringLiteral("stok"), 103);
        auto* sayfa = qobject_cast<SayfaTabani*>(a->govdeSayfasi());
        ASSERT_NE(sayfa, nullptr);
        ASSERT_TRUE(bekle([&] { return QApplication::focusWidget() == sayfa; }, &gozcu, 5000)) << "the page does not hold the keyboard";
        ASSERT_TRUE(sayfa->yukleniyor());
        QWidget* liste = bul(sayfa, QStringLiteral("liste"));
        ASSERT_NE(liste, nullptr);
        if (!satirlarGelmeden) {
            ASSERT_TRUE(bekle([&] { return !sayfa->yukleniyor(); }, &gozcu, 10000));
            EXPECT_EQ(QApplication::focusWidget(), liste) << "the list takes the keyboard with its rows";
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(bekle([&] { return !sayfa->yukleniyor(); }, &gozcu, 10000));
        dolas(50);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("yeniListe"));
    }
    server.setBozucu("/api/FiyatListesi/Listele", {});
}

// The sliding drawer keeps the keyboard while it is open: Tab and Shift+Tab go round its entries
// top to bottom and never reach the page under the veil; Escape closes it, the keyboard back on
// the menu button.
TEST_F(HomeTest, TabStaysInTheSlidingDrawer)
{
    Anasayfa* a = ac(1000);
    ASSERT_NE(a, nullptr);
    tikla(bul(a, QStringLiteral("menuButonu")));
    ASSERT_NE(drawer(), nullptr);
    ASSERT_TRUE(bekle([&] { return drawer()->x() == 0; }, &gozcu, 5000));
    QStringList beklenen{QStringLiteral("anasayfaItem")};
    for (DrawerGrup* g : drawer()->findChildren<DrawerGrup*>()) beklenen << g->baslikDugmesi()->objectName();
    beklenen << QStringLiteral("cikisYap");
    for (const bool ileri : {true, false}) {
        SCOPED_TRACE(ileri ? "Tab" : "Shift+Tab");
        QStringList gorulen;
        for (int i = 0; i < 2 * beklenen.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), ileri ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(drawer()->isAncestorOf(f)) << "the keyboard left the drawer for " << f->objectName().toStdString();
            gorulen << f->objectName();
        }
        QStringList sira = beklenen + beklenen;
        if (!ileri) std::reverse(sira.begin(), sira.end());
        // Shift+Tab from the last Tab's stop: the round backwards starts one before it.
        if (!ileri) sira = sira.mid(1) << sira.first();
        EXPECT_EQ(gorulen.join(QLatin1Char(' ')).toStdString(), sira.join(QLatin1Char(' ')).toStdString());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(bekle([&] { return !a->drawerAcik() && !drawerKey().currentState(); }, &gozcu, 5000));
    // The keyboard is back on the menu button that opened it, not nowhere.
    EXPECT_EQ(QApplication::focusWidget(), bul(a, QStringLiteral("menuButonu")));
}

TEST_F(HomeTest, PageByIdOpensOnlyVisiblePages)
{
    ls().setString(QString::fromLatin1(Anahtar::yetkiJson), QStringLiteral(R"({"moduller":{"kasa":1}})"));
    Anasayfa* a = ac(1280);
    ASSERT_NE(a, nullptr);
    QPointer<QWidget> dashboard = a->govdeSayfasi();
    for (int gizli : {121, 1, 9999}) {
        a->sayfaSecId(gizli);
        EXPECT_FALSE(a->seciliSayfa().has_value()) << gizli;
    }
    silinenleriTemizle();
    EXPECT_EQ(a->govdeSayfasi(), dashboard.data());
    EXPECT_EQ(baslik(a), QStringLiteral("Anasayfa"));

    a->sayfaSecId(120);
    EXPECT_EQ(baslik(a), QStringLiteral("Kasa Hareketleri"));
    EXPECT_EQ(govdeMetni(a), QStringLiteral("Kasa Hareketleri"));
    // The drawer follows: the group opens and the entry is highlighted.
    auto* grup = bul<DrawerGrup>(drawer(), QStringLiteral("grup_kasa"));
    ASSERT_NE(grup, nullptr);
    EXPECT_TRUE(grup->acik());
    EXPECT_TRUE(bul<DrawerMenuItem>(grup, QStringLiteral("sayfa_120"))->secili());
}

TEST_F(HomeTest, SignOutEndsTheSessionAndLeavesOnlyTheLogin)
{
    const struct {
        const char* yol;
        FakeApiServer::Cevap cevap;
    } yollar[] = {
        {"user menu", FakeApiServer::ok("null")},
        {"drawer, server failing", FakeApiServer::http(500, "")},
    };
    for (const auto& y : yollar) {
        SCOPED_TRACE(y.yol);
        server.clearRequests();
        server.setReply(kCikis, y.cevap);
        ASSERT_TRUE(kosVoid(Oturum::yenilemeAyarla(QStringLiteral("YENILEME-1"))));
        Anasayfa* a = ac(1280);
        ASSERT_NE(a, nullptr);
        cikisYap(a, std::string(y.yol) == "user menu");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(bekle([&] { return nav->depth() == 1 && sayfaAdi() == QLatin1String("girisSayfasi"); }, &gozcu, 10000));
        silinenleriTemizle();
        EXPECT_EQ(anasayfaKey().currentState(), nullptr);
        EXPECT_EQ(drawerKey().currentState(), nullptr);
        ASSERT_EQ(server.count(kCikis), 1);
        EXPECT_EQ(server.requests(kCikis)[0].field("yenileme"), "YENILEME-1");
        EXPECT_FALSE(Oturum::token().has_value());
        EXPECT_FALSE(Oturum::yenileme().has_value());
    }
}

// Sign-out drops every route, so a body page with typed work asks its leave question first, from
// the user menu and from the drawer alike, before anything ends: "Vazgeç" (Enter, the question
// starts there) keeps the page, its text and the session; "Kaydetmeden Çık" signs out.
TEST_F(HomeTest, SignOutAsksBeforeDroppingTypedWork)
{
    installSampleData(server);
    for (const bool kullaniciMenusu : {true, false}) {
        SCOPED_TRACE(kullaniciMenusu ? "user menu" : "drawer");
        server.clearRequests();
        ASSERT_TRUE(kosVoid(Oturum::yenilemeAyarla(QStringLiteral("YENILEME-1"))));
        Anasayfa* a = ac(1280);
        ASSERT_NE(a, nullptr);
        QPointer<TahsilatOdeme> tahsilat = tahsilatAc(a, QStringLiteral("250"));
        ASSERT_TRUE(tahsilat);
        QLineEdit* tutar = tutarKutusu(tahsilat);

        const auto cikisaBas = [&] {
            cikisYap(a, kullaniciMenusu);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(bekle([&] { return ustDialog(QStringLiteral("secim")) != nullptr; }, &gozcu, 5000))
                << "signed out over typed work";
        };
        cikisaBas();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("vazgec"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(bekle([&] { return ustDialog(QStringLiteral("secim")) == nullptr; }, &gozcu, 5000));
        dolas(100);  // the answer reaches the sign-out
        silinenleriTemizle();
        ASSERT_TRUE(tahsilat) << "Vazgeç keeps the page";
        EXPECT_EQ(a->govdeSayfasi(), tahsilat.data());
        EXPECT_EQ(tutar->text(), QStringLiteral("250"));
        EXPECT_EQ(icerik(nav->top()), a);
        EXPECT_EQ(server.count(kCikis), 0) << "Vazgeç ended the session";
        EXPECT_EQ(Oturum::yenileme(), QStringLiteral("YENILEME-1"));

        cikisaBas();
        butonaBas("cik");
        ASSERT_TRUE(bekle([&] { return nav->depth() == 1 && sayfaAdi() == QLatin1String("girisSayfasi"); }, &gozcu, 10000));
        silinenleriTemizle();
        EXPECT_FALSE(tahsilat);
        EXPECT_EQ(server.count(kCikis), 1);
        EXPECT_EQ(server.count("/api/Kasa/Tahsilat"), 0);
        EXPECT_FALSE(Oturum::yenileme().has_value());
    }
}

// A second press while the server still answers the first sign-out does nothing: one request,
// one login, whether both presses come from the drawer or the second from the user menu.
TEST_F(HomeTest, SignOutPressedAgainWhileWaitingSendsOneRequest)
{
    for (const bool kullaniciMenusuyle : {false, true}) {
        SCOPED_TRACE(kullaniciMenusuyle ? "drawer, then the user menu" : "drawer twice");
        server.clearRequests();
        FakeApiServer::Cevap yavas = FakeApiServer::ok("null");
        yavas.delayMs = 800;
        server.setReply(kCikis, yavas);
        ASSERT_TRUE(kosVoid(Oturum::yenilemeAyarla(QStringLiteral("YENILEME-1"))));
        Anasayfa* a = ac(1280);
        ASSERT_NE(a, nullptr);
        tikla(bul(drawer(), QStringLiteral("cikisYap")));
        ASSERT_TRUE(bekle([&] { return server.count(kCikis) == 1; }, &gozcu, 5000));
        ASSERT_EQ(anasayfaKey().currentState(), a) << "the answer is still on its way";
        cikisYap(a, kullaniciMenusuyle);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(bekle([&] { return nav->depth() == 1 && sayfaAdi() == QLatin1String("girisSayfasi"); }, &gozcu, 10000));
        dolas(1200);  // a second request, had one gone out, has had its answer by now
        EXPECT_EQ(server.count(kCikis), 1);
        EXPECT_EQ(nav->depth(), 1);
        EXPECT_EQ(sayfaAdi(), QStringLiteral("girisSayfasi"));
        silinenleriTemizle();
    }
}

// Sign-out while a save is on its way waits for its answer and says so, as the window's close
// does: a save that went through lets the sign-out go on, a failed one keeps the session. The
// save is the shell's "Tahsilat" page's, and "Çıkış Yap" the drawer's beside it.
TEST_F(HomeTest, SignOutWaitsForASaveOnItsWay)
{
    installSampleData(server);
    const struct {
        const char* ad;
        bool basarili;
    } tablo[] = {{"the save goes through", true}, {"the save fails", false}};
    for (const auto& t : tablo) {
        SCOPED_TRACE(t.ad);
        server.clearRequests();
        gozcu.sifirla();
        HttpIslemler::instance().bayraklariSifirla();
        const bool basarili = t.basarili;
        server.setBozucu("/api/Kasa/Tahsilat", [basarili](FakeApiServer::Cevap& c) {
            if (!basarili) c = FakeApiServer::http(500, "");
            c.delayMs = 1000;
        });
        ASSERT_TRUE(kosVoid(Oturum::yenilemeAyarla(QStringLiteral("YENILEME-1"))));
        Anasayfa* a = ac(1280);
        ASSERT_NE(a, nullptr);
        TahsilatOdeme* tahsilat = tahsilatAc(a, QStringLiteral("100"));
        ASSERT_NE(tahsilat, nullptr);
        // The account from its picker, as the collection is booked against one.
        tikla(tahsilat->findChild<QPushButton*>(QStringLiteral("cariAlani")));
        QListView* cariler = nullptr;
        ASSERT_TRUE(bekle([&] {
            cariler = nav->findChild<QListView*>(QStringLiteral("cariListesi"));
            return cariler && cariler->isVisible() && cariler->model()->rowCount() > 0;
        }, &gozcu, 10000));
        satiraTikla(cariler, 0);
        ASSERT_TRUE(bekle([&] { return tahsilat->cari().id.value_or(0) > 0 && !tahsilat->kurAliniyor() && icerik(nav->top()) == a; }, &gozcu, 10000));
        tikla(tahsilat->findChild<QPushButton*>(QStringLiteral("kaydet")));
        ASSERT_TRUE(bekle([&] { return server.count("/api/Kasa/Tahsilat") == 1; }, &gozcu, 5000));

        tikla(bul(drawer(), QStringLiteral("cikisYap")));
        dolas(100);
        EXPECT_EQ(snackMetni(), QStringLiteral("Kayıt sürüyor; yanıtı gelince oturum kapanacak."));
        EXPECT_EQ(server.count(kCikis), 0) << "signed out under a save on its way";
        if (t.basarili) {
            // The page kept its account for the next entry: nothing unsaved to ask about.
            ASSERT_TRUE(bekle([&] { return nav->depth() == 1 && sayfaAdi() == QLatin1String("girisSayfasi"); }, &gozcu, 10000))
                << "the page's leave question: " << adi(icerik(nav->top()));
            EXPECT_EQ(server.count(kCikis), 1);
            EXPECT_FALSE(Oturum::yenileme().has_value());
        } else {
            ASSERT_TRUE(bekle([&] { return HttpIslemler::instance().suranYazma() == 0; }, &gozcu, 10000));
            dolas(300);
            EXPECT_EQ(snackMetni(), QStringLiteral("Kayıt tamamlanamadı; oturum açık bırakıldı."));
            EXPECT_EQ(server.count(kCikis), 0);
            EXPECT_EQ(anasayfaKey().currentState(), a);
            EXPECT_EQ(Oturum::yenileme(), QStringLiteral("YENILEME-1"));
        }
        server.setBozucu("/api/Kasa/Tahsilat", {});
        silinenleriTemizle();
    }
}

TEST_F(HomeTest, InitialsOfTheStoredUser)
{
    const struct {
        const char* ad;
        const char* harfler;
    } tablo[] = {
        {"ali veli can", "AC"}, {"ılgın", "I"}, {"işık yılmaz", "IY"}, {"  \t ", "?"}, {"", "?"},
        {"  çağrı   öz ", "ÇÖ"}, {"Şule", "Ş"},
    };
    for (const auto& t : tablo) {
        EXPECT_EQ(Kabuk::basHarfler(QString::fromUtf8(t.ad)), QString::fromUtf8(t.harfler)) << t.ad;
    }

    // What the user menu shows, wide and narrow, and with no user stored.
    Anasayfa* a = ac(1280);
    ASSERT_NE(a, nullptr);
    auto* buton = bul<KullaniciMenuButonu>(a, QStringLiteral("kullaniciMenuButonu"));
    EXPECT_EQ(buton->basHarfler(), QStringLiteral("AC"));
    EXPECT_EQ(buton->adSoyadi(), QStringLiteral("ali veli can"));
    EXPECT_TRUE(buton->genis());
    nav->resize(1000, 720);
    EXPECT_FALSE(buton->genis());

    ls().remove(QString::fromLatin1(Anahtar::kullanici));
    a->yenile();
    EXPECT_EQ(a->_kullaniciAdi(), QString());
    EXPECT_EQ(buton->basHarfler(), QStringLiteral("?"));
}

TEST_F(HomeTest, UserMenuOpensBelowTheButtonWithItsEntries)
{
    Anasayfa* a = ac(1280);
    ASSERT_NE(a, nullptr);
    auto* buton = bul(a, QStringLiteral("kullaniciMenuButonu"));
    tikla(buton);
    ASSERT_TRUE(bekle([&] { return icerik(nav->top())->objectName() == QLatin1String("kullaniciMenu"); }, &gozcu, 5000));
    QWidget* menu = icerik(nav->top());
    EXPECT_EQ(bul<QLabel>(menu, QStringLiteral("menuAdSoyadi"))->text(), QStringLiteral("ali veli can"));
    QWidget* yuzey = menu->parentWidget();
    const QPoint butonUstu = buton->mapTo(nav.get(), QPoint(0, 0));
    EXPECT_EQ(yuzey->mapTo(nav.get(), QPoint(0, 0)).y(), butonUstu.y() + 48);
    EXPECT_LE(yuzey->mapTo(nav.get(), QPoint(yuzey->width(), 0)).x(), nav->width() - 8);
    std::vector<int> sira;
    for (const char* ad : {"menuSifre", "menuOturumlar", "menuCikis"}) {
        sira.push_back(bul(menu, QString::fromLatin1(ad))->y());
    }
    EXPECT_TRUE(std::is_sorted(sira.begin(), sira.end()));
    EXPECT_EQ(static_cast<QAbstractButton*>(bul(menu, QStringLiteral("menuCikis")))->text(), QStringLiteral("Çıkış Yap"));

    tikla(bul(menu, QStringLiteral("menuOturumlar")));
    ASSERT_TRUE(bekle([&] { return nav->depth() == 2 && !Navigator::isDialogRoute(nav->top()); }, &gozcu, 5000));
    EXPECT_EQ(Navigator::contentOf(nav->routes().first()), a);
    EXPECT_NE(icerik(nav->top())->findChild<QWidget*>(QStringLiteral("appBar")), nullptr) << "a page of its own wears the app bar";
    nav->pop();
    ASSERT_TRUE(bekle([&] { return nav->depth() == 1; }, &gozcu, 5000));

    // The password entry opens the dialog over the shell.
    tikla(buton);
    ASSERT_TRUE(bekle([&] { return icerik(nav->top())->objectName() == QLatin1String("kullaniciMenu"); }, &gozcu, 5000));
    tikla(bul(icerik(nav->top()), QStringLiteral("menuSifre")));
    ASSERT_TRUE(bekle([&] { return icerik(nav->top())->objectName() == QLatin1String("sifreDegistirDialog"); }, &gozcu, 5000));
    EXPECT_EQ(nav->depth(), 2);
    nav->pop();
    ASSERT_TRUE(bekle([&] { return nav->depth() == 1; }, &gozcu, 5000));

    // A tap outside closes the menu without choosing.
    tikla(buton);
    ASSERT_TRUE(bekle([&] { return nav->depth() == 2; }, &gozcu, 5000));
    QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(100, 400));
    ASSERT_TRUE(bekle([&] { return nav->depth() == 1; }, &gozcu, 5000));
    EXPECT_EQ(server.count(kCikis), 0);
}

// The user menu is walked as any pop-up menu: Up and Down through its entries and round past
// either end, Enter or Space acts on the one with the keyboard, Escape closes it choosing
// nothing and gives the keyboard back to its button.
TEST_F(HomeTest, UserMenuWorksWithTheKeyboard)
{
    Anasayfa* a = ac(1280);
    ASSERT_NE(a, nullptr);
    QWidget* buton = bul(a, QStringLiteral("kullaniciMenuButonu"));
    const auto menuAc = [&] {
        silinenleriTemizle();  // the closed menu's route hands its value over first
        buton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(buton, Qt::Key_Space);
        return bekle([&] { return icerik(nav->top())->objectName() == QLatin1String("kullaniciMenu"); }, &gozcu, 5000);
    };
    const auto odaktaki = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string("(none)"); };

    ASSERT_TRUE(menuAc());
    ASSERT_TRUE(icerik(nav->top())->isAncestorOf(QApplication::focusWidget())) << "the menu did not take the keyboard: " << odaktaki();
    const struct {
        Qt::Key tus;
        const char* sonra;
    } yuruyus[] = {
        {Qt::Key_Down, "menuSifre"}, {Qt::Key_Down, "menuOturumlar"}, {Qt::Key_Down, "menuCikis"},
        {Qt::Key_Down, "menuSifre"}, {Qt::Key_Up, "menuCikis"},       {Qt::Key_Up, "menuOturumlar"},
    };
    for (const auto& y : yuruyus) {
        QTest::keyClick(QApplication::focusWidget(), y.tus);
        ASSERT_EQ(odaktaki(), y.sonra) << (y.tus == Qt::Key_Down ? "Down" : "Up");
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(bekle([&] { return nav->depth() == 1; }, &gozcu, 5000));
    EXPECT_EQ(QApplication::focusWidget(), buton) << odaktaki();

    // Each acting key on the entry it reaches does what a click does.
    const struct {
        Qt::Key tus;
        int asagi;
        const char* acilan;  // the dialog's name; null: a page of its own
    } eylemler[] = {
        {Qt::Key_Return, 1, "sifreDegistirDialog"},
        {Qt::Key_Enter, 2, nullptr},
        {Qt::Key_Space, 1, "sifreDegistirDialog"},
    };
    for (const auto& e : eylemler) {
        SCOPED_TRACE(e.tus == Qt::Key_Space ? "Space" : e.tus == Qt::Key_Enter ? "Enter" : "Return");
        ASSERT_TRUE(menuAc());
        for (int i = 0; i < e.asagi; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), e.tus);
        if (e.acilan) {
            ASSERT_TRUE(bekle([&] { return icerik(nav->top())->objectName() == QLatin1String(e.acilan); }, &gozcu, 5000));
        } else {
            ASSERT_TRUE(bekle([&] { return nav->depth() == 2 && !Navigator::isDialogRoute(nav->top()); }, &gozcu, 5000));
        }
        EXPECT_EQ(nav->depth(), 2) << "the menu stayed";
        nav->pop();
        ASSERT_TRUE(bekle([&] { return nav->depth() == 1; }, &gozcu, 5000));
    }
    EXPECT_EQ(server.count(kCikis), 0);
}

// A page's text action keeps its text in the shell's bar, readable on the bar's blue, at both
// layouts; the icon-only ones beside it stay round icons.
TEST_F(HomeTest, TextActionShowsItsTextInTheBar)
{
    ls().setString(QString::fromLatin1(Anahtar::eFaturaKullanimi), QStringLiteral("1"));
    veri("/EFatura/AyarGetir", R"({"ayar":{"id":3,"baseUrl":"https://api.entegrator.example","kullanici":"velor"},"sifreVar":true})");
    for (const int en : {1280, 700}) {
        SCOPED_TRACE(en);
        Anasayfa* a = ac(en);
        ASSERT_NE(a, nullptr);
        if (en < 1200) {
            tikla(bul(a, QStringLiteral("menuButonu")));
            ASSERT_TRUE(bekle([&] { return drawer() && drawer()->x() == 0; }, &gozcu, 5000));
        }
        drawerdanSec(QStringLiteral("ayarlar"), 130);
        auto* sayfa = qobject_cast<SayfaTabani*>(a->govdeSayfasi());
        ASSERT_NE(sayfa, nullptr);
        ASSERT_TRUE(bekle([&] { return !sayfa->yukleniyor() && sayfa->isVisible(); }, &gozcu, 10000));
        auto* test = bul<QToolButton>(a, QStringLiteral("baglantiTesti"));
        ASSERT_NE(test, nullptr);
        QWidget* bar = bul(a, QStringLiteral("appBar"));
        ASSERT_TRUE(bar && bar->isAncestorOf(test)) << "the action is not in the shell's bar";
        bekle([&] { return drawer() == nullptr || en >= 1200; }, &gozcu, 3000);
        QCoreApplication::processEvents();
        if (const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR"); !dizin.isEmpty())
            a->grab().save(QStringLiteral("%1/kabuk_efatura_ayarlari_%2.png").arg(dizin).arg(en));

        ASSERT_TRUE(test->isVisible());
        const int metinGenisligi = test->fontMetrics().horizontalAdvance(QStringLiteral("Bağlantıyı Test Et"));
        EXPECT_GE(test->width(), 24 + metinGenisligi) << "no room for the text beside the icon";
        // Right of the icon, the text shows as light strokes on the bar's dark blue.
        const QRect metinAlani = QRect(test->mapTo(a, QPoint(0, 0)), test->size()).adjusted(36, 0, 0, 0);
        const QImage resim = a->grab(metinAlani).toImage();
        int acik = 0;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x)
                if (qGray(resim.pixel(x, y)) > 200) ++acik;
        EXPECT_GT(acik, metinGenisligi) << "the text does not show on the bar";
        for (const char* ad : {"yenile", "kaydet"}) {
            if (auto* b = bul<QToolButton>(a, QString::fromLatin1(ad)); b && b->isVisible() && bar->isAncestorOf(b)) {
                EXPECT_EQ(b->width(), b->height()) << ad << " lost its round icon shape";
            }
        }
    }
}

TEST_F(HomeTest, CrossingTheWideLineKeepsThePageAndMovesTheDrawer)
{
    Anasayfa* a = ac(1280);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(drawer(), nullptr);
    EXPECT_EQ(drawer()->width(), 280);
    EXPECT_FALSE(bul(a, QStringLiteral("menuButonu"))->isVisible());
    drawerdanSec(QStringLiteral("kasa"), 120);
    QPointer<QWidget> sayfa = a->govdeSayfasi();
    // The permanent column stays after a choice.
    EXPECT_TRUE(drawer() && drawer()->isVisible());

    nav->resize(1200, 720);
    silinenleriTemizle();
    EXPECT_FALSE(a->genisDuzen());
    EXPECT_EQ(drawer(), nullptr) << "the sliding drawer exists only while open";
    EXPECT_TRUE(bul(a, QStringLiteral("menuButonu"))->isVisible());
    EXPECT_TRUE(sayfa);
    EXPECT_EQ(a->govdeSayfasi(), sayfa.data());
    EXPECT_EQ(baslik(a), QStringLiteral("Kasa Hareketleri"));

    // The sliding drawer opens on the shown page and closes after a choice.
    tikla(bul(a, QStringLiteral("menuButonu")));
    ASSERT_NE(drawer(), nullptr);
    auto* kasa = bul<DrawerGrup>(drawer(), QStringLiteral("grup_kasa"));
    ASSERT_NE(kasa, nullptr);
    EXPECT_TRUE(kasa->acik());
    EXPECT_TRUE(bul<DrawerMenuItem>(kasa, QStringLiteral("sayfa_120"))->secili());
    EXPECT_FALSE(bul<DrawerMenuItem>(drawer(), QStringLiteral("anasayfaItem"))->secili());
    ASSERT_TRUE(bekle([&] { return drawer()->x() == 0; }, &gozcu, 5000));
    tikla(bul(kasa, QStringLiteral("sayfa_124")));
    ASSERT_TRUE(bekle([&] { return !a->drawerAcik() && !drawerKey().currentState(); }, &gozcu, 5000));
    EXPECT_EQ(baslik(a), QStringLiteral("Kasalar Arası Aktarım"));
    sayfa = a->govdeSayfasi();

    nav->resize(1280, 720);
    silinenleriTemizle();
    EXPECT_TRUE(a->genisDuzen());
    ASSERT_NE(drawer(), nullptr);
    EXPECT_EQ(drawer()->width(), 280);
    EXPECT_EQ(a->govdeSayfasi(), sayfa.data());
    EXPECT_TRUE(bul<DrawerMenuItem>(drawer(), QStringLiteral("sayfa_124"))->secili());
}

// The last group opened with the keyboard comes into view, header first when it is taller than
// the list; the entries keep their width when the list grows a scroll bar, so their text and
// highlight do not jump. At the usual height and at a short one, in the permanent column and in
// the sliding drawer.
TEST_F(HomeTest, OpenedLastGroupComesIntoViewAndEntriesKeepTheirWidth)
{
    struct Durum {
        int genislik;
        int yukseklik;
    };
    for (const Durum d : {Durum{1280, 720}, Durum{1280, 480}, Durum{1000, 480}}) {
        SCOPED_TRACE(std::to_string(d.genislik) + "x" + std::to_string(d.yukseklik));
        Anasayfa* a = ac(d.genislik);
        ASSERT_NE(a, nullptr);
        nav->resize(d.genislik, d.yukseklik);
        silinenleriTemizle();
        if (!a->genisDuzen()) {
            tikla(bul(a, QStringLiteral("menuButonu")));
            ASSERT_TRUE(bekle([&] { return drawer() && drawer()->x() == 0; }, &gozcu, 5000));
        }
        DrawerMenu* m = drawer();
        ASSERT_NE(m, nullptr);
        auto* alan = bul<QScrollArea>(m, QStringLiteral("drawerListe"));
        const QList<DrawerGrup*> gruplar = m->findChildren<DrawerGrup*>();
        ASSERT_GT(gruplar.size(), 3);
        DrawerGrup* son = gruplar.last();
        ASSERT_FALSE(son->acik());
        QWidget* anasayfa = bul(m, QStringLiteral("anasayfaItem"));
        const int en = anasayfa->width();
        EXPECT_EQ(son->baslikDugmesi()->width(), en);

        // Tab to the last group's header, Space opens it.
        for (int i = 0; i < 100 && QApplication::focusWidget() != son->baslikDugmesi(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), son->baslikDugmesi());
        QTest::keyClick(son->baslikDugmesi(), Qt::Key_Space);
        ASSERT_TRUE(son->acik());

        QWidget* gorunum = alan->viewport();
        auto gorunen = [&](QWidget* w) {
            return QRect(w->mapTo(gorunum, QPoint(0, 0)), w->size()).intersected(gorunum->rect()).height();
        };
        // Whole when it fits, else from its header down as far as the list goes.
        ASSERT_TRUE(bekle(
            [&] {
                const int sigan = std::min(son->height(), gorunum->height());
                return son->height() > son->baslikDugmesi()->height() + 40 && gorunen(son) == sigan
                    && gorunen(son->baslikDugmesi()) == son->baslikDugmesi()->height();
            },
            &gozcu, 5000))
            << "group " << son->y() << "+" << son->height() << ", list shows " << alan->verticalScrollBar()->value() << "+"
            << gorunum->height();
        const auto& ogeler = son->ogeler();
        ASSERT_FALSE(ogeler.isEmpty());
        if (son->height() <= gorunum->height()) {
            EXPECT_EQ(gorunen(ogeler.last().second), ogeler.last().second->height());
        }

        // The list is longer than the drawer now: a bar shows it, and takes no entry's width.
        bool cubukVar = false;
        for (QScrollBar* b : m->findChildren<QScrollBar*>())
            if (b->isVisible() && b->orientation() == Qt::Vertical) cubukVar = true;
        EXPECT_TRUE(cubukVar) << "no scroll bar for a list longer than the drawer";
        EXPECT_EQ(anasayfa->width(), en);
        EXPECT_EQ(son->baslikDugmesi()->width(), en);
        for (const auto& oge : ogeler) EXPECT_EQ(oge.second->width(), en) << oge.second->objectName().toStdString();
    }
}

TEST_F(HomeTest, LogoBadge)
{
    QImage resim(40, 20, QImage::Format_ARGB32);
    resim.fill(Qt::red);
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");

    const struct {
        QString logo;
        int genislik;
        const char* gosterilen;
    } tablo[] = {
        {QString(), 58, "logoIkon"},
        {QString::fromLatin1(png.toBase64()), 116, "firmaLogo"},
        {QStringLiteral("bu*base64*değil"), 116, "logoIkon"},
        {QString::fromLatin1(QByteArray("metin, resim değil").toBase64()), 116, "logoIkon"},
    };
    for (const auto& t : tablo) {
        SCOPED_TRACE(t.gosterilen);
        ls().setString(QString::fromLatin1(Anahtar::firmaLogo), t.logo);
        Anasayfa* a = ac(1280);
        ASSERT_NE(a, nullptr);
        QWidget* rozet = bul(drawer(), QStringLiteral("logoRozet"));
        ASSERT_NE(rozet, nullptr);
        EXPECT_EQ(rozet->width(), t.genislik);
        EXPECT_EQ(rozet->height(), 48);
        EXPECT_NE(bul<QLabel>(rozet, QString::fromLatin1(t.gosterilen)), nullptr);
    }
}


