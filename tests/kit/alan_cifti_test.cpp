// The responsive field pair in a compact editor dialog: across in its shares when the dialog is
// wide, one under the other when narrow, the form's next field below it either way, and Tab
// runs through the pair in order.
#include "kit_ortam.h"

#include "library/widgets/alan.cifti.h"

#include <QLineEdit>

using namespace kitortam;

namespace {

class AlanCiftiTest : public KitOrtami {};

TEST_F(AlanCiftiTest, GenisliktenYanYanaDaraltincaAltAlta)
{
    struct Durum {
        int genislik;
        bool yanYana;
    };
    for (const Durum d : {Durum{600, true}, Durum{360, false}}) {
        SCOPED_TRACE(d.genislik);
        auto* s = new DuzenlemeSayfasi(QStringLiteral("Ödeme"));
        auto alanYap = [s](const char* ad) {
            return s->metinAlani(k(ad), k(ad), Kit::ayarBagi<QString>(QStringLiteral("test.cift.") + k(ad), QString()));
        };
        QWidget* bas = alanYap("bas");
        QWidget* tur = alanYap("tur");
        QWidget* kur = alanYap("kur");
        auto* cift = new AlanCifti(tur, kur, {.esik = 420, .solPay = 3, .sagPay = 2}, s);
        QWidget* son = alanYap("son");
        s->ekle({bas, cift, son});
        [](DuzenlemeSayfasi* f, int w) -> QCoro::Task<void> {
            Kit::DialogBoyutu b;
            b.genislik = w;
            co_await Kit::dialogAc<bool>(f, b);
        }(s, d.genislik);
        ASSERT_TRUE(bekleyin([&] { return ustDialog() == s && tur->isVisible(); }));
        donder();

        EXPECT_EQ(cift->yanYana(), d.yanYana);
        const QRect a = tur->geometry();
        const QRect b = kur->geometry();
        if (d.yanYana) {
            EXPECT_EQ(a.top(), b.top());
            EXPECT_GT(b.left(), a.right());
            EXPECT_NEAR(double(a.width()) / b.width(), 1.5, 0.05) << "3:2";
        } else {
            EXPECT_EQ(a.width(), cift->width());
            EXPECT_EQ(b.width(), cift->width());
            EXPECT_GT(b.top(), a.bottom());
        }
        EXPECT_LE(b.bottom(), cift->height()) << "the pair is as tall as it is laid out";
        EXPECT_LE(a.bottom(), cift->height());
        EXPECT_GT(son->geometry().top(), cift->geometry().bottom()) << "the next field does not overlap the pair";
        EXPECT_TRUE(son->isVisible());

        // Tab runs bas, tur, kur, son.
        tikla(bul<QLineEdit>("bas"));
        for (const char* sonraki : {"tur", "kur", "son"}) {
            tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), bul<QLineEdit>(sonraki)) << sonraki;
        }
        // Nothing changed: İptal closes it.
        tikla(s->iptalButonu());
        ASSERT_TRUE(bekleyin([&] { return ustDialog() != s; }));
        donder();
    }
}

}  // namespace
