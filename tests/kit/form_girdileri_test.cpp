// The form and the inputs a page gives it: typing into a plain box (not a bound field) arms the
// leave guard wherever and whenever the box was made, a text the page sets does not; Enter on an
// unchanged stored record sends nothing while its save button still saves; an error under a
// field moves nothing below it.
#include "kit_ortam.h"

#include "library/widgets/textbox.widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

using namespace kitortam;

namespace {

struct FgAcilan {
    std::optional<std::optional<bool>> sonuc;  // set once the dialog closed
};

// The leave question of the guard is on top.
bool soruda() { return ustDialog() && ustDialog()->findChild<QPushButton*>(k("cik")); }

class FormGirdileriTest : public KitOrtami {
protected:
    // A form of plain inputs only: no bound field, no call to setAyrilmaKorumasi.
    DuzenlemeSayfasi* ac(const std::function<void(DuzenlemeSayfasi*)>& kur)
    {
        auto* s = new DuzenlemeSayfasi(QStringLiteral("Form"));
        s->setKaydedici([this] {
            ++kayit;
            return Kit::hazirSonuc(KayitSonucu::basarili(true));
        });
        kur(s);
        [](DuzenlemeSayfasi* f, std::shared_ptr<FgAcilan> a) -> QCoro::Task<void> {
            a->sonuc = co_await Kit::dialogAc<bool>(f, {.genislik = 420});
        }(s, acilan);
        EXPECT_TRUE(bekleyin([&] { return ustDialog() == s; }));
        donder(50);
        return s;
    }
    // Escape on the form: true when the guard asked (then "Kaydetmeden Çık" leaves), false
    // when it closed at once.
    bool escapeSorar(DuzenlemeSayfasi* s)
    {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && s->isAncestorOf(f) ? f : s, Qt::Key_Escape);
        if (!bekleyin([&] { return soruda() || acilan->sonuc.has_value(); })) return false;
        if (!soruda()) return false;
        butonaBas("cik");
        EXPECT_TRUE(bekleyin([&] { return acilan->sonuc.has_value(); }));
        return true;
    }

    std::shared_ptr<FgAcilan> acilan = std::make_shared<FgAcilan>();
    int kayit = 0;
};

// Every way a plain input comes to the form; typing into it asks before leaving, the page's own
// text does not, and a leave without a change never asks.
TEST_F(FormGirdileriTest, DuzKutuyaYazmakKorumayiKurar)
{
    struct Durum {
        const char* ne;
        std::function<void(DuzenlemeSayfasi*)> kur;     // builds the form
        std::function<void(DuzenlemeSayfasi*)> sonra;   // after the form is on screen
        std::function<void(DuzenlemeSayfasi*)> degistir;
        bool sorar;
    };
    const auto satir = [](DuzenlemeSayfasi* s, const QString& ad, QWidget* w) { s->ekle({s->alan(ad, w)}); };
    const auto kutu = [](const char* ad) {
        auto* e = new QLineEdit;
        e->setObjectName(k(ad));
        return e;
    };
    const auto metinKutusu = [](const char* ad) {
        auto* t = new TextBoxWidget({.labelText = QStringLiteral("Açıklama")});
        t->setObjectName(k(ad));
        return t;
    };
    const Durum durumlar[] = {
        {"a line edit given to alan()", [&](DuzenlemeSayfasi* s) { satir(s, k("ad"), kutu("ad")); }, {},
         [](DuzenlemeSayfasi*) { yaz(bul<QLineEdit>("ad"), k("Merkez")); }, true},
        {"a text box given to alan()", [&](DuzenlemeSayfasi* s) { satir(s, k("aciklama"), metinKutusu("aciklama")); }, {},
         [](DuzenlemeSayfasi*) { yaz(bul<TextBoxWidget>("aciklama"), k("not")); }, true},
        {"a box made after the form was shown (a load's form)", [&](DuzenlemeSayfasi* s) { satir(s, k("ad"), kutu("ad")); },
         [&](DuzenlemeSayfasi* s) { satir(s, k("tutar"), metinKutusu("tutar")); },
         [](DuzenlemeSayfasi*) { yaz(bul<TextBoxWidget>("tutar"), k("150")); }, true},
        {"a box swapped into a field later", [&](DuzenlemeSayfasi* s) {
             auto* yer = new QWidget;
             yer->setObjectName(k("yer"));
             new QVBoxLayout(yer);
             satir(s, k("yer"), yer);
         },
         [&](DuzenlemeSayfasi* s) {
             auto* yer = s->findChild<QWidget*>(k("yer"));
             auto* t = new TextBoxWidget({.labelText = QStringLiteral("Tutar")}, yer);
             t->setObjectName(k("yeniKutu"));
             yer->layout()->addWidget(t);
         },
         [](DuzenlemeSayfasi*) { yaz(bul<TextBoxWidget>("yeniKutu"), k("20")); }, true},
        {"a plain text edit", [&](DuzenlemeSayfasi* s) {
             auto* t = new QPlainTextEdit;
             t->setObjectName(k("not"));
             satir(s, k("not"), t);
         }, {},
         [](DuzenlemeSayfasi*) {
             auto* t = bul<QPlainTextEdit>("not");
             t->setFocus();
             QTest::keyClicks(t, QStringLiteral("iki satir"));
         }, true},
        {"the page's own text while it loads", [&](DuzenlemeSayfasi* s) { satir(s, k("tutar"), metinKutusu("tutar")); }, {},
         [](DuzenlemeSayfasi*) {
             bul<TextBoxWidget>("tutar")->lineEdit()->setText(k("41,50"));
             bul<TextBoxWidget>("tutar")->setValue(k("42,50"));
         }, false},
        {"nothing changed", [&](DuzenlemeSayfasi* s) { satir(s, k("ad"), kutu("ad")); }, {}, [](DuzenlemeSayfasi*) {}, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        acilan = std::make_shared<FgAcilan>();
        DuzenlemeSayfasi* s = ac(d.kur);
        if (d.sonra) {
            d.sonra(s);
            donder(50);
        }
        d.degistir(s);
        EXPECT_EQ(s->sorulmali(), d.sorar);
        EXPECT_EQ(escapeSorar(s), d.sorar) << "the guard's question";
        EXPECT_EQ(acilan->sonuc, std::optional<std::optional<bool>>(std::optional<bool>())) << "left without a save";
        ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr; }));
        donder();
    }
    EXPECT_EQ(kayit, 0);

    // A page that turned the guard off (a dialog over a copy) leaves what was typed.
    acilan = std::make_shared<FgAcilan>();
    DuzenlemeSayfasi* s = ac([&](DuzenlemeSayfasi* f) {
        satir(f, k("ad"), kutu("ad"));
        f->setAyrilmaKorumasi(false);
    });
    yaz(bul<QLineEdit>("ad"), k("Merkez"));
    EXPECT_FALSE(escapeSorar(s));
    EXPECT_TRUE(acilan->sonuc.has_value());
}

// A stored record opened to look at: Enter sends nothing until something changed; the save
// button still saves unchanged; a form without the option saves on Enter as before.
TEST_F(FormGirdileriTest, DegismemisKayitEnterlaYazilmaz)
{
    for (const bool bagli : {false, true}) {
        SCOPED_TRACE(bagli ? "a bound field" : "a plain box");
        acilan = std::make_shared<FgAcilan>();
        kayit = 0;
        auto deger = std::make_shared<QString>(QStringLiteral("Merkez"));
        DuzenlemeSayfasi* s = ac([&](DuzenlemeSayfasi* p) {
            p->setEnterDegisince(true);
            if (bagli) {
                p->ekle({p->metinAlani(k("ad"), QStringLiteral("Ad"),
                                       {[deger] { return *deger; }, [deger](const QString& v) { *deger = v; }})});
                return;
            }
            auto* e = new QLineEdit(QStringLiteral("Merkez"));
            e->setObjectName(k("ad"));
            p->ekle({p->alan(k("ad"), e)});
        });
        auto* ad = bul<QLineEdit>("ad");
        ASSERT_NE(ad, nullptr);
        tusaBas(ad, Qt::Key_Return);
        tusaBas(ad, Qt::Key_Enter);
        donder(50);
        EXPECT_EQ(kayit, 0) << "Enter on the unchanged record sent it";
        EXPECT_FALSE(acilan->sonuc.has_value());
        EXPECT_EQ(ustDialog(), s);

        // Typed and typed back to its start: a bound field has no change, a plain box has one.
        yaz(ad, k("Merke"));
        yaz(ad, k("Merkez"));
        tusaBas(ad, Qt::Key_Return);
        donder(50);
        EXPECT_EQ(kayit, bagli ? 0 : 1);
        if (!bagli) {
            ASSERT_TRUE(bekleyin([&] { return acilan->sonuc.has_value(); }));
            continue;
        }
        yaz(ad, k("Merkez Kasa"));
        tusaBas(ad, Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return acilan->sonuc.has_value(); }));
        EXPECT_EQ(kayit, 1);
    }

    // The save button of an unchanged record saves: the user asked for it.
    acilan = std::make_shared<FgAcilan>();
    kayit = 0;
    DuzenlemeSayfasi* s = ac([&](DuzenlemeSayfasi* p) {
        p->setEnterDegisince(true);
        auto* e = new QLineEdit(QStringLiteral("Merkez"));
        e->setObjectName(k("ad"));
        p->ekle({p->alan(k("ad"), e)});
    });
    tikla(s->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return acilan->sonuc.has_value(); }));
    EXPECT_EQ(kayit, 1);
}

// A refusal with an error under a field, in a dialog and in a section of a page: the line shows
// whole under its field and nothing below it moves.
TEST_F(FormGirdileriTest, AlanHatasiAltindakileriKaydirmaz)
{
    for (const bool dialog : {true, false}) {
        SCOPED_TRACE(dialog ? "dialog" : "page");
        auto* s = new DuzenlemeSayfasi(QStringLiteral("Tahsilat"));
        auto* tutar = new QLineEdit;
        tutar->setObjectName(k("tutar"));
        auto* aciklama = new QLineEdit;
        aciklama->setObjectName(k("aciklama"));
        const QList<QWidget*> alanlar{s->alan(k("tutar"), tutar), s->alan(k("aciklama"), aciklama)};
        s->setKaydedici([] {
            QHash<QString, QString> h;
            h.insert(QStringLiteral("tutar"), QStringLiteral("Tutarı yazın."));
            return Kit::hazirSonuc(KayitSonucu::basarisiz({}, h));
        });
        auto a = std::make_shared<FgAcilan>();
        if (dialog) {
            s->ekle(alanlar);
            [](DuzenlemeSayfasi* f, std::shared_ptr<FgAcilan> a) -> QCoro::Task<void> {
                a->sonuc = co_await Kit::dialogAc<bool>(f, {.genislik = 420});
            }(s, a);
        } else {
            s->bolumEkle({.baslik = QStringLiteral("Tahsilat")}, alanlar);
            [](DuzenlemeSayfasi* f, std::shared_ptr<FgAcilan> a) -> QCoro::Task<void> {
                a->sonuc = co_await Kit::sayfaAc<bool>(f);
            }(s, a);
        }
        ASSERT_TRUE(bekleyin([&] { return aciklama->isVisible(); }));
        donder(50);
        const QPoint aciklamaYeri = aciklama->mapToGlobal(QPoint(0, 0));
        const QPoint kaydetYeri = s->kaydetButonu()->mapToGlobal(QPoint(0, 0));
        tikla(s->kaydetButonu());
        donder(60);
        auto* hata = s->findChild<QLabel*>(k("tutarHata"));
        ASSERT_NE(hata, nullptr);
        ASSERT_TRUE(hata->isVisible());
        EXPECT_EQ(s->alanHatasi(k("tutar")), QStringLiteral("Tutarı yazın."));
        EXPECT_TRUE(hata->visibleRegion().boundingRect().height() >= hata->height()) << "drawn whole";
        EXPECT_GE(hata->mapToGlobal(QPoint(0, 0)).y(), tutar->mapToGlobal(QPoint(0, tutar->height())).y()) << "under its field";
        EXPECT_LE(hata->mapToGlobal(QPoint(0, hata->height())).y(), aciklama->mapToGlobal(QPoint(0, 0)).y()) << "above the next";
        EXPECT_EQ(aciklama->mapToGlobal(QPoint(0, 0)), aciklamaYeri) << "the next field moved";
        EXPECT_EQ(s->kaydetButonu()->mapToGlobal(QPoint(0, 0)), kaydetYeri) << "the save button moved";
        if (dialog) tusaBas(tutar, Qt::Key_Escape);
        else nav->pop();
        ASSERT_TRUE(bekleyin([&] { return a->sonuc.has_value(); }));
        donder();
    }
}

}  // namespace
