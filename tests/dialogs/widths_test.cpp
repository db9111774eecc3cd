/*
 * Pins the window widths at which the layout counts as mobile or desktop, by resizing a navigator
 * and asking platformMobil and platformDesktop.
 */
#include "library/gezinme/const.h"
#include "library/gezinme/navigator.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(Widths, ThresholdsAreExactAndFollowTheRootWindow)
{
    Navigator nav;
    auto* icerik = new QLabel(QStringLiteral("x"));
    nav.pushRoute(icerik);
    // Pairs on both sides of each limit: 769 is the last mobile width and 1201 the first desktop
    // one. From 770 to 1200 both answers are false, so not mobile does not mean desktop.
    const struct {
        int genislik;
        bool mobil;
        bool desktop;
    } vakalar[] = {{400, true, false}, {769, true, false}, {770, false, false}, {1000, false, false},
                   {1200, false, false}, {1201, false, true}, {1920, false, true}};
    for (const auto& v : vakalar) {
        nav.resize(v.genislik, 700);
        EXPECT_EQ(platformMobil(), v.mobil) << v.genislik;
        EXPECT_EQ(platformDesktop(), v.desktop) << v.genislik;
        // From inside a page the answer is the same: it is the root's width, not the page's.
        EXPECT_EQ(platformMobil(icerik), v.mobil) << v.genislik;
        EXPECT_EQ(platformDesktop(icerik), v.desktop) << v.genislik;
    }
}

TEST(Widths, NoRootMeansNeither)
{
    // Holds only if earlier tests have destroyed their navigators.
    ASSERT_EQ(Navigator::current(), nullptr);
    EXPECT_FALSE(platformMobil());
    EXPECT_FALSE(platformDesktop());
}

}  // namespace
