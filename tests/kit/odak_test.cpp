// The keyboard on the page: back on the control that had it after a reload (unless the user
// moved it), F5 at once; kept by the page through its first load under the loading overlay;
// Enter on a destructive question cancels; the page paints its ground.
#include "kit_ortam.h"

#include "library/models/ent.kasa.h"
#include "library/servisler/kasa/servis.kasa.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <thread>

using namespace kitortam;

namespace {

struct OtSatir {
    qint64 id = 0;
    QString ad;
};

QCoro::Task<QList<OtSatir>> elleSatirlar(std::shared_ptr<ElleCevap> c)
{
    co_await elleGorev(c);
    co_return QList<OtSatir>{{1, QStringLiteral("Bir")}, {2, QStringLiteral("İki")}};
}

class OdakTest : public KitOrtami {};

TEST_F(OdakTest, YenilemedenSonraOdakYerineDoner)
{
    auto cevaplar = std::make_shared<std::vector<std::shared_ptr<ElleCevap>>>();
    auto* s = new ListeSayfasi<OtSatir>(QStringLiteral("Satırlar"), [](const OtSatir& x) { return x.id; });
    s->kartlar([](const OtSatir& x) { return KartGorunumu{.baslik = x.ad}; });
    s->yukleyici([cevaplar] {
        cevaplar->push_back(std::make_shared<ElleCevap>());
        return elleSatirlar(cevaplar->back());
    });
    nav->pushRoute(s);
    nav->activateWindow();
    QApplication::setActiveWindow(nav.get());
    const auto odakta = [&] { return s->window()->focusWidget(); };
    ASSERT_TRUE(bekleyin([&] { return cevaplar->size() == 1; }));
    cevaplar->back()->ver(QString());
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    s->gorunum()->setFocus();
    ASSERT_EQ(odakta(), s->gorunum());

    // F5 on the list: the list hides while the rows load, and has the keyboard again after.
    tusaBas(s->gorunum(), Qt::Key_F5);
    ASSERT_EQ(cevaplar->size(), 2u);
    EXPECT_TRUE(s->yukleniyor());
    cevaplar->back()->ver(QString());
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    EXPECT_EQ(odakta(), s->gorunum());
    tusaBas(s->gorunum(), Qt::Key_F5);
    EXPECT_EQ(cevaplar->size(), 3u) << "F5 works at once after the reload";

    // The user goes to the search box while the rows load: the keyboard stays there.
    s->aramaKutusu()->setFocus();
    cevaplar->back()->ver(QString());
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
    EXPECT_EQ(odakta(), s->aramaKutusu());
}

// A page whose first control comes with its rows: it holds the keyboard meanwhile.
class GecGelenSayfa : public SayfaTabani {
public:
    GecGelenSayfa() : SayfaTabani(QStringLiteral("Geç gelen"))
    {
        auto* icerik = new QWidget;
        auto* l = new QVBoxLayout(icerik);
        ilk = new QLineEdit(icerik);
        ikinci = new QLineEdit(icerik);
        l->addWidget(ilk);
        l->addWidget(ikinci);
        setIcerik(icerik);
        yukleyici([] { return KasaServis().kasaListesi(false, true); },
                  [](ListeYaniti<EntKasa> l) { return l.basarisiz() ? Durum::Hata : Durum::Icerik; });
    }
    QLineEdit* ilk = nullptr;
    QLineEdit* ikinci = nullptr;

protected:
    QWidget* ilkOdak() const override { return ilk; }
};

// A page's first load behind the loading overlay (a request that shows it): the keyboard is where
// the page put it once the rows are in, not on the route, whose next Tab would leave the page for
// the app bar's user menu. Tab then goes to the page's next control, F5 reloads at once and the
// keyboard is back after that load too. A Tab pressed while the overlay is up lands where it
// would on the shown page.
TEST_F(OdakTest, IlkYuklemeOrtusundenSonraKlavyeSayfada)
{
    struct Kurulan {
        SayfaTabani* sayfa;
        QWidget* ilk;     // has the keyboard after the load
        QWidget* ikinci;  // a Tab from there
    };
    const auto liste = [](bool aramali) -> Kurulan {
        auto* s = new ListeSayfasi<EntKasa>(QStringLiteral("Kasalar"), [](const EntKasa& k) { return k.id.value_or(0); });
        s->kartlar([](const EntKasa& k) { return KartGorunumu{.baslik = k.ad.value_or(QString())}; });
        if (!aramali) s->aramasiz();
        s->yukleyici([] { return KasaServis().kasaListesi(false, true); });
        auto* alt = new QPushButton(QStringLiteral("Alt"));  // the page's control after the list
        s->setAltAlan(alt);
        QWidget* gorunum = s->gorunum();
        return Kurulan{s, aramali ? s->aramaKutusu() : gorunum, aramali ? gorunum : alt};
    };
    struct Satir {
        const char* ad;
        std::function<Kurulan()> kur;
    };
    const Satir satirlar[] = {
        {"the page holds the keyboard itself", [] {
             auto* s = new SayfaTabani(QStringLiteral("Durum"));
             auto* icerik = new QWidget;
             auto* l = new QVBoxLayout(icerik);
             l->addWidget(new QLineEdit(icerik));
             s->setIcerik(icerik);
             s->yukleyici([] { return KasaServis().kasaListesi(false, true); },
                          [](ListeYaniti<EntKasa> l) { return l.basarisiz() ? SayfaTabani::Durum::Hata : SayfaTabani::Durum::Icerik; });
             // The actions row comes first, then the content.
             return Kurulan{s, s, s->yenileButonu()};
         }},
        {"a list page with its search box", [liste] { return liste(true); }},
        {"a list page without a search box", [liste] { return liste(false); }},
        {"the first control comes with the rows", [] {
             auto* s = new GecGelenSayfa;
             return Kurulan{s, s->ilk, s->ikinci};
         }},
    };
    // The answer waits until the test lets it go, so the overlay is up for as long as it likes;
    // let go however the test ends.
    struct Kapi {
        std::shared_ptr<std::atomic<bool>> acik = std::make_shared<std::atomic<bool>>(true);
        ~Kapi() { acik->store(true); }
    } kapi;
    server.setHandler("/api/Kasa/KasaListesi", [acik = kapi.acik](const FakeApiServer::Istek&) {
        while (!acik->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return FakeApiServer::ok(R"([{"id":1,"ad":"Merkez"},{"id":2,"ad":"Banka"}])");
    });
    const auto ortuUstte = [&] { return nav->depth() == 3 && Navigator::isDialogRoute(nav->top()); };
    for (const Satir& satir : satirlar) {
        for (const bool tabYuklenirken : {false, true}) {
            SCOPED_TRACE(std::string(satir.ad) + (tabYuklenirken ? ", Tab while loading" : ""));
            kapi.acik->store(false);
            const Kurulan k = satir.kur();
            const int istek = server.count("/api/Kasa/KasaListesi");
            nav->pushRoute(k.sayfa);
            ASSERT_TRUE(bekleyin(ortuUstte)) << "the loading overlay over the page";
            if (tabYuklenirken) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            kapi.acik->store(true);
            ASSERT_TRUE(bekleyin([&] { return k.sayfa->tamamlananYukleme() == 1 && nav->depth() == 2; }));
            donder();
            const auto odakta = [] {
                QWidget* f = QApplication::focusWidget();
                return f ? f->objectName() + QLatin1Char('@') + f->metaObject()->className() : QStringLiteral("(none)");
            };
            if (tabYuklenirken) {
                EXPECT_EQ(QApplication::focusWidget(), k.ikinci) << odakta().toStdString();
                nav->pop();
                donder();
                continue;
            }
            EXPECT_EQ(QApplication::focusWidget(), k.ilk) << odakta().toStdString();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            kapi.acik->store(false);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
            EXPECT_EQ(k.sayfa->calisanYukleme(), 1) << "F5 reloads at once";
            ASSERT_TRUE(bekleyin(ortuUstte));
            kapi.acik->store(true);
            ASSERT_TRUE(bekleyin([&] { return k.sayfa->tamamlananYukleme() == 2 && nav->depth() == 2; }));
            EXPECT_EQ(server.count("/api/Kasa/KasaListesi"), istek + 2);
            donder();
            EXPECT_EQ(QApplication::focusWidget(), k.ilk) << "after the reload: " << odakta().toStdString();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), k.ikinci) << odakta().toStdString();
            nav->pop();
            donder();
        }
    }
}

TEST_F(OdakTest, YikiciSorudaEnterVazgecer)
{
    for (const bool yikici : {true, false}) {
        SCOPED_TRACE(yikici);
        auto sonuc = std::make_shared<std::optional<bool>>();
        auto sar = [](std::shared_ptr<std::optional<bool>> s, bool y) -> QCoro::Task<void> {
            *s = co_await ShowDialogs::instance().showOnay(QStringLiteral("Kasa silinsin mi?"), QStringLiteral("Merkez"),
                                                         QStringLiteral("Sil"), y);
        };
        sar(sonuc, yikici);
        QWidget* kart = icerik(nav->top());
        ASSERT_NE(kart, nullptr);
        ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() && kart->isAncestorOf(QApplication::focusWidget()); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
        // Every question starts on "Vazgeç", destructive or not: Enter never confirms by itself.
        EXPECT_FALSE(**sonuc) << "Enter answers the focused button, Vazgeç";
    }
}

TEST_F(OdakTest, SayfaZemininiBoyar)
{
    auto* s = new SayfaTabani(QStringLiteral("Boş"));
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->isVisible(); }));
    donder();
    const QImage resim = s->grab().toImage();
    EXPECT_EQ(resim.pixelColor(resim.width() / 2, resim.height() - 5), Tema::Palet::zemin);

    // On a dialog the host's white surface shows through.
    auto* d = new SayfaTabani(QStringLiteral("Dialog"));
    auto ac = [](SayfaTabani* p) -> QCoro::Task<void> { co_await Kit::dialogAc<bool>(p); };
    ac(d);
    ASSERT_TRUE(bekleyin([&] { return d->isVisible(); }));
    EXPECT_FALSE(d->autoFillBackground());
    d->kapat();
    donder();
}

}  // namespace
