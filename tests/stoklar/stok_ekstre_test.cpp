// The stock statement as a user meets it: on-hand figure, row texts, deleting a manual row.
#include "kit/ortam.h"
#include "arama.satiri.h"

#include "library/depo/localstorage.h"
#include "library/gezinme/showdialogs.h"
#include "library/widgets/liste.kart.h"
#include "pages/stoklar/stok.ekstre.h"

#include <QAbstractItemView>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace testortam;

// The rows cover the distinct cases: a sale without a note, a count difference, a row with neither
// date nor document type but with a foreign price, and a manual row with type 0. Tests address
// them by position, so index 1 is the count row and index 3 the manual row with id 14. Reordering
// them breaks those tests.
const char* kEkstreJson = R"({"miktar":-3.0,"hareketler":[
 {"id":11,"tarih":"2026-03-05T10:00:00","aciklama":null,"belgeTur":1,"giris":0,"cikis":12.0,"kalan":-3,"birimFiyat":1234.5},
 {"id":12,"tarih":"2026-03-04T10:00:00","aciklama":null,"belgeTur":3,"giris":2.5,"cikis":0,"kalan":9},
 {"id":13,"tarih":null,"aciklama":"Depodan","belgeTur":null,"giris":0.125,"cikis":0,"kalan":6.5,"dovizFiyat":10,"birimFiyat":340.2},
 {"id":14,"tarih":"2026-03-01T10:00:00","aciklama":null,"belgeTur":0,"giris":0,"cikis":4,"kalan":6.375}
]})";

// The tests open the statement page under writer or reader rights, feed it a fixed statement and
// compare what the list shows and which requests follow. Nearly every reload check takes the
// request count after the first load and expects it to grow by one.
class StokEkstreTest : public Ortam {
protected:
    // Opens the page for a card with the given id, or with none when id is empty. It returns as
    // soon as loading ends, whether with rows or with the empty state, so callers check durum()
    // themselves.
    StokEkstreSayfasi* ekstreSayfasiAc(bool yazar, std::optional<qint64> id = 5)
    {
        // Stock level 2 makes a writer and level 1 a reader. The rights are stored before the page
        // is built, so they are in place whenever the page reads them.
        LocalStorage::instance().setString(
            Anahtar::yetkiJson, yazar ? k(R"({"rol":"x","moduller":{"stok":2},"sayfalar":[]})") : k(R"({"rol":"x","moduller":{"stok":1},"sayfalar":[]})"));
        EntStok stok;
        stok.id = id;
        stok.stokAdi = k("Vida");
        stok.birimAdi = k("Adet");
        auto* s = new StokEkstreSayfasi(stok);
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->durum() != SayfaTabani::Durum::Yukleniyor; }));
        return s;
    }
    // Holds the left button on the middle of a row and then lets go. A failed assertion in here
    // ends only this helper, and the calling test carries on.
    void ekstreSatirinaBasiliTut(StokEkstreSayfasi* s, int satir)
    {
        QAbstractItemView* v = s->gorunum();
        const QModelIndex x = v->model()->index(satir, 0);
        v->scrollTo(x);
        // Until the view is laid out the row has no rectangle, and the press would miss it.
        ASSERT_TRUE(bekleyin([&] { return v->isVisible() && !v->visualRect(x).isEmpty(); }));
        const QPoint p = v->visualRect(x).center();
        // Sent to the viewport because visualRect gives positions in viewport coordinates.
        QTest::mousePress(v->viewport(), Qt::LeftButton, {}, p);
        // The button stays down for 700 ms so that the press counts as a long one; a release
        // straight away would be an ordinary click.
        dolas(700);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, p);
        dolas(50);
    }
};

TEST_F(StokEkstreTest, OnHandFigureAndRowTexts)
{
    veri("/StokHareket/Ekstre", kEkstreJson);
    auto* s = ekstreSayfasiAc(true);
    ASSERT_EQ(s->durum(), SayfaTabani::Durum::Icerik);
    EXPECT_EQ(s->baslik(), k("Vida"));
    EXPECT_EQ(server.requests("/api/StokHareket/Ekstre").front().field("stokId"), "5");
    EXPECT_EQ(s->findChild<QLabel*>("eldekiMiktar")->text(), k("-3 Adet"));
    const QString bugun = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    struct Beklenen {
        const char* baslik;
        QString alt;
        const char* miktar;
        const char* kalan;
    };
    // A null note gives a title taken from the document type, while "Depodan" replaces it. A null
    // date shows as today, and the missing rate as kur 0,00. Types null and 0 both read as manual.
    // Quantities keep a decimal point, as in +2.5, whereas prices use the comma.
    const Beklenen satirlar[] = {
        {"Satış Faturası", k("05.03.2026 • 1.234,50 ₺"), "\u221212", "Kalan: -3"},
        {"Sayım farkı", k("04.03.2026 • Sayım"), "+2.5", "Kalan: 9"},
        {"Depodan", bugun + k(" • Elle (silmek için basılı tutun) • 10,00 $ → 340,20 ₺ (kur 0,00)"), "+0.125", "Kalan: 6.5"},
        {"Elle giriş/çıkış", k("01.03.2026 • Elle (silmek için basılı tutun)"), "\u22124", "Kalan: 6.375"},
    };
    const auto* m = s->gorunum()->model();
    ASSERT_EQ(m->rowCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const Beklenen& b = satirlar[i];
        SCOPED_TRACE(b.baslik);
        const QModelIndex x = m->index(i, 0);
        EXPECT_EQ(x.data(ListeKartRol::Baslik).toString(), k(b.baslik));
        EXPECT_EQ(x.data(ListeKartRol::AltYazi).toString(), b.alt);
        const auto sag = x.data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>();
        ASSERT_EQ(sag.size(), 1);
        EXPECT_EQ(sag[0].metin, k(b.miktar));
        // The test looks for the plus because the true minus sign takes several bytes in UTF-8, so
        // its first char could not be compared with a simple character.
        EXPECT_EQ(sag[0].renk, b.miktar[0] == '+' ? ShowDialogs::yesil : ShowDialogs::kirmizi);
        EXPECT_EQ(sag[0].altMetin, k(b.kalan));
        EXPECT_EQ(x.data(ListeKartRol::IkonRengi).value<QColor>(), b.miktar[0] == '+' ? ShowDialogs::yesil : ShowDialogs::kirmizi);
    }
    const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR");
    if (!klasor.isEmpty()) {
        // Resized only after the checks, so the size of the picture has no bearing on them.
        nav->resize(1000, 700);
        dolas(100);
        nav->grab().save(klasor + QStringLiteral("/stok_ekstre.png"));
    }
}

TEST_F(StokEkstreTest, EmptyStatementForACardWithoutId)
{
    ret("/StokHareket/Ekstre");
    auto* s = ekstreSayfasiAc(true, std::nullopt);
    // A card without an id still asks the server, with 0 in place of the id.
    EXPECT_EQ(server.requests("/api/StokHareket/Ekstre").front().field("stokId"), "0");
    EXPECT_EQ(s->durum(), SayfaTabani::Durum::Bos);
    EXPECT_EQ(s->findChild<QLabel*>("bosMetni")->text(), k("Hareket yok."));
    // With no statement to read from, the figure falls back to 0 and keeps the card's unit.
    EXPECT_EQ(s->findChild<QLabel*>("eldekiMiktar")->text(), k("0 Adet"));
}

TEST_F(StokEkstreTest, LongPressDeletesOnlyManualRowsForWriters)
{
    veri("/StokHareket/ElleHareketSil", "true");
    struct Durumu {
        const char* ad;
        bool yazar;
        int satir;
        // Whether the long press must bring up the confirmation.
        bool soruldu;
    };
    // The asking case has to stay last. The delete count runs on through all rounds, so after a
    // deletion the other rounds could no longer expect 0.
    const Durumu durumlar[] = {
        {"sayim satiri", true, 1, false},
        {"salt okur", false, 3, false},
        {"elle satir", true, 3, true},
    };
    for (const Durumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        veri("/StokHareket/Ekstre", kEkstreJson);
        auto* s = ekstreSayfasiAc(d.yazar);
        ASSERT_EQ(s->durum(), SayfaTabani::Durum::Icerik);
        // Taken after the page has loaded, so the reload that follows a deletion is exactly one
        // more.
        const auto yukleme = server.count("/api/StokHareket/Ekstre");
        ekstreSatirinaBasiliTut(s, d.satir);
        EXPECT_EQ(bul("onay") != nullptr, d.soruldu);
        if (d.soruldu) {
            EXPECT_EQ(bul<QLabel>("mesaj")->text(), k("Elle hareket\n\u22124 Adet"));
            tikla(bul<QPushButton>("onayla"));
            ASSERT_TRUE(bekleyin([&] { return server.count("/api/StokHareket/Ekstre") == yukleme + 1; }));
            // Index 3 in the list is the record with id 14; the request must carry the record's id
            // and not its position.
            EXPECT_EQ(server.requests("/api/StokHareket/ElleHareketSil").back().field("id"), "14");
        }
        EXPECT_EQ(server.count("/api/StokHareket/ElleHareketSil"), d.soruldu ? 1 : 0);
        // Removes the page before the next round opens another with the same widget names.
        nav->pop();
        dolas(50);
    }
}

TEST_F(StokEkstreTest, DeleteKeyOnAManualRowAsksLikeALongPress)
{
    veri("/StokHareket/Ekstre", kEkstreJson);
    auto* s = ekstreSayfasiAc(true);
    ASSERT_EQ(s->durum(), SayfaTabani::Durum::Icerik);
    QAbstractItemView* v = s->gorunum();
    v->setFocus();
    v->setCurrentIndex(v->model()->index(1, 0));  // a count row: nothing
    tusaBas(v, Qt::Key_Delete);
    // A dialog that must not come cannot be waited for, so the test gives it 100 ms to appear and
    // then looks.
    dolas(100);
    EXPECT_EQ(bul("onay"), nullptr);
    v->setCurrentIndex(v->model()->index(3, 0));
    tusaBas(v, Qt::Key_Delete);
    ASSERT_TRUE(bekleyin([&] { return bul("onay") != nullptr; }));
    EXPECT_EQ(bul<QLabel>("mesaj")->text(), k("Elle hareket\n\u22124 Adet"));
    butonaBas("vazgec");
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr; }));
    // Asking alone sends nothing: with the question cancelled the delete address stays untouched.
    EXPECT_EQ(server.count("/api/StokHareket/ElleHareketSil"), 0);
}

// Nothing to search by: the search box is gone, not hidden, so the refresh keeps its place at
// the right end of the row rather than standing alone in its middle.
TEST_F(StokEkstreTest, NoSearchBoxAndTheRefreshAtTheRightEnd)
{
    veri("/StokHareket/Ekstre", kEkstreJson);
    auto* s = ekstreSayfasiAc(true);
    ASSERT_NE(s, nullptr);
    aramasizYenileSagda(s);
}

TEST_F(StokEkstreTest, StockAdjustmentFromTheStatementReloadsOnlyAfterASave)
{
    veri("/StokHareket/Ekstre", kEkstreJson);
    veri("/StokHareket/SayimKaydet", R"({"sayimNo":3,"artan":1,"azalan":0,"ayni":0})");
    auto* okur = ekstreSayfasiAc(false);
    // For a reader the button does not exist at all; it is not merely hidden or disabled.
    EXPECT_EQ(okur->findChild<QToolButton*>("duzelt"), nullptr);
    nav->pop();
    dolas(50);

    auto* s = ekstreSayfasiAc(true);
    ASSERT_EQ(s->durum(), SayfaTabani::Durum::Icerik);
    auto* duzelt = s->findChild<QToolButton*>("duzelt");
    ASSERT_NE(duzelt, nullptr);
    EXPECT_EQ(duzelt->toolTip(), k("Stok düzelt"));
    // Cancel comes first and save second, so the single save request counted at the end can only
    // belong to the second round.
    for (const char* dugme : {"vazgec", "kaydet"}) {
        SCOPED_TRACE(dugme);
        const auto yukleme = server.count("/api/StokHareket/Ekstre");
        tikla(duzelt);
        ASSERT_TRUE(bekleyin([] { return bul("stokDuzelt") && bul("stokDuzelt")->isVisible() && bul<QLabel>("kayittaki"); }));
        // The dialog takes over the statement's own balance of -3 and opens in count mode, as the
        // label below shows.
        EXPECT_EQ(bul<QLabel>("kayittaki")->text(), k("Kayıttaki miktar: -3 Adet"));
        EXPECT_EQ(bul<QLabel>("miktarEtiketi")->text(), k("Sayılan miktar"));
        yaz(bul("miktar"), k("5"));
        tikla(bul<QPushButton>(dugme));
        // The label disappears with the dialog, so its absence tells that the dialog is gone
        // before the requests are counted.
        ASSERT_TRUE(bekleyin([] { return bul<QLabel>("kayittaki") == nullptr; }));
        const bool kaydet = std::string(dugme) == "kaydet";
        if (kaydet) { ASSERT_TRUE(bekleyin([&] { return server.count("/api/StokHareket/Ekstre") == yukleme + 1; })); }
        dolas(50);
        // Looks again after the pause: a cancel must leave the count as it was, and a save must
        // not load the statement twice.
        EXPECT_EQ(server.count("/api/StokHareket/Ekstre"), yukleme + (kaydet ? 1 : 0));
    }
    const auto sayim = server.requests("/api/StokHareket/SayimKaydet");
    ASSERT_EQ(sayim.size(), 1u);
    const QJsonArray satirlar = QJsonDocument::fromJson(QByteArray::fromStdString(sayim.front().field("satirlar"))).array();
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0].toObject().value("stokId").toInt(), 5);
    // A count sends the counted quantity itself, 5, and not the difference of 8 from the recorded
    // -3.
    EXPECT_DOUBLE_EQ(satirlar[0].toObject().value("sayilan").toDouble(), 5.0);
}

}  // namespace
