// Expandable cards of the list page: a tap opens and closes a card by record id, the open card
// keeps its panel across reloads and filters, only open rows have a widget, the keyboard opens
// cards and reaches their buttons; the button group wraps its buttons by width.
#include "kit_ortam.h"

#include "library/widgets/liste.kart.model.h"

#include <QLineEdit>
#include <QPushButton>

using namespace kitortam;

namespace {

struct Kayit {
    qint64 id = 0;
    QString ad;
};

QCoro::Task<QList<Kayit>> kayitlar(QList<Kayit> l)
{
    co_return l;
}

const QList<Kayit> kUc = {{1, QStringLiteral("Akın")}, {2, QStringLiteral("Bora")}, {3, QStringLiteral("Ceren")}};

// The panel of a record: a group with two buttons and one text button, named by the record.
QWidget* panel(const Kayit& r, QWidget* ust)
{
    auto* p = new KartPaneli(ust);
    p->setObjectName(QStringLiteral("panel_%1").arg(r.id));
    ButonGrubu* g = p->grup(QStringLiteral("Hesap"));
    g->ekle(QStringLiteral("receipt_long"), QStringLiteral("Ekstre"), QStringLiteral("ekstre"));
    g->ekle(QStringLiteral("compare_arrows"), QStringLiteral("Mahsup"), QStringLiteral("mahsup"), QColor(0x67, 0x3A, 0xB7));
    p->metinButonu(QStringLiteral("edit"), QStringLiteral("Düzenle"), QStringLiteral("duzenle"));
    return p;
}

class AcilirKartTest : public KitOrtami {
protected:
    ListeSayfasi<Kayit>* ac(QList<Kayit> liste = kUc)
    {
        auto* s = new ListeSayfasi<Kayit>(QStringLiteral("Kayıtlar"), [](const Kayit& r) { return r.id; });
        s->kartlar([](const Kayit& r) { return KartGorunumu{.baslik = r.ad, .altYazi = QStringLiteral("alt")}; });
        s->setAramaMetni([](const Kayit& r) { return r.ad; });
        s->acilirKartlar(panel);
        auto veri = std::make_shared<QList<Kayit>>(std::move(liste));
        veri_ = veri;
        s->yukleyici([veri] { return kayitlar(*veri); });
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
        donder();
        return s;
    }
    static QRect satir(ListeSayfasiTabani* s, int r) { return s->gorunum()->visualRect(s->gorunum()->model()->index(r, 0)); }
    static void bas(ListeSayfasiTabani* s, int r, int yukaridan = 20)
    {
        const QRect d = satir(s, r);
        QTest::mouseClick(s->gorunum()->viewport(), Qt::LeftButton, {}, QPoint(d.center().x(), d.top() + yukaridan));
        donder();
    }
    static int widgetliSatir(ListeSayfasiTabani* s)
    {
        int n = 0;
        for (int r = 0; r < s->gorunum()->model()->rowCount(); ++r) n += s->gorunum()->indexWidget(s->gorunum()->model()->index(r, 0)) != nullptr;
        return n;
    }
    std::shared_ptr<QList<Kayit>> veri_;
};

TEST_F(AcilirKartTest, DokununcaAcilirYuklemeVeSuzgectenSonraAcikKalir)
{
    auto* s = ac();
    const int kapali = satir(s, 1).height();
    bas(s, 1);
    QWidget* p = s->kartPaneli(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->objectName(), QStringLiteral("panel_2"));
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(s->kartAcik(2));
    EXPECT_EQ(widgetliSatir(s), 1) << "only the open card has a widget";
    // The panel lies under the card's head, inside the taller row.
    const QRect r = satir(s, 1);
    EXPECT_GT(r.height(), kapali + 30);
    EXPECT_GE(p->geometry().top(), r.top() + kapali - 10);
    EXPECT_LE(p->geometry().bottom(), r.bottom());
    EXPECT_EQ(satir(s, 2).top(), r.bottom() + 1) << "the next card moves down";

    // A reload with the record moved keeps it open, at its new row.
    *veri_ = {kUc[2], kUc[1], kUc[0], {4, QStringLiteral("Deniz")}};
    s->yukle();
    ASSERT_TRUE(bekleyin([&] { return s->gorunum()->model()->rowCount() == 4; }));
    donder();
    p = s->kartPaneli(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(s->gorunum()->indexWidget(s->gorunum()->model()->index(1, 0)), p);
    EXPECT_EQ(widgetliSatir(s), 1);

    // Filtered away and back: open again.
    QTest::keyClicks(s->aramaKutusu(), QStringLiteral("Ceren"));
    EXPECT_EQ(s->gorunum()->model()->rowCount(), 1);
    EXPECT_EQ(s->kartPaneli(2), nullptr);
    s->aramaKutusu()->clear();
    donder();
    ASSERT_NE(s->kartPaneli(2), nullptr);

    // A tap on the open card's head closes it.
    bas(s, 1);
    EXPECT_FALSE(s->kartAcik(2));
    donder();
    EXPECT_EQ(widgetliSatir(s), 0);
    EXPECT_EQ(satir(s, 1).height(), kapali);
}

TEST_F(AcilirKartTest, KlavyeIleAcilirTabButonlaraGider)
{
    auto* s = ac();
    // A button of the page made before any panel (a floating button) comes after them.
    auto* sonra = new QPushButton(QStringLiteral("Yeni"), s);
    sonra->setObjectName(QStringLiteral("yeni"));
    sonra->show();
    QAbstractItemView* v = s->gorunum();
    s->setKartAcik(3, true);  // opened first, further down
    v->setFocus();
    v->setCurrentIndex(v->model()->index(0, 0));
    QTest::keyClick(v, Qt::Key_Space);
    ASSERT_TRUE(s->kartAcik(1));
    QTest::keyClick(v, Qt::Key_Return);
    EXPECT_FALSE(s->kartAcik(1)) << "Enter closes it again";
    QTest::keyClick(v, Qt::Key_Enter);
    ASSERT_TRUE(s->kartAcik(1));
    donder();

    QTest::keyClick(v, Qt::Key_Tab);
    QWidget* odak = QApplication::focusWidget();
    ASSERT_NE(odak, nullptr);
    EXPECT_EQ(odak->objectName(), QStringLiteral("ekstre")) << "Tab goes from the list into the open card";
    EXPECT_TRUE(s->kartPaneli(1)->isAncestorOf(odak));
    // Through this card's buttons, then the next open card's, in the order of the list.
    QStringList sira;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        sira << w->objectName() + (s->kartPaneli(3)->isAncestorOf(w) ? QStringLiteral("@3") : QString());
    }
    EXPECT_EQ(sira, (QStringList{"mahsup", "duzenle", "ekstre@3", "mahsup@3", "duzenle@3", "yeni"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_TRUE(s->kartPaneli(1)->isAncestorOf(QApplication::focusWidget()));

    // Closed with a button focused: the keyboard goes back to the card.
    s->setKartAcik(1, false);
    donder();
    EXPECT_EQ(QApplication::focusWidget(), v);
    EXPECT_EQ(v->currentIndex().row(), 0);
}

TEST_F(AcilirKartTest, SecicideDokunmaSecer)
{
    auto sonuc = std::make_shared<std::optional<std::optional<qint64>>>();
    auto* s = new ListeSayfasi<Kayit>(QStringLiteral("Kayıtlar"), [](const Kayit& r) { return r.id; });
    s->kartlar([](const Kayit& r) { return KartGorunumu{.baslik = r.ad}; });
    s->acilirKartlar(panel);
    s->yukleyici([] { return kayitlar(kUc); });
    auto sar = [](ListeSayfasi<Kayit>* s, auto r) -> QCoro::Task<void> {
        const std::optional<Kayit> k = co_await Kit::dialogAc<Kayit>(s);
        *r = k ? std::optional<qint64>(k->id) : std::nullopt;
    };
    sar(s->secici(), sonuc);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    bas(s, 2);
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    EXPECT_EQ(**sonuc, std::optional<qint64>(3));
}

// A card's dialog closed, the list reloaded: the keyboard is back on the list with that card's
// row current, not on the page's floating button that comes after the dropped panel. The same
// whether the reload came with the dialog's close, later (its answer took a while), or while the
// dialog was still open; and whether it was left with Escape or saved with Enter.
TEST_F(AcilirKartTest, DialogKapanincaOdakKartaDoner)
{
    enum class Ne { Kapaninca, Sonra, Altinda };
    const struct {
        Ne ne;
        bool kaydet;
    } tablo[] = {{Ne::Kapaninca, false}, {Ne::Sonra, false}, {Ne::Altinda, false}, {Ne::Kapaninca, true}, {Ne::Altinda, true}};
    for (const auto& [ne, kaydet] : tablo) {
        SCOPED_TRACE(ne == Ne::Kapaninca ? "reloaded as it closed" : ne == Ne::Sonra ? "reloaded later" : "reloaded under the dialog");
        SCOPED_TRACE(kaydet ? "saved with Enter" : "left with Escape");
        const bool yenilemesiz = ne != Ne::Kapaninca;  // the test reloads, not the dialog's close
        auto* s = new ListeSayfasi<Kayit>(QStringLiteral("Kayıtlar"), [](const Kayit& r) { return r.id; });
        s->kartlar([](const Kayit& r) { return KartGorunumu{.baslik = r.ad, .altYazi = QStringLiteral("alt")}; });
        s->yukleyici([] { return kayitlar(kUc); });
        s->setIcerikteYukle(true);
        auto acilan = std::make_shared<bool>(false);
        s->acilirKartlar([s, yenilemesiz, acilan](const Kayit& r, QWidget* ust) {
            auto* p = new KartPaneli(ust);
            QPushButton* b = p->metinButonu(QStringLiteral("edit"), QStringLiteral("Düzenle"), QStringLiteral("duzenle"));
            QObject::connect(b, &QPushButton::clicked, s, [s, yenilemesiz, acilan, ad = r.ad] {
                [](ListeSayfasi<Kayit>* s, bool yenilemesiz, std::shared_ptr<bool> acilan, QString ad) -> QCoro::Task<void> {
                    auto* d = new DuzenlemeSayfasi(ad);
                    auto* e = new QLineEdit;
                    e->setObjectName(QStringLiteral("dialogKutusu"));
                    d->ekle({d->alan(QStringLiteral("ad"), e)});
                    d->setKaydedici([]() -> QCoro::Task<KayitSonucu> { co_return KayitSonucu::basarili(true); });
                    *acilan = true;
                    co_await Kit::dialogAc<bool>(d, {.genislik = 400}, yenilemesiz ? Kit::Yenile() : Kit::Yenile::kapaninca(s));
                    *acilan = false;
                }(s, yenilemesiz, acilan, ad);
            });
            return p;
        });
        nav->pushRoute(s);
        ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
        // The page's floating button, made after the list as the pages make theirs.
        auto* yeni = new QPushButton(QStringLiteral("+"), s);
        yeni->setObjectName(QStringLiteral("yeni"));
        yeni->show();
        donder();

        bas(s, 1);
        ASSERT_TRUE(s->kartAcik(2));
        donder();
        auto* duzenle = s->kartPaneli(2)->findChild<QPushButton*>(k("duzenle"));
        ASSERT_NE(duzenle, nullptr);
        duzenle->setFocus();
        QTest::keyClick(duzenle, Qt::Key_Space);
        ASSERT_TRUE(bekleyin([&] { return *acilan && bul<QLineEdit>("dialogKutusu") && bul<QLineEdit>("dialogKutusu")->hasFocus(); }));
        const int once = s->tamamlananYukleme();
        if (ne == Ne::Altinda) {
            s->yukle();
            ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() > once; }));
            donder();
        }
        tusaBas(bul<QLineEdit>("dialogKutusu"), kaydet ? Qt::Key_Return : Qt::Key_Escape);
        if (ne == Ne::Sonra) {
            // The keyboard on the card's button again, as the window gives it back, when the
            // reload comes.
            ASSERT_TRUE(bekleyin([&] { return !*acilan && ustDialog() == nullptr; }));
            donder();
            duzenle->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), duzenle);
            s->yukle();
        }
        ASSERT_TRUE(bekleyin([&] { return !*acilan && s->tamamlananYukleme() > once; }));
        donder(60);
        QAbstractItemView* v = s->gorunum();
        EXPECT_EQ(QApplication::focusWidget(), v) << (QApplication::focusWidget() ? adi(QApplication::focusWidget()) : std::string("none"));
        EXPECT_EQ(v->currentIndex().row(), 1) << "the card the dialog came from";
        EXPECT_TRUE(s->kartAcik(2)) << "the card stays open";
        nav->pop();
        donder();
    }
}

TEST_F(AcilirKartTest, ButonGrubuGenisligeGoreSarar)
{
    KartPaneli p;
    ButonGrubu* g = p.grup(QStringLiteral("Stok"));
    for (const char* ad : {"Sayım", "Giriş", "Çıkış", "Ekstre"}) g->ekle(QStringLiteral("inventory"), k(ad), k(ad));
    EXPECT_EQ(g->butonSayisi(), 4);
    EXPECT_EQ(g->baslik()->width(), ButonGrubu::baslikGenisligi);
    ASSERT_TRUE(p.hasHeightForWidth());
    const int genis = p.heightForWidth(1000);
    const int dar = p.heightForWidth(260);
    EXPECT_GT(dar, genis + 30) << "the buttons wrap onto more lines";
    p.resize(260, dar);
    p.show();
    donder();
    // Every button inside the panel, none over another.
    QList<QRect> yerler;
    for (auto* b : g->findChildren<QPushButton*>()) {
        const QRect r(b->mapTo(&p, QPoint(0, 0)), b->size());
        EXPECT_TRUE(p.rect().contains(r)) << b->objectName().toStdString();
        for (const QRect& o : yerler) EXPECT_FALSE(o.intersects(r));
        yerler << r;
    }
}

}  // namespace
