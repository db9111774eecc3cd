// The stock adjustment dialog as a user meets it: the count tolerance, the previews, the
// messages and one request per save.
#include "kit/ortam.h"

#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/theme/corporate.theme.h"
#include "pages/stoklar/stok.duzelt.h"
#include "pages/stoklar/stoklar.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

using namespace testortam;
using I = StokDuzeltDialog::Islem;

// Each test opens the adjustment dialog over a stock card, drives its widgets by object name, and
// then reads both the pending result and the requests that reached the fake server. duzeltAc
// leaves the open dialog in the shared dialog member, which duzeltGorunur needs, so a test has to
// open the dialog before it asks about visibility.
class StokDuzeltTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        // Both save addresses answer with success by default. A test that needs a refusal replaces
        // the answer before it saves.
        veri("/StokHareket/SayimKaydet", R"({"sayimNo":9,"artan":1,"azalan":0,"ayni":0})");
        veri("/StokHareket/ElleHareketEkle", R"({"miktar":12})");
    }
    // Opens the dialog for card 7 with the given recorded quantity and hands back the pending
    // result. The result becomes ready when the dialog closes, so callers wait for hazir() before
    // they read deger.
    Sonuc<bool> duzeltAc(double miktar, I mod = I::Sayim)
    {
        EntStok s;
        s.id = 7;
        s.stokAdi = k("Vida");
        s.birimAdi = k("Adet");
        auto sonuc = baslat(StokDuzeltDialog::ac(s, miktar, mod));
        // This is EXPECT and not ASSERT because a fatal assertion needs a function that returns
        // void. If the dialog never shows, dialog can stay null, which is why callers check it
        // before going on.
        EXPECT_TRUE(bekleyin([] { return bul<StokDuzeltDialog>("stokDuzelt") && bul<StokDuzeltDialog>("stokDuzelt")->isVisible(); }));
        dialog = bul<StokDuzeltDialog>("stokDuzelt");
        return sonuc;
    }
    QString duzeltMetni(const char* ad) { return bul<QLabel>(ad)->text(); }
    // isVisibleTo(dialog) asks whether the widget would show once the dialog does, so the state of
    // windows above the dialog doesn't affect the answer.
    bool duzeltGorunur(const char* ad) { return bul(ad)->isVisibleTo(dialog); }
    // Adds up both save addresses, so a save that goes to the other one of the two is counted as
    // well.
    size_t duzeltIstekSayisi()
    {
        return server.requests("/api/StokHareket/SayimKaydet").size() + server.requests("/api/StokHareket/ElleHareketEkle").size();
    }
    // Not owned here. It is replaced at each opening and must not be used once that dialog has
    // closed.
    StokDuzeltDialog* dialog = nullptr;
};

TEST_F(StokDuzeltTest, CountWithinTheToleranceIsRefusedAndBeyondItSavedOnce)
{
    auto sonuc = duzeltAc(10);
    ASSERT_NE(dialog, nullptr);
    // The keyboard is in the quantity box from the start, without a click.
    EXPECT_EQ(dialog->window()->focusWidget(), bul("miktar"));
    EXPECT_EQ(duzeltMetni("kayittaki"), k("Kayıttaki miktar: 10 Adet"));
    EXPECT_EQ(duzeltMetni("miktarEtiketi"), k("Sayılan miktar"));
    EXPECT_FALSE(duzeltGorunur("maliyet"));
    EXPECT_FALSE(duzeltGorunur("neden"));

    // 10,0004 and 9,9996 are each 0,0004 away from the recorded 10 and still count as equal. The
    // save further down with 10,0005 goes through, so the limit lies above 0,0004 and no higher
    // than 0,0005.
    for (const char* ayni : {"10", "10,0004", "9,9996"}) {
        yaz(bul("miktar"), k(ayni));
        tikla(bul<QPushButton>("kaydet"));
        dolas(50);
        EXPECT_EQ(duzeltMetni("formHatasi"), k("Sayılan miktar kayıttakiyle aynı; değişiklik yok.")) << ayni;
        EXPECT_TRUE(duzeltGorunur("formHatasi"));
    }
    EXPECT_EQ(duzeltIstekSayisi(), 0u);

    yaz(bul("miktar"), k("10,0005"));
    // The preview rounds to three decimals: 10,0005 shows as 10,001 and the difference of 0,0005
    // as +0,001. Only the display is rounded, since the request below carries 10.0005.
    EXPECT_EQ(duzeltMetni("onizleme"), k("10 → 10,001 Adet   (+0,001)"));
    // The picture is taken only when the variable names a folder, so an ordinary run writes
    // nothing.
    if (const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR"); !klasor.isEmpty()) {
        dolas(100);
        nav->grab().save(klasor + QStringLiteral("/stok_duzelt.png"));
    }
    // The blanks at both ends are there to be trimmed; the request must carry the bare words.
    yaz(bul<QLineEdit>("aciklama"), k("  raf sayımı "));
    // Enter and the button together still send one request.
    tusaBas(bul("miktar"), Qt::Key_Return);
    yineTikla(bul<QPushButton>("kaydet"));
    ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));
    EXPECT_TRUE(**sonuc.deger);
    ASSERT_EQ(duzeltIstekSayisi(), 1u);
    const auto istek = server.requests("/api/StokHareket/SayimKaydet").front();
    // The counted rows travel as JSON text inside one form field, so the field has to be parsed
    // before its values can be compared as numbers.
    const QJsonArray satirlar = QJsonDocument::fromJson(QByteArray::fromStdString(istek.field("satirlar"))).array();
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0].toObject().value("stokId").toInt(), 7);
    EXPECT_DOUBLE_EQ(satirlar[0].toObject().value("sayilan").toDouble(), 10.0005);
    EXPECT_EQ(istek.field("aciklama"), "raf sayımı");
    EXPECT_EQ(istek.field("tarih"), QDate::currentDate().toString(Qt::ISODate).toStdString());
    SnackBar* bar = ShowDialogs::instance().currentSnackBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->mesaj(), k("Vida stoğu güncellendi."));
}

TEST_F(StokDuzeltTest, PreviewsAndInputErrors)
{
    struct Satir {
        double kayitli;
        I mod;
        const char* yazilan;
        const char* onizleme;  // "" when no preview is shown
        // Expected value of the preview's artis property. A change of zero counts as an increase,
        // as the row with 2 counted against 2 shows.
        bool artis;
    };
    // With a comma present the dot groups thousands, so 1.234,5 is 1234.5 and 2 becomes 1.236,5.
    // In 1.5 the lone dot is the decimal sign, giving 3,5. Taking 5 from 3 previews -2 with a
    // warning but is not refused. The balance uses a plain hyphen, the change in brackets the true
    // minus sign. Input that is no number, such as ",.,", shows no preview, just like an empty
    // box.
    const Satir satirlar[] = {
        {10, I::Sayim, "0", "10 → 0 Adet   (−10)", false},
        {3, I::Cikis, "5", "3 → -2 Adet   (−5)\nDikkat: stok eksiye düşecek.", false},
        {2, I::Giris, "1.234,5", "2 → 1.236,5 Adet   (+1.234,5)", true},
        {2, I::Giris, "1.5", "2 → 3,5 Adet   (+1,5)", true},
        {2, I::Sayim, "2", "2 → 2 Adet   (+0)", true},
        {2, I::Giris, "", "", true},
        {2, I::Giris, ",.,", "", true},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.yazilan);
        auto sonuc = duzeltAc(s.kayitli, s.mod);
        ASSERT_NE(dialog, nullptr);
        yaz(bul("miktar"), k(s.yazilan));
        EXPECT_EQ(duzeltGorunur("onizleme"), *s.onizleme != '\0');
        if (*s.onizleme) {
            EXPECT_EQ(duzeltMetni("onizleme"), k(s.onizleme));
            EXPECT_EQ(bul("onizleme")->property("artis").toBool(), s.artis);
        }
        tikla(bul<QPushButton>("vazgec"));
        // Each round waits for its result before the next dialog opens, because the lookups go by
        // a name that both dialogs share.
        ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));
        EXPECT_FALSE(**sonuc.deger);
    }

    // Signs and letters cannot be typed; empty or zero input is refused with the mode's text.
    struct Hata {
        I mod;
        const char* yazilan;
        const char* mesaj;
    };
    // The modes differ at zero: a count is refused here only when the box is empty, while goods in
    // and goods out also refuse 0 and 0,0. The lone minus never gets into the box, so that case
    // ends as empty input.
    for (const Hata h : {Hata{I::Sayim, "", "Sayılan miktarı yazın (0 olabilir)."}, Hata{I::Giris, "0", "Miktar sıfırdan büyük olmalı."},
                         Hata{I::Cikis, "-", "Miktar sıfırdan büyük olmalı."}, Hata{I::Cikis, "0,0", "Miktar sıfırdan büyük olmalı."}}) {
        SCOPED_TRACE(h.yazilan);
        auto sonuc = duzeltAc(4, h.mod);
        yaz(bul("miktar"), k(h.yazilan));
        tusaBas(bul("miktar"), Qt::Key_Return);
        dolas(50);
        EXPECT_EQ(duzeltMetni("formHatasi"), k(h.mesaj));
        // A refusal leaves the dialog open, so the result is still pending until Escape ends it
        // with false.
        EXPECT_FALSE(sonuc.hazir());
        tusaBas(bul("miktar"), Qt::Key_Escape);
        ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));
        EXPECT_FALSE(**sonuc.deger);
    }
    // Covers both loops: neither a preview, a cancel nor a refused input may reach the server.
    EXPECT_EQ(duzeltIstekSayisi(), 0u);
}

// The card's unit is a record text: next to the quantity box, in the recorded quantity and in
// the preview it shows as written, never as markup.
TEST_F(StokDuzeltTest, TheUnitShowsAsWritten)
{
    // A label left on automatic format would take this text for markup and show a bold Koli
    // without the tags.
    const QString birim = k("<b>Koli</b>");
    EntStok s;
    s.id = 7;
    s.stokAdi = k("Vida");
    s.birimAdi = birim;
    // Opened by hand because duzeltAc fixes the unit to Adet.
    auto sonuc = baslat(StokDuzeltDialog::ac(s, 4, I::Giris));
    ASSERT_TRUE(bekleyin([] { return bul<StokDuzeltDialog>("stokDuzelt") && bul<StokDuzeltDialog>("stokDuzelt")->isVisible(); }));
    dialog = bul<StokDuzeltDialog>("stokDuzelt");
    yaz(bul("miktar"), k("2"));
    int birimli = 0;
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
        if (!l->text().contains(birim)) continue;
        ++birimli;
        // With AutoText, Qt decides from the text itself, so the test puts the same question to
        // Qt. A label forced to rich text fails in either case.
        const bool duz = l->textFormat() == Qt::PlainText || (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()));
        EXPECT_TRUE(duz) << l->objectName().toStdString() << ": " << l->text().toStdString();
    }
    // Without this count the loop would pass even if no label held the unit at all.
    EXPECT_EQ(birimli, 3);  // beside the box, the recorded quantity, the preview
}

TEST_F(StokDuzeltTest, GoodsOutAfterGoodsInSendsNoCostAndTheDefaultReason)
{
    auto sonuc = duzeltAc(3, I::Giris);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(bul<QComboBox>("neden")->currentText(), k("Açılış stoku"));
    EXPECT_TRUE(duzeltGorunur("maliyet"));
    yaz(bul("maliyet"), k("12,5"));
    bul<QComboBox>("neden")->setCurrentIndex(2);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user,
    // so the test emits it by hand.
    emit bul<QComboBox>("neden")->activated(2);
    EXPECT_EQ(dialog->neden(), k("Üretim"));
    yaz(bul("miktar"), k("5"));

    // Switching the mode hides the cost and swaps the list of reasons. The chosen Üretim gives way
    // to the default of the new mode, while the typed quantity stays.
    tikla(bul<QPushButton>("islem_cikis"));
    EXPECT_FALSE(duzeltGorunur("maliyet"));
    EXPECT_EQ(dialog->neden(), k("Fire / hasar"));
    EXPECT_EQ(bul<QComboBox>("neden")->currentText(), k("Fire / hasar"));
    EXPECT_EQ(bul<QComboBox>("neden")->count(), 6);
    EXPECT_EQ(duzeltMetni("miktarEtiketi"), k("Miktar"));
    EXPECT_EQ(duzeltMetni("yardim"), k("Fatura dışı stok çıkışı (fire, kayıp, numune vb.)."));
    EXPECT_EQ(bul<QLineEdit>("miktar")->text(), k("5"));  // kept across the switch

    tikla(bul<QPushButton>("kaydet"));
    ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));
    EXPECT_TRUE(**sonuc.deger);
    const Alanlar form = tekIstek("/StokHareket/ElleHareketEkle");
    // The 12,5 typed before the switch must not leak through the hidden box, so birimFiyat is
    // empty. tur is 2 for goods out and 1 for goods in. The whole form is compared, so an extra or
    // missing field fails too.
    const Alanlar beklenen{{"stokId", "7"},   {"tur", "2"},       {"miktar", "5.0"},
                           {"birimFiyat", ""}, {"neden", "Fire / hasar"}, {"aciklama", ""},
                           {"tarih", QDate::currentDate().toString(Qt::ISODate).toStdString()}};
    EXPECT_EQ(form, beklenen);
}

TEST_F(StokDuzeltTest, GoodsInWithCostAndAChosenDate)
{
    auto sonuc = duzeltAc(-2, I::Giris);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(bul("kayittaki")->palette().color(QPalette::WindowText), CorporateTheme::tehlike);  // negative on record: dark red
    yaz(bul("miktar"), k("4"));
    // Typed with a grouping dot and a decimal comma; the form below carries it as 1250.75.
    yaz(bul("maliyet"), k("1.250,75"));

    tikla(bul<QPushButton>("tarih"));
    ASSERT_TRUE(bekleyin([] { return ustte<QCalendarWidget>("takvim") != nullptr; }));
    auto* takvim = ustte<QCalendarWidget>("takvim");
    // The calendar runs from the first day of 2020 to today. The test picks the earliest day, so
    // the lower bound itself is shown to be selectable.
    EXPECT_EQ(takvim->minimumDate(), QDate(2020, 1, 1));
    EXPECT_EQ(takvim->maximumDate(), QDate::currentDate());
    takvim->setSelectedDate(QDate(2020, 1, 1));
    butonaBas("sec");
    // The button shows the day as 01.01.2020, while the request carries the same day as
    // 2020-01-01.
    ASSERT_TRUE(bekleyin([&] { return bul<QPushButton>("tarih")->text() == k("01.01.2020"); }));

    tikla(bul<QPushButton>("kaydet"));
    ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }));
    const Alanlar form = tekIstek("/StokHareket/ElleHareketEkle");
    const Alanlar beklenen{{"stokId", "7"},       {"tur", "1"},          {"miktar", "4.0"},
                           {"birimFiyat", "1250.75"}, {"neden", "Açılış stoku"}, {"aciklama", ""},
                           {"tarih", "2020-01-01"}};
    EXPECT_EQ(form, beklenen);
}

TEST_F(StokDuzeltTest, AFailedSaveKeepsTheDialogOpenAndUnlocked)
{
    // Takes the place of the success answer that SetUp registered for this address.
    ret("/StokHareket/ElleHareketEkle");
    auto sonuc = duzeltAc(3, I::Cikis);
    ASSERT_NE(dialog, nullptr);
    yaz(bul("miktar"), k("1"));
    tikla(bul<QPushButton>("kaydet"));
    // The request is counted before its answer has been handled. Waiting for kaydediliyor() to end
    // as well keeps the checks below from reading controls that are still locked for the save.
    ASSERT_TRUE(bekleyin([&] { return duzeltIstekSayisi() == 1 && !dialog->kaydediliyor(); }));
    dolas(50);
    EXPECT_FALSE(sonuc.hazir());
    EXPECT_TRUE(bul<QPushButton>("kaydet")->isEnabled());
    EXPECT_TRUE(bul<QLineEdit>("miktar")->isEnabled());
    // The typed quantity survives the failure, so the user can simply press save again.
    EXPECT_EQ(bul<QLineEdit>("miktar")->text(), k("1"));
}

TEST_F(StokDuzeltTest, TheStockListOpensItWithTheCardsBalanceAndReloadsOnlyAfterASave)
{
    veri("/Stok/StokListesi", R"([{"id":7,"stokKodu":"V-1","stokAdi":"Vida","birimAdi":"Adet"}])");
    veri("/StokHareket/Bakiyeler", R"([{"stokId":7,"miktar":2.5}])");
    auto* liste = new Stoklar(QString(), Stoklar::Mod::Yonetim);
    nav->pushRoute(liste);
    // Rows and balances come from two addresses, so both are awaited. Opening the dialog on the
    // rows alone could show a quantity from before the balances arrived.
    ASSERT_TRUE(bekleyin([&] { return liste->durum() == SayfaTabani::Durum::Icerik && liste->bakiye(7) == 2.5; }));
    EntStok vida;
    vida.id = 7;
    vida.stokAdi = k("Vida");
    vida.birimAdi = k("Adet");

    struct Adim {
        I mod;
        const char* dugme;  // "vazgec" or "kaydet"
        const char* etiket;
        // Whether closing the dialog through this button must fetch the balances again.
        bool yeniden;
    };
    for (const Adim a : {Adim{I::Cikis, "vazgec", "Miktar", false}, Adim{I::Sayim, "kaydet", "Sayılan miktar", true}}) {
        SCOPED_TRACE(a.dugme);
        // Taken anew in each round, because the server's list of requests keeps growing through
        // the test.
        const size_t once = server.requests("/api/StokHareket/Bakiyeler").size();
        liste->_duzelt(vida, a.mod);
        ASSERT_TRUE(bekleyin([] { return bul<StokDuzeltDialog>("stokDuzelt") != nullptr; }));
        // vida carries no quantity of its own; the 2,5 is the balance that the list fetched for id
        // 7.
        EXPECT_EQ(duzeltMetni("kayittaki"), k("Kayıttaki miktar: 2,5 Adet"));
        EXPECT_EQ(duzeltMetni("miktarEtiketi"), k(a.etiket));
        yaz(bul("miktar"), k("4"));
        tikla(bul<QPushButton>(a.dugme));
        ASSERT_TRUE(bekleyin([] { return bul<StokDuzeltDialog>("stokDuzelt") == nullptr; }));
        if (a.yeniden) { ASSERT_TRUE(bekleyin([&] { return server.requests("/api/StokHareket/Bakiyeler").size() > once; })); }
        dolas(50);
        // Checked after a short pause in both rounds, so an unwanted reload after a cancel has
        // time to appear.
        EXPECT_EQ(server.requests("/api/StokHareket/Bakiyeler").size() > once, a.yeniden);
    }
    EXPECT_EQ(duzeltIstekSayisi(), 1u);
}

}  // namespace
