// Route pieces of the kit: the dialog opener with a size and a reload choice (and that choice
// on a page gone meanwhile), a dialog page with the app bar, the opener that leaves one route,
// the body host's title row, the empty state's action, the bottom slot, and the page
// descriptors every menu reads.
#include "kit_ortam.h"

#include "library/gezinme/sayfa.kayitlari.h"
#include "library/gezinme/sayfa.tanimlari.h"
#include "library/gezinme/static.h"
#include "library/istek/yetkiler.h"
#include "library/kit/sayfa.cercevesi.h"

#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

using namespace kitortam;

namespace {

QCoro::Task<QList<int>> hazirSayilar(QList<int> l)
{
    co_return l;
}

class RotaParcalariTest : public KitOrtami {};

// A page opens another as a dialog of a given width and reloads as its caller chose: never,
// whenever it closes, or only when it closed with a value.
TEST_F(RotaParcalariTest, DialogAcicisiBoyutVeYenileme)
{
    struct Durum {
        const char* ad;
        Kit::Yenile (*yenileme)(SayfaTabani*);  // none: no reload asked for
        bool degerle;
        bool yenilenir;
    };
    for (const Durum& d : {Durum{"never", nullptr, true, false},
                           Durum{"on close", &Kit::Yenile::kapaninca, false, true},
                           Durum{"on a value, none", &Kit::Yenile::sonucGelince, false, false},
                           Durum{"on a value", &Kit::Yenile::sonucGelince, true, true}}) {
        SCOPED_TRACE(d.ad);
        auto* ana = new ListeSayfasi<int>(k("Ana"), [](const int& i) { return qint64(i); });
        ana->kartlar([](const int& i) { return KartGorunumu{.baslik = QString::number(i)}; });
        ana->yukleyici([] { return hazirSayilar({1, 2}); });
        nav->pushRoute(ana);
        ASSERT_TRUE(bekleyin([&] { return ana->tamamlananYukleme() == 1; }));
        auto* alt = new SayfaTabani(k("Alt"));
        auto ac = [](SayfaTabani* b, Kit::Yenile y) -> QCoro::Task<void> {
            Kit::DialogBoyutu boyut;  // g++ 12: no braced list inside the co_await operand
            boyut.genislik = 360;
            co_await Kit::dialogAc<bool>(b, boyut, y);
        };
        ac(alt, d.yenileme ? d.yenileme(ana) : Kit::Yenile());
        ASSERT_EQ(icerik(nav->top()), alt);
        ASSERT_TRUE(bekleyin([&] { return alt->isVisible(); }));
        EXPECT_NEAR(alt->width(), 360, 16) << "the caller's width";
        EXPECT_NE(alt->findChild<QWidget*>(k("dialogBasligi")), nullptr);
        if (d.degerle) alt->kapat(true);
        else alt->kapat();
        donder(50);
        EXPECT_EQ(ana->tamamlananYukleme(), d.yenilenir ? 2 : 1);
        ana->kapat();
        donder();
    }
}

// The page that asked for a reload is gone by the time the one it opened closes (its route was
// closed under the dialog, the user left it): the opener still gets the value, nothing runs on
// the page that went.
TEST_F(RotaParcalariTest, YenilenecekSayfaGittiyseHicbirSeyCalismaz)
{
    for (const bool dialog : {false, true}) {
        for (const bool sonucGelince : {false, true}) {
            SCOPED_TRACE(std::string(dialog ? "dialog" : "pushed") + (sonucGelince ? ", on a value" : ", on close"));
            auto yuklenen = std::make_shared<int>(0);
            QPointer<SayfaTabani> ana = new SayfaTabani(k("Ana"));
            ana->yukleyici(
                [yuklenen] {
                    ++*yuklenen;
                    return hazirSayilar({1});
                },
                [](QList<int>) { return SayfaTabani::Durum::Icerik; });
            nav->pushRoute(ana);
            ASSERT_TRUE(bekleyin([&] { return ana->tamamlananYukleme() == 1; }));
            auto* alt = new SayfaTabani(k("Alt"));
            const Kit::Yenile yenile = sonucGelince ? Kit::Yenile::sonucGelince(ana) : Kit::Yenile::kapaninca(ana);
            Sonuc<std::optional<bool>> acik = baslat(dialog ? Kit::dialogAc<bool>(alt, {.genislik = 360}, yenile)
                                                            : Kit::sayfaAc<bool>(alt, yenile));
            ASSERT_TRUE(bekleyin([&] { return alt->isVisible(); }));
            nav->closeRoute(ana);
            donder();  // the route goes with deleteLater
            ASSERT_TRUE(ana.isNull()) << "the opener's route goes";
            alt->kapat(true);
            ASSERT_TRUE(bekleyin([&] { return acik.hazir(); }));
            EXPECT_EQ(*acik, std::optional<bool>(true)) << "the value still comes back";
            donder(50);
            EXPECT_EQ(*yuklenen, 1) << "no load on the page that went";
        }
    }
}

// A dialog page may wear the app bar instead of the dialog header: its back arrow closes it
// with nothing, and it keeps the background a pushed page has.
TEST_F(RotaParcalariTest, DialogSayfasiAppBarIleGeriOkuylaKapanir)
{
    auto* alttaki = new SayfaTabani(k("Alttaki"));
    nav->pushRoute(alttaki);
    auto ac = [](SayfaTabani* s, bool appBar, std::shared_ptr<std::optional<QVariant>> sonuc) -> QCoro::Task<void> {
        Kit::DialogBoyutu boyut;
        boyut.appBar = appBar;
        *sonuc = co_await Kit::dialogAc(s, boyut);
    };
    for (const bool appBar : {false, true}) {
        SCOPED_TRACE(appBar ? "app bar" : "dialog header");
        auto* s = new SayfaTabani(k("Ayarlar"));
        auto sonuc = std::make_shared<std::optional<QVariant>>();
        ac(s, appBar, sonuc);
        ASSERT_EQ(icerik(nav->top()), s);
        EXPECT_TRUE(Navigator::isDialogRoute(nav->top()));
        EXPECT_EQ(s->findChild<QWidget*>(k("appBar")) != nullptr, appBar);
        EXPECT_EQ(s->findChild<QWidget*>(k("dialogBasligi")) != nullptr, !appBar);
        EXPECT_EQ(s->autoFillBackground(), appBar) << "the page's background, else the dialog's surface";
        if (appBar) tikla(s->findChild<QToolButton*>(k("geri")));
        else s->kapat();
        ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
        EXPECT_FALSE(sonuc->value().isValid());
        EXPECT_EQ(icerik(nav->top()), alttaki);
    }
}

// A pop-up card under a button (the shell's user menu): right edges aligned, below the button,
// inside the window; a tap outside closes it with nothing, a value from inside comes back.
TEST_F(RotaParcalariTest, CapayaAcButonunAltindaAcilir)
{
    nav->resize(800, 600);
    auto* sayfa = new QWidget;
    auto* buton = new QPushButton(k("Menü"), sayfa);
    buton->setGeometry(600, 8, 120, 40);
    nav->pushRoute(sayfa);
    donder();
    for (const bool disari : {true, false}) {
        SCOPED_TRACE(disari);
        auto* kart = new QPushButton(k("Seç"));
        kart->setMinimumSize(200, 120);
        auto sonuc = std::make_shared<std::optional<QVariant>>();
        [](QWidget* i, QWidget* c, std::shared_ptr<std::optional<QVariant>> out) -> QCoro::Task<void> {
            *out = co_await Kit::capayaAc(i, c);
        }(kart, buton, sonuc);
        ASSERT_TRUE(bekleyin([&] { return icerik(nav->top()) == kart && kart->isVisible(); }));
        donder();
        const QWidget* yuzey = kart->parentWidget();
        const QRect r(yuzey->mapTo(nav.get(), QPoint(0, 0)), yuzey->size());
        EXPECT_EQ(r.top(), buton->mapTo(nav.get(), QPoint(0, 0)).y() + 48);
        EXPECT_EQ(r.right() + 1, buton->mapTo(nav.get(), QPoint(buton->width(), 0)).x());
        EXPECT_GE(r.width(), 220) << "at least as wide as a menu";
        if (disari) {
            QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(100, 400));
        } else {
            QObject::connect(kart, &QPushButton::clicked, kart, [kart] { Navigator::of(kart)->closeRoute(kart, 7); });
            tikla(kart);
        }
        ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
        EXPECT_EQ(sonuc->value().isValid(), !disari);
        if (!disari) { EXPECT_EQ(sonuc->value().toInt(), 7); }
        donder();
    }
}

// Signing in or out leaves one route: the new page; the pages and dialogs of before go, and
// whoever waited for one of them gets nothing.
TEST_F(RotaParcalariTest, TekBasinaAcOncekiRotalariKaldirir)
{
    const int once = nav->depth();
    QPointer<SayfaTabani> bir = new SayfaTabani(k("Bir"));
    nav->pushRoute(bir);
    QPointer<SayfaTabani> iki = new SayfaTabani(k("İki"));
    nav->pushRoute(iki);
    QPointer<SayfaTabani> dialog = new SayfaTabani(k("Dialog"));
    auto sonuc = std::make_shared<std::optional<QVariant>>();
    auto ac = [](SayfaTabani* s, std::shared_ptr<std::optional<QVariant>> out) -> QCoro::Task<void> {
        const Kit::DialogBoyutu boyut;
        *out = co_await Kit::dialogAc(s, boyut);
    };
    ac(dialog, sonuc);
    ASSERT_EQ(nav->depth(), once + 3);

    auto* yeni = new SayfaTabani(k("Yeni"));
    Kit::tekBasinaAc(yeni);
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(icerik(nav->top()), yeni);
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    EXPECT_FALSE(sonuc->value().isValid());
    donder();  // the routes go with deleteLater
    EXPECT_TRUE(!bir && !iki && !dialog) << "nothing of before stays";
    ASSERT_TRUE(bekleyin([&] { return yeni->isVisible(); }));
}

// The body host draws the page's title row: icon, title, subtitle and the page's actions; a new
// title or subtitle shows at once, and F5 still reloads.
TEST_F(RotaParcalariTest, GovdeBasligiSayfaninVerdikleriyle)
{
    auto* s = new ListeSayfasi<int>(k("Kasa Tanımları"), [](const int& i) { return qint64(i); });
    s->kartlar([](const int& i) { return KartGorunumu{.baslik = QString::number(i)}; });
    s->yukleyici([] { return hazirSayilar({1}); });
    s->setIkon(k("edit_note"));
    s->setAltBaslik(k("Kasaların adları ve açıklamaları"));
    QToolButton* ekle = s->eylemEkle(k("add"), k("Yeni Kasa"), k("yeniKasa"));
    SayfaCercevesi::of(s)->govdeBasligiKur();
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    QWidget* bar = gorunen<QWidget>("sayfaBasligi");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(etiket("sayfaBasligiMetni"), k("Kasa Tanımları"));
    EXPECT_EQ(etiket("sayfaAltBasligi"), k("Kasaların adları ve açıklamaları"));
    EXPECT_TRUE(gorunen<QLabel>("sayfaIkonu") != nullptr);
    EXPECT_TRUE(bar->isAncestorOf(ekle)) << "the actions sit in the title row";
    EXPECT_TRUE(bar->isAncestorOf(s->yenileButonu()));
    EXPECT_TRUE(ekle->isVisible());
    s->setBaslik(k("Kasalar"));
    s->setAltBaslik(QString());
    EXPECT_EQ(etiket("sayfaBasligiMetni"), k("Kasalar"));
    EXPECT_EQ(gorunen<QLabel>("sayfaAltBasligi"), nullptr) << "an empty subtitle takes no line";
    EXPECT_EQ(s->findChild<QWidget*>(k("appBar")), nullptr);
}

// The empty state offers the page's action; the bottom slot stays in every state.
TEST_F(RotaParcalariTest, BosDurumEylemiVeAltAlan)
{
    auto liste = std::make_shared<QList<int>>();
    auto* s = new ListeSayfasi<int>(k("Kasalar"), [](const int& i) { return qint64(i); });
    s->kartlar([](const int& i) { return KartGorunumu{.baslik = QString::number(i)}; });
    s->yukleyici([liste] { return hazirSayilar(*liste); });
    s->setBosGorunum(k("Henüz kasa yok"));
    int basilan = 0;
    s->setBosEylemi(k("Yeni Kasa"), [&] {
        ++basilan;
        liste->append(7);
        s->yukle();
    });
    auto* alt = new QLabel(k("3 sayıldı"));
    alt->setObjectName(k("sayac"));
    s->setAltAlan(alt);
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Bos; }));
    EXPECT_EQ(etiket("bosMetni"), k("Henüz kasa yok"));
    EXPECT_NE(gorunen<QLabel>("sayac"), nullptr);
    auto* eylem = gorunen<QPushButton>("bosEylemi");
    ASSERT_NE(eylem, nullptr);
    EXPECT_EQ(s->bosEylemiButonu(), eylem);
    EXPECT_EQ(eylem->text(), k("Yeni Kasa"));
    tikla(eylem);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    EXPECT_EQ(basilan, 1);
    EXPECT_NE(gorunen<QLabel>("sayac"), nullptr);
    EXPECT_GT(alt->geometry().top(), s->gorunum()->mapTo(s, QPoint(0, 0)).y()) << "under the list";
    s->setBosEylemi(QString(), {});
    liste->clear();
    s->yukle();
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Bos; }));
    EXPECT_EQ(gorunen<QPushButton>("bosEylemi"), nullptr);
}

// One table of pages: the drawer's groups and pages (ids, titles, icons, modules, in order)
// come from it, each page's right is read from it, and every page the program registers has
// its descriptor.
TEST_F(RotaParcalariTest, SayfaTanimlariMenununKaynagi)
{
    const QList<EntMenuGrup> gruplar = Static().tumMenuGruplari();
    ASSERT_EQ(gruplar.size(), SayfaTanimlari::gruplar().size());
    QList<int> menudekiler;
    QSet<int> gorulen;
    for (int g = 0; g < gruplar.size(); ++g) {
        const MenuGrupTanimi& t = SayfaTanimlari::gruplar().at(g);
        EXPECT_EQ(gruplar[g].baslik, t.baslik);
        EXPECT_EQ(gruplar[g].modul, t.modul);
        for (const EntSayfa& s : gruplar[g].sayfalar) {
            const SayfaTanimi* d = SayfaTanimlari::bul(s.id);
            ASSERT_NE(d, nullptr) << s.id;
            EXPECT_EQ(d->baslik, s.baslik);
            EXPECT_EQ(d->ikon, s.ikon);
            EXPECT_EQ(d->modul, t.modul) << s.id;
            EXPECT_FALSE(gorulen.contains(s.id)) << "twice: " << s.id;
            gorulen.insert(s.id);
            menudekiler.append(s.id);
        }
    }
    EXPECT_EQ(menudekiler.size(), SayfaTanimlari::hepsi().size()) << "every descriptor is on the menu";
    // The shown ids and titles stay the ones users and stored permissions know.
    EXPECT_EQ(menudekiler.mid(0, 6), (QList<int>{1, 101, 105, 109, 8, 107}));
    EXPECT_EQ(SayfaTanimlari::bul(SayfaId::KasaTanimlari)->baslik, k("Kasa Tanımları"));
    EXPECT_EQ(SayfaTanimlari::bul(999), nullptr);

    // Entry screens need the write level.
    QList<int> yazma;
    for (const SayfaTanimi& d : SayfaTanimlari::hepsi())
        if (Yetkiler::yazmaSayfasi(sayfaNo(d.id))) yazma.append(sayfaNo(d.id));
    std::sort(yazma.begin(), yazma.end());
    EXPECT_EQ(yazma, (QList<int>{105, 106, 108, 109, 110, 121, 122, 125}));

    // Pages hidden without e-invoicing, by their descriptor.
    const auto hepsiGorur = [](const QString&) { return 2; };
    const auto sayfaIzni = [](int, const QString&) { return true; };
    QSet<int> kapali;
    for (const EntMenuGrup& g : Static::filtrele(gruplar, hepsiGorur, sayfaIzni, false))
        for (const EntSayfa& s : g.sayfalar) kapali.insert(s.id);
    EXPECT_FALSE(kapali.contains(113));
    EXPECT_FALSE(kapali.contains(130));
    EXPECT_EQ(kapali.size(), menudekiler.size() - 2);

    // A registration by descriptor id is found by its number.
    SayfaKayitlari::kaydet(SayfaId::KasaDurumu, [] { return new SayfaTabani(k("Kasa Durumu")); });
    const SayfaKayitlari::Fabrika f = SayfaKayitlari::bul(123);
    ASSERT_TRUE(static_cast<bool>(f));
    std::unique_ptr<QWidget> w(f());
    EXPECT_EQ(static_cast<SayfaTabani*>(w.get())->baslik(), k("Kasa Durumu"));
}

}  // namespace
