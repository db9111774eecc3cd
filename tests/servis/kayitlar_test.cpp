#include "kit/ortam.h"

#include "library/gezinme/const.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/gezinme/static.h"
#include "library/widgets/dropdown.button.widget.h"
#include "library/widgets/textbox.widget.h"
#include "pages/servis.kayitlari/resim.list.widget.h"
#include "pages/servis.kayitlari/servis.kayit.detaylari.h"
#include "pages/servis.kayitlari/servis.kayit.yonetim.h"
#include "pages/servis.kayitlari/servis.kayitlari.h"
#include "pages/servis.kayitlari/servis.panosu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {

using namespace testortam;

const std::string kDurumlar = R"([{"id":1,"durumAdi":"Teslim Alındı"},{"id":2,"durumAdi":"Onarımda"},{"id":3,"durumAdi":"Hazır"}])";
// 11 has no delivered flag (an open record), 13 is delivered, 14 has a status no column has.
const std::string kKayitlar =
    R"([{"kayitId":10,"kayitBaslik":"Yazıcı kağıt sıkıştırıyor","musteriUnvani":"Yıldız Gıda","durumAdi":"Teslim Alındı","teslimEdildi":false,"guncellemeTarihi":"2026-05-10T14:05:00"},)"
    R"({"kayitId":11,"kayitBaslik":"Dizüstü açılmıyor","musteriUnvani":"Deniz Lojistik","durumAdi":"Onarımda","guncellemeTarihi":"2026-05-12T09:00:00"},)"
    R"({"kayitId":13,"kayitBaslik":"Monitör","musteriUnvani":"Ada Yapı","durumAdi":"Hazır","teslimEdildi":true,"guncellemeTarihi":"2026-05-11T09:00:00"},)"
    R"({"kayitId":14,"kayitBaslik":"Eski durumlu","musteriUnvani":"Ada Yapı","durumAdi":"Kaldırılmış","teslimEdildi":false}])";
const std::string kKayit10 =
    R"({"id":10,"musteriId":7,"kayitBaslik":"Yazıcı kağıt sıkıştırıyor","durumId":1,"detayId":5,"kullaniciId":3,"icerik":"Teslim alındı","teslimEdildi":false})";

QJsonObject kaydedilen(const Alanlar& form)
{
    for (const auto& [ad, deger] : form)
        if (ad == "data") return QJsonDocument::fromJson(QByteArray::fromStdString(deger)).object();
    return {};
}

class ServisKayitlariTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        LocalStorage::instance().setString(Anahtar::yetkiJson, k(R"({"rol":"x","moduller":{"servis":2}})"));
        veri("/Durum/DurumListesi", kDurumlar);
        veri("/Servis/ServisKayitlari", kKayitlar);
        veri("/Servis/ServisKayitGetirID", kKayit10);
        veri("/Servis/ServisKaydiEkleGuncelle", "true");
        veri("/Servis/ServisDetaylari", R"([{"id":1,"detayIcerik":"İlk","eklemeTarihi":"2026-05-10T10:00:00"},{"id":2,"detayIcerik":"İkinci","eklemeTarihi":"2026-05-09T10:00:00"}])");
    }
    ServisKayitlari* ac(ServisKurallari::KayitModu mod)
    {
        auto* s = new ServisKayitlari(mod);
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->tamamlananYukleme() >= 1; }));
        return s;
    }
    // The board's first card moved to the next column by the keys, as a user does: Space lifts it,
    // Right carries it, Enter puts it down.
    void ilkKartiKlavyeyleTasi(ServisKayitlari* s)
    {
        PanoListesi* ilk = s->pano()->sutun(0)->liste();
        ASSERT_TRUE(bekleyin([&] { return ilk->isVisible() && ilk->model()->rowCount() == 1; }));
        ilk->setFocus();
        ilk->setCurrentIndex(ilk->model()->index(0, 0));
        tusaBas(ilk, Qt::Key_Space);
        tusaBas(ilk, Qt::Key_Right);
        tusaBas(ilk, Qt::Key_Return);
    }
    static QStringList basliklar(const ServisKayitlari* s)
    {
        QStringList l;
        for (int i = 0; i < s->model()->rowCount(); ++i) l << s->model()->kayit(i).kayitBaslik.value_or(QString());
        return l;
    }
};

TEST_F(ServisKayitlariTest, SekmelerSayfaModuVeGorunumSecimi)
{
    ServisKayitlari* s = ac(ServisKurallari::KayitModu::Acik);
    // "Tümü" is the page's own: the shared list stays as the server sent it.
    ASSERT_EQ(s->sekmeler()->count(), 4);
    EXPECT_TRUE(s->sekmeler()->isVisible());
    EXPECT_GT(s->sekmeler()->height(), 10);
    EXPECT_EQ(s->sekmeler()->tabText(0), k("Tümü"));
    EXPECT_EQ(Static::durumListesi.size(), 3);
    // Open records only, the latest change first; the one without a date last.
    EXPECT_EQ(basliklar(s), (QStringList{k("Dizüstü açılmıyor"), k("Yazıcı kağıt sıkıştırıyor"), k("Eski durumlu")}));
    ASSERT_NE(s->yeniButonu(), nullptr);

    tikla(s->sekmeler());  // nothing selected by a click outside a tab
    QTest::mouseClick(s->sekmeler(), Qt::LeftButton, {}, s->sekmeler()->tabRect(2).center());
    EXPECT_EQ(basliklar(s), (QStringList{k("Dizüstü açılmıyor")}));
    // The tab survives a reload.
    kosVoid(s->yukle());
    EXPECT_EQ(s->sekmeler()->currentIndex(), 2);
    EXPECT_EQ(basliklar(s), (QStringList{k("Dizüstü açılmıyor")}));
    EXPECT_EQ(server.requests(api("/Durum/DurumListesi")).size(), 1u);  // statuses once per opening

    // The board: a column per status, the record of an unknown status on none.
    auto* pano = s->findChild<QPushButton*>(QStringLiteral("gorunumPano"));
    ASSERT_NE(pano, nullptr);
    tikla(pano);
    EXPECT_EQ(s->gorunumModu(), ServisKayitlari::Gorunum::Pano);
    EXPECT_EQ(LocalStorage::instance().getInt(QString::fromLatin1(Anahtar::servisKayitGorunum)), 1);
    ASSERT_TRUE(bekleyin([&] { return s->pano()->isVisible(); }));
    EXPECT_FALSE(s->gorunum()->isVisible());
    kosVoid(s->yukle());  // a reload does not bring the table back under the board
    EXPECT_FALSE(s->gorunum()->isVisible());
    EXPECT_FALSE(s->sekmeler()->isVisible());
    ASSERT_EQ(s->pano()->sutunSayisi(), 3);
    int kartlar = 0;
    for (int i = 0; i < 3; ++i) kartlar += s->pano()->sutun(i)->liste()->model()->rowCount();
    EXPECT_EQ(kartlar, 2);

    // The delivered page opens on the stored view, without the plus button.
    nav->pop();
    dolas(20);
    ServisKayitlari* t = ac(ServisKurallari::KayitModu::Teslim);
    EXPECT_EQ(t->gorunumModu(), ServisKayitlari::Gorunum::Pano);
    EXPECT_EQ(t->yeniButonu(), nullptr);
    EXPECT_EQ(t->pano()->sutun(2)->liste()->model()->rowCount(), 1);
}

// The search box: its hint, and the text sent exactly as typed, blanks and all. The view switch
// names its segments on a wide window and shows only their icons on a narrow one.
TEST_F(ServisKayitlariTest, AramaYazildigiGibiGiderGorunumSecimiMetinli)
{
    nav->resize(1280, 720);
    ServisKayitlari* s = ac(ServisKurallari::KayitModu::Acik);
    EXPECT_EQ(s->aramaKutusu()->placeholderText(), k("Aranacak kelimeyi giriniz.."));
    yaz(s->aramaKutusu(), k("  yazıcı  "));
    tusaBas(s->aramaKutusu(), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return server.requests(api("/Servis/ServisKayitlari")).size() == 2; }));
    EXPECT_EQ(server.requests(api("/Servis/ServisKayitlari")).back().field("aranan"), "  yazıcı  ");

    auto* tablo = s->findChild<QPushButton*>(QStringLiteral("gorunumTablo"));
    auto* pano = s->findChild<QPushButton*>(QStringLiteral("gorunumPano"));
    ASSERT_TRUE(tablo && pano);
    dolas(20);
    EXPECT_EQ(tablo->text(), k("Tablo"));
    EXPECT_EQ(pano->text(), k("Pano"));
    EXPECT_FALSE(tablo->icon().isNull());
    EXPECT_FALSE(pano->icon().isNull());
    EXPECT_TRUE(tablo->isChecked());
    // Beside the search box, 12 px to its right, and whole.
    const QRect kutu(s->aramaKutusu()->mapTo(s, QPoint(0, 0)), s->aramaKutusu()->size());
    const QRect secim(tablo->mapTo(s, QPoint(0, 0)), tablo->size());
    EXPECT_EQ(secim.left() - kutu.right() - 1, 12);
    EXPECT_LT(std::abs(secim.center().y() - kutu.center().y()), 6);
    EXPECT_GE(tablo->width(), tablo->fontMetrics().horizontalAdvance(tablo->text()) + tablo->iconSize().width());
    tikla(pano);
    EXPECT_EQ(s->gorunumModu(), ServisKayitlari::Gorunum::Pano);
    EXPECT_TRUE(pano->isChecked());

    nav->resize(700, 720);
    dolas(20);
    EXPECT_EQ(tablo->text(), QString());
    EXPECT_EQ(pano->text(), QString());
    EXPECT_EQ(pano->toolTip(), k("Pano"));
    EXPECT_FALSE(pano->icon().isNull());
    nav->resize(770, 720);
    dolas(20);
    EXPECT_EQ(tablo->text(), k("Tablo"));
}

// The table by the keys: Tab from the search box goes by the view switch and the status tabs to
// the table, the arrows move its row, Enter opens that record as a click does, and Shift+Tab goes
// back the same way. On the board the table is no stop.
TEST_F(ServisKayitlariTest, TabloKlavyeyleGezilirEnterKaydiAcar)
{
    LocalStorage::instance().setInt(QString::fromLatin1(Anahtar::servisKayitGorunum), 0);
    ServisKayitlari* s = ac(ServisKurallari::KayitModu::Acik);
    QAbstractItemView* t = s->gorunum();
    ASSERT_TRUE(bekleyin([&] { return t->isVisible() && t->model()->rowCount() == 3; }));
    tabSirasi({s->aramaKutusu(), s->findChild<QPushButton*>(QStringLiteral("gorunumTablo")), s->sekmeler(), t});
    for (int i = 0; i < 3; ++i) tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), t);
    EXPECT_EQ(t->currentIndex().row(), 0) << "the first row takes the keyboard";
    tusaBas(t, Qt::Key_Down);
    EXPECT_EQ(t->currentIndex().row(), 1);
    tusaBas(t, Qt::Key_Down);
    tusaBas(t, Qt::Key_Up);
    ASSERT_EQ(t->currentIndex().row(), 1);
    const qint64 kimlik = s->model()->kayit(s->suzgec()->mapToSource(t->currentIndex()).row()).kayitId.value_or(0);
    tusaBas(t, Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] {
        return qobject_cast<ServisKayitDetaylari*>(ustDialog()) != nullptr && !server.requests(api("/Servis/ServisKayitGetirID")).empty();
    }));
    EXPECT_EQ(server.requests(api("/Servis/ServisKayitGetirID")).back().field("kayitID"), std::to_string(kimlik));
    // The same record as a click on any cell of its row.
    tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr && !s->yukleniyor(); }));
    server.clearRequests();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(1, 3)).center());
    ASSERT_TRUE(bekleyin([&] {
        return qobject_cast<ServisKayitDetaylari*>(ustDialog()) != nullptr && !server.requests(api("/Servis/ServisKayitGetirID")).empty();
    }));
    EXPECT_EQ(server.requests(api("/Servis/ServisKayitGetirID")).back().field("kayitID"), std::to_string(kimlik));
    tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr && !s->yukleniyor(); }));

    tikla(s->findChild<QPushButton*>(QStringLiteral("gorunumPano")));
    ASSERT_TRUE(bekleyin([&] { return s->pano()->isVisible(); }));
    s->aramaKutusu()->setFocus();
    for (int i = 0; i < 12; ++i) {
        tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), t) << "Tab " << i;
    }
}

// Loads on the board leave the table alone; the table shown afterwards holds the last load's
// records, each status tab its own, and the tab chosen before stays chosen.
TEST_F(ServisKayitlariTest, PanodaYuklenenKayitlarTabloyaGecinceGorunur)
{
    LocalStorage::instance().setInt(QString::fromLatin1(Anahtar::servisKayitGorunum), 1);
    ServisKayitlari* s = ac(ServisKurallari::KayitModu::Acik);
    ASSERT_TRUE(bekleyin([&] { return !s->yukleniyor() && s->pano()->isVisible(); }));
    EXPECT_EQ(s->model()->rowCount(), 0) << "the table is not filled under the board";
    // A newer list while the board is shown: the printer moved on, a record came.
    veri("/Servis/ServisKayitlari",
         R"([{"kayitId":10,"kayitBaslik":"Yazıcı kağıt sıkıştırıyor","durumAdi":"Onarımda","teslimEdildi":false,"guncellemeTarihi":"2026-05-13T08:00:00"},)"
         R"({"kayitId":11,"kayitBaslik":"Dizüstü açılmıyor","durumAdi":"Onarımda","guncellemeTarihi":"2026-05-12T09:00:00"},)"
         R"({"kayitId":15,"kayitBaslik":"Kasa yazıcısı","durumAdi":"Hazır","teslimEdildi":false,"guncellemeTarihi":"2026-05-11T09:00:00"}])");
    kosVoid(s->yukle());
    auto* tablo = s->findChild<QPushButton*>(QStringLiteral("gorunumTablo"));
    auto* pano = s->findChild<QPushButton*>(QStringLiteral("gorunumPano"));
    ASSERT_TRUE(tablo && pano);
    tikla(tablo);
    ASSERT_TRUE(bekleyin([&] { return s->gorunum()->isVisible() && s->sekmeler()->isVisible(); }));
    EXPECT_FALSE(s->pano()->isVisible());
    ASSERT_EQ(s->sekmeler()->count(), 4);
    EXPECT_EQ(s->sekmeler()->currentIndex(), 0);
    struct Sekme {
        int sekme;
        QStringList basliklar;
    };
    const QList<Sekme> sekmeler{
        {1, {}},
        {2, {k("Yazıcı kağıt sıkıştırıyor"), k("Dizüstü açılmıyor")}},
        {3, {k("Kasa yazıcısı")}},
        {0, {k("Yazıcı kağıt sıkıştırıyor"), k("Dizüstü açılmıyor"), k("Kasa yazıcısı")}},
    };
    for (const Sekme& c : sekmeler) {
        SCOPED_TRACE(c.sekme);
        QTest::mouseClick(s->sekmeler(), Qt::LeftButton, {}, s->sekmeler()->tabRect(c.sekme).center());
        EXPECT_EQ(s->sekmeler()->currentIndex(), c.sekme);
        EXPECT_EQ(basliklar(s), c.basliklar);
        EXPECT_EQ(s->gorunum()->model()->rowCount(), c.basliklar.size());
    }

    // "Onarımda" chosen, the board, the first list again there: back on the table, that tab.
    QTest::mouseClick(s->sekmeler(), Qt::LeftButton, {}, s->sekmeler()->tabRect(2).center());
    tikla(pano);
    ASSERT_TRUE(bekleyin([&] { return s->pano()->isVisible(); }));
    veri("/Servis/ServisKayitlari", kKayitlar);
    kosVoid(s->yukle());
    tikla(tablo);
    ASSERT_TRUE(bekleyin([&] { return s->gorunum()->isVisible(); }));
    EXPECT_EQ(s->sekmeler()->currentIndex(), 2);
    EXPECT_EQ(basliklar(s), (QStringList{k("Dizüstü açılmıyor")}));
    EXPECT_EQ(server.requests(api("/Durum/DurumListesi")).size(), 1u);
}

// A card moved and opened on the board by the keys, its photos and the record closed, then the table: Enter on a
// row opens its record with the keyboard in it, and Escape closes it.
TEST_F(ServisKayitlariTest, PanodanSonraTablodaKayitEscapeIleKapanir)
{
    LocalStorage::instance().setInt(QString::fromLatin1(Anahtar::servisKayitGorunum), 1);
    for (const char* id : {"10", "11"})
        cevap(std::string("/api/NoAuth/DosyaListele/") + id, FakeApiServer::Cevap{200, "application/json", "[]"});
    ServisKayitlari* s = ac(ServisKurallari::KayitModu::Acik);
    ilkKartiKlavyeyleTasi(s);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(bekleyin([&] { return server.requests(api("/Servis/ServisKayitlari")).size() == 2 && !s->yukleniyor(); }));
    const auto dialogOdakta = [] {
        QWidget* d = ustDialog("servisKayitDetaylari");
        return d && QApplication::focusWidget() && d->isAncestorOf(QApplication::focusWidget());
    };
    ASSERT_TRUE(bekleyin([] { return qobject_cast<PanoListesi*>(QApplication::focusWidget()) != nullptr; }))
        << adi(QApplication::focusWidget());
    tusaBas(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(bekleyin(dialogOdakta)) << adi(QApplication::focusWidget());
    // Its photos, by Tab and Space, closed with Escape.
    auto* detay = qobject_cast<ServisKayitDetaylari*>(ustDialog("servisKayitDetaylari"));
    ASSERT_NE(detay, nullptr);
    ASSERT_TRUE(bekleyin([&] { return detay->tamamlananYukleme() >= 1 && !detay->yukleniyor(); }));
    QWidget* gorseller = detay->findChild<QToolButton*>(QStringLiteral("gorseller"));
    ASSERT_NE(gorseller, nullptr);
    for (int i = 0; i < 20 && QApplication::focusWidget() != gorseller; ++i) tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), gorseller) << adi(QApplication::focusWidget());
    tusaBas(gorseller, Qt::Key_Space);
    ASSERT_TRUE(bekleyin([] { return qobject_cast<ResimListWidget*>(ustDialog()) != nullptr; }));
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/NoAuth/DosyaListele/10") + server.count("/api/NoAuth/DosyaListele/11") > 0; }));
    tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == gorseller; })) << adi(QApplication::focusWidget());
    tusaBas(gorseller, Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return !ustDialog("servisKayitDetaylari") && !s->yukleniyor(); }));
    ASSERT_TRUE(bekleyin([] { return qobject_cast<PanoListesi*>(QApplication::focusWidget()) != nullptr; }))
        << adi(QApplication::focusWidget());

    // Shift+Tab to the view switch, Left for the table, Tab by the status tabs to its rows.
    auto* pano = s->findChild<QPushButton*>(QStringLiteral("gorunumPano"));
    for (int i = 0; i < 20 && QApplication::focusWidget() != pano; ++i) tusaBas(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), pano) << adi(QApplication::focusWidget());
    tusaBas(pano, Qt::Key_Left);
    ASSERT_TRUE(bekleyin([&] { return s->gorunum()->isVisible(); }));
    QAbstractItemView* t = s->gorunum();
    for (int i = 0; i < 5 && QApplication::focusWidget() != t; ++i) tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), t) << adi(QApplication::focusWidget());
    ASSERT_GE(t->model()->rowCount(), 1);
    tusaBas(t, Qt::Key_Return);
    ASSERT_TRUE(bekleyin(dialogOdakta)) << adi(QApplication::focusWidget());
    tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(bekleyin([&] { return !ustDialog("servisKayitDetaylari") && !s->yukleniyor(); })) << adi(QApplication::focusWidget());
    EXPECT_TRUE(bekleyin([&] { return QApplication::focusWidget() == t; })) << adi(QApplication::focusWidget());
}

TEST_F(ServisKayitlariTest, PanodaKlavyeIleTasimaYeniSatirYazar)
{
    LocalStorage::instance().setInt(QString::fromLatin1(Anahtar::servisKayitGorunum), 1);
    ServisKayitlari* s = ac(ServisKurallari::KayitModu::Acik);
    ilkKartiKlavyeyleTasi(s);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(bekleyin([&] { return !server.requests(api("/Servis/ServisKaydiEkleGuncelle")).empty(); }));
    const QJsonObject j = kaydedilen(tekIstek("/Servis/ServisKaydiEkleGuncelle"));
    EXPECT_EQ(j.value("durumId").toInt(), 2);
    EXPECT_EQ(j.value("detayId").toInt(), 0);
    EXPECT_EQ(j.value("icerik").toString(), k("Durum panodan \"Onarımda\" olarak güncellendi."));
    EXPECT_EQ(j.value("kullaniciId").toInt(), 3);  // everything else as read
    EXPECT_EQ(j.value("musteriId").toInt(), 7);
    ASSERT_TRUE(bekleyin([] { return ShowDialogs::instance().currentSnackBar() != nullptr; }));
    EXPECT_EQ(ShowDialogs::instance().currentSnackBar()->mesaj(), k("Durum güncellendi: Onarımda"));
    EXPECT_TRUE(bekleyin([&] { return server.requests(api("/Servis/ServisKayitlari")).size() == 2; }));
}

// The mouse on the page: a long press, the card carried to a column and let go there.
TEST_F(ServisKayitlariTest, PanodaFareyleTasimaKendiSutunundaIstekYokBaskasindaYeniSatir)
{
    LocalStorage::instance().setInt(QString::fromLatin1(Anahtar::servisKayitGorunum), 1);
    ServisKayitlari* s = ac(ServisKurallari::KayitModu::Acik);
    PanoListesi* ilk = s->pano()->sutun(0)->liste();
    PanoListesi* ikinci = s->pano()->sutun(1)->liste();
    ASSERT_TRUE(bekleyin([&] { return ilk->isVisible() && ilk->model()->rowCount() == 1 && ikinci->isVisible(); }));
    const auto kaldir = [&] {
        const QPoint kart = ilk->visualRect(ilk->model()->index(0, 0)).center();
        QTest::mousePress(ilk->viewport(), Qt::LeftButton, {}, kart);
        EXPECT_TRUE(bekleyin([&] { return s->pano()->surukleniyor(); }));
        return kart;
    };

    // Let go over its own column: nothing is asked of the server.
    const QPoint kart = kaldir();
    QTest::mouseMove(ilk->viewport(), kart + QPoint(0, 30));
    QTest::mouseRelease(ilk->viewport(), Qt::LeftButton, {}, kart + QPoint(0, 30));
    dolas(50);
    EXPECT_FALSE(s->pano()->surukleniyor());
    EXPECT_TRUE(server.requests(api("/Servis/ServisKayitGetirID")).empty());
    EXPECT_TRUE(server.requests(api("/Servis/ServisKaydiEkleGuncelle")).empty());

    // Over the next column: the record read whole, saved as a new line with the new status.
    kaldir();
    const QPoint hedef = ikinci->viewport()->rect().center();
    QTest::mouseMove(ikinci->viewport(), hedef);
    EXPECT_TRUE(s->pano()->sutun(1)->vurgulu());
    QTest::mouseRelease(ikinci->viewport(), Qt::LeftButton, {}, hedef);
    ASSERT_TRUE(bekleyin([&] { return !server.requests(api("/Servis/ServisKaydiEkleGuncelle")).empty(); }));
    const QJsonObject j = kaydedilen(tekIstek("/Servis/ServisKaydiEkleGuncelle"));
    EXPECT_EQ(j.value("id").toInt(), 10);
    EXPECT_EQ(j.value("durumId").toInt(), 2);
    EXPECT_EQ(j.value("detayId").toInt(), 0);
    EXPECT_EQ(j.value("icerik").toString(), k("Durum panodan \"Onarımda\" olarak güncellendi."));
    EXPECT_EQ(j.value("kayitBaslik").toString(), k("Yazıcı kağıt sıkıştırıyor"));
    EXPECT_FALSE(j.value("teslimEdildi").toBool());
    ASSERT_TRUE(bekleyin([] { return ShowDialogs::instance().currentSnackBar() != nullptr; }));
    EXPECT_EQ(ShowDialogs::instance().currentSnackBar()->mesaj(), k("Durum güncellendi: Onarımda"));
    EXPECT_TRUE(bekleyin([&] { return server.requests(api("/Servis/ServisKayitlari")).size() == 2; }));
}

// A refused save leaves the board as it was: the alert, no reload.
TEST_F(ServisKayitlariTest, PanoKaydiReddedilinceUyariVeYenilemeYok)
{
    LocalStorage::instance().setInt(QString::fromLatin1(Anahtar::servisKayitGorunum), 1);
    ret("/Servis/ServisKaydiEkleGuncelle");  // the server refuses the save
    ServisKayitlari* s = ac(ServisKurallari::KayitModu::Acik);
    ilkKartiKlavyeyleTasi(s);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    EXPECT_EQ(gozcu.uyarilar.back().mesaj, k("Durum güncellenirken bir hata oluştu!"));
    dolas(50);
    EXPECT_EQ(server.requests(api("/Servis/ServisKayitlari")).size(), 1u);
    EXPECT_EQ(s->pano()->sutun(0)->liste()->model()->rowCount(), 1);
}

TEST_F(ServisKayitlariTest, OkunamayanKayitTasinmazVeSoylenir)
{
    ServisKayitlari* s = ac(ServisKurallari::KayitModu::Acik);
    ret("/Servis/ServisKayitGetirID");  // no record comes back
    EntVwServisKayit kayit = s->model()->kayit(1);
    ASSERT_EQ(kayit.kayitId, 10);
    s->durumGuncelle(kayit, s->sayfaDurumlari()[2]);
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    EXPECT_EQ(gozcu.uyarilar.back().mesaj, k("Durum güncellenirken bir hata oluştu!"));
    EXPECT_TRUE(server.requests(api("/Servis/ServisKaydiEkleGuncelle")).empty());
    // Dropped on its own column: nothing asked.
    server.clearRequests();
    s->durumGuncelle(kayit, s->sayfaDurumlari()[1]);
    dolas(50);
    EXPECT_TRUE(server.requests(api("/Servis/ServisKayitGetirID")).empty());
}

TEST_F(ServisKayitlariTest, YeniKayitDurumsuzKaydedilmezDurumlaKaydedilir)
{
    Static::durumListesi.clear();  // statuses come after the editor was built
    auto* e = new ServisKayitYonetim(std::nullopt, ServisKayitYonetim::Mod::YeniKayit);
    nav->pushRoute(e);
    ASSERT_TRUE(bekleyin([&] { return e->durumKutusu()->count() == 4; }));
    EXPECT_EQ(e->durumKutusu()->currentText(), k("Seçiniz"));
    // The drop-down has its label before it, on its row.
    auto* durumEtiketi = e->findChild<QLabel*>(QStringLiteral("durumEtiketi"));
    ASSERT_NE(durumEtiketi, nullptr);
    EXPECT_TRUE(durumEtiketi->isVisible());
    EXPECT_EQ(durumEtiketi->text(), k("Durum : "));
    EXPECT_EQ(durumEtiketi->buddy(), e->durumKutusu());
    const QRect etiketYeri(durumEtiketi->mapTo(e, QPoint(0, 0)), durumEtiketi->size());
    const QRect kutuYeri(e->durumKutusu()->mapTo(e, QPoint(0, 0)), e->durumKutusu()->size());
    EXPECT_LE(etiketYeri.right(), kutuYeri.left());
    EXPECT_LT(std::abs(etiketYeri.center().y() - kutuYeri.center().y()), 8);
    EXPECT_EQ(e->musteriSatiri()->text(), k("Müşteri\nMüşteri seçiniz.."));
    EXPECT_EQ(e->kullaniciSatiri()->text(), k("Kullanıcı\nKullanıcı seçiniz.."));

    e->kaydet();
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty() && !e->kaydediyor(); }));
    EXPECT_EQ(gozcu.uyarilar.back().mesaj, k("Lütfen durum seçiniz!"));
    EXPECT_TRUE(server.requests(api("/Servis/ServisKaydiEkleGuncelle")).empty());

    yaz(e->findChild<TextBoxWidget*>(QStringLiteral("kayitBaslik")), k("Yazıcı"));
    e->durumKutusu()->setCurrentIndex(2);
    Q_EMIT e->durumKutusu()->activated(2);
    EXPECT_EQ(e->durumKutusu()->currentText(), k("Onarımda"));
    auto* teslim = e->findChild<QCheckBox*>(QStringLiteral("teslimEdildi"));
    ASSERT_TRUE(teslim->isVisible());
    kutusunaTikla(teslim);
    EXPECT_TRUE(teslim->isChecked());
    e->kaydet();
    ASSERT_TRUE(bekleyin([&] { return !server.requests(api("/Servis/ServisKaydiEkleGuncelle")).empty(); }));
    const QJsonObject j = kaydedilen(tekIstek("/Servis/ServisKaydiEkleGuncelle"));
    EXPECT_EQ(j.value("kayitBaslik").toString(), k("Yazıcı"));
    EXPECT_EQ(j.value("durumId").toInt(), 2);
    EXPECT_EQ(j.value("musteriId").toInt(), 0);
    EXPECT_EQ(j.value("kullaniciId").toInt(), 0);
    EXPECT_TRUE(j.value("teslimEdildi").toBool());
}

TEST_F(ServisKayitlariTest, DetaylarTersSiradaKayitliSatirSaltOkunur)
{
    auto* d = new ServisKayitDetaylari(10, false);
    nav->pushRoute(d);
    ASSERT_TRUE(bekleyin([&] { return d->tamamlananYukleme() >= 1; }));
    ASSERT_EQ(d->model()->rowCount(), 2);
    EXPECT_EQ(d->model()->kayit(0).detayIcerik, k("İkinci"));  // the reverse of the server's order
    EXPECT_EQ(d->yeniButonu(), nullptr);                        // delivered page: no new lines
    EXPECT_EQ(d->kayit().kayitBaslik, k("Yazıcı kağıt sıkıştırıyor"));

    d->detayGuncelle(d->model()->kayit(0));
    ASSERT_TRUE(bekleyin([] { return qobject_cast<ServisKayitYonetim*>(ustDialog()) != nullptr; }));
    auto* e = qobject_cast<ServisKayitYonetim*>(ustDialog());
    EXPECT_FALSE(e->duzenlenebilir());
    EXPECT_FALSE(e->kaydetButonu()->isVisible());
    EXPECT_FALSE(e->durumKutusu()->secilebilir());
    EXPECT_FALSE(e->musteriSatiri()->isEnabled());
    EXPECT_EQ(e->findChild<TextBoxWidget*>(QStringLiteral("kayitBaslik")), nullptr);
    EXPECT_EQ(e->kayit().detayId, 2);
    // The record's customer and user are read for display.
    EXPECT_TRUE(bekleyin([&] { return !server.requests(api("/Cari/CariGetirID")).empty(); }));
}

TEST_F(ServisKayitlariTest, BasariliYuklemeYalnizGonderilenleriSiler)
{
    kosVoid(Oturum::kaydet(*JsonBelge::parse(R"({"token":"t","yenileme":"Y"})")));
    cevap("/api/NoAuth/DosyaListele/10", FakeApiServer::Cevap{200, "application/json", "[]"});
    cevap("/api/NoAuth/DosyaYukle/10", FakeApiServer::Cevap{500, "text/plain", "x"});
    QImage r(8, 8, QImage::Format_RGB32);
    r.fill(Qt::red);
    const QString a = dir.filePath(QStringLiteral("a.png")), b = dir.filePath(QStringLiteral("b.png"));
    ASSERT_TRUE(r.save(a) && r.save(b));

    auto* w = new ResimListWidget(10);
    nav->pushRoute(w);
    auto* durum = w->findChild<QLabel*>(QStringLiteral("gorselDurumu"));
    ASSERT_TRUE(bekleyin([&] { return durum->text().startsWith(k("Henüz görsel yok")); }));
    w->secilenleriEkle({a});
    auto* yukle = w->findChild<QPushButton*>(QStringLiteral("yukle"));
    ASSERT_TRUE(bekleyin([&] { return yukle->isVisible(); }));
    tikla(yukle);
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty() && !w->yukleniyorMu(); }));
    EXPECT_EQ(gozcu.uyarilar.back().mesaj, k("Yükleme başarısız (kod: 500)"));
    EXPECT_EQ(w->secilenler(), QStringList{a});  // kept for another try

    cevap("/api/NoAuth/DosyaYukle/10", FakeApiServer::Cevap{200, "application/json", "{}"});
    tikla(yukle);
    EXPECT_TRUE(w->yukleniyorMu());
    EXPECT_FALSE(yukle->isEnabled());
    EXPECT_EQ(yukle->text(), k("Yükleniyor..."));
    w->secilenleriEkle({b});  // chosen while the upload runs
    ASSERT_TRUE(bekleyin([&] { return !w->yukleniyorMu(); }));
    EXPECT_EQ(w->secilenler(), QStringList{b});
    ASSERT_TRUE(bekleyin([] { return ShowDialogs::instance().currentSnackBar() != nullptr; }));
    EXPECT_EQ(ShowDialogs::instance().currentSnackBar()->mesaj(), k("Görseller yüklendi!"));
}

// The server's pictures in three square cells a row, each cut from its middle to fill its cell
// whatever its own shape; a picture that does not come is a grey cell with a broken picture.
// Chosen pictures show their own thumbnails in the strip, each with its own remove button.
TEST_F(ServisKayitlariTest, GorsellerUcSutundaHucreyiDoldurur)
{
    // 60 × 30: red, then green in the middle, then blue. Its middle square is green with red and
    // blue edges; a whole-fitted picture would show all three with grey above and below.
    QImage r(60, 30, QImage::Format_RGB32);
    r.fill(Qt::green);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) {
            r.setPixelColor(x, y, Qt::red);
            r.setPixelColor(59 - x, y, Qt::blue);
        }
    QByteArray png;
    QBuffer b(&png);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly) && r.save(&b, "PNG"));
    cevap("/api/NoAuth/DosyaListele/10",
          FakeApiServer::Cevap{200, "application/json", R"(["/Dosyalar/10/a.png","/Dosyalar/10/b.png","/Dosyalar/10/yok.png","/Dosyalar/10/d.png"])"});
    server.setReply("/Dosyalar/10/a.png", FakeApiServer::http(200, png.toStdString(), "image/png"));
    server.setReply("/Dosyalar/10/b.png", FakeApiServer::http(200, png.toStdString(), "image/png"));
    server.setReply("/Dosyalar/10/yok.png", FakeApiServer::http(404, "", "text/plain"));
    server.setReply("/Dosyalar/10/d.png", FakeApiServer::http(200, png.toStdString(), "image/png"));
    nav->resize(960, 700);
    auto* w = new ResimListWidget(10);
    nav->pushRoute(w);
    QListWidget* grid = w->grid();
    const auto durum = [grid](int i) {
        QListWidgetItem* o = grid->item(i);
        return o ? ResimListWidget::Hucre(o->data(Qt::UserRole + 2).toInt()) : ResimListWidget::Hucre::Yukleniyor;
    };
    ASSERT_TRUE(bekleyin([&] {
        return grid->isVisible() && grid->count() == 4 && durum(0) == ResimListWidget::Hucre::Gosteriliyor
            && durum(1) == ResimListWidget::Hucre::Gosteriliyor && durum(2) == ResimListWidget::Hucre::Bozuk
            && durum(3) == ResimListWidget::Hucre::Gosteriliyor;
    }));
    dolas(30);
    const int hucre = grid->iconSize().width();
    EXPECT_GT(hucre, grid->viewport()->width() / 3 - 40);
    EXPECT_LE(3 * (hucre + 8), grid->viewport()->width() + 8);
    // Three to a row: the fourth starts the second row under the first.
    const QRect r0 = grid->visualItemRect(grid->item(0)), r2 = grid->visualItemRect(grid->item(2)), r3 = grid->visualItemRect(grid->item(3));
    EXPECT_EQ(r0.top(), r2.top());
    EXPECT_GT(r2.left(), r0.left());
    EXPECT_EQ(r3.left(), r0.left());
    EXPECT_GE(r3.top(), r0.bottom());

    const QImage ekran = grid->viewport()->grab().toImage();
    const qreal dpr = ekran.devicePixelRatio();
    const auto renk = [&](const QRect& h, double fx, double fy) {
        const QPointF kose(h.left() + (h.width() - hucre) / 2.0, h.top() + (h.height() - hucre) / 2.0);
        return ekran.pixelColor(QPointF((kose.x() + fx * hucre) * dpr, (kose.y() + fy * hucre) * dpr).toPoint());
    };
    const auto yakin = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
    };
    // The middle square fills the cell to its edges: green through the middle, top to bottom.
    for (double fy : {0.05, 0.5, 0.95}) {
        EXPECT_TRUE(yakin(renk(r0, 0.5, fy), Qt::green)) << fy;
        EXPECT_TRUE(yakin(renk(r0, 0.3, fy), Qt::green)) << fy;
    }
    // A picture that did not come: a grey cell, not the picture.
    EXPECT_FALSE(yakin(renk(r2, 0.1, 0.1), Qt::green));
    EXPECT_TRUE(yakin(renk(r2, 0.1, 0.1), QColor(0xE0, 0xE0, 0xE0)));

    // Chosen pictures: each its own thumbnail filling its tile, each its own remove button.
    QImage y(8, 8, QImage::Format_RGB32);
    y.fill(Qt::green);
    const QString yesil = dir.filePath(QStringLiteral("yesil.png"));
    ASSERT_TRUE(y.save(yesil));
    y.fill(Qt::magenta);
    const QString mor = dir.filePath(QStringLiteral("mor.png"));
    ASSERT_TRUE(y.save(mor));
    w->secilenleriEkle({yesil, mor});
    const auto kutuRengi = [](QWidget* k) {
        const QImage i = k->grab().toImage();
        return i.pixelColor(i.width() / 4, i.height() * 3 / 4);
    };
    ASSERT_TRUE(bekleyin([&] {
        const QList<QWidget*> l = w->secilenKutulari();
        return l.size() == 2 && l[0]->isVisible() && yakin(kutuRengi(l[0]), Qt::green) && yakin(kutuRengi(l[1]), Qt::magenta);
    }));
    QList<QWidget*> kutular = w->secilenKutulari();
    EXPECT_EQ(kutular[0]->size(), QSize(90, 90));
    EXPECT_EQ(bul<QLabel>("yuklemeBasligi")->text(), k("Yüklenecek Görseller (2)"));
    auto* kaldir = kutular[1]->findChild<QToolButton*>(QStringLiteral("kaldir"));
    ASSERT_NE(kaldir, nullptr);
    EXPECT_TRUE(QRect(QPoint(), kutular[1]->size()).contains(kaldir->geometry()));
    EXPECT_GT(kaldir->geometry().center().x(), 45);  // at the top right
    EXPECT_LT(kaldir->geometry().center().y(), 45);
    if (const char* d = std::getenv("VELOR_EKRAN_DIR")) nav->grab().save(QStringLiteral("%1/servis-gorseller-960.png").arg(k(d)));
    tikla(kaldir);
    EXPECT_EQ(w->secilenler(), QStringList{yesil});
    ASSERT_TRUE(bekleyin([&] { return w->secilenKutulari().size() == 1; }));
    EXPECT_EQ(bul<QLabel>("yuklemeBasligi")->text(), k("Yüklenecek Görseller (1)"));
    tikla(w->secilenKutulari()[0]->findChild<QToolButton*>(QStringLiteral("kaldir")));
    EXPECT_TRUE(w->secilenler().isEmpty());
    EXPECT_TRUE(bekleyin([&] { return !bul("yuklemeKutusu")->isVisible(); }));

    // The page's way out on a full screen: its close button.
    tikla(gorunen<QToolButton>("kapat"));
    EXPECT_TRUE(bekleyin([] { return qobject_cast<ResimListWidget*>(ustDialog()) == nullptr; }));
}

// Without write rights on the service module the pictures are shown, never added or sent.
TEST_F(ServisKayitlariTest, YazmaHakkiYoksaGorselEklenmez)
{
    LocalStorage::instance().setString(Anahtar::yetkiJson, k(R"({"rol":"x","moduller":{"servis":1}})"));
    cevap("/api/NoAuth/DosyaListele/10", FakeApiServer::Cevap{200, "application/json", "[]"});
    auto* w = new ResimListWidget(10);
    nav->pushRoute(w);
    auto* durum = w->findChild<QLabel*>(QStringLiteral("gorselDurumu"));
    ASSERT_TRUE(bekleyin([&] { return durum->isVisible() && durum->text().startsWith(k("Henüz görsel yok")); }));
    EXPECT_EQ(durum->text(), k("Henüz görsel yok"));  // no hint at a button that is not there
    EXPECT_EQ(gorunen<QPushButton>("gorselEkle"), nullptr);
    w->secilenleriEkle({dir.filePath(QStringLiteral("a.png"))});
    EXPECT_TRUE(w->secilenler().isEmpty());
    EXPECT_EQ(gorunen<QPushButton>("yukle"), nullptr);
    w->yukleIs();
    dolas(50);
    EXPECT_EQ(server.count("/api/NoAuth/DosyaYukle/10"), 0);
}

// Pictures of the table and the board for looking at them: VELOR_EKRAN_DIR=<folder>.
TEST_F(ServisKayitlariTest, Gorunum)
{
    const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR");
    if (dizin.isEmpty()) GTEST_SKIP() << "VELOR_EKRAN_DIR not set";
    for (int genislik : {1280, 700}) {
        nav->resize(genislik, 720);
        LocalStorage::instance().setInt(QString::fromLatin1(Anahtar::servisKayitGorunum), 0);
        ServisKayitlari* s = ac(ServisKurallari::KayitModu::Acik);
        dolas(50);
        nav->grab().save(dizin + QStringLiteral("/servis-tablo-%1.png").arg(genislik));
        s->setGorunum(ServisKayitlari::Gorunum::Pano);
        dolas(50);
        nav->grab().save(dizin + QStringLiteral("/servis-pano-%1.png").arg(genislik));
        s->kayitYonetim(s->model()->kayit(0));
        ASSERT_TRUE(bekleyin([] { return qobject_cast<ServisKayitDetaylari*>(ustDialog()) != nullptr; }));
        dolas(50);
        nav->grab().save(dizin + QStringLiteral("/servis-detay-%1.png").arg(genislik));
        while (nav->depth() > 0) nav->closeRoute(nav->top());
        dolas(20);
        auto* e = new ServisKayitYonetim(std::nullopt, ServisKayitYonetim::Mod::YeniKayit);
        nav->pushRoute(e);
        dolas(80);
        nav->grab().save(dizin + QStringLiteral("/servis-editor-%1.png").arg(genislik));
        nav->closeRoute(nav->top());
        dolas(20);
    }
}

}  // namespace
