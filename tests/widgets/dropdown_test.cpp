/*
 * Drives the two dropdown widgets through real popups and mouse clicks and checks which rows they
 * build, which row is current and what their callbacks receive. Small option maps go in, sec makes
 * one user choice, and metinler flattens the box to text=data strings so that a whole row list
 * compares in one expectation. A test that uses sec first puts the widget in a TestPenceresi and
 * calls goster, since a popup must become an exposed window before it can be clicked. The
 * callbacks write to locals captured by reference, and the expectations read those.
 */
#include <QAbstractItemView>
#include <QTest>
#include <gtest/gtest.h>

#include "library/widgets/dropdown.button.widget.h"
#include "library/widgets/new.dropdown.widget.h"
#include "kit/kullanici.h"

using namespace testortam;

namespace {

// The ids are ints while the tests select and expect text, so selecting "2" has to match the int
// 2.
QList<QVariantMap> durumlar()
{
    return {QVariantMap{{"id", 1}, {"durumAdi", "Bekliyor"}}, QVariantMap{{"id", 2}, {"durumAdi", "Tamamlandı"}}};
}

// Opens the list and clicks the entry with the given text, as a user does.
void sec(QComboBox* kutu, const QString& metin)
{
    kutu->showPopup();
    QAbstractItemView* v = kutu->view();
    // A failed ASSERT leaves only this helper, and the calling test goes on. It also requires the
    // helper to return void.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v->window()));
    // findText matches the whole text, case included, and gives -1 when no row has it.
    const int i = kutu->findText(metin);
    ASSERT_GE(i, 0) << metin.toStdString();
    const QModelIndex idx = v->model()->index(i, 0);
    // A row scrolled out of sight has a rectangle outside the viewport, so the click needs the
    // scroll first.
    v->scrollTo(idx);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(idx).center());
}

QStringList metinler(const QComboBox& k)
{
    QStringList s;
    for (int i = 0; i < k.count(); ++i)
        s << k.itemText(i) + "=" + k.itemData(i).toString();
    return s;
}

TEST(DropdownButton, PutsItsOwnChoiceFirstAndReportsValuesAsText)
{
    TestPenceresi t;
    QStringList secilen;
    const QList<QVariantMap> verilen = durumlar();
    auto* kutu = t.ekle(new DropdownButtonWidget("2", verilen, [&](const QString& v) { secilen << v; }, true));
    ASSERT_TRUE(t.goster());
    // Two maps give three rows: the widget's own choice takes row 0, so id 2 sits at row 2.
    EXPECT_EQ(metinler(*kutu), (QStringList{"Seçiniz=-1", "Bekliyor=1", "Tamamlandı=2"}));
    EXPECT_EQ(kutu->currentText(), QStringLiteral("Tamamlandı"));
    EXPECT_EQ(verilen.size(), 2);  // the caller's list stays as it was

    sec(kutu, QStringLiteral("Bekliyor"));
    sec(kutu, QStringLiteral("Seçiniz"));
    EXPECT_EQ(secilen, (QStringList{"1", "-1"}));
    // The screen decides the selection: until it sets another value the old one stays.
    EXPECT_EQ(kutu->currentText(), QStringLiteral("Tamamlandı"));
    kutu->setValue(QStringLiteral("1"));
    EXPECT_EQ(kutu->currentText(), QStringLiteral("Bekliyor"));
}

TEST(DropdownButton, NewOptionsKeepTheSelectedValue)
{
    TestPenceresi t;
    QStringList secilen;
    // Built before the options came: only its own choice, the value not shown yet.
    auto* kutu = t.ekle(new DropdownButtonWidget("2", {}, [&](const QString& v) { secilen << v; }, false));
    ASSERT_TRUE(t.goster());
    EXPECT_EQ(metinler(*kutu), (QStringList{"Seçiniz=-1"}));
    // Row 0 exists, yet the value "2" has no row, so nothing is selected rather than falling back
    // to "Seçiniz".
    EXPECT_EQ(kutu->currentIndex(), -1);
    kutu->setSecenekler(durumlar());
    EXPECT_EQ(metinler(*kutu), (QStringList{"Seçiniz=-1", "Bekliyor=1", "Tamamlandı=2"}));
    EXPECT_EQ(kutu->currentText(), QStringLiteral("Tamamlandı"));
    // The value outlives the time without a matching row, which is how the new options get their
    // selection with no setValue call.
    EXPECT_EQ(kutu->value(), QStringLiteral("2"));
    // Still locked as it was made; nothing was reported.
    sec(kutu, QStringLiteral("Bekliyor"));
    EXPECT_TRUE(secilen.isEmpty());
    EXPECT_EQ(kutu->currentText(), QStringLiteral("Tamamlandı"));
}

TEST(DropdownButton, UnknownValueShowsNoSelectionOtherKeysWork)
{
    DropdownButtonWidget yok("5", durumlar(), [](const QString&) {}, true);
    EXPECT_EQ(yok.currentIndex(), -1);
    EXPECT_EQ(yok.currentText(), QString());

    // One option with two entries, not two options: each inner pair is a key and its value.
    const QList<QVariantMap> birimler{{{"kod", "KG"}, {"ad", "Kilogram"}}};
    DropdownButtonWidget diger("KG", birimler, [](const QString&) {}, true,
                               {.valueKey = "kod", .textKey = "ad", .secinizMetni = "Otomatik", .secinizDegeri = ""});
    EXPECT_EQ(metinler(diger), (QStringList{"Otomatik=", "Kilogram=KG"}));
    EXPECT_EQ(diger.currentText(), QStringLiteral("Kilogram"));
}

TEST(DropdownButton, DisabledListOpensButTakesNoChoice)
{
    TestPenceresi t;
    int cagri = 0;
    auto* kutu = t.ekle(new DropdownButtonWidget("1", durumlar(), [&](const QString&) { ++cagri; }, false));
    ASSERT_TRUE(t.goster());
    // The lock is separate from Qt's enabled state, so the list can still be opened and read.
    EXPECT_TRUE(kutu->isEnabled());
    sec(kutu, QStringLiteral("Tamamlandı"));
    EXPECT_TRUE(kutu->view()->isVisible());
    // The refused click left the popup open. It is closed by hand so that the Down key reaches the
    // closed box, where Qt would normally step to the next row.
    kutu->hidePopup();
    QTest::keyClick(kutu, Qt::Key_Down);
    EXPECT_EQ(cagri, 0);
    EXPECT_EQ(kutu->currentText(), QStringLiteral("Bekliyor"));

    kutu->setSecilebilir(true);
    sec(kutu, QStringLiteral("Tamamlandı"));
    // The count is 1, not 2 or 3: the attempts made while locked are not reported later.
    EXPECT_EQ(cagri, 1);
}

TEST(NewDropdown, MatchesByCodeAndReportsTheChosenOption)
{
    TestPenceresi t;
    std::vector<SecenekModel> secilen;
    const QList<SecenekModel> secenekler{{"1", "TL"}, {"2", "Dolar"}};
    auto* kutu = t.ekle(new NewDropdownWidget(SecenekModel{"2", "Dolar"}, secenekler,
                                              [&](const SecenekModel& s) { secilen.push_back(s); }));
    ASSERT_TRUE(t.goster());
    EXPECT_EQ(kutu->currentText(), QStringLiteral("Dolar"));
    EXPECT_EQ(kutu->secili()->kod, QStringLiteral("2"));

    sec(kutu, QStringLiteral("TL"));
    ASSERT_EQ(secilen.size(), 1u);
    EXPECT_EQ(secilen[0], (SecenekModel{"1", "TL"}));
    // No setValue call comes between the click and this check: unlike DropdownButtonWidget, this
    // widget moves its selection itself.
    EXPECT_EQ(kutu->currentText(), QStringLiteral("TL"));

    // A code with another text still matches; an unknown code selects nothing.
    kutu->setValue({"2", "başka metin"});
    EXPECT_EQ(kutu->currentText(), QStringLiteral("Dolar"));
    kutu->setValue({"9", "Euro"});
    EXPECT_FALSE(kutu->secili().has_value());
}

}  // namespace
