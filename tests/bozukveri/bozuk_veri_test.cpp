// Server answers that cannot be read, as a user meets them: the page says the list could not be
// had (its failed state with a Turkish text), never "no records" or a "define one" offer; numbers
// that are not finite show as "—" with their rows kept; texts of megabytes reach the screen cut;
// one load raises at most one alert, in Turkish.
#include "kit/ortam.h"

#include "library/bicim/islemler.h"
#include "library/kit/sayfa.tabani.h"
#include "library/widgets/liste.kart.h"
#include "library/widgets/liste.kart.model.h"
#include "pages/cariler/cari.ekstre.h"
#include "pages/cariler/cari.yonetim.h"
#include "pages/cariler/cariler.h"
#include "pages/durumlar/durumlar.h"
#include "pages/fatura/fatura.listesi.h"
#include "pages/kasa/kasa.durumu.h"
#include "pages/kasa/kasa.hareketleri.h"
#include "pages/kasa/kasa.tanimlari.h"
#include "pages/kasa/kasa.virman.dialog.h"
#include "pages/kasa/tahsilat.odeme.h"
#include "pages/kullanicilar/kullanicilar.h"
#include "pages/lisans.takibi/lisans.takibi.h"
#include "pages/servis.kayitlari/servis.kayitlari.h"
#include "pages/stoklar/birimler.h"
#include "pages/stoklar/fiyat.listeleri.h"
#include "pages/stoklar/stoklar.h"
#include "pages/teklifler/teklifler.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

using namespace testortam;

namespace {

struct SayfaVakasi {
    const char* ad;
    std::string yol;                                       // the list the page loads
    std::vector<std::pair<std::string, std::string>> yan;  // what else it asks for, answered well
    std::function<SayfaTabani*()> ac;
};

std::vector<SayfaVakasi> sayfalar()
{
    const std::pair<std::string, std::string> kasalar{"/Kasa/KasaListesi", "[]"};
    const std::pair<std::string, std::string> cariler{"/Cari/CariListesi", "[]"};
    return {
        {"Kasa Durumu", "/Kasa/KasaListesi", {}, [] { return new KasaDurumu; }},
        {"Kasa Tanımları", "/Kasa/KasaListesi", {}, [] { return new KasaTanimlari; }},
        {"Kasa Hareketleri", "/Kasa/HareketListesi", {kasalar}, [] { return new KasaHareketleri(0); }},
        {"Cari Listesi", "/Cari/CariListesi", {{"/CariHareket/Bakiyeler", "[]"}}, [] { return new Cariler(Cariler::Mod::Yonetim); }},
        {"Stok Listesi", "/Stok/StokListesi", {{"/StokKategori/Listele", "[]"}, {"/StokHareket/Bakiyeler", "[]"}},
         [] { return new Stoklar(QString(), Stoklar::Mod::Yonetim); }},
        {"Birimler", "/Birim/Listele", {}, [] { return new Birimler(false); }},
        {"Servis Durumları", "/Durum/DurumListesi", {}, [] { return new Durumlar; }},
        {"Kullanıcılar", "/Kullanici/KullaniciListesi", {}, [] { return new Kullanicilar(Kullanicilar::Mod::Menu); }},
        {"Fiyat Listeleri", "/FiyatListesi/Listele", {}, [] { return new FiyatListeleri; }},
        {"Teklif Listesi", "/Teklif/TeklifListesi", {}, [] { return new Teklifler; }},
        {"Fatura Listesi", "/Fatura/FaturaListesi", {cariler}, [] { return new FaturaListesi(false); }},
        {"Lisans Takibi", "/Musteri/MusteriListesi", {}, [] { return new LisansTakibi; }},
        {"Servis Kayıtları", "/Servis/ServisKayitlari", {{"/Durum/DurumListesi", "[]"}},
         [] { return new ServisKayitlari(ServisKurallari::KayitModu::Acik); }},
    };
}

struct Bozukluk {
    const char* ad;
    std::string govde;  // the whole reply body
    bool uyarili;       // the reply itself is broken: the request's alert says so, once
};

std::string zarfli(const std::string& sonuc) { return FakeApiServer::zarf(sonuc); }

std::vector<Bozukluk> bozukluklar()
{
    return {
        {"an object for the list", zarfli(R"({"id":1,"ad":"Merkez"})"), false},
        {"a text for the list", zarfli(R"("liste")"), false},
        {"a row that is no object", zarfli("[1]"), false},
        {"a NaN text in a number", zarfli(R"([{"id":"NaN"}])"), false},
        {"a row of the wrong types", zarfli(R"([{"id":{"x":1}}])"), false},
        {"a number no double holds", zarfli(R"([{"id":1e400}])"), true},
        {"a cut answer", zarfli(R"([{"id":1,"ad":"Mer)").substr(0, 30), true},
    };
}

// No English parser words in what the user reads.
bool ingilizceVar(const QString& metin)
{
    for (const char* s : {"Problem", "parsing", "error", "Error", "JSON document", "unclosed", "number"})
        if (metin.contains(QLatin1String(s))) return true;
    return false;
}

class BozukVeri : public Ortam {
protected:
    SayfaTabani* yukleVeBekle(const std::function<SayfaTabani*()>& ac)
    {
        SayfaTabani* s = ac();
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->tamamlananYukleme() > 0; })) << "the load did not end";
        return s;
    }
};

TEST_F(BozukVeri, EveryListPageSaysItInsteadOfShowingNoRecords)
{
    yetki(R"({"tamYetki":true})");
    for (const SayfaVakasi& sayfa : sayfalar()) {
        for (const Bozukluk& b : bozukluklar()) {
            // Only the list broken, and every answer of the load broken alike (a spoiling proxy).
            for (const bool hepsi : {false, true}) {
                if (hepsi && sayfa.yan.empty()) continue;
                SCOPED_TRACE(std::string(sayfa.ad) + ": " + b.ad + (hepsi ? ", every answer" : ""));
                server.clearRoutes();
                const FakeApiServer::Cevap bozuk{200, "application/json; charset=utf-8", b.govde};
                for (const auto& [yol, cevabi] : sayfa.yan) {
                    if (hepsi) cevap(yol, bozuk);
                    else veri(yol, cevabi);
                }
                cevap(sayfa.yol, bozuk);
                gozcu.uyarilar.clear();

                SayfaTabani* s = yukleVeBekle(sayfa.ac);
                EXPECT_EQ(s->durum(), SayfaTabani::Durum::Hata);
                auto* hata = s->findChild<QLabel*>(QStringLiteral("hataMetni"));
                ASSERT_NE(hata, nullptr);
                EXPECT_TRUE(hata->isVisible());
                EXPECT_TRUE(hata->text().contains(QStringLiteral("okunamadı")) || hata->text().contains(QStringLiteral("alınamadı")))
                    << hata->text().toStdString();
                EXPECT_FALSE(ingilizceVar(hata->text())) << hata->text().toStdString();
                if (auto* bos = s->findChild<QLabel*>(QStringLiteral("bosMetni"))) { EXPECT_FALSE(bos->isVisible()); }
                // No "define one" offer (Kasa Durumu's "Kasa tanımla", any page's empty action).
                for (QPushButton* p : s->findChildren<QPushButton*>(QStringLiteral("bosEylemi")))
                    EXPECT_FALSE(p->isVisible()) << p->text().toStdString();
                if (auto* t = s->findChild<QPushButton*>(QStringLiteral("kasaTanimla"))) { EXPECT_FALSE(t->isVisible()); }

                // One load, at most one alert.
                EXPECT_EQ(gozcu.uyarilar.size(), b.uyarili ? 1u : 0u);
                for (const Uyari& u : gozcu.uyarilar) EXPECT_FALSE(ingilizceVar(u.mesaj)) << u.mesaj.toStdString();
                nav->closeRoute(s);
                QCoreApplication::processEvents();
            }
        }
    }
}

TEST_F(BozukVeri, ChoicesThatCannotBeReadAreSaidNotOfferedEmpty)
{
    yetki(R"({"tamYetki":true})");
    const FakeApiServer::Cevap bozuk = FakeApiServer::fail(500, "Sunucu hatası");

    // A collection without its registers books nothing: the page's failure, and its retry works.
    cevap("/Kasa/KasaListesi", bozuk);
    EntCari cari;
    cari.id = 3;
    cari.unvan = QStringLiteral("Acme");
    auto* t = new TahsilatOdeme(true, cari);
    nav->pushRoute(t);
    ASSERT_TRUE(bekleyin([&] { return t->tamamlananYukleme() > 0; }));
    EXPECT_EQ(t->durum(), SayfaTabani::Durum::Hata);
    EXPECT_TRUE(t->findChild<QLabel*>(QStringLiteral("hataMetni"))->text().startsWith(QStringLiteral("Kasalar alınamadı.")));
    EXPECT_EQ(gorunen<QPushButton>(k("kaydet")), nullptr);
    veri("/Kasa/KasaListesi", R"([{"id":1,"ad":"Merkez","tur":1}])");
    tikla(gorunen<QPushButton>(k("tekrarDene")));
    ASSERT_TRUE(bekleyin([&] { return t->durum() == SayfaTabani::Durum::Icerik; }));
    EXPECT_NE(t->findChild<QWidget*>(QStringLiteral("tutar")), nullptr);
    nav->closeRoute(t);
    QCoreApplication::processEvents();

    // A transfer: registers that could not be read are no reason to "add a register first".
    cevap("/Kasa/KasaListesi", bozuk);
    gozcu.uyarilar.clear();
    Sonuc<bool> virman = baslat(KasaVirmanDialog::ac(nav.get()));
    ASSERT_TRUE(bekleyin([&] { return virman.hazir(); }));
    EXPECT_FALSE(*virman);
    ASSERT_FALSE(gozcu.uyarilar.empty());
    EXPECT_TRUE(gozcu.uyarilar.back().mesaj.startsWith(QStringLiteral("Kasalar alınamadı"))) << gozcu.uyarilar.back().mesaj.toStdString();
    for (const Uyari& u : gozcu.uyarilar) EXPECT_FALSE(u.mesaj.contains(QStringLiteral("Önce kasa ekleyin"))) << u.mesaj.toStdString();

    // The account editor keeps the stored price list and says the choices are missing.
    cevap("/FiyatListesi/Listele", bozuk);
    veri("/Cari/SiradakiKod", R"("C-0009")");
    cari.fiyatListeId = 7;
    auto* e = new CariYonetim(cari);
    nav->pushRoute(e);
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/FiyatListesi/Listele") > 0 && snackMetni().startsWith(QStringLiteral("Fiyat listeleri alınamadı")); }))
        << snackMetni().toStdString();
    nav->closeRoute(e);
    QCoreApplication::processEvents();
}

TEST_F(BozukVeri, AStatementThatCannotBeReadIsNoEmptyStatement)
{
    veri("/Cari/CariListesi", "[]");
    const std::pair<const char*, std::string> vakalar[] = {
        {"a list for the statement", "[]"},
        {"a NaN text in the balance", R"({"bakiye":"NaN","doviz":1,"hareketler":[]})"},
        {"a movement that cannot be read", R"({"bakiye":10,"doviz":1,"hareketler":[{"id":"x"}]})"},
    };
    for (const auto& [ad, sonuc] : vakalar) {
        SCOPED_TRACE(ad);
        veri("/CariHareket/Ekstre", sonuc);
        EntCari cari;
        cari.id = 7;
        cari.unvan = QStringLiteral("Acme");
        SayfaTabani* s = yukleVeBekle([cari] { return new CariEkstre(cari); });
        EXPECT_EQ(s->durum(), SayfaTabani::Durum::Hata);
        auto* hata = s->findChild<QLabel*>(QStringLiteral("hataMetni"));
        ASSERT_NE(hata, nullptr);
        EXPECT_TRUE(hata->isVisible());
        EXPECT_TRUE(hata->text().contains(QStringLiteral("okunamadı"))) << hata->text().toStdString();
        nav->closeRoute(s);
        QCoreApplication::processEvents();
    }
}

// Balances too big to add up: the total is unknown ("—"), not 0,00, and every register stays.
TEST_F(BozukVeri, ATotalThatOverflowsIsShownAsUnknown)
{
    yetki(R"({"tamYetki":true})");
    veri("/Kasa/KasaListesi", R"([{"id":1,"ad":"Merkez","tur":1,"bakiye":1.7e308},{"id":2,"ad":"Banka","tur":2,"bakiye":1.7e308}])");
    auto* s = static_cast<KasaDurumu*>(yukleVeBekle([] { return new KasaDurumu; }));
    EXPECT_EQ(s->durum(), SayfaTabani::Durum::Icerik);
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("toplam"))->text(), QStringLiteral("— ₺"));
    EXPECT_EQ(s->liste()->model()->rowCount(), 2);
}

// A register name of 10 MB: the card carries a few thousand characters of it, so laying it out
// cannot stop the window; the record itself keeps the whole name.
TEST_F(BozukVeri, AHugeTextReachesTheCardCut)
{
    yetki(R"({"tamYetki":true})");
    const std::string uzun(10 * 1024 * 1024, 'K');
    veri("/Kasa/KasaListesi", R"([{"id":1,"ad":")" + uzun + R"(","tur":1,"bakiye":5}])");
    auto* s = static_cast<KasaDurumu*>(yukleVeBekle([] { return new KasaDurumu; }));
    ASSERT_EQ(s->liste()->model()->rowCount(), 1);
    const QString baslik = s->liste()->model()->index(0, 0).data(ListeKartRol::Baslik).toString();
    EXPECT_LE(baslik.size(), Islemler::gosterimSiniri + 1);
    EXPECT_TRUE(baslik.startsWith(QStringLiteral("KKKK")));
    EXPECT_TRUE(baslik.endsWith(QChar(0x2026)));
    (void)s->grab();  // the card painted with it
}

}  // namespace
