/*
 * Opens dialogs, loading overlays and snack bars through the one ShowDialogs instance and checks
 * what the user sees and what the waiting caller gets back. Each test runs on a fresh 1000x700
 * navigator that already holds one page, so an open dialog makes the depth 2. A dialog call is a
 * coroutine: baslat starts it and keeps its result, the test then clicks or types on the top
 * route, and bekle turns the event loop until hazir() says the result has come. A result is read
 * after that point, since before it there is no value to read.
 */
#include "kit/kullanici.h"

#include "library/gezinme/navigator.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"

#include <QLabel>
#include <QListView>
#include <gtest/gtest.h>

using namespace testortam;

namespace {

// Fixture for tests that need a live navigator: ShowDialogs is reached through its singleton and
// is given no navigator here, so the one built in SetUp has to exist before the first dialog call.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        nav = std::make_unique<Navigator>();
        nav->resize(1000, 700);
        nav->show();
        auto* ana = new QLabel(QStringLiteral("ana"));
        // The base page keeps the stack from being empty; a depth of 1 later means that the
        // dialogs are gone.
        nav->pushRoute(ana);
    }
    void TearDown() override
    {
        // A gone navigator wakes whoever still awaits its routes on the next turn of the loop:
        // let them finish, or their coroutine frames outlive the test.
        nav.reset();
        QCoreApplication::processEvents();
    }
    ShowDialogs& sd() { return ShowDialogs::instance(); }
    // Searches the top route alone, so a button of the same name in a dialog underneath is not
    // found. Gives null when there is none.
    QPushButton* buton(const char* ad) { return nav->top()->findChild<QPushButton*>(QLatin1String(ad)); }
    std::unique_ptr<Navigator> nav;
};

TEST_F(Dialogs, AlertShowsPlainTextAndTamamGivesTrue)
{
    // Markup and an ampersand go into both texts on purpose: had a label guessed its format, Qt
    // would render the tags instead of showing them.
    auto s = baslat(sd().showAlert(QStringLiteral("<b>Kayıt</b> bulunamadı"), QStringLiteral("Hata & <i>uyarı</i>")));
    ASSERT_TRUE(Navigator::isDialogRoute(nav->top()));
    auto etiketler = nav->top()->findChildren<QLabel*>();
    // Title and message make two labels. A third label added to the alert must be plain text too
    // and needs this count changed.
    ASSERT_EQ(etiketler.size(), 2);
    for (auto* l : etiketler) EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_EQ(nav->top()->findChild<QLabel*>(QStringLiteral("baslik"))->text(), QStringLiteral("Hata & <i>uyarı</i>"));
    EXPECT_EQ(nav->top()->findChild<QLabel*>(QStringLiteral("mesaj"))->text(), QStringLiteral("<b>Kayıt</b> bulunamadı"));
    const auto butonlar = nav->top()->findChildren<QPushButton*>();
    ASSERT_EQ(butonlar.size(), 1);
    EXPECT_EQ(butonlar[0]->text(), QStringLiteral("Tamam"));

    // A tap outside leaves it open; Escape is its one answer, as Tamam.
    QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(3, 3));
    // Gives the event loop time to deliver a result, so that the check below would notice a tap
    // that had closed the alert.
    QTest::qWait(10);
    ASSERT_FALSE(s.hazir());

    QTest::keyClick(nav->top(), Qt::Key_Escape);
    ASSERT_TRUE(bekle([&] { return s.hazir(); }));
    EXPECT_EQ(*s, std::optional<bool>(true));
    EXPECT_EQ(nav->depth(), 1);
}

TEST_F(Dialogs, QuestionShowsEvetBeforeHayirWithTheirResults)
{
    // One pass per answer: Evet must give true and Hayır false. The dialog is opened anew each
    // time because an answer ends it.
    for (bool evet : {true, false}) {
        auto s = baslat(sd().showAlert(QStringLiteral("Silinsin mi?"), QStringLiteral("Soru"), true));
        auto* e = buton("evet");
        auto* h = buton("hayir");
        ASSERT_TRUE(e && h);
        EXPECT_EQ(e->text(), QStringLiteral("Evet"));
        EXPECT_EQ(h->text(), QStringLiteral("Hayır"));
        // Lets the pending layout work run first; before it the buttons have no final positions to
        // compare.
        QApplication::processEvents();
        // Both positions are mapped to the navigator, so the comparison holds even if the buttons
        // have different parents.
        EXPECT_LT(e->mapTo(nav.get(), QPoint()).x(), h->mapTo(nav.get(), QPoint()).x());
        EXPECT_EQ(nav->top()->findChildren<QPushButton*>().size(), 2);
        tikla(evet ? e : h);
        ASSERT_TRUE(bekle([&] { return s.hazir(); }));
        EXPECT_EQ(*s, std::optional<bool>(evet));
    }
}

TEST_F(Dialogs, AlertClosedByOtherCodeGivesNothing)
{
    auto s = baslat(sd().showAlert(QStringLiteral("m"), QStringLiteral("b")));
    nav->pop();
    ASSERT_TRUE(bekle([&] { return s.hazir(); }));
    // An alert closed without an answer gives nullopt, which a caller can tell apart from the
    // false of Hayır.
    EXPECT_EQ(*s, std::nullopt);
}

TEST_F(Dialogs, EachLoadingOverlayIsClosedByItsOwnRouteOnly)
{
    // QPointer turns null when its widget is deleted, so the overlays can be kept here beyond
    // their closing without dangling.
    QPointer<QWidget> birinci = sd().showLoading();
    QPointer<QWidget> ikinci = sd().showLoading();
    ASSERT_TRUE(birinci && ikinci);
    // Two requests at once get two overlays. If they shared one, the first to end would uncover
    // the page while the second still runs.
    EXPECT_NE(birinci, ikinci);
    auto alert = baslat(sd().showAlert(QStringLiteral("Bağlantı yok"), QStringLiteral("Hata")));
    QWidget* alertRoute = nav->top();
    // Both requests end while the alert is up: their overlays go, the alert stays.
    EXPECT_TRUE(nav->closeRoute(birinci));
    EXPECT_TRUE(nav->closeRoute(ikinci));
    EXPECT_EQ(nav->top(), alertRoute);
    // Four routes were open: page, two overlays, alert. Closing both overlays from below the alert
    // leaves 2.
    EXPECT_EQ(nav->depth(), 2);
    EXPECT_FALSE(alert.hazir());
    // The overlay does not go away by a tap outside.
    QPointer<QWidget> ucuncu = sd().showLoading();
    QTest::mouseClick(ucuncu, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::keyClick(ucuncu, Qt::Key_Escape);
    // Neither the tap nor Escape removes the overlay; the code that opened it has to close its
    // route.
    EXPECT_EQ(nav->top(), ucuncu.data());
}

TEST_F(Dialogs, NewSnackBarReplacesTheShownOneAndStaysThreeSeconds)
{
    sd().showSnackBar(ShowDialogs::yesil, QStringLiteral("Kaydedildi"));
    QPointer<SnackBar> ilk = sd().currentSnackBar();
    ASSERT_TRUE(ilk);
    EXPECT_FALSE(ilk->hataIkonu());
    EXPECT_FALSE(ilk->uyariIkonu());
    EXPECT_EQ(ilk->width(), 420);  // 1000 wide is not mobile
    // Centred: (1000 - 420) / 2 puts the left edge at 290.
    EXPECT_EQ(ilk->geometry().left(), (1000 - 420) / 2);
    EXPECT_LE(ilk->geometry().bottom(), 700);
    QTest::qWait(100);

    sd().showSnackBar(ShowDialogs::kirmizi, QStringLiteral("Kayıt bulunamadı"));
    QPointer<SnackBar> ikinci = sd().currentSnackBar();
    ASSERT_TRUE(ikinci);
    EXPECT_NE(ilk, ikinci);
    // For a short while both bars exist: the old one is leaving while currentSnackBar() already
    // gives the new one.
    EXPECT_TRUE(ilk->ayriliyor());
    EXPECT_TRUE(ikinci->hataIkonu());
    EXPECT_FALSE(ikinci->uyariIkonu());
    EXPECT_EQ(ikinci->mesaj(), QStringLiteral("Kayıt bulunamadı"));
    ASSERT_TRUE(bekle([&] { return ilk.isNull(); }, 1000));
    // The new bar has its own full time. More than 2500 ms must be left here, as the wait below
    // lasts 2500 ms and expects the bar not to be leaving yet.
    EXPECT_GT(ikinci->kalanMs(), 2500);
    QTest::qWait(2500);
    EXPECT_FALSE(ikinci->ayriliyor());
    // The bar is deleted after its time is up, and currentSnackBar() must then give null, not a
    // dangling pointer.
    ASSERT_TRUE(bekle([&] { return ikinci.isNull(); }, 1500));
    EXPECT_EQ(sd().currentSnackBar(), nullptr);
}

TEST_F(Dialogs, SnackBarOnAMobileWindowSpansTheWidthLessTwelve)
{
    // 700 is below the mobile limit (769 is the last mobile width), so the bar takes the window's
    // width instead of the fixed 420.
    nav->resize(700, 600);
    sd().showSnackBar(ShowDialogs::turuncu, QStringLiteral("Uzun bir uyarı metni ki birkaç satıra sarılabilir, "
                                                           "sarıldıkça bar da uzar ve alttan on iki boşluk kalır."));
    SnackBar* bar = sd().currentSnackBar();
    ASSERT_TRUE(bar);
    // A warning shows the warning sign, not the success tick.
    EXPECT_TRUE(bar->uyariIkonu());
    EXPECT_FALSE(bar->hataIkonu());
    EXPECT_EQ(bar->geometry().left(), 12);
    EXPECT_EQ(bar->width(), 700 - 24);
    // QRect::bottom() is top + height - 1, hence the + 1: the bar's lower edge lies at 588, twelve
    // above the window's 600.
    EXPECT_EQ(bar->geometry().bottom() + 1, 600 - 12);
    // It follows the window.
    nav->resize(1300, 800);
    // At 1300 the window is no longer mobile, so the bar already on screen goes from 676 back to
    // 420.
    EXPECT_EQ(bar->width(), 420);
}

TEST_F(Dialogs, DialogPageMarginsFollowTheWindowSize)
{
    auto* sayfa = new QWidget;
    auto s = baslat(sd().showDialogPage(sayfa));
    nav->resize(1500, 900);
    // On a desktop window the side margins are a third of the width and the upper and lower ones a
    // sixth of the height: 1500 / 3 = 500 and 900 / 6 = 150, which leaves 500x600 for the page.
    EXPECT_EQ(sayfa->mapTo(nav.get(), QPoint()), QPoint(500, 150));
    EXPECT_EQ(sayfa->size(), QSize(500, 600));
    nav->resize(1200, 900);
    // 1200 is the last width that does not count as desktop; there the open page loses its margins
    // and fills the window.
    EXPECT_EQ(sayfa->mapTo(nav.get(), QPoint()), QPoint(0, 0));
    EXPECT_EQ(sayfa->size(), QSize(1200, 900));

    // full: no margins even on a desktop window; given ratios are used otherwise.
    nav->resize(1500, 900);
    auto* tam = new QWidget;
    baslat(sd().showDialogPage(tam, true));
    EXPECT_EQ(tam->size(), QSize(1500, 900));
    auto* oranli = new QWidget;
    // The first ratio divides the height and the second the width: 900 / 3 = 300 above and below,
    // 1500 / 5 = 300 at each side, so 900x300 remains.
    baslat(sd().showDialogPage(oranli, false, 3.0, 5.0));
    EXPECT_EQ(oranli->mapTo(nav.get(), QPoint()), QPoint(300, 300));
    EXPECT_EQ(oranli->size(), QSize(900, 300));
}

TEST_F(Dialogs, DialogPageGivesWhatThePageClosesWithOrNothingOnATapOutside)
{
    // The page needs margins for this test: at 1200 or less it could fill the window and leave no
    // outside to tap.
    nav->resize(1500, 900);
    auto* sayfa = new QWidget;
    auto s = baslat(sd().showDialogPage(sayfa));
    // The page itself is enough to name its route, and the second argument becomes the result of
    // the wait.
    nav->closeRoute(sayfa, QStringLiteral("kaydedildi"));
    ASSERT_TRUE(bekle([&] { return s.hazir(); }));
    EXPECT_EQ(*s, QStringLiteral("kaydedildi"));

    auto s2 = baslat(sd().showDialogPage(new QWidget));
    // With the default margins the page starts at (500, 150), so (100, 100) is on the barrier.
    QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(100, 100));
    ASSERT_TRUE(bekle([&] { return s2.hazir(); }));
    EXPECT_FALSE((*s2).isValid());
}

TEST_F(Dialogs, SingleSelectStartsOnSecinizAndGivesTheTappedCode)
{
    // The first text of an option is its code, which the dialog returns; the second is what the
    // list shows.
    const QList<SecenekModel> secenekler{{QStringLiteral("Seçiniz"), QStringLiteral("Seçiniz")},
                                          {QStringLiteral("3"), QStringLiteral("Yedek parça")},
                                          {QStringLiteral("7"), QStringLiteral("Sarf")}};
    // -1 confirms without touching the list, 2 taps the third row first.
    for (int satir : {-1, 2}) {
        auto s = baslat(sd().showSingleSelectDialog(secenekler));
        EXPECT_EQ(nav->top()->findChild<QLabel*>(QStringLiteral("baslik"))->text(), QStringLiteral("Kategori Seç"));
        auto* liste = nav->top()->findChild<QListView*>(QStringLiteral("secenekler"));
        ASSERT_TRUE(liste);
        EXPECT_EQ(liste->width(), 300);
        ASSERT_EQ(liste->model()->rowCount(), 3);
        EXPECT_EQ(liste->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_EQ(liste->model()->index(1, 0).data().toString(), QStringLiteral("Yedek parça"));
        if (satir >= 0) {
            const QRect r = liste->visualRect(liste->model()->index(satir, 0));
            // visualRect gives viewport coordinates, so the click goes to the viewport and not to
            // the list widget around it.
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
            EXPECT_EQ(liste->model()->index(satir, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
            // Choosing a row takes the check mark off the one that had it, so one row at a time is
            // checked.
            EXPECT_EQ(liste->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
        }
        tikla(buton("tamam"));
        ASSERT_TRUE(bekle([&] { return s.hazir(); }));
        // Confirming the untouched list gives the code of row 0, Seçiniz; after the tap on row 2
        // it gives 7.
        EXPECT_EQ(*s, satir < 0 ? QStringLiteral("Seçiniz") : QStringLiteral("7"));
    }
    auto s = baslat(sd().showSingleSelectDialog(secenekler));
    QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(bekle([&] { return s.hazir(); }));
    // A tap outside gives nullopt, so a cancelled choice differs from one confirmed on Seçiniz.
    EXPECT_EQ(*s, std::nullopt);
}

}  // namespace
