// The document preview, printing and saving as a user meets them: the fake server converts,
// the printing channel is answered by an engine of the test, the save dialog by the test.
#include "belge_ortam.h"

#include "library/belgeler/belge.pdf.h"
#include "library/belgeler/excel.islemleri.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/belgeler/yazdirma.islemleri.h"
#include "library/theme/corporate.theme.h"
#include "library/yukleme/pdf.gorunumu.h"
#include "pages/pdf/belge.onizleme.h"
#include "velor/engine_core.h"
#include "velor/messenger.h"

#include <QFile>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace belgeortam;
using namespace testortam;

namespace {

// Takes the page's HTML in the field "data" and answers with the PDF as Base64 in a JSON string.
const std::string kPdfYolu = "/api/NoAuth/PdfOlustur";
// Receives the chosen design, so its request count tells whether a choice was sent to the server.
const std::string kAyarYolu = "/api/Ayar/AyarlariKaydet";

// One call that arrived on the printing channel, kept so that tests can check its method and
// arguments.
struct KanalCagrisi {
    QString yontem;
    QVariantMap argumanlar;
};

// Fixture that replaces everything outside the app: the server converts to a fixed PDF, the
// printing channel records its calls and the save dialog answers from a field. A test normally
// opens a document with ac, clicks a chip, waits with hazir and ends with kapat.
class Onizleme : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        ayarla("eFaturaKullanimi", m("0"));
        pdf = ornekPdf(m("belge"));
        // Every conversion returns this same PDF, so tests tell designs apart by the HTML that was
        // sent and not by the result.
        server.setReply(kPdfYolu, FakeApiServer::ok(FakeApiServer::jsonText(pdf.toBase64().toStdString())));
        server.setReply(kAyarYolu, FakeApiServer::ok("true"));
        // Records each call and reports success. The print-failure test puts its own handler on
        // the same channel.
        velor::setMethodHandler(engine.messenger(), m("velor/printing"),
                                [this](const velor::MethodCall& c, velor::Messenger::Reply reply) {
                                    kanal.append({c.method, c.arguments.toMap()});
                                    reply(velor::successReply(true));
                                });
        // The dialog's answer is read when it is asked, so a test sets cevap before it starts
        // saving. The title, proposed name and extension are kept in sorulan for checking.
        ExcelIslemleri::kayitDiyaloguAyarla([this](QString baslik, QString ad, QString uzanti)
                                                -> QCoro::Task<ExcelIslemleri::KayitSecimi> {
            sorulan = {baslik, ad, uzanti};
            co_return ExcelIslemleri::KayitSecimi(cevap);
        });
        // The snack bar belongs to a shared instance, so one left by an earlier test could be
        // taken for this test's message.
        if (auto* bar = ShowDialogs::instance().currentSnackBar()) bar->ayril();
    }
    // Both hooks are set outside the fixture and the dialog hook holds a pointer to it, so they
    // are cleared before the fixture goes away. An empty module name returns to the usual PDF
    // view.
    void TearDown() override
    {
        ExcelIslemleri::kayitDiyaloguAyarla({});
        PdfGorunumu::modulAyarla({});
        Ortam::TearDown();
    }

    // Looks at the top page anew on each call and gives null when that isn't a preview. cip, kapat
    // and the tests use the result directly, so they may only be called while a preview is open.
    BelgeOnizleme* onizleme() const
    {
        QWidget* c = icerik(nav->top());
        return c ? qobject_cast<BelgeOnizleme*>(c) : nullptr;
    }
    QPushButton* cip(int n) const { return onizleme()->findChild<QPushButton*>(QStringLiteral("tasarim%1").arg(n)); }
    // Starts a task that lasts while the preview is open; true once the preview shows.
    bool ac(QCoro::Task<void> is)
    {
        // The flag is shared because the wrapper coroutine may still be running after ac has
        // returned.
        bitti = std::make_shared<bool>(false);
        // The task and the flag are parameters and not captures: parameters are kept in the
        // coroutine's frame, whereas captures would vanish with the temporary lambda at the first
        // suspension.
        [](QCoro::Task<void> t, std::shared_ptr<bool> b) -> QCoro::Task<void> {
            co_await std::move(t);
            *b = true;
        }(std::move(is), bitti);
        // Waiting also ends when the task does, so a document that fails to open returns false at
        // once and doesn't use up the 20 seconds.
        return bekle([&] { return onizleme() != nullptr || *bitti; }, &gozcu, 20000) && onizleme() != nullptr;
    }
    // Waits for the conversion started by a chip to end, whether it succeeded or not; the tests
    // check afterwards which design is selected.
    bool hazir() { return bekle([&] { return onizleme() && !onizleme()->hazirlaniyor(); }, &gozcu, 20000); }
    // The HTML sent with conversion number i, counted from 0 since the test began.
    QString gonderilen(int i) const { return QString::fromStdString(server.requests(kPdfYolu).at(i).field("data")); }
    // A dash means that nothing is stored under that key, which keeps it apart from a stored empty
    // text.
    QString kayitli(const char* a) const { return LocalStorage::instance().getString(m(a)).value_or(m("-")); }
    bool uyariVar(const QString& baslik, const QString& mesaj) const
    {
        for (const Uyari& u : gozcu.uyarilar)
            if (u.baslik == baslik && u.mesaj == mesaj) return true;
        return false;
    }
    // Pictures of the preview at 1280 and 700 wide, for looking at them (VELOR_EKRAN_DIR).
    void resimKaydet(const QString& ad)
    {
        const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR");
        if (dizin.isEmpty()) return;
        CorporateTheme::apply(*qApp);
        for (const int genislik : {1280, 700}) {
            nav->resize(genislik, 800);
            // Gives the event loop time to lay the window out at its new width before the picture
            // is taken.
            QTest::qWait(50);
            nav->grab().save(dizin + QStringLiteral("/%1_%2.png").arg(ad).arg(genislik));
        }
    }
    void kapat()
    {
        // Going back must also finish the task that opened the preview, because that task lasts as
        // long as the page does.
        tikla(onizleme()->findChild<QToolButton*>(m("geri")));
        EXPECT_TRUE(bekle([&] { return *bitti; }, &gozcu, 5000));
    }

    velor::EngineCore engine;
    QByteArray pdf;
    QList<KanalCagrisi> kanal;
    // Without a path in it, the answer counts as a cancelled dialog.
    ExcelIslemleri::KayitSecimi cevap;
    QStringList sorulan;
    std::shared_ptr<bool> bitti;
};

// These two fragments identify the builder's first and second design in the HTML sent to the
// server.
const QString kKurumsal = QStringLiteral("border-bottom: 3px solid");
const QString kModern = QStringLiteral("<div class=\"bant\">");

}  // namespace

TEST_F(Onizleme, KayitliTasarimAcilirGecisBirKezDonusturupSecimiSaklar)
{
    ASSERT_TRUE(ac(BelgePdf::faturaGoster(fis(), {satir("A", 1, 10, 20)}, cari(m("Alıcı A.Ş.")))));
    // Opening converts only the design being shown; the others wait until their chip is clicked.
    EXPECT_EQ(server.count(kPdfYolu), 1);
    EXPECT_TRUE(gonderilen(0).contains(kKurumsal));
    EXPECT_TRUE(cip(1)->isChecked());
    EXPECT_EQ(cip(2)->text(), m("Modern"));
    EXPECT_EQ(onizleme()->findChild<QLabel*>(m("appBarBaslik"))->text(), m("Fatura — Alıcı A.Ş."));
    auto* gorunum = onizleme()->findChild<QPdfView*>(m("pdfGorunum"));
    // The view loads the document in its own time, so the page count is read only once it is
    // ready.
    ASSERT_TRUE(bekle([&] { return gorunum->document()->status() == QPdfDocument::Status::Ready; }, &gozcu, 5000));
    EXPECT_EQ(gorunum->document()->pageCount(), 1);
    // Opening with the default design must not store it as if the user had chosen it.
    EXPECT_EQ(kayitli("faturaTasarim"), m("-"));
    resimKaydet(m("onizleme"));

    tikla(cip(2));
    // The conversion may already be over at this point, so the picture of the waiting state is
    // taken only if there still is one.
    if (onizleme()->hazirlaniyor()) resimKaydet(m("onizleme_hazirlaniyor"));
    ASSERT_TRUE(hazir());
    EXPECT_EQ(onizleme()->secili(), 2);
    EXPECT_TRUE(cip(2)->isChecked());
    EXPECT_FALSE(cip(1)->isChecked());
    EXPECT_EQ(server.count(kPdfYolu), 2);
    EXPECT_TRUE(gonderilen(1).contains(kModern));
    // The choice is sent to the server separately from the conversion, so its arrival has to be
    // waited for.
    ASSERT_TRUE(bekle([&] { return server.count(kAyarYolu) == 1; }, &gozcu, 5000));
    // The settings travel as JSON text with the design number as a string.
    EXPECT_EQ(server.requests(kAyarYolu)[0].field("ayarlar"), R"({"faturaTasarim":"2"})");
    EXPECT_EQ(kayitli("faturaTasarim"), m("2"));

    tikla(cip(1));
    // No wait is needed here: the PDF comes from the cache, so the selection changes within the
    // click.
    EXPECT_EQ(onizleme()->secili(), 1);
    EXPECT_EQ(server.count(kPdfYolu), 2);  // seen before: shown from the cache
    EXPECT_EQ(kayitli("faturaTasarim"), m("1"));
    // A design shown from the cache is still a new choice and is saved like any other.
    ASSERT_TRUE(bekle([&] { return server.count(kAyarYolu) == 2; }, &gozcu, 5000));
    EXPECT_EQ(server.requests(kAyarYolu)[1].field("ayarlar"), R"({"faturaTasarim":"1"})");
    EXPECT_TRUE(gozcu.uyarilar.empty());
    kapat();
}

TEST_F(Onizleme, TanimsizTasarimIlkTasarimlaAcilirVeSaklananDegismez)
{
    // No design has number 5. The statement reads the same setting as the invoice, so it would
    // also follow a design chosen there.
    ayarla("faturaTasarim", m("5"));
    ASSERT_TRUE(ac(BelgePdf::ekstreGoster(cari(m("Cari B")), {}, std::nullopt, std::nullopt, m("₺"), 0)));
    EXPECT_EQ(onizleme()->secili(), 1);
    EXPECT_TRUE(gonderilen(0).contains(m("CARİ HESAP EKSTRESİ")));
    EXPECT_EQ(kayitli("faturaTasarim"), m("5"));
    EXPECT_EQ(onizleme()->findChild<QLabel*>(m("appBarBaslik"))->text(), m("Ekstre — Cari B"));
    kapat();
    // Falling back to the first design is only for display, and closing the preview must not write
    // it over the stored value either.
    EXPECT_EQ(kayitli("faturaTasarim"), m("5"));
}

TEST_F(Onizleme, DonusturmeHatasiOncekiCipiKorurVeCiplerGeriGelir)
{
    // Starting from design 3 shows that a failure returns to the previous chip and not simply to
    // the first one.
    ayarla("faturaTasarim", m("3"));
    ASSERT_TRUE(ac(BelgePdf::faturaGoster(fis(), {}, cari(m("X")))));
    EXPECT_EQ(onizleme()->secili(), 3);
    server.setReply(kPdfYolu, FakeApiServer::fail(0, "Dönüştürücü yanıt vermedi"));

    tikla(cip(2));
    ASSERT_TRUE(hazir());
    // The server's own message is passed on as the detail of the warning.
    EXPECT_TRUE(uyariVar(m("PDF oluşturulamadı"), m("Sunucu PDF üretemedi.\n\nDetay: Dönüştürücü yanıt vermedi")));
    EXPECT_EQ(onizleme()->secili(), 3);
    EXPECT_TRUE(cip(3)->isChecked());
    EXPECT_FALSE(cip(2)->isChecked());
    // The chips must become usable again after a failure, or the user could not try another
    // design.
    for (int n : {1, 2, 3}) EXPECT_TRUE(cip(n)->isEnabled()) << n;
    EXPECT_EQ(kayitli("faturaTasarim"), m("3"));
    // A design that was never shown must not be saved, neither locally nor on the server.
    EXPECT_EQ(server.count(kAyarYolu), 0);

    // A success after that: the chips work again. An answer that is not Base64 is a failure.
    server.setReply(kPdfYolu, FakeApiServer::ok(FakeApiServer::jsonText("%%% bu base64 değil")));
    tikla(cip(1));
    ASSERT_TRUE(hazir());
    // The server reported success here and gave no message, so the detail says "unknown".
    EXPECT_TRUE(uyariVar(m("PDF oluşturulamadı"), m("Sunucu PDF üretemedi.\n\nDetay: bilinmiyor")));
    EXPECT_EQ(onizleme()->secili(), 3);
    server.setReply(kPdfYolu, FakeApiServer::ok(FakeApiServer::jsonText(pdf.toBase64().toStdString())));
    // The same chip as in the failed attempt: that failure must not have been cached, so the click
    // converts again.
    tikla(cip(1));
    ASSERT_TRUE(hazir());
    EXPECT_EQ(onizleme()->secili(), 1);
    ASSERT_TRUE(bekle([&] { return server.count(kAyarYolu) == 1; }, &gozcu, 5000));
    kapat();
}

TEST_F(Onizleme, IlkDonusturmeOlmazsaOnizlemeAcilmaz)
{
    server.setReply(kPdfYolu, FakeApiServer::fail(0, "Hata"));
    EXPECT_FALSE(ac(BelgePdf::faturaGoster(fis(), {}, cari(m("X")))));
    // ac also returns false when its time runs out. This makes sure that the task really ended.
    EXPECT_TRUE(bekle([&] { return *bitti; }, &gozcu, 5000));
    EXPECT_TRUE(uyariVar(m("PDF oluşturulamadı"), m("Sunucu PDF üretemedi.\n\nDetay: Hata")));
}

TEST_F(Onizleme, SablonHatalariMetinleriyleGosterilir)
{
    // For quotes design 1 is the classic one, the only one that needs the template from the
    // server.
    ayarla("teklifTasarim", m("1"));
    struct Durum {
        FakeApiServer::Cevap sablon;
        const char* mesaj;
    };
    // Two ways for the template to fail: it is missing, or it arrives without the "*-*" separator.
    // The second comes with status 200, so the content has to be checked as well.
    const std::vector<Durum> durumlar{
        {FakeApiServer::http(404, "yok", "text/html"),
         "İşlem sırasında bir hata oluştu! Baskı şablonu (tasarim.html) sunucuda bulunamadı (HTTP 404).\n"
         "Sunucunun wwwroot klasörüne tasarim.html eklenmelidir."},
        {FakeApiServer::http(200, "<html>ayraçsız</html>", "text/html"),
         "İşlem sırasında bir hata oluştu! Baskı şablonu (tasarim.html) geçersiz: '*-*' ayracı bulunamadı.\n"
         "Sunucudaki tasarim.html dosyası güncel değil."},
    };
    for (const Durum& d : durumlar) {
        server.setReply("/tasarim.html", d.sablon);
        gozcu.uyarilar.clear();
        EXPECT_FALSE(ac(YazdirmaIslemleri().yazdir(teklif(), {}, cari(m("M")), false, true)));
        EXPECT_TRUE(bekle([&] { return *bitti; }, &gozcu, 5000));
        EXPECT_TRUE(uyariVar(m("Uyarı"), m(d.mesaj))) << d.mesaj;
    }
    // Without a usable template nothing may be sent for conversion.
    EXPECT_EQ(server.count(kPdfYolu), 0);
    // The template is fetched without an authorization header.
    EXPECT_EQ(server.requests("/tasarim.html").at(0).header("authorization"), "");
}

TEST_F(Onizleme, KlasikTasarimSunucuSablonuylaDoldurulur)
{
    ayarla("teklifTasarim", m("1"));
    // The separator splits the template into the page, the pattern for one row and a rest that is
    // ignored. The filled rows go where #detaylar# stands.
    server.setReply("/tasarim.html",
                    FakeApiServer::http(200, "<p>#FisNo#|#FisMusteriAdi#|#AyarRenk#</p><table>#detaylar#</table>*-*"
                                             "<tr>#SatirStokAdi#:#SatirStokMiktar#</tr>*-*yok sayılır",
                                        "text/html"));
    EntTeklif t = teklif(0);
    QList<EntTeklifDetay> d{teklifSatiri(2, "B", 2.5, 1), teklifSatiri(1, "A", 3, 1)};
    ASSERT_TRUE(ac(YazdirmaIslemleri().yazdir(t, d, cari(m("<Müşteri>")), false, true)));
    // Number 0 leaves #FisNo# empty, the customer's name is escaped and the rows are sorted by
    // their order number. The classic row prints the quantity 2.5 as 2, whereas the builder's
    // pages show 2,50.
    EXPECT_EQ(gonderilen(0), m("<p>|&lt;Müşteri&gt;|#007aff</p><table><tr>A:3</tr><tr>B:2</tr></table>"));
    EXPECT_EQ(cip(1)->text(), m("Klasik"));
    EXPECT_TRUE(cip(1)->isChecked());
    // The title bar gets the name as it is; escaping belongs only to the HTML.
    EXPECT_EQ(onizleme()->findChild<QLabel*>(m("appBarBaslik"))->text(), m("<Müşteri>"));

    // Modern from the chip is the HTML page of the builder.
    tikla(cip(2));
    ASSERT_TRUE(hazir());
    EXPECT_TRUE(gonderilen(1).contains(kModern));
    EXPECT_EQ(kayitli("teklifTasarim"), m("2"));
    ASSERT_TRUE(bekle([&] { return server.count(kAyarYolu) == 1; }, &gozcu, 5000));

    // The preview's own print and share use the document's file name.
    tikla(onizleme()->findChild<QToolButton*>(m("yazdir")));
    tikla(onizleme()->findChild<QToolButton*>(m("paylas")));
    // Both clicks are made before waiting, so the calls are checked in the order they were made.
    ASSERT_TRUE(bekle([&] { return kanal.size() == 2; }, &gozcu, 5000));
    EXPECT_EQ(kanal[0].yontem, m("printPdf"));
    // Each angle bracket becomes an underscore, and one more follows "Teklif". Unlike names from
    // dosyaAdi, this one keeps the underscore at its end.
    EXPECT_EQ(kanal[0].argumanlar.value(m("name")).toString(), m("Teklif__Müşteri_.pdf"));
    EXPECT_EQ(kanal[0].argumanlar.value(m("bytes")).toByteArray(), pdf);
    EXPECT_EQ(kanal[1].yontem, m("sharePdf"));
    kapat();
}

TEST_F(Onizleme, YazdirVePaylasKanalaGider)
{
    // A stored design outside the set prints the builder's first page, not the classic one.
    ayarla("teklifTasarim", m("7"));
    struct Durum {
        bool paylas;
        const char* yontem;
    };
    // Both ways run without a preview and differ only in the method called on the channel.
    for (const Durum& d : {Durum{false, "printPdf"}, Durum{true, "sharePdf"}}) {
        kanal.clear();
        ASSERT_TRUE(kosVoid(YazdirmaIslemleri().yazdir(teklif(), {}, cari(m("M")), d.paylas), &gozcu, 20000));
        ASSERT_TRUE(bekle([&] { return kanal.size() == 1; }, &gozcu, 5000)) << d.yontem;
        EXPECT_EQ(kanal[0].yontem, m(d.yontem));
        // Direct printing uses the plain name, without the customer's name that the preview adds.
        EXPECT_EQ(kanal[0].argumanlar.value(m("name")).toString(), m("Teklif.pdf"));
        EXPECT_EQ(kanal[0].argumanlar.value(m("bytes")).toByteArray(), pdf);
    }
    const QString html = gonderilen(0);
    EXPECT_TRUE(html.contains(m("TEKLİF FORMU")));
    EXPECT_TRUE(html.contains(kKurumsal));
    // The template must not even be requested, which proves that the page came from the builder.
    EXPECT_EQ(server.count("/tasarim.html"), 0);
    EXPECT_TRUE(gozcu.uyarilar.empty());
}

TEST_F(Onizleme, YazdirmaA4VeIkiSantimKenarlaIstenir)
{
    ayarla("teklifTasarim", m("3"));
    ASSERT_TRUE(kosVoid(YazdirmaIslemleri().yazdir(teklif(), {}, cari(m("M")), false), &gozcu, 20000));
    ASSERT_TRUE(bekle([&] { return kanal.size() == 1; }, &gozcu, 5000));
    EXPECT_EQ(kanal[0].argumanlar.value(m("pageSize")).toString(), m("A4"));
    // Two centimetres, given in millimetres as the argument's name says.
    EXPECT_DOUBLE_EQ(kanal[0].argumanlar.value(m("marginMillimetres")).toDouble(), 20.0);
}

TEST_F(Onizleme, YazdirmaHizmetiYoksaUyarir)
{
    // Takes the place of the handler from SetUp and answers with an error. Only its message
    // reaches the user, after the general text; the code print_failed is not shown.
    velor::setMethodHandler(engine.messenger(), m("velor/printing"),
                            [](const velor::MethodCall&, velor::Messenger::Reply reply) {
                                reply(velor::errorReply(m("print_failed"), m("Yazıcı kapalı.")));
                            });
    ayarla("teklifTasarim", m("2"));
    ASSERT_TRUE(kosVoid(YazdirmaIslemleri().yazdir(teklif(), {}, cari(m("M")), false), &gozcu, 20000));
    EXPECT_TRUE(bekle([&] { return uyariVar(m("Uyarı"), m("İşlem sırasında bir hata oluştu! Yazıcı kapalı.")); }, &gozcu, 5000));
}

TEST_F(Onizleme, PdfKaydetmeUzantiKuraliyla)
{
    ayarla("teklifTasarim", m("2"));
    struct Durum {
        const char* secilen;  // relative to the folder; "" cancels
        const char* yazilan;
    };
    // The extension is added when it is missing and recognised in any case, so "Buyuk.PDF" is left
    // alone. The empty name stands for a cancelled dialog.
    for (const Durum& d : {Durum{"teklif", "teklif.pdf"}, Durum{"Buyuk.PDF", "Buyuk.PDF"}, Durum{"", ""}}) {
        // Removes the message of the previous round, or the cancelled one would still find it and
        // fail.
        if (auto* bar = ShowDialogs::instance().currentSnackBar()) bar->ayril();
        cevap = {};
        if (*d.secilen) cevap.yol = dir.filePath(m(d.secilen));
        ASSERT_TRUE(kosVoid(YazdirmaIslemleri().yazdir(teklif(), {}, cari(m("Foo/Bar ")), false, false, true), &gozcu, 20000));
        // In the proposed name the slash and the trailing space of "Foo/Bar " each become an
        // underscore.
        EXPECT_EQ(sorulan, (QStringList{m("PDF olarak kaydet"), m("Teklif_Foo_Bar_.pdf"), m("pdf")}));
        if (!*d.yazilan) {
            // Cancelling is silent: no file and no message.
            EXPECT_EQ(snackMetni(), QString());
            continue;
        }
        QFile f(dir.filePath(m(d.yazilan)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << d.yazilan;
        EXPECT_EQ(f.readAll(), pdf);
        EXPECT_EQ(snackMetni(), m("PDF kaydedildi: ") + dir.filePath(m(d.yazilan)));
    }
    EXPECT_TRUE(kanal.isEmpty());

    cevap = {};
    // The folder doesn't exist, so the file can't be opened for writing.
    cevap.yol = dir.filePath(m("yok/olmayan/klasor/x.pdf"));
    ASSERT_TRUE(kosVoid(YazdirmaIslemleri().yazdir(teklif(), {}, cari(m("M")), false, false, true), &gozcu, 20000));
    // Exactly one warning in total, so the three rounds before this one gave none. Only its
    // beginning is compared, as the reason after it can vary.
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_TRUE(gozcu.uyarilar[0].mesaj.startsWith(m("PDF kaydedilemedi: ")));
}

TEST_F(Onizleme, EFaturaAyarlariSifreVarsaBirKezAlinir)
{
    ayarla("eFaturaKullanimi", m("1"));
    ayarla("firmaUnvan", m("Yerel Unvan"));
    // The cache outlives a single test, so it is emptied first or an earlier answer could be used.
    BelgePdf::ayarOnbellek().reset();
    // Without a stored password the e-invoice settings don't count: the local name is used and the
    // answer isn't cached, so two calls make two requests.
    server.setReply("/api/EFatura/AyarGetir", FakeApiServer::ok(R"({"ayar":{"gonderenUnvan":"EF Unvan"},"sifreVar":false})"));
    for (int i = 0; i < 2; ++i) {
        const auto f = kos(BelgePdf::firmaBilgisi(), &gozcu, 10000);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->gonderenUnvan, m("Yerel Unvan"));
    }
    EXPECT_EQ(server.count("/api/EFatura/AyarGetir"), 2);
    server.setReply("/api/EFatura/AyarGetir", FakeApiServer::ok(R"({"ayar":{"gonderenUnvan":"EF Unvan"},"sifreVar":true})"));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(kos(BelgePdf::firmaBilgisi(), &gozcu, 10000)->gonderenUnvan, m("EF Unvan"));
    // The first call with a password makes the third request and fills the cache; the second call
    // is answered from it.
    EXPECT_EQ(server.count("/api/EFatura/AyarGetir"), 3);
    // Leaves no cached company data behind for the tests that follow.
    BelgePdf::ayarOnbellek().reset();
}

TEST_F(Onizleme, HataylaBitenOlusturucuSeciliTasarimiKorur)
{
    // The preview gets its PDFs from this function and not from the server. It throws for design
    // 2, a different path from returning an empty result.
    BelgeTasarim::Olusturucu olustur = [this](int tasarim) -> QCoro::Task<std::optional<QByteArray>> {
        if (tasarim == 2) throw std::runtime_error("şablon yok");
        co_return std::optional<QByteArray>(pdf);  // a copy: the task moves from what it is given
    };
    ASSERT_TRUE(ac(BelgeOnizleme::ac(m("teklifTasarim"), m("Başlık"), m("x.pdf"), BelgeTasarim::teklifTasarimlari(), olustur)));
    tikla(cip(2));
    ASSERT_TRUE(hazir());
    EXPECT_EQ(onizleme()->secili(), 1);
    EXPECT_TRUE(cip(1)->isChecked());
    EXPECT_TRUE(cip(2)->isEnabled());
    tikla(cip(3));
    ASSERT_TRUE(hazir());
    EXPECT_EQ(onizleme()->secili(), 3);
    // Only design 3 is saved, because the failed switch to 2 never became a choice.
    ASSERT_TRUE(bekle([&] { return server.count(kAyarYolu) == 1; }, &gozcu, 5000));
    kapat();
}

TEST_F(Onizleme, PdfModuluAcilamazsaOnizlemeSoylerGerisiCalisir)
{
    // A copy each time: the task's co_return moves from what it is given.
    BelgeTasarim::Olusturucu olustur = [this](int) -> QCoro::Task<std::optional<QByteArray>> {
        co_return std::optional<QByteArray>(pdf);
    };
    QFile bozuk(dir.filePath(m("bozuk.so")));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    // Plain text in a file named like a library, so it exists but can't be loaded.
    bozuk.write("kütüphane değil");
    bozuk.close();
    struct Durum {
        QString modul;
        QString detay;
    };
    // Three ways for the module to fail: the file is missing, it is not a library, or it loads but
    // is not the expected module. The last uses the C library, which loads on Linux and contains
    // no PDF view.
    const std::vector<Durum> durumlar{
        {dir.filePath(m("yok.so")), dir.filePath(m("yok.so"))},
        {dir.filePath(m("bozuk.so")), dir.filePath(m("bozuk.so"))},
        {m("libc.so.6"), m("libc.so.6: PDF görünümü modülü değil")},
    };
    for (const Durum& d : durumlar) {
        PdfGorunumu::modulAyarla(d.modul);
        kanal.clear();
        ASSERT_TRUE(ac(BelgeOnizleme::ac(m("teklifTasarim"), m("Teklif"), m("x.pdf"), BelgeTasarim::teklifTasarimlari(), olustur)));
        // With no view the page shows a label in its place, and the preview itself stays open.
        EXPECT_EQ(onizleme()->findChild<QPdfView*>(), nullptr) << d.modul.toStdString();
        auto* yok = onizleme()->findChild<QLabel*>(m("pdfGorunumYok"));
        ASSERT_NE(yok, nullptr) << d.modul.toStdString();
        EXPECT_TRUE(yok->text().startsWith(m("Belge burada gösterilemiyor: PDF görüntüleyici açılamadı."))) << yok->text().toStdString();
        // The detail names the module that was tried, so the cause can be found from the screen.
        EXPECT_TRUE(yok->text().contains(m("\n\nDetay: ") + d.detay)) << yok->text().toStdString();
        if (&d == &durumlar.front()) resimKaydet(m("onizleme_modulsuz"));

        // The chips and printing do not need the view.
        tikla(cip(2));
        ASSERT_TRUE(hazir());
        EXPECT_EQ(onizleme()->secili(), 2);
        tikla(onizleme()->findChild<QToolButton*>(m("yazdir")));
        ASSERT_TRUE(bekle([&] { return kanal.size() == 1; }, &gozcu, 5000)) << d.modul.toStdString();
        // Printing sends the PDF bytes held by the preview, so it works although nothing could be
        // displayed.
        EXPECT_EQ(kanal[0].argumanlar.value(m("bytes")).toByteArray(), pdf);
        kapat();
    }

    // Back to the module beside the app: the next preview shows the PDF.
    PdfGorunumu::modulAyarla({});
    ASSERT_TRUE(ac(BelgeOnizleme::ac(m("teklifTasarim"), m("Teklif"), m("x.pdf"), BelgeTasarim::teklifTasarimlari(), olustur)));
    auto* gorunum = onizleme()->findChild<QPdfView*>(m("pdfGorunum"));
    // The earlier failures must not stick: once the usual module is set again, the view is there
    // and the label is gone.
    ASSERT_NE(gorunum, nullptr);
    EXPECT_EQ(onizleme()->findChild<QLabel*>(m("pdfGorunumYok")), nullptr);
    ASSERT_TRUE(bekle([&] { return gorunum->document()->status() == QPdfDocument::Status::Ready; }, &gozcu, 5000));
    EXPECT_EQ(gorunum->document()->pageCount(), 1);
    kapat();
}
