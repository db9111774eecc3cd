// What the kit promises on every page, checked on every page of the drawer (and the editors
// pushed over them) against the sample books, signed in with full rights: F5 reaches the page on
// top wherever the keyboard is in its window and never under a dialog; every question starts on
// the answer that does nothing; Escape on a pushed page goes back; a floating button leaves the
// end of its list free; every text box is tall enough for its text.
#include "kit/ortam.h"
#include "sampledata.h"

#include "library/gezinme/const.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/static.h"
#include "library/kit/duzenleme.sayfasi.h"
#include "library/kit/sayfa.tabani.h"
#include "library/theme/corporate.theme.h"
#include "pages/anasayfa/anasayfa.h"
#include "pages/anasayfa/drawer.menu.h"
#include "pages/sayfa.kayitlari.h"
#include "pages/ayarlar/aktif.oturumlar.sayfa.h"
#include "pages/kasa/tahsilat.odeme.h"
#include "pages/sistem/firma.yonetimi.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.h"
#include "library/widgets/textbox.widget.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>

using namespace testortam;

namespace {

// The height a line edit draws its text in, padding and frame taken off.
int metinYuksekligi(const QLineEdit* le)
{
    QStyleOptionFrame o;
    o.initFrom(le);
    o.rect = le->rect();
    o.lineWidth = le->hasFrame() ? le->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, le) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    QRect r = le->style()->subElementRect(QStyle::SE_LineEditContents, &o, le);
    r = r.marginsRemoved(le->textMargins());
    return r.height();
}

QString adi(const QWidget* w)
{
    QString yol;
    for (const QWidget* p = w; p && yol.size() < 200; p = p->parentWidget())
        if (!p->objectName().isEmpty()) yol = p->objectName() + (yol.isEmpty() ? QString() : QStringLiteral("/") + yol);
    return yol.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : yol;
}

// Text boxes: whole at their height.
void kutulariDenetle(QWidget* s, const QString& ad)
{
    for (QLineEdit* le : s->findChildren<QLineEdit*>()) {
        if (!le->isVisible() || le->height() <= 0) continue;
        EXPECT_GE(metinYuksekligi(le), le->fontMetrics().height())
            << ad.toStdString() << ": " << adi(le).toStdString() << " draws a strip (" << le->height() << " px high)";
    }
}

void silinenleriTemizle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace

class SayfaVaatleri : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        CorporateTheme::apply(*qApp);
        installSampleData(server);
        auto& ls = LocalStorage::instance();
        ls.setString(QString::fromLatin1(Anahtar::kullanici), QStringLiteral(R"({"id":1,"adiSoyadi":"Sistem Yöneticisi"})"));
        ls.setString(QString::fromLatin1(Anahtar::yetkiJson), QStringLiteral(R"({"tamYetki":true})"));
        ls.setString(QString::fromLatin1(Anahtar::eFaturaKullanimi), QStringLiteral("1"));
        ls.setString(QString::fromLatin1(Anahtar::sistemYoneticisi), QStringLiteral("1"));
    }

    Anasayfa* kabukAc()
    {
        nav->resize(1280, 800);
        nav->pushAndRemoveAll(anasayfaOlustur());
        bekleyin([&] { return anasayfaKey().currentState() && anasayfaKey().currentState()->isVisible(); });
        silinenleriTemizle();
        return anasayfaKey().currentState();
    }

    // The page settled: its loads answered, the deferred work of the answer done.
    bool oturdu(SayfaTabani* s)
    {
        const bool tamam = bekleyin([&] { return s->calisanYukleme() == 0 && !s->yukleniyor(); }, 15000);
        dolas(60);
        return tamam;
    }

    // F5 pressed where the keyboard is now (the window itself when nothing has it).
    void f5()
    {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : static_cast<QWidget*>(nav.get()), Qt::Key_F5);
    }

    // Any question that opens starts on its answer that does nothing.
    void soruyaBak(const QString& nerede)
    {
        QWidget* d = ustDialog();
        if (!d) return;
        const QList<QPushButton*> butonlar = d->findChildren<QPushButton*>();
        QPushButton* guvenli = nullptr;
        for (QPushButton* b : butonlar)
            if (b->isVisible() && (b->objectName() == "vazgec" || b->objectName() == "hayir" || b->objectName() == "iptal")) guvenli = b;
        if (!guvenli || butonlar.size() < 2) return;
        EXPECT_EQ(QApplication::focusWidget(), guvenli) << nerede.toStdString() << ": the question starts elsewhere";
    }

    void sayfaninVaatleri(Anasayfa* a, SayfaTabani* s, const QString& ad);
};

void SayfaVaatleri::sayfaninVaatleri(Anasayfa* a, SayfaTabani* s, const QString& ad)
{
    const std::string b = ad.toStdString();
    kutulariDenetle(s, ad);

    // A floating button leaves the end of the list under it free.
    for (QPushButton* fab : s->findChildren<QPushButton*>()) {
        if (!fab->isVisible() || fab->property("rol").toString() != QLatin1String("fab")) continue;
        const QRect d(fab->mapTo(s, QPoint(0, 0)), fab->size());
        for (QAbstractItemView* v : s->findChildren<QAbstractItemView*>()) {
            if (!v->isVisible() || !v->model() || v->model()->rowCount() == 0) continue;
            const QRect vr(v->mapTo(s, QPoint(0, 0)), v->size());
            if (vr.right() < d.left() || vr.bottom() < d.top()) continue;
            v->scrollToBottom();
            v->verticalScrollBar()->setValue(v->verticalScrollBar()->maximum());
            dolas(30);
            const QModelIndex son = v->model()->index(v->model()->rowCount() - 1, 0);
            const QRect r = v->visualRect(son);
            if (!r.isValid()) continue;
            QPoint alt = v->viewport()->mapTo(s, QPoint(r.right(), r.bottom()));
            // A card list's last row holds the room after its card: the card ends above it.
            if (auto* kd = qobject_cast<ListeKartDelegate*>(v->itemDelegate())) alt.ry() -= kd->gorunum().listeAltBosluk;
            EXPECT_LT(alt.y(), d.top()) << b << ": the last row of " << adi(v).toStdString() << " ends under "
                                        << adi(fab).toStdString();
        }
    }

    if (!s->f5Alir()) return;
    // F5 with the keyboard in the drawer, on the route, or nowhere: the page reloads.
    const auto f5Yukler = [&](const char* nerede) {
        // A page whose refresh is more than its load (the dashboard's summary) shows it by its
        // requests.
        const int once = s->yuklemeNesli();
        const size_t istek = server.requests().size();
        f5();
        EXPECT_TRUE(bekleyin([&] { return s->yuklemeNesli() > once || server.requests().size() > istek; }, 3000))
            << b << ": F5 with the keyboard " << nerede << " did not reload";
        oturdu(s);
    };
    if (auto* d = drawerKey().currentState()) {
        d->setFocus(Qt::OtherFocusReason);
        if (QWidget* ilk = d->findChild<DrawerMenuItem*>(); ilk && ilk->focusPolicy() != Qt::NoFocus) ilk->setFocus(Qt::OtherFocusReason);
        f5Yukler("in the drawer");
    }
    nav->top()->setFocus(Qt::OtherFocusReason);
    f5Yukler("on the route");
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    f5Yukler("nowhere");

    // After a pushed page came and went (Escape on it), F5 still reaches the page.
    {
        auto* ust = new SayfaTabani(QStringLiteral("Üstteki"));
        ust->setYenilenebilir(true);
        Sonuc<QVariant> acik = baslat(Kit::sayfaAc(ust));
        ASSERT_TRUE(bekleyin([&] { return ust->isVisible(); }));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ust, Qt::Key_Escape);
        ASSERT_TRUE(bekleyin([&] { return acik.hazir(); })) << b << ": Escape did not leave the pushed page";
        silinenleriTemizle();
        f5Yukler("after a pushed page");
    }

    // Under a question F5 reaches nothing; the question starts on "Vazgeç".
    {
        Sonuc<bool> soru = baslat(ShowDialogs::instance().showOnay(QStringLiteral("Sil"), QStringLiteral("Silinsin mi?"), QStringLiteral("Sil"), true));
        ASSERT_TRUE(bekleyin([&] { return ustDialog("onay") != nullptr; }));
        soruyaBak(ad);
        const int once = s->yuklemeNesli();
        f5();
        QTest::keyClick(s, Qt::Key_F5);  // a key sent to the page below the dialog
        EXPECT_EQ(s->yuklemeNesli(), once) << b << ": F5 reloaded the page under a question";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return soru.hazir(); }));
        EXPECT_FALSE(*soru) << b << ": Enter on the question's first focus acted";
        silinenleriTemizle();
        f5Yukler("after a question");
    }
    Q_UNUSED(a);
}

// Every page of the drawer, one after the other, as the admin sees them.
TEST_F(SayfaVaatleri, HerCekmeceSayfasi)
{
    Anasayfa* a = kabukAc();
    ASSERT_NE(a, nullptr);
    QObject::connect(nav.get(), &Navigator::routesChanged, nav.get(), [this] {
        QTimer::singleShot(0, nav.get(), [this] { soruyaBak(QStringLiteral("a question of a page")); });
    });
    const QList<EntSayfa> sayfalar = Static().sayfalar();
    ASSERT_GE(sayfalar.size(), 30);
    int denenen = 0;
    for (const EntSayfa& p : sayfalar) {
        SCOPED_TRACE(p.baslik.toStdString());
        a->sayfaSecId(p.id);
        silinenleriTemizle();
        auto* s = qobject_cast<SayfaTabani*>(a->govdeSayfasi());
        if (!s) {
            ADD_FAILURE() << p.baslik.toStdString() << " is not a page of the kit";
            continue;
        }
        oturdu(s);
        // An alert a page's load raised (the sample books lack a part) is answered by the watcher.
        bekleyin([&] { return nav->top() == nav->routes().first(); }, 3000);
        sayfaninVaatleri(a, s, p.baslik);
        ++denenen;
    }
    EXPECT_GE(denenen, 30);
}

// Pushed editors and pages: Escape goes back as the back arrow does (through the leave guard).
TEST_F(SayfaVaatleri, EscapeIttirilenSayfadanGeriGider)
{
    Anasayfa* a = kabukAc();
    ASSERT_NE(a, nullptr);
    const struct {
        const char* ad;
        std::function<SayfaTabani*()> yap;
    } tablo[] = {
        {"Oturumlarım", [] { return static_cast<SayfaTabani*>(new AktifOturumlar); }},
        {"Satış Faturası", [] { return SayfaBaglantilari::faturaOlustur ? SayfaBaglantilari::faturaOlustur({}) : nullptr; }},
    };
    for (const auto& satir : tablo) {
        SCOPED_TRACE(satir.ad);
        SayfaTabani* s = satir.yap();
        ASSERT_NE(s, nullptr);
        QPointer<SayfaTabani> sp(s);
        Sonuc<QVariant> acik = baslat(Kit::sayfaAc(s));
        ASSERT_TRUE(bekleyin([&] { return sp && sp->isVisible(); }));
        oturdu(s);
        bekleyin([&] { return nav->top() == nav->routeOf(s); }, 3000);
        kutulariDenetle(s, QString::fromUtf8(satir.ad));
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f && s->isAncestorOf(f)) << "the pushed page has not the keyboard";
        QTest::keyClick(f, Qt::Key_Escape);
        // A leave guard may ask first: it starts on staying, and Enter stays.
        if (bekleyin([&] { return acik.hazir() || ustDialog() != nullptr; }) && !acik.hazir()) {
            soruyaBak(QString::fromUtf8(satir.ad));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            dolas(50);
            EXPECT_FALSE(acik.hazir()) << "Enter on the leave question left";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            basGorunce("cik");
        }
        EXPECT_TRUE(bekleyin([&] { return acik.hazir(); })) << "Escape did not go back";
        silinenleriTemizle();
    }
}

// The kit's questions: each starts on the answer that does nothing, and Enter there answers it.
TEST_F(SayfaVaatleri, SorularGuvenliCevaptaBaslar)
{
    ASSERT_NE(kabukAc(), nullptr);
    auto& sd = ShowDialogs::instance();
    const QList<SecimButonu> ayrilma{{QStringLiteral("Vazgeç"), QStringLiteral("vazgec"), SecimButonu::Tur::Metin},
                                     {QStringLiteral("Kaydetmeden Çık"), QStringLiteral("cik"), SecimButonu::Tur::Yikici},
                                     {QStringLiteral("Kaydet ve Çık"), QStringLiteral("kaydetVeCik"), SecimButonu::Tur::Dolu}};
    const struct {
        const char* ad;
        std::function<QCoro::Task<QVariant>()> sor;
        const char* guvenli;
        QVariant guvenliCevap;
    } tablo[] = {
        {"confirmation", [&]() -> QCoro::Task<QVariant> { co_return QVariant(co_await sd.showOnay(QStringLiteral("Kopyala"), QStringLiteral("Kopyalansın mı?"), QStringLiteral("Kopyala"))); }, "vazgec", false},
        {"destructive confirmation", [&]() -> QCoro::Task<QVariant> { co_return QVariant(co_await sd.showOnay(QStringLiteral("Sil"), QStringLiteral("Silinsin mi?"), QStringLiteral("Sil"), true)); }, "vazgec", false},
        {"yes/no alert", [&]() -> QCoro::Task<QVariant> { co_return QVariant(co_await sd.showAlert(QStringLiteral("Fatura silinsin mi?"), QStringLiteral("Sil"), true) == std::optional<bool>(true)); }, "hayir", false},
        {"leave question", [&]() -> QCoro::Task<QVariant> { co_return QVariant(co_await sd.showSecim(QStringLiteral("Kaydedilmemiş değişiklik"), QStringLiteral("Değişiklikler var."), ayrilma) == std::optional<int>(0)); }, "vazgec", true},
    };
    for (const auto& satir : tablo) {
        SCOPED_TRACE(satir.ad);
        Sonuc<QVariant> c = baslat(satir.sor());
        ASSERT_TRUE(bekleyin([&] { return ustDialog() && qobject_cast<QPushButton*>(QApplication::focusWidget()); }));
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->objectName().toStdString(), satir.guvenli);
        QTest::keyClick(f, Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return c.hazir(); }));
        EXPECT_EQ(*c, satir.guvenliCevap);
    }
}

// A cancel button answers its first click, wherever the keyboard was: pressed where it stands,
// released where the pointer then is (a form that changes its height when a field loses the
// keyboard moved the button away between the two). With typed changes the leave question comes,
// on "Vazgeç"; without them the dialog goes.
TEST_F(SayfaVaatleri, IptalIlkTiklamadaKapanir)
{
    Anasayfa* a = kabukAc();
    ASSERT_NE(a, nullptr);
    EntCari cari;
    cari.id = 5;
    cari.unvan = QStringLiteral("Kira Evi");
    cari.dovizTuru = 1;
    const struct {
        const char* ad;
        std::function<SayfaTabani*()> yap;
        const char* alan;  // the text box typed into
    } tablo[] = {
        {"Tahsilat", [cari] { return static_cast<SayfaTabani*>(new TahsilatOdeme(true, cari)); }, "tutar"},
        {"Yeni Firma", [] { return static_cast<SayfaTabani*>(new YeniFirmaDialog(QStringLiteral("velor.test"))); }, "firmaAdi"},
    };
    for (const auto& satir : tablo) {
        for (const bool yazili : {false, true}) {
            SCOPED_TRACE(std::string(satir.ad) + (yazili ? ", typed" : ", untouched"));
            SayfaTabani* s = satir.yap();
            Sonuc<QVariant> acik = baslat(Kit::dialogAc(s, {.genislik = 440}));
            ASSERT_TRUE(bekleyin([&] { return s->isVisible() && !s->yukleniyor(); }));
            dolas(100);
            auto* kutu = s->findChild<TextBoxWidget*>(k(satir.alan));
            ASSERT_NE(kutu, nullptr);
            kutu->lineEdit()->setFocus(Qt::MouseFocusReason);
            if (yazili) harfleriYaz(kutu->lineEdit(), QStringLiteral("12"));
            auto* iptal = s->findChild<QPushButton*>(k("iptal"));
            ASSERT_TRUE(iptal && iptal->isVisible());
            const QPoint yer = iptal->mapToGlobal(iptal->rect().center());
            QTest::mousePress(iptal, Qt::LeftButton, {}, iptal->rect().center());
            dolas(50);
            QWidget* altta = nav->window()->childAt(nav->window()->mapFromGlobal(yer));
            ASSERT_NE(altta, nullptr);
            QTest::mouseRelease(altta, Qt::LeftButton, {}, altta->mapFromGlobal(yer));
            if (!yazili) {
                EXPECT_TRUE(bekleyin([&] { return acik.hazir(); }, 3000)) << "one click on İptal did not close it";
                continue;
            }
            ASSERT_TRUE(bekleyin([&] { return ustDialog("secim") != nullptr; }, 3000)) << "one click on İptal asked nothing";
            soruyaBak(QString::fromLatin1(satir.ad));
            basGorunce("cik");
            EXPECT_TRUE(bekleyin([&] { return acik.hazir(); }));
            silinenleriTemizle();
        }
    }
}
