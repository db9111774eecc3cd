// The user list, the picker, the user editor and the permission editor, driven like a user
// against the fake server.
#include "kit/ortam.h"

#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.h"
#include "library/widgets/textbox.widget.h"
#include "pages/kullanicilar/kullanici.yetki.widget.h"
#include "pages/kullanicilar/kullanici.yonetim.h"
#include "pages/kullanicilar/kullanicilar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QToolButton>

using namespace testortam;

namespace {

// Each test opens the real pages in the navigator, acts through clicks and keys, and checks both
// what the screen shows and what the fake server received. The fixture answers the list and save
// addresses and stores the signed-in user's rights in LocalStorage, which the pages consult, so
// rights must be set before the page that depends on them opens. Work in the pages finishes later
// than the click that starts it, so nearly every step waits for a visible result or a request
// count before the next one. The usual path is list, card, editor, save, and a fresh load of the
// list.
const std::string kListe = "/api/Kullanici/KullaniciListesi";
const std::string kKaydet = "/api/Kullanici/KullaniciEkleGuncelle";
const std::string kKapat = "/api/Oturum/KullaniciKapat";

// Row 0 is user 1 and row 1 is user 2, the one most tests open. yetkiJson is a JSON document held
// as text inside the JSON, hence the doubled escapes here and the second parse where a test reads
// it back. User 2 has no password key at all, which is the state an untouched password box must
// keep.
const char* const kKullanicilar =
    R"([{"id":1,"adiSoyadi":"Yönetici Hesabı","kullaniciAdi":"admin","kullaniciSifre":null,"yetkiTipi":1,"yetkiJson":"{\"tamYetki\":true}","eklemeTarihi":"2024-01-08T09:30:00","ekleyenKullaniciId":0},)"
    R"({"id":2,"adiSoyadi":"Mehmet Yıldırım","kullaniciAdi":"depo","yetkiTipi":3,"yetkiJson":"{\"rol\":\"depo\",\"moduller\":{\"stok\":2,\"cari\":1}}","eklemeTarihi":"2024-02-14T11:05:00","ekleyenKullaniciId":1}])";

class KullanicilarTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        server.setReply(kListe, FakeApiServer::ok(kKullanicilar));
        server.setReply(kKaydet, FakeApiServer::ok("true"));
        tamYetki(true);
    }

    // Writes both things the rights depend on, the permission document and the user name. Without
    // full rights the settings module stays at level 1, which lets the user open an editor but not
    // save in it.
    static void tamYetki(bool tam, const char* ad = "admin")
    {
        LocalStorage::instance().setString(QString::fromLatin1(Anahtar::yetkiJson),
                                           tam ? QStringLiteral(R"({"tamYetki":true})") : QStringLiteral(R"({"moduller":{"ayarlar":1}})"));
        LocalStorage::instance().setString(QString::fromLatin1(Anahtar::kullaniciAdi), QString::fromLatin1(ad));
    }

    Kullanicilar* ac(Kullanicilar::Mod mod = Kullanicilar::Mod::Menu)
    {
        liste = new Kullanicilar(mod);
        nav->pushRoute(liste);
        // An EXPECT is used because an ASSERT cannot return from a function that gives back a
        // value. The pointer is tested first, since it turns null if the page is deleted during
        // the wait.
        EXPECT_TRUE(bekleyin([&] { return liste && liste->tamamlananYukleme() > 0; }));
        return liste;
    }
    // A click on the card of row i, where a user clicks it.
    void karttaTikla(int i)
    {
        satiraTikla(liste->gorunum(), i);
    }
    KullaniciYonetim* editor() const { return qobject_cast<KullaniciYonetim*>(ustDialog()); }
    // Gives null when the root is null or holds no such box, so a caller must have the editor open
    // first.
    QLineEdit* alan(QWidget* kok, const char* ad) const
    {
        auto* t = kok ? kok->findChild<TextBoxWidget*>(k(ad)) : nullptr;
        return t ? t->lineEdit() : nullptr;
    }
    // Reads the latest save only: the "data" field of the request is itself JSON text. With no
    // request the object is empty, so the comparisons after it fail instead of reading past the
    // end of the list.
    QJsonObject gonderilen() const
    {
        const auto istekler = server.requests(kKaydet);
        return istekler.empty() ? QJsonObject() : QJsonDocument::fromJson(QByteArray::fromStdString(istekler.back().field("data"))).object();
    }

    // A QPointer, because the navigator may delete the page while the test still holds it.
    QPointer<Kullanicilar> liste;
};

TEST_F(KullanicilarTest, ListeKartlariVeEkleButonununSarti)
{
    ac();
    ASSERT_EQ(liste->model()->rowCount(), 2);
    const QModelIndex i = liste->model()->index(1, 0);
    EXPECT_EQ(i.data(ListeKartRol::Baslik).toString(), QStringLiteral("Mehmet Yıldırım"));
    EXPECT_EQ(i.data(ListeKartRol::AltYazi).toString(), QStringLiteral("@depo  ·  14.02.2024"));
    ASSERT_NE(liste->ekleButonu(), nullptr);
    EXPECT_TRUE(liste->ekleButonu()->isVisible());
    nav->pop();

    // The demonstration user with full rights and a user without full rights see no add button.
    for (const char* ad : {"demo", "ali"}) {
        // Each of the two fails on one condition alone: "demo" has full rights but the wrong name,
        // "ali" has only the limited document. The rights are stored before ac() builds the list
        // they apply to.
        tamYetki(std::string(ad) == "demo", ad);
        ac();
        EXPECT_EQ(liste->ekleButonu(), nullptr) << ad;
        nav->pop();
    }
}

// With the keys alone: Enter opens the user, Escape closes the untouched editor; the list loads
// again with its cards on screen and the keyboard back on that card, not in the search box.
TEST_F(KullanicilarTest, EditorKapanincaKlavyeKartaDoner)
{
    ac();
    QAbstractItemView* v = liste->gorunum();
    v->setFocus();
    v->setCurrentIndex(v->model()->index(1, 0));
    tusaBas(v, Qt::Key_Return);
    // Waiting for the editor alone is not enough: the Escape below goes to whichever widget has
    // the focus, and that must already be one inside the editor.
    ASSERT_TRUE(bekleyin([&] { return editor() != nullptr && QApplication::focusWidget() && editor()->isAncestorOf(QApplication::focusWidget()); }));
    // Counted while the editor is open, so the wait below can ask for exactly one more load, and
    // for that load to have ended.
    const auto ilk = server.count(kListe);
    tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return editor() == nullptr && server.count(kListe) == ilk + 1 && !liste->yukleniyor(); }));
    // The focus may sit on the view itself or on a widget within it; both count as being on the
    // cards.
    const auto kartlarda = [&] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == v || v->isAncestorOf(f));
    };
    EXPECT_TRUE(bekleyin(kartlarda)) << adi(QApplication::focusWidget());
    EXPECT_EQ(v->currentIndex().row(), 1) << "on the card it came from";
}

TEST_F(KullanicilarTest, SeciciDokunulanKullaniciylaKapanir)
{
    // The picker is reached through a replaceable function, so it has to be set before it can be
    // called.
    ASSERT_TRUE(SayfaBaglantilari::kullaniciSec);
    auto secim = baslat(SayfaBaglantilari::kullaniciSec());
    // The rows must have arrived as well, since the next step clicks the second one.
    ASSERT_TRUE(bekleyin([&] { return qobject_cast<Kullanicilar*>(ustDialog()) && !static_cast<SayfaTabani*>(ustDialog())->yukleniyor(); }));
    liste = qobject_cast<Kullanicilar*>(ustDialog());
    karttaTikla(1);
    ASSERT_TRUE(bekleyin([&] { return secim.hazir(); }));
    // There are two layers here: hazir() says the picker has answered, and the optional inside
    // says whether a user was chosen.
    ASSERT_TRUE(secim->has_value());
    EXPECT_EQ((*secim)->id, 2);
    EXPECT_EQ((*secim)->kullaniciAdi, QStringLiteral("depo"));
    EXPECT_EQ((*secim)->yetkiTipi, 3);  // exactly as listed

    // The add button closes the picker without a choice.
    auto bos = baslat(SayfaBaglantilari::kullaniciSec());
    // No wait for the rows this time; the add button does not depend on them.
    ASSERT_TRUE(bekleyin([&] { return qobject_cast<Kullanicilar*>(ustDialog()) != nullptr; }));
    tikla(qobject_cast<Kullanicilar*>(ustDialog())->ekleButonu());
    ASSERT_TRUE(bekleyin([&] { return bos.hazir(); }));
    EXPECT_FALSE(bos->has_value());
    EXPECT_EQ(server.count(kKaydet), 0);
}

TEST_F(KullanicilarTest, YeniKullaniciDenetimleriVeKaydi)
{
    ac();
    tikla(liste->ekleButonu());
    ASSERT_TRUE(bekleyin([&] { return editor() != nullptr; }));
    KullaniciYonetim* e = editor();
    EXPECT_EQ(e->baslik(), QStringLiteral("Yeni"));
    EXPECT_EQ(e->findChild<QToolButton*>(k("oturumlariKapat")), nullptr);  // a new user has no sessions
    EXPECT_NE(e->findChild<QToolButton*>(k("yetkiler")), nullptr);

    struct Durum {
        QString ad, sifre, uyari;
    };
    const Durum durumlar[] = {
        {QStringLiteral("   "), QStringLiteral("123456"), QStringLiteral("Kullanıcı adı boş olamaz.")},
        {QStringLiteral("ayse"), QString(), QStringLiteral("Yeni kullanıcı için şifre girin.")},
        {QStringLiteral("ayse"), QStringLiteral("12345"), QStringLiteral("Şifre en az 6 karakter olmalı.")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.uyari.toStdString());
        // Emptied for each case, so that entry 0 below is this case's warning and not the one
        // before.
        gozcu.uyarilar.clear();
        yaz(alan(e, "kullaniciAdi"), d.ad);
        yaz(alan(e, "kullaniciSifre"), d.sifre);
        tikla(e->kaydetButonu());
        // The form must also have finished its refused save before the next case types and clicks
        // again.
        ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty() && !e->kaydediyor(); }));
        EXPECT_EQ(gozcu.uyarilar[0].baslik, QStringLiteral("Uyarı"));
        EXPECT_EQ(gozcu.uyarilar[0].mesaj, d.uyari);
        EXPECT_EQ(editor(), e);
    }
    // All three refusals happen in the editor; none of them reached the server.
    EXPECT_EQ(server.count(kKaydet), 0);

    // Taken before the save, so a higher count proves that the list loaded again because of it.
    const int yukleme = server.count(kListe);
    yaz(alan(e, "adiSoyadi"), QStringLiteral("Ayşe Kaya"));
    yaz(alan(e, "kullaniciAdi"), QStringLiteral(" ayse "));
    yaz(alan(e, "kullaniciSifre"), QStringLiteral("123456"));
    tikla(e->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return editor() == nullptr && server.count(kListe) > yukleme; }));
    const QJsonObject g = gonderilen();
    EXPECT_EQ(g.value("kullaniciAdi").toString(), QStringLiteral(" ayse "));  // sent as typed
    EXPECT_EQ(g.value("kullaniciSifre").toString(), QStringLiteral("123456"));
    // Nothing in the editor was set for this; a new user is sent with type 1.
    EXPECT_EQ(g.value("yetkiTipi").toInt(), 1);
    // The default of -1 keeps a missing id from passing as the 0 expected of a new user.
    EXPECT_EQ(g.value("id").toInt(-1), 0);
    EXPECT_EQ(snackMetni(), QStringLiteral("İşlem başarıyla tamamlandı!"));
}

TEST_F(KullanicilarTest, MevcutKullaniciBosSifreyleGuncellenirYetkiBelgesiyle)
{
    ac();
    karttaTikla(1);
    ASSERT_TRUE(bekleyin([&] { return editor() != nullptr; }));
    KullaniciYonetim* e = editor();
    EXPECT_EQ(e->baslik(), QStringLiteral("Mehmet Yıldırım"));
    EXPECT_EQ(e->findChild<TextBoxWidget*>(k("kullaniciSifre"))->ayarlar().labelText, QStringLiteral("Yeni Şifre (boş bırakılırsa değişmez)"));

    // The permission editor opens on the stored document; a role and "Tamam" give a new one.
    tikla(e->findChild<QToolButton*>(k("yetkiler")));
    ASSERT_TRUE(bekleyin([&] { return qobject_cast<KullaniciYetkiWidget*>(ustDialog()) != nullptr; }));
    auto* y = qobject_cast<KullaniciYetkiWidget*>(ustDialog());
    EXPECT_EQ(y->baslik(), QStringLiteral("Mehmet Yıldırım · Yetkiler"));
    EXPECT_TRUE(y->findChild<QPushButton*>(k("rol_ozel"))->isVisible());  // stok 2, cari 1 and nothing else is no role
    // Picking a ready role checks its button and hides the "rol_ozel" one, which is shown only
    // while the levels match no role.
    tikla(y->findChild<QPushButton*>(k("rol_satis")));
    EXPECT_TRUE(y->findChild<QPushButton*>(k("rol_satis"))->isChecked());
    EXPECT_FALSE(y->findChild<QPushButton*>(k("rol_ozel"))->isVisible());
    // "Kasa" from "Kapalı" to "Görüntüle", then one of its pages off.
    tikla(y->findChild<QWidget*>(k("seviye_kasa"))->findChild<QPushButton*>(k("seviye1")));
    // The page buttons of a module come into view once its level is above "Kapalı", so they can be
    // clicked only after this wait.
    ASSERT_TRUE(bekleyin([&] { return y->findChild<QWidget*>(k("sayfalar_kasa"))->isVisible(); }));
    auto* tahsilat = y->findChild<QPushButton*>(k("sayfa_121"));
    EXPECT_FALSE(tahsilat->isEnabled());  // a write page needs "Tam"
    EXPECT_EQ(tahsilat->toolTip(), QStringLiteral("Bu sayfa kayıt oluşturur; modül 'Tam' olmalı"));
    // Page 120 is on until this click. Switching it off departs from the chosen role, and the
    // document therefore comes back with "ozel" as its role.
    tikla(y->findChild<QPushButton*>(k("sayfa_120")));
    tikla(y->findChild<QPushButton*>(k("tamam")));
    // Waits for the dialog to be gone and for its result to reach the editor's user. The stored
    // document named "depo", so finding "ozel" shows that the new one has arrived.
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == e && e->kullanici().yetkiJson.value_or(QString()).contains(QStringLiteral("ozel")); }));
    EXPECT_EQ(server.count(kKaydet), 0);  // nothing sent until the user is saved

    const int yukleme = server.count(kListe);
    tikla(e->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return editor() == nullptr && server.count(kListe) > yukleme; }));
    const QJsonObject g = gonderilen();
    EXPECT_EQ(g.value("id").toInt(), 2);
    EXPECT_TRUE(g.value("kullaniciSifre").isNull());  // an empty box keeps the password: none as listed
    // The permissions travel as text within the sent user, so they are parsed a second time.
    const QJsonObject belge = QJsonDocument::fromJson(g.value("yetkiJson").toString().toUtf8()).object();
    EXPECT_EQ(belge.value("rol").toString(), QStringLiteral("ozel"));
    EXPECT_EQ(belge.value("moduller").toObject().value("kasa").toInt(), 1);
    EXPECT_FALSE(belge.value("sayfalar").toArray().contains(120));
    // Page 123 of the same module is still listed, so only the page clicked was taken out.
    EXPECT_TRUE(belge.value("sayfalar").toArray().contains(123));
    EXPECT_EQ(snackMetni(), QStringLiteral("İşlem başarıyla tamamlandı!"));
}

TEST_F(KullanicilarTest, TumOturumlariKapatmaSorarVeSonucuSoyler)
{
    // The answers are used up in order, one per request: the first round gets 0 and the second 3,
    // matching the two texts in the loop below.
    server.setReplies(kKapat, {FakeApiServer::ok("0"), FakeApiServer::ok("3")});
    ac();
    karttaTikla(1);
    ASSERT_TRUE(bekleyin([&] { return editor() != nullptr; }));
    KullaniciYonetim* e = editor();
    for (const char* beklenen : {"Açık oturumu yoktu.", "3 oturum kapatıldı."}) {
        tikla(e->findChild<QToolButton*>(k("oturumlariKapat")));
        ASSERT_TRUE(bekleyin([&] { return ustDialog() && ustDialog()->objectName() == QLatin1String("onay"); }));
        EXPECT_TRUE(ustDialog()->findChild<QLabel*>(k("mesaj"))->text().startsWith(QStringLiteral("Mehmet Yıldırım kullanıcısı bütün cihazlardan")));
        butonaBas("onayla");
        // The two expected texts differ, so the second round cannot pass on a message left over
        // from the first.
        ASSERT_TRUE(bekleyin([&] { return snackMetni() == QString::fromUtf8(beklenen); }));
    }
    const auto istekler = server.requests(kKapat);
    ASSERT_EQ(istekler.size(), 2u);
    EXPECT_EQ(istekler[0].field("kullaniciId"), "2");

    // "Vazgeç" sends nothing.
    tikla(e->findChild<QToolButton*>(k("oturumlariKapat")));
    ASSERT_TRUE(bekleyin([&] { return ustDialog() && ustDialog()->objectName() == QLatin1String("onay"); }));
    butonaBas("vazgec");
    // Leaves time for a request that should not come; the count must still be the two from the
    // loop.
    dolas(50);
    EXPECT_EQ(server.count(kKapat), 2);
}

TEST_F(KullanicilarTest, YetkisizKullaniciKaydetVeEylemleriGormez)
{
    tamYetki(false, "ali");
    ac();
    karttaTikla(0);
    ASSERT_TRUE(bekleyin([&] { return editor() != nullptr; }));
    KullaniciYonetim* e = editor();
    // The save button exists but is hidden, while the two actions are not created at all, hence
    // the different checks.
    EXPECT_FALSE(e->kaydetButonu()->isVisible());
    EXPECT_EQ(e->findChild<QToolButton*>(k("yetkiler")), nullptr);
    EXPECT_EQ(e->findChild<QToolButton*>(k("oturumlariKapat")), nullptr);

    // Write rights on the settings module offer the save, still without the two actions.
    nav->pop();
    // The list page stays open through this change, so the editor opened next must read the rights
    // afresh and not take them from the list.
    LocalStorage::instance().setString(QString::fromLatin1(Anahtar::yetkiJson), QStringLiteral(R"({"moduller":{"ayarlar":2}})"));
    ASSERT_TRUE(bekleyin([&] { return editor() == nullptr; }));
    karttaTikla(0);
    ASSERT_TRUE(bekleyin([&] { return editor() != nullptr; }));
    EXPECT_TRUE(editor()->kaydetButonu()->isVisible());
    EXPECT_EQ(editor()->findChild<QToolButton*>(k("yetkiler")), nullptr);
}

// Typed changes are never dropped without asking, by Escape or by "İptal": the question starts
// on "Vazgeç" (Enter there keeps the editor and its text); "Kaydetmeden Çık" sends nothing.
TEST_F(KullanicilarTest, YazilanDegisiklikSormadanAtilmaz)
{
    // Between them the rows change each of the three text boxes once and use both ways out.
    const struct {
        const char* alan;
        const char* cikis;  // "escape" or a button of the editor
    } durumlar[] = {
        {"adiSoyadi", "escape"},
        {"kullaniciSifre", "escape"},
        {"kullaniciAdi", "iptal"},
    };
    ac();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.alan) + " / " + d.cikis);
        karttaTikla(1);
        ASSERT_TRUE(bekleyin([&] { return editor() != nullptr; }));
        KullaniciYonetim* e = editor();
        // Escape is sent to the box just changed, as it would be for someone still typing there.
        const auto cik = [&] {
            if (std::string(d.cikis) == "escape") tusaBas(alan(e, d.alan), Qt::Key_Escape);
            else tikla(e->findChild<QPushButton*>(k(d.cikis)));
        };
        yaz(alan(e, d.alan), QStringLiteral("degisti1"));
        cik();
        // The question is recognised by its "cik" button, and it must lie on top of the editor,
        // not in its place.
        ASSERT_TRUE(bekleyin([&] { return ustDialog() != e && ustDialog() && ustDialog()->findChild<QPushButton*>(k("cik")); }))
            << "left the changed editor without asking";
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), k("vazgec"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return editor() == e; }));
        // The question leaving the screen and the form receiving its answer are separate moments;
        // the next attempt to leave waits for both.
        ASSERT_TRUE(bekleyin([&] { return !e->ayrilmaSoruluyor(); })) << "the answer did not reach the form";
        EXPECT_EQ(alan(e, d.alan)->text(), QStringLiteral("degisti1")) << "Vazgeç keeps what was typed";

        cik();
        ASSERT_TRUE(bekleyin([&] { return ustDialog() != e && ustDialog() && ustDialog()->findChild<QPushButton*>(k("cik")); }));
        butonaBas("cik");
        ASSERT_TRUE(bekleyin([&] { return editor() == nullptr; }));
        // Lets late work settle before the next row clicks a card, and gives a stray save time to
        // show up in the count after the loop.
        dolas(50);
    }
    EXPECT_EQ(server.count(kKaydet), 0);

    // Unchanged, Escape leaves at once.
    karttaTikla(1);
    ASSERT_TRUE(bekleyin([&] { return editor() != nullptr; }));
    tusaBas(alan(editor(), "adiSoyadi"), Qt::Key_Escape);
    // Passes only if the editor goes away with no answer given; a question on top would keep it
    // from closing.
    EXPECT_TRUE(bekleyin([&] { return editor() == nullptr; }));
}

}  // namespace
