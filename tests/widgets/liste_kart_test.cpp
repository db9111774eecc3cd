/*
 * Checks the card list from its measurements to its pixels: joined subtitles, row heights, click
 * areas, colours, and painting while a long list is still being laid out. KartListesi puts a list
 * in a window and asks the delegate for sizes and rectangles, and the tests then click or sample a
 * grabbed picture at those same places. Cards come from the list's own model through setKartlar or
 * from another Qt model that answers the roles. Size hints can be read before the window is shown,
 * while clicks, row rectangles and grabs come after goster.
 */
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

#include "library/theme/corporate.theme.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "kit/kullanici.h"

using namespace testortam;

namespace {

using Parca = std::optional<QString>;

TEST(ListeAltYazi, JoinsPresentNonBlankPartsUntrimmed)
{
    struct Durum {
        QList<Parca> parcalar;
        QString beklenen;
    };
    // A dropped part takes its separator with it: "A", null, blanks and "B" give one separator,
    // not three. Parts that stay keep their own outer spaces.
    const std::vector<Durum> durumlar = {
        {{"A", std::nullopt, "  ", "B"}, "A  ·  B"},
        {{std::nullopt, " ", "", std::nullopt}, ""},
        {{}, ""},
        {{" A", "B"}, " A  ·  B"},
        {{"0532 111", "1234567890", "İstanbul "}, "0532 111  ·  1234567890  ·  İstanbul "},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(listeAltYazi(d.parcalar), d.beklenen);
}

// A view with cards at a fixed width; the delegate is asked as the view asks it.
struct KartListesi {
    // Must stay above liste, whose initialiser uses it; members are initialised in the order they
    // are declared.
    TestPenceresi t{420};
    ListeKartListesi* liste = t.ekle(new ListeKartListesi);

    // Builds the option from the list, so its font counts. The index comes from the list's own
    // model, so this does not serve a list given another one.
    QSize boyut(int satir)
    {
        QStyleOptionViewItem o;
        o.initFrom(liste);
        o.widget = liste;
        return liste->kartDelegate()->sizeHint(o, liste->kartModeli()->index(satir));
    }
    // The rectangles are in viewport coordinates, because visualRect is, so they can be clicked or
    // sampled directly. The list has to be shown first.
    ListeKartDelegate::Yerlesim yerlesim(int satir)
    {
        const QModelIndex i = liste->kartModeli()->index(satir);
        return liste->kartDelegate()->yerlesim(liste->visualRect(i), i, liste);
    }
};

TEST(ListeKart, RowHeightsAndSubtitleLines)
{
    KartListesi k;
    // Six repeats are too long for two lines in this window, which forces the ellipsis checked
    // below.
    const QString uzun = QString(QStringLiteral("Atatürk Mahallesi Cumhuriyet Caddesi No 12 ")).repeated(6);
    k.liste->kartModeli()->setKartlar({
        {.baslik = "Yalnız başlık"},
        {.baslik = "Boş alt yazı", .altYazi = listeAltYazi({std::nullopt, " "})},
        {.baslik = "Boşluk alt yazı", .altYazi = "  "},
        {.baslik = "Kısa", .altYazi = "0532 111 22 33"},
        {.baslik = "Uzun", .altYazi = uzun},
    });
    ASSERT_TRUE(k.t.goster());
    EXPECT_EQ(k.boyut(0).height(), 48 + 8);  // one-line row plus the card's margins
    EXPECT_EQ(k.boyut(1).height(), 48 + 8);  // an empty subtitle has no line
    // Row 1 went through listeAltYazi, which turned its blanks into an empty string. Row 2 was set
    // directly, so its two spaces reach the delegate and count as a subtitle.
    EXPECT_EQ(k.boyut(2).height(), 64 + 8);  // blanks make an empty second line
    EXPECT_EQ(k.boyut(3).height(), 64 + 8);
    EXPECT_GE(k.boyut(4).height(), k.boyut(3).height());  // two short lines still fit the two-line row

    EXPECT_TRUE(k.yerlesim(1).altYaziSatirlari.isEmpty());
    EXPECT_EQ(k.yerlesim(2).altYaziSatirlari.size(), 1);
    const auto y = k.yerlesim(4);
    // Stops the test here if there are fewer lines, since the next check reads index 1.
    ASSERT_EQ(y.altYaziSatirlari.size(), 2);
    EXPECT_TRUE(y.altYaziSatirlari[1].endsWith(QStringLiteral("…")));
    EXPECT_EQ(y.kart.left() - k.liste->visualRect(k.liste->kartModeli()->index(4)).left(), 10);
    EXPECT_EQ(y.avatar.width(), 40);
    EXPECT_GE(y.altYazi.top() - y.baslik.bottom(), 2);
}

TEST(ListeKart, ListPaddingGoesAboveTheFirstAndBelowTheLastCard)
{
    KartListesi k;
    k.liste->kartDelegate()->setGorunum({.listeUstBosluk = 6, .listeAltBosluk = 90});
    k.liste->kartModeli()->setKartlar({{.baslik = "1"}, {.baslik = "2"}, {.baslik = "3"}});
    // The padding is part of the row height: 56 + 6 = 62 for the first row and 56 + 90 = 146 for
    // the last. A row's rectangle can thus be taller than its card.
    EXPECT_EQ(k.boyut(0).height(), 56 + 6);
    EXPECT_EQ(k.boyut(1).height(), 56);
    EXPECT_EQ(k.boyut(2).height(), 56 + 90);
}

TEST(ListeKart, ClickOrEnterTapsTheCardRightButtonsReportTheirAction)
{
    KartListesi k;
    QStringList dokunulan;
    QStringList eylemler;
    // Each entry is the row number followed by the action, so "1sil" is the delete button of row
    // 1.
    QObject::connect(k.liste, &ListeKartListesi::sagOgeTiklandi,
                     [&](const QModelIndex& i, const QString& e) { eylemler << QString::number(i.row()) + e; });
    const QIcon ikon = QApplication::style()->standardIcon(QStyle::SP_TrashIcon);
    k.liste->kartModeli()->setKartlar({
        {.baslik = "Adet", .onTap = [&] { dokunulan << "Adet"; }},
        {.baslik = "Kg",
         .sagWidget = QList<ListeKartSagOge>{{.ikon = ikon, .ipucu = "Düzenle", .eylem = "duzenle"},
                                             {.ikon = ikon, .renk = Qt::red, .ipucu = "Sil", .eylem = "sil"}},
         .onTap = [&] { dokunulan << "Kg"; }},
        {.baslik = "Metre", .sagWidget = QList<ListeKartSagOge>{{.metin = "3 stok"}}, .onTap = [&] { dokunulan << "Metre"; }},
    });
    ASSERT_TRUE(k.t.goster());
    auto* vp = k.liste->viewport();
    const auto merkez = [&](int satir) { return k.liste->visualRect(k.liste->kartModeli()->index(satir)).center(); };

    QTest::mouseClick(vp, Qt::LeftButton, {}, merkez(0));
    QTest::mouseClick(vp, Qt::LeftButton, {}, merkez(2));
    const auto y1 = k.yerlesim(1);
    ASSERT_EQ(y1.sagOgeler.size(), 2);
    // The buttons are clicked from the second to the first, so the reported order proves that each
    // click found its own button.
    QTest::mouseClick(vp, Qt::LeftButton, {}, y1.sagOgeler[1].center().toPoint());
    QTest::mouseClick(vp, Qt::LeftButton, {}, y1.sagOgeler[0].center().toPoint());
    // The chevron and badges are no buttons: a click there taps the card.
    QTest::mouseClick(vp, Qt::LeftButton, {}, k.yerlesim(2).sagOgeler[0].center().toPoint());
    // "Metre" appears twice, once for the card's middle and once for its badge. "Kg" is missing
    // because a click on a button does not tap the card as well.
    EXPECT_EQ(dokunulan, (QStringList{"Adet", "Metre", "Metre"}));
    EXPECT_EQ(eylemler, (QStringList{"1sil", "1duzenle"}));

    k.liste->setFocus();
    // Return acts on the current row, so row 1 is made current first.
    k.liste->setCurrentIndex(k.liste->kartModeli()->index(1));
    QTest::keyClick(k.liste, Qt::Key_Return);
    EXPECT_EQ(dokunulan.last(), QStringLiteral("Kg"));
}

TEST(ListeKart, SelectedCardIsTintedAndOutlinedInDarkBlue)
{
    KartListesi k;
    k.liste->kartModeli()->setKartlar({{.baslik = "Seçili", .secili = true}, {.baslik = "Diğer"}});
    ASSERT_TRUE(k.t.goster());
    // One picture serves all the samples below, at positions taken from the delegate's layout.
    const QImage resim = k.liste->viewport()->grab().toImage();
    const auto kenarRengi = [&](int satir) {
        const QRectF kart = k.yerlesim(satir).kart;
        return resim.pixelColor(int(kart.center().x()), int(kart.top()));
    };
    // Four pixels above the bottom edge is inside the border, so this reads the fill and not the
    // outline.
    const auto icRengi = [&](int satir) {
        const QRectF kart = k.yerlesim(satir).kart;
        return resim.pixelColor(int(kart.center().x()), int(kart.bottom()) - 4);
    };
    // Comparing blue with red accepts any clearly blue edge, even if smoothing blends it with its
    // surroundings.
    EXPECT_GT(kenarRengi(0).blue() - kenarRengi(0).red(), 60);      // dark blue border
    // rgb() carries alpha in its top byte; the mask leaves only the colour.
    EXPECT_EQ(kenarRengi(1).rgb() & 0xFFFFFF, CorporateTheme::border.rgb() & 0xFFFFFF);
    EXPECT_EQ(icRengi(1), QColor(Qt::white));
    EXPECT_NE(icRengi(0), QColor(Qt::white));                       // 4 % tint
}

TEST(ListeKart, AnyModelAnsweringTheRolesIsDrawnAsCards)
{
    // Declared before the list, so it is destroyed after the view that uses it.
    QStandardItemModel m;
    auto* item = new QStandardItem(QStringLiteral("Başlık"));
    item->setData(QStringLiteral("alt"), ListeKartRol::AltYazi);
    m.appendRow(item);
    // This item has no subtitle role, so it measures 56, while the first one measures 72.
    m.appendRow(new QStandardItem(QStringLiteral("Tek")));
    KartListesi k;
    k.liste->setModel(&m);
    int tik = 0;
    QObject::connect(k.liste, &ListeKartListesi::kartTiklandi, [&](const QModelIndex& i) { tik += i.row() + 1; });
    ASSERT_TRUE(k.t.goster());
    // The option is built by hand because boyut takes its index from the list's own model, which
    // setModel has just replaced.
    QStyleOptionViewItem o;
    o.initFrom(k.liste);
    o.widget = k.liste;
    EXPECT_EQ(k.liste->kartDelegate()->sizeHint(o, m.index(0, 0)).height(), 72);
    EXPECT_EQ(k.liste->kartDelegate()->sizeHint(o, m.index(1, 0)).height(), 56);
    QTest::mouseClick(k.liste->viewport(), Qt::LeftButton, {}, k.liste->visualRect(m.index(1, 0)).center());
    // The handler adds row + 1, so one click on row 1 gives 2, while a click on row 0 would still
    // show up as 1.
    EXPECT_EQ(tik, 2);
}

// Dark pixels (text) in rows [ust, alt) of an image.
int koyuNoktalar(const QImage& resim, int ust, int alt)
{
    int n = 0;
    // The band is clamped to the image, so a start below 0 or an end past the last row is
    // harmless. Each comparison adds 1 for a pixel darker than mid grey.
    for (int y = std::max(0, ust); y < std::min(alt, resim.height()); ++y)
        for (int x = 0; x < resim.width(); ++x) n += qGray(resim.pixel(x, y)) < 128;
    return n;
}

// A big list laid out in batches shows its first cards on the first frame after a load (Qt
// itself paints no row until its last batch is laid out), down to the bottom of the view
// however tall it is (only the rows in sight are laid out before that frame), and all of them
// once it is done.
TEST(ListeKart, BatchlerleYerlesenListeIlkKaredeKartlariniGosterir)
{
    // At 56 a card, 300 shows about 5 cards and 1400 about 25, so the tall window fails if only
    // the first few are laid out early.
    for (const int yukseklik : {300, 1400}) {
        SCOPED_TRACE(yukseklik);
        QStandardItemModel m;
        for (int i = 0; i < 3000; ++i) m.appendRow(new QStandardItem(QStringLiteral("Kart %1").arg(i)));
        KartListesi k;
        k.t.pencere.resize(420, yukseklik);
        k.liste->setLayoutMode(QListView::Batched);
        // 3000 rows in batches of 150 take 20 batches, which leaves the layout unfinished after
        // the single round of events below.
        k.liste->setBatchSize(150);
        ASSERT_TRUE(k.t.goster());
        k.liste->setModel(&m);  // as a load's answer comes to a shown list
        QCoreApplication::processEvents();
        // If the layout were already done, the picture below would prove nothing about the first
        // frame.
        ASSERT_LT(k.liste->yerlesenSatir(), m.rowCount()) << "the layout is still under way";
        const int h = k.liste->viewport()->height();
        // Makes sure the viewport really took the window's height, since the bottom band is
        // measured from it.
        ASSERT_GT(h, yukseklik - 100);
        const QImage ilk = k.liste->viewport()->grab().toImage();
        EXPECT_GT(koyuNoktalar(ilk, 0, h), 100) << "the first cards' titles are painted";
        // Cards are 56 high: the last 60 rows hold a title whenever the cards reach the bottom.
        EXPECT_GT(koyuNoktalar(ilk, h - 60, h), 20) << "no empty band under the first cards";
        // With all 3000 rows laid out, the bottom band is checked again on a fresh picture, so
        // ordinary painting must fill it too.
        ASSERT_TRUE(bekle([&] { return k.liste->yerlesenSatir() == m.rowCount(); }));
        EXPECT_GT(koyuNoktalar(k.liste->viewport()->grab().toImage(), h - 60, h), 20);
    }
}

// The delegate keeps its fonts and card faces between cards: a new look, a new font or another
// state of the card still shows.
TEST(ListeKart, YeniGorunumYaziVeDurumKartlaraYansir)
{
    KartListesi k;
    k.liste->kartModeli()->setKartlar({{.baslik = "Çağlar Tekstil", .altYazi = "Kısa"}, {.baslik = "Ege Mermer"}});
    ASSERT_TRUE(k.t.goster());
    // Row 1 has no subtitle, so its height follows the title font alone.
    const int once = k.boyut(1).height();
    // The current look is copied and one field changed, so the other settings stay as they are
    // when it is set again.
    ListeKartGorunum g = k.liste->kartDelegate()->gorunum();
    g.baslikPx = 40;
    k.liste->kartDelegate()->setGorunum(g);
    EXPECT_GT(k.boyut(1).height(), once) << "the bigger title font makes a taller card";
    g.baslikPx = ListeKartGorunum().baslikPx;
    k.liste->kartDelegate()->setGorunum(g);
    // Going back to the default size must restore the old height, so a font kept from the 40 pixel
    // look would be caught.
    EXPECT_EQ(k.boyut(1).height(), once);

    const auto resim = [&] { return k.liste->viewport()->grab().toImage(); };
    const QImage ilk = resim();
    const QFont taban = k.liste->font();
    QFont aralikli = taban;
    // Only the spacing changes, not the family or size, so fonts kept by those two alone would be
    // drawn wrongly here.
    aralikli.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    k.liste->setFont(aralikli);
    EXPECT_NE(resim(), ilk) << "the cards are drawn in the list's new font";
    k.liste->setFont(taban);
    EXPECT_EQ(resim(), ilk);

    // A card under the pointer is shaded, then plain again; the other card stays plain.
    const QModelIndex i = k.liste->kartModeli()->index(0);
    const QRect satir = k.liste->visualRect(i);
    // Paints one card through the delegate into its own image, so a hover state can be given
    // without moving a real pointer.
    const auto kart = [&](QStyle::State durum) {
        QImage r(satir.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without the fill the comparisons below could differ
        // by chance.
        r.fill(Qt::white);
        QPainter p(&r);
        // o.rect stays in viewport coordinates, so the painter is shifted to bring the row's
        // corner to the image's origin.
        p.translate(-satir.topLeft());
        QStyleOptionViewItem o;
        o.initFrom(k.liste);
        o.widget = k.liste;
        o.rect = satir;
        // Set after initFrom, which fills the state from the list itself and would overwrite this
        // one.
        o.state = durum;
        k.liste->kartDelegate()->paint(&p, o, i);
        return r;
    };
    const QImage duz = kart(QStyle::State_Enabled);
    const QImage uzerinde = kart(QStyle::State_Enabled | QStyle::State_MouseOver);
    // A point inside the card near its bottom right corner, moved from viewport to image
    // coordinates by taking off the row's corner.
    const QPoint ic = k.yerlesim(0).kart.toRect().bottomRight() - satir.topLeft() - QPoint(20, 4);
    EXPECT_LT(qGray(uzerinde.pixel(ic)), qGray(duz.pixel(ic)));
    // Painted after the hovered card, this must equal the first plain image, so the shaded face
    // may not be reused for the plain state.
    EXPECT_EQ(kart(QStyle::State_Enabled), duz);
}
}  // namespace
