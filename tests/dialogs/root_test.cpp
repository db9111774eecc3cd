/*
 * Starts the application's root inside a plain widget and follows it from the waiting screen to
 * the login page, then through the end of a session. A separate test checks that dragging a list
 * with the mouse scrolls it. The root test holds the opening of the store with a step of its own,
 * so it can look at the waiting screen for as long as it needs. That step and the store are
 * process-wide and are put back at the end.
 */
#include "kit/kullanici.h"

#include "library/gezinme/const.h"
#include "library/istek/httpislemler.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/navigator.h"
#include "main.h"
#include "myapp.h"

#include <QAction>
#include <QCoro/QCoroSignal>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testortam;

namespace {

TEST(Root, WaitingScreenUntilTheStoreIsOpenThenTheLoginPage)
{
    QTemporaryDir dir;
    LocalStorage::instance().setPathForTests(dir.filePath(QStringLiteral("VelorDervo.ini")));
    // A public signal: the coroutine library cannot await a private one.
    QAction tetik;
    // The opening step suspends until the action is triggered. It holds a reference to the local
    // action, so it must be removed before this test returns.
    LocalStorage::setAcilisAdimi([&]() -> QCoro::Task<void> { co_await qCoro(&tetik, &QAction::triggered); });

    QWidget view;
    view.resize(1280, 720);
    velorAppMain(&view, 0, nullptr);
    view.show();
    QTest::qWait(50);
    EXPECT_TRUE(view.findChild<BeklemeEkrani*>());
    EXPECT_FALSE(view.findChild<Navigator*>());
    // While the store is closed no navigator exists, so code that runs this early gets null from
    // current().
    EXPECT_EQ(Navigator::current(), nullptr);
    EXPECT_TRUE(view.windowTitle().isEmpty());

    tetik.trigger();
    ASSERT_TRUE(bekle([&] { return view.findChild<MyApp*>() && !view.findChild<BeklemeEkrani*>(); }));
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Velor Dervo"));
    auto* nav = view.findChild<Navigator*>();
    ASSERT_TRUE(nav);
    EXPECT_EQ(Navigator::current(), nav);
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(Navigator::contentOf(nav->top())->objectName(), QStringLiteral("girisSayfasi"));
    // The navigator gets its size from the root's layout, which may come a turn of the loop later,
    // hence the wait.
    ASSERT_TRUE(bekle([&] { return nav->size() == QSize(1280, 720); }));

    // The root answers the request wrapper's session end: a fresh login is the only route.
    QWidget* ilkGiris = Navigator::contentOf(nav->top());
    // A second route on top, so that a depth of 1 below proves the stack was cleared.
    nav->pushRoute(new QWidget);
    Q_EMIT HttpIslemler::instance().oturumSonlandi();
    // Checked right after the signal with no turn of the loop between, so the root has to react
    // within the emit.
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(Navigator::contentOf(nav->top())->objectName(), QStringLiteral("girisSayfasi"));
    // Compares addresses only; the old login page may be gone by now and must not be dereferenced.
    EXPECT_NE(Navigator::contentOf(nav->top()), ilkGiris);

    LocalStorage::setAcilisAdimi({});
    LocalStorage::instance().closeForTests();
}

TEST(Root, DraggingAListWithTheMouseScrollsItWithoutAClick)
{
    // Called before the list exists and without naming it: a list needs no setup of its own to be
    // dragged.
    enableDragScrollEverywhere();
    QListWidget liste;
    for (int i = 0; i < 200; ++i) liste.addItem(QStringLiteral("Satır %1").arg(i));
    liste.resize(300, 400);
    liste.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    int tiklama = 0;
    QObject::connect(&liste, &QListWidget::itemClicked, [&] { ++tiklama; });
    QWidget* vp = liste.viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(100, 300));
    // Moves up in steps of 10 from 290 to 100, a drag of 200 pixels from the press at 300. The
    // small steps imitate a hand.
    for (int y = 290; y >= 100; y -= 10) QTest::mouseMove(vp, QPoint(100, y));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_GE(liste.verticalScrollBar()->value(), 150);
    // The release ends a drag and must not select the row under the pointer as a click would.
    EXPECT_EQ(tiklama, 0);

    // A plain click still clicks.
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(tiklama, 1);
}

}  // namespace
