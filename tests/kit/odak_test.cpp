// The keyboard on the page: back on the control that had it after a reload (unless the user
// moved it), F5 at once; Enter on a destructive question cancels; the page paints its ground.
#include "kit_ortam.h"

#include <QLineEdit>
#include <QPushButton>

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
