// The statement: periods, carried-forward balance, period-end texts, deleting a manual entry,
// the invoice rows, the entry dialogs, reloading and the spreadsheet export, driven like a user.
#include "cari_ortam.h"

#include "excel/okunan.h"
#include "library/belgeler/belge.tasarim.h"
#include "library/belgeler/excel.islemleri.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/bicim/islemler.h"
#include "pages/cariler/cari.ekstre.h"
#include "pages/cariler/cari.ekstre.model.h"

#include <QCalendarWidget>
#include <QDir>

namespace {

using namespace cariortam;

const std::string kEkstre = "/api/CariHareket/Ekstre";
const std::string kSil = "/api/CariHareket/ManuelSil";

// Gives a server-style time stamp at ten in the morning, for instance 2024-05-01T10:00:00, so a
// movement sits well inside its day and not on a midnight boundary.
QString gun(const QDate& d) { return d.toString(Qt::ISODate) + QStringLiteral("T10:00:00"); }

// Fixture for the statement page. SetUp installs a statement of three movements, ac() opens the
// page on it and waits for the first load, and the tests then act on the page and compare request
// counts with what is on screen. Counts in the tests start from the one request that ac() has
// made.
class EkstreTest : public CariOrtami {
protected:
    void SetUp() override
    {
        CariOrtami::SetUp();
        bugun = QDate::currentDate();
        // The dates hang on today, so the "this month" shortcut splits the movements the same way
        // whatever day the test runs: five days before the first is in an earlier month, and the
        // first and today are both in this one, even when they are the same day.
        ayBasi = QDate(bugun.year(), bugun.month(), 1);
        // A payment before this month, a collection on its first day, a manual debit today.
        const QString json = QStringLiteral(R"({"bakiye":700,"doviz":1,"hareketler":[
            {"id":11,"tarih":"%1","aciklama":null,"belgeTur":4,"belgeId":0,"borc":0,"alacak":1000,"bakiye":-1000,"tlTutar":1000,"kur":null},
            {"id":12,"tarih":"%2","aciklama":"Nakit","belgeTur":2,"belgeId":3,"borc":0,"alacak":300,"bakiye":-1300,"tlTutar":300,"kur":null},
            {"id":13,"tarih":"%3","aciklama":"Kur farkı","belgeTur":5,"belgeId":0,"borc":2000,"alacak":0,"bakiye":700,"tlTutar":2000,"kur":null}]})")
                                 .arg(gun(ayBasi.addDays(-5)), gun(ayBasi), gun(bugun));
        // Kept in a member so that a test which first installs a failing reply can put the good
        // one back. The balances in it run 0 - 1000 = -1000, then -300 = -1300, then +2000 = 700,
        // where minus means credit.
        iyiYanit = FakeApiServer::ok(json.toStdString());
        server.setReply(kEkstre, iyiYanit);
        server.setReply(kSil, FakeApiServer::ok(R"({"ok":true,"mesaj":"Silindi."})"));
    }
    // Runs after a failed assertion too. The hooks outlive a single test, and some tests set them
    // to lambdas holding references to their own locals, so they are emptied here before another
    // test can call them.
    void TearDown() override
    {
        ExcelIslemleri::kayitDiyaloguAyarla({});
        SayfaBaglantilari::faturaOlustur = nullptr;  // the invoice area is not part of this program
        CariOrtami::TearDown();
    }
    // Opens the statement of account 3 as a pushed page and returns once its first load is over.
    // The wait asks for exactly one statement request, so call it once per test and before
    // anything else loads a statement. The checks are EXPECT because a fatal ASSERT cannot be used
    // in a function that returns a value. The slash, colon and spaces in the account name matter
    // to the file name tests.
    CariEkstre* ac()
    {
        EntCari c;
        c.id = 3;
        c.unvan = k("ABC / Ltd: Şti");
        auto* e = new CariEkstre(c);
        acik = baslat(Kit::sayfaAc(e));
        EXPECT_TRUE(bekleyin([&] { return server.count(kEkstre) == 1 && !e->yukleniyor() && nav->depth() == 2; }));
        return e;
    }
    // The cast is unchecked: it holds as long as the list shows an EkstreModel directly. With a
    // proxy model put between them, this would have to unwrap it first.
    EkstreModel* model(CariEkstre* e) { return static_cast<EkstreModel*>(e->liste()->model()); }

    // Holds the result of the opened page beyond the return of ac(), for as long as the fixture
    // lives.
    Sonuc<QVariant> acik;
    QDate bugun, ayBasi;
    FakeApiServer::Cevap iyiYanit;
};

TEST_F(EkstreTest, HizliVeOzelDonem)
{
    CariEkstre* e = ac();
    EXPECT_EQ(alan(kEkstre, "cariId"), "3");
    EXPECT_EQ(etiket(k("appBarBaslik")), k("ABC / Ltd: Şti"));  // pushed: the shared app bar
    EXPECT_EQ(etiket(k("bakiye")), k("700,00 ₺"));
    EXPECT_EQ(etiket(k("bakiyeDurumu")), k("Borçlu"));
    EXPECT_FALSE(gorunen<QLabel>(k("donemSonu")));  // no period: no period-end line
    EXPECT_EQ(gorunen<QPushButton>(k("aralik"))->text(), k("Tüm hareketler"));
    EXPECT_TRUE(gorunen<QPushButton>(k("hizli_tum"))->isChecked());
    // Without a period there is no carried-forward line, so rows match the movements one to one
    // and the credit total is 1000 + 300.
    EXPECT_EQ(model(e)->rowCount(), 3);
    EXPECT_EQ(etiket(k("borc")), k("2.000,00 ₺"));
    EXPECT_EQ(etiket(k("alacak")), k("1.300,00 ₺"));

    tikla(k("hizli_ay"));
    EXPECT_TRUE(gorunen<QPushButton>(k("hizli_ay"))->isChecked());
    EXPECT_FALSE(gorunen<QPushButton>(k("hizli_tum"))->isChecked());
    // The payment lies before the month and moves into the carried balance. The month then closes
    // at -1000 - 300 + 2000 = 700, which is the period-end text below.
    EXPECT_EQ(etiket(k("devir")), k("-1.000,00 ₺"));
    EXPECT_EQ(etiket(k("borc")), k("2.000,00 ₺"));
    EXPECT_EQ(etiket(k("alacak")), k("300,00 ₺"));
    EXPECT_EQ(etiket(k("donemSonu")), k("Dönem sonu: 700,00 ₺ (B)"));
    ASSERT_EQ(model(e)->rowCount(), 3);  // the carried-forward line, then the two movements
    EXPECT_TRUE(model(e)->devirSatiri(0));
    EXPECT_DOUBLE_EQ(model(e)->hareket(1)->bakiye, -1300);  // the server's running balance
    EXPECT_DOUBLE_EQ(model(e)->hareket(2)->bakiye, 700);
    EXPECT_EQ(server.count(kEkstre), 1);  // a period never reloads

    // A custom period before this month: only the payment, ending on the credit side.
    tikla(k("aralik"));
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("aralikSecici")) != nullptr; }));
    EXPECT_EQ(etiket(k("yardim")), k("Ekstre dönemi"));
    // The range covers ten days before the month up to its eve, and the payment five days before
    // falls inside. Nothing precedes it, so the carried balance is 0 and there are two rows. The
    // closing -1000 is written without its sign, as 1.000,00 with the letter A.
    gorunen<QCalendarWidget>(k("bitisTakvim"))->setSelectedDate(ayBasi.addDays(-1));
    gorunen<QCalendarWidget>(k("baslangicTakvim"))->setSelectedDate(ayBasi.addDays(-10));
    tikla(k("sec"));
    ASSERT_TRUE(bekleyin([&] { return model(e)->rowCount() == 2; }));
    EXPECT_EQ(gorunen<QPushButton>(k("aralik"))->text(),
              Islemler::tarihFormat(ayBasi.addDays(-10)) + k(" — ") + Islemler::tarihFormat(ayBasi.addDays(-1)));
    EXPECT_EQ(etiket(k("donemSonu")), k("Dönem sonu: 1.000,00 ₺ (A)"));
    EXPECT_EQ(etiket(k("devir")), k("0,00 ₺"));
    // A custom range belongs to no shortcut, so none of the four buttons may stay checked.
    for (const char* c : {"tum", "ay", "3ay", "yil"}) EXPECT_FALSE(gorunen<QPushButton>(k("hizli_") + k(c))->isChecked()) << c;

    // Cancelling the picker keeps the period.
    tikla(k("aralik"));
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("aralikSecici")) != nullptr; }));
    tikla(k("iptal"));
    ASSERT_TRUE(bekleyin([&] { return !ustDialog(k("aralikSecici")); }));
    // Leaves time for a late change of period to show itself; checked right after the dialog
    // closes, the row count could pass too early.
    QTest::qWait(50);
    EXPECT_EQ(model(e)->rowCount(), 2);

    // A period after today: only the carried-forward line, no "Hareket yok.".
    tikla(k("aralik"));
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("aralikSecici")) != nullptr; }));
    gorunen<QCalendarWidget>(k("bitisTakvim"))->setSelectedDate(bugun.addDays(3));
    gorunen<QCalendarWidget>(k("baslangicTakvim"))->setSelectedDate(bugun.addDays(2));
    tikla(k("sec"));
    // All three movements lie before the range, so their sum of 700 is carried forward and its
    // line is the single row left.
    ASSERT_TRUE(bekleyin([&] { return model(e)->rowCount() == 1; }));
    EXPECT_EQ(gorunen<QLabel>(k("hareketYok")), nullptr);
    EXPECT_EQ(etiket(k("devir")), k("700,00 ₺"));
}

// Tab from the movements goes round the page's controls with no stop that shows nothing (the
// period row's scroller).
TEST_F(EkstreTest, TabGorunmeyeneDurmaz)
{
    CariEkstre* e = ac();
    e->liste()->setFocus();
    QStringList duraklar;
    // The limit of 30 ends the loop if Tab gets caught in a circle that misses the list. The last
    // check then fails and prints the stops that were made.
    for (int i = 0; i < 30; ++i) {
        tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        // This has to come before the scroll area check, because the list of movements is itself a
        // scroll area and would fail it.
        if (f == e->liste()) break;
        // A stop is noted as class and object name, for instance "QPushButton aralik", which is
        // the form searched for below.
        duraklar << QString::fromLatin1(f->metaObject()->className()) + u' ' + f->objectName();
        EXPECT_FALSE(qobject_cast<QAbstractScrollArea*>(f)) << duraklar.last().toStdString();
    }
    EXPECT_TRUE(duraklar.contains(k("QPushButton aralik"))) << duraklar.join(u", ").toStdString();
    EXPECT_EQ(QApplication::focusWidget(), e->liste()) << duraklar.join(u", ").toStdString();
}

TEST_F(EkstreTest, MahsupSilmeOnayliVeYenilenir)
{
    CariEkstre* e = ac();
    // Row 2 is the manual debit with id 13; no period is set, so no carried-forward line shifts
    // the rows.
    satiraTikla(e->liste(), 2);
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("onay")) != nullptr; }));
    EXPECT_EQ(etiket(k("baslik")), k("Cari mahsubu sil"));
    EXPECT_EQ(gorunen<QPushButton>(k("onayla"))->text(), k("Sil"));
    EXPECT_EQ(etiket(k("mesaj")),
              k("Kur farkı\nBorç: 2.000,00 ₺\nTarih: ") + Islemler::tarihFormat(bugun) + k("\n\nBu kayıt silinecek."));
    tikla(k("vazgec"));
    ASSERT_TRUE(bekleyin([&] { return !ustDialog(k("onay")); }));
    // Backing out of the question must not send a delete request.
    EXPECT_EQ(server.count(kSil), 0);

    satiraTikla(e->liste(), 2);
    basDialogda(k("onay"), k("onayla"));
    // The second statement request is the reload that follows a successful delete. Waiting for the
    // load to finish also makes sure the list is filled again before the focus check and the next
    // click.
    ASSERT_TRUE(bekleyin([&] { return server.count(kEkstre) == 2 && !e->yukleniyor(); }));
    EXPECT_EQ(alan(kSil, "id"), "13");
    EXPECT_TRUE(bekleyin([&] { return QApplication::focusWidget() == e->liste(); }, 2000))
        << "the keyboard is back on the movements once they reload";
    EXPECT_EQ(snackMetni(), k("Mahsup kaydı silindi."));
    EXPECT_EQ(snackRengi(), ShowDialogs::yesil);

    // The request itself succeeds here and the refusal is in the body. The page must read the ok
    // field, and it shows its own text, not the server's "Olmaz.".
    server.setReply(kSil, FakeApiServer::ok(R"({"ok":false,"mesaj":"Olmaz."})"));
    satiraTikla(e->liste(), 2);
    basDialogda(k("onay"), k("onayla"));
    ASSERT_TRUE(bekleyin([&] { return snackMetni() == k("Silinemedi."); }));
    EXPECT_EQ(snackRengi(), ShowDialogs::kirmizi);
    // Gives a wrongly started reload time to reach the server before the count is compared.
    QTest::qWait(100);
    EXPECT_EQ(server.count(kEkstre), 2);  // nothing reloaded
}

TEST_F(EkstreTest, YazmaYetkisizMahsupBilgiGosterir)
{
    // The rights are replaced before the page is opened. With them the entry buttons are absent,
    // and clicking the manual row gives an information alert where the other test gets the delete
    // question.
    yetki(R"({"rol":"x","moduller":{"cari":1,"kasa":1},"sayfalar":[]})");
    // The alert is to stay open, so that its title and text can be read from the top of the stack;
    // the test presses its button itself further down.
    gozcu.bas = false;
    CariEkstre* e = ac();
    EXPECT_EQ(gorunen(k("cariMahsup")), nullptr);
    EXPECT_EQ(gorunen(k("tahsilat")), nullptr);
    satiraTikla(e->liste(), 2);
    ASSERT_TRUE(bekleyin([&] { return uyariMi(nav->top()); }));
    EXPECT_EQ(uyariOku(nav->top()).baslik, k("Cari Mahsup"));
    EXPECT_EQ(uyariOku(nav->top()).mesaj, k("Kur farkı\n\nBorç: 2.000,00 ₺\nBakiye: 700,00 ₺\nTarih: ") + Islemler::tarihFormat(bugun));
    Gozcu::tamamaBas(nav->top());
    EXPECT_EQ(ustDialog(k("onay")), nullptr);
    EXPECT_EQ(server.count(kSil), 0);
}

TEST_F(EkstreTest, ExcelDosyasiGeriOkunur)
{
    QTemporaryDir klasor;
    QString onerilen;
    const QString yol = klasor.filePath(QStringLiteral("ekstre.xlsx"));
    // Stands in for the save dialog: it notes the proposed file name and answers at once with a
    // path in the temporary folder, so the export runs through without a user.
    ExcelIslemleri::kayitDiyaloguAyarla([&](QString, QString ad, QString) -> QCoro::Task<ExcelIslemleri::KayitSecimi> {
        onerilen = ad;
        co_return ExcelIslemleri::KayitSecimi{yol, std::nullopt};
    });
    ac();
    tikla(k("hizli_ay"));
    tikla(k("excel"));
    ASSERT_TRUE(bekleyin([&] { return snackMetni().startsWith(k("Excel kaydedildi: ")); }));
    // Each run of blanks, slash and colon in the account name has become one underscore, while the
    // Turkish letter is kept: "ABC / Ltd: Şti" gives ABC_Ltd_Şti.
    EXPECT_EQ(onerilen, k("Ekstre_ABC_Ltd_Şti.xlsx"));
    const Okunan kitap(dosyaOku(yol));
    ASSERT_TRUE(kitap.gecerli());
    QStringList adlar;
    for (const ExcelSayfa& sayfa : kitap.kitap.sayfalar) adlar.append(sayfa.ad);
    EXPECT_EQ(adlar, QStringList{k("Ekstre")});
    // A cell that does not exist reads as "<bos>", which keeps it apart from a cell holding empty
    // text when a check fails.
    auto metin = [&](const char* h) { return kitap.hucre(k(h)) ? kitap.metin(k(h)) : k("<bos>"); };
    EXPECT_EQ(metin("A1"), k("Tarih"));
    EXPECT_EQ(metin("D1"), k("Borç (₺)"));
    EXPECT_EQ(kitap.hucre(k("G1")), nullptr);  // a lira statement has no TL column
    // Row 1 holds the headings and row 2 the carried-forward line, dated with the first day of the
    // period. The two movements follow in rows 3 and 4, and the totals stand in row 6 with the
    // closing balance -1000 - 300 + 2000 = 700.
    EXPECT_EQ(metin("A2"), Islemler::tarihFormat(ayBasi));
    EXPECT_EQ(metin("B2"), k("Devir"));
    EXPECT_EQ(metin("F2"), k("-1000"));
    EXPECT_EQ(metin("C4"), k("Kur farkı"));
    EXPECT_EQ(metin("D4"), k("2000"));
    EXPECT_EQ(metin("C6"), k("TOPLAM"));
    EXPECT_EQ(metin("F6"), k("700"));
    EXPECT_EQ(metin("D7"), k("Borçlu"));
    EXPECT_EQ(metin("D8"), k("ABC / Ltd: Şti"));
    // The period written to the sheet is the month shortcut's: from the first of the month to
    // today, not to the end of the month.
    EXPECT_EQ(metin("D9"), Islemler::tarihFormat(ayBasi) + k(" — ") + Islemler::tarihFormat(bugun));
    EXPECT_EQ(kitap.genislik(3), 44);
    EXPECT_EQ(kitap.genislik(8), 10);
}

TEST_F(EkstreTest, PdfDonemiOnizlemeyeVerir)
{
    const auto eski = SayfaBaglantilari::belgeOnizle;
    QString baslik, dosya;
    SayfaBaglantilari::belgeOnizle = [&](QString, QString b, QString d, BelgeTasarim::Tasarimlar, BelgeTasarim::Olusturucu) -> QCoro::Task<void> {
        baslik = b;
        dosya = d;
        co_return;
    };
    ac();
    tikla(k("hizli_ay"));
    tikla(k("pdf"));
    // The outcome is stored and asserted after the hook is put back. An ASSERT here would leave
    // the test with the hook still pointing at its local strings.
    const bool acildi = bekleyin([&] { return !dosya.isEmpty(); });
    SayfaBaglantilari::belgeOnizle = eski;
    ASSERT_TRUE(acildi);
    EXPECT_EQ(baslik, k("Ekstre — ABC / Ltd: Şti"));
    EXPECT_EQ(dosya, k("Ekstre_ABC_Ltd_Şti.pdf"));
}

TEST_F(EkstreTest, CarisizSayfaSeciciyleYuklenir)
{
    // One account in the list is enough: the picker's row 0 is then account 3, whose statement the
    // reply from SetUp serves.
    server.setReply("/api/Cari/CariListesi", FakeApiServer::ok(R"([{"id":3,"unvan":"ABC / Ltd: Şti","dovizTuru":1}])"));
    auto* e = new CariEkstre(std::nullopt, false);
    // Pushed directly and not through Kit::sayfaAc, so the title is looked for in the page's own
    // heading and not in the shared app bar.
    nav->pushRoute(e);
    EXPECT_EQ(etiket(k("ekstreBaslik")), k("Cari Ekstre"));
    EXPECT_EQ(etiket(k("bosMetni")), k("Ekstre için cari seçin."));
    EXPECT_EQ(gorunen(k("yenile")), nullptr);  // nothing to reload yet
    ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == gorunen(k("cariSec")); }));
    EXPECT_EQ(gorunen(k("excel")), nullptr);
    EXPECT_EQ(gorunen(k("pdf")), nullptr);
    tikla(k("cariSec"));
    auto* liste = bekleBul<QListView>(k("cariListesi"));
    ASSERT_TRUE(bekleyin([&] { return liste->model()->rowCount() == 1; }));
    satiraTikla(liste, 0);
    // A count of exactly one also shows that the page asked for no statement before an account was
    // chosen.
    ASSERT_TRUE(bekleyin([&] { return server.count(kEkstre) == 1 && !e->yukleniyor(); }));
    EXPECT_EQ(etiket(k("ekstreBaslik")), k("ABC / Ltd: Şti"));
    EXPECT_NE(gorunen(k("excel")), nullptr);
}

TEST_F(EkstreTest, FaturaSatirlariFaturayiAcar)
{
    // Two invoice rows have a document number, one of type 1 and one of type 3. The other two have
    // 0 and null in its place, and both must be taken as having no invoice to open.
    const QString json = QStringLiteral(R"({"bakiye":500,"doviz":1,"hareketler":[
        {"id":21,"tarih":"%1","aciklama":"Satış 41","belgeTur":1,"belgeId":41,"borc":800,"alacak":0,"bakiye":800,"tlTutar":800},
        {"id":22,"tarih":"%1","aciklama":"Alış 42","belgeTur":3,"belgeId":42,"borc":0,"alacak":300,"bakiye":500,"tlTutar":300},
        {"id":23,"tarih":"%1","aciklama":"Numarasız","belgeTur":1,"belgeId":0,"borc":10,"alacak":0,"bakiye":510,"tlTutar":10},
        {"id":24,"tarih":"%1","aciklama":"Eksik","belgeTur":3,"belgeId":null,"borc":0,"alacak":10,"bakiye":500,"tlTutar":10}]})")
                             .arg(gun(bugun));
    server.setReply(kEkstre, FakeApiServer::ok(json.toStdString()));
    SayfaBaglantilari::faturaOlustur = nullptr;
    CariEkstre* e = ac();

    // Without the invoice editor an invoice row reads as any other movement.
    satiraTikla(e->liste(), 0);
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    EXPECT_EQ(gozcu.uyarilar.back().baslik, k("Satış Faturası"));

    QList<SayfaBaglantilari::FaturaAcilisi> acilislar;
    // A page of the kit gets the shared app bar; any other widget is pushed as it is.
    SayfaBaglantilari::faturaOlustur = [&](SayfaBaglantilari::FaturaAcilisi a) -> SayfaTabani* {
        acilislar.append(a);
        // The purchase page has a title and the sales page has none, so both ways of pushing are
        // covered; the title check below applies to the purchase alone.
        auto* w = new SayfaTabani(a.alis ? k("Alış Faturası") : QString());
        w->setObjectName(QStringLiteral("sahteFatura"));
        return w;
    };
    struct Satir {
        int satir;
        qint64 faturaId;  // 0: no invoice behind it, the information alert instead
        bool alis;
        const char* uyariBasligi;
    };
    const Satir satirlar[] = {
        {0, 41, false, nullptr},
        {1, 42, true, nullptr},
        {2, 0, false, "Satış Faturası"},
        {3, 0, false, "Alış Faturası"},
    };
    for (const Satir& t : satirlar) {
        SCOPED_TRACE(t.satir);
        // Requests, alerts and openings pile up over the rows of the table, so the three counts
        // are taken before the click and the checks look at the difference.
        const int yukleme = server.count(kEkstre);
        const size_t uyari = gozcu.uyarilar.size();
        const qsizetype acilan = acilislar.size();
        satiraTikla(e->liste(), t.satir);
        if (!t.faturaId) {
            ASSERT_TRUE(bekleyin([&] { return gozcu.uyarilar.size() == uyari + 1; }));
            EXPECT_EQ(gozcu.uyarilar.back().baslik, k(t.uyariBasligi));
            // An invoice page opened after the alert by mistake would come late; the pause lets it
            // appear in the list before the sizes are compared.
            QTest::qWait(50);
            EXPECT_EQ(acilislar.size(), acilan);
            continue;
        }
        // Pushed as a full page; the statement reloads only once it is popped.
        ASSERT_TRUE(bekleyin([&] { return icerik(nav->top()) && icerik(nav->top())->objectName() == k("sahteFatura"); }));
        ASSERT_EQ(acilislar.size(), acilan + 1);
        EXPECT_EQ(acilislar.back().faturaId, t.faturaId);
        EXPECT_EQ(acilislar.back().alis, t.alis);
        // An existing invoice is opened by its number and kind, without handing over an account.
        EXPECT_FALSE(acilislar.back().cari.has_value());
        EXPECT_EQ(nav->depth(), 3);
        if (t.alis) { EXPECT_EQ(etiket(k("appBarBaslik")), k("Alış Faturası")); }
        EXPECT_EQ(server.count(kEkstre), yukleme);
        nav->pop();
        ASSERT_TRUE(bekleyin([&] { return server.count(kEkstre) == yukleme + 1 && !e->yukleniyor(); }));
    }
}

TEST_F(EkstreTest, GirisDialoglariKapanincaYenilenir)
{
    const auto eski = SayfaBaglantilari::tahsilatOdeme;
    QList<std::pair<bool, qint64>> cagrilar;
    // Returns at once, as if the user had closed the dialog straight away. The page reloads when
    // this task ends, which is what the loop waits for.
    SayfaBaglantilari::tahsilatOdeme = [&](bool tahsilat, EntCari c) -> QCoro::Task<void> {
        // A missing id is noted as 0 and so fails the comparison with account 3.
        cagrilar.append({tahsilat, c.id.value_or(0)});
        co_return;
    };
    CariEkstre* e = ac();
    struct Buton {
        const char* ad;
        bool tahsilat;
    };
    for (const Buton& b : {Buton{"tahsilat", true}, Buton{"odeme", false}}) {
        SCOPED_TRACE(b.ad);
        const int yukleme = server.count(kEkstre);
        tikla(k(b.ad));
        ASSERT_TRUE(bekleyin([&] { return server.count(kEkstre) == yukleme + 1 && !e->yukleniyor(); }));
        // Must be fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(cagrilar.isEmpty());
        EXPECT_EQ(cagrilar.back(), std::make_pair(b.tahsilat, qint64(3)));
    }
    SayfaBaglantilari::tahsilatOdeme = eski;

    // The offsetting entry as a dialog for this account; closed without a save, it still reloads.
    tikla(k("cariMahsup"));
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("cariMahsup")) != nullptr; }));
    // One load from opening the page and one after each of the two dialogs make 3. Opening the
    // offsetting entry adds none; the fourth comes after it is closed.
    EXPECT_EQ(server.count(kEkstre), 3);
    nav->pop();
    ASSERT_TRUE(bekleyin([&] { return server.count(kEkstre) == 4 && !e->yukleniyor(); }));
}

TEST_F(EkstreTest, BasarisizEkstreHataGosterirF5Yeniler)
{
    // A statement the server did not give is a failure on screen, not an empty, settled account.
    server.setReply(kEkstre, FakeApiServer::fail(500, "Sunucu hatası"));
    // A failed load counts as finished, so the wait in ac() ends normally and the page can be
    // checked in its error state.
    CariEkstre* e = ac();
    EXPECT_EQ(e->durum(), SayfaTabani::Durum::Hata);
    EXPECT_EQ(gorunen<QLabel>(k("hareketYok")), nullptr);
    EXPECT_EQ(gorunen<QLabel>(k("bakiye")), nullptr);

    // F5 on the page loads again, as the refresh button does.
    server.setReply(kEkstre, iyiYanit);
    // The key is sent to the page itself, and a good answer must then clear the error and bring
    // back the balance and all three rows.
    QTest::keyClick(e, Qt::Key_F5);
    ASSERT_TRUE(bekleyin([&] { return server.count(kEkstre) == 2 && !e->yukleniyor(); }));
    EXPECT_EQ(etiket(k("bakiye")), k("700,00 ₺"));
    EXPECT_EQ(model(e)->rowCount(), 3);
    tikla(k("yenile"));
    ASSERT_TRUE(bekleyin([&] { return server.count(kEkstre) == 3 && !e->yukleniyor(); }));
}

TEST_F(EkstreTest, SonSecilenCariGosterilir)
{
    // The first account's answer comes late; the account picked after it wins.
    server.setHandler(kEkstre, [](const FakeApiServer::Istek& r) {
        const bool ilk = r.field("cariId") == "3";
        FakeApiServer::Cevap c = FakeApiServer::ok(ilk ? R"({"bakiye":100,"doviz":1,"hareketler":[]})"
                                                        : R"({"bakiye":-250,"doviz":2,"hareketler":[]})");
        // Account 3 is answered 700 ms late and any other at once, so the answers arrive in the
        // reverse order of the requests.
        c.delayMs = ilk ? 700 : 0;
        return c;
    });
    auto* e = new CariEkstre(std::nullopt, false);
    nav->pushRoute(e);
    EntCari a;
    a.id = 3;
    a.unvan = k("Yavaş");
    EntCari b;
    b.id = 4;
    b.unvan = k("Hızlı");
    // Both loads are started back to back, without waiting in between, so the second account is
    // chosen while the first request is still open.
    e->_yukleCari(a);
    e->_yukleCari(b);
    // The wait runs until no load is left, not until the second account shows. The late answer has
    // then arrived too, and would have overwritten the screen if the page had accepted it.
    ASSERT_TRUE(bekleyin([&] { return server.count(kEkstre) == 2 && e->calisanYukleme() == 0; }));
    EXPECT_EQ(etiket(k("ekstreBaslik")), k("Hızlı"));
    // The balance of -250 appears without its sign and the label below tells the side. Had the
    // late answer won, this would read 100 in lira.
    EXPECT_EQ(etiket(k("bakiye")), k("250,00 $"));
    EXPECT_EQ(etiket(k("bakiyeDurumu")), k("Alacaklı"));
}

}  // namespace
