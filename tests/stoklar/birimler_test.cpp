// Units: row texts, the e-invoice codes with a custom one, save and delete, the picker.
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "library/gezinme/snackbar.h"
#include "library/widgets/liste.kart.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/new.dropdown.widget.h"
#include "library/widgets/textbox.widget.h"
#include "pages/stoklar/birimler.h"
#include "pages/stoklar/stok.yonetim.h"

#include <QAbstractItemView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QToolButton>

namespace {

using namespace testortam;


// The tests drive the units page through its real widgets against a fake server: each one sets the
// replies, pushes the page, clicks or types, then checks both the screen and the requests that
// arrived. The fixture's ac() gives a loaded page, kartaBas() taps a row and gonderilen() reads
// back the last save. Rights come from the JSON stored in LocalStorage, where level 2 for "stok"
// lets the page write and level 1 only read. Replies and rights have to be in place before the
// page is created, because it loads as soon as it is shown.
const char* kYazar = R"({"rol":"x","moduller":{"stok":2},"sayfalar":[]})";

class BirimlerTest : public Ortam {
protected:
    // The base set-up runs first, then the write rights and the replies. A test that wants other
    // rights or another list has to override these before it calls ac().
    void SetUp() override
    {
        Ortam::SetUp();
        LocalStorage::instance().setString(Anahtar::yetkiJson, k(kYazar));
        // Each row covers a case: AD is used by 4 stocks, Kasa carries a code outside the built-in
        // ones, Çuval can be found by "kg" only through KGM, and Paket has no e-invoice code. The
        // tests address rows by position, so a new row belongs at the end, and the row counts of 4
        // change with it.
        veri("/Birim/Listele", R"([{"id":1,"kodu":"AD","adi":"Adet","evrenselKod":"C62","stokSayisi":4},
                                   {"id":2,"kodu":"","adi":"Kasa","evrenselKod":"NAR","stokSayisi":0},
                                   {"id":3,"kodu":"","adi":"Çuval","evrenselKod":"KGM","stokSayisi":0},
                                   {"id":4,"kodu":"PK","adi":"Paket","evrenselKod":"","stokSayisi":0}])");
        veri("/Birim/EkleGuncelle", R"({"ok":true})");
    }
    // With secim true the page would be a picker; the tests here use the plain page. A load that
    // does not reach the content state fails the expectation, but the page is still returned.
    Birimler* ac(bool secim = false)
    {
        auto* s = new Birimler(secim);
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
        return s;
    }
    // Scrolls first, then waits for a rectangle with an area, since a view that is hidden or not
    // laid out yet has no place to click. It has to return void because of ASSERT_TRUE, and a
    // failure there leaves only this helper, not the calling test.
    void kartaBas(Birimler* s, int satir)
    {
        QAbstractItemView* v = s->gorunum();
        v->scrollTo(v->model()->index(satir, 0));
        ASSERT_TRUE(bekleyin([&] { return v->isVisible() && !v->visualRect(v->model()->index(satir, 0)).isEmpty(); }));
        satiraTikla(v, satir);
    }
    // The save travels as JSON text inside the form field "data". Only the latest request is read,
    // so wait for the expected request count first; with no request at all the result is an empty
    // object, whose lookups give 0 or an empty string.
    QJsonObject gonderilen()
    {
        const auto istekler = server.requests("/api/Birim/EkleGuncelle");
        if (istekler.empty()) return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(istekler.back().field("data"))).object();
    }
};

// The texts are built from several fields: the unit's own code is added in brackets only when it
// has one, and the stock count only when it is above zero. Of the rows in the table, Adet with 4
// stocks is the one whose delete tip gives the reason instead of "Sil".
TEST_F(BirimlerTest, RowTextsAndSearchByCode)
{
    auto* s = ac();
    struct Satir {
        int satir;
        const char* baslik;
        const char* alt;
        const char* silIpucu;
    };
    const Satir satirlar[] = {
        {0, "Adet  (AD)", "e-Fatura: C62 – Adet  •  4 stokta kullanılıyor", "Stoklarda kullanılıyor"},
        {1, "Kasa", "e-Fatura: NAR", "Sil"},
        {3, "Paket  (PK)", "e-Fatura kodu yok (otomatik tahmin edilir)", "Sil"},
    };
    const auto* m = s->gorunum()->model();
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(r.baslik);
        EXPECT_EQ(m->index(r.satir, 0).data(ListeKartRol::Baslik).toString(), k(r.baslik));
        EXPECT_EQ(m->index(r.satir, 0).data(ListeKartRol::AltYazi).toString(), k(r.alt));
        const auto ogeler = m->index(r.satir, 0).data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>();
        ASSERT_EQ(ogeler.size(), 2);
        EXPECT_EQ(ogeler[0].ipucu, k("Düzenle"));
        EXPECT_EQ(ogeler[1].ipucu, k(r.silIpucu));
    }
    EXPECT_EQ(Birimler::eFaturaKodlari().size(), 21);
    // Neither the name nor the own code of any unit contains "kg". Çuval matches through its
    // e-invoice code KGM, which also shows that letter case does not matter.
    yaz(s->aramaKutusu(), k("kg"));
    ASSERT_TRUE(bekleyin([&] { return s->gorunum()->model()->rowCount() == 1; }));
    EXPECT_EQ(s->gorunum()->model()->index(0, 0).data(ListeKartRol::Baslik).toString(), k("Çuval"));
    // A search that leaves nothing says so in place of the list.
    yaz(s->aramaKutusu(), k("zzz"));
    ASSERT_TRUE(bekleyin([&] { return s->gorunum()->model()->rowCount() == 0; }));
    auto* bosArama = s->findChild<QLabel*>("aramaBosMetni");
    ASSERT_NE(bosArama, nullptr);
    EXPECT_TRUE(bosArama->isVisible());
    EXPECT_EQ(bosArama->text(), k("Birim yok. + ile ekleyin."));
    EXPECT_FALSE(s->gorunum()->isVisible());
    yaz(s->aramaKutusu(), QString());
    ASSERT_TRUE(bekleyin([&] { return s->gorunum()->isVisible(); }));
    EXPECT_FALSE(bosArama->isVisible());
}

// Three forms of refusal go through the same steps: a message is shown as it came, while a missing
// and an empty one both fall back to the general text.
TEST_F(BirimlerTest, DeleteKeyAsksFirstAndARefusalShowsTheReason)
{
    auto* s = ac();
    struct Satir {
        const char* ad;
        std::string cevap;
        const char* mesaj;
    };
    const Satir satirlar[] = {
        {"with the server's message", R"({"ok":false,"mesaj":"Bu birim stok kartlarında kullanılıyor, silinemez."})",
         "Bu birim stok kartlarında kullanılıyor, silinemez."},
        {"without a message", R"({"ok":false})", "Bir hata oluştu."},
        {"with an empty message", R"({"ok":false,"mesaj":""})", "Bir hata oluştu."},
    };
    QAbstractItemView* v = s->gorunum();
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(r.ad);
        ret("/Birim/Sil", r.cevap);
        // Requests and warnings are cleared for each case. Otherwise the wait below would be met
        // by the previous case's warning, and the single-request check would count older deletes.
        server.clearRequests();
        gozcu.sifirla();
        v->setFocus();
        // Row 1 is Kasa with id 2, a unit no stock uses, so the page asks the question and the
        // refusal comes from the server.
        v->setCurrentIndex(v->model()->index(1, 0));
        tusaBas(v, Qt::Key_Delete);
        ASSERT_TRUE(bekleyin([&] { return bul("onay") != nullptr; }));
        EXPECT_EQ(bul<QLabel>("mesaj")->text(), k("'Kasa' birimi silinsin mi?"));
        tikla(bul<QPushButton>("onayla"));
        ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
        EXPECT_EQ(gozcu.uyarilar.front().baslik, k("Silinemedi"));
        EXPECT_EQ(gozcu.uyarilar.front().mesaj, k(r.mesaj));
        EXPECT_EQ(tekIstek("/Birim/Sil"), (Alanlar{{"id", "2"}}));
        ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr; }));
        EXPECT_EQ(server.count("/api/Birim/Listele"), 0);  // the list stays as it was
        EXPECT_EQ(v->model()->rowCount(), 4);
    }
}

// The first load shows its progress; the reload after a delete replaces the rows in place.
TEST_F(BirimlerTest, ReloadKeepsTheRowsWithoutASpinner)
{
    const std::string liste = R"([{"id":1,"kodu":"AD","adi":"Adet","evrenselKod":"C62","stokSayisi":4},
                                  {"id":2,"kodu":"","adi":"Kasa","evrenselKod":"NAR","stokSayisi":0}])";
    // The answer is held back for 400 ms, which leaves time to see the progress indicator before
    // the rows arrive.
    cevap("/Birim/Listele", FakeApiServer::Cevap{200, "application/json; charset=utf-8", FakeApiServer::zarf(liste), 400});
    auto* s = new Birimler(false);
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return bul("yukleniyor") != nullptr && bul("yukleniyor")->isVisible(); }));
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));

    veri("/Birim/Sil", R"({"ok":true})");
    // The second list has one row and is held for 600 ms. It is set before the delete so that the
    // reload is sure to receive it.
    cevap("/Birim/Listele", FakeApiServer::Cevap{200, "application/json; charset=utf-8",
                                                 FakeApiServer::zarf(R"([{"id":1,"kodu":"AD","adi":"Adet","evrenselKod":"C62","stokSayisi":4}])"), 600});
    QAbstractItemView* v = s->gorunum();
    v->setFocus();
    v->setCurrentIndex(v->model()->index(1, 0));
    tusaBas(v, Qt::Key_Delete);
    ASSERT_TRUE(bekleyin([&] { return bul("onay") != nullptr; }));
    tikla(bul<QPushButton>("onayla"));
    // The request has arrived but its answer is still held, so the checks that follow see the page
    // in the middle of the reload: loading, no indicator, and both old rows still visible.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Birim/Listele") == 2; }));
    EXPECT_TRUE(s->yukleniyor());
    EXPECT_FALSE(bul("yukleniyor")->isVisible());
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->model()->rowCount(), 2);
    ASSERT_TRUE(bekleyin([&] { return !s->yukleniyor(); }));
    EXPECT_EQ(v->model()->rowCount(), 1);
    EXPECT_TRUE(v->isVisible());
}

TEST_F(BirimlerTest, CustomCodeStaysAndAutomaticSendsNothing)
{
    auto* s = ac();
    // Untouched: the custom code goes back as it was.
    kartaBas(s, 1);
    ASSERT_TRUE(bekleyin([&] { return bul<NewDropdownWidget>("evrenselKod") != nullptr; }));
    auto* kod = bul<NewDropdownWidget>("evrenselKod");
    // 23 entries: the automatic choice first, the 21 built-in codes, and last an extra one for
    // NAR, which is not among them.
    ASSERT_EQ(kod->items().size(), 23);
    EXPECT_EQ(kod->items().front().ad, k("Otomatik (addan tahmin)"));
    EXPECT_EQ(kod->items()[1].ad, k("C62 – Adet"));
    EXPECT_EQ(kod->items().back().ad, k("NAR – Özel"));
    EXPECT_EQ(kod->secili()->kod, k("NAR"));
    butonaBas("kaydet");
    // Waits for the dialog to close as well as for the request, as the next part opens the same
    // dialog again and looks its fields up by name.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Birim/EkleGuncelle") == 1 && bul("birimDialog") == nullptr; }));
    EXPECT_EQ(gonderilen().value("evrenselKod").toString(), k("NAR"));
    EXPECT_EQ(gonderilen().value("id").toInt(), 2);
    // The save makes the page load its list a second time; the next tap waits for that request, so
    // it does not land before the reload has begun.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Birim/Listele") == 2; }));

    // "Otomatik": an empty code.
    kartaBas(s, 0);
    ASSERT_TRUE(bekleyin([&] { return bul<NewDropdownWidget>("evrenselKod") != nullptr; }));
    EXPECT_EQ(bul("birimNotu") != nullptr, true);
    // Setting the index from code does not count as a user's choice, so the activated signal is
    // sent by hand after it. Index 0 is the automatic entry.
    bul<NewDropdownWidget>("evrenselKod")->setCurrentIndex(0);
    Q_EMIT bul<NewDropdownWidget>("evrenselKod")->activated(0);
    butonaBas("kaydet");
    // The second request must be in before reading, or gonderilen() would still return the first
    // save with NAR in it.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Birim/EkleGuncelle") == 2; }));
    EXPECT_EQ(gonderilen().value("evrenselKod").toString(), QString());
}

// The same dialog is used for both refusals: the blank name is caught before anything is sent, the
// taken name only by the server.
TEST_F(BirimlerTest, BlankNameRefusedAndServerRefusalKeepsTheDialog)
{
    auto* s = ac();
    tikla(s->findChild<QToolButton*>("yeniBirim"));
    ASSERT_TRUE(bekleyin([&] { return bul<QLineEdit>("birimAdi") != nullptr; }));
    yaz(bul("birimAdi"), k("   "));
    butonaBas("kaydet");
    // The message is looked for inside the top dialog, not on the page behind it.
    ASSERT_TRUE(bekleyin([&] { return ustDialog()->findChild<SnackBar*>() != nullptr; }));
    EXPECT_EQ(ustDialog()->findChild<SnackBar*>()->mesaj(), k("Birim adı zorunlu."));
    EXPECT_EQ(server.count("/api/Birim/EkleGuncelle"), 0);

    ret("/Birim/EkleGuncelle", R"({"ok":false,"mesaj":"Bu ad kullanılıyor."})");
    yaz(bul("birimAdi"), k(" Koli "));
    yaz(bul("birimKodu"), k(" KL "));
    tusaBas(bul("birimKodu"), Qt::Key_Return);
    // The message from the blank name may still be on screen, so the wait compares the text as
    // well as the request count. The dialog is checked for null because the condition is polled
    // while windows change.
    ASSERT_TRUE(bekleyin([&] {
        auto* b = ustDialog() ? ustDialog()->findChild<SnackBar*>() : nullptr;
        return server.count("/api/Birim/EkleGuncelle") == 1 && b && b->mesaj() == k("Bu ad kullanılıyor.");
    }));
    EXPECT_EQ(gonderilen().value("adi").toString(), k("Koli"));
    EXPECT_EQ(gonderilen().value("kodu").toString(), k("KL"));
    EXPECT_NE(bul("birimDialog"), nullptr);
    // Trimming applies to what is sent, not to the box: "Koli" goes out while the user still sees
    // the text as typed.
    EXPECT_EQ(bul<QLineEdit>("birimAdi")->text(), k(" Koli "));
}

TEST_F(BirimlerTest, ReadOnlyUserSeesNoWriteActions)
{
    // Replaces the write rights stored by SetUp, and so has to come before ac().
    LocalStorage::instance().setString(Anahtar::yetkiJson, k(R"({"rol":"x","moduller":{"stok":1},"sayfalar":[]})"));
    auto* s = ac();
    EXPECT_EQ(s->findChild<QToolButton*>("yeniBirim"), nullptr);
    const auto ogeler = s->gorunum()->model()->index(0, 0).data(ListeKartRol::SagOgeler);
    EXPECT_FALSE(ogeler.isValid());  // the chevron only
    kartaBas(s, 0);
    // There is no event to wait for when nothing should happen, so the test lets time pass and
    // then looks for the dialog.
    dolas(100);
    EXPECT_EQ(bul("birimDialog"), nullptr);
    // The keyboard is tried separately, since Delete does not depend on the row buttons that are
    // missing here.
    s->gorunum()->setCurrentIndex(s->gorunum()->model()->index(1, 0));
    tusaBas(s->gorunum(), Qt::Key_Delete);
    dolas(100);
    EXPECT_EQ(bul("onay"), nullptr);
}

TEST_F(BirimlerTest, EditorPicksAUnitByName)
{
    veri("/Stok/SiradakiKod", R"("STK-0001")");
    auto* editor = new StokYonetim(std::nullopt);
    // The editor's result is not awaited; the dialog stays open while the test works in it.
    auto sonuc = baslat(Kit::dialogAc<bool>(editor));
    ASSERT_TRUE(bekleyin([&] { return bul("birimSec") != nullptr; }));
    bul<QPushButton>("birimSec")->setFocus();
    tusaBas(bul("birimSec"), Qt::Key_Space);
    // The picker is checked for null before its state is read, as it appears only some time after
    // the key press. On a timeout the output gives its state, or -1 if it never opened, and the
    // number of list requests.
    ASSERT_TRUE(bekleyin([&] { return bul<Birimler>("birimler") && bul<Birimler>("birimler")->durum() == SayfaTabani::Durum::Icerik; }, 3000))
        << (bul<Birimler>("birimler") ? int(bul<Birimler>("birimler")->durum()) : -1) << " " << server.count("/api/Birim/Listele");
    auto* s = bul<Birimler>("birimler");
    // As a picker the page has another title and leaves out the note that the plain page shows.
    EXPECT_EQ(s->baslik(), k("Birim Seç"));
    EXPECT_EQ(bul("birimNotu"), nullptr);
    // The keyboard: the first row and Enter.
    s->gorunum()->setFocus();
    s->gorunum()->setCurrentIndex(s->gorunum()->model()->index(0, 0));
    tusaBas(s->gorunum(), Qt::Key_Return);
    // The picker closing and the editor taking the unit over are two steps, so both are waited for
    // before the box and the record are compared.
    ASSERT_TRUE(bekleyin([&] { return bul("birimler") == nullptr && editor->stok().birimAdi.has_value(); }, 3000));
    EXPECT_EQ(bul<TextBoxWidget>("birimAdi")->text(), k("Adet"));
    EXPECT_EQ(editor->stok().birimAdi, k("Adet"));
}

}  // namespace

namespace {
// Calls the picker directly, without the editor, and chooses with a tap instead of Enter.
TEST_F(BirimlerTest, PickerReturnsTheTappedUnit)
{
    auto sonuc = baslat(Birimler::sec());
    ASSERT_TRUE(bekleyin([&] { return bul<Birimler>("birimler") && bul<Birimler>("birimler")->durum() == SayfaTabani::Durum::Icerik; }));
    kartaBas(bul<Birimler>("birimler"), 0);
    // The result may be read only once it is ready. It then holds an optional, which is checked
    // before the unit inside is used.
    ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));
    ASSERT_TRUE(sonuc->has_value());
    EXPECT_EQ((*sonuc)->adi, k("Adet"));
}
}  // namespace
