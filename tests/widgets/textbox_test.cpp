/*
 * Drives TextBoxWidget with key presses, clicks, a paste and focus moves, and compares what the
 * box shows with what its callbacks and its TextController receive. Two directions are kept apart:
 * a user's edit reaches both the holder and onChanged, while a screen's write to the holder
 * changes the shown text without calling onChanged. Tests that type or move focus first call
 * goster, since focus needs an active window; those that only read the state of a new box build it
 * alone.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "library/widgets/text.controller.h"
#include "library/widgets/textbox.widget.h"
#include "kit/kullanici.h"

using namespace testortam;

namespace {

// Keys to type, in order, and the full text expected after the last one. Both members point to
// string literals, so nothing has to be freed.
struct TelefonYazma {
    const char* tuslar;
    const char* beklenen;
};

// Test names carry the parameter: print its texts, not its raw pointer bytes, so the names stay the same.
void PrintTo(const TelefonYazma& y, std::ostream* os) { *os << '"' << y.tuslar << "\" -> \"" << y.beklenen << '"'; }

class TelefonMaskesiYazma : public ::testing::TestWithParam<TelefonYazma> {};

// A separator is written only together with the digit that follows it: "543" shows as "(543", and
// the fourth digit brings ") " along to give "(543) 2". The text therefore never ends in a
// separator while digits are typed.
TEST_P(TelefonMaskesiYazma, SeparatorsAppearOnceTheNextDigitIsTyped)
{
    TestPenceresi t;
    QStringList degisimler;
    auto* kutu = t.ekle(new TextBoxWidget({.phoneFormat = true, .onChanged = [&](const QString& s) { degisimler << s; }}));
    ASSERT_TRUE(t.goster());
    kutu->lineEdit()->setFocus();
    QTest::keyClicks(kutu->lineEdit(), QString::fromLatin1(GetParam().tuslar));
    EXPECT_EQ(kutu->text(), QString::fromUtf8(GetParam().beklenen));
    // onChanged reports the masked text, not the bare digits. If nothing was reported the index is
    // -1, for which value() returns an empty string, so the test fails normally instead of
    // crashing.
    EXPECT_EQ(degisimler.value(degisimler.size() - 1), QString::fromUtf8(GetParam().beklenen));
}

// The lengths sit on both sides of the group borders: three and four digits, six and seven, ten
// and eleven.
INSTANTIATE_TEST_SUITE_P(Telefon, TelefonMaskesiYazma,
                         ::testing::Values(TelefonYazma{"5", "(5"}, TelefonYazma{"543", "(543"},
                                           TelefonYazma{"5432", "(543) 2"}, TelefonYazma{"543210", "(543) 210"},
                                           TelefonYazma{"5432101", "(543) 210 1"},
                                           TelefonYazma{"5432101234", "(543) 210 12 34"},
                                           TelefonYazma{"54321012345", "(543) 210 12 34"},  // no room for an 11th
                                           TelefonYazma{"5a4-3 ", "(543"}));                 // only digits count

TEST(TextBoxTelefon, EditingInsideTheMaskKeepsItWhole)
{
    TestPenceresi t;
    QString son;
    auto* kutu = t.ekle(new TextBoxWidget({.phoneFormat = true, .onChanged = [&](const QString& s) { son = s; }}));
    ASSERT_TRUE(t.goster());
    QLineEdit* le = kutu->lineEdit();
    le->setFocus();
    QTest::keyClicks(le, QStringLiteral("5432101234"));

    // The first Backspace takes the 4. The second takes the 3 and the space before it, since no
    // digit is left to follow that space.
    QTest::keyClick(le, Qt::Key_Backspace);
    EXPECT_EQ(le->text(), QStringLiteral("(543) 210 12 3"));
    QTest::keyClick(le, Qt::Key_Backspace);
    EXPECT_EQ(le->text(), QStringLiteral("(543) 210 12"));
    EXPECT_EQ(son, le->text());

    // Backspace right after a separator takes the digit before it along.
    le->setText(QString());
    QTest::keyClicks(le, QStringLiteral("5432101234"));
    // The digit to the left is the 3, so 5432101234 becomes 542101234 and is masked anew. Two
    // digits, 5 and 4, remain before the cursor, which puts it at 3, right after "(54".
    le->setCursorPosition(6);  // after "(543) "
    QTest::keyClick(le, Qt::Key_Backspace);
    EXPECT_EQ(le->text(), QStringLiteral("(542) 101 23 4"));
    EXPECT_EQ(le->cursorPosition(), 3);

    // Delete in front of a separator takes the digit after it.
    le->setText(QString());
    QTest::keyClicks(le, QStringLiteral("5432101234"));
    // The digit to the right is the 2, which leaves 543101234. Nothing before the cursor changed,
    // so it stays at 4.
    le->setCursorPosition(4);  // before ")"
    QTest::keyClick(le, Qt::Key_Delete);
    EXPECT_EQ(le->text(), QStringLiteral("(543) 101 23 4"));
    EXPECT_EQ(le->cursorPosition(), 4);

    // A digit typed in the middle moves the rest along.
    le->setText(QString());
    QTest::keyClicks(le, QStringLiteral("54321"));
    // Position 1 is just behind the opening bracket. The digits become 954321, the closing bracket
    // moves behind the 4, and the cursor stands after the new 9.
    le->setCursorPosition(1);
    QTest::keyClicks(le, QStringLiteral("9"));
    EXPECT_EQ(le->text(), QStringLiteral("(954) 321"));
    EXPECT_EQ(le->cursorPosition(), 2);
}

TEST(TextBoxTelefon, PastedTextKeepsItsDigitsUpToTen)
{
    TestPenceresi t;
    auto* kutu = t.ekle(new TextBoxWidget({.phoneFormat = true}));
    ASSERT_TRUE(t.goster());
    kutu->lineEdit()->setFocus();
    // Twelve digits are pasted and the last two are dropped. The limit counts digits, not
    // characters: the first ten characters, "532-111 22", hold only eight digits.
    QApplication::clipboard()->setText(QStringLiteral("532-111 22 33 99"));
    QTest::keyClick(kutu->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(kutu->text(), QStringLiteral("(532) 111 22 33"));
}

TEST(TextBoxModlar, HintAndLeadingElementByMode)
{
    struct Durum {
        TextBoxAyarlari ayar;
        QString ipucu;
        bool aramaButonu;
        bool onIkon;
    };
    const QIcon ikon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    // Search mode wins over the other settings: it replaces the caller's hint, shows its button
    // instead of the prefix icon, and beats the phone hint when both modes are on. Phone mode
    // alone also replaces the caller's hint.
    const std::vector<Durum> durumlar = {
        {{.hintText = "ör. abcltd", .prefixIcon = ikon}, "ör. abcltd", false, true},
        {{.hintText = "x", .prefixIcon = ikon, .aramaKutusu = true}, "Aranacak kelimeyi giriniz..", true, false},
        {{.hintText = "x", .phoneFormat = true}, "(543) 210 12 34", false, false},
        {{.aramaKutusu = true, .phoneFormat = true}, "Aranacak kelimeyi giriniz..", true, false},
    };
    for (const auto& d : durumlar) {
        // No window is needed, because the hint and the child widgets exist once the constructor
        // returns. The icon label is found by its object name, so renaming that object breaks this
        // check.
        TextBoxWidget kutu(d.ayar);
        EXPECT_EQ(kutu.lineEdit()->placeholderText(), d.ipucu);
        EXPECT_EQ(kutu.aramaButonu() != nullptr, d.aramaButonu) << d.ipucu.toStdString();
        EXPECT_EQ(kutu.findChild<QLabel*>("onIkon") != nullptr, d.onIkon) << d.ipucu.toStdString();
    }
}

TEST(TextBoxArama, SearchAndPhoneModesTogetherStillMaskDigits)
{
    TestPenceresi t;
    auto* kutu = t.ekle(new TextBoxWidget({.aramaKutusu = true, .phoneFormat = true}));
    ASSERT_TRUE(t.goster());
    kutu->lineEdit()->setFocus();
    QTest::keyClicks(kutu->lineEdit(), QStringLiteral("5432"));
    EXPECT_EQ(kutu->text(), QStringLiteral("(543) 2"));
}

TEST(TextBoxArama, ButtonAndEnterBothSearchEnterAlwaysSubmitsEmptyText)
{
    TestPenceresi t;
    TextController arama;
    int aramalar = 0;
    QStringList gonderilen;
    // Designated initializers have to follow the order in which TextBoxAyarlari declares its
    // fields, here and in the other tests.
    auto* kutu = t.ekle(new TextBoxWidget({.controller = &arama,
                                            .aramaKutusu = true,
                                            .onSubmit = [&](const QString& s) { gonderilen << s; },
                                            .aramaOnayla = [&] { ++aramalar; }}));
    ASSERT_TRUE(t.goster());
    kutu->lineEdit()->setFocus();
    QTest::keyClicks(kutu->lineEdit(), QStringLiteral(" demir "));
    QTest::keyClick(kutu->lineEdit(), Qt::Key_Return);
    // Enter passes an empty string whatever the box holds, so a handler that needs the text has to
    // read the holder. The single entry also shows that one press submits once.
    EXPECT_EQ(gonderilen, QStringList{QString()});
    EXPECT_TRUE(kutu->lineEdit()->hasFocus());
    EXPECT_EQ(arama.text(), QStringLiteral(" demir "));  // the screen reads its holder, untrimmed

    QTest::mouseClick(kutu->aramaButonu(), Qt::LeftButton);
    // The earlier Enter did not add to this count: it goes through onSubmit, and the button
    // through aramaOnayla.
    EXPECT_EQ(aramalar, 1);

    // The screen clears its search: the box empties and no user change is reported.
    int degisim = 0;
    // A second box shares the holder, so one clear has to empty both. Its counter must stay at
    // zero, or a screen reacting to user edits would also react to its own reset.
    TextBoxWidget ikinci({.controller = &arama, .onChanged = [&](const QString&) { ++degisim; }});
    arama.clear();
    EXPECT_EQ(kutu->text(), QString());
    EXPECT_EQ(ikinci.text(), QString());
    EXPECT_EQ(degisim, 0);
}

TEST(TextBoxKontrol, UserTypingReachesTheHolderAndScreenWritesDoNotCallOnChanged)
{
    TestPenceresi t;
    TextController tutar(QStringLiteral("10"));
    QStringList degisimler;
    auto* kutu = t.ekle(new TextBoxWidget({.value = "yok sayılır",
                                            .controller = &tutar,
                                            .onChanged = [&](const QString& s) { degisimler << s; }}));
    ASSERT_TRUE(t.goster());
    EXPECT_EQ(kutu->text(), QStringLiteral("10"));  // value is ignored with a controller
    kutu->lineEdit()->setFocus();
    // Moves the cursor behind the 10 without selecting it, so the typed 5 gives "105" and not
    // "510".
    kutu->lineEdit()->end(false);
    QTest::keyClicks(kutu->lineEdit(), QStringLiteral("5"));
    EXPECT_EQ(tutar.text(), QStringLiteral("105"));
    EXPECT_EQ(degisimler, QStringList{QStringLiteral("105")});

    // The list still holds one entry after this write. If it were reported, a handler that writes
    // back to the holder would trigger itself.
    tutar.setText(QStringLiteral("7"));
    EXPECT_EQ(kutu->text(), QStringLiteral("7"));
    EXPECT_EQ(degisimler.size(), 1);
    kutu->setValue(QStringLiteral("99"));  // a rebuild does not touch a held text
    EXPECT_EQ(kutu->text(), QStringLiteral("7"));
}

TEST(TextBoxKontrol, WithoutHolderARebuildShowsValueAgain)
{
    TestPenceresi t;
    QString durum = QStringLiteral("ilk");
    // Nothing stores what is typed into unutkan, while saklayan copies each change into durum.
    // Both get an X; the rebuild then passes "ilk" to the first, which loses it, and "ilkX" to the
    // second, which keeps it.
    auto* unutkan = t.ekle(new TextBoxWidget({.value = "ilk"}));
    auto* saklayan = t.ekle(new TextBoxWidget({.value = durum, .onChanged = [&](const QString& s) { durum = s; }}));
    ASSERT_TRUE(t.goster());
    for (TextBoxWidget* k : {unutkan, saklayan}) {
        k->lineEdit()->setFocus();
        k->lineEdit()->end(false);
        QTest::keyClicks(k->lineEdit(), QStringLiteral("X"));
    }
    // This is the same value the box was built with, yet it must be applied. Skipping it as
    // unchanged would leave "ilkX" on screen.
    unutkan->setValue(QStringLiteral("ilk"));
    saklayan->setValue(durum);
    EXPECT_EQ(unutkan->text(), QStringLiteral("ilk"));
    EXPECT_EQ(saklayan->text(), QStringLiteral("ilkX"));
}

TEST(TextBoxOdak, FocusLossReportsTheHolderTextOrEmpty)
{
    TestPenceresi t;
    TextController ad(QStringLiteral("Ayşe"));
    QStringList kontrollu, kontrolsuz;
    auto* a = t.ekle(new TextBoxWidget({.controller = &ad, .onFocusChange = [&](const QString& s) { kontrollu << s; }}));
    auto* b = t.ekle(new TextBoxWidget({.value = "görünen", .onFocusChange = [&](const QString& s) { kontrolsuz << s; }}));
    // Exists only to take the focus from b, so that b reports its loss as well.
    auto* c = t.ekle(new TextBoxWidget());
    ASSERT_TRUE(t.goster());
    a->lineEdit()->setFocus();
    b->lineEdit()->setFocus();
    c->lineEdit()->setFocus();
    // Each list has one entry, so gaining focus reports nothing. Without a holder the reported
    // text is empty, although the box shows "görünen".
    EXPECT_EQ(kontrollu, QStringList{QStringLiteral("Ayşe")});
    EXPECT_EQ(kontrolsuz, QStringList{QString()});
}

// A value longer than the box shows from its start while the user is elsewhere: set by the screen
// (holder or rebuild) and after the user leaves it. In the box the cursor stays where they type,
// also when another window takes the keyboard for a moment.
TEST(TextBoxOdak, UnfocusedLongTextShowsFromItsStart)
{
    TestPenceresi t(260);
    const QString uzun = QStringLiteral("Ankara Doğal Taş Mermer Granit Sanayi ve Ticaret Anonim Şirketi");
    TextController unvan;
    auto* kontrollu = t.ekle(new TextBoxWidget({.labelText = "Ünvan", .controller = &unvan}));
    auto* degerli = t.ekle(new TextBoxWidget({.labelText = "Açıklama"}));
    auto* baska = t.ekle(new QLineEdit);
    ASSERT_TRUE(t.goster());
    // Where the cursor is drawn once painted: at the left edge when the start is what shows.
    const auto imlecX = [](QLineEdit* le) {
        // QLineEdit settles its horizontal scroll while painting, so a cursor rectangle read
        // before the repaint could still belong to the old text.
        le->repaint();
        return le->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    // Focus sits in another field before both writes, so they happen while the user is elsewhere.
    baska->setFocus();
    unvan.setText(uzun);
    degerli->setValue(uzun);
    for (TextBoxWidget* k : {kontrollu, degerli}) {
        SCOPED_TRACE(k->ayarlar().labelText->toStdString());
        QLineEdit* le = k->lineEdit();
        // If the text fitted, its start would show anyway and the checks below would prove
        // nothing.
        ASSERT_GT(le->fontMetrics().horizontalAdvance(uzun), le->width()) << "the value must not fit";
        EXPECT_EQ(le->cursorPosition(), 0);
        EXPECT_LT(imlecX(le), 6) << "the end of the value shows";
    }
    for (TextBoxWidget* k : {kontrollu, degerli}) {
        SCOPED_TRACE(k->ayarlar().labelText->toStdString());
        QLineEdit* le = k->lineEdit();
        baska->setFocus();
        // Tab in, to the end, typing: the cursor follows the keys; a screen's write meanwhile keeps it there.
        while (!le->hasFocus()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A QLineEdit entered by Tab selects its whole text. End drops that selection, so " X" is
        // appended instead of replacing the value.
        QTest::keyClick(le, Qt::Key_End);
        QTest::keyClicks(le, QStringLiteral(" X"));
        EXPECT_EQ(le->cursorPosition(), le->text().size());
        EXPECT_GT(imlecX(le), le->width() / 2);
        if (k == kontrollu) {
            // The text grows by one character under the user's cursor, which must stay at the end
            // rather than jump to the start. Only this box has a holder, hence " XY" in the last
            // check for one and " X" for the other.
            unvan.setText(le->text() + QStringLiteral("Y"));
            EXPECT_EQ(le->cursorPosition(), le->text().size());
        }

        // Another window taking the keyboard is no leaving: back, the cursor is where it was.
        QWidget diger;
        diger.show();
        // Switching windows also sends the line edit a focus-out event, so the box has to tell
        // that apart from a move to another field before it resets the cursor.
        QApplication::setActiveWindow(&diger);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&diger));
        EXPECT_EQ(le->cursorPosition(), le->text().size());
        diger.hide();
        QApplication::setActiveWindow(&t.pencere);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t.pencere));
        ASSERT_TRUE(le->hasFocus());
        EXPECT_EQ(le->cursorPosition(), le->text().size());

        // Tab out: the start shows again.
        QTest::keyClick(le, Qt::Key_Tab);
        ASSERT_FALSE(le->hasFocus());
        EXPECT_EQ(le->cursorPosition(), 0);
        EXPECT_LT(imlecX(le), 6);
    }
    EXPECT_EQ(unvan.text(), uzun + QStringLiteral(" XY"));
    EXPECT_EQ(degerli->text(), uzun + QStringLiteral(" X"));
}

TEST(TextBoxOdak, SelectAllNeedsFocusWatcherAndHolder)
{
    struct Durum {
        bool selectAll;
        bool focusWatcher;
        bool holder;
        bool secilir;
    };
    // The first case has all three conditions and selects; each of the others lacks exactly one
    // and must not.
    for (const Durum d : {Durum{true, true, true, true}, Durum{true, false, true, false}, Durum{true, true, false, false},
                          Durum{false, true, true, false}}) {
        TestPenceresi t;
        TextController kontrol(QStringLiteral("1250,00"));
        TextBoxAyarlari ayar{.value = "1250,00", .selectAll = d.selectAll};
        if (d.holder)
            ayar.controller = &kontrol;
        // An empty handler is enough, since what counts is that one is set.
        if (d.focusWatcher)
            ayar.onFocusChange = [](const QString&) {};
        auto* kutu = t.ekle(new TextBoxWidget(ayar));
        auto* baska = t.ekle(new QLineEdit);
        ASSERT_TRUE(t.goster());
        baska->setFocus();  // the box gains focus by the click, not by the window opening
        QTest::mouseClick(kutu->lineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
        // A mouse press places the cursor and can undo a selection made on focus-in, so the result
        // is read only after queued events have run.
        QTest::qWait(10);
        EXPECT_EQ(kutu->lineEdit()->selectedText(), d.secilir ? QStringLiteral("1250,00") : QString())
            << d.selectAll << d.focusWatcher << d.holder;
    }
}

TEST(TextBoxSatirlar, PasswordAndMultiLine)
{
    // The line counts ask for a multi-line editor, but password takes precedence over them.
    TextBoxWidget sifre({.minLines = 3, .maxLines = 5, .password = true});
    ASSERT_NE(sifre.lineEdit(), nullptr);  // a password keeps one line
    EXPECT_EQ(sifre.lineEdit()->echoMode(), QLineEdit::Password);

    TestPenceresi t;
    int gonderim = 0;
    TextController aciklama;
    auto* cok = t.ekle(new TextBoxWidget({.minLines = 2, .maxLines = 4, .controller = &aciklama,
                                           .onSubmit = [&](const QString&) { ++gonderim; }}));
    ASSERT_TRUE(t.goster());
    ASSERT_NE(cok->textEdit(), nullptr);
    // The height at the minimum of two lines is the baseline. "bir" and "iki" fill exactly those
    // two, so the box must not have grown after them.
    const int ikiSatir = cok->textEdit()->height();
    cok->textEdit()->setFocus();
    QTest::keyClicks(cok->textEdit(), QStringLiteral("bir"));
    QTest::keyClick(cok->textEdit(), Qt::Key_Return);
    QTest::keyClicks(cok->textEdit(), QStringLiteral("iki"));
    EXPECT_EQ(aciklama.text(), QStringLiteral("bir\niki"));
    EXPECT_EQ(gonderim, 0);  // Enter breaks the line in a multi-line box
    EXPECT_EQ(cok->textEdit()->height(), ikiSatir);
    // Four more breaks make six lines, yet the height may rise by only two line spacings, from
    // minLines 2 to maxLines 4.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(cok->textEdit(), Qt::Key_Return);
    const int satirY = cok->textEdit()->fontMetrics().lineSpacing();
    EXPECT_EQ(cok->textEdit()->height() - ikiSatir, 2 * satirY);  // grows to maxLines, then scrolls
}

TEST(TextBoxGorunum, DisabledBoxCannotBeEdited)
{
    TestPenceresi t;
    auto* kutu = t.ekle(new TextBoxWidget({.value = "sabit", .enabled = false}));
    ASSERT_TRUE(t.goster());
    QTest::mouseClick(kutu->lineEdit(), Qt::LeftButton);
    // The keys are sent straight to the line edit, so they reach it even without focus; being
    // disabled is what keeps the text unchanged.
    QTest::keyClicks(kutu->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(kutu->text(), QStringLiteral("sabit"));
}

}  // namespace
