// The report table: sorting, layouts, taps, and many rows sorted off the UI thread.
#include "kit/bekle.h"
#include "kit/kullanici.h"

#include "library/rapor/rapor.tablo.h"

#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>
#include <gtest/gtest.h>

namespace {

using testortam::k;

// Columns: a name (text), an amount (number), a date (number of milliseconds, 0 for none).
RaporTabloVerisi veri(const QList<std::tuple<const char*, double, qint64>>& satirlar, QList<QString>* dokunulan = nullptr)
{
    RaporTabloVerisi v;
    v.kolonlar = {{k("Ad"), 5, false}, {k("Tutar"), 2, true}, {k("Tarih"), 2, false}};
    for (const auto& [ad, tutar, ms] : satirlar) {
        RaporSatir s;
        const QString a = k(ad);
        s.hucreler = {{.metin = a},
                      {.metin = QString::number(tutar), .siralama = tutar},
                      {.metin = ms ? QString::number(ms) : k("-"), .siralama = double(ms)}};
        if (dokunulan) s.onTap = [dokunulan, a] { dokunulan->append(a); };
        v.satirlar.append(s);
    }
    RaporSatir t;
    t.hucreler = {{.metin = k("Toplam")}, {.metin = k("")}, {.metin = k("")}};
    v.toplam = t;
    v.bosMetin = k("Kayıt yok");
    return v;
}

QStringList adlar(const RaporTablo& t)
{
    QStringList l;
    for (const RaporSatir& s : t._liste()) l.append(s.hucreler[0].metin);
    return l;
}

struct TabloTesti : ::testing::Test {
    RaporTablo tablo;
    void SetUp() override
    {
        tablo.resize(1000, 500);
        tablo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tablo));
    }
    void basligaTikla(int kolon)
    {
        QTest::mouseClick(tablo.baslik(), Qt::LeftButton, {}, tablo.baslikHucresi(kolon).center());
    }
    QModelIndex satir(int i) const { return tablo.liste()->model()->index(i, 0); }
};

TEST_F(TabloTesti, HeaderTapsSortAndTheTotalStaysLast)
{
    tablo.goster(k("a"), veri({{"Zeytin", 5, 200}, {"armut", 20, 0}, {"Çilek", 10, 100}, {"elma", 1, 300}}));
    EXPECT_EQ(adlar(tablo), (QStringList{k("Zeytin"), k("armut"), k("Çilek"), k("elma")}));  // the caller's order

    struct Adim {
        int kolon;
        QStringList beklenen;
        bool artan;
    };
    const Adim adimlar[] = {
        {1, {k("armut"), k("Çilek"), k("Zeytin"), k("elma")}, false},  // a number column starts largest first
        {1, {k("elma"), k("Zeytin"), k("Çilek"), k("armut")}, true},
        // A text column A to Z, case ignored, Turkish letters after z by their codes.
        {0, {k("armut"), k("elma"), k("Zeytin"), k("Çilek")}, true},
        {0, {k("Çilek"), k("Zeytin"), k("elma"), k("armut")}, false},
        // A date column: the first sort oldest first; descending puts the one without a date last.
        {2, {k("armut"), k("Çilek"), k("Zeytin"), k("elma")}, true},
        {2, {k("elma"), k("Zeytin"), k("Çilek"), k("armut")}, false},
    };
    for (const Adim& a : adimlar) {
        basligaTikla(a.kolon);
        EXPECT_EQ(adlar(tablo), a.beklenen) << a.kolon;
        EXPECT_EQ(tablo.siraliKolon(), a.kolon);
        EXPECT_EQ(tablo.artanSira(), a.artan);
        const auto* m = tablo.liste()->model();
        ASSERT_EQ(m->rowCount(), 5);
        EXPECT_EQ(m->index(4, 0).data().toString(), k("Toplam |  | "));
    }
}

TEST_F(TabloTesti, SortSurvivesNewRowsUnderTheSameKeyAndResetsUnderAnother)
{
    tablo.goster(k("borclu"), veri({{"b", 1, 0}, {"a", 2, 0}, {"c", 3, 0}}));
    basligaTikla(1);
    EXPECT_EQ(adlar(tablo), (QStringList{k("c"), k("a"), k("b")}));
    // A reload or a search under the same key keeps the order.
    tablo.goster(k("borclu"), veri({{"d", 4, 0}, {"b", 1, 0}, {"c", 3, 0}}));
    EXPECT_EQ(adlar(tablo), (QStringList{k("d"), k("c"), k("b")}));
    // Another section starts unsorted.
    tablo.goster(k("alacakli"), veri({{"x", 1, 0}, {"y", 9, 0}}));
    EXPECT_FALSE(tablo.siraliKolon().has_value());
    EXPECT_EQ(adlar(tablo), (QStringList{k("x"), k("y")}));
}

TEST_F(TabloTesti, LayoutByWidthAndTheEmptyState)
{
    tablo.goster(k("a"), veri({{"a", 1, 0}}));
    tablo.resize(760, 400);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tablo.kartModu());
    EXPECT_TRUE(tablo.baslik()->isVisible());
    tablo.resize(759, 400);
    QCoreApplication::processEvents();
    EXPECT_TRUE(tablo.kartModu());
    EXPECT_FALSE(tablo.baslik()->isVisible());
    EXPECT_EQ(tablo.liste()->model()->rowCount(), 2);  // a card per row and the total card

    // No rows: the empty text at any width, even with a total row given.
    for (const int w : {500, 1000}) {
        tablo.resize(w, 400);
        tablo.goster(k("a"), veri({}));
        QCoreApplication::processEvents();
        auto* bos = tablo.findChild<QWidget*>(k("raporTabloBos"));
        ASSERT_NE(bos, nullptr);
        EXPECT_TRUE(bos->isVisible());
        EXPECT_FALSE(tablo.liste()->isVisible());
        EXPECT_EQ(tablo.findChild<QLabel*>(k("raporTabloBosMetni"))->text(), k("Kayıt yok"));
    }
}

TEST(RaporTabloKart, CardsListOnlyCellsWithText)
{
    RaporSatir s;
    s.hucreler = {{.metin = k("Toplam (2 cari)")}, {.metin = k("")}, {.metin = k("0,00 ₺")}, {.metin = k("")}, {.metin = k("5")}};
    EXPECT_EQ(RaporTablo::kartKolonlari(s, 5), (QList<int>{2, 4}));
    EXPECT_EQ(RaporTablo::kartKolonlari(s, 3), (QList<int>{2}));
}

TEST_F(TabloTesti, StripesFollowTheShownOrder)
{
    tablo.goster(k("a"), veri({{"a", 1, 0}, {"b", 2, 0}, {"c", 3, 0}}));
    basligaTikla(1);  // c, b, a
    QCoreApplication::processEvents();
    const QImage resim = tablo.liste()->viewport()->grab().toImage();
    auto zemin = [&](int satirNo) {
        const QRect r = tablo.liste()->visualRect(satir(satirNo));
        return resim.pixelColor(r.left() + 4, r.top() + 3);
    };
    EXPECT_EQ(zemin(0), QColor(Qt::white));
    EXPECT_EQ(zemin(1), QColor(0xFA, 0xFB, 0xFD));  // "b" in the second line, wherever it stood before
    EXPECT_EQ(zemin(2), QColor(Qt::white));
}

TEST_F(TabloTesti, RowsOpenOnClickAndEnterButNotTheTotal)
{
    QList<QString> dokunulan;
    tablo.goster(k("a"), veri({{"a", 1, 0}, {"b", 2, 0}}, &dokunulan));
    QCoreApplication::processEvents();
    QTest::mouseClick(tablo.liste()->viewport(), Qt::LeftButton, {}, tablo.liste()->visualRect(satir(1)).center());
    EXPECT_EQ(dokunulan, QList<QString>{k("b")});
    QTest::mouseClick(tablo.liste()->viewport(), Qt::LeftButton, {}, tablo.liste()->visualRect(satir(2)).center());
    EXPECT_EQ(dokunulan.size(), 1);  // the total line

    tablo.liste()->setFocus();
    tablo.liste()->setCurrentIndex(satir(0));
    testortam::tusaBas(tablo.liste(), Qt::Key_Return);
    EXPECT_EQ(dokunulan.last(), k("a"));
    // The header sorts from the keyboard too.
    tablo.baslik()->setFocus();
    testortam::tusaBas(tablo.baslik(), Qt::Key_Right);
    testortam::tusaBas(tablo.baslik(), Qt::Key_Space);
    EXPECT_EQ(tablo.siraliKolon(), 1);
}

// A text cut to its column shows whole under the pointer; a text that fits shows nothing.
TEST_F(TabloTesti, ACutTextShowsWholeUnderThePointer)
{
    const QByteArray uzun = QByteArray("Çok uzun adlı bir ticaret şirketi ").repeated(8);
    tablo.goster(k("a"), veri({{uzun.constData(), 1, 0}, {"kısa", 2, 0}}));
    QCoreApplication::processEvents();
    struct Durum {
        int satir;
        QString beklenen;
    };
    for (const Durum& d : {Durum{1, QString()}, Durum{0, k(uzun.constData())}}) {
        const QRect r = tablo.liste()->visualRect(satir(d.satir));
        const QPoint yer(r.left() + 40, r.center().y());
        QHelpEvent e(QEvent::ToolTip, yer, tablo.liste()->viewport()->mapToGlobal(yer));
        QCoreApplication::sendEvent(tablo.liste()->viewport(), &e);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), d.beklenen) << d.satir;
    }
    QToolTip::hideText();
}

// Many rows sort on a worker: the rows on screen stay until the order is there, and only the
// latest order applies.
TEST_F(TabloTesti, ManyRowsSortOffTheUiThreadLatestWins)
{
    RaporTablo::setArkaPlanEsigi(2);
    tablo.goster(k("a"), veri({{"b", 1, 0}, {"a", 2, 0}, {"c", 3, 0}}));
    basligaTikla(1);
    basligaTikla(1);  // ascending now: the descending order must never show
    ASSERT_TRUE(testortam::bekle([&] { return !tablo.siralaniyor(); }, 10000));
    EXPECT_EQ(adlar(tablo), (QStringList{k("b"), k("a"), k("c")}));
    // New rows under an active sort keep the old rows on screen until they are sorted.
    tablo.goster(k("a"), veri({{"z", 9, 0}, {"y", 0, 0}, {"x", 5, 0}}));
    ASSERT_TRUE(testortam::bekle([&] { return !tablo.siralaniyor(); }, 10000));
    EXPECT_EQ(adlar(tablo), (QStringList{k("y"), k("x"), k("z")}));
    RaporTablo::setArkaPlanEsigi(4000);
}

// Rows made as they are shown: the same table as the made rows give, on the UI thread and on a
// worker, while only the rows in sight are ever made.
TEST_F(TabloTesti, RowsMadeWhenShownSortTapAndShowAsMadeRows)
{
    const char* adSecenekleri[] = {"Zeytin", "armut", "Çilek", "elma", "Ilgın", "ılık"};
    QList<std::tuple<const char*, double, qint64>> kayitlar;
    for (int i = 0; i < 600; ++i) kayitlar.append({adSecenekleri[i % 6], double((i * 37) % 101), i % 5 ? qint64(1000 + (i * 13) % 97) : 0});
    QList<QString> dokunulan;
    const RaporTabloVerisi hazir = veri(kayitlar, &dokunulan);
    int yapilan = 0;
    const auto kaynakli = [&] {
        RaporTabloVerisi v = hazir;
        v.kaynak = {.adet = v.satirlar.size(),
                    .satir = [s = v.satirlar, &yapilan](qsizetype i) {
                        ++yapilan;
                        return s[i];
                    },
                    .siraDegeri = [s = v.satirlar](qsizetype i, int kolon) { return RaporTablo::siraDegeri(s[i].hucreler[kolon]); },
                    .ciftSatirli = false};
        v.satirlar.clear();
        return v;
    };
    RaporTablo made;
    made.resize(1000, 500);
    made.show();
    for (const int esik : {4000, 2}) {
        RaporTablo::setArkaPlanEsigi(esik);
        made.goster(k("a"), hazir);
        tablo.goster(k("a"), kaynakli());
        QCoreApplication::processEvents();
        EXPECT_EQ(tablo.liste()->model()->rowCount(), 601);
        for (const int kolon : {0, 1, 2, 2, 0}) {
            basligaTikla(kolon);
            made._sirala(kolon);
            ASSERT_TRUE(testortam::bekle([&] { return !tablo.siralaniyor() && !made.siralaniyor(); }, 10000));
            const QList<RaporSatir> a = made._liste(), b = tablo._liste();
            ASSERT_EQ(a.size(), b.size());
            for (qsizetype i = 0; i < a.size(); ++i) ASSERT_EQ(a[i].hucreler[0].metin, b[i].hucreler[0].metin) << "column " << kolon << " row " << i;
        }
    }
    RaporTablo::setArkaPlanEsigi(4000);
    // Shown, painted and scrolled a little: only rows in sight were made.
    tablo.goster(k("a"), kaynakli());
    yapilan = 0;
    tablo.liste()->viewport()->repaint();
    tablo.liste()->verticalScrollBar()->setValue(400);
    tablo.liste()->viewport()->repaint();
    EXPECT_GT(yapilan, 5);
    EXPECT_LT(yapilan, 60);
    // A made row's tap works as a given one's; the total row is last and does nothing.
    QTest::mouseClick(tablo.liste()->viewport(), Qt::LeftButton, {}, tablo.liste()->visualRect(satir(20)).center());
    ASSERT_EQ(dokunulan.size(), 1);
    EXPECT_EQ(dokunulan.first(), tablo._liste()[20].hucreler[0].metin);
    // No rows from a source: the empty state.
    RaporTabloVerisi bos = kaynakli();
    bos.kaynak.adet = 0;
    tablo.goster(k("a"), bos);
    EXPECT_TRUE(tablo.bos());
    EXPECT_EQ(tablo.liste()->model()->rowCount(), 0);
}

}  // namespace
