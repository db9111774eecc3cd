// Server-address settings opened from the login screen: add, activate, delete (the active entry
// is refused), save; leaving without saving keeps the stored list; Escape closes dialog pages.
#include "giris_ortam.h"

#include "library/depo/localstorage.h"
#include "library/istek/sunucu.adresi.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"

#include <QMenu>

using namespace girisortam;

namespace {

// Drives the server-address page opened from the login screen with clicks and key presses, and
// compares the list the page shows with the text in local storage. SetUp stores two addresses, the
// first one active, and an unrelated key before the login opens; each test then opens the page,
// edits it and leaves by saving, by the back arrow or by Escape. The page is looked up from the
// top route on each use, so the list and row helpers may only be called while it is on top; after
// a route change the tests wait for that first.
class AyarlarTest : public GirisTest {
protected:
    void SetUp() override
    {
        GirisTest::SetUp();
        const QByteArray baslangic = R"({"SERVIS_ADRESLERI":[{"ADI":"Merkez","SERVIS_ADRESI":"https://merkez.test","AKTIFLIK":true},)"
                                     R"({"ADI":"Yedek","SERVIS_ADRESI":"https://yedek.test","AKTIFLIK":false}],"BASKA":7})";
        // The parse result is dereferenced unchecked, so the literal has to stay valid JSON. Its
        // "BASKA" key is there to show that a save replaces the address list and keeps the other
        // settings.
        LocalStorage::instance().setMap(k(Anahtar::ayarlar), *JsonNesne::parse(baslangic));
        girisAc();
    }

    // Returns null when the page does not come up in time, as the result of the wait itself is
    // dropped; callers therefore assert on the pointer before going on.
    GirisAyarlar* ayarlarAc()
    {
        tikla(bul("sunucuAyarlari"));
        bekleyin([&] { return sayfa() != nullptr; });
        return sayfa();
    }
    GirisAyarlar* sayfa() const { return qobject_cast<GirisAyarlar*>(icerik(nav->top())); }
    ListeKartListesi* liste() const { return sayfa()->listeGorunumu(); }
    QRect satir(int i) const { return liste()->visualRect(liste()->model()->index(i, 0)); }
    // The click point is an offset from the row's top left corner, 60 pixels left of its centre.
    // The namespace must be spelled out, because this member hides the helper of the same name.
    void satiraTikla(int i) { testortam::satiraTikla(liste(), i, satir(i).center() - QPoint(60, 0) - satir(i).topLeft()); }
    // Takes the button's place from the delegate's own layout of the row, so the click follows the
    // drawing at any width. It relies on the delete button being the last of the items on the
    // right.
    void silButonunaBas(int i)
    {
        const QModelIndex idx = liste()->model()->index(i, 0);
        const auto y = liste()->kartDelegate()->yerlesim(satir(i), idx, liste()->viewport());
        noktayaTikla(liste(), y.sagOgeler.last().center().toPoint());
    }
    // Reads the page's working list, not the stored one. A star marks an active entry, so one
    // comparison covers names, order and which entry is active.
    QStringList adlar() const
    {
        QStringList out;
        for (const JsonDeger& g : sayfa()->adresler()) out << g.value("ADI").toString() + (g.value("AKTIFLIK").toBool() ? "*" : "");
        return out;
    }
    QString kayitli() const { return LocalStorage::instance().getString(k(Anahtar::ayarlar)).value_or(QString()); }
};

TEST_F(AyarlarTest, EkleEtkinYapSilVeKaydet)
{
    const QString once = kayitli();
    ASSERT_NE(ayarlarAc(), nullptr);
    EXPECT_TRUE(Navigator::isDialogRoute(nav->top()));
    EXPECT_EQ(adlar(), (QStringList{"Merkez*", "Yedek"}));
    EXPECT_EQ(bul("adresAlani")->height(), GirisAyarlar::alanYuksekligi(2));

    // Add through the entry page, typing like a user.
    tikla(bul("servisAdresiEkle"));
    ASSERT_TRUE(bekleyin([&] { return bul("servisAdresiEklePage") && bul("servisAdresiEklePage")->isVisible(); }));
    EXPECT_EQ(bul<QLineEdit>("servisAdresi")->text(), QStringLiteral("http://"));
    harfleriYaz(bul<QLineEdit>("adi"), QStringLiteral("Şube"));
    bul<QLineEdit>("servisAdresi")->setFocus();
    bul<QLineEdit>("servisAdresi")->end(false);
    harfleriYaz(bul<QLineEdit>("servisAdresi"), QStringLiteral("10.0.0.5:8080"));
    tikla(bul("onay"));
    ASSERT_TRUE(bekleyin([&] { return sayfa() && sayfa()->adresler().size() == 3; }));
    EXPECT_EQ(adlar(), (QStringList{"Merkez*", "Yedek", "Şube"}));
    EXPECT_EQ(sayfa()->adresler()[2].value("SERVIS_ADRESI").toString(), QStringLiteral("http://10.0.0.5:8080"));
    EXPECT_EQ(kayitli(), once) << "nothing is stored before the save";

    // A click makes an entry the only active one; the active one cannot be deleted.
    satiraTikla(2);
    EXPECT_EQ(adlar(), (QStringList{"Merkez", "Yedek", "Şube*"}));
    silButonunaBas(2);
    EXPECT_EQ(adlar(), (QStringList{"Merkez", "Yedek", "Şube*"}));
    auto* uyari = sayfa()->findChild<SnackBar*>(QStringLiteral("uyari"));
    ASSERT_NE(uyari, nullptr) << "the refusal shows on the page itself";
    EXPECT_EQ(uyari->mesaj(), QStringLiteral("Aktif servis adresini silemezsiniz!"));
    EXPECT_TRUE(uyari->isVisible());

    // The delete button of an inactive row, and the Delete key on the selected row.
    silButonunaBas(0);
    EXPECT_EQ(adlar(), (QStringList{"Yedek", "Şube*"}));
    liste()->setFocus();
    // Row 0 is now "Yedek", which is inactive; on "Şube", the active entry, the Delete key would
    // only meet the refusal.
    QTest::keyClick(liste(), Qt::Key_Home);
    ASSERT_EQ(liste()->currentIndex().row(), 0);
    QTest::keyClick(liste(), Qt::Key_Delete);
    EXPECT_EQ(adlar(), (QStringList{"Şube*"}));
    // The menu key opens the current row's menu, as a right click does.
    QTest::keyClick(liste(), Qt::Key_Menu);
    QMenu* menu = nullptr;
    ASSERT_TRUE(bekleyin([&] {
        menu = sayfa()->findChild<QMenu*>(QStringLiteral("adresMenusu"));
        return menu && menu->isVisible();
    }));
    menu->close();
    EXPECT_EQ(bul("adresAlani")->height(), GirisAyarlar::alanYuksekligi(1));

    tikla(bul("kaydet"));
    // giris() also finds the login page beneath other routes, so only the depth of 1 proves that
    // the settings page has closed.
    ASSERT_TRUE(bekleyin([&] { return giris() != nullptr && nav->depth() == 1; }));
    EXPECT_EQ(nav->depth(), 1);
    EXPECT_EQ(kayitli(), QStringLiteral(R"({"SERVIS_ADRESLERI":[{"ADI":"Şube","SERVIS_ADRESI":"http://10.0.0.5:8080","AKTIFLIK":true}],"BASKA":7})"));
    SnackBar* bar = ShowDialogs::instance().currentSnackBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->mesaj(), QStringLiteral("İşlem Başarılı"));
    EXPECT_EQ(bar->renk(), QColor(Qt::black));
    EXPECT_EQ(SunucuAdresi::etkinAdres(), QStringLiteral("http://10.0.0.5:8080"));
}

TEST_F(AyarlarTest, KaydetmedenCikisDegisiklikleriAtarEscapeDiyaloglariKapatir)
{
    const QString once = kayitli();
    ASSERT_NE(ayarlarAc(), nullptr);
    satiraTikla(1);
    EXPECT_EQ(adlar(), (QStringList{"Merkez", "Yedek*"}));

    // Escape from a text box of the entry page closes only that page, with nothing.
    tikla(bul("servisAdresiEkle"));
    ASSERT_TRUE(bekleyin([&] { return bul("servisAdresiEklePage") != nullptr; }));
    bul<QLineEdit>("adi")->setFocus();
    harfleriYaz(bul<QLineEdit>("adi"), QStringLiteral("Vazgeçilen"));
    QTest::keyClick(bul<QLineEdit>("adi"), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return sayfa() != nullptr; }));
    EXPECT_EQ(adlar(), (QStringList{"Merkez", "Yedek*"}));

    // The back arrow leaves without saving; reopening shows the stored active entry.
    tikla(bul("geri"));
    ASSERT_TRUE(bekleyin([&] { return giris() != nullptr && nav->depth() == 1; }));
    EXPECT_EQ(kayitli(), once);
    ASSERT_NE(ayarlarAc(), nullptr);
    EXPECT_EQ(adlar(), (QStringList{"Merkez*", "Yedek"}));
    // Escape with the list focused leaves as well.
    liste()->setFocus();
    QTest::keyClick(liste(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return giris() != nullptr && nav->depth() == 1; }));
    EXPECT_EQ(kayitli(), once);
}

TEST_F(AyarlarTest, OkunamayanAyarlarBosListeyleBaslarKaydetSadeceListeyiYazar)
{
    // The login is already open at this point, so this also requires the settings page to read the
    // store when it opens. The broken text yields no other keys to carry over, hence the bare list
    // after saving.
    LocalStorage::instance().setString(k(Anahtar::ayarlar), QStringLiteral("{bozuk"));
    ASSERT_NE(ayarlarAc(), nullptr);
    EXPECT_TRUE(sayfa()->adresler().empty());
    EXPECT_EQ(bul("adresAlani")->height(), GirisAyarlar::alanYuksekligi(0));
    tikla(bul("kaydet"));
    ASSERT_TRUE(bekleyin([&] { return giris() != nullptr && nav->depth() == 1; }));
    EXPECT_EQ(kayitli(), QStringLiteral(R"({"SERVIS_ADRESLERI":[]})"));
}

}  // namespace
