// Company management driven like a user: the list and its summary, the new-company dialog (code
// from the name, checks, the request, the result and its copy), and the edit dialog (freeze
// asks, reactivation does not, the own company cannot be frozen, an empty name is refused).
#include "kit/ortam.h"

#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/rapor/rapor.kit.h"
#include "library/rapor/rapor.ozet.h"
#include "library/widgets/liste.kart.h"
#include "library/widgets/textbox.widget.h"
#include "pages/sistem/firma.yonetimi.h"

#include <QApplication>
#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QToolButton>

using namespace testortam;

namespace {

const std::string kListe = "/api/Sistem/FirmaListesi";
const std::string kOlustur = "/api/Sistem/FirmaOlustur";
const std::string kGuncelle = "/api/Sistem/FirmaGuncelle";

const char* const kFirmalar =
    R"({"alanAdi":"ornek.example","kurulumHazir":true,"firmalar":[)"
    R"({"kod":"ornek","ad":"Örnek Ltd.","veritabani":"Dervo_ornek","aktif":true,"buFirma":true,"kullanici":3},)"
    R"({"kod":"kuzey","ad":"Kuzey Soğutma","veritabani":"Dervo_kuzey","aktif":true,"kullanici":2,"cari":4},)"
    R"({"kod":"atlas","ad":"Atlas Yapı","veritabani":"Dervo_atlas","aktif":false}]})";

class FirmaYonetimiTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        server.setReply(kListe, FakeApiServer::ok(kFirmalar));
        server.setReply(kOlustur, FakeApiServer::ok(R"({"ad":"ABC Makine","kod":"abcmakine","adres":"https://abcmakine.ornek.example","kullaniciAdi":"admin"})"));
        server.setReply(kGuncelle, FakeApiServer::ok("true"));
    }
    FirmaYonetimi* ac()
    {
        sayfa = new FirmaYonetimi;
        nav->pushRoute(sayfa);
        EXPECT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() > 0; }));
        return sayfa;
    }
    template<class T>
    T* dialog() const
    {
        return qobject_cast<T*>(ustDialog());
    }
    static QLineEdit* alan(QWidget* kok, const char* ad)
    {
        auto* t = kok ? kok->findChild<TextBoxWidget*>(k(ad)) : nullptr;
        return t ? t->lineEdit() : nullptr;
    }
    void karttaTikla(int i)
    {
        // A reload shows its loading state in place of the cards; a user waits for them.
        ASSERT_TRUE(bekleyin([&] { return sayfa->gorunum()->isVisible(); }));
        satiraTikla(sayfa->gorunum(), i);
    }
    QString formHatasi(DuzenlemeSayfasi* d) const
    {
        auto* l = d->findChild<QLabel*>(k("formHatasi"));
        return l && l->isVisible() ? l->text() : QString();
    }

    QPointer<FirmaYonetimi> sayfa;
};

TEST_F(FirmaYonetimiTest, ListeOzetVeKurulumSarti)
{
    ac();
    EXPECT_EQ(tekIstek(kListe), (Alanlar{{"x", "1"}}));
    EXPECT_FALSE(ortuGosterildi());
    EXPECT_EQ(sayfa->alanAdi(), QStringLiteral("ornek.example"));
    ASSERT_EQ(sayfa->model()->rowCount(), 3);
    QStringList sayilar;
    for (const OzetKarti& kart : sayfa->findChild<RaporOzet*>()->kartlar()) sayilar << kart.etiket + QLatin1Char('=') + kart.deger;
    EXPECT_EQ(sayilar, (QStringList{"Firma=3", "Aktif=2", "Dondurulmuş=1"}));
    const QModelIndex ilk = sayfa->model()->index(0, 0);
    EXPECT_TRUE(ilk.data(ListeKartRol::AltYazi).toString().startsWith(QStringLiteral("ornek.ornek.example  ·  Dervo_ornek\n3 kullanıcı")));
    EXPECT_TRUE(sayfa->yeniButonu()->isEnabled());
    EXPECT_FALSE(sayfa->findChild<RaporNot*>(k("kurulumUyarisi"))->isVisible());

    // The search: code or name, letter case aside.
    yaz(sayfa->aramaKutusu(), QStringLiteral("KUZ"));
    ASSERT_TRUE(bekleyin([&] { return sayfa->gorunum()->model()->rowCount() == 1; }));

    // No set-up for new databases: the button is off and the box says what is missing; a later
    // failing list keeps what was shown.
    server.setReply(kListe, FakeApiServer::ok(R"({"kurulumHazir":false,"firmalar":[]})"));
    tusaBas(sayfa, Qt::Key_F5);
    ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == 2 && !sayfa->yukleniyor(); }));
    EXPECT_FALSE(sayfa->yeniButonu()->isEnabled());
    EXPECT_TRUE(sayfa->findChild<RaporNot*>(k("kurulumUyarisi"))->isVisible());
    EXPECT_EQ(sayfa->alanAdi(), QStringLiteral("ornek.example"));  // no domain in the answer: it stays
    server.setReply(kListe, FakeApiServer::fail(403, "Yetkiniz yok"));
    tusaBas(sayfa, Qt::Key_F5);
    ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == 3 && !sayfa->yukleniyor(); }));
    EXPECT_EQ(sayfa->firmalar().size(), 0);
    EXPECT_FALSE(sayfa->yeniButonu()->isEnabled());
}

TEST_F(FirmaYonetimiTest, YeniFirmaKodOnerisiDenetimlerVeSonuc)
{
    ac();
    tikla(sayfa->yeniButonu());
    ASSERT_TRUE(bekleyin([&] { return dialog<YeniFirmaDialog>() != nullptr; }));
    auto* d = dialog<YeniFirmaDialog>();
    EXPECT_EQ(d->findChild<QLabel*>(k("kodSoneki"))->text(), QStringLiteral(".ornek.example"));
    EXPECT_EQ(alan(d, "kullaniciAdi")->text(), QStringLiteral("admin"));

    yaz(alan(d, "firmaAdi"), QStringLiteral("ABC Makine Ltd. Şti."));
    EXPECT_EQ(alan(d, "firmaKodu")->text(), QStringLiteral("abcmakine"));
    EXPECT_FALSE(d->elleYazildi());

    // Typed by hand: upper case turns lower, other characters do not go in, the name no longer leads.
    QLineEdit* kod = alan(d, "firmaKodu");
    kod->setFocus();
    kod->end(false);
    QTest::keyClicks(kod, QStringLiteral("X_ 2"));
    EXPECT_EQ(kod->text(), QStringLiteral("abcmakinex2"));
    EXPECT_TRUE(d->elleYazildi());
    yaz(alan(d, "firmaAdi"), QStringLiteral("Başka Ad"));
    EXPECT_EQ(kod->text(), QStringLiteral("abcmakinex2"));

    // The checks, first failure wins, shown in the dialog; nothing is sent.
    yaz(kod, QStringLiteral("abc-"));
    yaz(alan(d, "sifre"), QStringLiteral("12345"));
    tikla(d->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return !d->kaydediyor(); }));
    EXPECT_EQ(formHatasi(d), QStringLiteral("Firma kodu: küçük harf, rakam ve tire (ör. abcmakine)."));
    yaz(kod, QStringLiteral("a-b"));
    tikla(d->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return !d->kaydediyor(); }));
    EXPECT_EQ(formHatasi(d), QStringLiteral("Şifre en az 6 karakter olmalı."));
    EXPECT_EQ(server.count(kOlustur), 0);

    // The dice: ten characters of the alphabet, shown unmasked.
    tikla(d->findChild<QToolButton*>(k("sifreUret")));
    EXPECT_EQ(alan(d, "sifre")->text().size(), 10);
    EXPECT_EQ(alan(d, "sifre")->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(d->findChild<QToolButton*>(k("sifreGoster"))->toolTip(), QStringLiteral("Gizle"));

    yaz(kod, QStringLiteral("AbcMakine"));
    yaz(alan(d, "firmaAdi"), QStringLiteral(" ABC Makine "));
    yaz(alan(d, "email"), QStringLiteral(" bilgi@abc.example "));
    yaz(alan(d, "sifre"), QStringLiteral("      "));
    const int yukleme = server.count(kListe);
    tikla(d->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return dialog<FirmaSonucDialog>() != nullptr; }));
    EXPECT_EQ(tekIstek(kOlustur), (Alanlar{{"kod", "abcmakine"}, {"ad", "ABC Makine"}, {"yoneticiAdSoyad", ""}, {"kullaniciAdi", "admin"},
                                           {"sifre", "      "}, {"email", "bilgi@abc.example"}, {"telefon", ""}, {"eFatura", "0"}}));
    EXPECT_FALSE(ortuGosterildi());
    EXPECT_TRUE(bekleyin([&] { return server.count(kListe) > yukleme; }));  // the list loads again

    auto* sonuc = dialog<FirmaSonucDialog>();
    EXPECT_TRUE(sonuc->findChild<QLabel*>(k("sonucMetni"))->text().startsWith(QStringLiteral("Adres: https://abcmakine.ornek.example\n")));
    tikla(sonuc->findChild<QPushButton*>(k("bilgileriKopyala")));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Velor Dervo hesabınız hazır.\nAdres: https://abcmakine.ornek.example\n"
                                                                "Firma kodu: abcmakine\nKullanıcı adı: admin"));
    EXPECT_EQ(snackMetni(), QStringLiteral("Bilgiler kopyalandı (şifre hariç)."));
    tikla(sonuc->findChild<QPushButton*>(k("tamam")));
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr; }));
}

TEST_F(FirmaYonetimiTest, DuzenlemeDondurmaSorarBosAdReddedilir)
{
    ac();
    // Another active company: freezing asks first; "Vazgeç" sends nothing.
    karttaTikla(1);
    ASSERT_TRUE(bekleyin([&] { return dialog<FirmaDuzenleDialog>() != nullptr; }));
    auto* d = dialog<FirmaDuzenleDialog>();
    EXPECT_EQ(d->baslik(), QStringLiteral("kuzey"));
    auto* aktif = d->findChild<QAbstractButton*>(k("aktif"));
    EXPECT_TRUE(aktif->isEnabled());
    kutusunaTikla(aktif);
    tikla(d->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return ustDialog() && ustDialog()->objectName() == QLatin1String("onay"); }));
    EXPECT_EQ(ustDialog()->findChild<QLabel*>(k("baslik"))->text(), QStringLiteral("Kuzey Soğutma dondurulsun mu?"));
    butonaBas("vazgec");
    ASSERT_TRUE(bekleyin([&] { return dialog<FirmaDuzenleDialog>() == d && !d->kaydediyor(); }));
    EXPECT_EQ(server.count(kGuncelle), 0);

    // An empty name is refused in the dialog.
    yaz(alan(d, "firmaAdi"), QStringLiteral("   "));
    tikla(d->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return !d->kaydediyor(); }));
    EXPECT_EQ(d->alanHatasi(QStringLiteral("firmaAdi")), QStringLiteral("Firma adını yazın."));
    EXPECT_EQ(server.count(kGuncelle), 0);

    yaz(alan(d, "firmaAdi"), QStringLiteral(" Kuzey Soğutma A.Ş. "));
    const int yukleme = server.count(kListe);
    tikla(d->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return ustDialog() && ustDialog()->objectName() == QLatin1String("onay"); }));
    butonaBas("onayla");
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr && server.count(kListe) > yukleme; }));
    EXPECT_EQ(tekIstek(kGuncelle), (Alanlar{{"kod", "kuzey"}, {"ad", "Kuzey Soğutma A.Ş."}, {"aktif", "0"}}));
    EXPECT_EQ(snackMetni(), QStringLiteral("Kuzey Soğutma A.Ş. güncellendi."));

    // A frozen company comes back without a question.
    server.clearRequests();
    karttaTikla(2);
    ASSERT_TRUE(bekleyin([&] { return dialog<FirmaDuzenleDialog>() != nullptr; }));
    d = dialog<FirmaDuzenleDialog>();
    kutusunaTikla(d->findChild<QAbstractButton*>(k("aktif")));
    tikla(d->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr && server.count(kGuncelle) == 1; }));
    EXPECT_EQ(server.requests(kGuncelle)[0].field("aktif"), "1");

    // The company one is signed in to cannot be frozen.
    karttaTikla(0);
    ASSERT_TRUE(bekleyin([&] { return dialog<FirmaDuzenleDialog>() != nullptr; }));
    d = dialog<FirmaDuzenleDialog>();
    EXPECT_FALSE(d->findChild<QAbstractButton*>(k("aktif"))->isEnabled());
    EXPECT_EQ(d->findChild<QLabel*>(k("aktifAciklama"))->text(), QStringLiteral("Şu an girdiğiniz firma dondurulamaz."));
}

// A frozen company's whole card stands back; a tap beside the new-company dialog leaves it and
// what was typed; the edit dialog shows its fields whole, at the widths of a desktop window.
TEST_F(FirmaYonetimiTest, DondurulanSolukYeniFirmaDisariDokununcaKalirDuzenlemeTam)
{
    ac();
    ASSERT_EQ(sayfa->model()->rowCount(), 3);
    EXPECT_FALSE(sayfa->model()->index(0, 0).data(ListeKartRol::Soluk).toBool());
    EXPECT_FALSE(sayfa->model()->index(1, 0).data(ListeKartRol::Soluk).toBool());
    EXPECT_TRUE(sayfa->model()->index(2, 0).data(ListeKartRol::Soluk).toBool()) << "atlas is frozen";

    tikla(sayfa->yeniButonu());
    ASSERT_TRUE(bekleyin([&] { return dialog<YeniFirmaDialog>() != nullptr; }));
    auto* yeni = dialog<YeniFirmaDialog>();
    QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(3, 3));  // beside the dialog, empty
    dolas(100);
    ASSERT_EQ(dialog<YeniFirmaDialog>(), yeni);
    yaz(alan(yeni, "firmaAdi"), QStringLiteral("ABC Makine"));
    QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(3, 3));  // and typed in
    dolas(100);
    ASSERT_EQ(dialog<YeniFirmaDialog>(), yeni);
    EXPECT_EQ(alan(yeni, "firmaAdi")->text(), QStringLiteral("ABC Makine"));
    EXPECT_EQ(server.count(kOlustur), 0);
    nav->closeRoute(nav->top());
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr; }));

    for (const QSize boyut : {QSize(1280, 800), QSize(1000, 700), QSize(1280, 720)}) {
        SCOPED_TRACE(boyut.width());
        nav->resize(boyut);
        karttaTikla(1);
        ASSERT_TRUE(bekleyin([&] { return dialog<FirmaDuzenleDialog>() != nullptr; }));
        auto* d = dialog<FirmaDuzenleDialog>();
        dolas(100);
        for (QWidget* w : {static_cast<QWidget*>(alan(d, "firmaAdi")), d->findChild<QWidget*>(k("aktif")),
                           static_cast<QWidget*>(d->findChild<QLabel*>(k("aktifAciklama"))), static_cast<QWidget*>(d->kaydetButonu())}) {
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
            EXPECT_EQ(w->visibleRegion().boundingRect(), w->rect()) << w->objectName().toStdString();
        }
        if (const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR"); !dizin.isEmpty())
            nav->grab().save(QStringLiteral("%1/firma-duzenle-test-%2x%3.png").arg(dizin).arg(boyut.width()).arg(boyut.height()));
        butonaBas("iptal");
        ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr; }));
    }
}

}  // namespace

// Tab goes through the new-company dialog as it reads: the password box, then the eye and the
// dice at its right end, then the e-invoice switch; Shift+Tab the same way back.
TEST_F(FirmaYonetimiTest, YeniFirmaTabSirasiGorunenSirada)
{
    ac();
    tikla(sayfa->yeniButonu());
    ASSERT_TRUE(bekleyin([&] { return dialog<YeniFirmaDialog>() != nullptr; }));
    auto* d = dialog<YeniFirmaDialog>();
    ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == alan(d, "firmaAdi"); }));
    tabSirasi({alan(d, "firmaAdi"), alan(d, "firmaKodu"), alan(d, "email"), alan(d, "telefon"), alan(d, "yoneticiAdSoyad"),
               alan(d, "kullaniciAdi"), alan(d, "sifre"), d->findChild<QToolButton*>(k("sifreGoster")),
               d->findChild<QToolButton*>(k("sifreUret")), d->findChild<QWidget*>(k("eFatura"))});
}
