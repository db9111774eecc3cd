// The saves of the cash pages driven like a user: register create, edit and delete with the
// amount reader's table; transfer defaults, checks, warning and save; collection and payment in
// lira and dollars. Every save posts once however often it is pressed, and each failure keeps
// the form as it was.
#include "kasa_ortam.h"

#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/sayfa.kayitlari.h"
#include "library/bicim/tutar.okuma.h"
#include "library/widgets/text.controller.h"
#include "library/widgets/textbox.widget.h"
#include "pages/kasa/kasa.dialog.h"
#include "pages/kasa/kasa.ortak.h"
#include "pages/kasa/kasa.tanimlari.h"
#include "pages/kasa/kasa.virman.dialog.h"
#include "pages/kasa/kasa.virmanlari.h"
#include "pages/kasa/tahsilat.odeme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace kasaortam;

namespace {


// Fills in the register dialog, the transfer dialog and the collection and payment form, presses
// their buttons and keys, and checks three things: the fields that were posted, the message shown,
// and what is left in the form. The fake server counts requests per path, which is how a refused
// or repeated press is shown to send nothing more. The fixture's helpers open a page, wait for its
// load and return the page or its dialog. The balances in this reply, 50 and 100, are the ones
// behind the numbers in the transfer tests.
const char* kIkiKasa = R"([{"id":1,"ad":"Nakit","tur":1,"bakiye":50},{"id":2,"ad":"Banka","tur":2,"bakiye":100}])";

// The helpers report a timeout with EXPECT, since a fatal assertion cannot be used in a function
// that returns a value. What they return may therefore be a page that has not loaded, or null for
// a dialog that did not open.
class KasaKayitTest : public KasaOrtami {
protected:
    KasaTanimlari* acTanimlar()
    {
        auto* s = new KasaTanimlari;
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->tamamlananYukleme() > 0; }));
        return s;
    }
    // Needs a page opened with write permission; for a reader the button does not exist.
    QWidget* yeniKasaDialogu(KasaTanimlari* s)
    {
        tikla(s->findChild<QPushButton*>(k("yeniKasa")));
        EXPECT_TRUE(bekleyin([&] { return acikIcerik("kasaDialog") != nullptr; }));
        return acikIcerik("kasaDialog");
    }
    // Pushes a transfer list of its own and leaves it under the dialog, so a test that goes on to
    // other pages has to close that route as well. The register reply must hold at least two
    // registers, or a warning comes instead of the dialog.
    QWidget* virmanDialogu()
    {
        auto* s = new KasaVirmanlari;
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->tamamlananYukleme() > 0; }));
        tikla(s->findChild<QPushButton*>(k("yeniAktarim")));
        EXPECT_TRUE(bekleyin([&] { return acikIcerik("kasaVirmanDialog") != nullptr; }));
        return acikIcerik("kasaVirmanDialog");
    }
    // The menu page as the shell's body holds it: inside the shell's route, not a route of its own.
    void menudeAc(QWidget* s)
    {
        // The layout makes this widget the parent of the page, so the route owns the page through
        // it. Held this way the form stays open after a save, while the dialog opened from an
        // account card closes.
        auto* govde = new QWidget;
        auto* l = new QVBoxLayout(govde);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(s);
        nav->pushRoute(govde);
    }
    // Waits for the registers and, with a dollar account, for the rate too. A test that has to act
    // between the two builds the page itself.
    TahsilatOdeme* acTahsilat(bool tahsilat, std::optional<EntCari> cari = std::nullopt)
    {
        auto* s = new TahsilatOdeme(tahsilat, std::move(cari));
        menudeAc(s);
        EXPECT_TRUE(bekleyin([&] { return !s->yukleniyor() && !s->kurAliniyor(); }));
        return s;
    }
    // The named widget wraps the line edit that takes the typing. The name must exist on the page,
    // since the search result is used directly.
    static QLineEdit* kutu(QWidget* w, const char* ad) { return w->findChild<TextBoxWidget*>(k(ad))->lineEdit(); }
    static EntCari liraCari()
    {
        EntCari c;
        c.id = 5;
        c.unvan = QStringLiteral("Kira Evi");
        c.dovizTuru = 1;
        return c;
    }
    // A currency type of 2 makes the form show the dollar area and fetch a rate; with 1, as in
    // liraCari(), the rate is posted as 0.0.
    static EntCari dolarCari()
    {
        EntCari c;
        c.id = 7;
        c.unvan = QStringLiteral("Dolar A.Ş.");
        c.dovizTuru = 2;
        return c;
    }
};

// Each row of the table opens a new dialog on the same page, types a name and an opening balance
// and saves. Rows with a value to send must post it and close the dialog; the others must post
// nothing and show the error under the right field.
TEST_F(KasaKayitTest, YeniKasaAcilisBakiyesiTablosu)
{
    server.setReply(kKasalar, FakeApiServer::ok("[]"));
    server.setReply(kKaydet, FakeApiServer::ok("1"));
    KasaTanimlari* s = acTanimlar();
    struct Durum {
        const char* ad;
        const char* acilis;
        const char* gonderilen;  // acilisBakiye sent; nullptr: nothing is sent
        const char* adHatasi;    // the errors under the two fields
        const char* acilisHatasi;
    };
    // With a comma present, dots group thousands: "1.234,56" is 1234.56. A single dot without a
    // comma is a decimal point: "1.5" is 1.5. Two dots without a comma, or two commas, are
    // refused, and an empty field counts as 0.
    const Durum durumlar[] = {
        {"Merkez", "1.234,56", "1234.56", "", ""},
        {"Merkez", "1.5", "1.5", "", ""},
        {"Merkez", "-1.500,00", "-1500.0", "", ""},
        {"Merkez", "", "0.0", "", ""},
        {"Merkez", "1.234.567", nullptr, "", "Açılış bakiyesi geçersiz."},
        {"Merkez", "1,2,3", nullptr, "", "Açılış bakiyesi geçersiz."},
        // One error at a time, the name's first.
        {"   ", "1,2,3", nullptr, "Kasa adını yazın.", ""},
        {"   ", "5", nullptr, "Kasa adını yazın.", ""},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.acilis);
        QWidget* d = yeniKasaDialogu(s);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(static_cast<KasaDialog*>(d)->baslik(), "Yeni Kasa");
        EXPECT_EQ(d->findChild<QWidget*>(k("aktif")), nullptr) << "a new register is always active";
        EXPECT_EQ(QApplication::focusWidget(), d->findChild<QLineEdit*>(k("ad")));
        // The requests add up over the table, so each row compares with the count before its own
        // save.
        const int once = server.count(kKaydet);
        // The keys go to the widget that has the focus, not to the name field by name, so this
        // also shows that the user can type the name at once.
        QTest::keyClicks(QApplication::focusWidget(), k(c.ad));
        yaz(d->findChild<QLineEdit*>(k("acilis")), k(c.acilis));
        tikla(d->findChild<QPushButton*>(k("kaydet")));
        if (!c.gonderilen) {
            // Gives a request that should not exist time to arrive before the count is checked.
            dur();
            EXPECT_EQ(server.count(kKaydet), once);
            auto* kd = static_cast<KasaDialog*>(d);
            EXPECT_EQ(kd->alanHatasi(QStringLiteral("ad")), k(c.adHatasi));
            EXPECT_EQ(kd->alanHatasi(QStringLiteral("acilis")), k(c.acilisHatasi));
            // Picks the row that has both faults. With "5" the balance is readable, so mending the
            // name there would save the register instead of bringing up the second error.
            if (*c.adHatasi && Tutar::okuBosSifir(k(c.acilis)) == std::nullopt) {
                // The name mended, the balance's error comes next and the name's goes.
                yaz(d->findChild<QLineEdit*>(k("ad")), k("Merkez"));
                tikla(d->findChild<QPushButton*>(k("kaydet")));
                dur();
                EXPECT_EQ(server.count(kKaydet), once);
                EXPECT_EQ(kd->alanHatasi(QStringLiteral("ad")), QString());
                EXPECT_EQ(kd->alanHatasi(QStringLiteral("acilis")), k("Açılış bakiyesi geçersiz."));
            }
            // What was typed is not dropped without a question.
            tikla(d->findChild<QPushButton*>(k("iptal")));
            basDialogda(k("secim"), k("cik"));
            ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaDialog") == nullptr; }));
            continue;
        }
        ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaDialog") == nullptr && server.count(kKaydet) == once + 1; }));
        const std::string veri = server.requests(kKaydet).back().field("data");
        // The JSON is searched as text, so the number must be spelled as it is sent: a dot for the
        // decimals, no grouping, and ".0" on whole amounts such as -1500.0.
        EXPECT_NE(veri.find(std::string("\"acilisBakiye\":") + c.gonderilen), std::string::npos) << veri;
        EXPECT_NE(veri.find("\"aktif\":true"), std::string::npos) << veri;
        EXPECT_EQ(veri.find("bakiye\":0.0,\"hareketAdet"), std::string::npos) << "server-only fields are not sent";
        EXPECT_EQ(snackMetni(), "'Merkez' eklendi.");
    }
}

// Follows a register through its list card, an edit and a delete, and then repeats the visit as a
// reader. Row numbers are places on the screen, not places in the reply: row 0 is id 3, row 1 is
// id 2 and row 2 is id 1.
TEST_F(KasaKayitTest, KasaDuzenleTurEtiketiVeSil)
{
    server.setReply(kKasalar, FakeApiServer::ok(R"([
        {"id":1,"ad":"Eski","tur":1,"aktif":false,"bakiye":50,"hareketAdet":3},
        {"id":2,"ad":"Ziraat","tur":2,"aciklama":"TR12","acilisBakiye":1250.5,"bakiye":100,"hareketAdet":0},
        {"id":3,"ad":"Kasa","tur":1,"bakiye":-5,"hareketAdet":1}])"));
    server.setReply(kKaydet, FakeApiServer::ok("2"));
    server.setReply(kSil, FakeApiServer::ok("true"));
    KasaTanimlari* s = acTanimlar();
    ListeKartListesi* l = s->liste();
    // Display order: active by type, then the inactive one.
    ASSERT_EQ(l->model()->rowCount(), 3);
    EXPECT_EQ(satir(l, 0).baslik, "Kasa");
    EXPECT_EQ(satir(l, 0).sagRenk, Tema::Palet::cikis);
    // Type, description and movement count. The description is "TR12", the same text the dialog
    // shows below.
    EXPECT_EQ(satir(l, 1).altYazi, "Banka  ·  TR12  ·  hareket yok");
    EXPECT_EQ(satir(l, 2).rozet, "Pasif");
    EXPECT_TRUE(satir(l, 2).soluk);
    EXPECT_EQ(s->findChild<QLabel*>(k("ozetAktif"))->text(), "2 aktif kasa");
    EXPECT_EQ(s->findChild<QLabel*>(k("ozetPasif"))->text(), "  ·  1 pasif");
    // Only the active registers are summed: 100 - 5 = 95. With the inactive one's 50 it would be
    // 145.
    EXPECT_EQ(s->findChild<QLabel*>(k("ozetToplam"))->text(), "Toplam 95,00 ₺");
    EXPECT_TRUE(eylemYeri(l, 0).isEmpty()) << "a register with movements cannot be deleted";
    // An empty rectangle means that the card has no action button. Ziraat has no movements, so it
    // has one.
    EXPECT_FALSE(eylemYeri(l, 1).isEmpty());
    resim(nav.get(), "kasa_tanimlari");

    satiraTikla(l, 1);
    ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaDialog") != nullptr; }));
    QWidget* d = acikIcerik("kasaDialog");
    EXPECT_EQ(static_cast<KasaDialog*>(d)->baslik(), "Kasayı Düzenle");
    EXPECT_EQ(QApplication::focusWidget(), d->findChild<QLineEdit*>(k("ad")));
    // Written for editing without a thousands mark: "1.250" would read back as 1.25.
    EXPECT_EQ(d->findChild<QLineEdit*>(k("acilis"))->text(), "1250,50");
    EXPECT_EQ(d->findChild<QLabel*>(k("aciklamaEtiketi"))->text(), "IBAN / açıklama (isteğe bağlı)");
    EXPECT_EQ(d->findChild<QLineEdit*>(k("ad"))->placeholderText(), "ör. Ziraat Bankası TL");
    if (!qEnvironmentVariable("VELOR_EKRAN_DIR").isEmpty()) {
        dur(300);
        resim(nav.get(), "kasa_dialog");
    }
    // The type buttons are numbered from 0 and the types from 1, so "tur1" is the bank type that
    // the reply writes as 2.
    EXPECT_TRUE(d->findChild<QPushButton*>(k("tur1"))->isChecked());
    tikla(d->findChild<QPushButton*>(k("tur0")));
    EXPECT_EQ(d->findChild<QLabel*>(k("aciklamaEtiketi"))->text(), "Açıklama (isteğe bağlı)");
    EXPECT_EQ(d->findChild<QLineEdit*>(k("ad"))->placeholderText(), "ör. Merkez Kasa");
    EXPECT_EQ(d->findChild<QLineEdit*>(k("aciklama"))->text(), "TR12") << "what was typed stays";
    // Back to the bank type before the save, so the active mark is the one thing this edit
    // changes.
    tikla(d->findChild<QPushButton*>(k("tur1")));
    // The reply says nothing about "aktif" for this register and the page counts it as active, so
    // one press of Space turns it off and the post carries false.
    d->findChild<QWidget*>(k("aktif"))->setFocus();
    QTest::keyClick(d->findChild<QWidget*>(k("aktif")), Qt::Key_Space);
    // Read before the save, so the wait below ends with a reload that came after it.
    const int yukleme = s->tamamlananYukleme();
    tikla(d->findChild<QPushButton*>(k("kaydet")));
    ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaDialog") == nullptr && s->tamamlananYukleme() > yukleme; }));
    const std::string veri = server.requests(kKaydet).back().field("data");
    EXPECT_NE(veri.find("\"id\":2"), std::string::npos) << veri;
    EXPECT_NE(veri.find("\"acilisBakiye\":1250.5"), std::string::npos) << veri;
    EXPECT_NE(veri.find("\"aktif\":false"), std::string::npos) << veri;
    EXPECT_EQ(snackMetni(), "'Ziraat' güncellendi.");

    // The server still gives the same list after the save, so row 1 is again Ziraat with no
    // movements and can be deleted.
    eylemeTikla(l, 1);
    const auto [baslik, metin] = onayla();
    EXPECT_EQ(baslik, "'Ziraat' silinsin mi?");
    EXPECT_EQ(metin, "Bu kasanın hiç hareketi yok; kalıcı olarak silinecek.");
    ASSERT_TRUE(bekleyin([&] { return server.count(kSil) == 1; }));
    EXPECT_EQ(server.requests(kSil).front().field("id"), "2");
    ASSERT_TRUE(bekleyin([&] { return snackMetni() == "Kasa silindi."; }));

    // Read-only users can neither open the dialog nor see "Yeni Kasa" or a delete button.
    yetki(R"({"moduller":{"kasa":1}})");
    nav->closeRoute(s);
    // Opened anew, so the page is built under the reader's permission.
    s = acTanimlar();
    EXPECT_EQ(s->findChild<QPushButton*>(k("yeniKasa")), nullptr);
    EXPECT_TRUE(eylemYeri(s->liste(), 1).isEmpty());
    satiraTikla(s->liste(), 1);
    // Gives a dialog time to open before its absence is checked.
    dur();
    EXPECT_EQ(acikIcerik("kasaDialog"), nullptr);
}

// A register of a type this program does not know shows no segment and keeps its type, and
// nothing is asked when the dialog is left unchanged.
TEST_F(KasaKayitTest, BilinmeyenTurKorunur)
{
    server.setReply(kKasalar, FakeApiServer::ok(R"([{"id":4,"ad":"Altın","tur":7,"bakiye":0,"hareketAdet":2}])"));
    server.setReply(kKaydet, FakeApiServer::ok("4"));
    KasaTanimlari* s = acTanimlar();
    satiraTikla(s->liste(), 0);
    ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaDialog") != nullptr; }));
    QWidget* d = acikIcerik("kasaDialog");
    // If one of the three were checked by default, saving a new name would also overwrite type 7;
    // the post below must still carry 7.
    for (const char* t : {"tur0", "tur1", "tur2"}) EXPECT_FALSE(d->findChild<QPushButton*>(k(t))->isChecked()) << t;
    tusaBas(d->findChild<QLineEdit*>(k("ad")), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaDialog") == nullptr; })) << "unchanged: no question";
    satiraTikla(s->liste(), 0);
    ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaDialog") != nullptr; }));
    d = acikIcerik("kasaDialog");
    yaz(d->findChild<QLineEdit*>(k("ad")), "Altın Hesabı");
    tusaBas(d->findChild<QLineEdit*>(k("ad")), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaDialog") == nullptr && server.count(kKaydet) == 1; }));
    const std::string veri = server.requests(kKaydet).back().field("data");
    EXPECT_NE(veri.find("\"tur\":7"), std::string::npos) << veri;
    EXPECT_NE(veri.find("\"id\":4"), std::string::npos) << veri;
    EXPECT_EQ(snackMetni(), "'Altın Hesabı' güncellendi.");
}

// Walks one transfer through the whole dialog: the registers chosen at the start, the refused
// amounts, the preview with its warning, the swap of direction and the save. The registers are
// swapped once on the way, so the final post goes from Nakit to Banka.
TEST_F(KasaKayitTest, VirmanVarsayilanDenetimUyariVeKayit)
{
    server.setReply(kKasalar, FakeApiServer::ok(kIkiKasa));
    server.setReply(kVirmanlar, FakeApiServer::ok("[]"));
    server.setReply(kVirman, FakeApiServer::ok(R"({"virmanNo":17})"));
    QWidget* d = virmanDialogu();
    auto* dlg = static_cast<KasaVirmanDialog*>(d);
    // The dialog starts with Banka as the source although Nakit comes first in the reply. The one
    // entry left for the target is the other register.
    EXPECT_EQ(dlg->kaynak(), 2);
    EXPECT_EQ(dlg->hedef(), 1);
    auto* hedef = d->findChild<QComboBox*>(k("hedef"));
    EXPECT_EQ(hedef->count(), 1) << "the target never offers the source";
    QLineEdit* tutar = d->findChild<QLineEdit*>(k("tutar"));
    EXPECT_EQ(QApplication::focusWidget(), tutar);

    // Checks in their order; the filter keeps only digits, "." and ",".
    QTest::keyClick(tutar, Qt::Key_Return);
    EXPECT_EQ(dlg->alanHatasi(QStringLiteral("tutar")), "Tutarı yazın.");
    // The letter is filtered out and "1,2,3" remains, which the amount reader refuses for its
    // second comma. An empty, an unreadable and a zero amount all get the same message.
    yaz(tutar, "1a,2,3");
    EXPECT_EQ(tutar->text(), "1,2,3");
    tikla(d->findChild<QPushButton*>(k("kaydet")));
    EXPECT_EQ(dlg->alanHatasi(QStringLiteral("tutar")), "Tutarı yazın.");
    yaz(tutar, "0");
    QTest::keyClick(tutar, Qt::Key_Return);
    EXPECT_EQ(dlg->alanHatasi(QStringLiteral("tutar")), "Tutarı yazın.");
    EXPECT_EQ(server.count(kVirman), 0);

    // 150 is more than Banka holds: 100 - 150 = -50, while Nakit goes to 50 + 150 = 200. The
    // warning does not stop a save; further down 1.234,50 leaves Nakit, which holds 50, and is
    // posted.
    yaz(tutar, "150");
    EXPECT_TRUE(d->findChild<QLabel*>(k("uyari"))->isVisible());
    EXPECT_EQ(d->findChild<QLabel*>(k("onizlemeKaynak"))->text(), "Banka: 100,00 ₺ → -50,00 ₺");
    EXPECT_EQ(d->findChild<QLabel*>(k("onizlemeHedef"))->text(), "Nakit: 50,00 ₺ → 200,00 ₺");
    // The amount stays and the registers change places, so the preview is worked out again for
    // Nakit: 50 - 150 = -100.
    tikla(d->findChild<QToolButton*>(k("yonDegistir")));
    EXPECT_EQ(dlg->kaynak(), 1);
    EXPECT_EQ(d->findChild<QLabel*>(k("onizlemeKaynak"))->text(), "Nakit: 50,00 ₺ → -100,00 ₺");
    yaz(tutar, "1.234,50");
    resim(nav.get(), "kasa_virman");

    // Enter twice and a double click: one transfer.
    QTest::keyClick(tutar, Qt::Key_Return);
    QTest::keyClick(tutar, Qt::Key_Return);
    QTest::mouseDClick(d->findChild<QPushButton*>(k("kaydet")), Qt::LeftButton);
    ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaVirmanDialog") == nullptr; }));
    // The dialog has already closed on the first answer; this leaves time for a second post to
    // arrive before the count.
    dur();
    ASSERT_EQ(server.count(kVirman), 1);
    const auto istek = server.requests(kVirman).front();
    EXPECT_EQ(istek.field("kaynakKasaId"), "1");
    EXPECT_EQ(istek.field("hedefKasaId"), "2");
    // Typed as "1.234,50" and posted with a decimal point and no grouping; the message below
    // writes it in the Turkish form again.
    EXPECT_EQ(istek.field("tutar"), "1234.5");
    EXPECT_EQ(snackMetni(), "Aktarım #17: 1.234,50 ₺ Nakit → Banka");
    EXPECT_EQ(snackRengi(), ShowDialogs::yesil);
    // One request from opening the list and one from the reload.
    EXPECT_EQ(server.count(kVirmanlar), 2) << "the list reloads after a saved transfer";
}

// The preview and the warning come with the amount and go with it; the rows they need are
// held from the start, so "Aktar" stays under the pointer while the user types.
TEST_F(KasaKayitTest, VirmanYazarkenAktarYerindeKalir)
{
    server.setReply(kKasalar, FakeApiServer::ok(kIkiKasa));
    server.setReply(kVirmanlar, FakeApiServer::ok("[]"));
    QWidget* d = virmanDialogu();
    QLineEdit* tutar = d->findChild<QLineEdit*>(k("tutar"));
    auto* aktar = d->findChild<QPushButton*>(k("kaydet"));
    EXPECT_EQ(aktar->text(), "Aktar");
    dur();
    // Taken after the pause, when the dialog has its final layout; otherwise the first move could
    // come from opening it and not from typing.
    const QPoint yer = aktar->mapToGlobal(QPoint(0, 0));
    EXPECT_FALSE(d->findChild<QWidget*>(k("onizleme"))->isVisible());
    // The texts grow past the source's balance of 100 and go back to empty, so the preview and the
    // warning both appear and vanish while the position is watched.
    for (const char* t : {"1", "15", "150", "1.500,75", ""}) {
        SCOPED_TRACE(t);
        yaz(tutar, k(t));
        dur(60);
        EXPECT_EQ(aktar->mapToGlobal(QPoint(0, 0)), yer);
    }
    yaz(tutar, "150");
    EXPECT_TRUE(d->findChild<QWidget*>(k("onizleme"))->isVisible());
    EXPECT_TRUE(d->findChild<QLabel*>(k("uyari"))->isVisible()) << "150 is more than the source's 100";
    yaz(tutar, "50");
    EXPECT_FALSE(d->findChild<QLabel*>(k("uyari"))->isVisible());

    // Escape with a typed amount asks first; "Vazgeç" keeps the dialog and what was typed.
    tusaBas(tutar, Qt::Key_Escape);
    basDialogda(k("secim"), k("vazgec"));
    dur();
    // The same widget, not a new dialog with an empty amount.
    ASSERT_EQ(acikIcerik("kasaVirmanDialog"), d);
    EXPECT_EQ(tutar->text(), "50");
    tusaBas(tutar, Qt::Key_Escape);
    basDialogda(k("secim"), k("cik"));
    ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaVirmanDialog") == nullptr; }));
    EXPECT_EQ(server.count(kVirman), 0);
}

// Undoing from the transfer list: the card, the question, the post, the reload, and what a reader
// sees instead.
TEST_F(KasaKayitTest, VirmanListesiGeriAlYetkiyeGore)
{
    server.setReply(kVirmanlar, FakeApiServer::ok(R"([{"virmanNo":17,"kaynak":"Banka","hedef":"Nakit",
        "tarih":"2026-03-04T09:05:00","tutar":1500,"aciklama":"Kasalar arası aktarım · ATM"}])"));
    server.setReply("/api/Kasa/VirmanSil", FakeApiServer::ok("true"));
    auto* s = new KasaVirmanlari;
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 1; }));
    ListeKartListesi* l = s->liste();
    EXPECT_EQ(satir(l, 0).baslik, "Banka  →  Nakit");
    // The description in the reply is "Kasalar arası aktarım · ATM"; the card drops the fixed
    // first part and shows what the user added.
    EXPECT_EQ(satir(l, 0).altYazi, "#17  ·  04.03.2026 09:05  ·  ATM");
    eylemeTikla(l, 0);
    const auto [baslik, metin] = onayla();
    EXPECT_EQ(baslik, "Aktarım #17 geri alınsın mı?");
    EXPECT_EQ(metin, "1.500,00 ₺ Banka → Nakit\n\nİki kasadaki hareket de silinir; bakiyeler aktarımdan önceki haline döner.");
    // The second load is the reload that follows the undo; the post and the message are checked
    // once it is in.
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 2; }));
    EXPECT_EQ(server.requests("/api/Kasa/VirmanSil").front().field("virmanNo"), "17");
    EXPECT_EQ(snackMetni(), "Aktarım geri alındı.");

    // "Vazgeç" sends nothing; a read-only user has neither the undo button nor "Yeni Aktarım".
    eylemeTikla(l, 0);
    onayla("vazgec");
    dur();
    EXPECT_EQ(server.count("/api/Kasa/VirmanSil"), 1);
    nav->closeRoute(s);
    yetki(R"({"moduller":{"kasa":1}})");
    s = new KasaVirmanlari;
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 1; }));
    EXPECT_TRUE(eylemYeri(s->liste(), 0).isEmpty());
    EXPECT_EQ(s->findChild<QPushButton*>(k("yeniAktarim")), nullptr);
}

// With a single register there is nowhere to transfer to. The button is still there, and pressing
// it brings a warning in place of the dialog.
TEST_F(KasaKayitTest, VirmanTekKasaylaAcilmaz)
{
    server.setReply(kKasalar, FakeApiServer::ok(R"([{"id":1,"ad":"Nakit","tur":1}])"));
    server.setReply(kVirmanlar, FakeApiServer::ok("[]"));
    auto* s = new KasaVirmanlari;
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() > 0; }));
    tikla(s->findChild<QPushButton*>(k("yeniAktarim")));
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    EXPECT_EQ(gozcu.uyarilar.front().baslik, "Uyarı");
    EXPECT_EQ(gozcu.uyarilar.front().mesaj, "Aktarım için en az iki kasa gerekli (ör. Nakit ve Banka). Önce kasa ekleyin.");
    dur();
    EXPECT_EQ(acikIcerik("kasaVirmanDialog"), nullptr);
    // Still the one request from opening the page: a refused transfer does not reload the list.
    EXPECT_EQ(server.count(kVirmanlar), 1);
}

// A booked transfer whose answer has no number closes the dialog (no second save of the same
// transfer) and says so in orange, unlike a saved one with its number.
TEST_F(KasaKayitTest, VirmanNumarasizBasariIkinciKaydaDavetEtmez)
{
    server.setReply(kKasalar, FakeApiServer::ok(kIkiKasa));
    server.setReply(kVirmanlar, FakeApiServer::ok("[]"));
    // The request succeeds but the answer has no "virmanNo"; the form must not treat that as a
    // failure, or the user would book the transfer again.
    server.setReply(kVirman, FakeApiServer::ok("{}"));
    QWidget* d = virmanDialogu();
    yaz(d->findChild<QLineEdit*>(k("tutar")), "10");
    tikla(d->findChild<QPushButton*>(k("kaydet")));
    ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaVirmanDialog") == nullptr; }));
    EXPECT_EQ(server.count(kVirman), 1);
    EXPECT_EQ(snackRengi(), ShowDialogs::turuncu);
    EXPECT_EQ(snackMetni(), "Aktarım kaydedildi, numarası alınamadı. Listeden kontrol edin.");
}

// Four saves on the menu page, a collection and a payment for each currency. They check the
// conversion line, the posted fields, and which boxes are emptied for the next entry.
TEST_F(KasaKayitTest, TahsilatVeOdemeLiraVeDolar)
{
    server.setReply(kKasalar, FakeApiServer::ok(kIkiKasa));
    server.setReply(kTahsilat, FakeApiServer::ok(R"({"ok":true})"));
    server.setReply(kOdeme, FakeApiServer::ok(R"({"ok":true})"));
    server.setReply(kKur, FakeApiServer::ok(R"({"ok":true,"kur":41.5,"tarih":"2026-03-04"})"));
    struct Durum {
        bool tahsilat;
        bool dolar;
        const char* tutar;
        const char* aciklama;
        const char* bilgi;     // the dollar line after typing; "" for a lira account
        std::string gonderilenKur;
        std::string gonderilenAciklama;
    };
    // "1.500,75" and "1500.75" are the same amount to the reader. An empty description is posted
    // as the page's own name, and " Kira " is trimmed. In dollars, 4150 ÷ 41.5 = 100; the account
    // is credited by a collection and debited by a payment.
    const Durum durumlar[] = {
        {true, false, "1.500,75", "", "", "0.0", "Tahsilat"},
        {false, false, "1500.75", " Kira ", "", "0.0", "Kira"},
        {true, true, "4150", "", "Dolar carisi: 4.150,00 ₺ ÷ 41,50 = 100,00 $ cariye alacak işlenecek.", "41.5", "Tahsilat"},
        {false, true, "4150", "", "Dolar carisi: 4.150,00 ₺ ÷ 41,50 = 100,00 $ cariye borç işlenecek.", "41.5", "Ödeme"},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(std::string(c.tahsilat ? "tahsilat " : "ödeme ") + (c.dolar ? "dolar" : "lira"));
        // A payment goes to an account; a collection from the menu page may come without one.
        const std::optional<EntCari> cari = c.dolar ? std::optional<EntCari>(dolarCari())
                                          : c.tahsilat ? std::nullopt : std::optional<EntCari>(liraCari());
        TahsilatOdeme* s = acTahsilat(c.tahsilat, cari);
        const std::string yol = c.tahsilat ? kTahsilat : kOdeme;
        QWidget* dolarAlani = s->findChild<QWidget*>(k("dolarAlani"));
        EXPECT_EQ(dolarAlani->isVisible(), c.dolar);
        // The amount is in lira for a dollar account too; only what is booked to the account is
        // converted.
        EXPECT_EQ(s->findChild<TextBoxWidget*>(k("tutar"))->ayarlar().labelText, "Tutar (₺)");
        if (c.dolar) {
            // The rate of the reply, 41.5, is already in the field, and it is posted as 41.5
            // again.
            EXPECT_EQ(kutu(s, "kur")->text(), "41,50");
            EXPECT_EQ(s->findChild<QLabel*>(k("dolarBilgisi"))->text(),
                      "Dolar carisi: tutar kurla Dolar'a çevrilip cariye işlenir. Kasaya TL girer.");
        } else {
            EXPECT_EQ(s->findChild<QPushButton*>(k("cariAlani"))->text(), cari ? "Kira Evi" : "Cari seçmek için dokunun");
        }
        yaz(kutu(s, "tutar"), k(c.tutar));
        if (c.dolar) { EXPECT_EQ(s->findChild<QLabel*>(k("dolarBilgisi"))->text(), k(c.bilgi)); }
        if (*c.aciklama) yaz(kutu(s, "aciklama"), k(c.aciklama));
        if (c.dolar && c.tahsilat && !qEnvironmentVariable("VELOR_EKRAN_DIR").isEmpty()) {
            dur(300);  // the picture after the form's layout
            resim(nav.get(), "tahsilat_dolar");
        }
        // Each path serves two rows of the table, so the count is compared with the one before
        // this save.
        const int once = server.count(yol);
        tikla(s->findChild<QPushButton*>(k("kaydet")));
        // The request alone is not enough: the message and the emptied boxes come with the answer,
        // which is in once the page is no longer busy.
        ASSERT_TRUE(bekleyin([&] { return server.count(yol) == once + 1 && !s->mesgul(); }));
        const auto istek = server.requests(yol).back();
        EXPECT_EQ(istek.field("cariId"), c.dolar ? "7" : cari ? "5" : "0") << "a collection without an account sends 0";
        EXPECT_EQ(istek.field("kasaId"), "1") << "the first register is chosen";
        EXPECT_EQ(istek.field("tutar"), c.dolar ? "4150.0" : "1500.75");
        EXPECT_EQ(istek.field("kur"), c.gonderilenKur);
        EXPECT_EQ(istek.field("aciklama"), c.gonderilenAciklama);
        EXPECT_EQ(snackMetni(), s->_baslik() + " kaydedildi.");
        // The menu page stays and empties amount and description, keeping account and rate.
        EXPECT_EQ(kutu(s, "tutar")->text(), "");
        EXPECT_EQ(kutu(s, "aciklama")->text(), "");
        if (c.dolar) { EXPECT_EQ(kutu(s, "kur")->text(), "41,50"); }
        nav->closeRoute(s);
    }
}

// The save button sits in its own row below the scrolling form, never over a field: the
// dollar line stays readable in a short window too.
TEST_F(KasaKayitTest, TahsilatKaydetButonuAlanlarinUstundeDegil)
{
    server.setReply(kKasalar, FakeApiServer::ok(kIkiKasa));
    server.setReply(kKur, FakeApiServer::ok(R"({"ok":true,"kur":41.5,"tarih":"2026-03-04"})"));
    TahsilatOdeme* s = acTahsilat(true, dolarCari());
    auto* kaydet = s->findChild<QPushButton*>(k("kaydet"));
    QWidget* bilgi = s->findChild<QLabel*>(k("dolarBilgisi"));
    QScrollArea* form = nullptr;
    // Climbs from the dollar line to the nearest scroll area around it. If the line were outside
    // the scrolling form, none would be found and the next check would fail.
    for (QWidget* w = bilgi; w && !form; w = w->parentWidget()) form = qobject_cast<QScrollArea*>(w);
    ASSERT_NE(form, nullptr);
    for (int yukseklik : {800, 460}) {
        SCOPED_TRACE(yukseklik);
        nav->resize(1280, yukseklik);
        dur();
        // Button and viewport have different parents, so both are mapped to the navigator before
        // they are compared.
        const QRect dugme(kaydet->mapTo(nav.get(), QPoint()), kaydet->size());
        const QRect alanlar(form->viewport()->mapTo(nav.get(), QPoint()), form->viewport()->size());
        EXPECT_TRUE(kaydet->isVisible());
        EXPECT_FALSE(dugme.intersects(alanlar)) << "the button covers the form";
    }
}

// Enter on a dollar account's collection before the rate has come: the save waits for it.
TEST_F(KasaKayitTest, KurYuklenirkenKayitKuruBekler)
{
    server.setReply(kKasalar, FakeApiServer::ok(kIkiKasa));
    server.setReply(kTahsilat, FakeApiServer::ok(R"({"ok":true})"));
    auto yavas = FakeApiServer::ok(R"({"ok":true,"kur":41.5,"tarih":"2026-03-04"})");
    yavas.delayMs = 700;
    server.setReply(kKur, yavas);
    // Built here and not with acTahsilat(), which would wait for the rate and miss the moment
    // under test.
    auto* s = new TahsilatOdeme(true, dolarCari());
    menudeAc(s);
    ASSERT_TRUE(bekleyin([&] { return !s->yukleniyor(); }));
    // Registers in, rate still on its way. Without this check the test could pass with a rate that
    // had already come.
    ASSERT_TRUE(s->kurAliniyor());
    yaz(kutu(s, "tutar"), k("4150"));
    QTest::keyClick(kutu(s, "tutar"), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return server.count(kTahsilat) == 1 && !s->mesgul(); }));
    // The rate from the delayed answer, so the post was held back until it arrived.
    EXPECT_EQ(server.requests(kTahsilat).back().field("kur"), "41.5");
    EXPECT_EQ(snackMetni(), s->_baslik() + " kaydedildi.");
}

// Amounts refused on the page, a save refused by the server, and an account chosen afterwards on
// the same page.
TEST_F(KasaKayitTest, TahsilatReddiVeCariSecimi)
{
    server.setReply(kKasalar, FakeApiServer::ok(kIkiKasa));
    server.setReply(kTahsilat, FakeApiServer::ok(R"({"ok":false,"mesaj":"Cari bulunamadı."})"));
    TahsilatOdeme* s = acTahsilat(true);
    for (const char* t : {"", "0", "abc", "-5"}) {
        yaz(kutu(s, "tutar"), k(t));
        tikla(s->findChild<QPushButton*>(k("kaydet")));
        // Read straight after the click, so the refusal has to come without asking the server.
        EXPECT_EQ(snackMetni(), "Geçerli bir tutar girin.") << t << ": the register is chosen";
    }
    EXPECT_EQ(server.count(kTahsilat), 0);
    yaz(kutu(s, "tutar"), "10");
    tikla(s->findChild<QPushButton*>(k("kaydet")));
    ASSERT_TRUE(bekleyin([&] { return server.count(kTahsilat) == 1 && !s->mesgul(); }));
    // The server answers normally but with "ok" false. That counts as a failure: the amount stays
    // in its box for another try.
    EXPECT_EQ(snackMetni(), "Kaydedilemedi.");
    EXPECT_EQ(kutu(s, "tutar")->text(), "10");

    // The account comes from the account pages' picker; a dollar account fetches its rate.
    const auto eski = SayfaBaglantilari::cariSec;
    // Stands in for the account picker and returns a dollar account at once. The function is
    // static and shared with other tests, so the earlier one is kept and put back.
    SayfaBaglantilari::cariSec = []() -> QCoro::Task<std::optional<EntCari>> { co_return dolarCari(); };
    server.setReply(kKur, FakeApiServer::ok(R"({"ok":true,"kur":42,"tarih":"2026-03-04"})"));
    tikla(s->findChild<QPushButton*>(k("cariAlani")));
    // Waits for the account, the end of the rate request and the rate in its box; 42 is written as
    // "42,00".
    ASSERT_TRUE(bekleyin([&] { return s->cari().id == 7 && !s->kurAliniyor() && kutu(s, "kur")->text() == "42,00"; }));
    EXPECT_EQ(s->findChild<QPushButton*>(k("cariAlani"))->text(), "Dolar A.Ş.");
    EXPECT_TRUE(s->findChild<QWidget*>(k("dolarAlani"))->isVisible());
    SayfaBaglantilari::cariSec = eski;
}

// A payment from the menu page is refused until an account is chosen; the register and amount
// messages ask only for what is missing.
TEST_F(KasaKayitTest, OdemeCarisizGitmezMesajlarEksigiSoyler)
{
    server.setReply(kKasalar, FakeApiServer::ok(kIkiKasa));
    server.setReply(kOdeme, FakeApiServer::ok(R"({"ok":true})"));
    TahsilatOdeme* s = acTahsilat(false);
    yaz(kutu(s, "tutar"), "100");
    tikla(s->findChild<QPushButton*>(k("kaydet")));
    EXPECT_EQ(snackMetni(), "Cari seçiniz.");
    QTest::keyClick(kutu(s, "tutar"), Qt::Key_Return);
    EXPECT_EQ(snackMetni(), "Cari seçiniz.");
    // Neither the click nor Enter may post, so a stray request gets time to arrive before the
    // count is read.
    testortam::dolas(100);
    EXPECT_EQ(server.count(kOdeme), 0);

    const auto eski = SayfaBaglantilari::cariSec;
    SayfaBaglantilari::cariSec = []() -> QCoro::Task<std::optional<EntCari>> { co_return liraCari(); };
    tikla(s->findChild<QPushButton*>(k("cariAlani")));
    ASSERT_TRUE(bekleyin([&] { return s->cari().id == 5; }));
    SayfaBaglantilari::cariSec = eski;
    // The account is chosen now, so the message moves on to the amount alone.
    yaz(kutu(s, "tutar"), "");
    tikla(s->findChild<QPushButton*>(k("kaydet")));
    EXPECT_EQ(snackMetni(), "Geçerli bir tutar girin.");
    yaz(kutu(s, "tutar"), "100");
    tikla(s->findChild<QPushButton*>(k("kaydet")));
    ASSERT_TRUE(bekleyin([&] { return server.count(kOdeme) == 1 && !s->mesgul(); }));
    EXPECT_EQ(server.requests(kOdeme).front().field("cariId"), "5");
    EXPECT_EQ(snackMetni(), "Ödeme kaydedildi.");
    nav->closeRoute(s);

    // No register in use: a valid amount is still refused, asking for the register alone.
    server.setReply(kKasalar, FakeApiServer::ok("[]"));
    // Opened with an account, so the refusal below can only be about the register.
    TahsilatOdeme* t = acTahsilat(false, liraCari());
    yaz(kutu(t, "tutar"), "100");
    tikla(t->findChild<QPushButton*>(k("kaydet")));
    EXPECT_EQ(snackMetni(), "Kasa seçiniz.");
    EXPECT_EQ(t->alanHatasi(QStringLiteral("kasa")), "Kasa seçiniz.");
    yaz(kutu(t, "tutar"), "");
    tikla(t->findChild<QPushButton*>(k("kaydet")));
    // Both are missing now, and one message names both. Above, with an amount typed, it named the
    // register alone.
    EXPECT_EQ(snackMetni(), "Tutar ve kasa seçiniz.");
    // Still the one payment saved before; the refusals on the second page sent nothing.
    EXPECT_EQ(server.count(kOdeme), 1);
}

// Opened from an account card through the registered entry point: a dialog page that closes
// after the save.
TEST_F(KasaKayitTest, CariKartindanDialogOlarakAcilirVeKapanir)
{
    ASSERT_TRUE(static_cast<bool>(SayfaBaglantilari::tahsilatOdeme));
    server.setReply(kKasalar, FakeApiServer::ok(kIkiKasa));
    server.setReply(kOdeme, FakeApiServer::ok(R"({"ok":true})"));
    EntCari c;
    c.id = 3;
    c.unvan = QStringLiteral("Acme");
    auto bitti = std::make_shared<bool>(false);
    // The account and the flag are taken by value, so the coroutine's frame holds its own copies
    // while it is suspended. The flag is shared because the coroutine sets it and the test reads
    // it.
    auto sar = [](EntCari c, std::shared_ptr<bool> b) -> QCoro::Task<void> {
        // Resumes when the dialog has closed, so the flag set after it tells the test that the
        // caller got control back.
        co_await SayfaBaglantilari::tahsilatOdeme(false, c);
        *b = true;
    };
    auto gorev = sar(c, bitti);
    ASSERT_TRUE(bekleyin([&] { return bul<TahsilatOdeme>(k("tahsilatOdeme")) && !bul<TahsilatOdeme>(k("tahsilatOdeme"))->yukleniyor(); }));
    TahsilatOdeme* s = bul<TahsilatOdeme>(k("tahsilatOdeme"));
    EXPECT_TRUE(Navigator::isDialogRoute(nav->routeOf(s)));
    EXPECT_EQ(s->findChild<QPushButton*>(k("cariAlani"))->text(), "Acme");
    EXPECT_TRUE(s->kompakt()) << "the compact editor: İptal beside the save";
    EXPECT_TRUE(s->findChild<QPushButton*>(k("iptal"))->isVisible());
    dur();
    EXPECT_GE(s->findChild<QPushButton*>(k("cariAlani"))->width(), 440) << "room for a long account name";
    resim(nav.get(), "odeme_dialog");
    yaz(kutu(s, "tutar"), "25");
    QTest::keyClick(kutu(s, "tutar"), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return *bitti; }));
    EXPECT_EQ(server.requests(kOdeme).front().field("cariId"), "3");
    EXPECT_EQ(snackMetni(), "Ödeme kaydedildi.");
}

// A typed amount is never dropped without asking: Escape and "İptal" on the dialog ask first,
// on "Vazgeç" (Enter there keeps the dialog and the amount); "Kaydetmeden Çık" posts nothing.
TEST_F(KasaKayitTest, YazilanTutarSormadanAtilmaz)
{
    server.setReply(kKasalar, FakeApiServer::ok(kIkiKasa));
    EntCari c;
    c.id = 3;
    c.unvan = QStringLiteral("Acme");
    // Both ways out run through the same steps: leave, keep, check the amount, leave again and
    // confirm.
    for (const char* cikis : {"escape", "iptal"}) {
        SCOPED_TRACE(cikis);
        auto bitti = std::make_shared<bool>(false);
        auto sar = [](EntCari c, std::shared_ptr<bool> b) -> QCoro::Task<void> {
            co_await SayfaBaglantilari::tahsilatOdeme(true, c);
            *b = true;
        };
        auto gorev = sar(c, bitti);
        TahsilatOdeme* t = nullptr;
        // The condition also stores the page it finds, so the pointer is set by the time the wait
        // succeeds.
        ASSERT_TRUE(bekleyin([&] { return (t = qobject_cast<TahsilatOdeme*>(acikIcerik("tahsilatOdeme"))) && !t->yukleniyor(); }));
        const auto cik = [&] {
            if (std::string(cikis) == "escape") tusaBas(kutu(t, "tutar"), Qt::Key_Escape);
            else tikla(t->findChild<QPushButton*>(k("iptal")));
        };
        yaz(kutu(t, "tutar"), "250");
        cik();
        ASSERT_TRUE(bekleyin([&] { return ustDialog(k("secim")) != nullptr; })) << "the typed amount went without a question";
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The question opens on "vazgec", so an Enter pressed by habit keeps the entry.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), k("vazgec"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return ustDialog(k("secim")) == nullptr; }));
        dur();
        EXPECT_FALSE(*bitti) << "Vazgeç keeps the dialog";
        EXPECT_EQ(kutu(t, "tutar")->text(), "250");
        cik();
        basDialogda(k("secim"), k("cik"));
        ASSERT_TRUE(bekleyin([&] { return *bitti; }));
        ASSERT_TRUE(bekleyin([&] { return acikIcerik("tahsilatOdeme") == nullptr; }));
    }
    EXPECT_EQ(server.count(kTahsilat), 0);
}

// The menu opens pages by number; an id with no registered page would come back as false.
TEST_F(KasaKayitTest, MenuSayfalariKayitli)
{
    for (int id : {120, 121, 122, 123, 124, 125}) EXPECT_TRUE(static_cast<bool>(SayfaKayitlari::bul(id))) << id;
}

// Each save answered with 500, 503, a 400 with a message and a dropped connection: the user is
// told, the form keeps its values, nothing is posted twice however often the save is pressed.
TEST_F(KasaKayitTest, ArizalardaFormKalirIkiKezGonderilmez)
{
    server.setReply(kKasalar, FakeApiServer::ok(kIkiKasa));
    server.setReply(kVirmanlar, FakeApiServer::ok("[]"));
    for (const Ariza& a : arizalar()) {
        SCOPED_TRACE(a.ad);
        // Each fault on its own: a save the fault before left uncertain would ask first.
        HttpIslemler::instance().bayraklariSifirla();
        auto cevap = a.cevap;
        // The delay is set on a copy, so the shared description of the fault stays as it is.
        cevap.delayMs = 300;  // the answer is slow enough for a second press to arrive first

        // Collection.
        server.setReply(kTahsilat, cevap);
        gozcu.uyarilar.clear();
        TahsilatOdeme* t = acTahsilat(true);
        yaz(kutu(t, "tutar"), "100");
        yaz(kutu(t, "aciklama"), "Peşin");
        // A click, then a double click and Enter while the answer is on its way.
        tikla(t->findChild<QPushButton*>(k("kaydet")));
        QTest::mouseDClick(t->findChild<QPushButton*>(k("kaydet")), Qt::LeftButton);
        QTest::keyClick(kutu(t, "tutar"), Qt::Key_Return);
        // The extra presses above were sent while the first save was still running; the button
        // must be off until its answer comes.
        EXPECT_FALSE(t->findChild<QPushButton*>(k("kaydet"))->isEnabled()) << "disabled until the answer";
        ASSERT_TRUE(bekleyin([&] { return !t->mesgul() && snackMetni() == "Kaydedilemedi."; }));
        EXPECT_EQ(server.count(kTahsilat), 1);
        EXPECT_EQ(kutu(t, "tutar")->text(), "100");
        EXPECT_EQ(kutu(t, "aciklama")->text(), "Peşin");
        ASSERT_FALSE(gozcu.uyarilar.empty());
        // Each fault brings the text the user should see for it, and the warning has to contain
        // that text.
        EXPECT_TRUE(gozcu.uyarilar.back().mesaj.contains(k(a.gorulen)));
        nav->closeRoute(t);

        // Transfer.
        server.setReply(kVirman, cevap);
        gozcu.uyarilar.clear();
        QWidget* d = virmanDialogu();
        yaz(d->findChild<QLineEdit*>(k("tutar")), "20");
        QTest::keyClick(d->findChild<QLineEdit*>(k("tutar")), Qt::Key_Return);
        QTest::mouseDClick(d->findChild<QPushButton*>(k("kaydet")), Qt::LeftButton);
        // Escape during the save must not close the dialog, or the user would not learn that the
        // transfer failed.
        QTest::keyClick(d, Qt::Key_Escape);
        ASSERT_TRUE(bekleyin([&] { return !static_cast<KasaVirmanDialog*>(d)->kaydediyor() && !gozcu.uyarilar.empty(); }));
        dur();
        ASSERT_EQ(acikIcerik("kasaVirmanDialog"), d) << "a failed transfer does not close as a success";
        EXPECT_EQ(server.count(kVirman), 1);
        EXPECT_EQ(d->findChild<QLineEdit*>(k("tutar"))->text(), "20");
        EXPECT_TRUE(gozcu.uyarilar.back().mesaj.contains(k(a.gorulen)));
        tikla(d->findChild<QPushButton*>(k("iptal")));
        basDialogda(k("secim"), k("cik"));
        ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaVirmanDialog") == nullptr; }));
        // The transfer list that virmanDialogu() left under the dialog.
        nav->closeRoute(nav->top());

        // Register.
        server.setReply(kKaydet, cevap);
        gozcu.uyarilar.clear();
        KasaTanimlari* s = acTanimlar();
        QWidget* kd = yeniKasaDialogu(s);
        yaz(kd->findChild<QLineEdit*>(k("ad")), "Yeni");
        yaz(kd->findChild<QLineEdit*>(k("acilis")), "5");
        // The first click of the double click starts the save; the second one and the Enter after
        // it must not start another.
        QTest::mouseDClick(kd->findChild<QPushButton*>(k("kaydet")), Qt::LeftButton);
        QTest::keyClick(kd->findChild<QLineEdit*>(k("acilis")), Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return !static_cast<KasaDialog*>(kd)->kaydediyor() && !gozcu.uyarilar.empty(); }));
        dur();
        ASSERT_EQ(acikIcerik("kasaDialog"), kd);
        EXPECT_EQ(server.count(kKaydet), 1);
        EXPECT_EQ(kd->findChild<QLineEdit*>(k("ad"))->text(), "Yeni");
        // The register dialog also shows the failure inside the form, next to the warning that
        // carries the reason.
        EXPECT_EQ(kd->findChild<QLabel*>(k("formHatasi"))->text(), "Kaydedilemedi.");
        tikla(kd->findChild<QPushButton*>(k("iptal")));
        basDialogda(k("secim"), k("cik"));
        ASSERT_TRUE(bekleyin([&] { return acikIcerik("kasaDialog") == nullptr; }));
        nav->closeRoute(s);
        // Empties the request log, so the next fault can again expect exactly one post on each
        // path.
        server.clearRequests();
    }
}

}  // namespace
