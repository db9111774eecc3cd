// Manual debit and credit entries in lira and in dollars, as a dialog and as the menu page.
#include "cari_ortam.h"

#include "library/bicim/bakiye.gosterimi.h"
#include "pages/cariler/cari.mahsup.h"

#include <QCalendarWidget>

namespace {

using namespace cariortam;

const std::string kEkle = "/api/CariHareket/ManuelEkle";
const std::string kKur = "/api/Kur/Usd";

// Currency 1 is a lira account and 2 a dollar account; that number decides whether the form shows
// a rate box and fetches a rate.
EntCari cari(qint64 id, const char* unvan, qint64 doviz)
{
    EntCari c;
    c.id = id;
    c.unvan = k(unvan);
    c.dovizTuru = doviz;
    return c;
}

// The replies set here are the successful ones. A test that needs another answer sets it again
// before it opens the form, since a dollar account asks for the rate at opening and a later change
// would miss that request.
class MahsupTest : public CariOrtami {
protected:
    void SetUp() override
    {
        CariOrtami::SetUp();
        server.setReply(kEkle, FakeApiServer::ok(R"({"ok":true,"mesaj":"Hareket kaydedildi."})"));
        server.setReply(kKur, FakeApiServer::ok(R"({"ok":true,"kur":42,"tarih":"16.12.2026"})"));
    }
    // The second argument puts the form in dialog mode: after a save it closes and hands back
    // true. The menu page passes false and stays open. The returned object is ready once the
    // dialog has closed, so hazir() being false also proves that the form is still there.
    Sonuc<QVariant> dialog(const EntCari& c)
    {
        return baslat(Kit::dialogAc(new CariMahsup(c, true), {.tamForm = true}));
    }
};

// A typed amount is never dropped without asking: Escape on the dialog asks first, on "Vazgeç"
// (Enter there keeps the dialog and the amount); "Kaydetmeden Çık" posts nothing. Untouched,
// Escape leaves at once.
TEST_F(MahsupTest, YazilanTutarSormadanAtilmaz)
{
    auto bos = dialog(cari(3, "Ceren Gıda", 1));
    ASSERT_NE(bekleBul(k("cariMahsup")), nullptr);
    tusaBas(gorunen<TextBoxWidget>(k("tutar"))->lineEdit(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return bos.hazir(); })) << "an untouched entry asks nothing";
    // The first dialog has to be gone before the second opens, because the fields are looked up by
    // name and both dialogs use the same names.
    ASSERT_TRUE(bekleyin([&] { return acikIcerik("cariMahsup") == nullptr; }));

    auto a = dialog(cari(3, "Ceren Gıda", 1));
    // The pointer is kept so that the checks below can tell this very dialog coming back on top
    // from another one.
    QWidget* editor = nullptr;
    ASSERT_TRUE(bekleyin([&] { return (editor = ustDialog(k("cariMahsup"))) != nullptr; }));
    yaz(k("tutar"), k("125"));
    tusaBas(gorunen<TextBoxWidget>(k("tutar"))->lineEdit(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("secim")) != nullptr; })) << "the typed amount went without a question";
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), k("vazgec"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == editor; }));
    // The question can leave the screen before the form has taken in its answer. Without this wait
    // the next Escape could arrive while the form still counts as asking.
    ASSERT_TRUE(bekleyin([&] { return !static_cast<CariMahsup*>(editor)->ayrilmaSoruluyor(); })) << "the answer did not reach the form";
    EXPECT_FALSE(a.hazir()) << "Vazgeç keeps the dialog";
    EXPECT_EQ(gorunen<TextBoxWidget>(k("tutar"))->text(), k("125"));
    tusaBas(gorunen<TextBoxWidget>(k("tutar"))->lineEdit(), Qt::Key_Escape);
    basDialogda(k("secim"), k("cik"));
    ASSERT_TRUE(bekleyin([&] { return a.hazir(); }));
    EXPECT_EQ(server.count(kEkle), 0);
}

TEST_F(MahsupTest, LiraBorcKaydiKapanir)
{
    auto a = dialog(cari(3, "Ceren Gıda", 1));
    ASSERT_NE(bekleBul(k("cariMahsup")), nullptr);
    EXPECT_EQ(etiket(k("cariAlaniMetni")), k("Ceren Gıda"));
    EXPECT_EQ(gorunen(k("kur")), nullptr);  // no rate box for a lira account
    // The rate is not even requested for a lira account, so hiding the box alone would not be
    // enough.
    EXPECT_EQ(server.count(kKur), 0);
    EXPECT_TRUE(etiket(k("turAciklamasi")).startsWith(k("Cari BORÇLANDIRILIR")));

    struct Ret {
        const char* tutar;
    };
    // Unreadable, zero, negative and empty amounts get the same refusal, both as a passing message
    // and under the field. The amount reader accepts 0 and -5, so the form itself has to demand
    // more than zero.
    for (const Ret r : {Ret{"abc"}, Ret{"0"}, Ret{"-5"}, Ret{""}}) {
        SCOPED_TRACE(r.tutar);
        yaz(k("tutar"), k(r.tutar));
        tikla(k("kaydet"));
        EXPECT_EQ(snackMetni(), k("Geçerli bir tutar girin."));
        EXPECT_EQ(snackRengi(), ShowDialogs::kirmizi);
        EXPECT_EQ(etiket(k("tutarHata")), k("Geçerli bir tutar girin."));
    }
    EXPECT_EQ(server.count(kEkle), 0);

    yaz(k("tutar"), k("1.500"));  // without a comma: 1.5
    // The second text replaces the first, so the amount sent below is 1500.0; text added on to
    // "1.500" would show up there.
    yaz(k("tutar"), k("1500"));
    QTest::keyClick(gorunen<TextBoxWidget>(k("tutar"))->lineEdit(), Qt::Key_Return);  // Enter saves
    ASSERT_TRUE(bekleyin([&] { return a.hazir(); }));
    EXPECT_EQ(a.deger->value(), QVariant(true));
    EXPECT_EQ(alan(kEkle, "cariId"), "3");
    EXPECT_EQ(alan(kEkle, "tur"), "1");
    EXPECT_EQ(alan(kEkle, "tutar"), "1500.0");
    // No description was typed, so the form sends its own, with the side in brackets. The side is
    // debit, type 1, because no choice was made.
    EXPECT_EQ(alan(kEkle, "aciklama"), "Cari mahsup (borç)");
    // A lira entry still carries the rate field, with 0.0 as its value.
    EXPECT_EQ(alan(kEkle, "kur"), "0.0");
    EXPECT_EQ(alan(kEkle, "tarih"), s(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_EQ(snackMetni(), k("Mahsup kaydedildi: Borç 1.500,00 ₺"));
    EXPECT_EQ(snackRengi(), ShowDialogs::yesil);
}

TEST_F(MahsupTest, DolarAlacakKuruylaGider)
{
    auto a = dialog(cari(2, "Bora Ltd", 2));
    auto* kur = bekleBul<TextBoxWidget>(k("kur"));
    ASSERT_NE(kur, nullptr);
    // Waiting for the fetched 42,00 makes sure that the 41,5 typed further down really replaces a
    // rate and that no late answer is still on its way.
    ASSERT_TRUE(bekleyin([&] { return kur->text() == k("42,00"); }));  // fetched at opening
    EXPECT_EQ(etiket(k("dolarSatiri")), k("Dolar carisi: tutarı Dolar olarak girin."));
    auto* kaydet = gorunen<QPushButton>(k("kaydet"));
    EXPECT_EQ(kaydet->text(), k("Mahsup Kaydet"));
    EXPECT_TRUE(kaydet->styleSheet().contains(BakiyeGosterimi::kirmizi.name())) << "red for a debit";
    tikla(k("alacakKaydi"));
    EXPECT_TRUE(etiket(k("turAciklamasi")).startsWith(k("Cari ALACAKLANDIRILIR")));
    EXPECT_TRUE(kaydet->styleSheet().contains(BakiyeGosterimi::yesil.name())) << "green for a credit";
    yaz(k("tutar"), k("100"));
    yaz(k("kur"), k("41,5"));
    // The line is worked out again from both boxes as they change: 100 times 41.5 gives 4.150,00
    // ₺.
    EXPECT_EQ(etiket(k("dolarSatiri")), k("Dolar carisi: 100,00 $ = 4.150,00 ₺ (kur 41,50)"));
    // A description of blanks counts as none, so the default text goes out, now with the credit
    // wording.
    yaz(k("aciklama"), k("  "));
    tikla(k("kaydet"));
    ASSERT_TRUE(bekleyin([&] { return a.hazir(); }));
    EXPECT_EQ(alan(kEkle, "tur"), "2");
    EXPECT_EQ(alan(kEkle, "tutar"), "100.0");
    // The comma typed by the user is sent as a point.
    EXPECT_EQ(alan(kEkle, "kur"), "41.5");
    EXPECT_EQ(alan(kEkle, "aciklama"), "Cari mahsup (alacak)");
    EXPECT_EQ(snackMetni(), k("Mahsup kaydedildi: Alacak 100,00 $"));
}

TEST_F(MahsupTest, DolarKurBosKurGondermezSunucuRedMesaji)
{
    // The rate service answers without a rate, so the box stays empty. The form does not refuse
    // the save itself: it sends 0.0 and leaves the decision to the server, whose message it then
    // shows.
    server.setReply(kKur, FakeApiServer::ok(R"({"ok":false})"));
    server.setReply(kEkle, FakeApiServer::ok(R"({"ok":false,"mesaj":"Dolar cari için kur girilmeli."})"));
    auto a = dialog(cari(2, "Bora Ltd", 2));
    ASSERT_TRUE(bekleyin([&] { return server.count(kKur) == 1; }));
    yaz(k("tutar"), k("100"));
    tikla(k("kaydet"));
    // Both conditions are awaited because a request that has arrived does not yet mean that the
    // form has handled the refusal.
    ASSERT_TRUE(bekleyin([&] { return server.count(kEkle) == 1 && snackRengi() == ShowDialogs::kirmizi; }));
    EXPECT_EQ(alan(kEkle, "kur"), "0.0");
    EXPECT_EQ(snackMetni(), k("Dolar cari için kur girilmeli."));
    EXPECT_FALSE(a.hazir());
    EXPECT_EQ(gorunen<TextBoxWidget>(k("tutar"))->text(), k("100"));  // every input stays
}

// A fast typist's Enter comes while the dollar rate is still on its way: the save waits for a
// rate instead of going out without one (which the server refuses), and shows the rate it sent.
TEST_F(MahsupTest, KurYuklenirkenEnterKuruBekler)
{
    auto yavas = FakeApiServer::ok(R"({"ok":true,"kur":42,"tarih":"16.12.2026"})");
    // The delay leaves room to type the amount and press Enter before the rate arrives; the check
    // on the empty rate box further down proves that the test really is in that state.
    yavas.delayMs = 700;
    server.setReply(kKur, yavas);
    auto a = dialog(cari(2, "Bora Ltd", 2));
    ASSERT_NE(bekleBul(k("cariMahsup")), nullptr);
    yaz(k("tutar"), k("100"));
    ASSERT_EQ(gorunen<TextBoxWidget>(k("kur"))->text(), QString()) << "the rate has not come yet";
    QTest::keyClick(gorunen<TextBoxWidget>(k("tutar"))->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return a.hazir(); }));
    EXPECT_EQ(a.deger->value(), QVariant(true));
    // The waiting save must go out once, with the rate that came late; 0.0 here would mean that it
    // did not wait.
    EXPECT_EQ(server.count(kEkle), 1);
    EXPECT_EQ(alan(kEkle, "kur"), "42.0");
}

TEST_F(MahsupTest, MenuSayfasiKalirCariSecilirTarihDegisir)
{
    server.setReply("/api/Cari/CariListesi", FakeApiServer::ok(R"([{"id":2,"unvan":"Bora Ltd","dovizTuru":2},{"id":3,"unvan":"Ceren Gıda","dovizTuru":1}])"));
    // The menu page sits inside the home shell, not on a route of its own.
    auto* kabuk = new QWidget;
    auto* l = new QVBoxLayout(kabuk);
    // No account is given, so the user has to choose one, and the form is not in dialog mode, so a
    // save must leave it in place.
    auto* m = new CariMahsup(std::nullopt, false, kabuk);
    l->addWidget(m);
    nav->pushRoute(kabuk);
    EXPECT_EQ(etiket(k("cariAlaniMetni")), k("Cari seçmek için dokunun"));
    // Tab walks the form top to bottom and ends on the save button.
    ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == gorunen<TextBoxWidget>(k("tutar"))->lineEdit(); }))
        << "the amount takes the keyboard";
    gorunen(k("cariAlani"))->setFocus();
    // Each round presses Tab first and then looks where the focus went, starting from the account
    // field. A text box passes the focus to its inner editor, so the parent's name is accepted
    // too. The rate box is not in the list because no dollar account is chosen yet.
    for (const char* ad : {"borcKaydi", "tutar", "aciklama", "tarihAlani", "kaydet"}) {
        ASSERT_NE(QApplication::focusWidget(), nullptr) << ad;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        const bool kutuda = f && f->parentWidget() && f->parentWidget()->objectName() == k(ad);
        EXPECT_TRUE(f && (f->objectName() == k(ad) || kutuda)) << ad << " " << (f ? s(f->objectName()) : "none");
    }
    yaz(k("tutar"), k("10"));
    tikla(k("kaydet"));
    EXPECT_EQ(snackMetni(), k("Cari seçiniz."));
    EXPECT_EQ(etiket(k("cariIdHata")), k("Cari seçiniz.")) << "also under the field";

    // A dollar account first, then a lira one: the rate box goes away and no rate is sent.
    tikla(k("cariAlani"));
    auto* liste = bekleBul<QListView>(k("cariListesi"));
    // The list fills from a server answer, so a click before both rows are there would have
    // nothing to hit.
    ASSERT_TRUE(bekleyin([&] { return liste->model()->rowCount() == 2; }));
    satiraTikla(liste, 0);
    ASSERT_TRUE(bekleyin([&] { return gorunen<TextBoxWidget>(k("kur")) && gorunen<TextBoxWidget>(k("kur"))->text() == k("42,00"); }));
    EXPECT_EQ(gorunen(k("cariIdHata")), nullptr) << "the error under the field goes once an account is chosen";
    EXPECT_EQ(gorunen<TextBoxWidget>(k("tutar"))->text(), k("10"));
    gorunen<TextBoxWidget>(k("tutar"))->lineEdit()->setFocus();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The rate box appears after the form was built, so it has to be put into the Tab order
    // between its neighbours and not at the end.
    EXPECT_EQ(QApplication::focusWidget(), gorunen<TextBoxWidget>(k("kur"))->lineEdit()) << "the rate follows the amount";
    tikla(k("cariAlani"));
    // The list is looked up afresh, since the pointer from the first opening belongs to a picker
    // that has been closed.
    liste = bekleBul<QListView>(k("cariListesi"));
    ASSERT_TRUE(bekleyin([&] { return liste->model()->rowCount() == 2; }));
    satiraTikla(liste, 1);
    ASSERT_TRUE(bekleyin([&] { return etiket(k("cariAlaniMetni")) == k("Ceren Gıda"); }));
    EXPECT_EQ(gorunen(k("kur")), nullptr);

    tikla(k("tarihAlani"));
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("tarihSecici")) != nullptr; }));
    const QDate gun(2026, 3, 9);
    gorunen<QCalendarWidget>(k("takvim"))->setSelectedDate(gun);
    tikla(k("sec"));
    ASSERT_TRUE(bekleyin([&] { return etiket(k("tarihAlaniMetni")) == k("09.03.2026"); }));

    yaz(k("aciklama"), k("Açılış"));
    tikla(k("kaydet"));
    ASSERT_TRUE(bekleyin([&] { return server.count(kEkle) == 1 && snackRengi() == ShowDialogs::yesil; }));
    EXPECT_EQ(alan(kEkle, "cariId"), "3");
    // 42,00 was fetched for the dollar account chosen before; it must not travel with the lira
    // account that replaced it.
    EXPECT_EQ(alan(kEkle, "kur"), "0.0");
    EXPECT_EQ(alan(kEkle, "tarih"), "2026-03-09");
    EXPECT_EQ(alan(kEkle, "aciklama"), "Açılış");
    // It stays, empties the amount and description, keeps the account and the date.
    EXPECT_EQ(sayfaAdi(), QString());
    EXPECT_EQ(gorunen<TextBoxWidget>(k("tutar"))->text(), QString());
    EXPECT_EQ(gorunen<TextBoxWidget>(k("aciklama"))->text(), QString());
    EXPECT_EQ(etiket(k("cariAlaniMetni")), k("Ceren Gıda"));
    EXPECT_EQ(etiket(k("tarihAlaniMetni")), k("09.03.2026"));
}

TEST_F(MahsupTest, IkinciBasisBeklerkenYokSayilir)
{
    auto r = FakeApiServer::ok(R"({"ok":true})");
    // The delay keeps the first save pending while the further clicks and Enters arrive; with an
    // instant answer the form could close before they are tried.
    r.delayMs = 400;
    server.setReply(kEkle, r);
    auto a = dialog(cari(3, "Ceren Gıda", 1));
    auto* tutar = bekleBul<TextBoxWidget>(k("tutar"));
    ASSERT_TRUE(bekleyin([&] { return tutar->lineEdit()->hasFocus(); })) << "the amount takes the keyboard";
    harfleriYaz(tutar->lineEdit(), k("5"));
    auto* kaydet = gorunen<QPushButton>(k("kaydet"));
    QTest::mouseDClick(kaydet, Qt::LeftButton, {}, kaydet->rect().center());
    yineTikla(kaydet);
    EXPECT_FALSE(kaydet->isEnabled());
    EXPECT_NE(gorunen(k("kaydetGostergesi")), nullptr) << "the progress circle replaces the icon";
    // Enter in the amount box starts a save without going through the button, so disabling the
    // button does not stop it; the save itself has to refuse while one is pending.
    QTest::keyClick(tutar->lineEdit(), Qt::Key_Return);
    QTest::keyClick(tutar->lineEdit(), Qt::Key_Return);
    auto* m = gorunen<CariMahsup>(k("cariMahsup"));
    // Calling the save directly passes by both button and keyboard and checks the guard inside it.
    if (m) m->_kaydet();  // a second call must not send again either
    ASSERT_TRUE(bekleyin([&] { return a.hazir(); }));
    // A second request sent late would still need time to arrive, so the count is read after a
    // short pause.
    QTest::qWait(100);
    EXPECT_EQ(server.count(kEkle), 1);
}

}  // namespace

namespace {

// Tab and Shift+Tab go round inside the dialog on top and never reach what lies under its barrier.
TEST_F(MahsupTest, TabUstDialogdanCikmaz)
{
    // This page lies under the dialog and holds a button that can take the focus, so a Tab that
    // leaks out has somewhere to go.
    auto* arka = new QWidget;
    auto* al = new QVBoxLayout(arka);
    auto* arkadaki = new QPushButton(k("Arkadaki"), arka);
    al->addWidget(arkadaki);
    nav->pushRoute(arka);
    auto a = dialog(cari(2, "Bora Ltd", 2));
    ASSERT_NE(bekleBul(k("cariMahsup")), nullptr);
    QWidget* mahsupRotasi = nav->top();

    // Presses Tab step by step, checks after each press that the focus is still inside the given
    // route, and collects the names reached. A text box's inner editor is recorded under its
    // parent's name. A failed EXPECT does not stop the walk, so it returns by hand once the focus
    // is lost or outside.
    auto dolas = [&](QWidget* rota, Qt::KeyboardModifiers tus, int adim) {
        QSet<QString> gorulen;
        for (int i = 0; i < adim; ++i) {
            QWidget* f = QApplication::focusWidget();
            if (!f) return gorulen;
            QTest::keyClick(f, Qt::Key_Tab, tus);
            f = QApplication::focusWidget();
            EXPECT_TRUE(f && rota->isAncestorOf(f)) << "step " << i << ": " << (f ? s(f->objectName()) : "none");
            if (!f || !rota->isAncestorOf(f)) return gorulen;
            gorulen.insert(f->objectName() == k("textBoxAlani") ? f->parentWidget()->objectName() : f->objectName());
        }
        return gorulen;
    };
    ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == gorunen<TextBoxWidget>(k("tutar"))->lineEdit(); }));
    // Starting on the save button makes the first Tab go past the end of the form, which is where
    // the focus could escape.
    gorunen(k("kaydet"))->setFocus();
    // Fourteen steps are twice the seven names checked below, enough to go on past the end of the
    // form.
    const QSet<QString> ileri = dolas(mahsupRotasi, Qt::NoModifier, 14);
    for (const char* ad : {"cariAlani", "borcKaydi", "tutar", "kur", "aciklama", "tarihAlani", "kaydet"})
        EXPECT_TRUE(ileri.contains(k(ad))) << ad << " is reached going round";
    dolas(mahsupRotasi, Qt::ShiftModifier, 14);

    // The date picker over the entry: the entry's save button stays out of reach.
    tikla(k("tarihAlani"));
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("tarihSecici")) != nullptr; }));
    QWidget* tarihRotasi = nav->top();
    // The walk starts from whatever has the focus, so the picker must have taken it first;
    // otherwise the first step would begin in the entry below.
    ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() && tarihRotasi->isAncestorOf(QApplication::focusWidget()); }));
    dolas(tarihRotasi, Qt::ShiftModifier, 8);
    dolas(tarihRotasi, Qt::NoModifier, 8);
    EXPECT_FALSE(arkadaki->hasFocus());
}

}  // namespace
