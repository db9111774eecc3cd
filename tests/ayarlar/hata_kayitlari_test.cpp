// The error log driven like a user: what it asks for, the summary over everything loaded while
// the search filters the cards, the "Tüm firmalar" chip, an open card and the two copies.
#include "kit/ortam.h"

#include "library/rapor/rapor.kit.h"
#include "library/rapor/rapor.ozet.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.h"
#include "pages/ayarlar/hata.kayitlari.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QLineEdit>
#include <QListView>
#include <QLabel>
#include <QStackedWidget>

using namespace testortam;

namespace {

// Drives the error log page against a fake server that builds its reply from the fixture's destek
// flag at each request. ac() pushes the page and waits for its first load; sonIstek() then tells
// what was asked, while ozet(), gorunenKart() and kartYeri() read what the page shows. A changed
// destek takes effect at the next load, so a test that reloads first notes the request count and
// hands it to yuklenmesiniBekle().
const std::string kHataListele = "/api/HataKaydi/Listele";

// Local time in ISO form without a zone, so the first record is dated to the moment of the reply
// and not to a fixed day.
std::string hataSimdi()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
}

// The two records differ on purpose: the first has a user, a date and details, the second has none
// of these. That covers the "not signed in" line and the card without a details box.
std::string hataCevabi(bool destek)
{
    // The literal with the details uses the delimiter x because its text contains )" right after
    // B(, where a plain raw string would end. Its \n stays as two characters here and becomes a
    // line break only when the JSON is parsed.
    return std::string(R"({"destek":)") + (destek ? "true" : "false") + R"(,"kayitlar":[)"
        + R"({"kod":"H-AB12CD","firma":"ORNEK","islem":"POST /api/Cari/CariListesi","baglam":"CariServis.listele","ozet":"Zaman aşımı","kullaniciAdi":"depo","kullaniciId":2,"tarih":")"
        + hataSimdi() + R"x(","ayrinti":"at A()\nat B()"},)x"
        + R"({"kod":"H-XY0001","firma":"KUZEY","islem":"Stok/StokListesi","baglam":"StokServis","ozet":"Bağlantı koptu"}]})";
}

class HataKayitlariTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        // A test can still put a fixed reply in place of this handler, as the one for the failed
        // load does.
        server.setHandler(kHataListele, [this](const FakeApiServer::Istek&) { return FakeApiServer::ok(hataCevabi(destek)); });
    }
    HataKayitlari* ac()
    {
        sayfa = new HataKayitlari;
        nav->pushRoute(sayfa);
        EXPECT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() > 0; }));
        return sayfa;
    }
    // Takes the request count read before the action. Asking for more than that keeps the wait
    // from ending on the earlier load, and the other two conditions hold it until the page has
    // taken in the reply.
    void yuklenmesiniBekle(int once)
    {
        ASSERT_TRUE(bekleyin([&] { return server.count(kHataListele) > once && !sayfa->yukleniyor() && sayfa->calisanYukleme() == 0; }));
    }
    // Needs at least one request on record, so it is usable only after ac().
    FakeApiServer::Istek sonIstek() const { return server.requests(kHataListele).back(); }
    QList<OzetKarti> ozet() const { return sayfa->findChild<RaporOzet*>()->kartlar(); }
    int gorunenKart() const { return sayfa->gorunum()->model()->rowCount(); }
    // The rectangle is in viewport coordinates, which is what the clicks sent to v->viewport()
    // expect.
    QRect kartYeri(int i) const
    {
        auto* v = static_cast<QListView*>(sayfa->gorunum());
        return v->visualRect(v->model()->index(i, 0));
    }

    bool destek = true;
    QPointer<HataKayitlari> sayfa;
};

TEST_F(HataKayitlariTest, YuklemeOzetAramaVeAralik)
{
    ac();
    // The first load asks for 7 days with the all-companies flag off.
    EXPECT_EQ(sonIstek().form, (Alanlar{{"gun", "7"}, {"tumFirmalar", "0"}}));
    EXPECT_FALSE(ortuGosterildi());
    ASSERT_EQ(gorunenKart(), 2);
    const QModelIndex ilk = sayfa->gorunum()->model()->index(0, 0);
    // The title comes from "POST /api/Cari/CariListesi": the method and the /api part are dropped
    // and the last two parts are joined.
    EXPECT_EQ(ilk.data(ListeKartRol::Baslik).toString(), QStringLiteral("Cari › CariListesi"));
    EXPECT_TRUE(ilk.data(ListeKartRol::AltYazi).toString().endsWith(QStringLiteral("  ·  depo")));
    const QModelIndex ikinci = sayfa->gorunum()->model()->index(1, 0);
    EXPECT_TRUE(ikinci.data(ListeKartRol::AltYazi).toString().endsWith(QStringLiteral("\nGiriş yapılmamış")));

    // Collects just the figures of the summary cards, so the same comparison can be made before
    // and after a search.
    auto sayilar = [&] {
        QStringList l;
        for (const OzetKarti& k : ozet()) l << k.deger;
        return l;
    };
    EXPECT_EQ(sayilar(), (QStringList{"2", "1", "2"}));
    EXPECT_EQ(ozet()[0].alt, QStringLiteral("son 7 gün"));

    // The search only filters the cards; the summary stays.
    yaz(sayfa->aramaKutusu(), QStringLiteral("h-ab12"));
    ASSERT_TRUE(bekleyin([&] { return gorunenKart() == 1; }));
    EXPECT_EQ(sayilar(), (QStringList{"2", "1", "2"}));
    yaz(sayfa->aramaKutusu(), QStringLiteral("bulunmaz"));
    ASSERT_TRUE(bekleyin([&] { return gorunenKart() == 0; }));
    EXPECT_TRUE(sayfa->findChild<QLabel*>(k("aramaBosMetni"))->isVisible());
    yaz(sayfa->aramaKutusu(), QString());
    EXPECT_EQ(server.count(kHataListele), 1);  // typing sends nothing

    const int once = server.count(kHataListele);
    tikla(sayfa->findChild<QPushButton*>(k("gun30")));
    yuklenmesiniBekle(once);
    EXPECT_EQ(sonIstek().field("gun"), "30");
    EXPECT_EQ(ozet()[0].alt, QStringLiteral("son 30 gün"));
}

TEST_F(HataKayitlariTest, TumFirmalarHerZamanKapatilabilir)
{
    ac();
    auto* cip = sayfa->findChild<QPushButton*>(k("tumFirmalar"));
    ASSERT_TRUE(cip->isVisible());  // a support user
    int once = server.count(kHataListele);
    tikla(cip);
    yuklenmesiniBekle(once);
    EXPECT_EQ(sonIstek().field("tumFirmalar"), "1");
    // With all companies listed, the card's last line names the record's company; for this record
    // it was the "not signed in" text before.
    EXPECT_TRUE(sayfa->gorunum()->model()->index(1, 0).data(ListeKartRol::AltYazi).toString().endsWith(QStringLiteral("Firma: KUZEY")));

    // A later load without support rights: the flag is still on and still sent, so the chip
    // stays to turn it off; once off it goes.
    destek = false;
    once = server.count(kHataListele);
    tusaBas(sayfa, Qt::Key_F5);
    yuklenmesiniBekle(once);
    EXPECT_FALSE(sayfa->destek());
    EXPECT_EQ(sonIstek().field("tumFirmalar"), "1");
    ASSERT_TRUE(cip->isVisible());
    EXPECT_TRUE(cip->isChecked());
    once = server.count(kHataListele);
    tikla(cip);
    yuklenmesiniBekle(once);
    EXPECT_EQ(sonIstek().field("tumFirmalar"), "0");
    EXPECT_FALSE(cip->isVisible());
    EXPECT_EQ(sayfa->findChild<RaporNot*>()->metin(),
              QStringLiteral("Kullanıcı bir hata kodu iletirse buradan arayın. Teknik ayrıntılar güvenlik için yalnız destek ekibine gösterilir."));
}

TEST_F(HataKayitlariTest, AcikKartVeKopyalar)
{
    ac();
    auto* v = static_cast<QListView*>(sayfa->gorunum());
    // The code at the card's right copies only the code.
    const QRect r = kartYeri(0);
    // The code is drawn inside the card, so the click aims 30 pixels in from the right edge at mid
    // height. Moving the code in the card's drawing means moving this point.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 30, r.center().y()));
    ASSERT_TRUE(bekleyin([&] { return snackMetni().startsWith(QStringLiteral("Kod kopyalandı")); }));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("H-AB12CD"));
    EXPECT_EQ(snackMetni(), QStringLiteral("Kod kopyalandı: H-AB12CD"));

    // A tap elsewhere opens the card: its details and "Tümünü kopyala".
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 120, r.center().y()));
    // There is no panel until the card is open, so the wait is for the panel itself. Panels count
    // from 1 and rows from 0: panel 1 belongs to row 0.
    ASSERT_TRUE(bekleyin([&] { return sayfa->kartPaneli(1) != nullptr; }));
    QWidget* panel = sayfa->kartPaneli(1);
    auto* ayrinti = panel->findChild<QLabel*>(k("ayrinti"));
    ASSERT_NE(ayrinti, nullptr);
    EXPECT_EQ(ayrinti->text(), QStringLiteral("at A()\nat B()"));
    // Plain text keeps markup inside an error's details from being rendered.
    EXPECT_EQ(ayrinti->textFormat(), Qt::PlainText);
    EXPECT_TRUE(ayrinti->textInteractionFlags() & Qt::TextSelectableByMouse);
    tikla(panel->findChild<QPushButton*>(k("tumunuKopyala")));
    // Only the start and the end are compared, because the date between them is the time of the
    // reply.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Kod: H-AB12CD\nTarih: ")));
    EXPECT_TRUE(QApplication::clipboard()->text().endsWith(QStringLiteral("Hata: Zaman aşımı\n\nat A()\nat B()")));
    EXPECT_EQ(snackMetni(), QStringLiteral("Hata bilgisi kopyalandı"));

    // A record without details has no box.
    const QRect r2 = kartYeri(1);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(r2.left() + 120, r2.center().y()));
    ASSERT_TRUE(bekleyin([&] { return sayfa->kartPaneli(2) != nullptr; }));
    EXPECT_EQ(sayfa->kartPaneli(2)->findChild<QLabel*>(k("ayrinti")), nullptr);
}

TEST_F(HataKayitlariTest, BasarisizYuklemeBosGosterir)
{
    // Set before the page opens, so its very first load is the one that fails.
    server.setReply(kHataListele, FakeApiServer::fail(500, "Sunucu çöktü"));
    ac();
    // A failed load ends in the same empty state as a period without errors, and support rights
    // stay off.
    EXPECT_EQ(sayfa->durum(), SayfaTabani::Durum::Bos);
    EXPECT_FALSE(sayfa->destek());
    EXPECT_FALSE(sayfa->findChild<QPushButton*>(k("tumFirmalar"))->isVisible());
    EXPECT_EQ(sayfa->findChild<QLabel*>(k("bosMetni"))->text(), QStringLiteral("Bu dönemde hata yok"));
}

}  // namespace

namespace {

// Tab goes along the filter row as it is shown: the refresh button in the title, the day range,
// "Tüm firmalar", the search box, then the cards; Shift+Tab the same way back.
TEST_F(HataKayitlariTest, TabSirasiFiltreSatiriBoyunca)
{
    ac();
    // The card view must be visible as well as filled, because a hidden widget cannot take the
    // focus.
    ASSERT_TRUE(bekleyin([&] { return gorunenKart() == 2 && sayfa->gorunum()->isVisible(); }));
    // destek is true by default, so the "Tüm firmalar" chip is shown and has its place in the
    // order.
    tabSirasi({bul("raporYenile"), bul("gun7"), bul("tumFirmalar"), sayfa->aramaKutusu(), sayfa->gorunum()});
}

}  // namespace
