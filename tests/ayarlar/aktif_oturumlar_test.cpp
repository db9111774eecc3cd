// The active-sessions page driven like a user: the own view with this device marked, closing one
// device or all others through the confirmation, the all-users view of full-rights users, and a
// failing list.
#include "kit/ortam.h"

#include "pages/ayarlar/aktif.oturumlar.h"
#include "pages/ayarlar/aktif.oturumlar.sayfa.h"
#include "pages/ayarlar/oturum.satir.model.h"

#include <QDateTime>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

using namespace testortam;

namespace {

// The handler, the canned replies and the request counts are all keyed by these exact path texts,
// so a change in one of them has to match the path the page requests.
const std::string kListele = "/api/Oturum/Listele";
const std::string kKapat = "/api/Oturum/Kapat";
const std::string kKullaniciKapat = "/api/Oturum/KullaniciKapat";
const std::string kDigerleri = "/api/Oturum/DigerleriniKapat";

// Gives local time without an offset, cut to whole seconds. The 60LL makes the product 64-bit
// before it is negated: zaman(5) goes back 300 seconds, which the page is expected to show as "5
// dk önce".
std::string zaman(int dakikaOnce)
{
    return QDateTime::currentDateTime().addSecs(-60LL * dakikaOnce).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
}

// Builds one session as JSON by hand with no escaping, so ad, cihaz and ip must not contain quotes
// or backslashes. The login time is fixed so that the expected text "05.03.2024 09:07" never
// moves, while the last activity is relative to now. For other devices buCihaz is left out rather
// than sent as false, so the rows also exercise a missing key.
std::string oturum(int id, int kullaniciId, const std::string& ad, const std::string& cihaz, bool bu, const std::string& ip = "")
{
    return "{\"id\":" + std::to_string(id) + ",\"kullaniciId\":" + std::to_string(kullaniciId) + ",\"kullaniciAdi\":\"" + ad
        + "\",\"adiSoyadi\":\"\",\"cihaz\":\"" + cihaz + "\",\"ip\":\"" + ip + "\",\"girisTarihi\":\"2024-03-05T09:07:00"
          "\",\"sonEtkinlik\":\"" + zaman(5) + "\"" + (bu ? ",\"buCihaz\":true" : "") + "}";
}

// Wraps the sessions in the reply object that the list request gets; an empty vector gives a valid
// empty array.
std::string liste(const std::vector<std::string>& oturumlar, bool tamYetkili)
{
    std::string s = "{\"oturumlar\":[";
    // The comma goes before each element except the first, so none trails at the end.
    for (size_t i = 0; i < oturumlar.size(); ++i) s += (i ? "," : "") + oturumlar[i];
    return s + "],\"tamYetkili\":" + (tamYetkili ? "true" : "false") + "}";
}

// Rows 0, 1 and 2 of the own view hold ids 11, 12 and 13, which is why closing row 2 must send id
// 13. Only id 11 is this device, and id 12 has no IP so that the subtitle without that part can be
// checked.
const std::vector<std::string> kBenim = {
    oturum(11, 1, "admin", "Windows uygulaması", true, "10.0.0.2"),
    oturum(12, 1, "admin", "Chrome / Windows", false),
    oturum(13, 1, "admin", "Android telefon", false, "85.1.2.3"),
};

// Puts a page in front of a fake list endpoint and reads it through its model, delegate and
// widgets. A test sets the reply fields, calls ac(), then acts; for a reload it takes
// yuklemeSayisi() before the action and hands it to yuklenmesiniBekle() afterwards.
class AktifOturumlarTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        benim = kBenim;
        // The lambda holds this and reads benim, herkes and tamYetkili at each request, so a test
        // can change them between loads without setting the handler again. The form field herkes
        // picks the list: "1" is all users, anything else the own sessions.
        server.setHandler(kListele, [this](const FakeApiServer::Istek& i) {
            return FakeApiServer::ok(liste(i.field("herkes") == "1" ? herkes : benim, tamYetkili));
        });
    }

    // Pushes the page as the user menu does (ayriSayfa) or as the shell's body shows it.
    AktifOturumlar* ac(bool ayriSayfa = false)
    {
        // The cast is unchecked: the factory has to return an AktifOturumlar, or every later use
        // of sayfa is undefined.
        sayfa = static_cast<AktifOturumlar*>(aktifOturumlarOlustur());
        if (ayriSayfa) baslat(Kit::sayfaAc<bool>(sayfa));
        else nav->pushRoute(sayfa);
        // EXPECT and not ASSERT, because the fatal form can only be used in functions returning
        // void. A timeout is therefore reported, yet the test goes on.
        EXPECT_TRUE(bekleyin([&] { return !sayfa->yukleniyor(); }));
        return sayfa;
    }
    int yuklemeSayisi() const { return server.count(kListele); }
    // Both conditions are needed. Right after a click the page may not be loading yet, so the
    // loading flag alone could end the wait on the old list; the count alone could end it before
    // the reply is shown. The count must be read before the action that reloads. A failed ASSERT
    // leaves only this helper, not the calling test.
    void yuklenmesiniBekle(int once)
    {
        ASSERT_TRUE(bekleyin([&] { return yuklemeSayisi() > once && sayfa && !sayfa->yukleniyor(); }));
    }
    // The index counts model rows, and in the all-users view the group headings are rows too.
    const OturumSatiri* satir(int i) const { return sayfa->model()->satir(i); }
    int satirSayisi() const { return sayfa->model()->rowCount(); }
    // Asks the delegate for the button's rectangle within the row as it is laid out now. An empty
    // rectangle is how the delegate says that the row has no button.
    QRect kapatButonu(int i) const
    {
        QListView* l = sayfa->liste();
        const QModelIndex idx = sayfa->model()->index(i, 0);
        return sayfa->delegate()->kapatButonu(l->visualRect(idx), idx, l);
    }
    // The button is only an area of the list, so the click goes to a point on the list itself. The
    // assertion keeps a row without a button from being clicked at the meaningless centre of an
    // empty rectangle.
    void kapataBas(int i)
    {
        const QRect r = kapatButonu(i);
        ASSERT_FALSE(r.isEmpty()) << "row " << i << " has no close button";
        noktayaTikla(sayfa->liste(), r.center());
    }
    static QWidget* onay() { return ustDialog("onay"); }
    // Dereferences the dialog and the label unchecked, so wait until onay() is not null before
    // calling it.
    static QString onayMetni(const char* ad) { return onay()->findChild<QLabel*>(k(ad))->text(); }
    QPushButton* digerleri() const { return sayfa->findChild<QPushButton*>(k("digerleri")); }
    // Flattens the rows into one list in display order: headings become "# " plus the name,
    // sessions their device text. One comparison then checks grouping and order together.
    QStringList satirAdlari() const
    {
        QStringList out;
        for (const OturumSatiri& s : sayfa->model()->satirlar())
            out << (s.tur == OturumSatiri::Tur::Grup ? QStringLiteral("# ") + s.ad : s.oturum.cihaz);
        return out;
    }

    // Starts as a copy of kBenim in SetUp, so a test may shrink it without touching the shared
    // constant.
    std::vector<std::string> benim;
    std::vector<std::string> herkes;
    bool tamYetkili = false;
    // Null until ac() has run; the helpers that read the page need that call first.
    AktifOturumlar* sayfa = nullptr;
};

TEST_F(AktifOturumlarTest, KendiOturumlariBuCihazIsaretliListelenir)
{
    ac();
    EXPECT_EQ(server.requests(kListele).front().field("herkes"), "0");
    EXPECT_TRUE(gozcu.gorulenYuklemeler.isEmpty()) << "the list loads without the overlay";
    EXPECT_EQ(sayfa->findChild<QStackedWidget*>()->currentWidget(), sayfa->liste());
    EXPECT_EQ(satirAdlari(), (QStringList{"Windows uygulaması", "Chrome / Windows", "Android telefon"}));
    EXPECT_TRUE(satir(0)->oturum.buCihaz);
    EXPECT_TRUE(kapatButonu(0).isEmpty()) << "this device has no close button";
    EXPECT_FALSE(kapatButonu(1).isEmpty());
    EXPECT_EQ(satir(0)->altYazi, QStringLiteral("Son etkinlik: 5 dk önce  ·  Giriş: 05.03.2024 09:07  ·  IP: 10.0.0.2"));
    EXPECT_EQ(satir(1)->altYazi, QStringLiteral("Son etkinlik: 5 dk önce  ·  Giriş: 05.03.2024 09:07")) << "no empty IP part";
    EXPECT_EQ(sayfa->findChild<QLabel*>(k("baslik"))->text(), QStringLiteral("Hesabınızın açık olduğu cihazlar"));
    EXPECT_TRUE(digerleri()->isVisible());
    // Three sessions less this device leaves 2.
    EXPECT_EQ(digerleri()->text(), QStringLiteral("Diğer cihazlardan çık (2)"));
    EXPECT_FALSE(sayfa->findChild<QWidget*>(k("gorunumSecimi"))->isVisible()) << "no switch without full rights";
    EXPECT_EQ(sayfa->findChild<QWidget*>(k("appBar")), nullptr);
    auto* yenile = sayfa->findChild<QToolButton*>(k("yenile"));
    ASSERT_NE(yenile, nullptr);
    EXPECT_EQ(yenile->toolTip(), QStringLiteral("Yenile"));

    // Only this device left: listed, with neither close button nor the all-others button.
    benim = {kBenim[0]};
    // Taken before the click, so that the coming reload raises the count above it.
    int once = yuklemeSayisi();
    tikla(yenile);
    yuklenmesiniBekle(once);
    EXPECT_EQ(satirSayisi(), 1);
    EXPECT_TRUE(kapatButonu(0).isEmpty());
    EXPECT_FALSE(digerleri()->isVisible());
    EXPECT_EQ(sayfa->findChild<QStackedWidget*>()->currentWidget(), sayfa->liste());

    // F5 is the desktop's pull-to-refresh.
    once = yuklemeSayisi();
    sayfa->liste()->setFocus();
    QTest::keyClick(sayfa->liste(), Qt::Key_F5);
    yuklenmesiniBekle(once);
}

TEST_F(AktifOturumlarTest, TekOturumKapatmaOnaylaIstekGonderirYeniden)
{
    ac(true);
    ASSERT_NE(sayfa->findChild<QWidget*>(k("appBar")), nullptr);
    server.setReply(kKapat, FakeApiServer::ok("true"));

    // "Vazgeç" sends nothing.
    kapataBas(2);
    ASSERT_TRUE(bekleyin([&] { return onay() != nullptr; }));
    EXPECT_EQ(onayMetni("baslik"), QStringLiteral("Çıkış yaptır"));
    EXPECT_EQ(onayMetni("mesaj"), QStringLiteral("'Android telefon' cihazındaki oturum kapatılsın mı?\n\n"
                                                 "O cihaz en geç 1 dakika içinde giriş ekranına döner."));
    EXPECT_EQ(onay()->findChild<QPushButton*>(k("onayla"))->text(), QStringLiteral("Çıkış yaptır"));
    onayla("vazgec");
    ASSERT_TRUE(bekleyin([&] { return onay() == nullptr; }));
    // That no request is sent cannot be waited for, so a short fixed pause gives a wrong one time
    // to reach the server before the count is read.
    QTest::qWait(30);
    EXPECT_EQ(server.count(kKapat), 0);

    const int once = yuklemeSayisi();
    kapataBas(2);
    onayla();
    yuklenmesiniBekle(once);
    const auto istekler = server.requests(kKapat);
    ASSERT_EQ(istekler.size(), 1u);
    EXPECT_EQ(istekler[0].form, (std::vector<std::pair<std::string, std::string>>{{"id", "13"}}));
    EXPECT_EQ(snackMetni(), QStringLiteral("Oturum kapatıldı."));
    EXPECT_EQ(snackRengi(), ShowDialogs::yesil);

    // A refused close leaves the list as it was, after the client's alert, and does not reload.
    server.setReply(kKapat, FakeApiServer::fail(400, "Oturum bulunamadı."));
    const int sonra = yuklemeSayisi();
    kapataBas(1);
    onayla();
    // Waits until the alert has been recorded and is no longer the top route; the list is checked
    // only after that.
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty() && !uyariMi(nav->top()); }));
    QTest::qWait(50);
    EXPECT_EQ(yuklemeSayisi(), sonra);
    EXPECT_EQ(satirSayisi(), 3);
}

TEST_F(AktifOturumlarTest, KlavyeIleSatirinKapatmaDugmesineBasilir)
{
    ac();
    QListView* l = sayfa->liste();
    l->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(bekleyin([&] { return l->hasFocus(); }));
    // This device's own row has no close button: Enter does nothing there.
    l->setCurrentIndex(sayfa->model()->index(0, 0));
    tusaBas(l, Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(onay(), nullptr);
    // Each pass starts again from row 0, and two Down presses lead 0, 1, 2 to "Android telefon".
    // Both keys must open the same question as a click, and cancelling it frees the list for the
    // next key.
    for (const Qt::Key tus : {Qt::Key_Delete, Qt::Key_Return}) {
        SCOPED_TRACE(tus);
        l->setCurrentIndex(sayfa->model()->index(0, 0));
        tusaBas(l, Qt::Key_Down);
        tusaBas(l, Qt::Key_Down);
        tusaBas(l, tus);
        ASSERT_TRUE(bekleyin([&] { return onay() != nullptr; }));
        EXPECT_EQ(onayMetni("mesaj"), QStringLiteral("'Android telefon' cihazındaki oturum kapatılsın mı?\n\n"
                                                     "O cihaz en geç 1 dakika içinde giriş ekranına döner."));
        onayla("vazgec");
        ASSERT_TRUE(bekleyin([&] { return onay() == nullptr; }));
    }
    EXPECT_EQ(server.count(kKapat), 0);
}

TEST_F(AktifOturumlarTest, DigerCihazlardanCikisSayiyaGoreBildirir)
{
    // A raw reply body and the snack text it must lead to.
    struct Durum {
        std::string cevap;
        QString bildirim;
    };
    // A null count reads like 0 and gets the same message.
    const Durum durumlar[] = {{"2", "2 oturum kapatıldı."}, {"0", "Kapatılacak başka oturum yoktu."}, {"null", "Kapatılacak başka oturum yoktu."}};
    ac();
    // The fake list does not shrink after a close, so every reload brings back two other devices
    // and the button stays there for the next pass. The wait also shows that the page reloads when
    // nothing was closed.
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.cevap);
        server.setReply(kDigerleri, FakeApiServer::ok(d.cevap));
        const int once = yuklemeSayisi();
        tikla(digerleri());
        ASSERT_TRUE(bekleyin([&] { return onay() != nullptr; }));
        EXPECT_EQ(onayMetni("baslik"), QStringLiteral("Diğer cihazlardan çık"));
        EXPECT_EQ(onayMetni("mesaj"), QStringLiteral("Bu cihaz dışındaki bütün oturumlarınız kapatılsın mı?"));
        onayla();
        yuklenmesiniBekle(once);
        EXPECT_EQ(server.requests(kDigerleri).back().form, (std::vector<std::pair<std::string, std::string>>{{"x", "1"}}));
        EXPECT_EQ(snackMetni(), d.bildirim);
    }
}

TEST_F(AktifOturumlarTest, TumKullanicilarGorunumuGruplarVeKullaniciKapatir)
{
    tamYetkili = true;
    // Users are interleaved on purpose. Grouped and sorted, the rows become 0 "# Admin", 1 and 2
    // its sessions, 3 "# Burak", 4 "Chrome", 5 "# zeynep", 6 and 7 its sessions; the row numbers
    // below rest on this.
    herkes = {
        oturum(21, 5, "zeynep", "Safari / iPad", false),
        oturum(11, 1, "Admin", "Windows uygulaması", true),
        oturum(22, 5, "zeynep", "iPhone", false),
        oturum(23, 3, "Burak", "Chrome", false),
        oturum(12, 1, "Admin", "Android", false),
    };
    ac();
    auto* secim = sayfa->findChild<QWidget*>(k("gorunumSecimi"));
    ASSERT_TRUE(secim->isVisible());
    EXPECT_TRUE(sayfa->findChild<QPushButton*>(k("benimOturumlarim"))->isChecked());

    int once = yuklemeSayisi();
    tikla(sayfa->findChild<QPushButton*>(k("tumKullanicilar")));
    yuklenmesiniBekle(once);
    EXPECT_TRUE(sayfa->herkes());
    EXPECT_EQ(server.requests(kListele).back().field("herkes"), "1");
    EXPECT_EQ(sayfa->findChild<QLabel*>(k("baslik"))->text(), QStringLiteral("Firmadaki tüm açık oturumlar"));
    // Upper case before lower case; each group's sessions in list order.
    EXPECT_EQ(satirAdlari(), (QStringList{"# Admin", "Windows uygulaması", "Android", "# Burak", "Chrome", "# zeynep",
                                          "Safari / iPad", "iPhone"}));
    // The heading carries the size of its group: ids 21 and 22.
    EXPECT_EQ(satir(5)->adet, 2);
    EXPECT_TRUE(kapatButonu(0).isEmpty()) << "the signed-in user's own group has no close-all";
    EXPECT_FALSE(kapatButonu(3).isEmpty());
    EXPECT_FALSE(kapatButonu(5).isEmpty());
    EXPECT_FALSE(digerleri()->isVisible()) << "the all-others count is 0 in this view";

    // One session of another user: the question names the user.
    kapataBas(4);
    ASSERT_TRUE(bekleyin([&] { return onay() != nullptr; }));
    EXPECT_TRUE(onayMetni("mesaj").startsWith(QStringLiteral("Burak kullanıcısının 'Chrome' cihazındaki oturum")));
    onayla("vazgec");
    ASSERT_TRUE(bekleyin([&] { return onay() == nullptr; }));

    // The count arrives as a decimal here and must still be shown as "2".
    server.setReply(kKullaniciKapat, FakeApiServer::ok("2.0"));
    once = yuklemeSayisi();
    // Row 5 is a heading, so the same click closes by user: the request carries kullaniciId 5, not
    // a session id.
    kapataBas(5);
    ASSERT_TRUE(bekleyin([&] { return onay() != nullptr; }));
    EXPECT_EQ(onayMetni("baslik"), QStringLiteral("Tüm oturumlarını kapat"));
    EXPECT_EQ(onayMetni("mesaj"), QStringLiteral("zeynep kullanıcısının bütün cihazlardaki oturumları kapatılsın mı?"));
    EXPECT_EQ(onay()->findChild<QPushButton*>(k("onayla"))->text(), QStringLiteral("Hepsini kapat"));
    onayla();
    yuklenmesiniBekle(once);
    EXPECT_EQ(server.requests(kKullaniciKapat).back().form, (std::vector<std::pair<std::string, std::string>>{{"kullaniciId", "5"}}));
    EXPECT_EQ(snackMetni(), QStringLiteral("2 oturum kapatıldı."));
    EXPECT_EQ(server.requests(kListele).back().field("herkes"), "1") << "the view stays after a close";
}

TEST_F(AktifOturumlarTest, BasarisizListeBosDurumGosterirSecimiGizlerGorunumKalir)
{
    tamYetkili = true;
    // Gives the all-users view rows to lose, so the empty state below can only come from the
    // failure.
    herkes = kBenim;
    ac();
    int once = yuklemeSayisi();
    tikla(sayfa->findChild<QPushButton*>(k("tumKullanicilar")));
    yuklenmesiniBekle(once);

    // From here the list requests get this failure instead of the answer of the handler from
    // SetUp.
    server.setReply(kListele, FakeApiServer::fail(500, "Sunucu hatası"));
    once = yuklemeSayisi();
    tikla(sayfa->findChild<QToolButton*>(k("yenile")));
    yuklenmesiniBekle(once);
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty() && !uyariMi(nav->top()); }));
    EXPECT_EQ(sayfa->findChild<QStackedWidget*>()->currentWidget()->objectName(), QStringLiteral("bos"));
    EXPECT_EQ(sayfa->findChild<QLabel*>(k("bosMetni"))->text(), QStringLiteral("Açık oturum yok"));
    EXPECT_FALSE(sayfa->findChild<QWidget*>(k("gorunumSecimi"))->isVisible());
    EXPECT_TRUE(sayfa->herkes()) << "the chosen view stays";
    EXPECT_FALSE(digerleri()->isVisible());
}

}  // namespace
