// The settings page driven like a user inside the home shell: what it loads and sends, the
// pictures, the fill from the e-invoice settings, a refused save after a failed load, and the
// drawer following a save without a restart.
#include "kit/ortam.h"

#include "library/gezinme/const.h"
#include "library/belgeler/dosya.acma.h"
#include "library/widgets/textbox.widget.h"
#include "pages/anasayfa/anasayfa.h"
#include "pages/anasayfa/drawer.menu.h"
#include "pages/ayarlar/ayarlar.h"
#include "pages/sayfa.kayitlari.h"

#include <QApplication>
#include <QBuffer>
#include <QAbstractButton>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>

using namespace testortam;

namespace {

// Runs the settings page inside the home shell against a fake server and checks both what the page
// shows and what it posts. SetUp() prepares default replies and a stored user; a test then sets
// its own kGetir reply and local values, and only after that calls ac(), because the page loads as
// it opens. ac() fills the sayfa pointer, so kutu(), kutuMetni() and kaydet() need it to have run.
// kaydet() presses the save button and waits for the request, after which gonderilen() and
// gonderilenSira() read the last posted form.
const std::string kGetir = "/api/Ayar/AyarlariGetir";
const std::string kKaydet = "/api/Ayar/AyarlariKaydet";
const std::string kEFatura = "/api/EFatura/AyarGetir";

// Builds the JSON array by hand: a comma goes before each item but the first, and an empty list
// gives "[]". Only the value passes through jsonText(); the key is pasted in as it is, so it must
// hold no quotes or backslashes.
std::string ayarListesi(const std::vector<std::pair<std::string, std::string>>& ciftler)
{
    std::string s = "[";
    for (size_t i = 0; i < ciftler.size(); ++i)
        s += (i ? "," : "") + std::string("{\"anahtar\":\"") + ciftler[i].first + "\",\"deger\":" + FakeApiServer::jsonText(ciftler[i].second) + "}";
    return s + "]";
}

// Encodes a small red image as PNG in memory, so the picture tests need no file on disk. QBuffer
// only points to b, so b has to be declared before the buffer and outlive it.
QByteArray pngBaytlari()
{
    QImage resim(8, 8, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return b;
}

class AyarlarSayfasiTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        // Makes a save succeed by default; the test of a refused save replaces this reply after it
        // has opened the page.
        server.setReply(kKaydet, FakeApiServer::ok("true"));
        server.setReply("/api/Dashboard/Ozet", FakeApiServer::ok("{}"));
        // Stored before any test builds the shell, so the user and the full rights are already in
        // place when it opens.
        ls().setString(QString::fromLatin1(Anahtar::kullanici), QStringLiteral(R"({"id":1,"adiSoyadi":"Yönetici"})"));
        ls().setString(QString::fromLatin1(Anahtar::yetkiJson), QStringLiteral(R"({"tamYetki":true})"));
    }
    void TearDown() override
    {
        // The dialog hook is set through a static call, not on the fixture, and one test installs
        // a lambda that holds references to its own local variables. Clearing it here keeps a
        // later test from calling into a finished one.
        DosyaAcma::setDiyalog({});
        Ortam::TearDown();
    }

    static LocalStorage& ls() { return LocalStorage::instance(); }

    // The home shell at desktop width with "Genel / Firma" in its body, loaded.
    Ayarlar* ac()
    {
        nav->resize(1280, 800);
        nav->pushAndRemoveAll(anasayfaOlustur());
        // The key has a state only once the shell is built, so currentState() may be dereferenced
        // below only after this wait.
        EXPECT_TRUE(bekleyin([] { return anasayfaKey().currentState() && anasayfaKey().currentState()->isVisible(); }));
        // Id 10 selects the settings page; the body page must cast to Ayarlar right afterwards,
        // with no wait in between.
        anasayfaKey().currentState()->sayfaSecId(10);
        sayfa = qobject_cast<Ayarlar*>(anasayfaKey().currentState()->govdeSayfasi());
        EXPECT_NE(sayfa, nullptr);
        // Both conditions are needed: one load has completed and none is still running. Otherwise
        // a test could start typing while a reply is on its way.
        EXPECT_TRUE(bekleyin([&] { return sayfa && sayfa->tamamlananYukleme() > 0 && sayfa->calisanYukleme() == 0; }));
        // Opening the page must ask for the settings exactly once, not once for the shell and
        // again for the page.
        EXPECT_EQ(server.count(kGetir), 1);
        return sayfa;
    }
    // Gives the line edit inside the named text box, or null when the page has no such box.
    QLineEdit* kutu(const char* ad) const
    {
        auto* t = sayfa->findChild<TextBoxWidget*>(k(ad));
        return t ? t->lineEdit() : nullptr;
    }
    // Unlike kutu(), this does not check the lookup, so the name must be that of an existing box.
    QString kutuMetni(const char* ad) const { return sayfa->findChild<TextBoxWidget*>(k(ad))->text(); }
    // Parses the "ayarlar" form field of the latest save, which is itself JSON text. The result is
    // an empty object when nothing was posted or the text does not parse, and a missing key then
    // reads as an empty string.
    QJsonObject gonderilen()
    {
        const auto istekler = server.requests(kKaydet);
        if (istekler.empty()) return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(istekler.back().field("ayarlar"))).object();
    }
    // The order has to come from the raw text, because QJsonObject keeps its keys sorted and would
    // lose the order in which the page wrote them.
    QStringList gonderilenSira()
    {
        const auto istekler = server.requests(kKaydet);
        if (istekler.empty()) return {};
        // The JSON text itself: its keys in the order written.
        QStringList sira;
        const QString metin = QString::fromStdString(istekler.back().field("ayarlar"));
        // Takes a run of ASCII letters in quotes followed at once by a colon: "firmaIl":"Ankara"
        // yields firmaIl, while the quoted value has no colon after it and is passed over.
        static const QRegularExpression anahtar(QStringLiteral("\"([A-Za-z]+)\":"));
        for (auto it = anahtar.globalMatch(metin); it.hasNext();) sira << it.next().captured(1);
        return sira;
    }
    // As a user scrolls the form until the control is on screen before clicking it (a click at a
    // place outside the window does not always reach the control).
    static void gorunurYap(QWidget* w)
    {
        // A fatal assertion needs a void function, and it leaves only this helper, not the test
        // that called it.
        ASSERT_NE(w, nullptr);
        // Walks up to the nearest scroll area and stops there; a control with no scroll area above
        // it is left where it is.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (auto* alan = qobject_cast<QScrollArea*>(p)) {
                alan->ensureWidgetVisible(w);
                break;
            }
        }
        dolas(20);
    }
    // A switch is pressed on its box at the left, where a user clicks it.
    static void anahtaraBas(QAbstractButton* b)
    {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        gorunurYap(b);
        kutusunaTikla(b);
    }
    void kaydet()
    {
        // The count is read before the click because a test may save more than once, and the wait
        // must see a new request. On a second save it waits for the count to pass 1. Waiting for
        // kaydediyor() to end as well means the page is done with the reply before the caller
        // checks anything.
        const int once = server.count(kKaydet);
        tikla(sayfa->kaydetButonu());
        ASSERT_TRUE(bekleyin([&] { return server.count(kKaydet) > once && !sayfa->kaydediyor(); }));
    }

    // Becomes null by itself if the page is deleted, so a test can compare it with the body page
    // to prove that the same page is still there.
    QPointer<Ayarlar> sayfa;
};

TEST_F(AyarlarSayfasiTest, SunucuVeYerelBirlesirSiraylaVeKirpilarakGonderilir)
{
    server.setReply(kGetir, FakeApiServer::ok(ayarListesi({{"firmaUnvan", ""}, {"vurguRengi", "#1a237e"}, {"firmaWeb", "  www.x.example "}})));
    // firmaUnvan is in both places and firmaIl only in the local store. A key the server sent wins
    // even when its text is empty, while a key it left out falls back to the local value.
    ls().setString(QStringLiteral("firmaUnvan"), QStringLiteral("Yerel Ünvan"));
    ls().setString(QStringLiteral("firmaIl"), QStringLiteral("Ankara"));
    ac();
    EXPECT_EQ(kutuMetni("firmaUnvan"), QString());  // the server's empty text wins
    EXPECT_EQ(kutuMetni("firmaIl"), QStringLiteral("Ankara"));
    EXPECT_TRUE(sayfa->findChild<QAbstractButton*>(k("eFaturaKullanimi"))->isChecked());  // missing everywhere: on
    EXPECT_TRUE(sayfa->findChild<QToolButton*>(k("vurgu_1a237e"))->property("secili").toBool());

    yaz(kutu("firmaUnvan"), QStringLiteral("  ABC Makine Ltd.  "));
    kaydet();
    const QJsonObject g = gonderilen();
    // Pins both the set of keys and their order in the posted text, so a setting added to the page
    // has to be added here at its place.
    EXPECT_EQ(gonderilenSira(), (QStringList{"firmaUnvan", "firmaVergiDairesi", "firmaVkn", "firmaIl", "firmaIlce", "eFaturaKullanimi",
                                             "firmaWeb", "firmaEmail", "firmaTelefon", "firmaAdres", "odemeBilgisi", "varsayilanSartlar",
                                             "fisNoOnEk", "altYazi", "firmaLogo", "altGorsel", "vurguRengi"}));
    EXPECT_EQ(g.value("firmaUnvan").toString(), QStringLiteral("ABC Makine Ltd."));
    // The typed company name above goes out without its outer blanks, but this field was not
    // touched and goes out with the blanks it was loaded with.
    EXPECT_EQ(g.value("firmaWeb").toString(), QStringLiteral("  www.x.example "));
    EXPECT_EQ(g.value("eFaturaKullanimi").toString(), QStringLiteral("1"));
    EXPECT_EQ(g.value("vurguRengi").toString(), QStringLiteral("#1a237e"));  // untouched swatches send the loaded text
    EXPECT_EQ(snackMetni(), QStringLiteral("Ayarlar kaydedildi (tüm cihazlarda geçerli)"));
    // A successful save also writes the trimmed text to the local store, over the value put there
    // at the start.
    EXPECT_EQ(ls().getString(QStringLiteral("firmaUnvan")), QStringLiteral("ABC Makine Ltd."));

    // A swatch tapped: its text exactly as listed.
    gorunurYap(sayfa->findChild<QToolButton*>(k("vurgu_c62828")));
    tikla(sayfa->findChild<QToolButton*>(k("vurgu_c62828")));
    kaydet();
    // The swatch's object name is in lower case, yet the value sent keeps its capitals. Compare
    // the first save, which sent the loaded "#1a237e" in lower case.
    EXPECT_EQ(gonderilen().value("vurguRengi").toString(), QStringLiteral("#C62828"));
}

TEST_F(AyarlarSayfasiTest, KaydetmeDrawerVeAnasayfayiYenidenCizer)
{
    // A logo and e-invoicing on: the drawer shows the logo and the e-invoice settings page.
    const QString logo = QString::fromLatin1(pngBaytlari().toBase64());
    server.setReply(kGetir, FakeApiServer::ok(ayarListesi({{"firmaLogo", logo.toStdString()}, {"eFaturaKullanimi", "1"}})));
    // The logo goes into the local store as well as into the reply, and before ac(), since the
    // drawer is built together with the shell.
    ls().setString(QStringLiteral("firmaLogo"), logo);
    ac();
    DrawerMenu* d = drawerKey().currentState();
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->findChild<QLabel*>(k("firmaLogo")), nullptr);
    EXPECT_NE(d->findChild<QWidget*>(k("sayfa_130")), nullptr);

    // Removing the logo and turning e-invoicing off, then saving: both follow at once.
    gorunurYap(sayfa->findChild<QPushButton*>(k("firmaLogoKaldir")));
    tikla(sayfa->findChild<QPushButton*>(k("firmaLogoKaldir")));
    anahtaraBas(sayfa->findChild<QAbstractButton*>(k("eFaturaKullanimi")));
    kaydet();
    EXPECT_EQ(gonderilen().value("firmaLogo").toString(), QString());
    EXPECT_EQ(gonderilen().value("eFaturaKullanimi").toString(), QStringLiteral("0"));
    // The drawer may be rebuilt by the save, so the wait looks its state up afresh on every try
    // and d is fetched again below. The pointer taken before the save must not be used after it.
    ASSERT_TRUE(bekleyin([&] { return drawerKey().currentState() && drawerKey().currentState()->findChild<QLabel*>(k("logoIkon")); }));
    d = drawerKey().currentState();
    ASSERT_TRUE(bekleyin([&] { return d->findChild<QWidget*>(k("sayfa_130")) == nullptr; }));
    EXPECT_EQ(anasayfaKey().currentState()->govdeSayfasi(), sayfa.data());  // the page itself stays
}

TEST_F(AyarlarSayfasiTest, GorselSecmeOnizlemeVeKaldirma)
{
    // This text cannot be read as a picture, so altGorsel must show its error, while firmaLogo,
    // which the reply leaves out, must show its empty state.
    server.setReply(kGetir, FakeApiServer::ok(ayarListesi({{"altGorsel", "bozuk!!"}})));
    const QByteArray png = pngBaytlari();
    int acilan = 0;
    // Takes the place of the file dialog: it counts its calls and hands back a ready file without
    // any user action.
    DosyaAcma::setDiyalog([&](QString, QString) -> QCoro::Task<std::optional<AcilanDosya>> {
        ++acilan;
        co_return AcilanDosya{QStringLiteral("logo.png"), png};
    });
    ac();
    auto* logo = sayfa->findChild<GorselAlani*>(k("firmaLogo"));
    auto* alt = sayfa->findChild<GorselAlani*>(k("altGorsel"));
    EXPECT_TRUE(sayfa->findChild<QLabel*>(k("firmaLogoBos"))->isVisible());
    EXPECT_EQ(logo->secButonu()->text(), QStringLiteral("Görsel Seç"));
    EXPECT_FALSE(logo->kaldirButonu()->isVisible());
    EXPECT_EQ(alt->onizleme()->text(), QStringLiteral("Görsel okunamadı"));

    gorunurYap(logo->secButonu());
    tikla(logo->secButonu());
    // The file comes through a coroutine, so the test waits for the area's text to fill instead of
    // reading it right after the click.
    ASSERT_TRUE(bekleyin([&] { return !logo->metin().isEmpty(); }));
    EXPECT_EQ(acilan, 1);
    EXPECT_EQ(logo->metin(), QString::fromLatin1(png.toBase64()));  // the file as it is, no prefix
    EXPECT_FALSE(logo->onizleme()->pixmap().isNull());
    EXPECT_EQ(logo->secButonu()->text(), QStringLiteral("Değiştir"));
    EXPECT_TRUE(logo->kaldirButonu()->isVisible());
    EXPECT_EQ(server.count(kKaydet), 0);  // sent only by a save

    kaydet();
    EXPECT_EQ(gonderilen().value("firmaLogo").toString(), QString::fromLatin1(png.toBase64()));
}

TEST_F(AyarlarSayfasiTest, EFaturaBilgilerindenDoldurma)
{
    // One field is empty, one is filled and firmaIlce is absent, which lets the test tell apart
    // the boxes the fill may touch and those it must leave.
    server.setReply(kGetir, FakeApiServer::ok(ayarListesi({{"firmaUnvan", ""}, {"firmaIl", "İzmir"}})));
    ac();
    auto* anahtar = sayfa->findChild<QAbstractButton*>(k("eFaturaKullanimi"));
    auto* doldur = sayfa->findChild<QPushButton*>(k("eFaturadanDoldur"));
    EXPECT_TRUE(doldur->isVisible());
    anahtaraBas(anahtar);
    EXPECT_FALSE(doldur->isVisible());  // hidden at once, before any save
    anahtaraBas(anahtar);
    EXPECT_TRUE(doldur->isVisible());

    // No stored e-invoice password: nothing changes, nothing is said.
    server.setReply(kEFatura, FakeApiServer::ok(R"({"ayar":{"gonderenUnvan":"E Ünvan"},"sifreVar":false})"));
    gorunurYap(doldur);
    tikla(doldur);
    ASSERT_TRUE(bekleyin([&] { return server.count(kEFatura) == 1; }));
    // A fixed pause, because nothing visible should happen and there is no condition to wait for.
    dolas(50);
    EXPECT_EQ(kutuMetni("firmaUnvan"), QString());
    EXPECT_EQ(snackMetni(), QString());

    // Of the three values offered, the company name and the district meet empty boxes and the city
    // meets a filled one, which gives the 2 in the message. The name also loses its outer blanks.
    server.setReply(kEFatura, FakeApiServer::ok(R"({"ayar":{"gonderenUnvan":" E Ünvan ","il":"Bursa","ilce":"Nilüfer"},"sifreVar":true})"));
    tikla(doldur);
    ASSERT_TRUE(bekleyin([&] { return !snackMetni().isEmpty(); }));
    EXPECT_EQ(kutuMetni("firmaUnvan"), QStringLiteral("E Ünvan"));
    EXPECT_EQ(kutuMetni("firmaIl"), QStringLiteral("İzmir"));  // typed fields stay
    EXPECT_EQ(kutuMetni("firmaIlce"), QStringLiteral("Nilüfer"));
    EXPECT_EQ(snackMetni(), QStringLiteral("2 alan dolduruldu; kaydetmeyi unutmayın."));
    EXPECT_EQ(snackRengi(), ShowDialogs::yesil);

    // The same reply a second time: the boxes it could fill are now full, so the page says there
    // is nothing to fill, in orange.
    tikla(doldur);
    ASSERT_TRUE(bekleyin([&] { return snackMetni() == QStringLiteral("Doldurulacak boş alan ya da e-Fatura bilgisi yok."); }));
    EXPECT_EQ(snackRengi(), ShowDialogs::turuncu);
    // Filling changes only the boxes on the page; nothing is posted until the user saves.
    EXPECT_EQ(server.count(kKaydet), 0);
}

TEST_F(AyarlarSayfasiTest, OkunamayanAyarlarlaKaydetmeReddedilir)
{
    server.setReply(kGetir, FakeApiServer::fail(500, "Veritabanı yanıt vermiyor"));
    ls().setString(QStringLiteral("firmaUnvan"), QStringLiteral("Yerel Ünvan"));
    // ac() gets through here as well, because a failed load still counts as a completed one.
    ac();
    EXPECT_EQ(kutuMetni("firmaUnvan"), QStringLiteral("Yerel Ünvan"));  // the local copy stays on screen
    EXPECT_FALSE(sayfa->sunucudanYuklendi());
    // The failed load may have raised a warning of its own; emptying the list makes entry 0 the
    // one that comes from the save.
    gozcu.uyarilar.clear();
    // The kaydet() helper cannot be used here: it waits for a save request, and none may be sent.
    tikla(sayfa->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty() && !sayfa->kaydediyor(); }));
    EXPECT_EQ(gozcu.uyarilar[0].baslik, QStringLiteral("Uyarı"));
    EXPECT_TRUE(gozcu.uyarilar[0].mesaj.startsWith(QStringLiteral("Ayarlar sunucudan alınamadığı için kaydedilmedi")));
    // A save now would put the local copy over server settings the page has not read.
    EXPECT_EQ(server.count(kKaydet), 0);

    // Once the server answers again, F5 loads its values and the save goes through.
    server.setReply(kGetir, FakeApiServer::ok(ayarListesi({{"firmaUnvan", "Sunucu Ünvanı"}})));
    tusaBas(sayfa, Qt::Key_F5);
    ASSERT_TRUE(bekleyin([&] { return sayfa->sunucudanYuklendi() && !sayfa->yukleniyor(); }));
    EXPECT_EQ(kutuMetni("firmaUnvan"), QStringLiteral("Sunucu Ünvanı"));
    kaydet();
    EXPECT_EQ(gonderilen().value("firmaUnvan").toString(), QStringLiteral("Sunucu Ünvanı"));
}

TEST_F(AyarlarSayfasiTest, BasarisizKaydetmeUyarirVeYereleYazmaz)
{
    server.setReply(kGetir, FakeApiServer::ok(ayarListesi({{"firmaUnvan", "Eski"}})));
    ac();
    // The HTTP status is 200 and the failure is carried only in the envelope, so the page must
    // judge the result by the envelope.
    server.setReply(kKaydet, FakeApiServer::Cevap{200, "application/json; charset=utf-8", FakeApiServer::zarf("null", 2)});
    yaz(kutu("firmaUnvan"), QStringLiteral("Yeni"));
    gozcu.uyarilar.clear();
    // The helper suits a refused save too, since it waits for the request and for the end of the
    // busy state, not for success.
    kaydet();
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    EXPECT_EQ(gozcu.uyarilar.back().mesaj, QStringLiteral("Ayarlar kaydedilemedi!"));
    EXPECT_EQ(kutuMetni("firmaUnvan"), QStringLiteral("Yeni"));  // the typed values stay
    EXPECT_NE(ls().getString(QStringLiteral("firmaUnvan")), QStringLiteral("Yeni"));
}

}  // namespace

// Tab goes down the company details as they are shown: the title, each pair left then right,
// the fill button below them, the web address; Shift+Tab the same way back.
TEST_F(AyarlarSayfasiTest, FirmaBilgileriTabSirasiGorunenSirada)
{
    // With no setting stored the e-invoice switch is on, so the fill button is visible and has its
    // place in the tab order.
    server.setReply(kGetir, FakeApiServer::ok(ayarListesi({})));
    ac();
    // firmaIlce comes before firmaIl here, although the posted JSON has them the other way round:
    // Tab follows the screen, not the save order.
    tabSirasi({sayfa->findChild<QAbstractButton*>(k("eFaturaKullanimi")), kutu("firmaUnvan"), kutu("firmaVergiDairesi"),
               kutu("firmaVkn"), kutu("firmaIlce"), kutu("firmaIl"), sayfa->findChild<QPushButton*>(k("eFaturadanDoldur")),
               kutu("firmaWeb")});
}
