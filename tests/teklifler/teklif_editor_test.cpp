// The quote editor as a user meets it: a new quote's defaults and its rate, stocks picked in and
// converted, the line dialog, the totals, reordering by keyboard and by the handle, the save
// check and what a save sends, the leave guard, an existing quote and one that fails to load,
// the side panel's settings, and the paired fields on a narrow window.
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/theme/corporate.theme.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/kit/satir.listesi.h"
#include "library/widgets/liste.kart.h"
#include "library/widgets/textbox.widget.h"
#include "pages/teklifler/teklif.ekle.guncelle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <vector>

namespace {

using namespace testortam;

// Builds a stock record as the picker would return it. In these tests currency 1 is lira and 2 is
// dollar, the same numbers the quote's dovizTuru uses, so a stock with another number than the
// quote gets its price converted.
EntStok stok(qint64 id, const char* ad, std::optional<qint64> doviz, double fiyat)
{
    EntStok s;
    s.id = id;
    s.stokAdi = k(ad);
    s.birimAdi = k("Adet");
    s.dovizId = doviz;
    s.tanimliFiyat = fiyat;
    return s;
}

// Opens the real quote page as a full dialog over the fake server, with the stock and customer
// pickers replaced by stubs. A test first sets its stored values, server answers and pick results,
// then calls ac(), and only after that uses sayfa, kapandi and the helpers that look inside the
// page.
class TeklifEditoru : public Ortam {
protected:
    // Gives every test the same defaults: full rights, an empty price list, a rate of 41,25 and
    // saves that succeed. An answer a test sets for the same path before ac() takes the place of
    // the one given here.
    void SetUp() override
    {
        Ortam::SetUp();
        LocalStorage::instance().setString(Anahtar::yetkiJson, k(R"({"tamYetki":true})"));
        veri("/FiyatListesi/Listele", "[]");
        veri("/Kur/Usd", R"({"ok":true,"kur":41.25,"tarih":"16.12.2026"})");
        veri("/Teklif/TeklifEkleGuncelle", "true");
        veri("/Ayar/AyarlariKaydet", "true");
        // The stub notes the search text it was called with and hands back whatever the test put
        // in secilecekStoklar. It never suspends, so it reads the fixture's fields at the moment
        // the page asks, not when the hook is set.
        SayfaBaglantilari::stokSec = [this](QString aranan) -> QCoro::Task<std::optional<QList<EntStok>>> {
            arananlar.append(aranan);
            co_return secilecekStoklar;
        };
        SayfaBaglantilari::cariSec = [this]() -> QCoro::Task<std::optional<EntCari>> { co_return secilecekCari; };
    }
    // The hooks are process-wide and their lambdas hold this fixture's address. GoogleTest makes a
    // new fixture for each test, so a hook left in place would call into a destroyed object.
    void TearDown() override
    {
        SayfaBaglantilari::stokSec = nullptr;
        SayfaBaglantilari::cariSec = nullptr;
        Ortam::TearDown();
    }

    // Shows the page and returns once it is visible and has left the loading state, which may also
    // mean the error state. It does not wait for the exchange rate, so a test that depends on the
    // rate must wait for that itself. Calling it again points sayfa and kapandi at the new page.
    TeklifEkleGuncelle* ac(std::optional<EntTeklif> t = std::nullopt, bool kopya = false)
    {
        sayfa = new TeklifEkleGuncelle(std::move(t), kopya);
        // Emplaced anew on each call, so the result of an earlier page cannot be taken for this
        // one's.
        kapandi.emplace(baslat(Kit::dialogAc<bool>(sayfa, Kit::DialogBoyutu{.full = true, .appBar = true, .tamForm = true})));
        EXPECT_TRUE(bekleyin([&] { return sayfa->isVisible() && sayfa->durum() != SayfaTabani::Durum::Yukleniyor; }));
        return sayfa;
    }
    // Searches the whole widget tree of the page by object name. A wrong name or a wrong type
    // gives nullptr, and most callers use the result unchecked, so a widget renamed in the page
    // must be renamed here too.
    template<class T = QWidget>
    T* w(const char* ad) const
    {
        return sayfa->findChild<T*>(k(ad));
    }
    // A label that does not exist reads as empty text, so a comparison with real text fails the
    // test instead of crashing it.
    QString metin(const char* ad) const { return w<QLabel>(ad) ? w<QLabel>(ad)->text() : QString(); }
    // Adds cards through the search box and the (stubbed) stock picker.
    void stokEkle(QList<EntStok> stoklar)
    {
        secilecekStoklar = std::move(stoklar);
        // The picker and the adding run asynchronously, so the count before Enter is what tells
        // that new cards have arrived. The list given must not be empty, or the wait below runs
        // out.
        const int once = int(sayfa->detaylar().size());
        tusaBas(w<TextBoxWidget>("stokArama")->editor(), Qt::Key_Return);
        // A failed ASSERT leaves only this helper; the calling test goes on with the lines it has.
        ASSERT_TRUE(bekleyin([&] { return sayfa->detaylar().size() > once; }));
    }
    // A line without a name gives an empty string instead of being skipped, so index i here is
    // still row i of the quote.
    QStringList adlar() const
    {
        QStringList l;
        for (const auto& d : sayfa->detaylar()) l.append(d.stokAdi.value_or(QString()));
        return l;
    }
    // Opens the line dialog of row `r` with a click on the row.
    QWidget* satiraTikla(int r)
    {
        // The namespace is needed because this method hides the kit's function of the same name.
        testortam::satiraTikla(sayfa->kalemListesi(), r);
        // The result of the wait is not checked: if no dialog opens, the caller gets nullptr and
        // has to test for it.
        bekleyin([] { return bul("kalemDialog") != nullptr && bul("kalemDialog")->isVisible(); });
        return bul("kalemDialog");
    }

    // Set by ac() and not deleted here. After a page has closed, the tests open a new one before
    // using this pointer again.
    TeklifEkleGuncelle* sayfa = nullptr;
    // Three layers: the outer optional is empty until ac() has run, Sonuc becomes ready when the
    // dialog closes, and the inner optional carries the value the dialog closed with. Hence
    // **kapandi for that value.
    std::optional<Sonuc<std::optional<bool>>> kapandi;
    // What the picker stubs return; nullopt, the starting value, stands for a picker that gives no
    // choice.
    std::optional<QList<EntStok>> secilecekStoklar;
    std::optional<EntCari> secilecekCari;
    // The search texts passed to the stock picker, one entry for each call, in order.
    QStringList arananlar;
};

TEST_F(TeklifEditoru, YeniTeklifVarsayilanlarVeKur)
{
    // Stored with a decimal point, shown in the box with a comma and two decimals: "40.5" becomes
    // "40,50".
    LocalStorage::instance().setString(k(Anahtar::sonUsdKur), k("40.5"));
    LocalStorage::instance().setString(k(Anahtar::varsayilanSartlar), k("15 gün geçerlidir."));
    // The answer is held back 300 ms. Without the delay the fresh rate could be in the box before
    // the test has seen the stored one.
    cevap("/Kur/Usd", FakeApiServer::Cevap{200, "application/json; charset=utf-8", FakeApiServer::zarf(R"({"ok":true,"kur":41.25,"tarih":"16.12.2026"})"), 300});
    ac();
    EXPECT_EQ(metin("appBarBaslik"), k("Teklif Oluştur"));
    EXPECT_EQ(w<QComboBox>("dovizTuru")->currentText(), k("Dolar"));
    // The stored rate first; then the server's fresh one replaces it.
    EXPECT_EQ(w<TextBoxWidget>("dovizKuru")->text(), k("40,50"));
    // Proves that the value just read came from storage, since the server's answer is still
    // awaited.
    EXPECT_TRUE(sayfa->kurYukleniyor());
    ASSERT_TRUE(bekleyin([&] { return !sayfa->kurYukleniyor(); }));
    EXPECT_EQ(w<TextBoxWidget>("dovizKuru")->text(), k("41,25"));
    EXPECT_EQ(sayfa->teklif().dovizKuru, 41.25);

    tikla(w<QToolButton>("ekBilgiler"));
    ASSERT_TRUE(sayfa->ekBilgilerAcik());
    EXPECT_EQ(w<TextBoxWidget>("sartlar")->text(), k("15 gün geçerlidir."));
    EXPECT_EQ(metin("fisNo"), k("Kayıttan sonra otomatik atanır"));
    // Tax is shown by default, which is why the totals in the other tests of new quotes include 20
    // % KDV.
    EXPECT_TRUE(w<QCheckBox>("kdvGozuksun")->isChecked());
    EXPECT_TRUE(w<QLabel>("kalemYok")->isVisible());
}

TEST_F(TeklifEditoru, YaziliKuruGecGelenCevapEzmez)
{
    // The 400 ms leave time to type a rate while the page's own request is still on its way.
    cevap("/Kur/Usd", FakeApiServer::Cevap{200, "application/json; charset=utf-8", FakeApiServer::zarf(R"({"ok":true,"kur":41.25,"tarih":"16.12.2026"})"), 400});
    ac();
    // The test means something only while the answer is outstanding; had it arrived already, the
    // typing would simply come last.
    ASSERT_TRUE(sayfa->kurYukleniyor());
    yaz(w<TextBoxWidget>("dovizKuru"), k("39,8"));
    ASSERT_TRUE(bekleyin([&] { return !sayfa->kurYukleniyor(); }));
    // The text stays exactly as typed, without being filled up to "39,80".
    EXPECT_EQ(w<TextBoxWidget>("dovizKuru")->text(), k("39,8"));
    tusaBas(w<TextBoxWidget>("dovizKuru")->editor(), Qt::Key_Tab);  // leaving the box takes the rate
    EXPECT_EQ(sayfa->teklif().dovizKuru, 39.8);

    // The button asks for the fresh rate on purpose: that one replaces what was typed.
    cevap("/Kur/Usd", FakeApiServer::ok(R"({"ok":true,"kur":41.5,"tarih":"16.12.2026"})"));
    tikla(w<QToolButton>("guncelKur"));
    ASSERT_TRUE(bekleyin([&] { return sayfa->teklif().dovizKuru == 41.5; }));
    EXPECT_EQ(snackMetni(), k("TCMB 16.12.2026 efektif satış kuru: 41,50 ₺"));
    // The page had already asked for a rate on opening, so back() picks the request made by the
    // button. Its tazele field is what asks the server for a fresh rate.
    EXPECT_EQ(server.requests("/api/Kur/Usd").back().field("tazele"), "true");

    // A failed request must leave the rate in use alone: 41,5 stays and the user is only told.
    cevap("/Kur/Usd", FakeApiServer::fail(2, "yok"));
    tikla(w<QToolButton>("guncelKur"));
    ASSERT_TRUE(bekleyin([&] { return snackMetni() == k("Güncel kur alınamadı; kuru elle girebilirsiniz."); }));
    EXPECT_EQ(sayfa->teklif().dovizKuru, 41.5);
}

TEST_F(TeklifEditoru, StokEklemeCevirmeVeToplamlar)
{
    // A rate of 40 keeps the conversions easy to check: 100 lira / 40 = 2,5 dollars.
    veri("/Kur/Usd", R"({"ok":true,"kur":40,"tarih":"16.12.2026"})");
    ac();
    // Prices are converted at the rate the quote holds at that moment, so the stock may be added
    // only once 40 has replaced the starting value.
    ASSERT_TRUE(bekleyin([&] { return sayfa->teklif().dovizKuru == 40.0; }));
    yaz(w<TextBoxWidget>("stokArama"), k("vida"));
    stokEkle({stok(1, "Vida", 1, 100)});
    EXPECT_EQ(arananlar, QStringList{k("vida")});
    // The box is cleared after the pick, so the next stokEkle() searches with empty text.
    EXPECT_EQ(w<TextBoxWidget>("stokArama")->text(), QString());
    EXPECT_EQ(sayfa->detaylar()[0].stokBirimFiyat, 2.5);
    EXPECT_EQ(snackMetni(), k("1 kalemin fiyatı teklif kuruyla (40,00) Dolara çevrildi."));

    // Two dollar lines: 2 x 10 and 1 x 5.5, the quantity typed in the line dialog.
    QWidget* d = satiraTikla(0);
    ASSERT_NE(d, nullptr);
    yaz(d->findChild<QLineEdit*>(k("birimFiyat")), k("10"));
    yaz(d->findChild<QLineEdit*>(k("miktar")), k("2"));
    // The line total follows the typing, 2 x 10 = 20, before anything is saved to the quote.
    EXPECT_EQ(d->findChild<QLineEdit*>(k("satirToplam"))->text(), k("20,00"));
    basGorunce("kaydet");
    ASSERT_TRUE(bekleyin([&] { return sayfa->detaylar()[0].stokSatirToplam == 20.0; }));
    stokEkle({stok(2, "Somun", 2, 5.5)});
    // 20 + 5,5 = 25,50; 20 % KDV on that is 5,10; together 30,60; at the rate of 40 that makes
    // 1.224,00 lira.
    EXPECT_EQ(metin("araToplam"), k("25,50 $"));
    EXPECT_EQ(metin("kdvToplam"), k("5,10 $"));
    EXPECT_EQ(metin("genelToplam"), k("30,60 $"));
    EXPECT_EQ(metin("tlToplam"), k("1.224,00 ₺"));

    tikla(w<QToolButton>("ekBilgiler"));
    tikla(w<QCheckBox>("kdvGozuksun"));
    // Hiding the tax fields takes the tax out of the sum as well, so the grand total falls back to
    // the subtotal of 25,50.
    EXPECT_EQ(metin("kdvToplam"), k("0,00 $"));
    EXPECT_EQ(metin("genelToplam"), k("25,50 $"));

    // A lira quote at rate 1.0001 leaves a dollar price as it is and says why.
    tikla(w<QPushButton>("panelTamam"));
    w<QComboBox>("dovizTuru")->setFocus();
    tusaBas(w<QComboBox>("dovizTuru"), Qt::Key_Up);  // "TL"
    ASSERT_EQ(sayfa->teklif().dovizTuru, 1);
    // Typed with a point this time; the box reads it as a decimal just as it does a comma.
    yaz(w<TextBoxWidget>("dovizKuru"), k("1.0001"));
    tusaBas(w<TextBoxWidget>("dovizKuru")->editor(), Qt::Key_Tab);
    stokEkle({stok(3, "Pul", 2, 3.333)});
    // Compared with the untouched price on purpose: a conversion at this rate would have given
    // 3,333 x 1,0001 = 3,3333333.
    EXPECT_EQ(sayfa->detaylar().back().stokBirimFiyat, 3.333);
    EXPECT_EQ(snackMetni(), k("1 kalemin fiyatı farklı para biriminde ama kur girilmemiş; fiyatlar çevrilmedi."));
}

TEST_F(TeklifEditoru, KalemDialoguToplamdanFiyat)
{
    ac();
    // The button adds an empty line to the quote first and then opens its dialog, so the line
    // exists whether or not the dialog is saved.
    tikla(w<QPushButton>("bosKalem"));
    ASSERT_TRUE(bekleyin([] { return bul("kalemDialog") != nullptr && bul("kalemDialog")->isVisible(); }));
    QWidget* d = bul("kalemDialog");
    EXPECT_EQ(d->findChild<QLineEdit*>(k("miktar"))->text(), k("1"));
    EXPECT_EQ(d->findChild<QLineEdit*>(k("birimFiyat"))->text(), k("0,00"));
    yaz(d->findChild<QLineEdit*>(k("miktar")), k("3"));
    yaz(d->findChild<QLineEdit*>(k("satirToplam")), k("100"));
    // Typing a total works the unit price out backwards: 100 / 3, kept at full precision. Rounded
    // to 33,33 it would give a line total of 99,99 instead of the 100 that was typed.
    EXPECT_EQ(d->findChild<QLineEdit*>(k("birimFiyat"))->text(), k("33,333333333333336"));
    yaz(d->findChild<QLineEdit*>(k("miktar")), QString());
    yaz(d->findChild<QLineEdit*>(k("satirToplam")), k("50"));
    // With the quantity empty there is nothing to divide 50 by, so the price becomes 0 rather than
    // an infinite or leftover value.
    EXPECT_EQ(d->findChild<QLineEdit*>(k("birimFiyat"))->text(), k("0,00"));
    yaz(d->findChild<QLineEdit*>(k("stokAdi")), k("Montaj"));
    basGorunce("kaydet");
    // The size is 1 even before saving, because the empty line is already there; the name being
    // set is what shows that the dialog's values have arrived.
    ASSERT_TRUE(bekleyin([&] { return sayfa->detaylar().size() == 1 && sayfa->detaylar()[0].stokAdi; }));
    EXPECT_EQ(sayfa->detaylar()[0].stokAdi, k("Montaj"));
    EXPECT_EQ(sayfa->detaylar()[0].stokMiktar, 1.0);  // an empty quantity is saved as 1

    // İptal changes nothing; the empty line added by the button stays.
    tikla(w<QPushButton>("bosKalem"));
    ASSERT_TRUE(bekleyin([] { return bul("kalemDialog") != nullptr && bul("kalemDialog")->isVisible(); }));
    yaz(bul("kalemDialog")->findChild<QLineEdit*>(k("stokAdi")), k("Silinmeyecek"));
    basGorunce("iptal");
    ASSERT_TRUE(bekleyin([] { return bul("kalemDialog") == nullptr; }));
    ASSERT_EQ(sayfa->detaylar().size(), 2);
    // The name is still unset, not an empty string: nothing typed into the cancelled dialog
    // reached the line.
    EXPECT_EQ(sayfa->detaylar()[1].stokAdi, std::nullopt);
}

TEST_F(TeklifEditoru, SatirlarKlavyeVeTutamaklaTasinir)
{
    ac();
    // Prices 1, 2 and 3 make the subtotal 6,00 and, with 20 % KDV, the total 7,20 in whatever
    // order the lines stand.
    stokEkle({stok(1, "A", 2, 1), stok(2, "B", 2, 2), stok(3, "C", 2, 3)});
    SatirListesi* l = sayfa->kalemListesi();
    // The cast is unchecked and relies on the page giving its list a ListeKartDelegate; with
    // another delegate type every layout lookup below would be undefined behaviour.
    auto* delegate = static_cast<ListeKartDelegate*>(l->itemDelegate());
    // Works out where the parts of a card lie from the row's present rectangle. The result goes
    // stale when rows move or the list scrolls, so it is asked for again before each drag.
    const auto yerlesim = [&](int r) {
        const QModelIndex i = l->model()->index(r, 0);
        return delegate->yerlesim(l->visualRect(i), i, l);
    };
    // The lines in order, numbered on their cards and by siraNo; the totals never move with them.
    const auto sirayla = [&](const QStringList& beklenen) {
        EXPECT_EQ(adlar(), beklenen);
        for (int i = 0; i < sayfa->detaylar().size(); ++i) {
            EXPECT_EQ(sayfa->detaylar()[i].siraNo, i + 1);
            // The card title carries the number too, as in "1. A". value(i) gives an empty string
            // when the quote has more lines than expected, so the check fails instead of reading
            // past the end.
            EXPECT_EQ(l->model()->index(i, 0).data(ListeKartRol::Baslik).toString(), QStringLiteral("%1. %2").arg(i + 1).arg(beklenen.value(i)));
        }
        EXPECT_EQ(metin("araToplam"), k("6,00 $"));
        EXPECT_EQ(metin("genelToplam"), k("7,20 $"));
    };
    // Row `r` taken by its handle and let go at height `y` of the list.
    const auto surukle = [&](int r, int y) {
        // The avatar area of the card is the drag handle. All positions are in viewport
        // coordinates, and only the height changes during the drag.
        const QPoint tutamak = yerlesim(r).avatar.center().toPoint();
        QTest::mousePress(l->viewport(), Qt::LeftButton, {}, tutamak);
        // A move has no button of its own, so the left button goes into the held buttons; without
        // it the list would see a plain hover, not a drag. sendEvent delivers it at once, ahead of
        // the release.
        QMouseEvent hareket(QEvent::MouseMove, QPointF(tutamak.x(), y), l->viewport()->mapToGlobal(QPointF(tutamak.x(), y)), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l->viewport(), &hareket);
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, QPoint(tutamak.x(), y));
    };
    const auto satir = [&](int r) { return l->visualRect(l->model()->index(r, 0)); };
    sirayla({k("A"), k("B"), k("C")});

    l->setFocus();
    l->setCurrentIndex(l->model()->index(0, 0));
    tusaBas(l, Qt::Key_Down, Qt::AltModifier);
    sirayla({k("B"), k("A"), k("C")});
    // The current row travels with the moved line, so pressing the same key again carries on with
    // that line.
    EXPECT_EQ(l->currentIndex().row(), 1);
    tusaBas(l, Qt::Key_Down, Qt::AltModifier);
    sirayla({k("B"), k("C"), k("A")});
    EXPECT_EQ(l->currentIndex().row(), 2);
    tusaBas(l, Qt::Key_Down, Qt::AltModifier);  // the last line goes no further
    sirayla({k("B"), k("C"), k("A")});
    tusaBas(l, Qt::Key_Up, Qt::AltModifier);
    sirayla({k("B"), k("A"), k("C")});
    EXPECT_EQ(l->currentIndex().row(), 1);
    tusaBas(l, Qt::Key_Up, Qt::AltModifier);
    sirayla({k("A"), k("B"), k("C")});
    EXPECT_EQ(l->currentIndex().row(), 0);
    tusaBas(l, Qt::Key_Up, Qt::AltModifier);  // nor the first
    sirayla({k("A"), k("B"), k("C")});

    // By the handle: line 1 below line 3, back above line 1, then the last between the first two.
    surukle(0, satir(2).bottom() - 2);
    sirayla({k("B"), k("C"), k("A")});
    EXPECT_EQ(bul("kalemDialog"), nullptr);  // the handle does not open the line
    surukle(2, satir(0).top() + 2);
    sirayla({k("A"), k("B"), k("C")});
    // C is let go at the upper edge of row 1, which is B's, and so lands between A and B.
    surukle(2, satir(1).top() + 2);
    sirayla({k("A"), k("C"), k("B")});
    surukle(1, satir(1).center().y() + 1);  // let go where it was
    sirayla({k("A"), k("C"), k("B")});
    EXPECT_EQ(bul("kalemDialog"), nullptr);

    // Delete asks first; the row's "Sil" asks too.
    l->setCurrentIndex(l->model()->index(0, 0));
    tusaBas(l, Qt::Key_Delete);
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    EXPECT_EQ(ustUyari()->mesaj, k("Seçilen satırı silmek istediğinize emin misiniz?"));
    basGorunce("evet");
    ASSERT_TRUE(bekleyin([&] { return sayfa->detaylar().size() == 2; }));
    EXPECT_EQ(adlar(), (QStringList{k("C"), k("B")}));
    // A, priced 1, is gone; C and B leave 3 + 2 = 5.
    EXPECT_EQ(metin("araToplam"), k("5,00 $"));
    // Taken once for B's row and used for both clicks on "Sil", which works because answering no
    // leaves the rows where they are.
    const QList<QRectF> sag = yerlesim(1).sagOgeler;
    ASSERT_EQ(sag.size(), 3);  // the total, "Düzenle", "Sil"
    noktayaTikla(l, sag.at(2).center().toPoint());
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    basGorunce("hayir");
    // Waits for the list's own asking state to end as well as for the question to vanish, so that
    // the next click on "Sil" meets a list that is ready to ask again.
    ASSERT_TRUE(bekleyin([&] { return !ustUyari().has_value() && !l->soruyor(); }));
    EXPECT_EQ(adlar(), (QStringList{k("C"), k("B")}));
    noktayaTikla(l, sag.at(2).center().toPoint());
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    basGorunce("evet");
    ASSERT_TRUE(bekleyin([&] { return sayfa->detaylar().size() == 1; }));
    EXPECT_EQ(adlar(), QStringList{k("C")});
    EXPECT_EQ(bul("kalemDialog"), nullptr);

    // "Düzenle" and Enter open the line's dialog.
    noktayaTikla(l, yerlesim(0).sagOgeler.at(1).center().toPoint());
    ASSERT_TRUE(bekleyin([] { return bul("kalemDialog") != nullptr && bul("kalemDialog")->isVisible(); }));
    basGorunce("iptal");
    ASSERT_TRUE(bekleyin([] { return bul("kalemDialog") == nullptr; }));
    // The keys go to the current row, so focus and current index are set again after the dialog
    // has closed.
    l->setFocus();
    l->setCurrentIndex(l->model()->index(0, 0));
    tusaBas(l, Qt::Key_Return);
    ASSERT_TRUE(bekleyin([] { return bul("kalemDialog") != nullptr && bul("kalemDialog")->isVisible(); }));
    basGorunce("iptal");
    ASSERT_TRUE(bekleyin([] { return bul("kalemDialog") == nullptr; }));
}

// A reader's lines: no "Düzenle" or "Sil" on them, and no key, click or drag changes them.
TEST_F(TeklifEditoru, OkurunSatirlariDegismez)
{
    // Replaces the full rights from SetUp(). It has to happen before ac(), so that the page is
    // opened with the reader's rights.
    LocalStorage::instance().setString(Anahtar::yetkiJson, k(R"({"rol":"Okur","moduller":{"teklif":1}})"));
    veri("/Teklif/TeklifGetirId", R"({"id":57,"musteriId":0,"musteriAdi":"Acme","dovizTuru":1,"dovizKuru":1.0})");
    veri("/Teklif/TeklifDetaylari", R"([{"id":1,"teklifId":57,"siraNo":1,"stokAdi":"Birinci","stokMiktar":1,"stokBirimFiyat":10},
                                        {"id":2,"teklifId":57,"siraNo":2,"stokAdi":"İkinci","stokMiktar":1,"stokBirimFiyat":5}])");
    EntTeklif t;
    t.id = 57;
    ac(t);
    SatirListesi* l = sayfa->kalemListesi();
    ASSERT_TRUE(l->saltOkunur());
    const QModelIndex ilk = l->model()->index(0, 0);
    const auto y = static_cast<ListeKartDelegate*>(l->itemDelegate())->yerlesim(l->visualRect(ilk), ilk, l);
    EXPECT_EQ(y.sagOgeler.size(), 1);  // the total alone
    // Forgets any message seen while opening, so the check at the end counts only what the keys,
    // click and drag below cause.
    gozcu.sifirla();
    l->setFocus();
    l->setCurrentIndex(ilk);
    for (const auto& [tus, ek] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}})
        tusaBas(l, tus, ek);
    // The kit's function directly: the fixture's own satiraTikla() would wait for a dialog that
    // must not come.
    testortam::satiraTikla(l, 0);
    const QPoint tutamak = y.avatar.center().toPoint();
    // Just above the lower edge of the last row, in line with the handle: the same drop that moves
    // a line to the end for a user who may edit.
    const QPoint alt = l->visualRect(l->model()->index(1, 0)).bottomLeft() + QPoint(tutamak.x(), -2);
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, tutamak);
    QTest::mouseMove(l->viewport(), alt);
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, alt);
    // Something that must not happen cannot be waited for, so the event loop runs for a while to
    // let a late dialog or question show itself.
    dolas(50);
    EXPECT_EQ(bul("kalemDialog"), nullptr);
    EXPECT_TRUE(gozcu.uyarilar.empty());
    EXPECT_EQ(adlar(), (QStringList{k("Birinci"), k("İkinci")}));
}

TEST_F(TeklifEditoru, KayitKontroluGonderilenVeKapanis)
{
    gozcu.bas = false;
    ac();
    // The lira total checked at the end is worked out at 41,25, so the fresh rate has to be in
    // place first.
    ASSERT_TRUE(bekleyin([&] { return !sayfa->kurYukleniyor(); }));
    tikla(w<QPushButton>("kaydet"));
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    EXPECT_EQ(ustUyari()->mesaj, k("-Müşteri adını doldurunuz!\n-Listeye stok ekleyiniz!"));
    basGorunce("tamam");
    // The missing customer and the empty list are caught in the page, before any request goes out.
    EXPECT_EQ(server.count("/api/Teklif/TeklifEkleGuncelle"), 0);

    // A customer without an account: the note says one is opened on saving.
    EntCari c;
    // Id 0 marks a customer without an account, which brings up the note in the summary.
    c.id = 0;
    c.unvan = k("Yeni Müşteri A.Ş.");
    c.telefon = k("0212 000 00 00");
    secilecekCari = c;
    tikla(w<TextBoxWidget>("musteriKutusu")->editor());
    ASSERT_TRUE(bekleyin([&] { return metin("appBarBaslik") == k("Yeni Müşteri A.Ş."); }));
    const QList<QLabel*> ozet = w("musteriOzeti")->findChildren<QLabel*>();
    QStringList ozetMetni;
    for (QLabel* x : ozet) ozetMetni.append(x->text());
    EXPECT_TRUE(ozetMetni.contains(k("Cari kaydı yok — kaydedince otomatik cari açılır")));
    stokEkle({stok(5, "Vida", 2, 10)});
    tikla(w<QToolButton>("onay"));
    EXPECT_EQ(w<QToolButton>("onay")->toolTip(), k("Onaylandı"));

    tikla(w<QPushButton>("kaydet"));
    // A save that goes through closes the page by itself, and the dialog's result of true tells
    // the caller so.
    ASSERT_TRUE(bekleyin([&] { return kapandi->hazir(); }));
    EXPECT_EQ(**kapandi, std::optional<bool>(true));
    EXPECT_EQ(snackMetni(), k("Teklif başarıyla kaydedildi!"));
    const auto istek = server.requests("/api/Teklif/TeklifEkleGuncelle");
    ASSERT_EQ(istek.size(), 1u);
    // Compares the names in order, so a field added, dropped or moved in the request fails here.
    EXPECT_EQ(istek[0].fieldNames(), (std::vector<std::string>{"teklif", "detaylar", "musteri"}));
    const QJsonObject t = QJsonDocument::fromJson(QByteArray::fromStdString(istek[0].field("teklif"))).object();
    EXPECT_EQ(t.value("id").toInt(), 0);
    EXPECT_EQ(t.value("musteriAdi").toString(), k("Yeni Müşteri A.Ş."));
    EXPECT_EQ(t.value("fisOnayDurum").toInt(), 1);
    EXPECT_EQ(t.value("dovizTuru").toInt(), 2);
    // One Vida at 10 dollars plus 20 % KDV is 12, times the rate of 41,25 gives 495 lira.
    EXPECT_DOUBLE_EQ(t.value("tlToplam").toDouble(), 12 * 41.25);
    const QJsonArray d = QJsonDocument::fromJson(QByteArray::fromStdString(istek[0].field("detaylar"))).array();
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0].toObject().value("siraNo").toInt(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(istek[0].field("musteri"))).object().value("unvan").toString(),
              k("Yeni Müşteri A.Ş."));
}

TEST_F(TeklifEditoru, AyrilmaHerZamanSorar)
{
    // Set before the page opens, since this test answers each leave question itself with the
    // button it wants.
    gozcu.bas = false;
    ac();
    // Every way out asks, with nothing changed too: Escape, the back arrow, the window's close.
    const std::vector<std::pair<const char*, std::function<void()>>> yollar{
        {"Escape", [&] { tusaBas(w<TextBoxWidget>("musteriKutusu")->editor(), Qt::Key_Escape); }},
        {"geri", [&] { tikla(w<QToolButton>("geri")); }},
        {"pencereyi kapatma", [&] { nav->window()->close(); }},
    };
    for (const auto& [ad, cik] : yollar) {
        SCOPED_TRACE(ad);
        cik();
        ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
        EXPECT_EQ(ustUyari()->mesaj, k("Fişi kaydetmediniz. Çıkış yapmak istiyor musunuz?"));
        basGorunce("hayir");
        // The page's own flag is awaited along with the question, so that the next way out is
        // tried on a page that has finished asking.
        ASSERT_TRUE(bekleyin([&] { return !ustUyari().has_value() && !sayfa->ayrilmaSoruluyor(); }));
        // Gives a wrongly started close the time to finish before the page is checked to be still
        // open.
        dolas(20);
        EXPECT_FALSE(kapandi->hazir());
        EXPECT_TRUE(nav->window()->isVisible());
    }
    tikla(w<QToolButton>("geri"));
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    basGorunce("evet");
    ASSERT_TRUE(bekleyin([&] { return kapandi->hazir(); }));
    EXPECT_TRUE(nav->window()->isVisible());

    // Yes to the window's close lets the window go, with nothing saved.
    ac();
    // This time the question is answered with yes, so it is the window that goes; the page's
    // dialog is still open behind it.
    nav->window()->close();
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    basGorunce("evet");
    ASSERT_TRUE(bekleyin([&] { return !nav->window()->isVisible(); }));
    // The window is shown again and the page closed through kapat(), which needs no answer, so
    // that no open page or pending result is left when the test ends.
    nav->show();
    EXPECT_EQ(server.count("/api/Teklif/TeklifEkleGuncelle"), 0);
    sayfa->kapat();
    ASSERT_TRUE(bekleyin([&] { return kapandi->hazir(); }));
}

TEST_F(TeklifEditoru, MevcutTeklifYuklenirYuklenemeyeniYeniDiyeKaydetmez)
{
    veri("/Teklif/TeklifGetirId",
         R"({"id":57,"musteriId":7,"musteriAdi":"Yıldız Gıda","dovizTuru":1,"eklemeTarihi":"2026-03-02T14:35:00","dovizKuru":1.0,
             "kdvAlanlariGozuksun":true,"fisOnayDurum":2,"fisAciklama":"Şart","teklifTuru":2})");
    // The lines come in reverse order here; the page must sort them by siraNo, which the name
    // check further down shows.
    veri("/Teklif/TeklifDetaylari",
         R"([{"id":2,"teklifId":57,"siraNo":2,"stokAdi":"İkinci","stokMiktar":1,"stokBirimFiyat":5},
             {"id":1,"teklifId":57,"siraNo":1,"stokAdi":"Birinci","stokMiktar":2,"stokBirimFiyat":10}])");
    // The account has no name of its own, so the title has to come from the quote.
    veri("/Cari/CariGetirID", R"({"id":7,"unvan":null,"cariKodu":"C-7","fiyatListeId":0})");
    LocalStorage::instance().setString(k(Anahtar::fisNoOnEk), k("TK-"));
    EntTeklif t;
    t.id = 57;
    t.musteriId = 7;
    ac(t);
    // Loaded, the quote holds the keyboard, so Escape meets the leave question rather than the
    // route around the page, which would close it unasked.
    ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() && sayfa->isAncestorOf(QApplication::focusWidget()); }));
    tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    basGorunce("hayir");
    ASSERT_TRUE(bekleyin([&] { return !ustUyari().has_value() && !sayfa->ayrilmaSoruluyor(); }));
    EXPECT_FALSE(kapandi->hazir());
    // F5 does not read the quote again over what the user changed.
    tikla(w<QToolButton>("onay"));
    tusaBas(QApplication::focusWidget(), Qt::Key_F5);
    dolas(50);
    EXPECT_EQ(server.count("/api/Teklif/TeklifGetirId"), 1);
    EXPECT_EQ(sayfa->teklif().fisOnayDurum, 1);
    EXPECT_FALSE(sayfa->findChild<QToolButton*>(k("yenile"))->isVisible());
    EXPECT_EQ(metin("appBarBaslik"), k("Yıldız Gıda"));  // the quote's name stands in for the account's
    EXPECT_EQ(adlar(), (QStringList{k("Birinci"), k("İkinci")}));
    EXPECT_EQ(w<QComboBox>("dovizTuru")->currentText(), k("TL"));
    EXPECT_EQ(w<TextBoxWidget>("dovizKuru")->text(), k("1,00"));
    // 2 x 10 + 1 x 5 = 25 lira, plus 20 % KDV = 30,00.
    EXPECT_EQ(metin("genelToplam"), k("30,00 ₺"));
    tikla(w<QToolButton>("ekBilgiler"));
    // The number shown is the stored prefix followed by the quote's id.
    EXPECT_EQ(metin("fisNo"), k("TK-57"));
    EXPECT_TRUE(w<QCheckBox>("proforma")->isChecked());
    EXPECT_EQ(w<QPushButton>("teklifTarihi")->text(), k("02.03.2026"));
    // The prefix typed here goes to the company settings once the panel closes.
    yaz(w<TextBoxWidget>("fisNoOnEk"), k("PR-"));
    EXPECT_EQ(metin("fisNo"), k("PR-57"));
    // The label follows each change, but the setting is not sent while the panel is open;
    // otherwise half-typed prefixes would reach the company settings.
    EXPECT_EQ(server.count("/api/Ayar/AyarlariKaydet"), 0);
    tikla(w<QPushButton>("panelTamam"));
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Ayar/AyarlariKaydet") == 1; }));
    EXPECT_EQ(server.requests("/api/Ayar/AyarlariKaydet")[0].field("ayarlar"), R"({"fisNoOnEk":"PR-"})");
    EXPECT_EQ(LocalStorage::instance().getString(k(Anahtar::fisNoOnEk)), k("PR-"));
    tikla(w<QToolButton>("geri"));
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    basGorunce("evet");
    ASSERT_TRUE(bekleyin([&] { return kapandi->hazir(); }));

    // The server gives nothing back: the page says so and offers no save.
    cevap("/Teklif/TeklifGetirId", FakeApiServer::fail(2, "bulunamadı"));
    // The same quote opened a second time, now with a refusal from the server; ac() returns
    // because the error state also ends the loading.
    ac(t);
    EXPECT_EQ(sayfa->durum(), SayfaTabani::Durum::Hata);
    EXPECT_EQ(sayfa->findChild<QLabel*>(k("hataMetni"))->text(), k("Teklif yüklenemedi."));
    EXPECT_FALSE(w<QPushButton>("kaydet")->isVisible());
    // The shortcut has to be refused as well as the hidden button: a save from here would store an
    // empty quote as a new one.
    tusaBas(sayfa, Qt::Key_S, Qt::ControlModifier);
    dolas(50);
    EXPECT_EQ(server.count("/api/Teklif/TeklifEkleGuncelle"), 0);
}

TEST_F(TeklifEditoru, KopyaYeniTeklifOlurVarsayilanSartlarSunucuya)
{
    veri("/Teklif/TeklifGetirId", R"({"id":9,"musteriId":3,"musteriAdi":"Acme","dovizTuru":1,"dovizKuru":1.0,"fisOnayDurum":1,
                                      "teklifOlusturan":"Ayşe","fisAciklama":"Eski şart"})");
    veri("/Teklif/TeklifDetaylari", R"([{"id":4,"teklifId":9,"siraNo":1,"stokAdi":"Vida","stokMiktar":1,"stokBirimFiyat":5}])");
    EntTeklif t;
    t.id = 9;
    ac(t, true);
    EXPECT_EQ(server.count("/api/Cari/CariGetirID"), 0);  // a copy has no customer yet
    // The ids of the quote and its lines go to 0, so a save creates a new quote and leaves number
    // 9 as it is.
    EXPECT_EQ(sayfa->teklif().id, 0);
    EXPECT_EQ(sayfa->teklif().fisOnayDurum, 1);
    EXPECT_EQ(sayfa->detaylar()[0].id, 0);
    EXPECT_EQ(sayfa->detaylar()[0].teklifId, 0);
    EXPECT_EQ(metin("appBarBaslik"), k("Teklif Oluştur"));
    tikla(w<QToolButton>("ekBilgiler"));
    // Who made the source quote is not carried over, while its terms are.
    EXPECT_EQ(w<TextBoxWidget>("teklifOlusturan")->text(), QString());
    EXPECT_EQ(w<TextBoxWidget>("sartlar")->text(), k("Eski şart"));
    tikla(w<QPushButton>("varsayilanYap"));
    ASSERT_TRUE(bekleyin([&] { return snackMetni() == k("Varsayılan şartlar kaydedildi"); }));
    // The default terms are kept in two places, the company settings on the server and the local
    // storage, and both must hold the new text.
    EXPECT_EQ(server.requests("/api/Ayar/AyarlariKaydet")[0].field("ayarlar"), R"({"varsayilanSartlar":"Eski şart"})");
    EXPECT_EQ(LocalStorage::instance().getString(k(Anahtar::varsayilanSartlar)), k("Eski şart"));
}

// A dollar quote copied: the copy's own fresh rate, and "TL Toplam" at it from the start.
TEST_F(TeklifEditoru, DolarKopyasiTlToplamiYeniKurla)
{
    // The source's rate of 30 differs from the server's 41,25, so a total worked out at the old
    // rate shows up as 360 instead of 495.
    veri("/Teklif/TeklifGetirId", R"({"id":9,"musteriId":3,"musteriAdi":"Acme","dovizTuru":2,"dovizKuru":30.0,"kdvAlanlariGozuksun":true})");
    veri("/Teklif/TeklifDetaylari", R"([{"id":4,"teklifId":9,"siraNo":1,"stokAdi":"Vida","stokMiktar":1,"stokBirimFiyat":10}])");
    EntTeklif t;
    t.id = 9;
    ac(t, true);
    // Checks the request count too: before the request has started, a page that is not loading
    // would look the same as one that has finished.
    ASSERT_TRUE(bekleyin([&] { return !sayfa->kurYukleniyor() && server.count("/api/Kur/Usd") == 1; }));
    dolas(20);
    EXPECT_EQ(w<TextBoxWidget>("dovizKuru")->text(), k("41,25"));
    EXPECT_EQ(metin("genelToplam"), k("12,00 $"));
    EXPECT_EQ(metin("tlToplam"), k("495,00 ₺"));  // 12 × 41.25, not the source's 12 × 30
    // The quote's own value is checked besides the label, because that is the one a save sends.
    EXPECT_DOUBLE_EQ(sayfa->teklif().tlToplam.value_or(0), 495.0);
}

TEST_F(TeklifEditoru, DarPenceredeCiftAlanlarAltAlta)
{
    // One width on each side of 770, where the page changes between fields side by side and fields
    // stacked.
    for (const int genislik : {1280, 700}) {
        SCOPED_TRACE(genislik);
        // Resized before opening, so that the page is laid out for this width from the start.
        nav->resize(genislik, 800);
        ac();
        dolas(30);
        const QRect doviz = w("dovizTuru")->geometry();
        const QRect kur = w("dovizKuru")->geometry();
        // Side by side means centres on nearly the same height, with 12 pixels allowed for boxes
        // of different size. The braces keep the macro's own if/else apart from the else below.
        if (genislik >= 770) { EXPECT_LT(std::abs(doviz.center().y() - kur.center().y()), 12); }
        else EXPECT_GT(kur.top(), doviz.bottom());
        // Pictures are taken only when the variable names a directory; an ordinary run skips the
        // theme, the sample lines and the file.
        if (const char* dizin = std::getenv("VELOR_EKRAN_DIR")) {
            CorporateTheme::apply(*qApp);
            stokEkle({stok(1, "Vida M8", 2, 12.5), stok(2, "Somun", 2, 1.25)});
            dolas(100);  // the picture after the layout settled
            nav->grab().save(QStringLiteral("%1/teklif-editor-%2.png").arg(k(dizin)).arg(genislik));
        }
        // Each width gets a page of its own, so this one must be fully closed before the next is
        // opened.
        sayfa->kapat();
        ASSERT_TRUE(bekleyin([&] { return kapandi->hazir(); }));
    }
}

}  // namespace
