// The quote report as a user meets it on 15 January 2026: the periods it asks for, the status
// cards that filter the list, the 200-row list and the export of every row, read back.
#include "kit/ortam.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/belgeler/excel.okuyucu.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/cip.satiri.h"
#include "library/widgets/liste.kart.model.h"
#include "pages/teklifler/kesik.etiket.h"
#include "pages/teklifler/teklif.raporu.h"

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using namespace testortam;

// n rows: every fifth invoiced, every third (of the rest) approved, the others waiting; every
// seventh in dollars.
std::string rapor(int n, bool bekleyenGrubu = true)
{
    // Builds the server's answer as text. The rows and the group counts follow n, while the
    // amounts of the groups, the ratios, the month and the leading customer are fixed, so they do
    // not add up with the rows and must not be expected to.
    std::string satirlar;
    int f = 0, o = 0, b = 0;
    for (int i = 1; i <= n; ++i) {
        // The test for five comes first, so row 15 is invoiced and not approved. With n = 12 this
        // gives 2 invoiced (5, 10), 4 approved (3, 6, 9, 12) and 6 waiting; the line below counts
        // with the same order of conditions and has to change together with this one.
        const char* durum = i % 5 == 0 ? "faturalandi" : i % 3 == 0 ? "onaylandi" : "bekliyor";
        (i % 5 == 0 ? f : i % 3 == 0 ? o : b)++;
        if (!satirlar.empty()) satirlar += ",";
        // Row 2 has no customer name, for the title that has to stand in for it. The day is 1 + i
        // % 9, from 1 to 9, so the single "0" before it keeps the date valid: row 1 falls on 2
        // January, row 9 on 1 January. The lira amount is 100 + i, which lets a test recognise a
        // row by its amount.
        satirlar += "{\"id\":" + std::to_string(i) + ",\"musteriAdi\":\"" + (i == 2 ? "" : "Müşteri " + std::to_string(i)) +
                    "\",\"tarih\":\"2026-01-0" + std::to_string(1 + i % 9) + "T10:00:00\",\"dovizTuru\":" + (i % 7 == 0 ? "2" : "1") +
                    ",\"genelToplam\":10,\"tlTutar\":" + std::to_string(100 + i) + ",\"durum\":\"" + durum + "\"" +
                    (i % 5 == 0 ? ",\"faturaId\":" + std::to_string(900 + i) : std::string()) + "}";
    }
    std::string gruplar = "{\"durum\":\"faturalandi\",\"adet\":" + std::to_string(f) + ",\"tutar\":1000},{\"durum\":\"onaylandi\",\"adet\":" +
                          std::to_string(o) + ",\"tutar\":500}";
    // Without this group the waiting rows are still in the list, but the answer has no count or
    // amount for them.
    if (bekleyenGrubu) gruplar += ",{\"durum\":\"bekliyor\",\"adet\":" + std::to_string(b) + ",\"tutar\":250}";
    return "{\"toplamAdet\":" + std::to_string(n) + ",\"toplamTutar\":1750,\"onayOrani\":45.45454545,\"faturaOrani\":20,\"gruplar\":[" +
           gruplar + "],\"aylik\":[{\"ay\":\"2026-01\",\"faturalandi\":1,\"onaylandi\":2,\"bekliyor\":3,\"tutar\":1750}]," +
           "\"topMusteri\":[{\"musteri\":\"acme\",\"adet\":4,\"kazanilan\":3,\"tutar\":900}],\"teklifler\":[" + satirlar + "]}";
}

// Opens the report with a fixed clock and full rights. The clock, the save dialog and the invoice
// page maker are shared by the whole program, so whatever a test replaces there is put back in
// TearDown.
class TeklifRaporuTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        LocalStorage::instance().setString(Anahtar::yetkiJson, k(R"({"tamYetki":true})"));
        // Mid-January makes the ranges of three and twelve months cross the year end, and keeps
        // the dates in requests and file names the same on whatever day the tests run.
        TeklifRaporu::saat() = [] { return QDateTime(QDate(2026, 1, 15), QTime(10, 20)); };
        veri("/TeklifRapor/Ozet", rapor(12));
    }
    void TearDown() override
    {
        // Runs before the base class takes its environment down. A replaced save dialog or page
        // maker may hold references to locals of the finished test, so neither may stay in place
        // for the next one.
        TeklifRaporu::saat() = [] { return QDateTime::currentDateTime(); };
        ExcelIslemleri::kayitDiyaloguAyarla({});
        SayfaBaglantilari::faturaOlustur = programinkiFatura;
        Ortam::TearDown();
    }
    // Returns once the first load has ended, so tests can read the page at once. Answers that the
    // first load should get must be set before this call. A second call makes a new page and
    // points `sayfa` at it; the earlier page has to be closed by the test.
    TeklifRaporu* ac()
    {
        sayfa = new TeklifRaporu;
        nav->resize(1280, 800);
        nav->pushRoute(sayfa);
        EXPECT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() >= 1; }));
        return sayfa;
    }
    void cipeBas(const char* ad)
    {
        // Read before the click: the wait is for a load that ends after it, and the loads already
        // counted cannot satisfy it.
        const int once = sayfa->tamamlananYukleme();
        tikla(sayfa->findChild<CipSatiri*>(k("aralikSecici"))->cip(k(ad)));
        ASSERT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() > once; }));
    }
    // The period of the newest request, as the server received it. At least one request must have
    // been made, because back() on an empty list is undefined.
    std::pair<std::string, std::string> sonAralik() const
    {
        const auto r = server.requests("/api/TeklifRapor/Ozet").back();
        return {r.field("bas"), r.field("bit")};
    }
    QString baslik() const { return sayfa->findChild<QLabel*>(k("listeBasligi"))->text(); }

    TeklifRaporu* sayfa = nullptr;
    // Initialised when the fixture is built, before a test body can replace the maker, so it holds
    // the program's own one for TearDown.
    const decltype(SayfaBaglantilari::faturaOlustur) programinkiFatura = SayfaBaglantilari::faturaOlustur;
};

TEST_F(TeklifRaporuTest, YilSonunuAsanAraliklar)
{
    ac();
    // The end of the period is today and not the end of the month; the start is the first day of
    // the month eleven months back.
    EXPECT_EQ(sonAralik(), (std::pair<std::string, std::string>{"2025-02-01", "2026-01-15"}));  // "Son 12 Ay" at first
    const struct {
        const char* cip;
        const char* bas;
    } durumlar[] = {{"Son 3 Ay", "2025-11-01"}, {"Bu Yıl", "2026-01-01"}, {"Bu Ay", "2026-01-01"}, {"Son 12 Ay", "2025-02-01"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.cip);
        cipeBas(d.cip);
        EXPECT_EQ(sonAralik(), (std::pair<std::string, std::string>{d.bas, "2026-01-15"}));
    }
    // The chosen chip taps again: the same period loads again.
    const int istek = server.count("/api/TeklifRapor/Ozet");
    cipeBas("Son 12 Ay");
    EXPECT_EQ(server.count("/api/TeklifRapor/Ozet"), istek + 1);
}

TEST_F(TeklifRaporuTest, DurumKartlariListeyiSuzer)
{
    // Set before the page opens, so that the very first load lacks the waiting group.
    veri("/TeklifRapor/Ozet", rapor(12, false));
    ac();
    EXPECT_EQ(baslik(), k("Tüm Teklifler (12)"));
    EXPECT_EQ(sayfa->findChild<QWidget*>(k("onayOrani"))->findChild<QLabel*>(k("deger"))->text(), k("%45.5"));
    // No group for the waiting ones: the card shows 0 and 0,00 ₺.
    QWidget* bekleyen = sayfa->findChild<QWidget*>(k("durum_bekliyor"));
    EXPECT_EQ(bekleyen->findChild<QLabel*>(k("adet"))->text(), k("0"));
    EXPECT_EQ(bekleyen->findChild<QLabel*>(k("tutar"))->text(), k("0,00 ₺"));

    tikla(sayfa->findChild<QPushButton*>(k("durum_onaylandi")));
    EXPECT_EQ(sayfa->durumFiltresi(), k("onaylandi"));
    // Rows 3, 6, 9 and 12 are the approved ones, and 4 of 12 gives the 33 percent on the card.
    EXPECT_EQ(baslik(), k("Onaylanan Teklifler (4)"));
    EXPECT_EQ(sayfa->findChild<QWidget*>(k("durum_onaylandi"))->findChild<QLabel*>(k("pay"))->text(), k("%33 • Listede gösteriliyor"));
    // The filter survives a reload.
    tusaBas(sayfa, Qt::Key_F5);
    // The opening was the first finished load and each F5 adds one. The waits for exactly 2, 3 and
    // 4 hold only while tapping a status card or lifting the filter loads nothing.
    ASSERT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() == 2; }));
    EXPECT_EQ(baslik(), k("Onaylanan Teklifler (4)"));
    tikla(sayfa->findChild<QToolButton*>(k("filtreyiKaldir")));
    EXPECT_EQ(baslik(), k("Tüm Teklifler (12)"));

    // With the filter lifted the cards stand in the order of the answer, so index i is quote i +
    // 1. Quote 2 came without a customer name and is titled by its number.
    const auto& kartlar = sayfa->liste()->kartModeli()->kartlar();
    EXPECT_EQ(kartlar[1].baslik, k("Teklif #2"));
    EXPECT_EQ(kartlar[6].sagWidget->at(0).altMetin, k("$10,00"));  // id 7 is a dollar quote
    EXPECT_EQ(*kartlar[0].altYazi, k("#1 • 02.01.2026 • Onay Bekleyen"));

    // An empty report: the share must come out as 0 although the total it is measured against is 0
    // too.
    veri("/TeklifRapor/Ozet", rapor(0));
    tusaBas(sayfa, Qt::Key_F5);
    ASSERT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() == 3; }));
    EXPECT_EQ(sayfa->findChild<QWidget*>(k("durum_faturalandi"))->findChild<QLabel*>(k("pay"))->text(), k("%0 • Listelemek için dokun"));
    EXPECT_TRUE(sayfa->findChild<QLabel*>(k("listeBos"))->isVisible());

    // A failed load counts as a finished one as well, otherwise this wait would never end. With no
    // report to write, the export button is off.
    cevap("/TeklifRapor/Ozet", FakeApiServer::fail(2, "hata"));
    tusaBas(sayfa, Qt::Key_F5);
    ASSERT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() == 4; }));
    EXPECT_EQ(sayfa->findChild<QLabel*>(k("bosMetni"))->text(), k("Rapor alınamadı."));
    EXPECT_FALSE(sayfa->findChild<QToolButton*>(k("raporExcel"))->isEnabled());
}

TEST_F(TeklifRaporuTest, IkiYuzSatirGosterirTamaminiAktarir)
{
    veri("/TeklifRapor/Ozet", rapor(250));
    QTemporaryDir dizin;
    QString yol;
    // Stands in for the save dialog and accepts the name the page suggests, inside a temporary
    // folder. That way the suggested name itself can be checked below.
    ExcelIslemleri::kayitDiyaloguAyarla([&](QString, QString ad, QString) -> QCoro::Task<ExcelIslemleri::KayitSecimi> {
        yol = dizin.filePath(ad);
        co_return ExcelIslemleri::KayitSecimi{yol, std::nullopt};
    });
    ac();
    EXPECT_EQ(baslik(), k("Tüm Teklifler (250)"));
    // Only the list on screen stops at 200; the title above it still counts all 250 quotes.
    EXPECT_EQ(sayfa->liste()->model()->rowCount(), 200);
    EXPECT_TRUE(sayfa->findChild<QLabel*>(k("ilk200"))->isVisible());

    tikla(sayfa->findChild<QToolButton*>(k("raporExcel")));
    ASSERT_TRUE(bekleyin([&] { return !yol.isEmpty() && QFile::exists(yol); }));
    EXPECT_TRUE(yol.endsWith(k("TeklifRaporu_2025-02-01_2026-01-15.xlsx"))) << yol.toStdString();
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const OkunanKitap kitap = excelOku(f.readAll());
    ASSERT_TRUE(kitap.ok()) << kitap.hata.toStdString();
    const ExcelSayfa& s = kitap.sayfalar.value(0);
    EXPECT_EQ(s.ad, k("Teklif Raporu"));
    // The heading takes row 1, the quotes rows 2 to 251, then come one row in between and the
    // three statuses in 253 to 255, so the totals begin in row 256. The cell is asserted because
    // the lines below read through the pointer.
    ASSERT_NE(s.hucre(k("B256")), nullptr);
    EXPECT_EQ(s.hucre(k("B256"))->metin, k("TOPLAM"));
    EXPECT_EQ(s.hucre(k("B2"))->metin, k("Müşteri 1"));
    // Row 251 is quote 250, the last one and well past the 200 on screen: 100 + 250 = 350 lira,
    // and, as 250 divides by five, invoice 900 + 250 = 1150.
    EXPECT_EQ(s.hucre(k("D251"))->reel, 350);
    EXPECT_EQ(s.hucre(k("E251"))->reel, 250);
    EXPECT_EQ(s.hucre(k("F251"))->reel, 1150);
    EXPECT_EQ(s.hucre(k("C256"))->metin, k("250 adet"));
    EXPECT_EQ(s.hucre(k("C257"))->metin, k("%45.45454545"));
}

TEST_F(TeklifRaporuTest, FaturaDugmesiFaturayiAcarKapanincaYenilenir)
{
    QList<SayfaBaglantilari::FaturaAcilisi> acilislar;
    // Notes what the report asks for and hands back a bare page, so the test needs no real invoice
    // editor and finds the page by its object name.
    SayfaBaglantilari::faturaOlustur = [&acilislar](SayfaBaglantilari::FaturaAcilisi a) -> SayfaTabani* {
        acilislar.append(a);
        auto* w = new SayfaTabani(QStringLiteral("Satış Faturası"));
        w->setObjectName(QStringLiteral("faturaEditoru"));
        return w;
    };
    ac();
    // Row 5 is the first invoiced one: the page is scrolled to it, its invoice button pressed.
    auto* l = sayfa->liste();
    const QModelIndex i = l->model()->index(4, 0);
    QScrollArea* kaydirma = nullptr;
    // The page around the list does the scrolling, so the list's nearest scroll area above it is
    // looked up; the list itself is left out by starting from its parent.
    for (QWidget* p = l->parentWidget(); p && !kaydirma; p = p->parentWidget()) kaydirma = qobject_cast<QScrollArea*>(p);
    ASSERT_NE(kaydirma, nullptr);
    kaydirma->ensureVisible(0, l->mapTo(kaydirma->widget(), l->visualRect(i).center()).y(), 0, 120);
    dolas(20);
    // The invoice button is painted on the card and is no widget of its own. Its place is taken
    // from the delegate's own layout, after the scrolling, and the click goes to that point. Two
    // items must stand at the right for at(1) to exist.
    const auto y = l->kartDelegate()->yerlesim(l->visualRect(i), i, l->viewport());
    ASSERT_EQ(y.sagOgeler.size(), 2);
    const int once = server.count("/api/TeklifRapor/Ozet");
    noktayaTikla(l, y.sagOgeler.at(1).center().toPoint());
    ASSERT_TRUE(bekleyin([] { return bul("faturaEditoru") != nullptr && bul("faturaEditoru")->isVisible(); }));
    ASSERT_EQ(acilislar.size(), 1);
    // Quote 5 carries invoice 900 + 5, and it must open as a sales invoice.
    EXPECT_EQ(acilislar[0].faturaId, 905);
    EXPECT_FALSE(acilislar[0].alis);
    // Opening the invoice loads nothing; the one new request comes only after its page is closed.
    EXPECT_EQ(server.count("/api/TeklifRapor/Ozet"), once);
    nav->closeRoute(bul("faturaEditoru"));
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/TeklifRapor/Ozet") == once + 1; }));
}

// With the keys alone: Enter on a card opens its quote, Escape and "Evet" leave the editor; the
// report loads again on screen and the keyboard is back on the quote's card, or, when the quote
// left the list, on the card now nearest its place.
TEST_F(TeklifRaporuTest, EditordenDonunceKlavyeKartaDoner)
{
    veri("/Teklif/TeklifGetirId", R"({"id":6,"musteriId":8,"musteriAdi":"Müşteri 6","dovizTuru":1,"dovizKuru":1.0})");
    veri("/Teklif/TeklifDetaylari", "[]");
    veri("/FiyatListesi/Listele", "[]");
    veri("/Kur/Usd", R"({"ok":true,"kur":41.25,"tarih":"16.12.2026"})");
    ac();
    nav->resize(1280, 640);  // the cards far below the top of the report
    QScrollArea* kaydirma = qobject_cast<QScrollArea*>(sayfa->icerik());
    ASSERT_NE(kaydirma, nullptr);
    // The order matters: each round starts on quote 6, and the list still has twelve rows from the
    // first round when the second one begins. After the round with four rows there would be no
    // index 5 to stand on.
    for (const int kalan : {12, 4}) {
        SCOPED_TRACE(kalan);
        auto* l = sayfa->liste();
        ASSERT_TRUE(bekleyin([&] { return l->isVisible(); }));
        l->setFocus();
        l->setCurrentIndex(l->model()->index(5, 0));  // quote 6, scrolled into sight
        kaydirma->ensureVisible(0, l->mapTo(kaydirma->widget(), l->visualRect(l->currentIndex()).center()).y(), 0, 60);
        dolas(20);
        tusaBas(l, Qt::Key_Return);
        QWidget* editor = nullptr;
        // Waits for the keyboard to be inside the editor and not just for the editor to exist,
        // since Escape below goes to whatever holds the focus.
        ASSERT_TRUE(bekleyin([&] {
            editor = bul("teklifEkleGuncelle");
            return editor && QApplication::focusWidget() && editor->isAncestorOf(QApplication::focusWidget());
        }));
        // Changed only while the editor is open, so the list that opened it is the old one and the
        // load after closing brings `kalan` rows.
        veri("/TeklifRapor/Ozet", rapor(kalan));
        const int once = server.count("/api/TeklifRapor/Ozet");
        // Watches the page's state changes during the reload: the flag is set if the report's body
        // is hidden when loading starts. A look after the load would miss a short flicker. The
        // connection writes to a local of this round, so it is cut before the round ends.
        bool gizlendi = false;
        const auto baglanti = QObject::connect(sayfa, &SayfaTabani::durumDegisti, sayfa, [&](SayfaTabani::Durum d) {
            if (d == SayfaTabani::Durum::Yukleniyor && !kaydirma->isVisible()) gizlendi = true;
        });
        tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
        dolas(50);
        // The question about leaving is answered only if it appears.
        if (ustUyari()) basGorunce("evet");
        ASSERT_TRUE(bekleyin([&] { return bul("teklifEkleGuncelle") == nullptr && server.count("/api/TeklifRapor/Ozet") == once + 1 && !sayfa->yukleniyor(); }));
        QObject::disconnect(baglanti);
        EXPECT_FALSE(gizlendi) << "the report stays on screen";
        // Asked for again after the reload, so the checks do not depend on the list widget being
        // the same one as before.
        l = sayfa->liste();
        ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == l && l->isVisible() && !l->visualRect(l->currentIndex()).isEmpty(); }))
            << adi(QApplication::focusWidget());
        // Twelve rows still hold quote 6 at index 5. With four left that index is gone and the
        // nearest one is the last, 4 - 1 = 3.
        EXPECT_EQ(l->currentIndex().row(), kalan > 5 ? 5 : kalan - 1);
        // The card is still in sight.
        const QRect kart(l->viewport()->mapTo(kaydirma->viewport(), l->visualRect(l->currentIndex()).topLeft()), l->visualRect(l->currentIndex()).size());
        EXPECT_TRUE(kaydirma->viewport()->rect().contains(kart)) << kart.y();
        // One step up proves that the keys really reach the list: from 5 to 4, or from 3 to 2.
        tusaBas(l, Qt::Key_Up);
        EXPECT_EQ(l->currentIndex().row(), (kalan > 5 ? 5 : kalan - 1) - 1);
    }
}

// With the keys alone: Tab goes from the chosen period to the status cards and the list, with no
// stop on the report's scrolling body; the arrows walk the list and the card with the keyboard
// stays in sight, down to the last one and back up to the first.
TEST_F(TeklifRaporuTest, KlavyeIleRaporuDolasir)
{
    veri("/TeklifRapor/Ozet", rapor(40));
    ac();
    nav->resize(1280, 640);
    dolas(20);
    QScrollArea* kaydirma = qobject_cast<QScrollArea*>(sayfa->icerik());
    ASSERT_NE(kaydirma, nullptr);
    auto* l = sayfa->liste();
    ASSERT_TRUE(bekleyin([&] { return l->isVisible(); }));
    QWidget* yenile = sayfa->findChild<QWidget*>(k("yenile"));
    ASSERT_NE(yenile, nullptr);
    // Round the page and back to where it started.
    tabSirasi({yenile, sayfa->findChild<QWidget*>(k("raporExcel")), sayfa->findChild<CipSatiri*>(k("aralikSecici"))->cip(k("Son 12 Ay")),
               bul("durum_faturalandi"), bul("durum_onaylandi"), bul("durum_bekliyor"), l, yenile});
    tusaBas(yenile, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), l);
    // The card's rectangle is moved from the list's viewport into that of the scrolling body and
    // must lie wholly inside; a card cut at the edge does not count as visible.
    const auto gorunur = [&] {
        const QRect r = l->visualRect(l->currentIndex());
        const QRect kart(l->viewport()->mapTo(kaydirma->viewport(), r.topLeft()), r.size());
        return kaydirma->viewport()->rect().contains(kart);
    };
    // Forty rows take 39 steps from index 0 to 39 and 39 back; End and Home then make the same way
    // in one jump each. The position is compared after every key, so a skipped or repeated card
    // shows at the step where it happens.
    const struct {
        Qt::Key tus;
        int adim;
    } yollar[] = {{Qt::Key_Down, 39}, {Qt::Key_Up, 39}, {Qt::Key_End, 1}, {Qt::Key_Home, 1}};
    int beklenen = l->currentIndex().row();
    for (const auto& y : yollar)
        for (int i = 0; i < y.adim; ++i) {
            tusaBas(l, y.tus);
            beklenen = y.tus == Qt::Key_Down ? beklenen + 1 : y.tus == Qt::Key_Up ? beklenen - 1 : y.tus == Qt::Key_End ? 39 : 0;
            dolas(1);
            ASSERT_EQ(l->currentIndex().row(), beklenen);
            EXPECT_TRUE(gorunur()) << "key " << y.tus << ", card " << beklenen << ", scrolled to " << kaydirma->verticalScrollBar()->value();
        }
}

// Whether a colour near `renk` is painted somewhere in the picture.
bool raporRenkVar(const QImage& resim, const QColor& renk, int tolerans = 24)
{
    // Compares each of the three channels on its own and stops at the first match. The tolerance
    // allows for the blended edges of painted text; one matching pixel is enough, so pictures
    // should be cut down to the part in question first.
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            if (std::abs(c.red() - renk.red()) <= tolerans && std::abs(c.green() - renk.green()) <= tolerans
                && std::abs(c.blue() - renk.blue()) <= tolerans)
                return true;
        }
    return false;
}

// The status colours on the cards' counts and on each row's bar at its left.
TEST_F(TeklifRaporuTest, DurumRenkleriSayilardaVeSatirSeridinde)
{
    ac();
    dolas(30);
    const QColor yesil(0x2E, 0x7D, 0x32), mavi(0x15, 0x65, 0xC0), turuncu(0xEF, 0x6C, 0x00), lacivert(0x1A, 0x23, 0x7E);
    const struct {
        const char* kart;
        QColor renk;
    } kartlar[] = {{"durum_faturalandi", yesil}, {"durum_onaylandi", mavi}, {"durum_bekliyor", turuncu}};
    for (const auto& c : kartlar) {
        SCOPED_TRACE(c.kart);
        QLabel* adet = sayfa->findChild<QWidget*>(k(c.kart))->findChild<QLabel*>(k("adet"));
        // Only the label is pictured, so the colour cannot come from another part of the card. The
        // dark blue must be absent: the count is drawn in the colour of its status and not in that
        // one.
        const QImage resim = adet->grab().toImage();
        EXPECT_TRUE(raporRenkVar(resim, c.renk, 30));
        EXPECT_FALSE(raporRenkVar(resim, lacivert, 12));
    }
    // Row 1 waits, row 3 is approved, row 5 invoiced: the bar at the start of each row.
    auto* l = sayfa->liste();
    // Cuts a strip 7 pixels wide around the left edge of the card's avatar slot, where the bar is
    // drawn. It leaves 8 pixels out at the top and the bottom, 16 of the height in all, to keep
    // clear of the card's corners.
    const auto serit = [&](int satir) {
        const QModelIndex i = l->model()->index(satir, 0);
        const auto y = l->kartDelegate()->yerlesim(l->visualRect(i), i, l->viewport());
        const QImage resim = l->viewport()->grab(QRect(qRound(y.avatar.left()) - 1, qRound(y.kart.top()) + 8, 7, qRound(y.kart.height()) - 16)).toImage();
        return resim;
    };
    EXPECT_TRUE(raporRenkVar(serit(0), turuncu));
    EXPECT_TRUE(raporRenkVar(serit(2), mavi));
    EXPECT_TRUE(raporRenkVar(serit(4), yesil));
    EXPECT_FALSE(raporRenkVar(serit(0), lacivert, 12));
    // The bar stands before the title.
    const QModelIndex i0 = l->model()->index(0, 0);
    const auto y0 = l->kartDelegate()->yerlesim(l->visualRect(i0), i0, l->viewport());
    EXPECT_LT(y0.avatar.right(), y0.baslik.left());
    EXPECT_LE(y0.avatar.width(), 6);
}

// 700 px wide: everything within the window, nothing to scroll sideways. The leading customers'
// names wrap where the card has room and show whole under the pointer when cut even so.
TEST_F(TeklifRaporuTest, DarPencereyeSigarMusteriAdlariKesilmez)
{
    const std::string uzunAd = "Yıldız Gıda Sanayi ve Ticaret A.Ş.";
    const std::string cokUzun =
        "<b>Çok</b> Uzun Adlı Müşteri Sanayi ve Ticaret Anonim Şirketi İstanbul Avrupa Yakası Satış ve Pazarlama Bölümü Müdürlüğü "
        "Bölge Koordinasyon Merkezi ve Müşteri İlişkileri Birimi Kurumsal Satınalma Masası";
    std::string r = rapor(12);
    // Must be letter for letter what rapor() writes. If that text changes, find() returns npos and
    // replace() throws, so the test stops here instead of running with the short name.
    const std::string eski = R"("topMusteri":[{"musteri":"acme","adet":4,"kazanilan":3,"tutar":900}])";
    r.replace(r.find(eski), eski.size(),
              R"("topMusteri":[{"musteri":")" + uzunAd + R"(","adet":4,"kazanilan":3,"tutar":1234567.89},{"musteri":")" + cokUzun +
                  R"(","adet":2,"kazanilan":1,"tutar":900},{"musteri":"","adet":1,"kazanilan":0,"tutar":10}])");
    veri("/TeklifRapor/Ozet", r);
    for (const int genislik : {1280, 1000, 700}) {
        SCOPED_TRACE(genislik);
        ac();
        nav->resize(genislik, 800);
        dolas(60);
        auto* govde = sayfa->findChild<QScrollArea*>(k("raporGovde"));
        ASSERT_NE(govde, nullptr);
        EXPECT_LE(sayfa->width(), genislik);
        // A range of 0 means there is nothing to scroll to sideways; the widths below name the
        // part that grew too wide if this fails.
        EXPECT_EQ(govde->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(govde->widget()->width(), govde->viewport()->width());
        EXPECT_LE(govde->widget()->minimumSizeHint().width(), genislik);

        QList<KesikEtiket*> adlar;
        for (QWidget* w : sayfa->findChildren<QWidget*>(k("musteriSatiri"))) adlar.append(w->findChild<KesikEtiket*>(k("musteriAdi")));
        ASSERT_EQ(adlar.size(), 3);
        EXPECT_EQ(adlar[0]->tamMetin(), k(uzunAd.c_str()));
        EXPECT_FALSE(adlar[0]->kesik());
        // The label breaks the text itself with line feeds. Where a break falls in the place of a
        // space the two texts would differ, so both are compared without spaces.
        EXPECT_EQ(adlar[0]->text().remove(u'\n').remove(u' '), k(uzunAd.c_str()).remove(u' '));
        EXPECT_EQ(adlar[2]->tamMetin(), QString());
        // The amount at the right stays whole beside the name.
        QLabel* tutar = sayfa->findChildren<QWidget*>(k("musteriSatiri"))[0]->findChild<QLabel*>(k("musteriTutari"));
        EXPECT_GE(tutar->width(), tutar->fontMetrics().horizontalAdvance(tutar->text()));
        if (genislik == 700) {
            // The longest is cut on its second line; under the pointer it is whole, as plain text.
            ASSERT_TRUE(adlar[1]->kesik());
            // The event is sent straight to the label, so the test needs neither a real pointer
            // nor the delay before a tooltip.
            QHelpEvent ipucu(QEvent::ToolTip, adlar[1]->rect().center(), adlar[1]->mapToGlobal(adlar[1]->rect().center()));
            QCoreApplication::sendEvent(adlar[1], &ipucu);
            ASSERT_TRUE(bekleyin([] { return QToolTip::isVisible(); }));
            // Reading the tooltip as HTML gives what a user would see. The "<b>" in the name has
            // to come out as written; if the name were taken as markup, the tag would vanish from
            // the plain text and the comparison would fail.
            QTextDocument belge;
            belge.setHtml(QToolTip::text());
            EXPECT_EQ(belge.toPlainText(), k(cokUzun.c_str()));
            QToolTip::hideText();
        }
        // Saves pictures of the top and the bottom of the page when the variable names a folder;
        // nothing is checked here.
        if (const char* dizin = std::getenv("VELOR_EKRAN_DIR")) {
            sayfa->grab().save(QStringLiteral("%1/teklif-raporu-%2.png").arg(k(dizin)).arg(genislik));
            govde->verticalScrollBar()->setValue(govde->verticalScrollBar()->maximum());
            dolas(20);
            sayfa->grab().save(QStringLiteral("%1/teklif-raporu-alt-%2.png").arg(k(dizin)).arg(genislik));
        }
        // Closes the page of this width, since the next round opens a new one through ac().
        nav->closeRoute(sayfa);
        dolas(20);
    }
}

}  // namespace
