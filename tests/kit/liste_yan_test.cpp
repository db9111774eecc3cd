// The list page's second step: side data and follow-up loads under latest-load-wins, rows known
// by position, a page without a search box, the chip filter, the row menu, the card's badge,
// dimming and section rows, and the editable record model.
#include "kit_ortam.h"

#include "library/widgets/cip.satiri.h"
#include "library/widgets/liste.kart.model.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyleHints>

using namespace kitortam;

namespace {

struct Kalem {
    qint64 id = 0;
    QString ad;
    QString grup;
    double tutar = 0;
    bool operator==(const Kalem&) const = default;
};

const QList<Kalem> kIlk = {{1, k("Çay"), k("Gıda"), 10}, {2, k("Kalem"), k("Kırtasiye"), 3}};
const QList<Kalem> kIkinci = {{1, k("Çay"), k("Gıda"), 10}, {2, k("Kalem"), k("Kırtasiye"), 3}, {3, k("Şeker"), k("Gıda"), 7}};

// What one load of the list answers: its rows, a summary line and the chip options.
struct Yanit {
    QList<Kalem> kalemler;
    QString ozet;
    QStringList gruplar;
};

QCoro::Task<Yanit> elleYanit(std::shared_ptr<ElleCevap> c)
{
    const QString hangi = co_await elleGorev(c);
    if (hangi == QStringLiteral("1")) co_return Yanit{kIlk, k("2 kalem"), {k("Gıda"), k("Kırtasiye")}};
    co_return Yanit{kIkinci, k("3 kalem"), {k("Gıda"), k("Kırtasiye")}};
}

// Balances by id; the answer text is the tag every balance gets (so a test sees whose they are).
QCoro::Task<QHash<qint64, QString>> elleBakiye(std::shared_ptr<ElleCevap> c, QList<qint64> idler)
{
    const QString etiket = co_await elleGorev(c);
    QHash<qint64, QString> b;
    for (const qint64 id : idler) b.insert(id, etiket);
    co_return b;
}

QCoro::Task<QList<Kalem>> hazirKalemler(QList<Kalem> l)
{
    co_return l;
}

QCoro::Task<Yanit> hazirYanit(Yanit y)
{
    co_return y;
}

// A list page whose loads and follow-ups the test answers by hand.
struct ElleListe {
    ListeSayfasi<Kalem>* s = nullptr;
    std::shared_ptr<std::vector<std::shared_ptr<ElleCevap>>> yuklemeler = std::make_shared<std::vector<std::shared_ptr<ElleCevap>>>();
    std::shared_ptr<std::vector<std::shared_ptr<ElleCevap>>> takipler = std::make_shared<std::vector<std::shared_ptr<ElleCevap>>>();
    std::shared_ptr<QString> ozet = std::make_shared<QString>();
    std::shared_ptr<QHash<qint64, QString>> bakiye = std::make_shared<QHash<qint64, QString>>();

    ElleListe()
    {
        s = new ListeSayfasi<Kalem>(k("Kalemler"), [](const Kalem& x) { return x.id; });
        auto b = bakiye;
        s->kartlar([b](const Kalem& x) { return KartGorunumu{.baslik = x.ad, .altYazi = b->value(x.id)}; });
        s->cipSuzgeci([](const Kalem& x) { return x.grup; });
        auto y = yuklemeler;
        auto o = ozet;
        auto* sayfa = s;
        s->yanliYukleyici(
            [y] {
                y->push_back(std::make_shared<ElleCevap>());
                return elleYanit(y->back());
            },
            [o, sayfa](Yanit yanit) {
                *o = yanit.ozet;
                sayfa->setCipSecenekleri(yanit.gruplar);
                return yanit.kalemler;
            });
        auto t = takipler;
        s->takipYukleyici(
            [t](const QList<Kalem>& l) {
                QList<qint64> idler;
                for (const Kalem& x : l) idler.append(x.id);
                t->push_back(std::make_shared<ElleCevap>());
                return elleBakiye(t->back(), idler);
            },
            [b, sayfa](QHash<qint64, QString> yeni) {
                *b = std::move(yeni);
                sayfa->model()->gorunumYenile();
            });
    }
};

class ListeYanTest : public KitOrtami {
protected:
    static QStringList basliklar(QAbstractItemView* v)
    {
        QStringList out;
        for (int r = 0; r < v->model()->rowCount(); ++r) out << v->model()->index(r, 0).data().toString();
        return out;
    }
    static QStringList altYazilar(QAbstractItemView* v)
    {
        QStringList out;
        for (int r = 0; r < v->model()->rowCount(); ++r) out << v->model()->index(r, 0).data(ListeKartRol::AltYazi).toString();
        return out;
    }
};

// Two loads overlap and the older answers last: neither its rows, nor its side data, nor its
// follow-up ever show. Follow-ups overlap too (one after the load, one asked for), and a load
// started while a follow-up waits drops that follow-up.
TEST_F(ListeYanTest, YanVeriVeTakipEnSonYuklemeKazanir)
{
    ElleListe e;
    nav->pushRoute(e.s);
    ASSERT_TRUE(bekleyin([&] { return e.yuklemeler->size() == 1; }));
    e.s->yukle();
    ASSERT_EQ(e.yuklemeler->size(), 2u);

    e.yuklemeler->at(1)->ver(k("2"));
    ASSERT_TRUE(bekleyin([&] { return e.s->durum() == SayfaTabani::Durum::Icerik; }));
    EXPECT_EQ(*e.ozet, k("3 kalem"));
    EXPECT_EQ(basliklar(e.s->gorunum()), (QStringList{k("Çay"), k("Kalem"), k("Şeker")}));
    ASSERT_EQ(e.takipler->size(), 1u) << "the follow-up runs after the load that applied";

    e.yuklemeler->at(0)->ver(k("1"));  // the older load answers late
    donder();
    EXPECT_EQ(*e.ozet, k("3 kalem")) << "the older load's side data never shows";
    EXPECT_EQ(e.s->model()->rowCount(), 3);
    EXPECT_EQ(e.takipler->size(), 1u) << "nor does it start a follow-up";

    // A follow-up asked for while the first waits; the first answers last and is dropped.
    e.s->takipYenile();
    ASSERT_EQ(e.takipler->size(), 2u);
    e.takipler->at(1)->ver(k("yeni"));
    donder();
    EXPECT_EQ(altYazilar(e.s->gorunum()), (QStringList{k("yeni"), k("yeni"), k("yeni")}));
    e.takipler->at(0)->ver(k("eski"));
    donder();
    EXPECT_EQ(altYazilar(e.s->gorunum()), (QStringList{k("yeni"), k("yeni"), k("yeni")})) << "an older follow-up never applies";
    EXPECT_EQ(e.s->tamamlananTakip(), 1);

    // A load starts while a follow-up waits: that follow-up belongs to rows about to go.
    e.s->takipYenile();
    ASSERT_EQ(e.takipler->size(), 3u);
    e.s->yukle();
    e.takipler->at(2)->ver(k("bayat"));
    donder();
    EXPECT_FALSE(e.bakiye->values().contains(k("bayat")));
    e.yuklemeler->back()->ver(k("1"));
    ASSERT_TRUE(bekleyin([&] { return e.s->model()->rowCount() == 2; }));
    ASSERT_EQ(e.takipler->size(), 4u);
    e.takipler->back()->ver(k("son"));
    donder();
    EXPECT_EQ(altYazilar(e.s->gorunum()), (QStringList{k("son"), k("son")}));
    EXPECT_EQ(*e.ozet, k("2 kalem"));
}

// Once the page is gone, a follow-up's answer touches nothing.
TEST_F(ListeYanTest, SayfaGidinceTakipUygulanmaz)
{
    ElleListe e;
    auto bakiye = e.bakiye;
    auto takipler = e.takipler;
    nav->pushRoute(e.s);
    ASSERT_TRUE(bekleyin([&] { return e.yuklemeler->size() == 1; }));
    e.yuklemeler->at(0)->ver(k("1"));
    ASSERT_TRUE(bekleyin([&] { return takipler->size() == 1; }));
    QPointer<ListeSayfasi<Kalem>> s(e.s);
    e.s->kapat();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(s.isNull());
    takipler->at(0)->ver(k("geç"));
    donder();
    EXPECT_TRUE(bakiye->isEmpty());
}

// Chips come with the load; a chip filters the loaded rows, "Tümü" shows them all, the choice
// outlives a reload, and the search box filters within the chosen chip.
TEST_F(ListeYanTest, CipSuzgeciYuklemeyleGelir)
{
    ElleListe e;
    nav->pushRoute(e.s);
    ASSERT_TRUE(bekleyin([&] { return e.yuklemeler->size() == 1; }));
    e.yuklemeler->at(0)->ver(k("2"));
    ASSERT_TRUE(bekleyin([&] { return e.s->durum() == SayfaTabani::Durum::Icerik; }));
    auto* cipler = gorunen<CipSatiri>("cipler");
    ASSERT_NE(cipler, nullptr);
    EXPECT_EQ(cipler->secenekler(), (QStringList{k("Tümü"), k("Gıda"), k("Kırtasiye")}));
    tikla(cipler->cip(k("Gıda")));
    EXPECT_EQ(basliklar(e.s->gorunum()), (QStringList{k("Çay"), k("Şeker")}));
    e.s->yukle();
    e.yuklemeler->back()->ver(k("2"));
    ASSERT_TRUE(bekleyin([&] { return e.s->tamamlananYukleme() == 2; }));
    EXPECT_EQ(e.s->seciliCip(), k("Gıda"));
    EXPECT_EQ(basliklar(e.s->gorunum()), (QStringList{k("Çay"), k("Şeker")}));
    e.s->model()->setAramaMetni([](const Kalem& x) { return x.ad; });
    yaz(e.s->aramaKutusu(), k("şek"));
    EXPECT_EQ(basliklar(e.s->gorunum()), (QStringList{k("Şeker")}));
    yaz(e.s->aramaKutusu(), QString());
    tikla(cipler->cip(k("Tümü")));
    EXPECT_EQ(e.s->gorunum()->model()->rowCount(), 3);
}

// A chip that leaves none of the loaded rows is the empty state, also after a reload; the rows it
// hides still get their follow-up, and another chip shows them again.
TEST_F(ListeYanTest, KayitsizCipBosDurumTakipYineCalisir)
{
    auto* s = new ListeSayfasi<Kalem>(k("Kalemler"), [](const Kalem& x) { return x.id; });
    s->kartlar([](const Kalem& x) { return KartGorunumu{.baslik = x.ad}; });
    s->cipSuzgeci([](const Kalem& x) { return x.grup; });
    s->yanliYukleyici([] { return hazirYanit(Yanit{kIkinci, {}, {k("Gıda"), k("Boya")}}); },
                      [s](Yanit y) {
                          s->setCipSecenekleri(y.gruplar);
                          return y.kalemler;
                      });
    auto takip = std::make_shared<int>(0);
    s->takipYukleyici([](const QList<Kalem>& l) { return hazirKalemler(l); }, [takip](QList<Kalem>) { ++*takip; });
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik && *takip == 1; }));
    auto* cipler = gorunen<CipSatiri>("cipler");
    ASSERT_NE(cipler, nullptr);
    tikla(cipler->cip(k("Boya")));
    EXPECT_EQ(s->durum(), SayfaTabani::Durum::Bos);
    s->yukle();
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 2; }));
    EXPECT_EQ(s->seciliCip(), k("Boya"));
    EXPECT_EQ(s->durum(), SayfaTabani::Durum::Bos);
    ASSERT_TRUE(bekleyin([&] { return *takip == 2; })) << "the hidden rows still get their follow-up";
    tikla(cipler->cip(k("Gıda")));
    EXPECT_EQ(s->durum(), SayfaTabani::Durum::Icerik);
    EXPECT_EQ(s->gorunum()->model()->rowCount(), 2);
}

// Rows without an id: two equal rows stay two rows; a tap, a mark and a removal go by position.
TEST_F(ListeYanTest, KimliksizSatirlarKonumla)
{
    const QList<Kalem> satirlar = {{0, k("Devir"), {}, 5}, {0, k("Fiş"), {}, 2}, {0, k("Fiş"), {}, 2}, {0, k("İade"), {}, 1}};
    auto* s = new ListeSayfasi<Kalem>(k("Hareketler"));
    s->kartlar([](const Kalem& x) { return KartGorunumu{.baslik = x.ad}; });
    s->yukleyici([satirlar] { return hazirKalemler(satirlar); });
    QList<int> acilan;
    s->acildi = [&](const Kalem& x) { acilan.append(int(s->model()->kimlik(x))); };
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    EXPECT_EQ(s->model()->rowCount(), 4);
    satiraTikla(s->gorunum(), 2);
    satiraTikla(s->gorunum(), 1);
    EXPECT_EQ(acilan, (QList<int>{2, 1}));

    KayitModeli<Kalem>& m = *s->model();
    m.setSecili(2, true);
    m.setSecili(3, true);
    EXPECT_EQ(m.seciliKayitlar(), (QList<Kalem>{satirlar[2], satirlar[3]}));
    ASSERT_TRUE(m.sil(1));
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_TRUE(m.secili(1)) << "the marks move up with their rows";
    EXPECT_TRUE(m.secili(2));
    EXPECT_FALSE(m.secili(3));
    EXPECT_EQ(m.secimSirasiyla(), (QList<Kalem>{satirlar[2], satirlar[3]}));
    m.setSecili(1, false);
    EXPECT_EQ(m.secimSirasiyla(), (QList<Kalem>{satirlar[3]}));
    EXPECT_EQ(m.index(2, 0).data(KayitRol::Kimlik).toLongLong(), 2);
}

// A page without a search box has none in its Tab order, hidden or not: the list takes the
// keyboard when it opens, and the actions row keeps its place.
TEST_F(ListeYanTest, AramaKutusuOlmayanSayfa)
{
    auto* s = new ListeSayfasi<Kalem>(k("Kalemler"), [](const Kalem& x) { return x.id; });
    s->kartlar([](const Kalem& x) { return KartGorunumu{.baslik = x.ad}; });
    s->yukleyici([] { return hazirKalemler(kIkinci); });
    s->aramasiz();
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    EXPECT_EQ(s->aramaKutusu(), nullptr);
    EXPECT_TRUE(s->findChildren<QLineEdit*>().isEmpty());
    ASSERT_TRUE(bekleyin([&] { return s->window()->focusWidget() == s->gorunum(); }));
    EXPECT_TRUE(s->yenileButonu()->isVisible());
    tusaBas(s->gorunum(), Qt::Key_F5);
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 2; })) << "F5 works at once";
}

// The row menu opens on a right click, the menu key and a long press, on the row it was asked
// for; a destructive entry is marked; a long press does not also open the record; a section row
// has neither menu nor tap.
TEST_F(ListeYanTest, SatirMenusuUcYoldanAcilir)
{
    const QList<Kalem> satirlar = {{1, k("Çay"), k("Gıda"), 10}, {-1, k("Kırtasiye"), {}, 0}, {2, k("Kalem"), k("Kırtasiye"), 3}};
    auto* s = new ListeSayfasi<Kalem>(k("Kalemler"), [](const Kalem& x) { return x.id; });
    s->kartlar([](const Kalem& x) {
        return KartGorunumu{.baslik = x.ad, .rozet = x.tutar > 5 ? k("Çok") : QString(), .soluk = x.tutar < 5, .ayirici = x.id < 0};
    });
    s->yukleyici([satirlar] { return hazirKalemler(satirlar); });
    QStringList olanlar;
    s->acildi = [&](const Kalem& x) { olanlar << k("aç ") + x.ad; };
    s->satirMenusu = [&](const Kalem& x) {
        return QList<SatirMenuOgesi>{{k("Düzenle"), k("edit"), false, [&, x] { olanlar << k("düzenle ") + x.ad; }},
                                     {k("Sil"), k("delete"), true, [&, x] { olanlar << k("sil ") + x.ad; }}};
    };
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    QAbstractItemView* v = s->gorunum();

    satiraSagTikla(v, 2);
    menudenSec(k("Sil"));
    ASSERT_TRUE(bekleyin([&] { return !olanlar.isEmpty(); }));
    EXPECT_EQ(olanlar, QStringList{k("sil Kalem")});

    satiraSagTikla(v, 0);
    ASSERT_TRUE(bekleyin([&] { return acikMenu() != nullptr; }));
    QMenu* m = acikMenu();
    ASSERT_EQ(m->actions().size(), 2);
    EXPECT_FALSE(m->actions().at(0)->property("yikici").toBool());
    EXPECT_TRUE(m->actions().at(1)->property("yikici").toBool()) << "drawn in the danger colour";
    m->close();
    donder();

    // The menu key, on the current row.
    v->setFocus();
    v->setCurrentIndex(v->model()->index(0, 0));
    QContextMenuEvent tus(QContextMenuEvent::Keyboard, QPoint(4, 4), v->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(v, &tus);
    menudenSec(k("Düzenle"));
    ASSERT_TRUE(bekleyin([&] { return olanlar.size() == 2; }));
    EXPECT_EQ(olanlar.last(), k("düzenle Çay"));

    // A long press: the menu, and no tap on release.
    const QPoint orta = v->visualRect(v->model()->index(2, 0)).center();
    QTest::mousePress(v->viewport(), Qt::LeftButton, {}, orta);
    ASSERT_TRUE(bekleyin([&] { return acikMenu() != nullptr; }));
    // The finger lifts on the row (straight to it: the open menu would take it otherwise).
    QMouseEvent birak(QEvent::MouseButtonRelease, orta, v->viewport()->mapToGlobal(orta), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(v->viewport(), &birak);
    donder();
    EXPECT_EQ(olanlar.size(), 2) << "the release opened nothing";
    menudenSec(k("Düzenle"));
    ASSERT_TRUE(bekleyin([&] { return olanlar.size() == 3; }));
    EXPECT_EQ(olanlar.last(), k("düzenle Kalem"));
    satiraTikla(v, 2);
    EXPECT_EQ(olanlar.last(), k("aç Kalem")) << "a short tap still opens the record";

    // The section row: no menu, no tap, shorter than a card.
    const qsizetype once = olanlar.size();
    satiraSagTikla(v, 1);
    satiraTikla(v, 1);
    donder();
    EXPECT_EQ(acikMenu(), nullptr);
    EXPECT_EQ(olanlar.size(), once);
    EXPECT_LT(v->visualRect(v->model()->index(1, 0)).height(), v->visualRect(v->model()->index(0, 0)).height());
    EXPECT_EQ(v->model()->index(0, 0).data(KayitRol::Rozet).toString(), k("Çok"));
    EXPECT_FALSE(v->model()->index(0, 0).data(KayitRol::Soluk).toBool());
    EXPECT_TRUE(v->model()->index(2, 0).data(KayitRol::Soluk).toBool());
}

// The badge is drawn right after the title, in its colour, and a dimmed card is paler than the
// same card undimmed.
TEST_F(ListeYanTest, RozetBasliktanSonraSolukKartSoluk)
{
    struct Durum {
        const char* ad;
        KartGorunumu kart;
    };
    const QColor rozetRengi(0xC6, 0x28, 0x28);
    QList<QImage> resimler;
    for (const Durum& d : {Durum{"plain", KartGorunumu{.baslik = k("Çay")}},
                           Durum{"badge", KartGorunumu{.baslik = k("Çay"), .rozet = k("Pasif Değil"), .rozetRengi = rozetRengi}},
                           Durum{"dimmed", KartGorunumu{.baslik = k("Çay"), .soluk = true}}}) {
        SCOPED_TRACE(d.ad);
        auto* s = new ListeSayfasi<Kalem>(k("Kalemler"), [](const Kalem& x) { return x.id; });
        const KartGorunumu kart = d.kart;
        s->kartlar([kart](const Kalem&) { return kart; });
        s->yukleyici([] { return hazirKalemler({kIlk.first()}); });
        nav->pushRoute(s);
        ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
        donder();
        QAbstractItemView* v = s->gorunum();
        // Over a white ground, as the page shows the list.
        const QPixmap satirResmi = v->viewport()->grab(v->visualRect(v->model()->index(0, 0)));
        QImage zemin(satirResmi.size(), QImage::Format_ARGB32);
        zemin.fill(Qt::white);
        QPainter p(&zemin);
        p.drawPixmap(0, 0, satirResmi);
        p.end();
        resimler << zemin;
        s->kapat();
        donder();
    }
    ASSERT_EQ(resimler.size(), 3);
    const auto renkliSutunlar = [](const QImage& im, const QColor& c) {
        int ilk = -1;
        for (int x = 0; x < im.width() && ilk < 0; ++x)
            for (int y = 0; y < im.height(); ++y) {
                const QColor p = im.pixelColor(x, y);
                if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 && std::abs(p.blue() - c.blue()) < 40) {
                    ilk = x;
                    break;
                }
            }
        return ilk;
    };
    const int rozetX = renkliSutunlar(resimler[1], rozetRengi);
    EXPECT_GT(rozetX, 60) << "after the avatar and the title";
    EXPECT_LT(rozetX, resimler[1].width() / 2);
    EXPECT_EQ(renkliSutunlar(resimler[0], rozetRengi), -1);
    // Darkest painted pixel (the title): the dimmed one is lighter.
    const auto enKoyu = [](const QImage& im) {
        int k = 255;
        for (int x = 0; x < im.width(); ++x)
            for (int y = 0; y < im.height(); ++y)
                k = std::min(k, qGray(im.pixel(x, y)));
        return k;
    };
    EXPECT_GT(enKoyu(resimler[2]), enKoyu(resimler[0]) + 40);
}

// Editable rows: a setter per column takes a typed value (or refuses it), the changed rows are
// the ones to save, in row order; a load or a save forgets them.
TEST(KayitModeli, DuzenlenebilirSutunlarVeDegisenSatirlar)
{
    KayitModeli<Kalem> m([](const Kalem& x) { return x.id; });
    m.setKolonlar({{k("Ad"), [](const Kalem& x) { return x.ad; }},
                   {k("Tutar"), [](const Kalem& x) { return x.tutar; }, Qt::AlignRight, KolonBicimi::para, {}, {},
                    [](Kalem& x, const QVariant& v) {
                        bool tamam = false;
                        const double d = v.toString().replace(u',', u'.').toDouble(&tamam);
                        if (!tamam || d < 0) return false;
                        x.tutar = d;
                        return true;
                    }}});
    m.setKayitlar(kIkinci);
    QList<qint64> bildirilen;
    m.degisince = [&](qint64 id) { bildirilen.append(id); };
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(m.index(2, 1).data(Qt::EditRole).toDouble(), 7.0) << "an editor starts from the value";

    struct Yazim {
        int satir, kolon;
        QString metin;
        bool kabul;
    };
    for (const Yazim& y : {Yazim{2, 1, k("12,5"), true}, Yazim{0, 1, k("abc"), false}, Yazim{0, 1, k("-3"), false},
                           Yazim{0, 0, k("Yeni ad"), false}, Yazim{0, 1, k("4"), true}}) {
        SCOPED_TRACE(y.metin.toStdString());
        EXPECT_EQ(m.setData(m.index(y.satir, y.kolon), y.metin, Qt::EditRole), y.kabul);
    }
    EXPECT_EQ(m.kayit(2).tutar, 12.5);
    EXPECT_EQ(m.index(2, 1).data().toString(), Islemler::fiyatFormat(12.5)) << "the cell shows the new value";
    EXPECT_EQ(m.kayit(0).ad, k("Çay"));
    EXPECT_EQ(bildirilen, (QList<qint64>{3, 1}));
    EXPECT_TRUE(m.degisiklikVar());
    EXPECT_EQ(m.degisenler(), (QList<Kalem>{{1, k("Çay"), k("Gıda"), 4}, {3, k("Şeker"), k("Gıda"), 12.5}})) << "in row order";
    EXPECT_TRUE(m.index(0, 0).data(KayitRol::Degisti).toBool());
    EXPECT_FALSE(m.index(1, 0).data(KayitRol::Degisti).toBool());
    m.degisiklikleriUnut();
    EXPECT_FALSE(m.degisiklikVar());
    EXPECT_EQ(m.kayit(2).tutar, 12.5) << "a save keeps the values";
    ASSERT_TRUE(m.setData(m.index(1, 1), k("1"), Qt::EditRole));
    m.setKayitlar(kIkinci);
    EXPECT_TRUE(m.degisenler().isEmpty()) << "a load brings the server's rows";

    // A card list's field: a setter with its own editor text.
    KayitModeli<Kalem> kartlar([](const Kalem& x) { return x.id; });
    kartlar.setKart([](const Kalem& x) { return KartGorunumu{.baslik = x.ad}; });
    kartlar.setYazici(
        0, [](Kalem& x, const QVariant& v) { x.ad = v.toString().trimmed(); return !x.ad.isEmpty(); },
        [](const Kalem& x) { return QVariant(x.ad.toUpper()); });
    kartlar.setKayitlar(kIlk);
    EXPECT_EQ(kartlar.index(1, 0).data(Qt::EditRole).toString(), k("KALEM"));
    EXPECT_TRUE(kartlar.setData(kartlar.index(1, 0), k(" Defter "), Qt::EditRole));
    EXPECT_EQ(kartlar.index(1, 0).data().toString(), k("Defter")) << "the card projection reads the edited record";
    EXPECT_FALSE(kartlar.setData(kartlar.index(0, 0), k("  "), Qt::EditRole));
    EXPECT_EQ(kartlar.degisenler(), (QList<Kalem>{{2, k("Defter"), k("Kırtasiye"), 3}}));
}

}  // namespace
