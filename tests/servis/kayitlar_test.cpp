#include "kit/ortam.h"

#include "library/classes/const.h"
#include "library/classes/showdialogs.h"
#include "library/classes/snackbar.h"
#include "library/classes/static.h"
#include "library/widgets/dropdown.button.widget.h"
#include "library/widgets/textbox.widget.h"
#include "pages/servis.kayitlari/resim.list.widget.h"
#include "pages/servis.kayitlari/servis.kayit.detaylari.h"
#include "pages/servis.kayitlari/servis.kayit.yonetim.h"
#include "pages/servis.kayitlari/servis.kayitlari.h"
#include "pages/servis.kayitlari/servis.panosu.h"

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
    auto* pano = s->findChild<QToolButton*>(QStringLiteral("gorunumPano"));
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

TEST_F(ServisKayitlariTest, PanodaKlavyeIleTasimaYeniSatirYazar)
{
    LocalStorage::instance().setInt(QString::fromLatin1(Anahtar::servisKayitGorunum), 1);
    ServisKayitlari* s = ac(ServisKurallari::KayitModu::Acik);
    PanoListesi* ilk = s->pano()->sutun(0)->liste();
    ASSERT_TRUE(bekleyin([&] { return ilk->isVisible() && ilk->model()->rowCount() == 1; }));
    ilk->setFocus();
    ilk->setCurrentIndex(ilk->model()->index(0, 0));
    tusaBas(ilk, Qt::Key_Space);
    tusaBas(ilk, Qt::Key_Right);
    tusaBas(ilk, Qt::Key_Return);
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
    PanoListesi* ilk = s->pano()->sutun(0)->liste();
    ASSERT_TRUE(bekleyin([&] { return ilk->isVisible() && ilk->model()->rowCount() == 1; }));
    ilk->setFocus();
    ilk->setCurrentIndex(ilk->model()->index(0, 0));
    tusaBas(ilk, Qt::Key_Space);
    tusaBas(ilk, Qt::Key_Right);
    tusaBas(ilk, Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    EXPECT_EQ(gozcu.uyarilar.back().mesaj, k("Durum güncellenirken bir hata oluştu!"));
    dolas(50);
    EXPECT_EQ(server.requests(api("/Servis/ServisKayitlari")).size(), 1u);
    EXPECT_EQ(ilk->model()->rowCount(), 1);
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

// The server's pictures in three square cells a row, each filling its cell whatever its own
// size; a chosen picture shows its own thumbnail while it waits for the upload.
TEST_F(ServisKayitlariTest, GorsellerUcSutundaHucreyiDoldurur)
{
    QImage r(8, 8, QImage::Format_RGB32);
    r.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly) && r.save(&b, "PNG"));
    cevap("/api/NoAuth/DosyaListele/10", FakeApiServer::Cevap{200, "application/json", R"(["/Dosyalar/10/a.png","/Dosyalar/10/b.png"])"});
    server.setReply("/Dosyalar/10/a.png", FakeApiServer::http(200, png.toStdString(), "image/png"));
    server.setReply("/Dosyalar/10/b.png", FakeApiServer::http(200, png.toStdString(), "image/png"));
    nav->resize(960, 700);
    auto* w = new ResimListWidget(10);
    nav->pushRoute(w);
    QListWidget* grid = w->grid();
    const auto dolu = [grid](int i) {
        QListWidgetItem* o = grid->item(i);
        return o && !o->data(Qt::UserRole + 1).value<QImage>().isNull();
    };
    ASSERT_TRUE(bekleyin([&] { return grid->isVisible() && grid->count() == 2 && dolu(0) && dolu(1); }));
    const int hucre = grid->iconSize().width();
    EXPECT_GT(hucre, grid->viewport()->width() / 3 - 40);
    EXPECT_LE(3 * (hucre + 8), grid->viewport()->width() + 8);
    const QPixmap px = grid->item(0)->icon().pixmap(grid->iconSize());
    EXPECT_EQ(px.size(), QSize(hucre, hucre));  // scaled up from 8 px to the cell
    EXPECT_EQ(px.toImage().pixelColor(hucre / 2, hucre / 2), QColor(Qt::red));

    const QString yol = dir.filePath(QStringLiteral("yesil.png"));
    r.fill(Qt::green);
    ASSERT_TRUE(r.save(yol));
    w->secilenleriEkle({yol});
    auto* secilenler = w->findChild<QListWidget*>(QStringLiteral("secilenler"));
    ASSERT_TRUE(bekleyin([&] {
        if (secilenler->count() != 1) return false;
        const QImage i = secilenler->item(0)->icon().pixmap(QSize(72, 72)).toImage();
        return !i.isNull() && i.pixelColor(36, 36) == QColor(Qt::green);
    }));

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
    }
}

}  // namespace
