// The bulk import page driven like a user: choosing files, the preview, the confirmation, the
// batches against the fake server, a failing batch, closing the page mid-way, the date picker.
#include "kit/ortam.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/gezinme/sayfa.kayitlari.h"
#include "library/theme/corporate.theme.h"
#include "pages/aktarim/excel.aktarim.sayfa.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>
#include <QTest>

using namespace testortam;

namespace {

// The two import addresses; requests are counted and read back per address.
const std::string kStok = "/api/TopluAktarim/StokTopluAktar";
const std::string kCari = "/api/TopluAktarim/CariTopluAktar";


// A workbook as a user fills the template: the header, then n stock rows (every `hataAraligi`-th
// without a name), the first ten without a code.
QByteArray stokKitabi(int n, int hataAraligi = 0)
{
    // Headers in the order in which the values are appended below. Row i of the data lands on
    // sheet row i + 1, because the header takes row 1.
    QList<QVariantList> satirlar{{k("Stok Kodu"), k("Stok Adı"), k("Birim"), k("KDV %"), k("Satış Fiyatı"), k("Açılış Miktarı")}};
    for (int i = 1; i <= n; ++i) {
        // An interval of 0 means no faulty rows and also keeps the modulo from dividing by zero.
        // With n = 252 and an interval of 126, items 126 and 252 lose their name, which are sheet
        // rows 127 and 253.
        const bool hatali = hataAraligi && i % hataAraligi == 0;
        satirlar.append({i <= 10 ? QVariant(QString()) : QVariant(k("K%1").arg(i)), hatali ? QVariant(QString()) : QVariant(k("Ürün %1").arg(i)),
                         k("Adet"), 20, 12.5 + i, i == 3 ? 5.0 : 0.0});
    }
    return ExcelIslemleri::raporBaytlari(satirlar, std::nullopt, k("Stoklar"));
}

// Drives the page with a fake open dialog and a fake server. A test sets the failing or late batch
// number before it sends, picks a file with dosyaSec, confirms with aktar and waits with
// bitmesiniBekle. The widgets are found by object name inside the page last opened.
class ExcelAktarimTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        // Stands in for the system's open dialog: it notes the title and returns whatever
        // secilecek holds at that moment. An empty secilecek acts as a cancelled dialog.
        ExcelAktarim::acmaDiyaloguAyarla([this](QString baslik) -> QCoro::Task<std::optional<ExcelAktarim::SecilenDosya>> {
            acmaBasliklari.append(baslik);
            co_return secilecek;
        });
        server.setHandler(kStok, [this](const FakeApiServer::Istek& i) { return cevapla(i); });
        server.setHandler(kCari, [this](const FakeApiServer::Istek& i) { return cevapla(i); });
    }
    void TearDown() override
    {
        // The choosers outlive the test and capture the fixture or a test's locals, so they are
        // emptied before those go away.
        ExcelAktarim::acmaDiyaloguAyarla({});
        ExcelIslemleri::kayitDiyaloguAyarla({});
        Ortam::TearDown();
    }

    // Every row added; a row without a code gets one. Batch `basarisizParti` fails, batch
    // `gecikenParti` answers late.
    FakeApiServer::Cevap cevapla(const FakeApiServer::Istek& i)
    {
        // Numbered from 1 across both addresses and across repeated transfers, so the default 0 in
        // basarisizParti and gecikenParti matches no batch.
        const int parti = ++partiSayaci;
        FakeApiServer::Cevap c;
        if (parti == basarisizParti) {
            c = FakeApiServer::http(500, "");
        } else {
            QJsonArray sonuc;
            // One result for each row received, with its "satir" number repeated so that the
            // result can be tied to the row.
            for (const QJsonValue& v : QJsonDocument::fromJson(QByteArray::fromStdString(i.field("satirlar"))).array()) {
                const QJsonObject o = v.toObject();
                QJsonObject r{{"satir", o.value("satir")}, {"durum", "eklendi"}};
                // A code sent is echoed; a missing one is made from the row number padded to five
                // digits, so row 2 gets SK00002.
                r["kod"] = o.contains("kod") ? o.value("kod") : QJsonValue(k("SK%1").arg(o.value("satir").toInt(), 5, 10, QChar(u'0')));
                sonuc.append(r);
            }
            c = FakeApiServer::ok(QJsonDocument(sonuc).toJson(QJsonDocument::Compact).toStdString());
        }
        // The delay applies to whichever answer was built, a failure too.
        if (parti == gecikenParti) c.delayMs = 400;
        return c;
    }

    // true opens the stock import, false the one for accounts. The page is kept in sayfa, which
    // the lookups below depend on, so this comes before any of them.
    ExcelAktarim* ac(bool stokMu = true)
    {
        sayfa = new ExcelAktarim(stokMu);
        nav->pushRoute(sayfa);
        return sayfa;
    }
    // Null when the page has no child of that name and type. The QWidget default is enough for
    // checks of visibility and focus.
    template<class T = QWidget>
    T* w(const char* ad) const
    {
        return sayfa->findChild<T*>(k(ad));
    }
    QString dosyaMetni() const { return w<QLabel>("dosyaMetni")->text(); }
    // Returns once the file text changes or a new warning appears, whichever comes first. A file
    // that gives exactly the text already shown, without a warning, would run into the time limit,
    // so a second file needs another name or row count.
    void dosyaSec(const QByteArray& b, const QString& ad)
    {
        secilecek = ExcelAktarim::SecilenDosya{ad, b};
        const auto once = gozcu.uyarilar.size();
        const QString onceki = dosyaMetni();
        tikla(w<QPushButton>("dosyaSec"));
        ASSERT_TRUE(bekle([&] { return dosyaMetni() != onceki || gozcu.uyarilar.size() > once; }, &gozcu, 10000));
    }
    // Sends after the confirmation; returns its title and text.
    std::pair<QString, QString> aktar(const char* buton = "onayla")
    {
        // The count of finished transfers is noted after the press but before the confirmation, so
        // it cannot already include the transfer about to start.
        tikla(w<QPushButton>("aktar"));
        bitenOnce = sayfa->bitenAktarim();
        return onayla(buton);
    }
    // Compares with the count noted before sending, so an earlier transfer on the same page is not
    // taken for this one.
    bool bitmesiniBekle() { return bekle([&] { return sayfa->bitenAktarim() > bitenOnce; }, &gozcu, 20000); }
    // The number shown in one box of the summary, as text.
    QString ozet(const char* kutu) const { return w(kutu)->findChild<QLabel*>(k("sayi"))->text(); }
    // Pictures of the screen at 1280 and 700 wide, for looking at them (VELOR_EKRAN_DIR).
    void resimKaydet(const QString& ad)
    {
        // Without the variable nothing is changed. With it, the theme is applied and the window is
        // left at the last width, 700.
        const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR");
        if (dizin.isEmpty()) return;
        CorporateTheme::apply(*qApp);
        for (const int genislik : {1280, 700}) {
            nav->resize(genislik, 800);
            QTest::qWait(50);
            nav->grab().save(dizin + QStringLiteral("/%1_%2.png").arg(ad).arg(genislik));
        }
    }
    // One array per request in the order received, including batches that were answered with an
    // error.
    std::vector<QJsonArray> gonderilenler(const std::string& yol = kStok) const
    {
        std::vector<QJsonArray> l;
        for (const auto& i : server.requests(yol)) l.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(i.field("satirlar"))).array());
        return l;
    }
    // The preview as the table shows it.
    KayitModeli<AktarimSatiri>* model() const
    {
        // Each access also checks that the table shows the page's own model, so what is read from
        // the model is what the user sees.
        EXPECT_EQ(w<QTableView>("onizleme")->model(), sayfa->model());
        return sayfa->model();
    }
    // Null past the last row, so a preview that is too short has to be noticed by the caller.
    const AktarimSatiri* satir(int i) const { return i < model()->rowCount() ? &model()->kayit(i) : nullptr; }

    // What the next open dialog returns; empty means cancelled.
    std::optional<ExcelAktarim::SecilenDosya> secilecek;
    QStringList acmaBasliklari;
    ExcelAktarim* sayfa = nullptr;
    int partiSayaci = 0;
    int basarisizParti = 0;
    int gecikenParti = 0;
    // Value of bitenAktarim before the transfer being waited for.
    int bitenOnce = 0;
};

}  // namespace

TEST_F(ExcelAktarimTest, IkiYuzElliSatirUcPartideGider)
{
    ac();
    EXPECT_EQ(w<QLabel>("baslik")->text(), k("Excel'den Stok Aktar"));
    EXPECT_EQ(dosyaMetni(), k("Excel (.xlsx) dosyası"));
    // The third step stays hidden until a file has given rows.
    EXPECT_FALSE(w("adim3")->isVisibleTo(sayfa));
    resimKaydet(k("aktarim_bos"));

    // 252 rows, two without a name: 250 to send.
    dosyaSec(stokKitabi(252, 126), k("urunler.xlsx"));
    EXPECT_EQ(acmaBasliklari, QStringList{k("Stok listesi (Excel .xlsx)")});
    EXPECT_EQ(dosyaMetni(), k("urunler.xlsx — 252 satır, 2 hatalı"));
    EXPECT_TRUE(w("adim3")->isVisibleTo(sayfa));
    EXPECT_EQ(w<QPushButton>("aktar")->text(), k("250 satırı aktar"));
    EXPECT_EQ(w<QLabel>("taninanSutunlar")->text(),
              k("Tanınan sütunlar: Stok Kodu, Stok Adı, Birim, KDV %, Satış Fiyatı, Açılış Miktarı"));
    // Rows with errors first.
    EXPECT_EQ(satir(0)->satirNo, 127);
    // Column 1 is the state. The two faulty rows take the first two places, so index 2 is the
    // first row that is ready.
    EXPECT_EQ(model()->data(model()->index(0, 1), Qt::DisplayRole).toString(), k("Stok adı boş"));
    EXPECT_EQ(model()->data(model()->index(2, 1), Qt::DisplayRole).toString(), k("Hazır"));
    EXPECT_EQ(model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), k("Stok Adı"));

    // Holding back the second answer for 400 ms leaves time to see the page between the batches,
    // when the first 100 rows are in. It has to be set before sending.
    gecikenParti = 2;
    const QString bugun = QDate::currentDate().toString(k("dd.MM.yyyy"));
    const auto [baslik, metin] = aktar();
    EXPECT_EQ(baslik, k("250 stok aktarılsın mı?"));
    EXPECT_EQ(metin, k("Sistemde aynı kodla kayıt varsa o satır atlanacak.\n\nAçılış miktarları yeni ürünlere ") + bugun +
                         k(" tarihli stok girişi olarak işlenecek.\n\n2 hatalı satır gönderilmeyecek."));
    // While the second batch is on its way.
    ASSERT_TRUE(bekle([&] { return w<QPushButton>("aktar")->text() == k("Aktarılıyor… 100 / 250"); }, &gozcu, 10000));
    // What could change the file, the date or the options is locked while batches are under way,
    // and so is the send button.
    EXPECT_FALSE(w<QPushButton>("aktar")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("dosyaSec")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("tarih")->isEnabled());
    EXPECT_FALSE(w<QCheckBox>("guncelle")->isEnabled());
    EXPECT_TRUE(w("ilerleme")->isVisibleTo(sayfa));
    ASSERT_TRUE(bitmesiniBekle());

    const auto partiler = gonderilenler();
    // 250 rows go in batches of at most 100: 100, 100 and 50. The two faulty rows are in none of
    // them.
    ASSERT_EQ(partiler.size(), 3u);
    EXPECT_EQ(partiler[0].size(), 100);
    EXPECT_EQ(partiler[1].size(), 100);
    EXPECT_EQ(partiler[2].size(), 50);
    // The options travel with the batch; the switch was never touched, hence "0", and the date
    // goes as year, month, day although the page shows it the other way round.
    const auto istek = server.requests(kStok).front();
    EXPECT_EQ(istek.field("guncelle"), "0");
    EXPECT_EQ(istek.field("tarih"), QDate::currentDate().toString(k("yyyy-MM-dd")).toStdString());
    // "satir" first, then the values in the order read; numbers of real columns with a point.
    EXPECT_EQ(istek.field("satirlar").rfind(R"([{"satir":2,"ad":"Ürün 1","birim":"Adet","kdv":20,"fiyat":13.5,"miktar":0.0},{"satir":3,)", 0), 0u)
        << istek.field("satirlar").substr(0, 200);

    // Every row was added: nothing is left to send, so a second press cannot create them again.
    EXPECT_EQ(w<QPushButton>("aktar")->text(), k("0 satırı aktar"));
    // The two faulty rows remain in the file but do not count as sendable.
    EXPECT_FALSE(w<QPushButton>("aktar")->isEnabled());
    EXPECT_TRUE(w("ozet")->isVisibleTo(sayfa));
    EXPECT_EQ(ozet("ozetEklendi"), k("250"));
    EXPECT_EQ(ozet("ozetHatali"), k("2"));
    EXPECT_EQ(ozet("ozetAtlandi"), k("0"));
    resimKaydet(k("aktarim_ozet"));
    // A code the server gave is shown in green.
    for (int i = 0; i < model()->rowCount(); ++i) {
        // The results may have changed the order of the preview, so the row is found by its sheet
        // number and not by its place.
        const AktarimSatiri* s = satir(i);
        if (s->satirNo != 2) continue;
        // Sheet row 2 is the first product, which was sent without a code, so the fake server's
        // generated one must appear here.
        EXPECT_EQ(model()->data(model()->index(i, 2), Qt::DisplayRole).toString(), k("SK00002"));
        EXPECT_EQ(model()->data(model()->index(i, 2), Qt::ForegroundRole).value<QColor>(), QColor(0x2E, 0x7D, 0x32));
        EXPECT_EQ(model()->data(model()->index(i, 1), Qt::DisplayRole).toString(), k("Eklendi"));
    }
}

// The keyboard alone: Tab runs from the file button through the options and the send button on
// to the preview; Space sends, and once the rows are in the keyboard is still on the page, on
// the preview, whose rows it scrolls (the buttons it stood on were turned off meanwhile; it used
// to fall out of the page to the bar and the preview was out of its reach).
TEST_F(ExcelAktarimTest, KlavyeAktarirVeSonuclardaKalir)
{
    ac();
    // 60 rows still fit in one batch but are more than the table can show at once, which the
    // scrolling check at the end needs.
    dosyaSec(stokKitabi(60), k("urunler.xlsx"));
    auto* onizleme = w<QTableView>("onizleme");
    ASSERT_TRUE(bekle([&] { return onizleme->isVisible(); }));
    // A fatal failure inside a helper ends only the helper; this wrapper ends the test too, before
    // keys are sent to the wrong widget.
    ASSERT_NO_FATAL_FAILURE(tabSirasi({w("dosyaSec"), w("guncelle"), w("tarih"), w("aktar"), onizleme}));
    // Three steps along the order just checked: guncelle, tarih, then aktar.
    for (int i = 0; i < 3; ++i) tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w("aktar"));
    // Noted by hand, because aktar() would press the button with the mouse and this test has to
    // use the keyboard.
    bitenOnce = sayfa->bitenAktarim();
    tusaBas(w("aktar"), Qt::Key_Space);
    EXPECT_EQ(onayla("onayla").first, k("60 stok aktarılsın mı?"));
    ASSERT_TRUE(bitmesiniBekle());
    EXPECT_EQ(ozet("ozetEklendi"), k("60"));
    EXPECT_EQ(QApplication::focusWidget(), onizleme);
    // The first arrow picks the first row, Page Down goes a screen further.
    tusaBas(onizleme, Qt::Key_Down);
    // Read after the arrow key, so any scrolling done by picking the first row is not credited to
    // Page Down.
    const int once = onizleme->verticalScrollBar()->value();
    tusaBas(onizleme, Qt::Key_PageDown);
    EXPECT_GT(onizleme->verticalScrollBar()->value(), once);
}

TEST_F(ExcelAktarimTest, IkinciPartiGidemezseKalanlarGonderilemedi)
{
    ac();
    dosyaSec(stokKitabi(250), k("a.xlsx"));
    // The first batch adds 100 rows and the second fails. The third is then never sent, so 150
    // rows stay behind: 100 that failed and 50 that were not tried.
    basarisizParti = 2;
    aktar();
    ASSERT_TRUE(bitmesiniBekle());
    // Two requests and not three: the transfer stops at the failure.
    EXPECT_EQ(server.count(kStok), 2);
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);  // the client's own alert for the failed call
    int eklendi = 0, gonderilemedi = 0;
    // Counts over all rows of the file, not over the preview, which may show only part of them.
    for (const AktarimSatiri& s : sayfa->satirlar()) {
        if (s.durum == k("eklendi")) ++eklendi;
        if (s.durum == k("hata") && s.mesaj == k("Gönderilemedi")) ++gonderilemedi;
    }
    EXPECT_EQ(eklendi, 100);
    EXPECT_EQ(gonderilemedi, 150);
    EXPECT_EQ(ozet("ozetHatali"), k("150"));
    EXPECT_EQ(ozet("ozetEklendi"), k("100"));
    EXPECT_EQ(model()->data(model()->index(0, 1), Qt::DisplayRole).toString(), k("Hata: Gönderilemedi"));
    // The first batch took sheet rows 2 to 101, so 102 is the first that did not get through.
    EXPECT_EQ(satir(0)->satirNo, 102);  // failed rows first

    // Cancelling a new transfer leaves these results as they are.
    aktar("vazgec");
    ASSERT_TRUE(bekle([&] { return !ustDialog("onay"); }, &gozcu, 5000));
    // Gives a request sent by mistake time to arrive before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(server.count(kStok), 2);
    EXPECT_EQ(ozet("ozetHatali"), k("150"));

    // Sending again takes only the 150 that did not go; the 100 added stay added.
    EXPECT_EQ(w<QPushButton>("aktar")->text(), k("150 satırı aktar"));
    // The failing number is still 2, but the counter goes on with 3 and 4, so both batches of this
    // second transfer succeed.
    const auto [baslik, metin] = aktar();
    EXPECT_EQ(baslik, k("150 stok aktarılsın mı?"));
    EXPECT_TRUE(metin.endsWith(k("100 satır daha önce aktarıldı; yeniden gönderilmeyecek."))) << metin.toStdString();
    // The batch that failed with a server error may have been stored: the user is asked first.
    basDialogda(k("secim"), k("yineDeGonder"));
    ASSERT_TRUE(bitmesiniBekle());
    const auto partiler = gonderilenler();
    // The two requests of the first attempt are still in the list, so the new ones are at index 2
    // and 3 and carry 100 and 50 rows.
    ASSERT_EQ(partiler.size(), 4u);
    EXPECT_EQ(partiler[2].size(), 100);
    EXPECT_EQ(partiler[3].size(), 50);
    EXPECT_EQ(partiler[2][0].toObject().value("satir").toInt(), 102) << "from the first row that did not go";
    EXPECT_EQ(ozet("ozetEklendi"), k("250"));
    EXPECT_EQ(ozet("ozetHatali"), k("0"));
    EXPECT_FALSE(w<QPushButton>("aktar")->isEnabled());

    // Reading the file again starts afresh: every row is to send.
    dosyaSec(stokKitabi(250), k("a-yeniden.xlsx"));
    // The earlier results belong to the earlier reading; none of the 250 rows is held back as
    // already added.
    EXPECT_EQ(w<QPushButton>("aktar")->text(), k("250 satırı aktar"));
    EXPECT_TRUE(w<QPushButton>("aktar")->isEnabled());
}

// A second press on the send button once the import ended sends nothing: the accounts are not
// created twice. The preview shows every recognised column, the currency and the opening
// balance included; cut headers and texts show whole on hover.
TEST_F(ExcelAktarimTest, BitenAktarimTekrarGitmezOnizlemeTumSutunlar)
{
    ac(false);
    QList<QVariantList> satirlar{{k("Ünvan"), k("Tip"), k("Vergi Dairesi"), k("Vergi No"), k("Telefon"), k("E-posta"), k("Adres"),
                                  k("İl"), k("Döviz"), k("Açılış Bakiyesi")}};
    satirlar.append({k("Mavi Deniz Taşımacılık ve Lojistik Hizmetleri Sanayi ve Ticaret Anonim Şirketi"), k("Müşteri"), k("Kadıköy"),
                     k("1234567890"), k("0216 000 00 00"), k("info@mavi.example"), k("Caferağa Mah. Moda Cad. No: 1"), k("İstanbul"),
                     k("USD"), 1250.5});
    // Only the name, the currency and a negative balance are filled in; an empty QVariant makes an
    // empty cell.
    satirlar.append({k("Kuzey"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), k("TL"), -5});
    dosyaSec(ExcelIslemleri::raporBaytlari(satirlar, std::nullopt, k("Cariler")), k("cariler.xlsx"));

    // The page's own three columns (Satır, Durum, Kod) come first, though this file has no code
    // column; the recognised columns follow in the order of the file.
    QStringList basliklar;
    for (int i = 0; i < model()->columnCount(); ++i) basliklar << model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(basliklar, QStringList({k("Satır"), k("Durum"), k("Kod"), k("Ünvan"), k("Tip"), k("Vergi Dairesi"), k("Vergi No"),
                                      k("Telefon"), k("E-posta"), k("Adres"), k("İl"), k("Döviz"), k("Açılış Bakiyesi")}));
    // Found by header text, so the checks below do not depend on column numbers.
    const int doviz = int(basliklar.indexOf(k("Döviz"))), bakiye = int(basliklar.indexOf(k("Açılış Bakiyesi")));
    EXPECT_EQ(model()->data(model()->index(0, doviz), Qt::DisplayRole).toString(), k("USD"));
    // Amounts are shown with a point for thousands, a comma for decimals and two digits: 1250.5
    // reads 1.250,50.
    EXPECT_EQ(model()->data(model()->index(0, bakiye), Qt::DisplayRole).toString(), k("1.250,50"));
    EXPECT_EQ(model()->data(model()->index(1, bakiye), Qt::DisplayRole).toString(), k("-5,00"));

    // Hovering a cut name and a header shows their whole texts.
    auto* tablo = w<QTableView>("onizleme");
    nav->resize(900, 700);
    QTest::qWait(20);
    const QModelIndex ad = model()->index(0, 3);
    // The hover check means something only if the name really is cut, so this has to hold first.
    ASSERT_LT(tablo->columnWidth(3), tablo->fontMetrics().horizontalAdvance(ad.data().toString()));
    // Brings the cell into view first, so that the rectangle taken next lies inside the viewport.
    tablo->scrollTo(ad);
    const QRect hucre = tablo->visualRect(ad);
    // A tooltip request as Qt sends it on hovering, built by hand so that no mouse has to rest
    // there. It goes to the viewport, whose coordinates the cell rectangle uses.
    QHelpEvent ipucu(QEvent::ToolTip, hucre.center(), tablo->viewport()->mapToGlobal(hucre.center()));
    QApplication::sendEvent(tablo->viewport(), &ipucu);
    ASSERT_TRUE(bekle([&] { return QToolTip::isVisible(); }, &gozcu, 5000));
    EXPECT_EQ(QToolTip::text(), ad.data().toString());
    QHeaderView* baslik = tablo->horizontalHeader();
    // The middle of the header section in viewport coordinates, which take horizontal scrolling
    // into account.
    const QPoint orta(baslik->sectionViewportPosition(bakiye) + baslik->sectionSize(bakiye) / 2, baslik->height() / 2);
    QHelpEvent baslikIpucu(QEvent::ToolTip, orta, baslik->viewport()->mapToGlobal(orta));
    QApplication::sendEvent(baslik->viewport(), &baslikIpucu);
    // The text is part of the condition because the tooltip of the cell may still be visible.
    ASSERT_TRUE(bekle([&] { return QToolTip::isVisible() && QToolTip::text() == k("Açılış Bakiyesi"); }, &gozcu, 5000));
    QToolTip::hideText();
    resimKaydet(k("aktarim_onizleme"));

    aktar();
    ASSERT_TRUE(bitmesiniBekle());
    // Both accounts fit in one batch, so a second request could only come from sending again.
    ASSERT_EQ(server.count(kCari), 1);
    EXPECT_EQ(ozet("ozetEklendi"), k("2"));
    QPushButton* gonder = w<QPushButton>("aktar");
    EXPECT_FALSE(gonder->isEnabled());
    EXPECT_EQ(gonder->text(), k("0 satırı aktar"));
    // Mouse and keyboard are both tried on the disabled button; the short wait lets a confirmation
    // or a request appear if one was started.
    QTest::mouseClick(gonder, Qt::LeftButton);
    QTest::keyClick(gonder, Qt::Key_Space);
    QTest::qWait(50);
    EXPECT_EQ(ustDialog("onay"), nullptr);
    EXPECT_EQ(server.count(kCari), 1);
}

TEST_F(ExcelAktarimTest, OkunamayanDosyalarOncekiniKorur)
{
    ac(false);
    EXPECT_EQ(w<QLabel>("baslik")->text(), k("Excel'den Cari Aktar"));
    // The template: only the header, read back as 0 rows; no step 3, no preview.
    QList<QVariantList> basliklar{{k("Cari Kodu"), k("Ünvan"), k("Açılış Bakiyesi"), k("Not")}};
    // A file with only a header is read without a warning and is described as 0 rows. The column
    // "Not" is not recognised and is named in the text.
    dosyaSec(ExcelIslemleri::raporBaytlari(basliklar, std::nullopt, k("Cariler")), k("bos.xlsx"));
    EXPECT_EQ(dosyaMetni(), k("bos.xlsx — 0 satır\nTanınmayan sütunlar (alınmayacak): Not"));
    EXPECT_FALSE(w("adim3")->isVisibleTo(sayfa));
    EXPECT_FALSE(w("onizleme")->isVisibleTo(sayfa));

    // The same header with one data row now makes the good file that the failures below must leave
    // in place.
    basliklar.append({k("C-1"), k("Mavi Ticaret"), -250.5});
    dosyaSec(ExcelIslemleri::raporBaytlari(basliklar, std::nullopt, k("Cariler")), k("iyi.xlsx"));
    const QString iyi = dosyaMetni();
    // Fatal, because every later comparison is with this text.
    ASSERT_EQ(iyi, k("iyi.xlsx — 1 satır\nTanınmayan sütunlar (alınmayacak): Not"));

    // Three ways to fail: a readable workbook without the required "Ünvan" column, content that is
    // not an .xlsx file, and a good workbook cut off after 300 bytes. Only the start of each
    // message is compared.
    const struct {
        const char* ad;
        QByteArray baytlar;
        const char* baslik;
        const char* mesajBasi;
    } durumlar[] = {
        {"adsiz.xlsx", ExcelIslemleri::raporBaytlari({{k("Cari Kodu"), k("Telefon")}, {k("C-1"), k("0212")}}, std::nullopt, k("S")),
         "Başlık bulunamadı", "İlk satırda sütun başlıkları olmalı; en az 'Ünvan' sütunu gerekli."},
        {"eski.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0'), "Dosya okunamadı",
         "Excel dosyası açılamadı. Dosyanın .xlsx biçiminde olduğundan emin olun"},
        {"yarim.xlsx", basliklar.isEmpty() ? QByteArray() : ExcelIslemleri::raporBaytlari(basliklar, std::nullopt, k("C")).left(300),
         "Dosya okunamadı", "Excel dosyası açılamadı."},
    };
    for (const auto& d : durumlar) {
        const auto once = gozcu.uyarilar.size();
        dosyaSec(d.baytlar, k(d.ad));
        // Exactly one new warning for each file. The file text does not change here, so it is the
        // warning that ends the wait in dosyaSec.
        ASSERT_EQ(gozcu.uyarilar.size(), once + 1) << d.ad;
        EXPECT_EQ(gozcu.uyarilar.back().baslik, k(d.baslik)) << d.ad;
        EXPECT_TRUE(gozcu.uyarilar.back().mesaj.startsWith(k(d.mesajBasi))) << d.ad << ": " << qPrintable(gozcu.uyarilar.back().mesaj);
        EXPECT_EQ(dosyaMetni(), iyi) << d.ad;
        // The one row of the good file is still loaded, not just its description.
        EXPECT_EQ(sayfa->satirlar().size(), 1) << d.ad;
    }
    // Index 1 is the second file of the table, since each one added a single warning.
    EXPECT_TRUE(gozcu.uyarilar[1].mesaj.contains(k("eski Excel (.xls)")));

    // Cancelling the dialog changes nothing.
    secilecek.reset();
    // Pressed directly, because dosyaSec waits for a new text or a warning and cancelling brings
    // neither.
    tikla(w<QPushButton>("dosyaSec"));
    QTest::qWait(50);
    EXPECT_EQ(dosyaMetni(), iyi);
}

TEST_F(ExcelAktarimTest, SecilenTarihYeniDosyadaKalirVeGonderilir)
{
    ac(false);
    // "Deniz" has an empty balance, which matters for the request checked at the end.
    QList<QVariantList> satirlar{{k("Ünvan"), k("Bakiye")}, {k("Mavi"), 100}, {k("Deniz"), QVariant()}};
    dosyaSec(ExcelIslemleri::raporBaytlari(satirlar, std::nullopt, k("C")), k("a.xlsx"));
    EXPECT_EQ(w<QPushButton>("tarih")->text(), k("Devir tarihi: ") + QDate::currentDate().toString(k("dd.MM.yyyy")));

    const QDate secilen(2024, 1, 31);
    tikla(w<QPushButton>("tarih"));
    // Looked up afresh on each use, since every opening of the picker has its own calendar. Null
    // while the top page has none, which is also how its closing is noticed.
    auto takvim = [&] { QWidget* c = icerik(nav->top()); return c ? c->findChild<QCalendarWidget*>(k("takvim")) : nullptr; };
    ASSERT_TRUE(bekle([&] { return takvim() != nullptr; }, &gozcu, 5000));
    EXPECT_EQ(icerik(nav->top())->findChild<QLabel*>(k("yardim"))->text(), k("Devir bakiyesi tarihi"));
    // Dates can be picked from the start of 2000 up to 365 days from today.
    EXPECT_EQ(takvim()->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(takvim()->maximumDate(), QDate::currentDate().addDays(365));
    resimKaydet(k("aktarim_tarih"));
    // A different day is selected before cancelling, so a picker that applied the selection at
    // once would be caught.
    takvim()->setSelectedDate(QDate(2023, 5, 5));
    tikla(icerik(nav->top())->findChild<QPushButton*>(k("iptal")));  // cancelling keeps the date
    ASSERT_TRUE(bekle([&] { return !takvim(); }, &gozcu, 5000));
    EXPECT_EQ(sayfa->tarih(), QDate::currentDate());
    tikla(w<QPushButton>("tarih"));
    ASSERT_TRUE(bekle([&] { return takvim() != nullptr; }, &gozcu, 5000));
    takvim()->setSelectedDate(secilen);
    tikla(icerik(nav->top())->findChild<QPushButton*>(k("sec")));
    // The page takes the date over some time after the press, so the test waits for it and does
    // not read it straight away.
    ASSERT_TRUE(bekle([&] { return sayfa->tarih() == secilen; }, &gozcu, 5000));
    EXPECT_EQ(w<QPushButton>("tarih")->text(), k("Devir tarihi: 31.01.2024"));

    // Another file: the date and the switch stay.
    QCheckBox* guncelle = w<QCheckBox>("guncelle");
    kutusunaTikla(guncelle);
    ASSERT_TRUE(guncelle->isChecked());
    // A third row makes the new file's text differ and gives the 3 in the confirmation's title.
    satirlar.append({k("Kuzey"), -5});
    dosyaSec(ExcelIslemleri::raporBaytlari(satirlar, std::nullopt, k("C")), k("b.xlsx"));
    EXPECT_EQ(w<QPushButton>("tarih")->text(), k("Devir tarihi: 31.01.2024"));
    const auto [baslik, metin] = aktar();
    EXPECT_EQ(baslik, k("3 cari aktarılsın mı?"));
    // With the switch on, the text speaks of updating existing records; with no faulty or already
    // sent rows it has no further paragraph.
    EXPECT_EQ(metin, k("Sistemde aynı kodla kayıt varsa bilgileri Excel'deki ile güncellenecek.\n\nAçılış bakiyeleri yeni carilere "
                       "31.01.2024 tarihli devir kaydı olarak işlenecek."));
    ASSERT_TRUE(bitmesiniBekle());
    ASSERT_EQ(server.count(kCari), 1);
    const auto istek = server.requests(kCari).front();
    EXPECT_EQ(istek.field("tarih"), "2024-01-31");
    EXPECT_EQ(istek.field("guncelle"), "1");
    // The empty balance of row 3 is left out of its object and not sent as 0, while 100 and -5 go
    // as decimal numbers.
    EXPECT_EQ(istek.field("satirlar"),
              R"([{"satir":2,"unvan":"Mavi","bakiye":100.0},{"satir":3,"unvan":"Deniz"},{"satir":4,"unvan":"Kuzey","bakiye":-5.0}])");
}

TEST_F(ExcelAktarimTest, SayfaKapanincaKalanPartilerGitmez)
{
    ac();
    dosyaSec(stokKitabi(250), k("a.xlsx"));
    // The first answer is held for 400 ms, so the page can be closed while a batch is on its way
    // and two more wait.
    gecikenParti = 1;
    aktar();
    // The request has reached the server, but its answer is still delayed.
    ASSERT_TRUE(bekle([&] { return server.count(kStok) == 1; }, &gozcu, 10000));
    // Turns null by itself when the page is destroyed, so it can be checked without touching a
    // deleted object.
    QPointer<ExcelAktarim> p(sayfa);
    nav->closeRoute(sayfa);
    ASSERT_TRUE(bekle([&] {
        // Deferred deletions are carried out explicitly here, so the wait does not depend on the
        // event loop level at which the page was released.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !p;
    }, &gozcu, 5000));
    // More than twice the 400 ms delay: the late answer has come by then and a second batch would
    // have had time to follow.
    QTest::qWait(900);
    EXPECT_EQ(server.count(kStok), 1);
}

TEST_F(ExcelAktarimTest, HepsiHataliyseGonderilecekSatirYok)
{
    ac();
    // Neither row has a name; the first also has text where a price belongs.
    QList<QVariantList> satirlar{{k("Stok Adı"), k("Fiyat")}, {QVariant(), k("bir")}, {QVariant(), 3}};
    dosyaSec(ExcelIslemleri::raporBaytlari(satirlar, std::nullopt, k("S")), k("a.xlsx"));
    EXPECT_EQ(w<QPushButton>("aktar")->text(), k("0 satırı aktar"));
    EXPECT_FALSE(w<QPushButton>("aktar")->isEnabled());

    // More than 300 rows: 300 in the preview, with its note.
    dosyaSec(stokKitabi(320, 100), k("b.xlsx"));
    // 320 rows were read, with items 100, 200 and 300 faulty.
    EXPECT_EQ(model()->rowCount(), 300);
    EXPECT_EQ(w<QLabel>("onizlemeBasligi")->text(), k("Önizleme (ilk 300 satır; hatalı / sonuçlu satırlar önce)"));
    // Item 100 is on sheet row 101. The three faulty rows fill index 0 to 2, so index 3 is the
    // first good row, sheet row 2.
    EXPECT_EQ(satir(0)->satirNo, 101);
    EXPECT_EQ(satir(3)->satirNo, 2);
}

TEST_F(ExcelAktarimTest, SablonVeMenuKaydi)
{
    QTemporaryDir d;
    // Given without an extension; the file is expected at this path with ".xlsx" added.
    const QString yol = d.filePath(k("sablon"));
    QString onerilen;
    // Stands in for the save dialog, noting the suggested name and returning the path. It refers
    // to this test's locals and is removed in TearDown.
    ExcelIslemleri::kayitDiyaloguAyarla([&](QString, QString ad, QString) -> QCoro::Task<ExcelIslemleri::KayitSecimi> {
        onerilen = ad;
        co_return ExcelIslemleri::KayitSecimi{yol, std::nullopt};
    });
    // 108 is the menu number under which the stock import is registered, 109 the one for accounts.
    // The page comes from the registry and not from ac(), so the entry itself is tested.
    auto fabrika = SayfaKayitlari::bul(108);
    ASSERT_TRUE(fabrika);
    // Stored in the fixture so that w() searches this page; another page type would give null and
    // stop at the next line.
    sayfa = qobject_cast<ExcelAktarim*>(fabrika());
    ASSERT_TRUE(sayfa && sayfa->stokMu());
    nav->pushRoute(sayfa);
    tikla(w<QPushButton>("sablonIndir"));
    ASSERT_TRUE(bekle([&] { return QFileInfo::exists(yol + k(".xlsx")); }, &gozcu, 10000));
    EXPECT_EQ(onerilen, k("Stok_Aktarim_Sablonu"));
    QFile f(yol + k(".xlsx"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The downloaded template is read back with the import's own reader: ten columns must be
    // recognised and no data rows found, so an untouched template sends nothing.
    const AktarimOkumasi o = excelAktarimOku(f.readAll(), true);
    ASSERT_TRUE(o.sonuc);
    EXPECT_EQ(o.sonuc->taninanSutunlar.size(), 10);
    EXPECT_TRUE(o.sonuc->satirlar.isEmpty());
    // The text names the codes the server gives rows without one.
    EXPECT_TRUE(w<QLabel>("giris")->text().contains(k("otomatik verilir (STK-0001…)"))) << w<QLabel>("giris")->text().toStdString();

    auto cari = SayfaKayitlari::bul(109);
    ASSERT_TRUE(cari);
    // This page is never put on the navigation, so the test owns it and deletes it.
    std::unique_ptr<QWidget> c(cari());
    ASSERT_TRUE(qobject_cast<ExcelAktarim*>(c.get()));
    EXPECT_FALSE(qobject_cast<ExcelAktarim*>(c.get())->stokMu());
    auto* giris = c->findChild<QLabel*>(k("giris"));
    ASSERT_NE(giris, nullptr);
    EXPECT_TRUE(giris->text().contains(k("otomatik verilir (C-0001…)"))) << giris->text().toStdString();
}
