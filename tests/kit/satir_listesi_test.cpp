// The kit's line list as a user drives it: Enter, Space and a click open a line, Delete asks
// (the keyboard on "Vazgeç") and takes the line asked about, the delete button, Alt+↑/↓ and a
// drag move a line, and a reader changes nothing.
#include "kit_ortam.h"

#include "library/kit/satir.listesi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <vector>

namespace {

using namespace kitortam;

// Sends keys and mouse events to a line list on a real route and checks which lines open, go or
// move. The page's `satirlar` holds the truth: the list calls back with a line, the callback
// changes `satirlar` by id and hands the whole list to the model again, so the current row has to
// survive that refresh. SetUp() builds page, model and list, but the list gets its model and
// actions in kur(), which a test calls before it acts. Outcomes are read from sira(), acilanlar
// and birakmaGorundu, and the delegate's fixed geometry tells where to press.
struct Satir {
    qint64 id = 0;
    QString ad;
};

// Rows 40 high: a handle at the left, a delete button at the right.
class DenemeSatiri : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // QRect::right() is the last pixel inside. A row at 0, 0 that is 300 wide has right 299, so
    // the button spans x 264 to 295 and y 4 to 35, with four pixels free at the right, above and
    // below.
    static QRect silYeri(const QRect& r) { return {r.right() - 35, r.top() + 4, 32, 32}; }
    static QRect tutamak(const QRect& r) { return {r.left(), r.top(), 24, r.height()}; }
    // The fixed height of 40 is what the height checks further down count with.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {300, 40}; }
};

// The route's page: it counts the keys that reach it past the list (a form's Enter-to-save).
class Sayfa : public QWidget {
public:
    int enterler = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ++enterler;
        // The base class ignores the key, so it travels on to the parents just as it would without
        // the counter.
        QWidget::keyPressEvent(e);
    }
};

class SatirListesiTest : public KitOrtami {
protected:
    void SetUp() override
    {
        KitOrtami::SetUp();
        sayfa = new Sayfa;
        auto* l = new QVBoxLayout(sayfa);
        // The id function tells lines apart when the rows are replaced; satirBul() finds a line's
        // present row through it.
        model = new KayitModeli<Satir>([](const Satir& s) { return s.id; }, sayfa);
        model->setKolonlar({{QStringLiteral("Ad"), [](const Satir& s) { return s.ad; }}});
        liste = new SatirListesi(sayfa);
        l->addWidget(liste);
        l->addStretch(1);
        satirlar = {{1, k("Bir")}, {2, k("İki")}, {3, k("Üç")}};
        model->setKayitlar(satirlar);
        nav->pushRoute(sayfa);
    }
    // The page's own rows are the truth; the model shows them, as the invoice's does.
    void kur(bool tutamakli = false, bool silYeriSorar = false)
    {
        // Left empty, the function means the list has no handle and a drag may start anywhere on
        // the row; with one, a drag starts from the handle alone.
        std::function<QRect(const QRect&, const QModelIndex&)> tutamak;
        if (tutamakli) tutamak = [](const QRect& r, const QModelIndex&) { return DenemeSatiri::tutamak(r); };
        // doc:begin satir-listesi
        liste->kur(model, new DenemeSatiri(liste),
                   SatirEylemleri<Satir>{
                       .ac = [this](const Satir& s) { acilanlar.push_back(s.id); },
                       .sil = [this](const Satir& s) { sil(s.id); },
                       .soru = [](const Satir& s) { return SilmeSorusu{.baslik = k("Kalem silinsin mi?"), .mesaj = s.ad}; },
                       .tasi = [this](const Satir& s, int hedef) { tasi(s.id, hedef); },
                       .silYeri = [](const QRect& r, const QModelIndex&) { return DenemeSatiri::silYeri(r); },
                       .silYeriSorar = silYeriSorar,
                       .tutamak = tutamak,
                   });
        // doc:end satir-listesi
        ASSERT_TRUE(bekleyin([&] { return liste->isVisible() && !liste->visualRect(model->index(2, 0)).isEmpty(); }));
        // Focus and current row are set after the list is visible, so that keys sent by a test
        // find a known start: row 0, with the keyboard on the list.
        liste->setFocus();
        liste->setCurrentIndex(model->index(0, 0));
    }
    void sil(qint64 id)
    {
        // Removed by id, not by row: the rows may have changed between the question and its
        // answer.
        satirlar.removeIf([id](const Satir& x) { return x.id == id; });
        model->setKayitlar(satirlar);
    }
    void tasi(qint64 id, int hedef)
    {
        // QList::move() takes the final index, so id 1 with target 1 turns 1, 2, 3 into 2, 1, 3.
        // The row comes from the model, so `satirlar` and the model must be in step before this
        // call.
        satirlar.move(model->satirBul(id), hedef);
        model->setKayitlar(satirlar);
    }
    std::vector<qint64> sira() const
    {
        // Read from the model, not from `satirlar`, so the checks see what the list shows.
        std::vector<qint64> r;
        for (const Satir& s : model->kayitlar()) r.push_back(s.id);
        return r;
    }
    QRect satir(int i) const { return liste->visualRect(model->index(i, 0)); }
    void fare(QEvent::Type tur, QPoint p, Qt::MouseButtons basili)
    {
        // Item views take mouse events on their viewport, so position and receiver are the
        // viewport's. `basili` is the state after the event: left for a press or a move, none for
        // a release.
        QMouseEvent e(tur, p, liste->viewport()->mapToGlobal(p), Qt::LeftButton, basili, Qt::NoModifier);
        QApplication::sendEvent(liste->viewport(), &e);
    }
    // A press, moves in a few steps and a release.
    void surukle(QPoint bas, QPoint son)
    {
        fare(QEvent::MouseButtonPress, bas, Qt::LeftButton);
        // Four moves at the quarter points, the last one on `son`. A single jump would not show
        // that the list follows the pointer through a drag.
        for (int i = 1; i <= 4; ++i) fare(QEvent::MouseMove, bas + (son - bas) * i / 4, Qt::LeftButton);
        // Read before the release, because letting go hides the drop line.
        birakmaGorundu = liste->findChild<QWidget*>(k("birakmaYeri"))->isVisible();
        fare(QEvent::MouseButtonRelease, son, Qt::NoButton);
    }
    static QWidget* soru() { return ustDialog(k("onay")); }

    Sayfa* sayfa = nullptr;
    KayitModeli<Satir>* model = nullptr;
    SatirListesi* liste = nullptr;
    QList<Satir> satirlar;
    std::vector<qint64> acilanlar;
    // Each surukle() overwrites it, so it tells about the latest drag.
    bool birakmaGorundu = false;
};

TEST_F(SatirListesiTest, EnterBoslukVeTiklamaSatiriAcar)
{
    kur();
    struct Durum {
        const char* ad;
        std::function<void()> yap;
        std::vector<qint64> acilan;
    };
    const QList<Durum> durumlar{
        {"Return on the current row", [&] { tusaBas(liste, Qt::Key_Return); }, {1}},
        {"keypad Enter", [&] { tusaBas(liste, Qt::Key_Enter, Qt::KeypadModifier); }, {1}},
        {"Space", [&] { tusaBas(liste, Qt::Key_Space); }, {1}},
        {"a click on a row", [&] { satiraTikla(liste, 1); }, {2}},
        {"pressed on one row, let go on another",
         [&] {
             fare(QEvent::MouseButtonPress, satir(0).center(), Qt::LeftButton);
             fare(QEvent::MouseButtonRelease, satir(1).center(), Qt::NoButton);
         },
         {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        acilanlar.clear();
        // The click case makes row 1 current, so every case starts again from row 0; the key cases
        // expect id 1 because of it.
        liste->setCurrentIndex(model->index(0, 0));
        d.yap();
        EXPECT_EQ(acilanlar, d.acilan);
        EXPECT_EQ(soru(), nullptr);
    }
    EXPECT_EQ(sayfa->enterler, 0) << "Enter stopped at the list";
}

TEST_F(SatirListesiTest, DeleteSorarVazgecteBaslarSorulanSatiriSiler)
{
    kur();
    liste->setCurrentIndex(model->index(1, 0));
    struct Cevap {
        const char* ad;
        std::function<void(QWidget*)> ver;
    };
    // Every way of not answering "Sil" keeps the line; Enter on the first focus is one of them.
    for (const Cevap& c : {Cevap{"Enter on the first focus", [](QWidget*) { tusaBas(QApplication::focusWidget(), Qt::Key_Return); }},
                           Cevap{"Vazgeç", [](QWidget* s) { tikla(s->findChild<QPushButton*>(k("vazgec"))); }},
                           Cevap{"Escape", [](QWidget*) { tusaBas(QApplication::focusWidget(), Qt::Key_Escape); }}}) {
        SCOPED_TRACE(c.ad);
        tusaBas(liste, Qt::Key_Delete);
        ASSERT_TRUE(bekleyin([] { return soru() != nullptr; }));
        QWidget* s = soru();
        EXPECT_EQ(s->findChild<QLabel*>(k("baslik"))->text(), k("Kalem silinsin mi?"));
        EXPECT_EQ(s->findChild<QLabel*>(k("mesaj"))->text(), k("İki"));
        // The keys below go to whichever widget has the focus, so they must wait until "Vazgeç"
        // has it.
        ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == s->findChild<QPushButton*>(k("vazgec")); }));
        c.ver(s);
        ASSERT_TRUE(bekleyin([] { return soru() == nullptr; }));
        // Events run a little longer, so that a deletion arriving late would still be caught by
        // the next check.
        dolas(30);
        EXPECT_EQ(sira(), (std::vector<qint64>{1, 2, 3}));
        EXPECT_FALSE(liste->soruyor());
    }

    // "Sil": while the question is open the page's rows change (a line above goes): the line
    // asked about goes, not the one now at its row; a second Delete asks no second question.
    ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == liste; })) << "the keyboard is back on the list";
    tusaBas(liste, Qt::Key_Delete);
    ASSERT_TRUE(bekleyin([] { return soru() != nullptr; }));
    QWidget* s = soru();
    // Sent straight to the list although the dialog lies over it: the list itself must know that a
    // question is open, and the same dialog must remain.
    tusaBas(liste, Qt::Key_Delete);
    dolas(30);
    EXPECT_EQ(soru(), s);
    satirlar.removeFirst();
    model->setKayitlar(satirlar);
    tikla(s->findChild<QPushButton*>(k("onayla")));
    ASSERT_TRUE(bekleyin([&] { return sira() == std::vector<qint64>{3}; }));
    EXPECT_EQ(liste->currentIndex().row(), 0) << "a row stays current for the keyboard";
    EXPECT_TRUE(acilanlar.empty());
}

TEST_F(SatirListesiTest, SilmeDugmesiHemenSilerYaDaSorar)
{
    for (const bool sorar : {false, true}) {
        SCOPED_TRACE(sorar);
        satirlar = {{1, k("Bir")}, {2, k("İki")}, {3, k("Üç")}};
        model->setKayitlar(satirlar);
        kur(false, sorar);
        const QRect r = satir(1);
        // The click position counts from the row's top left corner. In a row 300 wide the button's
        // centre is at 279, 19.
        satiraTikla(liste, 1, DenemeSatiri::silYeri(r).center() - r.topLeft());
        if (sorar) {
            ASSERT_TRUE(bekleyin([] { return soru() != nullptr; }));
            EXPECT_EQ(sira(), (std::vector<qint64>{1, 2, 3}));
            tikla(soru()->findChild<QPushButton*>(k("onayla")));
        }
        ASSERT_TRUE(bekleyin([&] { return sira() == std::vector<qint64>{1, 3}; }));
        EXPECT_TRUE(acilanlar.empty()) << "the delete button opens nothing";
        ASSERT_TRUE(bekleyin([] { return soru() == nullptr; }));
    }
}

TEST_F(SatirListesiTest, AltOklariSatiriTasir)
{
    kur();
    struct Adim {
        Qt::Key tus;
        Qt::KeyboardModifiers ek;
        std::vector<qint64> sira;
        int guncel;
    };
    for (const Adim& a : {Adim{Qt::Key_Down, Qt::AltModifier, {2, 1, 3}, 1}, Adim{Qt::Key_Down, Qt::AltModifier, {2, 3, 1}, 2},
                          Adim{Qt::Key_Down, Qt::AltModifier, {2, 3, 1}, 2},  // the last line stays last
                          Adim{Qt::Key_Up, Qt::AltModifier, {2, 1, 3}, 1}, Adim{Qt::Key_Up, Qt::NoModifier, {2, 1, 3}, 0},
                          Adim{Qt::Key_Up, Qt::AltModifier, {2, 1, 3}, 0}}) {  // the first stays first
        SCOPED_TRACE(testing::Message() << int(a.tus) << " " << int(a.ek));
        tusaBas(liste, a.tus, a.ek);
        EXPECT_EQ(sira(), a.sira);
        // The current row goes along with the moved line even though the model was refilled, so
        // the next Alt press moves the same line.
        EXPECT_EQ(liste->currentIndex().row(), a.guncel);
    }
}

TEST_F(SatirListesiTest, SuruklemeTasirTiklamaSayilmaz)
{
    struct Durum {
        const char* ad;
        bool tutamakli;
        int satir;
        int x;               // where in the row the press is
        int hedefSatir;
        double hedefOran;    // where in the target row the pointer is let go (0 top, 1 bottom)
        std::vector<qint64> sira;
        std::vector<qint64> acilan;
    };
    for (const Durum& d : {Durum{"a row dragged below the last", false, 0, 150, 2, 0.8, {2, 3, 1}, {}},
                           Durum{"by its handle above the first", true, 2, 10, 0, 0.2, {3, 1, 2}, {}},
                           Durum{"by its handle, let go where it was", true, 1, 10, 1, 0.5, {1, 2, 3}, {}},
                           Durum{"with a handle, not from it: a tap", true, 0, 150, 0, 0.6, {1, 2, 3}, {1}}}) {
        SCOPED_TRACE(d.ad);
        satirlar = {{1, k("Bir")}, {2, k("İki")}, {3, k("Üç")}};
        model->setKayitlar(satirlar);
        acilanlar.clear();
        kur(d.tutamakli);
        const QRect h = satir(d.hedefSatir);
        const QPoint bas(d.x, satir(d.satir).center().y());
        surukle(bas, QPoint(150, h.top() + int(h.height() * d.hedefOran)));
        EXPECT_EQ(sira(), d.sira);
        EXPECT_EQ(acilanlar, d.acilan);
        // The empty `acilan` marks the cases that are drags. The line shows even for the drag that
        // ends where it began.
        EXPECT_EQ(birakmaGorundu, d.acilan.empty()) << "the drop line shows while dragging";
        EXPECT_FALSE(liste->findChild<QWidget*>(k("birakmaYeri"))->isVisible());
    }
}

TEST_F(SatirListesiTest, OkurHicbirSeyDegistirmez)
{
    kur(true);
    liste->setSaltOkunur(true);
    // The question is a route of its own, so an unchanged depth proves that none was opened.
    const int derinlik = nav->depth();
    for (const Qt::Key t : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Delete}) tusaBas(liste, t);
    tusaBas(liste, Qt::Key_Down, Qt::AltModifier);
    satiraTikla(liste, 1);
    const QRect r = satir(1);
    satiraTikla(liste, 1, DenemeSatiri::silYeri(r).center() - r.topLeft());
    surukle(DenemeSatiri::tutamak(satir(0)).center(), satir(2).bottomLeft() + QPoint(150, -2));
    surukle(satir(0).center(), satir(2).bottomLeft() + QPoint(150, -2));
    dolas(50);
    EXPECT_EQ(nav->depth(), derinlik) << "no question";
    EXPECT_TRUE(acilanlar.empty());
    EXPECT_EQ(sira(), (std::vector<qint64>{1, 2, 3}));
    EXPECT_FALSE(birakmaGorundu);
    EXPECT_EQ(sayfa->enterler, 0) << "a reader's Enter acts nowhere";
    // The keyboard still walks the lines.
    liste->setCurrentIndex(model->index(0, 0));
    tusaBas(liste, Qt::Key_Down);
    EXPECT_EQ(liste->currentIndex().row(), 1);
}

TEST_F(SatirListesiTest, BoyuSatirlarcaVeKlavyeninSatiriGorunur)
{
    // In a short scrolling form under a tall block: the list as tall as its rows, the empty
    // text in its place without rows, and the keyboard's row scrolled into sight.
    auto* alan = new QScrollArea(sayfa);
    // The form follows the width of the scroll area and grows with its content, so a taller list
    // makes the form scroll, not the list.
    alan->setWidgetResizable(true);
    auto* form = new QWidget;
    auto* fl = new QVBoxLayout(form);
    auto* ust = new QWidget(form);
    // Twice as high as the scroll area, so the list starts out of sight.
    ust->setFixedHeight(400);
    auto* bos = new QLabel(k("Satır yok"), form);
    fl->addWidget(ust);
    fl->addWidget(bos);
    fl->addWidget(liste);
    alan->setWidget(form);
    sayfa->layout()->addWidget(alan);
    alan->setFixedHeight(200);
    satirlar.clear();
    for (int i = 1; i <= 8; ++i) satirlar.append({i, QString::number(i)});
    model->setKayitlar(satirlar);
    // Called after the rows are in: kur() waits for row 2 to have a rectangle, so it needs at
    // least three lines.
    kur();
    liste->setBoyuSatirlarca(bos);
    dolas(30);
    // With a frame 1 pixel wide this is 320 + 2 + 2 = 324, so no row needs a scroll bar of the
    // list's own.
    EXPECT_EQ(liste->height(), 8 * 40 + 2 * liste->frameWidth() + 2);
    EXPECT_FALSE(bos->isVisible());
    liste->setCurrentIndex(model->index(7, 0));
    const QScrollBar* kaydirma = alan->verticalScrollBar();
    // The last row ends at 400 + 8 * 40 = 720 or lower, and at most 200 pixels show at a time, so
    // bringing it into sight takes a scroll value of 520 or more.
    ASSERT_TRUE(bekleyin([&] { return kaydirma->value() > 400; }));
    const QRect r = liste->visualRect(model->index(7, 0));
    // The row's rectangle is in the list's viewport; mapping it to the scroll area's viewport
    // tells whether the user really sees the row's lower edge.
    const QPoint p = liste->viewport()->mapTo(alan->viewport(), r.bottomLeft());
    EXPECT_LE(p.y(), alan->viewport()->height());

    satirlar.remove(2, 6);
    model->setKayitlar(satirlar);
    EXPECT_EQ(liste->height(), 2 * 40 + 2 * liste->frameWidth() + 2);
    satirlar.clear();
    model->setKayitlar(satirlar);
    // This empty text has its own place in the form, so the list hides and the text stands in for
    // it.
    EXPECT_FALSE(liste->isVisible());
    EXPECT_TRUE(bos->isVisible());
}

// An empty text given without a parent never becomes a window of its own: it is the list's,
// shown inside the list while there are no rows, and the list stays in its place.
TEST_F(SatirListesiTest, EbeveynsizBosMetinListeninIcinde)
{
    kur();
    auto* bos = new QLabel(k("Henüz kalem yok."));
    bos->setObjectName(k("bos"));
    liste->setBoyuSatirlarca(bos);
    dolas(30);
    // A QLabel made without a parent is a window by itself, so this holds only once the list has
    // taken it in, even while it is hidden.
    EXPECT_FALSE(bos->isWindow());
    EXPECT_EQ(bos->window(), liste->window());
    EXPECT_FALSE(bos->isVisible()) << "rows are there";
    EXPECT_EQ(liste->height(), 3 * 40 + 2 * liste->frameWidth() + 2);

    satirlar.clear();
    model->setKayitlar(satirlar);
    dolas(30);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w, bos) << "the empty text is a window";
    EXPECT_FALSE(bos->isWindow());
    EXPECT_TRUE(bos->isVisible());
    EXPECT_TRUE(liste->isVisible()) << "the list holds it";
    EXPECT_TRUE(liste->isAncestorOf(bos));
    // The list cannot shrink to its zero rows here; it has to stay high enough for the text it
    // holds.
    EXPECT_GE(liste->height(), bos->sizeHint().height());
    EXPECT_TRUE(liste->viewport()->rect().contains(bos->geometry())) << "inside the list";

    satirlar = {{1, k("Bir")}};
    model->setKayitlar(satirlar);
    dolas(30);
    EXPECT_FALSE(bos->isVisible());
    // Back to the height of its rows: with a frame of 1 pixel, 40 + 2 + 2 = 44, with nothing left
    // over from the empty text.
    EXPECT_EQ(liste->height(), 40 + 2 * liste->frameWidth() + 2);
}

}  // namespace
