// The stock card editor: defaults of a new card, the remembered currency and VAT, the price rule.
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "library/widgets/new.dropdown.widget.h"
#include "library/widgets/textbox.widget.h"
#include "pages/stoklar/stok.yonetim.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace testortam;


// Tests open the editor through ac and keep the pending result it returns; sayfa points to the
// editor opened last, so a test that opens a second one no longer reaches the first through it.
// What the editor sent is read back from the fake server, not from the page.
class StokYonetimTest : public Ortam {
protected:
    // Without a stock the editor opens as a new card, with one it edits that card. Server replies
    // and stored choices have to be in place before this call, because the editor fills its boxes
    // from them. The result becomes ready when the dialog closes.
    Sonuc<std::optional<bool>> ac(std::optional<EntStok> stok = std::nullopt)
    {
        sayfa = new StokYonetim(std::move(stok));
        return baslat(Kit::dialogAc<bool>(sayfa));
    }
    QString etiketi(const char* ad) { return bul<QLabel>(ad)->text(); }
    // The card travels as JSON text inside the form field "data". Only the latest save counts.
    // Before a save this is an empty object, whose missing keys read as 0 or an empty string, so
    // wait for the request before checking values.
    QJsonObject gonderilen()
    {
        const auto istekler = server.requests("/api/Stok/StokEkleGuncelle");
        if (istekler.empty()) return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(istekler.back().field("data"))).object();
    }
    StokYonetim* sayfa = nullptr;
};

TEST(StokFiyat, PriceRule)
{
    struct Satir {
        const char* metin;
        double fiyat;
    };
    // With a comma present the dots are thousands marks, so "1.234,50" gives 1234.5; without a
    // comma the dot is the decimal mark, so "1.5" gives 1.5. Blanks around the number are ignored,
    // and text that is no number, or empty, counts as 0.
    for (const Satir s : {Satir{"1.234,50", 1234.5}, Satir{"12,5", 12.5}, Satir{"1.5", 1.5}, Satir{"abc", 0}, Satir{"", 0},
                          Satir{" 7 ", 7}})
        EXPECT_DOUBLE_EQ(StokYonetim::fiyatOku(k(s.metin)), s.fiyat) << s.metin;
}

TEST_F(StokYonetimTest, NewCardOnAFreshMachineThenSaved)
{
    // The raw string keeps the inner quotes, since the reply has to be a JSON string and not a
    // bare word.
    veri("/Stok/SiradakiKod", R"("STK-0042")");
    veri("/Stok/StokEkleGuncelle", "7");
    auto sonuc = ac();
    // The box can exist before the proposed code has arrived, and at first it may not exist at
    // all. The wait therefore checks the pointer first and then the text.
    ASSERT_TRUE(bekleyin([&] { return bul<TextBoxWidget>("stokKodu") && bul<TextBoxWidget>("stokKodu")->text() == k("STK-0042"); }));
    EXPECT_TRUE(bul<QPushButton>("dovizTL")->isChecked());
    EXPECT_FALSE(bul<QPushButton>("dovizDolar")->isChecked());
    EXPECT_EQ(bul<NewDropdownWidget>("kdvOrani")->secili()->kod, k("20"));
    EXPECT_EQ(etiketi("fiyatEtiketi"), k("Tanımlı Fiyat (₺)"));
    EXPECT_EQ(bul<TextBoxWidget>("tanimliFiyat")->text(), k("0,00"));
    EXPECT_FALSE(bul<QPushButton>("dovizTL")->icon().isNull());
    EXPECT_FALSE(bul<QPushButton>("dovizDolar")->icon().isNull());

    // The first field has the keyboard; Tab runs down the form in screen order, the category and
    // unit boxes each followed by their search button, then the dialog's closing row.
    ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == bul<TextBoxWidget>("stokKodu")->lineEdit(); }));
    const QStringList adlar{"stokKodu", "stokAdi", "stokMarka", "kategoriAdi", "kategoriSec", "kdvOrani",
                            "birimAdi", "birimSec", "tanimliFiyat", "dovizTL", "dovizDolar", "iptal", "kaydet"};
    // The focus can sit on an inner widget, such as the line edit of a text box, so the walk
    // climbs to the nearest ancestor named in the list. An unexpected stop becomes "?" and shows
    // up in the comparison.
    const auto odaktaki = [&]() -> QString {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (adlar.contains(w->objectName())) return w->objectName();
        return QStringLiteral("?");
    };
    // The list starts with the box that has the focus now, so twelve Tabs give the thirteen names.
    QStringList sira{odaktaki()};
    for (int i = 1; i < adlar.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        sira << odaktaki();
    }
    EXPECT_EQ(sira, adlar);
    if (const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR"); !klasor.isEmpty())
        for (const int g : {1280, 1000, 700}) {
            nav->resize(g, 800);
            dolas(100);
            nav->grab().save(klasor + QStringLiteral("/stok_yonetim_%1.png").arg(g));
        }

    yaz(bul("stokAdi"), k("Çivi"));
    yaz(bul("tanimliFiyat"), k("1.234,50"));
    tikla(bul<QPushButton>("dovizDolar"));
    EXPECT_EQ(etiketi("fiyatEtiketi"), k("Tanımlı Fiyat ($)"));
    // The choice is stored at the press, before the card is saved.
    EXPECT_EQ(LocalStorage::instance().getString(k("sonStokDoviz")), k("2"));
    // Pressing the chosen segment again clears the choice; the stored one stays.
    tikla(bul<QPushButton>("dovizDolar"));
    EXPECT_EQ(etiketi("fiyatEtiketi"), k("Tanımlı Fiyat"));
    EXPECT_EQ(etiketi("dovizNotu"), k("Fiyat para birimi seçilmedi: fiyat, belgenin (teklif/fatura) para biriminde kabul edilir."));
    EXPECT_EQ(LocalStorage::instance().getString(k("sonStokDoviz")), k("2"));

    tikla(sayfa->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));
    // The last press left no currency chosen, so the card goes out without one although the store
    // still holds "2".
    const QJsonObject j = gonderilen();
    EXPECT_EQ(j.value("id").toInt(), 0);
    EXPECT_EQ(j.value("stokKodu").toString(), k("STK-0042"));
    EXPECT_EQ(j.value("stokAdi").toString(), k("Çivi"));
    EXPECT_DOUBLE_EQ(j.value("tanimliFiyat").toDouble(), 1234.5);
    // This holds only for an explicit null: a key left out of the object would be undefined, and
    // isNull would be false.
    EXPECT_TRUE(j.value("dovizId").isNull());
    EXPECT_EQ(j.value("kdvOrani").toInt(), 20);
}

// An existing card's price shows the Turkish way and, saved untouched, goes back unchanged.
TEST_F(StokYonetimTest, ExistingPriceShownTheTurkishWayAndKept)
{
    veri("/Stok/StokEkleGuncelle", "9");
    EntStok s;
    s.id = 9;
    s.stokKodu = k("STK-0009");
    s.stokAdi = k("Matkap");
    s.tanimliFiyat = 1174.65;
    s.dovizId = 1;
    auto sonuc = ac(s);
    ASSERT_TRUE(bekleyin([&] { return bul<TextBoxWidget>("tanimliFiyat") != nullptr; }));
    // For editing without a thousands mark: a user who deletes the decimals of a grouped
    // "1.174,65" would save 1.174.
    EXPECT_EQ(bul<TextBoxWidget>("tanimliFiyat")->text(), k("1174,65"));
    QLineEdit* e = bul<TextBoxWidget>("tanimliFiyat")->lineEdit();
    e->setFocus();
    tusaBas(e, Qt::Key_End);
    // Three steps back from the end remove ",65" and leave "1174". With no dot left in the text,
    // it is read as 1174.
    for (int i = 0; i < 3; ++i) tusaBas(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), k("1174"));
    tikla(sayfa->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));
    EXPECT_DOUBLE_EQ(gonderilen().value("tanimliFiyat").toDouble(), 1174.0);
}

// Enter in a one-line box saves the card, once however often it is pressed: a name box and the
// price box, which sits in its own holder under the price label.
TEST_F(StokYonetimTest, EnterInABoxSavesOnce)
{
    for (const char* kutu : {"stokAdi", "tanimliFiyat"}) {
        SCOPED_TRACE(kutu);
        // Both rounds share one server, so the first round's save has to be forgotten before the
        // count of 1 below can hold for the second.
        server.clearRequests();
        veri("/Stok/StokEkleGuncelle", "9");
        EntStok s;
        s.id = 9;
        s.stokKodu = k("STK-0009");
        s.stokAdi = k("Matkap");
        s.tanimliFiyat = 10;
        auto sonuc = ac(s);
        ASSERT_TRUE(bekleyin([&] { return bul<TextBoxWidget>(kutu) != nullptr; }));
        QLineEdit* e = bul<TextBoxWidget>(kutu)->lineEdit();
        e->setFocus();
        tusaBas(e, Qt::Key_Return);
        tusaBas(e, Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));
        // The result is ready after the first save; this extra time lets a second request, if the
        // second Enter had caused one, reach the server before the count.
        dolas(50);
        EXPECT_EQ(server.count("/api/Stok/StokEkleGuncelle"), 1);
        EXPECT_EQ(gonderilen().value("stokAdi").toString(), k("Matkap"));
    }
}

TEST_F(StokYonetimTest, RememberedChoicesAndAFailedSaveStays)
{
    LocalStorage::instance().setString(k("sonStokDoviz"), k("2"));
    LocalStorage::instance().setString(k("sonStokKdv"), k("18"));
    veri("/Stok/SiradakiKod", R"("STK-0001")");
    ret("/Stok/StokEkleGuncelle");
    auto sonuc = ac();
    ASSERT_TRUE(bekleyin([&] { return bul<TextBoxWidget>("stokKodu") != nullptr; }));
    yaz(bul("stokKodu"), k("EL-1"));  // typed before the proposal: it stays
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Stok/SiradakiKod") == 1; }));
    // The count above only shows that the proposal was asked for. Its reply needs time to arrive
    // before the check that the typed code survived means anything.
    dolas(50);
    EXPECT_EQ(bul<TextBoxWidget>("stokKodu")->text(), k("EL-1"));
    EXPECT_TRUE(bul<QPushButton>("dovizDolar")->isChecked());
    EXPECT_FALSE(bul<NewDropdownWidget>("kdvOrani")->secili().has_value());  // 18 is no option
    tikla(sayfa->kaydetButonu());
    // The request is counted before its answer is handled, so the wait also needs the saving state
    // to end; otherwise the warning might not be there yet.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Stok/StokEkleGuncelle") == 1 && !sayfa->kaydediyor(); }));
    // The dropdown shows no choice for the remembered 18, yet the save still sends 18 and not the
    // default 20.
    EXPECT_EQ(gonderilen().value("kdvOrani").toInt(), 18);
    EXPECT_EQ(gonderilen().value("dovizId").toInt(), 2);
    EXPECT_FALSE(sonuc.hazir());  // still open with the input
    // This has to stop the test when it fails, because front() on an empty list is undefined.
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_EQ(gozcu.uyarilar.front().baslik, k("Uyarı"));
    EXPECT_EQ(gozcu.uyarilar.front().mesaj, k("İşlem sırasında bir hata oluştu!"));
    EXPECT_EQ(bul<TextBoxWidget>("stokKodu")->text(), k("EL-1"));
}

}  // namespace
