// Kit::enterIle: Enter on a field runs its action and reaches no form around it; other keys and
// Enter with a modifier go on as before. Kit::dokununca: a picker box opens on a left click,
// Enter or Space, and on nothing else.
#include "kit_ortam.h"

#include "library/kit/enter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <vector>

namespace {

using namespace kitortam;

// The form around the fields: it counts the Enter keys that reach it (its Enter saves).
class Form : public QWidget {
public:
    int enterler = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) ++enterler;
        QWidget::keyPressEvent(e);
    }
};

TEST_F(KitOrtami, EnterIleAlaninEyleminiCalistirirFormaUlasmaz)
{
    TestPenceresi p;
    auto* form = p.ekle(new Form);
    auto* l = new QVBoxLayout(form);
    auto* kutu = new QLineEdit(form);
    auto* dugme = new QPushButton(k("Cari seç"), form);
    l->addWidget(kutu);
    l->addWidget(dugme);
    int arama = 0, secim = 0;
    Kit::enterIle(kutu, [&] { ++arama; });
    Kit::enterIle(dugme, [&] { ++secim; });
    ASSERT_TRUE(p.goster());

    struct Durum {
        const char* ad;
        QWidget* w;
        Qt::Key tus;
        Qt::KeyboardModifiers ek;
        int arama, secim, enterler;
    };
    for (const Durum& d : {Durum{"Return in the box", kutu, Qt::Key_Return, Qt::NoModifier, 1, 0, 0},
                           Durum{"keypad Enter in the box", kutu, Qt::Key_Enter, Qt::KeypadModifier, 1, 0, 0},
                           Durum{"Return on the button", dugme, Qt::Key_Return, Qt::NoModifier, 0, 1, 0},
                           Durum{"Ctrl+Return goes on to the form", kutu, Qt::Key_Return, Qt::ControlModifier, 0, 0, 1},
                           Durum{"a letter is typed", kutu, Qt::Key_A, Qt::NoModifier, 0, 0, 0}}) {
        SCOPED_TRACE(d.ad);
        arama = secim = form->enterler = 0;
        d.w->setFocus();
        tusaBas(d.w, d.tus, d.ek);
        EXPECT_EQ(arama, d.arama);
        EXPECT_EQ(secim, d.secim);
        EXPECT_EQ(form->enterler, d.enterler);
    }
    EXPECT_EQ(kutu->text(), k("a"));
    delete kutu;  // the catcher goes with its field
    tusaBas(dugme, Qt::Key_Return);
    EXPECT_EQ(secim, 1);
}

TEST_F(KitOrtami, DokununcaTiklamaEnterVeBoslukSeciciyiAcar)
{
    TestPenceresi p;
    auto* form = p.ekle(new Form);
    auto* l = new QVBoxLayout(form);
    auto* kutu = new QLineEdit(form);
    kutu->setReadOnly(true);
    l->addWidget(kutu);
    int acilan = 0;
    Kit::dokununca(kutu, [&] { ++acilan; });
    ASSERT_TRUE(p.goster());
    kutu->setFocus();

    struct Durum {
        const char* ad;
        std::function<void()> yap;
        int acilan, enterler;
    };
    const std::vector<Durum> durumlar{
        {"left click", [&] { tikla(kutu); }, 1, 0},
        {"right click", [&] { tikla(kutu, Qt::RightButton); }, 0, 0},
        {"Return", [&] { tusaBas(kutu, Qt::Key_Return); }, 1, 0},
        {"keypad Enter", [&] { tusaBas(kutu, Qt::Key_Enter, Qt::KeypadModifier); }, 1, 0},
        {"Space", [&] { tusaBas(kutu, Qt::Key_Space); }, 1, 0},
        {"Ctrl+Return goes on to the form", [&] { tusaBas(kutu, Qt::Key_Return, Qt::ControlModifier); }, 0, 1},
        {"a letter", [&] { tusaBas(kutu, Qt::Key_A); }, 0, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        acilan = form->enterler = 0;
        d.yap();
        EXPECT_EQ(acilan, d.acilan);
        EXPECT_EQ(form->enterler, d.enterler);
    }
}

}  // namespace
