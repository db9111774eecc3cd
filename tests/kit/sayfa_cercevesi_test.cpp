// The chrome the hosts draw around a page: each host's bar shows what the page gives, follows a
// later change of it, holds the page's actions in the bar's colour (those added later too), and a
// page carries one bar whatever the hosts ask.
#include "kit_ortam.h"

#include "library/kit/sayfa.cercevesi.h"

#include <QHBoxLayout>
#include <QToolButton>

using namespace kitortam;

namespace {

QCoro::Task<int> hazir()
{
    co_return 1;
}

// The colour of an action's glyph: its most opaque pixel.
QColor ikonRengi(const QToolButton* b)
{
    const QImage im = b->icon().pixmap(24, 24).toImage();
    QColor en(0, 0, 0, 0);
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (const QColor c = im.pixelColor(x, y); c.alpha() > en.alpha()) en = c;
    return en;
}

// A page that puts its actions into a row of its own layout (as the list page's search row).
class KendiSatirli : public SayfaTabani {
public:
    KendiSatirli() : SayfaTabani(k("Sayfa"))
    {
        auto* satir = new QHBoxLayout;
        satir->addWidget(eylemSatiri());
        ustDuzen()->addLayout(satir);
        eylemSatiriYerinde();
    }
};

class SayfaCercevesiTest : public KitOrtami {};

TEST_F(SayfaCercevesiTest, HerEvSahibininBariSayfayiIzler)
{
    enum class Ev { Itilen, Dialog, DialogAppBar, Govde, Kabuk };
    struct Durum {
        const char* ad;
        Ev ev;
        const char* baslikAdi;     // the title label's name
        const char* altBaslikAdi;  // the subtitle's, if the bar shows one
        const char* barAdi;
        QColor renk;               // the actions' colour in that bar
    };
    const Durum durumlar[] = {
        {"pushed", Ev::Itilen, "appBarBaslik", "appBarAltBaslik", "appBar", Qt::white},
        {"dialog page", Ev::Dialog, "dialogBasligiMetni", nullptr, "dialogBasligi", CorporateTheme::primary},
        {"dialog page with the app bar", Ev::DialogAppBar, "appBarBaslik", "appBarAltBaslik", "appBar", Qt::white},
        {"the body's title row", Ev::Govde, "sayfaBasligiMetni", "sayfaAltBasligi", "sayfaBasligi", CorporateTheme::primary},
        {"the shell's app bar", Ev::Kabuk, "kabukBasligi", nullptr, "kabukBari", Qt::white},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto* s = new SayfaTabani(k("İlk Başlık"));
        s->yukleyici([] { return hazir(); }, [](int) { return SayfaTabani::Durum::Icerik; });
        s->setAltBaslik(k("İlk alt satır"));
        QToolButton* ekle = s->eylemEkle(k("add"), k("Ekle"), k("ekle"));
        QWidget* kabukBari = nullptr;
        switch (d.ev) {
        case Ev::Itilen: baslat(Kit::sayfaAc(s)); break;
        case Ev::Dialog: baslat(Kit::dialogAc(s, {.genislik = 420})); break;
        case Ev::DialogAppBar: baslat(Kit::dialogAc(s, {.appBar = true})); break;
        case Ev::Govde:
            SayfaCercevesi::of(s)->govdeBasligiKur();
            nav->pushRoute(s);
            break;
        case Ev::Kabuk: {
            // A shell of its own: a bar with a title label, the page in the body under it.
            auto* kabuk = new QWidget;
            auto* dikey = new QVBoxLayout(kabuk);
            kabukBari = new QWidget(kabuk);
            kabukBari->setObjectName(k("kabukBari"));
            auto* yatay = new QHBoxLayout(kabukBari);
            auto* etiket = new QLabel(k("Menü"), kabukBari);
            etiket->setObjectName(k("kabukBasligi"));
            yatay->addWidget(etiket, 1);
            dikey->addWidget(kabukBari);
            dikey->addWidget(s, 1);
            ASSERT_TRUE(SayfaCercevesi::of(s)->kabukBarinaKur(yatay, 1, etiket));
            nav->pushRoute(kabuk);
            break;
        }
        }
        ASSERT_TRUE(bekleyin([&] { return s->isVisible() && s->durum() == SayfaTabani::Durum::Icerik; }));
        QWidget* kok = kabukBari ? kabukBari->parentWidget() : s;
        auto* baslik = kok->findChild<QLabel*>(k(d.baslikAdi));
        ASSERT_NE(baslik, nullptr);
        EXPECT_EQ(baslik->text(), k("İlk Başlık"));
        QWidget* bar = kok->findChild<QWidget*>(k(d.barAdi));
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isAncestorOf(ekle) && ekle->isVisible()) << "the actions stand in the bar";
        EXPECT_TRUE(bar->isAncestorOf(s->yenileButonu()));

        // What the page gives later shows in the bar already drawn.
        s->setBaslik(k("Sonraki Başlık"));
        EXPECT_EQ(baslik->text(), k("Sonraki Başlık"));
        if (d.altBaslikAdi) {
            auto* alt = s->findChild<QLabel*>(k(d.altBaslikAdi));
            ASSERT_NE(alt, nullptr);
            EXPECT_EQ(alt->text(), k("İlk alt satır"));
            EXPECT_TRUE(alt->isVisible());
            s->setAltBaslik(k("Sonraki alt satır"));
            EXPECT_EQ(alt->text(), k("Sonraki alt satır"));
            s->setAltBaslik(QString());
            EXPECT_FALSE(alt->isVisible()) << "an empty subtitle takes no line";
        }

        // An action added once the bar is drawn looks like those in it.
        QToolButton* sonra = s->eylemEkle(k("print"), k("Yazdır"), k("yazdir"));
        EXPECT_TRUE(bar->isAncestorOf(sonra));
        for (const QToolButton* b : {ekle, sonra}) {
            const QColor c = ikonRengi(b);
            EXPECT_NEAR(c.red(), d.renk.red(), 8) << b->objectName().toStdString();
            EXPECT_NEAR(c.green(), d.renk.green(), 8) << b->objectName().toStdString();
            EXPECT_NEAR(c.blue(), d.renk.blue(), 8) << b->objectName().toStdString();
        }

        // One bar a page: the other hosts' calls leave it as it is.
        SayfaCercevesi::of(s)->appBarKur();
        SayfaCercevesi::of(s)->dialogBasligiKur();
        SayfaCercevesi::of(s)->govdeBasligiKur();
        int barlar = 0;
        for (const char* ad : {"appBar", "dialogBasligi", "sayfaBasligi"}) barlar += int(s->findChildren<QWidget*>(k(ad)).size());
        EXPECT_EQ(barlar, kabukBari ? 0 : 1);
        EXPECT_TRUE(bar->isAncestorOf(ekle));
        EXPECT_EQ(baslik->text(), k("Sonraki Başlık"));

        nav->closeRoute(s);
        donder();
    }
}

// The shell's bar takes only a page that has actions and left them to its host; the others
// leave the bar and its title as they were.
TEST_F(SayfaCercevesiTest, KabukBariYalnizEylemiOlanSayfayiAlir)
{
    struct Durum {
        const char* ad;
        bool yukleyici;
        bool eylem;
        bool kendiSatirinda;
        bool alir;
    };
    for (const Durum& d : {Durum{"a load's refresh", true, false, false, true}, Durum{"an action of its own", false, true, false, true},
                           Durum{"nothing to show", false, false, false, false},
                           Durum{"actions in a row of its own", true, true, true, false}}) {
        SCOPED_TRACE(d.ad);
        SayfaTabani* s = d.kendiSatirinda ? new KendiSatirli : new SayfaTabani(k("Sayfa"));
        if (d.yukleyici) s->yukleyici([] { return hazir(); }, [](int) { return SayfaTabani::Durum::Icerik; });
        if (d.eylem) s->eylemEkle(k("add"), k("Ekle"), k("ekle"));
        auto* kabuk = new QWidget;
        auto* dikey = new QVBoxLayout(kabuk);
        auto* yatay = new QHBoxLayout;
        auto* etiket = new QLabel(k("Menü"), kabuk);
        yatay->addWidget(etiket);
        dikey->addLayout(yatay);
        dikey->addWidget(s, 1);
        const bool aldi = SayfaCercevesi::of(s)->kabukBarinaKur(yatay, 1, etiket);
        EXPECT_EQ(aldi, d.alir);
        EXPECT_EQ(SayfaCercevesi::bul(s)->barVar(), d.alir);
        EXPECT_EQ(etiket->text(), d.alir ? k("Sayfa") : k("Menü"));
        s->setBaslik(k("Yeni"));
        EXPECT_EQ(etiket->text(), d.alir ? k("Yeni") : k("Menü")) << "a page not in the bar leaves its title alone";
        delete kabuk;
    }
}

}  // namespace
