/*
 * Checks the geometry of a titled form section and of the scrolling body around it, and how Tab
 * moves between fields in that body. The geometry tests fix a size, show the widget and wait until
 * it is exposed, because positions are read from the finished layout. Where several cases share
 * one check, a local Durum struct holds the inputs next to the expected numbers. Child widgets are
 * made with new and handed over to the section, body or layout, with no delete in the tests.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "library/widgets/form.bolum.h"
#include "library/widgets/form.govde.h"
#include "library/widgets/textbox.widget.h"

namespace {

// A blank field of fixed height and free width, so vertical distances come out exact while the
// width follows the container.
QWidget* alan(int yukseklik = 40)
{
    auto* w = new QWidget;
    w->setFixedHeight(yukseklik);
    return w;
}

QIcon ikon() { return QApplication::style()->standardIcon(QStyle::SP_FileIcon); }

TEST(FormBolum, TitleRowOnlyWithTitleAndChildrenSpacedByAralik)
{
    // The first two members are inputs, the last two the expected result. An icon without a title
    // yields neither a title row nor an icon.
    struct Durum {
        std::optional<QString> baslik;
        bool ikonVar;
        bool baslikSatiri;
        bool ikonGorunur;
    };
    for (const Durum& d : {Durum{std::nullopt, false, false, false}, Durum{std::nullopt, true, false, false},
                           Durum{"Cari Mahsup", false, true, false}, Durum{"Cari Mahsup", true, true, true}}) {
        QWidget* a = alan();
        QWidget* b = alan();
        FormBolum bolum({.baslik = d.baslik, .ikon = d.ikonVar ? ikon() : QIcon(), .aralik = 20}, {a, b});
        // Taking exactly the hinted height leaves no surplus for the layout to share out, which
        // would blur the gaps measured below.
        bolum.resize(600, bolum.sizeHint().height());
        bolum.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&bolum));
        EXPECT_EQ(bolum.baslikSatiri() != nullptr, d.baslikSatiri);
        EXPECT_EQ(bolum.findChild<QLabel*>("formBolumIkon") != nullptr, d.ikonGorunur);
        // QRect::bottom() is the last row inside the rectangle, so the title case adds 1 to reach
        // the first row below it, then the 16 of padding.
        if (!d.baslik)
            EXPECT_EQ(a->y(), 16);  // the card's padding only, nothing above the first child
        else
            EXPECT_EQ(a->y(), bolum.baslikSatiri()->geometry().bottom() + 1 + 16);
        EXPECT_EQ(b->y() - (a->y() + a->height()), 20);
        EXPECT_EQ(a->x(), 16);
        EXPECT_EQ(a->width(), 600 - 32);
        // 16 of padding under the last child, then 16 of free space below the card.
        EXPECT_EQ(bolum.height() - (b->y() + b->height()), 32);
        // Without a title the numbers are: a at 16, b at 16 + 40 + 20 = 76 and ending at 116, a
        // card of 132 and a section of 148.
        EXPECT_EQ(bolum.kartDikdortgeni().height(), bolum.height() - 16);
    }
}

TEST(FormBolum, EmptyChildrenShowOnlyTheTitle)
{
    FormBolum bolum({.baslik = "Başlık"}, {});
    bolum.resize(400, bolum.sizeHint().height());
    ASSERT_NE(bolum.baslikSatiri(), nullptr);
    EXPECT_EQ(bolum.findChild<QLabel*>("formBolumBaslikMetni")->text(), QStringLiteral("Başlık"));
    // Plain text keeps a title with markup characters from being read as rich text.
    EXPECT_EQ(bolum.findChild<QLabel*>("formBolumBaslikMetni")->textFormat(), Qt::PlainText);
    EXPECT_EQ(bolum.sizeHint().height(), 16 + bolum.baslikSatiri()->sizeHint().height() + 16 + 16 + 16);
}

TEST(FormGovde, AtMostMaxWidthCentredAtTheTopFullWidthWhenNarrower)
{
    // The expected x is half of what is left over: (1000 - 720) / 2 = 140 and (1000 - 400) / 2 =
    // 300. A page of 720 or less leaves nothing, so x is 0 and the area takes the full width.
    struct Durum {
        int sayfa;
        int maxGenislik;
        int alanX;
        int alanGenislik;
    };
    for (const Durum d : {Durum{1000, 720, 140, 720}, Durum{720, 720, 0, 720}, Durum{500, 720, 0, 500},
                          Durum{1000, 400, 300, 400}}) {
        auto* bolum = new FormBolum({.baslik = "Bölüm"}, {new TextBoxWidget({.labelText = "Ad"})});
        FormGovde govde(bolum, {.maxGenislik = d.maxGenislik});
        govde.resize(d.sayfa, 600);
        govde.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&govde));
        const QRect g = govde.scrollArea()->geometry();
        EXPECT_EQ(g.x(), d.alanX) << d.sayfa;
        EXPECT_EQ(g.y(), 0);
        EXPECT_EQ(g.width(), d.alanGenislik);
        // The section loses 16 on each side: 720 gives 688, and 500 gives 468.
        EXPECT_EQ(bolum->width(), d.alanGenislik - 32);
        // Mapping to the content widget leaves out the centring offset, so the same point holds in
        // each case.
        EXPECT_EQ(bolum->mapTo(govde.scrollArea()->widget(), QPoint(0, 0)), QPoint(16, 16));
    }
}

TEST(FormGovde, BottomPaddingLeavesRoomForTheFloatingButton)
{
    // 2000 in a window of 600 forces scrolling, so the space is measured at the end of the
    // content, not of the window.
    auto* uzun = alan(2000);
    FormGovde govde(uzun);
    govde.resize(800, 600);
    govde.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&govde));
    QWidget* icerik = govde.scrollArea()->widget();
    EXPECT_EQ(icerik->height() - (uzun->y() + uzun->height()), 90);
    EXPECT_EQ(govde.scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

}  // namespace

// The body's scroll area is no Tab stop: Tab goes from field to field and round again.
TEST(FormGovde, TabAlandanAlanaGider)
{
    auto* alanlar = new QWidget;
    auto* duzen = new QVBoxLayout(alanlar);
    auto* a = new QLineEdit;
    auto* b = new QLineEdit;
    duzen->addWidget(a);
    duzen->addWidget(b);
    QWidget pencere;
    auto* govde = new FormGovde(alanlar, &pencere);
    auto* pd = new QVBoxLayout(&pencere);
    pd->addWidget(govde);
    pencere.resize(500, 300);
    pencere.show();
    pencere.activateWindow();
    // An ASSERT, because without an active window focusWidget() is null and the loop below
    // dereferences it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    a->setFocus(Qt::TabFocusReason);
    for (QWidget* sonraki : {static_cast<QWidget*>(b), static_cast<QWidget*>(a), static_cast<QWidget*>(b)}) {
        // The key goes to whichever widget has the focus now. An extra stop, such as the scroll
        // area, fails the next check and is named by its class.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), sonraki) << QApplication::focusWidget()->metaObject()->className();
    }
}
