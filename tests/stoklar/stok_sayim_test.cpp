// The stock count as a user meets it: rows and their differences, the counters, the save with its
// confirmation and result, texts kept across reloads, inputs only for rows in sight, the history
// with its undo.
#include "kit/ortam.h"

#include "library/gezinme/sayfa.kayitlari.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "pages/stoklar/stok.sayim.gecmis.h"
#include "pages/stoklar/stok.sayim.h"
#include "pages/stoklar/stok.sayim.model.h"

#include <QCalendarWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

using namespace testortam;
using Durum = StokSayimModeli::Durum;

// Names sorted by code value after lower-casing: "ampul", "boya", "kablo", "vida", "çivi".
const char* kSayimStoklari = R"([
 {"id":1,"stokKodu":"VD-1","stokAdi":"vida","birimAdi":"Adet","stokMarka":"Demir","kategoriAdi":"Hırdavat"},
 {"id":2,"stokKodu":"BY-1","stokAdi":"Boya","birimAdi":"Kutu","stokMarka":"Renkli","kategoriAdi":"Yapı"},
 {"id":3,"stokKodu":null,"stokAdi":"Çivi","birimAdi":"Kg","stokMarka":"Zirve","kategoriAdi":null},
 {"id":4,"stokKodu":"KB-1","stokAdi":"Kablo","birimAdi":"","stokMarka":null,"kategoriAdi":"Elektrik"},
 {"id":5,"stokKodu":"AL-1","stokAdi":"ampul","birimAdi":"Adet","stokMarka":"Işık","kategoriAdi":"Elektrik"}
])";
// Stock 5 has no balance, to show that a missing one counts as 0, and stock 3 has a negative one,
// so that counting it as 0 gives a difference of +2.
const char* kSayimBakiyeleri = R"([{"stokId":1,"miktar":5},{"stokId":2,"miktar":3},{"stokId":3,"miktar":-2},{"stokId":4,"miktar":10}])";

// Fixture for the count page. Stocks, balances and the save reply are canned in SetUp; a test
// replaces a reply before the request that should receive it.
class StokSayimTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        veri("/Stok/StokListesi", kSayimStoklari);
        veri("/StokHareket/Bakiyeler", kSayimBakiyeleri);
        // The totals in this reply are fixed and not worked out from what is sent. The message
        // after a save is expected to quote them.
        veri("/StokHareket/SayimKaydet", R"({"sayimNo":12,"artan":1,"azalan":1,"ayni":1})");
    }

    // Opens the page through the page registry instead of its constructor, so the registration
    // under 106 is tested too. It can return nullptr, and callers must check that before using the
    // page.
    StokSayim* sayimAc()
    {
        const SayfaKayitlari::Fabrika f = SayfaKayitlari::bul(106);
        EXPECT_TRUE(static_cast<bool>(f));
        if (!f) return nullptr;
        auto* s = qobject_cast<StokSayim*>(f());
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        nav->pushRoute(s);
        // A finished load is not enough, since the inputs are made when the rows are laid out. The
        // wait therefore also asks for the first row's input.
        EXPECT_TRUE(bekleyin([&] { return s->tamamlananYukleme() >= 1 && bul<QLineEdit>(girdiAdi(s, 0)) != nullptr; }));
        return s;
    }
    // Inputs are named after the stock id, not the row, so a name stays right when sorting or a
    // search moves the row. Row 0 of the full list is "ampul", which gives "sayilan_5". A row past
    // the end gives an empty name.
    static QString girdiAdi(StokSayim* s, int row)
    {
        return row < s->model()->rowCount() ? QStringLiteral("sayilan_%1").arg(s->model()->kimlik(row)) : QString();
    }
    // The result is nullptr while the stock's row is out of sight, because such a row has no
    // input. After scrolling, searching or reloading, wait for it before using it.
    QLineEdit* girdi(qint64 id) { return bul<QLineEdit>(QStringLiteral("sayilan_%1").arg(id)); }
    // Reads a role by stock id. A stock that is not among the shown rows gives "<yok>", which
    // matches none of the expected texts, so the check fails with a readable value instead of
    // reading a wrong row.
    QString satirRolu(StokSayim* s, qint64 id, int rol)
    {
        const int r = s->model()->satirBul(id);
        return r < 0 ? QStringLiteral("<yok>") : s->model()->index(r).data(rol).toString();
    }
    QString ozet() { return bul<QLabel>("sayimOzeti")->text(); }
    SnackBar* bar() { return ShowDialogs::instance().currentSnackBar(); }
};

TEST_F(StokSayimTest, RowsShowTheirDifferenceAsTyped)
{
    StokSayim* s = sayimAc();
    ASSERT_NE(s, nullptr);
    QStringList adlar;
    for (int r = 0; r < s->model()->rowCount(); ++r) adlar << s->model()->index(r).data().toString();
    EXPECT_EQ(adlar, (QStringList{k("ampul"), k("Boya"), k("Kablo"), k("vida"), k("Çivi")}));
    EXPECT_EQ(satirRolu(s, 1, StokSayimModeli::AltSatir), k("VD-1 · Kayıtta: 5 Adet"));
    // Stock 3 has no code, so the line starts without the code and its separator. Stock 4 below
    // has an empty unit, and its line must end right after the number.
    EXPECT_EQ(satirRolu(s, 3, StokSayimModeli::AltSatir), k("Kayıtta: -2 Kg"));
    EXPECT_EQ(satirRolu(s, 4, StokSayimModeli::AltSatir), k("KB-1 · Kayıtta: 10"));
    EXPECT_EQ(satirRolu(s, 5, StokSayimModeli::AltSatir), k("AL-1 · Kayıtta: 0 Adet"));  // no balance: 0
    EXPECT_EQ(satirRolu(s, 3, StokSayimModeli::KayittaEksi), k("true"));
    EXPECT_EQ(satirRolu(s, 1, StokSayimModeli::KayittaEksi), k("false"));
    EXPECT_EQ(ozet(), k("0 ürün sayıldı · 0 üründe fark"));
    // With nothing counted there is nothing to save, so the button starts disabled.
    EXPECT_FALSE(bul<QPushButton>("sayimKaydet")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), bul("raporArama"));

    struct Satir {
        qint64 id;
        const char* yazilan;
        const char* fark;
        Durum durum;
    };
    // Differences are rounded to three decimals, halves away from zero. Against a recorded 5,
    // "5,0004" is still the same, "5,0005" gives +0,001 and "4,9995" gives −0,001. In "1.234,5"
    // the dot groups thousands and the comma starts the decimals: 1234,5 − 10 = 1.224,5. "1,2,3"
    // can't be read and counts as empty.
    const Satir satirlar[] = {
        {1, "5", "aynı", Durum::Ayni},          {1, "5,0004", "aynı", Durum::Ayni},
        {1, "5,0005", "+0,001", Durum::Artti},  {1, "4,9995", "\u22120,001", Durum::Azaldi},
        {2, "0", "\u22123", Durum::Azaldi},     {4, "1,2,3", "", Durum::Bos},
        {4, "1.234,5", "+1.224,5", Durum::Artti}, {3, "0", "+2", Durum::Artti},
        {4, "-1", "", Durum::Bos},  // no sign can be typed: "1" is read
    };
    // The rounds share one page, so what is typed stays. The counters further down rely on the
    // last text left in each input.
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(r.yazilan);
        yaz(girdi(r.id), k(r.yazilan));
        // This entry is about what the input accepts. The minus never gets into the field, so its
        // difference and state in the table are not compared.
        if (QByteArray(r.yazilan) == "-1") {
            EXPECT_EQ(girdi(r.id)->text(), k("1"));
            continue;
        }
        // A negative difference is written with the minus sign U+2212, not with a hyphen. An
        // expected text typed with a plain "-" would not match.
        EXPECT_EQ(satirRolu(s, r.id, StokSayimModeli::FarkMetni), k(r.fark));
        EXPECT_EQ(satirRolu(s, r.id, StokSayimModeli::DurumRol).toInt(), int(r.durum));
    }
    EXPECT_EQ(StokSayimDelegate::durumRengi(Durum::Artti), QColor(0x2E, 0x7D, 0x32));
    EXPECT_EQ(StokSayimDelegate::durumRengi(Durum::Azaldi), CorporateTheme::tehlike);
    EXPECT_EQ(StokSayimDelegate::durumRengi(Durum::Ayni), Tema::Renk::ikincil);

    // Counted: vida 4,9995 (down), boya 0 (down), çivi 0 (up), kablo 1 (down).
    yaz(girdi(1), k("5"));
    // An unreadable text takes Kablo out of the count again. That leaves vida 5 (same), Boya 0
    // (−3) and Çivi 0 (+2): three counted, two with a difference.
    yaz(girdi(4), k("1,2,3"));
    EXPECT_EQ(ozet(), k("3 ürün sayıldı · 2 üründe fark"));
    EXPECT_EQ(bul<QPushButton>("yalnizSayilanlar")->text(), k("Yalnız sayılanlar (3)"));
    EXPECT_TRUE(bul<QPushButton>("sayimKaydet")->isEnabled());

    // Enter goes on to the next row's input, from the search to the first row's.
    tusaBas(girdi(2), Qt::Key_Return);
    // Enter follows the order on screen and not the ids: from Boya in row 1 to Kablo in row 2.
    EXPECT_EQ(QApplication::focusWidget(), girdi(4));
    tusaBas(bul("raporArama"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), girdi(5));
    // Tab leaves the rows for the bar below them, Shift+Tab for the chip above.
    tusaBas(girdi(5), Qt::Key_Tab);
    // With many stocks, Tab from input to input would make the bar below hard to reach, so Tab
    // must skip the remaining rows.
    EXPECT_EQ(QApplication::focusWidget(), bul("sayimTarihi"));
    girdi(1)->setFocus();
    tusaBas(girdi(1), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), bul("yalnizSayilanlar"));
    if (const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR"); !klasor.isEmpty()) {
        for (const int w : {1280, 1000, 700}) {
            nav->resize(w, 800);
            dolas(150);
            nav->grab().save(klasor + QStringLiteral("/stok_sayim_%1.png").arg(w));
        }
    }
}

// A fast typist presses Enter in the search before the stocks are in: the keyboard goes to the
// first row's input once they are, instead of the key being lost.
TEST_F(StokSayimTest, EnterInTheSearchWhileLoadingGoesToTheFirstInputOnceTheRowsAreIn)
{
    // The balances come after the stocks (and after their loading overlay): the rows wait for them.
    FakeApiServer::Cevap yavas = FakeApiServer::ok(kSayimBakiyeleri);
    // The delay keeps the page loading long enough for the key press below to come before the
    // rows.
    yavas.delayMs = 600;
    cevap("/StokHareket/Bakiyeler", yavas);
    const SayfaKayitlari::Fabrika f = SayfaKayitlari::bul(106);
    ASSERT_TRUE(static_cast<bool>(f));
    auto* s = qobject_cast<StokSayim*>(f());
    ASSERT_NE(s, nullptr);
    nav->pushRoute(s);
    auto* arama = bul<QLineEdit>("raporArama");
    ASSERT_NE(arama, nullptr);
    // Waits for the balance request to reach the server and for the search to have the focus. The
    // window's focusWidget() also works when the window is not the active one, where
    // QApplication's would be null.
    ASSERT_TRUE(bekleyin([&] {
        return server.count("/api/StokHareket/Bakiyeler") == 1 && s->window()->focusWidget() == arama;
    }));
    // Guards the test itself: if the load were already over, the Enter below would be an ordinary
    // one and the test would prove nothing about loading.
    ASSERT_GT(s->calisanYukleme(), 0);
    QTest::keyClick(arama, Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() >= 1; }));
    ASSERT_TRUE(bekleyin([&] { return s->window()->focusWidget() && s->window()->focusWidget()->objectName() == girdiAdi(s, 0); }));
}

TEST_F(StokSayimTest, SavingAsksFirstSendsOnceAndEmptiesTheInputs)
{
    StokSayim* s = sayimAc();
    ASSERT_NE(s, nullptr);
    // A day after today is ignored; an earlier one is kept.
    const QDate gecmis = QDate::currentDate().addDays(-3);
    for (const QDate gun : {QDate::currentDate().addDays(1), gecmis}) {
        tikla(bul<QPushButton>("sayimTarihi"));
        ASSERT_TRUE(bekleyin([] { return ustte<QCalendarWidget>("takvim") != nullptr; }));
        ustte<QCalendarWidget>("takvim")->setSelectedDate(gun);
        butonaBas("sec");
        // The calendar has to be gone before the next round, or the next lookup could find the old
        // one.
        ASSERT_TRUE(bekleyin([] { return ustte<QCalendarWidget>("takvim") == nullptr; }));
        dolas(20);
    }
    EXPECT_EQ(bul<QPushButton>("sayimTarihi")->text(), gecmis.toString(QStringLiteral("dd.MM.yyyy")));

    // Recorded are 5, −2, 3 and 10 for stocks 1, 3, 2 and 4. The counts give 5 − 5 = 0, 1 − (−2) =
    // +3 and 0 − 3 = −3, and "1,2,3" is not counted, hence "3 ürün sayıldı, 2 üründe fark var" in
    // the dialog.
    yaz(girdi(1), k("5"));
    yaz(girdi(3), k("1"));
    yaz(girdi(2), k("0"));
    yaz(girdi(4), k("1,2,3"));
    yaz(bul("sayimAciklama"), k("  Yıl sonu "));
    FakeApiServer::Cevap yavas = FakeApiServer::ok(R"({"sayimNo":12,"artan":1,"azalan":1,"ayni":1})");
    // The slow answer leaves a span in which the save is under way, so the disabled button and the
    // second press can be tested.
    yavas.delayMs = 300;
    cevap("/StokHareket/SayimKaydet", yavas);

    // Declined: nothing sent, the save button works again.
    tikla(bul<QPushButton>("sayimKaydet"));
    ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->objectName() == k("onay"); }));
    // The button is disabled from the moment the question is asked, not just from the moment the
    // request is sent.
    EXPECT_FALSE(bul<QPushButton>("sayimKaydet")->isEnabled());
    EXPECT_EQ(ustDialog()->findChild<QLabel*>(k("baslik"))->text(), k("Sayımı kaydet"));
    EXPECT_EQ(ustDialog()->findChild<QLabel*>(k("mesaj"))->text(),
              k("3 ürün sayıldı, 2 üründe fark var.\n\nFarklar ") + gecmis.toString(QStringLiteral("dd.MM.yyyy")) +
                  k(" tarihli giriş/çıkış olarak işlenecek. Boş bıraktığınız ürünler değişmez. Yanlışlık olursa sayımı "
                    "\"Geçmiş sayımlar\"dan geri alabilirsiniz."));
    butonaBas("vazgec");
    ASSERT_TRUE(bekleyin([] { return bul<QPushButton>("sayimKaydet")->isEnabled(); }));
    EXPECT_EQ(server.count("/api/StokHareket/SayimKaydet"), 0);

    tikla(bul<QPushButton>("sayimKaydet"));
    ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->objectName() == k("onay"); }));
    EXPECT_EQ(ustDialog()->findChild<QPushButton*>(k("onayla"))->text(), k("Kaydet"));
    butonaBas("onayla");
    dolas(30);
    EXPECT_FALSE(bul<QPushButton>("sayimKaydet")->isEnabled());
    // Called directly because the disabled button would take no click. The page itself has to
    // refuse a second save; tekIstek() below expects a single request.
    s->_kaydet();  // a second press while the answer is awaited
    ASSERT_TRUE(bekleyin([&] { return bar() && bar()->mesaj().startsWith(k("Sayım #")); }));
    // The numbers are those of the server's reply, not the page's own counters.
    EXPECT_EQ(bar()->mesaj(), k("Sayım #12 kaydedildi: 1 ürün arttı, 1 ürün azaldı, 1 ürün aynı."));

    const Alanlar form = tekIstek("/StokHareket/SayimKaydet");
    // ASSERT, because the lines below index the fields and would read past the end of a shorter
    // form.
    ASSERT_EQ(form.size(), 3u);
    EXPECT_EQ(form[0].first, "satirlar");
    // In the order the inputs were made (top to bottom), the same stock included, the unreadable left out.
    EXPECT_EQ(form[0].second, R"([{"stokId":2,"sayilan":0.0},{"stokId":1,"sayilan":5.0},{"stokId":3,"sayilan":1.0}])");
    // The date goes out in ISO form, although the button and the question show it as dd.MM.yyyy.
    EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"tarih", gecmis.toString(Qt::ISODate).toStdString()}));
    EXPECT_EQ(form[2], (std::pair<std::string, std::string>{"aciklama", "Yıl sonu"}));

    // A successful save loads the stocks and balances anew, since the recorded quantities have
    // changed. The first load was the one made on opening.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Stok/StokListesi") == 2 && s->tamamlananYukleme() == 2; }));
    EXPECT_EQ(ozet(), k("0 ürün sayıldı · 0 üründe fark"));
    // The rows' inputs come back with the rows in sight, once the reloaded list is laid out.
    ASSERT_TRUE(bekleyin([&] { return girdi(1) && girdi(4); }));
    EXPECT_TRUE(girdi(1)->text().isEmpty());
    EXPECT_TRUE(girdi(4)->text().isEmpty());
    EXPECT_TRUE(bul<QLineEdit>("sayimAciklama")->text().isEmpty());
    // The chosen day is kept while the counts and the note are emptied, so a further count goes on
    // with the same date.
    EXPECT_EQ(bul<QPushButton>("sayimTarihi")->text(), gecmis.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(bul<QPushButton>("sayimKaydet")->isEnabled());

    // Nothing counted: the alert, nothing sent.
    s->_kaydet();
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    EXPECT_EQ(gozcu.uyarilar.back().baslik, k("Uyarı"));
    EXPECT_EQ(gozcu.uyarilar.back().mesaj, k("Önce sayılan miktarları yazın."));
    // The one request is the earlier save; the empty attempt added none.
    EXPECT_EQ(server.count("/api/StokHareket/SayimKaydet"), 1);
}

TEST_F(StokSayimTest, AFailedSaveKeepsTheInputs)
{
    StokSayim* s = sayimAc();
    ASSERT_NE(s, nullptr);
    cevap("/StokHareket/SayimKaydet", FakeApiServer::fail(400, "Bu tarih kapanmış."));
    yaz(girdi(2), k("7"));
    yaz(bul("sayimAciklama"), k("raf"));
    tikla(bul<QPushButton>("sayimKaydet"));
    ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->objectName() == k("onay"); }));
    butonaBas("onayla");
    // The alert alone is not the end of the save. The button must also be enabled again, or the
    // user could not retry with the kept inputs.
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty() && bul<QPushButton>("sayimKaydet")->isEnabled(); }));
    EXPECT_EQ(gozcu.uyarilar.back().mesaj, k("Bu tarih kapanmış."));
    EXPECT_EQ(girdi(2)->text(), k("7"));
    EXPECT_EQ(bul<QLineEdit>("sayimAciklama")->text(), k("raf"));
    EXPECT_EQ(ozet(), k("1 ürün sayıldı · 1 üründe fark"));
    EXPECT_EQ(server.count("/api/Stok/StokListesi"), 1);  // no reload
}

TEST_F(StokSayimTest, FailedLoadsAndAnswersAfterTheCloseChangeNothing)
{
    // No stocks, or no balances, from the server: the page says the load failed and offers no
    // count; counting against recorded quantities it does not know would book wrong differences.
    struct Vaka {
        const char* ad;
        // Says whether the stock list loads. The balances fail in both cases, so the second one
        // shows that stocks alone are not enough.
        bool stoklar;
    };
    for (const Vaka v : {Vaka{"stok listesi", false}, Vaka{"bakiyeler", true}}) {
        SCOPED_TRACE(v.ad);
        if (v.stoklar) veri("/Stok/StokListesi", kSayimStoklari);
        else ret("/Stok/StokListesi");
        ret("/StokHareket/Bakiyeler");
        const SayfaKayitlari::Fabrika f = SayfaKayitlari::bul(106);
        ASSERT_TRUE(static_cast<bool>(f));
        auto* bos = qobject_cast<StokSayim*>(f());
        ASSERT_NE(bos, nullptr);
        // sayimAc() can't be used here: it waits for the first row's input, and a failed load
        // makes none.
        nav->pushRoute(bos);
        // A failed load is counted as finished too, so this counter says that loading is over and
        // not that it worked. The state checked next tells the two apart.
        ASSERT_TRUE(bekleyin([&] { return bos->tamamlananYukleme() == 1; }));
        EXPECT_EQ(bos->durum(), SayfaTabani::Durum::Hata);
        EXPECT_EQ(gorunen<QPushButton>(k("sayimKaydet")), nullptr);
        nav->closeRoute(bos);
        // Runs the pending deferred deletes, so the closed page is really gone before the next
        // round looks up widgets by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    veri("/Stok/StokListesi", kSayimStoklari);
    veri("/StokHareket/Bakiyeler", kSayimBakiyeleri);
    StokSayim* s = sayimAc();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(satirRolu(s, 1, StokSayimModeli::AltSatir), k("VD-1 · Kayıtta: 5 Adet"));

    // The page closes while its count is being saved: the answer is dropped quietly.
    FakeApiServer::Cevap yavas = FakeApiServer::ok(R"({"sayimNo":12,"artan":1,"azalan":0,"ayni":0})");
    yavas.delayMs = 300;
    cevap("/StokHareket/SayimKaydet", yavas);
    yaz(girdi(1), k("3"));
    tikla(bul<QPushButton>("sayimKaydet"));
    ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->objectName() == k("onay"); }));
    butonaBas("onayla");
    // The request must have reached the server before the page closes; otherwise there would be no
    // answer on its way to a closed page.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/StokHareket/SayimKaydet") == 1; }));
    // A QPointer becomes null when its object is destroyed, which lets the test check that the
    // page is gone without touching freed memory.
    QPointer<StokSayim> sayfa(s);
    nav->closeRoute(s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // as the program's loop does
    ASSERT_TRUE(sayfa.isNull());
    ASSERT_TRUE(bekleyin([&] { return nav->depth() == 1; }));
    dolas(100);
    EXPECT_TRUE(bar() == nullptr || !bar()->mesaj().startsWith(k("Sayım #")));
    // Two failed openings and one good one make three; a fourth request would mean that the closed
    // page had loaded again.
    EXPECT_EQ(server.count("/api/Stok/StokListesi"), 3);  // no reload of a closed page
}

TEST_F(StokSayimTest, TypedCountsOutliveReloadsSearchesAndTheChip)
{
    StokSayim* s = sayimAc();
    ASSERT_NE(s, nullptr);
    yaz(girdi(1), k("8"));
    yaz(girdi(3), k("2,5"));

    // The refresh loads once more; balances change, the texts stay.
    veri("/StokHareket/Bakiyeler", R"([{"stokId":1,"miktar":8},{"stokId":3,"miktar":1}])");
    tikla(bul<QToolButton>("raporYenile"));
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 2 && girdi(1) != nullptr; }));
    EXPECT_EQ(server.count("/api/Stok/StokListesi"), 2);
    EXPECT_EQ(girdi(1)->text(), k("8"));
    EXPECT_EQ(girdi(3)->text(), k("2,5"));
    // The differences follow the new balances: 8 against 8 is now the same, and 2,5 against 1
    // gives +1,5. So one of the two counted stocks still differs.
    EXPECT_EQ(satirRolu(s, 1, StokSayimModeli::FarkMetni), k("aynı"));
    EXPECT_EQ(satirRolu(s, 3, StokSayimModeli::FarkMetni), k("+1,5"));
    EXPECT_EQ(ozet(), k("2 ürün sayıldı · 1 üründe fark"));

    struct Arama {
        const char* metin;
        QStringList adlar;
    };
    const Arama aramalar[] = {
        {"  ZIRVE ", {k("Çivi")}},             // by brand only, trimmed, any case
        {"elektrik", {k("ampul"), k("Kablo")}},  // by category
        {"vd-1", {k("vida")}},                 // by code
        {"", {k("ampul"), k("Boya"), k("Kablo"), k("vida"), k("Çivi")}},
    };
    for (const Arama& a : aramalar) {
        SCOPED_TRACE(a.metin);
        yaz(bul("raporArama"), k(a.metin));
        // The rows are read straight after typing, without a wait, so the search has to filter the
        // model at once.
        QStringList adlar;
        for (int r = 0; r < s->model()->rowCount(); ++r) adlar << s->model()->index(r).data().toString();
        EXPECT_EQ(adlar, a.adlar);
    }
    EXPECT_EQ(girdi(3)->text(), k("2,5"));

    // The inputs of the rows left come on screen once the list is laid out again.
    tikla(bul<QPushButton>("yalnizSayilanlar"));
    // The chip leaves the two stocks with a count, vida and Çivi.
    ASSERT_EQ(s->model()->rowCount(), 2);
    ASSERT_TRUE(bekleyin([&] { return girdi(3) != nullptr && girdi(1) != nullptr && girdi(1)->isVisible(); }));
    // With the chip on, emptying an input removes its own row, as the stock is no longer counted.
    // The row count drops from 2 to 1 while that input is in use.
    yaz(girdi(1), QString());
    EXPECT_EQ(s->model()->rowCount(), 1);
    ASSERT_TRUE(bekleyin([&] { return girdi(3) != nullptr && girdi(3)->isVisible(); }));
    yaz(girdi(3), QString());
    ASSERT_TRUE(bekleyin([] { return bul("urunYok")->isVisible(); }));
    EXPECT_EQ(bul<QLabel>("urunYok")->text(), k("Ürün yok"));
    EXPECT_EQ(bul<QPushButton>("yalnizSayilanlar")->text(), k("Yalnız sayılanlar (0)"));
    // The chip must still react when it says (0), otherwise the user would be stuck on an empty
    // list.
    tikla(bul<QPushButton>("yalnizSayilanlar"));
    EXPECT_EQ(s->model()->rowCount(), 5);
}

TEST_F(StokSayimTest, InputsExistOnlyForRowsInSightAndKeepTheirText)
{
    QJsonArray stoklar;
    // The numbers are padded to three digits because the rows are sorted by name as text. Without
    // padding "Ürün 10" would come before "Ürün 2", and stocks 1 and 400 would not be sure to be
    // the first and last rows.
    for (int i = 1; i <= 400; ++i)
        stoklar.append(QJsonObject{{"id", i}, {"stokAdi", QStringLiteral("Ürün %1").arg(i, 3, 10, QLatin1Char('0'))}});
    veri("/Stok/StokListesi", QJsonDocument(stoklar).toJson(QJsonDocument::Compact).toStdString());
    StokSayim* s = sayimAc();
    ASSERT_NE(s, nullptr);
    // Counts the inputs that exist as children of the list's viewport, whether or not they hold a
    // text.
    const auto girdiSayisi = [&] { return s->liste()->viewport()->findChildren<QLineEdit*>().size(); };
    EXPECT_GT(girdiSayisi(), 3);
    EXPECT_LT(girdiSayisi(), 20);
    yaz(girdi(1), k("4"));
    tikla(bul("raporArama"));  // the input being typed into would stay open

    s->liste()->scrollToBottom();
    // Both halves matter: the last row has gained an input and the first row's has been removed,
    // so the number of inputs stays small.
    ASSERT_TRUE(bekleyin([&] { return girdi(400) != nullptr && girdi(1) == nullptr; }));
    EXPECT_LT(girdiSayisi(), 20);
    yaz(girdi(400), k("9"));
    // Stock 1 is counted although its input no longer exists. It has 4 against a recorded 5, and
    // stock 400 has 9 against a missing balance, that is 0, so both differ.
    EXPECT_EQ(ozet(), k("2 ürün sayıldı · 2 üründe fark"));

    s->liste()->scrollToTop();
    ASSERT_TRUE(bekleyin([&] { return girdi(1) != nullptr; }));
    EXPECT_EQ(girdi(1)->text(), k("4"));
    // Asks the model and not an input, because the text is kept there while the row is out of
    // sight.
    EXPECT_EQ(s->model()->girdi(400), k("9"));
}

// Adds the history to the count fixture. A test sets the reply for the list of counts first, then
// opens the page with sayimAc() and after that the history with gecmisAc(), which presses a button
// of that page.
class StokSayimGecmisTest : public StokSayimTest {
protected:
    SayimGecmisi* gecmisAc()
    {
        tikla(bul<QPushButton>("gecmis"));
        EXPECT_TRUE(bekleyin([] { return bul<SayimGecmisi>("sayimGecmisi") && bul<SayimGecmisi>("sayimGecmisi")->isVisible(); }));
        return bul<SayimGecmisi>("sayimGecmisi");
    }
    // Clicks the undo mark of one entry. The spot comes from the delegate's own layout for that
    // row, so the click follows the drawing when sizes change. The ASSERT for exactly one item on
    // the right ends this helper, not the calling test.
    void geriAlaBas(SayimGecmisi* g, int row)
    {
        ListeKartListesi* l = g->liste();
        const QModelIndex i = l->model()->index(row, 0);
        const auto y = l->kartDelegate()->yerlesim(l->visualRect(i), i, l->viewport());
        ASSERT_EQ(y.sagOgeler.size(), 1);
        noktayaTikla(l, y.sagOgeler[0].center().toPoint());
    }
};

TEST_F(StokSayimGecmisTest, UndoAsksRemovesTheEntryAndReloads)
{
    // The second entry has a date that can't be parsed, and its title is expected to be just
    // "Sayım #3", without a date part.
    veri("/StokHareket/SayimListesi", R"([
 {"sayimNo":7,"tarih":"2026-03-05T18:00:00","urun":2,"artan":1,"azalan":1,"girisDegeri":1234.5,"cikisDegeri":12},
 {"sayimNo":3,"tarih":"dün","urun":0,"artan":0,"azalan":0,"girisDegeri":0,"cikisDegeri":0}])");
    StokSayim* s = sayimAc();
    ASSERT_NE(s, nullptr);
    yaz(girdi(2), k("1"));  // a typed count outlives the visit
    SayimGecmisi* g = gecmisAc();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(tekIstek("/StokHareket/SayimListesi"), (Alanlar{{"x", "1"}}));
    const ListeKartModel* m = g->liste()->kartModeli();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->kart(0).baslik, k("Sayım #7 · 05.03.2026 18:00"));
    EXPECT_EQ(*m->kart(0).altYazi, k("2 üründe fark · 1 arttı, 1 azaldı\nDeğer: +1.234,50 ₺ / −12,00 ₺"));
    EXPECT_EQ(m->kart(1).baslik, k("Sayım #3"));
    if (const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR"); !klasor.isEmpty()) {
        dolas(150);
        nav->grab().save(klasor + QStringLiteral("/stok_sayim_gecmis.png"));
    }

    // The keyboard is on the entries: Delete asks about the current one.
    EXPECT_EQ(QApplication::focusWidget(), g->liste());
    tusaBas(g->liste(), Qt::Key_Delete);
    ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->objectName() == k("onay"); }));
    EXPECT_EQ(ustDialog()->findChild<QLabel*>(k("baslik"))->text(), k("Sayım #7 geri alınsın mı?"));
    EXPECT_EQ(ustDialog()->findChild<QLabel*>(k("mesaj"))->text(),
              k("Bu sayımın oluşturduğu tüm giriş/çıkış hareketleri silinir; stoklar sayımdan önceki haline döner."));
    EXPECT_TRUE(ustDialog()->findChild<QPushButton*>(k("onayla"))->property("yikici").toBool());
    butonaBas("vazgec");
    dolas(50);
    // Cancelling leaves the server and the two entries untouched, so the undo below starts from
    // the same list.
    EXPECT_EQ(server.count("/api/StokHareket/SayimSil"), 0);
    EXPECT_EQ(g->sayimSayisi(), 2);

    FakeApiServer::Cevap yavas = FakeApiServer::ok("true");
    // Keeps the undo waiting well past the short pause below, so the repeated press arrives while
    // the first one is still open.
    yavas.delayMs = 200;
    cevap("/StokHareket/SayimSil", yavas);
    geriAlaBas(g, 0);
    ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->objectName() == k("onay"); }));
    butonaBas("onayla");
    dolas(30);
    // Sends the signal itself instead of clicking, as if the mark had been pressed again. The
    // check for a single "SayimSil" request below shows that the repeat was ignored.
    emit g->geriAlIstendi(7);  // pressed again while the answer is awaited
    // An undo changes two places: the entry leaves the history, and the count page behind it loads
    // again because the recorded quantities have changed.
    ASSERT_TRUE(bekleyin([&] { return g->sayimSayisi() == 1 && s->tamamlananYukleme() == 2; }));
    EXPECT_EQ(tekIstek("/StokHareket/SayimSil"), (Alanlar{{"sayimNo", "7"}}));
    EXPECT_EQ(g->liste()->kartModeli()->kart(0).baslik, k("Sayım #3"));
    EXPECT_EQ(server.count("/api/Stok/StokListesi"), 2);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->mesaj(), k("Sayım geri alındı."));

    // A refused undo leaves the entry.
    cevap("/StokHareket/SayimSil", FakeApiServer::fail(400, "Sayım bulunamadı."));
    // Row 0 is now count 3, as count 7 has been removed.
    geriAlaBas(g, 0);
    ASSERT_TRUE(bekleyin([] { return ustDialog() && ustDialog()->objectName() == k("onay"); }));
    butonaBas("onayla");
    // The alert shows that the refusal has arrived; checking the entry before that would pass
    // without proving anything.
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    dolas(30);
    EXPECT_EQ(g->sayimSayisi(), 1);

    tikla(bul<QPushButton>("kapat"));
    ASSERT_TRUE(bekleyin([] { return bul("sayimGecmisi") == nullptr; }));
    // The text typed for Boya has outlived the history as well as the reload caused by the undo.
    EXPECT_EQ(girdi(2)->text(), k("1"));
}

TEST_F(StokSayimGecmisTest, NoCountsYet)
{
    // Set before the history is opened, because the list is requested on opening.
    veri("/StokHareket/SayimListesi", "[]");
    ASSERT_NE(sayimAc(), nullptr);
    SayimGecmisi* g = gecmisAc();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(bul("gecmisBos")->isVisible());
    EXPECT_EQ(bul<QLabel>("gecmisBos")->text(), k("Henüz sayım yok."));
    // The empty text takes the place of the list, so the two are not shown together.
    EXPECT_FALSE(g->liste()->isVisible());
    // Escape is sent while the close button is the target, so the key has to work from there as
    // well as closing by a click does.
    tusaBas(bul("kapat"), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([] { return bul("sayimGecmisi") == nullptr; }));
}

}  // namespace
