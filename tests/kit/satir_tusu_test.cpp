// Keys of a list's rows act on the current row while the list has the keyboard, and only then:
// the dialog's default button and a field beside the list keep their own Enter and Delete.
#include "kit_ortam.h"

#include "library/kit/satir.tusu.h"

#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

struct Ortam {
    QDialog pencere;
    QListView* liste = new QListView;
    QLineEdit* alan = new QLineEdit;
    QPushButton* tamam = new QPushButton(QStringLiteral("Tamam"));
    QStringListModel model{{QStringLiteral("bir"), QStringLiteral("iki"), QStringLiteral("üç")}};
    QStringList olanlar;
    int basildi = 0;

    Ortam()
    {
        auto* d = new QVBoxLayout(&pencere);
        d->addWidget(alan);
        d->addWidget(liste);
        d->addWidget(tamam);
        tamam->setDefault(true);
        QObject::connect(tamam, &QPushButton::clicked, [this] { ++basildi; });
        liste->setModel(&model);
        Kit::satirTusu(liste, QKeySequence(Qt::Key_Delete), [this](const QModelIndex& i) { olanlar << QStringLiteral("sil ") + i.data().toString(); });
        Kit::satirTusu(liste, Kit::enterTusu(), [this](const QModelIndex& i) { olanlar << QStringLiteral("aç ") + i.data().toString(); });
        pencere.show();
        pencere.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pencere));
    }
};

TEST(SatirTusu, KeysActOnTheCurrentRowOfTheFocusedList)
{
    Ortam o;
    o.liste->setFocus();
    // No current row yet: nothing to act on, and the key does not fall through to the button.
    o.liste->setCurrentIndex({});
    QTest::keyClick(o.liste, Qt::Key_Delete);
    EXPECT_TRUE(o.olanlar.isEmpty());

    o.liste->setCurrentIndex(o.model.index(1, 0));
    QTest::keyClick(o.liste, Qt::Key_Delete);
    QTest::keyClick(o.liste, Qt::Key_Return);
    QTest::keyClick(o.liste, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(o.olanlar, (QStringList{QStringLiteral("sil iki"), QStringLiteral("aç iki"), QStringLiteral("aç iki")}));
    EXPECT_EQ(o.basildi, 0) << "Enter on the list pressed the dialog's default button";
}

TEST(SatirTusu, OtherWidgetsKeepTheirKeys)
{
    Ortam o;
    o.liste->setCurrentIndex(o.model.index(0, 0));
    o.alan->setFocus();
    o.alan->setText(QStringLiteral("ab"));
    o.alan->setCursorPosition(0);
    QTest::keyClick(o.alan, Qt::Key_Delete);
    EXPECT_EQ(o.alan->text(), QStringLiteral("b"));
    QTest::keyClick(o.alan, Qt::Key_Return);
    EXPECT_TRUE(o.olanlar.isEmpty());
    EXPECT_EQ(o.basildi, 1);
}

}  // namespace
