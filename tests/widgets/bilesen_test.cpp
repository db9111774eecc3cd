// The theme's composite widgets: the floating button keeps its corner and the list's end free,
// the segmented control chooses one with a click or the arrow keys from one Tab stop, the
// summary banner shows its figures as plain text in their colours; every button role shows its
// focus; record texts stay plain; a thin scroll area keeps its list white under a narrow bar;
// a colour given through the palette and the transparent role hold under the app style sheet.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "library/theme/corporate.theme.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/dolu.kutu.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/ozet.seridi.h"
#include "library/widgets/segmentli.secim.h"
#include "library/widgets/yuzen.dugme.h"

namespace {

void temaKur()
{
    static const bool kuruldu = [] {
        CorporateTheme::apply(*qApp);
        return true;
    }();
    Q_UNUSED(kuruldu);
}

TEST(YuzenDugme, KosesindeKalirListeninSonuAcikKalir)
{
    temaKur();
    QWidget sayfa;
    auto* l = new QVBoxLayout(&sayfa);
    l->setContentsMargins(0, 0, 0, 0);
    auto* liste = new ListeKartListesi(&sayfa);
    QList<ListeKart> kartlar;
    for (int i = 0; i < 30; ++i) kartlar.append(ListeKart{.baslik = QStringLiteral("Kart %1").arg(i)});
    liste->kartModeli()->setKartlar(kartlar);
    l->addWidget(liste);
    auto* b = new YuzenDugme(QStringLiteral("Yeni Kasa"), QStringLiteral("add"), &sayfa);
    b->birakYer(liste);
    sayfa.resize(600, 500);
    sayfa.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sayfa));
    for (const QSize boyut : {QSize(600, 500), QSize(900, 400)}) {
        sayfa.resize(boyut);
        QCoreApplication::processEvents();
        EXPECT_EQ(b->geometry().right(), sayfa.width() - 1 - YuzenDugme::kenarPayi());
        EXPECT_EQ(b->geometry().bottom(), sayfa.height() - 1 - YuzenDugme::kenarPayi());
        EXPECT_TRUE(b->isVisible());
    }
    // Scrolled to the end, the last card sits above the button.
    liste->scrollToBottom();
    QCoreApplication::processEvents();
    const QModelIndex son = liste->model()->index(liste->model()->rowCount() - 1, 0);
    const QRect kart = liste->visualRect(son).translated(liste->viewport()->mapTo(&sayfa, QPoint(0, 0)));
    EXPECT_LE(kart.bottom() - liste->kartDelegate()->gorunum().listeAltBosluk, b->geometry().top())
        << "the last card clears the button";
    EXPECT_GT(liste->kartDelegate()->gorunum().listeAltBosluk, b->height());
}

TEST(SegmentliSecim, TikVeOkTuslariTekSekmeDuragi)
{
    temaKur();
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* once = new QPushButton(QStringLiteral("Önce"), &w);
    auto* s = new SegmentliSecim({QStringLiteral("Nakit"), QStringLiteral("Banka"), QStringLiteral("Kredi Kartı")}, &w);
    l->addWidget(once);
    l->addWidget(s);
    QList<int> secilen;
    QObject::connect(s, &SegmentliSecim::secildi, [&](int i) { secilen.append(i); });
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(s->secili(), -1);
    EXPECT_EQ(s->segment(0)->property("konum").toString(), QStringLiteral("ilk"));
    EXPECT_EQ(s->segment(1)->property("konum").toString(), QStringLiteral("orta"));
    EXPECT_EQ(s->segment(2)->property("konum").toString(), QStringLiteral("son"));

    QTest::mouseClick(s->segment(1), Qt::LeftButton);
    EXPECT_EQ(s->secili(), 1);
    // Tab from the button before lands on the chosen segment only.
    once->setFocus();
    QTest::keyClick(once, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), s->segment(1));
    QTest::keyClick(s->segment(1), Qt::Key_Right);
    EXPECT_EQ(s->secili(), 2);
    EXPECT_EQ(QApplication::focusWidget(), s->segment(2));
    QTest::keyClick(s->segment(2), Qt::Key_Right);  // the end: stays
    QTest::keyClick(s->segment(2), Qt::Key_Left);
    EXPECT_EQ(secilen, (QList<int>{1, 2, 1}));
    EXPECT_EQ(s->segment(0)->focusPolicy() & Qt::TabFocus, 0);
    s->setSecili(-1);
    EXPECT_EQ(s->secili(), -1);
    s->setSecenekler({QStringLiteral("Tek")});
    EXPECT_EQ(s->segment(0)->property("konum").toString(), QStringLiteral("tek"));
    EXPECT_EQ(secilen.size(), 3) << "a change made by code tells nobody";
}

TEST(OzetSeridi, DegerlerDuzMetinRenkleriyle)
{
    temaKur();
    OzetSeridi o;
    o.setOgeler({{QStringLiteral("Toplam Giriş"), QStringLiteral("<b>1.500,00 ₺</b>"), Tema::Palet::giris},
                 {QStringLiteral("Bakiye"), QStringLiteral("-20,50 ₺"), Tema::Palet::cikis},
                 {QStringLiteral("Kayıt"), QStringLiteral("3"), {}}});
    o.resize(600, o.sizeHint().height());
    o.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QLabel*> degerler = o.findChildren<QLabel*>(QStringLiteral("ozetDegeri"));
    ASSERT_EQ(degerler.size(), 3);
    EXPECT_EQ(degerler[0]->textFormat(), Qt::PlainText) << "server figures are plain text";
    EXPECT_EQ(degerler[0]->palette().color(QPalette::WindowText), Tema::Palet::giris);
    EXPECT_EQ(degerler[1]->palette().color(QPalette::WindowText), Tema::Palet::cikis);
    EXPECT_EQ(degerler[2]->palette().color(QPalette::WindowText), Tema::Palet::metin);
    o.setOgeler({{QStringLiteral("Bakiye"), QStringLiteral("0,00 ₺"), {}}});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(o.findChildren<QLabel*>(QStringLiteral("ozetDegeri")).size(), 1) << "the old figures go";
}

// A keyboard user must see which button has the keyboard: each role paints otherwise focused.
TEST(TemaYazisi, KayitMetniIsaretlemeSayilmaz)
{
    temaKur();
    QWidget kap;
    QLabel* l = Tema::duzYazi(QStringLiteral("<b>Ünvan</b> & Ortakları"), Tema::MetinRolu::Aciklama, &kap);
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_TRUE(l->wordWrap());
    EXPECT_EQ(l->palette().color(QPalette::WindowText), Tema::renk(Tema::MetinRolu::Aciklama));
}

TEST(DoluKutu, RenkVeKosedenKoseyeGecis)
{
    QWidget kap;
    kap.resize(200, 80);
    kap.setAutoFillBackground(true);
    QPalette pal = kap.palette();
    pal.setColor(QPalette::Window, Qt::white);
    kap.setPalette(pal);
    auto* kutu = new DoluKutu(QColor(200, 0, 0), 12, &kap);
    kutu->setGeometry(0, 0, 200, 80);
    QImage r = kap.grab().toImage();
    EXPECT_EQ(r.pixelColor(100, 40), QColor(200, 0, 0));
    EXPECT_EQ(r.pixelColor(0, 0), QColor(Qt::white)) << "rounded corners leave the parent's surface";

    kutu->setGecis(QColor(0, 0, 255), QColor(0, 255, 0));
    r = kap.grab().toImage();
    const QColor basta = r.pixelColor(14, 14), sonda = r.pixelColor(185, 65);
    EXPECT_GT(basta.blue(), basta.green());
    EXPECT_GT(sonda.green(), sonda.blue());
}

TEST(Odak, HerDugmeRoluOdaginiGosterir)
{
    temaKur();
    for (const char* rol : {"", "outlined", "text", "tonal", "yikici", "fab", "segment", "cip", "secici"}) {
        SCOPED_TRACE(rol);
        QWidget w;
        auto* l = new QVBoxLayout(&w);
        auto* diger = new QPushButton(QStringLiteral("Diğer"), &w);
        auto* b = new QPushButton(QStringLiteral("Kaydet"), &w);
        if (*rol) b->setProperty("rol", QString::fromLatin1(rol));
        l->addWidget(diger);
        l->addWidget(b);
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        diger->setFocus();
        QCoreApplication::processEvents();
        const QImage odaksiz = b->grab().toImage();
        const QSize boyut = b->size();
        b->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QImage odakli = b->grab().toImage();
        EXPECT_NE(odaksiz, odakli);
        EXPECT_EQ(b->size(), boyut) << "the focus ring does not move the layout";
    }
}

bool renkVar(const QImage& resim, const QColor& renk)
{
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            if (resim.pixelColor(x, y).rgb() == renk.rgb()) return true;
    return false;
}

// A label's own colour reaches its pixels under the app style sheet, and a later role keeps it.
TEST(TemaYazisi, RenkVerPaletleBoyar)
{
    temaKur();
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* e = new QLabel(QStringLiteral("MMM"), &w);
    e->setFont(Tema::yazi(e->font(), 40, QFont::Black));
    Tema::renkVer(e, Tema::Palet::uyari);
    l->addWidget(e);
    w.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(renkVar(e->grab().toImage(), Tema::Palet::uyari));
    EXPECT_FALSE(renkVar(e->grab().toImage(), Tema::Palet::metin));
}

// The "saydam" role lets a list show the page behind its painted rows; without it the view
// paints the theme's white.
TEST(TemaRolu, SaydamZeminArkasiniGosterir)
{
    temaKur();
    struct Boyali : QWidget {
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Tema::Palet::secim); }
    };
    for (const bool saydam : {false, true}) {
        for (const bool agac : {false, true}) {
            SCOPED_TRACE(testing::Message() << "saydam " << saydam << " agac " << agac);
            Boyali w;
            auto* l = new QVBoxLayout(&w);
            QAbstractItemView* liste = agac ? static_cast<QAbstractItemView*>(new QTreeView(&w)) : new QListView(&w);
            liste->setFrameShape(QFrame::NoFrame);
            liste->viewport()->setAutoFillBackground(false);
            if (saydam) Tema::rolVer(liste, QStringLiteral("saydam"));
            l->addWidget(liste);
            w.resize(200, 200);
            w.show();
            QCoreApplication::processEvents();
            const QRgb orta = w.grab().toImage().pixelColor(liste->geometry().center()).rgb();
            if (saydam) { EXPECT_EQ(orta, Tema::Palet::secim.rgb()); }
            else EXPECT_EQ(orta, QColor(Qt::white).rgb());
        }
    }
}

// A line under the app bar's title: smaller and dimmer than the title, on the bar's colour.
TEST(TemaRolu, AppBarAltBasligiSolukVeKucuk)
{
    temaKur();
    QWidget bar;
    bar.setObjectName(QStringLiteral("appBar"));
    auto* l = new QVBoxLayout(&bar);
    auto* baslik = new QLabel(QStringLiteral("Toptan"), &bar);
    baslik->setProperty("rol", QStringLiteral("appBarBaslik"));
    auto* alt = new QLabel(QStringLiteral("Satış • TL"), &bar);
    alt->setProperty("rol", QStringLiteral("appBarAltBaslik"));
    l->addWidget(baslik);
    l->addWidget(alt);
    bar.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(alt->font().pixelSize(), 12);
    EXPECT_LT(alt->font().pixelSize(), baslik->font().pixelSize());
    const QColor renk = alt->palette().color(QPalette::WindowText);
    EXPECT_EQ(renk.rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(renk.alphaF(), 0.8, 0.01);
}

// A compact input (a row's count, a note in a toolbar) is lower than a form's field and keeps
// its size when it takes the keyboard.
TEST(TemaRolu, KompaktGirdiAlcakVeOdakBoyutuDegistirmez)
{
    temaKur();
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* alan = new QLineEdit(&w);
    auto* kompakt = new QLineEdit(&w);
    kompakt->setProperty("rol", QStringLiteral("kompakt"));
    l->addWidget(alan);
    l->addWidget(kompakt);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_LT(kompakt->sizeHint().height(), alan->sizeHint().height());
    const QSize once = kompakt->sizeHint();
    kompakt->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(kompakt->sizeHint(), once);
}

// A chip or button that cannot be pressed for now (while its choice is being made, while a save
// runs) looks off, chosen or not, whatever its role.
TEST(Cip, KapaliCipSolukGorunur)
{
    temaKur();
    struct Durum {
        const char* rol;
        bool secili;
    };
    for (const Durum d : {Durum{"cip", false}, Durum{"cip", true}, Durum{"outlined", false}, Durum{"tonal", false},
                          Durum{"fab", false}, Durum{"yikici", false}}) {
        SCOPED_TRACE(std::string(d.rol) + (d.secili ? " chosen" : ""));
        QWidget w;
        auto* l = new QVBoxLayout(&w);
        auto* c = new QPushButton(QStringLiteral("Modern"), &w);
        c->setCheckable(d.secili);
        c->setChecked(d.secili);
        c->setProperty("rol", QString::fromLatin1(d.rol));
        l->addWidget(c);
        w.show();
        QCoreApplication::processEvents();
        const QImage acik = c->grab().toImage();
        c->setEnabled(false);
        QCoreApplication::processEvents();
        const QImage kapali = c->grab().toImage();
        EXPECT_NE(kapali, acik);
    }
}

// A drop-down is whole at its right end with its arrow inside, at rest, with the keyboard and
// switched off: the base style's arrow button stood over the border there, cut at the edge.
TEST(TemaRolu, AcilirKutuSagdaButunOkuIcinde)
{
    temaKur();
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* kutu = new QComboBox(&w);
    kutu->addItems({QStringLiteral("Merkez Kasa"), QStringLiteral("Ziraat Bankası TL")});
    auto* diger = new QLineEdit(&w);
    l->addWidget(kutu);
    l->addWidget(diger);
    w.resize(360, 160);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Durum {
        const char* ad;
        bool odakta;
        bool acik;
        int kenar;
        QColor kenarRengi, okRengi;
    };
    for (const Durum& d : {Durum{"at rest", false, true, 1, Tema::Palet::kenar, Tema::Palet::ikincil},
                           Durum{"focused", true, true, 2, Tema::Palet::birincil, Tema::Palet::ikincil},
                           Durum{"off", false, false, 1, Tema::Palet::kenar, Tema::Palet::soluk}}) {
        SCOPED_TRACE(d.ad);
        kutu->setEnabled(d.acik);
        (d.odakta ? static_cast<QWidget*>(kutu) : diger)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(kutu->hasFocus(), d.odakta);
        const QImage r = kutu->grab().toImage();
        const int orta = r.height() / 2;
        for (int i = 1; i <= d.kenar; ++i)
            EXPECT_EQ(r.pixelColor(r.width() - i, orta).rgb(), d.kenarRengi.rgb()) << "the right border, " << i;
        // Inside the border: the box's white up to the arrow, no button frame.
        for (int x = r.width() - d.kenar - 8; x < r.width() - d.kenar; ++x)
            EXPECT_EQ(r.pixelColor(x, orta).rgb(), QColor(Qt::white).rgb()) << "x " << x;
        int ok = 0, okSag = 0;
        for (int y = 0; y < r.height(); ++y) {
            for (int x = r.width() - 48; x < r.width(); ++x) {
                if (r.pixelColor(x, y).rgb() != d.okRengi.rgb()) continue;
                ++ok;
                okSag = std::max(okSag, x);
                EXPECT_NEAR(y, orta, 6) << "the arrow off the middle";
            }
        }
        EXPECT_GE(ok, 10) << "no arrow";
        EXPECT_LT(okSag, r.width() - d.kenar - 8);
    }
}

// The drawer's list: white behind the entries, a bar 6 px wide instead of the style's own.
TEST(InceKaydirma, BeyazZeminVeDarCubuk)
{
    temaKur();
    for (const bool ince : {false, true}) {
        SCOPED_TRACE(ince);
        QScrollArea alan;
        alan.resize(200, 120);
        if (ince) {
            Tema::rolVer(&alan, QStringLiteral("ince"));
            Tema::rolVer(alan.verticalScrollBar(), QStringLiteral("ince"));
        }
        auto* icerik = new QWidget;
        icerik->setFixedSize(150, 600);
        alan.setWidget(icerik);
        alan.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&alan));
        QScrollBar* cubuk = alan.verticalScrollBar();
        ASSERT_TRUE(cubuk->isVisible());
        if (!ince) {
            EXPECT_GT(cubuk->width(), 6);
            continue;
        }
        EXPECT_EQ(cubuk->width(), 6);
        EXPECT_EQ(alan.frameWidth(), 0);
        const QImage resim = alan.grab().toImage();
        EXPECT_EQ(resim.pixelColor(170, 60), QColor(Qt::white)) << "beside the content, left of the bar";
    }
}

}  // namespace
