/*
 * Opens the status list page against a fake server, works it with mouse and keys, and checks what
 * shows on screen and what is sent. Each test stores the user's rights with yetki(), then lets
 * ac() open the page and wait for its first load, then clicks or presses Enter on rows. The editor
 * is looked up afresh through editor(), and saves are read back from the server's recorded
 * requests. Rights live in LocalStorage and the loaded statuses in Static::durumListesi, so both
 * reach beyond a single page.
 */
#include "kit/ortam.h"

#include "library/gezinme/const.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/gezinme/static.h"
#include "library/widgets/textbox.widget.h"
#include "pages/durumlar/durumlar.h"

#include "library/widgets/liste.kart.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>

namespace {

using namespace testortam;

// The two rows differ where the tests look: the second has a null description and its own date,
// which the edit test expects back.
const std::string kDurumListesi =
    R"([{"id":1,"durumAdi":"Teslim Alındı","durumAciklamasi":"Ön kontrol bekliyor","ekleyenKullaniciId":1,"eklemeTarihi":"2024-03-05T10:20:30","aktiflik":true},)"
    R"({"id":2,"durumAdi":"Onarımda","durumAciklamasi":null,"ekleyenKullaniciId":1,"eklemeTarihi":"2024-03-06T10:20:30","aktiflik":true}])";

class DurumlarTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        veri("/Durum/DurumListesi", kDurumListesi);
        // Saves succeed by default; the edit test swaps this reply for a refusal halfway through.
        veri("/Durum/DurumEkleGuncelle", "3");
    }
    // Replaces the whole stored document, so a flag left out of it is really absent. Call it
    // before ac().
    void yetki(const char* belge) { LocalStorage::instance().setString(Anahtar::yetkiJson, k(belge)); }
    // The wait uses EXPECT because ASSERT cannot be used in a function that returns a value; after
    // a timeout the test goes on with a page that has not loaded.
    Durumlar* ac()
    {
        auto* s = new Durumlar;
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->tamamlananYukleme() >= 1; }));
        return s;
    }
    // A row not laid out yet has an empty rectangle and no point to click, hence the wait. A
    // failed ASSERT here leaves only this helper, not the calling test.
    void satiraBas(Durumlar* s, int satir)
    {
        QAbstractItemView* v = s->gorunum();
        ASSERT_TRUE(bekleyin([&] { return v->isVisible() && !v->visualRect(v->model()->index(satir, 0)).isEmpty(); }));
        satiraTikla(v, satir);
    }
    // Null when no dialog is open or the top one is of another type, so it serves to wait for both
    // opening and closing.
    DurumYonetim* editor() { return qobject_cast<DurumYonetim*>(ustDialog()); }
};

TEST_F(DurumlarTest, HakkiYoksaSatirlarYalnizOkunur)
{
    yetki(R"({"rol":"x","moduller":{"servis":2},"durumEkleyebilsin":false})");
    Durumlar* s = ac();
    EXPECT_EQ(s->model()->rowCount(), 2);
    EXPECT_EQ(Static::durumListesi.size(), 2);  // the shared list the record editor offers
    EXPECT_EQ(s->yeniButonu(), nullptr);
    satiraBas(s, 0);
    // A dialog that must not open gives nothing to wait for, so it gets some time to appear before
    // the check.
    dolas(100);
    EXPECT_EQ(ustDialog(), nullptr);
}

// A row shows it opens (the chevron, the shade under the mouse) only to a user it opens for.
TEST_F(DurumlarTest, AcilmayanSatirdaOkVeGolgeYok)
{
    struct Durum {
        const char* yetki;
        bool acilir;
    };
    // Level 1 without the flag and level 2 with the flag false both keep rows shut; level 2
    // without the flag opens them.
    for (const Durum& d : {Durum{R"({"rol":"x","moduller":{"servis":1}})", false},
                           Durum{R"({"rol":"x","moduller":{"servis":2},"durumEkleyebilsin":false})", false},
                           Durum{R"({"rol":"x","moduller":{"servis":2}})", true}}) {
        SCOPED_TRACE(d.yetki);
        yetki(d.yetki);
        Durumlar* s = ac();
        QAbstractItemView* v = s->gorunum();
        ASSERT_TRUE(bekleyin([&] { return v->isVisible() && !v->visualRect(v->model()->index(1, 0)).isEmpty(); }));
        for (int i = 0; i < 2; ++i) {
            // No right-hand items at all is the chevron; an empty list is nothing.
            const QVariant sag = v->model()->index(i, 0).data(ListeKartRol::SagOgeler);
            EXPECT_EQ(!sag.isValid(), d.acilir) << i;
        }
        const QRect r = v->visualRect(v->model()->index(1, 0));
        // The mouse first leaves the row, 20 px left and 40 px up, so the first picture has no
        // shade left from an earlier pass. Both grabs take the same rectangle.
        QTest::mouseMove(v->viewport(), QPoint(r.left() - 20, r.top() - 40));
        dolas(30);
        const QImage once = v->viewport()->grab(r).toImage();
        QTest::mouseMove(v->viewport(), r.center());
        dolas(30);
        const QImage ustunde = v->viewport()->grab(r).toImage();
        EXPECT_EQ(once != ustunde, d.acilir) << "the shade under the mouse";
        v->setFocus();
        v->setCurrentIndex(v->model()->index(1, 0));
        tusaBas(v, Qt::Key_Return);
        dolas(100);
        EXPECT_EQ(editor() != nullptr, d.acilir);
        if (editor()) {
            tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
            // Waits out the list's load too, so the page is not closed in the middle of it.
            ASSERT_TRUE(bekleyin([&] { return editor() == nullptr && !s->yukleniyor(); }));
        }
        nav->closeRoute(s);
        dolas(20);
    }
}

TEST_F(DurumlarTest, DurumEklenirVeDuzenlenir)
{
    yetki(R"({"rol":"x","moduller":{"servis":2}})");  // no flag: allowed
    Durumlar* s = ac();
    ASSERT_NE(s->yeniButonu(), nullptr);
    tikla(s->yeniButonu());
    ASSERT_TRUE(bekleyin([&] { return editor() != nullptr; }));
    EXPECT_EQ(editor()->baslik(), k("Yeni"));
    yaz(bul<TextBoxWidget>("durumAdi")->editor(), k("Kargoda"));
    auto* aciklama = bul<TextBoxWidget>("durumAciklamasi")->textEdit();
    ASSERT_NE(aciklama, nullptr);
    aciklama->setFocus();
    harfleriYaz(aciklama, k("Kargo firmasına verildi"));
    tikla(bul<QPushButton>("kaydet"));
    // ac() saw load 1; the save must close the editor and bring load 2.
    ASSERT_TRUE(bekleyin([&] { return editor() == nullptr && s->tamamlananYukleme() == 2; }));
    QJsonObject g = QJsonDocument::fromJson(QByteArray::fromStdString(server.requests("/api/Durum/DurumEkleGuncelle").back().field("data"))).object();
    // As many keys as a row of kDurumListesi has, though only two fields were typed.
    EXPECT_EQ(g.keys().size(), 6);
    // A new status goes with id 0; the edit below sends its row's own id, 2.
    EXPECT_EQ(g.value("id").toInt(), 0);
    EXPECT_EQ(g.value("durumAdi").toString(), k("Kargoda"));
    EXPECT_EQ(g.value("durumAciklamasi").toString(), k("Kargo firmasına verildi"));
    ASSERT_NE(ShowDialogs::instance().currentSnackBar(), nullptr);
    EXPECT_EQ(ShowDialogs::instance().currentSnackBar()->mesaj(), k("İşlem başarıyla tamamlandı!"));

    // An existing one goes back whole with its name changed; a refusal keeps the editor open.
    ret("/Durum/DurumEkleGuncelle");
    satiraBas(s, 1);
    ASSERT_TRUE(bekleyin([&] { return editor() != nullptr; }));
    EXPECT_EQ(editor()->baslik(), k("Onarımda"));
    yaz(bul<TextBoxWidget>("durumAdi")->editor(), QString());  // an empty name is sent as typed
    tikla(bul<QPushButton>("kaydet"));
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    EXPECT_EQ(gozcu.uyarilar.back().mesaj, k("İşlem sırasında bir hata oluştu!"));
    EXPECT_EQ(gozcu.uyarilar.back().baslik, k("Uyarı"));
    g = QJsonDocument::fromJson(QByteArray::fromStdString(server.requests("/api/Durum/DurumEkleGuncelle").back().field("data"))).object();
    EXPECT_EQ(g.value("id").toInt(), 2);
    EXPECT_EQ(g.value("durumAdi").toString(), QString());
    // The date came as 10:20:30 and goes back as 10:20:30.000: the same moment, written with
    // milliseconds.
    EXPECT_EQ(g.value("eklemeTarihi").toString(), k("2024-03-06T10:20:30.000"));
    // The alert may come while the save is still finishing, so the editor must be idle, and still
    // open, before it is closed.
    ASSERT_TRUE(bekleyin([&] { return editor() && !editor()->kaydediyor(); }));

    // Closed without saving: the list loads again.
    nav->closeRoute(nav->top());
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 3; }));
}

}  // namespace
