// The list page: cards from a projection or drawn by the page's own delegate (with its buttons and
// a note above the rows), local search (Turkish capitals too), the single and the multiple
// picker, table columns, the failed load; the record model's id index.
#include "kit_ortam.h"

#include "library/widgets/liste.kart.model.h"
#include "library/widgets/table.widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>

#include <atomic>
#include <memory>

using namespace kitortam;

namespace {

// The defaulted comparison lets the tests compare whole records and lists of them with EXPECT_EQ,
// so a wrong name or balance fails as well as a wrong id.
struct Hesap {
    qint64 id = 0;
    QString ad;
    double bakiye = 0;
    bool operator==(const Hesap&) const = default;
};

// The two names with "Kasa" stand around "Banka" on purpose: a search for "kasa" leaves a gap, so
// a row number in the filtered view differs from the row in this list. The ids also differ from
// the rows by one.
const QList<Hesap> kHesaplar = {{1, QStringLiteral("Kasa Merkez"), 1500}, {2, QStringLiteral("Banka"), -20.5},
                                {3, QStringLiteral("Kasa Şube"), 0}};

// Takes the list by value so the coroutine's frame holds its own copy; callers pass temporaries.
// It never waits on anything, so the load has its answer without the test's help.
QCoro::Task<QList<Hesap>> hazir(QList<Hesap> l)
{
    co_return l;
}
// An empty optional is how a loader says the load failed, as opposed to a load that worked and
// brought no rows.
QCoro::Task<std::optional<QList<Hesap>>> basarisiz()
{
    co_return std::nullopt;
}

// Builds the page without showing it. The caller pushes it or opens it as a dialog, and may first
// replace the loader or other settings, so that the first load already uses them.
ListeSayfasi<Hesap>* hesapListesi(bool tablo = false)
{
    auto* s = new ListeSayfasi<Hesap>(QStringLiteral("Hesaplar"), [](const Hesap& h) { return h.id; });
    if (tablo) {
        s->kolonlar({{QStringLiteral("Ad"), [](const Hesap& h) { return h.ad; }},
                     {QStringLiteral("Bakiye"), [](const Hesap& h) { return h.bakiye; }, Qt::AlignRight, KolonBicimi::para}});
    } else {
        // The id serves as the second line so a test can tell from the card alone which record it
        // shows: "2" belongs to "Banka".
        s->kartlar([](const Hesap& h) { return KartGorunumu{.baslik = h.ad, .altYazi = QString::number(h.id)}; });
    }
    s->setAramaMetni([](const Hesap& h) { return h.ad; });
    s->yukleyici([] { return hazir(kHesaplar); });
    return s;
}

class ListeSayfasiTest : public KitOrtami {
protected:
    // The row is the view's own, counted after search has filtered the list. The click is a real
    // mouse event on the viewport, so it passes through the view's own handling rather than
    // calling the page.
    void kartaBas(ListeSayfasiTabani* s, int satir)
    {
        QAbstractItemView* v = s->gorunum();
        const QRect r = v->visualRect(v->model()->index(satir, 0));
        // A row out of view or not yet laid out has an empty rectangle, and its centre would be a
        // meaningless point. The assertion leaves only this helper; the test that called it runs
        // on with the failure recorded.
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Reads through the view's model, so the result has the rows that pass the filter, in the
    // order shown, not the records as loaded.
    static QStringList basliklar(QAbstractItemView* v)
    {
        QStringList out;
        for (int r = 0; r < v->model()->rowCount(); ++r) out << v->model()->index(r, 0).data().toString();
        return out;
    }
};

TEST_F(ListeSayfasiTest, KartlarAramaVeAcma)
{
    auto* s = hesapListesi();
    QList<Hesap> acilan;
    s->acildi = [&](const Hesap& h) { acilan.append(h); };
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    auto* liste = s->findChild<ListeKartListesi*>(k("liste"));
    ASSERT_EQ(liste, s->gorunum());
    EXPECT_EQ(basliklar(liste), (QStringList{"Kasa Merkez", "Banka", "Kasa Şube"}));
    EXPECT_EQ(liste->model()->index(1, 0).data(ListeKartRol::AltYazi).toString(), QStringLiteral("2"));
    donder();
    EXPECT_EQ(s->window()->focusWidget(), s->aramaKutusu()) << "the search box takes the keyboard";

    QTest::keyClicks(s->findChild<QLineEdit*>(k("arama")), QStringLiteral("kasa"));
    EXPECT_EQ(basliklar(liste), (QStringList{"Kasa Merkez", "Kasa Şube"})) << "letter case does not matter";
    // With "Banka" filtered out, view row 1 is "Kasa Şube", the third record. Using the view's row
    // directly on the unfiltered records would open "Banka" instead.
    kartaBas(s, 1);
    EXPECT_EQ(acilan, QList<Hesap>{kHesaplar[2]}) << "the row under the filter is the right record";
}

// A page's own card delegate: it draws the record of each row through the search's filter, a
// click on its button is the action, elsewhere a tap; the note above the rows shows with them.
class KendiKarti : public QStyledItemDelegate {
public:
    KendiKarti(KayitModeli<Hesap>* m, QObject* ust) : QStyledItemDelegate(ust), m_(m) {}
    // The one place that knows where the button is: painting, the page's hit test and the test's
    // clicks all use it, so they cannot drift apart. For a row at 0,0 sized 300 by 56, right() is
    // 299, so the button covers x 251 to 290 and y 8 to 47.
    static QRect dugme(const QRect& satir) { return QRect(satir.right() - 48, satir.top() + 8, 40, satir.height() - 16); }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // Looks the record up by the id the index carries, not by i.row(): the index comes from
        // the filtered view, where "Banka" can be row 0 while it is row 1 in the record model. An
        // id without a record gives null, drawn as an empty name.
        const Hesap* h = m_->kimlikle(i.data(KayitRol::Kimlik).toLongLong());
        p->drawText(o.rect.adjusted(12, 0, -60, 0), Qt::AlignVCenter, h ? h->ad : QString());
        p->drawRect(dugme(o.rect));
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {300, 56}; }

private:
    // Borrowed, not owned. The delegate is a child of the page whose model this is, so it must not
    // be used beyond that page.
    KayitModeli<Hesap>* m_;
};

TEST_F(ListeSayfasiTest, KendiCizdigiKartlarDugmeVeNot)
{
    auto* s = new ListeSayfasi<Hesap>(QStringLiteral("Hesaplar"), [](const Hesap& h) { return h.id; });
    // The hit test gets the row's rectangle and the clicked point and answers with an action name,
    // which arrives as the second argument of eylemde. An empty string means no action there, and
    // the click counts as a tap on the card.
    s->kartlar(new KendiKarti(s->model(), s), [](const QRect& r, const QModelIndex&, const QPoint& p) {
        return KendiKarti::dugme(r).contains(p) ? QStringLiteral("dugme") : QString();
    });
    s->setAramaMetni([](const Hesap& h) { return h.ad; });
    QList<Hesap> veri = kHesaplar;
    // Captured by reference so that clearing veri later changes what the next load brings. The
    // local list therefore has to outlive each load.
    s->yukleyici([&veri] { return hazir(veri); });
    auto* not_ = new QLabel(QStringLiteral("Not"));
    s->setListeUstu(not_);
    QStringList olanlar;
    s->acildi = [&](const Hesap& h) { olanlar << QStringLiteral("aç ") + h.ad; };
    s->eylemde = [&](const Hesap& h, const QString& e) { olanlar << e + QLatin1Char(' ') + h.ad; };
    // The entry's action copies the record (h) because it runs later, when the menu entry is
    // chosen and the reference passed in here may no longer be valid.
    s->satirMenusu = [&](const Hesap& h) {
        return QList<SatirMenuOgesi>{{QStringLiteral("Sil"), QStringLiteral("delete"), true, [&, h] { olanlar << QStringLiteral("sil ") + h.ad; }, QStringLiteral("hesapSil")}};
    };
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    donder();
    QAbstractItemView* v = s->gorunum();
    ASSERT_NE(dynamic_cast<KendiKarti*>(v->itemDelegate()), nullptr);
    EXPECT_TRUE(not_->isVisible());
    // Both points are mapped to the page, since the two widgets may have different parents. Taking
    // the list's point one pixel down lets the edges touch: a note ending at 70 over a list
    // starting at 70 gives 70 < 71.
    EXPECT_LT(not_->mapTo(s, QPoint(0, not_->height())).y(), v->mapTo(s, QPoint(0, 1)).y()) << "the note stands above the rows";

    const auto dugmesi = [&](int r) { return KendiKarti::dugme(v->visualRect(v->model()->index(r, 0))).center(); };
    // Sixty pixels left of the centre keeps the point clear of the button at the right end: in a
    // row 300 wide it is about x 89, and the button starts at 251.
    const auto ortasi = [&](int r) { return v->visualRect(v->model()->index(r, 0)).center() - QPoint(60, 0); };
    struct Durum {
        const char* ad;
        QPoint bas, birak;
        QString olan;  // empty: nothing
    };
    // Banka alone once the search finds it: its row is the filter's first.
    QTest::keyClicks(s->aramaKutusu(), QStringLiteral("banka"));
    // The table below computes its points from row 0 as it is now, so the search has to be applied
    // first; otherwise row 0 would be "Kasa Merkez".
    ASSERT_EQ(v->model()->rowCount(), 1);
    for (const Durum& d : {Durum{"a click on the button", dugmesi(0), dugmesi(0), QStringLiteral("dugme Banka")},
                           Durum{"a click elsewhere on the card", ortasi(0), ortasi(0), QStringLiteral("aç Banka")},
                           Durum{"pressed on the button, let go off it", dugmesi(0), ortasi(0), QString()}}) {
        SCOPED_TRACE(d.ad);
        olanlar.clear();
        // Press, move and release are sent apart because the third case lets go at another point
        // than it pressed. That must give neither the button's action nor a tap on the card.
        QTest::mousePress(v->viewport(), Qt::LeftButton, {}, d.bas);
        QTest::mouseMove(v->viewport(), d.birak);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, d.birak);
        donder();
        EXPECT_EQ(olanlar, d.olan.isEmpty() ? QStringList{} : QStringList{d.olan});
    }
    // The row menu's entry carries its name.
    olanlar.clear();
    satiraSagTikla(v, 0);
    menudenSec(QStringLiteral("hesapSil"));
    ASSERT_TRUE(bekleyin([&] { return !olanlar.isEmpty(); }));
    EXPECT_EQ(olanlar, QStringList{QStringLiteral("sil Banka")});

    // Without records the empty state stands alone, the note with the rows it is about.
    veri.clear();
    s->yukle();
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Bos; }));
    EXPECT_FALSE(not_->isVisible());
}

// The refresh stands at the end of the search row, in the page's own bare host as in the shell's
// body; without a search box it keeps that row.
TEST_F(ListeSayfasiTest, YenileAramaSatirindaKalir)
{
    for (const bool aramali : {true, false}) {
        SCOPED_TRACE(aramali);
        auto* s = hesapListesi();
        if (!aramali) s->aramasiz();
        nav->pushRoute(s);
        ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
        donder();
        auto* yenile = s->findChild<QToolButton*>(k("yenile"));
        ASSERT_TRUE(yenile && yenile->isVisible());
        // The centres are compared rather than the tops, so the button and the search box may
        // differ in height and still count as one row.
        const int yenileOrtasi = yenile->mapTo(s, yenile->rect().center()).y();
        if (aramali) {
            QLineEdit* a = s->aramaKutusu();
            EXPECT_EQ(a->mapTo(s, a->rect().center()).y(), yenileOrtasi) << "beside the search box, not in a row above it";
        }
        EXPECT_LT(yenileOrtasi, s->gorunum()->mapTo(s, QPoint(0, 0)).y()) << "above the list";
        EXPECT_LT(s->gorunum()->mapTo(s, QPoint(0, 0)).y(), 80) << "one row above the list, not two";
        nav->pop();
        donder();
    }
}

// A reload in place (after a row's dialog) leaves the keyboard in the list on the same record;
// when the record left the list, on the row now at its place, or on the last row.
TEST_F(ListeSayfasiTest, YerindeYuklemeKlavyeyiAyniYaDaYakinSatirdaTutar)
{
    struct Durum {
        const char* ad;
        int satir;
        QList<qint64> kalan;
        qint64 beklenen;
    };
    // Row 1 holds id 2. When 2 goes, row 1 holds id 3, so 3 is expected. In the last case row 2 is
    // past the end of the two rows left, so the last row, id 2, takes over.
    for (const Durum& d : {Durum{"the record stays", 1, {1, 2, 3}, 2}, Durum{"the record went", 1, {1, 3}, 3},
                           Durum{"the last record went", 2, {1, 2}, 2}}) {
        SCOPED_TRACE(d.ad);
        // Shared between the test and the loader, so removing records here is what the server
        // "loses" before the next load, and the list lives as long as the loader that reads it.
        auto liste = std::make_shared<QList<Hesap>>(kHesaplar);
        auto* s = hesapListesi();
        s->yukleyici([liste] { return hazir(*liste); });
        nav->pushRoute(s);
        ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
        donder();
        QAbstractItemView* v = s->gorunum();
        v->setFocus(Qt::TabFocusReason);
        v->setCurrentIndex(v->model()->index(d.satir, 0));
        liste->removeIf([&](const Hesap& h) { return !d.kalan.contains(h.id); });

        s->yerindeYukle();
        // The page was in the Icerik state before this reload, so waiting for that state could
        // return at once with the old rows. The end of the load is the thing to wait for.
        ASSERT_TRUE(bekleyin([&] { return !s->yukleniyor(); }));
        donder();
        EXPECT_EQ(QApplication::focusWidget(), v);
        EXPECT_EQ(v->currentIndex().data(KayitRol::Kimlik).toLongLong(), d.beklenen);
        nav->pop();
        donder();
    }
}

TEST_F(ListeSayfasiTest, AramaTurkceBuyukHarfleBulur)
{
    const QList<Hesap> adlar = {{1, QStringLiteral("Kırtasiye Deposu")}, {2, QStringLiteral("GIDA PAZARI")}, {3, QStringLiteral("Monitör İthalat")}};
    auto* s = hesapListesi();
    s->yukleyici([adlar] { return hazir(adlar); });
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    // The cases cover folding in both directions: "KIRTAS" finds a dotless ı, "ithalat" finds a
    // capital İ, and "gida" finds "GIDA" although its i is dotted. "  depo " shows that outer
    // spaces are dropped and that a match may start inside the name; an empty text shows all rows.
    const struct {
        const char* yazilan;
        QStringList beklenen;
    } durumlar[] = {
        {"KIRTAS", {"Kırtasiye Deposu"}},
        {"kırtas", {"Kırtasiye Deposu"}},
        {"gıda", {"GIDA PAZARI"}},
        {"gida", {"GIDA PAZARI"}},
        {"MONİT", {"Monitör İthalat"}},
        {"ithalat", {"Monitör İthalat"}},
        {"  depo ", {"Kırtasiye Deposu"}},
        {"", {"Kırtasiye Deposu", "GIDA PAZARI", "Monitör İthalat"}},
    };
    auto* kutu = s->aramaKutusu();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        // setText replaces the whole text, so no case builds on the one before it.
        kutu->setText(QString::fromUtf8(d.yazilan));  // QTest types ASCII only
        EXPECT_EQ(basliklar(s->gorunum()), d.beklenen);
    }
}

TEST_F(ListeSayfasiTest, TekliVeCokluSecici)
{
    {
        // The outer optional stays empty until the dialog has finished; the inner one is the
        // dialog's own answer. Without the two levels, a dialog still open and one closed without
        // a choice would look the same.
        auto sonuc = std::make_shared<std::optional<std::optional<Hesap>>>();
        // The coroutine gets the page and the result as parameters, which are copied into its
        // frame. Captures would stay in the lambda object instead, and the coroutine could resume
        // after that object is gone.
        auto sar = [](ListeSayfasi<Hesap>* s, auto r) -> QCoro::Task<void> { *r = co_await Kit::dialogAc<Hesap>(s); };
        auto* s = hesapListesi();
        sar(s->secici(), sonuc);
        ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
        kartaBas(s, 1);
        ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
        EXPECT_EQ(**sonuc, std::optional<Hesap>(kHesaplar[1]));
    }
    {
        auto sonuc = std::make_shared<std::optional<std::optional<QList<Hesap>>>>();
        auto sar = [](ListeSayfasi<Hesap>* s, auto r) -> QCoro::Task<void> { *r = co_await Kit::dialogAc<QList<Hesap>>(s); };
        auto* s = hesapListesi();
        sar(s->secici(ListeSayfasiTabani::SecimModu::Coklu), sonuc);
        ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
        auto* sec = s->findChild<QPushButton*>(k("sec"));
        ASSERT_NE(sec, nullptr);
        EXPECT_FALSE(sec->isEnabled());
        // The taps go 2, 0, 1, 1: the last two cancel out, leaving rows 2 and 0 marked, hence the
        // count of 2 on the button.
        kartaBas(s, 2);
        kartaBas(s, 0);
        kartaBas(s, 1);
        kartaBas(s, 1);  // a second tap takes the mark away
        EXPECT_EQ(sec->text(), QStringLiteral("Seç (2)"));
        EXPECT_TRUE(s->model()->index(2, 0).data(ListeKartRol::Secili).toBool());
        tikla(sec);
        ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
        // The answer comes in row order, 0 then 2, although row 2 was tapped first.
        EXPECT_EQ(**sonuc, std::optional<QList<Hesap>>(QList<Hesap>{kHesaplar[0], kHesaplar[2]}));
    }
}

TEST_F(ListeSayfasiTest, TabloKolonlariBicimVeHizalama)
{
    auto* s = hesapListesi(true);
    QList<qint64> acilan;
    s->acildi = [&](const Hesap& h) { acilan.append(h.id); };
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    auto* t = s->findChild<TableWidget*>(k("tablo"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Bakiye"));
    // The column yields a plain number and the para format turns it into text. Comparing with the
    // same formatter keeps the test independent of how money is written.
    EXPECT_EQ(t->model()->index(0, 1).data().toString(), Islemler::fiyatFormat(1500.0));
    // The mask leaves the horizontal part only, so a vertical flag in the same value does not
    // upset the comparison.
    EXPECT_EQ(t->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    const QRect r = t->visualRect(t->model()->index(1, 0));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(acilan, QList<qint64>{2});
}

TEST_F(ListeSayfasiTest, BasarisizVeBosYukleme)
{
    auto* s = new ListeSayfasi<Hesap>(QStringLiteral("Hesaplar"), [](const Hesap& h) { return h.id; });
    s->kartlar([](const Hesap& h) { return KartGorunumu{.baslik = h.ad}; });
    s->yukleyici([] { return basarisiz(); });
    nav->pushRoute(s);
    // Waits for the load to end, not for a certain state, because the state it ends in is what the
    // test checks.
    ASSERT_TRUE(bekleyin([&] { return !s->yukleniyor(); }));
    EXPECT_EQ(s->durum(), SayfaTabani::Durum::Hata);

    // The same page now gets a loader of another return type, a plain list instead of an optional
    // one. An empty list is a success without rows, so the page must leave Hata for Bos.
    s->yukleyici([] { return hazir({}); });
    s->yukle();
    ASSERT_TRUE(bekleyin([&] { return !s->yukleniyor(); }));
    EXPECT_EQ(s->durum(), SayfaTabani::Durum::Bos);
}

TEST_F(ListeSayfasiTest, EnterleAramaSunucuyaGider)
{
    // No search text of its own: which records match is the loader's business.
    auto* s = new ListeSayfasi<Hesap>(QStringLiteral("Hesaplar"), [](const Hesap& h) { return h.id; });
    s->kartlar([](const Hesap& h) { return KartGorunumu{.baslik = h.ad}; });
    s->setEnterleAra(true);
    auto sorgular = std::make_shared<QStringList>();
    // Each load notes the text in the box at the moment it starts, so the size of sorgular counts
    // the loads and its entries tell what each one asked for.
    s->yukleyici([s, sorgular] {
        sorgular->append(s->aramaKutusu()->text());
        return hazir(kHesaplar);
    });
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    ASSERT_EQ(*sorgular, QStringList{QString()});
    QTest::keyClicks(s->aramaKutusu(), QStringLiteral(" ka "));
    donder(500);  // longer than the typing pause
    EXPECT_EQ(*sorgular, QStringList{QString()}) << "typing sends nothing";
    EXPECT_EQ(s->gorunum()->model()->rowCount(), 3) << "nor filters here";
    QTest::keyClick(s->aramaKutusu(), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return sorgular->size() == 2; }));
    EXPECT_EQ(sorgular->at(1), QStringLiteral(" ka ")) << "as typed";
    // The icon's action searches like Enter does, even though the text has not changed since the
    // last search.
    s->aramaIkonu()->trigger();
    ASSERT_TRUE(bekleyin([&] { return sorgular->size() == 3; }));
    // Emptying the box after a search asks for the whole list again at once, and only once.
    s->aramaKutusu()->clear();
    ASSERT_TRUE(bekleyin([&] { return sorgular->size() == 4; }));
    EXPECT_EQ(sorgular->at(3), QString());
    QTest::keyClicks(s->aramaKutusu(), QStringLiteral("b"));
    QTest::keyClick(s->aramaKutusu(), Qt::Key_Backspace);
    // The box is empty again and the last load had asked with an empty text, so nothing new is to
    // be sent. The wait would also bring to light a delayed second load from the clear() above.
    donder(500);
    EXPECT_EQ(sorgular->size(), 4) << "a text typed and deleted without a search sends nothing";
}

// The text given to the answer is ignored; ver() only decides when these fixed rows arrive.
QCoro::Task<QList<Hesap>> elleHesaplar(std::shared_ptr<ElleCevap> c)
{
    co_await elleGorev(c);
    co_return kHesaplar;
}

// A fast typist presses Tab in the search box before the rows are back: the key is not lost on
// the loading state, nor spent on a list that is still empty; the keyboard reaches the list once
// its rows are shown, on its first row. As a page, as a picker in a dialog (whose Tab goes round
// inside the dialog) and as a page that keeps its content while it loads.
TEST_F(ListeSayfasiTest, YuklenirkenBasilanTabSatirlarGelinceListeyeGider)
{
    struct Durum {
        const char* ad;
        bool dialogda;
        bool icerikte;
    };
    for (const Durum& d : {Durum{"page", false, false}, Durum{"picker in a dialog", true, false},
                           Durum{"loads in place", false, true}}) {
        SCOPED_TRACE(d.ad);
        auto cevaplar = std::make_shared<std::vector<std::shared_ptr<ElleCevap>>>();
        auto* s = new ListeSayfasi<Hesap>(QStringLiteral("Hesaplar"), [](const Hesap& h) { return h.id; });
        s->kartlar([](const Hesap& h) { return KartGorunumu{.baslik = h.ad}; });
        s->setIcerikteYukle(d.icerikte);
        // Each load gets an answer of its own, added at the end, so back() is always the answer of
        // the newest load.
        s->yukleyici([cevaplar] {
            cevaplar->push_back(std::make_shared<ElleCevap>());
            return elleHesaplar(cevaplar->back());
        });
        if (d.dialogda) {
            auto ac = [](ListeSayfasi<Hesap>* p) -> QCoro::Task<void> { co_await Kit::dialogAc<Hesap>(p); };
            ac(s->secici());
        } else {
            nav->pushRoute(s);
        }
        // Asks the window for its focus widget, which is known even when the window is not the
        // active one, as can happen in a test run.
        ASSERT_TRUE(bekleyin([&] { return s->window()->focusWidget() == s->aramaKutusu(); }));
        ASSERT_EQ(s->calisanYukleme(), 1);
        QTest::keyClick(s->aramaKutusu(), Qt::Key_Tab);
        // ver() resumes the waiting coroutine inside the call, so the load is over when it
        // returns. The checks after it need no event loop, and a focus change that came late would
        // fail them.
        cevaplar->back()->ver(QString());
        ASSERT_EQ(s->calisanYukleme(), 0);
        EXPECT_EQ(s->window()->focusWidget(), s->gorunum());
        EXPECT_EQ(s->gorunum()->currentIndex().row(), 0) << "Enter acts on the first row";

        // With the rows shown, Tab goes there at once; a key typed after the Tab drops the wait.
        s->aramaKutusu()->setFocus();
        QTest::keyClick(s->aramaKutusu(), Qt::Key_Tab);
        EXPECT_EQ(s->window()->focusWidget(), s->gorunum());
        s->aramaKutusu()->setFocus();
        // The second load is held open while Tab and then "ka" are sent. The typing takes back the
        // wish to leave, so when the rows arrive the keyboard stays in the box and the text is
        // whole.
        s->yukle();
        QTest::keyClick(s->aramaKutusu(), Qt::Key_Tab);
        QTest::keyClicks(s->aramaKutusu(), QStringLiteral("ka"));
        cevaplar->back()->ver(QString());
        EXPECT_EQ(s->window()->focusWidget(), s->aramaKutusu());
        EXPECT_EQ(s->aramaKutusu()->text(), QStringLiteral("ka"));
        s->kapat();
        donder();
    }
}

TEST(KayitModeli, KimlikDiziniEkleDegistirSil)
{
    KayitModeli<Hesap> m([](const Hesap& h) { return h.id; });
    m.setKart([](const Hesap& h) { return KartGorunumu{.baslik = h.ad}; });
    m.setKayitlar(kHesaplar);
    EXPECT_EQ(m.satirBul(3), 2);
    EXPECT_EQ(m.satirBul(99), -1);
    // An id already present replaces its record in place, so the count stays 3 and row 1 shows the
    // new name. The unknown id 9 further down is added at the end, as row 3.
    m.koy({2, QStringLiteral("Banka 2"), 5});
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.index(1, 0).data().toString(), QStringLiteral("Banka 2")) << "the projection follows the record";
    m.koy({9, QStringLiteral("Yeni"), 0});
    EXPECT_EQ(m.satirBul(9), 3);
    EXPECT_TRUE(m.sil(1));
    // One of the rows before them has gone, so id 3 moves from row 2 to 1 and id 9 from row 3 to
    // 2. An index left as it was would point at the wrong records.
    EXPECT_EQ(m.satirBul(3), 1) << "the index follows a removal";
    EXPECT_EQ(m.satirBul(9), 2);
    EXPECT_EQ(m.kimlikle(9)->ad, QStringLiteral("Yeni"));
    EXPECT_EQ(m.index(2, 0).data(KayitRol::Kimlik).toLongLong(), 9);
}

}  // namespace

// A reload of a big list lets its previous records go on a worker, a small one where it is.
TEST(KayitModeli, BuyukYuklemeninEskiKayitlariIscideBirakilir)
{
    // Atomic because a worker may write it while the test's thread reads it. Null means the value
    // has not been freed yet.
    struct Iz {
        std::atomic<QThread*> birakan{nullptr};
    };
    struct Satir {
        qint64 id = 0;
        std::shared_ptr<int> veri;
    };
    // One below the threshold and exactly on it: the limit itself already counts as big.
    for (const qsizetype adet : {kArkadaBirakmaEsigi - 1, kArkadaBirakmaEsigi}) {
        SCOPED_TRACE(adet);
        auto iz = std::make_shared<Iz>();
        KayitModeli<Satir> m([](const Satir& s) { return s.id; });
        // The last reference of the first load's shared value tells which thread freed it.
        auto ortak = std::shared_ptr<int>(new int(0), [iz](int* p) {
            iz->birakan = QThread::currentThread();
            delete p;
        });
        QList<Satir> ilk;
        for (qsizetype i = 0; i < adet; ++i) ilk.append({i + 1, ortak});
        // The rows must hold the only references left, or the deleter would not run when the model
        // lets them go. For the same reason the list is moved in below: a copy kept here would
        // share the records and keep them alive.
        ortak.reset();
        m.setKayitlar(std::move(ilk));
        m.setKayitlar({});
        const bool buyuk = adet >= kArkadaBirakmaEsigi;
        // The release runs in the pool, so the test waits for it before reading who freed the
        // value. The small list was freed inside setKayitlar and needs no wait.
        if (buyuk) okumaHavuzu()->waitForDone();
        // Has to come before the comparison: null also differs from the current thread, so a big
        // list never released would otherwise pass as released on a worker.
        ASSERT_NE(iz->birakan.load(), nullptr);
        EXPECT_EQ(iz->birakan.load() != QThread::currentThread(), buyuk);
    }
}
