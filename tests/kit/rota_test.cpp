// Hosts of a page: typed results of pushed and dialog pages, snack bars on a dialog page, the
// one confirmation dialog.
#include "kit_ortam.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>

using namespace kitortam;

namespace {

// Opens pages and dialogs on the fixture's navigator, acts on them as a user would and checks what
// the awaiting code receives. Opening starts a coroutine that writes its result into an optional
// held by a shared_ptr, and the test body, which is no coroutine, polls that optional while events
// run. The typed results have two layers: the outer optional says the route has closed, the inner
// one whether a value of the asked type came back. The confirmation's answer is a plain bool, so
// one layer is enough there. Equality on Secim lets a result be compared whole with the value that
// was sent.
struct Secim {
    qint64 id = 0;
    QString ad;
    bool operator==(const Secim&) const = default;
};

class RotaTest : public KitOrtami {
protected:
    // Starts the await; the result lands in `sonuc` once the route closes.
    template<typename T>
    void bekleyerekAc(QCoro::Task<std::optional<T>> gorev, std::shared_ptr<std::optional<std::optional<T>>> sonuc)
    {
        // The lambda captures nothing on purpose: a coroutine lambda's captures live in the
        // closure, which is gone once this method returns, while its parameters are kept in the
        // coroutine's own frame until the await ends.
        auto sar = [](QCoro::Task<std::optional<T>> t, std::shared_ptr<std::optional<std::optional<T>>> s) -> QCoro::Task<void> {
            *s = co_await std::move(t);
        };
        // The returned task is dropped, yet the coroutine runs on: a QCoro task starts at once and
        // finishes even when nobody holds it. The shared_ptr keeps the place for the result alive
        // until then.
        sar(std::move(gorev), sonuc);
    }
};

TEST_F(RotaTest, YazilimTipliSonucSayfaVeDialogIcin)
{
    struct Durum {
        const char* ad;
        bool dialog;
        int kapanis;  // 0 typed value, 1 no value, 2 value of another type, 3 back arrow / tap outside
        std::optional<Secim> beklenen;
    };
    // The value cases send s1 and expect an equal one back; the other ways of closing must all end
    // in an empty inner optional, so a caller handles "no choice" in one place.
    const Secim s1{7, QStringLiteral("Yedi")};
    const std::vector<Durum> durumlar = {
        {"page, value", false, 0, s1},    {"page, none", false, 1, std::nullopt},
        {"page, other type", false, 2, std::nullopt}, {"page, back arrow", false, 3, std::nullopt},
        {"dialog, value", true, 0, s1},   {"dialog, none", true, 1, std::nullopt},
        {"dialog, other type", true, 2, std::nullopt}, {"dialog, tap outside", true, 3, std::nullopt},
    };
    for (const Durum& d : durumlar) {
        auto* sayfa = new SayfaTabani(QStringLiteral("Seçim"));
        auto sonuc = std::make_shared<std::optional<std::optional<Secim>>>();
        if (d.dialog) bekleyerekAc(Kit::dialogAc<Secim>(sayfa), sonuc);
        else bekleyerekAc(Kit::sayfaAc<Secim>(sayfa), sonuc);
        // Checked without waiting: the opener puts the route on the stack before it first
        // suspends, so the page is already on top here.
        ASSERT_EQ(icerik(nav->top()), sayfa) << d.ad;
        EXPECT_EQ(sayfa->findChild<QWidget*>(k("appBar")) != nullptr, !d.dialog) << d.ad;
        EXPECT_EQ(sayfa->findChild<QWidget*>(k("dialogBasligi")) != nullptr, d.dialog) << d.ad;
        switch (d.kapanis) {
        case 0: sayfa->kapat(s1); break;
        case 1: sayfa->kapat(); break;
        // A QString is a valid value but no Secim. The awaiting side must get nullopt, not a
        // default Secim with id 0 that would pass for a real choice.
        case 2: sayfa->kapat(QStringLiteral("metin")); break;
        case 3:
            // The click goes to the route's widget, not to the page; the point 3, 3 in its corner
            // lies outside the dialog's card.
            if (d.dialog) QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(3, 3));
            else tikla(sayfa->findChild<QToolButton*>(k("geri")));
            break;
        }
        ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); })) << d.ad;
        // The first star goes through the shared_ptr, the second through the outer optional, which
        // the wait above has shown to be filled; what is compared is the inner optional.
        EXPECT_EQ(**sonuc, d.beklenen) << d.ad;
    }
}

TEST_F(RotaTest, DialogSayfasininSnackBariDialogunUstundeGorunur)
{
    auto* alttaki = new SayfaTabani(QStringLiteral("Alttaki"));
    nav->pushRoute(alttaki);
    auto* dialog = new SayfaTabani(QStringLiteral("Dialog"));
    // The dialog closes without a value here; the outer optional serves just to tell when it has
    // closed.
    auto sonuc = std::make_shared<std::optional<std::optional<int>>>();
    bekleyerekAc(Kit::dialogAc<int>(dialog), sonuc);

    dialog->bildir(ShowDialogs::kirmizi, QStringLiteral("Tutar girilmedi"));
    SnackBar* bar = ShowDialogs::instance().currentSnackBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->mesaj(), QStringLiteral("Tutar girilmedi"));
    EXPECT_TRUE(dialog->isAncestorOf(bar)) << "on the dialog, not under it";
    EXPECT_TRUE(bar->isVisible());
    // Lets pending layout and move events run, since the bar's geometry is compared right after.
    donder();
    const QRect yer(bar->mapTo(dialog, QPoint(0, 0)), bar->size());
    EXPECT_TRUE(dialog->rect().contains(yer)) << "inside the dialog's own area";
    // Nothing of the dialog is drawn over the bar: it is the topmost of its siblings.
    QWidget* ustteki = nullptr;
    // Qt keeps child widgets in stacking order and raise() moves one to the end, so the last
    // visible widget met by this loop is the one drawn on top.
    for (QObject* o : bar->parentWidget()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) ustteki = w;
    EXPECT_EQ(ustteki, bar);

    // A page under no dialog keeps the bar on the navigator.
    dialog->kapat();
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    alttaki->bildir(ShowDialogs::yesil, QStringLiteral("Kaydedildi"));
    // Asked for again because the earlier pointer is to the bar that sat inside the dialog, and
    // that dialog has closed.
    bar = ShowDialogs::instance().currentSnackBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), nav.get());
}

TEST_F(RotaTest, OnayDialoguVazgecVeOnayDugmesi)
{
    struct Durum {
        const char* ad;
        bool yikici;
        const char* basilan;  // "onayla", "vazgec", or "" for a tap outside
        bool beklenen;
    };
    for (const Durum& d : {Durum{"confirm", true, "onayla", true}, Durum{"cancel", true, "vazgec", false},
                           Durum{"tap outside", false, "", false}, Durum{"plain confirm", false, "onayla", true}}) {
        auto sonuc = std::make_shared<std::optional<bool>>();
        auto sar = [](std::shared_ptr<std::optional<bool>> s, bool yikici) -> QCoro::Task<void> {
            *s = co_await ShowDialogs::instance().showOnay(QStringLiteral("Sil"), QStringLiteral("<b>Kasa</b> silinsin mi?"),
                                                         QStringLiteral("Sil"), yikici);
        };
        sar(sonuc, d.yikici);
        QWidget* kart = icerik(nav->top());
        ASSERT_NE(kart, nullptr);
        ASSERT_EQ(kart->objectName(), k("onay")) << d.ad;
        EXPECT_EQ(kart->findChild<QLabel*>(k("mesaj"))->text(), QStringLiteral("<b>Kasa</b> silinsin mi?"));
        // The message holds tags to prove they are shown as typed. With QLabel's default automatic
        // format the text would turn bold, and a record's name could change how the question
        // looks.
        EXPECT_EQ(kart->findChild<QLabel*>(k("mesaj"))->textFormat(), Qt::PlainText);
        auto* onayla = kart->findChild<QPushButton*>(k("onayla"));
        auto* vazgec = kart->findChild<QPushButton*>(k("vazgec"));
        ASSERT_NE(vazgec, nullptr);
        EXPECT_EQ(vazgec->text(), QStringLiteral("Vazgeç"));
        // Every question starts on "Vazgeç": Enter answers the safe way, the confirm button is
        // pressed on purpose.
        EXPECT_FALSE(onayla->isDefault()) << d.ad;
        // Focus may arrive some events after the dialog opens, so it is waited for, not read once.
        ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == vazgec; })) << d.ad;
        EXPECT_EQ(onayla->text(), QStringLiteral("Sil"));
        EXPECT_EQ(onayla->styleSheet().contains(CorporateTheme::tehlike.name()), d.yikici) << d.ad << ": red only when destructive";
        if (*d.basilan) tikla(kart->findChild<QPushButton*>(k(d.basilan)));
        else QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); })) << d.ad;
        EXPECT_EQ(**sonuc, d.beklenen) << d.ad;
    }
}

}  // namespace

// A page as big as a screen shown as a dialog with the app bar: the back arrow and the page's
// actions in the bar, the title on one line, cut when long and whole under the pointer.
TEST_F(RotaTest, AppBarliDialogSayfasi)
{
    // The 150 letters make the title wider than the dialog can be at the window size set below, so
    // it has to be cut.
    const QString uzun = k("Fatura — ") + QString(150, u'A') + k(" Ticaret ve Sanayi Anonim Şirketi");
    auto* sayfa = new SayfaTabani(uzun);
    // Added before the page has a host: the bar built later must take over the actions that are
    // already there.
    QToolButton* yazdir = sayfa->eylemEkle(k("print"), k("Yazdır"), k("yazdir"));
    auto sonuc = std::make_shared<std::optional<std::optional<Secim>>>();
    bekleyerekAc(Kit::dialogAc<Secim>(sayfa, {.height = 16, .width = 6, .appBar = true}), sonuc);
    ASSERT_EQ(icerik(nav->top()), sayfa);
    auto* bar = sayfa->findChild<QWidget*>(k("appBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(sayfa->findChild<QWidget*>(k("dialogBasligi")), nullptr);
    EXPECT_TRUE(bar->isAncestorOf(yazdir));
    nav->resize(1280, 800);
    donder();
    EXPECT_TRUE(yazdir->isVisible());
    // With the window 1280 wide this allows 1280 * 2 / 3 + 1 = 854 pixels, the last one for
    // rounding. A title that pushed the dialog wider would fail here.
    EXPECT_LE(sayfa->width(), nav->width() * 2 / 3 + 1) << "the dialog's margins stay";

    auto* baslik = bar->findChild<QLabel*>(k("appBarBaslik"));
    ASSERT_NE(baslik, nullptr);
    EXPECT_EQ(baslik->text(), uzun);
    EXPECT_LT(baslik->width(), baslik->fontMetrics().horizontalAdvance(uzun)) << "cut, not widening the dialog";
    EXPECT_GE(yazdir->mapTo(bar, QPoint(0, 0)).x() + yazdir->width(), bar->width() - 16) << "the action stays at the right";
    // A tip normally waits for the pointer to rest, so the help event is sent by hand, with the
    // global position Qt needs to place the tip.
    QHelpEvent ipucu(QEvent::ToolTip, baslik->rect().center(), baslik->mapToGlobal(baslik->rect().center()));
    QApplication::sendEvent(baslik, &ipucu);
    ASSERT_TRUE(bekleyin([&] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), uzun);
    QToolTip::hideText();
    // QToolTip hides after a short delay. Without this wait the old tip could still be up and
    // spoil the check on the short title.
    ASSERT_TRUE(bekleyin([] { return !QToolTip::isVisible(); }));
    sayfa->setBaslik(k("Kısa"));
    QHelpEvent kisaIpucu(QEvent::ToolTip, baslik->rect().center(), baslik->mapToGlobal(baslik->rect().center()));
    QApplication::sendEvent(baslik, &kisaIpucu);
    donder();
    EXPECT_FALSE(QToolTip::isVisible()) << "a title that fits needs no tip";

    tikla(sayfa->findChild<QToolButton*>(k("geri")));
    ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
    EXPECT_EQ(**sonuc, std::nullopt);
}

// An editor shown as a dialog: compact by default (İptal beside the save button, on the dialog's
// surface); with tamForm it keeps its section card, its own save button right after the fields
// in the Tab order, and its page background.
TEST_F(RotaTest, DuzenlemeDialoguKompaktVeTamForm)
{
    for (const bool tam : {false, true}) {
        SCOPED_TRACE(tam ? "tamForm" : "kompakt");
        auto* s = new DuzenlemeSayfasi(k("Kasa"));
        // Set before opening so that both outcomes mean something: the compact form has to switch
        // it off, the full form has to leave it alone.
        s->setAutoFillBackground(true);
        auto ad = std::make_shared<QString>();
        // The getter gives an empty text each time, so "Merkez" can reach `ad` just through the
        // setter, from what was typed. The shared_ptr keeps `ad` readable after the page has
        // closed.
        s->bolumEkle({.baslik = k("Kimlik")}, {s->metinAlani(k("ad"), k("Ad"), Kit::Bag<QString>{[] { return QString(); },
                                                                                             [ad](const QString& v) { *ad = v; }})});
        auto sonuc = std::make_shared<std::optional<std::optional<bool>>>();
        bekleyerekAc(Kit::dialogAc<bool>(s, {.tamForm = tam}), sonuc);
        ASSERT_EQ(icerik(nav->top()), s);
        EXPECT_NE(s->findChild<QWidget*>(k("dialogBasligi")), nullptr);
        EXPECT_EQ(s->findChild<QWidget*>(k("kompaktForm")) != nullptr, !tam);
        // The button may be null in a full form, so the pointer is tested before isVisible() is
        // asked; null and hidden both count as "no İptal".
        EXPECT_EQ(s->iptalButonu() && s->iptalButonu()->isVisible(), !tam);
        EXPECT_EQ(s->autoFillBackground(), tam) << "a full form keeps the page's background";
        auto* kutu = bul<QLineEdit>("ad");
        // The first field takes the focus by itself, and Tab needs that known starting point for
        // the next check.
        ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == kutu; }));
        QTest::keyClick(kutu, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), tam ? static_cast<QWidget*>(s->kaydetButonu()) : s->iptalButonu());
        yaz(kutu, k("Merkez"));
        tikla(s->kaydetButonu());
        ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
        EXPECT_EQ(sonuc->value(), true);
        EXPECT_EQ(*ad, "Merkez");
    }
}
