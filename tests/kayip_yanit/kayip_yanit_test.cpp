// A save the server did but whose answer was lost (an HTTP 500 page from a proxy, the connection
// dropped half way through the answer, an answer held past the time limit), on the real editors
// against the sample books: the second press of the save sends nothing unless the user says so.
#include "kit/ortam.h"

#include "library/gezinme/sayfa.baglantilari.h"
#include "library/kit/sayfa.tabani.h"
#include "library/widgets/dropdown.button.widget.h"
#include "library/widgets/textbox.widget.h"
#include "pages/cariler/cari.yonetim.h"
#include "pages/fatura/fatura.olustur.durum.h"
#include "pages/fatura/fatura.olustur.h"
#include "pages/kasa/kasa.virmanlari.h"
#include "pages/kasa/tahsilat.odeme.h"
#include "pages/servis.kayitlari/servis.kayit.yonetim.h"
#include "pages/stoklar/stok.yonetim.h"
#include "pages/teklifler/teklif.ekle.guncelle.h"
#include "sampledata.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

using namespace testortam;
using namespace std::chrono_literals;

namespace {

// The customer that the editors get, either passed in directly or through the cariSec hook. The
// quotation editor's opener waits until s->cari().id is 1, so the id here and the one in that wait
// have to change together.
EntCari cari()
{
    EntCari c;
    c.id = 1;
    c.unvan = QStringLiteral("Deneme Ltd.");
    c.dovizTuru = 1;
    return c;
}

// The stock item that goes on the invoice and the quotation. It stands for exactly one line: both
// openers wait for detaylar().size() == 1 before they hand over the save button.
EntStok stok()
{
    EntStok s;
    s.id = 1;
    s.stokAdi = QStringLiteral("Kablo");
    s.stokKodu = QStringLiteral("STK-0001");
    s.birimAdi = QStringLiteral("Adet");
    s.tanimliFiyat = 50;
    s.kdvOrani = 20;
    return s;
}

// One way to lose an answer. boz changes the server's answer in place, after which the client sees
// a failure although the save itself was done.
struct Bozma {
    const char* ad;
    std::function<void(FakeApiServer::Cevap&)> boz;
};

// The first entry replaces the whole answer, while the other two keep it and change only its
// status or its delay. The delay of 4000 ms only counts as lost because the test lowers the write
// limit to 1500 ms. The invoice test takes entry 0 by its index, so the order matters.
std::vector<Bozma> bozmalar()
{
    return {
        {"HTTP 500 sayfası", [](FakeApiServer::Cevap& c) { c = FakeApiServer::http(500, "<html>Proxy Error</html>", "text/html"); }},
        {"yanıtın ortasında kopan bağlantı", [](FakeApiServer::Cevap& c) { c.status = FakeApiServer::yarimKopukDurum; }},
        {"süresini aşan yanıt", [](FakeApiServer::Cevap& c) { c.delayMs = 4000; }},
    };
}

// One editor: it is opened and filled, and gives its save button.
struct Editor {
    const char* ad;
    std::string yol;  // its create request
    // Builds a new editor at each call, waits for its loading to end, fills in what a save needs
    // and returns the save button. It runs once for each failure, so it must not keep anything
    // from an earlier call.
    std::function<QPushButton*()> ac;
};

// Opens the real editors on the sample books, with the customer and stock pickers replaced by
// fixed answers.
class KayipYanitSayfalari : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        nav->resize(1280, 800);
        nav->activateWindow();
        installSampleData(server);
        // Both pickers answer at once, so no selection page opens in the middle of filling an
        // editor. The stock picker ignores the search text and gives the same single item.
        SayfaBaglantilari::cariSec = []() -> QCoro::Task<std::optional<EntCari>> { co_return cari(); };
        SayfaBaglantilari::stokSec = [](QString) -> QCoro::Task<std::optional<QList<EntStok>>> {
            co_return QList<EntStok>{stok()};
        };
    }
    void TearDown() override
    {
        // The hooks belong to the program and not to the fixture, so they would stay in place for
        // later tests if they were not cleared here.
        SayfaBaglantilari::cariSec = nullptr;
        SayfaBaglantilari::stokSec = nullptr;
        Ortam::TearDown();
    }

    // Looks below one editor only, because object names such as "kaydet" and "tutar" occur in
    // several of them. A null root gives null, so a dialog that did not open shows up as a missing
    // button.
    template<class T = QWidget>
    static T* icinde(QWidget* kok, const char* ad)
    {
        return kok ? kok->findChild<T*>(k(ad)) : nullptr;
    }

    // The openers capture this, so the list must not outlive the fixture. Each one waits on the
    // state of its own page, as the pages load different things before they can be filled.
    std::vector<Editor> editorler()
    {
        return {
            {"fatura", "/api/Fatura/FaturaEkleGuncelle",
             [this]() -> QPushButton* {
                 SayfaBaglantilari::FaturaAcilisi a;
                 a.cari = cari();
                 a.stoklar = {stok()};
                 auto* s = new FaturaOlustur(std::move(a));
                 // The task is started and not waited for, since it ends only when the page closes
                 // and the page has to stay open for the test.
                 baslat(Kit::sayfaAc<qint64>(s));
                 bekleyin([&] { return s->isVisible() && !s->durum()->kurYukleniyor() && s->durum()->detaylar().size() == 1; });
                 return icinde<QPushButton>(s, "kaydet");
             }},
            {"teklif", "/api/Teklif/TeklifEkleGuncelle",
             [this]() -> QPushButton* {
                 auto* s = new TeklifEkleGuncelle(std::nullopt, false);
                 baslat(Kit::dialogAc<bool>(s, Kit::DialogBoyutu{.full = true, .appBar = true, .tamForm = true}));
                 bekleyin([&] { return s->isVisible() && s->durum() == SayfaTabani::Durum::Icerik && !s->kurYukleniyor(); });
                 // The click asks for a customer through cariSec. The answer arrives in a
                 // coroutine, hence the wait for the id before going on to the stock line.
                 tikla(icinde<TextBoxWidget>(s, "musteriKutusu")->editor());
                 bekleyin([&] { return s->cari().id == 1; });
                 tusaBas(icinde<TextBoxWidget>(s, "stokArama")->editor(), Qt::Key_Return);
                 bekleyin([&] { return s->detaylar().size() == 1; });
                 return icinde<QPushButton>(s, "kaydet");
             }},
            {"servis kaydı", "/api/Servis/ServisKaydiEkleGuncelle",
             [this]() -> QPushButton* {
                 auto* e = new ServisKayitYonetim(std::nullopt, ServisKayitYonetim::Mod::YeniKayit);
                 nav->pushRoute(e);
                 // More than one entry means that the states have loaded; index 1, chosen below,
                 // does not exist before that.
                 bekleyin([&] { return e->durumKutusu()->count() > 1; });
                 yaz(icinde<TextBoxWidget>(e, "kayitBaslik"), QStringLiteral("Yazıcı"));
                 e->durumKutusu()->setCurrentIndex(1);
                 // Qt's combo boxes emit activated only when the user chooses, not on
                 // setCurrentIndex, so the signal is sent by hand to have the page react as it
                 // would to a user.
                 Q_EMIT e->durumKutusu()->activated(1);
                 return e->kaydetButonu();
             }},
            {"cari", "/api/Cari/CariEkleGuncelle",
             [this]() -> QPushButton* {
                 auto* s = new CariYonetim(std::nullopt);
                 baslat(Kit::dialogAc(s, {.tamForm = true}));
                 // The code box is filled some time after the form opens. Its first text is taken
                 // as the sign that the form is ready for typing.
                 bekleyin([&] { return gorunen<TextBoxWidget>(k("cariKodu")) && !gorunen<TextBoxWidget>(k("cariKodu"))->text().isEmpty(); });
                 yaz(k("unvan"), QStringLiteral("Yeni Müşteri"));
                 return s->kaydetButonu();
             }},
            {"stok kartı", "/api/Stok/StokEkleGuncelle",
             [this]() -> QPushButton* {
                 auto* s = new StokYonetim(std::nullopt);
                 baslat(Kit::dialogAc<bool>(s));
                 bekleyin([&] { return bul<TextBoxWidget>("stokKodu") && !bul<TextBoxWidget>("stokKodu")->text().isEmpty(); });
                 yaz(bul("stokAdi"), QStringLiteral("Çivi"));
                 return s->kaydetButonu();
             }},
            {"tahsilat", "/api/Kasa/Tahsilat",
             [this]() -> QPushButton* {
                 auto* s = new TahsilatOdeme(true, cari());
                 nav->pushRoute(s);
                 bekleyin([&] { return !s->yukleniyor() && !s->kurAliniyor(); });
                 yaz(icinde<TextBoxWidget>(s, "tutar")->lineEdit(), QStringLiteral("100"));
                 return icinde<QPushButton>(s, "kaydet");
             }},
            {"virman", "/api/Kasa/VirmanKaydet",
             [this]() -> QPushButton* {
                 auto* s = new KasaVirmanlari;
                 nav->pushRoute(s);
                 bekleyin([&] { return s->tamamlananYukleme() > 0; });
                 tikla(icinde<QPushButton>(s, "yeniAktarim"));
                 bekleyin([&] { return acikIcerik("kasaVirmanDialog") != nullptr; });
                 // The transfer form is a dialog above the page, so the amount and the save button
                 // are looked up in the dialog and not in s.
                 QWidget* d = acikIcerik("kasaVirmanDialog");
                 yaz(icinde<QLineEdit>(d, "tutar"), QStringLiteral("20"));
                 return icinde<QPushButton>(d, "kaydet");
             }},
        };
    }

    // The question before sending again, once it is on top: its buttons.
    QPushButton* soruButonu(const char* ad)
    {
        // Looked up again at each poll, because the dialog may not be there yet on the first ones.
        QPushButton* b = nullptr;
        bekleyin([&] {
            QWidget* d = ustDialog("secim");
            b = d ? d->findChild<QPushButton*>(k(ad)) : nullptr;
            return b && b->isVisible();
        });
        return b;
    }
};

TEST_F(KayipYanitSayfalari, IkinciBasisOnaysizIkinciKayitGondermez)
{
    for (const Editor& e : editorler()) {
        for (const Bozma& b : bozmalar()) {
            SCOPED_TRACE(std::string(e.ad) + ", " + b.ad);
            // One HttpIslemler serves all the rounds, so its flags are reset to keep one round's
            // failure from reaching the next.
            HttpIslemler::instance().bayraklariSifirla();
            IstekSureleri::gecerli().yazma = 1500ms;
            server.setBozucu(e.yol, b.boz);
            server.clearRequests();
            // The alerts are counted from zero in each round: one after the first press, at least
            // two after the deliberate repeat.
            gozcu.sifirla();
            nav->pushAndRemoveAll(new QWidget);

            QPushButton* kaydet = e.ac();
            ASSERT_NE(kaydet, nullptr);
            ASSERT_TRUE(kaydet->isEnabled());
            tikla(kaydet);
            // The failure is said as one that may have saved.
            ASSERT_TRUE(bekleyin([&] { return server.count(e.yol) == 1 && !gozcu.uyarilar.empty() && kaydet->isEnabled(); }));
            EXPECT_TRUE(std::any_of(gozcu.uyarilar.begin(), gozcu.uyarilar.end(), [](const Uyari& u) {
                return u.mesaj.contains(QStringLiteral("İşlem sunucuya ulaşmış olabilir"));
            }));

            // The second press asks first; its default does not send.
            tikla(kaydet);
            QPushButton* vazgec = soruButonu("vazgec");
            ASSERT_NE(vazgec, nullptr) << "no question before sending again";
            // The focus decides what Enter does, so a user who presses it without reading sends
            // nothing.
            EXPECT_TRUE(vazgec->hasFocus());
            tusaBas(vazgec, Qt::Key_Return);
            ASSERT_TRUE(bekleyin([&] { return ustDialog("secim") == nullptr && kaydet->isEnabled(); }));
            // Lets events run a little longer, so that a request sent by mistake would reach the
            // server before the count is read.
            dolas(100);
            EXPECT_EQ(server.count(e.yol), 1) << "a second record";

            // Sent again on purpose, it goes (and its answer is lost again).
            tikla(kaydet);
            QPushButton* gonder = soruButonu("yineDeGonder");
            ASSERT_NE(gonder, nullptr);
            tikla(gonder);
            ASSERT_TRUE(bekleyin([&] { return server.count(e.yol) == 2 && kaydet->isEnabled() && gozcu.uyarilar.size() >= 2; }));
            server.setBozucu(e.yol, {});
        }
    }
}

// The invoice carries an identifier of its own from the first save: sent again after the lost
// answer, it is the same invoice to the server, not a second one.
TEST_F(KayipYanitSayfalari, FaturaIlkKayittaKimliginiAlirTekrarindaKorur)
{
    server.setBozucu("/api/Fatura/FaturaEkleGuncelle", bozmalar()[0].boz);
    SayfaBaglantilari::FaturaAcilisi a;
    a.cari = cari();
    a.stoklar = {stok()};
    auto* s = new FaturaOlustur(std::move(a));
    Sonuc<std::optional<qint64>> kapandi = baslat(Kit::sayfaAc<qint64>(s));
    ASSERT_TRUE(bekleyin([&] { return s->isVisible() && !s->durum()->kurYukleniyor() && s->durum()->detaylar().size() == 1; }));
    auto* kaydet = icinde<QPushButton>(s, "kaydet");
    tikla(kaydet);
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Fatura/FaturaEkleGuncelle") == 1 && kaydet->isEnabled(); }));
    // The answer is left whole from here on, so the repeat can succeed and the page can close,
    // which is what kapandi waits for.
    server.setBozucu("/api/Fatura/FaturaEkleGuncelle", {});
    tikla(kaydet);
    tikla(soruButonu("yineDeGonder"));
    ASSERT_TRUE(bekleyin([&] { return kapandi.hazir(); }));
    const auto istekler = server.requests("/api/Fatura/FaturaEkleGuncelle");
    ASSERT_EQ(istekler.size(), 2u);
    const auto guid = [](const FakeApiServer::Istek& i) {
        return QJsonDocument::fromJson(QByteArray::fromStdString(i.field("fis"))).object().value("guid").toString();
    };
    // Checked before the comparison, since two missing identifiers would both read as empty text
    // and compare equal.
    EXPECT_FALSE(guid(istekler[0]).isEmpty());
    EXPECT_EQ(guid(istekler[0]), guid(istekler[1]));
    // The sample books hold one invoice with it, the first save's.
    const HttpSonuc liste = cagir(QStringLiteral("/Fatura/FaturaListesi"),
                                  FormAlanlari().ekle(QStringLiteral("gun"), QStringLiteral("30")).ekle(QStringLiteral("tur"), QStringLiteral("3")));
    ASSERT_TRUE(liste.basarili());
    // Counted in the server's own list: 0 would mean that the first save was never stored, 2 that
    // the repeat made a second invoice.
    int ayni = 0;
    for (const JsonEl& f : liste.veri().elemanlar())
        if (f["guid"].toString().value_or(QString()) == guid(istekler[0])) ++ayni;
    EXPECT_EQ(ayni, 1);
}

}  // namespace
