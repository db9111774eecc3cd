// The page base: latest load wins, a page closed while it loads, F5 on the page under the
// keyboard, the states, and the owner guard of page coroutines.
#include "kit_ortam.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>

using namespace kitortam;

namespace {

// A page whose every load waits for an answer the test gives.
class ElleSayfa : public SayfaTabani {
public:
    explicit ElleSayfa(QString baslik = QStringLiteral("Deneme")) : SayfaTabani(baslik)
    {
        etiket = new QLabel(this);
        etiket->setObjectName(QStringLiteral("icerikMetni"));
        setIcerik(etiket);
        yukleyici([this] {
            cevaplar.push_back(std::make_shared<ElleCevap>());
            return elleGorev(cevaplar.back());
        }, [this, sayac = uygulanan](QString v) {
            ++*sayac;
            etiket->setText(v);
            if (v == QLatin1String("hata")) return Durum::Hata;
            return v.isEmpty() ? Durum::Bos : Durum::Icerik;
        });
    }
    QLabel* etiket = nullptr;
    std::vector<std::shared_ptr<ElleCevap>> cevaplar;
    // Outlives the page: counts what was applied even after it is gone.
    std::shared_ptr<int> uygulanan = std::make_shared<int>(0);
};

class SayfaTabaniTest : public KitOrtami {};

TEST_F(SayfaTabaniTest, IlkYuklemeGosterilinceBaslarVeDurumlarGorunur)
{
    auto* s = new ElleSayfa;
    EXPECT_TRUE(s->cevaplar.empty()) << "nothing loads while the page is built";
    nav->pushRoute(s);
    ASSERT_EQ(s->cevaplar.size(), 1u);
    auto* durumlar = s->findChild<QStackedWidget*>();
    EXPECT_EQ(durumlar->currentWidget()->objectName(), k("yukleniyor"));

    struct Durak {
        QString cevap;
        const char* gorunen;
    };
    for (const Durak& d : {Durak{"A", "icerikMetni"}, Durak{"", "bos"}, Durak{"hata", "hata"}}) {
        s->cevaplar.back()->ver(d.cevap);
        EXPECT_EQ(durumlar->currentWidget()->objectName(), k(d.gorunen)) << d.gorunen;
        tikla(s->findChild<QToolButton*>(k("yenile")));
        EXPECT_EQ(durumlar->currentWidget()->objectName(), k("yukleniyor"));
    }
    // "Tekrar dene" of the failed state loads again too.
    s->cevaplar.back()->ver(QStringLiteral("hata"));
    const size_t once = s->cevaplar.size();
    tikla(s->findChild<QPushButton*>(k("tekrarDene")));
    EXPECT_EQ(s->cevaplar.size(), once + 1);
}

TEST_F(SayfaTabaniTest, IkiYuklemeUstUsteBinerseSonuncusuKazanir)
{
    struct Sira {
        const char* ad;
        bool ilkOnce;  // the older load answers first
    };
    for (const Sira& sira : {Sira{"older answers first", true}, Sira{"newer answers first", false}}) {
        auto* s = new ElleSayfa;
        nav->pushRoute(s);
        s->yukle();
        ASSERT_EQ(s->cevaplar.size(), 2u) << sira.ad;
        auto eski = s->cevaplar[0];
        auto yeni = s->cevaplar[1];
        if (sira.ilkOnce) {
            eski->ver(QStringLiteral("eski"));
            EXPECT_TRUE(s->yukleniyor()) << sira.ad << ": the older answer is dropped";
            yeni->ver(QStringLiteral("yeni"));
        } else {
            yeni->ver(QStringLiteral("yeni"));
            eski->ver(QStringLiteral("eski"));
        }
        EXPECT_EQ(s->etiket->text(), QStringLiteral("yeni")) << sira.ad;
        EXPECT_EQ(*s->uygulanan, 1) << sira.ad;
        EXPECT_EQ(s->tamamlananYukleme(), 1) << sira.ad;
        EXPECT_EQ(s->durum(), SayfaTabani::Durum::Icerik) << sira.ad;
        nav->closeRoute(s);
        donder();
    }
}

TEST_F(SayfaTabaniTest, YuklenirkenKapananSayfayaHicbirSeyUygulanmaz)
{
    auto* s = new ElleSayfa;
    nav->pushRoute(s);
    auto cevap = s->cevaplar.at(0);
    auto uygulanan = s->uygulanan;
    QPointer<ElleSayfa> p(s);
    nav->closeRoute(s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(p.isNull());
    cevap->ver(QStringLiteral("geç"));
    donder();
    EXPECT_EQ(*uygulanan, 0);
}

TEST_F(SayfaTabaniTest, F5YalnizcaKlavyeninOlduguSayfayiYeniler)
{
    // Two pages side by side, and one inside another (a page in a page's body).
    auto* kap = new QWidget;
    auto* l = new QHBoxLayout(kap);
    auto* sol = new ElleSayfa(QStringLiteral("Sol"));
    auto* sag = new ElleSayfa(QStringLiteral("Sağ"));
    auto* kutu = new QLineEdit;
    kutu->setObjectName(QStringLiteral("kutu"));
    sag->ustDuzen()->addWidget(kutu);
    auto* ic = new ElleSayfa(QStringLiteral("İç"));
    sol->ustDuzen()->addWidget(ic);
    l->addWidget(sol);
    l->addWidget(sag);
    nav->pushRoute(kap);
    for (auto* s : {sol, sag, ic}) {
        ASSERT_EQ(s->cevaplar.size(), 1u);
        s->cevaplar[0]->ver(QStringLiteral("x"));
    }

    struct Durum {
        QWidget* odak;
        std::vector<size_t> beklenen;  // loads of sol, sag, ic afterwards
    };
    kutu->setFocus();
    QTest::keyClick(kutu, Qt::Key_F5);
    EXPECT_EQ(sol->cevaplar.size(), 1u);
    EXPECT_EQ(sag->cevaplar.size(), 2u);
    EXPECT_EQ(ic->cevaplar.size(), 1u);

    ic->etiket->setFocus();
    QTest::keyClick(ic->etiket, Qt::Key_F5);
    EXPECT_EQ(sol->cevaplar.size(), 1u) << "the outer page stays";
    EXPECT_EQ(sag->cevaplar.size(), 2u);
    EXPECT_EQ(ic->cevaplar.size(), 2u);
}

TEST_F(SayfaTabaniTest, KendiRotasiVeUstteOlmasi)
{
    auto* tek = new ElleSayfa;
    nav->pushRoute(tek);
    EXPECT_TRUE(tek->kendiRotasi());
    // A page inside another route's content (as in the shell's body) has nothing of its own to close.
    auto* kap = new QWidget;
    auto* ic = new ElleSayfa(QStringLiteral("İç"));
    (new QHBoxLayout(kap))->addWidget(ic);
    nav->pushRoute(kap);
    EXPECT_FALSE(ic->kendiRotasi());
    ElleSayfa yalniz;
    EXPECT_FALSE(yalniz.kendiRotasi()) << "not shown anywhere";

    // Whose route is on top: the inner page's (its holder's), not the one it covered.
    EXPECT_TRUE(ic->rotasiUstte());
    EXPECT_FALSE(tek->rotasiUstte()) << "a route came over it";
    EXPECT_FALSE(yalniz.rotasiUstte());
    nav->pop();
    EXPECT_TRUE(tek->rotasiUstte());
}

// A page that asks as soon as it is shown: the question keeps the keyboard (the page's own first
// focus, which comes a turn later, does not reach under it), and has it back once answered.
TEST_F(SayfaTabaniTest, AcilirAcilmazSorulanSoruKlavyeyiTutar)
{
    auto* s = new SayfaTabani(QStringLiteral("Soran"));
    auto* kutu = new QLineEdit;
    kutu->setObjectName(QStringLiteral("sayfaKutusu"));
    s->setIcerik(kutu);
    nav->pushRoute(s);
    auto cevap = baslat(ShowDialogs::instance().showOnay(QStringLiteral("Silinsin mi?"), QStringLiteral("Merkez"), QStringLiteral("Sil"), true));
    QWidget* soru = ustDialog("onay");
    ASSERT_NE(soru, nullptr);
    donder();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(soru->isAncestorOf(QApplication::focusWidget())) << adi(QApplication::focusWidget());
    tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return cevap.hazir(); }));
    EXPECT_FALSE(*cevap);
    donder();
    EXPECT_EQ(QApplication::focusWidget(), kutu);
}

// Counts what runs before and after an await in a page coroutine.
class Sahipli : public QObject {
public:
    Kit::Gorev calis(std::shared_ptr<ElleCevap> c, std::shared_ptr<QStringList> iz)
    {
        iz->append(QStringLiteral("önce"));
        const QString v = co_await elleGorev(c);
        iz->append(QStringLiteral("sonra ") + v);
        metin = v;
    }
    QString metin;
};

TEST_F(SayfaTabaniTest, SahibiGidenGorevSessizceBiter)
{
    for (const bool sahipKalir : {true, false}) {
        auto c = std::make_shared<ElleCevap>();
        auto iz = std::make_shared<QStringList>();
        auto* s = new Sahipli;
        s->calis(c, iz);
        EXPECT_EQ(*iz, QStringList{"önce"});
        if (!sahipKalir) delete s;
        c->ver(QStringLiteral("v"));
        if (sahipKalir) {
            EXPECT_EQ(*iz, (QStringList{"önce", "sonra v"}));
            EXPECT_EQ(s->metin, QStringLiteral("v"));
            delete s;
        } else {
            EXPECT_EQ(*iz, QStringList{"önce"}) << "nothing after the await runs";
        }
    }
}

}  // namespace

// A fast typist opens a page and presses Tab before its content is there: the Tab would pass the
// hidden content by (into the drawer, here the box after the page). It waits for the load and
// lands where it would have on the shown page; two Tabs go two stops; a click elsewhere meanwhile
// drops them; a page that keeps its content while it loads moves at once.
TEST_F(SayfaTabaniTest, YuklenirkenBasilanTabIcerikGelinceOrayaGider)
{
    struct Durum {
        const char* ad;
        int tab;
        bool baskaYereTikla;
        bool icerikte;
    };
    for (const Durum& d : {Durum{"one Tab", 1, false, false}, Durum{"two Tabs", 2, false, false},
                           Durum{"a click elsewhere drops it", 1, true, false},
                           Durum{"content kept while loading", 1, false, true}}) {
        SCOPED_TRACE(d.ad);
        auto* kap = new QWidget;
        auto* l = new QVBoxLayout(kap);
        auto* s = new SayfaTabani(QStringLiteral("Sayfa"));
        auto* icerik = new QWidget;
        auto* il = new QVBoxLayout(icerik);
        auto* ilk = new QLineEdit(icerik);
        auto* ikinci = new QLineEdit(icerik);
        il->addWidget(ilk);
        il->addWidget(ikinci);
        s->setIcerik(icerik);
        s->setIcerikteYukle(d.icerikte);
        auto cevap = std::make_shared<ElleCevap>();
        s->yukleyici([cevap] { return elleGorev(cevap); }, [](QString) { return SayfaTabani::Durum::Icerik; });
        auto* sonraki = new QLineEdit;  // what comes after the page: the drawer
        sonraki->setObjectName(QStringLiteral("sonraki"));
        l->addWidget(s);
        l->addWidget(sonraki);
        nav->pushRoute(kap);
        ASSERT_TRUE(bekleyin([&] { return s->calisanYukleme() == 1 && QApplication::focusWidget(); }));
        donder();
        // The last stop before the content: the refresh button of the actions row.
        ASSERT_TRUE(s->yenileButonu()->isVisible());
        s->yenileButonu()->setFocus(Qt::TabFocusReason);

        for (int i = 0; i < d.tab; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (d.icerikte) {
            EXPECT_EQ(QApplication::focusWidget(), ilk) << "nothing hidden: the Tab moves at once";
            cevap->ver(QString());
            nav->pop();
            donder();
            continue;
        }
        EXPECT_EQ(QApplication::focusWidget(), s->yenileButonu()) << "the Tab waits";
        if (d.baskaYereTikla) sonraki->setFocus(Qt::MouseFocusReason);
        cevap->ver(QString());
        QWidget* beklenen = d.baskaYereTikla ? static_cast<QWidget*>(sonraki) : d.tab == 1 ? ilk : ikinci;
        EXPECT_EQ(QApplication::focusWidget(), beklenen);
        nav->pop();
        donder();
    }
}

// A part the page loads on its own (a report's table under its progress) holds a Tab the same way
// until the page says it is shown again.
TEST_F(SayfaTabaniTest, KendiYukledigiBolumeGidenTabBolumGelinceOrayaGider)
{
    auto* kap = new QWidget;
    auto* l = new QVBoxLayout(kap);
    auto* s = new SayfaTabani(QStringLiteral("Rapor"));
    auto* icerik = new QWidget;
    auto* il = new QVBoxLayout(icerik);
    auto* suzgec = new QLineEdit(icerik);
    auto* tablo = new QLineEdit(icerik);  // stands for the table
    il->addWidget(suzgec);
    il->addWidget(tablo);
    s->setIcerik(icerik);
    auto* sonraki = new QLineEdit;
    l->addWidget(s);
    l->addWidget(sonraki);
    nav->pushRoute(kap);
    donder();
    suzgec->setFocus(Qt::TabFocusReason);
    tablo->hide();
    s->bolumYukleniyor(tablo, true);
    QTest::keyClick(suzgec, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), suzgec) << "the Tab waits for the table";
    tablo->show();
    s->bolumYukleniyor(tablo, false);
    EXPECT_EQ(QApplication::focusWidget(), tablo);
    nav->pop();
    donder();
}
