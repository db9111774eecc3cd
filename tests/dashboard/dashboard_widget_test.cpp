/*
 * Runs a real Dashboard widget against a fake API server and checks what a user would see and do:
 * gauges, greeting, quick actions, module cards, tab order and refresh. The fixture pins the clock
 * and the summary reply, kur() builds and shows the widget, and clicks come back through two
 * callbacks that record ids and pages in separate vectors. The DashboardDurumu lives in the
 * fixture, not in the widget, so a test can destroy the dashboard, call kur() again and see what
 * was kept. Permissions and user are written to LocalStorage before kur(). The helpers that look
 * into the widget dereference it, so they need kur() first.
 */
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "library/theme/corporate.theme.h"
#include "pages/anasayfa/dashboard.duzen.h"
#include "pages/anasayfa/dashboard.h"
#include "pages/anasayfa/dashboard.parcalar.h"
#include "sampledata.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVariantAnimation>

namespace {

using namespace testortam;
using namespace DashboardParca;

// The expected gauge texts are derived from these figures: 18450.75 must appear as "18.450,75 ₺"
// and the count 3 as "3 fatura". Changing a value here means changing those texts too.
const std::string kOzet =
    R"({"bugunSatis":18450.75,"aySatis":412300,"ayAlis":198750.5,"bugunFaturaAdet":3,"kasaToplam":98765.4})";

class DashboardSayfasi : public Ortam {
protected:
    // The base set-up runs first, and only then are the clock and the default reply put in place.
    // A test that needs another time or reply overrides them in its own body before kur().
    void SetUp() override
    {
        Ortam::SetUp();
        DashboardDuzen::saat() = [] { return QDateTime(QDate(2026, 12, 14), QTime(9, 30)); };
        server.setReply("/api/Dashboard/Ozet", FakeApiServer::ok(kOzet));
    }
    void TearDown() override
    {
        // The dashboard holds a pointer to durum and callbacks that capture the fixture, so it is
        // destroyed while both still exist and before the base tears down its environment.
        dashboard.reset();
        // The clock is shared by the whole process. Without this, tests that run later would stay
        // at the pinned date.
        DashboardDuzen::saat() = [] { return QDateTime::currentDateTime(); };
        Ortam::TearDown();
    }

    static void yetki(const char* json) { LocalStorage::instance().setString(Anahtar::yetkiJson, QString::fromUtf8(json)); }
    static void kullanici(const char* json) { LocalStorage::instance().setString(Anahtar::kullanici, QString::fromUtf8(json)); }

    // Builds the dashboard at the given size and shows it. Called again without a reset, it
    // constructs the new widget before the assignment destroys the old one, so pointers into the
    // old one dangle afterwards.
    Dashboard* kur(int genislik = 1000, int yukseklik = 700)
    {
        // Quick actions and the daily report arrive through the first callback as plain ids,
        // module rows through the second as pages. Separate vectors let a test prove which route a
        // click took.
        dashboard = std::make_unique<Dashboard>(
            &durum, [this](int id) { secilenIdler.push_back(id); },
            [this](const EntSayfa& s) { secilenSayfalar.push_back(s.id); });
        dashboard->resize(genislik, yukseklik);
        dashboard->show();
        return dashboard.get();
    }
    // Waits for the dashboard's own count of running loads to reach zero, so it covers the first
    // load as well as refreshes. The dashboard must stay alive during the wait.
    bool yuklemeBitti() { return bekle([&] { return dashboard->yuklemeSayisi() == 0; }, gozcu); }
    // A loaded machine can starve the animation's timer: wait for its end, not for its length.
    bool animasyonBitti(ModulKart* k)
    {
        return bekle([k] { return k->animasyon()->state() == QAbstractAnimation::Stopped; }, gozcu);
    }
    void bir(int ms)
    {
        // The condition is never true, so the wait lasts the full time. This suits checks that
        // something does not happen, and layout that needs a moment to settle.
        bekle([] { return false; }, gozcu, ms);
    }
    // Looks a widget up by object name and type and gives nullptr when there is none, which the
    // tests also use to prove that a part was not built.
    template<class T = QWidget>
    T* bul(const QString& ad) const { return dashboard->findChild<T*>(ad); }
    // Flattens each gauge to "label|value|note" so that a whole row compares in one go. An empty
    // note leaves a trailing bar, as in "Bugünkü Satış|…|".
    QStringList gostergeMetinleri() const
    {
        QStringList s;
        for (MiniGosterge* g : dashboard->karsilama()->gostergeler()) s << g->etiket() + "|" + g->deger() + "|" + g->notMetni();
        return s;
    }

    // Outlives each dashboard built on it: the open groups and the last summary survive a rebuild
    // through this object.
    DashboardDurumu durum;
    std::unique_ptr<Dashboard> dashboard;
    std::vector<int> secilenIdler;
    std::vector<int> secilenSayfalar;
};

TEST_F(DashboardSayfasi, GostergelerOzetleDolarHatadaBekler)
{
    server.setReply("/api/Dashboard/Ozet", FakeApiServer::Cevap{200, "application/json", FakeApiServer::zarf(kOzet), 150});
    kur();
    // Read before the first wait, so the reply has not been handled yet: the labels and fixed
    // notes stand already, while the values, and the invoice count in the first note, are still
    // open.
    EXPECT_EQ(gostergeMetinleri(), (QStringList{"Bugünkü Satış|…|", "Bu Ay Satış|…|bu ay", "Kasa|…|toplam bakiye"}));
    EXPECT_TRUE(bul<YuvarlakDugme>("yenile")->donuyor());  // the refresh spins until the load ends
    ASSERT_TRUE(yuklemeBitti());
    EXPECT_FALSE(bul<YuvarlakDugme>("yenile")->donuyor());
    EXPECT_EQ(gostergeMetinleri(), (QStringList{"Bugünkü Satış|18.450,75 ₺|3 fatura", "Bu Ay Satış|412.300,00 ₺|bu ay",
                                                "Kasa|98.765,40 ₺|toplam bakiye"}));
    ASSERT_TRUE(durum.panelOzeti.has_value());
    // No gauge shows the month's purchases, so this proves that the whole summary is kept, not
    // just the displayed figures.
    EXPECT_EQ(durum.panelOzeti->ayAlis, 198750.5);
    EXPECT_EQ(server.count("/api/Dashboard/Ozet"), 1);

    // A rebuilt dashboard shows the kept summary at once; a failed reload drops it.
    dashboard.reset();
    // HTTP still answers 200 here. The failure lies in the envelope and its null data, so the
    // dashboard has to judge the content, not just the transport.
    server.setReply("/api/Dashboard/Ozet", FakeApiServer::Cevap{200, "application/json", FakeApiServer::zarf("null", 2), 100});
    kur();
    // Checked before waiting: the figures can only come from the summary kept in durum, since the
    // new load has not ended.
    EXPECT_EQ(gostergeMetinleri()[0], QStringLiteral("Bugünkü Satış|18.450,75 ₺|3 fatura"));
    ASSERT_TRUE(yuklemeBitti());
    EXPECT_FALSE(durum.panelOzeti.has_value());
    EXPECT_EQ(gostergeMetinleri()[0], QStringLiteral("Bugünkü Satış|…|"));
    // A failed summary load stays quiet: the gauges fall back to the placeholder and the user gets
    // no warning.
    EXPECT_TRUE(gozcu.uyarilar.empty());
}

// Without the right to reports the dashboard must not ask for the summary at all, neither when
// built nor through either way of refreshing.
TEST_F(DashboardSayfasi, RaporYetkisiYoksaGostergeVeIstekYok)
{
    yetki(R"({"moduller":{"cari":2,"kasa":2}})");
    kur();
    EXPECT_TRUE(dashboard->karsilama()->gostergeler().isEmpty());
    EXPECT_EQ(dashboard->findChild<MiniGosterge*>(), nullptr);
    EXPECT_EQ(bul("gunlukRapor"), nullptr);
    EXPECT_EQ(bul("gunlukRaporDar"), nullptr);
    dashboard->yenile();
    QTest::keyClick(dashboard.get(), Qt::Key_F5);
    // An absent request cannot be waited for, so time is allowed for a wrong one to reach the
    // server before counting.
    bir(150);
    EXPECT_EQ(server.count("/api/Dashboard/Ozet"), 0);
    EXPECT_EQ(dashboard->yuklemeSayisi(), 0);
    // The report group is gone from the module cards too.
    EXPECT_EQ(bul("modul_Raporlar"), nullptr);
    // Shows that the grid was built, so the missing report card above is due to the permission and
    // not to an empty grid.
    EXPECT_NE(bul("modul_Kasa"), nullptr);
}

TEST_F(DashboardSayfasi, SelamVeTarihSaattenOkunur)
{
    kullanici(R"({"id":3,"adiSoyadi":"Ayşe Demir"})");
    // One minute before the greeting changes: at 05:59 it is still "İyi geceler", from 06:00 it
    // would be "Günaydın".
    DashboardDuzen::saat() = [] { return QDateTime(QDate(2026, 12, 14), QTime(5, 59)); };
    kur();
    EXPECT_EQ(dashboard->karsilama()->tarih(), QStringLiteral("14 Aralık 2026, Pazartesi"));
    EXPECT_EQ(dashboard->karsilama()->selam(), QStringLiteral("İyi geceler, Ayşe Demir 👋"));
    // The refresh re-reads the clock.
    DashboardDuzen::saat() = [] { return QDateTime(QDate(2027, 1, 1), QTime(18, 0)); };
    // With no stored user the greeting has no name to use and ends in "hoş geldiniz".
    LocalStorage::instance().remove(Anahtar::kullanici);
    dashboard->yenile();
    // There is no wait between the refresh and this check, so date and greeting must change at
    // once and not when the summary arrives.
    EXPECT_EQ(dashboard->karsilama()->tarih(), QStringLiteral("1 Ocak 2027, Cuma"));
    EXPECT_EQ(dashboard->karsilama()->selam(), QStringLiteral("İyi akşamlar, hoş geldiniz 👋"));
    ASSERT_TRUE(yuklemeBitti());
}

// The greeting reads whole where the card has room for it: the home shell's body at 1280 and
// 1240 wide (wide card beside the gauges), 700 (narrow card); a name too long for any room is
// cut with an ellipsis, on one line.
TEST_F(DashboardSayfasi, SelamYerVarsaTamOkunur)
{
    DashboardDuzen::saat() = [] { return QDateTime(QDate(2026, 12, 18), QTime(2, 10)); };
    struct Durum {
        int genislik;
        const char* ad;
        bool tam;
    };
    // The same short name must fit at all three widths, while the long one must be cut in the wide
    // and in the narrow card alike.
    for (const Durum d : {Durum{1000, "Yönetici Hesabı", true}, Durum{960, "Yönetici Hesabı", true},
                          Durum{700, "Yönetici Hesabı", true}, Durum{1000, "Yönetici Hesabı Muhasebe ve Finans Departmanı Sorumlusu", false},
                          Durum{700, "Yönetici Hesabı Muhasebe ve Finans Departmanı Sorumlusu", false}}) {
        SCOPED_TRACE(std::to_string(d.genislik) + " " + d.ad);
        kullanici(("{\"id\":1,\"adiSoyadi\":\"" + std::string(d.ad) + "\"}").c_str());
        kur(d.genislik);
        bir(20);
        Karsilama* k = dashboard->karsilama();
        // selam() keeps the full text even when it does not fit. Only gorunenSelam() is shortened,
        // so the two are compared to find out whether anything was cut.
        EXPECT_EQ(k->selam(), QStringLiteral("İyi geceler, ") + QString::fromUtf8(d.ad) + QStringLiteral(" 👋"));
        if (d.tam) {
            EXPECT_EQ(k->gorunenSelam().toStdString(), k->selam().toStdString()) << k->width();
        } else {
            EXPECT_TRUE(k->gorunenSelam().contains(QStringLiteral("…"))) << k->gorunenSelam().toStdString();
            // The cut must fall at the end: greeting and start of the name stay readable.
            EXPECT_TRUE(k->gorunenSelam().startsWith(QStringLiteral("İyi geceler, Yönetici"))) << k->gorunenSelam().toStdString();
        }
        ASSERT_TRUE(yuklemeBitti());
    }
}

// Quick actions and the daily report open by id, so their clicks must land in secilenIdler in
// click order and leave secilenSayfalar empty.
TEST_F(DashboardSayfasi, HizliIslemVeGunlukRaporSayfaIdIleAcar)
{
    kur();
    auto* hizli = bul<HizliAlan>("hizliIslemler");
    ASSERT_NE(hizli, nullptr);
    QStringList metinler;
    for (HizliKart* k : hizli->kartlar()) metinler << k->text();
    EXPECT_EQ(metinler, (QStringList{"Satış Faturası", "Teklifler", "Tahsilat", "Ödeme", "Cari Mahsup", "Cari Ekstre"}));
    QTest::mouseClick(bul<HizliKart>("hizli_121"), Qt::LeftButton);
    QTest::mouseClick(bul<HizliKart>("hizli_6"), Qt::LeftButton);
    // 1000 wide: the wide welcome block with its outlined button.
    auto* gunluk = bul<QAbstractButton>("gunlukRapor");
    ASSERT_NE(gunluk, nullptr);
    EXPECT_TRUE(gunluk->isVisible());
    QTest::mouseClick(gunluk, Qt::LeftButton);
    EXPECT_EQ(secilenIdler, (std::vector<int>{121, 6, 141}));
    EXPECT_TRUE(secilenSayfalar.empty());

    // Narrow: the round button does the same.
    dashboard->resize(700, 700);
    bir(20);
    EXPECT_TRUE(dashboard->karsilama()->dar());
    // The pointer is still good after the resize, because the wide button is hidden and not
    // destroyed.
    EXPECT_FALSE(gunluk->isVisible());
    auto* dar = bul<QAbstractButton>("gunlukRaporDar");
    ASSERT_TRUE(dar && dar->isVisible());
    EXPECT_EQ(dar->toolTip(), QStringLiteral("Günlük Rapor"));
    QTest::mouseClick(dar, Qt::LeftButton);
    EXPECT_EQ(secilenIdler.back(), 141);
    ASSERT_TRUE(yuklemeBitti());
}

TEST_F(DashboardSayfasi, YalnizCariEkstreGorenTekHizliIslemGorur)
{
    // Page 101 is the only quick action this user may open, so the row holds one card, and a
    // single card takes the full width.
    yetki(R"({"moduller":{"cari":1},"sayfalar":[101]})");
    kur();
    auto* hizli = bul<HizliAlan>("hizliIslemler");
    ASSERT_NE(hizli, nullptr);
    // Stops the test here on a wrong count, as the next lines index the first card.
    ASSERT_EQ(hizli->kartlar().size(), 1);
    EXPECT_EQ(hizli->kartlar()[0]->text(), QStringLiteral("Cari Ekstre"));
    EXPECT_EQ(hizli->kartlar()[0]->width(), hizli->width());
    auto* moduller = bul<ModulIzgarasi>("moduller");
    ASSERT_EQ(moduller->kartlar().size(), 1);
    EXPECT_EQ(moduller->kartlar()[0]->satirlar().size(), 1);

    // Nobody may see a quick-action page: no section title, no cards.
    dashboard.reset();
    yetki(R"({"moduller":{"stok":1}})");
    kur();
    EXPECT_EQ(bul("hizliIslemler"), nullptr);
}

TEST_F(DashboardSayfasi, ModulKartiAcilirSatirSayfaSecerAcikKalir)
{
    kur();
    auto* cari = bul<ModulKart>("modul_Cari");
    ASSERT_NE(cari, nullptr);
    EXPECT_FALSE(cari->acik());
    // The closed height is the baseline for the later checks: open means more than four rows of 40
    // above it, and closed again means exactly this value.
    const int kapali = cari->height();
    EXPECT_EQ(cari->animasyon()->duration(), 220);

    QTest::mouseClick(cari->baslikDugmesi(), Qt::LeftButton);
    EXPECT_TRUE(cari->acik());
    // The open group is recorded at the click, not when the animation ends, so leaving in
    // mid-animation would still keep it.
    EXPECT_EQ(durum.acikGruplar, (QSet<QString>{"Cari"}));
    // No events have been processed since the click, so the card may have grown by less than one
    // row of 40. A jump straight to the full height would fail here.
    EXPECT_LT(cari->height(), kapali + 40);  // still growing
    ASSERT_TRUE(animasyonBitti(cari));
    EXPECT_GT(cari->height(), kapali + 4 * 40);  // four rows
    QStringList satirlar;
    for (ModulSatir* s : cari->satirlar()) satirlar << s->text();
    EXPECT_EQ(satirlar, (QStringList{"Cari Listesi", "Cari Ekstre", "Cari Mahsup", "Excel'den Cari Aktar"}));

    QTest::mouseClick(bul<ModulSatir>("sayfa_101"), Qt::LeftButton);
    EXPECT_EQ(secilenSayfalar, (std::vector<int>{101}));
    EXPECT_TRUE(secilenIdler.empty());

    QTest::mouseClick(bul<ModulKart>("modul_Stok")->baslikDugmesi(), Qt::LeftButton);
    // Opening a second card leaves the first one open; the set simply grows.
    EXPECT_EQ(durum.acikGruplar, (QSet<QString>{"Cari", "Stok"}));
    ASSERT_TRUE(yuklemeBitti());

    // Leaving for a page and coming back: both cards open at once, the others closed.
    dashboard.reset();
    kur();
    EXPECT_TRUE(bul<ModulKart>("modul_Cari")->acik());
    EXPECT_TRUE(bul<ModulKart>("modul_Stok")->acik());
    EXPECT_FALSE(bul<ModulKart>("modul_Kasa")->acik());
    // Not preceded by a wait for the animation: a card restored as open must have its full height
    // from the start.
    EXPECT_GT(bul<ModulKart>("modul_Cari")->height(), kapali + 4 * 40);

    QTest::mouseClick(bul<ModulKart>("modul_Cari")->baslikDugmesi(), Qt::LeftButton);
    EXPECT_EQ(durum.acikGruplar, (QSet<QString>{"Stok"}));
    ASSERT_TRUE(animasyonBitti(bul<ModulKart>("modul_Cari")));
    EXPECT_EQ(bul<ModulKart>("modul_Cari")->height(), kapali);
    ASSERT_TRUE(yuklemeBitti());
}

// The grid follows the column rule and deals the cards round-robin.
TEST_F(DashboardSayfasi, ModulIzgarasiSutunKurali)
{
    kur();
    auto* izgara = bul<ModulIzgarasi>("moduller");
    ASSERT_EQ(izgara->kartlar().size(), 8);
    // One grid width with the column count, card width and compact flag it must give.
    struct Durum {
        int w;
        int sutun;
        int genislik;
        bool kompakt;
    };
    // With a gap of 14, width 1040 gives (1040 - 3 * 14) / 4 = 249.5, listed as 249 because
    // widgets have whole-pixel widths; the check allows a difference of 1. Likewise 1000 gives
    // (1000 - 28) / 3 = 324 and 480 gives (480 - 14) / 2 = 233.
    for (const Durum& d : {Durum{1040, 4, 249, false}, Durum{1000, 3, 324, false}, Durum{600, 2, 293, false},
                           Durum{480, 2, 233, true}}) {
        SCOPED_TRACE(d.w);
        // The grid is resized directly, past its parent's layout, so it has to be given the height
        // that belongs to the new width.
        izgara->resize(d.w, izgara->heightForWidth(d.w));
        QSet<int> xler;
        for (ModulKart* k : izgara->kartlar()) {
            // Cards of one column share their x, so the number of distinct values is the number of
            // columns.
            xler.insert(k->x());
            EXPECT_NEAR(k->width(), d.genislik, 1);
            EXPECT_EQ(k->kompakt(), d.kompakt);
        }
        EXPECT_EQ(xler.size(), d.sutun);
        // Group i sits in column i mod columns, below group i - columns.
        const auto& k = izgara->kartlar();
        // Starts at the second row, since the first has nothing above it. With 3 columns, card 3
        // must sit under card 0 and card 7 under card 4.
        for (int i = d.sutun; i < k.size(); ++i) {
            EXPECT_EQ(k[i]->x(), k[i - d.sutun]->x());
            EXPECT_EQ(k[i]->y(), k[i - d.sutun]->y() + k[i - d.sutun]->height() + 14);
        }
    }
    ASSERT_TRUE(yuklemeBitti());
}

// Tab follows what the eye reads and stops on buttons only: in the wide welcome block "Günlük
// Rapor" stands left of "Yenile", in the narrow one right of it; the quick actions come next.
TEST_F(DashboardSayfasi, TabGorunenSirayiIzlerHerDuraktaDugme)
{
    for (const int w : {1000, 700}) {
        SCOPED_TRACE(w);
        kur(w, 700);
        dashboard->activateWindow();
        // Key presses move the focus only in an active window, so the test stops here if
        // activation fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dashboard.get()));
        bir(20);
        auto* gunluk = bul<QAbstractButton>(w == 1000 ? "gunlukRapor" : "gunlukRaporDar");
        auto* yenile = bul<QAbstractButton>("yenile");
        ASSERT_TRUE(gunluk && gunluk->isVisible() && yenile->isVisible());
        // The positions are mapped to the dashboard, because x() is relative to the parent and the
        // two buttons need not share one.
        ASSERT_EQ(gunluk->mapTo(dashboard.get(), QPoint()).x() < yenile->mapTo(dashboard.get(), QPoint()).x(), w == 1000);
        QAbstractButton* sol = w == 1000 ? gunluk : yenile;
        QAbstractButton* sag = w == 1000 ? yenile : gunluk;

        // Once round the whole page from the left button.
        sol->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> duraklar{sol};
        // The limit ends the walk if the focus gets stuck or circles without reaching the start;
        // the assertion after the loop then reports it.
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            // Leaves before storing, so the starting button appears in the list just once.
            if (f == sol) break;
            duraklar.push_back(f);
        }
        ASSERT_EQ(QApplication::focusWidget(), sol) << "Tab never came round";
        ASSERT_GE(duraklar.size(), 3u);
        EXPECT_EQ(duraklar[1], sag);
        auto* ilkHizli = qobject_cast<HizliKart*>(duraklar[2]);
        ASSERT_NE(ilkHizli, nullptr) << duraklar[2]->metaObject()->className();
        EXPECT_EQ(ilkHizli->text(), QStringLiteral("Satış Faturası"));
        for (QWidget* d : duraklar) {
            EXPECT_TRUE(qobject_cast<QAbstractButton*>(d)) << "an empty stop: " << d->metaObject()->className() << " "
                                                           << d->objectName().toStdString();
        }
        // Every stop shows that it has the keyboard (a module card's header showed nothing).
        for (QWidget* d : duraklar) {
            // Each stop is grabbed with the focus and again after the focus has gone to the first
            // button; equal images mean that the focus is invisible. The first button is left out
            // because it holds the focus in both grabs.
            d->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            const QImage odakli = d->grab().toImage();
            sol->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            if (d != sol) {
                EXPECT_NE(d->grab().toImage(), odakli) << "no focus shown: " << d->objectName().toStdString();
            }
        }
    }
    ASSERT_TRUE(yuklemeBitti());
}

TEST_F(DashboardSayfasi, YenilemeVeF5OzetiYenidenYukler)
{
    kur();
    ASSERT_TRUE(yuklemeBitti());
    QTest::mouseClick(bul<QAbstractButton>("yenile"), Qt::LeftButton);
    ASSERT_TRUE(yuklemeBitti());
    dashboard->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dashboard.get()));
    QTest::keyClick(dashboard.get(), Qt::Key_F5);
    ASSERT_TRUE(yuklemeBitti());
    // One request for building, one for the click and one for F5. Each load is awaited before the
    // next starts, so the three cannot overlap.
    EXPECT_EQ(server.count("/api/Dashboard/Ozet"), 3);
    // These loads show on the refresh button, not through the loading indicator that the watcher
    // records.
    EXPECT_TRUE(gozcu.gorulenYuklemeler.isEmpty());
}

// A summary that arrives after the dashboard is gone is dropped without touching anything.
TEST_F(DashboardSayfasi, KapandiktanSonraGelenOzetAtilir)
{
    server.setReply("/api/Dashboard/Ozet", FakeApiServer::Cevap{200, "application/json", FakeApiServer::zarf(kOzet), 200});
    kur();
    // Gives the request time to leave before the dashboard is destroyed; the check on the server
    // count then proves that there really was a reply to drop.
    bir(50);
    dashboard.reset();
    bekle([&] { return server.count("/api/Dashboard/Ozet") == 1; }, gozcu);
    bir(400);
    // durum outlives the dashboard, so a late write into it would show up here.
    EXPECT_FALSE(durum.panelOzeti.has_value());
}

// Not a check: grabs the dashboard with the sample data for a person to look at.
TEST_F(DashboardSayfasi, EkranGoruntuleri)
{
    const QString klasor = qEnvironmentVariable("VELOR_DASHBOARD_PNG");
    if (klasor.isEmpty()) GTEST_SKIP() << "VELOR_DASHBOARD_PNG is not set";
    QDir().mkpath(klasor);
    CorporateTheme::apply(*qApp);
    installSampleData(server);
    kullanici(R"({"id":3,"adiSoyadi":"Ayşe Demir"})");
    DashboardDuzen::saat() = [] { return QDateTime(QDate(2026, 12, 14), QTime(14, 5)); };
    const std::vector<std::tuple<int, int, bool, const char*>> durumlar = {
        {1000, 664, false, "1000"}, {1000, 900, true, "1000-acik"}, {700, 900, true, "700-acik"},
        {480, 900, true, "480-acik"}, {1240, 664, false, "1240"}};
    for (const auto& [w, h, acik, ad] : durumlar) {
        // Set before kur(), because the cards take their open state from durum when they are
        // built.
        durum.acikGruplar = acik ? QSet<QString>{"Cari", "Kasa"} : QSet<QString>{};
        kur(w, h);
        ASSERT_TRUE(yuklemeBitti());
        bir(50);
        dashboard->grab().save(klasor + QStringLiteral("/dashboard-%1.png").arg(QLatin1String(ad)));
    }
    yetki(R"({"moduller":{"cari":2,"kasa":2}})");
    kur(1000, 664);
    // Without the report permission no summary is loaded, so only the layout needs time.
    bir(50);
    dashboard->grab().save(klasor + QStringLiteral("/dashboard-1000-raporsuz.png"));
    // The theme was applied to the whole application, so the style sheet is cleared for the tests
    // that follow.
    qApp->setStyleSheet(QString());
}

}  // namespace
