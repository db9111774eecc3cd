/*
 * Exercises the navigator's route stack directly, without ShowDialogs: pushing pages and dialogs,
 * closing them from the top or from the middle, and destroying the navigator with routes still
 * open. push and pushDialog return a task that completes when their route ends, with the value
 * given to pop or closeRoute, or with an invalid QVariant when there was none. The tests start
 * such a task with baslat, act on the navigator, and wait with bekle before reading the result.
 * top() gives the route widget; contentOf leads from it to the widget that was pushed.
 */
#include "kit/kullanici.h"

#include "library/gezinme/const.h"
#include "library/gezinme/navigator.h"

#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

using namespace testortam;

namespace {

// Makes a page without a parent, as the navigator takes it over on the push. The object name lets
// a test recognise the page through contentOf.
QWidget* sayfa(const QString& ad)
{
    auto* w = new QLabel(ad);
    w->setObjectName(ad);
    return w;
}

// Starts each test with one page, so depth is 1 and there is nothing to pop until the test pushes
// something.
class Nav : public ::testing::Test {
protected:
    void SetUp() override
    {
        nav = std::make_unique<Navigator>();
        nav->resize(1000, 700);
        nav->show();
        nav->pushRoute(sayfa(QStringLiteral("ana")));
    }
    void TearDown() override
    {
        // A gone navigator wakes whoever still awaits its routes on the next turn of the loop:
        // let them finish, or their coroutine frames outlive the test.
        nav.reset();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<Navigator> nav;
};

TEST_F(Nav, IsTheCurrentNavigatorWhileItLives)
{
    EXPECT_EQ(Navigator::current(), nav.get());
    EXPECT_EQ(navigatorKey().currentState(), nav.get());
    // The navigator has to withdraw itself as the current one when it dies, or later callers would
    // get a dangling pointer. TearDown's second reset on the empty pointer does nothing.
    nav.reset();
    EXPECT_EQ(Navigator::current(), nullptr);
}

TEST_F(Nav, PushedPageGivesItsPopValueAndCoversThePageBelow)
{
    QWidget* ana = nav->top();
    auto sonuc = baslat(nav->push(sayfa(QStringLiteral("ikinci"))));
    EXPECT_EQ(nav->depth(), 2);
    EXPECT_TRUE(nav->canPop());
    // A page covers the one below, which is hidden but kept alive: the same widget is visible
    // again after the pop.
    EXPECT_FALSE(ana->isVisible());
    EXPECT_TRUE(nav->top()->isVisible());
    EXPECT_EQ(nav->top()->geometry(), nav->rect());
    nav->pop(42);
    ASSERT_TRUE(bekle([&] { return sonuc.hazir(); }));
    EXPECT_EQ((*sonuc).toInt(), 42);
    EXPECT_TRUE(ana->isVisible());
    EXPECT_FALSE(nav->canPop());
}

TEST_F(Nav, CloseRouteClosesThatRouteEvenWhenItIsNotOnTop)
{
    auto* alt = sayfa(QStringLiteral("alt"));
    auto altSonuc = baslat(nav->push(alt));
    auto ustSonuc = baslat(nav->pushDialog(sayfa(QStringLiteral("ust")), {}));
    QWidget* ust = nav->top();
    EXPECT_TRUE(nav->closeRoute(alt, QStringLiteral("alt kapandı")));  // a child of the route is enough
    ASSERT_TRUE(bekle([&] { return altSonuc.hazir(); }));
    EXPECT_EQ(*altSonuc, QStringLiteral("alt kapandı"));
    EXPECT_EQ(nav->top(), ust);
    // The base page and the dialog remain. The route in the middle went without disturbing the one
    // above it or ending its wait.
    EXPECT_EQ(nav->depth(), 2);
    EXPECT_FALSE(ustSonuc.hazir());
    // A null widget belongs to no route, so the call reports false and closes nothing.
    EXPECT_FALSE(nav->closeRoute(nullptr));
}

TEST_F(Nav, RemovedRoutesCompleteWithNothing)
{
    auto a = baslat(nav->push(sayfa(QStringLiteral("a"))));
    auto b = baslat(nav->pushDialog(sayfa(QStringLiteral("b")), {}));
    nav->pushAndRemoveAll(sayfa(QStringLiteral("giris")));
    // Removing a route must still end its wait, otherwise the coroutine that opened it would stay
    // suspended.
    ASSERT_TRUE(bekle([&] { return a.hazir() && b.hazir(); }));
    EXPECT_FALSE((*a).isValid());
    EXPECT_FALSE((*b).isValid());
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(Navigator::contentOf(nav->top())->objectName(), QStringLiteral("giris"));
    EXPECT_TRUE(nav->top()->isVisible());

    // Replacing swaps the top route in place, so the depth stays 1.
    nav->pushReplacement(sayfa(QStringLiteral("yeni")));
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(Navigator::contentOf(nav->top())->objectName(), QStringLiteral("yeni"));
}

TEST_F(Nav, DialogOverBarrierLeavesThePageVisibleAndClosesOnTapOutsideOrEscape)
{
    QWidget* ana = nav->top();
    for (bool escape : {false, true}) {
        auto s = baslat(nav->pushDialog(sayfa(QStringLiteral("d")), {}));
        QWidget* r = nav->top();
        EXPECT_TRUE(Navigator::isDialogRoute(r));
        // Unlike a page, a dialog leaves what is below it visible.
        EXPECT_TRUE(ana->isVisible());
        EXPECT_EQ(r->geometry(), nav->rect());
        if (escape) QTest::keyClick(r, Qt::Key_Escape);
        else QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(bekle([&] { return s.hazir(); }));
        EXPECT_FALSE((*s).isValid());
        EXPECT_EQ(nav->depth(), 1);
    }
}

TEST_F(Nav, UndismissibleDialogStaysAndClicksOnItsContentDoNotClose)
{
    Navigator::DialogOptions o;
    o.barrierDismissible = false;
    auto* icerik = sayfa(QStringLiteral("icerik"));
    auto s = baslat(nav->pushDialog(icerik, o));
    QWidget* r = nav->top();
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(r, Qt::Key_Escape);
    // This click lands on the content, the two inputs above on the route around it; none of them
    // may close the dialog.
    QTest::mouseClick(icerik, Qt::LeftButton, {}, icerik->rect().center());
    QTest::qWait(20);
    EXPECT_EQ(nav->top(), r);
    EXPECT_FALSE(s.hazir());

    auto s2 = baslat(nav->pushDialog(sayfa(QStringLiteral("kapanir")), {}));
    auto* icerik2 = Navigator::contentOf(nav->top());
    QTest::mouseClick(icerik2, Qt::LeftButton, {}, icerik2->rect().center());
    QTest::qWait(20);
    EXPECT_FALSE(s2.hazir());  // a tap on the dialog itself is no tap outside
    // The pop closes the upper dialog alone and hands true to its wait.
    nav->pop(true);
    ASSERT_TRUE(bekle([&] { return s2.hazir(); }));
    EXPECT_TRUE((*s2).toBool());
}

TEST_F(Nav, DialogIsCentredAtItsSizeWithinTheDefaultInset)
{
    auto* icerik = new QWidget;
    icerik->setMinimumSize(300, 200);
    nav->pushDialogRoute(icerik, {});
    // The content sits in a frame inside the route, and it is this frame that gets centred. It may
    // be larger than the content's minimum, so the size checks below are lower bounds.
    const QRect g = icerik->parentWidget()->geometry();
    EXPECT_EQ(g.center(), nav->rect().center());
    EXPECT_GE(g.width(), 300);
    EXPECT_GE(g.height(), 200);

    auto* dev = new QWidget;
    dev->setMinimumSize(5000, 5000);
    nav->pushDialogRoute(dev, {});
    EXPECT_EQ(dev->parentWidget()->geometry().top(), 24);
    // The inset wins over the content's minimum size: 24 above and below leave 700 - 48 = 652,
    // although the content asks for 5000.
    EXPECT_EQ(dev->parentWidget()->geometry().height(), 700 - 48);
}

// A page that, as it dies, asks the navigator what is still there (a page closing the dialog it
// opened, a body dropping its bar).
class SoranSayfa : public QLabel {
public:
    SoranSayfa(const QString& ad, Navigator* nav, QStringList* olenler) : QLabel(ad), nav_(nav), olenler_(olenler)
    {
        setObjectName(ad);
    }
    // Notes the name and the depth seen while dying, or -1 if the navigator is already gone, then
    // asks for its own route to be closed. The navigator must bear this call in the middle of its
    // own destruction.
    ~SoranSayfa() override
    {
        *olenler_ << objectName() + QLatin1Char(':') + QString::number(nav_ ? nav_->depth() : -1);
        if (nav_) nav_->closeRoute(this);
    }

private:
    QPointer<Navigator> nav_;
    // Not owned. The list has to outlive the pages that write to it, so the test destroys the
    // navigator while the list is still in scope.
    QStringList* olenler_;
};

TEST_F(Nav, GoingAwayTakesTheRoutesDownTopFirstAndEndsEveryWait)
{
    QStringList olenler;
    auto alt = baslat(nav->push(new SoranSayfa(QStringLiteral("alt"), nav.get(), &olenler)));
    auto ust = baslat(nav->pushDialog(new SoranSayfa(QStringLiteral("ust"), nav.get(), &olenler), {}));
    // One route already closing when the navigator goes.
    auto kapanan = baslat(nav->pushDialog(new SoranSayfa(QStringLiteral("kapanan"), nav.get(), &olenler), {}));
    // Takes the third route off the stack with the value 7. Its page is not deleted yet: it
    // reports its death after the other two.
    nav->pop(7);
    nav.reset();
    ASSERT_TRUE(bekle([&] { return alt.hazir() && ust.hazir() && kapanan.hazir(); }));
    EXPECT_FALSE(alt->isValid());
    EXPECT_FALSE(ust->isValid());
    // The value given to pop survives the end of the navigator, while the two routes that were
    // still open end with nothing.
    EXPECT_EQ(kapanan->toInt(), 7);
    // The dying pages saw an empty stack, and the top went first.
    EXPECT_EQ(olenler.join(QLatin1Char(' ')).toStdString(), "ust:0 alt:0 kapanan:0");
}

}  // namespace
