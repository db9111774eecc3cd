#include "kit/kullanici.h"

#include "library/gezinme/navigator.h"
#include "library/gezinme/showdialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace testortam;

namespace {

using namespace testortam;

// The navigator inside a window with one more widget, which stands for the window's own
// content taking the keyboard (as the host does on activation).
class Klavye : public ::testing::Test {
protected:
    void SetUp() override
    {
        pencere = std::make_unique<QWidget>();
        pencere->resize(1000, 700);
        auto* l = new QVBoxLayout(pencere.get());
        baska = new QWidget(pencere.get());
        l->addWidget(baska);
        nav = new Navigator(pencere.get());
        l->addWidget(nav, 1);
        pencere->show();
        pencere->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pencere.get()));
    }
    static void bas(int tus) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(tus)); }
    // A page or dialog of line edits named as given, plus buttons "vazgec" and "kaydet" (default)
    // when asked for.
    static QWidget* form(const QStringList& alanlar, bool butonlar = false)
    {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        for (const QString& ad : alanlar) {
            auto* e = new QLineEdit(w);
            e->setObjectName(ad);
            l->addWidget(e);
        }
        if (butonlar) {
            for (const char* ad : {"vazgec", "kaydet"}) {
                auto* b = new QPushButton(QString::fromLatin1(ad), w);
                b->setObjectName(QLatin1String(ad));
                l->addWidget(b);
            }
            w->findChild<QPushButton*>(QStringLiteral("kaydet"))->setDefault(true);
        }
        return w;
    }
    static QString odakta() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    std::unique_ptr<QWidget> pencere;
    QWidget* baska = nullptr;
    Navigator* nav = nullptr;
};

TEST_F(Klavye, EnterAndEscapeAnswerAlertsAndQuestions)
{
    nav->pushRoute(new QLabel(QStringLiteral("ana")));
    struct Durum {
        const char* ad;
        bool soru;
        const char* once;  // a button the user moved the keyboard to first, or null
        int tus;
        std::optional<bool> beklenen;  // nullopt: stays open
    };
    const Durum durumlar[] = {
        {"alert, Return", false, nullptr, Qt::Key_Return, true},
        {"alert, keypad Enter", false, nullptr, Qt::Key_Enter, true},
        {"alert, Escape is its one answer", false, nullptr, Qt::Key_Escape, true},
        {"question, Return is Hayır (it starts there)", true, nullptr, Qt::Key_Return, false},
        {"question, Return on a focused Evet", true, "evet", Qt::Key_Return, true},
        {"question, Escape is Hayır", true, nullptr, Qt::Key_Escape, false},
        {"question, Return on a focused Hayır", true, "hayir", Qt::Key_Return, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto s = baslat(ShowDialogs::instance().showAlert(QStringLiteral("Mesaj"), QStringLiteral("Başlık"), d.soru));
        QWidget* route = nav->top();
        // Its buttons are shown on the next turn of the loop; the first of them takes the keyboard.
        ASSERT_TRUE(bekle([&] { return qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr; }));
        ASSERT_TRUE(route->isAncestorOf(QApplication::focusWidget()));
        if (d.once) route->findChild<QPushButton*>(QLatin1String(d.once))->setFocus(Qt::TabFocusReason);
        bas(d.tus);
        if (!d.beklenen) {
            QTest::qWait(20);
            EXPECT_FALSE(s.hazir());
            EXPECT_EQ(nav->top(), route);
            nav->closeRoute(route);
            ASSERT_TRUE(bekle([&] { return s.hazir(); }));
            continue;
        }
        ASSERT_TRUE(bekle([&] { return s.hazir(); }));
        EXPECT_EQ(*s, d.beklenen);
        EXPECT_EQ(nav->depth(), 1);
    }
}

TEST_F(Klavye, EnterInAFieldPressesTheDefaultButtonEscapeTheCancelButton)
{
    nav->pushRoute(new QLabel(QStringLiteral("ana")));
    for (const int tus : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        QWidget* d = form({QStringLiteral("ad")}, true);
        QString basilan;
        for (auto* b : d->findChildren<QPushButton*>())
            QObject::connect(b, &QPushButton::clicked, d, [&basilan, b] { basilan = b->objectName(); });
        auto s = baslat(nav->pushDialog(d, {}));
        EXPECT_EQ(odakta(), QStringLiteral("ad")) << "the dialog's first input takes the keyboard";
        bas(tus);
        EXPECT_EQ(basilan, tus == Qt::Key_Return ? QStringLiteral("kaydet") : QStringLiteral("vazgec"));
        // The buttons close nothing themselves here: Escape pressed the cancel button instead of
        // dismissing the dialog.
        EXPECT_FALSE(s.hazir());
        nav->pop();
        ASSERT_TRUE(bekle([&] { return s.hazir(); }));
    }
    // Without a cancel button Escape closes a dismissible dialog with nothing.
    auto s = baslat(nav->pushDialog(form({QStringLiteral("tek")}), {}));
    bas(Qt::Key_Escape);
    ASSERT_TRUE(bekle([&] { return s.hazir(); }));
    EXPECT_FALSE((*s).isValid());
}

TEST_F(Klavye, TheTopRouteHoldsTheKeyboardAndGetsItBack)
{
    nav->pushRoute(form({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(odakta(), QStringLiteral("a")) << "the first input of a new page";
    nav->top()->findChild<QLineEdit*>(QStringLiteral("b"))->setFocus(Qt::MouseFocusReason);

    // A dialog over it, then a page over it: each takes the keyboard and gives it back to the
    // field the user was in.
    nav->pushDialogRoute(form({QStringLiteral("d")}), {});
    EXPECT_EQ(odakta(), QStringLiteral("d"));
    bas(Qt::Key_Escape);
    EXPECT_EQ(odakta(), QStringLiteral("b"));
    nav->pushRoute(form({QStringLiteral("c")}));
    EXPECT_EQ(odakta(), QStringLiteral("c"));
    nav->pop();
    EXPECT_EQ(odakta(), QStringLiteral("b"));

    // The window handing the keyboard to its content and then to the navigator (as on
    // activation): it goes back into the top route.
    baska->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), baska);
    nav->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(odakta(), QStringLiteral("b"));

    // A page's own choice made right after the push wins over the first input.
    QWidget* sayfa = form({QStringLiteral("x"), QStringLiteral("y")});
    nav->pushRoute(sayfa);
    sayfa->findChild<QLineEdit*>(QStringLiteral("y"))->setFocus();
    baska->setFocus(Qt::ActiveWindowFocusReason);
    nav->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(odakta(), QStringLiteral("y"));
}

// Tab and Shift+Tab pressed while the loading overlay is up (a list loading, a save running)
// are not lost on its barrier: once it is gone they move the keyboard on the page below, in the
// order pressed. Other keys still end there.
TEST_F(Klavye, TabPressedUnderTheLoadingOverlayMovesOnOnceItIsGone)
{
    nav->pushRoute(form({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    ASSERT_EQ(odakta(), QStringLiteral("a"));
    QPointer<QWidget> ortu = ShowDialogs::instance().showLoading();
    ASSERT_EQ(QApplication::focusWidget(), ortu.data());
    bas(Qt::Key_Tab);
    bas(Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    nav->closeRoute(ortu);
    EXPECT_TRUE(QTest::qWaitFor([] { return odakta() == QStringLiteral("c"); }, 2000)) << odakta().toStdString();
    QTest::qWait(50);
    EXPECT_EQ(odakta(), QStringLiteral("c"));
    EXPECT_TRUE(nav->top()->findChild<QLineEdit*>(QStringLiteral("a"))->text().isEmpty());
}

// Enter pressed under the loading overlay reaches the field it was pressed in once the overlay
// is gone, and only that field: when the keyboard comes back elsewhere (here the field went away
// meanwhile) it is dropped.
TEST_F(Klavye, EnterPressedUnderTheLoadingOverlayGoesOnlyToItsOwnField)
{
    nav->pushRoute(form({QStringLiteral("a"), QStringLiteral("b")}));
    auto* a = nav->top()->findChild<QLineEdit*>(QStringLiteral("a"));
    auto* b = nav->top()->findChild<QLineEdit*>(QStringLiteral("b"));
    int aEnter = 0, bEnter = 0;
    QObject::connect(a, &QLineEdit::returnPressed, [&] { ++aEnter; });
    QObject::connect(b, &QLineEdit::returnPressed, [&] { ++bEnter; });
    ASSERT_EQ(odakta(), QStringLiteral("a"));

    QPointer<QWidget> ortu = ShowDialogs::instance().showLoading();
    ASSERT_EQ(QApplication::focusWidget(), ortu.data());
    bas(Qt::Key_Return);
    EXPECT_EQ(aEnter, 0) << "kept while the overlay is up";
    nav->closeRoute(ortu);
    EXPECT_TRUE(QTest::qWaitFor([&] { return aEnter == 1; }, 2000));

    ortu = ShowDialogs::instance().showLoading();
    bas(Qt::Key_Return);
    delete a;
    nav->closeRoute(ortu);
    QTest::qWait(100);
    EXPECT_EQ(bEnter, 0) << "not handed to another field";
}

}  // namespace
