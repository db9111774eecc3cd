// The report pages as a user meets them: what a load shows, sections and searches, sorting,
// rows opening the statement and the invoice editor, exports, failed and overlapping loads.
#include "kit/ortam.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/belgeler/excel.okuyucu.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/sayfa.kayitlari.h"
#include "library/kit/sayfa.tabani.h"
#include "library/rapor/rapor.ozet.h"
#include "library/rapor/rapor.tablo.h"
#include "pages/raporlar/cari.rapor.h"
#include "pages/raporlar/fatura.rapor.h"
#include "pages/raporlar/gunluk.rapor.h"
#include "pages/raporlar/raporlar.ozet.h"
#include "pages/raporlar/stok.rapor.h"
#include "library/rapor/rapor.kit.h"
#include "library/rapor/rapor.renk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QScrollArea>
#include <QToolButton>
#include <QToolTip>

namespace {

using namespace testortam;

// The summary agrees with the rows: 100 + 300 + 200 = 600 net, 80 + 320 - 50 = 350 cost, 250
// profit, and 250 / 600 = 41.67 percent. The sales differ on purpose: 11 has a slip number only,
// 12 a document number, a loss and a missing cost, 13 neither number nor date.
const char* kFatura = R"({"ozet":{"satisAdet":3,"alisAdet":1,"maliyetEksikUrun":1,"satisMatrah":600,"satisToplam":720,
 "alisMatrah":200,"alisToplam":240,"maliyet":350,"brutKar":250,"karYuzde":41.67,"stoksuzSatis":0},
 "satislar":[
  {"id":11,"kalem":2,"cari":"Zeytin Gıda","fisNo":"F000011","belgeNo":"","tarih":"2025-03-03T10:00:00","matrah":100,"kdv":20,"toplam":120,"maliyet":80,"kar":20,"karYuzde":20,"maliyetEksik":false},
  {"id":12,"kalem":1,"cari":"armut Ltd.","fisNo":"F000012","belgeNo":"VLR2025000000012","tarih":"2025-03-05T10:00:00","matrah":300,"kdv":60,"toplam":360,"maliyet":320,"kar":-20,"karYuzde":-6.7,"maliyetEksik":true},
  {"id":13,"kalem":4,"cari":"Çınar AŞ","fisNo":"","belgeNo":"","tarih":null,"matrah":200,"kdv":40,"toplam":240,"maliyet":-50,"kar":250,"karYuzde":125,"maliyetEksik":false}],
 "alislar":[{"id":21,"kalem":3,"cari":"Kırtasiye Dünyası","fisNo":"A000021","tarih":"2025-03-02T09:00:00","matrah":200,"kdv":40,"toplam":240}],
 "urunler":[{"stokAdi":"Vida","stokKodu":"VD-1","birim":"Adet","miktar":12,"satis":300,"maliyet":320,"kar":-20,"karYuzde":-6.7,"maliyetEksik":true}]})";

// Opens the report pages by their registered ids over a fake server and reads them back through
// their tables, cards and section buttons. The page openers and the save dialog are replaced
// through static hooks, so what a test sets there must be taken back afterwards.
class RaporSayfasiTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        // Wide enough for the table layout; in the card layout the header that the tests click is
        // hidden.
        nav->resize(1280, 800);
    }
    void TearDown() override
    {
        // The hooks are static and the tests' lambdas hold references to their own locals. Left in
        // place, they would be called in a later test with those locals gone.
        SayfaBaglantilari::faturaOlustur = nullptr;
        SayfaBaglantilari::cariEkstre = nullptr;
        ExcelIslemleri::kayitDiyaloguAyarla({});
        Ortam::TearDown();
    }
    // Makes the page registered under `id`, pushes it and waits for its first load to end. A
    // failed load counts as ended too, so the failure tests use this as well. The result is null
    // when the id is not registered or the page is of another type; callers check it before going
    // on.
    template<class T>
    T* ac(int id)
    {
        const SayfaKayitlari::Fabrika f = SayfaKayitlari::bul(id);
        EXPECT_TRUE(static_cast<bool>(f));
        auto* s = f ? qobject_cast<T*>(f()) : nullptr;
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->tamamlananYukleme() >= 1; }));
        return s;
    }
    // What a load adds (section buttons, the latest invoices) Qt shows on a later pass of the
    // event loop, which a slow run (the sanitizers) reaches after the load counts as done: a
    // user clicks it once it is on screen.
    void gorununceTikla(QWidget* w)
    {
        // A failed ASSERT leaves this helper, not the test that called it; the failure is still
        // recorded.
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(bekleyin([&] { return w->isVisible(); })) << w->objectName().toStdString();
        tikla(w);
    }
    // The section buttons' texts in their order. They carry the row counts, so one comparison
    // checks both the sections and what a search left in them.
    static QStringList sekmeler(QWidget* s)
    {
        QStringList l;
        for (QAbstractButton* b : s->findChild<RaporSekmeTabani*>()->dugmeler()) l.append(b->text());
        return l;
    }
    // Reads cell 1, which holds the account's name in the invoice tables; cell 0 is the date
    // there. The total row is not part of `_liste()`.
    static QStringList ilkSutun(RaporTablo* t)
    {
        QStringList l;
        for (const RaporSatir& s : t->_liste()) l.append(s.hucreler[1].metin);
        return l;
    }
    static void satiraTikla(RaporTablo* t, int satir)
    {
        // The qualifier is needed: inside the class the plain name finds this static member first,
        // which hides the free function.
        testortam::satiraTikla(t->liste(), satir);
    }
    // The save dialog answered with a file in `dizin`; the suggested name lands in `onerilen`.
    void kayitYeri(QTemporaryDir& dizin, QString& onerilen)
    {
        // The lambda keeps references to both arguments, so the folder and the string must live
        // until the export has asked for its place. It answers at once, with no dialog on screen.
        ExcelIslemleri::kayitDiyaloguAyarla([&dizin, &onerilen](QString, QString ad, QString) -> QCoro::Task<ExcelIslemleri::KayitSecimi> {
            onerilen = ad;
            co_return ExcelIslemleri::KayitSecimi{dizin.filePath(ad), std::nullopt};
        });
    }
    // The first sheet of a saved export, once the file is written.
    ExcelSayfa kaydedilen(const QString& yol)
    {
        QFile f(yol);
        // The file can exist before its content is written, so an existing but empty file is not
        // enough to go on.
        EXPECT_TRUE(bekleyin([&] { return f.exists() && f.size() > 0; })) << yol.toStdString();
        if (!f.open(QIODevice::ReadOnly)) return {};
        const OkunanKitap kitap = excelOku(f.readAll());
        EXPECT_TRUE(kitap.ok()) << kitap.hata.toStdString();
        return kitap.sayfalar.isEmpty() ? ExcelSayfa() : kitap.sayfalar.first();
    }
    // Takes integer and real cells alike, since a whole amount may be stored as either. A missing
    // cell and a text give no value.
    static std::optional<double> sayi(const ExcelSayfa& s, int satir, int sutun)
    {
        const ExcelHucre* h = s.hucre(satir, sutun);
        if (!h) return std::nullopt;
        if (h->degerTuru() == HucreTuru::TamSayi) return double(h->tamSayi);
        if (h->degerTuru() == HucreTuru::Reel) return h->reel;
        return std::nullopt;
    }
    // A missing cell reads as an empty string, so comparing against a non-empty text fails cleanly
    // instead of following a null pointer.
    static QString metin(const ExcelSayfa& s, int satir, int sutun)
    {
        const ExcelHucre* h = s.hucre(satir, sutun);
        return h ? h->metin : QString();
    }
};

TEST_F(RaporSayfasiTest, InvoiceReportSortsSearchesAndOpensItsInvoices)
{
    veri("/Rapor/Fatura", kFatura);
    // The invoice editor as its area registers it: here a page the test closes.
    QList<std::pair<qint64, bool>> acilan;
    // The page is deleted some time after it closes; the QPointer then turns null, so the waits
    // below can test it without touching a dead widget.
    QPointer<SayfaTabani> editor;
    SayfaBaglantilari::faturaOlustur = [&](SayfaBaglantilari::FaturaAcilisi a) -> SayfaTabani* {
        acilan.append({a.faturaId, a.alis});
        editor = new SayfaTabani(k("Fatura"));
        return editor;
    };
    auto* s = ac<FaturaRapor>(145);
    ASSERT_NE(s, nullptr);
    const Alanlar form = tekIstek("/Rapor/Fatura");
    // The first field sent is the start date. The page opens on the current month, so it is the
    // first day of this month.
    EXPECT_EQ(form.at(0).second, QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1).toString(Qt::ISODate).toStdString());
    EXPECT_EQ(sekmeler(s), (QStringList{k("Satış faturaları (3)"), k("Alış faturaları (1)"), k("Ürün kârlılığı (1)")}));
    const QList<OzetKarti> kartlar = s->findChild<RaporOzet*>()->kartlar();
    EXPECT_EQ(kartlar[0].deger, k("600,00 ₺"));
    // The card's second line comes from the summary's own count and total with tax, while its main
    // figure is the amount before tax.
    EXPECT_EQ(kartlar[0].alt, k("3 fatura · KDV dahil 720,00 ₺"));
    EXPECT_EQ(kartlar[3].alt, k("kâr oranı %41,7"));
    auto* t = s->tablo();
    EXPECT_EQ(ilkSutun(t), (QStringList{k("Zeytin Gıda"), k("armut Ltd."), k("Çınar AŞ")}));
    // The total is the model's row after the three invoices. A row's text joins its cells with " |
    // ", so the empty first and last cells leave a bar at both ends.
    EXPECT_EQ(t->liste()->model()->index(3, 0).data().toString(), k(" | Toplam (3 fatura) | 600,00 ₺ | 720,00 ₺ | 350,00 ₺ | 250,00 ₺ | "));

    // "Fatura / Cari" is a text column: A to Z; the date column oldest first, no date first.
    QTest::mouseClick(t->baslik(), Qt::LeftButton, {}, t->baslikHucresi(1).center());
    // Case is ignored and letters compare by their codes, which puts "Ç" after "z".
    EXPECT_EQ(ilkSutun(t), (QStringList{k("armut Ltd."), k("Zeytin Gıda"), k("Çınar AŞ")}));
    QTest::mouseClick(t->baslik(), Qt::LeftButton, {}, t->baslikHucresi(0).center());
    // Invoice 13 has no date and sorts before the dated ones, then 3 March and 5 March.
    EXPECT_EQ(ilkSutun(t), (QStringList{k("Çınar AŞ"), k("Zeytin Gıda"), k("armut Ltd.")}));

    // A search by document number keeps its invoice, under the sort, and the counts follow it.
    yaz(bul<QLineEdit>("raporArama"), k("vlr2025"));
    EXPECT_EQ(ilkSutun(t), QStringList{k("armut Ltd.")});
    // The total row adds up the found invoice alone.
    EXPECT_EQ(t->liste()->model()->index(1, 0).data().toString(), k(" | Toplam (1 fatura) | 300,00 ₺ | 360,00 ₺ | 320,00 ₺ | -20,00 ₺ | "));
    // The search runs over all three sections at once, not just the one shown, so the other counts
    // drop to 0 with it.
    EXPECT_EQ(sekmeler(s), (QStringList{k("Satış faturaları (1)"), k("Alış faturaları (0)"), k("Ürün kârlılığı (0)")}));
    EXPECT_EQ(t->siraliKolon(), 0);
    yaz(bul<QLineEdit>("raporArama"), k("#13"));  // no number: "#" and its id
    EXPECT_EQ(ilkSutun(t), QStringList{k("Çınar AŞ")});
    // Clearing the search brings all three invoices back, still sorted by date, which the click on
    // row 0 below relies on.
    yaz(bul<QLineEdit>("raporArama"), k(""));

    // A row opens its invoice; the report loads again once the editor closes.
    satiraTikla(t, 0);
    ASSERT_TRUE(bekleyin([&] { return editor && editor->isVisible(); }));
    // Row 0 under the date sort is invoice 13, although the server sent 11 first: a tap follows
    // the shown order. The flag is false because it is a sale.
    EXPECT_EQ(acilan, (QList<std::pair<qint64, bool>>{{13, false}}));
    editor->kapat();
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() >= 2; }));
    // Exactly two: the first load and the one after the editor closed. Sorting and searching work
    // on the rows already there and ask the server for nothing.
    EXPECT_EQ(server.requests("/api/Rapor/Fatura").size(), 2u);
    EXPECT_EQ(t->siraliKolon(), 0);  // the sort survives the reload

    // Another section starts unsorted; purchases open in purchase mode.
    gorununceTikla(s->findChild<RaporSekmeTabani*>()->dugmeler()[1]);
    // The sort belongs to a section, so the date order chosen for the sales does not carry over to
    // the purchases.
    EXPECT_FALSE(t->siraliKolon().has_value());
    satiraTikla(t, 0);
    ASSERT_TRUE(bekleyin([&] { return acilan.size() == 2 && editor && editor->isVisible(); }));
    EXPECT_EQ(acilan.last(), (std::pair<qint64, bool>{21, true}));
    editor->kapat();
}

// The keyboard starts in the search and Tab runs on through the chips and the chosen section to
// the table's header and rows (the table is made before the page's filters; without its place in
// the order Tab went to the app bar and the drawer first).
// Large amounts, a cost without purchases and long account names: at the widths the report is
// laid out for in the shell (1280 with the drawer beside it, 1000) no card text and no cell of
// the rows in view is cut; a cut one would show whole under the pointer.
TEST_F(RaporSayfasiTest, InvoiceReportCardsAndCellsShowTheirTextsWhole)
{
    // The widest values are spread over the columns, with a loss of over a million and cents among
    // them, so that each section has a cell likely to be cut if its column is too narrow.
    veri("/Rapor/Fatura", R"({"ozet":{"satisAdet":128,"alisAdet":64,"maliyetEksikUrun":3,"satisMatrah":18765432.1,"satisToplam":22518518.52,
     "alisMatrah":9876543.21,"alisToplam":11851851.85,"maliyet":11430000,"brutKar":7335432.1,"karYuzde":39.09,"stoksuzSatis":125000},
     "satislar":[
      {"id":11,"kalem":12,"cari":"Anadolu Yapı Malzemeleri Ltd. Şti.","fisNo":"F-2026-0011","belgeNo":"VDR2026000000011","tarih":"2026-03-03T10:00:00","matrah":1143000,"kdv":228600,"toplam":1371600,"maliyet":1143000,"kar":-1143000.5,"karYuzde":-100,"maliyetEksik":true},
      {"id":12,"kalem":1,"cari":"Kuzey Soğutma","fisNo":"F-2026-0012","belgeNo":"","tarih":"2026-03-05T10:00:00","matrah":300,"kdv":60,"toplam":360,"maliyet":320,"kar":-20,"karYuzde":-6.7,"maliyetEksik":false}],
     "alislar":[{"id":21,"kalem":3,"cari":"Boğaziçi Lojistik Taşımacılık A.Ş.","fisNo":"A-2026-0021","tarih":"2026-03-02T09:00:00","matrah":9876543.21,"kdv":1975308.64,"toplam":11851851.85}],
     "urunler":[{"stokAdi":"Paslanmaz Çelik Vida M6 x 40","stokKodu":"VD-1","birim":"Adet","miktar":120000,"satis":1143000,"maliyet":1143000.99,"kar":-0.99,"karYuzde":-0.1,"maliyetEksik":true}]})");
    // The page is made anew for each width and closed at the end of the round, so every layout
    // starts from the same state.
    for (const int w : {1280, 1000, 980}) {
        SCOPED_TRACE(w);
        nav->resize(w, 900);
        auto* s = ac<FaturaRapor>(145);
        ASSERT_NE(s, nullptr);
        dolas(100);
        // Each card reports the width its texts need, which is compared with the width it was
        // given. The label and second line in the message say which card fell short.
        for (const OzetKartiKutusu* kart : s->findChild<RaporOzet*>()->kutular())
            EXPECT_LE(kart->metinGenisligi(), kart->width()) << kart->kart().etiket.toStdString() << " / " << kart->kart().alt.toStdString();
        for (const int bolum : {0, 1, 2}) {
            SCOPED_TRACE(bolum);
            gorununceTikla(s->findChild<RaporSekmeTabani*>()->dugmeler()[bolum]);
            dolas(50);
            RaporTablo* t = s->tablo();
            QListView* v = t->liste();
            ASSERT_TRUE(v->isVisible());
            const QList<RaporSatir> satirlar = t->_liste();
            // The model counts the total row as well, so its sums are checked for cuts along with
            // the invoices.
            for (int i = 0; i < v->model()->rowCount(); ++i) {
                const QRect r = v->visualRect(v->model()->index(i, 0));
                // Gives a start and an end for each column, measured from the row's left edge, for
                // the width the row really has.
                const auto araliklar = RaporTablo::kolonAraliklari(t->veri().kolonlar, r.width());
                for (qsizetype c = 0; c < araliklar.size(); ++c) {
                    // The top line's right end for amounts, its left for texts (clear of any marker).
                    const bool sayisal = t->veri().kolonlar[c].sayisal;
                    // Amounts are aligned right, so the point lies 12 pixels inside the column's
                    // right end; a text is probed 24 pixels after its left one. Going 8 pixels
                    // above the middle hits the upper line of a row with two lines.
                    const QPoint yer(r.left() + (sayisal ? araliklar[c].second - 12 : araliklar[c].first + 24), r.top() + r.height() / 2 - 8);
                    // The tooltip event is sent straight to the viewport, so no pointer has to
                    // rest there first. The table answers with a tip where a text is cut.
                    QHelpEvent e(QEvent::ToolTip, yer, v->viewport()->mapToGlobal(yer));
                    QCoreApplication::sendEvent(v->viewport(), &e);
                    const QString ipucu = QToolTip::isVisible() ? QToolTip::text() : QString();
                    // The one tip allowed is the note about a missing purchase record, which
                    // belongs to a marker and shows even when nothing is cut.
                    EXPECT_TRUE(ipucu.isEmpty() || ipucu.startsWith(k("Alış kaydı"))) << "row " << i << " column " << c << ": " << ipucu.toStdString();
                    QToolTip::hideText();
                }
            }
        }
        // Saves a picture only when the variable names a folder; the checks do not depend on it.
        if (const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR"); !dizin.isEmpty()) {
            gorununceTikla(s->findChild<RaporSekmeTabani*>()->dugmeler()[0]);
            dolas(100);
            s->grab().save(QStringLiteral("%1/fatura-raporu-%2.png").arg(dizin).arg(w));
        }
        nav->closeRoute(s, {});
        QCoreApplication::processEvents();
    }
}

// Walks the keyboard focus through the page. Widgets that are not yet visible take no focus, so
// the test waits for the section buttons and for the search field to have the focus before it
// presses Tab.
TEST_F(RaporSayfasiTest, InvoiceReportTabRunsFromTheSearchToTheTable)
{
    veri("/Rapor/Fatura", kFatura);
    auto* s = ac<FaturaRapor>(145);
    ASSERT_NE(s, nullptr);
    auto* sekme = s->findChild<RaporSekmeTabani*>();
    ASSERT_TRUE(bekleyin([&] { return sekme->dugmeler().size() == 3 && sekme->dugmeler()[0]->isVisible(); }));
    ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == bul<QLineEdit>("raporArama"); }));
    QStringList sira;
    // Eight stops: five range chips, one for the sections, then the table's header and its rows.
    // The three section buttons count as a single stop, the chosen one.
    for (int i = 0; i < 8; ++i) {
        // The key goes to whatever has the focus at that moment, and the name is taken after the
        // move, so the search field itself is not in the list.
        tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
        sira.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : k("-"));
    }
    EXPECT_EQ(sira, (QStringList{k("raporCipi"), k("raporCipi"), k("raporCipi"), k("raporCipi"), k("raporCipi"), k("sekme0"),
                                 k("raporTabloBasligi"), k("raporTabloListesi")}));
}

TEST_F(RaporSayfasiTest, InvoiceReportExportsTheShownSectionUnderTheAskedDates)
{
    veri("/Rapor/Fatura", kFatura);
    QTemporaryDir dizin;
    QString onerilen;
    // The suggested name is kept and used as the file name in the temporary folder, which lets the
    // test find the file by it.
    ExcelIslemleri::kayitDiyaloguAyarla([&](QString, QString ad, QString) -> QCoro::Task<ExcelIslemleri::KayitSecimi> {
        onerilen = ad;
        co_return ExcelIslemleri::KayitSecimi{dizin.filePath(ad), std::nullopt};
    });
    auto* s = ac<FaturaRapor>(145);
    ASSERT_NE(s, nullptr);
    // The sections show once the report is there (a new button shows on the next turn).
    auto* sekme = s->findChild<RaporSekmeTabani*>();
    ASSERT_TRUE(bekleyin([&] { return sekme->dugmeler().size() == 3 && sekme->dugmeler()[2]->isVisible(); }));
    // Choosing the product section before the export shows that the file follows the section on
    // screen; the page opens on the sales.
    tikla(sekme->dugmeler()[2]);
    tikla(bul<QPushButton>("raporExcel"));
    ASSERT_TRUE(bekleyin([&] { return !onerilen.isEmpty() && QFile::exists(dizin.filePath(onerilen)); }));
    // The dates in the name are the ones the page asked for, read from the page itself, so the
    // test holds on any day.
    EXPECT_EQ(onerilen, k("Urun_Karlilik_") + dosyaTarihi(s->bas()) + k("_") + dosyaTarihi(s->bit()) + k(".xlsx"));
    QFile f(dizin.filePath(onerilen));
    ASSERT_TRUE(bekleyin([&] { return f.size() > 0; }));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const OkunanKitap kitap = excelOku(f.readAll());
    ASSERT_TRUE(kitap.ok());
    const ExcelSayfa& sayfa = kitap.sayfalar.first();
    EXPECT_EQ(sayfa.ad, k("Ürün Kârlılığı"));
    EXPECT_EQ(sayfa.hucre(2, 1)->metin, k("Vida"));
    // The quantity must arrive as a number cell, integer or real, so a spreadsheet can add it up.
    EXPECT_EQ(sayfa.hucre(2, 3)->degerTuru() == HucreTuru::TamSayi || sayfa.hucre(2, 3)->degerTuru() == HucreTuru::Reel, true);
    // A product with a missing cost gets its remark in the last column instead of a marker.
    EXPECT_EQ(sayfa.hucre(2, 8)->metin, k("Alış kaydı yok"));
    EXPECT_EQ(sayfa.hucre(3, 1)->metin, k("TOPLAM"));
}

TEST_F(RaporSayfasiTest, InvoiceReportFailedLoadAndOverlappingLoads)
{
    // The first load fails here. It still counts as finished, so opening the page does not hang.
    ret("/Rapor/Fatura");
    auto* s = ac<FaturaRapor>(145);
    ASSERT_NE(s, nullptr);
    auto* metin = bul<QLabel>("raporGovdeMetni");
    ASSERT_NE(metin, nullptr);
    EXPECT_TRUE(metin->isVisible());
    EXPECT_EQ(metin->text(), k("Rapor alınamadı."));
    // Without a report there is nothing to write, so the export button is hidden and not just
    // disabled.
    EXPECT_FALSE(bul<QPushButton>("raporExcel")->isVisible());
    EXPECT_FALSE(s->rapor().has_value());

    // Two loads in flight: the slow first answer comes last and must not replace the second.
    const std::string eski = std::string(kFatura).replace(std::string(kFatura).find("\"satisAdet\":3"), 13, "\"satisAdet\":9");
    server.setHandler("/api/Rapor/Fatura", [&](const FakeApiServer::Istek& i) {
        FakeApiServer::Cevap c = FakeApiServer::ok(i.field("bas").substr(5, 2) == QDate::currentDate().toString("MM").toStdString() ? eski : kFatura);
        if (c.body.find("\"satisAdet\":9") != std::string::npos) c.delayMs = 800;
        return c;
    });
    s->yenile();
    // Gives the first load time to reach the server before the range changes, so that two loads
    // are really in flight.
    QTest::qWait(50);
    s->_aralik(k("geçen yıl"));
    // Waits until no load is running at all. Stopping at the first finished one would check the
    // page before the late answer had its chance to overwrite it.
    ASSERT_TRUE(bekleyin([&] { return s->calisanYukleme() == 0; }));
    ASSERT_TRUE(s->rapor().has_value());
    EXPECT_EQ(s->rapor()->satisAdet, 3);
    EXPECT_EQ(s->bas().date(), QDate(QDate::currentDate().year() - 1, 1, 1));
}

// Each account stands for a case: 1 and 4 are debtors in lira (400 + 900 = 1300), 2 is a creditor
// in dollars worth 4100 lira, and 3 has a balance of 0.004, which counts as none. The net is 1300
// - 4100 = -2800.
const char* kCari = R"({"cariler":[
 {"cariId":1,"cariTipi":1,"doviz":1,"unvan":"Mavi Ticaret","cariKodu":"C001","telefon":"0212","il":"İstanbul","borc":500,"alacak":100,"bakiye":400,"bakiyeTL":400,"sonHareket":"2025-03-01T10:00:00"},
 {"cariId":2,"cariTipi":2,"doviz":2,"unvan":"Atlas Dış Ticaret","cariKodu":"C002","borc":0,"alacak":120,"bakiye":-120,"bakiyeTL":-4100},
 {"cariId":3,"cariTipi":3,"doviz":1,"unvan":"Kırtasiye Dünyası","cariKodu":"C003","il":"İzmir","borc":10,"alacak":10,"bakiye":0.004,"bakiyeTL":0.004},
 {"cariId":4,"cariTipi":1,"doviz":1,"unvan":"Deniz Ltd.","borc":900,"alacak":0,"bakiye":900,"bakiyeTL":900}]})";

TEST_F(RaporSayfasiTest, AccountReportSectionsSearchAndStatement)
{
    veri("/Rapor/Cari", kCari);
    std::optional<EntCari> ekstre;
    QPointer<SayfaTabani> sayfa;
    // Stands in for the statement page and keeps the account it was opened with, so the test can
    // check what the row passed on.
    SayfaBaglantilari::cariEkstre = [&](std::optional<EntCari> c) -> SayfaTabani* {
        ekstre = c;
        sayfa = new SayfaTabani(k("Cari Ekstre"));
        return sayfa;
    };
    auto* s = ac<CariRapor>(143);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sekmeler(s), (QStringList{k("Borçlu cariler (2)"), k("Alacaklı cariler (1)"), k("Bakiyesiz (1)")}));
    const QList<OzetKarti> kartlar = s->findChild<RaporOzet*>()->kartlar();
    EXPECT_EQ(kartlar[0].deger, k("1.300,00 ₺"));
    EXPECT_EQ(kartlar[1].alt, k("içinde 120,00 $ (güncel kurla)"));
    EXPECT_EQ(kartlar[2].deger, k("-2.800,00 ₺"));
    EXPECT_EQ(kartlar[2].alt, k("aleyhimize"));
    auto* t = s->tablo();
    QTest::mouseClick(t->baslik(), Qt::LeftButton, {}, t->baslikHucresi(4).center());  // "Bakiye", largest first
    // Debtors are ordered by balance, 900 before 400.
    EXPECT_EQ(t->_liste().first().hucreler[0].metin, k("Deniz Ltd."));

    // Turkish capitals find their letters; the search leaves the section's empty text.
    yaz(bul<QLineEdit>("raporArama"), k("KIRTAS"));
    // The one account found has no balance, so it is counted in the third section while the
    // debtors stay on screen, now empty. A search does not switch sections.
    EXPECT_EQ(sekmeler(s), (QStringList{k("Borçlu cariler (0)"), k("Alacaklı cariler (0)"), k("Bakiyesiz (1)")}));
    EXPECT_EQ(bul<QLabel>("raporTabloBosMetni")->text(), k("Borçlu cari yok"));
    // The export writes the shown section, so it is hidden while that section has no rows, even
    // though another one does.
    EXPECT_FALSE(bul<QPushButton>("raporExcel")->isVisible());
    // The cards are worked out from the found accounts, not from the whole report.
    EXPECT_EQ(s->findChild<RaporOzet*>()->kartlar()[0].alt, k("0 cari"));
    yaz(bul<QLineEdit>("raporArama"), k(""));

    gorununceTikla(s->findChild<RaporSekmeTabani*>()->dugmeler()[1]);
    EXPECT_FALSE(t->siraliKolon().has_value());
    EXPECT_TRUE(bul<QPushButton>("raporExcel")->isVisible());
    // The creditors hold one account, so row 0 is the dollar account and not a debtor of the first
    // section.
    satiraTikla(t, 0);
    ASSERT_TRUE(bekleyin([&] { return sayfa && sayfa->isVisible(); }));
    ASSERT_TRUE(ekstre.has_value());
    EXPECT_EQ(ekstre->id, 2);
    EXPECT_EQ(ekstre->unvan, k("Atlas Dış Ticaret"));
    // The currency has to travel with the account: the statement page gets it from here.
    EXPECT_EQ(ekstre->dovizTuru, 2);
    sayfa->kapat();
    // A reload would start only after the page has closed, so the test gives it time to show
    // before counting the requests. Unlike the invoice editor, the statement does not make the
    // report load again.
    QTest::qWait(50);
    EXPECT_EQ(server.requests("/api/Rapor/Cari").size(), 1u);  // no reload after the statement
}

// Accounts of both kinds, items of long quantities, large amounts: at the widths the account and
// stock reports are laid out for, in the table from its narrowest (the page just wide enough for
// it) up, only the first column (the name) gives way, and not all of it; no type, quantity,
// amount or date of the rows in view is cut (a cut one would show whole under the pointer), in
// any section.
TEST_F(RaporSayfasiTest, AccountAndStockReportsCutOnlyTheirNames)
{
    // Among the accounts are dollar balances with a lira value of eight digits, a balance of zero
    // with large turnovers, and one with a phone number and a date, so all three sections have
    // rows to measure.
    veri("/Rapor/Cari", R"({"cariler":[
     {"cariId":1,"cariTipi":3,"doviz":1,"unvan":"Anadolu Yapı Malzemeleri Ltd. Şti.","cariKodu":"C001","telefon":"0212 555 00 00","il":"İstanbul","borc":12345678.9,"alacak":1234567.8,"bakiye":11111111.1,"bakiyeTL":11111111.1,"sonHareket":"2025-03-01T10:00:00"},
     {"cariId":2,"cariTipi":1,"doviz":2,"unvan":"Atlas Dış Ticaret","cariKodu":"C002","borc":1500000,"alacak":0,"bakiye":1500000,"bakiyeTL":51150000},
     {"cariId":3,"cariTipi":3,"doviz":1,"unvan":"Boğaziçi Lojistik Taşımacılık A.Ş.","cariKodu":"C003","borc":250,"alacak":9876543.21,"bakiye":-9876293.21,"bakiyeTL":-9876293.21},
     {"cariId":4,"cariTipi":2,"doviz":2,"unvan":"Kuzey Soğutma","borc":0,"alacak":2500000,"bakiye":-2500000,"bakiyeTL":-85250000},
     {"cariId":5,"cariTipi":3,"doviz":1,"unvan":"Kırtasiye Dünyası","borc":7654321.5,"alacak":7654321.5,"bakiye":0,"bakiyeTL":0}]})");
    // The quantities have many digits together with a unit, one is far below zero, and two items
    // have no cost, so each of the four sections has at least one row.
    veri("/Rapor/Stok", R"({"kur":34.1,"stoklar":[
     {"stokAdi":"Paslanmaz Çelik Vida M6 x 40 Havşa Başlı","stokKodu":"VD-1","birim":"Koli","kategori":"Hırdavat","giris":12500.25,"cikis":2500.5,"miktar":9999.75,"maliyetDegeri":1234567.89,"satisDegeri":2345678.9,"birimMaliyet":123.46,"satisFiyati":234.57,"satisDoviz":2,"satisFiyatiDoviz":6.88},
     {"stokAdi":"Monitör 24\"","stokKodu":"MN-24","birim":"Adet","giris":5,"cikis":12567,"miktar":-12562,"maliyetDegeri":-5652900,"satisDegeri":-6783480,"birimMaliyet":4500,"satisFiyati":5400,"satisDoviz":1},
     {"stokAdi":"Kablo","stokKodu":"KB-1","birim":"Metre","giris":88888.5,"cikis":0,"miktar":88888.5,"maliyetDegeri":0,"satisDegeri":888885,"satisFiyati":10},
     {"stokAdi":"Somun","birim":"Paket","giris":40000,"cikis":40000,"miktar":0,"maliyetDegeri":0,"satisDegeri":0}]})");
    // Visits every section of one open page and probes its cells. It takes the common page type,
    // so the account and the stock report share it; `w` goes only into the picture's name.
    const auto bolumlerGez = [this](SayfaTabani* s, int w) {
        const QList<QAbstractButton*> dugmeler = s->findChild<RaporSekmeTabani*>()->dugmeler();
        for (int bolum = 0; bolum < dugmeler.size(); ++bolum) {
            SCOPED_TRACE(bolum);
            gorununceTikla(dugmeler[bolum]);
            dolas(50);
            RaporTablo* t = s->findChild<RaporTablo*>();
            // The column positions used below mean nothing in the card layout, so the page must be
            // wide enough for the table.
            ASSERT_FALSE(t->kartModu());
            QListView* v = t->liste();
            ASSERT_TRUE(v->isVisible());
            ASSERT_GT(v->model()->rowCount(), 0);
            const QList<RaporSatir> satirlar = t->_liste();
            for (int i = 0; i < v->model()->rowCount(); ++i) {
                // `_liste()` leaves the total out while the model counts it, so the one index past
                // the list is the total row.
                const RaporSatir& satir = i < satirlar.size() ? satirlar[i] : *t->veri().toplam;
                const QRect r = v->visualRect(v->model()->index(i, 0));
                const auto araliklar = RaporTablo::kolonAraliklari(t->veri().kolonlar, r.width());
                // The name keeps room for a good part of itself.
                EXPECT_GE(araliklar[0].second - araliklar[0].first, 80);
                // Starts at column 1: the name in column 0 may be cut and is checked only for the
                // width it keeps.
                for (qsizetype c = 1; c < araliklar.size(); ++c) {
                    const bool sayisal = t->veri().kolonlar[c].sayisal;
                    const QPoint yer(r.left() + (sayisal ? araliklar[c].second - 12 : araliklar[c].first + 24), r.top() + r.height() / 2 - 8);
                    QHelpEvent e(QEvent::ToolTip, yer, v->viewport()->mapToGlobal(yer));
                    QCoreApplication::sendEvent(v->viewport(), &e);
                    // A tip of another cell may still be fading out.
                    const QString& metin = satir.hucreler[c].metin;
                    // A cut cell shows its own full text as the tip, so only a tip equal to this
                    // cell's text is a failure. Tips with other texts, such as the remark on a
                    // missing purchase, pass.
                    EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text() == metin && !metin.isEmpty())
                        << "row " << i << " column " << c << ": " << metin.toStdString();
                    QToolTip::hideText();
                }
            }
        }
        if (const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR"); !dizin.isEmpty()) {
            gorununceTikla(dugmeler[0]);
            dolas(100);
            s->grab().save(QStringLiteral("%1/%2-%3.png").arg(dizin, s->objectName()).arg(w));
        }
    };
    // The table's least width, and the page's sides around it.
    for (const int w : {1600, 1000, RaporTablo::kartEsigi + 64}) {
        SCOPED_TRACE(w);
        // Resized before the page is made, so the page is laid out at this width from the start.
        nav->resize(w, 900);
        for (const int id : {143, 144}) {
            SCOPED_TRACE(id);
            auto* s = ac<SayfaTabani>(id);
            ASSERT_NE(s, nullptr);
            bolumlerGez(s, w);
            // Closed before the next report opens, so the pages do not pile up over the rounds.
            nav->closeRoute(s, {});
            QCoreApplication::processEvents();
        }
    }
}

// The values add up to 1799 - 9000 = -7201 at cost and 2698.5 - 11000 + 500 = -7801.5 at sales
// price. Kablo is in stock without a cost, Monitör is below zero, and Somun's 0.0005 falls in the
// zero band.
const char* kStok = R"({"kur":34.1,"stoklar":[
 {"stokAdi":"Vida 4x40","stokKodu":"VD-1","birim":"Adet","kategori":"Hırdavat","marka":"Demir","giris":1200,"cikis":300.5,"miktar":899.5,"maliyetDegeri":1799,"satisDegeri":2698.5,"birimMaliyet":2,"satisFiyati":3,"satisDoviz":1},
 {"stokAdi":"Monitör 24\"","stokKodu":"MN-24","birim":"Adet","kategori":"Elektronik","giris":5,"cikis":7,"miktar":-2,"maliyetDegeri":-9000,"satisDegeri":-11000,"birimMaliyet":4500,"satisFiyati":5500,"satisDoviz":2,"satisFiyatiDoviz":161.29,"sonHareket":"2025-03-04T10:00:00"},
 {"stokAdi":"Kablo","stokKodu":"KB-1","birim":"m","giris":50,"cikis":0,"miktar":50,"maliyetDegeri":0,"satisDegeri":500,"satisFiyati":10},
 {"stokAdi":"Somun","giris":4,"cikis":4,"miktar":0.0005,"maliyetDegeri":0,"satisDegeri":0}]})";

TEST_F(RaporSayfasiTest, StockReportSectionsNoteSortAndExport)
{
    veri("/Rapor/Stok", kStok);
    QTemporaryDir dizin;
    QString onerilen;
    kayitYeri(dizin, onerilen);
    auto* s = ac<StokRapor>(144);
    ASSERT_NE(s, nullptr);
    // The stock is asked for as of one day, today when the page opens, sent as an ISO date.
    EXPECT_EQ(tekIstek("/Rapor/Stok").at(0), (std::pair<std::string, std::string>{"tarih", QDate::currentDate().toString(Qt::ISODate).toStdString()}));
    // 0.0005 is zero stock; a positive item without a purchase record stands in the note.
    EXPECT_EQ(sekmeler(s), (QStringList{k("Tümü (4)"), k("Artı stok (2)"), k("Eksi stok (1)"), k("Sıfır (1)")}));
    const QList<OzetKarti> kartlar = s->findChild<RaporOzet*>()->kartlar();
    EXPECT_EQ(kartlar[0].deger, k("-7.201,00 ₺"));
    EXPECT_EQ(kartlar[1].deger, k("-7.801,50 ₺"));
    // Only Monitör is below zero. The card counts items, not the missing quantity of 2, and turns
    // red from the first one.
    EXPECT_EQ(kartlar[2].deger, k("1"));
    EXPECT_EQ(kartlar[2].renk, RaporRenk::olumsuz);
    auto* uyari = s->findChild<RaporNot*>();
    // The note becomes visible on a later turn of the event loop than the load's end, hence the
    // wait.
    ASSERT_TRUE(bekleyin([&] { return uyari->isVisible(); }));
    EXPECT_TRUE(uyari->uyari());
    EXPECT_EQ(uyari->metin(), k("1 üründe stok eksiye düşmüş: alış faturası girilmemiş ya da sayım farkı olabilir. "
                                "1 ürünün alış kaydı yok; maliyet değerine katılmadı."));

    // "Ort. maliyet" descending: the items without a cost (key −1) last, the total row after them.
    auto* t = s->tablo();
    QTest::mouseClick(t->baslik(), Qt::LeftButton, {}, t->baslikHucresi(4).center());
    QStringList adlar;
    for (const RaporSatir& r : t->_liste()) adlar.append(r.hucreler[0].metin);
    // The costs are 4500 and 2. The last two items both have the key -1, so the test checks their
    // dashes and not which of them comes first.
    EXPECT_EQ(adlar.mid(0, 2), (QStringList{k("Monitör 24\""), k("Vida 4x40")}));
    EXPECT_EQ(t->_liste()[2].hucreler[4].metin, k("—"));
    EXPECT_EQ(t->_liste()[3].hucreler[4].metin, k("—"));
    EXPECT_TRUE(t->liste()->model()->index(4, 0).data().toString().startsWith(k("Toplam (4 ürün)")));

    // The search takes capitals; the note and the cards follow the rows found.
    yaz(bul<QLineEdit>("raporArama"), k("MONİT"));
    EXPECT_EQ(sekmeler(s), (QStringList{k("Tümü (1)"), k("Artı stok (0)"), k("Eksi stok (1)"), k("Sıfır (0)")}));
    EXPECT_EQ(t->siraliKolon(), 4);
    // The sentence about the missing purchase is gone, because Kablo is not among the found items.
    EXPECT_EQ(uyari->metin(), k("1 üründe stok eksiye düşmüş: alış faturası girilmemiş ya da sayım farkı olabilir."));

    // Another section starts unsorted; its export is named after the date asked for.
    gorununceTikla(s->findChild<RaporSekmeTabani*>()->dugmeler()[2]);
    EXPECT_FALSE(t->siraliKolon().has_value());
    // The search is still on, so the file holds the one item found below zero and its total stands
    // right under it in row 3.
    tikla(bul<QPushButton>("raporExcel"));
    ASSERT_TRUE(bekleyin([&] { return !onerilen.isEmpty(); }));
    EXPECT_EQ(onerilen, k("Stok_Rapor_") + dosyaTarihi(s->tarih()) + k(".xlsx"));
    const ExcelSayfa sayfa = kaydedilen(dizin.filePath(onerilen));
    EXPECT_EQ(sayfa.ad, k("Stok Raporu"));
    EXPECT_EQ(metin(sayfa, 1, 0), k("Stok Kodu"));
    EXPECT_EQ(metin(sayfa, 2, 0), k("MN-24"));
    // Unlike the account export, quantities and values keep their minus sign here, in the total as
    // well.
    EXPECT_EQ(sayi(sayfa, 2, 6), -2.0);
    EXPECT_EQ(metin(sayfa, 2, 11), k("04.03.2025"));
    EXPECT_EQ(metin(sayfa, 3, 1), k("TOPLAM"));
    EXPECT_EQ(sayi(sayfa, 3, 9), -9000.0);
    EXPECT_EQ(sayi(sayfa, 3, 10), -11000.0);
}

// Checks the summary page from its cards to its file, then asks again through a quick range. The
// second answer differs from the first in having no leading accounts, so what the first load put
// on screen must be taken away.
TEST_F(RaporSayfasiTest, SummaryReportCardsLeadersQuickRangeAndExport)
{
    // The server sends its own period texts back: the file is named after the dates asked for.
    veri("/Rapor/Ozet", R"({"bas":"../../x","bit":"y","satisToplam":12000,"satisMatrah":10000,"satisKdv":2000,"satisAdet":12,
      "alisToplam":6000,"alisMatrah":5000,"alisKdv":1000,"alisAdet":4,"brutKar":-5,"tahsilat":8000,"odeme":9500,"netKasaAkisi":-1500,
      "topCari":[{"cari":"Mavi Ticaret","tutar":5000,"adet":5}]})");
    QTemporaryDir dizin;
    QString onerilen;
    kayitYeri(dizin, onerilen);
    auto* s = ac<Raporlar>(140);
    ASSERT_NE(s, nullptr);
    const QList<OzetKarti> kartlar = s->findChild<RaporOzet*>()->kartlar();
    ASSERT_EQ(kartlar.size(), 6);
    // The second line joins the invoice count and the amount before tax; the amount with tax is
    // the card's main figure.
    EXPECT_EQ(kartlar[0].alt, k("12 fatura • Matrah 10.000,00 ₺"));
    EXPECT_EQ(kartlar[2].deger, k("-5,00 ₺"));
    EXPECT_EQ(kartlar[2].renk, RaporRenk::olumsuz);
    EXPECT_EQ(kartlar[5].renk, RaporRenk::olumsuz);
    // The list of leaders is filled by the load and shown on a later turn of the event loop.
    ASSERT_TRUE(bekleyin([&] { return bul<QWidget>("topCariler")->isVisible(); }));
    EXPECT_EQ(bul<QLabel>("topCariTutar")->text(), k("5.000,00 ₺"));

    auto* excel = bul<QToolButton>("excel");
    // The button is disabled until there is a summary to export, and a click on it before that
    // would do nothing.
    ASSERT_TRUE(bekleyin([&] { return excel->isEnabled(); }));
    tikla(excel);
    ASSERT_TRUE(bekleyin([&] { return !onerilen.isEmpty(); }));
    EXPECT_EQ(onerilen, k("Rapor_") + s->bas().date().toString(Qt::ISODate) + k("_") + s->bit().date().toString(Qt::ISODate) + k(".xlsx"));
    const ExcelSayfa sayfa = kaydedilen(dizin.filePath(onerilen));
    EXPECT_EQ(metin(sayfa, 1, 0), k("Rapor"));
    EXPECT_EQ(sayi(sayfa, 3, 1), 12000.0);
    // The loss is exported as the number -5, with its sign and without a currency text.
    EXPECT_EQ(sayi(sayfa, 11, 1), -5.0);
    EXPECT_EQ(metin(sayfa, 16, 0), k("En Çok Satış"));
    EXPECT_EQ(sayi(sayfa, 17, 1), 5000.0);

    // A quick range asks again; no leading accounts hide their heading.
    veri("/Rapor/Ozet", R"({"bas":"a","bit":"b","satisToplam":0,"brutKar":0,"netKasaAkisi":0,"topCari":[]})");
    // Forgets the first load's request, so that the check below looks at the one sent by the quick
    // range alone.
    server.clearRequests();
    QAbstractButton* yedi = nullptr;
    // The chips share one object name, so the wanted one is told apart by its text.
    for (QAbstractButton* b : s->findChildren<QAbstractButton*>("raporCipi"))
        if (b->text() == k("Son 7 gün")) yedi = b;
    ASSERT_NE(yedi, nullptr);
    tikla(yedi);
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() >= 2; }));
    // Seven days with today among them start six days ago.
    EXPECT_EQ(tekIstek("/Rapor/Ozet").at(0).second, QDate::currentDate().addDays(-6).toString(Qt::ISODate).toStdString());
    EXPECT_FALSE(bul<QWidget>("topCariler")->isVisible());
    EXPECT_EQ(s->findChild<RaporOzet*>()->kartlar()[2].renk, RaporRenk::olumlu);  // 0 counts as no loss
}

// A load that fails leaves each report as it says: no figures to export, zero counts, its own text.
TEST_F(RaporSayfasiTest, FailedLoadsOfTheSummaryAccountAndStockReports)
{
    // All three addresses fail from the start, so each page below is seen as it looks with no
    // earlier data to fall back on.
    ret("/Rapor/Ozet");
    ret("/Rapor/Cari");
    ret("/Rapor/Stok");
    {
        auto* s = ac<Raporlar>(140);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(bekleyin([&] { return s->findChild<QLabel*>("bosMetni")->isVisible(); }));
        EXPECT_EQ(s->findChild<QLabel*>("bosMetni")->text(), k("Veri yok."));
        // This page keeps its export button on screen and disables it, where the account and stock
        // pages hide theirs.
        EXPECT_FALSE(s->findChild<QToolButton*>("excel")->isEnabled());
        // The page is closed and its events are handled before the next one opens, so the blocks
        // do not affect each other.
        nav->closeRoute(s, {});
        QCoreApplication::processEvents();
    }
    {
        auto* s = ac<CariRapor>(143);
        ASSERT_NE(s, nullptr);
        // The sections stay with a count of 0 instead of vanishing, and the table shows the first
        // section's empty text.
        EXPECT_EQ(sekmeler(s), (QStringList{k("Borçlu cariler (0)"), k("Alacaklı cariler (0)"), k("Bakiyesiz (0)")}));
        const QList<OzetKarti> kartlar = s->findChild<RaporOzet*>()->kartlar();
        EXPECT_EQ(kartlar[0].deger, k("0,00 ₺"));
        EXPECT_EQ(kartlar[2].deger, k("0,00 ₺"));
        EXPECT_EQ(s->findChild<QLabel*>("raporTabloBosMetni")->text(), k("Borçlu cari yok"));
        EXPECT_FALSE(s->findChild<QPushButton*>("raporExcel")->isVisible());
        nav->closeRoute(s, {});
        QCoreApplication::processEvents();
    }
    {
        auto* s = ac<StokRapor>(144);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(sekmeler(s), (QStringList{k("Tümü (0)"), k("Artı stok (0)"), k("Eksi stok (0)"), k("Sıfır (0)")}));
        const QList<OzetKarti> kartlar = s->findChild<RaporOzet*>()->kartlar();
        EXPECT_EQ(kartlar[0].deger, k("0,00 ₺"));
        EXPECT_EQ(kartlar[1].deger, k("0,00 ₺"));
        EXPECT_EQ(kartlar[2].deger, k("0"));
        // Zero items below zero is shown in grey, so a failed load does not look like an alarm.
        EXPECT_EQ(kartlar[2].renk, RaporRenk::gri);
        // With no items there is nothing to remark on, and the note takes no place on the page.
        EXPECT_FALSE(s->findChild<RaporNot*>()->isVisible());
        EXPECT_EQ(s->findChild<QLabel*>("raporTabloBosMetni")->text(), k("Bu bölümde ürün yok"));
        EXPECT_FALSE(s->findChild<QPushButton*>("raporExcel")->isVisible());
    }
}

TEST_F(RaporSayfasiTest, DailyReportBeforeAndAfterItsSummary)
{
    FakeApiServer::Cevap c = FakeApiServer::ok(R"({"bugunSatis":1500,"aySatis":9000,"ayAlis":3000,"bugunFaturaAdet":2,
      "kasaToplam":700,"acikAlacak":400,"acikBorc":100,
      "sonFaturalar":[{"id":17,"tutar":240,"tarih":"2025-03-02T09:00:00","tur":1,"cari":""}],
      "aylik":[{"ay":"2025-02","satis":10,"alis":5}],"gunluk":[{"gun":"2025-03-01","satis":3}],"kasalar":[{"ad":"Merkez","bakiye":700}]})");
    // The answer is held back for 300 ms, which leaves time to look at the page while it is still
    // loading.
    c.delayMs = 300;
    cevap("/Dashboard/Ozet", c);
    QList<std::pair<qint64, bool>> acilan;
    QPointer<SayfaTabani> editor;
    SayfaBaglantilari::faturaOlustur = [&](SayfaBaglantilari::FaturaAcilisi a) -> SayfaTabani* {
        acilan.append({a.faturaId, a.alis});
        editor = new SayfaTabani(k("Fatura"));
        return editor;
    };
    // The page is opened by hand here because `ac` returns only after the first load, and the
    // state before it is what this test wants to see.
    const SayfaKayitlari::Fabrika f = SayfaKayitlari::bul(141);
    ASSERT_TRUE(static_cast<bool>(f));
    auto* s = qobject_cast<GunlukRapor*>(f());
    ASSERT_NE(s, nullptr);
    nav->pushRoute(s);
    ASSERT_TRUE(bekleyin([&] { return s->isVisible(); }));
    // Until the summary arrives the cards show an ellipsis and not zeros, which could be taken for
    // real figures.
    EXPECT_EQ(s->findChild<RaporOzet*>()->kartlar()[0].deger, k("…"));
    EXPECT_EQ(s->findChild<RaporOzet*>()->kartlar()[0].etiket, k("Bugünkü Satış"));
    EXPECT_TRUE(bul<QWidget>("gunlukYukleniyor")->isVisible());
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() >= 1; }));
    EXPECT_EQ(s->findChild<RaporOzet*>()->kartlar()[0].etiket, k("Bugünkü Satış (2 fatura)"));
    EXPECT_FALSE(bul<QWidget>("gunlukYukleniyor")->isVisible());
    EXPECT_TRUE(bul<QWidget>("gunlukGrafikler")->isVisible());
    // The invoice came with an empty account name, so its id takes the name's place.
    EXPECT_EQ(bul<QLabel>("sonFaturaBasligi")->text(), k("Cari #17"));
    EXPECT_TRUE(bul<QLabel>("sonFaturaAltYazisi")->text().startsWith(k("Alış • ")));
    // On the wide page the four charts run A, B, C, D.
    EXPECT_EQ(s->grafikSirasi(), (QStringList{k("A"), k("B"), k("C"), k("D")}));
    // The narrower page puts C before B. The new order follows from the resize event, so the test
    // waits for it instead of reading it at once.
    nav->resize(759 + 32, 800);
    ASSERT_TRUE(bekleyin([&] { return s->grafikSirasi() == (QStringList{k("A"), k("C"), k("B"), k("D")}); }));

    gorununceTikla(bul<QPushButton>("sonFatura"));
    ASSERT_TRUE(bekleyin([&] { return editor && editor->isVisible(); }));
    // The invoice's kind of 1 is a purchase, so the editor must be opened with the purchase flag
    // set.
    EXPECT_EQ(acilan, (QList<std::pair<qint64, bool>>{{17, true}}));
    // A failed refresh after a good load takes the charts and the list away.
    ret("/Dashboard/Ozet");
    // Closing the editor is what starts the second load, so the failing answer has to be in place
    // before this line.
    editor->kapat();
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() >= 2; }));
    EXPECT_FALSE(bul<QWidget>("gunlukGrafikler")->isVisible());
    EXPECT_FALSE(bul<QWidget>("sonFaturalar")->isVisible());
    // The cards go back to the ellipsis too: figures of the earlier load are not kept once a
    // refresh has failed.
    EXPECT_EQ(s->findChild<RaporOzet*>()->kartlar()[2].deger, k("…"));
}

}  // namespace

namespace {

// Pictures of every report at the widths they are laid out for: VELOR_EKRAN_DIR=<folder>
// build/tests/test_raporlar --gtest_also_run_disabled_tests --gtest_filter='*Gorunum*'
TEST_F(RaporSayfasiTest, DISABLED_GorunumResimleri)
{
    // The DISABLED_ prefix keeps this out of a normal run. It saves pictures for a person to look
    // at, by default in the working folder, and compares nothing.
    const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR", QStringLiteral("."));
    veri("/Rapor/Fatura", kFatura);
    veri("/Rapor/Cari", kCari);
    veri("/Rapor/Stok", R"({"kur":34.1,"stoklar":[
      {"stokAdi":"Vida 4x40","stokKodu":"VD-1","birim":"Adet","kategori":"Hırdavat","marka":"Demir","giris":1200,"cikis":300.5,"miktar":899.5,"maliyetDegeri":1799,"satisDegeri":2698.5,"birimMaliyet":2,"satisFiyati":3,"satisDoviz":1},
      {"stokAdi":"Monitör 24\"","stokKodu":"MN-24","birim":"Adet","kategori":"Elektronik","giris":5,"cikis":7,"miktar":-2,"maliyetDegeri":-9000,"satisDegeri":-11000,"birimMaliyet":4500,"satisFiyati":5500,"satisDoviz":2,"satisFiyatiDoviz":161.29},
      {"stokAdi":"Kablo","stokKodu":"KB-1","birim":"m","giris":50,"cikis":0,"miktar":50,"maliyetDegeri":0,"satisDegeri":500,"satisFiyati":10}]})");
    veri("/Rapor/Ozet", R"({"bas":"2025-03-01","bit":"2025-03-10","satisToplam":12000,"satisMatrah":10000,"satisKdv":2000,"satisAdet":12,
      "alisToplam":6000,"alisMatrah":5000,"alisKdv":1000,"alisAdet":4,"brutKar":5000,"tahsilat":8000,"odeme":9500,"netKasaAkisi":-1500,
      "topCari":[{"cari":"Mavi Ticaret","tutar":5000,"adet":5},{"cari":"Deniz Ltd.","tutar":3000,"adet":3}]})");
    veri("/Dashboard/Ozet", R"({"bugunSatis":1500,"aySatis":9000,"ayAlis":3000,"bugunFaturaAdet":2,"kasaToplam":700,"acikAlacak":4000,"acikBorc":1000,
      "sonFaturalar":[{"id":17,"tutar":240,"tarih":"2025-03-02T09:00:00","tur":1,"cari":""},{"id":18,"tutar":1240,"tarih":"2025-03-03T09:00:00","tur":3,"cari":"Mavi Ticaret"}],
      "aylik":[{"ay":"2024-10","satis":10000,"alis":5000},{"ay":"2024-11","satis":12000,"alis":7000},{"ay":"2024-12","satis":9000,"alis":8000},{"ay":"2025-01","satis":15000,"alis":6000},{"ay":"2025-02","satis":11000,"alis":4000},{"ay":"2025-03","satis":9000,"alis":3000}],
      "gunluk":[{"gun":"2025-03-01","satis":300},{"gun":"2025-03-02","satis":800},{"gun":"2025-03-03","satis":500}],
      "kasalar":[{"ad":"Merkez","bakiye":500},{"ad":"Banka","bakiye":200}]})");
    for (const int id : {140, 141, 143, 144, 145}) {
        // Three widths per report; the narrowest, 700, is below the table's limit and shows the
        // rows as cards.
        for (const int w : {1600, 1000, 700}) {
            nav->resize(w, 900);
            QWidget* s = SayfaKayitlari::bul(id)();
            nav->pushRoute(s);
            // The registry hands out a plain widget. The cast gives access to the count of
            // finished loads that the wait needs.
            auto* t = qobject_cast<SayfaTabani*>(s);
            ASSERT_TRUE(bekleyin([&] { return t->tamamlananYukleme() >= 1; }));
            dolas(600);
            // The file name holds the page's id and the width, so no picture of the run overwrites
            // another.
            s->grab().save(QStringLiteral("%1/rapor-%2-%3.png").arg(dizin).arg(id).arg(w));
            // On request, lists the place and size of every named widget and scroll area, measured
            // from the page's corner, to trace a layout fault seen in a picture.
            if (qEnvironmentVariableIsSet("RAPOR_DEBUG"))
                for (QWidget* c : s->findChildren<QWidget*>())
                    if (!c->objectName().isEmpty() || qobject_cast<QScrollArea*>(c))
                        qDebug() << c->metaObject()->className() << c->objectName() << c->isVisible() << c->mapTo(s, QPoint(0, 0)) << c->size();
            // Each picture gets a fresh page, so the sections, the scroll position and the layout
            // of the last width do not carry over.
            nav->closeRoute(s, {});
            QCoreApplication::processEvents();
        }
    }
}

}  // namespace
