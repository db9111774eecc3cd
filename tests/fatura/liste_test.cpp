// The invoice lists and the incoming e-invoices as a user meets them: the status chips, one
// action at a time, sending, the official PDF, deleting, answering and converting.
#include "fatura_ortam.h"

#include "library/widgets/liste.kart.delegate.h"
#include "pages/fatura/fatura.listesi.h"
#include "pages/fatura/gelen.fatura.listesi.h"

#include <QAbstractItemView>
#include <QDir>
#include <QImage>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

using namespace faturaortam;

// Three rows, each for other branches: row 0 is a draft without an eFaturaDurum; row 1 has no
// fisNo and a cariId of 9, for which SetUp gives no name; row 2 has both fisNo and eFaturaBelgeNo
// and is marked as e-Arşiv. Tests address the cards by these row numbers, so the order matters.
const char* const kListe =
    R"([{"id":1,"cariId":7,"fisNo":"F-1","eklemeTarihi":"2025-03-05T10:00:00","toplamTutar":1200},)"
    R"({"id":2,"cariId":9,"eklemeTarihi":"2025-03-04T10:00:00","toplamTutar":50.5,"eFaturaDurum":5,"eFaturaUuid":"u-2"},)"
    R"({"id":3,"cariId":7,"fisNo":"F-3","eFaturaBelgeNo":"VDA2025","eklemeTarihi":"2025-03-03T10:00:00","toplamTutar":10,"eFaturaDurum":11,"eArsivMi":true}])";

// The card's right-hand items of a row.
QList<ListeKartSagOge> ogeler(QAbstractItemView* v, int row)
{
    return v->model()->index(row, 0).data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>();
}
// An item with an empty eylem is a plain label such as a chip or the amount; the rest can be
// clicked. The names come out in the card's own order, so comparing them with a list checks the
// order too.
QStringList eylemler(QAbstractItemView* v, int row)
{
    QStringList out;
    for (const ListeKartSagOge& o : ogeler(v, row))
        if (!o.eylem.isEmpty()) out << o.eylem;
    return out;
}

// A click on a card's action, where the card draws it.
void eylemeTikla(QAbstractItemView* v, int row, const QString& eylem)
{
    // An ASSERT or FAIL in here leaves only this helper: the test that called it is marked as
    // failed but runs on.
    ASSERT_NE(v, nullptr);
    auto* d = qobject_cast<ListeKartDelegate*>(v->itemDelegate());
    ASSERT_NE(d, nullptr);
    const QModelIndex i = v->model()->index(row, 0);
    const QRect r = v->visualRect(i);
    // The actions are not widgets that could be looked up by name, so the card is probed. Columns
    // are tried one pixel at a time from the right edge, where the actions sit, and rows in steps
    // of 4, until eylemAt names the wanted action. The click then goes to exactly that point.
    for (int x = r.right(); x > r.left(); --x) {
        for (int y = r.top(); y < r.bottom(); y += 4) {
            if (d->eylemAt(r, i, v, QPoint(x, y)) == eylem) {
                noktayaTikla(v, QPoint(x, y));
                return;
            }
        }
    }
    FAIL() << "no action " << eylem.toStdString() << " on row " << row;
}

class FaturaListeleri : public FaturaOrtami {
protected:
    void SetUp() override
    {
        FaturaOrtami::SetUp();
        // The replies must stand before a page is opened, because ac() waits for the page's first
        // load. Only customer 7 has a name; rows with another cariId have to fall back.
        veri("/Fatura/FaturaListesi", kListe);
        veri("/Cari/CariListesi", R"([{"id":7,"unvan":"Ak Gıda Ltd."}])");
    }
    template<class S>
    S* ac(S* s)
    {
        sayfa = baslat(Kit::sayfaAc<bool>(s));
        // Being visible is not enough, as the tests read the cards of a finished load. It is an
        // EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(bekleyin([s] { return s->isVisible() && s->tamamlananYukleme() > 0; }));
        return s;
    }
    Sonuc<std::optional<bool>> sayfa;
};

TEST_F(FaturaListeleri, CiplerVeKartlar)
{
    FaturaListesi* s = ac(new FaturaListesi(false));
    QAbstractItemView* v = s->gorunum();
    ASSERT_EQ(v->model()->rowCount(), 3);
    EXPECT_EQ(tekIstek("/Fatura/FaturaListesi"), (Alanlar{{"gun", "1"}, {"tur", "3"}}));
    // Title and subtitle have fallbacks: a cariId without a name gives Cari #9, an invoice without
    // any number gives its id as #2, and in row 2 the VDA2025 of eFaturaBelgeNo wins over the
    // fisNo F-3.
    EXPECT_EQ(v->model()->index(0, 0).data(ListeKartRol::Baslik).toString(), k("Ak Gıda Ltd."));
    EXPECT_EQ(v->model()->index(1, 0).data(ListeKartRol::Baslik).toString(), k("Cari #9"));
    EXPECT_EQ(v->model()->index(1, 0).data(ListeKartRol::AltYazi).toString(), k("#2 • 04.03.2025"));
    EXPECT_EQ(v->model()->index(2, 0).data(ListeKartRol::AltYazi).toString(), k("VDA2025 • 03.03.2025"));
    const struct {
        const char* cip;
        QColor renk;
        QStringList eylemler;
    } beklenen[] = {
        {"Taslak", CorporateTheme::grey, {"duzenle", "yazdir", "gonder", "sil"}},
        {"e-Fatura • Gönderildi", ShowDialogs::mavi, {"yazdir", "resmiPdf"}},
        {"e-Arşiv • İptal", Tema::Renk::turuncu, {"yazdir", "resmiPdf"}},
    };
    // With e-invoicing on, the chip is item 0 of the right-hand items and the amount follows it.
    // Only the draft may be edited, sent or deleted; the other two offer the official PDF instead.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ogeler(v, i).at(0).metin, k(beklenen[i].cip));
        EXPECT_EQ(ogeler(v, i).at(0).renk, beklenen[i].renk);
        EXPECT_EQ(eylemler(v, i), beklenen[i].eylemler);
    }
    EXPECT_EQ(ogeler(v, 0).at(1).metin, k("1.200,00 ₺"));

    // Without e-invoicing a draft has no chip and no send; a sent invoice keeps its chip.
    LocalStorage::instance().setString(QStringLiteral("eFaturaKullanimi"), QStringLiteral("0"));
    // The setting is changed behind the open page, so the model has to refresh its cards to show
    // it. Once the draft loses its chip the amount moves up from item 1 to item 0, while row 1
    // still starts with its chip.
    s->model()->gorunumYenile();
    EXPECT_EQ(ogeler(v, 0).at(0).metin, k("1.200,00 ₺"));
    EXPECT_EQ(eylemler(v, 0), (QStringList{"duzenle", "yazdir", "sil"}));
    EXPECT_EQ(ogeler(v, 1).at(0).metin, k("e-Fatura • Gönderildi"));

    // The range menu asks again.
    server.clearRequests();
    QMenu* menu = s->findChild<QMenu*>(QStringLiteral("tarihMenusu"));
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction*>(QStringLiteral("gun30"))->trigger();
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Fatura/FaturaListesi") == 1; }));
    EXPECT_EQ(tekIstek("/Fatura/FaturaListesi"), (Alanlar{{"gun", "30"}, {"tur", "3"}}));
}

TEST_F(FaturaListeleri, AlisListesiVeOkuyanKullanici)
{
    FaturaListesi* s = ac(new FaturaListesi(true));
    EXPECT_EQ(s->baslik(), k("Alış Faturaları"));
    EXPECT_EQ(tekIstek("/Fatura/FaturaListesi"), (Alanlar{{"gun", "1"}, {"tur", "1"}}));
    QAbstractItemView* v = s->gorunum();
    EXPECT_EQ(ogeler(v, 0).at(0).metin, k("1.200,00 ₺"));  // no chip on purchases
    EXPECT_EQ(eylemler(v, 0), (QStringList{"duzenle", "yazdir", "sil"}));
    EXPECT_TRUE(bul("yeniFatura")->isVisible());
    EXPECT_EQ(bul<QPushButton>("yeniFatura")->text(), k("Yeni Alış"));

    // Readers only print: no new invoice, no edit, send or delete.
    yetki(R"({"rol":"okur","moduller":{"fatura":1}})");
    // The page is created after the rights have changed. The missing button is looked for inside
    // okur, not through bul as above, because the purchase page opened before it has a button of
    // the same name.
    FaturaListesi* okur = ac(new FaturaListesi(false));
    EXPECT_EQ(eylemler(okur->gorunum(), 0), QStringList{"yazdir"});
    EXPECT_FALSE(okur->findChild<QPushButton*>(QStringLiteral("yeniFatura")));
}

TEST_F(FaturaListeleri, GonderimBirIslemVeHatalar)
{
    FaturaListesi* s = ac(new FaturaListesi(false));
    QAbstractItemView* v = s->gorunum();
    gozcu.bas = false;
    // Answers the send question. gozcu.bas is off while this runs, as the test itself presses the
    // button here; it is switched on again once the question is answered.
    const auto evet = [&] {
        ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
        EXPECT_EQ(ustUyari()->baslik, k("e-Fatura Gönder"));
        basGorunce("evet");
    };

    // While a send runs the card shows it, and another card's print does nothing.
    cevap("/EFatura/FaturaGonder", FakeApiServer::Cevap{200, "application/json; charset=utf-8",
                                                        FakeApiServer::zarf(R"({"ok":true,"uuid":"u","numara":"VDR1","eArsiv":false})"), 400});
    eylemeTikla(v, 0, k("gonder"));
    evet();
    // These checks count on the send still being under way. islemdeId holds the id of the invoice
    // being sent, 1 for row 0, and the card's last item says so. The click on row 1's print must
    // be ignored meanwhile, so no FaturaGetirID request goes out.
    ASSERT_TRUE(bekleyin([&] { return s->islemdeId() == std::optional<qint64>(1); }));
    EXPECT_EQ(snackMetni(), k("e-Fatura gönderiliyor… (ekranı kullanmaya devam edebilirsiniz)"));
    EXPECT_EQ(ogeler(v, 0).last().metin, k("İşleniyor…"));
    eylemeTikla(v, 1, k("yazdir"));
    EXPECT_EQ(server.count("/api/Fatura/FaturaGetirID"), 0);
    // Taken before the send ends, so that the wait for one more list request further down sees
    // just the reload that success brings.
    const int listeler = server.count("/api/Fatura/FaturaListesi");
    ASSERT_TRUE(snackGeldi(k("e-Fatura gönderildi • No: VDR1")));
    EXPECT_EQ(tekIstek("/EFatura/FaturaGonder"), (Alanlar{{"fisId", "1"}}));
    // Reloaded; the cards are back on screen once the load ends.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Fatura/FaturaListesi") == listeler + 1 && v->isVisible(); }));

    // Refusals and failures say why; the list stays as it was.
    gozcu.bas = true;
    // The server can refuse in a normal reply with ok false, fail with a message or without one,
    // or drop the connection. A failure without a message is named by its HTTP status. For the
    // dropped connection mesaj is null and only the prefix is checked.
    const struct {
        const char* ad;
        FakeApiServer::Cevap cevap;
        const char* mesaj;
    } hatalar[] = {
        {"ret", FakeApiServer::ok(R"({"ok":false,"mesaj":"Alıcı etiketi bulunamadı."})"), "Gönderilemedi: Alıcı etiketi bulunamadı."},
        {"500", FakeApiServer::fail(500, "Entegratör yanıt vermedi"), "Gönderilemedi: Entegratör yanıt vermedi"},
        {"400", FakeApiServer::fail(400, "Fatura taslak değil."), "Gönderilemedi: Fatura taslak değil."},
        {"503", FakeApiServer::http(503), "Gönderilemedi: HTTP 503"},
        {"kopuk", FakeApiServer::koptu(), nullptr},
    };
    for (const auto& h : hatalar) {
        SCOPED_TRACE(h.ad);
        // Each fault on its own: a save the fault before left uncertain would ask first.
        HttpIslemler::instance().bayraklariSifirla();
        cevap("/EFatura/FaturaGonder", h.cevap);
        server.clearRequests();
        gozcu.bas = false;
        eylemeTikla(v, 0, k("gonder"));
        evet();
        gozcu.bas = true;
        ASSERT_TRUE(bekleyin([&] { return snackMetni().startsWith(k("Gönderilemedi: ")); }));
        if (h.mesaj) { EXPECT_EQ(snackMetni(), k(h.mesaj)); }
        // A failed send must release the card, otherwise the next round's click would find a send
        // still running. The requests were cleared at the start of the round, so a list count of 0
        // means no reload.
        EXPECT_EQ(s->islemdeId(), std::nullopt);
        EXPECT_EQ(v->model()->rowCount(), 3);
        EXPECT_EQ(server.count("/api/Fatura/FaturaListesi"), 0);
        // All five messages share the prefix waited for above; a message left over from this round
        // could end the next round's wait too early.
        ShowDialogs::instance().currentSnackBar()->ayril();
    }
}

TEST_F(FaturaListeleri, ResmiPdfVeSilme)
{
    FaturaListesi* s = ac(new FaturaListesi(false));
    QAbstractItemView* v = s->gorunum();
    // Two failures with two messages: here the server refuses the PDF, so printing is suggested
    // instead. Further down it answers ok, but with text that is not valid base64, and the message
    // says that the PDF could not be opened.
    ret("/EFatura/GidenPdf");
    eylemeTikla(v, 1, k("resmiPdf"));
    ASSERT_TRUE(snackGeldi(k("Resmi PDF alınamadı (Bien bağlantısı). 'Yazdır' ile bilgi amaçlı çıktı alabilirsiniz.")));
    EXPECT_EQ(tekIstek("/EFatura/GidenPdf"), (Alanlar{{"uuid", "u-2"}}));
    veri("/EFatura/GidenPdf", R"({"ok":true,"pdfBase64":"%%bozuk%%"})");
    eylemeTikla(v, 1, k("resmiPdf"));
    ASSERT_TRUE(snackGeldi(k("PDF açılamadı.")));

    // Delete asks first; "Hayır" sends nothing, "Evet" deletes and reloads.
    gozcu.bas = false;
    veri("/Fatura/FaturaSil", "true");
    for (const char* cevap : {"hayir", "evet"}) {
        eylemeTikla(v, 0, k("sil"));
        ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
        EXPECT_EQ(ustUyari()->mesaj, k("Fatura silinsin mi?"));
        basGorunce(cevap);
    }
    ASSERT_TRUE(snackGeldi(k("Silindi.")));
    const Alanlar sil = tekIstek("/Fatura/FaturaSil");
    // The invoice goes out as one field holding JSON text. The size is checked fatally because
    // sil[0] is read next.
    ASSERT_EQ(sil.size(), 1u);
    EXPECT_NE(sil[0].second.find(R"("id":1)"), std::string::npos);
}

class GelenFaturalar : public FaturaOrtami {
protected:
    void SetUp() override
    {
        FaturaOrtami::SetUp();
        // Row 0 is the full case, with a foreign currency and the new mark. Row 1 is the sparse
        // one: an empty sender name and no kdv, matrah, paraBirimi or yeni.
        veri("/EFatura/GelenListe",
             R"([{"documentId":"D-1","invoiceId":"GLB2025000000148","gonderenVkn":"9990011122","gonderenUnvan":"Global Elektronik",)"
             R"("tarih":"2025-12-07","tutar":2220,"kdv":370,"matrah":1850,"paraBirimi":"USD","yeni":true},)"
             R"({"documentId":"D-2","invoiceId":"ANA1","gonderenVkn":"1","gonderenUnvan":"","tarih":"2025-12-01","tutar":100}])");
    }
    GelenFaturaListesi* ac()
    {
        auto* s = new GelenFaturaListesi;
        sayfa = baslat(Kit::sayfaAc<bool>(s));
        EXPECT_TRUE(bekleyin([s] { return s->isVisible() && s->tamamlananYukleme() > 0; }));
        return s;
    }
    Sonuc<std::optional<bool>> sayfa;
};

TEST_F(GelenFaturalar, KartlarVeBosGorunum)
{
    GelenFaturaListesi* s = ac();
    QAbstractItemView* v = s->gorunum();
    EXPECT_EQ(tekIstek("/EFatura/GelenListe"), (Alanlar{{"gun", "30"}}));
    EXPECT_EQ(v->model()->index(0, 0).data(ListeKartRol::Baslik).toString(), k("Global Elektronik"));
    EXPECT_EQ(v->model()->index(0, 0).data(ListeKartRol::AltYazi).toString(), k("GLB2025000000148 • VKN 9990011122 • 2025-12-07"));
    EXPECT_EQ(ogeler(v, 0).at(0).metin, k("YENİ"));
    EXPECT_EQ(ogeler(v, 0).at(1).metin, k("2.220,00 USD"));
    EXPECT_EQ(eylemler(v, 0), (QStringList{"pdf", "alisaAktar", "kabul", "red"}));
    EXPECT_EQ(v->model()->index(1, 0).data(ListeKartRol::Baslik).toString(), k("(Gönderen)"));
    // With no yeni mark there is no chip, so the amount is item 0 here and item 1 on the row
    // above; without a paraBirimi it is shown in lira.
    EXPECT_EQ(ogeler(v, 1).at(0).metin, k("100,00 ₺"));

    veri("/EFatura/GelenListe", "[]");
    s->findChild<QMenu*>(QStringLiteral("tarihAraligiMenusu"))->findChild<QAction*>(QStringLiteral("gun90"))->trigger();
    ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Bos; }));
    EXPECT_EQ(etiket("bosMetni"), k("Son 90 günde gelen fatura yok."));
}

TEST_F(GelenFaturalar, RedGerekcesizGonderilmez)
{
    GelenFaturaListesi* s = ac();
    // An empty reason and one of blanks only both close the dialog without a request or a message.
    // The wait for the dialog to be gone keeps the second round from typing into the first round's
    // box.
    for (const char* gerekce : {"", "   "}) {
        eylemeTikla(s->gorunum(), 0, k("red"));
        ASSERT_NE(bekleBul("redGerekcesi"), nullptr);
        EXPECT_EQ(etiket("redAciklamasi"), k("RED bir GİB uygulama yanıtıdır ve GERİ ALINAMAZ. Red gerekçesini yazın:"));
        auto* kutu = bul<QPlainTextEdit>("gerekce");
        ASSERT_NE(kutu, nullptr);
        kutu->setFocus();
        harfleriYaz(kutu, k(gerekce));
        tikla(bul("reddet"));
        ASSERT_TRUE(bekleyin([] { return bul("redGerekcesi") == nullptr; }));
    }
    // A request sent by mistake would need a moment to reach the server, so some time passes
    // before the zero is read.
    dolas(50);
    EXPECT_EQ(server.count("/api/EFatura/GelenYanitla"), 0);
    EXPECT_EQ(snackMetni(), QString());

    // With a reason, sent as typed; a refusal says the server's reason.
    veri("/EFatura/GelenYanitla", R"({"ok":false,"mesaj":"Bu faturaya daha önce yanıt verilmiş."})");
    eylemeTikla(s->gorunum(), 0, k("red"));
    ASSERT_NE(bekleBul("redGerekcesi"), nullptr);
    auto* kutu = bul<QPlainTextEdit>("gerekce");
    kutu->setFocus();
    harfleriYaz(kutu, k(" Tutar hatalı "));
    tikla(bul("reddet"));
    ASSERT_TRUE(snackGeldi(k("İşlem başarısız: Bu faturaya daha önce yanıt verilmiş.")));
    // The blanks around the reason are sent too, though a reason of blanks alone was not: blanks
    // matter for whether there is a reason, not for what is sent.
    EXPECT_EQ(tekIstek("/EFatura/GelenYanitla"), (Alanlar{{"invoiceId", "D-1"}, {"kabul", "false"}, {"reason", " Tutar hatalı "}}));
}

TEST_F(GelenFaturalar, KabulVeHatalar)
{
    GelenFaturaListesi* s = ac();
    const struct {
        const char* ad;
        FakeApiServer::Cevap cevap;
        const char* mesaj;
    } durumlar[] = {
        {"500", FakeApiServer::fail(500, "Entegratör kapalı"), "İşlem başarısız: Entegratör kapalı"},
        {"400", FakeApiServer::fail(400, "Süre geçti."), "İşlem başarısız: Süre geçti."},
        {"503", FakeApiServer::http(503), "İşlem başarısız: HTTP 503"},
        {"kopuk", FakeApiServer::koptu(), nullptr},
        {"tamam", FakeApiServer::ok(R"({"ok":true})"), "Fatura kabul edildi."},
    };
    // The success stands last: it reloads the list, and because each round clears the requests
    // first, the count of 1 after the loop covers only that round. The accept stays offered after
    // each failure, or the next click would not find it.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each fault on its own: a save the fault before left uncertain would ask first.
        HttpIslemler::instance().bayraklariSifirla();
        cevap("/EFatura/GelenYanitla", d.cevap);
        server.clearRequests();
        gozcu.bas = false;
        eylemeTikla(s->gorunum(), 0, k("kabul"));
        ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
        EXPECT_EQ(ustUyari()->baslik, k("Faturayı Kabul Et"));
        basGorunce("evet");
        gozcu.bas = true;
        // While the answer is on its way a progress message is shown. The wait passes over it and
        // over an empty message, so the text compared below is the final one.
        ASSERT_TRUE(bekleyin([&] { return !s->mesgul() && !snackMetni().isEmpty() && snackMetni() != k("Yanıt gönderiliyor…"); }));
        if (d.mesaj) { EXPECT_EQ(snackMetni(), k(d.mesaj)); }
        else EXPECT_TRUE(snackMetni().startsWith(k("İşlem başarısız: ")));
        EXPECT_EQ(tekIstek("/EFatura/GelenYanitla"), (Alanlar{{"invoiceId", "D-1"}, {"kabul", "true"}, {"reason", ""}}));
        ShowDialogs::instance().currentSnackBar()->ayril();
    }
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/EFatura/GelenListe") == 1; }));  // reloaded after the accept
}

TEST_F(GelenFaturalar, AlisaAktarEditoruAcar)
{
    GelenFaturaListesi* s = ac();
    // The replies are chained: the conversion returns fisId 501, the editor fetches the invoice
    // with that id, and the record of its cariId 12 is ready under CariGetirID.
    veri("/Fatura/GelenFaturadanAlis", R"({"ok":true,"fisId":501})");
    veri("/Fatura/FaturaGetirID",
         R"({"fis":{"id":501,"cariId":12,"girisCikisTur":1},"detaylar":[{"id":1,"satirAciklamasi":"e-Fatura GLB","miktar":1,"birimFiyat":1850,"kdvOrani":20}]})");
    veri("/Cari/CariGetirID", R"({"id":12,"unvan":"Global Elektronik"})");
    gozcu.bas = false;
    eylemeTikla(s->gorunum(), 0, k("alisaAktar"));
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    EXPECT_EQ(ustUyari()->mesaj,
              k("Global Elektronik faturası alış faturasına aktarılacak (özet satırla). Tedarikçi cari yoksa oluşturulur. Devam?"));
    basGorunce("evet");
    gozcu.bas = true;
    ASSERT_NE(bekleBul("faturaOlustur"), nullptr);
    // The amounts are sent as decimals with a point, so the 1850 of the list goes out as 1850.0.
    EXPECT_EQ(tekIstek("/Fatura/GelenFaturadanAlis"),
              (Alanlar{{"vkn", "9990011122"}, {"unvan", "Global Elektronik"}, {"belgeNo", "GLB2025000000148"},
                       {"matrah", "1850.0"}, {"kdv", "370.0"}}));
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Fatura/FaturaGetirID") == 1; }));
    EXPECT_EQ(tekIstek("/Fatura/FaturaGetirID"), (Alanlar{{"id", "501"}}));
    EXPECT_EQ(snackMetni(), k("Alış faturası oluşturuldu."));
    // Back on the list without a reload.
    server.clearRequests();
    tikla(bul("geri"));
    ASSERT_TRUE(bekleyin([] { return bul("faturaOlustur") == nullptr; }));
    dolas(50);
    EXPECT_EQ(server.count("/api/EFatura/GelenListe"), 0);

    // Converted once: a second purchase invoice is not offered, also after a reload and on the
    // next opening of the page.
    EXPECT_EQ(eylemler(s->gorunum(), 0), (QStringList{"pdf", "kabul", "red"}));
    s->yenile();
    // The count goes up when the request arrives, before its reply has become cards, so a little
    // time passes before row 0 is looked at. Row 1 shows that the action is gone only for the
    // converted invoice.
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/EFatura/GelenListe") == 1; }));
    dolas(50);
    EXPECT_FALSE(eylemler(s->gorunum(), 0).contains(k("alisaAktar")));
    EXPECT_TRUE(eylemler(s->gorunum(), 1).contains(k("alisaAktar")));
    {
        // This page object is new and shares no members with the first, so the mark of the
        // converted invoice must be kept outside the page. The page is popped and its result
        // awaited before acik goes out of scope.
        auto* ikinci = new GelenFaturaListesi;
        auto acik = baslat(Kit::sayfaAc<bool>(ikinci));
        ASSERT_TRUE(bekleyin([ikinci] { return ikinci->isVisible() && ikinci->tamamlananYukleme() > 0; }));
        EXPECT_FALSE(eylemler(ikinci->gorunum(), 0).contains(k("alisaAktar")));
        nav->pop();
        ASSERT_TRUE(bekleyin([&] { return acik.hazir(); }));
    }

    // A failed conversion opens nothing.
    ret("/Fatura/GelenFaturadanAlis");
    gozcu.bas = false;
    // Row 1 is used because row 0 no longer offers the action.
    eylemeTikla(s->gorunum(), 1, k("alisaAktar"));
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    basGorunce("evet");
    gozcu.bas = true;
    ASSERT_TRUE(snackGeldi(k("Aktarılamadı.")));
    EXPECT_EQ(bul("faturaOlustur"), nullptr);
}

// The card's actions are text buttons as named; an answered invoice says its answer and is
// offered no second one.
TEST_F(GelenFaturalar, YanitlanmisFaturaYanitiniGosterir)
{
    veri("/EFatura/GelenListe",
         R"([{"documentId":"D-1","invoiceId":"A1","gonderenUnvan":"Ak","tutar":10,"durum":0},)"
         R"({"documentId":"D-2","invoiceId":"A2","gonderenUnvan":"Bal","tutar":20,"durum":1},)"
         R"({"documentId":"D-3","invoiceId":"A3","gonderenUnvan":"Can","tutar":30,"durum":2}])");
    GelenFaturaListesi* s = ac();
    QAbstractItemView* v = s->gorunum();
    const struct {
        int satir;
        QStringList eylemler;
        const char* yanit;
    } satirlar[] = {{0, {"pdf", "alisaAktar", "kabul", "red"}, nullptr},
                    {1, {"pdf", "alisaAktar"}, "Kabul edildi"},
                    {2, {"pdf", "alisaAktar"}, "Reddedildi"}};
    for (const auto& r : satirlar) {
        SCOPED_TRACE(r.satir);
        EXPECT_EQ(eylemler(v, r.satir), r.eylemler);
        QStringList dugmeler, yazilar;
        // Items with an action are the buttons, the others are labels. Each expected set of
        // actions is a beginning of the same list, so mid cuts the names to fit: 4 actions give
        // all names, 2 give PDF and Alışa Aktar.
        for (const ListeKartSagOge& o : ogeler(v, r.satir)) (o.eylem.isEmpty() ? yazilar : dugmeler) << o.metin;
        // Text buttons, as the page names them.
        const QStringList adlar{k("PDF"), k("Alışa Aktar"), k("Kabul"), k("Red")};
        EXPECT_EQ(dugmeler, adlar.mid(0, r.eylemler.size()));
        // A null yanit looks for a lone dash, which must not be found; for an answered row its
        // text must be among the labels.
        EXPECT_EQ(yazilar.contains(r.yanit ? k(r.yanit) : QStringLiteral("-")), r.yanit != nullptr);
    }
}

// The card's buttons are the row menu's entries too, so the keyboard reaches them: the menu key
// on a card, an entry with the arrows and Enter. An answered invoice offers no answer there.
TEST_F(GelenFaturalar, KlavyeSatirMenusundenYanitlar)
{
    veri("/EFatura/GelenListe",
         R"([{"documentId":"D-1","invoiceId":"A1","gonderenUnvan":"Ak","tutar":10,"durum":0},)"
         R"({"documentId":"D-2","invoiceId":"A2","gonderenUnvan":"Bal","tutar":20,"durum":1}])");
    veri("/EFatura/GelenYanitla", R"({"ok":true})");
    GelenFaturaListesi* s = ac();
    QAbstractItemView* v = s->gorunum();
    // The menu key on the current card, as the window hands it on (a context menu by keyboard).
    const auto menuTusu = [v](int satir) {
        v->setFocus();
        v->setCurrentIndex(v->model()->index(satir, 0));
        // The position is the same for both rows, so the row must come from the current index.
        // sendEvent delivers the event before it returns, so the event can live on the stack.
        QContextMenuEvent tus(QContextMenuEvent::Keyboard, QPoint(4, 4), v->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(v, &tus);
    };
    const auto menuMetinleri = [](QMenu* m) {
        QStringList l;
        for (QAction* a : m->actions())
            if (!a->isSeparator()) l << a->text();
        return l;
    };
    const struct {
        int satir;
        QStringList girisler;
    } satirlar[] = {{0, {k("PDF"), k("Alışa Aktar"), k("Kabul"), k("Red")}}, {1, {k("PDF"), k("Alışa Aktar")}}};
    for (const auto& r : satirlar) {
        SCOPED_TRACE(r.satir);
        menuTusu(r.satir);
        QMenu* m = nullptr;
        // m is set inside the wait and used only after it succeeded. The menu must be closed again
        // before the next round, whose wait would otherwise take the old menu for the new one.
        ASSERT_TRUE(bekleyin([&] { return (m = acikMenu()) != nullptr; }));
        EXPECT_EQ(menuMetinleri(m), r.girisler);
        QTest::keyClick(m, Qt::Key_Escape);
        ASSERT_TRUE(bekleyin([&] { return acikMenu() == nullptr; }));
    }

    // "Kabul" from the keyboard: its question, then the answer is sent.
    menuTusu(0);
    gozcu.bas = false;
    ASSERT_NO_FATAL_FAILURE(menudenSec(k("Kabul")));
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    EXPECT_EQ(ustUyari()->baslik, k("Faturayı Kabul Et"));
    basGorunce("evet");
    gozcu.bas = true;
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/EFatura/GelenYanitla") == 1 && snackMetni() == k("Fatura kabul edildi."); }));
    EXPECT_EQ(tekIstek("/EFatura/GelenYanitla"), (Alanlar{{"invoiceId", "D-1"}, {"kabul", "true"}, {"reason", ""}}));
}

// Without a search row the cards start right under the page's bar: the first one keeps the room
// a list's search row leaves above its cards (its 8 and the card's own 4), at both widths.
TEST_F(GelenFaturalar, IlkKartinUstundeBoslukVar)
{
    GelenFaturaListesi* s = ac();
    QAbstractItemView* v = s->gorunum();
    for (const int w : {1280, 700}) {
        SCOPED_TRACE(w);
        nav->resize(w, 700);
        dolas(100);
        const QImage resim = v->viewport()->grab().toImage();
        const int x = resim.width() / 2;
        const QRgb zemin = resim.pixel(x, 0);
        // Down the middle: the page's ground, the first card, the ground between, the second.
        QList<int> sinirlar;
        // An even count of edges looks for the next pixel that differs from the ground, an odd one
        // for the next that equals it. Ground down to 11, a card from 12, ground from 100 and a
        // card from 108 give 12, 100 and 108: 12 above the first card, 8 between the two.
        for (int y = 1; y < resim.height() && sinirlar.size() < 3; ++y)
            if ((resim.pixel(x, y) == zemin) == (sinirlar.size() % 2 == 1)) sinirlar.append(y);
        ASSERT_EQ(sinirlar.size(), 3);
        EXPECT_GE(sinirlar[0], 12) << "the first card's top";
        EXPECT_GE(sinirlar[0], sinirlar[2] - sinirlar[1]) << "no less than between two cards";
    }
}

// Pictures of the incoming e-invoices: VELOR_EKRAN_DIR=<folder>.
TEST_F(GelenFaturalar, Gorunum)
{
    // Compares nothing, so it is skipped unless a folder is given. The three rows have durum 0, 1
    // and 2, so that one picture shows an open, an accepted and a rejected invoice together.
    const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR");
    if (dizin.isEmpty()) GTEST_SKIP() << "VELOR_EKRAN_DIR is not set";
    veri("/EFatura/GelenListe",
         R"([{"documentId":"D-1","invoiceId":"GLB2025000000148","gonderenVkn":"9990011122","gonderenUnvan":"Global Elektronik",)"
         R"("tarih":"2025-12-07","tutar":2220,"kdv":370,"matrah":1850,"yeni":true,"durum":0},)"
         R"({"documentId":"D-2","invoiceId":"ANA1","gonderenVkn":"1","gonderenUnvan":"Anadolu Kırtasiye","tarih":"2025-12-01","tutar":100,"durum":1},)"
         R"({"documentId":"D-3","invoiceId":"BLG7","gonderenVkn":"2","gonderenUnvan":"Bulut Yazılım","tarih":"2025-11-28","tutar":640,"durum":2}])");
    ac();
    for (const int w : {1280, 700}) {
        nav->resize(w, 700);
        dolas(150);
        nav->grab().save(QDir(dizin).filePath(QStringLiteral("gelen_efatura_%1.png").arg(w)));
    }
}

}  // namespace
