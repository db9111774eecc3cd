// The kit's editable cell in a painted list and the several-answer question.
#include "kit_ortam.h"

#include "library/kit/hucre.duzenleyici.h"

#include <QListView>
#include <QStandardItemModel>

namespace {

using namespace kitortam;

// A row with its field at the right, 120 wide; rows with "salt" in their text take no input.
class DenemeHucresi : public HucreDuzenleyici {
public:
    using HucreDuzenleyici::HucreDuzenleyici;
    // For a row rect 300 wide and 48 high at (0, 0), right() is 299, so the field covers x 169 to
    // 288 and y 4 to 43. alanaBas() computes its click point from the same right edge, so the two
    // must change together.
    QRect alanYeri(const QRect& satir, const QModelIndex&) const override { return {satir.right() - 130, satir.top() + 4, 120, satir.height() - 8}; }
    // The flag under Qt::UserRole decides. A row with no data there gives an invalid QVariant,
    // whose toBool() is false, so it counts as editable.
    bool duzenlenir(const QModelIndex& i) const override { return !i.data(Qt::UserRole).toBool(); }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override { alanCiz(p, o, i); }
    // At 48 px a row, 300 rows are far taller than the 400 px window, so reaching row 299 needs a
    // real scroll.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {300, 48}; }
};

class HucreTest : public KitOrtami {
protected:
    void SetUp() override
    {
        KitOrtami::SetUp();
        for (int i = 0; i < 300; ++i) {
            auto* item = new QStandardItem(QString());
            // Row 1 alone gets true here and serves as the read-only row of the tests.
            item->setData(i == 1, Qt::UserRole);
            model.appendRow(item);
        }
        view = new QListView;
        view->setModel(&model);
        // setItemDelegate() takes no ownership, so the view is passed as the delegate's parent to
        // free it. The "," in izinli is what lets "12,5" through while the letter in "12a,5" is
        // refused.
        view->setItemDelegate(new DenemeHucresi({.ipucu = QStringLiteral("—"), .sonEk = QStringLiteral("₺"), .izinli = QStringLiteral(",")}, view));
        // No click trigger is set here, so an editor that opens on a click does not come from the
        // view's own triggers. AnyKeyPressed is needed for the test that types a key on the
        // current row.
        view->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
        pencere.ekle(view);
        pencere.pencere.resize(400, 400);
        ASSERT_TRUE(pencere.goster());
    }
    // Clicks in the middle of the row's field: right - 70 lies 60 px into a field that starts at
    // right - 130. kayma shifts that point; -200 in x lands left of the field, on the bare row.
    void alanaBas(int satir, QPoint kayma = {})
    {
        const QModelIndex i = model.index(satir, 0);
        // visualRect() answers in viewport coordinates, so the row is scrolled into view and
        // events are run before the click point is taken from it.
        view->scrollTo(i);
        dolas(20);
        const QRect r = view->visualRect(i);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 70, r.center().y()) + kayma);
        dolas(20);
    }
    // The open editor; a closed one may wait for its deletion a little longer, hidden.
    QLineEdit* duzenleyici() const
    {
        for (auto* e : view->findChildren<QLineEdit*>(QStringLiteral("hucreDuzenleyici")))
            if (e->isVisible()) return e;
        return nullptr;
    }
    // Counts the visible editors, each bool adding 0 or 1, so one that is hidden and waiting for
    // deletion does not count.
    int acikDuzenleyici() const
    {
        int n = 0;
        for (auto* e : view->findChildren<QLineEdit*>(QStringLiteral("hucreDuzenleyici"))) n += e->isVisible();
        return n;
    }
    QString metin(int satir) const { return model.index(satir, 0).data(Qt::EditRole).toString(); }

    // Declared before the window, so it is destroyed after it; the view does not own its model.
    QStandardItemModel model;
    TestPenceresi pencere;
    QListView* view = nullptr;
};

TEST_F(HucreTest, EditorIsMadeOnEntryAndEveryKeystrokeReachesTheModel)
{
    EXPECT_EQ(duzenleyici(), nullptr);  // 300 rows, no editor yet
    alanaBas(0, QPoint(-200, 0));       // the row, not its field
    EXPECT_EQ(duzenleyici(), nullptr);
    alanaBas(0);
    ASSERT_NE(duzenleyici(), nullptr);
    harfleriYaz(duzenleyici(), k("12a,5"));  // the letter is refused
    EXPECT_EQ(metin(0), k("12,5"));
    // The refused letter takes no place: "12,5" has four characters and the caret stands behind
    // the last one.
    EXPECT_EQ(duzenleyici()->cursorPosition(), 4);

    // Far down and back: the text is in the model, whatever became of the editor.
    alanaBas(299);
    ASSERT_NE(duzenleyici(), nullptr);
    harfleriYaz(duzenleyici(), k("7"));
    view->scrollTo(model.index(0, 0));
    dolas(20);
    EXPECT_EQ(metin(0), k("12,5"));
    EXPECT_EQ(metin(299), k("7"));
    // None is as good as one here: an editor may close when its row scrolls away, but two must not
    // stay open together.
    EXPECT_LE(acikDuzenleyici(), 1);

    // Tab walks to the next row's field; a read-only row opens none.
    alanaBas(2);
    tusaBas(duzenleyici(), Qt::Key_Tab);
    dolas(20);
    ASSERT_NE(duzenleyici(), nullptr);
    harfleriYaz(duzenleyici(), k("3"));
    EXPECT_EQ(metin(3), k("3"));
    // Row 3's editor is closed first; left open, duzenleyici() would find it and the null check
    // for row 1 would say nothing about row 1.
    tusaBas(duzenleyici(), Qt::Key_Escape);
    alanaBas(1);
    EXPECT_EQ(duzenleyici(), nullptr);

    // A key on the current row opens its field with that key.
    view->setFocus();
    view->setCurrentIndex(model.index(5, 0));
    // The key goes to the view, not to an editor. Finding "9" in the model shows that the key
    // which opened the field was also typed into it and not swallowed.
    QTest::keyClick(view, Qt::Key_9, Qt::NoModifier);
    dolas(20);
    EXPECT_EQ(metin(5), k("9"));
}

TEST_F(HucreTest, ModelChangesReachAnOpenEditorAndAResetClosesIt)
{
    alanaBas(4);
    harfleriYaz(duzenleyici(), k("10"));
    model.setData(model.index(4, 0), k("10,00"), Qt::EditRole);  // the model writes the value its way
    dolas(20);
    ASSERT_NE(duzenleyici(), nullptr);
    EXPECT_EQ(duzenleyici()->text(), k("10,00"));
    // Clearing resets the model while row 4's editor is still open. The new row 0 must keep its
    // "5", so a late write from the old editor into the new rows would show up in the last check.
    model.clear();
    model.appendRow(new QStandardItem(k("5")));
    dolas(20);
    EXPECT_EQ(duzenleyici(), nullptr);
    EXPECT_EQ(metin(0), k("5"));
}

class SecimTest : public KitOrtami {
protected:
    // The position in this list is the answer showSecim() gives: "vazgec" is 0, "sil" 1 and
    // "kaydet" 2. Reordering the buttons changes the expected numbers below.
    static QList<SecimButonu> butonlar()
    {
        QList<SecimButonu> b;
        b.append({k("Vazgeç"), k("vazgec"), SecimButonu::Tur::Metin});
        b.append({k("Sil"), k("sil"), SecimButonu::Tur::Yikici});
        b.append({k("Kaydet"), k("kaydet"), SecimButonu::Tur::Dolu});
        return b;
    }
};

TEST_F(SecimTest, EachWayOfAnsweringGivesItsAnswer)
{
    struct Durum {
        const char* ad;
        std::function<void()> cevapla;
        // The index of the answering button, or nullopt when the question was left without one.
        // Escape counts as the cancel button and gives 0, while a tap outside gives nullopt.
        std::optional<int> beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"cancel button", [] { butonaBas("vazgec"); }, 0},
        {"red button", [] { butonaBas("sil"); }, 1},
        {"filled button", [] { butonaBas("kaydet"); }, 2},
        // The keyboard starts on "Vazgeç": Enter never saves, deletes or leaves by itself.
        {"Enter", [] { tusaBas(QApplication::focusWidget(), Qt::Key_Return); }, 0},
        {"Escape", [] { tusaBas(ustDialog(), Qt::Key_Escape); }, 0},
        {"tap outside", [this] { QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(3, 3)); }, std::nullopt},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Started without waiting for its end, since the answer is given further down in this same
        // function.
        auto sonuc = baslat(ShowDialogs::instance().showSecim(k("Başlık"), k("<b>3</b> değişiklik"), butonlar()));
        ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->objectName() == QStringLiteral("secim") && ustDialog()->isVisible(); }));
        EXPECT_EQ(ustDialog()->findChild<QLabel*>("mesaj")->text(), k("<b>3</b> değişiklik"));
        // Plain text makes the tags in "<b>3</b>" appear as typed, so a message holding markup
        // characters is not formatted.
        EXPECT_EQ(ustDialog()->findChild<QLabel*>("mesaj")->textFormat(), Qt::PlainText);
        EXPECT_TRUE(ustDialog()->findChild<QPushButton*>("sil")->property("yikici").toBool());
        d.cevapla();
        ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));
        EXPECT_EQ(*sonuc, d.beklenen);
        // The question has left the navigator's stack whichever way it was answered, so the next
        // round starts from the same depth.
        EXPECT_EQ(nav->depth(), 1);
    }
}

TEST_F(SecimTest, NoTitleHidesItAndAFixedWidthDialogPageKeepsItsWidth)
{
    auto sonuc = baslat(ShowDialogs::instance().showSecim(QString(), k("Temizlensin mi?"), butonlar()));
    ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->isVisible(); }));
    // The title label still exists without a title and is merely hidden, so it can be looked up
    // here.
    EXPECT_FALSE(ustDialog()->findChild<QLabel*>("baslik")->isVisible());
    butonaBas("vazgec");
    ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));

    // One window width well above the dialog's and one closer to it; the page must come out 340
    // wide in both.
    for (const int g : {1280, 700}) {
        SCOPED_TRACE(g);
        nav->resize(g, 700);
        auto* sayfa = new SayfaTabani(k("Dar"));
        sayfa->setIcerik(new QLabel(k("içerik")));
        // The page has no loader here, so its content state is set by hand.
        sayfa->durumGoster(SayfaTabani::Durum::Icerik);
        Kit::DialogBoyutu boyut;
        boyut.genislik = 340;
        auto acilan = baslat(Kit::dialogAc<int>(sayfa, boyut));
        ASSERT_TRUE(bekleyin([&] { return sayfa->isVisible(); }));
        dolas(30);
        EXPECT_EQ(sayfa->width(), 340);
        EXPECT_NE(sayfa->findChild<QWidget*>("dialogBasligi"), nullptr);
        // The value given to kapat() is what the awaiting dialogAc<int> returns, so 7 must come
        // out below.
        sayfa->kapat(7);
        ASSERT_TRUE(bekleyin([&] { return acilan.hazir(); }));
        EXPECT_EQ(*acilan, 7);
    }
}

}  // namespace
