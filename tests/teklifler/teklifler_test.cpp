// The quote list as a user meets it: the order, the card's actions by the user's rights, the
// conversion into a sales invoice with its rate question and the lines handed over, the history
// dialog, and the spreadsheets (one quote through the program's own path, read back).
#include "kit/ortam.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/belgeler/excel.okuyucu.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/servisler/teklif/servis.teklif.h"
#include "library/widgets/liste.kart.model.h"
#include "pages/teklifler/teklif.loglari.h"
#include "pages/teklifler/teklifler.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QTextDocument>
#include <QToolTip>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>

namespace {

using namespace testortam;

// Neither sorted upwards nor downwards by id, so the order on screen has to come from the page.
// Quote 12 is in dollars with a rate, and quote 5 has neither a customer name nor a date.
const char* kListe = R"([
 {"id":3,"musteriId":7,"musteriAdi":"Yıldız Gıda","dovizTuru":1,"eklemeTarihi":"2026-03-02T10:00:00","genelToplam":1200,"fisOnayDurum":1},
 {"id":12,"musteriId":8,"musteriAdi":"Deniz Ltd","dovizTuru":2,"eklemeTarihi":"2026-03-05T10:00:00","genelToplam":30.6,"dovizKuru":38.5},
 {"id":5,"musteriId":9,"musteriAdi":null,"dovizTuru":1,"genelToplam":0}
])";

// Gives the list full rights, three quotes and a customer, and collects each request to open an
// invoice in `acilislar` instead of building the real editor. The page maker and the save dialog
// are shared by the whole program and go back to their own in TearDown.
class TeklifListesi : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        yetki(R"({"tamYetki":true})");
        veri("/Teklif/TeklifListesi", kListe);
        veri("/Cari/CariGetirID", R"({"id":8,"unvan":"Deniz Ltd"})");
        SayfaBaglantilari::faturaOlustur = [this](SayfaBaglantilari::FaturaAcilisi a) -> SayfaTabani* {
            acilislar.append(a);
            // A page of the kit, as the invoice area's editor is: pushed with the shared app bar.
            auto* w = new SayfaTabani(QStringLiteral("Satış Faturası"));
            w->setObjectName(QStringLiteral("faturaEditoru"));
            return w;
        };
    }
    void TearDown() override
    {
        SayfaBaglantilari::faturaOlustur = programinkiFatura;
        ExcelIslemleri::kayitDiyaloguAyarla({});
        Ortam::TearDown();
    }
    // Replaces the stored rights document. It may be called again in the middle of a test, but a
    // card that is already open keeps the buttons it was built with.
    static void yetki(const char* belge) { LocalStorage::instance().setString(Anahtar::yetkiJson, k(belge)); }

    Teklifler* ac()
    {
        sayfa = new Teklifler;
        nav->pushRoute(sayfa);
        // The cards can be used once the first load has ended, so other answers and rights for
        // that load must be set before ac().
        EXPECT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() >= 1; }));
        return sayfa;
    }
    // Opens the card of the quote with a click, as a user does.
    QWidget* kartiAc(qint64 id)
    {
        // An open card is returned as it is, because a second click could close it again. A test
        // that wants the panel built anew has to close the card first.
        if (QWidget* acik = sayfa->kartPaneli(id)) return acik;
        const int r = sayfa->model()->satirBul(id);
        auto* v = sayfa->gorunum();
        // The view shows the filter's rows and not the model's, so the row found by id is mapped
        // before the click. Without the mapping, an active filter could send the click to another
        // card.
        const QModelIndex i = sayfa->suzgec()->mapFromSource(sayfa->model()->index(r, 0));
        satiraTikla(v, i);
        bekleyin([&] { return sayfa->kartPaneli(id) != nullptr; });
        return sayfa->kartPaneli(id);
    }
    // Opens the card when needed and looks the button up in its panel. The result is null when the
    // card does not open or has no such button, which is how a missing right shows.
    QPushButton* dugme(qint64 id, const char* ad) { return kartiAc(id) ? sayfa->kartPaneli(id)->findChild<QPushButton*>(k(ad)) : nullptr; }

    Teklifler* sayfa = nullptr;
    QList<SayfaBaglantilari::FaturaAcilisi> acilislar;
    const decltype(SayfaBaglantilari::faturaOlustur) programinkiFatura = SayfaBaglantilari::faturaOlustur;
};

TEST_F(TeklifListesi, EnBuyukNumaraUsteVeKartlar)
{
    ac();
    QList<qint64> sira;
    // The model itself is already in the order 12, 5, 3, so the indexes below are 0 for the dollar
    // quote, 1 for the nameless one and 2 for quote 3.
    for (const EntTeklif& t : sayfa->model()->kayitlar()) sira.append(*t.id);
    EXPECT_EQ(sira, (QList<qint64>{12, 5, 3}));
    const KartGorunumu dolar = Teklifler::kart(sayfa->model()->kayitlar()[0]);
    EXPECT_EQ(dolar.baslik, k("Deniz Ltd"));
    EXPECT_EQ(dolar.sagOgeler->at(0).metin, k("30,60 $"));
    EXPECT_EQ(dolar.sagOgeler->at(0).altMetin, k("05.03.2026"));
    EXPECT_EQ(Teklifler::kart(sayfa->model()->kayitlar()[2]).sagOgeler->at(0).metin, k("1.200,00 ₺"));
    // A customer name of null gives an empty title here and no text standing in for it.
    EXPECT_EQ(Teklifler::kart(sayfa->model()->kayitlar()[1]).baslik, QString());

    // The search goes to the server on Enter.
    yaz(sayfa->aramaKutusu(), k("deniz"));
    tusaBas(sayfa->aramaKutusu(), Qt::Key_Return);
    // The first request was the opening of the page. The second must come from Enter and carry the
    // typed words, since the filtering is left to the server.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Teklif/TeklifListesi") == 2; }));
    EXPECT_EQ(server.requests("/api/Teklif/TeklifListesi").back().field("aranan"), "deniz");
}

// Highest id first; equal ids, and quotes without one (counted as 0), keep the server's order.
TEST(TeklifSirasi, EsitNumaralarSunucununSirasinda)
{
    // Holds a pair of 7s, a pair of 3s, two missing ids beside a real 0, and a negative one, which
    // must come after those counted as 0.
    const QList<std::optional<qint64>> idler{3, std::nullopt, 7, 3, 0, 7, -1, std::nullopt, 12};
    QList<EntTeklif> l;
    for (const auto& id : idler) {
        EntTeklif t;
        t.id = id;
        // The name records the starting position, so that two quotes with the same id can be told
        // apart. Without it, a sort that swaps equals would pass unnoticed.
        t.musteriAdi = QString::number(l.size());
        l.append(t);
    }
    QList<EntTeklif> beklenen = l;
    // A stable sort gives the expected order: positions 8, 2, 5, 0, 3, 1, 4, 7, 6. The three that
    // count as 0 (1, 4 and 7) stay in the order they came.
    std::stable_sort(beklenen.begin(), beklenen.end(), [](const EntTeklif& a, const EntTeklif& b) { return a.id.value_or(0) > b.id.value_or(0); });
    Teklifler::sirala(l);
    EXPECT_EQ(l, beklenen);
    // Sorting a sorted list must leave it alone; a method that turned the list round before
    // sorting would swap the equal ids here.
    Teklifler::sirala(l);  // already in order
    EXPECT_EQ(l, beklenen);
    QList<EntTeklif> bos;
    Teklifler::sirala(bos);
    EXPECT_TRUE(bos.isEmpty());
}

TEST_F(TeklifListesi, OkumaYetkisiYazanEylemleriGostermez)
{
    // Level 1 lets the user read a module and level 2 lets him write in it. The rights are set
    // before the page opens, because the button for a new quote belongs to the page and not to a
    // card.
    yetki(R"({"rol":"x","moduller":{"teklif":1,"fatura":1},"sayfalar":[6]})");
    ac();
    EXPECT_EQ(sayfa->findChild<QPushButton*>(k("yeniTeklif")), nullptr);
    QWidget* p = kartiAc(12);
    ASSERT_NE(p, nullptr);
    for (const char* yok : {"faturayaDonustur", "kopyala"}) EXPECT_EQ(p->findChild<QPushButton*>(k(yok)), nullptr) << yok;
    // "Düzenle" opens the quote read-only for a reader.
    for (const char* var : {"duzenle", "gecmis", "excel", "yazdir", "pdfKaydet", "onizle"})
        EXPECT_NE(p->findChild<QPushButton*>(k(var)), nullptr) << var;

    // Writing quotes without writing invoices: no conversion.
    yetki(R"({"rol":"x","moduller":{"teklif":2,"fatura":1},"sayfalar":[6]})");
    // Closing the card makes kartiAc open it again, so the new panel is built with the rights just
    // stored. Otherwise the old panel would come back and the checks would read its buttons.
    sayfa->setKartAcik(12, false);
    QWidget* p2 = kartiAc(12);
    ASSERT_NE(p2, nullptr);
    EXPECT_NE(p2->findChild<QPushButton*>(k("duzenle")), nullptr);
    EXPECT_EQ(p2->findChild<QPushButton*>(k("faturayaDonustur")), nullptr);
}

// With the keys alone: Enter opens the card, Tab reaches "Düzenle", Escape and "Evet" leave the
// editor; the list loads again with its cards on screen and the keyboard back on that card.
TEST_F(TeklifListesi, EditordenDonunceKlavyeKartaDoner)
{
    // The answers the editor needs to open the quote: the quote itself, its empty lines, the price
    // lists and the rate.
    veri("/Teklif/TeklifGetirId", R"({"id":12,"musteriId":8,"musteriAdi":"Deniz Ltd","dovizTuru":1,"dovizKuru":1.0})");
    veri("/Teklif/TeklifDetaylari", "[]");
    veri("/FiyatListesi/Listele", "[]");
    veri("/Kur/Usd", R"({"ok":true,"kur":41.25,"tarih":"16.12.2026"})");
    ac();
    QAbstractItemView* v = sayfa->gorunum();
    v->setFocus();
    // Selects the card by id, through the model and then the filter, so the test does not depend
    // on where quote 12 stands in the view.
    v->setCurrentIndex(sayfa->suzgec()->mapFromSource(sayfa->model()->index(sayfa->model()->satirBul(12), 0)));
    tusaBas(v, Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return sayfa->kartPaneli(12) != nullptr; }));
    auto* duzenle = sayfa->kartPaneli(12)->findChild<QPushButton*>(k("duzenle"));
    ASSERT_NE(duzenle, nullptr);
    // At most twelve presses, so a button that Tab never reaches fails the assertion below instead
    // of keeping the loop going for ever.
    for (int i = 0; i < 12 && QApplication::focusWidget() != duzenle; ++i) tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), duzenle);
    const auto ilk = server.count("/api/Teklif/TeklifListesi");
    tusaBas(duzenle, Qt::Key_Space);
    QWidget* editor = nullptr;
    // The editor has to hold the keyboard before Escape is sent, otherwise the key would go to the
    // list behind it.
    ASSERT_TRUE(bekleyin([&] {
        editor = bul("teklifEkleGuncelle");
        return editor && QApplication::focusWidget() && editor->isAncestorOf(QApplication::focusWidget());
    }));
    tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    basGorunce("evet");
    // Three things must all be true: the editor is gone, exactly one more list request was made
    // and that load has ended. Checking the focus earlier could catch it before the cards are
    // filled again.
    ASSERT_TRUE(bekleyin([&] { return bul("teklifEkleGuncelle") == nullptr && server.count("/api/Teklif/TeklifListesi") == ilk + 1 && !sayfa->yukleniyor(); }));
    // The focus may be on the view or on a widget inside it, such as a button of an open card;
    // both count as being back on the cards.
    const auto kartlarda = [&] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == v || v->isAncestorOf(f));
    };
    EXPECT_TRUE(bekleyin(kartlarda)) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    EXPECT_EQ(sayfa->suzgec()->mapToSource(v->currentIndex()).row(), sayfa->model()->satirBul(12)) << "on the card it came from";
    // A search still shows the progress over the list.
    yaz(sayfa->aramaKutusu(), k("deniz"));
    tusaBas(sayfa->aramaKutusu(), Qt::Key_Return);
    EXPECT_TRUE(bekleyin([&] { return sayfa->durum() == SayfaTabani::Durum::Yukleniyor; }));
    EXPECT_TRUE(bekleyin([&] { return !sayfa->yukleniyor(); }));
}

TEST_F(TeklifListesi, LiraTeklifKurSormadanFaturaya)
{
    gozcu.bas = false;
    veri("/Teklif/TeklifGetirId", R"({"id":3,"musteriId":7,"musteriAdi":"Yıldız Gıda","dovizTuru":1})");
    // A line without a quantity and with a price of five decimals, to see what the invoice line
    // makes of each.
    veri("/Teklif/TeklifDetaylari", R"([{"id":1,"stokId":4,"stokAdi":"Vida","stokMiktar":null,"stokBirimFiyat":12.34567,"stokBirimAdi":"Adet"}])");
    ac();
    tikla(dugme(3, "faturayaDonustur"));
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    EXPECT_EQ(ustUyari()->baslik, k("Faturaya Dönüştür"));
    EXPECT_EQ(ustUyari()->mesaj, k("Yıldız Gıda teklifi satış faturasına kopyalanacak. Kalemler ve KDV'yi kontrol edip kaydedebilirsin."));
    basGorunce("evet");
    ASSERT_TRUE(bekleyin([&] { return acilislar.size() == 1; }));
    // A lira quote needs no rate, so none is asked for and the invoice opens with rate 0.
    EXPECT_EQ(server.count("/api/Kur/Usd"), 0);
    const SayfaBaglantilari::FaturaAcilisi& a = acilislar[0];
    EXPECT_EQ(a.teklifId, 3);
    EXPECT_FALSE(a.alis);
    EXPECT_EQ(a.kur, 0);
    ASSERT_TRUE(a.cari);
    ASSERT_EQ(a.detaylar.size(), 1);
    // The missing quantity becomes 1, the price 12.34567 is rounded to four decimals as 12.3457,
    // and the tax rate is 20 although the answer names none. There is no currency on the line, as
    // the quote is in lira.
    EXPECT_EQ(a.detaylar[0].miktar, 1.0);
    EXPECT_EQ(a.detaylar[0].birimFiyat, 12.3457);
    EXPECT_EQ(a.detaylar[0].kdvOrani, 20);
    EXPECT_FALSE(a.detaylar[0].dovizId);
    EXPECT_EQ(a.detaylar[0].satirAciklamasi, k("Vida"));
    ASSERT_TRUE(bekleyin([] { return bul("faturaEditoru") != nullptr; }));
    // The list loads again once the invoice editor closes.
    const int once = server.count("/api/Teklif/TeklifListesi");
    nav->closeRoute(bul("faturaEditoru"));
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Teklif/TeklifListesi") == once + 1; }));
}

TEST_F(TeklifListesi, DolarTeklifKurSecimiVeDevredilenSatirlar)
{
    gozcu.bas = false;
    // This answer has no customer name. The name checked on the invoice further down therefore has
    // to come from the customer's own record, fetched by its id.
    veri("/Teklif/TeklifGetirId", R"({"id":12,"musteriId":8,"dovizTuru":2,"dovizKuru":38.5})");
    veri("/Teklif/TeklifDetaylari", R"([{"id":1,"stokId":4,"stokAdi":"Vida","stokMiktar":3,"stokBirimFiyat":10}])");
    veri("/Kur/Usd", R"({"ok":true,"kur":41.25,"tarih":"16.12.2026"})");
    ac();
    tikla(dugme(12, "faturayaDonustur"));
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    basGorunce("evet");
    ASSERT_TRUE(bekleyin([] { return bul("secim") != nullptr; }));
    QWidget* s = bul("secim");
    // Both rates are offered with their values, so the user sees what each choice means: 38,50
    // from the quote and 41,25 from the server.
    EXPECT_EQ(s->findChild<QPushButton*>(k("teklifKuru"))->text(), k("Teklif kuru (38,50)"));
    EXPECT_EQ(s->findChild<QPushButton*>(k("bugunkuKur"))->text(), k("Bugünkü kur (41,25)"));
    EXPECT_NE(s->findChild<QPushButton*>(k("vazgec")), nullptr);
    tikla(s->findChild<QPushButton*>(k("teklifKuru")));
    ASSERT_TRUE(bekleyin([&] { return acilislar.size() == 1; }));
    const SayfaBaglantilari::FaturaAcilisi& a = acilislar[0];
    EXPECT_EQ(a.kur, 38.5);
    ASSERT_EQ(a.detaylar.size(), 1);
    // The line goes over in lira, 10 dollars times the chosen 38.5 = 385, and keeps the dollar
    // price and the currency beside it. With today's rate it would have been 412.5.
    EXPECT_EQ(a.detaylar[0].birimFiyat, 385.0);
    EXPECT_EQ(a.detaylar[0].dovizFiyat, 10.0);
    EXPECT_EQ(a.detaylar[0].dovizId, 2);
    EXPECT_EQ(a.cari->unvan, k("Deniz Ltd"));
    // The invoice of a quote opens as a full-screen dialog page over the list.
    ASSERT_TRUE(bekleyin([] { return bul("faturaEditoru") != nullptr; }));
    // The top of the navigator is the dialog page and the editor sits inside it, filling the whole
    // window.
    EXPECT_TRUE(Navigator::isDialogRoute(nav->top()));
    EXPECT_TRUE(nav->top()->isAncestorOf(bul("faturaEditoru")));
    EXPECT_EQ(nav->top()->size(), nav->size());
    nav->closeRoute(bul("faturaEditoru"));

    // Rate 1 on the quote and no rate anywhere: only "Vazgeç", and cancelling changes nothing.
    veri("/Teklif/TeklifGetirId", R"({"id":12,"musteriId":8,"dovizTuru":2,"dovizKuru":1})");
    cevap("/Kur/Usd", FakeApiServer::fail(2, "kapalı"));
    // A rate kept on this computer could stand in for the failed request, so it is removed too.
    LocalStorage::instance().remove(k(Anahtar::sonUsdKur));
    tikla(dugme(12, "faturayaDonustur"));
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    basGorunce("evet");
    ASSERT_TRUE(bekleyin([] { return bul("secim") != nullptr; }));
    s = bul("secim");
    EXPECT_EQ(s->findChild<QPushButton*>(k("teklifKuru")), nullptr);
    EXPECT_EQ(s->findChild<QPushButton*>(k("bugunkuKur")), nullptr);
    tikla(s->findChild<QPushButton*>(k("vazgec")));
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a
    // wrongly opened invoice time to show up. The count stays at the 1 from the first conversion.
    dolas(50);
    EXPECT_EQ(acilislar.size(), 1);
}

// Whether a colour near `renk` is painted somewhere in the picture.
bool renkVar(const QImage& resim, const QColor& renk, int tolerans = 24)
{
    // Pixels that are more or less transparent are passed over, because a picture of a label or an
    // icon can have such a background, and its stored colour is not what the user sees. Of the
    // others, one within the tolerance on all three channels is enough.
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            if (c.alpha() > 200 && std::abs(c.red() - renk.red()) <= tolerans && std::abs(c.green() - renk.green()) <= tolerans
                && std::abs(c.blue() - renk.blue()) <= tolerans)
                return true;
        }
    return false;
}

QString etiketMetni(QWidget* w, const char* ad)
{
    // A missing widget or label gives "<yok>", which no expected text equals, so the comparison
    // fails with a readable message instead of reading through a null pointer.
    auto* l = w ? w->findChild<QLabel*>(k(ad)) : nullptr;
    return l ? l->text() : QStringLiteral("<yok>");
}

// The history dialog: the dark header band with its title (cut with "…", whole and as plain
// text under the pointer), the entries with their icons, user names and times.
TEST_F(TeklifListesi, GecmisDialogu)
{
    // The second entry has no user name, no description and a date that cannot be read, one for
    // each fallback checked below.
    veri("/Teklif/TeklifLoglari", R"([
      {"id":1,"teklifId":12,"kullaniciId":1,"kullaniciAdi":"Ayşe","islem":"Ekleme","aciklama":"3 kalem","tarih":"2026-03-05T10:00:00"},
      {"id":2,"teklifId":12,"kullaniciId":1,"kullaniciAdi":null,"islem":"Güncelleme","aciklama":null,"tarih":"dün"},
      {"id":3,"teklifId":12,"kullaniciId":1,"kullaniciAdi":"Ali","islem":"Faturaya Dönüştürme","aciklama":"Fatura 7","tarih":"2026-03-06T09:30:00"}])");
    ac();
    tikla(dugme(12, "gecmis"));
    // The dialog has to exist and its entries have to be loaded. The lookup comes first in the
    // condition because there is nothing to ask for a load count until the dialog is there.
    ASSERT_TRUE(bekleyin([] { return bul<TeklifLoglari>("teklifLoglari") && bul<TeklifLoglari>("teklifLoglari")->tamamlananYukleme() == 1; }));
    auto* d = bul<TeklifLoglari>("teklifLoglari");
    dolas(30);
    EXPECT_EQ(d->tamBaslik(), k("İşlem Geçmişi - Deniz Ltd"));
    EXPECT_EQ(etiketMetni(d, "logBasligiMetni"), k("İşlem Geçmişi - Deniz Ltd"));
    EXPECT_EQ(server.requests("/api/Teklif/TeklifLoglari")[0].field("id"), "12");
    // The band: dark blue, its title and icon in white, across the top of the dialog.
    QWidget* bant = bul("logBasligi");
    ASSERT_NE(bant, nullptr);
    EXPECT_EQ(bant->mapTo(d, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(bant->width(), d->width());
    const QImage bantResmi = bant->grab().toImage();
    // The point is in the middle, two pixels below the top edge, above the title's letters, so it
    // shows the band's own colour.
    EXPECT_EQ(bantResmi.pixelColor(bantResmi.width() / 2, 2), QColor(0x1A, 0x23, 0x7E));
    EXPECT_TRUE(renkVar(bantResmi, Qt::white, 8));
    EXPECT_EQ(bul<QLabel>("logBasligiMetni")->palette().color(QPalette::WindowText), QColor(Qt::white));

    const QList<QWidget*> kayitlar = d->kayitlar();
    ASSERT_EQ(kayitlar.size(), 3);
    EXPECT_EQ(etiketMetni(kayitlar[0], "logIslem"), k("Ekleme"));
    EXPECT_EQ(etiketMetni(kayitlar[0], "logKullanici"), k("Ayşe"));
    EXPECT_EQ(etiketMetni(kayitlar[0], "logAciklama"), k("3 kalem"));
    EXPECT_EQ(etiketMetni(kayitlar[0], "logTarih"), k("05.03.2026 10:00"));
    EXPECT_EQ(etiketMetni(kayitlar[1], "logKullanici"), k("Bilinmeyen"));
    // A date that cannot be read is shown as the first moment of 1970, and the entry stays in the
    // list.
    EXPECT_EQ(etiketMetni(kayitlar[1], "logTarih"), k("01.01.1970 00:00"));
    // The label exists for an entry without a description too, but hidden, so the check is on its
    // visibility and not on its absence.
    EXPECT_FALSE(kayitlar[1]->findChild<QLabel*>(k("logAciklama"))->isVisible());
    // "Ekleme" a green plus; the other actions an orange pencil; the user name in dark blue.
    const QColor yesil(0x2E, 0x7D, 0x32), turuncu(0xEF, 0x6C, 0x00), lacivert(0x1A, 0x23, 0x7E);
    // The parameter is called k and hides the text helper of that name, which is why the object
    // name is written with QStringLiteral here.
    auto ikon = [](QWidget* k) { return k->findChild<QLabel*>(QStringLiteral("logIkonu"))->grab().toImage(); };
    EXPECT_TRUE(renkVar(ikon(kayitlar[0]), yesil));
    EXPECT_FALSE(renkVar(ikon(kayitlar[0]), turuncu));
    for (int i : {1, 2}) {
        EXPECT_TRUE(renkVar(ikon(kayitlar[i]), turuncu)) << i;
        EXPECT_FALSE(renkVar(ikon(kayitlar[i]), yesil)) << i;
    }
    QLabel* kullanici = kayitlar[2]->findChild<QLabel*>(k("logKullanici"));
    EXPECT_TRUE(renkVar(kullanici->grab().toImage(), lacivert, 40));
    // The dark blue belongs to the user name alone; the description beside it must not carry it.
    EXPECT_FALSE(renkVar(kayitlar[2]->findChild<QLabel*>(k("logAciklama"))->grab().toImage(), lacivert, 20));
    if (const char* dizin = std::getenv("VELOR_EKRAN_DIR")) nav->grab().save(QStringLiteral("%1/teklif-gecmis.png").arg(k(dizin)));
    tikla(d->findChild<QToolButton*>(k("kapat")));
    // The first dialog has to be gone before the next one opens. Otherwise the wait below could
    // find the old one, which already has its one finished load.
    ASSERT_TRUE(bekleyin([] { return bul("teklifLoglari") == nullptr; }));

    veri("/Teklif/TeklifLoglari", "[]");
    EXPECT_EQ(TeklifLoglari::baslikMetni(std::nullopt), k("İşlem Geçmişi"));
    tikla(dugme(12, "gecmis"));
    ASSERT_TRUE(bekleyin([] { return bul<TeklifLoglari>("teklifLoglari") && bul<TeklifLoglari>("teklifLoglari")->tamamlananYukleme() == 1; }));
    EXPECT_EQ(bul<QLabel>("bosMetni")->text(), k("Bu teklif için kayıtlı işlem bulunmuyor."));
    EXPECT_TRUE(bul("logBasligi")->isVisible());
    tikla(bul<TeklifLoglari>("teklifLoglari")->findChild<QToolButton*>(k("kapat")));
    ASSERT_TRUE(bekleyin([] { return bul("teklifLoglari") == nullptr; }));
}

// A long customer name: the band cuts it with "…", the pointer shows it whole, as plain text.
TEST_F(TeklifListesi, GecmisBasligiKesilirIpucundaTamami)
{
    veri("/Teklif/TeklifLoglari", "[]");
    const QString uzun = k("<b>Çok</b> Uzun Adlı Müşteri Sanayi ve Ticaret Anonim Şirketi İstanbul Şubesi Satış Departmanı");
    // Made directly with a long name, without the list, as the customer's name is all that matters
    // here. The running dialog's result is kept in `sonuc` so that the end of the test can wait
    // for it.
    auto* d = new TeklifLoglari(12, uzun);
    auto sonuc = baslat(Kit::dialogAc<bool>(d, Kit::DialogBoyutu{.genislik = 600}));
    ASSERT_TRUE(bekleyin([&] { return d->isVisible() && d->tamamlananYukleme() == 1; }));
    dolas(30);
    auto* baslik = d->findChild<QLabel*>(k("logBasligiMetni"));
    ASSERT_NE(baslik, nullptr);
    EXPECT_TRUE(baslik->text().endsWith(QChar(0x2026))) << baslik->text().toStdString();
    // The cut text must fit the label's inner width, and the label must end before the close
    // button. An ellipsis alone would not show that nothing is overlapped.
    EXPECT_LE(baslik->fontMetrics().horizontalAdvance(baslik->text()), baslik->contentsRect().width());
    EXPECT_LT(baslik->geometry().right(), d->findChild<QToolButton*>(k("kapat"))->geometry().left());
    QHelpEvent ipucu(QEvent::ToolTip, baslik->rect().center(), baslik->mapToGlobal(baslik->rect().center()));
    QCoreApplication::sendEvent(baslik, &ipucu);
    ASSERT_TRUE(bekleyin([] { return QToolTip::isVisible(); }));
    QTextDocument belge;
    belge.setHtml(QToolTip::text());
    // The title is read back from the tooltip as a user would see it. The "<b>" in the name has to
    // appear as plain characters.
    EXPECT_EQ(belge.toPlainText(), k("İşlem Geçmişi - ") + uzun);
    QToolTip::hideText();
    if (const char* dizin = std::getenv("VELOR_EKRAN_DIR")) nav->grab().save(QStringLiteral("%1/teklif-gecmis-uzun.png").arg(k(dizin)));
    d->kapat();
    // Waits until the dialog has handed back its result, so nothing of it is still running when
    // the test ends.
    ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));
}

TEST_F(TeklifListesi, TeklifExceliDosyayaYazilirVeOkunur)
{
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("teklif.xlsx"));
    ExcelIslemleri::kayitDiyaloguAyarla([yol](QString, QString, QString) -> QCoro::Task<ExcelIslemleri::KayitSecimi> {
        co_return ExcelIslemleri::KayitSecimi{yol, std::nullopt};
    });
    veri("/Teklif/TeklifGetirId", R"({"id":12,"musteriId":8,"musteriAdi":"Deniz Ltd","dovizTuru":2,"dovizKuru":38.5,"genelToplam":36})");
    veri("/Teklif/TeklifDetaylari", R"([{"id":1,"stokId":4,"stokAdi":"Vida M8","stokMiktar":3,"stokBirimFiyat":10,"stokSatirToplam":30}])");
    ac();
    tikla(dugme(12, "excel"));
    ASSERT_TRUE(bekleyin([&] { return QFile::exists(yol); }));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const OkunanKitap kitap = excelOku(f.readAll());
    ASSERT_TRUE(kitap.ok()) << kitap.hata.toStdString();
    // All cells are joined into one text, so the checks ask only whether the product and the
    // customer are somewhere on the sheet and do not break when the layout moves.
    QString hepsi;
    for (const ExcelSatir& satir : kitap.sayfalar.value(0).satirlar)
        for (const ExcelHucre& h : satir.hucreler) hepsi += h.metin + QLatin1Char('|');
    EXPECT_TRUE(hepsi.contains(k("Vida M8"))) << hepsi.toStdString();
    EXPECT_TRUE(hepsi.contains(k("Deniz Ltd"))) << hepsi.toStdString();

    // A quote that does not load makes no file and says so.
    QFile::remove(yol);
    cevap("/Teklif/TeklifGetirId", FakeApiServer::fail(2, "yok"));
    tikla(dugme(12, "excel"));
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    EXPECT_EQ(gozcu.uyarilar.back().mesaj, k("Teklif yüklenemedi; belge oluşturulmadı."));
    EXPECT_FALSE(QFile::exists(yol));
}

TEST_F(TeklifListesi, BosListeAktarilmaz)
{
    veri("/Teklif/TeklifListesi", "[]");
    // Set only if the save dialog is reached. An empty list must be turned down with a message
    // before the user is asked where to save.
    bool soruldu = false;
    ExcelIslemleri::kayitDiyaloguAyarla([&soruldu](QString, QString, QString) -> QCoro::Task<ExcelIslemleri::KayitSecimi> {
        soruldu = true;
        co_return ExcelIslemleri::KayitSecimi{};
    });
    ac();
    tikla(sayfa->findChild<QToolButton*>(k("listeExcel")));
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    EXPECT_EQ(gozcu.uyarilar.back().mesaj, k("Aktarılacak teklif yok."));
    EXPECT_FALSE(soruldu);
}

}  // namespace
